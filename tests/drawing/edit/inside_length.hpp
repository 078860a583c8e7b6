#pragma once
// How much of a segment lies inside a pie, an ellipse or a closed outline of
// straight edges, worked out apart from the cutters, in long double, as the
// seeded sweeps check them; and how much of the segment buffer a clipping
// kept.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "edit_fixture.hpp"

namespace insidelength {

using Real = long double;
// A stretch of the segment a + t (b - a), t from its first to its second.
using Stretch = std::pair<Real, Real>;

inline Real length(const Stretch& s) { return s.second > s.first ? s.second - s.first : Real{0}; }
inline Stretch meet(const Stretch& s, const Stretch& t) {
  return {std::max(s.first, t.first), std::min(s.second, t.second)};
}

// The stretch of the segment a-b inside the unit circle once the plane is
// moved by (cx, cy) and scaled by 1 / ha along x and 1 / hb along y: the
// stretch inside the ellipse of centre (cx, cy) and half axes ha, hb. Empty
// when the line misses or touches it.
inline Stretch insideUnitCircle(const Point& a, const Point& b, double cx, double cy, double ha, double hb) {
  const Real ax = (Real{a.x} - cx) / ha, ay = (Real{a.y} - cy) / hb;
  const Real dx = (Real{b.x} - a.x) / ha, dy = (Real{b.y} - a.y) / hb;
  const Real qa = dx * dx + dy * dy, qb = 2 * (ax * dx + ay * dy), qc = ax * ax + ay * ay - 1;
  const Real disc = qb * qb - 4 * qa * qc;
  if (!(qa > 0 && disc > 0)) return {1, 0};
  return {std::max<Real>(0, (-qb - std::sqrt(disc)) / (2 * qa)), std::min<Real>(1, (-qb + std::sqrt(disc)) / (2 * qa))};
}

// The length of the part of the segment a-b inside the ellipse of centre
// (cx, cy) and half axes ha along x, hb along y.
inline double insideEllipseLength(const Point& a, const Point& b, double cx, double cy, double ha, double hb) {
  const Real dx = Real{b.x} - a.x, dy = Real{b.y} - a.y;
  return static_cast<double>(length(insideUnitCircle(a, b, cx, cy, ha, hb)) * std::sqrt(dx * dx + dy * dy));
}

// The length of the part of the segment a-b inside the pie about (cx, cy)
// of radius r from `start` over `sweep` degrees (y downwards; a whole turn
// or more is the disc): the stretch of the segment inside the circle, then
// inside the sector's wedge, which is where the two half planes bounded by
// its radii's lines meet (a sweep of 180 degrees or less) or either of them
// (more). With `band` each half plane is taken that much wider (narrower
// when it is negative), so that what lies along a radius or within that
// distance of it counts inside (outside).
inline double insideLength(const Point& a, const Point& b, double cx, double cy, double r, double start, double sweep,
                           double band = 0) {
  const Real pi = std::numbers::pi_v<Real>;
  const Real ax = Real{a.x} - cx, ay = Real{a.y} - cy;
  const Real dx = Real{b.x} - a.x, dy = Real{b.y} - a.y;
  const Stretch inDisc = insideUnitCircle(a, b, cx, cy, r, r);
  Real inside = length(inDisc);
  if (std::abs(sweep) < 360 && inside > 0) {
    // The half plane on the turning side of the radius at `degrees`
    // (side 1) or on the other side (side -1), within the disc's stretch.
    const auto halfPlane = [&](Real degrees, Real side) {
      const Real ux = std::cos(degrees / 180 * pi), uy = std::sin(degrees / 180 * pi);
      const Real c0 = side * (ux * ay - uy * ax) + band, c1 = side * (ux * dy - uy * dx);
      Stretch s = inDisc;
      if (c1 == 0) return c0 >= 0 ? s : Stretch{1, 0};
      if (c1 > 0)
        s.first = std::max(s.first, -c0 / c1);
      else
        s.second = std::min(s.second, -c0 / c1);
      return s;
    };
    const Real low = sweep > 0 ? start : Real{start} + sweep;
    const Stretch fromLow = halfPlane(low, 1), toHigh = halfPlane(low + std::abs(sweep), -1);
    const Real both = length(meet(fromLow, toHigh));
    inside = std::abs(sweep) <= 180 ? both : length(fromLow) + length(toHigh) - both;
  }
  return static_cast<double>(inside * std::sqrt(dx * dx + dy * dy));
}

// Whether (x, y) lies inside the closed outline through the points (the
// last joined back to the first) by the even-odd rule: the count of edges
// that a ray from there along +x crosses.
inline bool insideByEvenOdd(const std::vector<Point>& outline, Real x, Real y) {
  const std::size_t n = outline.size();
  bool in = false;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = outline[i];
    const Point& q = outline[(i + 1) % n];
    if ((p.y > y) == (q.y > y)) continue;
    if (x < p.x + (y - p.y) * (Real{q.x} - p.x) / (Real{q.y} - p.y)) in = !in;
  }
  return in;
}

