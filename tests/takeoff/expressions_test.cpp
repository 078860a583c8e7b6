// Entry-field expressions: what the entry line takes, the value it takes,
// and the order of the floating-point operations.
#include "takeoff/expressions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "design/module1.hpp"
#include "platform/numbers.hpp"

namespace {

// The take-off evaluates from the right, the arithmetic from the left: on
// numbers below 10 in at most three terms and two levels of groups, no
// term exceeds 10^9, so the two orders agree far within a millionth.
constexpr double kOrderOfOperations = 1e-6;

class Expressions : public ::testing::Test {
 protected:
  void SetUp() override { platform::setDecimalSeparator('.'); }
  void TearDown() override { platform::setDecimalSeparator('.'); }
};

// The operations run from the right: a term's factor from its last operand
// to its first, the terms from the last to the first, each group first.
TEST_F(Expressions, OperationsRunFromTheRight) {
  const struct {
    const char* entry;
    double value;
  } cases[] = {
      {"0.3+0.2+0.1", 0.6000000000000001},  // 0.1 + 0.2 first, then 0.3
      {"0.1+0.2+0.3", 0.6},                 // 0.3 + 0.2 first, then 0.1
      {"(0.1+0.2)+0.3", 0.6000000000000001},
      {"0.1+(0.2+0.3)", 0.6},
      {"3/5", 0.6000000000000001},  // 3 × (1 / 5)
      {"1/3", 0.3333333333333333},
      {"0.1*0.2*0.3", 0.006},  // (0.3 × 0.2) × 0.1
      {"8/2/2", 2},            // 8 × ((1 / 2) / 2)
  };
  for (const auto& c : cases) EXPECT_EQ(takeoff::takenValue(c.entry), c.value) << c.entry;
}

TEST_F(Expressions, ShownNumbersReadBackExactlyWithoutExponent) {
  for (double x : {0.1, 1.0 / 3, 123456.789, 1e300, -1e-300, std::numeric_limits<double>::denorm_min(),
                   std::numeric_limits<double>::max()}) {
    const std::string text = platform::localeFixedText(x);
    EXPECT_EQ(text.find_first_of("eE+"), std::string::npos) << text;
    EXPECT_EQ(takeoff::readShownNumber(text), x) << text;
  }
  // A total or a ratio beyond the doubles, as rtoa shows it.
  EXPECT_EQ(takeoff::readShownNumber("INF"), HUGE_VAL);
  EXPECT_EQ(takeoff::readShownNumber("-INF"), -HUGE_VAL);
  EXPECT_TRUE(std::isnan(takeoff::readShownNumber("NaN")));
}

// A group's value stands in the expression as text with the locale's
// separator, and reads back as the same value: an entry comes to the same
// with the comma as with the point, which it reads as a separator too.
TEST_F(Expressions, CommaSeparatorRoundTrips) {
  for (const char* entry : {"3/5", "(1/3)*3", "(0,5+1)*2", "1.5+1", "((1/7)+(2/3))*(1/9)", "-(2/3)*3,3 m3"}) {
    platform::setDecimalSeparator('.');
    const std::optional<double> point = takeoff::takenValue(entry);
    platform::setDecimalSeparator(',');
    ASSERT_TRUE(point.has_value()) << entry;
    EXPECT_EQ(takeoff::takenValue(entry), point) << entry;
  }
  EXPECT_EQ(takeoff::takenValue("(0,5+1)*2"), 3);
  EXPECT_EQ(takeoff::takenValue("1.5+1"), 2.5);
}

// What the entry line takes: expressions as written, blanks between their
// parts and a unit after them; nothing that would read only with a
// character dropped or two numbers joined, or by reading on past a missing
// operand.
TEST_F(Expressions, WellFormedEntries) {
  for (const char* entry :
       {"",          "  ",         "2+3*4",          "10-4/2",  "-5+2",     "+7",         "2*(3+4)",
        "((1+2)*3)", "-(2+3)",     "12 kg",          "12kg",    "2,5 m3",   "2,5m3",      "0,5 m\u00b3",
        "12 m2",     "12 m\u00b2", "5*-3",           "2*(1-4)", "12/-4",    "5-(0-3)",    ",5",
        "5.",        "(-2)",       "(1.5+2,5)*2 kg", "1e3",     "1,5e-1",   "2 * 3 kg  ", "10*+(2)",
        "1E3 kg",    " 12,5 ",     "12,5 ml",        "3 T",     "2 M\u00b3"})
    EXPECT_TRUE(takeoff::wellFormedEntry(entry)) << entry;
  for (const char* entry :
       {"abc",    "kg",         "kg 12",         "1e400",      "3 x 4",        "12 kg 3", "12 kg+1",    "(12 kg)",
        "2(3+4)", "(3+4)2",     "1+2)*3",        "(2+3",       ")5",           "*5",      "5+",         "5+-3",
        "5--3",   "1.2.3",      "1,,2",          ".",          "()",           "(2)(3)",  "INF",        "NaN",
        "2**3",   "-",          "+-1",           "1 000",      "1\u00a0000,5", "1 000,5", "12,5 kg3 4", "2 ? 3",
        "2 m3)",  "1\u00a0000", "12 \u00b3",     "2 \u00d7 3", "2\u00a0kg",    "3x2",     "3x4",        "2e",
        "0,4S",   "3 \u00b5m",  "2 m\u00e8tres", "2 kgs",      "2 m4"})
    EXPECT_FALSE(takeoff::wellFormedEntry(entry)) << entry;
}

// What the entry line takes from a field, against plain arithmetic: the
// value, or none (refused). A division by zero anywhere gives none, also
// when a later step would make the value finite again; a unit after the
// value leaves it as it is.
TEST_F(Expressions, TakenValuesAreTheirArithmetic) {
  const struct {
    const char* entry;
    std::optional<double> value;
  } cases[] = {
      {"2,5 m3", 2.5},
      {"2,5m3", 2.5},
      {"0,5 m\u00b3", 0.5},
      {"12 m2", 12},
      {"12 kg", 12},
      {"1e3", 1000},
      {"1,5e-1", 0.15},
      {"2*1e2 kg", 200},
      {"10*+(2)", 20},
      {"10*-(2+3)", -50},
      {"-(2+3)*2", -10},
      {"2*+(1/4)", 0.5},
      {"", 0},
      {"12,5", 12.5},
      {"10*+(1/0)", {}},
      {"10*-(0/0)", {}},
      {"1/+(1/0)", {}},
      {"1/(1/0)", {}},
      {"(1/0)*0", {}},
      {"1/0", {}},
      {"0/0", {}},
      {"1e400", {}},
      {"1e300*1e300", {}},
      {"1 000", {}},
      {"3 x 4", {}},
      {"2,5 m3 4", {}},
      {"3x2", {}},
      {"2e", {}},
      // Products and quotients bind tighter than sums, each group is one
      // operand, a sign after "*" or "/" or a negative group after "-"
      // signs what follows.
      {"2+3*4", 14},
      {"10-4/2", 8},
      {"8/2/2", 2},
      {"2-3-4", -5},
      {"-5+2", -3},
      {"+7", 7},
      {"2*(3+4)", 14},
      {"(1+2)*(3+4)", 21},
      {"((1+2)*3)", 9},
      {"(2*(3+4))", 14},
      {"-(2+3)", -5},
      {"5*-3", -15},
      {"2*(1-4)", -6},
      {"12/-4", -3},
      {"5-(0-3)", 8},
      {"5*-(0-3)", 15},
      {"5+(-3)", 2},
      {"10*-(1/0)", {}},
      {"-1/0", {}},
      {"2*(1/0)", {}},
      {"2*(0-1/0)", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const std::optional<double> value = takeoff::takenValue(c.entry);
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (c.value) {
      EXPECT_NEAR(*value, *c.value, kOrderOfOperations * std::max(1.0, std::fabs(*c.value)));
    }
  }
}

// A plain number reads the same in the take-off as in a number field of
// the form, or is refused by both: the take-off only adds its operators,
// groups and units on top.
TEST_F(Expressions, PlainNumbersReadAsANumberFieldReadsThem) {
  for (char separator : {'.', ','}) {
    platform::setDecimalSeparator(separator);
    for (const char* text :
         {"12,5",  "12.5",  " 12,5 ",   "1e3",   "1E3", "-1,5e2",   "+4",    ",45",   "7.",     "0",
          "-0",    "1e308", "4.9e-324", "\t3\t", "",    " ",        "1 000", "1e400", "-1e400", "1,5,3",
          "1.2.3", ".",     "+",        "-",     "--1", "\u00a012", "INF",   "2e",    "0,4S",   "0x10"}) {
      SCOPED_TRACE(std::string(text) + " with " + separator);
      const std::optional<double> field = platform::readTypedNumber(text);
      const std::optional<double> taken = takeoff::takenValue(text);
      ASSERT_EQ(taken.has_value(), field.has_value());
      if (field) {
        EXPECT_EQ(*taken, *field);
      }
    }
    // The number before a unit, as the form reads the number alone.
    const struct {
      const char* text;
      const char* number;
    } withUnit[] = {{"2,5 m3", "2,5"}, {"1e3kg", "1e3"}, {"12,5 ml", "12,5"}, {"-1,5e-1 t", "-1,5e-1"}};
    for (const auto& c : withUnit) {
      SCOPED_TRACE(std::string(c.text) + " with " + separator);
      EXPECT_FALSE(platform::readTypedNumber(c.text).has_value());
      EXPECT_EQ(takeoff::takenValue(c.text), platform::readTypedNumber(c.number));
    }
  }
  platform::setDecimalSeparator('.');
}

// The count of a row: a typed number as typed, a whole number in full, the
// noise of binary arithmetic dropped.
TEST_F(Expressions, CountsShowAsTyped) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {{12.5, "12.5"},
               {1, "1"},
               {3 * 4.2, "12.6"},
               {0.1 + 0.2, "0.3"},
               {1.0 / 3, "0.333333333333333"},
               {9007199254740992.0, "9007199254740992"},
               {1e20, "100000000000000000000"},
               {0.05, "0.05"}};
  for (const auto& c : cases) EXPECT_EQ(takeoff::countText(c.value), c.shown) << c.shown;
  platform::setDecimalSeparator(',');
  EXPECT_EQ(takeoff::countText(12.5), "12,5");
  EXPECT_EQ(takeoff::readShownNumber(takeoff::countText(12.5)), 12.5);
}

// A row's steel as confirmed: with the entry line's three decimals when
// they hold it, with every decimal it has when they do not, the noise of
// binary arithmetic dropped; read back, the value the row counts.
TEST_F(Expressions, ValuesShowAsConfirmed) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {{3.263, "3.263"},
               {45.3, "45.300"},
               {10, "10.000"},
               {-6, "-6.000"},
               {0, ".000"},
               {12.3456, "12.3456"},
               {0.1537, ".1537"},
               {3 * 4.2, "12.600"},
               {10.0 / 3, "3.33333333333333"},
               {1e-7, ".0000001"},
               {1e20, "100000000000000000000.000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(takeoff::confirmedText(c.value, 3), c.shown) << c.shown;
    EXPECT_EQ(takeoff::readShownNumber(c.shown), takeoff::readShownNumber(takeoff::countText(c.value))) << c.shown;
  }
  platform::setDecimalSeparator(',');
  EXPECT_EQ(takeoff::confirmedText(3.263, 3), "3,263");
  EXPECT_EQ(takeoff::confirmedText(-0.1537, 3), "-,1537");
}

// A small evaluator of the arithmetic an entry means, with the usual
// precedence, in one of two orders: left to right, what a well-formed entry
// must come to; or in the take-off's order, from the right, which the entry
// must come to exactly. It notes whether a step is not finite (a division
// by zero), and whether a divisor worked out from other numbers is so near
// zero that the other order of operations may find it 0 or not: left to
// right, such an entry is not compared.
class Arithmetic {
 public:
  Arithmetic(std::string_view s, bool fromTheRight) : s_(s), fromTheRight_(fromTheRight) {}
  double value() { return sum(); }
  bool finite = true;
  bool nearZeroDivisor = false;

