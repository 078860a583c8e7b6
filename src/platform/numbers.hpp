#pragma once
// Number services of the framework layer: the one saturating Double-to-integer
// conversion, the text-to-number conversions and every number-to-text
// conversion of the program. Each name says what it writes: with the
// locale's decimal separator or a plain '.', and which digits.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Converting a Double to an integer in C++ is undefined for NaN and for values
// out of range, so every conversion of the program goes through these: NaN
// gives 0, values beyond the range give the nearest limit.
// (Defined here: the calculation converts in its innermost loops.)
// 2^63, exactly representable: a number of magnitude at or above it has no
// 64-bit integer.
inline constexpr double kIntegerLimit = 9223372036854775808.0;
// Whether the number has a 64-bit integer part (|x| below 2^63; NaN has none).
inline bool withinIntegers(double x) { return std::fabs(x) < kIntegerLimit; }
namespace detail {
inline std::int64_t saturatingInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= kIntegerLimit) return std::numeric_limits<std::int64_t>::max();
  if (whole < -kIntegerLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}
// std::round to the last bit (halves away from zero, the sign of zero kept,
// NaN and the infinities as they are) without the library call: below 2^52
// the fraction x - trunc(x) is exact, and from there every double is whole.
inline double roundHalfAway(double x) {
  const double whole = std::trunc(x);
  return std::fabs(x - whole) >= 0.5 ? whole + std::copysign(1.0, x) : whole;
}
}  // namespace detail
inline std::int64_t truncToInt(double x) { return detail::saturatingInt(std::trunc(x)); }  // toward zero
inline std::int64_t floorToInt(double x) { return detail::saturatingInt(std::floor(x)); }  // toward minus infinity
inline std::int64_t roundToInt(double x) {
  return detail::saturatingInt(detail::roundHalfAway(x));
}  // nearest, halves away from zero

// The decimal separator of the system locale; tests pin '.'.
char decimalSeparator();
void setDecimalSeparator(char c);

// Locale-aware text to number. Leading blanks are skipped and the longest
// numeric prefix is read (sign, digits, a decimal separator, an exponent);
// the locale's separator, '.' and ',' are all read as the decimal separator,
// so "1,5" and "1.5" read 1.5 whatever the locale. Text with no number reads
// as 0, as an empty field does.
double toDouble(std::string_view text);

// The blanks a typed number may have around it: space and tab.
bool isTypedBlank(char c);

// One number literal as the engineer types it, at the start of `text`:
// digits with at most one decimal separator ('.', ',' or the locale's) and
// at least one digit, then an optional exponent (e or E, a sign, digits),
// the longest such prefix; no sign and no blank. `length` is 0 when the text
// does not begin with one. The value is what toDouble reads for it; it may
// be infinite ("1e400").
struct NumberLiteral {
  double value = 0;
  std::size_t length = 0;
};
NumberLiteral readNumberLiteral(std::string_view text);

// The one reading of what the engineer types into a number field: the
// whole text, blanks around it aside, must be one number, an optional sign
// and a number literal (readNumberLiteral), and finite. A blank or empty
// text reads 0, as an empty field always has; any other text gives no
// number: "abc", "0,4S", "1e400", "1 000", "INF". Every number it reads,
// toDouble reads the same. The take-off's entry fields read their numbers
// with the same literal, so a plain number reads the same there.
std::optional<double> readTypedNumber(std::string_view text);

// The plain, locale-independent conversions of the framework, used by the
// drawing engine's file lines and record forms (never for typed input or
// displayed numbers):
// - roundTripText: the shortest text with '.' that reads back to exactly x
//   ("50", "0.25", "2.8346457", "-45", "1e+20"); "0" for both zeros; "NaN",
//   "INF", "-INF" for the non-finite values;
// - appendRoundTripDigits: the same shortest digits appended to `out` as
//   C++ writes them, "-0", "nan" and "inf" included (transcripts of drawing
//   calls, where a negative zero is worth seeing);
// - val: the leading number of the text, '.' as separator, after leading
//   blanks; 0 when the text does not begin with a number.
std::string roundTripText(double x);
void appendRoundTripDigits(std::string& out, double x);
double val(std::string_view text);

// Numbers shown to the engineer with the locale's decimal separator, apart
// from the masks below:
// - localeSignificantText: at most `digits` significant digits, the shorter
//   of the fixed and scientific forms (15 digits show 3 × 0.7 as 2.1);
//   "NaN", "INF" and "-INF" for the non-finite values;
// - localeFixedText: the shortest text that reads back exactly, never in
//   exponent form (an exponent's "+" would read as an operator when the
//   take-off puts the text back into an expression: 1e20 gives 21 digits),
//   "0" for both zeros, "NaN", "INF" and "-INF" for the non-finite values.
std::string localeSignificantText(double x, int digits);
std::string localeFixedText(double x);

// Formats x with a number mask made of an optional leading '-', '#' or '0'
// digit places, and an optional '.' followed by '0' places (fixed decimals)
// or '#' places (decimals shown only when needed). The '.' of the mask prints
// as the locale's decimal separator. With a '-' in the mask a negative value
// gets a minus sign; a leading '#' prints no zero before the separator
// ("-#.00" gives ".35" for 0.35, "" for 0 with "-#"). The rounding works on
// the shortest decimal text that reads back as x, halves away from zero, so a
// value rounds as it was typed (0.285 gives ".29", 1.585 gives "1.59") and
// every finite value prints in full (1e308 gives a 1 and 308 zeros). NaN and
// infinities print as "NaN", "INF" and "-INF".
std::string formatMask(double x, std::string_view mask);

// formatMask with the mask "-#" followed by a '.' and `decimals` '0' places
// (none for 0 decimals), without building the mask.
std::string formatDecimals(double x, int decimals);

// The number toDouble(formatDecimals(x, decimals)) reads, worked out without
// the text: x rounded as it is shown. 0 for NaN and the infinities, which
// print as words.
double roundAsFormatted(double x, int decimals);

}  // namespace platform
