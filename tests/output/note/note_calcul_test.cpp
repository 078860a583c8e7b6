// The calculation note: its lines, their positions and their numbers, for
// notes of real calculations (typed form, "Calculer", then the note) and for
// small design states that reach one branch each.
#include "output/note/note_calcul.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <set>

#include "drawing/model/error_crash.hpp"
#include "note_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kAccumulatedTolerance;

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
  const std::optional<PlacedText> loadsHeading = find("Charges");
  ASSERT_TRUE(loadsHeading);
  EXPECT_EQ(loadsHeading->y, 113);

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

void PrintTo(const CapCase& c, std::ostream* os) { *os << c.pileLine; }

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

namespace {

// A small design state for one branch of the note: what the last
// calculation leaves of a footing on soil. The defaults put the load at
// e = A'/6 exactly: Ne = Nu = 1 MN (no height, no soil), Me = Mu = 0.25.
struct SoilState {
  double A = 1.5, B = 1, H = 0, a = 0.4, b = 0.3;
  double Nu = 1, Mu = 0.25, Hu = 0;
  double Hf = 0, Ht = 0;
  bool passive = false;
  double coefComb = 1;
};

class NoteStateTest : public NoteTest {
 protected:
  void soilFooting(const SoilState& s) {
    w->PopupMenu1.setListIndex(0);
    w->Asem = s.A;
    w->Bsem = s.B;
    w->Hsem = s.H;
    w->Ap = s.a;
    w->Bp = s.b;
    w->N_elu = s.Nu;
    w->M_elu = s.Mu;
    w->H_elu = s.Hu;
    w->H_fut = s.Hf;
    w->H_terresursemelle = s.Ht;
    w->coef_comb = s.coefComb;
    w->coef_vent = 1;
    w->Mi = 1;
    Module1().Fl_Butee_sur_H = s.passive;
    // The steel's basis as the design leaves it: the force alone without a
    // moment or a horizontal force, else Ne (1 + 3 e / A') and the
    // cantilever's bending; Fe 400.
    SteelBasis basis;
    basis.eccentric = s.Mu != 0 || s.Hu != 0;
    w->keepCalculatedFoundation();
    note::NoteInput in;
    in.foundation = w->calculatedFoundation();
    in.coefComb = s.coefComb;
    in.Hf = s.Hf;
    in.Ht = s.Ht;
    in.mu = Module1().Coef_frot;
    in.passiveOnH = s.passive;
    const note::SoilCheck check = note::soilCheck(in);
    basis.N = basis.eccentric ? (1 + 3 * check.e / s.A) * check.Ne : s.Nu;
    basis.d = s.H - 0.05;
    basis.sigmaS = 400 / 1.15;
    if (basis.eccentric) basis.a1.rule = AreaRule::Bending;
    w->steelBasis = basis;
  }
  // A cap on 1 to 4 piles (kind 2 to 5) with its stresses.
  void pileCap(int kind, int crackClass) {
    w->PopupMenu1.setListIndex(kind);
    w->PopupMenu3.setListIndex(crackClass);
    BAEL().Fc28 = 25;
    w->Mi = 1;
    w->coef_comb = 1.35;
    w->N_elu = 1;
    w->Asem = w->Bsem = 1;
    w->Hsem = 0.8;
    w->Ap = w->Bp = 0.4;
    Module1().D_pieu = 0.5;
    Module1().e_pieux = 1.5;
    w->Tirant_pieux = 0.3;
    w->Inclinaison_bielle = std::numbers::pi / 4;
    w->Sigma_bielle_poteau = 5;
    w->Somme_Sigma_bielle_poteau = 6;
    w->Sigma_bielle_pieu = 7;
    w->Sigma_cisaillement = 1.2;
    w->Sigma_sous_poteau = 8;
    // The steel's basis of a cap: the force Nu over d for one pile, the tie
    // over Fe / 1.15 for the others; Fe 400.
    SteelBasis basis;
    basis.N = kind == 2 ? w->N_elu : w->Tirant_pieux;
    basis.d = w->Hsem - 0.05;
    basis.sigmaS = 400 / 1.15;
    if (kind != 2) basis.a1.rule = AreaRule::Tie;
    w->steelBasis = basis;
  }
  void expectLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) EXPECT_TRUE(find(line)) << "missing: " << line << "\n" << dump();
  }
  static std::string dump() {
    std::string out;
    for (const Objet_String* s : texts())
      if (s->Ep_Trait == 12) out += s->Texte + "\n";
    return out;
  }
};

