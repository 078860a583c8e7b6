#include "drawing/render/dessine_pointille.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/render/print_spill.hpp"
#include "platform/numbers.hpp"

Dessine_PointilleState& Dessine_Pointille() {
  static Dessine_PointilleState state;
  return state;
}

void resetDessine_Pointille() { Dessine_Pointille() = Dessine_PointilleState{}; }

void Init_Dessin_Pointille(const TPointille& pattern) {
  Dessine_PointilleState& s = Dessine_Pointille();
  s.LPointilleDP_dl1 = pattern.dl1;
  s.LPointilleDP_de1 = pattern.de1;
  s.LPointilleDP_dl2 = pattern.dl2;
  s.LPointilleDP_de2 = pattern.de2;
  s.Pas = pattern.dl1 + pattern.de1 + pattern.dl2 + pattern.de2;
  s.encours = 0;
  s.L_Des = 0;
}

namespace {

struct Pt {
  double x = 0, y = 0;
};

double whole(double v) { return static_cast<double>(platform::roundToInt(v)); }

// Length of piece 1 to 4 of the pattern, in drawing units.
double pieceLength(const Dessine_PointilleState& s, std::int64_t piece) {
  switch (piece) {
    case 1:
      return s.LPointilleDP_dl1;
    case 2:
      return s.LPointilleDP_de1;
    case 3:
      return s.LPointilleDP_dl2;
    default:
      return s.LPointilleDP_de2;
  }
}

bool isDash(std::int64_t piece) { return piece == 1 || piece == 3; }

// Whether the pattern can be walked at this zoom: a positive, finite period
// and finite pieces. Anything else would make the period loop endless or
// meaningless, so the segment is drawn solid instead.
bool walkable(const Dessine_PointilleState& s, double zoom) {
  const double p = s.Pas * zoom;
  return p > 0 && std::isfinite(p) && std::isfinite(s.LPointilleDP_dl1 * zoom) &&
         std::isfinite(s.LPointilleDP_de1 * zoom) && std::isfinite(s.LPointilleDP_dl2 * zoom) &&
         std::isfinite(s.LPointilleDP_de2 * zoom);
}

// The part of the device a dash can show on: its page, (0, 0) to its width
// and height in pixels, widened on every side by what printing lets spill
// past it onto the paper's margin (kPrintSpill points at the zoom, none at
// a zoom that is not a positive number) and by a margin in pixels that
// covers the rounding of ends to whole pixels and the pen or the band about
// the path.
struct Area {
  double left, top, right, bottom;
};

Area visibleArea(const platform::Graphics& g, double zoom, double margin) {
  const double spill = kPrintSpill * zoom;
  const double m = margin + (spill > 0 && std::isfinite(spill) ? spill : 0);
  return {-m, -m, g.width() + m, g.height() + m};
}

// Whether every one of the points lies beyond one same side of the area, so
// that nothing between them shows. A coordinate that is not a number is
// beyond no side.
bool allBeyondOneSide(const Area& a, std::initializer_list<Pt> points) {
  bool left = true, right = true, top = true, bottom = true;
  for (const Pt& p : points) {
    left = left && p.x < a.left;
    right = right && p.x > a.right;
    top = top && p.y < a.top;
    bottom = bottom && p.y > a.bottom;
  }
  return left || right || top || bottom;
}

// The stretch [first, last] of the path from P along the unit direction
// (ux, uy), for t from 0 to L, that lies within the area (first > last when
// none does). A value that is not a number leaves the whole path.
struct Stretch {
  double first, last;
};

Stretch stretchWithin(const Area& a, Pt P, double ux, double uy, double L) {
  Stretch t{0, L};
  // Keeps the t for which u * t <= q.
  auto bound = [&](double u, double q) {
    if (u == 0) {
      if (q < 0) t = {1, 0};
      return;
    }
    const double r = q / u;
    if (u < 0)
      t.first = std::max(t.first, r);
    else
      t.last = std::min(t.last, r);
  };
  bound(-ux, P.x - a.left);
  bound(ux, a.right - P.x);
  bound(-uy, P.y - a.top);
  bound(uy, a.bottom - P.y);
  return t;
}

// The whole periods, of p pixels from the start of the walk, that can meet
// the stretch: i from first to last, within 0 to n - 1, one more either side
// than the quotients say. All of them when the stretch is not a number.
struct Periods {
  std::int64_t first, last;
};

Periods periodsMeeting(const Stretch& t, double p, std::int64_t n) {
  if (!(t.first <= t.last)) return std::isnan(t.first) || std::isnan(t.last) ? Periods{0, n - 1} : Periods{0, -1};
  const double from = std::floor(t.first / p) - 1;
  const double to = std::floor(t.last / p) + 1;
  return {from > 0 ? platform::truncToInt(from) : 0,
          to < static_cast<double>(n - 1) ? platform::truncToInt(to) : n - 1};
}

// A thin stroke reaches the page within the rounding of its ends and a pen
// under 2 pixels wide.
constexpr double kThinMargin = 4;

// Draws the stroke a-b, ends rounded to whole pixels, unless it lies wholly
// beyond the visible area.
void drawStroke(platform::Graphics& g, const Area& visible, Pt a, Pt b) {
  if (allBeyondOneSide(visible, {a, b})) return;
  g.drawLine(whole(a.x), whole(a.y), whole(b.x), whole(b.y));
}

}  // namespace

