/*
 * Checks the footing steel calculations against worked numbers. Calcul_Acier is driven from a
 * table of parametrised cases, and Calcul_avec_M_et_H from a fixture that loads one footing and
 * one set of BAEL material values before each test. Each test writes its inputs into the window
 * `w`, BAEL() and Module1() before it calls the calculation. It then compares the section results
 * in Module1().A and the texts the window shows.
 */
#include <cmath>

#include "calcul_fixture.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kQuotedTo2Decimals;
using testsupport::kQuotedTo3Decimals;
using testsupport::kQuotedTo4Decimals;
using testsupport::kRoundingTolerance;

// One row of the table: the two menu indices, footing A×B×H, column a×b, load Nu, and the expected
// A(1) and A(2) in cm².
struct SteelCase {
  const char* name;
  int type, crackClass;
  double A, B, H, a, b, Nu;
  double A1, A2;
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& os, const SteelCase& c) { return os << c.name; }

class FootingSteel : public CalculationTest, public ::testing::WithParamInterface<SteelCase> {};

TEST_P(FootingSteel, StrutAndTieSteel) {
  const SteelCase& c = GetParam();
  w->PopupMenu1.setListIndex(c.type);
  w->PopupMenu3.setListIndex(c.crackClass);
  BAEL().FeE = 400;
  w->Asem = c.A;
  w->Bsem = c.B;
  w->Hsem = c.H;
  w->Ap = c.a;
  w->Bp = c.b;
  // The second argument is always Nu/1.425. With Nu = 1 the worked case gives 8.984 × (1.6 − 0.4)
  // = 10.78 and 8.984 × (0.9 − 0.3) = 5.39. Crack classes 1 and 2 scale these by 1.1 and 1.5. In
  // the quarter-rule cases the small side is raised to a quarter of the large one: 8.984 × 0.2 =
  // 1.80 becomes 10.78 / 4 = 2.695.
  w->Calcul_Acier(c.Nu, c.Nu / 1.425);
  EXPECT_NEAR(Module1().A[1], c.A1, kQuotedTo2Decimals);
  EXPECT_NEAR(Module1().A[2], c.A2, kQuotedTo2Decimals);
  // The shown texts must match the stored sections rounded to two decimals, so a display-only
  // rounding change fails here.
  EXPECT_EQ(w->StaticText18.text(), rtoa(Module1().A[1], 2));
  EXPECT_EQ(w->StaticText20.text(), rtoa(Module1().A[2], 2));
}

// k = 1.15 / 8 / 0.40 / 400 × 10000 = 8.984 cm²/m.
INSTANTIATE_TEST_SUITE_P(
    Cases, FootingSteel,
    ::testing::Values(SteelCase{"worked", 0, 0, 1.6, 0.9, 0.45, 0.4, 0.3, 1, 10.78, 5.39},
                      SteelCase{"class1", 0, 1, 1.6, 0.9, 0.45, 0.4, 0.3, 1, 11.86, 5.93},
                      SteelCase{"class2", 0, 2, 1.6, 0.9, 0.45, 0.4, 0.3, 1, 16.17, 8.09},
                      SteelCase{"quarter_rule", 0, 0, 1.6, 0.5, 0.45, 0.4, 0.3, 1, 10.78, 2.695},
                      SteelCase{"quarter_rule_other_way", 0, 0, 0.5, 1.6, 0.45, 0.4, 0.3, 1, 2.92, 11.68},
                      SteelCase{"strip_distribution_min", 1, 0, 0.6, 1, 0.45, 0.2, 1, 0.1, 0.36, 1.9975},
                      SteelCase{"strip_distribution", 1, 0, 2.2, 1, 0.45, 0.2, 1, 1, 17.97, 9.88}),
    [](const ::testing::TestParamInfo<SteelCase>& i) { return std::string(i.param.name); });

