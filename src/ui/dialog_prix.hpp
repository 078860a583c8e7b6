#pragma once
// Unit prices of concrete (per m3) and steel (per kg).
#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "ui/dialog_common.hpp"

class DialogPrix : public ui_dialogs::Dialog {
 public:
  DialogPrix();

  platform::StaticText& StaticText1() const { return *staticText1_; }
  platform::EditField& EditField1() const { return *editField1_; }
  platform::StaticText& StaticText2() const { return *staticText2_; }
  platform::EditField& EditField2() const { return *editField2_; }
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
  platform::EditField* editField2_;
  platform::PushButton* pushButton1_;
  platform::PushButton* pushButton2_;
};

// The single instance, created (and filled from the design state) on first
// use after the previous one was closed.
DialogPrix& dialogPrix();
void resetDialogPrix();
// The "Prix béton-acier..." command: shows the dialog modally, then closes it.
void showDialogPrix();
