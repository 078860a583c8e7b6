// Entry-field expressions: the values of the typed texts, the text that goes
// back into an expression, and the order of the floating-point operations.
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

struct Case {
  const char* entry;
  const char* lastCalc;  // the text the last Calc evaluates
  double value;
};

// The entries a count, steel or concrete field may hold, the text left once
// the groups are resolved, and the value.
const Case kCases[] = {
    {"2+3*4", "2+3*4", 14},
    {"10-4/2", "10-4/2", 8},
    {"8/2/2", "8/2/2", 2},
    {"2-3-4", "2-3-4", -5},
    {"-5+2", "-5+2", -3},
    {"+7", "+7", 7},
    {"2*(3+4)", "2*7", 14},
    {"(1+2)*(3+4)", "3*7", 21},
    {"((1+2)*3)", "9", 9},
    {"(2*(3+4))", "14", 14},
    {"-(2+3)", "-5", -5},
    {"2(3+4)", "27", 27},  // the group's value joins the digit before it
    {"(3+4)2", "72", 72},  // and the digit after it
    {"12 kg", "12", 12},   // letters and blanks are dropped
    {"3 x 4", "34", 34},   // the digits join
    {"1 000", "1000", 1000},
    {"1+2)*3", "2*3", 6},     // the unmatched ")" consumes the first character as its opening
    {"(2+3", "(2+3", 3},      // "(2" reads as no number
    {"", "", 0},              // the guard "0+" alone
    {")5", "05", 5},          // the empty group's value, then 5
    {"*5", "*5", 0},          // 5 times the guard's reading
    {"5+", "5+", 5},          // the trailing sign ends the operand
    {"5*-3", "5*-3", -15},    // a sign after "*" signs the next operand
    {"2*(1-4)", "2*-3", -6},  // also a group's negative value
    {"12/-4", "12/-4", -3},
    {"5+-3", "5+-3", 2},  // a sign after an operator signs the next operand
    {"5--3", "5--3", 8},
    {"5-(0-3)", "5--3", 8},  // also a group's negative value after "-"
};

TEST_F(Expressions, TypedEntriesKeepTheirValues) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(takeoff::Calc(c.lastCalc), platform::localeFixedText(c.value));
    EXPECT_EQ(takeoff::Calcul(c.entry, 2), rtoa(c.value, 2));
    EXPECT_EQ(takeoff::Calcul(c.entry, 0), rtoa(c.value, 0));
  }
}

TEST_F(Expressions, OperationsRunFromTheRight) {
  EXPECT_EQ(takeoff::Calc("3/5"), "0.6000000000000001");  // 3 × (1 / 5)
  EXPECT_EQ(takeoff::Calc("0.1+0.2+0.3"), "0.6");         // 0.3 + 0.2 first, then 0.1
  EXPECT_EQ(takeoff::Calc("0.3+0.2+0.1"), "0.6000000000000001");
  EXPECT_EQ(takeoff::Calc("1/3"), "0.3333333333333333");
  EXPECT_EQ(takeoff::Calcul("45.304", 2), "45.30");
  EXPECT_EQ(takeoff::Calcul("2.5", 0), "3");
}

TEST_F(Expressions, ShownNumbersReadBackExactlyWithoutExponent) {
  for (double x : {0.1, 1.0 / 3, 123456.789, 1e300, -1e-300, std::numeric_limits<double>::denorm_min(),
                   std::numeric_limits<double>::max()}) {
    const std::string text = platform::localeFixedText(x);
    EXPECT_EQ(text.find_first_of("eE+"), std::string::npos) << text;
    EXPECT_EQ(takeoff::readShownNumber(text), x) << text;
  }
  EXPECT_TRUE(std::isnan(takeoff::readShownNumber("NaN")));
}

TEST_F(Expressions, CommaSeparatorRoundTrips) {
  platform::setDecimalSeparator(',');
  EXPECT_EQ(takeoff::Calc("3/5"), "0,6000000000000001");
  EXPECT_EQ(takeoff::Calcul("(0,5+1)*2", 2), "3,00");
  EXPECT_EQ(takeoff::Calcul("1.5+1", 2), "2,50");  // the point still reads as a separator
}

TEST_F(Expressions, DivisionByZeroStaysVisible) {
  EXPECT_EQ(takeoff::Calcul("10*+(1/0)", 2), "INF");  // a sign before a group signs its value, whatever it is
  EXPECT_EQ(takeoff::Calcul("10*-(1/0)", 2), "-INF");
  EXPECT_EQ(takeoff::Calcul("10*-(0/0)", 2), "NaN");
  EXPECT_EQ(takeoff::Calcul("1/0", 2), "INF");
  EXPECT_EQ(takeoff::Calcul("-1/0", 2), "-INF");
  EXPECT_EQ(takeoff::Calcul("2*(1/0)", 2), "INF");
  EXPECT_EQ(takeoff::Calcul("2*(0-1/0)", 2), "-INF");
  EXPECT_EQ(takeoff::Calcul("0/0", 2), "NaN");
  EXPECT_EQ(takeoff::Calcul("(1/0)*0", 0), "NaN");
}

TEST_F(Expressions, ManyParenthesesEndWithOnePassEach) {
  const std::string open(2000, '('), close(2000, ')');
  EXPECT_EQ(takeoff::Calcul(open + "1+2" + close, 0), "3");
  EXPECT_EQ(takeoff::Calcul(close + "7", 0), "7");
}