 private:
  double note(double x) {
    if (!std::isfinite(x)) finite = false;
    return x;
  }
  // The terms, the first one's operator "+", its sign on its first factor.
  double sum() {
    std::vector<double> terms{product()};
    std::vector<char> ops{'+'};
    while (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
      ops.push_back(s_[i_++]);
      terms.push_back(product());
    }
    auto step = [&](double x, std::size_t j) { return note(ops[j] == '+' ? x + terms[j] : x - terms[j]); };
    double x = 0;
    if (fromTheRight_) {
      for (std::size_t j = terms.size(); j-- > 0;) x = step(x, j);
    } else {
      x = terms[0];
      for (std::size_t j = 1; j < terms.size(); ++j) x = step(x, j);
    }
    return x;
  }
  // From the right: the factor is built from the last operand down to the
  // second, then multiplies the first.
  double product() {
    std::vector<double> factors{signedFactor()};
    std::vector<char> ops{'*'};
    while (i_ < s_.size() && (s_[i_] == '*' || s_[i_] == '/')) {
      ops.push_back(s_[i_++]);
      factors.push_back(signedFactor());
      if (ops.back() == '/' && !literal_ && std::fabs(factors.back()) < kNearZero) nearZeroDivisor = true;
    }
    auto step = [&](double x, std::size_t j) { return note(ops[j] == '*' ? x * factors[j] : x / factors[j]); };
    if (fromTheRight_) {
      double f = 1;
      for (std::size_t j = factors.size(); j-- > 1;) f = step(f, j);
      return note(f * factors[0]);
    }
    double x = factors[0];
    for (std::size_t j = 1; j < factors.size(); ++j) x = step(x, j);
    return x;
  }
  double signedFactor() {
    if (s_[i_] == '-') return ++i_, -factor();
    if (s_[i_] == '+') ++i_;
    return factor();
  }
  double factor() {
    if (s_[i_] == '(') {
      ++i_;
      const double x = sum();
      ++i_;  // ")"
      literal_ = false;
      return x;
    }
    const std::size_t start = i_;
    while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.')) ++i_;
    literal_ = true;
    return std::strtod(std::string(s_.substr(start, i_ - start)).c_str(), nullptr);
  }
  static constexpr double kNearZero = 1e-9;
  std::string_view s_;
  bool fromTheRight_;
  std::size_t i_ = 0;
  bool literal_ = false;  // the last factor read was a number as written
};

// Random well-formed entries (groups, signs after operators and before
// groups, negative groups after "-", divisions by zero, a unit after them)
// come exactly to their arithmetic worked in the take-off's order, and to
// what their arithmetic says left to right, to the rounding of the other
// order of operations; or they are refused when a step of their arithmetic
// is not finite.
TEST_F(Expressions, WellFormedEntriesComeToTheirArithmetic) {
  std::mt19937 random(61);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::function<std::string(int)> expression = [&](int depth) {
    std::string e;
    const int terms = 1 + pick(3);
    for (int t = 0; t < terms; ++t) {
      if (t > 0) e += "+-*/"[pick(4)];
      if ((t == 0 || e.back() == '*' || e.back() == '/') && pick(3) == 0) e += "+-"[pick(2)];
      if (depth > 0 && pick(3) == 0)
        e += "(" + expression(depth - 1) + ")";
      else if (pick(6) == 0)
        e += "0";
      else
        e += std::to_string(1 + pick(9)) + (pick(2) ? "." + std::to_string(pick(10)) : "");
    }
    return e;
  };
  int refused = 0, compared = 0, inOrder = 0;
  for (int n = 0; n < 5000; ++n) {
    const std::string entry = expression(2);
    ASSERT_TRUE(takeoff::wellFormedEntry(entry)) << entry;
    const std::optional<double> value = takeoff::takenValue(n % 2 ? entry + " m3" : entry);
    Arithmetic takeOffOrder(entry, true);
    const double exact = takeOffOrder.value();
    ASSERT_EQ(value.has_value(), takeOffOrder.finite) << entry;
    if (value) {
      ++inOrder;
      EXPECT_EQ(*value, exact) << entry;
    }
    Arithmetic arithmetic(entry, false);
    const double expected = arithmetic.value();
    if (arithmetic.nearZeroDivisor) continue;
    ASSERT_EQ(value.has_value(), arithmetic.finite) << entry;
    if (!value) {
      ++refused;
      continue;
    }
    ++compared;
    EXPECT_NEAR(*value, expected, kOrderOfOperations * std::max(1.0, std::fabs(expected))) << entry;
  }
  // Both kinds are well represented.
  EXPECT_GT(refused, 200);
  EXPECT_GT(compared, 2500);
  EXPECT_GT(inOrder, 2500);
}

TEST_F(Expressions, LongEntriesKeepTheirValues) {
  // 50,000 groups each inside the next: ((…(0.5+1)+1)…+1).
  std::string nested(50000, '(');
  nested += "0.5";
  for (int i = 0; i < 50000; ++i) nested += "+1)";
  EXPECT_EQ(takeoff::takenValue(nested), 50000.5);
  // 10,000 groups side by side, each 12.25, and 1: sums of exact values.
  std::string flat;
  for (int i = 0; i < 10000; ++i) flat += "(12.5+3*4)/2+";
  EXPECT_EQ(takeoff::takenValue(flat + "1"), 122501);
  // Thousands of groups left open, or closed without an opening, are
  // refused.
  EXPECT_FALSE(takeoff::takenValue(std::string(20000, '(') + "1+2").has_value());
  EXPECT_FALSE(takeoff::takenValue("12" + std::string(20000, ')') + "3").has_value());
}

}  // namespace
