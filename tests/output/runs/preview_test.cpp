// The screen output on a desktop without an application for drawing files:
// "Note calcul" and "Dessiner" show the document they composed in the
// program's own preview, which the headless back end records.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "drawing/model/wd_module1.hpp"
#include "output/runs/document_preview.hpp"
#include "output/runs/run_document.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "platform/numbers.hpp"
#include "run_fixture.hpp"

namespace {

// One output of the main window: the file it writes and how it is asked for.
struct Output {
  const char* name;
  const char* file;
  std::function<void(Tervane&)> press;
};

const Output kOutputs[] = {
    {"Note calcul", kNoteFileName, [](Tervane& w) { w.PushButton4.push(); }},
    {"Dessiner", kSheetFileName, [](Tervane& w) { w.PushButton2.push(); }},
    {"Dessiner, condensed", kSheetFileName,
     [](Tervane& w) {
       // Ticked after a press: "Dessiner" waits for the next.
       w.CheckBox1.setValue(true);
       w.PushButton1.push();
       w.PushButton2.push();
     }},
};

class PreviewRunTest : public OutputRunTest {
 protected:
  void SetUp() override {
    OutputRunTest::SetUp();
    hb->openDocumentSucceeds = false;  // no application for PLDX files
    typeFooting();
    pressCalculer();
  }

  // A sheet's calls and the clips set among them.
  static std::string drawing(const platform::RecordingGraphics& g) {
    std::string out = g.transcript();
    for (const platform::RecordingGraphics::ClipChange& c : g.clips) {
      out += "clip from " + std::to_string(c.from);
      if (c.rect)
        for (const double v : *c.rect) out += " " + std::to_string(v);
      out += "\n";
    }
    return out;
  }
  // What a preview draws of its sheets at `zoom`, drawn afresh, one
  // drawing per sheet.
  static std::vector<std::string> drawnNow(const platform::RecordedPreview& shown, double zoom = 1) {
    std::vector<std::string> sheets;
    for (std::int64_t k = 0; k < shown.scene.sheets; ++k) {
      platform::RecordingGraphics g(shown.scene.printable.right * zoom, shown.scene.printable.bottom * zoom);
      shown.document->drawSheet(g, zoom, k);
      sheets.push_back(drawing(g));
    }
    return sheets;
  }
  static std::vector<std::string> recorded(const platform::RecordedPreview& shown) {
    std::vector<std::string> sheets;
    for (const platform::RecordingGraphics& g : shown.sheets) sheets.push_back(drawing(g));
    return sheets;
  }
};

TEST_F(PreviewRunTest, NoApplicationShowsTheComposedDocument) {
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.name);
    hb->previews.clear();
    o.press(*w);
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(hb->previews.size(), 1u);
    const platform::RecordedPreview& shown = hb->previews[0];
    EXPECT_EQ(shown.key, o.file);
    EXPECT_EQ(shown.title, std::string("Aperçu : ") + o.file);
    // "Enregistrer en PDF..." offers the file's name in the file's folder.
    EXPECT_EQ(shown.pdfName, std::filesystem::path(o.file).replace_extension(".pdf").string());
    EXPECT_EQ(shown.pdfFolder, exported(o.file).parent_path());
    const WDessin& d = *Module1().FDessin;
    EXPECT_EQ(&dynamic_cast<DocumentPreview&>(*shown.document).document(), &d);
    EXPECT_EQ(shown.objectCount, d.Dim_Liste);
    EXPECT_GT(shown.objectCount, 10);
    // The page of the document's own setup (a condensed sheet turns the
    // shared one).
    const platform::PageSetup& page = *d.MyPSetup;
    EXPECT_EQ(shown.scene.printable, (platform::PreviewBox{0, 0, static_cast<double>(page.printableWidth()),
                                                           static_cast<double>(page.printableHeight())}));
    EXPECT_EQ(shown.scene.paper.left, -page.marginLeft);
    // What it shows: the objects, the footer among them, from the document
    // itself (the file is written, not read back), on its sheets.
    ASSERT_GE(shown.sheets.size(), 1u);
    std::size_t ops = 0;
    bool footer = false;
    for (const platform::RecordingGraphics& sheet : shown.sheets) {
      ops += sheet.ops.size();
      for (const platform::GraphicsOp& t : sheet.opsOf("text")) footer = footer || t.text == kFooterTitle;
    }
    EXPECT_GE(ops, static_cast<std::size_t>(shown.objectCount));
    EXPECT_TRUE(footer);
    EXPECT_TRUE(std::filesystem::exists(exported(o.file)));
  }
}

