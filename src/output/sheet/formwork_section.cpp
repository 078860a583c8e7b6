#include "output/sheet/formwork_section.hpp"

#include <algorithm>
#include <string>

#include "design/module1.hpp"
#include "design/three_pile_cap.hpp"
#include "drawing/document/wdessin.hpp"
#include "output/schedule/output_drawing.hpp"
#include "output/schedule/subdessin.hpp"
#include "output/sheet/reinforcement_section.hpp"
#include "platform/graphics.hpp"
#include "platform/numbers.hpp"

namespace {

using output::kBlack;
using output::kOutline;
using output::kThin;
using output::line;
using output::text;
using platform::GPoint;

constexpr std::int64_t kGrey = 253;  // the column's fill in a plan view
// The column's width dimension stands 10 points under the column's top, its
// text 3 points above its line, unless the column is drawn too short to hold
// it clear of the column height's text, or the room right of the column is
// too narrow for the text: then 10 points over the top.
constexpr double kUnderTheTop = 10;
// Between the column's width text and the lines at the column's top right
// (its face, and a break line running 6 points past it).
constexpr double kClearOfTheFace = 2;
constexpr double kBreakLineRunOn = 6;
// The foundation's width dimension stands at least this far above the tops
// of the starter bars: its ticks reach 5 points down.
constexpr double kOverTheStarters = 10;

double rounded(double x) { return static_cast<double>(platform::roundToInt(x)); }

std::string metres(double v) { return rtoa(v, 2); }

void dashLast(WDessin& d) { d.Pointille_Object(5, 5, 0, 0); }

// A rectangle centred on (cx, cy) with half-sizes given in metres.
void centredRect(WDessin& d, const SectionPlan& p, double cx, double cy, double hu, double hv, bool filled) {
  d.Add_Rect(cx - hu * p.kx, cy - hv * p.ky, cx + hu * p.kx, cy + hv * p.ky, kOutline, kBlack, filled ? kGrey : 0,
             filled);
}

// A pile in a plan view: a dashed circle of its diameter centred on (cx, cy).
void dashedPile(WDessin& d, const SectionPlan& p, double cx, double cy) {
  const double D = p.f.D_pieu;
  d.Add_Oval(cx - D / 2 * p.kx, cy - D / 2 * p.ky, cx + D / 2 * p.kx, cy + D / 2 * p.ky, kOutline, kBlack, 0, false);
  dashLast(d);
}

// One pile seen in the section, open at the bottom: its two sides are not
// drawn to the same length so that the cut reads as a broken-off pile.
constexpr double kPileSides = 80;
void pileSides(WDessin& d, double xl, double xr, double y1) {
  line(d, xl, y1, xl, y1 + kPileSides, kOutline);
  line(d, xr, y1, xr, y1 + kPileSides - 10, kOutline);
}
// Between the piles' sides in the section and a plan view moved up to them.
constexpr double kUnderThePiles = 12;

// The side the section cuts across (W) and the column side seen in it (w),
// with the two width texts, for each kind.
struct Cut {
  double W = 0, w = 0;
  std::string foundationText, columnText;
};

Cut cutOf(const CalculatedFoundation& f) {
  const std::string A = metres(f.Asem), B = metres(f.Bsem), a = metres(f.Ap), b = metres(f.Bp);
  switch (f.kind) {
    case FoundationKind::Strip:
      return {f.Asem, f.Ap, A, a};
    case FoundationKind::OnePile:
    case FoundationKind::TwoPiles:
      return {f.Bsem, f.Bp, B + " x " + A, b + " x " + a};
    case FoundationKind::ThreePiles:
      return {f.C3_3_pieux, f.Bp, metres(f.C3_3_pieux) + " x " + metres(f.C2_3_pieux), b + " x " + a};
    case FoundationKind::FourPiles:
      return {f.Asem, f.Bp, A + " x " + B, b + " x " + a};
    default:
      return {f.Asem, f.Ap, A + " x " + B, a + " x " + b};
  }
}

// The underside of the foundation at the axis: a footing's below the column
// height, a pile cap's below the cursor.
double undersideOf(const SectionPlan& p) {
  const double h = p.column;
  return isSoilFooting(p.f.kind) ? p.footingFrame + h * p.ky : p.yo + p.capTop + (h + p.f.Hsem) * p.ky;
}

// The blinding's label stands 10 points right of the blinding, on a leader
// 110 points long, which reaches past the label's end by this much at least
// (as in Helvetica, where the label ends 5 points short of it): in a wider
// face the leader runs on past the label.
constexpr double kBlindingLabelX = 10;
constexpr double kBlindingLeader = 110;
constexpr double kLeaderPastTheLabel = 5;

// The blinding layer under a footing on soil ("Béton de propreté"), as thick
// as the levels leave between the excavation and the footing, 5 cm at least;
// it overhangs a formed footing by 5 cm each side.
void blinding(WDessin& d, const SectionPlan& p, double x1, double y1) {
  const CalculatedFoundation& f = p.f;
  const double A = f.Asem;
  const double xb1 = f.formed ? x1 - 0.05 * p.kx : x1;
  const double xb2 = f.formed ? x1 + (0.05 + A) * p.kx : x1 + 1 + A * p.kx;
  double t = f.AS - f.FF - f.Hsem;
  if (0.05 > t) t = 0.05;
  d.Add_Rect(xb1, y1, xb2, y1 + t * p.ky, kOutline, kBlack, 0, false);
  const double yl = y1 + t * p.ky - 0.02 * p.ky;
  const std::string label = "Béton de propreté";
  text(d, label, xb2 + kBlindingLabelX, yl + 27, 12);
  const double leaderEnd =
      std::max(kBlindingLeader, kBlindingLabelX + output::textWidth(label, 12) + kLeaderPastTheLabel);
  line(d, xb2 - 30, yl, xb2, yl + 30, kThin);
  line(d, xb2, yl + 30, xb2 + leaderEnd, yl + 30, kThin);
}

std::string pileText(const CalculatedFoundation& f, bool one) {
  return (one ? "Pieu Ø " : "Pieux Ø ") + rtoa(1000 * f.D_pieu, 0);
}

// The centre of a cap's plan view, given the cap's underside at the axis.
GPoint planCentre(const SectionPlan& p, double y1) { return {kSectionAxis + p.planAcross, y1 + p.planBelow}; }

// A cap on one pile: the pile under the section, centred; the plan with B
// across.
void onePile(WDessin& d, const SectionPlan& p, double x1, double y1, ObjectRange& plan) {
  const CalculatedFoundation& f = p.f;
  const double xr = x1 + (f.Bsem + f.D_pieu) / 2 * p.kx;
  pileSides(d, x1 + (f.Bsem - f.D_pieu) / 2 * p.kx, xr, y1);
  text(d, pileText(f, true), xr + 10, y1 + 50 + p.pileLabelDrop, 12);
  plan.from = d.Liste_Objet.size();
  const GPoint c = planCentre(p, y1);
  centredRect(d, p, c.x, c.y, f.Bsem / 2, f.Asem / 2, false);
  centredRect(d, p, c.x, c.y, f.Bp / 2, f.Ap / 2, true);
  dashedPile(d, p, c.x, c.y);
}

// A cap on two piles: one pile under the section, centred; the plan with A
// across and the two piles side by side.
void twoPiles(WDessin& d, const SectionPlan& p, double x1, double y1, ObjectRange& plan) {
  const CalculatedFoundation& f = p.f;
  const double xr = x1 + (f.Bsem + f.D_pieu) / 2 * p.kx;
  pileSides(d, x1 + (f.Bsem - f.D_pieu) / 2 * p.kx, xr, y1);
  text(d, pileText(f, false), xr + 10, y1 + 50 + p.pileLabelDrop, 12);
  plan.from = d.Liste_Objet.size();
  const GPoint c = planCentre(p, y1);
  centredRect(d, p, c.x, c.y, f.Asem / 2, f.Bsem / 2, false);
  centredRect(d, p, c.x, c.y, f.Ap / 2, f.Bp / 2, true);
  dashedPile(d, p, c.x - f.e_pieux / 2 * p.kx, c.y);
  dashedPile(d, p, c.x + f.e_pieux / 2 * p.kx, c.y);
}

// A cap on three or four piles: two piles cut by the section, 15 cm in from
// each edge of its width W.
void twoPilesInTheSection(WDessin& d, const SectionPlan& p, double x1, double y1, double W) {
  const double D = p.f.D_pieu;
  pileSides(d, x1 + 0.15 * p.kx, x1 + (0.15 + D) * p.kx, y1);
  pileSides(d, x1 + (W - 0.15 - D) * p.kx, x1 + (W - 0.15) * p.kx, y1);
  text(d, pileText(p.f, false), x1 + (W - 0.15) * p.kx + 10, y1 + 50 + p.pileLabelDrop, 12);
}

// The plan of a three-pile cap: the column, the three piles and the cap's
// outline, its long side at the top over the two upper piles, closed on its
// first corner.
void threePilesPlan(WDessin& d, const SectionPlan& p, GPoint c) {
  const CalculatedFoundation& f = p.f;
  const ThreePileCap cap = threePileCap(f.Asem, f.Bsem, f.D_pieu, f.e_pieux);
  const double xc = c.x, yc = c.y;
  const double kx = p.kx, ky = p.ky;
  centredRect(d, p, xc, yc, f.Bp / 2, f.Ap / 2, true);
  for (const PlanPoint& pile : cap.piles) dashedPile(d, p, xc + pile.x * kx, yc + pile.y * ky);
  const auto x = [&](const PlanPoint& q) { return xc + q.x * kx; };
  const auto y = [&](const PlanPoint& q) { return yc + q.y * ky; };
  d.Add_Polygon(x(cap.outline[0]), y(cap.outline[0]), kOutline, kBlack, 0, false);
  for (std::size_t i = 1; i < cap.outline.size(); ++i) d.Add_PointToPolygon(x(cap.outline[i]), y(cap.outline[i]));
  d.Add_PointToPolygon(x(cap.outline[0]), y(cap.outline[0]));
}

// The plan of a four-pile cap: the column, the cap with B across, and the
// four piles on a square of side s.
void fourPilesPlan(WDessin& d, const SectionPlan& p, GPoint c) {
  const CalculatedFoundation& f = p.f;
  const double sp = f.e_pieux;
  centredRect(d, p, c.x, c.y, f.Bp / 2, f.Ap / 2, true);
  centredRect(d, p, c.x, c.y, f.Bsem / 2, f.Asem / 2, false);
  for (const double u : {-sp / 2, sp / 2})
    for (const double v : {-sp / 2, sp / 2}) dashedPile(d, p, c.x + u * p.kx, c.y + v * p.ky);
}

// What lies under the foundation: the blinding of a footing, the piles of a
// cap with its plan view, whose objects `plan` comes to span.
void underTheFoundation(WDessin& d, const SectionPlan& p, const Cut& cut, double x1, double y1, ObjectRange& plan) {
  switch (p.f.kind) {
    case FoundationKind::Isolated:
    case FoundationKind::Strip:
      blinding(d, p, x1, y1);
      return;
    case FoundationKind::OnePile:
      onePile(d, p, x1, y1, plan);
      break;
    case FoundationKind::TwoPiles:
      twoPiles(d, p, x1, y1, plan);
      break;
    case FoundationKind::ThreePiles:
      twoPilesInTheSection(d, p, x1, y1, cut.W);
      plan.from = d.Liste_Objet.size();
      threePilesPlan(d, p, planCentre(p, y1));
      break;
    case FoundationKind::FourPiles:
      twoPilesInTheSection(d, p, x1, y1, cut.W);
      plan.from = d.Liste_Objet.size();
      fourPilesPlan(d, p, planCentre(p, y1));
      break;
    default:
      return;
  }
  plan.to = d.Liste_Objet.size();
}

// The section's outline as drawn: its left and right edges, underside, top of
// the outer edges (yE), top at the column (yT) and column faces (xL, xR), and
// the column top (yC).
struct Outline {
  double x1 = 0, x2 = 0, y1 = 0;
  double yE = 0, yT = 0, yC = 0;
  double xL = 0, xR = 0;
};

Outline outlineOf(const SectionPlan& p, const Cut& cut, double x1, double y1) {
  Outline o;
  o.x1 = x1;
  o.y1 = y1;
  o.x2 = x1 + cut.W * p.kx;
  o.yE = y1 - p.q.e * p.ky;
  o.yT = y1 - p.f.Hsem * p.ky;
  const double c = (cut.W - cut.w) / 2;
  o.xR = o.x2 - c * p.kx;
  o.xL = x1 + c * p.kx;
  const double h = p.column;
  o.yC = h > 0 ? o.yT - h * p.ky : o.yT - 30;
  return o;
}

// A slab runs on this far beyond the foundation's edges.
constexpr double kSlabRunOn = 20;
// The level text stands on the slab's top from the right edge on: the
// slab's top runs on past the text's end by this much where the text is
// wider than the slab's run-on leaves room for ("-0.47" is 23 points wide
// in Helvetica, 26 in DejaVu Sans).
constexpr double kLevelLinePastTheText = 5;

// How far beyond the right edge the slab's top runs: 20 points, or past the
// level text standing on it.
double slabTopRunOn(const SectionPlan& p) {
  if (p.f.topLevel.empty()) return kSlabRunOn;
  return std::max(kSlabRunOn, output::textWidth(p.f.topLevel, 10) + kLevelLinePastTheText);
}

// One side of the top: the sloped or level top from the outer edge to the
// column face, and with a slab the slab's top running on `topRunOn` points
// beyond the edge and its underside 20 points outside the foundation.
// `outward` is -1 on the left, +1 on the right.
void topSide(WDessin& d, const SectionPlan& p, const Outline& o, double x, double xFace, double outward,
             double topRunOn) {
  const double td = p.f.Epaisseur_dalle;
  if (td == 0) {
    line(d, x, o.yE, xFace, o.yT, kOutline);
    return;
  }
  const double yS = o.yE + td * p.ky;  // the slab's underside
  line(d, x + topRunOn * outward, o.yE, xFace, o.yT, kOutline);
  line(d, x + kSlabRunOn * outward, yS, x, yS, kOutline);
}

// Where the column is cut: a break line across it, running on 6 points
// beyond each face, with its zigzag in the middle.
void breakLine(WDessin& d, const Outline& o) {
  const double xm = (o.xL + o.xR) / 2, y = o.yC;
  line(d, o.xL - kBreakLineRunOn, y, xm - 4, y, kThin);
  line(d, xm - 4, y, xm - 1, y - 5, kThin);
  line(d, xm - 1, y - 5, xm + 1, y + 5, kThin);
  line(d, xm + 1, y + 5, xm + 4, y, kThin);
  line(d, xm + 4, y, o.xR + kBreakLineRunOn, y, kThin);
}

// The outline and the column stub, with the top level text at the right
// edge.
void outlineAndColumn(WDessin& d, const SectionPlan& p, const Cut& cut, const Outline& o) {
  const double td = p.f.Epaisseur_dalle;
  const bool slab = td != 0;
  const double yS = o.yE + td * p.ky;
  line(d, o.x1, o.y1, o.x2, o.y1, kOutline);
  line(d, o.x2, o.y1, o.x2, slab ? yS : o.yE, kOutline);
  topSide(d, p, o, o.x2, o.xR, 1, slabTopRunOn(p));
  if (slab) {
    line(d, o.x1, yS, o.x2, yS, kOutline);
    dashLast(d);
  }
  if (!p.f.topLevel.empty()) text(d, p.f.topLevel, o.x2, o.yE - 3, 10);
  line(d, o.xR, o.yT, o.xR, o.yC, kOutline);
  line(d, o.x1, o.y1, o.x1, slab ? yS : o.yE, kOutline);
  topSide(d, p, o, o.x1, o.xL, -1, kSlabRunOn);
  line(d, o.xL, o.yT, o.xL, o.yC, kOutline);
  if (p.columnCut)
    breakLine(d, o);
  else if (p.column > 0)
    line(d, o.xL, o.yC, o.xL + rounded(cut.w * p.kx), o.yC, kOutline);
}

// Where the foundation and column heights are dimensioned: a line 100 points
// right of a pyramidal footing (its edge thickness on one at 50), 50
// points right of any other.
double heightsAt(const SectionPlan& p, const Outline& o) { return p.f.pyramidal ? o.x2 + 100 : o.x2 + 50; }

// The width of the column beside its top, then the width of the foundation
// above it, and above the starter bars where they stand higher.
void widthDimensions(WDessin& d, const SectionPlan& p, const Cut& cut, const Outline& o) {
  // The column's text ends short of the column height's dimension line.
  double xc = o.xL - 5 + cut.w * p.kx + 80;
  if (p.column > 0) xc = std::min(xc, heightsAt(p, o) - 7);
  // Over a column drawn too short to hold it under its top clear of the
  // column height's text (which stands at mid-height, 5 points up), the
  // dimension stands over the top, clear of the level text at the
  // foundation's edge; so it does where the text, which ends short of the
  // height's dimension, would reach back over the column's face (a footing
  // barely wider than its column leaves little room there), as its top
  // meets the column's top and its break line.
  const double heightTextTop = o.yC + rounded(p.column / 2 * p.ky) - 5 - output::textAscent(10);
  const double width = output::textWidth(cut.columnText, 10);
  const double clearOfTheColumn = o.xR + (p.columnCut ? kBreakLineRunOn : 0) + kClearOfTheFace;
  const bool overTheFace = xc - width < clearOfTheColumn;
  const bool overTheTop = overTheFace || (p.column > 0 && heightTextTop < o.yC + kUnderTheTop + 1);
  const double y = overTheTop ? o.yC - kUnderTheTop : o.yC + kUnderTheTop;
  // There the text starts clear right of the column and of the starter bars
  // that stand above its top, inside its faces: the heights' dimension
  // reaches no higher than 5 points over the column's top.
  if (overTheFace) xc = clearOfTheColumn + width;
  line(d, o.xL - 5, y, xc, y, kThin);
  text(d, cut.columnText, xc, y - 3, 10, 2);
  double yD = p.column > 0 ? o.yC - 50 : o.yC - 30;
  if (const std::optional<double> top = startersTop(p)) yD = std::min(yD, *top - kOverTheStarters);
  line(d, o.x1 - 5, yD, o.x2 + 5, yD, kThin);
  line(d, o.x1, yD - 5, o.x1, yD + 5, kThin);
  line(d, o.x2, yD - 5, o.x2, yD + 5, kThin);
  text(d, cut.foundationText, o.x1 + cut.W / 2 * p.kx, yD - 5, 10, 1);
}

// The heights on the right: a pyramidal footing's edge thickness goes on the
// inner line, its full height and the column height on an outer one.
void heightDimensions(WDessin& d, const SectionPlan& p, const Outline& o) {
  SubDessinState& s = SubDessin();
  s.xp1 = heightsAt(p, o);
  drawHeightDimension(p, p.f.Hsem, 0, p.f.Hsem, d);
  if (p.column > 0) drawHeightDimension(p, p.column, -p.f.Hsem, p.f.At[4], d);
  if (p.f.pyramidal) {
    s.xp1 = o.x2 + 50;
    drawHeightDimension(p, p.q.e, 0, p.q.e, d);
  }
}

}  // namespace

