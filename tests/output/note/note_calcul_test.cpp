// The calculation note composed from a value of what the last calculation
// leaves: the soil section's branches, the loads in tonnes, the headings,
// the materials line, the pile caps' limits, and the steel lines of each
// rule the design can leave, each of which follows from the values printed
// beside it.
#include "output/note/note_calcul.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "output/schedule/output_drawing.hpp"
#include "support/foundation_builder.hpp"
#include "support/program_test.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::FoundationBuilder;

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

// What the note reads besides the foundation, as a run on the standard
// job leaves it: loads in MN, combination 1, no wind, friction 0.35.
note::NoteInput input(const CalculatedFoundation& f) {
  note::NoteInput in;
  in.foundation = f;
  in.loadNames = {"G", "Q", "Sn", "Wn", "Fa"};
  in.loadUnits.fill("(MN) =");
  in.mi = 1;
  in.coefVent = 1;
  in.mu = 0.35;
  return in;
}

// A footing on soil (concrete of 20 MPa, as the footing's form rules
// leave it) in state `s`, and the steel's basis as the design leaves it:
// the force alone without a moment or a horizontal force, else
// Ne (1 + 3 e / A') and the cantilever's bending; Fe 400.
note::NoteInput soilFooting(const SoilState& s) {
  note::NoteInput in = input(FoundationBuilder(FoundationKind::Isolated)
                                 .materials(20, 0)
                                 .sizes(s.A, s.B, s.H)
                                 .column(s.a, s.b)
                                 .forces(s.Nu, s.Mu, s.Hu));
  in.coefComb = s.coefComb;
  in.Hf = s.Hf;
  in.Ht = s.Ht;
  in.passiveOnH = s.passive;
  const note::SoilCheck check = note::soilCheck(in);
  SteelBasis& basis = in.steel;
  basis.eccentric = s.Mu != 0 || s.Hu != 0;
  basis.N = basis.eccentric ? (1 + 3 * check.e / s.A) * check.Ne : s.Nu;
  basis.d = s.H - 0.05;
  basis.sigmaS = 400 / 1.15;
  if (basis.eccentric) basis.a1.rule = AreaRule::Bending;
  return in;
}

// A cap on 1 to 4 piles (kind 2 to 5) with its stresses, and the steel's
// basis of a cap: the force Nu over d for one pile, the tie over
// Fe / 1.15 for the others; Fe 400. The piles are of 0.50 m, 1.50 m apart;
// the cap 1 × 1 m, but on three piles the least cap that holds them, of
// cut sides c = 0.80 / √3 and long sides 1.50 + c.
note::NoteInput pileCap(int kind, int crackClass) {
  const FoundationKind k = foundationKindOf(kind);
  const double c = 0.8 / std::sqrt(3.0);
  const bool three = k == FoundationKind::ThreePiles;
  note::NoteInput in = input(FoundationBuilder(k)
                                 .materials(25, 0)
                                 .sizes(three ? 1.5 + c : 1, three ? c : 1, 0.8)
                                 .column(0.4, 0.4)
                                 .piles(0.5, 1.5)
                                 .forces(1, 0, 0));
  in.crackClass = crackClass;
  in.coefComb = 1.35;
  in.tie = 0.3;
  in.strutAngle = std::numbers::pi / 4;
  in.sigmaStrutColumn = 5;
  in.sumSigmaStrutColumn = 6;
  in.sigmaStrutPile = 7;
  in.sigmaShear = 1.2;
  in.sigmaUnderColumn = 8;
  SteelBasis& basis = in.steel;
  basis.method = kind == 2 ? SteelMethod::OnePile : SteelMethod::Tie;
  basis.N = kind == 2 ? 1 : in.tie;
  basis.d = 0.8 - 0.05;
  basis.sigmaS = 400 / 1.15;
  if (kind != 2) basis.a1.rule = AreaRule::Tie;
  return in;
}

