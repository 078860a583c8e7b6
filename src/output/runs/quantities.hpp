#pragma once
// What a drawing sheet states of the foundation it draws: the edge height,
// the frames and pins of the column starter cage, the concrete volume and the
// steel mass of the bars, the starter bars, the frames and the pins.
//
// Units: lengths m, bar diameters mm, masses kg, volumes m³.
#include <array>
#include <cstdint>

#include "design/cap_bars.hpp"
#include "design/foundation_kind.hpp"

// The foundation as the calculation, the bar choice and the starter-bar
// dialog leave it.
struct DrawnFoundation {
  FoundationKind kind = FoundationKind::Isolated;
  bool pyramidal = false;  // sloped top ("Pyramidales")
  double Asem = 0, Bsem = 0, Hsem = 0;
  double Ap = 0, Bp = 0;  // column sides
  double Ssem = 0;        // plan area of a three-pile cap, m²
  double M_elu = 0, H_elu = 0;
  std::int64_t Cla = 0;     // anchorage length in bar diameters
  std::int64_t Nb_Lit = 1;  // layers of the main bars of a two-pile cap
  BarTable AI{};            // row g: 1 count, 2 diameter, 3 length of one bar
  // Starter bars: 1 count, 2 diameter, 3 length above the foundation, 4 column height.
  std::array<double, 5> At{};
  bool hooked = false;  // starter bars end in hooks
};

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

// Every quantity, in the order the sheet works them out.
DrawnQuantities drawnQuantities(const DrawnFoundation& f);
