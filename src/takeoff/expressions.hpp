#pragma once
// The take-off's entry fields accept a small arithmetic expression: numbers
// joined by "+", "-", "*" and "/", with parentheses. These are pure
// text-to-text functions; they never fail and never ask anything.
#include <string>
#include <string_view>

namespace takeoff {

// Reads a number as the engineer types it (platform::toDouble), except that
// the three texts of the non-finite values read back as those values, so a
// division by zero stays visible instead of turning into 0.
double readShownNumber(std::string_view text);

// The value of a text that holds no parenthesis, written by
// platform::localeFixedText.
// Products and quotients bind tighter than sums; the text is read from the
// right, so the rounding follows that order ("3/5" is 0.6000000000000001).
// Where two operator characters meet, the right one is the operator and the
// left one ends the operand before it ("5+-3" is 5 minus 3), except that a
// sign right after "*" or "/" signs the operand that follows ("5*-3" is -15).
std::string Calc(std::string_view s);

// The value of an entry field, formatted by rtoa with `decimals` decimals.
// Every character but "+-*/.,0123456789()" is dropped first; then each group
// is replaced by its value, the group closed by the leftmost ")" first. The
// time grows in proportion to the length of the entry. A field that holds
// just "INF", "-INF" or "NaN", as a non-finite value is shown, keeps that
// value, so editing or re-evaluating a row does not turn it into 0.
std::string Calcul(std::string_view s, int decimals);

}  // namespace takeoff
