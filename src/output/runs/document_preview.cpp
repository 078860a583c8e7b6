#include "output/runs/document_preview.hpp"

#include <filesystem>

#include "drawing/document/wdessin.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"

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

// The printable area in whole pixels of the printer's resolution, as a print
// job has it.
const WDessin::PrintLayout& DocumentPreview::layout() const {
  if (!layout_) {
    const platform::PageSetup setup = pageSetup();
    const double across = setup.horizontalResolution() / 72.0, down = setup.verticalResolution() / 72.0;
    const std::int64_t width = -platform::floorToInt(-static_cast<double>(setup.printableWidth()) * across);
    const std::int64_t height = -platform::floorToInt(-static_cast<double>(setup.printableHeight()) * down);
    layout_ = width > 0 && height > 0 ? document_->printLayout(across, width, height) : WDessin::PrintLayout{};
  }
  return *layout_;
}

std::int64_t DocumentPreview::sheetCount() const { return static_cast<std::int64_t>(layout().sheets.size()); }

void DocumentPreview::drawSheet(platform::Graphics& g, double zoom, std::int64_t sheet) {
  const WDessin::PrintLayout& sheets = layout();
  if (sheet < 0 || sheet >= static_cast<std::int64_t>(sheets.sheets.size())) return;
  WDessin& d = *document_;
  const ActiveWhile active(d);
  const double keptZoom = d.Coef_Zoom;
  const std::int64_t keptX = d.deltax, keptY = d.deltay;
  d.Coef_Zoom = zoom;
  d.drawSheet(g, sheets, static_cast<std::size_t>(sheet), [] { return false; });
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
