#pragma once
// Program-wide design state: site identity, design options, the bar tables and
// results of the current foundation, the results per load combination, the
// drawing document being composed, the shared page setup, the rows of the
// condensed schedules and three colours; and the one number formatter.
//
// Units: forces MN, moments MN·m, lengths m, bar diameters mm, bar spacings
// cm, steel areas cm², masses kg, volumes m³. Arrays are indexed from 0 and
// sized one past their upper bound, so A[1], AI[r][c] and TabResultat[i][c]
// read as the calculation names them. Integer values are 64-bit.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics.hpp"
#include "platform/page_setup.hpp"

class WDessin;
class TSem_F;
class TSem_I;

struct Module1State {
  // Site identity (site dialog), shown in the window title and the headers.
  std::string Nom_chantier;
  std::string Num_chantier;
  std::string Int_chantier;

  // The shared printer page setup every printout starts from; start-up gives
  // it the back end's default.
  platform::PageSetup MyPSetup;

  // Kept only in the preferences file.
  bool Norme_Din = false;

  // Available bar diameters: slot k = 1..13 stands for 6, 8, 10, 12, 14, 16,
  // 18, 20, 22, 25, 28, 32, 40 mm and holds that diameter when available, 0
  // when not.
  std::array<std::int64_t, 14> AD{};
  std::int64_t Stmi = 0;   // cm, minimum spacing of the free-spacing choice
  std::int64_t PrixA = 0;  // steel price per kg
  std::int64_t PrixB = 0;  // concrete price per m³

  // Rows of the condensed strip-footing and isolated-footing schedules.
  std::array<std::shared_ptr<TSem_F>, 5> MSem_F;
  std::array<std::shared_ptr<TSem_I>, 5> MSem_I;

  // Results per load combination i = 1..26; columns 1 N (MN), 2 M (MN·m),
  // 3 H (MN), 4 A, 5 B, 6 H (m), 7 Aa, 8 Ab (cm²).
  std::array<std::array<double, 9>, 27> TabResultat{};

  std::int64_t Espact_utilisateur = 0;  // cm, imposed spacing of the imposed-spacing choice
  double Coef_frot = 0;                 // soil/footing friction coefficient
  bool Fl_Butee_sur_H = false;          // passive earth pressure against H

  // The drawing document being composed for the note or the drawing sheet;
  // none before the first. Shared only with the preview window that shows
  // it: replacing it destroys the previous one (which runs its closing
  // steps) unless a preview still shows it, which then keeps it until it
  // shows another or closes.
  std::shared_ptr<WDessin> FDessin;

  platform::Color black, white, grey;

  // Column starter bars: 1 count, 2 diameter (mm), 3 length (m), 4 column height (m).
  std::array<double, 5> At{};
  // Bar table of the current foundation: row r = 0..4 a bar group; column 1
  // count, 2 diameter (mm), 3 bar length (m).
  std::array<std::array<double, 5>, 5> AI{};
  // Required steel areas (cm², or cm² per metre for some pile-cap groups):
  // A[1] bars parallel to side A ("Aa"), A[2] parallel to B ("Ab"), A[3] and
  // A[0] the further groups of pile caps.
  std::array<double, 4> A{};

  bool Fl_Cros = false;         // starter bars hooked
  bool Fl_Dessin_Cond = false;  // condensed drawing
  std::int64_t Nb_Sem_F = 0;    // last used row of the condensed schedules, -1 when empty
  std::int64_t Nb_Sem_I = 0;
  bool Espact_libre = false;  // true: free spacing >= Stmi; false: imposed Espact_utilisateur
  std::string NbSem;          // footing reference typed in "Semelle"
  double Vb = 0;              // m³, concrete volume of the foundation last drawn
  double Pda = 0;             // kg, steel mass of the current foundation
  double D_pieu = 0;          // m, pile diameter (0 for footings on soil)
  double e_pieux = 0;         // m, pile centre spacing (0 for footings on soil)

  // Pop-up selections of the main window, stored when it closes.
  std::int64_t Sokra_PopupMenu_listIndex1 = 0;
  std::int64_t Sokra_PopupMenu_listIndex2 = 0;
  std::int64_t Sokra_PopupMenu_listIndex3 = 0;
};

Module1State& Module1();
// Puts every value back to its initial state (tests).
void resetModule1();

// The one way numbers become text: x rounded to n decimals (halves away from
// zero), a minus sign only for a negative result, no thousands separator, the
// locale's decimal separator, no digit before the separator for a value below
// 1 in magnitude, always n decimals. rtoa(0, 0) is the empty text. NaN and
// infinities give "NaN", "INF", "-INF".
std::string rtoa(double x, int n);

// The text that gives a typed or stored number back unchanged: rtoa(x, n)
// when that text reads back as x, otherwise the shortest text that does, in
// the same style (locale separator, no digit before it below 1): 0.004 with
// 2 decimals gives ".004", not ".00", so the next reading finds the same
// value.
std::string rtoaExact(double x, int n);