struct SoilCase {
  const char* name;
  SoilState state;
  std::vector<std::string> lines;
  std::vector<std::string> absent;
};

void PrintTo(const SoilCase& c, std::ostream* os) { *os << c.name; }

class NoteSoilCaseTest : public NoteStateTest, public ::testing::WithParamInterface<SoilCase> {};

TEST_P(NoteSoilCaseTest, Lines) {
  soilFooting(GetParam().state);
  writeNote();
  expectLines(GetParam().lines);
  for (const std::string& line : GetParam().absent) EXPECT_FALSE(find(line)) << line;
  EXPECT_EQ(tableTexts().size(), 24u * 8);
}

// Forces 1.5 × 1 × 1 × 0.022 + 1 = 1.033 MN, H 0.01 MN on a footing 1 m
// high: the passive force, 0.018 × Kp / 2 = 0.026 MN for μ = 0.35, is
// limited to 0.01.
constexpr SoilState kPushed{.H = 1, .Mu = 0, .Hu = 0.01};

INSTANTIATE_TEST_SUITE_P(
    Branches, NoteSoilCaseTest,
    ::testing::Values(
        SoilCase{"SixthOfTheSideIsWithinIt",
                 {},
                 {"e = .250  ≤ a'/6", "Sigma = N/a'/b'*(1+3*e/a') =  1.000", "e > a/6 ou e > a'/24", "Sigma M =  1.333",
                  "Sigma 1 =  .791", "N' = N*(1+3*e/a') =  1.500     d = -.05 m     Sig S = Fe/1.15 = 347.83 MPa"},
                 {}},
        SoilCase{
            "ColumnSixthAndTwentyFourthGiveTheCentredCase",
            {.A = 6, .B = 0.5, .a = 1.5},
            {"e = .250  ≤ a'/6", "Sigma = N/a'/b'*(1+3*e/a') =  .375", "e ≤ a/6 et e ≤ a'/24",
             "Calcul des aciers avec :", "N' = N*(1+3*e/a') =  1.125     d = -.05 m     Sig S = Fe/1.15 = 347.83 MPa"},
            {"e > a/6 ou e > a'/24"}},
        SoilCase{"BeyondTheSixth",
                 {.Mu = 0.5},
                 {"e = .500  > a'/6", "Sigma = 2*N/3/b'/(a'/2-e) =  2.667", "Sigma M =  2.667", "Sigma 1 =  .498"},
                 {}},
        SoilCase{"PassiveOptionWithoutHorizontalForce",
                 {.passive = true},
                 {"Ne = Nu + PP semelle = 1.000     Me = Mu + Hu x H semelle = .250", "Coef. frottement = .00"},
                 {}},
        SoilCase{
            "PassiveForceLimitedToH",
            {.H = 1, .Mu = 0, .Hu = 0.01, .passive = true},
            {"Ne = Nu + PP semelle = 1.033     Me = Mu + Hu x H semelle - Mbutée = .007", "Coef. frottement = .00"},
            {}},
        SoilCase{"WithoutPassiveOption",
                 kPushed,
                 {"Ne = Nu + PP semelle = 1.033     Me = Mu + Hu x H semelle = .010", "Coef. frottement = .01"},
                 {}},
        // Soil 1 m over a footing 2 × 2 × 0.5 under a 0.4 × 0.4 column:
        // 0.044 MN of footing, the shaft at 0.025 and the soil at 0.018.
        SoilCase{"ShaftBelowTheSoilWeighsInTwoParts",
                 {.A = 2, .B = 2, .H = 0.5, .a = 0.4, .b = 0.4, .Mu = 0, .Hf = 0.5, .Ht = 1},
                 {"Ne = Nu + PP semelle = 1.117     Me = Mu + Hu x H semelle = .000"},
                 {}},
        SoilCase{"NoShaft",
                 {.A = 2, .B = 2, .H = 0.5, .a = 0.4, .b = 0.4, .Mu = 0, .Hf = 0, .Ht = 1},
                 {"Ne = Nu + PP semelle = 1.113     Me = Mu + Hu x H semelle = .000"},
                 {}},
        SoilCase{"ShaftAboveTheSoil",
                 {.A = 2, .B = 2, .H = 0.5, .a = 0.4, .b = 0.4, .Mu = 0, .Hf = 1.5, .Ht = 1},
                 {"Ne = Nu + PP semelle = 1.119     Me = Mu + Hu x H semelle = .000"},
                 {}}),
    [](const ::testing::TestParamInfo<SoilCase>& info) { return std::string(info.param.name); });

