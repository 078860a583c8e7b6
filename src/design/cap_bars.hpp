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

// The clear heights over which a cap's intermediate frames and hoops are
// spread, m: a two-pile cap's horizontal frames between its bottom and top
// bars, H - 0.10; the hoops of the other caps, H - 0.08.
inline double twoPileFrameHeight(double H) { return H - 0.1; }
inline double hoopHeight(double H) { return H - 0.08; }

// The frames or hoops laid over a clear height of h m for a density of n a
// metre: the fewest whose spacing, h / (count + 1), is no wider than 1 / n,
// and at least one, so that the bars laid give at their own spacing at
// least the section of n a metre, on any height. None for no density.
double laidOverHeight(double perMetre, double clearHeight);

// The spacing of `count` frames or hoops spread over a clear height of h m,
// m: count + 1 spaces.
inline double laidSpacing(double count, double clearHeight) { return clearHeight / (count + 1); }

// The spacing of a grid of nq bars per metre across x metres, as the
// reinforcement section draws it: Floor(nq x) + 1 spaces over x less 5 cm
// at each end, m.
double gridSpacing(double nq, double x);

// Whether every spacing a grid of nq bars per metre gives is at least
// `least` m across both plan dimensions, and whether the intermediate hoops
// laid over the height at the grid's density stand at least `hoopLeast` m
// apart (the minimum spacing, which a typed spacing of the grid does not
// replace).
bool gridSpaced(double nq, const GridExtent& g, double least, double hoopLeast);

// The densest grid, in whole bars per metre, that is so spaced; 0 when not
// even one bar per metre is.
double densestGrid(const GridExtent& g, double spacing, double hoopSpacing);

// Grid bars of a three- or four-pile cap at nq bars per metre across x and y
// metres, one at each end of each direction, less the four bars with legs:
// Floor(nq x) + Floor(nq y) - 2, counted in floating point.
double gridBarCount(double nq, double x, double y);

// The section the horizontal hoops of a one-pile cap H m high carry in
// all, cm².
inline double onePileHoopSection(double H) { return 2 * H; }

// The horizontal hoops of a one-pile cap. Of diameter d mm, the count
// that gives `required` cm² in all: Floor of the quotient, at least 2, then
// raised bar by bar until it does. Hoops are admissible when they stand at
// least `minSpacing` m apart, count + 1 spaces over the cap's height H m
// less 8 cm.
double onePileHoopCount(double d, double required);
bool onePileHoopsSpaced(double count, double H, double minSpacing);
// A cap's own bar choice searches the diameters of slots 1 to 10.
inline constexpr int kLastHoopDiameterSlot = 10;

// The table that the manual reinforcement dialog stores when it confirms the
// automatic choice unchanged. Only three- and four-pile caps differ from the
// calculation's table: the dialog proposes the grid density per metre (its
// whole part, `gridDensity`) for the grid and the intermediate hoops and
// counts the grid again over the cap.
BarTable acceptedCapTable(FoundationKind kind, BarTable ai, const CapGeometry& g, std::int64_t gridDensity);

// The counts and lengths that "Dessiner" works out after the manual dialog:
// every length, the intermediate frames or hoops laid over the height from
// their density a metre (laidOverHeight), and for a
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