TEST_F(PreviewRunTest, ApplicationOpensTheFileAndNoPreviewShows) {
  hb->openDocumentSucceeds = true;
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.name);
    hb->openedDocuments.clear();
    o.press(*w);
    EXPECT_EQ(hb->openedDocuments, std::vector<std::filesystem::path>{exported(o.file)});
    EXPECT_TRUE(hb->previews.empty());
  }
}

// The desktop took the file, then its launcher failed (it typed the file
// as text and could not start the editor it chose): the program shows its
// own preview of the document, as when nothing is registered, and says why
// on the standard error.
TEST_F(PreviewRunTest, HandOverThatFailsLaterShowsThePreviewAndSaysWhy) {
  hb->openDocumentSucceeds = true;
  const std::string reason = "le lanceur « xdg-open » a échoué (code de sortie 3)";
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.name);
    hb->previews.clear();
    o.press(*w);
    ASSERT_EQ(hb->pendingHandOvers.size(), 1u);
    EXPECT_TRUE(hb->previews.empty()) << "the desktop has it for now";
    const std::shared_ptr<WDessin> composed = Module1().FDessin;
    testing::internal::CaptureStderr();
    hb->failHandOvers(reason);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("Tervane B.A. : l'application du bureau n'a pas ouvert ") + o.file + " (" + reason +
                  ") ; le document est montré dans l'aperçu du programme.\n");
    ASSERT_EQ(hb->previews.size(), 1u);
    EXPECT_EQ(hb->previews[0].key, o.file);
    EXPECT_EQ(hb->previews[0].title, std::string("Aperçu : ") + o.file);
    EXPECT_EQ(&dynamic_cast<DocumentPreview&>(*hb->previews[0].document).document(), composed.get());
    EXPECT_TRUE(hb->messageBoxes.empty()) << "nothing stops the engineer";
  }
}

// The Plandrex folder cannot be made (a plain file stands where the
// Documents folder would be): the message names the folder and the reason,
// and the document, which exists all the same, is shown.
TEST_F(PreviewRunTest, UnwritableFolderNamesItAndStillShowsThePreview) {
  hb->openDocumentSucceeds = true;
  const std::filesystem::path documents = hb->root() / "not-a-folder";
  std::ofstream(documents) << "a file";
  hb->setFolder(platform::Folder::Documents, documents);
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.name);
    hb->messageBoxes.clear();
    hb->previews.clear();
    o.press(*w);
    ASSERT_EQ(hb->messageBoxes.size(), 1u);
    EXPECT_EQ(hb->messageBoxes[0].message, std::string("Fichier : ") + o.file + " création ou écriture impossible !");
    EXPECT_EQ(hb->messageBoxes[0].explanation,
              "Dossier : " + (documents / "Plandrex").string() +
                  "\nRaison : le dossier ne peut pas être créé (N'est pas un dossier)");
    EXPECT_TRUE(hb->openedDocuments.empty());
    ASSERT_EQ(hb->previews.size(), 1u);
    EXPECT_EQ(hb->previews[0].title, std::string("Aperçu : ") + o.file);
    EXPECT_EQ(hb->previews[0].objectCount, Module1().FDessin->Dim_Liste);
  }
}

