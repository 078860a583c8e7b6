#pragma once
// Options of the design of a footing under a moment or a horizontal force:
// passive earth pressure and the soil/footing friction coefficient.
#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "ui/dialog_common.hpp"

class DialogMH : public ui_dialogs::Dialog {
 public:
  DialogMH();

  platform::CheckBox& CheckBox1() const { return *checkBox1_; }
  platform::StaticText& StaticText1() const { return *staticText1_; }
  platform::EditField& EditField1() const { return *editField1_; }
  platform::PushButton& PushButton1() const { return *pushButton1_; }
  platform::PushButton& PushButton2() const { return *pushButton2_; }
  platform::StaticText& StaticText2() const { return *staticText2_; }

 protected:
  void Event_Open() override;

 private:
  void PushButton1_Action();
  void PushButton2_Action();

  platform::CheckBox* checkBox1_;
  platform::StaticText* staticText1_;
  platform::EditField* editField1_;
  platform::PushButton* pushButton1_;
  platform::PushButton* pushButton2_;
  platform::StaticText* staticText2_;
};

DialogMH& dialogMH();
void resetDialogMH();
// The "De calcul si M et/ou H..." command.
void showDialogMH();
