#pragma once
// What the option dialogs and the manual reinforcement dialog share: the
// single instance behind each dialog's accessor, the opener's three steps,
// and the reading of a typed number.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/backend.hpp"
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
// buttons hides it), then get it again and close it.
template <class D>
void showAndClose(D& (*accessor)()) {
  accessor().showModal();
  accessor().close();
}

// A typed number, read by the locale-aware conversion (empty text reads 0).
inline double typedNumber(const platform::EditField& f) { return platform::toDouble(f.text()); }

// A typed number cut toward zero to an integer; a huge or non-numeric entry
// saturates instead of being undefined.
inline std::int64_t typedInteger(const platform::EditField& f) { return platform::truncToInt(typedNumber(f)); }

// A dialog stores no number that is not finite (typed as "1e400", read as
// infinite; cut to an integer it would pass for the largest one): when a
// field holds one, the dialog beeps and stays open for a correction, storing
// nothing. True when every field reads a finite number.
inline bool typedFinite(std::initializer_list<const platform::EditField*> fields) {
  for (const platform::EditField* f : fields) {
    if (!std::isfinite(typedNumber(*f))) {
      platform::backend().beep();
      return false;
    }
  }
  return true;
}

// Creates a control with its creation order as its tab order.
template <class T>
T& addControl(platform::Window& w, int& order, std::string name, int left, int top, int width, int height,
              int index = -1) {
  T& c = w.add<T>(std::move(name), left, top, width, height, index);
  c.setTabIndex(order++);
  return c;
}

}  // namespace ui_dialogs
