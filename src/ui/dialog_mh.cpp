/*
 * Builds and runs the dialog for footings under a moment or a horizontal force: a check box for
 * passive earth pressure and a field for the soil/footing friction coefficient. Event_Open copies
 * Module1's Fl_Butee_sur_H and Coef_frot into the controls. The OK action writes both back only
 * once the field passes. A SingleDialog keeps the one instance, which showDialogMH shows modally
 * and then closes.
 */
#include "ui/dialog_mh.hpp"

#include "design/module1.hpp"
#include "ui/dialog_common.hpp"

using namespace platform;
using ui_dialogs::addControl;

DialogMH::DialogMH() : Dialog("DialogMH") {
  setKind(WindowKind::Modal);
  setTitle("Untitled");
  setSize(270, 176);
  setResizable(false);
  setCloseBox(false);
  int order = 0;
  checkBox1_ = &addControl<CheckBox>(*this, order, "CheckBox1", 31, 14, 205, 19);
  checkBox1_->setCaption("Prise en compte de la butée.");
  staticText1_ = &addControl<StaticText>(*this, order, "StaticText1", 31, 106, 127, 20);
  staticText1_->setText("Coef. de frottement\rterre / massif =");
  staticText1_->setMultiline(true);
  editField1_ = &addControl<EditField>(*this, order, "EditField1", 168, 104, 57, 22);
  pushButton1_ = &addControl<PushButton>(*this, order, "PushButton1", 40, 143, 75, 20);
  pushButton1_->setCaption("D'accord");
  pushButton1_->setDefault(true);
  pushButton2_ = &addControl<PushButton>(*this, order, "PushButton2", 159, 143, 75, 20);
  pushButton2_->setCaption("Annuler");
  pushButton2_->setCancel(true);
  staticText2_ = &addControl<StaticText>(*this, order, "StaticText2", 14, 38, 245, 55);
  staticText2_->setText(
      "ATTENTION, pour tenir compte de la butée, le massif doit être coulé à pleine fouille et entièrement dans le "
      "bon sol.");
  staticText2_->setMultiline(true);
  pushButton1_->onAction = [this] { PushButton1_Action(); };
  pushButton2_->onAction = [this] { PushButton2_Action(); };
}

void DialogMH::Event_Open() {
  checkBox1_->setValue(Module1().Fl_Butee_sur_H);
  editField1_->setText(rtoa(Module1().Coef_frot, 2));
  editField1_->setSelLength(255);
}

void DialogMH::PushButton1_Action() {
  // A friction coefficient is never negative.
  const auto friction =
      ui_dialogs::readFields({{editField1_, ui_dialogs::captionName(*staticText1_), ui_dialogs::kNonNegative}});
  if (!friction) return;
  Module1().Fl_Butee_sur_H = checkBox1_->value();
  // Stored as read, with its fraction, unlike the whole-number fields of the other option dialogs.
  Module1().Coef_frot = friction->front();
  hide();
}

// Hides without writing back; the edited controls are dropped when the opener closes the instance.
void DialogMH::PushButton2_Action() { hide(); }

namespace {
ui_dialogs::SingleDialog<DialogMH> mhInstance;
}

DialogMH& dialogMH() { return mhInstance.get(); }
void resetDialogMH() { mhInstance.reset(); }
void showDialogMH() { ui_dialogs::showAndClose(&dialogMH); }
