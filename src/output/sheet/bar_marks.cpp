#include "output/sheet/bar_marks.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "design/module1.hpp"
#include "design/starter_bars.hpp"
#include "drawing/document/wdessin.hpp"
#include "output/schedule/bar_spacing.hpp"
#include "output/schedule/output_drawing.hpp"
#include "output/schedule/subdessin.hpp"
#include "output/sheet/reinforcement_section.hpp"
#include "platform/numbers.hpp"

namespace {

using output::kThin;

// Between the leaders of two marks one above the other: a mark is 14 points
// high, and kMarkGap apart from the next.
constexpr double kMarkSpacing = 18;
constexpr double kMarkGap = kMarkSpacing - 14;
// A mark's box reaches this far above and below its leader's level; a mark
// under it stands 16 points lower.
constexpr double kBoxAbove = 6, kBoxBelow = 8, kUnder = 16;

double rounded(double x) { return static_cast<double>(platform::roundToInt(x)); }

void leader(WDessin& d, double x1, double y1, double x2, double y2) { output::line(d, x1, y1, x2, y2, kThin); }

// "E = " and the spacing of bars standing `cm` centimetres apart, as every
// document prints it (bar_spacing.hpp): rounded down to the whole
// centimetre, or to the tenth with one decimal; empty when that shows as 0
// or less, or the spacing is not a number.
std::string spacingText(double cm, int decimals = 0) {
  if (!std::isfinite(cm)) return {};
  const double printed = decimals == 0 ? static_cast<double>(printedSpacing(cm)) : printedSpacingToTheTenth(cm);
  if (!(printed > 0)) return {};
  return "E = " + rtoa(printed, decimals);
}

// The spacing text of `length` metres shared by `intervals` gaps; empty when
// there is no gap to share (one bar or none).
std::string spacingOver(double length, double intervals) {
  if (!(intervals > 0)) return {};
  return spacingText(100 * length / intervals);
}

// One leader of the section and what stands at its left end: the mark (the
// number of its schedule cell; 0: none), a second mark left of it, a mark
// under it without a leader of its own, and the label on the leader.
//
// The leader leaves the bars at (fromX, fromY). A bent leader runs from
// there to its level, then left to the marks; a straight one runs left at
// fromY, and, when its marks had to move off that level, turns at the
// section's left to reach them.
struct Mark {
  double fromX = 0, fromY = 0;
  double level = 0;
  bool bent = false;
  std::int64_t number = 0, beside = 0, under = 0;
  std::string label;
  std::int64_t labelSize = 12;
};

Mark straightMark(double x, double y, std::int64_t number, std::string label = {}, std::int64_t size = 12) {
  return {x, y, y, false, number, 0, 0, std::move(label), size};
}
Mark bentMark(double x, double y, double level, std::int64_t number, std::string label = {}, std::int64_t size = 12) {
  return {x, y, level, true, number, 0, 0, std::move(label), size};
}

// The marks stand one under the other, each box at least kMarkGap from the
// next: from the highest down, a mark that would come closer moves down.
void keepApart(std::vector<Mark>& marks) {
  std::vector<std::size_t> order(marks.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return marks[a].level < marks[b].level; });
  bool any = false;
  double bottom = 0;
  for (const std::size_t i : order) {
    Mark& m = marks[i];
    if (m.number == 0) continue;
    if (any && m.level - kBoxAbove < bottom + kMarkGap) m.level = bottom + kMarkGap + kBoxAbove;
    bottom = m.level + (m.under != 0 ? kUnder : 0) + kBoxBelow;
    any = true;
  }
}

// Where the marks of a section stand: the leaders' left end x2, 90 points
// (and the plan's shift) left of the bars, and where straight leaders turn,
// just left of the section.
struct Column {
  double x2 = 0, elbow = 0;
};

void draw(const Mark& m, const Column& c, WDessin& d) {
  double x = m.fromX;
  if (m.bent) {
    leader(d, x, m.fromY, x, m.level);
  } else if (m.level != m.fromY) {
    leader(d, x, m.fromY, c.elbow, m.fromY);
    leader(d, c.elbow, m.fromY, c.elbow, m.level);
    x = c.elbow;
  }
  leader(d, x, m.level, c.x2, m.level);
  if (m.number != 0) Numerote(m.number, c.x2 - 14, m.level);
  if (!m.label.empty()) output::text(d, m.label, c.x2 + 5, m.level - 1, m.labelSize);
  if (m.beside != 0) Numerote(m.beside, c.x2 - 34, m.level);
  if (m.under != 0) Numerote(m.under, c.x2 - 14, m.level + kUnder);
}

