// The plan rules a completed design is checked against: the three-pile cap's
// one geometry (outline, pile centres, C2, C3, plan area), whether a plan
// holds its column and its piles, the spacings of a three- or four-pile
// cap's grid, and the hoops a one-pile cap holds.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <stdexcept>

#include "design/cap_bar_choice.hpp"
#include "design/cap_bars.hpp"
#include "design/plan_holds.hpp"
#include "design/three_pile_cap.hpp"
#include "support/foundation_builder.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kQuotedTo4Decimals;
using testsupport::kQuotedTo5Decimals;
using testsupport::kRoundingTolerance;

// √3, for the worked numbers below.
const double kRoot3 = std::sqrt(3.0);

// The least cap on 0.50 m piles 1.50 m apart: c = 0.80 / √3 = 0.4619 m,
// A = 1.9619 m, B = 0.4619 m, L = A + 2B = 2.8856 m, plan area 3.3285 m²,
// C2 = 2.0990 m, C3 = 2.4238 m.
TEST(ThreePileCap, LeastCapAsTheSizingGivesIt) {
  const ThreePileSides least = leastThreePileSides(0.5, 1.5);
  EXPECT_NEAR(least.A, 1.9619, kQuotedTo4Decimals);
  EXPECT_NEAR(least.B, 0.4619, kQuotedTo4Decimals);
  const ThreePileCap cap = threePileCap(least.A, least.B, 0.5, 1.5);
  EXPECT_NEAR(cap.area, 3.3285, kQuotedTo4Decimals);
  EXPECT_NEAR(cap.C2, 2.0990, kQuotedTo4Decimals);
  EXPECT_NEAR(cap.C3, 2.4238, kQuotedTo4Decimals);
  // Each pile's circle stands exactly 0.15 m inside the three sides nearest
  // it: the lower cut side 0.25 + 0.15 under the lower pile, 1.5 / √3 below
  // the centre.
  EXPECT_NEAR(cap.outline[0].y, 1.5 / kRoot3 + 0.4, kRoundingTolerance);
  EXPECT_NEAR(cap.outline[3].y, -(1.5 / (2 * kRoot3) + 0.4), kRoundingTolerance);
  EXPECT_TRUE(holdsPiles(cap, 0.5));
}

// Sides A = 2.50 and B = 0.80 m: L = 4.10 m, area √3/4 (4.10² - 3 × 0.80²)
// = 6.4476 m², C3 = A + B = 3.30 m, C2 = 3.30 √3/2 = 2.8579 m.
TEST(ThreePileCap, FollowsTheSidesItIsGiven) {
  const ThreePileCap cap = threePileCap(2.5, 0.8, 0.5, 1.5);
  EXPECT_NEAR(cap.area, 6.4476, kQuotedTo4Decimals);
  EXPECT_NEAR(cap.C3, 3.3, kRoundingTolerance);
  EXPECT_NEAR(cap.C2, 2.8579, kQuotedTo4Decimals);
  // Three long sides of 2.50 m and three cut sides of 0.80 m in turn, from
  // the level cut side at the bottom.
  for (std::size_t i = 0; i < 6; ++i) {
    const PlanPoint& a = cap.outline[i];
    const PlanPoint& b = cap.outline[(i + 1) % 6];
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), i % 2 == 0 ? 0.8 : 2.5, kRoundingTolerance) << "side " << i;
  }
  EXPECT_NEAR(cap.outline[0].y, cap.outline[1].y, kRoundingTolerance);
  // The piles on their triangle of side 1.50 m about the centre.
  EXPECT_NEAR(cap.piles[0].x, -0.75, kRoundingTolerance);
  EXPECT_NEAR(cap.piles[1].x, 0.75, kRoundingTolerance);
  EXPECT_NEAR(cap.piles[2].y, 1.5 / kRoot3, kRoundingTolerance);
  EXPECT_NEAR(cap.piles[0].y, -1.5 / (2 * kRoot3), kRoundingTolerance);
  // 0.7506 m inside the long sides, 0.8083 m inside the cut ones.
  EXPECT_TRUE(holdsPiles(cap, 0.5));
  EXPECT_TRUE(holdsPiles(cap, 1.2));
  EXPECT_FALSE(holdsPiles(cap, 1.3));
}

