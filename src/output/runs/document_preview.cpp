#include "output/runs/document_preview.hpp"

#include <filesystem>

#include "drawing/document/wdessin.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/backend.hpp"

namespace {

// The document is the active one while the preview draws or prints it, as
// the objects read the active document's settings; the one active before
// comes back afterwards.
class ActiveWhile {
 public:
  explicit ActiveWhile(WDessin& document) : previous_(WDModule1().Activ_FDessin) { document.Activate(); }
  ~ActiveWhile() { WDModule1().Activ_FDessin = previous_; }
  ActiveWhile(const ActiveWhile&) = delete;
  ActiveWhile& operator=(const ActiveWhile&) = delete;

 private:
  DrawingDocumentBase* previous_;
};

}  // namespace

platform::PageSetup DocumentPreview::pageSetup() const { return document_->MyPSetup.value_or(platform::PageSetup{}); }

std::int64_t DocumentPreview::objectCount() const { return document_->Dim_Liste; }

platform::PreviewBox DocumentPreview::printedArea() const {
  const WDessin::PrintedArea area = document_->printedArea();
  return {area.left, area.top, area.right, area.bottom};
}

void DocumentPreview::draw(platform::Graphics& g, double zoom, std::int64_t left, std::int64_t top) {
  WDessin& d = *document_;
  const ActiveWhile active(d);
  const double keptZoom = d.Coef_Zoom;
  const std::int64_t keptX = d.deltax, keptY = d.deltay;
  d.Coef_Zoom = zoom;
  d.deltax = -left;
  d.deltay = -top;
  d.Dessine_All(g);
  d.Coef_Zoom = keptZoom;
  d.deltax = keptX;
  d.deltay = keptY;
}

void DocumentPreview::print() {
  const ActiveWhile active(*document_);
  document_->Imprime_Dessin();
}

std::string previewTitle(const std::string& fileName) { return "Aperçu : " + fileName; }

void showDocumentPreview(std::shared_ptr<WDessin> document, const std::string& fileName) {
  platform::PreviewRequest request;
  request.key = fileName;
  request.title = previewTitle(fileName);
  request.pdfName = std::filesystem::path(fileName).replace_extension(".pdf").string();
  // The PDF goes beside the drawing file by default.
  request.pdfFolder = exportFolder();
  request.document = std::make_shared<DocumentPreview>(std::move(document));
  platform::backend().showPreview(std::move(request));
}