// The side across which a kind's section runs, and the column's side in it.
double acrossOf(const CalculatedFoundation& f) {
  switch (f.kind) {
    case FoundationKind::OnePile:
    case FoundationKind::TwoPiles:
      return f.Bsem;
    case FoundationKind::ThreePiles:
      return f.C3_3_pieux;
    default:
      return f.Asem;
  }
}

Column columnOf(const SectionPlan& p) {
  const double barsLeft = kSectionAxis - (acrossOf(p.f) / 2 - 0.04) * p.kx;
  Column c;
  c.x2 = barsLeft - 90 - p.markShift;
  if (isSoilFooting(p.f.kind)) c.x2 = rounded(c.x2);
  if (p.f.kind == FoundationKind::OnePile) c.x2 = rounded(c.x2);
  c.elbow = barsLeft - (0.04 + (p.f.formed ? 0.05 : 0)) * p.kx - kMarkSpacing / 2;
  return c;
}

// A footing on soil: rows 1 and 3 from the bar line, halfway between the
// first two bar ends; rows 2 and 4 through the second bar end, 30 points
// lower. The schedule gives a cell only to the rows that have bars; their
// marks follow its numbering, and a row's alternate takes a second mark.
void footingMarks(const SectionPlan& p, double dx, std::vector<Mark>& marks) {
  const CalculatedFoundation& f = p.f;
  const double A = f.Asem, kx = p.kx, ky = p.ky;
  std::int64_t number[5] = {};
  std::int64_t next = 0;
  for (std::size_t r = 1; r <= 4; ++r)
    if (f.AI[r][1] != 0) number[r] = ++next;
  const double barLine = p.footingFrame + rounded((p.column - 0.04) * ky);
  double x = rounded(300 - (A / 2 - 0.04) * kx + dx / 2);
  double y = barLine;
  for (const std::size_t row : {std::size_t{1}, std::size_t{2}}) {
    if (row == 2) {
      x = rounded(x + dx / 2 + 2);
      y -= 3;
    }
    Mark m = bentMark(x, y, barLine + (row == 1 ? 20 : 50), number[row] != 0 ? number[row] : number[row + 2]);
    if (number[row] != 0 && number[row + 2] != 0) m.beside = number[row + 2];
    m.label = footingSpacingText(f, static_cast<std::int64_t>(row));
    marks.push_back(m);
  }
}

// A cap on one pile, drawn across B: the bottom bars of rows 1 and 2, then
// the horizontal hoops over the height.
void onePileMarks(const SectionPlan& p, const BarAnchors& anchors, double dx, std::vector<Mark>& marks) {
  const CalculatedFoundation& f = p.f;
  const double A = f.Asem, B = f.Bsem, H = f.Hsem, kx = p.kx, ky = p.ky;
  double x = rounded(300 - (B / 2 - 0.04) * kx + dx / 2);
  double y = p.yo + p.capTop + (p.column + H - 0.04) * ky;
  marks.push_back(bentMark(x, y, y + 20, 1, spacingOver(B - 0.08, f.AI[1][1])));
  x = rounded(x + dx / 2 + 2);
  y -= 3;
  marks.push_back(bentMark(x, y, y + 50, 2, spacingOver(A - 0.08, f.AI[2][1])));
  if (f.AI[3][1] > 0)
    marks.push_back(
        straightMark(kSectionAxis - (B / 2 - 0.04) * kx + 4, anchors.y_ch, 3, spacingOver(H - 0.08, f.AI[3][1] + 1)));
}

