#pragma once
// The quantity take-off window: a small floating window that lists the
// footings taken off (reference, count, steel mass of one footing in kg,
// concrete volume of one footing in m3), shows the steel total, the concrete
// total and the steel ratio in kg/m3, and offers an entry line of four fields
// and one button. The rows exist only as the rows of its list: the totals,
// the file, the printout and the clipboard copy read them back from there.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "takeoff/takeoff_file.hpp"

class WMetre : public platform::Window {
 public:
  // Window settings, the 18 controls with their settings, the event links.
  // The window is created hidden; the accessor wMetre() opens it.
  WMetre();

  // ---------------------------------------------------------- properties
  double VBeton = 0;  // concrete total, m3: sum of count × concrete volume
  double PAcier = 0;  // steel total, kg: sum of count × steel mass
  double Fm = 0;      // reset on opening; nothing reads it
  // The file of the last save; none until the first save dialog is answered.
  std::optional<std::filesystem::path> Myfile;
  // Rows were added, replaced or deleted since the last save.
  bool Est_Modifie = false;
  // The row being edited (from 0), meaningful only while Modif_en_cours. While
  // a row is edited it is the selected row, its first cell is italic and the
  // button reads "Modifier".
  std::int64_t Row_Modif = 0;
  bool Modif_en_cours = false;

  // ------------------------------------------------------------ controls
  platform::StaticText& StaticText1;   // "Nom"
  platform::EditField& EditField1;     // reference
  platform::EditField& EditField2;     // count
  platform::EditField& EditField3;     // steel mass, kg
  platform::EditField& EditField4;     // concrete volume, m3
  platform::PushButton& PushButton1;   // "Ajouter" / "Modifier", default button
  platform::ListBox& ListBox1;         // the rows, four columns
  platform::StaticText& StaticText16;  // hidden: the caption of edit mode
  platform::StaticText& StaticText17;  // hidden: the caption of add mode
  platform::StaticText& StaticText2;   // "Nb"
  platform::StaticText& StaticText3;   // "Acier"
  platform::StaticText& StaticText4;   // "Béton"
  platform::StaticText& StaticText5;   // "Totaux :"
  platform::StaticText& StaticText6;   // steel total
  platform::StaticText& StaticText7;   // concrete total
  platform::StaticText& StaticText8;   // "Ratio :"
  platform::StaticText& StaticText9;   // ratio
  platform::StaticText& StaticText10;  // "kg/m3"

  // -------------------------------------------------------------- events
  // The button, by click or Return: when the entry line holds a count (or a
  // strip footing's length) above 0 and finite steel and concrete values,
  // evaluates the count (shown as typed, takeoff::countText), the steel (as
  // confirmed, takeoff::confirmedText with 3 decimals) and the concrete (to
  // the litre, 3 decimals) and writes the row and the totals, which count
  // the values the row shows; otherwise a message names the first field it
  // does not take.
  void PushButton1_Action();
  // The values of the count, steel and concrete fields when the entry line
  // is taken; when not, none, the message is shown and the field selected.
  using EntryValues = std::array<double, 3>;
  std::optional<EntryValues> entriesTaken();
  // The pointer over the list shows the diagonal double arrow.
  void ListBox1_MouseEnter();
  void ListBox1_MouseExit();
  // Takes the selected row back into the entry line to be replaced.
  void ListBox1_DoubleClick();
  // Another row or none selected: edit mode ends, the fields are kept.
  void ListBox1_Change();

  // ---------------------------------------------------------- operations
  // Writes the entry line into a new row, or into the row under edit.
  void Ajoute_ligne();
  // Steel total, concrete total and ratio from the rows, into the labels.
  void Calcul_Totaux();
  // Saves the take-off file, asking for a file while none was chosen. A
  // failed write is shown and keeps the earlier file, Est_Modifie and the
  // title.
  void Enregistre_Fichier();
  // Asks for the printer and prints the take-off with its totals; false when
  // nothing was printed (the printer dialog cancelled or none to show).
  bool Imprime_Metre();
  // Pre-fills the entry line after a drawing: the footing reference, the
  // main window's count field as typed (`count`), the steel mass and the
  // concrete volume of the foundation just drawn with 3 decimals. Nothing
  // else changes; the window is neither shown nor hidden.
  void AjouteAuto(const std::string& count);

  // The rows and the three total texts, as the window shows them.
  takeoff::Contents Contents() const;

 protected:
  void Event_Open() override;
  // Unsaved rows: asks whether to save, save under another name, abandon or
  // print them, and asks again when the save or the printout did not happen
  // (a cancelled dialog, a failed write). It cannot stop the closing.
  void Event_Close() override;
  // Backspace with a row selected removes it. The key is never consumed.
  bool Event_KeyDown(const std::string& key) override;

 private:
  void endEditing();
};

// The one take-off window, created hidden (and opened) on first use; it lives
// until the program ends.
WMetre& wMetre();
// The window when it was created, else nullptr.
WMetre* wMetreIfExists();
// Destroys the window (test fixtures, end of the program).
void resetWMetre();
