/*
 * Declares the column starter bar dialog. Its constructor places six labels, four text fields, one
 * check box and one button. Named accessors hand each control to callers. Event_Open loads the
 * fields from Module1 and PushButton1_Action saves them back. The free functions give access to
 * the one shared instance and drop it.
 */
#pragma once
// Column starter bars ("Attentes poteau"), asked before every drawing sheet.
#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "ui/dialog_common.hpp"

class DialogAttentes : public ui_dialogs::Dialog {
 public:
  DialogAttentes();

  platform::StaticText& StaticText1() const { return *staticText1_; }
  platform::EditField& EditField1() const { return *editField1_; }
  platform::StaticText& StaticText2() const { return *staticText2_; }
  platform::EditField& EditField2() const { return *editField2_; }
  platform::StaticText& StaticText3() const { return *staticText3_; }
  platform::EditField& EditField3() const { return *editField3_; }
  platform::StaticText& StaticText4() const { return *staticText4_; }
  platform::EditField& EditField4() const { return *editField4_; }
  platform::StaticText& StaticText5() const { return *staticText5_; }
  platform::StaticText& StaticText6() const { return *staticText6_; }
  platform::CheckBox& CheckBox1() const { return *checkBox1_; }
  platform::PushButton& PushButton1() const { return *pushButton1_; }

 protected:
  // Runs each time the window opens and refills every field, so values typed and then abandoned
  // are not kept.
  void Event_Open() override;

 private:
  // Returns with the window still open when any field is refused.
  void PushButton1_Action();

  platform::StaticText* staticText1_;
  platform::EditField* editField1_;
  platform::StaticText* staticText2_;
  platform::EditField* editField2_;
  platform::StaticText* staticText3_;
  platform::EditField* editField3_;
  platform::StaticText* staticText4_;
  platform::EditField* editField4_;
  platform::StaticText* staticText5_;
  platform::StaticText* staticText6_;
  // Captioned "crossées"; mirrors Module1().Fl_Cros.
  platform::CheckBox* checkBox1_;
  platform::PushButton* pushButton1_;
};

DialogAttentes& dialogAttentes();
void resetDialogAttentes();
