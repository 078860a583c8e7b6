#pragma once
// The take-off's entry fields accept a small arithmetic expression: numbers
// joined by "+", "-", "*" and "/", with parentheses, and a unit after them.
// These are pure functions of the text: they ask nothing and show nothing.
// An entry that is not such an expression, or whose work is not finite,
// gives no value, and the entry line names the field instead of adding a
// row.
#include <optional>
#include <string>
#include <string_view>

namespace takeoff {

// Reads a number the take-off shows (a row's cell, a total, the ratio) as
// platform::toDouble does, except that "INF", "-INF" and "NaN", as rtoa
// shows a total or a ratio beyond the doubles, read back as those values,
// so that the file writes what the window shows instead of 0.
double readShownNumber(std::string_view text);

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
// Each group is worked out first, the one closed first first, and stands
// in the expression as its value's shortest text, which reads back as that
// value. Within a group, products and quotients bind tighter than sums; the
// operations run from the right: a term's factor is built from its last
// operand to its first, and the terms are added from the last to the first,
// so the rounding follows that order: "3/5" is 3 × (1 / 5),
// 0.6000000000000001; "0.3+0.2+0.1" is (0.1 + 0.2) + 0.3,
// 0.6000000000000001, where "0.1+0.2+0.3" is 0.6. The time grows in
// proportion to the length of the entry.
std::optional<double> takenValue(std::string_view s);

// The count of a row as the list shows it: a whole number in full, any
// other with at most 15 significant digits, so that the noise of binary
// arithmetic goes ("3*4,2" is 12,6) and a typed number shows as typed
// ("12,5"); never in exponent form, the locale's decimal separator.
std::string countText(double x);

// A value a row keeps as it was confirmed (the steel mass of one footing):
// the value with the noise of binary arithmetic dropped as countText drops
// it, written as rtoa writes it with `decimals` decimals when they hold it
// ("45,300", the entry line's pre-filled "3,263") and with every decimal it
// has when they do not ("12,3456"); never in exponent form. Read back, the
// text is the value the row counts.
std::string confirmedText(double x, int decimals);

}  // namespace takeoff