class EccentricTest : public CalculationTest {
 protected:
  // The footing 2.70 × 2.06 × 0.63 m of the sizing example.
  void SetUp() override {
    CalculationTest::SetUp();
    footing(0.4, 0.3, 1.0, 0.2);
    w->Asem = 2.70;
    w->Bsem = 2.06;
    w->Hsem = 0.63;
    // Fbu = 14.17 MPa and SS = 347.8 MPa, from Fc28 25 and FeE 400.
    BAEL().Fbu = 0.85 * 25 / 1.5;
    BAEL().SB = 15;
    BAEL().SS = 400 / 1.15;
    BAEL().Mul = 644.0 * (883.0 / 1205.0) / 1205.0;
    Module1().Fl_Butee_sur_H = false;
  }
};

TEST_F(EccentricTest, MomentLengthensSideA) {
  w->M_elu = 0.25;
  w->H_elu = 0;
  // Zeroed so the final check on A(1) and A(2) reads what this run wrote.
  Module1().A[1] = Module1().A[2] = 0;
  ASSERT_TRUE(w->Calcul_avec_M_et_H());
  EXPECT_NEAR(w->Asem, 3.40, kAccumulatedTolerance);  // fourteen steps of 0.05 m
  EXPECT_NEAR(w->Hsem, 0.80, kAccumulatedTolerance);
  EXPECT_NEAR(w->Bsem, 2.06, kRoundingTolerance);
  // Last pass: V = 1.1664 MN, e = 0.2143 m (within A/6): above a/6, so the
  // cantilever is designed.
  const double V = 3.40 * 2.06 * 0.80 * 0.022 * 1.35 + 1.0;
  EXPECT_NEAR(V, 1.1664, kQuotedTo4Decimals);
  const double e = 0.25 / V;
  EXPECT_NEAR(e, 0.2143, kQuotedTo4Decimals);
  // Largest soil stress, V/(A·B) × (1 + 3e/A).
  EXPECT_NEAR(V / (3.40 * 2.06) * (1 + 3 * e / 3.40), 0.1980, kQuotedTo4Decimals);
  EXPECT_GT(w->Mfu, 0);
  EXPECT_DOUBLE_EQ(BAEL().B0, 2.06);
  EXPECT_NEAR(BAEL().D, 0.75, kRoundingTolerance);
  EXPECT_DOUBLE_EQ(BAEL().Dpr, 0.05);
  EXPECT_NEAR(BAEL().Mt_s, w->Mfu / 1.425, kRoundingTolerance);
  EXPECT_GE(Module1().A[1], BAEL().SAI);
  // The smaller group keeps at least a quarter of the larger, as in the quarter-rule cases.
  EXPECT_GE(Module1().A[2], Module1().A[1] / 4 - kRoundingTolerance);
}

// The continuation of the example with the concrete of a footing (Fc28 20):
// W = 0.12327 MN, the load amplified to (1 + 1.35 W)(1 + 3e/A) = 1.38697 MN
// gives 19.94 and 11.70 cm² by the struts; the cantilever (L = 1.56 m,
// sigma max 0.2295 MPa, 0.1717 MPa at the section) carries Mfu = 0.527 MN·m
// over B, which needs 20.63 cm² (mu = 0.0401).
TEST_F(EccentricTest, MomentContinuesToTheCantileverSteel) {
  // Lower concrete strength than SetUp: Fbu becomes 11.33 MPa.
  BAEL().Fbu = 0.85 * 20 / 1.5;
  BAEL().SB = 12;
  w->M_elu = 0.25;
  w->H_elu = 0;
  ASSERT_TRUE(w->Calcul_avec_M_et_H());
  EXPECT_NEAR(w->Mfu, 0.527, kQuotedTo3Decimals);
  EXPECT_EQ(w->StaticText18.text(), "20.63");
  EXPECT_EQ(w->StaticText20.text(), "11.70");
  EXPECT_NEAR(Module1().A[1], 20.6255, kQuotedTo4Decimals);
  EXPECT_NEAR(Module1().A[2], 11.6971, kQuotedTo4Decimals);
}

