#include "platform/numbers.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

namespace {

// The formatting worked out on strings, step by step, as the text of the
// mask rule reads: the oracle of the formatter, which works in one buffer.
std::string formatOnStrings(double x, std::string_view mask) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  const bool minus = !mask.empty() && mask.front() == '-';
  if (minus) mask.remove_prefix(1);
  const std::size_t dot = mask.find('.');
  const std::string_view intPart = mask.substr(0, dot);
  const std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : mask.substr(dot + 1);
  int fixedDecimals = 0, optionalDecimals = 0, minIntDigits = 0;
  for (char c : fracPart) (c == '0' ? fixedDecimals : optionalDecimals)++;
  for (char c : intPart)
    if (c == '0') ++minIntDigits;
  const int decimals = fixedDecimals + optionalDecimals;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  const std::string text(buf, r.ptr);
  const std::size_t e = text.find('e');
  std::string digits;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') digits += text[i];
  const int point = std::stoi(text.substr(e + 1)) + 1;
  std::string whole, frac;
  if (point <= 0) {
    frac = std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    whole = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(point));
    frac = digits.substr(static_cast<std::size_t>(point));
  }
  if (static_cast<int>(frac.size()) > decimals) {
    const bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
    frac.resize(static_cast<std::size_t>(decimals));
    if (up) {
      std::string all = whole + frac;
      std::size_t i = all.size();
      while (i > 0 && all[i - 1] == '9') all[--i] = '0';
      if (i == 0)
        all.insert(all.begin(), '1');
      else
        ++all[i - 1];
      whole = all.substr(0, all.size() - frac.size());
      frac = all.substr(all.size() - frac.size());
    }
  }
  frac.append(static_cast<std::size_t>(decimals) - frac.size(), '0');
  const bool negative =
      x < 0 && (whole.find_first_not_of('0') != std::string::npos || frac.find_first_not_of('0') != std::string::npos);
  while (static_cast<int>(frac.size()) > fixedDecimals && frac.back() == '0') frac.pop_back();
  const std::size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? std::string{} : whole.substr(first);
  if (static_cast<int>(whole.size()) < minIntDigits)
    whole.insert(0, static_cast<std::size_t>(minIntDigits) - whole.size(), '0');
  std::string out = negative && minus ? "-" : "";
  out += whole;
  if (!frac.empty()) out += decimalSeparator() + frac;
  return out;
}

// Values of every kind: random bit patterns (every magnitude), values typed
// with a few decimals, halves at the second decimal, whole numbers, and the
// edges of the type.
std::vector<double> manyValues() {
  std::mt19937_64 rng(20261214);
  std::vector<double> xs = {0.0,
                            -0.0,
                            0.005,
                            -0.005,
                            0.015,
                            0.285,
                            1.585,
                            2.675,
                            0.995,
                            9.995,
                            99.995,
                            1e15,
                            1e16,
                            1e17,
                            1e22,
                            1e23,
                            5e-324,
                            1e308,
                            -1e308,
                            kNaN,
                            kInf,
                            -kInf,
                            1e-5,
                            0.0049,
                            123456.785,
                            4503599627370495.5,
                            9500000000000.125,
                            -9500000000000.375,
                            9007199254.740993,
                            450359962737.0496};
  for (int i = 0; i < 20000; ++i) {
    double x;
    const std::uint64_t bits = rng();
    std::memcpy(&x, &bits, sizeof x);
    xs.push_back(x);
    const double typed = static_cast<double>(static_cast<std::int64_t>(rng() % 2000000) - 1000000) / 1000;
    xs.push_back(typed);
    xs.push_back(typed + 0.005);
    xs.push_back(static_cast<double>(rng() % 100000) / 100 + 0.005);
    xs.push_back(std::ldexp(static_cast<double>(rng() % 1000000), static_cast<int>(rng() % 120) - 60));
    // Every bit of the mantissa used, from millions to 2^53, where the
    // value scaled by the decimals runs out of bits.
    xs.push_back(std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 30)));
    // A few units in the last place either side of a half at the last
    // decimal shown, where the scaled value and the shortest text may part.
    double half = static_cast<double>(rng() % 10000000) / 1000 + 0.0005;
    for (int k = 0; k < 3; ++k) {
      half = std::nextafter(half, 0.0);
      xs.push_back(half);
    }
    half = static_cast<double>(rng() % 10000000) / 100 + 0.005;
    for (int k = 0; k < 3; ++k) {
      half = std::nextafter(half, 1e300);
      xs.push_back(-half);
    }
  }
  return xs;
}

}  // namespace

