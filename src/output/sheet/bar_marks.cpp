#include "output/sheet/bar_marks.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "output/schedule/output_drawing.hpp"
#include "output/schedule/subdessin.hpp"
#include "platform/numbers.hpp"

namespace {

using output::kThin;

// Between the leaders of two marks one above the other: a mark is 14 points
// high.
constexpr double kMarkSpacing = 18;

double rounded(double x) { return static_cast<double>(platform::roundToInt(x)); }

void leader(WDessin& d, double x1, double y1, double x2, double y2) { output::line(d, x1, y1, x2, y2, kThin); }

// A leader down from the bars at (x, y) to level yl, then left to x2.
void bentLeader(WDessin& d, double x, double y, double yl, double x2) {
  leader(d, x, y, x, yl);
  leader(d, x, yl, x2, yl);
}

// The label of the leader whose left end is (x2, y); an empty text is not
// written.
void label(WDessin& d, const std::string& s, double x2, double y, std::int64_t size) {
  if (s.empty()) return;
  output::text(d, s, x2 + 5, y - 1, size);
}

// The mark of the leader ending at (x2, y); `second` puts it left of the
// first mark of the same leader.
void mark(std::int64_t n, double x2, double y, bool second = false) { Numerote(n, x2 - (second ? 34 : 14), y); }

// "E = " and a spacing in centimetres with `decimals`; empty when the spacing
// shows as 0 or less, or is not a number.
std::string spacingText(double cm, int decimals) {
  const double unit = decimals == 0 ? 1 : std::pow(10.0, -decimals);
  if (!std::isfinite(cm) || platform::roundToInt(cm / unit) <= 0) return {};
  return "E = " + rtoa(cm, decimals);
}

// The spacing text of `length` metres shared by `intervals` gaps; empty when
// there is no gap to share (one bar or none).
std::string spacingOver(double length, double intervals, int decimals) {
  if (!(intervals > 0)) return {};
  return spacingText(100 * length / intervals, decimals);
}

// The working coordinates a kind's marks leave: the last leader's start
// (x1, y1) and its left end x2 with the level y2 of a bent leader.
struct Leaders {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A footing on soil: rows 1 and 3 from the bar line, halfway between the
// first two bar ends; rows 2 and 4 through the second bar end, 30 points
// lower. The schedule gives a cell only to the rows that have bars; their
// marks follow its numbering.
Leaders footingMarks(const SectionPlan& p, double dx, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  const double A = f.Asem, kx = p.kx, ky = p.ky;
  SubDessinState& s = SubDessin();
  std::int64_t number[5] = {};
  std::int64_t next = 0;
  for (std::size_t r = 1; r <= 4; ++r)
    if (f.AI[r][1] != 0) number[r] = ++next;

  Leaders l;
  l.x1 = rounded(300 - (A / 2 - 0.04) * kx + dx / 2);
  l.y1 = 350 + rounded((f.At[4] - 0.04) * ky);
  l.x2 = rounded(kSectionAxis - (A / 2 - 0.04) * kx - 90);
  l.y2 = l.y1 + 20;
  bentLeader(d, l.x1, l.y1, l.y2, l.x2);
  const std::int64_t xe = platform::truncToInt(l.x2);
  if (number[1] != 0) mark(number[1], l.x2, l.y2);
  if (number[1] != 0 || number[3] != 0) {
    s.nbb = number[1] != 0 ? number[1] : number[3];
    drawFootingSpacing(f, 1, xe, platform::truncToInt(l.y2), d);
  }
  if (number[3] != 0) mark(number[3], l.x2, l.y2, number[1] != 0);

  l.x1 = rounded(l.x1 + dx / 2 + 2);
  l.y1 -= 3;
  l.y2 += 30;
  bentLeader(d, l.x1, l.y1, l.y2, l.x2);
  if (number[2] != 0) mark(number[2], l.x2, l.y2);
  if (number[2] != 0 || number[4] != 0) {
    s.nbb = number[2] != 0 ? number[2] : number[4];
    drawFootingSpacing(f, 2, xe, platform::truncToInt(l.y2), d);
  }
  if (number[4] != 0) mark(number[4], l.x2, l.y2, number[2] != 0);
  s.nbb = next;
  return l;
}

// A cap on one pile, drawn across B: the bottom bars of rows 1 and 2, then
// the horizontal hoops over the height.
Leaders onePileMarks(const SectionPlan& p, const BarAnchors& anchors, double dx, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  const double A = f.Asem, B = f.Bsem, H = f.Hsem, kx = p.kx, ky = p.ky;
  SubDessinState& s = SubDessin();
  Leaders l;
  l.x1 = rounded(300 - (B / 2 - 0.04) * kx + dx / 2);
  l.y1 = p.yo + 90 + (f.At[4] + H - 0.04) * ky;
  l.x2 = rounded(kSectionAxis - (B / 2 - 0.04) * kx - 90);
  l.y2 = l.y1 + 20;
  bentLeader(d, l.x1, l.y1, l.y2, l.x2);
  s.nbb = 1;
  mark(1, l.x2, l.y2);
  label(d, spacingOver(B - 0.08, f.AI[1][1], 0), l.x2, l.y2, 12);

  l.x1 = rounded(l.x1 + dx / 2 + 2);
  l.y1 -= 3;
  l.y2 += 30;
  bentLeader(d, l.x1, l.y1, l.y2, l.x2);
  s.nbb = 2;
  mark(2, l.x2, l.y2);
  label(d, spacingOver(A - 0.08, f.AI[2][1], 0), l.x2, l.y2, 12);

  if (f.AI[3][1] > 0) {
    l.x1 = kSectionAxis - (B / 2 - 0.04) * kx + 4;
    leader(d, l.x1, anchors.y_ch, l.x2, anchors.y_ch);
    s.nbb = 3;
    mark(3, l.x2, anchors.y_ch);
    label(d, spacingOver(H - 0.08, f.AI[3][1] + 1, 0), l.x2, anchors.y_ch, 12);
  }
  return l;
}

// A cap on two piles, drawn across B: straight leaders from 2 points inside
// the right end of the bars to the bottom and top bars; the frames between
// the two rows with the pins spaced with them; then the side bars.
//
// The frames' leader moves half a side-bar interval down off an odd middle
// side bar. The pins' mark stands beside the frames' one, as a second mark
// of the same leader: under it, it would cover the bottom bars' mark
// whenever the frames' leader lies less than 30 points above the bottom
// bars. In a shallow cap the side bars' leader (drawn last, on a side bar)
// comes closer to the frames' one than a mark is high; the frames' leader,
// which may point anywhere on the frames, then goes down towards the bottom
// bars' one, halfway at most, so that the three marks on the left stand
// apart whenever the cap's height allows.
Leaders twoPilesMarks(const SectionPlan& p, const BarAnchors& anchors, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  const double A = f.Asem, B = f.Bsem, H = f.Hsem, kx = p.kx, ky = p.ky;
  const double y_ni = anchors.y_ni, y_ns = anchors.y_ns;
  SubDessinState& s = SubDessin();
  Leaders l;
  l.x1 = kSectionAxis + (B / 2 - 0.04) * kx - 2;
  l.x2 = kSectionAxis - (B / 2 - 0.04) * kx - 90;
  leader(d, l.x1, y_ni, l.x2, y_ni);
  s.nbb = 1;
  mark(1, l.x2, y_ni);
  leader(d, l.x1, y_ns, l.x2, y_ns);
  s.nbb = 2;
  mark(2, l.x2, y_ns);

  const double sideBars = f.AI[0][1];
  const double sideGap = sideBars > 0 ? (H - 0.1) / (sideBars + 1) : 0;
  double ym = (y_ni + y_ns) / 2;
  if (platform::truncToInt(sideBars) % 2 != 0) ym += sideGap / 2 * ky;
  const double ySide = ym - (sideBars > 2 ? 1.5 : 0.5) * sideGap * ky;
  const double frames = sideBars > 0 ? std::max(ym, std::min(ySide + kMarkSpacing, (ySide + y_ni) / 2)) : ym;
  leader(d, l.x1, frames, l.x2, frames);
  s.nbb = 3;
  mark(3, l.x2, frames);
  s.dx = f.AI[3][1] - 1 > 0 ? (A - 0.1) / (f.AI[3][1] - 1) : 0;
  label(d, spacingOver(A - 0.1, f.AI[3][1] - 1, 0), l.x2, frames, 10);
  s.nbb = 4;
  mark(4, l.x2, frames, true);

  if (sideBars > 0) {
    l.x1 = kSectionAxis - (B / 2 - 0.04) * kx + 4;
    leader(d, l.x1, ySide, l.x2, ySide);
    s.dx = sideGap;
    label(d, spacingText(100 * sideGap, 0), l.x2, ySide, 10);
    s.nbb = 5;
    mark(5, l.x2, ySide);
  }
  return l;
}

// A cap on three or four piles: the main hoops or frames and the bottom U
// grid by bent leaders from the bottom bars, the top grid with its spacing,
// then the skin hoops or bars, each named.
Leaders threeOrFourPilesMarks(const SectionPlan& p, const BarAnchors& anchors, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  const bool three = f.kind == FoundationKind::ThreePiles;
  const double W = three ? f.C3_3_pieux : f.Asem;
  SubDessinState& s = SubDessin();
  Leaders l;
  l.x1 = kSectionAxis - (W / 2 - 0.04) * p.kx + 4;
  l.x2 = kSectionAxis - (W / 2 - 0.04) * p.kx - 90;

  l.y1 = anchors.y_ni + 25;
  bentLeader(d, l.x1, anchors.y_ni, l.y1, l.x2);
  s.nbb = 1;
  mark(1, l.x2, l.y1);
  label(d, three ? "Cerces principales" : "Cadres principaux", l.x2, l.y1, 10);

  l.y1 = anchors.y_ni + 50;
  bentLeader(d, l.x1 + 20, anchors.y_ni, l.y1, l.x2);
  s.nbb = 2;
  mark(2, l.x2, l.y1);
  label(d, "Quadrillage U", l.x2, l.y1, 10);

  leader(d, l.x1, anchors.y_ns, l.x2, anchors.y_ns);
  s.nbb = 3;
  mark(3, l.x2, anchors.y_ns);
  label(d, spacingText(100 * (std::isfinite(anchors.dx) ? anchors.dx : 0), 1), l.x2, anchors.y_ns, 10);

  if (f.AI[4][1] > 0) {
    leader(d, l.x1, anchors.y_ch, l.x2, anchors.y_ch);
    s.nbb = 4;
    mark(4, l.x2, anchors.y_ch);
    label(d, three ? "Cerces de peau" : "Aciers de peau", l.x2, anchors.y_ch, 10);
  }
  return l;
}

// The starter bars, from the right one as the section draws it, then the
// frames of the starter cage from the first frame, and its pins; all end at
// the section's x2.
void starterMarks(const SectionPlan& p, double x2, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  const auto& At = f.At;
  const double H = f.Hsem, kx = p.kx, ky = p.ky;
  SubDessinState& s = SubDessin();
  if (!(At[1] > 0)) return;
  const bool cap = isPileCap(f.kind);
  double y1 = cap ? p.yo + 75 : rounded(350 - H / 2 * ky);
  double x1 = rounded(kSectionAxis + ((cap ? f.Bp : f.Ap) / 2 - 0.03) * kx);
  leader(d, x1, y1, x2, y1);
  ++s.nbb;
  mark(s.nbb, x2, y1);
  if (cap && H > 0.055 * At[2]) label(d, "Attente = " + rtoa(100 * At[3], 0), x2, y1, 10);
  // A wall's starters are given per metre run.
  if (f.kind == FoundationKind::Strip) label(d, spacingOver(1, At[1], 0), x2, y1, 12);
  s.x1 = x1;
  s.y1 = y1;

  if (!(p.q.Nb_cadres > 0)) return;
  y1 = 350 + rounded((At[4] - H - p.q.Esp_cadres / 2) * ky);
  x1 = kSectionAxis;
  leader(d, x1, y1, x2, y1);
  ++s.nbb;
  mark(s.nbb, x2, y1);
  label(d, spacingText(100 * p.q.Esp_cadres, 0), x2, y1, 12);
  s.x1 = x1;
  s.y1 = y1;
  if (!(p.q.Nb_epingles > 0)) return;
  ++s.nbb;
  mark(s.nbb, x2, y1 + 16);
}

}  // namespace

void drawBarMarks(const SectionPlan& plan, const BarAnchors& anchors, WDessin& d) {
  const FoundationKind kind = plan.f.kind;
  if (kind == FoundationKind::None) return;
  // The points between the first two bar ends; a spacing that is not a
  // number places the leaders as a row of one bar would.
  const double dx = std::isfinite(anchors.dx) ? anchors.dx : 0;
  Leaders l;
  switch (kind) {
    case FoundationKind::Isolated:
    case FoundationKind::Strip:
      l = footingMarks(plan, dx, d);
      break;
    case FoundationKind::OnePile:
      l = onePileMarks(plan, anchors, dx, d);
      break;
    case FoundationKind::TwoPiles:
      l = twoPilesMarks(plan, anchors, d);
      break;
    default:
      l = threeOrFourPilesMarks(plan, anchors, d);
      break;
  }
  SubDessinState& s = SubDessin();
  s.x1 = l.x1;
  s.x2 = l.x2;
  s.y1 = l.y1;
  s.y2 = l.y2;
  starterMarks(plan, l.x2, d);
}

void drawFootingSpacing(const CalculatedFoundation& f, std::int64_t n, std::int64_t x, std::int64_t y, WDessin& d) {
  const auto& AI = f.AI;
  const std::size_t row = n == 1 ? 1 : 2;
  // Rows 1 and 3 run along A and are spread over B; rows 2 and 4 the other
  // way. Along a strip footing B is one metre of wall, with no cover.
  const bool overB = row == 1;
  const double S = overB ? f.Bsem : f.Asem;
  const double alternate = AI[row + 2][1];
  const double N = AI[row][1] + alternate;
  const bool perRun = f.kind == FoundationKind::Strip && overB;
  const double intervals = perRun ? N : N - 1;
  std::string text;
  if (intervals > 0) {
    const double E = (perRun ? S : S - 0.08) / intervals;
    const double cm = f.freeSpacing ? rounded(100 * E) : static_cast<double>(f.imposedSpacing);
    text = spacingText(cm, 0);
  }
  if (text.empty()) return;
  if (alternate != 0) text += " alternés";
  label(d, text, static_cast<double>(x), static_cast<double>(y), 12);
}