void Dessine_Ligne_fine_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2, double y2, double zoom) {
  Error_Crash::Guard("Dessine_Pointille:Dessine_Ligne_fine_Pointille", [&] {
    Dessine_PointilleState& s = Dessine_Pointille();
    Pt P{x1, y1};
    const Pt E{x2, y2};
    double dx = x2 - x1;
    double dy = y2 - y1;
    double L = std::sqrt(dy * dy + dx * dx);
    if (!(L > 0)) return;
    // Only the strokes that can show are drawn; the phase is carried as if
    // every one had been, so what shows is the same wherever the ends lie.
    const Area visible = visibleArea(g, zoom, kThinMargin);
    auto stroke = [&](Pt a, Pt b) { drawStroke(g, visible, a, b); };
    if (!std::isfinite(L) || !walkable(s, zoom)) {
      stroke(P, E);
      return;
    }

    // Finish the piece an earlier segment left open, then the ones after it.
    while (s.encours >= 1 && s.encours <= 4) {
      const double rest = pieceLength(s, s.encours) * zoom - s.L_Des;
      if (L > rest) {
        const Pt Q{P.x + rest * dx / L, P.y + rest * dy / L};
        if (isDash(s.encours)) stroke(P, Q);
        P = Q;
        dx = x2 - P.x;
        dy = y2 - P.y;
        L = std::sqrt(dy * dy + dx * dx);
        s.L_Des = 0;
        s.encours = s.encours == 4 ? 0 : s.encours + 1;
      } else {
        if (isDash(s.encours)) stroke(P, E);
        s.L_Des += L;
        return;
      }
    }

    // The open piece ended exactly at the segment's end (by rounding, one
    // step short of it): nothing is left to walk and the direction is
    // undefined. The next period starts here, as a cut period of length 0.
    if (!(L > 0)) {
      stroke(P, E);
      s.encours = 1;
      s.L_Des = 0;
      return;
    }

    // Whole periods, straight from the period's index: only those that can
    // reach the visible area, so a segment running far off the page costs
    // what shows of it, not its length.
    const double p = s.Pas * zoom;
    const std::int64_t n = platform::truncToInt(L / p);
    const double l1 = s.LPointilleDP_dl1 * zoom;
    const double f2 = (s.LPointilleDP_dl1 + s.LPointilleDP_de1) * zoom;
    const double l2 = s.LPointilleDP_dl2 * zoom;
    const bool twoDashes = s.LPointilleDP_dl2 + s.LPointilleDP_de2 > 0;
    const Periods shown = periodsMeeting(stretchWithin(visible, P, dx / L, dy / L, L), p, n);
    for (std::int64_t i = shown.first; i <= shown.last; ++i) {
      const double o = p * static_cast<double>(i);
      const Pt S{P.x + o * dx / L, P.y + o * dy / L};
      stroke(S, {S.x + l1 * dx / L, S.y + l1 * dy / L});
      if (twoDashes) {
        const Pt T{S.x + f2 * dx / L, S.y + f2 * dy / L};
        stroke(T, {T.x + l2 * dx / L, T.y + l2 * dy / L});
      }
    }

    // The period that the segment's end cuts.
    const double o = p * static_cast<double>(n);
    const Pt R{P.x + o * dx / L, P.y + o * dy / L};
    const double d = Distance(R.x, R.y, E.x, E.y);
    s.L_Des = 0;
    const Pt D1{R.x + l1 * dx / L, R.y + l1 * dy / L};
    const double g1 = s.LPointilleDP_de1 * zoom;
    const Pt T2{D1.x + g1 * dx / L, D1.y + g1 * dy / L};
    if (d <= l1) {
      stroke(R, E);
      s.encours = 1;
      s.L_Des = d;
    } else if (d <= (s.LPointilleDP_dl1 + s.LPointilleDP_de1) * zoom) {
      stroke(R, D1);
      s.encours = 2;
      s.L_Des = Distance(D1.x, D1.y, E.x, E.y);
    } else if (d <= (s.LPointilleDP_dl1 + s.LPointilleDP_de1 + s.LPointilleDP_dl2) * zoom) {
      stroke(R, D1);
      stroke(T2, E);
      s.encours = 3;
      s.L_Des = Distance(T2.x, T2.y, E.x, E.y);
    } else {
      const Pt D2{T2.x + l2 * dx / L, T2.y + l2 * dy / L};
      stroke(R, D1);
      stroke(T2, D2);
      s.encours = 4;
      s.L_Des = Distance(D2.x, D2.y, E.x, E.y);
    }
  });
}

