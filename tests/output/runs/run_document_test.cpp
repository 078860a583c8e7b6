// The frame of the runs: the new document on a copy of the shared page setup,
// the footers, and the output tail.
#include "output/runs/run_document.hpp"

#include <functional>

#include "output/runs/document_preview.hpp"
#include "run_fixture.hpp"

namespace {

using RunDocumentTest = OutputRunTest;

TEST(NoteFooter, CentredTenPointsInsideThePrintableWidth) {
  EXPECT_EQ(noteFooterX(540, 80), 450);
  // X0 = Round(540 − 43.2 − 10) = 487, less Round(43.2).
  EXPECT_EQ(noteFooterX(540, 86.4), 444);
}

TEST_F(RunDocumentTest, NewDocumentReplacesTheCurrentOneOnTheSharedPage) {
  Module1().MyPSetup.landscape = true;
  WDessin& first = newOutputDocument();
  first.Add_Line(0, 0, 10, 10, 1, 7, false, false);
  WDessin& second = newOutputDocument();
  EXPECT_EQ(Module1().FDessin.get(), &second);
  EXPECT_EQ(second.Dim_Liste, 0);
  ASSERT_TRUE(second.MyPSetup.has_value());
  EXPECT_EQ(second.MyPSetup->setupString(), Module1().MyPSetup.setupString());
  EXPECT_EQ(second.Largeur_Dessin, Module1().MyPSetup.printableWidth());
  EXPECT_EQ(second.Hauteur_Dessin, Module1().MyPSetup.printableHeight());
  EXPECT_GT(second.Largeur_Dessin, second.Hauteur_Dessin);
}

TEST_F(RunDocumentTest, Footers) {
  struct Case {
    const char* name;
    std::function<void(WDessin&)> add;
    double x, y;  // the start of a left-justified text, the end of a right-justified one
    std::int64_t justification;
  };
  const Case cases[] = {
      {"note", [](WDessin& d) { addNoteFooter(d, 540, 720, 80); }, 450, 699, 0},
      {"one-footing sheet", [](WDessin& d) { addSheetFooter(d, 540, 720); }, 530, 698, 2},
      {"condensed sheet", [](WDessin& d) { addCondensedFooter(d); }, 729, 525, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WDessin& d = newOutputDocument();
    c.add(d);
    ASSERT_EQ(d.Dim_Liste, 1);
    const Objet_String& t = lastText();
    EXPECT_EQ(t.Texte, "Tervane B.A.");
    EXPECT_EQ(t.Font, "Helvetica");
    EXPECT_EQ(t.Ep_Trait, 9);
    EXPECT_EQ(t.Option1, 0);  // plain
    EXPECT_EQ(t.Option2, c.justification);
    EXPECT_EQ(t.CLine, 7);
    EXPECT_EQ(t.CFond, 0);
    EXPECT_FALSE(t.Rempli);
    EXPECT_EQ(t.RotAngle, 0);
    const Point& anchor = Element(t.LPoints, c.justification == 2 ? 1 : 0);
    EXPECT_DOUBLE_EQ(anchor.x, c.x);
    EXPECT_DOUBLE_EQ(Element(t.LPoints, 1).y, c.y);
  }
}

// The title is measured at the picture's default text size, not at 9.
TEST_F(RunDocumentTest, FooterTitleMeasuredAtTheDefaultSize) { EXPECT_DOUBLE_EQ(footerTitleWidth(), 12 * 0.6 * 12); }

TEST_F(RunDocumentTest, TailWritesAndOpensOnlyWithTheScreenFlag) {
  WDessin& d = newOutputDocument();
  outputTail(Module1().FDessin, kNoteFileName, false, false);
  EXPECT_FALSE(std::filesystem::exists(exported(kNoteFileName)));
  outputTail(Module1().FDessin, kNoteFileName, true, false);
  EXPECT_EQ(read(exported(kNoteFileName)), pldxText(d, Module1().MyPSetup.setupString(), false));
  ASSERT_EQ(hb->openedDocuments.size(), 1u);
  EXPECT_EQ(hb->openedDocuments[0], exported(kNoteFileName));
  EXPECT_TRUE(hb->messageBoxes.empty());
  EXPECT_TRUE(hb->previews.empty()) << "the desktop's application shows it";
}

// A desktop without an application for the file: it is written, and the
// program shows the document itself.
TEST_F(RunDocumentTest, NoApplicationToOpenTheFileShowsThePreview) {
  hb->openDocumentSucceeds = false;
  WDessin& d = newOutputDocument();
  outputTail(Module1().FDessin, kSheetFileName, true, false);
  EXPECT_TRUE(std::filesystem::exists(exported(kSheetFileName)));
  EXPECT_TRUE(hb->messageBoxes.empty());
  ASSERT_EQ(hb->previews.size(), 1u);
  EXPECT_EQ(hb->previews[0].key, kSheetFileName);
  EXPECT_EQ(hb->previews[0].title, "Aperçu : Temp_Dessin.PLDX");
  auto* shown = dynamic_cast<DocumentPreview*>(hb->previews[0].document.get());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(&shown->document(), &d);
}

// Printing alone shows no preview, whatever the desktop.
TEST_F(RunDocumentTest, PrinterAloneShowsNoPreview) {
  hb->openDocumentSucceeds = false;
  newOutputDocument();
  outputTail(Module1().FDessin, kNoteFileName, false, true);
  EXPECT_EQ(hb->printerDialogs, 1);
  EXPECT_TRUE(hb->previews.empty());
}

}  // namespace
