#pragma once
// What a drawing sheet states of the foundation it draws: the edge height,
// the frames and pins of the column starter cage, the concrete volume and the
// steel mass, which is the sum of the sheet's bar schedule (its bar groups,
// the starter bars as their one rule shapes them, the frames and the pins).
//
// Units: lengths m, bar diameters mm, masses kg, volumes m³.
#include <cstdint>

#include "design/calculated_foundation.hpp"

struct DrawnQuantities {
  double e = 0;           // edge height
  double Esp_cadres = 0;  // frame spacing along the column
  std::int64_t Nb_cadres = 0;
  std::int64_t Nb_epingles = 0;
  double Vb = 0;   // concrete volume
  double Pda = 0;  // steel mass
};

// Frames and pins of the starter cage: 6 mm bars weighing this per metre.
inline constexpr double kFrameMassPerMetre = 0.222;

// The height at the edge of a pyramidal footing: six centimetres plus six
// diameters of the larger bottom bar, cut to whole centimetres, plus one
// centimetre. A footing that is not pyramidal keeps its full height.
double edgeHeight(bool pyramidal, double diameter1, double diameter2, double Hsem);

// The concrete of the foundation: a three-pile cap's plan area by its
// height; a pyramidal footing's block A × B × e under the frustum from A × B
// up to the column's a × b over H − e; any other the block A × B × H. A strip
// footing counts one metre of wall (B = b = 1).
double concreteVolume(const CalculatedFoundation& f, double e);

// Every quantity, in the order the sheet works them out.
DrawnQuantities drawnQuantities(const CalculatedFoundation& f);