namespace {

// One call of the thick walk: the band's corners, the axis from S to E, the
// two edge points U (side A) and V (side B) square to the axis at its current
// point, and whether the walk has left the start corners.
class ThickWalk {
 public:
  ThickWalk(platform::Graphics& g, const Pt (&corner)[5], double zoom, double width)
      : g_(g), c_(corner), h_(width / 2), visible_(visibleArea(g, zoom, kQuadMargin)) {
    S_ = {(c_[1].x + c_[2].x) / 2, (c_[1].y + c_[2].y) / 2};
    E_ = {(c_[3].x + c_[4].x) / 2, (c_[3].y + c_[4].y) / 2};
    Dx_ = E_.x - S_.x;
    Dy_ = E_.y - S_.y;
    constexpr double pi = std::numbers::pi;
    double a;
    if (Dy_ != 0)
      a = std::atan(Dx_ / Dy_);
    else
      a = Dx_ > 0 ? pi / 2 : -pi / 2;
    if (Dy_ < 0) a = a + pi;
    angle_ = a + pi / 2;
    edgePoints(S_, U_, V_);
    Q_ = std::sqrt(Dy_ * Dy_ + Dx_ * Dx_);
  }

  double length() const { return Q_; }

  void run(Dessine_PointilleState& s, double zoom) {
    moved_ = false;
    if (finishPiece(s, zoom)) return;
    wholePeriods(s, zoom);
    remainder(s, zoom);
  }

  // The band filled whole, as a solid thick segment.
  void fillBand() { fillRounded({c_[1].x, c_[1].y, c_[3].x, c_[3].y, c_[4].x, c_[4].y, c_[2].x, c_[2].y}); }

 private:
  // The two edge points at half the width either side of P, square to the
  // axis; the one nearer corner 1 is side A's.
  void edgePoints(Pt P, Pt& a, Pt& b) const {
    constexpr double pi = std::numbers::pi;
    a = {P.x + h_ * std::sin(angle_), P.y + h_ * std::cos(angle_)};
    b = {P.x + h_ * std::sin(angle_ - pi), P.y + h_ * std::cos(angle_ - pi)};
    if (Distance(c_[1].x, c_[1].y, b.x, b.y) < Distance(c_[1].x, c_[1].y, a.x, a.y)) std::swap(a, b);
  }

  // P moved t pixels along the axis; P itself once the axis has no length
  // left (an open piece that ended exactly at the segment's end).
  Pt along(Pt P, double t) const {
    if (!(Q_ > 0)) return P;
    return {P.x + t * Dx_ / Q_, P.y + t * Dy_ / Q_};
  }

