// "Dessiner" and "Note calcul" driven from the main window: the routes of the
// bar choice, what a stopped calculation leaves, the quantities of the
// drawn foundation, the output tail and the take-off entry.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/cap_bars.hpp"
#include "output/runs/run_document.hpp"
#include "platform/numbers.hpp"
#include "run_fixture.hpp"
#include "support/standard_job.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kRoundingTolerance;

using CommandsTest = OutputRunTest;
using CondensedRunTest = OutputRunTest;

TEST_F(CommandsTest, BarChoiceRoutesOfDessiner) {
  struct Case {
    const char* name;
    int type;  // PopupMenu1
    int rule;  // PopupMenu2, 2 = "économique"
    bool manual;
    int manualDialogs;
  };
  const Case cases[] = {
      {"économique never opens the manual dialog", 0, 2, true, 0},
      {"manual choice of a footing", 0, 0, true, 1},
      {"automatic choice of a footing", 0, 0, false, 0},
      {"strip footing, manual", 1, 1, true, 1},
      {"pile cap with the automatic choice ticked", 3, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::resetProgramState();
    testsupport::useStandardOptions();
    Init_Defauts_PLDRX();
    w = &tervane();
    ChA_manuel().setChecked(c.manual);
    ChA_auto().setChecked(!c.manual);
    if (c.type == 3) {
      typeCap(2);
    } else {
      w->PopupMenu1.setListIndex(c.type);
      typeFooting();
      if (c.type == 1) w->EditField15.type("1");
    }
    w->PopupMenu2.setListIndex(c.rule);
    pressCalculer();
    const int before = hb->modalCount("DialogChoixAcierManuel");
    const int startersBefore = hb->modalCount("DialogAttentes");
    w->PushButton2.push();
    EXPECT_EQ(hb->modalCount("DialogChoixAcierManuel") - before, c.manualDialogs);
    EXPECT_EQ(hb->modalCount("DialogAttentes") - startersBefore, 1);
    EXPECT_NE(Module1().FDessin, nullptr);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(CommandsTest, StoppedCalculationDrawsNothing) {
  typeFooting();
  pressCalculer();
  w->EditField2.type("");  // no steel grade: an input error
  w->PushButton2.push();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_FALSE(w->lastCalculationCompleted());
  EXPECT_EQ(hb->modalCount("DialogChoixAcierManuel"), 0);
  EXPECT_EQ(hb->modalCount("DialogAttentes"), 0);
  EXPECT_EQ(Module1().FDessin, nullptr);
  EXPECT_EQ(wMetreIfExists(), nullptr);
  EXPECT_TRUE(hb->openedDocuments.empty());
}

TEST_F(CommandsTest, NoteOnlyAfterACompletedCalculation) {
  // No calculation yet.
  w->PushButton4.setEnabled(true);
  w->PushButton4.push();
  EXPECT_EQ(hb->beeps, 1);
  EXPECT_EQ(Module1().FDessin, nullptr);
  // A completed one.
  typeFooting();
  pressCalculer();
  w->PushButton4.push();
  ASSERT_NE(Module1().FDessin, nullptr);
  EXPECT_EQ(read(exported(kNoteFileName)), pldxText(*Module1().FDessin, Module1().MyPSetup.setupString(), false));
  EXPECT_EQ(wMetreIfExists(), nullptr);  // a note pre-fills no take-off
  // One that stopped after it: "Note calcul" shows disabled until the next
  // completed one, and gives no note.
  WDessin* note = Module1().FDessin.get();
  w->EditField2.type("");
  w->PushButton1.push();
  ASSERT_FALSE(w->lastCalculationCompleted());
  EXPECT_FALSE(w->PushButton4.enabled());
  const int beeps = hb->beeps;
  w->PushButton4.push();
  EXPECT_EQ(hb->beeps, beeps);
  EXPECT_EQ(Module1().FDessin.get(), note);
}

TEST_F(CommandsTest, NoteFooterOnThePrintableArea) {
  typeFooting();
  pressCalculer();
  w->PushButton4.push();
  const auto W = Module1().MyPSetup.printableWidth();
  const auto H = Module1().MyPSetup.printableHeight();
  const Objet_String& t = lastText();
  EXPECT_EQ(t.Texte, "Tervane B.A.");
  EXPECT_DOUBLE_EQ(Element(t.LPoints, 0).x, noteFooterX(W, footerTitleWidth()));
  EXPECT_DOUBLE_EQ(Element(t.LPoints, 1).y, static_cast<double>(H - 21));
}

// Starters 8 HA 12 over a 3.00 m column: the sheet states the cage and the
// mass with it; the take-off entry gets them, and no row.
TEST_F(CommandsTest, DessinerWritesTheSheetAndPreFillsTheTakeOff) {
  starters.count = "8";
  typeFooting();
  pressCalculer();
  w->PushButton2.push();
  EXPECT_TRUE(errors.empty());
  EXPECT_DOUBLE_EQ(w->Esp_cadres, 0.18);
  EXPECT_EQ(w->Nb_cadres, 17);
  EXPECT_EQ(w->Nb_epingles, 34);
  EXPECT_DOUBLE_EQ(w->e, w->Hsem);
  EXPECT_NEAR(Module1().Vb, w->Asem * w->Bsem * w->Hsem, kRoundingTolerance);
  EXPECT_GT(Module1().Pda, barTableMass(Module1().AI));
  ASSERT_NE(Module1().FDessin, nullptr);
  EXPECT_EQ(read(exported(kSheetFileName)), pldxText(*Module1().FDessin, Module1().MyPSetup.setupString(), false));
  ASSERT_EQ(hb->openedDocuments.size(), 1u);
  EXPECT_EQ(hb->openedDocuments[0], exported(kSheetFileName));
  WMetre* metre = wMetreIfExists();
  ASSERT_NE(metre, nullptr);
  EXPECT_EQ(metre->EditField1.text(), "S1");
  EXPECT_EQ(metre->EditField2.text(), "2");
  EXPECT_EQ(metre->EditField3.text(), rtoa(Module1().Pda, 3));
  EXPECT_EQ(metre->EditField4.text(), rtoa(Module1().Vb, 3));
  EXPECT_EQ(metre->ListBox1.listCount(), 0);
}

// A strip footing 12,5 m long: its length pre-fills the take-off's Nb as
// typed, and the row takes it with its decimals, and the steel and concrete
// per metre as the entry line shows them, with three decimals, counting
// 12.5 times in the totals (26.472 kg and 0.154 m3 a metre today: 330.90 kg,
// 1.93 m3, 171.90 kg/m3).
TEST_F(CommandsTest, AStripFootingsLengthIsItsTakeOffRowsNb) {
  w->PopupMenu1.setListIndex(1);
  testsupport::typeJob(
      *w, {.reference = "F1", .G = {"0.12", "", ""}, .Q = {"0.04", "", ""}, .a = "0.20", .feE = "400", .q = "0.3"});
  w->EditField23.type("12,5");
  pressCalculer();
  w->PushButton2.push();
  WMetre& metre = wMetre();
  EXPECT_EQ(metre.EditField1.text(), "F1");
  EXPECT_EQ(metre.EditField2.text(), "12,5");
  metre.PushButton1.push();
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(metre.ListBox1.listCount(), 1);
  const std::string steel = rtoa(Module1().Pda, 3), concrete = rtoa(Module1().Vb, 3);
  EXPECT_EQ(metre.ListBox1.cell(0, 1), "12.5");
  EXPECT_EQ(metre.ListBox1.cell(0, 2), steel);
  EXPECT_EQ(metre.ListBox1.cell(0, 3), concrete);
  const double s = platform::toDouble(steel), c = platform::toDouble(concrete);
  ASSERT_GT(c, 0);
  EXPECT_EQ(metre.StaticText6.text(), rtoa(12.5 * s, 2));
  EXPECT_EQ(metre.StaticText7.text(), rtoa(12.5 * c, 2));
  EXPECT_EQ(metre.StaticText9.text(), rtoa(12.5 * s / (12.5 * c), 2));
}

// Neither output item: nothing printed or written, the document still
// replaces the previous one and the take-off is still pre-filled.
TEST_F(CommandsTest, NoOutputItemStillReplacesTheDocumentAndPreFills) {
  typeFooting();
  pressCalculer();
  w->PushButton2.push();
  const WDessin* first = Module1().FDessin.get();
  std::filesystem::remove(exported(kSheetFileName));
  noOutput();
  w->EditField23.type("5");
  w->PushButton2.push();
  EXPECT_NE(Module1().FDessin.get(), first);
  EXPECT_FALSE(std::filesystem::exists(exported(kSheetFileName)));
  EXPECT_EQ(hb->openedDocuments.size(), 1u);
  EXPECT_EQ(wMetre().EditField2.text(), "5");
}

// A file that cannot be written is reported; the take-off is pre-filled all
// the same.
TEST_F(CommandsTest, UnwritableFileStillPreFillsTheTakeOff) {
  typeFooting();
  pressCalculer();
  std::ofstream(hb->folder(platform::Folder::Documents) / "Plandrex") << "a file, not a folder";
  w->PushButton2.push();
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].message, "Fichier : Temp_Dessin.PLDX création ou écriture impossible !");
  EXPECT_TRUE(hb->openedDocuments.empty());
  ASSERT_NE(wMetreIfExists(), nullptr);
  EXPECT_EQ(wMetre().EditField1.text(), "S1");
}

// The printer item alone exports nothing and still pre-fills the take-off.
TEST_F(CommandsTest, PrinterItemAloneWritesNoFile) {
  printerOutput();
  typeFooting();
  pressCalculer();
  w->PushButton2.push();
  EXPECT_FALSE(std::filesystem::exists(exported(kSheetFileName)));
  EXPECT_TRUE(hb->openedDocuments.empty());
  ASSERT_NE(wMetreIfExists(), nullptr);
  EXPECT_EQ(wMetre().EditField1.text(), "S1");
}

// A foundation whose bar choice found no bar, and that the engineer left so,
// gets no sheet rather than one whose bar rows show no count and no
// diameter: a two-pile cap too slender for its load (the manual choice, its
// groups empty, refused as proposed) and a footing without any available
// diameter. The calculation has shown why.
TEST_F(CommandsTest, FoundationWithoutChosenBarsGetsNoSheet) {
  int refusals = 0;
  testsupport::answerOutputDialogs(
      *hb, starters, [this](const std::string& message) { errors.push_back(message); }, [&] { ++refusals; });
  const std::string noBar =
      "Aucun acier n'a pu \u00eatre choisi : Modifier les aciers disponibles ou l'espacement minimum \u2026!";
  for (const bool cap : {true, false}) {
    SCOPED_TRACE(cap ? "two-pile cap" : "footing");
    Module1().FDessin.reset();
    errors.clear();
    refusals = 0;
    if (cap) {
      // A cap 2.49 m deep whose tie needs 35.62 cm²: across its 0.70 m at
      // most 7 bars stand 10 cm apart, and 7 HA25 give 34.36 cm².
      typeCap(2);
      w->EditG(0).type("2.3");
      w->EditField16.type("0.4");
      w->EditField17.type("1.2");
    } else {
      w->PopupMenu1.setListIndex(0);
      typeFooting();
      Module1().AD.fill(0);
    }
    pressCalculer();
    ASSERT_EQ(errors, std::vector<std::string>{noBar});
    const int beeps = hb->beeps;
    w->PushButton2.push();
    EXPECT_EQ(refusals, cap ? 1 : 0);
    // Once by the calculation of "Dessiner"; for the cap, the manual choice
    // confirmed as proposed names the frames left without a diameter.
    std::vector<std::string> expected{noBar, noBar};
    if (cap)
      expected.push_back(
          "Valeur incorrecte : Aciers verticaux : Cadres et \u00e9pingles, diam\u00e8tre\rIl faut un des "
          "diam\u00e8tres disponibles.");
    EXPECT_EQ(errors, expected);
    EXPECT_GT(hb->beeps, beeps);
    EXPECT_EQ(Module1().FDessin, nullptr);
    EXPECT_FALSE(std::filesystem::exists(exported(kSheetFileName)));
    EXPECT_EQ(wMetreIfExists(), nullptr);
  }
}

// The note is laid out down a portrait page; on a landscape setup its
// results table runs below the page, and printing carries it over to a
// second sheet instead of dropping it: every text of the note is printed
// whole on some sheet.
TEST_F(CommandsTest, NotePrintedOnALandscapeSetupComesOutWhole) {
  Module1().MyPSetup.landscape = true;
  printerOutput();
  typeFooting();
  pressCalculer();
  w->PushButton4.push();
  ASSERT_EQ(hb->printJobs.size(), 1u);
  const platform::PrintedJob& job = *hb->printJobs[0];
  ASSERT_EQ(job.sheets.size(), 2u);
  const WDessin& d = *Module1().FDessin;
  ASSERT_GT(d.Hauteur_Dessin_initiale, 0);
  std::size_t texts = 0;
  for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
    const auto* text = dynamic_cast<const Objet_String*>(Element(d.Liste_Objet, i).get());
    if (text == nullptr) continue;
    ++texts;
    const double size = text->Ep_Trait;
    bool whole = false;
    for (const auto& sheet : job.sheets)
      for (const platform::GraphicsOp& op : sheet->ops)
        if (op.op == "text" && op.text == text->Texte && op.args[1] - 0.8 * size >= 0 && op.args[1] <= job.height)
          whole = true;
    EXPECT_TRUE(whole) << text->Texte;
  }
  // The results table runs down to 681 points, below the page of 559.
  EXPECT_GT(texts, 24u * 8);
  EXPECT_LT(d.Hauteur_Dessin_initiale, 681);
}

