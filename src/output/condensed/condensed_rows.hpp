#pragma once
// The condensed footing schedule: one table of up to five isolated footings
// and one of up to five strip footings, kept across drawing runs, one row
// record per footing with its three bar lines.
//
// Units: sizes in the rows are whole centimetres, except the strip length
// and the bar lengths L (metres); spacings e in cm, as every document prints
// them (output/schedule/bar_spacing.hpp); diameters in mm. Sheet
// positions are points of the page, y growing downwards, a text's y its
// baseline.
//
// Every text of a row keeps 2 points inside the lines of its column, and
// the length of a starter U's bottom ends short of the U's right leg: one
// that would not at its size (in a face wider than Helvetica, or typed
// long) takes the largest smaller size that does.
//
// The rows draw into the document Module1().FDessin; with no document there
// the first object raises Error_Crash::NilObjectException, which passes to
// the caller.
#include <array>
#include <cstdint>
#include <string>

#include "design/calculated_foundation.hpp"
#include "design/starter_bars.hpp"

// One bar line of a row.
class TAcier {
 public:
  virtual ~TAcier() = default;
  virtual void Init();

  std::int64_t Nombre = 0;  // bars; 0: no bars
  std::int64_t Diam = 0;    // mm
  double L = 0;             // m, length of one bar
  std::int64_t e = 0;       // cm, spacing; 0 when none
  std::int64_t cote1 = 0;   // cm, straight length (starters: bottom of the U, or foot)
  std::int64_t cote2 = 0;   // cm, hook length (starters: one leg)
};

// The no-footing marker of a row never stored.
inline constexpr const char* kNoFooting = "_YV_qoV_";

// A strip-footing row, and the base of the isolated-footing row.
class TSem_F {
 public:
  virtual ~TSem_F() = default;
  // Back to a row holding no footing; leaves what TSem_I adds alone.
  virtual void Init();
  // Stores the footing's sizes, texts and the three bar lines.
  virtual void StockeDonnees(const CalculatedFoundation& f);
  // Draws the row at the baseline SubDessin().y1; sets SubDessin().x1.
  virtual void Dessine();

  std::string Rep;
  std::string FF;
  std::string ArSup;
  double Longueur = 0;  // m, strip length (isolated rows: the footing count as typed)
  std::int64_t Largeur = 0;
  std::int64_t Hauteur = 0;
  std::int64_t a = 0;
  // Marks 1 (parallel to A), 2 (parallel to B, or along the strip) and 3 (starters).
  std::array<TAcier, 3> Aciers;
  bool L_Fl_cros = false;
  // How the starter bars of mark 3 are shaped, which their sketch shows.
  StarterShape starterShape = StarterShape::UBar;
};

// An isolated-footing row.
class TSem_I : public TSem_F {
 public:
  void Dessine() override;
  // StockeDonnees, then side B, the footing count and the two bar values
  // that depend on side B.
  virtual void StockeDonneesI(const CalculatedFoundation& f);

  // Side B in whole cm. It hides the inherited Longueur, which StockeDonnees
  // still writes (TSem_F::Longueur) and nothing of an isolated row reads.
  double Longueur = 0;
  std::int64_t Nombre = 0;  // identical footings
  std::int64_t b = 0;       // cm, column side b
};

// Start-up: five rows of each kind in Module1()'s rings, initialised. The
// ring indexes are left as they are (start-up sets them to -1 afterwards).
void createCondensedRows();

// The ring index after a run with `reference`: -1 becomes 0; otherwise it
// moves on when the row at the index holds another reference, and wraps
// from 5 to 0.
std::int64_t stepRing(std::int64_t index, const std::string& repAtIndex, const std::string& reference);

// Steps 2 to 4 of a condensed sheet of each kind: steps the kind's ring,
// stores the footing into the row at the index, then draws rows 0 to the
// index at baselines 272 + 54 k.
void storeAndDrawIsolated(const CalculatedFoundation& f);
void storeAndDrawStrip(const CalculatedFoundation& f);

// A size in metres (or any value) floored to whole units after scaling by
// `scale`, allowing for the binary rounding of decimal sizes: 2.30 m is 230
// cm, not 229.
std::int64_t floorWhole(double x, double scale = 1);
