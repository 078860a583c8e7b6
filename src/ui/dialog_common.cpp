/*
 * Implements the value rules of the Takes entries, the caption-to-name cleanup, the field reader
 * and the dialogs' shared cancel path. readFields reads each field through
 * platform::readTypedNumber and tests the number with the entry's accepts rule and refusesEmpty
 * flag. At the first failure, refusalMessage words the refusal and refuseField shows it. Dialog
 * turns Escape and the close control into cancel.
 */
#include "ui/dialog_common.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "platform/numbers.hpp"

namespace ui_dialogs {

namespace {

// 2^53: beyond it a double no longer holds every whole number.
constexpr double kExactWholeLimit = 9007199254740992.0;

}  // namespace

bool anyNumber(double) { return true; }
bool nonNegative(double x) { return x >= 0; }
// The bound is tested before the fraction: 7.0 passes, 7.5 fails on trunc, and 2^53 + 2 fails on
// the bound, which beyondWholeCounts then reports as too large.
bool wholeNonNegative(double x) { return x >= 0 && x <= kExactWholeLimit && x == std::trunc(x); }
bool nonNegativeInteger(double x) { return x >= 0 && platform::withinIntegers(x); }
bool wholeNonNegativeInteger(double x) { return nonNegativeInteger(x) && x == std::trunc(x); }
bool integerAtLeastOne(double x) { return x >= 1 && platform::withinIntegers(x); }
bool wholeIntegerAtLeastOne(double x) { return integerAtLeastOne(x) && x == std::trunc(x); }

bool availableDiameter(double x) {
  const auto& ad = Module1().AD;
  // Entry 0 of AD is never compared and zero entries are skipped, so 0 never matches;
  // availableDiameterOrNone admits it on its own.
  for (std::size_t k = 1; k < ad.size(); ++k)
    if (ad[k] != 0 && x == static_cast<double>(ad[k])) return true;
  return false;
}

bool availableDiameterOrNone(double x) { return x == 0 || availableDiameter(x); }

bool beyondWholeCounts(double x) { return x > kExactWholeLimit; }
bool beyondIntegers(double x) { return x >= platform::kIntegerLimit; }

namespace {

// The text without the blanks and no-break spaces around it.
std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kNbsp = "\u00a0";
  // Repeats until neither end holds a blank, tab or no-break space, so mixed runs such as tab,
  // no-break space, blank are all removed.
  while (true) {
    if (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
      s.remove_prefix(1);
    else if (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
      s.remove_suffix(1);
    else if (s.starts_with(kNbsp))
      s.remove_prefix(kNbsp.size());
    else if (s.ends_with(kNbsp))
      s.remove_suffix(kNbsp.size());
    else
      return s;
  }
}

}  // namespace

std::string captionName(const platform::StaticText& caption) {
  std::string_view s = trimmed(caption.text());
  if (s.ends_with('=') || s.ends_with(':')) s.remove_suffix(1);
  // A caption on two lines names the field on one.
  std::string name(trimmed(s));
  // E.g. "Coef. de frottement\rterre / massif =" gives "Coef. de frottement terre / massif".
  for (char& c : name)
    if (c == '\r' || c == '\n') c = ' ';
  return name;
}

std::optional<std::vector<double>> readFields(const std::vector<TypedField>& fields) {
  std::vector<double> values;
  values.reserve(fields.size());
  for (const TypedField& f : fields) {
    const std::optional<double> x = platform::readTypedNumber(f.field->text());
    const std::string& text = f.field->text();
    const bool empty = std::all_of(text.begin(), text.end(), platform::isTypedBlank);
    // Values already read are dropped on a refusal, so a caller stores every field or none.
    if (!x || !f.takes.accepts(*x) || (empty && f.takes.refusesEmpty)) {
      refuseField(*f.field, refusalMessage(f.name, f.takes, x));
      return std::nullopt;
    }
    values.push_back(*x);
  }
  return values;
}

std::string refusalMessage(std::string_view name, const Takes& takes, std::optional<double> typed) {
  // With kCount, a read 1e20 is held by beyondWholeCounts, so it is too large; -1 fails only
  // accepts, so it is incorrect.
  if (typed && takes.beyondHolding && takes.beyondHolding(*typed)) return tooLargeValueMessage(name, takes.phrase);
  return incorrectValueMessage(name, takes.phrase);
}

void refuseField(platform::EditField& field, const std::string& text) {
  showErrorText(text);
  // After the box, so that the dialog takes the focus back on the field.
  field.setSelLength(255);
  field.setFocus();
}

bool Dialog::Event_KeyDown(const std::string& key) {
  if (key != "Escape") return false;
  cancel();
  return true;
}

bool Dialog::cancelClose() {
  cancel();
  return true;
}

void Dialog::cancel() {
  if (platform::PushButton* b = cancelButton(); b && b->enabled()) {
    b->push();
    return;
  }
  // Reached only with no enabled cancel button; pushing that button leaves cancelled_ false.
  cancelled_ = true;
  hide();
}

}  // namespace ui_dialogs
