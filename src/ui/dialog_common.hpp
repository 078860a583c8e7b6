#pragma once
// What the option dialogs and the manual reinforcement dialog share: the
// single instance behind each dialog's accessor, the opener's three steps,
// the reading of typed numbers and the way out by Escape or the close
// control.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.hpp"
#include "platform/numbers.hpp"
#include "platform/window.hpp"

namespace ui_dialogs {

// The one live instance of a dialog class. The accessor creates it (controls,
// then the Open handler) when there is none or when the previous one has been
// closed: a closed dialog is gone, so every opening fills itself afresh from
// the design state.
template <class D>
class SingleDialog {
 public:
  D& get() {
    if (!instance_ || instance_->isClosed()) {
      instance_.reset();
      instance_ = std::make_unique<D>();
      instance_->open();
    }
    return *instance_;
  }
  void reset() { instance_.reset(); }

 private:
  std::unique_ptr<D> instance_;
};

// The opener's course: get the instance, show it modally (until one of its
// buttons, Escape or the close control hides it), then get it again and
// close it. True unless the dialog was cancelled without an "Annuler" of
// its own.
template <class D>
bool showAndClose(D& (*accessor)()) {
  accessor().showModal();
  const bool confirmed = !accessor().cancelled();
  accessor().close();
  return confirmed;
}

// What a typed number must be to be stored, and how a message says it.
// Integer values are whole numbers typed (12,7 is refused, never stored as
// 12) and must stay within the integers.
struct Takes {
  bool (*accepts)(double);
  const char* phrase;  // what the message says the field takes
  // The numbers refused only because the program cannot hold them (beyond
  // the integers, or beyond the whole numbers a double holds): their
  // message says the value is too large rather than naming a bound no
  // engineer would recognise. None for a field whose phrase gives its
  // bound.
  bool (*beyondHolding)(double) = nullptr;
  // An empty field reads as 0; a field for which 0 is no answer nobody
  // gave (a price) refuses it.
  bool refusesEmpty = false;
};
bool anyNumber(double);
bool nonNegative(double x);
bool wholeNonNegative(double x);         // a count
bool nonNegativeInteger(double x);       // cut to an integer ≥ 0
bool wholeNonNegativeInteger(double x);  // an integer ≥ 0, typed without a fraction
bool integerAtLeastOne(double x);        // cut to an integer ≥ 1
bool wholeIntegerAtLeastOne(double x);   // an integer ≥ 1, typed without a fraction
bool availableDiameter(double x);        // one of the diameters the bar choice may use
bool beyondWholeCounts(double x);        // beyond 2^53, where a double no longer holds every whole number
bool beyondIntegers(double x);           // at or beyond 2^63, where no 64-bit integer is
// A phrase says what the field takes in the engineer's terms. The upper
// limits of these rules are the program's, not the engineer's: they stay
// as checks and go unnamed (a refused value beyond them is "trop grande").
inline constexpr Takes kNonNegative{nonNegative, "un nombre positif ou nul"};
inline constexpr Takes kCount{wholeNonNegative, "un nombre entier positif ou nul", beyondWholeCounts};
inline constexpr Takes kWholeNonNegativeInteger{wholeNonNegativeInteger, "un nombre entier positif ou nul",
                                                beyondIntegers};
inline constexpr Takes kWholeIntegerAtLeastOne{wholeIntegerAtLeastOne,
                                               "un nombre entier sup\u00e9rieur ou \u00e9gal \u00e0 1", beyondIntegers};
// A price: whole, and typed.
inline constexpr Takes kPrice{wholeNonNegativeInteger, kWholeNonNegativeInteger.phrase, beyondIntegers, true};
inline constexpr Takes kAvailableDiameter{availableDiameter, "un des diam\u00e8tres disponibles"};
// A diameter of a group without bars may also be 0 (or empty).
bool availableDiameterOrNone(double x);
inline constexpr Takes kDiameterOrNone{availableDiameterOrNone, "un des diam\u00e8tres disponibles"};

// The name of a field as its caption shows it: the caption's text without
// the " =" or " :" that ends it and the blanks around it, on one line.
std::string captionName(const platform::StaticText& caption);

// A field to read, with its name and what it takes.
struct TypedField {
  platform::EditField* field;
  std::string name;
  Takes takes;
};

// Reads the fields in order by the one reading of typed numbers. At the
// first one that holds no number, or one that it does not take, the error
// box names it and says what it takes, the field gets the focus with its
// text selected, and there is no result: the dialog stores nothing and
// stays open. Otherwise the numbers read, in order.
std::optional<std::vector<double>> readFields(const std::vector<TypedField>& fields);

// The message that refuses a field's text: "Valeur trop grande" for a
// number refused only because it is beyond what the program holds,
// "Valeur incorrecte" otherwise (no number, or one the field does not
// take); both say what the field takes. `typed` is the number read, none
// when the text is not one.
std::string refusalMessage(std::string_view name, const Takes& takes, std::optional<double> typed);

// How a dialog refuses what a field holds: the error box shows the text,
// then the field gets the focus with its text selected. The dialog stores
// nothing and stays open.
void refuseField(platform::EditField& field, const std::string& text);

// A number read from a field that readFields took, cut toward zero.
inline std::int64_t storedInteger(double x) { return platform::truncToInt(x); }

// The dialogs of the design options, the starter bars and the manual bar
// choice: Escape and the window manager's close control always cancel
// them, whatever their fields hold, storing nothing. A dialog with an
// "Annuler" cancels through it; one without is hidden as cancelled, which
// its opener reads.
class Dialog : public platform::Window {
 public:
  using platform::Window::Window;
  bool cancelled() const { return cancelled_; }

 protected:
  bool Event_KeyDown(const std::string& key) override;
  bool cancelClose() override;

 private:
  void cancel();
  bool cancelled_ = false;
};

// Creates a control with its creation order as its tab order.
template <class T>
T& addControl(platform::Window& w, int& order, std::string name, int left, int top, int width, int height,
              int index = -1) {
  T& c = w.add<T>(std::move(name), left, top, width, height, index);
  c.setTabIndex(order++);
  return c;
}

}  // namespace ui_dialogs
