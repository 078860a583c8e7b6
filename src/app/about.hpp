#pragma once
// The About box: the logo, a line on what the program does, its version and
// a contact line. It has no button: a mouse press on it, or any key, closes
// it. Each opening makes a new box.
#include "platform/controls.hpp"
#include "platform/window.hpp"

class About : public platform::Window {
 public:
  About();

  platform::Canvas& Canvas1;  // the logo, stretched over the whole canvas
  platform::Canvas& Canvas2;  // the small mark, as backdrop
  platform::StaticText& StaticText1;
  platform::StaticText& StaticText2;  // version line
  platform::StaticText& StaticText6;  // contact line

  void Canvas1_Paint(platform::Graphics& g);

 protected:
  bool Event_MouseDown(int x, int y) override;
  bool Event_KeyDown(const std::string& key) override;
};

// Makes a new About box, which shows itself; the previous one, already gone
// from the screen, is destroyed.
About& openAbout();
// The box made last, or nullptr (tests).
About* currentAbout();
void resetAbout();

// The logo's picture name and its own size in points.
inline constexpr const char* kLogoPicture = "zub-logo-clear.png";
inline constexpr double kLogoWidth = 103;
inline constexpr double kLogoHeight = 135;
// Registers the logo with the platform (once).
void registerAboutPictures();
