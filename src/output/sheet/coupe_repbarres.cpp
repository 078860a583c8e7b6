// The bar marks of the reinforcement section: for each bar group a thin
// leader from its bars to a column of marks left of the section, the group's
// mark (the number of its schedule cell) and beside it the bar spacing
// "E = ..." in centimetres or, for a cap on three or four piles, the group's
// name; then the marks of the starter bars, of the frames of the starter cage
// and of its pins.
//
// Marks are numbered from 1 in the schedule's order and under its
// conditions, so that a number in the section names the cell of its bars.
// The reinforcement section runs just before and leaves the levels y_ni,
// y_ns, y_ch (pile caps) and the spacing SubDessin().dx: points between the
// first bar ends of the bottom row (footings, caps on one or two piles), or
// the grid spacing in metres (caps on three or four piles).
//
// Points of the page, y growing downwards; the section is centred on
// x = 290. The leaders of one section all end at the same x2, 90 points left
// of its bars; a label stands 5 points right of that end, 1 point above the
// leader. A spacing that cannot be worked out (one bar or none, or a
// spacing that shows as 0) leaves the label empty: nothing is written.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/error_crash.hpp"
#include "output/schedule/subdessin.hpp"
#include "platform/numbers.hpp"
#include "ui/tervane.hpp"