class NoteStateTest : public testsupport::ProgramTest {
 protected:
  void writeNote(const note::NoteInput& in) { texts_ = note::composeNote(in, output::textWidth); }
  // The first text that reads exactly `text`; none when there is none.
  std::optional<note::NoteText> find(const std::string& text) const {
    for (const note::NoteText& t : texts_)
      if (t.text == text) return t;
    return std::nullopt;
  }
  // The first text that starts with `prefix`, whole; empty when none.
  std::string textStarting(const std::string& prefix) const {
    for (const note::NoteText& t : texts_)
      if (t.text.starts_with(prefix)) return t.text;
    return {};
  }
  // The results table: the size-9 texts.
  std::vector<note::NoteText> tableTexts() const {
    std::vector<note::NoteText> out;
    for (const note::NoteText& t : texts_)
      if (t.size == 9) out.push_back(t);
    return out;
  }
  void expectLines(const std::vector<std::string>& lines) const {
    for (const std::string& line : lines) EXPECT_TRUE(find(line)) << "missing: " << line << "\n" << dump();
  }
  std::string dump() const {
    std::string out;
    for (const note::NoteText& t : texts_)
      if (t.size == 12) out += t.text + "\n";
    return out;
  }

  std::vector<note::NoteText> texts_;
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
  writeNote(soilFooting(GetParam().state));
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
  note::NoteInput in = soilFooting({});
  in.mn = 100;
  in.loads[0][0] = 0.5;
  in.Mfu = 0.2;
  in.Aa = 12.5;
  in.results[1] = {0, 1.35, 0.25, 0.01, 1.5, 1, 0.5, 12.5, 3};
  writeNote(in);
  expectLines({"50.000", "Ne = Nu + PP semelle = 100.000     Me = Mu + Hu x H semelle = 25.000", "e = .250  ≤ a'/6",
               "Sigma = N/a'/b'*(1+3*e/a') =  1.000", "Soit Mu = 20.000", "Aa (en flexion) = 12.50 cm2",
               "N' = N*(1+3*e/a') =  150.000     d = -.05 m     Sig S = Fe/1.15 = 347.83 MPa"});
  // Combination 1's row: N, M, H in tonnes, sizes and areas unchanged.
  std::vector<std::string> row;
  for (const note::NoteText& t : tableTexts())
    if (row.size() < 8) row.push_back(t.text);
  EXPECT_EQ(row, (std::vector<std::string>{"135.000", "25.000", "1.000", "1.50", "1.00", ".50", "12.50", "3.00"}));
}

TEST_F(NoteStateTest, HeadingOfCombinationsWithoutAName) {
  for (const auto& [mi, heading] :
       {std::pair{26, "Vérification (Combinaison 26 : )"}, std::pair{0, "Vérification (Combinaison 0 : )"},
        std::pair{25, "Vérification (Combinaison 25 : G + 0,8Q + Fa)"}}) {
    note::NoteInput in = soilFooting({});
    in.mi = mi;
    writeNote(in);
    EXPECT_TRUE(find(heading)) << mi;
    EXPECT_EQ(tableTexts().size(), 24u * 8) << mi;
  }
}

TEST_F(NoteStateTest, EmptyStatePrintsWhatTheDivisionsGive) {
  writeNote(soilFooting({.A = 0, .B = 0, .a = 0, .b = 0, .Nu = 0, .Mu = 0}));
  expectLines({"e = NaN  > a'/6", "Coef. frottement = NaN"});
  EXPECT_EQ(tableTexts().size(), 24u * 8);
}

// A face whose every character is `perSize` of the text size wide.
note::TextWidth evenWidths(double perSize) {
  return [perSize](const std::string& s, std::int64_t size) {
    double characters = 0;
    for (const unsigned char c : s)
      if ((c & 0xC0) != 0x80) ++characters;
    return characters * perSize * static_cast<double>(size);
  };
}

struct LoadTableCase {
  const char* name;
  const char* unit;
  double perSize;  // the face's character width, in sizes
  double windM;    // the wind's moment, MN·m
  double shift;    // how far the columns and heads move, points
};

void PrintTo(const LoadTableCase& c, std::ostream* os) { *os << c.name; }

class NoteLoadTableTest : public NoteStateTest, public ::testing::WithParamInterface<LoadTableCase> {};

