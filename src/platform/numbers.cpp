#include "platform/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace platform {
namespace {

char g_decimalSeparator = '.';

}  // namespace

char decimalSeparator() { return g_decimalSeparator; }
void setDecimalSeparator(char c) { g_decimalSeparator = c; }

namespace {
// The longest numeric prefix of the text after leading blanks, and where it
// ends (0 when there is none).
struct LeadingNumber {
  double value = 0;
  std::size_t end = 0;
};
LeadingNumber leadingNumber(std::string_view text, std::string_view separators);
NumberLiteral numberLiteral(std::string_view text, std::string_view separators);
}  // namespace

bool isTypedBlank(char c) { return c == ' ' || c == '\t'; }

NumberLiteral readNumberLiteral(std::string_view text) {
  const char separators[] = {g_decimalSeparator, '.', ','};
  return numberLiteral(text, std::string_view(separators, sizeof separators));
}

double toDouble(std::string_view text) {
  // Typed numbers take "," as well as "." whatever the locale says.
  const char separators[] = {g_decimalSeparator, '.', ','};
  return leadingNumber(text, std::string_view(separators, sizeof separators)).value;
}

std::optional<double> readTypedNumber(std::string_view text) {
  const char separators[] = {g_decimalSeparator, '.', ','};
  const LeadingNumber n = leadingNumber(text, std::string_view(separators, sizeof separators));
  // Only blanks may follow the number; a text of blanks alone reads as an
  // empty field.
  std::size_t rest = n.end;
  while (rest < text.size() && isTypedBlank(text[rest])) ++rest;
  if (rest < text.size() || !std::isfinite(n.value)) return std::nullopt;
  return n.value;
}

double val(std::string_view text) { return leadingNumber(text, ".").value; }

std::string roundTripText(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  if (x == 0) return "0";  // also for -0
  std::string text;
  appendRoundTripDigits(text, x);
  return text;
}

void appendRoundTripDigits(std::string& out, double x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  out.append(buf, r.ptr);
}

namespace {
std::string withLocaleSeparator(const char* begin, const char* end) {
  std::string text(begin, end);
  for (char& c : text)
    if (c == '.') c = g_decimalSeparator;
  return text;
}
}  // namespace

std::string localeSignificantText(double x, int digits) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
  return withLocaleSeparator(buf, r.ptr);
}

std::string localeFixedText(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  if (x == 0) return "0";  // also for -0
  // The longest fixed form of a Double (the smallest subnormal) has about
  // 330 characters.
  char buf[512];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  return withLocaleSeparator(buf, r.ptr);
}

namespace {
// The longest numeric prefix of the text after leading blanks. `separators`
// are the characters read as the decimal separator.
LeadingNumber leadingNumber(std::string_view text, std::string_view separators) {
  std::size_t i = 0;
  while (i < text.size() && isTypedBlank(text[i])) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const NumberLiteral n = numberLiteral(text.substr(i), separators);
  if (n.length == 0) return {};
  return {negative ? -n.value : n.value, i + n.length};
}

NumberLiteral numberLiteral(std::string_view text, std::string_view separators) {
  std::size_t i = 0;
  std::string buf;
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
  if (!digits) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exp += text[j++];
    bool expDigits = false;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      exp += text[j++];
      expDigits = true;
    }
    if (expDigits) {
      buf += exp;
      i = j;
    }
  }
  // strtod reads '.' whatever the C locale is, since the program never calls setlocale.
  return {std::strtod(buf.c_str(), nullptr), i};
}

// The decimal digits of |x| (x finite) as the shortest text that reads back
// as x: at most 17 digits d1d2...dk and the place of the decimal point,
// counted in digits from the left (0 puts it before d1, a negative place
// adds zeros). Zero is the one digit "0" with its point after it.
struct Decimal {
  char digits[24];
  int count = 0;
  int point = 0;
};

Decimal shortestDecimal(double x) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  Decimal d;
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') d.digits[d.count++] = *p;
  ++p;  // "e+XX" or "e-XX"
  const bool negative = p < r.ptr && *p == '-';
  if (p < r.ptr && (*p == '-' || *p == '+')) ++p;
  int exponent = 0;
  for (; p < r.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  d.point = (negative ? -exponent : exponent) + 1;
  return d;
}

// The places of a number mask: a minus sign for negative values, the least
// count of digits before the separator ('0' places), and the decimals always
// written ('0' places) and written when not zero ('#' places).
struct MaskPlaces {
  bool minus = false;
  int minIntDigits = 0;
  int fixedDecimals = 0;
  int optionalDecimals = 0;
};

// The digits of finite x rounded to the mask's decimals, halves away from
// zero on the shortest decimal text of x (the digits the engineer typed: 0.285
// is 0.28499999999999998 in binary and still rounds to .29), never on the
// binary value scaled by a power of ten, which can overflow; the scaled
// value gives the same digits when it is far from a half. The digits are
// the whole digits (leading zeros dropped) then every decimal place, kept in
// a buffer on the stack unless the number is very long.
class RoundedDigits {
 public:
  RoundedDigits(double x, int decimals) : decimals_(decimals) {
    if (!fromScaledValue(std::fabs(x))) fromShortestDigits(x);
    // Leading zeros of the whole part.
    while (begin_ < end_ - decimals_ && buf_[begin_] == '0') ++begin_;
    nonZero_ = false;
    for (int k = begin_; k < end_; ++k)
      if (buf_[k] != '0') nonZero_ = true;
  }
  int wholeCount() const { return end_ - decimals_ - begin_; }
  const char* whole() const { return buf_ + begin_; }
  const char* decimals() const { return buf_ + end_ - decimals_; }
  bool nonZero() const { return nonZero_; }

