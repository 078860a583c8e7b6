#pragma once
// The numbered input-error messages of the design calculation and their
// modal box. The catalogue is held as the initial content of the box's list
// (row 0 the title, row n message n), so it never changes while the program
// runs.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window.hpp"

class DialErreur : public platform::Window {
 public:
  DialErreur();

  platform::PushButton& PushButton1() const { return *pushButton1_; }
  platform::Canvas& Canvas1() const { return *canvas1_; }
  platform::StaticText& StaticText1() const { return *staticText1_; }
  platform::ListBox& ListBox1() const { return *listBox1_; }

  void PushButton1_Action();
  void Canvas1_Paint(platform::Graphics& g);

 protected:
  void Event_Open() override;

 private:
  void Layout();
  void CreateControls();

  platform::PushButton* pushButton1_ = nullptr;
  platform::Canvas* canvas1_ = nullptr;
  platform::StaticText* staticText1_ = nullptr;
  platform::ListBox* listBox1_ = nullptr;
};

// The live error box, created (and opened, which beeps) when none is live.
DialErreur& dialErreur();
// Destroys the live box, if any (tests).
void resetDialErreur();

// The catalogue: eleven texts joined by carriage returns.
const std::string& errorCatalogue();

// Shows message n in a new modal error box and returns once the engineer has
// confirmed it; the box is then closed and destroyed. A number outside 1..10
// shows nothing.
void Erreur(std::int64_t n);

// Beside the catalogue, the message of a value typed that the program
// cannot take, shown in the same box (its title, its beep, "D'accord"):
// "Valeur incorrecte : " and the field's name as its caption shows it, then,
// when given, what the field takes on a second line ("Il faut un nombre
// positif ou nul.").
std::string incorrectValueMessage(std::string_view field, std::string_view accepts = {});
// The same for a number of the kind the field takes but beyond what the
// program can hold: "Valeur trop grande : " and the field's name, then what
// the field takes. No bound is given: the program's limits are not the
// engineer's.
std::string tooLargeValueMessage(std::string_view field, std::string_view accepts);
// Shows a text in a new modal error box, as Erreur shows its messages.
void showErrorText(const std::string& text);
