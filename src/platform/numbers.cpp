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
double leadingNumber(std::string_view text, char separator);
}  // namespace

double toDouble(std::string_view text) { return leadingNumber(text, g_decimalSeparator); }

double val(std::string_view text) { return leadingNumber(text, '.'); }

std::string numberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  if (x == 0) return "0";  // also for -0
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

namespace {
double leadingNumber(std::string_view text, char separator) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string buf;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) buf += text[i++];
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    buf += text[i++];
    digits = true;
  }
  if (i < text.size() && (text[i] == separator || text[i] == '.')) {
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

  // Round half away from zero at the requested decimals, in integer units.
  double scale = std::pow(10.0, decimals);
  double scaled = std::round(std::fabs(x) * scale);
  bool negative = x < 0 && scaled != 0.0;
  std::string digits;
  if (scaled < 1e18) {
    digits = std::to_string(static_cast<long long>(scaled));
  } else {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", scaled);
    digits = buf;
  }
  if (static_cast<int>(digits.size()) <= decimals)
    digits.insert(0, static_cast<std::size_t>(decimals - static_cast<int>(digits.size()) + 1), '0');
  std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  std::string frac = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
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
