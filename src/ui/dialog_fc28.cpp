#include "ui/dialog_fc28.hpp"

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "ui/dialog_common.hpp"
#include "ui/menu_bar.hpp"

using namespace platform;
using ui_dialogs::addControl;

DialogFc28::DialogFc28() : Dialog("DialogFc28") {
  setKind(WindowKind::Modal);
  setTitle("Untitled");
  setSize(193, 93);
  setResizable(false);
  setCloseBox(false);
  int order = 0;
  staticText1_ = &addControl<StaticText>(*this, order, "StaticText1", 31, 24, 48, 16);
  staticText1_->setText("Fc28 =");
  editField1_ = &addControl<EditField>(*this, order, "EditField1", 84, 21, 35, 22);
  staticText2_ = &addControl<StaticText>(*this, order, "StaticText2", 128, 24, 33, 16);
  staticText2_->setText("MPa");
  pushButton1_ = &addControl<PushButton>(*this, order, "PushButton1", 15, 61, 75, 20);
  pushButton1_->setCaption("D'accord");
  pushButton1_->setDefault(true);
  pushButton2_ = &addControl<PushButton>(*this, order, "PushButton2", 104, 61, 75, 20);
  pushButton2_->setCaption("Annuler");
  pushButton2_->setCancel(true);
  pushButton1_->onAction = [this] { PushButton1_Action(); };
  pushButton2_->onAction = [this] { PushButton2_Action(); };
}

void DialogFc28::Event_Open() {
  editField1_->setText(rtoa(static_cast<double>(BAEL().Fc28), 0));
  editField1_->setSelLength(255);
}

void DialogFc28::PushButton1_Action() {
  // No concrete can be designed with a strength below 1 MPa. The strength
  // is a whole number of MPa, as it is kept: one typed with a fraction is
  // refused, never stored without it.
  const auto strength = ui_dialogs::readFields(
      {{editField1_, ui_dialogs::captionName(*staticText1_), ui_dialogs::kWholeIntegerAtLeastOne}});
  if (!strength) return;
  BAEL().Fc28 = ui_dialogs::storedInteger(strength->front());
  // Whatever was typed, even 20, 25 or 30, the strength now comes from this
  // dialog, so the mark goes to "Autre...".
  Beton20().setChecked(false);
  Beton25().setChecked(false);
  Beton30().setChecked(false);
  BetonAutre().setChecked(true);
  hide();
}

void DialogFc28::PushButton2_Action() { hide(); }

namespace {
ui_dialogs::SingleDialog<DialogFc28> fc28Instance;
}

DialogFc28& dialogFc28() { return fc28Instance.get(); }
void resetDialogFc28() { fc28Instance.reset(); }
void showDialogFc28() { ui_dialogs::showAndClose(&dialogFc28); }