// A condensed sheet is 729 points wide: its document takes a landscape copy
// of the shared setup, so that five footings, a six-letter reference among
// them, print whole on one sheet; the shared setup stays portrait, and the
// drawing file keeps the sheet's own page.
TEST_F(CondensedRunTest, FiveFootingsOnALandscapePage) {
  const platform::PageSetup shared = Module1().MyPSetup;
  ASSERT_FALSE(shared.landscape);
  w->CheckBox1.setValue(true);
  typeFooting();
  for (const char* reference : {"S1", "S2", "S3", "S4", "S5-bis"}) {
    w->EditField1.type(reference);
    pressCalculer();
    w->PushButton2.push();
  }
  EXPECT_EQ(Module1().MyPSetup, shared);
  const WDessin& d = *Module1().FDessin;
  ASSERT_TRUE(d.MyPSetup.has_value());
  EXPECT_TRUE(d.MyPSetup->landscape);
  EXPECT_EQ(d.Largeur_Dessin_initiale, shared.printableHeight());
  EXPECT_EQ(d.Hauteur_Dessin_initiale, shared.printableWidth());
  EXPECT_GE(d.Largeur_Dessin_initiale, 729);
  // Every object lies on the page.
  for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
    const Objet_Dessin& obj = *Element(d.Liste_Objet, i);
    EXPECT_GE(obj.Min_x, 0) << i;
    EXPECT_GE(obj.Min_y, 0) << i;
    EXPECT_LE(obj.Max_x, static_cast<double>(d.Largeur_Dessin_initiale)) << i;
    EXPECT_LE(obj.Max_y, static_cast<double>(d.Hauteur_Dessin_initiale)) << i;
  }
  // The five references, each inside its cell of the grid (x 30 to 84).
  std::vector<std::string> references;
  for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
    const auto* text = dynamic_cast<const Objet_String*>(Element(d.Liste_Objet, i).get());
    if (text == nullptr || text->LPoints[0].x >= 84 || text->LPoints[1].y <= 241) continue;
    references.push_back(text->Texte);
    EXPECT_GT(text->LPoints[0].x, 30) << text->Texte;
    EXPECT_LT(text->LPoints[1].x, 84) << text->Texte;
  }
  EXPECT_EQ(references, (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5-bis"}));
  EXPECT_EQ(read(exported(kSheetFileName)), pldxText(d, d.MyPSetup->setupString(), false));

  // On paper: one sheet.
  printerOutput();
  w->PushButton2.push();
  ASSERT_EQ(hb->printJobs.size(), 1u);
  EXPECT_EQ(hb->printJobs[0]->sheets.size(), 1u);
}

// Condensed mode is for footings on soil; a pile cap is drawn one per sheet.
TEST_F(CommandsTest, CondensedFooterOnlyForFootings) {
  w->CheckBox1.setValue(true);
  typeFooting();
  pressCalculer();
  w->PushButton2.push();
  EXPECT_DOUBLE_EQ(Element(lastText().LPoints, 1).x, 729);
  EXPECT_DOUBLE_EQ(Element(lastText().LPoints, 1).y, 525);

  testsupport::resetProgramState();
  testsupport::useStandardOptions();
  Init_Defauts_PLDRX();
  testsupport::startCondensedSchedules();
  w = &tervane();
  w->CheckBox1.setValue(true);
  typeCap(4);
  pressCalculer();
  w->PushButton2.push();
  const auto W = Module1().MyPSetup.printableWidth();
  const auto H = Module1().MyPSetup.printableHeight();
  EXPECT_DOUBLE_EQ(Element(lastText().LPoints, 1).x, static_cast<double>(W - 10));
  EXPECT_DOUBLE_EQ(Element(lastText().LPoints, 1).y, static_cast<double>(H - 22));
}

// After the manual confirmation the cap's table holds the lengths and counts
// the sheet draws; a cap draws no column, so the cage has no frame.
TEST_F(CommandsTest, DessinerCompletesAPileCapTable) {
  typeCap(1);
  pressCalculer();
  w->PushButton2.push();
  ASSERT_TRUE(errors.empty());
  const auto& ai = Module1().AI;
  const double A = w->Asem, B = w->Bsem, H = w->Hsem;
  EXPECT_NEAR(ai[1][3], 2 * (H + A) - 0.32 + 0.025 * ai[1][2], kRoundingTolerance);
  EXPECT_NEAR(ai[2][3], 2 * (H + B) - 8 * (0.04 + ai[1][2] / 1000) + 0.025 * ai[2][2], kRoundingTolerance);
  EXPECT_EQ(w->Nb_cadres, 0);
  EXPECT_GT(Module1().Pda, 0);
}

// What the outputs read is the foundation as the last completed run left
// it: a calculation keeps its sizes, levels and options; "Dessiner" adds the
// bars and starter bars chosen after it; a form changed since, or a run that
// stopped, changes nothing of it.
TEST_F(CommandsTest, OutputsReadTheFoundationKeptAfterTheLastCompletedRun) {
  typeFooting();
  w->EditField21.type("-0.20");
  w->EditField22.type("-1.00");
  pressCalculer();
  const CalculatedFoundation& f = w->calculatedFoundation();
  EXPECT_EQ(f.kind, FoundationKind::Isolated);
  EXPECT_EQ(f.reference, Module1().NbSem);
  EXPECT_EQ(f.Asem, w->Asem);
  EXPECT_EQ(f.Bsem, w->Bsem);
  EXPECT_EQ(f.Hsem, w->Hsem);
  EXPECT_EQ(f.Ap, w->Ap);
  EXPECT_EQ(f.topLevel, "-0.20");
  EXPECT_EQ(f.AS, -0.20);
  EXPECT_EQ(f.FF, -1.00);
  EXPECT_EQ(f.countOrLength, "2");
  EXPECT_EQ(f.countOrLengthValue, 2);
  EXPECT_EQ(f.M_elu, w->M_elu);
  EXPECT_EQ(f.At[1], 0);  // no starter bars asked yet

  w->PushButton2.push();
  EXPECT_EQ(w->calculatedFoundation().At, (std::array<double, 5>{0, 4, 12, 0.6, 3}));
  EXPECT_EQ(w->calculatedFoundation().AI, Module1().AI);

  w->EditField21.type("5.00");
  w->EditField2.type("");  // no steel grade: the next run stops
  w->PushButton1.push();
  EXPECT_FALSE(w->lastCalculationCompleted());
  EXPECT_EQ(w->calculatedFoundation().topLevel, "-0.20");
  EXPECT_EQ(w->calculatedFoundation().At[1], 4);
}

}  // namespace

