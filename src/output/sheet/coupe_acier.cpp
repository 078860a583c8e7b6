// The reinforcement section of the one-footing sheet, drawn into the
// formwork section at the same scale and on the same axis: the bars lying in
// the plane as thick lines with their hooks or legs, the bars crossing it as
// small filled ellipses, the hoop of a cap on one or two piles as a rounded
// rectangle, then the column starters and the frames of the starter cage.
// It writes no text; it leaves the anchor levels y_ni, y_ns, y_ch (pile caps)
// and the spacing SubDessin().dx for the bar marks drawn next.
//
// Points of the page, y growing downwards; the section is centred on
// x = 290. Bars lie 0.04 m inside the foundation's faces, starters 0.03 m
// inside the column's.
//
// The section of a cap on one or two piles runs across its side B (the
// column's side b), of a three-pile cap across C3_3_pieux, of a four-pile
// cap across A with the column's side b. The sizes are taken into local
// copies for that: the window's own sizes are never exchanged, so nothing
// can leave them swapped.
#include <algorithm>
#include <cstdint>
#include <set>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/error_crash.hpp"
#include "output/schedule/subdessin.hpp"
#include "platform/numbers.hpp"
#include "ui/tervane.hpp"

namespace {

constexpr double kAxis = 290;
constexpr double kBar = 1.25;
constexpr double kOutline = 0.75;
constexpr std::int64_t kBlack = 7;
// A hook or a bent starter leaves the bar at about 29.2 degrees.
constexpr double kCos = 0.8733046;
constexpr double kSin = 0.4871745;

WDessin& document() {
  WDessin* d = Module1().FDessin.get();
  if (d == nullptr) throw Error_Crash::NilObjectException();
  return *d;
}

void bar(WDessin& d, double x1, double y1, double x2, double y2) {
  d.Add_Line(x1, y1, x2, y2, kBar, kBlack, false, false);
}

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

}  // namespace

