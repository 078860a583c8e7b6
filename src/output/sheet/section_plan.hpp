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
  // line. A pile cap's top face (at a column height of 0) lies capTop points
  // below it.
  double yo = 0;
  double capTop = 90;
  // The column (or wall) above the foundation as drawn, m: its full height
  // At(4), or, when cut, the short length that ends in a break line; its
  // height dimension still reads At(4).
  double column = 0;
  bool columnCut = false;
  // How much further left than 90 points from the bars the leaders of the
  // bar marks end, so that their labels stay clear of the section's lines.
  double markShift = 0;
  // A pile cap's plan view: its centre's distance below the cap's underside,
  // points (200 on one or two piles, 240 on three or four; more for a plan
  // that would reach up to the piles from there; less, or negative, beside
  // the section).
  double planBelow = 0;
  // How much lower than 50 points under the cap the piles' label stands, so
  // that no leader of a bar mark crosses it.
  double pileLabelDrop = 0;
  // How far right of the section axis a cap's plan view has its centre,
  // points: 0 when it lies under the section, more when it stands beside it.
  double planAcross = 0;
  // The level from which a footing's section hangs: its underside lies the
  // column's height below it, points (350, or less where the sheet lifts
  // the section to fit a page of little height).
  double footingFrame = 350;
};

// The top of the column as drawn (its break line when cut), points: a
// footing's column stands on the footing whose underside lies the column's
// height below footingFrame, a cap's column top lies capTop under the
// cursor.
inline double columnTop(const SectionPlan& p) {
  return isSoilFooting(p.f.kind) ? p.footingFrame - p.f.Hsem * p.ky : p.yo + p.capTop;
}

// The plan with the column drawn in full and a cap's top face 90 points under
// the cursor, as the window's section operations draw them.
inline SectionPlan fullSectionPlan(const CalculatedFoundation& f, const DrawnQuantities& q, double kx, double ky,
                                   double yo) {
  const double planBelow = f.kind == FoundationKind::ThreePiles || f.kind == FoundationKind::FourPiles ? 240 : 200;
  return SectionPlan{f, q, kx, ky, yo, 90, f.At[4], false, 0, planBelow, 0};
}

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
