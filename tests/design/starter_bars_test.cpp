// The one rule for the shape of the column starter bars: which shape, how
// many bars of it, and the bars an odd count of U-bars leaves over, so that
// every typed starter bar is counted once.
#include "design/starter_bars.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "support/tolerances.hpp"

namespace {

using testsupport::kRoundingTolerance;

struct StarterCase {
  const char* name;
  FoundationKind kind;
  double H;  // foundation height, m
  double n;  // typed starter count
  double d;  // mm
  double M;  // governing moment, MN·m
  bool hooked;
  StarterShape shape;
  double count, unpaired;
  double cutLength, unpairedCutLength;  // m
};

void PrintTo(const StarterCase& c, std::ostream* os) { *os << c.name; }

// Column 0.30 m wide, 3.00 m high, starters standing 0.60 m above it, cut
// 5 cm above the underside: v = 3.00 + 0.60 + H - 0.05. A U-bar is two legs
// and its bottom across the column, 0.30 - 0.05.
constexpr double kLeg40 = 3.00 + 0.60 + 0.40 - 0.05;  // 3.95
constexpr double kLeg50 = 3.00 + 0.60 + 0.50 - 0.05;  // 4.05

const StarterCase kCases[] = {
    // 45 × 14 mm = 0.63 m > 0.40: U-bars, the fifth bar straight on its own.
    {"five_shallow", FoundationKind::Isolated, 0.40, 5, 14, 0, false, StarterShape::UBar, 2, 1, 2 * kLeg40 + 0.25,
     kLeg40},
    {"five_shallow_hooked", FoundationKind::Isolated, 0.40, 5, 14, 0, true, StarterShape::UBar, 2, 1,
     2 * kLeg40 + 0.25 + 0.2, kLeg40 + 0.1},
    {"seven_shallow", FoundationKind::Strip, 0.40, 7, 12, 0, false, StarterShape::UBar, 3, 1, 2 * kLeg40 + 0.25,
     kLeg40},
    {"four_shallow", FoundationKind::Isolated, 0.40, 4, 14, 0, false, StarterShape::UBar, 2, 0, 2 * kLeg40 + 0.25, 0},
    // A single bar has nothing to pair with: one straight bar.
    {"one_shallow", FoundationKind::Isolated, 0.40, 1, 14, 0, false, StarterShape::Straight, 1, 0, kLeg40, 0},
    {"one_shallow_hooked", FoundationKind::Isolated, 0.40, 1, 14, 0, true, StarterShape::Straight, 1, 0, kLeg40 + 0.1,
     0},
    // A cap shallower than 45 diameters pairs its starters too.
    {"five_in_a_shallow_cap", FoundationKind::OnePile, 0.50, 5, 14, 0, false, StarterShape::UBar, 2, 1,
     2 * kLeg50 + 0.25, kLeg50},
    // The other shapes take every bar as it is.
    {"five_deep", FoundationKind::Isolated, 0.70, 5, 14, 0, false, StarterShape::Straight, 5, 0,
     3.00 + 0.60 + 0.70 - 0.05, 0},
    {"five_with_a_moment", FoundationKind::Isolated, 0.40, 5, 14, 0.1, false, StarterShape::Footed, 5, 0,
     kLeg40 + 40 * 0.014, 0},
    {"five_in_a_deep_cap", FoundationKind::OnePile, 0.80, 5, 14, 0, false, StarterShape::Anchored, 5, 0,
     3.00 + 0.60 + 0.055 * 14, 0},
};

class StarterRule : public ::testing::TestWithParam<StarterCase> {};

TEST_P(StarterRule, EveryTypedBarOnce) {
  const StarterCase& c = GetParam();
  CalculatedFoundation f;
  f.kind = c.kind;
  f.Hsem = c.H;
  f.Ap = 0.30;
  f.M_elu = c.M;
  f.Cla = 40;
  f.hooked = c.hooked;
  f.At = {0, c.n, c.d, 0.60, 3.00};
  const std::optional<StarterBars> s = starterBars(f);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->shape, c.shape);
  EXPECT_EQ(s->count, c.count);
  EXPECT_EQ(s->unpaired, c.unpaired);
  EXPECT_NEAR(s->cutLength, c.cutLength, kRoundingTolerance);
  EXPECT_NEAR(s->unpairedCutLength, c.unpairedCutLength, kRoundingTolerance);
  // Two bars to a U-bar, one to every other bar.
  EXPECT_EQ((s->shape == StarterShape::UBar ? 2 : 1) * s->count + s->unpaired, c.n);
}

INSTANTIATE_TEST_SUITE_P(Cases, StarterRule, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StarterCase>& i) { return std::string(i.param.name); });

}  // namespace
