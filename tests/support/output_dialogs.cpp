/*
 * Registers handlers on the headless back end that answer three modal dialogs, found by name, each
 * time they open: the error box, the manual bar choice and the starter-bar dialog. Each handler
 * closes its dialog by pushing its first button.
 */
#include "support/output_dialogs.hpp"

#include "design/erreur.hpp"
#include "platform/headless/headless_backend.hpp"
#include "ui/dialog_attentes.hpp"
#include "ui/dialog_choix_acier_manuel.hpp"

namespace testsupport {

void answerOutputDialogs(platform::HeadlessBackend& hb, const StarterBars& starters,
                         std::function<void(const std::string&)> onError, std::function<void()> onRefused) {
  hb.alwaysModal("DialErreur", [onError](platform::Window& box) {
    auto& d = static_cast<DialErreur&>(box);
    if (onError) onError(d.StaticText1().text());
    d.PushButton1().push();
  });
  hb.alwaysModal("DialogChoixAcierManuel", [onRefused](platform::Window& box) {
    auto& d = static_cast<DialogChoixAcierManuel&>(box);
    // Pushing the button can leave the dialog open when the choice is refused; then onRefused is
    // called and the dialog is hidden, so the run goes on.
    d.PushButton1().push();
    if (d.isVisible()) {
      if (onRefused) onRefused();
      d.hide();
    }
  });
  // starters is captured by reference and read at each showing, so the caller's value must outlive
  // every later dialog.
  hb.alwaysModal("DialogAttentes", [&starters](platform::Window& box) {
    auto& d = static_cast<DialogAttentes&>(box);
    auto put = [](platform::EditField& field, const std::string& text) {
      // Empty texts and disabled fields are left as the dialog shows them.
      if (!text.empty() && field.enabled()) field.setText(text);
    };
    put(d.EditField1(), starters.count);
    put(d.EditField2(), starters.diameter);
    put(d.EditField3(), starters.height);
    put(d.EditField4(), starters.length);
    d.CheckBox1().setValue(starters.hooked);
    d.PushButton1().push();
  });
}

}  // namespace testsupport