  void advance(double t) {
    U_ = along(U_, t);
    V_ = along(V_, t);
  }

  void reaxis() {
    S_ = {(U_.x + V_.x) / 2, (U_.y + V_.y) / 2};
    Dx_ = E_.x - S_.x;
    Dy_ = E_.y - S_.y;
    Q_ = std::sqrt(Dy_ * Dy_ + Dx_ * Dx_);
  }

  // Fills the quadrilateral v1, v2, v3, v4 after pulling its vertices back
  // into the band.
  void fill(Pt v1, Pt v2, Pt v3, Pt v4) {
    auto& d = Dessine_Pointille().MPointsdou;
    d = {0, v1.x, v1.y, v2.x, v2.y, v3.x, v3.y, v4.x, v4.y};
    TestMPoints(c_[1].x, c_[1].y, c_[2].x, c_[2].y, c_[3].x, c_[3].y, c_[4].x, c_[4].y);
    fillRounded({d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]});
  }

  // Fills the quadrilateral with whole-pixel vertices, unless it lies wholly
  // beyond the visible area.
  void fillRounded(const std::array<double, 8>& xy) {
    auto& m = Dessine_Pointille().MPointsint;
    m.assign(9, 0);
    for (int k = 0; k < 8; ++k)
      m[static_cast<std::size_t>(k + 1)] = platform::roundToInt(xy[static_cast<std::size_t>(k)]);
    if (allBeyondOneSide(visible_, {{xy[0], xy[1]}, {xy[2], xy[3]}, {xy[4], xy[5]}, {xy[6], xy[7]}})) return;
    std::vector<platform::GPoint> quad;
    for (int k = 1; k <= 7; k += 2)
      quad.push_back({static_cast<double>(m[static_cast<std::size_t>(k)]),
                      static_cast<double>(m[static_cast<std::size_t>(k + 1)])});
    g_.fillPolygon(quad);
  }

  // The midpoint of vertices i and j of the last quadrilateral, as pulled back.
  Pt bufferMid(int i, int j) const {
    const auto& d = Dessine_Pointille().MPointsdou;
    return {(d[static_cast<std::size_t>(2 * i - 1)] + d[static_cast<std::size_t>(2 * j - 1)]) / 2,
            (d[static_cast<std::size_t>(2 * i)] + d[static_cast<std::size_t>(2 * j)]) / 2};
  }

  // Finishes the piece an earlier segment left open; true when the segment
  // ends inside it.
  bool finishPiece(Dessine_PointilleState& s, double zoom) {
    while (s.encours >= 1 && s.encours <= 4) {
      const double rem = pieceLength(s, s.encours) * zoom - s.L_Des;
      switch (s.encours) {
        case 1:
          moved_ = true;
          if (!(Q_ > rem)) {
            fillBand();
            s.L_Des += Q_;
            return true;
          }
          {
            const Pt v1 = c_[1], v4 = c_[2];
            advance(rem);
            fill(v1, U_, V_, v4);
          }
          reaxis();
          s.encours = 2;
          s.L_Des = 0;
          break;
        case 2:
          moved_ = true;
          if (!(Q_ > rem)) {
            s.L_Des += Q_;
            return true;
          }
          advance(rem);
          reaxis();
          // Without a second dash the gap after it is skipped too.
          s.encours = s.LPointilleDP_dl2 > 0 ? 3 : 0;
          s.L_Des = 0;
          break;
        case 3: {
          const Pt v1 = moved_ ? U_ : c_[1];
          const Pt v4 = moved_ ? V_ : c_[2];
          if (!(Q_ > rem)) {
            fill(v1, c_[3], c_[4], v4);
            s.L_Des += Q_;
            return true;
          }
          advance(rem);
          fill(v1, U_, V_, v4);
          reaxis();
          s.encours = 4;
          s.L_Des = 0;
          break;
        }
        default:
          if (!(Q_ > rem)) {
            s.L_Des += Q_;
            return true;
          }
          advance(rem);
          reaxis();
          s.encours = 0;
          s.L_Des = 0;
          moved_ = true;
          break;
      }
    }
    return false;
  }

