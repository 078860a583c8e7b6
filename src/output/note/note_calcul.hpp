#pragma once
// The calculation note as a list of texts: what the note reads of the last
// calculation, gathered as plain values, and the composition of its lines.
// The main window gathers the values when a calculation completes, so that
// the note states that calculation whatever the form shows later, and
// writes the texts into the current drawing document; nothing here knows
// the window or the document.
//
// Units: lengths m, forces MN, moments MN·m, stresses MPa, steel areas cm².
// Positions are points, y growing downwards; y is a text's baseline.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design/calculated_foundation.hpp"
#include "design/steel_basis.hpp"

namespace note {

// One text of the note, in Helvetica, black, unfilled, unturned, upright.
struct NoteText {
  std::string text;
  double x = 20;
  std::int64_t y = 0;
  std::int64_t size = 12;
  std::int64_t justification = 0;  // 0 starts at x, 2 ends at x
  bool boldUnderlined = false;
  friend bool operator==(const NoteText&, const NoteText&) = default;
};

// What the note reads: the calculated foundation, and what the last
// calculation read of the form and the options and left besides it.
struct NoteInput {
  // The foundation, its job and its governing forces.
  CalculatedFoundation foundation;
  std::int64_t crackClass = 0;                   // 0 "PP", 1 "P", 2 "TP"; any other row: none
  std::int64_t mn = 1;                           // load unit factor on every force and moment shown
  std::string soilStressText;                    // the soil stress as the calculation wrote it back
  std::array<std::string, 5> loadNames;          // "G", "Q", "Sn", "Wn", "Fa"
  std::array<std::string, 5> loadUnits;          // "(MN) =", ...
  std::array<std::array<double, 3>, 5> loads{};  // V, M, H per load case
  std::int64_t mi = 0;                           // governing combination, 0 when none
  double coefComb = 0, coefVent = 0;
  double Hf = 0, Ht = 0;  // shaft height, soil over the footing
  double mu = 0;          // friction coefficient
  bool passiveOnH = false;
  double Mfu = 0;
  double Aa = 0, Ab = 0;  // steel areas parallel to A and B (the tie steel of a cap in Aa)
  SteelBasis steel;       // what the design worked Aa and Ab out from
  // For Aa and Ab raised to another combination's area: what that
  // combination worked the area out from.
  std::array<SteelBasis, 2> otherCombinationSteel{};
  // A one-pile cap: the least height, m, on which its hoops keep the
  // minimum spacing (0 when none up to 10 m does); its sizing raises the
  // height to it.
  double hoopHeight = 0;
  double tie = 0, strutAngle = 0;  // MN; radians
  double sigmaStrutColumn = 0, sumSigmaStrutColumn = 0, sigmaStrutPile = 0, sigmaShear = 0, sigmaUnderColumn = 0;
  // Results of combinations 1 to 26 (row 0 unused): N, M, H, A, B, H, Aa, Ab in columns 1 to 8.
  std::array<std::array<double, 9>, 27> results{};
};

// The name of load combination `mi`, empty for a number that has none.
std::string combinationName(std::int64_t mi);

// The quantities the note shows for a footing on soil, recomputed from the
// governing combination: passive force and its moment, moment and vertical
// force at the footing base, eccentricity.
struct SoilCheck {
  double Fb = 0, Mb = 0, Me = 0, Ne = 0, e = 0;
};
SoilCheck soilCheck(const NoteInput& in);

// How wide a text of the note is at a size, in points, in the face it
// prints in.
using TextWidth = std::function<double(const std::string& text, std::int64_t size)>;

// Every text of the note in writing order. The load table's value columns
// end at 140, 220 and 300 under their heads at 120, 200 and 280, as laid
// out for Helvetica; where a face wider than it (`width` measures in it)
// brings a load's value within 3 points of its name, the three columns and
// their heads move right together, by whole points, until every value
// stands that far clear of its name.
std::vector<NoteText> composeNote(const NoteInput& in, const TextWidth& width);

}  // namespace note