// Sides 1.50 and 0.30 m: L = 2.10 m, the piles only (2.10 - 1.50) / (2√3) =
// 0.1732 m inside the long sides, under the 0.25 + 0.15 m they need. Sides
// 1.50 and 1.00 m: 0.5774 m inside the long sides, but long sides no
// longer than the piles' spacing bring the cut sides to 1.00 / (2√3) =
// 0.2887 m of the piles.
TEST(ThreePileCap, TooSmallForItsPiles) {
  EXPECT_FALSE(holdsPiles(threePileCap(1.5, 0.3, 0.5, 1.5), 0.5));
  EXPECT_FALSE(holdsPiles(threePileCap(1.5, 1.0, 0.5, 1.5), 0.5));
  EXPECT_TRUE(holdsPiles(threePileCap(1.5, 1.0, 0.2, 1.5), 0.2));
}

// The least cap's long sides stand L/(2√3) = 0.8330 m from its centre.
TEST(ThreePileCap, HoldsAColumnWithinItsSides) {
  const ThreePileSides least = leastThreePileSides(0.5, 1.5);
  const ThreePileCap cap = threePileCap(least.A, least.B, 0.5, 1.5);
  EXPECT_NEAR(-cap.outline[3].y, 0.8330, kQuotedTo4Decimals);
  EXPECT_TRUE(holdsRectangle(cap, 0.2, 0.2));
  EXPECT_TRUE(holdsRectangle(cap, 0.2, 0.8));
  EXPECT_FALSE(holdsRectangle(cap, 0.2, 0.9));
  // A corner (0.60, 0.60) stands 0.60 √3/2 + 0.30 = 0.8196 m out along the
  // lower right side's normal, (0.70, 0.70) 0.9562 m.
  EXPECT_TRUE(holdsRectangle(cap, 0.6, 0.6));
  EXPECT_FALSE(holdsRectangle(cap, 0.7, 0.7));
}

// The tests' foundation builder makes a three-pile cap through this one
// geometry: the cap of sides 2.50 and 0.80 on piles of 0.50 at 1.50 above
// is 3.30 across, 2.8579 deep and 6.4476 m² in plan, and a cap whose sides
// cannot hold its piles (those of TooSmallForItsPiles, or piles never
// given) or its column is refused.
TEST(ThreePileCap, TheTestBuilderMakesOnlyCapsThatExist) {
  using testsupport::FoundationBuilder;
  const auto cap = [] {
    FoundationBuilder b(FoundationKind::ThreePiles);
    b.sizes(2.5, 0.8, 0.8).column(0.3, 0.3).piles(0.5, 1.5);
    return b;
  };
  const CalculatedFoundation f = cap();
  EXPECT_NEAR(f.C3_3_pieux, 3.3, kRoundingTolerance);
  EXPECT_NEAR(f.C2_3_pieux, 2.8579, kQuotedTo4Decimals);
  EXPECT_NEAR(f.Ssem, 6.4476, kQuotedTo4Decimals);
  EXPECT_THROW(cap().sizes(1.5, 0.3, 0.8).build(), std::logic_error);
  EXPECT_THROW(cap().piles(0, 0).build(), std::logic_error);
  EXPECT_THROW(cap().column(3, 3).build(), std::logic_error);
}

struct PlanCase {
  const char* name;
  PlanSizes plan;
  bool holds;
};

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class PlanHolds : public ::testing::TestWithParam<PlanCase> {};

// The least three-pile cap on 0.30 m piles 0.90 m apart (B = 0.60 / √3,
// A = 0.90 + B) under a column a (down) by b (across).
PlanSizes leastCapOn30At90(double a, double b) {
  return {FoundationKind::ThreePiles, 0.9 + 0.6 / kRoot3, 0.6 / kRoot3, a, b, 0.3, 0.9};
}

TEST_P(PlanHolds, ColumnAndPiles) { EXPECT_EQ(planHolds(GetParam().plan), GetParam().holds); }

