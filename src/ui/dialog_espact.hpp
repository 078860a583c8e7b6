/*
 * Declares the spacing dialog and its accessors. Event_Open fills the radio pair and both fields
 * from Module1's Espact_libre, Stmi and Espact_utilisateur. The OK action reads both fields
 * through readFields and writes all three values back only if both pass. The free functions get,
 * drop and show the one instance a SingleDialog keeps.
 */
#pragma once
// Bar spacing rule of the automatic bar choice: free spacing with a minimum,
// or one fixed spacing (both in cm).
#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "ui/dialog_common.hpp"

class DialogEspact : public ui_dialogs::Dialog {
 public:
  DialogEspact();

  platform::StaticText& StaticText1() const { return *staticText1_; }
  platform::RadioButton& RadioButton1() const { return *radioButton1_; }
  platform::RadioButton& RadioButton2() const { return *radioButton2_; }
  platform::StaticText& StaticText2() const { return *staticText2_; }
  // The minimum spacing, stored as Stmi; EditField2 holds the fixed spacing, stored as
  // Espact_utilisateur.
  platform::EditField& EditField1() const { return *editField1_; }
  platform::EditField& EditField2() const { return *editField2_; }
  platform::StaticText& StaticText3() const { return *staticText3_; }
  platform::StaticText& StaticText4() const { return *staticText4_; }
  platform::PushButton& PushButton1() const { return *pushButton1_; }
  platform::PushButton& PushButton2() const { return *pushButton2_; }

 protected:
  void Event_Open() override;

 private:
  void PushButton1_Action();
  void PushButton2_Action();

  platform::StaticText* staticText1_;
  platform::RadioButton* radioButton1_;
  platform::RadioButton* radioButton2_;
  platform::StaticText* staticText2_;
  platform::EditField* editField1_;
  platform::EditField* editField2_;
  platform::StaticText* staticText3_;
  platform::StaticText* staticText4_;
  platform::PushButton* pushButton1_;
  platform::PushButton* pushButton2_;
};

DialogEspact& dialogEspact();
// Drops the instance, so the next dialogEspact() builds and fills a new one.
void resetDialogEspact();
// The "Les espacements..." command.
void showDialogEspact();
