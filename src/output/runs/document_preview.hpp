#pragma once
// A composed drawing document as the preview window shows it: the sheets
// of its own printing on the page of its own page setup, each drawn as
// printing draws it (the same sheet cut and object drawing), and its own
// printing. The preview shares the document, so a document the next run
// replaces stays alive while a preview shows it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "drawing/document/wdessin.hpp"
#include "platform/preview.hpp"

class DocumentPreview : public platform::PreviewDocument {
 public:
  explicit DocumentPreview(std::shared_ptr<WDessin> document) : document_(std::move(document)) {}

  // The document's own page setup (A4 portrait when it has none).
  platform::PageSetup pageSetup() const override;
  std::int64_t objectCount() const override;
  // The sheets of the document's printLayout for a print on its page setup
  // at the resolution of the printer last chosen for it (72 dots per inch
  // until one is), laid out once.
  std::int64_t sheetCount() const override;
  // The document's drawSheet at the zoom asked for, as the active document;
  // its zoom, offsets and the active document are put back afterwards.
  void drawSheet(platform::Graphics& g, double zoom, std::int64_t sheet) override;
  // Imprime_Dessin, as the active document.
  void print() override;

  const WDessin& document() const { return *document_; }

 private:
  const WDessin::PrintLayout& layout() const;
  std::shared_ptr<WDessin> document_;
  mutable std::optional<WDessin::PrintLayout> layout_;
};

// The title of the preview of a drawing file: "Aperçu : " and its name.
std::string previewTitle(const std::string& fileName);

// Shows the document in the preview window of its output (one window per
// file name), titled previewTitle(fileName); its PDF file takes the file
// name with ".pdf", in the folder of the drawing files.
void showDocumentPreview(std::shared_ptr<WDessin> document, const std::string& fileName);
