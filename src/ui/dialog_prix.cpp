#include "ui/dialog_prix.hpp"

#include "design/module1.hpp"
#include "ui/dialog_common.hpp"

using namespace platform;
using ui_dialogs::addControl;

DialogPrix::DialogPrix() : Dialog("DialogPrix") {
  setKind(WindowKind::Modal);
  setTitle("Untitled");
  setSize(265, 134);
  setResizable(false);
  setCloseBox(false);
  int order = 0;
  staticText1_ = &addControl<StaticText>(*this, order, "StaticText1", 15, 23, 157, 16);
  staticText1_->setText("Prix du béton en F/m3 =");
  editField1_ = &addControl<EditField>(*this, order, "EditField1", 170, 20, 80, 22);
  staticText2_ = &addControl<StaticText>(*this, order, "StaticText2", 15, 51, 157, 16);
  staticText2_->setText("Prix des aciers en F/kg =");
  editField2_ = &addControl<EditField>(*this, order, "EditField2", 170, 48, 80, 22);
  pushButton1_ = &addControl<PushButton>(*this, order, "PushButton1", 41, 101, 75, 20);
  pushButton1_->setCaption("D'accord");
  pushButton1_->setDefault(true);
  pushButton2_ = &addControl<PushButton>(*this, order, "PushButton2", 147, 101, 75, 20);
  pushButton2_->setCaption("Annuler");
  pushButton2_->setCancel(true);
  pushButton1_->onAction = [this] { PushButton1_Action(); };
  pushButton2_->onAction = [this] { PushButton2_Action(); };
}

void DialogPrix::Event_Open() {
  editField1_->setText(rtoa(static_cast<double>(Module1().PrixB), 0));
  editField1_->setSelLength(255);
  editField2_->setText(rtoa(static_cast<double>(Module1().PrixA), 0));
}

void DialogPrix::PushButton1_Action() {
  // A price is a sum of money: a negative one would price every foundation
  // below nothing. Prices are whole francs, as they are kept: a price typed
  // with a fraction is refused, never stored without it; an empty one is
  // no price, never stored as 0.
  using ui_dialogs::captionName, ui_dialogs::kPrice;
  const auto prices = ui_dialogs::readFields(
      {{editField1_, captionName(*staticText1_), kPrice}, {editField2_, captionName(*staticText2_), kPrice}});
  if (!prices) return;
  Module1().PrixB = ui_dialogs::storedInteger((*prices)[0]);
  Module1().PrixA = ui_dialogs::storedInteger((*prices)[1]);
  hide();
}

void DialogPrix::PushButton2_Action() { hide(); }

namespace {
ui_dialogs::SingleDialog<DialogPrix> prixInstance;
}

DialogPrix& dialogPrix() { return prixInstance.get(); }
void resetDialogPrix() { prixInstance.reset(); }
void showDialogPrix() { ui_dialogs::showAndClose(&dialogPrix); }
