// The calculation note: its lines, their positions and their numbers, for
// notes of real calculations (typed form, "Calculer", then the note) and for
// small design states that reach one branch each.
#include "output/note/note_calcul.hpp"

#include <cmath>
#include <numbers>

#include "drawing/model/error_crash.hpp"
#include "note_fixture.hpp"

namespace {

// Footing "S1" with a wind moment and force that govern (combination 10).
testsupport::TypedJob windyFooting() {
  testsupport::TypedJob job = testsupport::kStandardFooting;
  job.Wn = {"", "0.3", "0.05"};
  return job;
}

class NoteRunTest : public NoteTest {
 protected:
  // Types the job, calculates, then writes the note.
  void calculateAndWrite(const testsupport::TypedJob& job, int kind = 0) {
    w->PopupMenu1.setListIndex(kind);
    testsupport::typeJob(*w, job);
    w->PushButton1.push();
    ASSERT_TRUE(errors.empty()) << errors.front();
    writeNote();
  }
  // The baselines of the results table's rows, and checks that each row
  // has its eight texts right-aligned at 60, 120, ... 480 in size 9.
  std::vector<double> tableRows() {
    std::vector<double> rows;
    const std::vector<PlacedText> table = tableTexts();
    for (std::size_t k = 0; k < table.size(); ++k) {
      EXPECT_NEAR(table[k].x, 60.0 * static_cast<double>(k % 8 + 1), kAnchorTolerance);
      EXPECT_EQ(table[k].justification, 2);
      if (k % 8 == 0) rows.push_back(table[k].y);
      EXPECT_EQ(table[k].y, rows.back());
    }
    EXPECT_EQ(table.size() % 8, 0u);
    return rows;
  }
  static std::vector<double> every12(double first, double last) {
    std::vector<double> out;
    for (double y = first; y <= last; y += 12) out.push_back(y);
    return out;
  }
};

TEST_F(NoteRunTest, CentredFootingWithoutWind) {
  w->PopupMenu3.setListIndex(1);
  calculateAndWrite(testsupport::kStandardFooting);
  ASSERT_EQ(w->Mi, 1);

  // Head lines and the advances after the materials and the sizes.
  EXPECT_EQ(lineOf("Chantier: "), 20);
  EXPECT_EQ(textStarting("Fc28"),
            "Fc28 (MPa) = 20     Fe (MPa) = 400     Fissuration : P     Sigma sol (MPa) =   " + w->EditField3.text());
  EXPECT_EQ(lineOf("Fc28"), 37);
  EXPECT_EQ(textStarting("Semelle n°"), "Semelle n° : S1");
  EXPECT_EQ(lineOf("Semelle n°"), 59);
  const std::optional<PlacedText> b = find("b poteau (m) = .30");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->x, 180);
  EXPECT_EQ(b->y, 76);
  EXPECT_EQ(textStarting("a poteau"), "a poteau (m) = .40");
  const std::optional<PlacedText> h = find("h semelle (m) = " + rtoa(w->Hsem, 2));
  ASSERT_TRUE(h);
  EXPECT_EQ(h->x, 340);
  EXPECT_EQ(h->y, 93);
  const std::optional<PlacedText> charges = find("Charges");
  ASSERT_TRUE(charges);
  EXPECT_EQ(charges->y, 113);

  // Load rows at 130 to 198: the name at 30, the values ending at 140,
  // 220 and 300.
  const char* names[] = {"G (MN) =", "Q (MN) =", "Sn (MN) =", "Wn (MN) =", "Fa (MN) ="};
  for (int i = 0; i < 5; ++i) {
    const std::optional<PlacedText> row = find(names[i]);
    ASSERT_TRUE(row) << names[i];
    EXPECT_EQ(row->x, 30);
    EXPECT_EQ(row->y, 130 + 17 * i);
  }
  const std::optional<PlacedText> g = find(".500");
  ASSERT_TRUE(g);
  EXPECT_NEAR(g->x, 140, kAnchorTolerance);
  EXPECT_EQ(g->y, 130);
  EXPECT_EQ(g->justification, 2);