// The load values end at 140, 220 and 300 under their heads at 120, 200 and
// 280 while every first value stands 3 points clear of its name; where the
// face brings one closer, the three columns and their heads move right
// together, by whole points, until the closest stands 3 points clear.
TEST_P(NoteLoadTableTest, ValuesKeepClearOfTheirNames) {
  const LoadTableCase& c = GetParam();
  note::NoteInput in = soilFooting({});
  in.loadUnits.fill(c.unit);
  in.loads[3] = {0, c.windM, 0};
  const note::TextWidth width = evenWidths(c.perSize);
  texts_ = note::composeNote(in, width);
  // The texts of the line at y, left to right.
  const auto line = [&](std::int64_t y) {
    std::vector<note::NoteText> out;
    for (const note::NoteText& t : texts_)
      if (t.y == y) out.push_back(t);
    return out;
  };
  const std::vector<note::NoteText> heads = line(113);
  ASSERT_EQ(heads.size(), 4u);
  EXPECT_EQ(heads[0].x, 20);
  EXPECT_EQ(heads[1].x, 120 + c.shift);
  EXPECT_EQ(heads[2].x, 200 + c.shift);
  EXPECT_EQ(heads[3].x, 280 + c.shift);
  // The load rows at 130 to 198: the name at 30, the values ending at their
  // columns; the closest value stands 3 points clear of its name, and no
  // more than a point further when the columns moved.
  double closest = 1e9;
  for (std::int64_t y = 130; y <= 198; y += 17) {
    const std::vector<note::NoteText> row = line(y);
    ASSERT_EQ(row.size(), 4u) << y;
    EXPECT_EQ(row[0].x, 30);
    EXPECT_EQ(row[1].x, 140 + c.shift);
    EXPECT_EQ(row[2].x, 220 + c.shift);
    EXPECT_EQ(row[3].x, 300 + c.shift);
    closest = std::min(closest, (row[1].x - width(row[1].text, 12)) - (row[0].x + width(row[0].text, 12)));
  }
  EXPECT_GE(closest, 3);
  if (c.shift > 0) {
    EXPECT_LT(closest, 4);
  }
}

