#include "output/runs/document_preview.hpp"

#include <algorithm>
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
  WDessin_Base* previous_;
};

bool onVisibleLayer(const WDessin& d, const Objet_Dessin& obj) {
  return obj.Num_Layer >= 0 && obj.Num_Layer < static_cast<std::int64_t>(d.Tab_Layers.size()) &&
         d.Tab_Layers[static_cast<std::size_t>(obj.Num_Layer)].Fl_Visible;
}

}  // namespace

platform::PageSetup DocumentPreview::pageSetup() const { return document_->MyPSetup.value_or(platform::PageSetup{}); }

std::int64_t DocumentPreview::objectCount() const { return document_->Dim_Liste; }

std::optional<platform::PreviewBox> DocumentPreview::contentBox() const {
  const WDessin& d = *document_;
  std::optional<platform::PreviewBox> box;
  const auto last = std::min<std::int64_t>(d.Dim_Liste, static_cast<std::int64_t>(d.Liste_Objet.size()) - 1);
  for (std::int64_t i = 1; i <= last; ++i) {
    const Objet_Dessin& obj = *d.Liste_Objet[static_cast<std::size_t>(i)];
    if (!onVisibleLayer(d, obj)) continue;
    if (!box) {
      box = platform::PreviewBox{obj.Min_x, obj.Min_y, obj.Max_x, obj.Max_y};
      continue;
    }
    box->left = std::min(box->left, obj.Min_x);
    box->top = std::min(box->top, obj.Min_y);
    box->right = std::max(box->right, obj.Max_x);
    box->bottom = std::max(box->bottom, obj.Max_y);
  }
  return box;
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
  request.document = std::make_shared<DocumentPreview>(std::move(document));
  platform::backend().showPreview(std::move(request));
}
