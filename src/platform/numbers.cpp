#include "platform/numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {
namespace {

char g_decimalSeparator = '.';

std::int64_t saturate(double x) {
  if (std::isnan(x)) return 0;
  // 2^63 is exactly representable; anything at or above it is out of range.
  constexpr double limit = 9223372036854775808.0;
  if (x >= limit) return std::numeric_limits<std::int64_t>::max();
  if (x < -limit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

}  // namespace

std::int64_t truncToInt(double x) { return saturate(std::trunc(x)); }
std::int64_t floorToInt(double x) { return saturate(std::floor(x)); }
std::int64_t roundToInt(double x) { return saturate(std::round(x)); }

char decimalSeparator() { return g_decimalSeparator; }
void setDecimalSeparator(char c) { g_decimalSeparator = c; }

namespace {
double leadingNumber(std::string_view text, std::string_view separators);
}  // namespace

double toDouble(std::string_view text) {
  // Typed numbers take "," as well as "." whatever the locale says.
  const char separators[] = {g_decimalSeparator, '.', ','};
  return leadingNumber(text, std::string_view(separators, sizeof separators));
}

double val(std::string_view text) { return leadingNumber(text, "."); }

std::string numberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  if (x == 0) return "0";  // also for -0
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

namespace {
// The longest numeric prefix of the text after leading blanks. `separators`
// are the characters read as the decimal separator.
double leadingNumber(std::string_view text, std::string_view separators) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string buf;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) buf += text[i++];
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    buf += text[i++];
    digits = true;
  }
  if (i < text.size() && separators.find(text[i]) != std::string_view::npos) {
    ++i;
    buf += '.';
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      buf += text[i++];
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exp += text[j++];
    bool expDigits = false;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      exp += text[j++];
      expDigits = true;
    }
    if (expDigits) buf += exp;
  }
  // strtod reads '.' whatever the C locale is, since the program never calls setlocale.
  return std::strtod(buf.c_str(), nullptr);
}

// The decimal digits of |x| (x finite) as the shortest text that reads back
// as x: digits "d1d2...dk" and the place of the decimal point, counted in
// digits from the left (0 puts it before d1, a negative place adds zeros).
struct Decimal {
  std::string digits;
  int point = 0;
};

Decimal shortestDecimal(double x) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  const std::string text(buf, r.ptr);  // "d.ddde+XX" or "de-XX"
  const std::size_t e = text.find('e');
  Decimal d;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  d.point = std::atoi(text.c_str() + e + 1) + 1;
  return d;
}

// Adds one unit in the last place of a string of decimal digits; a carry out
// of the first digit prepends a "1".
void incrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string formatMask(double x, std::string_view mask) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  bool minus = !mask.empty() && mask.front() == '-';
  if (minus) mask.remove_prefix(1);
  std::size_t dot = mask.find('.');
  std::string_view intPart = mask.substr(0, dot);
  std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : mask.substr(dot + 1);
  int fixedDecimals = 0, optionalDecimals = 0;
  for (char c : fracPart) (c == '0' ? fixedDecimals : optionalDecimals)++;
  int decimals = fixedDecimals + optionalDecimals;
  int minIntDigits = 0;
  for (char c : intPart)
    if (c == '0') ++minIntDigits;

  // Halves are rounded away from zero on the shortest decimal text of x,
  // the digits the engineer typed (0.285 is 0.28499999999999998 in binary
  // and still rounds to .29), never on the binary value scaled by a power of
  // ten, which can overflow.
  const Decimal d = shortestDecimal(x);
  std::string whole, frac;
  if (d.point <= 0) {
    frac = std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  } else if (static_cast<std::size_t>(d.point) >= d.digits.size()) {
    whole = d.digits + std::string(static_cast<std::size_t>(d.point) - d.digits.size(), '0');
  } else {
    whole = d.digits.substr(0, static_cast<std::size_t>(d.point));
    frac = d.digits.substr(static_cast<std::size_t>(d.point));
  }
  if (static_cast<int>(frac.size()) > decimals) {
    const bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
    frac.resize(static_cast<std::size_t>(decimals));
    if (up) {
      std::string all = whole + frac;
      incrementDigits(all);
      whole = all.substr(0, all.size() - frac.size());
      frac = all.substr(all.size() - frac.size());
    }
  }
  frac.append(static_cast<std::size_t>(decimals) - frac.size(), '0');
  const bool negative =
      x < 0 && (whole.find_first_not_of('0') != std::string::npos || frac.find_first_not_of('0') != std::string::npos);
  // Drop optional decimals that are zero.
  while (static_cast<int>(frac.size()) > fixedDecimals && !frac.empty() && frac.back() == '0') frac.pop_back();
  // Leading zeros of the whole part are only kept for '0' places.
  std::size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? std::string{} : whole.substr(firstNonZero);
  if (static_cast<int>(whole.size()) < minIntDigits)
    whole.insert(0, static_cast<std::size_t>(minIntDigits) - whole.size(), '0');

  std::string out;
  if (negative && minus) out += '-';
  out += whole;
  if (!frac.empty()) {
    out += g_decimalSeparator;
    out += frac;
  }
  return out;
}

}  // namespace platform
