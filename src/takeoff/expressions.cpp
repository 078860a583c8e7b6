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

// The characters an expression keeps.
bool isExpressionChar(char c) {
  return c != '\0' && std::string_view("+-*/.,0123456789()").find(c) != std::string_view::npos;
}

// The value of a field holding only one of the texts a non-finite value is
// shown with ("INF", "-INF", "NaN"), blanks around it aside.
std::optional<double> nonFiniteShown(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
  if (s == "INF" || s == "-INF" || s == "NaN") return readShownNumber(s);
  return std::nullopt;
}

}  // namespace

double readShownNumber(std::string_view text) {
  // A sign before a group's value signs it, whatever it is: "+INF" is the
  // group's infinity, "-NaN" its NaN.
  std::string_view word = text;
  const bool negative = word.starts_with('-');
  if (negative || word.starts_with('+')) word.remove_prefix(1);
  if (word == "INF") return negative ? -HUGE_VAL : HUGE_VAL;
  if (word == "NaN") return std::nan("");
  return platform::toDouble(text);
}

namespace {

// A group's value standing in the text as platform::localeFixedText wrote it: where it
// begins (counted from `base`, see evaluate), its length, and the number that
// text reads back as. An operand that is exactly that text needs no reading.
struct KnownValue {
  std::size_t begin = 0, length = 0;
  double value = 0;
};

// The number platform::localeFixedText's text of x reads back as: x itself, but zero
// without its sign (-0 is written "0").
double readBack(double x) { return x == 0 ? 0.0 : x; }

// The value of the parenthesis-free text s, as Calc describes it. `known`
// lists the group values within s, in order, at s[begin - base]. `finite`,
// when given, is cleared when an operand or a step of the work is not
// finite.
double evaluate(std::string_view s, std::span<const KnownValue> known, std::size_t base, bool* finite = nullptr) {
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
    // Signs right after an operator sign the operand: a group of negative
    // value after "-" ("5-(0-3)", read as "5--3") is subtracted, and after a
    // sign ("2*+(0-3)", read as "2*+-3") keeps its own. The first character
    // of the run of operators is the operator; the last sign stays with the
    // operand's text, each "-" before it turns the operand's sign.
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
    const double x = sign * (isKnown ? known[k - 1].value : readShownNumber(operand));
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
    if (finite && !(std::isfinite(x) && std::isfinite(f) && std::isfinite(sum))) *finite = false;
    e = next;
  }
  return sum;
}

}  // namespace

std::string Calc(std::string_view s) { return platform::localeFixedText(evaluate(s, {}, 0)); }

std::string Calcul(std::string_view s, int decimals) { return rtoa(entryValue(s), decimals); }

namespace {

// The value of the text once its characters other than an expression's are
// dropped, as Calcul works it out. `finite`, when given, is cleared when a
// group, an operand or a step of the work is not finite.
double resolveGroups(std::string_view s, bool* finite) {
  // One pass from left to right. `t` is the text as the groups closed so far
  // left it; `opens` holds the places in `t` of the "(" not yet consumed, and
  // `known` the group values standing in it. The leftmost ")" of the text is
  // always the next one read, since every ")" before it is resolved, so the
  // groups close in the same order as when the text is rewritten once per
  // ")". Each character is copied and evaluated once; a group's value text
  // is written once and read once more by the group around it, and not
  // even read when it stands alone as an operand.
  std::string t;
  t.reserve(s.size());
  std::vector<std::size_t> opens;
  std::vector<KnownValue> known;
  for (char c : s) {
    if (!isExpressionChar(c)) continue;
    if (c == '(') {
      opens.push_back(t.size());
      t += c;
    } else if (c == ')') {
      // The opening is the nearest "(" left of the ")". Without one it is
      // the first character, whatever it is; a ")" that comes first has
      // none, and nothing stands before its group's value.
      std::size_t o = 0;
      if (!opens.empty()) {
        o = opens.back();
        opens.pop_back();
      }
      // The values after the opening are inside the group; one that begins
      // at it loses its first character to it.
      std::size_t inside = known.size();
      while (inside > 0 && known[inside - 1].begin >= o) --inside;
      std::size_t firstInside = inside;
      if (firstInside < known.size() && known[firstInside].begin == o) ++firstInside;
      const double value = t.empty() ? evaluate({}, {}, 0, finite)
                                     : evaluate(std::string_view(t).substr(o + 1),
                                                std::span<const KnownValue>(known).subspan(firstInside), o + 1, finite);
      known.resize(inside);
      t.resize(o);
      const std::string text = platform::localeFixedText(value);
      known.push_back({o, text.size(), readBack(value)});
      t += text;
    } else {
      t += c;
    }
  }
  // The last Calc's text read back is its value read back.
  return readBack(evaluate(t, known, 0, finite));
}

}  // namespace

double entryValue(std::string_view s) {
  // A field that shows a non-finite value keeps it: its letters would
  // otherwise be dropped and the value read as 0.
  if (const std::optional<double> shown = nonFiniteShown(s)) return *shown;
  return resolveGroups(s, nullptr);
}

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
  const double value = resolveGroups(*e, &finite);
  if (!finite || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string countText(double x) {
  // A whole number has no binary noise to drop, and stays exact in full.
  if (!std::isfinite(x) || x == std::trunc(x)) return platform::localeFixedText(x);
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  return platform::localeFixedText(std::strtod(std::string(buf, r.ptr).c_str(), nullptr));
}

}  // namespace takeoff
