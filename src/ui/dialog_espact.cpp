#include "ui/dialog_espact.hpp"

#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "ui/dialog_common.hpp"

using namespace platform;
using ui_dialogs::addControl;

DialogEspact::DialogEspact() : Dialog("DialogEspact") {
  setKind(WindowKind::Modal);
  setTitle("Untitled");
  setSize(334, 146);
  setResizable(false);
  setCloseBox(false);
  int order = 0;
  staticText1_ = &addControl<StaticText>(*this, order, "StaticText1", 18, 26, 85, 42);
  staticText1_->setText("Espacement\rdes aciers");
  staticText1_->setMultiline(true);
  radioButton1_ = &addControl<RadioButton>(*this, order, "RadioButton1", 103, 41, 54, 20);
  radioButton1_->setCaption("libre");
  radioButton2_ = &addControl<RadioButton>(*this, order, "RadioButton2", 103, 68, 59, 20);
  radioButton2_->setCaption("fixé à");
  staticText2_ = &addControl<StaticText>(*this, order, "StaticText2", 169, 26, 85, 42);
  staticText2_->setText("mais avec un\rminimum de");
  staticText2_->setMultiline(true);
  editField1_ = &addControl<EditField>(*this, order, "EditField1", 261, 39, 38, 22);
  editField2_ = &addControl<EditField>(*this, order, "EditField2", 169, 67, 38, 22);
  staticText3_ = &addControl<StaticText>(*this, order, "StaticText3", 214, 70, 25, 16);
  staticText3_->setText("cm");
  staticText4_ = &addControl<StaticText>(*this, order, "StaticText4", 305, 42, 25, 16);
  staticText4_->setText("cm");
  pushButton1_ = &addControl<PushButton>(*this, order, "PushButton1", 60, 113, 75, 20);
  pushButton1_->setCaption("D'accord");
  pushButton1_->setDefault(true);
  pushButton2_ = &addControl<PushButton>(*this, order, "PushButton2", 203, 113, 75, 20);
  pushButton2_->setCaption("Annuler");
  pushButton2_->setCancel(true);
  pushButton1_->onAction = [this] { PushButton1_Action(); };
  pushButton2_->onAction = [this] { PushButton2_Action(); };
}

void DialogEspact::Event_Open() {
  const bool freeSpacing = Module1().Espact_libre;
  radioButton1_->setValue(freeSpacing);
  radioButton2_->setValue(!freeSpacing);
  editField1_->setText(rtoa(static_cast<double>(Module1().Stmi), 0));
  editField1_->setSelLength(255);
  editField2_->setText(rtoa(static_cast<double>(Module1().Espact_utilisateur), 0));
}

void DialogEspact::PushButton1_Action() {
  // Spacings are whole centimetres, as they are kept: a spacing typed with
  // a fraction is refused, never stored without it. Bars stand at least
  // the minimum apart, in either mode (a pile cap's hoops and grid keep to
  // it): a minimum of 0 would let them touch, so it is at least 1 cm, as an
  // empty field is no minimum. The fixed-spacing bar choice divides a side
  // by the fixed spacing: with "fixé à" it must be at least 1 cm. With
  // "libre" that spacing is not used and may be 0.
  using ui_dialogs::kWholeIntegerAtLeastOne, ui_dialogs::kWholeNonNegativeInteger;
  const bool fixedMode = radioButton2_->value();
  const auto spacings =
      ui_dialogs::readFields({{editField1_, "Espacement des aciers, minimum", kWholeIntegerAtLeastOne},
                              {editField2_, "Espacement des aciers, fix\u00e9 \u00e0",
                               fixedMode ? kWholeIntegerAtLeastOne : kWholeNonNegativeInteger}});
  if (!spacings) return;
  Module1().Espact_libre = radioButton1_->value();
  Module1().Stmi = ui_dialogs::storedInteger((*spacings)[0]);
  Module1().Espact_utilisateur = ui_dialogs::storedInteger((*spacings)[1]);
  hide();
}

void DialogEspact::PushButton2_Action() { hide(); }

namespace {
ui_dialogs::SingleDialog<DialogEspact> espactInstance;
}

DialogEspact& dialogEspact() { return espactInstance.get(); }
void resetDialogEspact() { espactInstance.reset(); }
void showDialogEspact() { ui_dialogs::showAndClose(&dialogEspact); }