TEST(FormatMask, FormatsAsTheStepsOnStringsDo) {
  for (char separator : {'.', ','}) {
    setDecimalSeparator(separator);
    for (double x : manyValues())
      for (const char* mask :
           {"-#", "-#.0", "-#.00", "-#.000", "#.##", "-0.0", "-#.0#", "00.000", "-#.0000000", "-#.000000"})
        ASSERT_EQ(formatMask(x, mask), formatOnStrings(x, mask)) << x << " " << mask;
  }
  setDecimalSeparator('.');
}

TEST(FormatMask, DecimalsWithoutAMask) {
  setDecimalSeparator('.');
  for (double x : manyValues()) {
    ASSERT_EQ(formatDecimals(x, 0), formatMask(x, "-#")) << x;
    ASSERT_EQ(formatDecimals(x, 2), formatMask(x, "-#.00")) << x;
    ASSERT_EQ(formatDecimals(x, 3), formatMask(x, "-#.000")) << x;
  }
}

// Rounding as shown gives the number the shown text reads back as, to the
// last bit, whatever the separator.
TEST(FormatMask, RoundAsFormattedReadsAsTheTextReadsBack) {
  for (char separator : {'.', ','}) {
    setDecimalSeparator(separator);
    for (double x : manyValues())
      for (int decimals : {0, 1, 2, 3, 5})
        ASSERT_EQ(std::bit_cast<std::uint64_t>(roundAsFormatted(x, decimals)),
                  std::bit_cast<std::uint64_t>(toDouble(formatDecimals(x, decimals))))
            << x << " " << decimals;
  }
  setDecimalSeparator('.');
}

// The rounding of the conversions is the library's std::round to the last
// bit, halves and the values a few units either side of them included.
TEST(SaturatingConversion, RoundsAsTheLibraryDoes) {
  std::vector<double> xs = manyValues();
  for (double h : {0.5, 1.5, 2.5, 4503599627370495.5, 0.49999999999999994, 4503599627370497.0})
    for (double x : {h, -h, std::nextafter(h, 0.0), std::nextafter(h, 1e300)}) xs.push_back(x);
  for (double x : xs) {
    if (std::isnan(x)) {
      ASSERT_TRUE(std::isnan(detail::roundHalfAway(x)));
      continue;
    }
    ASSERT_EQ(std::bit_cast<std::uint64_t>(detail::roundHalfAway(x)), std::bit_cast<std::uint64_t>(std::round(x))) << x;
    if (std::fabs(x) < 9e18) {
      ASSERT_EQ(roundToInt(x), static_cast<std::int64_t>(std::round(x))) << x;
    }
  }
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

// The one reading of typed input: every well-formed number reads as
// toDouble reads it, in either separator and with blanks around it; an empty
// or blank text reads 0; anything else is no number.
TEST(ReadTypedNumber, TakesWholeFiniteNumbersOnly) {
  for (char separator : {'.', ','}) {
    setDecimalSeparator(separator);
    for (const char* text :
         {",45", "0.45", "0,45", "1.5e-1", "-.35", "+4", "7.", "  12,5 ", "1E3", "-0", "400.9", "1e308", "2,5e-3"}) {
      const std::optional<double> x = readTypedNumber(text);
      ASSERT_TRUE(x.has_value()) << text << " with " << separator;
      EXPECT_EQ(*x, toDouble(text)) << text << " with " << separator;
    }
    for (const char* text : {"", " ", "\t "}) EXPECT_EQ(readTypedNumber(text), 0.0) << '"' << text << '"';
    for (const char* text : {"abc", "0,4S", "0.3x", "1e400", "-1e400", "1 000", "INF",   "NaN", "1e",  "2e+",
                             "--1", ".",    "+",    "-",     "1,5,3",  "1.2.3", "3 x 4", "x3",  "1/2", "\u00a012"})
      EXPECT_FALSE(readTypedNumber(text).has_value()) << text << " with " << separator;
  }
  setDecimalSeparator('.');
}

// One number literal at the start of a text, as typed numbers are written:
// no sign and no blank, digits with one separator, an exponent when it has
// digits; the longest such prefix. The form's fields and the take-off's
// entries both read their numbers with it.
TEST(ReadNumberLiteral, ReadsTheLongestLiteralAtTheStart) {
  for (char separator : {'.', ','}) {
    setDecimalSeparator(separator);
    const struct {
      const char* text;
      double value;
      std::size_t length;
    } cases[] = {
        {"12,5 m3", 12.5, 4}, {"12.5", 12.5, 4}, {",5", 0.5, 2}, {"7.", 7, 2},    {"1e3kg", 1000, 3},
        {"1E-2", 0.01, 4},    {"2e", 2, 1},      {"2e+", 2, 1},  {"1 000", 1, 1}, {"1,5,3", 1.5, 3},
        {"3*4", 3, 1},        {"-1", 0, 0},      {"+1", 0, 0},   {" 1", 0, 0},    {".", 0, 0},
        {"", 0, 0},           {"kg", 0, 0},      {"e3", 0, 0},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " with " + separator);
      const NumberLiteral n = readNumberLiteral(c.text);
      EXPECT_EQ(n.value, c.value);
      EXPECT_EQ(n.length, c.length);
    }
    EXPECT_TRUE(std::isinf(readNumberLiteral("1e400").value));
    EXPECT_EQ(readNumberLiteral("1e400").length, 5u);
  }
  setDecimalSeparator('.');
}

