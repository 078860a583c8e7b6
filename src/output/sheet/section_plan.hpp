#pragma once
// What the three sections of a one-footing sheet are drawn from: the
// calculated foundation, what the sheet states of it, the section scale and
// the sheet cursor from which the sections of a pile cap hang.
//
// Units: lengths of the foundation in metres, page positions in points with
// y growing downwards; kx and ky are points per metre.
#include "design/calculated_foundation.hpp"
#include "output/sheet/sheet_quantities.hpp"

struct SectionPlan {
  CalculatedFoundation f;
  DrawnQuantities q;
  double kx = 0, ky = 0;
  // The schedule cursor after the closing block: the baseline of the scale
  // line. A pile cap's top face lies 90 points below it.
  double yo = 0;
};

// The section axis: every section is centred on this x.
inline constexpr double kSectionAxis = 290;

// Where the reinforcement section leaves the bars that the bar marks point
// at: the levels of the bottom and top bars and of a side bar or middle skin
// hoop of a pile cap (points), and the spacing of the bar ends (points
// between the first two bottom bar ends of a footing or a cap on one or two
// piles; the grid spacing in metres of a cap on three or four piles).
struct BarAnchors {
  double y_ni = 0, y_ns = 0, y_ch = 0;
  double dx = 0;
};