TEST_F(NoteStateTest, LoadsInTonnesScaleForcesAndMomentsOnly) {
  soilFooting({});
  BAEL().MN = 100;
  w->TabDUZ(0, 0) = 0.5;
  w->Mfu = 0.2;
  Module1().A[1] = 12.5;
  Module1().TabResultat[1] = {0, 1.35, 0.25, 0.01, 1.5, 1, 0.5, 12.5, 3};
  writeNote();
  expectLines({"50.000", "Ne = Nu + PP semelle = 100.000     Me = Mu + Hu x H semelle = 25.000", "e = .250  ≤ a'/6",
               "Sigma = N/a'/b'*(1+3*e/a') =  1.000", "Soit Mu = 20.000", "Aa (en flexion) = 12.50 cm2",
               "N' = N*(1+3*e/a') =  150.000     d = -.05 m     Sig S = Fe/1.15 = 347.83 MPa"});
  // Combination 1's row: N, M, H in tonnes, sizes and areas unchanged.
  std::vector<std::string> row;
  for (const Objet_String* s : texts())
    if (s->Ep_Trait == 9 && row.size() < 8) row.push_back(s->Texte);
  EXPECT_EQ(row, (std::vector<std::string>{"135.000", "25.000", "1.000", "1.50", "1.00", ".50", "12.50", "3.00"}));
}

TEST_F(NoteStateTest, HeadingOfCombinationsWithoutAName) {
  for (const auto& [mi, heading] :
       {std::pair{26, "Vérification (Combinaison 26 : )"}, std::pair{0, "Vérification (Combinaison 0 : )"},
        std::pair{25, "Vérification (Combinaison 25 : G + 0,8Q + Fa)"}}) {
    soilFooting({});
    w->Mi = mi;
    writeNote();
    EXPECT_TRUE(find(heading)) << mi;
    EXPECT_EQ(tableTexts().size(), 24u * 8) << mi;
  }
}

TEST_F(NoteStateTest, EmptyStatePrintsWhatTheDivisionsGive) {
  soilFooting({.A = 0, .B = 0, .a = 0, .b = 0, .Nu = 0, .Mu = 0});
  writeNote();
  expectLines({"e = NaN  > a'/6", "Coef. frottement = NaN"});
  EXPECT_EQ(tableTexts().size(), 24u * 8);
}

TEST_F(NoteStateTest, CrackClassOnTheMaterialsLine) {
  for (const auto& [row, suffix] : {std::pair{0, " PP"}, std::pair{1, " P"}, std::pair{2, " TP"}}) {
    soilFooting({});
    w->PopupMenu3.setListIndex(row);
    w->EditField3.setText("0,25");
    BAEL().FeE = 500;
    writeNote();
    EXPECT_EQ(textStarting("Fc28"), std::string("Fc28 (MPa) = 20     Fe (MPa) = 500     Fissuration :") + suffix +
                                        "     Sigma sol (MPa) =   0,25");
  }
}

struct CapLimits {
  int kind;
  int crackClass;
  std::vector<std::string> lines;
};

void PrintTo(const CapLimits& c, std::ostream* os) { *os << "cap kind " << c.kind << ", crack class " << c.crackClass; }

class NoteCapLimitsTest : public NoteStateTest, public ::testing::WithParamInterface<CapLimits> {};