TEST_F(EccentricTest, HorizontalForceAndFriction) {
  w->M_elu = 0;
  w->H_elu = 0.3;
  ASSERT_TRUE(w->Calcul_avec_M_et_H());
  EXPECT_NEAR(w->Asem, 3.35, kAccumulatedTolerance);
  EXPECT_NEAR(w->Hsem, 0.79, kAccumulatedTolerance);
  const double V = 3.35 * 2.06 * 0.79 * 0.022 * 1.35 + 1.0;
  EXPECT_NEAR(V, 1.1619, kQuotedTo4Decimals);
  EXPECT_LE(0.3 / V, 0.35);
}

TEST_F(EccentricTest, PassiveEarthAloneStopsSliding) {
  Module1().Coef_frot = 0;
  Module1().Fl_Butee_sur_H = true;
  w->M_elu = 0;
  w->H_elu = 0.05;
  ASSERT_TRUE(w->Calcul_avec_M_et_H());
  // Kp = 1 without friction: 0.018 h² / 2 × B must reach 0.05 MN.
  EXPECT_GE(0.018 * w->Hsem * w->Hsem / 2 * w->Bsem, 0.05);
  EXPECT_LT(w->Asem, 20);
}

TEST_F(EccentricTest, NoFrictionAgainstAHorizontalForceCannotBeDesigned) {
  Module1().Coef_frot = 0;
  w->M_elu = 0;
  w->H_elu = 0.05;
  // With neither friction nor passive earth the run fails and leaves Asem at 0.
  EXPECT_FALSE(w->Calcul_avec_M_et_H());
  EXPECT_EQ(w->Asem, 0);
}

TEST_F(EccentricTest, StripFootingWithATooLargeMomentCannotBeDesigned) {
  w->PopupMenu1.setListIndex(1);
  footing(0.2, 1, 0.2, 0.1);
  w->Bsem = 1;
  // DimSemelle sizes the strip footing first, so the moment check starts from a designed width.
  w->DimSemelle();
  ASSERT_GT(w->Asem, 0);
  w->M_elu = 0.6;
  w->H_elu = 0;
  EXPECT_FALSE(w->Calcul_avec_M_et_H());
}

TEST_F(EccentricTest, HeightNeverDropsBelowTheCentredOne) {
  w->Hsem = 1.2;  // more than (A - a)/4 + 0.05 for the sides reached
  w->M_elu = 0.25;
  ASSERT_TRUE(w->Calcul_avec_M_et_H());
  EXPECT_DOUBLE_EQ(w->Hsem, 1.2);
}

TEST_F(EccentricTest, SmallEccentricityOnlyAmplifiesTheLoad) {
  w->Asem = 3.0;
  w->Bsem = 2.5;
  w->Hsem = 0.7;
  w->M_elu = 0.02;  // e ≈ 0.017 m < a/6 and < A/24
  // A sentinel value. It stays −1 only if the cantilever design never runs.
  w->Mfu = -1;
  ASSERT_TRUE(w->Calcul_avec_M_et_H());
  EXPECT_DOUBLE_EQ(w->Asem, 3.0);
  EXPECT_EQ(w->Mfu, -1);  // no cantilever design
  const double W = 3.0 * 2.5 * 0.7 * 0.022;
  const double V = 3.0 * 2.5 * 0.7 * 0.022 * 1.35 + 1.0;
  const double e = 0.02 / V;
  const double Nu = (1.0 + 1.35 * W) * (1 + 3 * e / 3.0);
  // 0.65 is Hsem − 0.05. The expected sections use the lengths 2.6 = 3.0 − 0.4 and 2.2 = 2.5 −
  // 0.3.
  const double k = Nu * 1.15 / 8 / 0.65 / 400 * 10000;
  EXPECT_NEAR(Module1().A[1], 2.6 * k, kAccumulatedTolerance);
  EXPECT_NEAR(Module1().A[2], 2.2 * k, kAccumulatedTolerance);
}

}  // namespace