// Piles of 0.40 m, 1.20 m apart unless said: a pile with its edge distance
// needs 0.70 m.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlanHolds,
    ::testing::Values(
        PlanCase{"isolated_as_wide_as_its_column", {FoundationKind::Isolated, 0.5, 0.4, 0.5, 0.4, 0, 0}, true},
        PlanCase{"isolated_narrower_than_its_column", {FoundationKind::Isolated, 0.5, 0.39, 0.5, 0.4, 0, 0}, false},
        PlanCase{"strip_narrower_than_its_wall", {FoundationKind::Strip, 0.3, 1, 0.35, 1, 0, 0}, false},
        PlanCase{"one_pile_least_cap", {FoundationKind::OnePile, 0.7, 0.7, 0.5, 0.5, 0.4, 0}, true},
        PlanCase{"one_pile_under_a_wider_column", {FoundationKind::OnePile, 0.7, 0.7, 0.9, 0.9, 0.4, 0}, false},
        PlanCase{"one_pile_smaller_than_its_pile", {FoundationKind::OnePile, 0.69, 0.7, 0.5, 0.5, 0.4, 0}, false},
        PlanCase{"two_piles_least_cap", {FoundationKind::TwoPiles, 1.9, 0.7, 0.4, 0.4, 0.4, 1.2}, true},
        PlanCase{"two_piles_too_short", {FoundationKind::TwoPiles, 1.89, 0.7, 0.4, 0.4, 0.4, 1.2}, false},
        PlanCase{"two_piles_under_a_wider_column", {FoundationKind::TwoPiles, 1.9, 0.7, 0.4, 0.8, 0.4, 1.2}, false},
        PlanCase{"four_piles_least_cap", {FoundationKind::FourPiles, 1.9, 1.9, 0.4, 0.4, 0.4, 1.2}, true},
        PlanCase{"four_piles_too_narrow", {FoundationKind::FourPiles, 1.9, 1.8, 0.4, 0.4, 0.4, 1.2}, false},
        // The least cap on 0.30 m piles 0.90 m apart: its long sides
        // (0.90 + 0.60 √3) / (2√3) = 0.5598 m from its centre.
        PlanCase{"three_piles_least_cap", leastCapOn30At90(0.4, 0.4), true},
        PlanCase{"three_piles_under_a_wide_column", leastCapOn30At90(1.2, 1.2), false},
        PlanCase{"three_piles_too_small", {FoundationKind::ThreePiles, 0.9, 0.2, 0.4, 0.4, 0.3, 0.9}, false},
        // On the same least cap the column's side b lies across, along the
        // top side, and its side a down: the corner (b/2, a/2) must stand
        // inside the lower right long side, b/2 cos 30° + a/2 sin 30° within
        // its 0.5598 m, and a/2 inside the top side's 0.5598 m. A column
        // 0.20 down by 1.14 across reaches 0.5436 m; turned, its 0.57 m down
        // crosses the top side.
        PlanCase{"three_piles_long_column_across", leastCapOn30At90(0.2, 1.14), true},
        PlanCase{"three_piles_long_column_down", leastCapOn30At90(1.14, 0.2), false},
        // A column 1.10 down by 0.60 across reaches 0.5348 m and 0.55 m up;
        // turned, its corner reaches 0.55 cos 30° + 0.30 sin 30° = 0.6263 m.
        PlanCase{"three_piles_deep_column_down", leastCapOn30At90(1.1, 0.6), true},
        PlanCase{"three_piles_deep_column_across", leastCapOn30At90(0.6, 1.1), false}),
    [](const ::testing::TestParamInfo<PlanCase>& i) { return std::string(i.param.name); });

// A grid of 8 bars per metre across 2.16 m: Floor(17.28) + 1 = 18 spaces
// over 2.06 m, 11.44 cm apart.
TEST(GridSpacing, AsTheSectionDrawsIt) {
  EXPECT_NEAR(gridSpacing(8, 2.16), 2.06 / 18, kRoundingTolerance);
  EXPECT_NEAR(gridSpacing(8, 2.16), 0.11444, kQuotedTo5Decimals);
}

// A cap 2.16 × 2.49 m, 1.15 m high, under a 14 cm minimum: 8 bars per metre
// stand 11.44 cm apart; 6 per metre stand 2.06 / 13 = 15.85 cm and
// 2.39 / 15 = 15.93 cm apart, with 6 hoops 1.07 / 7 = 15.29 cm apart over
// the height; 7 per metre 2.06 / 16 = 12.88 cm.
TEST(GridSpacing, DensestGridUnderAMinimum) {
  const GridExtent g{2.16, 2.49, 1.15};
  EXPECT_FALSE(gridSpaced(8, g, 0.14, 0.14));
  EXPECT_TRUE(gridSpaced(6, g, 0.14, 0.14));
  EXPECT_FALSE(gridSpaced(7, g, 0.14, 0.14));
  EXPECT_EQ(densestGrid(g, 0.14, 0.14), 6);
}

// The intermediate hoops count too, as they are laid: over a 0.50 m cap, 6
// and 5 per metre both take 2 hoops, 0.42 / 3 = 14 cm apart, under a
// minimum of 15 cm (one hoop, 21 cm from the grids, would be fewer than 5
// a metre); 4 per metre take 1.
TEST(GridSpacing, HoopsOverTheHeightKeepTheSpacing) {
  const GridExtent g{3, 3, 0.5};
  EXPECT_FALSE(gridSpaced(6, g, 0.15, 0.15));
  EXPECT_FALSE(gridSpaced(5, g, 0.15, 0.15));
  EXPECT_TRUE(gridSpaced(4, g, 0.15, 0.15));
}

