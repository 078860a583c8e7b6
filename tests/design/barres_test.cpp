#include <cmath>

#include "calcul_fixture.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kQuotedTo2Decimals;
using testsupport::kRoundingTolerance;

class BarsTest : public CalculationTest {
 protected:
  void only(std::initializer_list<int> diameters) {
    const int series[14] = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};
    for (int k = 1; k <= 13; ++k) {
      Module1().AD[k] = 0;
      for (int d : diameters)
        if (d == series[k]) Module1().AD[k] = d;
    }
  }
  void square(double side) {
    w->Asem = side;
    w->Bsem = side;
  }
  auto& AI() { return Module1().AI; }
};

struct FreeSpacingCase {
  int diameter;
  int minSpacing;  // cm
  int count;       // 0: rejected by the minimum spacing
};

std::ostream& operator<<(std::ostream& os, const FreeSpacingCase& c) {
  return os << c.diameter << "mm_" << c.minSpacing << "cm";
}

class FreeSpacingChoice : public BarsTest, public ::testing::WithParamInterface<FreeSpacingCase> {};

// Side B = 1.5 m, A(1) = 9 cm²: 32, 18, 12 and 8 bars, spaced 4.6, 8.4,
// 12.9 and 20.3 cm.
TEST_P(FreeSpacingChoice, MinimumSpacing) {
  const FreeSpacingCase& c = GetParam();
  w->Cla = 36;  // 6 to 12 mm bars run straight or hooked on 1.5 m, never staggered
  square(1.5);
  Module1().A[1] = 9;
  Module1().A[2] = 0;
  only({c.diameter});
  Module1().Stmi = c.minSpacing;
  w->Choixacier1();
  if (c.count == 0) {
    EXPECT_EQ(hb->beeps, 1);
    EXPECT_EQ(AI()[1][1], 0);
    EXPECT_EQ(AI()[1][2], 0);
  } else {
    EXPECT_EQ(hb->beeps, 0);
    EXPECT_EQ(AI()[1][1], c.count);
    EXPECT_EQ(AI()[1][2], c.diameter);
    EXPECT_EQ(AI()[2][1], 2);  // an area of 0 still gets two bars
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeSpacingChoice,
                         ::testing::Values(FreeSpacingCase{6, 10, 0}, FreeSpacingCase{8, 10, 0},
                                           FreeSpacingCase{10, 10, 12}, FreeSpacingCase{12, 10, 8},
                                           FreeSpacingCase{6, 4, 32}, FreeSpacingCase{8, 8, 18},
                                           FreeSpacingCase{10, 13, 0}, FreeSpacingCase{12, 21, 0}));

TEST_F(BarsTest, FreeSpacingPicksTheLightestPair) {
  w->Cla = 36;
  square(1.5);
  Module1().A[1] = 9;
  Module1().A[2] = 9;
  w->Choixacier1();
  EXPECT_EQ(hb->beeps, 0);
  // 12 × 10 mm straight (1.42 m) weighs less than 8 × 12 mm hooked.
  EXPECT_EQ(AI()[1][1], 12);
  EXPECT_EQ(AI()[1][2], 10);
  EXPECT_EQ(AI()[2][2], 10);
  EXPECT_NEAR(Module1().Pda, 2 * 12 * M_PI * 100 / 4 * 0.00785 * 1.42, kAccumulatedTolerance);
}

TEST_F(BarsTest, LargeDiametersAreNeverChosen) {
  only({28, 32, 40});
  square(2);
  Module1().A[1] = 5;
  Module1().A[2] = 5;
  w->Choixacier1();
  EXPECT_EQ(hb->beeps, 1);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(AI()[r][c], 0);
}

// The counts follow from the imposed spacing, Floor(side less the covers /
// spacing) + 1, the staggered shorter bars of a group (rows 3 and 4)
// counted with it: every trial of the diameters lays the whole counts,
// whatever an earlier trial staggered.
TEST_F(BarsTest, ImposedSpacingGivesTheCounts) {
  const struct {
    const char* name;
    std::int64_t spacing;  // cm
    std::int64_t cla;
    double A, B;
    double required1, required2;  // cm²
    double group1, group2;        // bars, staggered ones included
    double full1, full2;          // of which full length
    double diameter1, diameter2;  // mm
  } cases[] = {
      // Floor(1.42 / 15 × 100) + 1 and Floor(1.92 / 15 × 100) + 1; 8 mm
      // bars, straight.
      {"1.42 and 1.92 m at 15 cm", 15, 36, 2.0, 1.5, 5, 5, 10, 13, 10, 13, 8, 8},
      // 7.59 m at 8 cm: 95 bars, 48 of them full length; 8.38 m: 105, 53.
      // 14 mm bars, the least that carry the areas with these counts (95
      // of 12 mm carry 107.4 cm², 105 of them 118.8).
      {"7.59 and 8.38 m at 8 cm, staggered", 8, 44, 8.46, 7.67, 131.296, 119.166, 95, 105, 48, 53, 14, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w->Cla = c.cla;
    Module1().Espact_utilisateur = c.spacing;
    w->Asem = c.A;
    w->Bsem = c.B;
    Module1().A[1] = c.required1;
    Module1().A[2] = c.required2;
    w->Choixacier2();
    EXPECT_EQ(AI()[1][1] + AI()[3][1], c.group1);
    EXPECT_EQ(AI()[2][1] + AI()[4][1], c.group2);
    EXPECT_EQ(AI()[1][1], c.full1);
    EXPECT_EQ(AI()[2][1], c.full2);
    EXPECT_EQ(AI()[1][2], c.diameter1);
    EXPECT_EQ(AI()[2][2], c.diameter2);
    EXPECT_EQ(hb->beeps, 0);
  }
}

TEST_F(BarsTest, ImposedSpacingWantsStrictlyMoreArea) {
  w->Cla = 36;
  Module1().Espact_utilisateur = 15;
  square(1.5);
  only({10, 12});
  // Exactly ten 10 mm bars: that diameter is refused for group 1.
  Module1().A[1] = 10 * M_PI * 0.25;
  Module1().A[2] = 1;
  w->Choixacier2();
  EXPECT_EQ(AI()[1][2], 12);
}

TEST_F(BarsTest, ImposedSpacingOfZeroOrLessFindsNothing) {
  square(1.5);
  Module1().A[1] = 5;
  Module1().A[2] = 5;
  for (int e : {0, -5}) {
    Module1().Espact_utilisateur = e;
    w->Choixacier2();
    EXPECT_EQ(AI()[1][1], 0);
    EXPECT_EQ(AI()[2][2], 0);
  }
  EXPECT_EQ(hb->beeps, 2);
}

TEST_F(BarsTest, TwoPileCapGroupTwoFollowsGroupOne) {
  w->PopupMenu1.setListIndex(3);
  w->Cla = 36;
  w->Asem = 2.6;
  w->Bsem = 0.9;
  Module1().A[1] = 9;
  Module1().A[2] = 0.9;
  w->Choixacier1();
  EXPECT_EQ(AI()[2][1], AI()[1][1]);
}

struct LengthCase {
  const char* name;
  double side;
  int diameter;
  double count;
  bool condensed;
  double n1, l1, n3, l3;
};

std::ostream& operator<<(std::ostream& os, const LengthCase& c) { return os << c.name; }

class CalLongCases : public BarsTest, public ::testing::WithParamInterface<LengthCase> {};

// Cla = 40: on 1.5 m, L/4 = 0.375 m and L/8 = 0.1875 m.
TEST_P(CalLongCases, AnchorageRule) {
  const LengthCase& c = GetParam();
  w->Cla = 40;
  square(c.side);
  Module1().Fl_Dessin_Cond = c.condensed;
  Module1().A[1] = 0;
  Module1().A[2] = 0;
  AI()[1][1] = c.count;
  AI()[1][2] = c.diameter;
  w->CalLong();
  EXPECT_EQ(AI()[1][1], c.n1);
  EXPECT_NEAR(AI()[1][3], c.l1, kAccumulatedTolerance);
  EXPECT_EQ(AI()[3][1], c.n3);
  if (c.n3 > 0) {
    EXPECT_EQ(AI()[3][2], c.diameter);
    EXPECT_NEAR(AI()[3][3], c.l3, kAccumulatedTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CalLongCases,
                         ::testing::Values(LengthCase{"hooked_12", 1.5, 12, 8, false, 8, 1.78, 0, 0},
                                           LengthCase{"hooked_16", 1.5, 16, 8, false, 8, 1.90, 0, 0},
                                           LengthCase{"straight_8", 1.5, 8, 8, false, 8, 1.42, 0, 0},
                                           LengthCase{"straight_6", 1.5, 6, 8, false, 8, 1.42, 0, 0},
                                           LengthCase{"staggered_even", 2.5, 6, 12, false, 6, 2.42, 6, 1.775},
                                           LengthCase{"staggered_odd", 2.5, 6, 13, false, 7, 2.42, 6, 1.775},
                                           LengthCase{"condensed_hooked", 2.5, 6, 12, true, 12, 2.60, 0, 0}),
                         [](const ::testing::TestParamInfo<LengthCase>& i) { return std::string(i.param.name); });

TEST_F(BarsTest, MassOfTheTable) {
  w->Cla = 36;  // straight bars
  square(1.5);
  AI()[1][1] = 12;
  AI()[1][2] = 10;
  w->CalLong();
  EXPECT_NEAR(AI()[1][3], 1.42, kRoundingTolerance);
  EXPECT_NEAR(Module1().Pda, 10.51, kQuotedTo2Decimals);
}

TEST_F(BarsTest, StripFootingGroupTwoIsOneMetreLong) {
  w->PopupMenu1.setListIndex(1);
  w->Cla = 40;
  w->Asem = 2.5;
  w->Bsem = 3.0;  // group 2 would be staggered
  AI()[1][1] = 10;
  AI()[1][2] = 12;
  AI()[2][1] = 9;
  AI()[2][2] = 6;
  w->CalLong();
  EXPECT_EQ(AI()[2][1], 9);
  EXPECT_EQ(AI()[2][3], 1);
  EXPECT_EQ(AI()[4][1], 0);
}

TEST_F(BarsTest, ShortCountIsToppedUp) {
  w->Cla = 40;
  square(1.5);
  Module1().A[1] = 5;  // 5 cm² needs seven 10 mm bars
  AI()[1][1] = 2;
  AI()[1][2] = 10;
  w->CalLong();
  EXPECT_EQ(AI()[1][1], 7);
}

TEST_F(BarsTest, NoTopUpOnADiameterOfZero) {
  w->Cla = 40;
  square(1.5);
  Module1().A[1] = 5;
  Module1().A[2] = 5;
  AI()[1][1] = 2;
  AI()[1][2] = 0;
  w->CalLong();  // returns
  EXPECT_EQ(AI()[1][1] + AI()[3][1], 2);
}

TEST_F(BarsTest, PileCapGroupsAreNeverStaggered) {
  w->PopupMenu1.setListIndex(5);
  w->Cla = 40;
  square(2.5);
  AI()[1][1] = 12;
  AI()[1][2] = 6;
  w->CalLong();
  EXPECT_EQ(AI()[1][1], 12);
  EXPECT_NEAR(AI()[1][3], 2.42, kRoundingTolerance);
  EXPECT_EQ(AI()[3][1], 0);
}

}  // namespace
