// The screen output on a desktop without an application for drawing files:
// "Note calcul" and "Dessiner" show the document they composed in the
// program's own preview, which the headless back end records.
#include <fstream>
#include <functional>
#include <string>

#include "drawing/model/wd_module1.hpp"
#include "output/runs/document_preview.hpp"
#include "output/runs/run_document.hpp"
#include "platform/headless/recording_graphics.hpp"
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
       w.CheckBox1.setValue(true);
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

  // What the preview of `file` draws of the current document, drawn afresh.
  static std::string drawnNow(const platform::RecordedPreview& shown) {
    platform::RecordingGraphics g(shown.scene.width(), shown.scene.height());
    shown.document->draw(g, 1, shown.scene.left, shown.scene.top);
    return g.transcript();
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
    // itself (the file is written, not read back).
    EXPECT_GE(shown.drawing.ops.size(), static_cast<std::size_t>(shown.objectCount));
    bool footer = false;
    for (const platform::GraphicsOp& t : shown.drawing.opsOf("text")) footer = footer || t.text == kFooterTitle;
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
  EXPECT_EQ(drawnNow(sheet), sheet.drawing.transcript());
}

// The preview draws as printing does: the document's own drawing of its
// visible objects at the zoom and offsets asked for, which it puts back.
TEST_F(PreviewRunTest, DrawsTheDocumentsOwnDrawingAndChangesNothing) {
  w->PushButton4.push();
  const platform::RecordedPreview& shown = *hb->previewOf(kNoteFileName);
  WDessin& d = *Module1().FDessin;
  platform::RecordingGraphics expected(shown.scene.width() * 2, shown.scene.height() * 2);
  d.Coef_Zoom = 2;
  d.deltax = -shown.scene.left;
  d.deltay = -shown.scene.top;
  d.Dessine_All(expected);
  d.Coef_Zoom = 1;
  d.deltax = 0;
  d.deltay = 0;
  platform::RecordingGraphics drawn(shown.scene.width() * 2, shown.scene.height() * 2);
  shown.document->draw(drawn, 2, shown.scene.left, shown.scene.top);
  EXPECT_EQ(drawn.transcript(), expected.transcript());
  EXPECT_EQ(d.Coef_Zoom, 1);
  EXPECT_EQ(d.deltax, 0);
  EXPECT_EQ(d.deltay, 0);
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
