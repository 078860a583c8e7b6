#pragma once
// Manual reinforcement: the engineer types a bar count and diameter per bar
// group of the current foundation against the required steel areas.
#include <string>

#include "platform/controls.hpp"
#include "platform/window.hpp"

class DialogChoixAcierManuel : public platform::Window {
 public:
  DialogChoixAcierManuel();

  // Controls by their names: StaticText1 to StaticText39, EditField1 to
  // EditField9, PushButton1.
  platform::StaticText& StaticText(int n) const;
  platform::EditField& EditField(int n) const;
  platform::PushButton& PushButton1() const { return *pushButton1_; }

  // Recomputes the provided area of every group (and the spacing of the
  // vertical frames and pins of a two-pile cap) from the fields' texts.
  void Calcul_Section();

 protected:
  void Event_Open() override;

 private:
  void EditField1_TextChange();
  void PushButton1_Action();

  platform::StaticText* staticTexts_[40] = {};
  platform::EditField* editFields_[10] = {};
  platform::PushButton* pushButton1_ = nullptr;
};

DialogChoixAcierManuel& dialogChoixAcierManuel();
void resetDialogChoixAcierManuel();
