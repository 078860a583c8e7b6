#include "output/sheet/reinforcement_section.hpp"

#include <algorithm>
#include <cstdint>
#include <set>

#include "design/cap_bars.hpp"
#include "design/starter_bars.hpp"
#include "drawing/document/wdessin.hpp"
#include "output/schedule/output_drawing.hpp"
#include "platform/numbers.hpp"

namespace {

using output::kBar;
using output::kBlack;
using output::kOutline;

// A hook or a bent starter leaves the bar at about 29.2 degrees.
constexpr double kCos = 0.8733046;
constexpr double kSin = 0.4871745;

void bar(WDessin& d, double x1, double y1, double x2, double y2) { output::line(d, x1, y1, x2, y2, kBar); }

// A bar crossing the section: a small filled ellipse on the box given.
void barEnd(WDessin& d, double x1, double y1, double x2, double y2) {
  d.Add_Oval(x1, y1, x2, y2, kOutline, kBlack, kBlack, true);
}

// The spacing of n bar ends spread from x1 to x2; a row of one bar (or of
// none) has no spacing, its one bar standing at the left position.
double spacing(double x1, double x2, std::int64_t n) { return n > 1 ? (x2 - x1) / static_cast<double>(n - 1) : 0; }

// The interior bars (1 to m, counted after the outer bar) that carry the p
// pins of a frame: every one when p >= m, else p of them spread evenly with
// equal gaps towards both outer bars. The gap (m + 1)/(p + 1) exceeds 1, so
// the rounded positions never coincide and all p pins are placed.
std::set<std::int64_t> pinnedBars(std::int64_t m, std::int64_t p) {
  std::set<std::int64_t> out;
  if (m <= 0 || p <= 0) return out;
  if (p >= m) {
    for (std::int64_t k = 1; k <= m; ++k) out.insert(k);
    return out;
  }
  const double gap = static_cast<double>(m + 1) / static_cast<double>(p + 1);
  for (std::int64_t q = 1; q <= p; ++q) out.insert(platform::roundToInt(static_cast<double>(q) * gap));
  return out;
}

// The side across which the section runs (A) and the column's side in it
// (a), for each kind.
struct Across {
  double A = 0, a = 0;
};

Across acrossOf(const CalculatedFoundation& f) {
  switch (f.kind) {
    case FoundationKind::OnePile:
    case FoundationKind::TwoPiles:
      return {f.Bsem, f.Bp};
    case FoundationKind::ThreePiles:
      return {f.C3_3_pieux, f.Bp};
    case FoundationKind::FourPiles:
      return {f.Asem, f.Bp};
    default:
      return {f.Asem, f.Ap};
  }
}

// What a kind's bars leave for the bar marks.
struct Drawn {
  BarAnchors anchors;
};

// A footing on soil: the bars of rows 1 and 3 as one bar line (hooked when
// longer than the footing is wide), the bars of rows 2 and 4 standing on it.
Drawn footingBars(const SectionPlan& p, double A, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  Drawn out;
  double x1 = kSectionAxis - (A / 2 - 0.04) * p.kx;
  const double yb = p.footingFrame + (p.column - 0.04) * p.ky;
  double x2 = x1 + (A - 0.08) * p.kx;
  bar(d, x1, yb, x2, yb);
  // Hooks turn inwards and upwards, L = 15 cm + 1.5 cm per mm above 10 mm.
  if (f.AI[1][3] > A) {
    const double L = 0.15 + 0.015 * (f.AI[1][2] - 10);
    const double hx = L * p.kx * kCos, hy = L * p.kx * kSin;
    bar(d, x2, yb, x2 - hx, yb - hy);
    bar(d, x1, yb, x1 + hx, yb - hy);
  }
  x1 += 10;
  x2 -= 14;
  const std::int64_t n = platform::truncToInt(f.AI[2][1] + f.AI[4][1]);
  const double dx = spacing(x1, x2, n);
  out.anchors.dx = dx;
  for (std::int64_t j = 0; j < n; ++j) {
    const double X = x1 + static_cast<double>(j) * dx;
    barEnd(d, X, yb - 4, X + 3, yb - 1);
  }
  return out;
}

// A cap on one or two piles: the hoop, the rows of bar ends inside it (with
// the pins and further layers of a two-pile cap), and the side bars.
Drawn oneOrTwoPilesBars(const SectionPlan& p, double A, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  const auto& AI = f.AI;
  const double H = f.Hsem, kx = p.kx, ky = p.ky;
  const bool twoPiles = f.kind == FoundationKind::TwoPiles;
  Drawn out;
  double x1 = kSectionAxis - (A / 2 - 0.04) * kx;
  const double yb = p.capTop + p.yo + (H + p.column - 0.04) * ky;
  double x2 = x1 + (A - 0.08) * kx;
  const double yt = yb - (H - 0.08) * ky;
  d.Add_RRect(x1, yt, x2, yb, 10, 10, kBar, kBlack, 0, false);
  // The hoop closes at its top left corner with two hooks into the section.
  bar(d, x1 + 5, yt, x1 + 12, yt + 7);
  bar(d, x1, yt + 5, x1 + 7, yt + 12);

  x1 += 2;
  x2 -= 5;
  const std::int64_t n = platform::truncToInt(twoPiles ? AI[1][1] : AI[2][1]);
  const double dx = spacing(x1, x2, n);
  out.anchors.dx = dx;
  out.anchors.y_ni = yb - 2.5;
  out.anchors.y_ns = yt + 2.5;

  // Pins per frame: none without frames or without interior bars.
  std::set<std::int64_t> pinned;
  if (twoPiles && n > 2 && AI[3][1] != 0) pinned = pinnedBars(n - 2, platform::truncToInt(AI[4][1] / AI[3][1]));
  for (std::int64_t j = 1; j <= n; ++j) {
    const double X = x1 + static_cast<double>(j - 1) * dx;
    barEnd(d, X, yb - 4, X + 3, yb - 1);
    barEnd(d, X, yt + 1, X + 3, yt + 4);
    if (pinned.contains(j - 1)) {
      bar(d, X - 1, yb, X - 1, yt);
      bar(d, X + 5, yb, X + 5, yb - 10);
      bar(d, X + 5, yt, X + 5, yt + 10);
    }
    if (twoPiles)
      for (std::int64_t l = 2; l <= f.Nb_Lit; ++l) {
        const double up = 5 * static_cast<double>(l - 1);
        barEnd(d, X, yb - 4 - up, X + 3, yb - 1 - up);
      }
  }

  // The horizontal hoops, cut on both sides, spread over the height.
  const double xs1 = 291 - (A / 2 - 0.04) * kx;
  const double xs2 = xs1 + (A - 0.08) * kx - 2;
  const std::int64_t ns = std::max<std::int64_t>(0, platform::roundToInt(twoPiles ? AI[0][1] : AI[3][1]));
  const double h = ((yb - 1) - (yt + 1)) / static_cast<double>(ns + 1);
  for (std::int64_t i = 1; i <= ns; ++i) {
    const double Y = yt + 1 + static_cast<double>(i) * h;
    barEnd(d, xs1 + 1, Y - 1.5, xs1 + 4, Y + 1.5);
    barEnd(d, xs2 - 1, Y - 1.5, xs2 - 4, Y + 1.5);
    out.anchors.y_ch = Y;
  }
  return out;
}

// A cap on three or four piles: the two U grids, the main hoops or frames,
// the grid bars crossing the section and the skin hoops or bars.
Drawn threeOrFourPilesBars(const SectionPlan& p, double A, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  const auto& AI = f.AI;
  const double H = f.Hsem, kx = p.kx, ky = p.ky;
  Drawn out;
  const double x1 = kSectionAxis - (A / 2 - 0.04) * kx;
  const double yb = p.capTop + p.yo + (H + p.column - 0.04) * ky;
  const double x2 = x1 + (A - 0.08) * kx;
  const double yt = yb - (H - 0.08) * ky;
  out.anchors.y_ni = yb;
  out.anchors.y_ns = yt + 3.5;

  // The bottom U grid, its legs 45 of its diameters long; the top U grid,
  // its legs down to the bottom bars.
  const double yu = yb - 0.045 * AI[2][2] * ky;
  bar(d, x1, yb, x2, yb);
  bar(d, x1, yb, x1, yu);
  bar(d, x2, yb, x2, yu);
  bar(d, x1 + 2, yt, x2 - 2, yt);
  bar(d, x1 + 2, yt, x1 + 2, yb);
  bar(d, x2 - 2, yt, x2 - 2, yb);

  // The main hoops or frames, stacked on both sides 5 points apart, closer
  // when so many would rise out of the cap.
  const double pitch = AI[1][1] > 0 ? std::min(5.0, (yb - yt) / AI[1][1]) : 5;
  for (std::int64_t j = 1; static_cast<double>(j) <= AI[1][1]; ++j) {
    const double y = yb - pitch * static_cast<double>(j);
    barEnd(d, x1 + 2, y, x1 + 6, y + 4);
    barEnd(d, x2 - 6, y, x2 - 2, y + 4);
  }

  // The grid bars crossing the section; the bottom grid's two outer bars
  // are the U legs. The spacing is left in metres for its label.
  const std::int64_t c = platform::floorToInt(static_cast<double>(f.Nb_quadrillage) * A) + 1;
  if (c > 0) {
    out.anchors.dx = gridSpacing(static_cast<double>(f.Nb_quadrillage), A);
    const double step = ((A - 0.1) - 9 / kx) / static_cast<double>(c) * kx;
    for (std::int64_t i = 0; i <= c; ++i) {
      const double X = x1 + 2.5 + static_cast<double>(i) * step;
      barEnd(d, X, yt + 2, X + 3, yt + 5);
      if (i > 0 && i < c) barEnd(d, X, yb - 4, X + 3, yb - 1);
    }
  } else {
    out.anchors.dx = 0;
    barEnd(d, x1 + 2.5, yt + 2, x1 + 5.5, yt + 5);
  }

  // The skin hoops or bars, spread over the height.
  const std::int64_t ns = std::max<std::int64_t>(0, platform::roundToInt(AI[4][1]));
  const double h = (H - 0.08) / static_cast<double>(ns + 1) * ky;
  for (std::int64_t i = 1; i <= ns; ++i) {
    const double y = yb - static_cast<double>(i) * h;
    bar(d, x1, y, x2, y);
  }
  out.anchors.y_ch = yb - static_cast<double>(platform::roundToInt(static_cast<double>(ns) / 2)) * h;
  return out;
}

// Where the bar ends of the bottom row (footings, caps on one or two piles)
// or the bottom bars (caps on three or four piles) leave the starters to
// start from.
double startersFoot(const SectionPlan& p) {
  const double H = p.f.Hsem, ky = p.ky;
  if (isSoilFooting(p.f.kind)) return p.footingFrame + (p.column - 0.04) * ky - 1;
  const double yb = p.capTop + p.yo + (H + p.column - 0.04) * ky;
  return p.f.kind == FoundationKind::OnePile || p.f.kind == FoundationKind::TwoPiles ? yb - 1 : yb;
}

// The vertical extent of the two drawn starters: from their foot ys up to
// their top ye.
struct StarterSpan {
  double ys = 0, ye = 0;
};

StarterSpan starterSpan(const SectionPlan& p, const StarterBars& s) {
  const double H = p.f.Hsem, ky = p.ky;
  StarterSpan out;
  out.ys = startersFoot(p);
  out.ye = p.columnCut ? columnTop(p) : out.ys - (p.column + H) * ky - 30;
  if (s.shape == StarterShape::Anchored) {
    const double anchorage = 0.055 * s.diameter;
    out.ys = p.capTop + p.yo + (anchorage + p.column) * ky;
    out.ye = out.ys - (p.f.At[3] + anchorage) * ky;
  }
  return out;
}

// The two outer starters in the plane, as their one rule shapes them:
// through the foundation and the column and 30 points beyond (up to the
// break line of a cut column), a U-bar's bottom or the feet of footed bars
// along the bottom bars, or, anchored in a deep cap, 55 diameters down and
// standing At(3) above its top. Hooked bars turn inwards at the top. A
// single starter is the right one alone, where its mark points. (The bar
// an odd count of U-bars leaves over stands behind one of their legs.)
void starters(const SectionPlan& p, const Across& across, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  const std::optional<StarterBars> s = starterBars(f);
  if (!s) return;
  const double a = across.a, kx = p.kx, ky = p.ky;
  const double x1 = kSectionAxis - (a / 2 - 0.03) * kx;
  const double x2 = x1 + (a - 0.06) * kx;
  const bool both = s->shape == StarterShape::UBar || s->count >= 2;
  const auto [ys, ye] = starterSpan(p, *s);
  if (both) bar(d, x1, ys, x1, ye);
  bar(d, x2, ys, x2, ye);
  if (s->shape == StarterShape::UBar) bar(d, x1, ys, x2, ys);
  if (s->shape == StarterShape::Footed) {
    // The feet turn outwards, held within the bottom bars.
    const double left = kSectionAxis - (across.A / 2 - 0.04) * kx, right = 2 * kSectionAxis - left;
    if (both) bar(d, x1, ys, std::max(left, x1 - s->foot * kx), ys);
    bar(d, x2, ys, std::min(right, x2 + s->foot * kx), ys);
  }
  if (f.hooked && !p.columnCut) {
    const double hx = 0.1 * ky * kSin, hy = 0.1 * ky * kCos;
    if (both) bar(d, x1, ye, x1 + hx, ye + hy);
    bar(d, x2, ye, x2 - hx, ye + hy);
  }
}

// The frames of the starter cage in the column, from half a spacing above
// the footing's top face upwards, as far as the column is drawn.
void frames(const SectionPlan& p, const Across& across, WDessin& d) {
  const CalculatedFoundation& f = p.f;
  if (!(f.At[1] > 0) || !(f.At[4] > 0)) return;
  const double H = f.Hsem, a = across.a, kx = p.kx, ky = p.ky;
  const double x1 = kSectionAxis - (a / 2 - 0.03) * kx;
  const double x2 = x1 + (a - 0.06) * kx;
  const double spacing = p.q.Esp_cadres;
  const double top = columnTop(p);
  double y = p.footingFrame + (p.column - H - spacing / 2) * ky;
  for (std::int64_t i = 1; i <= p.q.Nb_cadres && !(p.columnCut && y < top); ++i) {
    bar(d, x1 - 0.005 * kx, y, x2 + 0.005 * kx, y);
    y -= spacing * ky;
  }
}

}  // namespace

BarAnchors drawReinforcementSection(const SectionPlan& plan, WDessin& d) {
  const FoundationKind kind = plan.f.kind;
  if (kind == FoundationKind::None) return {};
  const Across across = acrossOf(plan.f);
  Drawn drawn;
  if (isSoilFooting(kind))
    drawn = footingBars(plan, across.A, d);
  else if (kind == FoundationKind::OnePile || kind == FoundationKind::TwoPiles)
    drawn = oneOrTwoPilesBars(plan, across.A, d);
  else
    drawn = threeOrFourPilesBars(plan, across.A, d);
  starters(plan, across, d);
  frames(plan, across, d);
  return drawn.anchors;
}

std::optional<double> startersTop(const SectionPlan& plan) {
  const std::optional<StarterBars> s = starterBars(plan.f);
  if (!s) return std::nullopt;
  return starterSpan(plan, *s).ye;
}