ObjectRange drawFormworkSection(const SectionPlan& plan, WDessin& d) {
  const Cut cut = cutOf(plan.f);
  const double x1 = kSectionAxis - cut.W / 2 * plan.kx;
  const double y1 = undersideOf(plan);
  SubDessinState& s = SubDessin();
  s.x1 = x1;
  s.y1 = y1;
  ObjectRange planView;
  underTheFoundation(d, plan, cut, x1, y1, planView);
  const Outline o = outlineOf(plan, cut, x1, y1);
  outlineAndColumn(d, plan, cut, o);
  widthDimensions(d, plan, cut, o);
  s.x2 = x1 + cut.W / 2 * plan.kx;
  s.y2 = o.yC + 10;
  s.xp2 = o.x2;
  heightDimensions(d, plan, o);
  return planView;
}

double leastPlanBelow(const SectionPlan& plan) {
  const CalculatedFoundation& f = plan.f;
  double above = 0;  // how far the plan view reaches above its centre, m
  switch (f.kind) {
    case FoundationKind::OnePile:
    case FoundationKind::FourPiles:
      above = f.Asem / 2;
      break;
    case FoundationKind::TwoPiles:
      above = f.Bsem / 2;
      break;
    case FoundationKind::ThreePiles:
      // The top side.
      above = -threePileCap(f.Asem, f.Bsem, f.D_pieu, f.e_pieux).outline[3].y;
      break;
    default:
      return 0;
  }
  return kPileSides + kUnderThePiles + above * plan.ky;
}