TEST_P(NoteCapLimitsTest, StressesAgainstTheirLimits) {
  pileCap(GetParam().kind, GetParam().crackClass);
  writeNote();
  expectLines(GetParam().lines);
}

// Fc28 25: 0.8 × 25 / 1.5 = 13.33, 1.3 × 25 / 1.5 = 21.67, shear 3.33 or
// 2.50, punching 0.045 × 25 / 1.5 = 0.75; the three- and four-pile strut
// limits 0.75 × 25 and 0.9 × 25 are not divided by 1.5.
INSTANTIATE_TEST_SUITE_P(
    Caps, NoteCapLimitsTest,
    ::testing::Values(CapLimits{3,
                                0,
                                {"Ne = Nu + PP semelle = 1.027", "Effort dans le tirant = .300",
                                 "Angle inclinaison bielles = 45.00 °",
                                 "Vérification bielle sous poteau : Sigma = 5.00 MPa   (Maxi = 13.33 MPa)",
                                 "Vérification bielles sous poteau : Sigma = 6.00 MPa   (Maxi = 21.67 MPa)",
                                 "Vérification bielles sur pieux : Sigma = 7.00 MPa   (Maxi = 13.33 MPa)",
                                 "Vérification du cisaillement : Tauu = 1.20 MPa   (Maxi = 3.33 MPa)",
                                 "Contrainte sous poteau : Sigma = 8.00 MPa   (Maxi = 21.67 MPa)"}},
                      CapLimits{3, 1, {"Vérification du cisaillement : Tauu = 1.20 MPa   (Maxi = 2.50 MPa)"}},
                      CapLimits{3, 2, {"Vérification du cisaillement : Tauu = 1.20 MPa   (Maxi = 2.50 MPa)"}},
                      CapLimits{4,
                                0,
                                {"Effort de traction dans cerce = .300",
                                 "Vérification bielle sous poteau : Sigma = 5.00 MPa   (Maxi = 18.75 MPa)",
                                 "Vérification bielles sur pieux : Sigma = 7.00 MPa   (Maxi = 18.75 MPa)",
                                 "Vérification du poinçonnement : Tauu = 1.20 MPa   (Maxi = .75 MPa)"}},
                      CapLimits{5,
                                2,
                                {"Vérification bielle sous poteau : Sigma = 5.00 MPa   (Maxi = 22.50 MPa)",
                                 "Vérification bielles sous poteau : Sigma = 6.00 MPa   (Maxi = 21.67 MPa)",
                                 "Vérification du poinçonnement : Tauu = 1.20 MPa   (Maxi = .75 MPa)"}}));

TEST_F(NoteStateTest, OnePileSmallerThanTheColumn) {
  pileCap(2, 0);
  w->Ap = 0.8;
  w->Bp = 0.2;
  Module1().D_pieu = 0.4;  // C = √(π × 0.16 / 4) = 0.3545
  Module1().A[1] = 3.6;
  writeNote();
  expectLines({"Semelle sur un pieu : Ø pieu = 400mm", "Côté pieu carré équivalent = .35 m", "Abs( C - a ) / 4 = .11 m",
               "Abs( C - b ) / 4 = .04 m", "0.9 x Ø pieu = .36 m",
               "d'où H dé = .80 m     d = .75 m     Nu = 1.000     Sig S = Fe/1.15 = 347.83 MPa",
               "Asx = Nu*Abs(C-a)/8/d/Sig S = 3.60 cm2", "% mini vertical = 4.00 cm2", "% mini horizontal = 1.60 cm2"});
}

}  // namespace

namespace {

// A number as the note prints it, with half of its last printed unit.
struct Printed {
  double value = 0;
  double halfUnit = 0;
};

// The number that follows `label` in `text`; fails the test when there is
// none.
Printed numberAfter(const std::string& text, const std::string& label, std::size_t from = 0) {
  const std::size_t at = text.find(label, from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no \"" << label << "\" in \"" << text << "\"";
    return {};
  }
  std::size_t start = at + label.size();
  while (start < text.size() && text[start] == ' ') ++start;
  std::size_t end = start;
  while (end < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == '-'))
    ++end;
  const std::string number = text.substr(start, end - start);
  const std::size_t point = number.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  return {number.empty() ? 0 : std::stod(number), 0.5 * std::pow(10.0, -decimals)};
}

