#include "output/runs/run_document.hpp"

#include <cstdio>
#include <memory>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "output/runs/document_preview.hpp"
#include "platform/graphics.hpp"
#include "platform/numbers.hpp"

namespace {

constexpr std::int64_t kFooterSize = 9;
constexpr std::int64_t kBlack = 7;
constexpr std::int64_t kWhite = 0;

void addFooter(WDessin& document, double x, double y, std::int64_t justification) {
  document.Add_String(kFooterTitle, x, y, kFooterSize, justification, false, false, false, kBlack, kWhite, "Helvetica",
                      false, 0);
  document.pageFooter = document.Dim_Liste;
}

}  // namespace

WDessin& newOutputDocument() {
  Module1State& m = Module1();
  m.FDessin = std::make_unique<WDessin>();
  WDessin& document = *m.FDessin;
  platform::PageSetup setup;
  setup.setSetupString(m.MyPSetup.setupString());
  document.MyPSetup = setup;
  document.Init_Dessin();
  return document;
}

double footerTitleWidth() {
  const std::unique_ptr<platform::Picture> context = platform::newPicture(100, 100);
  platform::Graphics& g = context->graphics();
  g.setForeColor({0, 0, 0});
  platform::TextStyle style = g.textStyle();
  style.font = "Helvetica";
  g.setTextStyle(style);
  return g.stringWidth(kFooterTitle);
}

double noteFooterX(std::int64_t W, double w) {
  const std::int64_t X0 = platform::roundToInt(static_cast<double>(W) - w / 2 - 10);
  return static_cast<double>(X0) - static_cast<double>(platform::roundToInt(w / 2));
}

void addNoteFooter(WDessin& document, std::int64_t W, std::int64_t H, double titleWidth) {
  addFooter(document, noteFooterX(W, titleWidth), static_cast<double>(H - 21), 0);
}

void addSheetFooter(WDessin& document, std::int64_t W, std::int64_t H) {
  addFooter(document, static_cast<double>(W - 10), static_cast<double>(H - 22), 2);
}

void addCondensedFooter(WDessin& document) { addFooter(document, 729, 525, 2); }

void outputTail(std::shared_ptr<WDessin> document, const std::string& fileName, bool screen, bool printer) {
  if (printer) document->Imprime_Dessin();
  if (!screen) return;
  // The file keeps the document's own page: the shared setup's, except on a
  // condensed sheet, whose page is turned.
  const std::string setup = document->MyPSetup ? document->MyPSetup->setupString() : Module1().MyPSetup.setupString();
  // The program shows the document itself when no application opens the
  // file, when the file could not be written (the document is there), and
  // when handing the file over to the application fails afterwards, saying
  // why on the standard error.
  const auto handOverFailed = [document, fileName](const std::string& reason) {
    reportHandOverFailure(fileName, reason);
    showDocumentPreview(document, fileName);
  };
  if (document->Enregistre_Fichier(fileName, setup, false, handOverFailed) != FileExport::Opened)
    showDocumentPreview(std::move(document), fileName);
}

void reportHandOverFailure(const std::string& fileName, const std::string& reason) {
  const std::string line = "Tervane B.A. : l'application du bureau n'a pas ouvert " + fileName + " (" + reason +
                           ") ; le document est montré dans l'aperçu du programme.\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}
