#include "drawing/geometry/geometrie.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/geometry/detail.hpp"
#include "drawing/model/error_crash.hpp"

using namespace geometrie_const;

namespace {
GeometrieState g_geometrie;
}  // namespace

GeometrieState& Geometrie() { return g_geometrie; }
void resetGeometrie() { g_geometrie = GeometrieState{}; }

// ---------------------------------------------------------------------------
// Distances, angles and point tests

double Distance(double x1, double y1, double x2, double y2) {
  return Error_Crash::Guard("Geometrie:Distance", 0.0,
                            [&] { return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)); });
}

double Distance(const Point& p1, const Point& p2) {
  return Error_Crash::Guard("Geometrie:Distance", 0.0, [&] {
    double dx = p2.x - p1.x;
    double dy = p2.y - p1.y;
    return std::sqrt(dx * dx + dy * dy);
  });
}

double Angle2Pt(const Point& p1, const Point& p2) { return Angle2Pt(p1.x, p1.y, p2.x, p2.y); }

double Angle2Pt(double x1, double y1, double x2, double y2) {
  return Error_Crash::Guard("Geometrie:Angle2Pt", 0.0, [&] {
    double dx = x2 - x1;
    double dy = y2 - y1;
    // The axes come out exact; y grows downwards, so pi/2 is straight down the page.
    if (dx == 0) {
      if (dy > 0) return pi_2;
      if (dy < 0) return pi3_2;
      return 0.0;
    }
    double t = std::fabs(std::atan(dy / dx));
    if (dx > 0) return dy < 0 ? pi2 - t : t;
    return dy > 0 ? pi - t : pi + t;
  });
}

bool Angle_In_Two_Other(double a, double b, double c, double tol) {
  return Error_Crash::Guard("Geometrie:Angle_In_Two_Other", false, [&] {
    double lo = std::min(b, c) - tol;
    double hi = std::max(b, c) + tol;
    // Bounds from an angle that was never brought back into one turn (an arc
    // turned many times) are first moved by whole turns until the lower one
    // lies in [0, 2*pi], or the whole interval, when it lies below 0, by one
    // turn: the wrap below can then only be needed at one end.
    if (std::isfinite(lo) && (lo < -pi2 || lo > pi2)) {
      if (hi - lo >= pi2) return 0 <= a && a <= pi2;
      const double turns = std::floor(lo / pi2) * pi2;
      lo -= turns;
      hi -= turns;
    } else if (hi < 0) {
      lo += pi2;
      hi += pi2;
    }
    // An interval reaching below 0 or past 2*pi also takes the directions
    // just short of 2*pi or just past 0.
    if (lo < 0) {
      if (lo + pi2 <= a && a <= pi2) return true;
      lo = 0;
    }
    if (hi > pi2) {
      if (0 <= a && a <= hi - pi2) return true;
      hi = pi2;
    }
    return lo <= a && a <= hi;
  });
}

bool Test_PtInRect(double x, double y, double x1, double y1, double x2, double y2) {
  return Error_Crash::Guard("Geometrie:Test_PtInRect", false, [&] {
    // Stated as the bounds that exclude, so that NaN passes: callers rely on it.
    if (x < x1 || x > x2 || y < y1 || y > y2) return false;
    return true;
  });
}

bool Point_In_Line(double x, double y, double x1, double y1, double x2, double y2, double tol) {
  return Error_Crash::Guard("Geometrie:Point_In_Line", false, [&] {
    // The segment's own box, not widened by tol.
    if (x < std::min(x1, x2) || x > std::max(x1, x2) || y < std::min(y1, y2) || y > std::max(y1, y2)) return false;
    if (x1 == x2) return true;
    double m = (y2 - y1) / (x2 - x1);
    double q = y1 - m * x1;
    double d = std::fabs(y - m * x - q) / std::sqrt(m * m + 1);
    return tol > d;
  });
}

// ---------------------------------------------------------------------------
// Line intersections and point utilities

bool Intersection_Ligne_Ligne(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  return Error_Crash::Guard("Geometrie:Intersection_Ligne_Ligne", false, [&] {
    return geometrie_detail::meetSegmentLines(
        {x1, y1}, {x2, y2}, {x3, y3}, {x4, y4},
        [](const Point& a, const Point& b) { return std::fabs(a.x - b.x) < 1e-7 && std::fabs(a.y - b.y) < 1e-7; });
  });
}

