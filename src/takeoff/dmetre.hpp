#pragma once
// The question asked when the take-off closes with unsaved rows.
#include "platform/controls.hpp"
#include "platform/window.hpp"

class DMetre : public platform::Window {
 public:
  DMetre();

  // The button that closed the question: 1 "L'enregistrer", 2 "L'enregistrer
  // sous", 3 "L'abandonner", 4 "L'imprimer"; 0 before any.
  int N_Button = 0;

  platform::StaticText& StaticText1;
  platform::StaticText& StaticText2;
  platform::PushButton& PushButton1;  // default button
  platform::PushButton& PushButton2;
  platform::PushButton& PushButton3;
  platform::PushButton& PushButton4;

 private:
  void answer(int n);
};

// The question, created on first use and again after it was closed.
DMetre& dMetre();
void resetDMetre();