  // The whole periods, in order, of those that can reach the visible area:
  // a band running far off the page costs what shows of it, not its length.
  // Those near either end are walked too: their vertices may be pulled back
  // to the band's own corners (TestMPoints), which a mitred join puts about
  // the band's ends.
  void wholePeriods(const Dessine_PointilleState& s, double zoom) {
    const double p = s.Pas * zoom;
    const std::int64_t n = platform::truncToInt(Q_ / p);
    const double l1 = s.LPointilleDP_dl1 * zoom;
    const double l2 = s.LPointilleDP_dl2 * zoom;
    const double f2 = (s.LPointilleDP_dl1 + s.LPointilleDP_de1) * zoom;
    const bool twoDashes = s.LPointilleDP_dl2 + s.LPointilleDP_de2 > 0;
    auto period = [&](std::int64_t i) {
      const double o = p * static_cast<double>(i);
      Pt v1 = along(U_, o), v4 = along(V_, o);
      if (!moved_) {
        v1 = c_[1];
        v4 = c_[2];
        moved_ = true;
      }
      fill(v1, along(U_, o + l1), along(V_, o + l1), v4);
      if (twoDashes) {
        const double f = o + f2;
        fill(along(U_, f), along(U_, f + l2), along(V_, f + l2), along(V_, f));
      }
    };
    if (n > 0) {
      for (const Periods& run : periodsToWalk(p, n))
        for (std::int64_t i = run.first; i <= run.last; ++i) period(i);
    }
    cut_ = along(S_, p * static_cast<double>(n));
  }

  // The runs of the n whole periods of p pixels from S that wholePeriods
  // walks, in order and apart: those that can meet the visible area (as
  // wide again as half the band), and those within reach of the corners at
  // either end. The reach is at most the size of the visible area: a join so
  // sharp that its mitre runs further than that (the outline turning almost
  // straight back) must not make the walk as long as the band. All of them
  // when a value is not a number.
  std::vector<Periods> periodsToWalk(double p, std::int64_t n) const {
    const Pt start{(c_[1].x + c_[2].x) / 2, (c_[1].y + c_[2].y) / 2};
    const double corners =
        std::max({Distance(c_[1].x, c_[1].y, start.x, start.y), Distance(c_[2].x, c_[2].y, start.x, start.y),
                  Distance(c_[3].x, c_[3].y, E_.x, E_.y), Distance(c_[4].x, c_[4].y, E_.x, E_.y)});
    const double size = (visible_.right - visible_.left) + (visible_.bottom - visible_.top);
    const double reach = std::min(corners, size) + kQuadMargin;
    if (!(Q_ > 0) || !std::isfinite(reach)) return {{0, n - 1}};
    const Area band{visible_.left - h_, visible_.top - h_, visible_.right + h_, visible_.bottom + h_};
    std::vector<Periods> runs{periodsMeeting({0, reach}, p, n),
                              periodsMeeting(stretchWithin(band, S_, Dx_ / Q_, Dy_ / Q_, Q_), p, n),
                              periodsMeeting({Q_ - reach, Q_}, p, n)};
    std::sort(runs.begin(), runs.end(), [](const Periods& a, const Periods& b) { return a.first < b.first; });
    std::vector<Periods> apart;
    for (const Periods& r : runs) {
      if (r.first > r.last) continue;
      if (!apart.empty() && r.first <= apart.back().last + 1)
        apart.back().last = std::max(apart.back().last, r.last);
      else
        apart.push_back(r);
    }
    return apart;
  }

