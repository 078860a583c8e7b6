#pragma once
// The automatic choice of a pile cap's own bar groups, once the footing bar
// choice has chosen its two main groups (rows 1 and 2 of the bar table, as
// Module1().AI): a one-pile cap's horizontal hoops, a two-pile cap's
// vertical frame, pins and horizontal frames, a three- or four-pile cap's
// grid bars over the cap and its intermediate hoops. Each search tries the
// diameters of slots 1 to 10 in order and keeps the strictly lightest
// admissible one (the first of equal masses). Frames and hoops chosen per
// metre of height are judged by what is laid over the height
// (laidOverHeight): its spacing keeps to the minimum and its mass is the one
// weighed. Lengths m, diameters mm, areas cm² (cm² per metre of height for
// the groups counted per metre), masses kg. Window-free: the main window's
// Choix_Aciers_Massif_Pieux hands its values in and takes the table back;
// the one-pile sizing makes room for the hoops through onePileHeightForHoops.
#include <array>
#include <cstdint>

#include "design/cap_bars.hpp"
#include "design/foundation_kind.hpp"

// What a cap's bar choice reads besides its table.
struct CapBarSite {
  FoundationKind kind = FoundationKind::OnePile;
  CapGeometry cap{};                         // A, B, H and a three-pile cap's C2, C3, m
  std::array<double, 4> required{};          // A(0) to A(3), as Module1().A
  std::array<std::int64_t, 14> diameters{};  // Module1().AD
  double minSpacing = 0;                     // m
};

struct CapBarChoice {
  // A three- or four-pile cap's grid bars per metre, whole (Nb_quadrillage);
  // 0 for the other caps.
  std::int64_t gridDensity = 0;
  // The steel of the bars "Dessiner" lays when the manual dialog takes the
  // table as proposed, kg: what the cap is priced with.
  double mass = 0;
};

// Completes the table of a cap whose rows 1 and 2 hold the two main groups
// (rows 2 and 4 of a three- or four-pile cap: the grid density a metre and
// nothing). A main group without a diameter leaves the cap no other group.
// A search that finds no admissible diameter leaves its group without bars
// (count and diameter 0); the run then says the bars cannot be laid.
CapBarChoice chooseCapBars(BarTable& ai, const CapBarSite& site);

// Whether some diameter of slots 1 to 10 lays the hoops of a one-pile cap H m
// high (onePileHoopSection(H) in all) at least `minSpacing` m apart.
bool onePileHoopsFit(double H, const std::array<std::int64_t, 14>& diameters, double minSpacing);

// The height of a one-pile cap raised by whole centimetres from H until its
// hoops fit (onePileHoopsFit); H itself when they fit on it, or when no
// height up to the 10 m at which the cap sizings stop gives them room.
double onePileHeightForHoops(double H, const std::array<std::int64_t, 14>& diameters, double minSpacing);
