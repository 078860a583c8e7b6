/*
 * Builds a fixed-size modal window of 13 check boxes captioned 6 to 40 and keeps them in step with
 * Module1().AD slots 1 to 13. Opening ticks each box whose slot is above zero. The first button
 * writes each ticked box's caption as a whole number into its slot, and zero for an unticked box,
 * then hides the window; the second button only hides it. One instance held by SingleDialog is
 * reached through dialogADispo, dropped by resetDialogADispo and shown by showDialogADispo.
 */
#include "ui/dialog_adispo.hpp"

#include "design/module1.hpp"
#include "ui/dialog_common.hpp"

using namespace platform;
using ui_dialogs::addControl;

namespace {

// Index 0 is empty, so box i takes kCaptions[i] directly for i from 1 to 13.
constexpr const char* kCaptions[14] = {"", "6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "40"};

}  // namespace

DialogADispo::DialogADispo() : Dialog("DialogADispo") {
  setKind(WindowKind::Modal);
  setTitle("Untitled");
  setSize(256, 153);
  setResizable(false);
  setCloseBox(false);
  int order = 0;
  // Box i sits on a grid of five columns and three rows; the label comes
  // second in the creation order.
  auto addBox = [&](int i) {
    // Box 7 lands in column 6 % 5 = 1 and row 6 / 5 = 1, so at left 69 and top 64; box 13 lands at
    // left 113 and top 87.
    CheckBox& b =
        addControl<CheckBox>(*this, order, "BADispo", 25 + 44 * ((i - 1) % 5), 41 + 23 * ((i - 1) / 5), 40, 20, i);
    b.setCaption(kCaptions[i]);
    badispo_.set(i, &b);
  };
  addBox(1);
  staticText1_ = &addControl<StaticText>(*this, order, "StaticText1", 66, 13, 139, 16);
  staticText1_->setText("Aciers disponibles :");
  for (int i = 2; i <= 13; ++i) addBox(i);
  pushButton1_ = &addControl<PushButton>(*this, order, "PushButton1", 40, 122, 75, 20);
  pushButton1_->setCaption("D'accord");
  pushButton1_->setDefault(true);
  pushButton2_ = &addControl<PushButton>(*this, order, "PushButton2", 143, 120, 75, 20);
  pushButton2_->setCaption("Annuler");
  pushButton2_->setCancel(true);
  pushButton1_->onAction = [this] { PushButton1_Action(); };
  pushButton2_->onAction = [this] { PushButton2_Action(); };
}

void DialogADispo::Event_Open() {
  for (int i = 1; i <= 13; ++i) badispo_(i).setValue(Module1().AD[i] > 0);
}

void DialogADispo::PushButton1_Action() {
  for (int i = 1; i <= 13; ++i) {
    CheckBox& b = badispo_(i);
    // A ticked box captioned "25" stores 25.
    Module1().AD[i] = b.value() ? truncToInt(toDouble(b.caption())) : 0;
  }
  hide();
}

void DialogADispo::PushButton2_Action() { hide(); }

namespace {
ui_dialogs::SingleDialog<DialogADispo> adispoInstance;
}

DialogADispo& dialogADispo() { return adispoInstance.get(); }
void resetDialogADispo() { adispoInstance.reset(); }
void showDialogADispo() { ui_dialogs::showAndClose(&dialogADispo); }
