#include "takeoff/expressions.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/module1.hpp"
#include "platform/numbers.hpp"

namespace takeoff {

namespace {

bool isOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

}  // namespace

double readShownNumber(std::string_view text) {
  if (text == "INF") return HUGE_VAL;
  if (text == "-INF") return -HUGE_VAL;
  if (text == "NaN") return std::nan("");
  return platform::toDouble(text);
}

namespace {

// A group's value standing in the text as platform::localeFixedText wrote
// it: where it begins (counted from `base`, see evaluate), its length, and
// the number that text reads back as. An operand that is exactly that text
// needs no reading.
struct KnownValue {
  std::size_t begin = 0, length = 0;
  double value = 0;
};

// The number platform::localeFixedText's text of x reads back as: x itself,
// but zero without its sign (-0 is written "0").
double readBack(double x) { return x == 0 ? 0.0 : x; }

// The value of the parenthesis-free text s, as takenValue describes it: the
// operands are read from the right. `known` lists the group values within
// s, in order, at s[begin - base]. `finite` is cleared when an operand or a
// step of the work is not finite.
double evaluate(std::string_view s, std::span<const KnownValue> known, std::size_t base, bool& finite) {
  // The guard prefix: the text always begins with the digit 0 and an
  // operator, so a leading sign adds to or subtracts from 0.
  const std::string_view guard = (!s.empty() && (s.front() == '+' || s.front() == '-')) ? "0" : "0+";
  std::string a;
  a.reserve(guard.size() + s.size());
  a += guard;
  a += s;
  // Positions count from 1, as the scan is told; a[p - 1] is position p.
  auto at = [&a](std::int64_t p) { return a[static_cast<std::size_t>(p - 1)]; };
  // The operands are read from the right: the known values still to meet
  // are known[0] to known[k - 1].
  std::size_t k = known.size();
  std::int64_t e = static_cast<std::int64_t>(a.size());
  double f = 1, sum = 0;
  while (e > 1) {
    // The character at e is never the operator, so an operand has at least
    // one character.
    std::int64_t g = 0;
    for (std::int64_t p = e - 1; p >= 1; --p)
      if (isOperator(at(p))) {
        g = p;
        break;
      }
    std::int64_t start = g + 1;
    char op = g >= 2 ? at(g) : '+';
    std::int64_t next = g - 1;
    // Signs right after an operator sign the operand: a sign typed after
    // "*" or "/" ("5*-3"), and a group of negative value that takes its
    // group's place after an operator ("5-(0-3)", read as "5--3", is
    // subtracted; "2*+(0-3)", read as "2*+-3", keeps its own). The first
    // character of the run of operators is the operator; the last sign
    // stays with the operand's text, each "-" before it turns the operand's
    // sign.
    double sign = 1;
    if (g >= 3 && (op == '+' || op == '-')) {
      std::int64_t run = g;
      while (run - 1 >= 2 && isOperator(at(run - 1))) --run;
      bool signs = run < g;
      for (std::int64_t p = run + 1; p < g; ++p) signs = signs && (at(p) == '+' || at(p) == '-');
      if (signs) {
        for (std::int64_t p = run + 1; p < g; ++p)
          if (at(p) == '-') sign = -sign;
        start = g;
        op = at(run);
        next = run - 1;
      }
    }
    // The operand is a[start - 1 .. e - 1], that is s[first .. last] past
    // the guard.
    const std::string_view operand =
        std::string_view(a).substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(e - start + 1));
    const std::int64_t first = start - 1 - static_cast<std::int64_t>(guard.size());
    while (k > 0 && static_cast<std::int64_t>(known[k - 1].begin - base) > first) --k;
    const bool isKnown =
        k > 0 && static_cast<std::int64_t>(known[k - 1].begin - base) == first && known[k - 1].length == operand.size();
    const double x = sign * (isKnown ? known[k - 1].value : platform::toDouble(operand));
    switch (op) {
      case '*':
        f = f * x;
        break;
      case '/':
        f = f / x;
        break;
      case '-':
        sum = sum - f * x;
        f = 1;
        break;
      default:
        sum = sum + f * x;
        f = 1;
        break;
    }
    if (!(std::isfinite(x) && std::isfinite(f) && std::isfinite(sum))) finite = false;
    e = next;
  }
  return sum;
}

// The value of a well-formed entry's expression (expressionOf), its groups
// closed and matched. `finite` is cleared when a group, an operand or a
// step of the work is not finite.
double resolveGroups(std::string_view s, bool& finite) {
  // One pass from left to right. `t` is the text as the groups closed so far
  // left it; `opens` holds the places in `t` of the "(" not yet closed, and
  // `known` the group values standing in it. Each ")" closes the group of
  // the nearest "(" before it, so the innermost group of the leftmost
  // nesting is worked out first, and groups in the order of their closing
  // parentheses. Each character is copied and evaluated once; a group's
  // value text is written once and read once more by the group around it,
  // and not even read when it stands alone as an operand.
  std::string t;
  t.reserve(s.size());
  std::vector<std::size_t> opens;
  std::vector<KnownValue> known;
  for (char c : s) {
    if (c == '(') {
      opens.push_back(t.size());
      t += c;
    } else if (c == ')') {
      const std::size_t o = opens.back();
      opens.pop_back();
      // The values after the opening are inside the group.
      std::size_t inside = known.size();
      while (inside > 0 && known[inside - 1].begin > o) --inside;
      const double value = evaluate(std::string_view(t).substr(o + 1),
                                    std::span<const KnownValue>(known).subspan(inside), o + 1, finite);
      known.resize(inside);
      t.resize(o);
      const std::string text = platform::localeFixedText(value);
      known.push_back({o, text.size(), readBack(value)});
      t += text;
    } else {
      t += c;
    }
  }
  return readBack(evaluate(t, known, 0, finite));
}

}  // namespace

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of the unit at s[i], 0 when s[i] begins none. The units are
// those of what the take-off counts, weighs and measures: "kg", "t", "m",
// "ml", "m2", "m3", "m²", "m³", in capitals too. A unit is one of these
// words, not any word: "3x2" or "2e" would otherwise read as 3 and 2 with
// a unit, a number nobody meant.
std::size_t unitLength(std::string_view s, std::size_t i) {
  static constexpr std::string_view kUnits[] = {"m\u00b2", "m\u00b3", "kg", "ml", "m2", "m3", "t", "m"};
  std::string lowered(s.substr(i));
  for (char& c : lowered) c = lowerAscii(c);
  const std::string_view rest(lowered);
  for (std::string_view unit : kUnits) {
    if (!rest.starts_with(unit)) continue;
    // The whole word: a letter or a digit right after it makes another.
    const std::string_view after = rest.substr(unit.size());
    const bool wordGoesOn = !after.empty() && (std::isalnum(static_cast<unsigned char>(after[0])) ||
                                               static_cast<unsigned char>(after[0]) >= 0x80);
    if (!wordGoesOn) return unit.size();
  }
  return 0;
}