// A cap on two piles, drawn across B: straight leaders from 2 points inside
// the right end of the bars to the bottom and top bars; the frames between
// the two rows with the pins spaced with them; then the side bars.
//
// The frames' leader moves half a side-bar interval down off an odd middle
// side bar. The pins' mark stands beside the frames' one, as a second mark
// of the same leader: under it, it would cover the bottom bars' mark
// whenever the frames' leader lies less than 30 points above the bottom
// bars. In a shallow cap the side bars' leader (on a side bar) comes closer
// to the frames' one than a mark is high; the frames' leader, which may
// point anywhere on the frames, then goes down towards the bottom bars'
// one, halfway at most.
void twoPilesMarks(const SectionPlan& p, const BarAnchors& anchors, std::vector<Mark>& marks) {
  const CalculatedFoundation& f = p.f;
  const double A = f.Asem, B = f.Bsem, H = f.Hsem, kx = p.kx, ky = p.ky;
  const double y_ni = anchors.y_ni, y_ns = anchors.y_ns;
  SubDessinState& s = SubDessin();
  const double x = kSectionAxis + (B / 2 - 0.04) * kx - 2;
  marks.push_back(straightMark(x, y_ni, 1));
  marks.push_back(straightMark(x, y_ns, 2));

  const double sideBars = f.AI[0][1];
  const double sideGap = sideBars > 0 ? (H - 0.1) / (sideBars + 1) : 0;
  double ym = (y_ni + y_ns) / 2;
  if (platform::truncToInt(sideBars) % 2 != 0) ym += sideGap / 2 * ky;
  const double ySide = ym - (sideBars > 2 ? 1.5 : 0.5) * sideGap * ky;
  const double frames = sideBars > 0 ? std::max(ym, std::min(ySide + kMarkSpacing, (ySide + y_ni) / 2)) : ym;
  s.dx = f.AI[3][1] - 1 > 0 ? (A - 0.1) / (f.AI[3][1] - 1) : 0;
  Mark frame = straightMark(x, frames, 3, spacingOver(A - 0.1, f.AI[3][1] - 1), 10);
  // Frames of two legs have no pins, and the schedule no cell for them.
  if (f.AI[4][1] > 0) frame.beside = 4;
  marks.push_back(frame);
  if (sideBars > 0) {
    s.dx = sideGap;
    marks.push_back(straightMark(kSectionAxis - (B / 2 - 0.04) * kx + 4, ySide, frame.beside != 0 ? 5 : 4,
                                 spacingText(100 * sideGap), 10));
  }
}

// A cap on three or four piles: the main hoops or frames and the bottom U
// grid by bent leaders from the bottom bars, the top grid with its spacing,
// then the skin hoops or bars, each named.
void threeOrFourPilesMarks(const SectionPlan& p, const BarAnchors& anchors, std::vector<Mark>& marks) {
  const CalculatedFoundation& f = p.f;
  const bool three = f.kind == FoundationKind::ThreePiles;
  const double x = kSectionAxis - (acrossOf(f) / 2 - 0.04) * p.kx + 4;
  const double grid = std::isfinite(anchors.dx) ? anchors.dx : 0;
  marks.push_back(
      bentMark(x, anchors.y_ni, anchors.y_ni + 25, 1, three ? "Cerces principales" : "Cadres principaux", 10));
  marks.push_back(bentMark(x + 20, anchors.y_ni, anchors.y_ni + 50, 2, "Quadrillage U", 10));
  marks.push_back(straightMark(x, anchors.y_ns, 3, spacingText(100 * grid, 1), 10));
  if (f.AI[4][1] > 0)
    marks.push_back(straightMark(x, anchors.y_ch, 4, three ? "Cerces de peau" : "Aciers de peau", 10));
}

// The levels of the starters' and the frames' leaders of a footing, and
// where the frames' leader leaves the frames (the same level unless no frame
// lies low enough).
struct CageMarks {
  double starters = 0, frames = 0, onTheFrames = 0;
};

// A footing's starter and cage marks stand in the column over the bars'
// marks: the frames' leader on the lowest frame whose mark, with the pins'
// mark under it, clears the first bar mark; the starters' leader at the
// footing's mid-height, or higher up the starter bars when that would come
// within a mark of the frames' one or of the first bar mark.
CageMarks footingCageMarks(const SectionPlan& p, bool frames, bool pins) {
  const double H = p.f.Hsem, ky = p.ky;
  CageMarks m;
  m.starters = rounded(p.footingFrame - H / 2 * ky);
  m.frames = p.footingFrame + rounded((p.column - H - p.q.Esp_cadres / 2) * ky);
  m.onTheFrames = m.frames;
  const double barLine = p.footingFrame + rounded((p.column - 0.04) * ky);
  const double firstBarMark = barLine + 20 - kBoxAbove - kMarkGap;  // the lowest a box above it may reach
  const double starterTop = startersTop(p).value_or(p.footingFrame - H * ky);
  double ceiling = firstBarMark - kBoxBelow;  // the lowest the starters' leader may stand
  if (frames) {
    const double lowest = firstBarMark - (pins ? kUnder + kBoxBelow : kBoxBelow);
    const double step = p.q.Esp_cadres * ky;
    for (std::int64_t k = 1; m.frames > lowest && k < p.q.Nb_cadres; ++k) {
      const double next = m.onTheFrames - step;
      if (p.columnCut && next < columnTop(p)) break;
      m.onTheFrames = next;
      m.frames = rounded(next);
    }
    if (m.frames > lowest) m.frames = rounded(lowest);
    ceiling = m.frames - kBoxAbove - kMarkGap - kBoxBelow;
  }
  m.starters = std::max(std::min(m.starters, ceiling), rounded(starterTop) + 1);
  return m;
}

