/*
 * Checks how DimSemelle sizes a footing under each sizing rule, with imposed sides, imposed
 * heights and loads that no size carries, and how Test_Dim judges the soil. Test_Dim returns true
 * when the size does not carry the load, so the tests expect false for a size that fits. Errors
 * raised by the design are collected into errors after recordErrors.
 */
#include "calcul_fixture.hpp"

namespace {

using testsupport::kAccumulatedTolerance;

// The index in PopupMenu2 and the sides and height that the rule is expected to give.
struct RuleCase {
  int rule;
  double A, B, H;
};

std::ostream& operator<<(std::ostream& os, const RuleCase& c) { return os << "rule " << c.rule; }

class DimSemelleRules : public CalculationTest, public ::testing::WithParamInterface<RuleCase> {};

// a = 0.4, b = 0.3, N = 1 MN, q = 0.2 MPa, cc = 1.35, no shaft, no soil over it.
TEST_P(DimSemelleRules, WorkedExample) {
  const RuleCase& c = GetParam();
  w->PopupMenu2.setListIndex(c.rule);
  footing(0.4, 0.3, 1.0, 0.2);
  w->DimSemelle();
  EXPECT_NEAR(w->Asem, c.A, kAccumulatedTolerance);
  EXPECT_NEAR(w->Bsem, c.B, kAccumulatedTolerance);
  EXPECT_NEAR(w->Hsem, c.H, kAccumulatedTolerance);
}

// H is the larger of (A − a) / 4 and (B − b) / 4, plus 0.05 m: rule 0 gives 2.30 / 4 + 0.05 =
// 0.625 → 0.63, and rule 1 keeps equal overhangs, 2.40 − 0.4 = 2.30 − 0.3.
INSTANTIATE_TEST_SUITE_P(Rules, DimSemelleRules,
                         ::testing::Values(RuleCase{0, 2.70, 2.06, 0.63}, RuleCase{1, 2.40, 2.30, 0.55},
                                           RuleCase{2, 2.36, 2.33, 0.56}));

}  // namespace

namespace {

class DimSemelleTest : public CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    // From here on, error messages land in errors instead of being shown.
    recordErrors();
  }
};

TEST_F(DimSemelleTest, ConstantOverhangForAnyColumn) {
  w->PopupMenu2.setListIndex(1);
  footing(0.5, 0.25, 0.8, 0.25);
  w->DimSemelle();
  EXPECT_NEAR(w->Asem - 0.5, w->Bsem - 0.25, kAccumulatedTolerance);
}

TEST_F(DimSemelleTest, SideThatFitsAtOnceStillGrowsOneStep) {
  // Strip footing, wall 0.2 m, B = 1 m: A = 0.5 m carries 0.1 MN only from
  // 0.51 m, so the loop ends at 0.52 m.
  w->PopupMenu1.setListIndex(1);
  footing(0.2, 1, 0.1, 0.2, 1);
  w->Bsem = 1;
  w->DimSemelle();
  EXPECT_NEAR(w->Asem, 0.52, kAccumulatedTolerance);
  EXPECT_EQ(w->Bsem, 1);
  EXPECT_NEAR(w->Hsem, 0.2, kAccumulatedTolerance);
}

// Imposed sides that are too small give one error, then the footing is sized as if no sides were
// imposed, which gives the rule 0 result.
TEST_F(DimSemelleTest, ImposedSidesTooSmall) {
  footing(0.4, 0.3, 1.0, 0.2);
  w->Asem = 1.5;
  w->Bsem = 1.5;
  w->DimSemelle();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Dimensions semelle trop faibles \u2026!");
  EXPECT_NEAR(w->Asem, 2.70, kAccumulatedTolerance);
  EXPECT_NEAR(w->Bsem, 2.06, kAccumulatedTolerance);
}

// For a strip, B stays at 1 m while A alone grows until the soil check passes.
TEST_F(DimSemelleTest, ImposedSidesTooSmallStripKeepsOneMetre) {
  w->PopupMenu1.setListIndex(1);
  footing(0.2, 1, 0.5, 0.2);
  w->Asem = 1;
  w->Bsem = 1;
  w->DimSemelle();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(w->Bsem, 1);
  EXPECT_GT(w->Asem, 2.5);
  EXPECT_FALSE(w->Test_Dim(w->Asem, w->Bsem, w->CalDs(w->Asem, w->Bsem)));
}

