#pragma once
// The site identity dialog: site name, site number and heading line, asked
// at start-up and for each new job. It has no way out but "D'accord".
#include "platform/controls.hpp"
#include "platform/window.hpp"

class Nom : public platform::Window {
 public:
  Nom();

  platform::StaticText& StaticText1;
  platform::StaticText& StaticText2;
  platform::StaticText& StaticText3;
  platform::EditField& EditField1;    // site name
  platform::EditField& EditField2;    // site number
  platform::EditField& EditField3;    // heading line
  platform::PushButton& PushButton1;  // "D'accord", default button

  // Stores the three texts as typed and hides the dialog.
  void PushButton1_Action();
};

// The dialog, created on first use and again after it was closed.
Nom& nom();
// Closes and destroys the dialog when it exists.
void closeNom();
void resetNom();
// What the openers do: show it modally, then close it.
void askSiteIdentity();