// The length of the part of the segment a-b inside the outline through the
// points (closed by the edge from the last back to the first when they
// differ), by the even-odd rule: the segment cut where it crosses each edge,
// each stretch judged at its middle by the count of edges a ray from there
// along +x crosses.
inline double insideOutlineLength(const Point& a, const Point& b, const std::vector<Point>& outline) {
  const std::size_t n = outline.size();
  const Real dx = Real{b.x} - a.x, dy = Real{b.y} - a.y;
  std::vector<Real> cuts{0, 1};
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = outline[i];
    const Point& q = outline[(i + 1) % n];
    const Real ex = Real{q.x} - p.x, ey = Real{q.y} - p.y;
    const Real across = dx * ey - dy * ex;
    if (across == 0) continue;
    const Real wx = Real{p.x} - a.x, wy = Real{p.y} - a.y;
    const Real t = (wx * ey - wy * ex) / across;
    const Real s = (wx * dy - wy * dx) / across;
    if (s >= 0 && s <= 1 && t > 0 && t < 1) cuts.push_back(t);
  }
  std::sort(cuts.begin(), cuts.end());
  Real kept = 0;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const Real middle = (cuts[k] + cuts[k + 1]) / 2;
    if (insideByEvenOdd(outline, a.x + middle * dx, a.y + middle * dy)) kept += cuts[k + 1] - cuts[k];
  }
  return static_cast<double>(kept * std::sqrt(dx * dx + dy * dy));
}

// The distance from (x, y) to the segment p-q, in long double.
inline Real distanceToEdge(Real x, Real y, const Point& p, const Point& q) {
  const Real ex = Real{q.x} - p.x, ey = Real{q.y} - p.y, length2 = ex * ex + ey * ey;
  Real t = length2 > 0 ? ((x - p.x) * ex + (y - p.y) * ey) / length2 : Real{0};
  t = std::clamp<Real>(t, 0, 1);
  return std::hypot(x - (p.x + t * ex), y - (p.y + t * ey));
}

// The least and the most of the segment a-b that lies inside the outline
// through the points (closed by the edge from the last back to the first
// when they differ): the segment cut where it crosses each edge and at the
// foot of each vertex on it, so that each stretch lies wholly along an edge
// or wholly off it; a stretch whose middle lies within `band` of the
// outline lies on it, which may count either way, and counts for the most
// only; every other one by the even-odd rule at its middle.
inline std::pair<double, double> insideOutlineRange(const Point& a, const Point& b, std::vector<Point> outline,
                                                    double band) {
  if (outline.size() > 1 && outline.front().x == outline.back().x && outline.front().y == outline.back().y)
    outline.pop_back();
  const std::size_t n = outline.size();
  const Real dx = Real{b.x} - a.x, dy = Real{b.y} - a.y, length2 = dx * dx + dy * dy;
  std::vector<Real> cuts{0, 1};
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = outline[i];
    const Point& q = outline[(i + 1) % n];
    const Real wx = Real{p.x} - a.x, wy = Real{p.y} - a.y;
    if (length2 > 0) {
      const Real foot = (wx * dx + wy * dy) / length2;
      if (foot > 0 && foot < 1) cuts.push_back(foot);
    }
    const Real ex = Real{q.x} - p.x, ey = Real{q.y} - p.y;
    const Real across = dx * ey - dy * ex;
    if (across == 0) continue;
    const Real t = (wx * ey - wy * ex) / across;
    const Real s = (wx * dy - wy * dx) / across;
    if (s >= 0 && s <= 1 && t > 0 && t < 1) cuts.push_back(t);
  }
  std::sort(cuts.begin(), cuts.end());
  Real least = 0, most = 0;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const Real middle = (cuts[k] + cuts[k + 1]) / 2;
    const Real x = a.x + middle * dx, y = a.y + middle * dy;
    const Real stretch = cuts[k + 1] - cuts[k];
    bool on = false;
    for (std::size_t i = 0; i < n && !on; ++i) on = distanceToEdge(x, y, outline[i], outline[(i + 1) % n]) <= band;
    if (on) {
      most += stretch;
    } else if (insideByEvenOdd(outline, x, y)) {
      least += stretch;
      most += stretch;
    }
  }
  const Real length = std::sqrt(length2);
  return {static_cast<double>(least * length), static_cast<double>(most * length)};
}

// The length of the segment buffer's pieces.
inline double keptLength() {
  double kept = 0;
  for (const Seg& piece : bufferSegments()) kept += std::hypot(piece.e.x - piece.s.x, piece.e.y - piece.s.y);
  return kept;
}

}  // namespace insidelength