void Tervane::Coupe_Acier() {
  const FoundationKind kind = foundationKind();
  if (kind == FoundationKind::None) return;
  const Module1State& m = Module1();
  const auto& AI = m.AI;
  const auto& At = m.At;
  WDessin& d = document();
  SubDessinState& s = SubDessin();
  const double kx = ecx, ky = ecy;
  const double yo = s.yo;
  const double H = Hsem;

  // The side across which the section runs, and the column's side in it.
  double A = Asem, a = Ap;
  switch (kind) {
    case FoundationKind::OnePile:
    case FoundationKind::TwoPiles:
      A = Bsem;
      a = Bp;
      break;
    case FoundationKind::ThreePiles:
      A = C3_3_pieux;
      a = Bp;
      break;
    case FoundationKind::FourPiles:
      a = Bp;
      break;
    default:
      break;
  }

  double ys = 0;  // where the starters start
  if (isSoilFooting(kind)) {
    double x1 = kAxis - (A / 2 - 0.04) * kx;
    const double yb = 350 + (At[4] - 0.04) * ky;
    double x2 = x1 + (A - 0.08) * kx;
    bar(d, x1, yb, x2, yb);
    // Hooks only when the bars are longer than the footing is wide: each
    // turns inwards and upwards, L = 15 cm + 1.5 cm per mm above 10 mm.
    if (AI[1][3] > A) {
      const double L = 0.15 + 0.015 * (AI[1][2] - 10);
      const double hx = L * kx * kCos, hy = L * kx * kSin;
      bar(d, x2, yb, x2 - hx, yb - hy);
      bar(d, x1, yb, x1 + hx, yb - hy);
    }
    // The bars of the other direction, standing on the bar line.
    x1 += 10;
    x2 -= 14;
    const std::int64_t n = platform::truncToInt(AI[2][1] + AI[4][1]);
    const double dx = spacing(x1, x2, n);
    s.dx = dx;
    for (std::int64_t j = 0; j < n; ++j) {
      const double X = x1 + static_cast<double>(j) * dx;
      barEnd(d, X, yb - 4, X + 3, yb - 1);
    }
    ys = yb - 1;
  } else if (kind == FoundationKind::OnePile || kind == FoundationKind::TwoPiles) {
    const bool twoPiles = kind == FoundationKind::TwoPiles;
    double x1 = kAxis - (A / 2 - 0.04) * kx;
    const double yb = 90 + yo + (H + At[4] - 0.04) * ky;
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
    s.dx = dx;
    y_ni = yb - 2.5;
    y_ns = yt + 2.5;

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
        for (std::int64_t l = 2; l <= Nb_Lit; ++l) {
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
      y_ch = Y;
    }
    ys = yb - 1;
  } else {
    const double x1 = kAxis - (A / 2 - 0.04) * kx;
    const double yb = 90 + yo + (H + At[4] - 0.04) * ky;
    const double x2 = x1 + (A - 0.08) * kx;
    const double yt = yb - (H - 0.08) * ky;
    y_ni = yb;
    y_ns = yt + 3.5;

    // The bottom U grid, its legs 45 of its diameters long; the top U grid,
    // its legs down to the bottom bars.
    const double yu = yb - 0.045 * AI[2][2] * ky;
    bar(d, x1, yb, x2, yb);
    bar(d, x1, yb, x1, yu);
    bar(d, x2, yb, x2, yu);
    bar(d, x1 + 2, yt, x2 - 2, yt);
    bar(d, x1 + 2, yt, x1 + 2, yb);
    bar(d, x2 - 2, yt, x2 - 2, yb);

    // The main hoops or frames, stacked on both sides.
    for (std::int64_t j = 1; static_cast<double>(j) <= AI[1][1]; ++j) {
      const double y = yb - 5 * static_cast<double>(j);
      barEnd(d, x1 + 2, y, x1 + 6, y + 4);
      barEnd(d, x2 - 6, y, x2 - 2, y + 4);
    }

    // The grid bars crossing the section; the bottom grid's two outer bars
    // are the U legs. The spacing is left in metres for its label.
    const std::int64_t c = platform::floorToInt(static_cast<double>(Nb_quadrillage) * A) + 1;
    if (c > 0) {
      s.dx = (A - 0.1) / static_cast<double>(c);
      const double step = ((A - 0.1) - 9 / kx) / static_cast<double>(c) * kx;
      for (std::int64_t i = 0; i <= c; ++i) {
        const double X = x1 + 2.5 + static_cast<double>(i) * step;
        barEnd(d, X, yt + 2, X + 3, yt + 5);
        if (i > 0 && i < c) barEnd(d, X, yb - 4, X + 3, yb - 1);
      }
    } else {
      s.dx = 0;
      barEnd(d, x1 + 2.5, yt + 2, x1 + 5.5, yt + 5);
    }

    // The skin hoops or bars, spread over the height.
    const std::int64_t ns = std::max<std::int64_t>(0, platform::roundToInt(AI[4][1]));
    const double h = (H - 0.08) / static_cast<double>(ns + 1) * ky;
    for (std::int64_t i = 1; i <= ns; ++i) {
      const double y = yb - static_cast<double>(i) * h;
      bar(d, x1, y, x2, y);
    }
    y_ch = yb - static_cast<double>(platform::roundToInt(static_cast<double>(ns) / 2)) * h;
    ys = yb;
  }

  if (At[1] <= 0) return;
  // The two outer starters in the plane: through the foundation and the
  // column and 30 points beyond, or, in a cap deeper than 55 starter
  // diameters, anchored 55 diameters down and standing At(3) above it.
  const double x1 = kAxis - (a / 2 - 0.03) * kx;
  const double x2 = x1 + (a - 0.06) * kx;
  const double anchorage = 0.055 * At[2];
  double ye = ys - (At[4] + H) * ky - 30;
  if (isPileCap(kind) && H > anchorage) {
    ys = 90 + yo + (anchorage + At[4]) * ky;
    ye = ys - (At[3] + anchorage) * ky;
  }
  const double hx = 0.1 * ky * kSin, hy = 0.1 * ky * kCos;
  bar(d, x1, ys, x1, ye);
  if (m.Fl_Cros) bar(d, x1, ye, x1 + hx, ye + hy);
  bar(d, x2, ys, x2, ye);
  if (m.Fl_Cros) bar(d, x2, ye, x2 - hx, ye + hy);

  // The frames of the starter cage in the column, from half a spacing above
  // the footing's top face upwards.
  if (At[4] > 0) {
    double y = 350 + (At[4] - H - Esp_cadres / 2) * ky;
    for (std::int64_t i = 1; i <= Nb_cadres; ++i) {
      bar(d, x1 - 0.005 * kx, y, x2 + 0.005 * kx, y);
      y -= Esp_cadres * ky;
    }
  }
}