  void remainder(Dessine_PointilleState& s, double zoom) {
    const Pt R = cut_;
    Pt u, v;
    edgePoints(R, u, v);
    const double d = Distance(R.x, R.y, E_.x, E_.y);
    s.L_Des = 0;
    const double l1 = s.LPointilleDP_dl1 * zoom;
    const double l2 = s.LPointilleDP_dl2 * zoom;
    const double f = (s.LPointilleDP_dl1 + s.LPointilleDP_de1) * zoom;
    if (d <= l1) {
      fill(u, c_[3], c_[4], v);
      s.encours = 1;
      s.L_Des = d;
      return;
    }
    fill(u, along(u, l1), along(v, l1), v);
    if (d <= (s.LPointilleDP_dl1 + s.LPointilleDP_de1) * zoom) {
      s.encours = 2;
      const Pt m = bufferMid(2, 3);
      s.L_Des = Distance(m.x, m.y, E_.x, E_.y);
    } else if (d <= (s.LPointilleDP_dl1 + s.LPointilleDP_de1 + s.LPointilleDP_dl2) * zoom) {
      fill(along(u, f), c_[3], c_[4], along(v, f));
      s.encours = 3;
      const Pt m = bufferMid(1, 4);
      s.L_Des = Distance(m.x, m.y, E_.x, E_.y);
    } else {
      fill(along(u, f), along(u, f + l2), along(v, f + l2), along(v, f));
      s.encours = 4;
      const Pt m = bufferMid(2, 3);
      s.L_Des = Distance(m.x, m.y, E_.x, E_.y);
    }
  }

  // A quadrilateral's own vertices are drawn: it reaches the page within
  // the rounding of its vertices to whole pixels.
  static constexpr double kQuadMargin = 2;

  platform::Graphics& g_;
  const Pt (&c_)[5];  // corners 1 to 4; entry 0 unused
  double h_;
  Area visible_;
  double angle_ = 0;  // the set-up's direction c, square to the axis
  Pt S_, E_, U_, V_, cut_;
  double Dx_ = 0, Dy_ = 0, Q_ = 0;
  bool moved_ = false;
};

}  // namespace

void Dessine_Ligne_epaisse_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2, double y2, double x3,
                                         double y3, double x4, double y4, double zoom, double width) {
  Error_Crash::Guard("Dessine_Pointille:Dessine_Ligne_epaisse_Pointille", [&] {
    Dessine_PointilleState& s = Dessine_Pointille();
    s.MPointsdou.assign(9, 0);
    s.MPointsint.assign(9, 0);
    const Pt corner[5] = {{}, {x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    ThickWalk walk(g, corner, zoom, width);
    const double Q = walk.length();
    if (Q > 0) {
      if (std::isfinite(Q) && walkable(s, zoom))
        walk.run(s, zoom);
      else
        walk.fillBand();
    }
    s.MPointsdou.clear();
    s.MPointsint.clear();
  });
}

void TestMPoints(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  auto& d = Dessine_Pointille().MPointsdou;
  // Side A runs from corner 1 to corner 3, side B from corner 2 to corner 4.
  auto inSide = [](double x, double y, double ax, double ay, double bx, double by) {
    return Test_PtInRect(x, y, std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by));
  };
  // Pair (a, b): vertex a on side A, vertex b on side B (positions of x).
  auto pullBack = [&](std::size_t a, std::size_t b) {
    Pt va{Element(d, static_cast<std::int64_t>(a)), Element(d, static_cast<std::int64_t>(a + 1))};
    Pt vb{Element(d, static_cast<std::int64_t>(b)), Element(d, static_cast<std::int64_t>(b + 1))};
    const bool aIn = inSide(va.x, va.y, x1, y1, x3, y3);
    const bool bIn = inSide(vb.x, vb.y, x2, y2, x4, y4);
    if (aIn && bIn) return;
    const Pt m{(vb.x + va.x) / 2, (vb.y + va.y) / 2};
    if (aIn) {
      vb = Distance(vb.x, vb.y, x2, y2) < Distance(vb.x, vb.y, x4, y4) ? Pt{x2, y2} : Pt{x4, y4};
      va = {2 * (m.x - vb.x) + vb.x, 2 * (m.y - vb.y) + vb.y};
    } else {
      va = Distance(va.x, va.y, x1, y1) < Distance(va.x, va.y, x3, y3) ? Pt{x1, y1} : Pt{x3, y3};
      vb = {2 * (m.x - va.x) + va.x, 2 * (m.y - va.y) + va.y};
    }
    d[a] = va.x;
    d[a + 1] = va.y;
    d[b] = vb.x;
    d[b + 1] = vb.y;
  };
  pullBack(1, 7);  // vertices 1 and 4: the piece's start
  pullBack(3, 5);  // vertices 2 and 3: its end
}
