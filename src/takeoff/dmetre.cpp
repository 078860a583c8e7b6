/*
 * Builds the modal question about unsaved take-off rows and keeps one instance in a function-local
 * static. dMetre() creates and opens a new one when none exists or the last one was closed. Each
 * button stores its number in N_Button and hides the window, which ends the block of showModal.
 * resetDMetre destroys the instance.
 */
#include "takeoff/dmetre.hpp"

#include <memory>

namespace {

std::unique_ptr<DMetre>& instance() {
  static std::unique_ptr<DMetre> d;
  return d;
}

template <class T>
T& make(platform::Window& w, const char* name, int left, int top, int width, int height, int tab) {
  T& c = w.add<T>(name, left, top, width, height);
  c.setTabIndex(tab);
  return c;
}

}  // namespace

DMetre::DMetre()
    : platform::Window("DMetre"),
      StaticText1(make<platform::StaticText>(*this, "StaticText1", 13, 11, 277, 22, 0)),
      StaticText2(make<platform::StaticText>(*this, "StaticText2", 13, 38, 94, 16, 1)),
      PushButton1(make<platform::PushButton>(*this, "PushButton1", 74, 71, 150, 20, 2)),
      PushButton2(make<platform::PushButton>(*this, "PushButton2", 74, 104, 150, 20, 3)),
      PushButton3(make<platform::PushButton>(*this, "PushButton3", 74, 138, 150, 20, 4)),
      PushButton4(make<platform::PushButton>(*this, "PushButton4", 74, 172, 150, 20, 5)) {
  setKind(platform::WindowKind::Modal);
  setSize(293, 204);
  setResizable(false);
  // Without a close box, the inherited cancelClose keeps the question open against the window
  // manager's close control, so only the four buttons end it.
  setCloseBox(false);
  setMinimizeBox(false);
  StaticText1.setText("Le métré a été modifié et non sauvegardé !");
  StaticText2.setText("Voulez-vous :");
  PushButton1.setCaption("L'enregistrer");
  // Return presses PushButton1 through keyDown, and no button is a cancel button, so Escape
  // presses nothing.
  PushButton1.setDefault(true);
  PushButton2.setCaption("L'enregistrer sous");
  PushButton3.setCaption("L'abandonner");
  PushButton4.setCaption("L'imprimer");
  PushButton1.onAction = [this] { answer(1); };
  PushButton2.onAction = [this] { answer(2); };
  PushButton3.onAction = [this] { answer(3); };
  PushButton4.onAction = [this] { answer(4); };
}

void DMetre::answer(int n) {
  N_Button = n;
  hide();
}

DMetre& dMetre() {
  auto& d = instance();
  // A hidden instance that was not closed is reused as it is, still holding its last N_Button.
  if (!d || d->isClosed()) {
    d = std::make_unique<DMetre>();
    d->open();
  }
  return *d;
}

void resetDMetre() { instance().reset(); }
