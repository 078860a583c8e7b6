#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/numbers.hpp"

namespace {

// The value, its count of decimals and the text expected.
struct RtoaCase {
  double x;
  int n;
  const char* text;
};

std::ostream& operator<<(std::ostream& os, const RtoaCase& c) { return os << c.x << " with " << c.n; }

class RtoaTest : public ::testing::TestWithParam<RtoaCase> {
 protected:
  // The separator is global and other tests switch it to ',', so each case starts from '.'.
  void SetUp() override { platform::setDecimalSeparator('.'); }
};

TEST_P(RtoaTest, FormatsWithMask) {
  const RtoaCase& c = GetParam();
  EXPECT_EQ(rtoa(c.x, c.n), c.text);
}

// The expectations: the leading zero is dropped; zero or -0.4 with no decimals gives an empty
// text; -0.004 loses its sign when it rounds to ".00"; halves round away from zero, 2.5 → "3",
// -2.5 → "-3", 0.285 → ".29".
INSTANTIATE_TEST_SUITE_P(Cases, RtoaTest,
                         ::testing::Values(RtoaCase{3.14159, 2, "3.14"}, RtoaCase{0.35, 2, ".35"},
                                           RtoaCase{-0.35, 2, "-.35"}, RtoaCase{0, 2, ".00"}, RtoaCase{0, 0, ""},
                                           RtoaCase{1234.5, 1, "1234.5"}, RtoaCase{2.4, 0, "2"}, RtoaCase{2.5, 0, "3"},
                                           RtoaCase{-2.5, 0, "-3"}, RtoaCase{-0.004, 2, ".00"}, RtoaCase{-0.4, 0, ""},
                                           RtoaCase{50, 2, "50.00"}, RtoaCase{1570, 0, "1570"},
                                           RtoaCase{10.78, 2, "10.78"},
                                           RtoaCase{std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
                                           RtoaCase{std::numeric_limits<double>::infinity(), 0, "INF"},
                                           RtoaCase{-std::numeric_limits<double>::infinity(), 3, "-INF"},
                                           RtoaCase{1e20, 1, "100000000000000000000.0"}, RtoaCase{0.285, 2, ".29"},
                                           RtoaCase{1.585, 2, "1.59"}));

TEST(RtoaLocale, UsesTheLocaleSeparatorAndReadsBack) {
  platform::setDecimalSeparator(',');
  EXPECT_EQ(rtoa(0.35, 2), ",35");
  EXPECT_EQ(rtoa(-0.35, 2), "-,35");
  EXPECT_DOUBLE_EQ(platform::toDouble(rtoa(-0.35, 2)), -0.35);
  platform::setDecimalSeparator('.');
  for (double x : {0.35, -0.35, 12.5, 0.0}) EXPECT_DOUBLE_EQ(platform::toDouble(rtoa(x, 2)), x) << x;
  // An empty text, from rtoa(0, 0), reads back as 0.
  EXPECT_DOUBLE_EQ(platform::toDouble(rtoa(0, 0)), 0.0);
}

// What a field shows after "Calculer" reads back as what was typed: the
// usual decimals when they hold the value, the shortest exact text when not.
TEST(RtoaExact, WritesANumberBackUnchanged) {
  platform::setDecimalSeparator('.');
  const struct {
    double x;
    int n;
    const char* text;
  } cases[] = {{0.004, 2, ".004"},
               {-0.004, 2, "-.004"},
               {0.5, 2, ".50"},
               {2.04, 2, "2.04"},
               {2.045, 2, "2.045"},
               {0.2, 3, ".200"},
               {0.333, 2, ".333"},
               {0, 2, ".00"},
               {1e-310, 2, "1e-310"},
               {400, 0, "400"},
               {0.1 + 0.2, 2, ".30000000000000004"}};
  // Each text must also parse back to exactly the same double, compared with plain equality.
  for (const auto& c : cases) {
    EXPECT_EQ(rtoaExact(c.x, c.n), c.text) << c.x;
    EXPECT_EQ(platform::toDouble(rtoaExact(c.x, c.n)), c.x) << c.x;
  }
  platform::setDecimalSeparator(',');
  EXPECT_EQ(rtoaExact(0.004, 2), ",004");
  EXPECT_EQ(platform::toDouble(rtoaExact(0.004, 2)), 0.004);
  platform::setDecimalSeparator('.');
}

// Both resets are called first so that earlier tests leave nothing behind, then again after
// writing to fields of every kind.
TEST(DesignState, StartsAtZeroAndResets) {
  resetModule1();
  resetBAEL();
  Module1().AI[4][3] = 1.5;
  Module1().TabResultat[26][8] = 2;
  Module1().AD[13] = 40;
  Module1().NbSem = "S1";
  BAEL().Fc28 = 25;
  BAEL().MN = 100;
  resetModule1();
  resetBAEL();
  EXPECT_EQ(Module1().AI[4][3], 0.0);
  EXPECT_EQ(Module1().TabResultat[26][8], 0.0);
  EXPECT_EQ(Module1().AD[13], 0);
  EXPECT_EQ(Module1().NbSem, "");
  EXPECT_EQ(Module1().FDessin, nullptr);
  EXPECT_EQ(BAEL().Fc28, 0);
  EXPECT_EQ(BAEL().MN, 0);
}

}  // namespace
