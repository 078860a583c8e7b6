/*
 * Builds the movable modal window for a count, a diameter, a height and a length, plus one check
 * box, and moves these values between Module1().At slots 1 to 4 and Module1().Fl_Cros. Event_Open
 * fills the fields from the table each time the window opens. The button checks the count first
 * and then the other three fields; it writes back only when every field passes, then hides the
 * window. Tervane::Choix_Attentes shows the single instance through showAndClose and returns what
 * that call reports.
 */
#include "ui/dialog_attentes.hpp"

#include "design/module1.hpp"
#include "ui/dialog_common.hpp"
#include "ui/tervane.hpp"

using namespace platform;
using ui_dialogs::addControl;

DialogAttentes::DialogAttentes() : Dialog("DialogAttentes") {
  setKind(WindowKind::MovableModal);
  setTitle("Attentes poteau");
  setSize(264, 198);
  setResizable(false);
  setCloseBox(false);
  int order = 0;
  auto label = [&](const char* name, int left, int top, int width, const char* text) {
    StaticText& s = addControl<StaticText>(*this, order, name, left, top, width, 20);
    s.setText(text);
    return &s;
  };
  staticText1_ = label("StaticText1", 24, 20, 60, "Nombre =");
  editField1_ = &addControl<EditField>(*this, order, "EditField1", 163, 19, 55, 22);
  staticText2_ = label("StaticText2", 24, 48, 73, "Diamètre =");
  editField2_ = &addControl<EditField>(*this, order, "EditField2", 163, 47, 55, 22);
  staticText3_ = label("StaticText3", 24, 76, 116, "Hauteur poteau =");
  editField3_ = &addControl<EditField>(*this, order, "EditField3", 163, 75, 55, 22);
  staticText4_ = label("StaticText4", 24, 104, 132, "Longueur attentes =");
  editField4_ = &addControl<EditField>(*this, order, "EditField4", 163, 103, 55, 22);
  staticText5_ = label("StaticText5", 222, 76, 20, "m");
  staticText6_ = label("StaticText6", 222, 104, 20, "m");
  checkBox1_ = &addControl<CheckBox>(*this, order, "CheckBox1", 162, 129, 80, 20);
  checkBox1_->setCaption("crossées");
  pushButton1_ = &addControl<PushButton>(*this, order, "PushButton1", 99, 164, 75, 20);
  pushButton1_->setCaption("D'accord");
  pushButton1_->setDefault(true);
  pushButton1_->onAction = [this] { PushButton1_Action(); };
}

void DialogAttentes::Event_Open() {
  auto& at = Module1().At;
  // Zero decimals for the count and the diameter, three for the height and two for the length.
  editField1_->setText(rtoa(at[1], 0));
  // Selects the count's text, up to 255 characters, so typing replaces it.
  editField1_->setSelLength(255);
  editField2_->setText(rtoa(at[2], 0));
  // The screen shows the column height before the bar length; the table
  // holds them the other way round.
  editField3_->setText(rtoa(at[4], 3));
  editField4_->setText(rtoa(at[3], 2));
  // A condensed schedule and a pile cap draw no column: no height to give.
  if (tervane().CheckBox1.value() || isPileCap(tervane().foundationKind())) {
    editField3_->setText("");
    editField3_->setEnabled(false);
  }
  // Only ever ticks the box; when Fl_Cros is false the box keeps whatever state it already has.
  if (Module1().Fl_Cros) checkBox1_->setValue(true);
}

void DialogAttentes::PushButton1_Action() {
  using ui_dialogs::captionName;
  // A whole number of bars, each of a diameter the schedule can list (none
  // without bars), and lengths that are not negative.
  const auto count = ui_dialogs::readFields({{editField1_, captionName(*staticText1_), ui_dialogs::kCount}});
  // Returning here skips hide(), so the window stays open on a refused count.
  if (!count) return;
  // The count decides the diameter rule. A count of 0 takes kDiameterOrNone and any other count
  // takes kAvailableDiameter, so the count must be read before this call.
  const auto rest =
      ui_dialogs::readFields({{editField2_, captionName(*staticText2_),
                               count->front() == 0 ? ui_dialogs::kDiameterOrNone : ui_dialogs::kAvailableDiameter},
                              {editField3_, captionName(*staticText3_), ui_dialogs::kNonNegative},
                              {editField4_, captionName(*staticText4_), ui_dialogs::kNonNegative}});
  if (!rest) return;
  auto& at = Module1().At;
  at[1] = count->front();
  // The results come back in list order: [0] is the diameter, [1] is the height from field 3 and
  // [2] is the length from field 4.
  at[2] = (*rest)[0];
  // The height goes to slot 4 and the length to slot 3, matching the order Event_Open reads them
  // in.
  at[4] = (*rest)[1];
  at[3] = (*rest)[2];
  Module1().Fl_Cros = checkBox1_->value();
  hide();
}

namespace {
ui_dialogs::SingleDialog<DialogAttentes> attentesInstance;
}

DialogAttentes& dialogAttentes() { return attentesInstance.get(); }
void resetDialogAttentes() { attentesInstance.reset(); }

bool Tervane::Choix_Attentes() { return ui_dialogs::showAndClose(&dialogAttentes); }