// Helvetica's figures are 0.556 of the size wide, its letters 0.5 to 0.9:
// an even 0.5 stands for it; DejaVu Sans is wider, 0.64 for figures.
INSTANTIATE_TEST_SUITE_P(Faces, NoteLoadTableTest,
                         ::testing::Values(LoadTableCase{"NarrowFaceKeepsTheColumns", "(MN) =", 0.5, 0, 0},
                                           LoadTableCase{"NarrowFaceStripUnits", "(MN/ml) =", 0.5, 0, 0},
                                           // "Wn (MN/ml) =" ends at 30 + 12 × 0.64 × 12 = 122.16; ".000" starts at
                                           // 140 − 4 × 0.64 × 12 = 109.28: 15.88 more to stand 3 clear.
                                           LoadTableCase{"WideFaceStripUnitsMoveTheColumns", "(MN/ml) =", 0.64, 0, 16},
                                           // "Wn (MN) =" ends at 99.12; ".000" starts at 109.28, 10.16 clear.
                                           LoadTableCase{"WideFaceShortUnitsKeepTheColumns", "(MN) =", 0.64, 0, 0},
                                           // A wider value, "-1.250" (6 × 0.5 × 12 = 36 wide), is the
                                           // wind's M: only the first value counts.
                                           LoadTableCase{"OnlyTheFirstValueMeetsTheName", "(MN/ml) =", 0.5, -1.25, 0}),
                         [](const ::testing::TestParamInfo<LoadTableCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(NoteStateTest, CrackClassOnTheMaterialsLine) {
  for (const auto& [row, suffix] : {std::pair{0, " PP"}, std::pair{1, " P"}, std::pair{2, " TP"}}) {
    note::NoteInput in = soilFooting({});
    in.crackClass = row;
    in.soilStressText = "0,25";
    in.foundation.FeE = 500;
    writeNote(in);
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
  writeNote(pileCap(GetParam().kind, GetParam().crackClass));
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

// A three-pile cap weighs its plan area, as its sizing counts it: the least
// cap on 0.50 m piles 1.50 m apart has 3.3285 m², and 3.3285 × 0.80 × 0.025
// × 1.35 + 1 = 1.0899 MN (its sides' product A × B, 1.9619 × 0.4619, would
// give 1.024).
TEST_F(NoteStateTest, ThreePileCapWeighsItsPlanArea) {
  note::NoteInput in = pileCap(4, 0);
  ASSERT_NEAR(in.foundation.Ssem, 3.3285, testsupport::kQuotedTo4Decimals);
  writeNote(in);
  expectLines({"Ne = Nu + PP semelle = 1.090"});
}

TEST_F(NoteStateTest, OnePileSmallerThanTheColumn) {
  note::NoteInput in = pileCap(2, 0);
  in.foundation.Ap = 0.8;
  in.foundation.Bp = 0.2;
  in.foundation.D_pieu = 0.4;  // C = √(π × 0.16 / 4) = 0.3545
  in.Aa = 3.6;
  writeNote(in);
  expectLines({"Semelle sur un pieu : Ø pieu = 400mm", "Côté pieu carré équivalent = .35 m", "Abs( C - a ) / 4 = .11 m",
               "Abs( C - b ) / 4 = .04 m", "0.9 x Ø pieu = .36 m",
               "d'où H dé = .80 m     d = .75 m     Nu = 1.000     Sig S = Fe/1.15 = 347.83 MPa",
               "Asx = Nu*Abs(C-a)/8/d/Sig S = 3.60 cm2", "% mini vertical = 4.00 cm2", "% mini horizontal = 1.60 cm2"});
}

// The steel lines of each rule the design leaves, each reading as the
// formula that gave its area applied to values the note prints: the
// share of an area the design replaced afterwards gives the area or the
// formula it was worked out from, a pile cap reinforced as a footing under
// a moment reads the footing's formulas, and an area a cap takes from
// another combination reads that combination's force and formula.
struct SteelBranch {
  const char* name;
  note::NoteInput (*input)();
  std::vector<std::string> lines;
};

void PrintTo(const SteelBranch& c, std::ostream* os) { *os << c.name; }

class NoteSteelBranchTest : public NoteStateTest, public ::testing::WithParamInterface<SteelBranch> {
 public:
  // A footing 2 x 1.5 x 0.55 under a 0.4 x 0.3 column, its steel worked out
  // from Nu = 1 MN over d = 0.50 m and Fe 400: by strut and tie
  // Aa = 1 x 1.60 / 8 / 0.50 / 347.83 = 11.50 cm2 and Ab = 8.62 cm2.
  static note::NoteInput footing() { return soilFooting({.A = 2, .B = 1.5, .H = 0.55, .a = 0.4, .b = 0.3, .Mu = 0}); }
  // A cap on one pile of 0.5 m (C = 0.443 m) under a 0.2 x 0.3 column,
  // 0.8 m high (d = 0.75 m), cracking P: Ns 0.741 MN over 240 MPa gives
  // Asx = 0.741 x 0.243 / 8 / 0.75 / 240 = 1.25 cm2 at service.
  static note::NoteInput onePile() {
    note::NoteInput in = pileCap(2, 1);
    in.foundation.Ap = 0.2;
    in.foundation.Bp = 0.3;
    in.steel.N = 1.2;
    in.steel.Ns = 0.741;
    in.steel.sigmaService = 240;
    return in;
  }
  // A cap on two piles 0.9 x 2.5 x 0.8 under a 0.4 x 0.4 column, reinforced
  // as a footing under a moment: N' = 1.5 MN over d = 0.75 m and Fe 400,
  // Aa = 1.5 x 0.5 / 8 / 0.75 / 347.83 = 3.59 cm2, Ab = 15.09 cm2.
  static note::NoteInput eccentricCap() {
    note::NoteInput in = pileCap(3, 0);
    in.foundation.Asem = 0.9;
    in.foundation.Bsem = 2.5;
    in.steel = SteelBasis{};
    in.steel.N = 1.5;
    in.steel.eccentric = true;
    in.steel.d = 0.75;
    in.steel.sigmaS = 400 / 1.15;
    return in;
  }
};

TEST_P(NoteSteelBranchTest, Lines) {
  writeNote(GetParam().input());
  expectLines(GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NoteSteelBranchTest,
    ::testing::Values(
        SteelBranch{"QuarterOfTheStrutAndTieAaThatBendingReplaced",
                    [] {
                      note::NoteInput in = NoteSteelBranchTest::footing();
                      in.steel.shareA2(AreaRule::QuarterOfOther, 11.5);
                      in.steel.replaceA1({AreaRule::Bending});
                      in.Aa = 16;
                      in.Ab = 11.5 / 4;
                      return in;
                    },
                    {"Aa (en flexion) = 16.00 cm2", "Ab = N'*(a'-a)/8/d/Sig S/4 = 2.88 cm2"}},
        SteelBranch{"QuarterOfTheStrutAndTieAbThatAnotherCombinationRaised",
                    [] {
                      note::NoteInput in = NoteSteelBranchTest::footing();
                      in.steel.shareA1(AreaRule::QuarterOfOther, 8.625);
                      in.steel.replaceA2({AreaRule::OtherCombination, 3});
                      in.Aa = 8.625 / 4;
                      in.Ab = 9.5;
                      return in;
                    },
                    {"Aa = N'*(b'-b)/8/d/Sig S/4 = 2.16 cm2", "Ab = Ab combinaison 3 = 9.50 cm2"}},
        SteelBranch{
            "QuarterOfTheBendingAaThatAnotherCombinationRaised",
            [] {
              note::NoteInput in = NoteSteelBranchTest::footing();
              in.steel.replaceA1({AreaRule::Bending});
              in.steel.shareA2(AreaRule::QuarterOfOther, 16);
              in.steel.replaceA1({AreaRule::OtherCombination, 5});
              in.Aa = 18;
              in.Ab = 4;
              return in;
            },
            {"Aa = Aa combinaison 5 = 18.00 cm2", "Ab = Aa (en flexion)/4 = 4.00 cm2     Aa (en flexion) = 16.00 cm2"}},
        // The worked strip: N' = 0.867 MN, d = 0.79 m, Fe 500 in cracking P
        // (395.26 MPa): Aa = 0.867 x 2.89 / 8 / 0.79 / 395.26 = 10.03 cm2 by
        // strut and tie, raised to 16.29 cm2 in bending; Ab = 10.03 x 3.30 / 4.
        SteelBranch{"StripShareOfTheStrutAndTieAaThatBendingReplaced",
                    [] {
                      note::NoteInput in = input(FoundationBuilder(FoundationKind::Strip)
                                                     .materials(20, 500)
                                                     .sizes(3.3, 1, 0.84)
                                                     .column(0.41, 1)
                                                     .forces(0.741, 0, 0));
                      in.steel.N = 0.867;
                      in.steel.eccentric = true;
                      in.steel.d = 0.79;
                      in.steel.crackFactor = 1.1;
                      in.steel.sigmaS = 500 / 1.15 / 1.1;
                      const double strut = 0.867 * (3.3 - 0.41) / 8 / 0.79 / (500 / 1.15 / 1.1) * 10000;
                      in.steel.shareA2(AreaRule::StripShare, strut);
                      in.steel.replaceA1({AreaRule::Bending});
                      in.Aa = 16.29;
                      in.Ab = strut * 3.3 / 4;
                      return in;
                    },
                    {"Aa (en flexion) = 16.29 cm2",
                     "N' = N*(1+3*e/a') =  .867     d = .79 m     Sig S = Fe/1.15/1.1 = 395.26 MPa",
                     "Ab = Aa (bielles)*a'/4 = 8.28 cm2     Aa (bielles) = N'*(a'-a)/8/d/Sig S = 10.03 cm2"}},
        SteelBranch{
            "OnePileQuarterOfTheServiceAsxThatTheMinimumReplaced",
            [] {
              note::NoteInput in = NoteSteelBranchTest::onePile();
              in.steel.replaceA1({AreaRule::ServiceStress});
              in.steel.shareA2(AreaRule::QuarterOfOther, 1.2510);
              in.steel.replaceA1({AreaRule::PileMinimum});
              in.Aa = 4;
              in.Ab = 1.2510 / 4;
              return in;
            },
            {"Asx = 4*a' = 4.00 cm2", "Asy = Ns*Abs(C-a)/8/d/Sig s/4 = .31 cm2     Ns = .741     Sig s = 240.00 MPa"}},
        // Another combination's Nu = 1.5 MN: 1.5 x 0.243 / 8 / 0.75 / 347.83.
        SteelBranch{"OnePileAsxOfAnotherCombinationByThePilesFormula",
                    [] {
                      note::NoteInput in = NoteSteelBranchTest::onePile();
                      in.steel.replaceA1({AreaRule::OtherCombination, 3});
                      SteelBasis& there = in.otherCombinationSteel[0];
                      there.method = SteelMethod::OnePile;
                      there.N = 1.5;
                      there.d = 0.75;
                      there.sigmaS = 400 / 1.15;
                      in.Aa = 1.7474;
                      in.Ab = 4;
                      return in;
                    },
                    {"Combinaison 3 : Nu = 1.500     d = .75 m     Sig S = Fe/1.15 = 347.83 MPa",
                     "Asx = Asx combinaison 3 = Nu*Abs(C-a)/8/d/Sig S = 1.75 cm2"}},
        SteelBranch{"OnePileAsyOfAnotherCombinationAtService",
                    [] {
                      note::NoteInput in = NoteSteelBranchTest::onePile();
                      in.steel.replaceA2({AreaRule::OtherCombination, 5});
                      SteelBasis& there = in.otherCombinationSteel[1];
                      there.method = SteelMethod::OnePile;
                      there.d = 0.75;
                      there.Ns = 0.741;
                      there.sigmaService = 240;
                      there.a2.rule = AreaRule::ServiceStress;
                      in.Aa = 4;
                      in.Ab = 0.7364;
                      return in;
                    },
                    {"Combinaison 5 : d = .75 m     Ns = .741     Sig s = 240.00 MPa",
                     "Asy = Asy combinaison 5 = Ns*Abs(C-b)/8/d/Sig s = .74 cm2"}},
        SteelBranch{"CapTieAQuarterOfTheStrutAndTieAb",
                    [] {
                      note::NoteInput in = NoteSteelBranchTest::eccentricCap();
                      in.steel.shareA1(AreaRule::QuarterOfOther, 15.09375);
                      in.Aa = 15.09375 / 4;
                      return in;
                    },
                    {"N' = N*(1+3*e/a') =  1.500     d = .75 m     Sig S = Fe/1.15 = 347.83 MPa",
                     "Aciers de tirant = N'*(b'-b)/8/d/Sig S/4 = 3.77 cm2"}},
        SteelBranch{"CapTieInBending",
                    [] {
                      note::NoteInput in = NoteSteelBranchTest::eccentricCap();
                      in.steel.replaceA1({AreaRule::Bending});
                      in.steel.Mu = 0.4;
                      in.Aa = 20;
                      return in;
                    },
                    {"Aciers de tirant (en flexion) = 20.00 cm2     Mu = .400"}},
        SteelBranch{"CapTieOfAnotherCombinationReinforcedAsAFooting",
                    [] {
                      note::NoteInput in = NoteSteelBranchTest::eccentricCap();
                      in.steel.replaceA1({AreaRule::OtherCombination, 4});
                      in.otherCombinationSteel[0] = in.steel;
                      in.otherCombinationSteel[0].a1 = {};
                      in.Aa = 1.5 * (0.9 - 0.4) / 8 / 0.75 / (400 / 1.15) * 10000;
                      return in;
                    },
                    {"Combinaison 4 : N' = 1.500     d = .75 m     Sig S = Fe/1.15 = 347.83 MPa",
                     "Aciers de tirant = aciers combinaison 4 = N'*(a'-a)/8/d/Sig S = 3.59 cm2"}},
        SteelBranch{"CapTieOfAnotherCombinationInBending",
                    [] {
                      note::NoteInput in = NoteSteelBranchTest::eccentricCap();
                      in.steel.replaceA1({AreaRule::OtherCombination, 6});
                      in.otherCombinationSteel[0] = in.steel;
                      in.otherCombinationSteel[0].a1 = {AreaRule::Bending};
                      in.otherCombinationSteel[0].Mu = 0.5;
                      in.Aa = 22;
                      return in;
                    },
                    {"Combinaison 6 : Mu = .500", "Aciers de tirant = aciers combinaison 6 (en flexion) = 22.00 cm2"}},
        SteelBranch{"CapTieOfAnotherCombinationByTheTie",
                    [] {
                      note::NoteInput in = pileCap(3, 0);
                      in.steel.replaceA1({AreaRule::OtherCombination, 2});
                      SteelBasis& there = in.otherCombinationSteel[0];
                      there.method = SteelMethod::Tie;
                      there.N = 0.31;
                      there.sigmaS = 400 / 1.15;
                      there.a1.rule = AreaRule::Tie;
                      in.Aa = 0.31 / (400 / 1.15) * 10000;
                      return in;
                    },
                    {"Combinaison 2 : T = .310     Sig S = Fe/1.15 = 347.83 MPa",
                     "Aciers de tirant = aciers combinaison 2 = T/Sig S = 8.91 cm2"}}),
    [](const ::testing::TestParamInfo<SteelBranch>& info) { return std::string(info.param.name); });

}  // namespace