namespace {

// A worked case of the spacing labels, typed as the engineer types it.
struct LabelledCase {
  const char* name;
  int kind = 0;
  int rule = 0;  // plan-shape rule
  int crackClass = 0;
  std::int64_t fc28 = 25;
  std::int64_t imposedSpacing = 0;  // cm; 0: free spacing
  bool formed = false;
  testsupport::TypedJob job;
  std::array<const char*, 3> accidental = {"", "", ""};  // Fa: V, M, H
  testsupport::StarterBars starters;
  // What the sheet's schedule lists of the bars ("HA", count, diameter,
  // "x", length), and the spacing labels of the sheet and of the condensed
  // row, in order.
  std::vector<std::string> scheduleLine;
  std::vector<std::string> sheetLabels, condensedLabels;
};

void PrintTo(const LabelledCase& c, std::ostream* os) { *os << c.name; }

// Strip "F1" under a wall 0.46 m thick: G 0.467, Q 0.124 (and Fa 0.120)
// MN/ml, FeE 400, soil stress 0.436 MPa.
constexpr testsupport::TypedJob kStripWithStarters{
    .reference = "F1", .G = {"0.467", "", ""}, .Q = {"0.124", "", ""}, .a = "0.46", .feE = "400", .q = "0.436"};

class SpacingLabels : public OutputRunTest, public ::testing::WithParamInterface<LabelledCase> {
 protected:
  // The document's texts that start with "E = ", in order.
  static std::vector<std::string> spacingTexts() {
    std::vector<std::string> out;
    for (const auto& object : Module1().FDessin->Liste_Objet)
      if (const auto* s = dynamic_cast<const Objet_String*>(object.get()); s && s->Texte.starts_with("E = "))
        out.push_back(s->Texte);
    return out;
  }
  // Whether the document's texts hold `words` one after the other.
  static bool holdsInOrder(const std::vector<std::string>& words) {
    std::vector<std::string> all;
    for (const auto& object : Module1().FDessin->Liste_Objet)
      if (const auto* s = dynamic_cast<const Objet_String*>(object.get())) all.push_back(s->Texte);
    return std::search(all.begin(), all.end(), words.begin(), words.end()) != all.end();
  }
};

// The labels of the sheet and of the condensed row say where the bars the
// schedule counts stand, rounded down: a strip's U-bar starters along the
// wall (6 U-bars a metre from 12 starters: 16.67 cm, not 8 from the legs),
// and the bars an imposed spacing lays (95 and 105 bars some 8.1 cm apart,
// "E = 8 alternés" on the sheet).
TEST_P(SpacingLabels, SayWhereTheBarsStand) {
  const LabelledCase& c = GetParam();
  starters = c.starters;
  // The concrete is chosen before the foundation type: picking the strip
  // footing holds 40 MPa to 20; the isolated footing, the type the window
  // opens with, keeps its 22.
  BAEL().Fc28 = c.fc28;
  w->PopupMenu1.setListIndex(c.kind);
  w->PopupMenu2.setListIndex(c.rule);
  w->PopupMenu3.setListIndex(c.crackClass);
  SemelleCoffree().setChecked(c.formed);
  SemelleNonCoffree().setChecked(!c.formed);
  Module1().Espact_libre = c.imposedSpacing == 0;
  if (c.imposedSpacing != 0) Module1().Espact_utilisateur = c.imposedSpacing;
  testsupport::typeJob(*w, c.job);
  for (int k = 0; k < 3; ++k) w->EditFa(k).setText(c.accidental[static_cast<std::size_t>(k)]);
  pressCalculer();
  noOutput();

  w->PushButton2.push();
  EXPECT_TRUE(errors.empty());
  ASSERT_NE(Module1().FDessin, nullptr);
  EXPECT_TRUE(holdsInOrder(c.scheduleLine));
  EXPECT_EQ(spacingTexts(), c.sheetLabels);

  w->CheckBox1.setValue(true);
  pressCalculer();
  w->PushButton2.push();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(spacingTexts(), c.condensedLabels);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, SpacingLabels,
                         ::testing::Values(LabelledCase{.name = "strip_12_starters_a_metre",
                                                        .kind = 1,
                                                        .rule = 2,  // "économique"
                                                        .fc28 = 40,
                                                        .formed = true,
                                                        .job = kStripWithStarters,
                                                        .accidental = {"0.120", "", ""},
                                                        .starters = {"12", "12", "0.56", ""},
                                                        .scheduleLine = {"HA", "6", "12", "x", "2.31"},
                                                        .sheetLabels = {"E = 10", "E = 31", "E = 16"},
                                                        .condensedLabels = {"E = 10", "E = 31", "E = 16"}},
                                           LabelledCase{.name = "strip_5_starters_a_metre",
                                                        .kind = 1,
                                                        .rule = 2,  // "économique"
                                                        .fc28 = 40,
                                                        .formed = true,
                                                        .job = kStripWithStarters,
                                                        .accidental = {"0.120", "", ""},
                                                        .starters = {"5", "12", "0.56", ""},
                                                        .scheduleLine = {"HA", "2", "12", "x", "2.31"},
                                                        .sheetLabels = {"E = 10", "E = 31", "E = 50"},
                                                        .condensedLabels = {"E = 10", "E = 31", "E = 50"}},
                                           LabelledCase{.name = "isolated_8_cm_imposed",
                                                        .crackClass = 1,
                                                        .fc28 = 22,
                                                        .imposedSpacing = 8,
                                                        .job = testsupport::kWideFooting,
                                                        .starters = {"6", "20", "0.36", "", true},
                                                        .scheduleLine = {"HA", "53", "14", "x", "7.59"},
                                                        .sheetLabels = {"E = 8 alternés", "E = 8 alternés"},
                                                        .condensedLabels = {"E = 8", "E = 8"}}),
                         [](const ::testing::TestParamInfo<LabelledCase>& i) { return std::string(i.param.name); });

}  // namespace