 private:
  // Most values shown are far from a half at their last decimal: x scaled by
  // the power of ten then lies on the same side of the half as the shortest
  // text of x does (the two differ by a few units in the last place), and
  // its nearest whole number is the rounded digits, with no text made.
  bool fromScaledValue(double ax) {
    if (decimals_ > 6) return false;
    constexpr double kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const double y = ax * kPowers[decimals_];
    // Beyond 2^52 the scaled value has no bits left for the fraction.
    if (!(y < 4503599627370496.0)) return false;
    const double below = std::floor(y);
    const double f = y - below;  // exact: y is below 2^52
    if (std::fabs(f - 0.5) <= y * 1e-14 + 1e-300) return false;
    auto n = static_cast<std::uint64_t>(below) + (f > 0.5 ? 1 : 0);
    // The digits of n, at least one of them before the decimals.
    char reversed[24];
    int count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n != 0);
    while (count < decimals_ + 1) reversed[count++] = '0';
    for (int k = 0; k < count; ++k) small_[1 + k] = reversed[count - 1 - k];
    begin_ = 1;
    end_ = 1 + count;
    return true;
  }

  void fromShortestDigits(double x) {
    const int decimals = decimals_;
    const Decimal d = shortestDecimal(x);
    const int whole = std::max(d.point, 0);
    const std::size_t size = static_cast<std::size_t>(whole) + static_cast<std::size_t>(decimals) + 1;
    if (size > sizeof small_) {
      large_ = std::make_unique<char[]>(size);
      buf_ = large_.get();
    }
    // buf_[0] is room for a carry out of the first digit.
    char* out = buf_ + 1;
    const int places = whole + decimals;
    for (int k = 0; k < places; ++k) {
      const int i = k - whole + d.point;  // index into the shortest digits
      out[k] = i >= 0 && i < d.count ? d.digits[i] : '0';
    }
    // The first dropped digit decides; one in the padding zeros never rounds up.
    const int dropped = places - whole + d.point;
    bool up = dropped >= 0 && dropped < d.count && d.digits[dropped] >= '5';
    begin_ = 1;
    end_ = 1 + places;
    for (int k = places; up && k-- > 0;) {
      if (out[k] != '9') {
        ++out[k];
        up = false;
      } else {
        out[k] = '0';
      }
    }
    if (up) {
      buf_[0] = '1';
      begin_ = 0;
    }
  }

  int decimals_;
  char small_[64];
  std::unique_ptr<char[]> large_;
  char* buf_ = small_;
  int begin_ = 0, end_ = 0;
  bool nonZero_ = false;
};

// Writes x by the mask's places, into one string of the final size.
std::string formatPlaces(double x, const MaskPlaces& m) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  const RoundedDigits r(x, m.fixedDecimals + m.optionalDecimals);
  int decimals = m.fixedDecimals + m.optionalDecimals;
  // Drop optional decimals that are zero.
  while (decimals > m.fixedDecimals && r.decimals()[decimals - 1] == '0') --decimals;
  const int whole = r.wholeCount();
  const int pad = std::max(m.minIntDigits - whole, 0);
  const bool sign = m.minus && x < 0 && r.nonZero();
  std::string out(static_cast<std::size_t>(sign) + static_cast<std::size_t>(pad + whole) +
                      (decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0),
                  '0');
  char* p = out.data();
  if (sign) *p++ = '-';
  p += pad;  // the padding zeros are already there
  p = std::copy(r.whole(), r.whole() + whole, p);
  if (decimals > 0) {
    *p++ = g_decimalSeparator;
    std::copy(r.decimals(), r.decimals() + decimals, p);
  }
  return out;
}

}  // namespace

std::string formatMask(double x, std::string_view mask) {
  MaskPlaces m;
  m.minus = !mask.empty() && mask.front() == '-';
  if (m.minus) mask.remove_prefix(1);
  const std::size_t dot = mask.find('.');
  const std::string_view intPart = mask.substr(0, dot);
  const std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : mask.substr(dot + 1);
  for (char c : fracPart) (c == '0' ? m.fixedDecimals : m.optionalDecimals)++;
  for (char c : intPart)
    if (c == '0') ++m.minIntDigits;
  return formatPlaces(x, m);
}

std::string formatDecimals(double x, int decimals) {
  MaskPlaces m;
  m.minus = true;
  m.fixedDecimals = std::max(decimals, 0);
  return formatPlaces(x, m);
}

double roundAsFormatted(double x, int decimals) {
  // "NaN" and "INF" read back as no number.
  if (!std::isfinite(x)) return 0.0;
  decimals = std::max(decimals, 0);
  // Beyond 15 digits the digits may not make an exact integer, and beyond
  // 22 decimals the power of ten is not exact: read the text back.
  constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const RoundedDigits r(x, decimals);
  const int count = r.wholeCount() + decimals;
  if (decimals > 22 || count > 15) return toDouble(formatDecimals(x, decimals));
  if (!r.nonZero()) return 0.0;
  std::int64_t n = 0;
  for (int k = 0; k < r.wholeCount(); ++k) n = n * 10 + (r.whole()[k] - '0');
  for (int k = 0; k < decimals; ++k) n = n * 10 + (r.decimals()[k] - '0');
  // The decimal text is read as the double nearest to n / 10^decimals, which
  // is what the division of these two exact doubles gives.
  const double v = static_cast<double>(n) / kExactPowers[decimals];
  return x < 0 ? -v : v;
}

}  // namespace platform
