#pragma once
// The take-off's entry fields accept a small arithmetic expression: numbers
// joined by "+", "-", "*" and "/", with parentheses. These are pure
// text-to-text functions; they never fail and never ask anything.
#include <optional>
#include <string>
#include <string_view>

namespace takeoff {

// Reads a number as the engineer types it (platform::toDouble), except that
// the texts of the non-finite values read back as those values, also with
// a sign before them ("+INF", "-NaN": a sign before a group's value), so a
// division by zero stays visible instead of turning into 0.
double readShownNumber(std::string_view text);

// The value of a text that holds no parenthesis, written by
// platform::localeFixedText.
// Products and quotients bind tighter than sums; the text is read from the
// right, so the rounding follows that order ("3/5" is 0.6000000000000001).
// Where two operator characters meet, a sign right after the first signs
// the operand that follows ("5*-3" is -15, "5--3" is 8), as the value of a
// negative group does when it takes the group's place ("5-(0-3)").
std::string Calc(std::string_view s);

// The value of an entry field, formatted by rtoa with `decimals` decimals.
// Every character but "+-*/.,0123456789()" is dropped first; then each group
// is replaced by its value, the group closed by the leftmost ")" first. The
// time grows in proportion to the length of the entry. A field that holds
// just "INF", "-INF" or "NaN", as a non-finite value is shown, keeps that
// value, so editing or re-evaluating a row does not turn it into 0.
std::string Calcul(std::string_view s, int decimals);

// The number Calcul formats: the value of the entry before its rounding to
// the field's decimals.
double entryValue(std::string_view s);

// Whether an entry is an expression the take-off takes: numbers joined by
// "+", "-", "*" and "/", a sign at the start of the entry or of a group and
// after "*" or "/", groups in parentheses that close, blanks between them,
// and a unit after the expression ("12 kg", "2,5 m3", "0,5 m³", "12,5 ml":
// one of kg, t, m, ml, m2, m3, m², m³). Each number is read as a number field
// reads a plain number (platform::readNumberLiteral): "1e3" is a thousand,
// "1e400" is no number. Empty or blank, the entry reads 0. Any other
// character within it ("3 x 4"), blanks within a number ("1 000"), a
// missing or doubled operator ("2(3+4)", "5+", "5--3") or a group left open
// is not taken: dropping it or reading on would give a number nobody typed.
bool wellFormedEntry(std::string_view s);

// The value the entry line takes from a field: a well-formed entry whose
// numbers, groups and every step of the work are finite. None otherwise: a
// division by zero anywhere ("1/(1/0)" as much as "1/0") gives no value.
// The operations run in Calcul's order.
std::optional<double> takenValue(std::string_view s);

// The count of a row as the list shows it: a whole number in full, any
// other with at most 15 significant digits, so that the noise of binary
// arithmetic goes ("3*4,2" is 12,6) and a typed number shows as typed
// ("12,5"); never in exponent form, the locale's decimal separator.
std::string countText(double x);

}  // namespace takeoff
