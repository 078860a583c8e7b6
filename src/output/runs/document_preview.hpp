#pragma once
// A composed drawing document as the preview window shows it: the page of
// its own page setup, its objects drawn as printing draws them (the same
// object drawing, visible layers only), and its own printing. The preview
// shares the document, so a document the next run replaces stays alive
// while a preview shows it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/preview.hpp"

class WDessin;

class DocumentPreview : public platform::PreviewDocument {
 public:
  explicit DocumentPreview(std::shared_ptr<WDessin> document) : document_(std::move(document)) {}

  // The document's own page setup (A4 portrait when it has none).
  platform::PageSetup pageSetup() const override;
  std::int64_t objectCount() const override;
  // The document's printedArea().
  platform::PreviewBox printedArea() const override;
  // The document's Dessine_All at the zoom and offsets asked for, as the
  // active document; its zoom, offsets and the active document are put back
  // afterwards.
  void draw(platform::Graphics& g, double zoom, std::int64_t left, std::int64_t top) override;
  // Imprime_Dessin, as the active document.
  void print() override;

  const WDessin& document() const { return *document_; }

 private:
  std::shared_ptr<WDessin> document_;
};

// The title of the preview of a drawing file: "Aperçu : " and its name.
std::string previewTitle(const std::string& fileName);

// Shows the document in the preview window of its output (one window per
// file name), titled previewTitle(fileName); its PDF file takes the file
// name with ".pdf", in the folder of the drawing files.
void showDocumentPreview(std::shared_ptr<WDessin> document, const std::string& fileName);