// The starter bars, from the right one as the section draws it (the bar an
// odd count of U-bars leaves over, listed after them, takes a second mark
// beside theirs), then the frames of the starter cage, and its pins;
// numbered after the bar groups, as the schedule lists them.
void starterMarks(const SectionPlan& p, std::int64_t next, std::vector<Mark>& marks) {
  const CalculatedFoundation& f = p.f;
  const auto& At = f.At;
  const double H = f.Hsem;
  const std::optional<StarterBars> s = starterBars(f);
  if (!s) return;
  const bool cap = isPileCap(f.kind);
  const bool frames = p.q.Nb_cadres > 0, pins = frames && p.q.Nb_epingles > 0;
  CageMarks m;
  if (cap) {
    m.starters = p.yo + (p.capTop - 15);
    m.frames = m.onTheFrames = p.footingFrame + rounded((p.column - H - p.q.Esp_cadres / 2) * p.ky);
  } else {
    m = footingCageMarks(p, frames, pins);
  }
  std::string label;
  if (cap && H > 0.055 * At[2]) label = "Attente = " + rtoa(100 * At[3], 0);
  if (f.kind == FoundationKind::Strip) label = starterSpacingText(f);
  const double x = rounded(kSectionAxis + ((cap ? f.Bp : f.Ap) / 2 - 0.03) * p.kx);
  Mark starters = straightMark(x, m.starters, next, label, cap ? 10 : 12);
  std::int64_t last = next;
  if (s->unpaired > 0) starters.beside = ++last;
  marks.push_back(starters);
  if (!frames) return;
  Mark frame = bentMark(kSectionAxis, m.onTheFrames, m.frames, last + 1, spacingText(100 * p.q.Esp_cadres));
  if (pins) frame.under = last + 2;
  marks.push_back(frame);
}

// The last mark number of a list.
std::int64_t lastNumber(const std::vector<Mark>& marks) {
  std::int64_t n = 0;
  for (const Mark& m : marks) n = std::max({n, m.number, m.beside, m.under});
  return n;
}

}  // namespace

std::string footingSpacingText(const CalculatedFoundation& f, std::int64_t n) {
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
  if (!(intervals > 0)) return {};
  std::string text = spacingText(100 * (perRun ? S : S - 0.08) / intervals);
  if (!text.empty() && alternate != 0) text += " alternés";
  return text;
}

std::string starterSpacingText(const CalculatedFoundation& f) {
  if (f.kind != FoundationKind::Strip) return {};
  const std::optional<StarterBars> s = starterBars(f);
  if (!s || !(s->count > 0)) return {};
  return spacingText(100 / s->count);
}

void drawFootingSpacing(const CalculatedFoundation& f, std::int64_t n, std::int64_t x, std::int64_t y, WDessin& d) {
  const std::string text = footingSpacingText(f, n);
  if (!text.empty()) output::text(d, text, static_cast<double>(x) + 5, static_cast<double>(y) - 1, 12);
}

void drawBarMarks(const SectionPlan& plan, const BarAnchors& anchors, WDessin& d) {
  const FoundationKind kind = plan.f.kind;
  if (kind == FoundationKind::None) return;
  // The points between the first two bar ends; a spacing that is not a
  // number places the leaders as a row of one bar would.
  const double dx = std::isfinite(anchors.dx) ? anchors.dx : 0;
  std::vector<Mark> marks;
  switch (kind) {
    case FoundationKind::Isolated:
    case FoundationKind::Strip:
      footingMarks(plan, dx, marks);
      break;
    case FoundationKind::OnePile:
      onePileMarks(plan, anchors, dx, marks);
      break;
    case FoundationKind::TwoPiles:
      twoPilesMarks(plan, anchors, marks);
      break;
    default:
      threeOrFourPilesMarks(plan, anchors, marks);
      break;
  }
  starterMarks(plan, lastNumber(marks) + 1, marks);
  keepApart(marks);
  const Column column = columnOf(plan);
  for (const Mark& m : marks) draw(m, column, d);
  SubDessinState& s = SubDessin();
  s.nbb = lastNumber(marks);
  s.x2 = column.x2;
  if (!marks.empty()) {
    s.x1 = marks.back().fromX;
    s.y1 = marks.back().level;
  }
}
