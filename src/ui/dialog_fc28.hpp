#pragma once
// A concrete strength other than the "Béton" menu's 20, 25 and 30 MPa.
#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "ui/dialog_common.hpp"

class DialogFc28 : public ui_dialogs::Dialog {
 public:
  DialogFc28();

  platform::StaticText& StaticText1() const { return *staticText1_; }
  platform::EditField& EditField1() const { return *editField1_; }
  platform::StaticText& StaticText2() const { return *staticText2_; }
  platform::PushButton& PushButton1() const { return *pushButton1_; }
  platform::PushButton& PushButton2() const { return *pushButton2_; }

 protected:
  void Event_Open() override;

 private:
  void PushButton1_Action();
  void PushButton2_Action();

  platform::StaticText* staticText1_;
  platform::EditField* editField1_;
  platform::StaticText* staticText2_;
  platform::PushButton* pushButton1_;
  platform::PushButton* pushButton2_;
};

DialogFc28& dialogFc28();
void resetDialogFc28();
// The "Autre..." command of the "Béton" menu; it sets no check mark itself.
void showDialogFc28();