// One preview per output: a new note replaces the note's, the sheet's stays
// and still draws its own document, which the design state has replaced.
TEST_F(PreviewRunTest, OnePreviewPerOutputEachKeepingItsDocument) {
  w->PushButton2.push();
  const platform::RecordedPreview sheet = *hb->previewOf(kSheetFileName);
  w->PushButton4.push();
  w->PushButton4.push();
  const platform::RecordedPreview* note = hb->previewOf(kNoteFileName);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(&dynamic_cast<DocumentPreview&>(*note->document).document(), Module1().FDessin.get());
  ASSERT_EQ(hb->previews.size(), 3u);
  EXPECT_NE(hb->previews[1].document, note->document);
  const platform::RecordedPreview* sheetNow = hb->previewOf(kSheetFileName);
  ASSERT_NE(sheetNow, nullptr);
  EXPECT_EQ(sheetNow->document, sheet.document);
  EXPECT_NE(&dynamic_cast<DocumentPreview&>(*sheet.document).document(), Module1().FDessin.get());
  EXPECT_EQ(drawnNow(sheet), recorded(sheet));
}

// The preview shows the sheets exactly as printing prints them, from the
// same cut, each with the footer under what it holds: on a landscape page,
// where the note's table runs past the page, several. At any zoom, and the
// document is left as it was.
TEST_F(PreviewRunTest, ShowsTheSheetsAsTheyPrint) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    Module1().MyPSetup.landscape = landscape;
    hb->previews.clear();
    hb->printJobs.clear();
    w->PushButton4.push();
    const platform::RecordedPreview& shown = *hb->previewOf(kNoteFileName);
    if (landscape) {
      EXPECT_GE(shown.scene.sheets, 2);
    }
    for (const double zoom : {1.0, 2.0}) {
      SCOPED_TRACE(zoom);
      hb->printer.resolution = platform::roundToInt(72 * zoom);
      shown.document->print();
      const platform::PrintedJob& job = *hb->printJobs.back();
      std::vector<std::string> printed;
      for (const auto& sheet : job.sheets) printed.push_back(drawing(*sheet));
      EXPECT_EQ(drawnNow(shown, zoom), printed);
      EXPECT_EQ(shown.scene.sheets, static_cast<std::int64_t>(printed.size()));
    }
    const WDessin& d = *Module1().FDessin;
    for (const platform::RecordingGraphics& sheet : shown.sheets) {
      const std::vector<platform::GraphicsOp> texts = sheet.opsOf("text");
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts.back().text, kFooterTitle) << "the footer, drawn last";
      for (const platform::GraphicsOp& t : texts) {
        if (t.text != kFooterTitle) {
          EXPECT_LT(t.args[1], texts.back().args[1]) << t.text << " stands above the footer";
        }
      }
    }
    EXPECT_EQ(d.Coef_Zoom, 1);
    EXPECT_EQ(d.deltax, 0);
    EXPECT_EQ(d.deltay, 0);
  }
}

// "Imprimer..." prints the shown document through its own printing, also
// once a later run has replaced it; the current document stays the active
// one.
TEST_F(PreviewRunTest, PrintingAPreviewPrintsItsDocument) {
  w->PushButton2.push();
  const std::shared_ptr<platform::PreviewDocument> sheet = hb->previewOf(kSheetFileName)->document;
  const std::int64_t objects = sheet->objectCount();
  w->PushButton4.push();
  sheet->print();
  ASSERT_EQ(hb->printJobs.size(), 1u);
  const platform::PrintedJob& job = *hb->printJobs[0];
  EXPECT_TRUE(job.ended);
  ASSERT_EQ(job.sheets.size(), 1u);
  std::size_t texts = 0;
  for (const platform::GraphicsOp& op : job.sheets[0]->ops) texts += op.op == "text";
  EXPECT_GT(texts, 0u);
  EXPECT_EQ(sheet->objectCount(), objects);
  EXPECT_EQ(WDModule1().Activ_FDessin, Module1().FDessin.get());
}

}  // namespace
