#include "platform/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace platform;

namespace {
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(SaturatingConversion, DefinesEveryDouble) {
  struct Case {
    double x;
    std::int64_t trunc, floor, round;
  };
  const Case cases[] = {
      {2.5, 2, 2, 3},
      {-2.5, -2, -3, -3},
      {0.49999, 0, 0, 0},
      {-0.2, 0, -1, 0},
      {kNaN, 0, 0, 0},
      {kInf, kMax, kMax, kMax},
      {-kInf, kMin, kMin, kMin},
      {1e300, kMax, kMax, kMax},
      {-1e300, kMin, kMin, kMin},
      {9223372036854775807.0, kMax, kMax, kMax},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(truncToInt(c.x), c.trunc) << c.x;
    EXPECT_EQ(floorToInt(c.x), c.floor) << c.x;
    EXPECT_EQ(roundToInt(c.x), c.round) << c.x;
  }
}

TEST(FormatMask, FixedDecimalsAndSigns) {
  setDecimalSeparator('.');
  struct Case {
    double x;
    const char* mask;
    const char* out;
  };
  const Case cases[] = {
      {0.35, "-#.00", ".35"},     {-0.35, "-#.00", "-.35"},   {0, "-#", ""},
      {12.345, "-#.00", "12.35"}, {2.5, "-#", "3"},           {-2.5, "-#", "-3"},
      {-0.004, "-#.00", ".00"},   {1234.5, "-#.0", "1234.5"}, {5, "-0.0", "5.0"},
      {0.5, "#.##", ".5"},        {3, "#.##", "3"},           {-7.25, "#.00", "7.25"},
      {kNaN, "-#.00", "NaN"},     {kInf, "-#", "INF"},        {-kInf, "-#", "-INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatMask(c.x, c.mask), c.out) << c.x << " " << c.mask;
}

// Halves are rounded on the shortest text that reads back as the value, the
// digits as typed: 0.285 is 0.28499999999999998 in binary and 2.675 is
// 2.67499999999999982, yet both round up. Every finite value prints in full.
TEST(FormatMask, RoundsHalvesAsTypedAndPrintsEveryFiniteValue) {
  setDecimalSeparator('.');
  struct Case {
    double x;
    const char* mask;
    std::string out;
  };
  const Case cases[] = {
      {0.285, "-#.00", ".29"},
      {1.585, "-#.00", "1.59"},
      {2.675, "-#.00", "2.68"},
      {-0.285, "-#.00", "-.29"},
      {0.995, "-#.00", "1.00"},
      {9.995, "-#.00", "10.00"},
      {-0.005, "-#.00", "-.01"},
      {0.0049, "-#.00", ".00"},
      {0.125, "-#.0", ".1"},
      {1e308, "-#.00", "1" + std::string(308, '0') + ".00"},
      {-1.7976931348623157e308, "-#", "-17976931348623157" + std::string(292, '0')},
      {5e-324, "-#.00", ".00"},
      {9223372036854775808.0, "-#", "9223372036854776000"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatMask(c.x, c.mask), c.out) << c.x << " " << c.mask;
  // Whole values read back as themselves, however large.
  for (double x : {9223372036854775808.0, 1e308, -1.7976931348623157e308, 123456789012345680.0})
    EXPECT_EQ(toDouble(formatMask(x, "-#")), x) << x;
}

TEST(FormatMask, UsesLocaleSeparator) {
  setDecimalSeparator(',');
  EXPECT_EQ(formatMask(-0.35, "-#.00"), "-,35");
  EXPECT_DOUBLE_EQ(toDouble("-,35"), -0.35);
  setDecimalSeparator('.');
}

TEST(ToDouble, ReadsTheNumericPrefix) {
  setDecimalSeparator('.');
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"", 0},       {".35", 0.35}, {"-.35", -0.35}, {"  12.5", 12.5}, {"abc", 0}, {"3x", 3},
      {"1e3", 1000}, {"2e", 2},     {"+4", 4},       {"-", 0},         {"7.", 7},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(toDouble(c.text), c.value) << c.text;
}

// A comma is read as the decimal separator whatever the locale, and so is a
// point: "1,5" under a "." locale is 1.5, not 1.
TEST(ToDouble, ReadsACommaOrAPointWhateverTheLocale) {
  for (char separator : {'.', ','}) {
    setDecimalSeparator(separator);
    const struct {
      const char* text;
      double value;
    } cases[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"-,35", -0.35}, {",004", 0.004}, {"2,5e-3", 0.0025}, {"1,5,2", 1.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(toDouble(c.text), c.value) << c.text << " with " << separator;
  }
  setDecimalSeparator('.');
}

TEST(ToDouble, RoundTripsFormattedNumbers) {
  setDecimalSeparator('.');
  for (double x : {0.35, -0.35, 1.25, 100.0, -12.5}) EXPECT_DOUBLE_EQ(toDouble(formatMask(x, "-#.00")), x);
  EXPECT_DOUBLE_EQ(toDouble(formatMask(0, "-#")), 0);
}

TEST(PlainConversions, NumberTextIsShortestAndReadsBack) {
  const struct {
    double x;
    const char* text;
  } cases[] = {{50, "50"},    {0.25, "0.25"}, {2.8346457, "2.8346457"}, {-45, "-45"},
               {0, "0"},      {-0.0, "0"},    {1e20, "1e+20"},          {0.1 + 0.2, "0.30000000000000004"},
               {kNaN, "NaN"}, {kInf, "INF"},  {-kInf, "-INF"}};
  for (const auto& c : cases) {
    EXPECT_EQ(numberText(c.x), c.text);
    if (std::isfinite(c.x)) {
      EXPECT_EQ(val(numberText(c.x)), c.x);
    }
  }
}

TEST(PlainConversions, ValReadsTheLeadingNumberWithAPointWhateverTheLocale) {
  setDecimalSeparator(',');
  const struct {
    const char* text;
    double v;
  } cases[] = {{"7.9", 7.9}, {" -2.9x", -2.9}, {".5", 0.5}, {"1e3", 1000}, {"", 0},
               {"abc", 0},   {"1,5", 1},       {"+3", 3},   {"01", 1},     {"true", 0}};
  for (const auto& c : cases) EXPECT_EQ(val(c.text), c.v) << c.text;
  setDecimalSeparator('.');
}