TEST(ToDouble, RoundTripsFormattedNumbers) {
  setDecimalSeparator('.');
  for (double x : {0.35, -0.35, 1.25, 100.0, -12.5}) EXPECT_DOUBLE_EQ(toDouble(formatMask(x, "-#.00")), x);
  EXPECT_DOUBLE_EQ(toDouble(formatMask(0, "-#")), 0);
}

// Every number-to-text conversion of the program on one table, with ',' as
// the locale's separator so that each column shows whether it follows the
// locale.
TEST(NumberToText, EveryConversionOnOneTable) {
  setDecimalSeparator(',');
  const struct {
    double x;
    const char *roundTrip, *digits, *localeFixed, *significant15, *decimals2;
  } cases[] = {
      {50, "50", "50", "50", "50", "50,00"},
      {0.25, "0.25", "0.25", "0,25", "0,25", ",25"},
      {-45, "-45", "-45", "-45", "-45", "-45,00"},
      {3 * 0.7, "2.0999999999999996", "2.0999999999999996", "2,0999999999999996", "2,1", "2,10"},
      {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004", "0,30000000000000004", "0,3", ",30"},
      {0, "0", "0", "0", "0", ",00"},
      {-0.0, "0", "-0", "0", "-0", ",00"},
      {1e20, "1e+20", "1e+20", "100000000000000000000", "1e+20", "100000000000000000000,00"},
      {1e-7, "1e-07", "1e-07", "0,0000001", "1e-07", ",00"},
      {kNaN, "NaN", "nan", "NaN", "NaN", "NaN"},
      {kInf, "INF", "inf", "INF", "INF", "INF"},
      {-kInf, "-INF", "-inf", "-INF", "-INF", "-INF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roundTrip);
    EXPECT_EQ(roundTripText(c.x), c.roundTrip);
    std::string digits = "<";
    appendRoundTripDigits(digits, c.x);
    EXPECT_EQ(digits, std::string("<") + c.digits);
    EXPECT_EQ(localeFixedText(c.x), c.localeFixed);
    EXPECT_EQ(localeSignificantText(c.x, 15), c.significant15);
    EXPECT_EQ(formatDecimals(c.x, 2), c.decimals2);
    if (std::isfinite(c.x)) {
      EXPECT_EQ(val(roundTripText(c.x)), c.x);
      EXPECT_EQ(toDouble(localeFixedText(c.x)), c.x);
    }
  }
  setDecimalSeparator('.');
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