// Frames or hoops at n a metre laid over a clear height: the fewest whose
// spacing is no wider than 1 / n, at least one. Where Floor(n H) - 1 laid
// none or too few: 2 a metre over a 0.76 m two-pile cap (0.66 m between
// its bars) lay 1 frame 33 cm from them, not none.
TEST(LaidOverHeight, TheFewestAtTheDensity) {
  struct Case {
    double perMetre, clearHeight, laid;
  };
  const Case cases[] = {
      {2, 0.66, 1},        // 1.32 spaces of 50 cm: 2 spaces of 33 cm
      {1, 0.30, 1},        // less than one space: one bar all the same
      {5, 1.02, 5},        // 5.1 spaces: 6 spaces of 17 cm, Round(5.1) - 1 laid 4
      {3, 0.92, 2},        // 2.76 spaces: 3
      {5, 0.60, 2},        // 3 spaces of 20 cm exactly, not 4
      {10, 1.1 - 0.8, 2},  // 3 spaces of 10 cm, though 10 × 0.3 rounds above 3
      {0, 1.0, 0},         // no density, nothing laid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.perMetre << " a metre over " << c.clearHeight);
    const double laid = laidOverHeight(c.perMetre, c.clearHeight);
    EXPECT_EQ(laid, c.laid);
    // At its own spacing it gives the density's section: n a metre.
    if (c.perMetre > 0) {
      EXPECT_LE(laidSpacing(laid, c.clearHeight), 1 / c.perMetre + kRoundingTolerance);
    }
  }
}

// No spacing, or one wider than any grid of one bar per metre: no grid.
TEST(GridSpacing, NoGridKeepsToTheSpacing) {
  const GridExtent g{2.0, 2.0, 1.0};
  EXPECT_EQ(densestGrid(g, 0, 0), 0);
  EXPECT_EQ(densestGrid(g, 0.7, 0.1), 0);
  // One bar per metre: 1.90 / 3 = 63.3 cm apart, with one hoop over the
  // 0.92 m between the grids, 46 cm from them: it keeps a minimum of 10 cm,
  // not one of 60 cm.
  EXPECT_EQ(densestGrid(g, 0.6, 0.1), 1);
  EXPECT_EQ(densestGrid(g, 0.6, 0.6), 0);
}

// A one-pile cap 0.59 m high under a 10 cm minimum takes at most 4 hoops,
// (0.59 - 0.08) / 5 = 10.2 cm apart. Its 1.18 cm2 of hoops (2 H) are 2 HA 10
// (1.57 cm2), or 5 HA 6 (1.41 cm2, 2 HA 6 giving 0.57 and 4 HA 6 1.13).
TEST(OnePileHoops, CountAndSpacing) {
  EXPECT_TRUE(onePileHoopsSpaced(4, 0.59, 0.1));
  EXPECT_FALSE(onePileHoopsSpaced(5, 0.59, 0.1));
  EXPECT_EQ(onePileHoopCount(10, 1.18), 2);
  EXPECT_EQ(onePileHoopCount(6, 1.18), 5);
}

// A one-pile cap is raised by whole centimetres until two hoops, the
// fewest, keep the minimum: over 0.32 m they stand 8 cm apart, over 0.39 m
// 10.3 cm (over 0.38 m, 0.30 / 3 falls under 10 cm by rounding). It stays
// as it is where they fit, where no height up to 10 m makes room, where no
// diameter is tried, and on a height that is no number.
TEST(OnePileHoops, HeightRaisedForTwoHoops) {
  const std::array<std::int64_t, 14> all{0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};
  const std::array<std::int64_t, 14> onlyLarge{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, 32, 40};
  EXPECT_FALSE(onePileHoopsFit(0.32, all, 0.1));
  EXPECT_EQ(onePileHeightForHoops(0.32, all, 0.1), 0.39);
  EXPECT_EQ(onePileHeightForHoops(0.59, all, 0.1), 0.59);
  // Two hoops 3.5 m apart need 10.58 m.
  EXPECT_EQ(onePileHeightForHoops(0.32, all, 3.5), 0.32);
  EXPECT_EQ(onePileHeightForHoops(0.32, onlyLarge, 0.1), 0.32);
  EXPECT_TRUE(std::isnan(onePileHeightForHoops(std::nan(""), all, 0.1)));
  EXPECT_EQ(onePileHeightForHoops(12, all, 4), 12);
}

}  // namespace
