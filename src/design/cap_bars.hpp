#pragma once
// The bar table of a pile cap as the drawing completes it. The calculation
// prices a cap with these counts, so that the price counts the bars that
// "Dessiner" draws. Rows and columns as in Module1().AI: row r a bar group,
// column 1 count, 2 diameter (mm), 3 length of one bar (m).
#include <array>
#include <cstdint>

#include "design/foundation_kind.hpp"

using BarTable = std::array<std::array<double, 5>, 5>;

// Plan and height of a cap (m): A, B, H, and the two plan dimensions of a
// three-pile cap.
struct CapGeometry {
  double A = 0, B = 0, H = 0;
  double C2 = 0, C3 = 0;
};

// What the grid of a three- or four-pile cap is laid over, m: its two plan
// dimensions (a three-pile cap's C2 and C3, a four-pile cap's A and B) and
// the cap's height, over which the intermediate hoops follow the grid.
struct GridExtent {
  double x = 0, y = 0, H = 0;
};

// The spacing of a grid of nq bars per metre across x metres, as the
// reinforcement section draws it: Floor(nq x) + 1 spaces over x less 5 cm
// at each end, m.
double gridSpacing(double nq, double x);

// Whether every spacing a grid of nq bars per metre gives is at least
// `least` m: across both plan dimensions, and between the intermediate
// hoops it gives over the height (Floor(nq H) - 1 of them over H - 0.08 m,
// when there is one).
bool gridSpaced(double nq, const GridExtent& g, double least);

// The densest grid, in whole bars per metre, whose spacings are all at
// least `spacing` m; 0 when not even one bar per metre keeps to it.
double densestGrid(const GridExtent& g, double spacing);

// Grid bars of a three- or four-pile cap at nq bars per metre across x and y
// metres, one at each end of each direction, less the four bars with legs:
// Floor(nq x) + Floor(nq y) - 2, counted in floating point.
double gridBarCount(double nq, double x, double y);

// The horizontal hoops of a one-pile cap. Of diameter d mm, the count
// that gives `required` cm² in all: Floor of the quotient, at least 2, then
// raised bar by bar until it does. Hoops are admissible when they stand at
// least `minSpacing` m apart, count + 1 spaces over the cap's height H m
// less 8 cm.
double onePileHoopCount(double d, double required);
bool onePileHoopsSpaced(double count, double H, double minSpacing);
// The bar choice searches the diameters of slots 1 to 10 for the hoops.
inline constexpr int kLastHoopDiameterSlot = 10;

// The table that the manual reinforcement dialog stores when it confirms the
// automatic choice unchanged. Only three- and four-pile caps differ from the
// calculation's table: the dialog proposes the grid density per metre (its
// whole part, `gridDensity`) for the grid and the intermediate hoops and
// counts the grid again over the cap.
BarTable acceptedCapTable(FoundationKind kind, BarTable ai, const CapGeometry& g, std::int64_t gridDensity);

// The counts and lengths that "Dessiner" works out after the manual dialog:
// every length, the intermediate frames or hoops over the height, and for a
// two-pile cap the number of frames along the cap (at the spacing at which
// the legs of one frame give requiredA3, cm² per metre) with the pins of all
// of them. A count that would fall below zero is 0; a two-pile cap whose
// frames have no diameter, or whose frame spacing gives no finite number of
// spaces, gets no frame and no pin; no required area (requiredA3 0) gives
// the two end frames.
void completeCapTable(FoundationKind kind, BarTable& ai, const CapGeometry& g, double requiredA3);

// Steel mass in kg of rows 0 to 4 (steel at 7850 kg/m³); a row whose count is
// 0 adds nothing.
double barTableMass(const BarTable& ai);

// Whether the table holds bars (a count of at least one bar and a diameter)
// in every group that the foundation's sheet always shows: rows 1 and 2 of a
// footing or of a one-pile cap; rows 1, 2 and 3 of a cap on two, three or
// four piles (for two piles, row 3 is the frames along the cap). The other
// rows are shown only when they hold bars. A foundation without them has no
// bars chosen and gets no sheet.
bool neededBarsChosen(FoundationKind kind, const BarTable& ai);