// The expression of a well-formed entry as the group resolution reads it:
// blanks and the unit dropped, each number as platform::localeFixedText
// writes its value; none when the entry is not well formed.
std::optional<std::string> expressionOf(std::string_view s) {
  std::string e;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && platform::isTypedBlank(s[i])) ++i;
  };
  skipBlanks();
  if (i == s.size()) return std::string();  // empty or blank: 0
  // Operands and operators in turn: a sign may open an operand at the
  // start, after "(" and after "*" or "/".
  bool operand = true, signAllowed = true;
  std::size_t depth = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (operand) {
      if (c == '(') {
        ++depth;
        signAllowed = true;
        e += c;
        ++i;
      } else if ((c == '+' || c == '-') && signAllowed) {
        signAllowed = false;
        e += c;
        ++i;
      } else if (const platform::NumberLiteral n = platform::readNumberLiteral(s.substr(i)); n.length > 0) {
        // The number as a plain number field reads it: "1e3" is a thousand;
        // digits do not go on past a blank, so "1 000" is two numbers.
        if (!std::isfinite(n.value)) return std::nullopt;
        e += platform::localeFixedText(n.value);
        i += n.length;
        operand = false;
      } else {
        return std::nullopt;
      }
    } else if (c == ')') {
      if (depth == 0) return std::nullopt;
      --depth;
      e += c;
      ++i;
    } else if (isOperator(c)) {
      operand = true;
      signAllowed = c == '*' || c == '/';
      e += c;
      ++i;
    } else if (const std::size_t unit = unitLength(s, i); unit > 0 && depth == 0) {
      // The unit ends the entry.
      i += unit;
      skipBlanks();
      if (i < s.size()) return std::nullopt;
      return e;
    } else {
      return std::nullopt;
    }
    skipBlanks();
  }
  if (operand || depth != 0) return std::nullopt;
  return e;
}

}  // namespace

bool wellFormedEntry(std::string_view s) { return expressionOf(s).has_value(); }

std::optional<double> takenValue(std::string_view s) {
  const std::optional<std::string> e = expressionOf(s);
  if (!e) return std::nullopt;
  bool finite = true;
  const double value = resolveGroups(*e, finite);
  if (!finite || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

// x with the noise of binary arithmetic dropped: at most 15 significant
// digits, which every double of them keeps. A whole number has no noise to
// drop, and stays exact in full.
double withoutNoise(double x) {
  if (!std::isfinite(x) || x == std::trunc(x)) return x;
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  return std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
}

}  // namespace

std::string countText(double x) { return platform::localeFixedText(withoutNoise(x)); }

std::string confirmedText(double x, int decimals) {
  const double v = withoutNoise(x);
  if (!std::isfinite(v) || platform::roundAsFormatted(v, decimals) == v) return rtoa(v, decimals);
  // More decimals than rtoa shows: all of them, without the zero that rtoa
  // writes none of before the separator ("0,1234" as ",1234").
  std::string text = platform::localeFixedText(v);
  const std::size_t zero = text.starts_with('-') ? 1 : 0;
  if (text.size() > zero + 1 && text[zero] == '0' && text[zero + 1] == platform::decimalSeparator())
    text.erase(zero, 1);
  return text;
}

}  // namespace takeoff