void drawHeightDimension(const SectionPlan& plan, double L, double z, double shown, WDessin& d) {
  SubDessinState& s = SubDessin();
  const double h = plan.column;
  const double ky = plan.ky;
  const double xd = s.xp1;
  const double yb = isSoilFooting(plan.f.kind) ? plan.footingFrame + 5 + rounded(h * ky + z * ky)
                                               : plan.yo + (plan.capTop + 5) + (h + plan.f.Hsem + z) * ky;
  const double yt = rounded(yb - 10 - L * ky);
  line(d, xd, yb, xd, yt, kThin);
  const double xt = rounded(xd - 5);
  const double ybt = rounded(yb - 5);
  line(d, xt, ybt, xt + 10, ybt, kThin);
  line(d, xt, yt + 5, xt + 10, yt + 5, kThin);
  const double yText = ybt - 5 - rounded(L / 2 * ky);
  // A dimension too short to hold its text between its ticks has it right
  // of them.
  if (yText - output::textAscent(10) >= yt + 5)
    text(d, rtoa(shown, 2), xd - 2, yText, 10, 2);
  else
    text(d, rtoa(shown, 2), xt + 12, yText, 10, 0);
  s.x1 = xd - 2;
  s.yp1 = yText;
  s.yp2 = yt + 5;
}
