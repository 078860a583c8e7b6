#pragma once
// The plan of a cap on three piles, worked out in this one place for the
// calculation (its plan area and the two dimensions its bars run over), the
// quantities, the note and the sheet's plan view.
//
// The piles stand at the corners of an equilateral triangle of side e. The
// cap is an equilateral triangle parallel to it, about the same centre, with
// its three corners cut off: its three long sides are A long and its three
// cut sides B long, so that the whole triangle's side is L = A + 2B. Seen as
// the sheet draws it, one long side is at the top over the two upper piles
// and one cut side at the bottom under the lower pile.
//
// Units: metres. Plan coordinates are taken from the centre of the piles,
// x to the right, y growing downwards (the sheet's convention).
#include <array>

struct PlanPoint {
  double x = 0, y = 0;
};

struct ThreePileCap {
  // The corners in order round the outline: the cut side at the bottom from
  // left to right, the lower right long side up to the right cut side, the
  // top side from right to left, the left cut side and the lower left long
  // side back down.
  std::array<PlanPoint, 6> outline{};
  // The pile centres: upper left, upper right, lower.
  std::array<PlanPoint, 3> piles{};
  double C2 = 0;    // overall depth, from the top side to the bottom cut side
  double C3 = 0;    // overall width, between the ends of the side cut sides
  double area = 0;  // plan area, m²
};

// The least sides that hold piles of diameter D at spacing e: each pile's
// circle 0.15 m inside each of the three sides nearest it.
struct ThreePileSides {
  double A = 0, B = 0;
};
ThreePileSides leastThreePileSides(double D, double e);

// The cap of sides A and B over piles of diameter D at spacing e.
ThreePileCap threePileCap(double A, double B, double D, double e);

// How far a pile's circle stands inside every side of the cap, at least.
inline constexpr double kPileEdgeDistance = 0.15;

// How far a side may fall short of what it must hold and still hold it, m:
// the least sizes come out of their arithmetic a few units of the last digit
// off the exact ones (a pile's circle at exactly its edge distance, a column
// exactly as wide as the cap). A micrometre is far below any size the design
// gives.
inline constexpr double kPlanFit = 1e-6;

// Every pile's circle, with kPileEdgeDistance round it, lies inside the
// outline.
bool holdsPiles(const ThreePileCap& cap, double D);

// A rectangle about the centre (halfAcross along x, halfDown along y) lies
// inside the outline.
bool holdsRectangle(const ThreePileCap& cap, double halfAcross, double halfDown);