namespace {

constexpr double kAxis = 290;
constexpr double kLeader = 0.35;
constexpr std::int64_t kBlack = 7;
// Between the leaders of two marks one above the other: a mark is 14 points
// high.
constexpr double kMarkSpacing = 18;

WDessin& document() {
  WDessin* d = Module1().FDessin.get();
  if (d == nullptr) throw Error_Crash::NilObjectException();
  return *d;
}

double rounded(double x) { return static_cast<double>(platform::roundToInt(x)); }

void leader(WDessin& d, double x1, double y1, double x2, double y2) {
  d.Add_Line(x1, y1, x2, y2, kLeader, kBlack, false, false);
}

// A leader down from the bars at (x, y) to level yl, then left to x2.
void bentLeader(WDessin& d, double x, double y, double yl, double x2) {
  leader(d, x, y, x, yl);
  leader(d, x, yl, x2, yl);
}

// The label of the leader whose left end is (x2, y); an empty text is not
// written.
void label(WDessin& d, const std::string& s, double x2, double y, std::int64_t size) {
  if (s.empty()) return;
  d.Add_String(s, x2 + 5, y - 1, size, 0, false, false, false, kBlack, 0, "Helvetica", false, 0);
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

}  // namespace

void Tervane::Coupe_RepBarres() {
  const FoundationKind kind = foundationKind();
  if (kind == FoundationKind::None) return;
  const Module1State& m = Module1();
  const auto& AI = m.AI;
  const auto& At = m.At;
  WDessin& d = document();
  SubDessinState& s = SubDessin();
  const double A = Asem, B = Bsem, H = Hsem;
  const double kx = ecx, ky = ecy;
  const double yo = s.yo;
  // The points between the first two bar ends; a spacing that is not a
  // number places the leaders as a row of one bar would.
  const double dx = std::isfinite(s.dx) ? s.dx : 0;

  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  switch (kind) {
    case FoundationKind::Isolated:
    case FoundationKind::Strip: {
      // The schedule gives a cell only to the rows that have bars; their
      // marks follow its numbering.
      std::int64_t number[5] = {};
      std::int64_t next = 0;
      for (int r = 1; r <= 4; ++r)
        if (AI[static_cast<std::size_t>(r)][1] != 0) number[r] = ++next;

      // Rows 1 and 3: from the bar line, halfway between the first two bar
      // ends.
      x1 = rounded(300 - (A / 2 - 0.04) * kx + dx / 2);
      y1 = 350 + rounded((At[4] - 0.04) * ky);
      x2 = rounded(kAxis - (A / 2 - 0.04) * kx - 90);
      y2 = y1 + 20;
      bentLeader(d, x1, y1, y2, x2);
      const std::int64_t xe = platform::truncToInt(x2);
      if (number[1] != 0) mark(number[1], x2, y2);
      if (number[1] != 0 || number[3] != 0) {
        s.nbb = number[1] != 0 ? number[1] : number[3];
        Espa(1, xe, platform::truncToInt(y2));
      }
      if (number[3] != 0) mark(number[3], x2, y2, number[1] != 0);

      // Rows 2 and 4: through the second bar end, 30 points lower.
      x1 = rounded(x1 + dx / 2 + 2);
      y1 -= 3;
      y2 += 30;
      bentLeader(d, x1, y1, y2, x2);
      if (number[2] != 0) mark(number[2], x2, y2);
      if (number[2] != 0 || number[4] != 0) {
        s.nbb = number[2] != 0 ? number[2] : number[4];
        Espa(2, xe, platform::truncToInt(y2));
      }
      if (number[4] != 0) mark(number[4], x2, y2, number[2] != 0);
      s.nbb = next;
      break;
    }
    case FoundationKind::OnePile: {
      // Drawn across B: the bottom bars of rows 1 and 2, then the
      // horizontal hoops over the height.
      x1 = rounded(300 - (B / 2 - 0.04) * kx + dx / 2);
      y1 = yo + 90 + (At[4] + H - 0.04) * ky;
      x2 = rounded(kAxis - (B / 2 - 0.04) * kx - 90);
      y2 = y1 + 20;
      bentLeader(d, x1, y1, y2, x2);
      s.nbb = 1;
      mark(1, x2, y2);
      label(d, spacingOver(B - 0.08, AI[1][1], 0), x2, y2, 12);

      x1 = rounded(x1 + dx / 2 + 2);
      y1 -= 3;
      y2 += 30;
      bentLeader(d, x1, y1, y2, x2);
      s.nbb = 2;
      mark(2, x2, y2);
      label(d, spacingOver(A - 0.08, AI[2][1], 0), x2, y2, 12);

      if (AI[3][1] > 0) {
        x1 = kAxis - (B / 2 - 0.04) * kx + 4;
        leader(d, x1, y_ch, x2, y_ch);
        s.nbb = 3;
        mark(3, x2, y_ch);
        label(d, spacingOver(H - 0.08, AI[3][1] + 1, 0), x2, y_ch, 12);
      }
      break;
    }
    case FoundationKind::TwoPiles: {
      // Straight leaders from 2 points inside the right end of the bars.
      x1 = kAxis + (B / 2 - 0.04) * kx - 2;
      x2 = kAxis - (B / 2 - 0.04) * kx - 90;
      leader(d, x1, y_ni, x2, y_ni);
      s.nbb = 1;
      mark(1, x2, y_ni);
      leader(d, x1, y_ns, x2, y_ns);
      s.nbb = 2;
      mark(2, x2, y_ns);

      // The frames between the two rows, moved half a side-bar interval
      // down off an odd middle side bar. The pins are spaced with them:
      // their mark stands beside the frames' one, as a second mark of the
      // same leader: under it, it would cover the bottom bars' mark whenever
      // the frames' leader lies less than 30 points above the bottom bars.
      //
      // In a shallow cap the side bars' leader (drawn last, on a side bar)
      // comes closer to the frames' one than a mark is high; the frames'
      // leader, which may point anywhere on the frames, then goes down
      // towards the bottom bars' one, halfway at most, so that the three
      // marks on the left stand apart whenever the cap's height allows.
      const double sideBars = AI[0][1];
      const double sideGap = sideBars > 0 ? (H - 0.1) / (sideBars + 1) : 0;
      double ym = (y_ni + y_ns) / 2;
      if (platform::truncToInt(sideBars) % 2 != 0) ym += sideGap / 2 * ky;
      const double ySide = ym - (sideBars > 2 ? 1.5 : 0.5) * sideGap * ky;
      const double frames = sideBars > 0 ? std::max(ym, std::min(ySide + kMarkSpacing, (ySide + y_ni) / 2)) : ym;
      leader(d, x1, frames, x2, frames);
      s.nbb = 3;
      mark(3, x2, frames);
      s.dx = AI[3][1] - 1 > 0 ? (A - 0.1) / (AI[3][1] - 1) : 0;
      label(d, spacingOver(A - 0.1, AI[3][1] - 1, 0), x2, frames, 10);
      s.nbb = 4;
      mark(4, x2, frames, true);

      if (sideBars > 0) {
        ym = ySide;
        x1 = kAxis - (B / 2 - 0.04) * kx + 4;
        leader(d, x1, ym, x2, ym);
        s.dx = sideGap;
        label(d, spacingText(100 * sideGap, 0), x2, ym, 10);
        s.nbb = 5;
        mark(5, x2, ym);
      }
      break;
    }
    case FoundationKind::ThreePiles:
    case FoundationKind::FourPiles: {
      const bool three = kind == FoundationKind::ThreePiles;
      const double W = three ? C3_3_pieux : A;
      x1 = kAxis - (W / 2 - 0.04) * kx + 4;
      x2 = kAxis - (W / 2 - 0.04) * kx - 90;

      y1 = y_ni + 25;
      bentLeader(d, x1, y_ni, y1, x2);
      s.nbb = 1;
      mark(1, x2, y1);
      label(d, three ? "Cerces principales" : "Cadres principaux", x2, y1, 10);

      y1 = y_ni + 50;
      bentLeader(d, x1 + 20, y_ni, y1, x2);
      s.nbb = 2;
      mark(2, x2, y1);
      label(d, "Quadrillage U", x2, y1, 10);

      leader(d, x1, y_ns, x2, y_ns);
      s.nbb = 3;
      mark(3, x2, y_ns);
      label(d, spacingText(100 * dx, 1), x2, y_ns, 10);

      if (AI[4][1] > 0) {
        leader(d, x1, y_ch, x2, y_ch);
        s.nbb = 4;
        mark(4, x2, y_ch);
        label(d, three ? "Cerces de peau" : "Aciers de peau", x2, y_ch, 10);
      }
      break;
    }
    default:
      break;
  }
  s.x1 = x1;
  s.x2 = x2;
  s.y1 = y1;
  s.y2 = y2;

  // The starter bars, from the right one as the section draws it, then the
  // frames of the starter cage from the first frame, and its pins.
  if (!(At[1] > 0)) return;
  const bool cap = isPileCap(kind);
  y1 = cap ? yo + 75 : rounded(350 - H / 2 * ky);
  x1 = rounded(kAxis + ((cap ? Bp : Ap) / 2 - 0.03) * kx);
  leader(d, x1, y1, x2, y1);
  ++s.nbb;
  mark(s.nbb, x2, y1);
  if (cap && H > 0.055 * At[2]) label(d, "Attente = " + rtoa(100 * At[3], 0), x2, y1, 10);
  // A wall's starters are given per metre run.
  if (kind == FoundationKind::Strip) label(d, spacingOver(1, At[1], 0), x2, y1, 12);
  s.x1 = x1;
  s.y1 = y1;

  if (!(Nb_cadres > 0)) return;
  y1 = 350 + rounded((At[4] - H - Esp_cadres / 2) * ky);
  x1 = kAxis;
  leader(d, x1, y1, x2, y1);
  ++s.nbb;
  mark(s.nbb, x2, y1);
  label(d, spacingText(100 * Esp_cadres, 0), x2, y1, 12);
  s.x1 = x1;
  s.y1 = y1;
  if (!(Nb_epingles > 0)) return;
  ++s.nbb;
  mark(s.nbb, x2, y1 + 16);
}

void Tervane::Espa(std::int64_t n, std::int64_t x, std::int64_t y) {
  const FoundationKind kind = foundationKind();
  const auto& AI = Module1().AI;
  const std::size_t row = n == 1 ? 1 : 2;
  // Rows 1 and 3 run along A and are spread over B; rows 2 and 4 the other
  // way. Along a strip footing B is one metre of wall, with no cover.
  const bool overB = row == 1;
  const double S = overB ? Bsem : Asem;
  const double alternate = AI[row + 2][1];
  const double N = AI[row][1] + alternate;
  const bool perRun = kind == FoundationKind::Strip && overB;
  const double intervals = perRun ? N : N - 1;
  std::string text;
  if (intervals > 0) {
    const double E = (perRun ? S : S - 0.08) / intervals;
    const double cm = Module1().Espact_libre ? rounded(100 * E) : static_cast<double>(Module1().Espact_utilisateur);
    text = spacingText(cm, 0);
  }
  if (text.empty()) return;
  if (alternate != 0) text += " alternés";
  label(document(), text, static_cast<double>(x), static_cast<double>(y), 12);
}