// The area of a steel line: the number before its " cm2".
Printed areaOf(const std::string& text) {
  const std::size_t unit = text.find(" cm2");
  return numberAfter(text, " = ", text.rfind(" = ", unit));
}

// The formula of a steel line: what stands between its name and its area;
// empty when it prints none.
std::string formulaOf(const std::string& text) {
  const std::size_t first = text.find(" = ");
  const std::size_t last = text.rfind(" = ", text.find(" cm2"));
  return last > first ? text.substr(first + 3, last - first - 3) : std::string();
}

// The relative uncertainty of a printed factor.
double relative(const Printed& p) { return p.halfUnit / std::abs(p.value); }

// Every steel line of a note checked against the formula it prints, applied
// to the values printed beside it: the area printed and the area recomputed
// agree within what the rounding of the printed values allows.
class NoteSteelTest : public NoteRunTest {
 protected:
  // The text of the note's first line starting with `prefix`.
  std::string line(const std::string& prefix) {
    const std::string t = textStarting(prefix);
    EXPECT_FALSE(t.empty()) << "no line \"" << prefix << "\"\n";
    return t;
  }
  // `area` against `formula` whose relative uncertainty is `rel`.
  void expectArea(const std::string& text, const Printed& area, double formula, double rel) {
    EXPECT_NEAR(area.value, formula, std::abs(formula) * rel + area.halfUnit + kAccumulatedTolerance) << text;
    formulas.insert(text.substr(0, text.rfind(" = ")));
  }
  // The printed table value of combination k, column j (1 to 8).
  Printed tableValue(std::int64_t k, int j) {
    const std::vector<const Objet_String*> all = texts();
    std::vector<std::string> table;
    for (const Objet_String* s : all)
      if (s->Ep_Trait == 9) table.push_back(s->Texte);
    const std::string cell = table.at(static_cast<std::size_t>((k - 1) * 8 + (j - 1)));
    return numberAfter(" " + cell, " ");
  }

  void checkFooting() {
    const double mn = static_cast<double>(BAEL().MN);
    const Printed fe = numberAfter(line("Fc28"), "Fe (MPa) =");
    const Printed A = numberAfter(line("a semelle"), "a semelle (m) =");
    const Printed B = numberAfter(line("b semelle"), "b semelle (m) =");
    const bool strip = !textStarting("a voile").empty();
    const Printed a = numberAfter(line(strip ? "a voile" : "a poteau"), "(m) =");
    const Printed b = numberAfter(line(strip ? "b voile" : "b poteau"), "(m) =");
    const std::string basis = line("N' = ");
    const Printed n = numberAfter(basis, "=  ");
    const Printed d = numberAfter(basis, "d = ");
    const Printed sigma = numberAfter(basis, " = ", basis.rfind(" = "));
    formulas.insert(basis.substr(0, basis.find("=  ")));
    // The stress is Fe / 1.15 over the cracking factor the line names.
    const double factor = basis.find("/1.1 ") != std::string::npos   ? 1.1
                          : basis.find("/1.5 ") != std::string::npos ? 1.5
                                                                     : 1;
    EXPECT_NEAR(sigma.value, fe.value / 1.15 / factor, sigma.halfUnit) << basis;
    const double base = relative(n) + relative(d) + relative(sigma);
    const std::string aaLine = textStarting("Aa ");
    const std::string abLine = line("Ab = ");
    ASSERT_FALSE(aaLine.empty());
    const Printed aa = areaOf(aaLine);
    const Printed ab = areaOf(abLine);
    const auto check = [&](const std::string& text, const Printed& area, const Printed& other, int column) {
      const std::string formula = formulaOf(text);
      const auto strut = [&](const Printed& side, const Printed& column) {
        const double overhang = side.value - column.value;
        return std::pair{n.value / mn * overhang / 8 / d.value / sigma.value * 10000,
                         base + (side.halfUnit + column.halfUnit) / std::abs(overhang)};
      };
      if (text.find("(en flexion)") != std::string::npos) {
        formulas.insert("(en flexion)");  // a section design, printed without its formula
      } else if (formula == "N'*(a'-a)/8/d/Sig S" || formula == "N'*(b'-b)/8/d/Sig S") {
        const auto [f, rel] = formula[4] == 'a' ? strut(A, a) : strut(B, b);
        expectArea(text, area, f, rel);
      } else if (formula == "N'*(a'-a)/8/d/Sig S/4" || formula == "N'*(b'-b)/8/d/Sig S/4") {
        const auto [f, rel] = formula[4] == 'a' ? strut(A, a) : strut(B, b);
        expectArea(text, area, f / 4, rel);
      } else if (formula == "Aa/4" || formula == "Ab/4") {
        expectArea(text, area, other.value / 4, relative(other));
      } else if (formula == "799/Fe") {
        expectArea(text, area, 799 / fe.value, 0);
      } else if (formula == "Aa*a'/4") {
        expectArea(text, area, other.value * A.value / 4, relative(other) + relative(A));
      } else if (formula.find(" combinaison ") != std::string::npos) {
        const Printed k = numberAfter(formula, "combinaison ");
        const Printed shown = tableValue(static_cast<std::int64_t>(k.value), column);
        expectArea(text, area, shown.value, 0);
      } else {
        ADD_FAILURE() << "no rule for " << text;
      }
    };
    check(aaLine, aa, ab, 7);
    check(abLine, ab, aa, 8);
  }

