/*
 * Declares the manual reinforcement window. The constructor builds 39 labels, 9 fields and one
 * default button from a table, in tab order. Event_Open sizes the window per foundation kind,
 * retitles the groups, shows the required areas and fills the fields with the proposed bar groups.
 * Every field edit runs Calcul_Section to refresh the provided areas; an edit to field 1 also
 * copies its text into fields 3 and 5 for a two-pile cap. The button checks the fields and the bar
 * group rule, writes Module1().AI, and hides the window only when everything passes.
 */
#pragma once
// Manual reinforcement: the engineer types a bar count and diameter per bar
// group of the current foundation against the required steel areas.
#include <string>

#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "ui/dialog_common.hpp"

class DialogChoixAcierManuel : public ui_dialogs::Dialog {
 public:
  DialogChoixAcierManuel();

  // Controls by their names.
  platform::StaticText& StaticText1() const { return *staticTexts_[1]; }
  platform::StaticText& StaticText2() const { return *staticTexts_[2]; }
  platform::StaticText& StaticText3() const { return *staticTexts_[3]; }
  platform::StaticText& StaticText4() const { return *staticTexts_[4]; }
  platform::StaticText& StaticText5() const { return *staticTexts_[5]; }
  platform::StaticText& StaticText6() const { return *staticTexts_[6]; }
  platform::StaticText& StaticText7() const { return *staticTexts_[7]; }
  platform::StaticText& StaticText8() const { return *staticTexts_[8]; }
  platform::StaticText& StaticText9() const { return *staticTexts_[9]; }
  platform::StaticText& StaticText10() const { return *staticTexts_[10]; }
  platform::StaticText& StaticText11() const { return *staticTexts_[11]; }
  platform::StaticText& StaticText12() const { return *staticTexts_[12]; }
  platform::StaticText& StaticText13() const { return *staticTexts_[13]; }
  platform::StaticText& StaticText14() const { return *staticTexts_[14]; }
  platform::StaticText& StaticText15() const { return *staticTexts_[15]; }
  platform::StaticText& StaticText16() const { return *staticTexts_[16]; }
  platform::StaticText& StaticText17() const { return *staticTexts_[17]; }
  platform::StaticText& StaticText18() const { return *staticTexts_[18]; }
  platform::StaticText& StaticText19() const { return *staticTexts_[19]; }
  platform::StaticText& StaticText20() const { return *staticTexts_[20]; }
  platform::StaticText& StaticText21() const { return *staticTexts_[21]; }
  platform::StaticText& StaticText22() const { return *staticTexts_[22]; }
  platform::StaticText& StaticText23() const { return *staticTexts_[23]; }
  platform::StaticText& StaticText24() const { return *staticTexts_[24]; }
  platform::StaticText& StaticText25() const { return *staticTexts_[25]; }
  platform::StaticText& StaticText26() const { return *staticTexts_[26]; }
  platform::StaticText& StaticText27() const { return *staticTexts_[27]; }
  platform::StaticText& StaticText28() const { return *staticTexts_[28]; }
  platform::StaticText& StaticText29() const { return *staticTexts_[29]; }
  platform::StaticText& StaticText30() const { return *staticTexts_[30]; }
  platform::StaticText& StaticText31() const { return *staticTexts_[31]; }
  platform::StaticText& StaticText32() const { return *staticTexts_[32]; }
  platform::StaticText& StaticText33() const { return *staticTexts_[33]; }
  platform::StaticText& StaticText34() const { return *staticTexts_[34]; }
  platform::StaticText& StaticText35() const { return *staticTexts_[35]; }
  platform::StaticText& StaticText36() const { return *staticTexts_[36]; }
  platform::StaticText& StaticText37() const { return *staticTexts_[37]; }
  platform::StaticText& StaticText38() const { return *staticTexts_[38]; }
  platform::StaticText& StaticText39() const { return *staticTexts_[39]; }
  platform::EditField& EditField1() const { return *editFields_[1]; }
  platform::EditField& EditField2() const { return *editFields_[2]; }
  platform::EditField& EditField3() const { return *editFields_[3]; }
  platform::EditField& EditField4() const { return *editFields_[4]; }
  platform::EditField& EditField5() const { return *editFields_[5]; }
  platform::EditField& EditField6() const { return *editFields_[6]; }
  platform::EditField& EditField7() const { return *editFields_[7]; }
  platform::EditField& EditField8() const { return *editFields_[8]; }
  platform::EditField& EditField9() const { return *editFields_[9]; }
  platform::PushButton& PushButton1() const { return *pushButton1_; }
  // The same controls by their number (StaticText(3) is StaticText3()).
  platform::StaticText& StaticText(int n) const;
  // Throws std::out_of_range for a field outside 1 to 9, and StaticText does the same for a label
  // outside 1 to 39. The named accessors do no check.
  platform::EditField& EditField(int n) const;

  // Recomputes the provided area of every group (and the spacing of the
  // vertical frames and pins of a two-pile cap) from the fields' texts.
  void Calcul_Section();

 protected:
  // Sets the window height to 441 for a two-pile cap, 329 for other pile caps and 221 for a
  // footing, and enables only the fields that kind uses.
  void Event_Open() override;

 private:
  // Refreshes the areas first, then, for a two-pile cap only, copies the bottom bar count into the
  // top bar count and the vertical leg count.
  void EditField1_TextChange();
  // Stops at the first refused field or bar group fault and leaves the window open. Tervane's
  // Nb_Lit is reset to 1 before any check.
  void PushButton1_Action();

  // Slot 0 stays null so that index n is control n. The constructor sets slots 1 to 39.
  platform::StaticText* staticTexts_[40] = {};
  // Field 9 holds the layer count. It is hidden and disabled except for a two-pile cap, and its
  // initial "1" serves every other kind.
  platform::EditField* editFields_[10] = {};
  platform::PushButton* pushButton1_ = nullptr;
};

DialogChoixAcierManuel& dialogChoixAcierManuel();
void resetDialogChoixAcierManuel();