  const std::optional<PlacedText> heading = find("Vérification (Combinaison 1 : 1,35G + 1,5Q)");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->y, 223);
  EXPECT_EQ(heading->size, 12);
  EXPECT_TRUE(heading->boldUnderlined);

  EXPECT_EQ(lineOf("Ne = "), 240);
  EXPECT_EQ(textStarting("e = "), "e = .000  ≤ a'/6");
  EXPECT_EQ(lineOf("e ≤ a/6 et e ≤ a'/24"), 308);
  EXPECT_EQ(textStarting("Aa = "), "Aa = N'*(a'-a)/8/d/Sig S = " + rtoa(Module1().A[1], 2) + " cm2");
  EXPECT_EQ(lineOf("Ab = "), 376);
  EXPECT_EQ(tableRows(), every12(405, 681));
  // The last row is combination 24's.
  EXPECT_EQ(tableTexts().back().y, 681);
  EXPECT_EQ(texts().back()->Texte, rtoa(Module1().TabResultat[24][8], 2));
  EXPECT_FALSE(find("W action variable de base, donc vérification avec 1,33q"));
}

TEST_F(NoteRunTest, WindLedCantileverFootingShiftsEverythingBelowBy17) {
  calculateAndWrite(windyFooting());
  ASSERT_EQ(w->Mi, 10);
  EXPECT_EQ(textStarting("Vérification"), "Vérification (Combinaison 10 : 1,35G + 1,8W + Q)");
  EXPECT_EQ(lineOf("Vérification"), 223);
  EXPECT_EQ(lineOf("W action variable de base, donc vérification avec 1,33q"), 240);
  EXPECT_EQ(lineOf("Ne = "), 257);
  EXPECT_EQ(lineOf("e > a/6 ou e > a'/24"), 325);
  EXPECT_EQ(textStarting("Soit Mu = "), "Soit Mu = " + rtoa(w->Mfu, 3));
  EXPECT_EQ(lineOf("Ab = "), 461);
  EXPECT_EQ(tableRows(), every12(490, 766));
}

TEST_F(NoteRunTest, StripFootingNamesTheWall) {
  calculateAndWrite(testsupport::kStandardFooting, 1);
  EXPECT_EQ(textStarting("a voile"), "a voile (m) = .40");
  EXPECT_EQ(find("b voile (m) = " + rtoa(w->Bp, 2))->x, 180);
  EXPECT_TRUE(find("G (MN/ml) ="));
  EXPECT_EQ(tableRows().size(), 24u);
}

struct CapCase {
  int kind;
  const char* pileLine;
  double lastLine;
};

class NoteCapTest : public NoteRunTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(NoteCapTest, PileLineHeadingAndSection) {
  const CapCase c = GetParam();
  testsupport::TypedJob job = testsupport::kStandardFooting;
  job.G = {"1", "", ""};
  job.a = "0.4";
  job.b = "0.4";
  job.shaft = "0.6";  // pile diameter
  job.soil = c.kind == 2 ? "" : "1.8";
  job.q = "";
  calculateAndWrite(job, c.kind);
  EXPECT_EQ(textStarting("Fc28"), "Fc28 (MPa) = 25     Fe (MPa) = 400     Fissuration : PP");
  EXPECT_EQ(textStarting("Semelle sur"), c.pileLine);
  EXPECT_EQ(lineOf("Semelle sur"), 76);
  EXPECT_EQ(lineOf("a poteau"), 93);
  EXPECT_EQ(lineOf("Charges"), 130);
  EXPECT_EQ(lineOf("Fa (MN) ="), 215);
  EXPECT_EQ(lineOf("Vérification ("), 240);
  EXPECT_EQ(lineOf("Ne = Nu + PP semelle = "), 257);
  EXPECT_EQ(texts().back()->LPoints[1].y, c.lastLine);
  EXPECT_TRUE(tableTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NoteCapTest,
    ::testing::Values(CapCase{2, "Semelle sur un pieu : Ø pieu = 600mm", 410},
                      CapCase{3, "Semelle sur 2 pieux : Ø pieux = 600mm - Entraxe pieux = 1.80m", 393},
                      CapCase{4, "Semelle sur 3 pieux : Ø pieux = 600mm - Entraxe pieux = 1.80m", 393},
                      CapCase{5, "Semelle sur 4 pieux : Ø pieux = 600mm - Entraxe pieux = 1.80m", 393}));

TEST_F(NoteRunTest, NoDocumentStopsTheNote) {
  Module1().FDessin.reset();
  EXPECT_THROW(w->Note_Calcul(), Error_Crash::NilObjectException);
}

}  // namespace