  void checkOnePile() {
    const double mn = static_cast<double>(BAEL().MN);
    const Printed C = numberAfter(line("Côté pieu"), "équivalent =");
    const Printed a = numberAfter(line("a poteau"), "(m) =");
    const Printed b = numberAfter(line("b poteau"), "(m) =");
    const Printed A = numberAfter(line("a semelle"), "a semelle (m) =");
    const Printed B = numberAfter(line("b semelle"), "b semelle (m) =");
    const std::string basis = line("d'où H dé = ");
    const Printed d = numberAfter(basis, "     d = ");
    const Printed nu = numberAfter(basis, "Nu = ");
    const Printed sigma = numberAfter(basis, "Fe/1.15 = ");
    const std::string asx = line("Asx = "), asy = line("Asy = ");
    const Printed x = areaOf(asx), y = areaOf(asy);
    const auto check = [&](const std::string& text, const Printed& area, const Printed& other, const Printed& column,
                           const Printed& side) {
      const std::string formula = formulaOf(text);
      const double overhang = std::abs(C.value - column.value);
      const double overhangRel = (C.halfUnit + column.halfUnit) / overhang;
      if (formula.starts_with("Nu*Abs(C-")) {
        expectArea(text, area, nu.value / mn * overhang / 8 / d.value / sigma.value * 10000,
                   relative(nu) + relative(d) + relative(sigma) + overhangRel);
      } else if (formula.starts_with("Ns*Abs(C-")) {
        const Printed ns = numberAfter(text, "Ns = ");
        const Printed ss = numberAfter(text, "Sig s = ", text.find(" cm2"));
        expectArea(text, area, ns.value / mn * overhang / 8 / d.value / ss.value * 10000,
                   relative(ns) + relative(d) + relative(ss) + overhangRel);
      } else if (formula == "Asx/4" || formula == "Asy/4") {
        expectArea(text, area, other.value / 4, relative(other));
      } else if (formula == "4*a'" || formula == "4*b'") {
        expectArea(text, area, 4 * side.value, relative(side));
      } else {
        ADD_FAILURE() << "no rule for " << text;
      }
    };
    check(asx, x, y, a, A);
    check(asy, y, x, b, B);
  }