// The groups resolved as the rule says it word for word: the whole text
// rewritten once per ")", the group closed by the leftmost ")" first.
std::string rewrittenOncePerClose(std::string_view s, int decimals) {
  std::string t;
  for (char c : s)
    if (std::string_view("+-*/.,0123456789()").find(c) != std::string_view::npos && c != '\0') t += c;
  for (std::size_t close = t.find(')'); close != std::string::npos; close = t.find(')')) {
    // The nearest "(" left of the ")", never looking at the first
    // character, which opens the group when no "(" is found.
    std::size_t open = 0;
    for (std::size_t p = close; p-- > 1;)
      if (t[p] == '(') {
        open = p;
        break;
      }
    const std::string value = takeoff::Calc(close == 0 ? std::string() : t.substr(open + 1, close - open - 1));
    t = (close == 0 ? std::string() : t.substr(0, open)) + value + t.substr(close + 1);
  }
  return rtoa(takeoff::readShownNumber(takeoff::Calc(t)), decimals);
}

TEST_F(Expressions, OnePassGivesTheValuesOfTheRewriteOncePerClose) {
  for (const Case& c : kCases) EXPECT_EQ(rewrittenOncePerClose(c.entry, 2), rtoa(c.value, 2)) << c.entry;
  // Random entries over the characters that matter, unmatched and empty
  // groups, doubled signs and separators included, plus a letter and a blank
  // that the cleaning drops.
  std::mt19937 random(46);
  const std::string_view alphabet = "((()))+-*/.,0123456789 x";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), length(0, 40);
  for (int n = 0; n < 20000; ++n) {
    std::string entry;
    for (std::size_t k = length(random); k > 0; --k) entry += alphabet[pick(random)];
    ASSERT_EQ(takeoff::Calcul(entry, 2), rewrittenOncePerClose(entry, 2)) << entry;
  }
}

// What the entry line takes: expressions as written, blanks between their
// parts and a unit after them; nothing that the cleaning would join or that
// reads on past a missing operand.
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
      {"2,5 m3", 2.5},  {"2,5m3", 2.5},     {"0,5 m\u00b3", 0.5}, {"12 m2", 12},
      {"12 kg", 12},    {"1e3", 1000},      {"1,5e-1", 0.15},     {"2*1e2 kg", 200},
      {"10*+(2)", 20},  {"10*-(2+3)", -50}, {"-(2+3)*2", -10},    {"2*+(1/4)", 0.5},
      {"", 0},          {"12,5", 12.5},     {"10*+(1/0)", {}},    {"10*-(0/0)", {}},
      {"1/+(1/0)", {}}, {"1/(1/0)", {}},    {"(1/0)*0", {}},      {"1/0", {}},
      {"0/0", {}},      {"1e400", {}},      {"1e300*1e300", {}},  {"1 000", {}},
      {"3 x 4", {}},    {"2,5 m3 4", {}},   {"3x2", {}},          {"2e", {}},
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

// A small evaluator of the arithmetic an entry means, left to right with
// the usual precedence: what a well-formed entry must come to. It notes
// whether a step is not finite (a division by zero), and whether a
// divisor worked out from other numbers is so near zero that the other
// order of operations may find it 0 or not: such an entry is not compared.
class Arithmetic {
 public:
  explicit Arithmetic(std::string_view s) : s_(s) {}
  double value() { return sum(); }
  bool finite = true;
  bool nearZeroDivisor = false;

 private:
  double note(double x) {
    if (!std::isfinite(x)) finite = false;
    return x;
  }
  double sum() {
    double x = product();
    while (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-'))
      x = note(s_[i_++] == '+' ? x + product() : x - product());
    return x;
  }
  double product() {
    double x = signedFactor();
    while (i_ < s_.size() && (s_[i_] == '*' || s_[i_] == '/')) {
      if (s_[i_++] == '*') {
        x = note(x * signedFactor());
      } else {
        const double y = signedFactor();
        if (!literal_ && std::fabs(y) < kNearZero) nearZeroDivisor = true;
        x = note(x / y);
      }
    }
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
  std::size_t i_ = 0;
  bool literal_ = false;  // the last factor read was a number as written
};

// Random well-formed entries (groups, signs after operators and before
// groups, negative groups after "-", divisions by zero, a unit after them)
// come to what their arithmetic says, to the rounding of the other order of
// operations, or are refused when a step of their arithmetic is not finite.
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
  int refused = 0, compared = 0;
  for (int n = 0; n < 5000; ++n) {
    const std::string entry = expression(2);
    ASSERT_TRUE(takeoff::wellFormedEntry(entry)) << entry;
    Arithmetic arithmetic(entry);
    const double expected = arithmetic.value();
    if (arithmetic.nearZeroDivisor) continue;
    const std::optional<double> value = takeoff::takenValue(n % 2 ? entry + " m3" : entry);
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
}

TEST_F(Expressions, LongEntriesKeepTheirValues) {
  // 50,000 groups each inside the next: ((…(0.5+1)+1)…+1).
  std::string nested(50000, '(');
  nested += "0.5";
  for (int i = 0; i < 50000; ++i) nested += "+1)";
  EXPECT_EQ(takeoff::Calcul(nested, 2), "50000.50");
  // 10,000 groups side by side, each 12.25, and 1: sums of exact values.
  std::string flat;
  for (int i = 0; i < 10000; ++i) flat += "(12.5+3*4)/2+";
  EXPECT_EQ(takeoff::Calcul(flat + "1", 2), "122501.00");
  // Each unmatched ")" consumes the first character: "12" becomes "2", then
  // the empty group's "0", which the 3 joins.
  EXPECT_EQ(takeoff::Calcul("12" + std::string(20000, ')') + "3", 0), "3");
}

}  // namespace