TEST_F(DimSemelleTest, ImposedSidesThatFitStay) {
  footing(0.4, 0.3, 1.0, 0.2);
  w->Asem = 3;
  w->Bsem = 2.5;
  w->DimSemelle();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(w->Asem, 3);
  EXPECT_EQ(w->Bsem, 2.5);
  EXPECT_NEAR(w->Hsem, 0.70, kAccumulatedTolerance);  // (3 - 0.4) / 4 = 0.65 + 0.05
}

TEST_F(DimSemelleTest, LargerImposedHeightStays) {
  footing(0.4, 0.3, 1.0, 0.2);
  // An imposed height above the computed one is kept.
  w->Hsem = 1.0;
  w->DimSemelle();
  EXPECT_EQ(w->Hsem, 1.0);
}

TEST_F(DimSemelleTest, HeightRules) {
  // A light load on a wide column: H is at least 0.2 m and at least d + 0.05.
  footing(0.3, 0.3, 0.01, 0.3);
  w->DimSemelle();
  EXPECT_NEAR(w->Asem, 0.4, kAccumulatedTolerance);  // a + 0.1
  EXPECT_NEAR(w->Bsem, 0.4, kAccumulatedTolerance);  // b + 0.1
  EXPECT_NEAR(w->Hsem, 0.2, kAccumulatedTolerance);
  footing(0.4, 0.3, 1.0, 0.2);
  w->DimSemelle();
  const double d = std::max((w->Asem - 0.4) / 4, (w->Bsem - 0.3) / 4);
  EXPECT_GE(w->Hsem + kAccumulatedTolerance, d + 0.05);
}

TEST_F(DimSemelleTest, NoFootingUpToTwentyMetres) {
  // With q at 0.0001 MPa no size up to 20 m fits, so both sides are left at 0 and no error is
  // raised.
  footing(0.4, 0.3, 1.0, 0.0001);
  w->DimSemelle();
  EXPECT_EQ(w->Asem, 0);
  EXPECT_EQ(w->Bsem, 0);
  EXPECT_TRUE(errors.empty());
}

// With no load, the economic rule falls back to a + 0.1 and b + 0.1.
TEST_F(DimSemelleTest, EconomicRuleWithoutNeededArea) {
  w->PopupMenu2.setListIndex(2);
  footing(0.4, 0.3, 0, 0.2);
  w->DimSemelle();
  EXPECT_NEAR(w->Asem, 0.5, kAccumulatedTolerance);
  EXPECT_NEAR(w->Bsem, 0.4, kAccumulatedTolerance);
}

TEST_F(DimSemelleTest, SoilCheck) {
  footing(0.4, 0.3, 1.0, 0.2);
  // 2.70 x 2.06 with d = 0.58: P = 1.0 + weight 0.1387 < 1.1124.
  EXPECT_FALSE(w->Test_Dim(2.70, 2.06, 0.58));
  EXPECT_TRUE(w->Test_Dim(2.5, 2.0, 0.55));
  // A load that is not downward never fits.
  w->N_elu = -1;
  EXPECT_TRUE(w->Test_Dim(2.0, 2.0, 0.4));
}

TEST_F(DimSemelleTest, SoilOverTheFootingAndShaft) {
  // The last argument sets the combination coefficient to 1, and the shaft and the soil over the
  // footing add to P.
  footing(0.4, 0.4, 1.0, 0.2, 1);
  w->H_fut = 1;
  w->H_terresursemelle = 1.5;
  // P = 4·0.45·0.022 + 1 + 0.16·0.025 + 0.018·((4 - 0.16)·1 + 4·0.5) = 1.1487 > 0.8.
  EXPECT_TRUE(w->Test_Dim(2, 2, 0.4));
  w->q = 0.3;  // 1.2 > 1.1487
  EXPECT_FALSE(w->Test_Dim(2, 2, 0.4));
}

}  // namespace
