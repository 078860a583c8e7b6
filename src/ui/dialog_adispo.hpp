#pragma once
// Available bar diameters: one check box per size of the series 6 to 40 mm.
#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "ui/dialog_common.hpp"

class DialogADispo : public ui_dialogs::Dialog {
 public:
  DialogADispo();

  // The check box of slot i (1 to 13) of the diameter table.
  platform::CheckBox& BADispo(int i) const { return badispo_(i); }
  platform::StaticText& StaticText1() const { return *staticText1_; }
  platform::PushButton& PushButton1() const { return *pushButton1_; }
  platform::PushButton& PushButton2() const { return *pushButton2_; }

 protected:
  void Event_Open() override;

 private:
  void PushButton1_Action();
  void PushButton2_Action();

  platform::ControlArray<platform::CheckBox> badispo_;
  platform::StaticText* staticText1_;
  platform::PushButton* pushButton1_;
  platform::PushButton* pushButton2_;
};

DialogADispo& dialogADispo();
void resetDialogADispo();
// The "Les diamètres disponibles..." command.
void showDialogADispo();