  void checkTie() {
    const double mn = static_cast<double>(BAEL().MN);
    const std::string force = textStarting("Effort");
    const Printed t = numberAfter(force, " = ");
    const std::string steel = line("Aciers de tirant = ");
    const Printed area = areaOf(steel);
    if (steel.starts_with("Aciers de tirant = T/Sig S = ")) {
      const Printed sigma = numberAfter(steel, "Fe/1.15 = ");
      expectArea(steel, area, t.value / mn / sigma.value * 10000, relative(t) + relative(sigma));
    } else if (steel.starts_with("Aciers de tirant = Ts/Sig s = ")) {
      const Printed ts = numberAfter(steel, "Ts = ");
      const Printed sigma = numberAfter(steel, "Sig s = ", steel.find(" cm2"));
      expectArea(steel, area, ts.value / mn / sigma.value * 10000, relative(ts) + relative(sigma));
    } else {
      ADD_FAILURE() << "no rule for " << steel;
    }
  }

  std::set<std::string> formulas;  // the steel formulas met
};

TEST_F(NoteSteelTest, EveryPrintedSteelLineFollowsFromThePrintedValues) {
  struct Case {
    const char* what;
    int kind, crack;
    testsupport::TypedJob job;
    bool tonnes = false;
  };
  testsupport::TypedJob eccentric = testsupport::kStandardFooting;
  eccentric.G = {"0.5", "0.005", ""};
  testsupport::TypedJob windy = windyFooting();
  testsupport::TypedJob tonnes = testsupport::kStandardFooting;
  tonnes.G = {"50", "", ""};
  tonnes.Q = {"20", "", ""};
  testsupport::TypedJob strip = testsupport::kStandardFooting;
  strip.b = "1";
  testsupport::TypedJob cap = testsupport::kStandardFooting;
  cap.G = {"1", "", ""};
  cap.a = "0.4";
  cap.b = "0.4";
  cap.shaft = "0.6";
  cap.soil = "1.8";
  cap.q = "";
  testsupport::TypedJob onePile = cap;
  onePile.soil = "";
  // A large pile under a small column: the overhangs need more than the
  // minimum.
  testsupport::TypedJob widePile = onePile;
  widePile.G = {"3", "", ""};
  widePile.a = "0.2";
  widePile.b = "0.2";
  widePile.shaft = "1.2";
  const Case cases[] = {
      {"centred, no moment", 0, 0, testsupport::kStandardFooting},
      {"centred, cracking P", 0, 1, testsupport::kStandardFooting},
      {"centred, cracking TP, tonnes", 0, 2, tonnes, true},
      {"centred with a small moment", 0, 0, eccentric},
      {"cantilever", 0, 0, windy},
      {"cantilever, cracking P", 0, 1, windy},
      {"strip", 1, 0, strip},
      {"strip with wind", 1, 0, windy},
      {"one pile", 2, 0, onePile},
      {"one pile, cracking P", 2, 1, onePile},
      {"one large pile", 2, 0, widePile},
      {"one large pile, cracking TP", 2, 2, widePile},
      {"two piles", 3, 0, cap},
      {"two piles, cracking TP", 3, 2, cap},
      {"three piles", 4, 0, cap},
      {"four piles, cracking P", 5, 1, cap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::resetProgramState();
    Init_Defauts_PLDRX();
    testsupport::useStandardOptions();
    w = &tervane();
    if (c.tonnes) BAEL().MN = 100;
    w->PopupMenu3.setListIndex(c.crack);
    calculateAndWrite(c.job, c.kind);
    if (c.kind <= 1)
      checkFooting();
    else if (c.kind == 2)
      checkOnePile();
    else
      checkTie();
  }
  // The branches met: the force alone and with its eccentricity, the
  // cantilever's bending, the strip's share, an area of another
  // combination, and the pile caps' formulas at ultimate and at service.
  for (const char* formula :
       {"N' = Nu", "N' = N*(1+3*e/a')", "Aa = N'*(a'-a)/8/d/Sig S", "Ab = N'*(b'-b)/8/d/Sig S", "(en flexion)",
        "Ab = Aa*a'/4", "combinaison", "Asx = Nu*Abs(C-a)/8/d/Sig S", "Asx = Ns*Abs(C-a)/8/d/Sig s", "Asx = 4*a'",
        "Aciers de tirant = T/Sig S", "Aciers de tirant = Ts/Sig s"})
    EXPECT_TRUE(std::any_of(formulas.begin(), formulas.end(), [&](const std::string& f) {
      return f.find(formula) != std::string::npos;
    })) << formula;
}

}  // namespace