bool Intersection2_Ligne_Ligne(double x, double slope, double intercept, bool notVertical, double sx1, double sy1,
                               double sx2, double sy2) {
  return Error_Crash::Guard("Geometrie:Intersection2_Ligne_Ligne", false, [&] {
    GeometrieState& g = Geometrie();
    double ms, bs;
    bool sloped;
    if (sx1 == sx2) {
      ms = 0;
      bs = sx1;
      sloped = false;
    } else {
      ms = (sy2 - sy1) / (sx2 - sx1);
      bs = sy1 - ms * sx1;
      sloped = true;
    }
    if (slope == ms && notVertical == sloped) {
      if (intercept == bs) {
        g.CX1 = sx1;
        g.CY1 = sy1;
        return true;
      }
      return false;
    }
    if (notVertical && sloped) {
      g.CX1 = (bs - intercept) / (slope - ms);
      g.CY1 = ms == 0 ? bs : slope * g.CX1 + intercept;
      return true;
    }
    if (notVertical) {
      g.CX1 = sx1;
      g.CY1 = slope * sx1 + intercept;
      return true;
    }
    if (sloped) {
      g.CX1 = x;
      g.CY1 = ms * x + bs;
      return true;
    }
    // Both vertical with different slope arguments: only the x is written.
    g.CX1 = x;
    return false;
  });
}

bool Intersection3_Ligne_Ligne(double x1, double slope1, double intercept1, bool notVertical1, double x2, double slope2,
                               double intercept2, bool notVertical2) {
  return Error_Crash::Guard("Geometrie:Intersection3_Ligne_Ligne", false, [&] {
    GeometrieState& g = Geometrie();
    // Parallel or coincident: no point result either way.
    if (slope1 == slope2 && notVertical1 == notVertical2) return intercept1 == intercept2;
    if (notVertical1 && notVertical2) {
      g.CX1 = (intercept2 - intercept1) / (slope1 - slope2);
      g.CY1 = slope2 == 0 ? intercept2 : slope1 * g.CX1 + intercept1;
      return true;
    }
    if (notVertical1) {
      g.CX1 = x2;
      g.CY1 = slope1 * x2 + intercept1;
      return true;
    }
    if (notVertical2) {
      g.CX1 = x1;
      g.CY1 = slope2 * x1 + intercept2;
      return true;
    }
    // Both vertical with different slope arguments: only the x is written.
    g.CX1 = x1;
    return x1 == x2;
  });
}

void PointPlusProche(double x, double y, double x1, double y1, double x2, double y2) {
  Error_Crash::Guard("Geometrie:PointPlusProche", [&] {
    GeometrieState& g = Geometrie();
    double d1 = Distance(x, y, x1, y1);
    double d2 = Distance(x, y, x2, y2);
    if (d2 > d1) {
      g.CX1 = x1;
      g.CY1 = y1;
    } else {
      g.CX1 = x2;
      g.CY1 = y2;
    }
  });
}

bool Points_egal(double x1, double y1, double x2, double y2) {
  return Error_Crash::Guard("Geometrie:Points_egal", false, [&] {
    if (std::fabs(x1 - x2) > 1e-7) return false;
    if (std::fabs(y1 - y2) > 1e-7) return false;
    return true;
  });
}

void Rotate_Point(double cx, double cy, double x, double y, double angle) {
  Error_Crash::Guard("Geometrie:Rotate_Point", [&] {
    GeometrieState& g = Geometrie();
    // Polar form: direction and distance from the centre, then the turned direction.
    double a = Angle2Pt(cx, cy, x, y);
    double r = Distance(cx, cy, x, y);
    g.CX1 = cx + r * std::cos(a + angle);
    g.CY1 = cy + r * std::sin(a + angle);
  });
}

bool Point2_In_Line(double x, double y, double x1, double y1, double x2, double y2) {
  return Error_Crash::Guard("Geometrie:Point2_In_Line", false, [&] {
    if (x < x1 && x < x2) return false;
    if (x > x1 && x > x2) return false;
    if (y < y1 && y < y2) return false;
    if (y > y1 && y > y2) return false;
    return true;
  });
}
