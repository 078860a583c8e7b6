#include "drawing/edit/line_crossings.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/document/wdessin.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/objet_dessin.hpp"

namespace {

constexpr double pi = 3.141592653589793;

// The half chord of a circle or ellipse at a line offset d from its centre.
// At the edge of the shape's box the offset equals the half axis and the
// chord is 0; rounding may carry the ratio just past 1, which must still be
// a tangent and not the root of a negative number.
double halfChord(double d, double axis2, double other2) { return std::sqrt(std::max(0.0, 1 - d * d / axis2) * other2); }

// How far rounding may put a point worked out from coordinates of about
// this total size: some ulps of each, with room to spare.
double roundingSlack(double size) { return 1e-12 * size; }

// Whether p lies strictly within tol of the line through a and b and within
// their box widened by slack on every side; a point in the widened margin
// is judged as if it stood on the box's border.
bool onSegmentWithin(const Point& p, const Point& a, const Point& b, double tol, double slack) {
  if (p.x < std::min(a.x, b.x) - slack || p.x > std::max(a.x, b.x) + slack || p.y < std::min(a.y, b.y) - slack ||
      p.y > std::max(a.y, b.y) + slack)
    return false;
  const Point q{std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)),
                std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y))};
  return Point_In_Line(q.x, q.y, a.x, a.y, b.x, b.y, tol);
}

// Whether a crossing found with a radius's line lies on the radius from c
// to e: within tol of it and inside its box. A radius that is level or
// upright only up to rounding (an end angle of 180 degrees puts its end a
// few 1e-15 below the centre's height) has a box a few ulps thin, which the
// crossing, rounded too, may miss: the box is taken as wide as those
// roundings on each side.
bool onRadius(const Point& p, const Point& c, const Point& e, double tol) {
  return onSegmentWithin(p, c, e, tol, roundingSlack(std::abs(c.x) + std::abs(c.y) + std::abs(e.x) + std::abs(e.y)));
}

// How far apart two points of an arc object's outline (crossings, corners,
// an end on the curve) may be worked out and still be one point: a
// billionth of the pie's own size, its centre's coordinates and its radius.
// A crossing comes from the line's slope and intercept, and on a steep line
// its rounding grows with the slope: 24 units on a pie some 3e11 across, a
// slope of 772. A fixed distance would judge every contact on a large pie
// by its rounding; this one is still far below what a drawing shows (a
// millionth of a point on a pie a thousand points across).
double pieRounding(const Objet_Dessin& arc) {
  const Point& centre = Element(arc.LPoints, 0);
  return 1e-9 * (std::abs(centre.x) + std::abs(centre.y) + std::abs(Element(arc.LPoints, 1).x));
}

// Whether p and q, ends of a segment or points of the pie's outline, are
// one point: as Points_egal says, or apart by no more than the pie's
// rounding.
bool samePlace(const Point& p, const Point& q, const Objet_Dessin& arc) {
  if (Points_egal(p.x, p.y, q.x, q.y)) return true;
  const double room = pieRounding(arc);
  return std::abs(p.x - q.x) <= room && std::abs(p.y - q.y) <= room;
}

// Whether a crossing of a line with the arc's circle lies on the arc: its
// direction from the centre within the sweep, as the sector test reads it.
// The crossing lies on the circle by its making; how far rounding puts it
// off grows with the pie's size and the line's slope, and the sector test's
// margin of 1e-6 beyond the radius would drop it on a pie of some 1e6 units
// or a steep line.
bool onArc(const Point& p, const Objet_Dessin& arc) {
  const Point& centre = Element(arc.LPoints, 0);
  const double start = Element(arc.LPoints, 1).y;
  const double sweep = Element(arc.LPoints, 2).x;
  return Angle_In_Two_Other(Angle2Pt(centre, p), start / 180 * pi, (sweep + start) / 180 * pi, 0);
}

// Whether the middle of a stretch between two cuts lies in the sector. The
// sector test takes points up to 1e-6 beyond the radius as inside, which
// suits an end or a crossing on the curve but not a middle: the stretch from
// an end just past the curve to the crossing there has its middle within
// that margin and lies wholly outside. A stretch inside has its middle well
// within the radius unless it is a chord of no length to speak of.
bool middleInSector(const Point& m, const Objet_Dessin& arc) {
  return Distance(m, Element(arc.LPoints, 0)) <= Element(arc.LPoints, 1).x && Point_In_Arc(m, arc);
}

}  // namespace

double ZoomTolerance(const WDessin& document) { return 3 / document.Coef_Zoom; }

bool Intersection_Ligne_Rect(WDessin&, const Objet_Dessin& shape) {
  return Error_Crash::Guard("WDessin:Intersection_Ligne_Rect", false, [&] {
    GeometrieState& g = Geometrie();
    const Point& topLeft = Element(shape.LPoints, 0);
    const Point& bottomRight = Element(shape.LPoints, 1);
    if (g.CX1 == g.CX2) {
      const double x = g.CX1;
      if (!(shape.Min_x <= x && x <= shape.Max_x)) return false;
      g.CY1 = topLeft.y;
      g.CY2 = bottomRight.y;
      return true;
    }
    const double m = (g.CY2 - g.CY1) / (g.CX2 - g.CX1);
    const double q = g.CY1 - m * g.CX1;
    bool found = false;
    bool second = false;
    auto hit = [&](double x, double y) {
      if (!found) {
        g.CX1 = x;
        g.CY1 = y;
        found = true;
        return;
      }
      // A line through a corner meets it in a side test and again in the top
      // or bottom test. Letting that repeat replace a distinct second
      // crossing would leave the corner twice and lose the chord inside.
      if (second && Points_egal(x, y, g.CX1, g.CY1) && !Points_egal(g.CX2, g.CY2, g.CX1, g.CY1)) return;
      g.CX2 = x;
      g.CY2 = y;
      second = true;
    };
    for (const double x : {topLeft.x, bottomRight.x}) {
      const double y = x * m + q;
      if (shape.Min_y <= y && y <= shape.Max_y) hit(x, y);
    }
    // A horizontal line meets neither the top nor the bottom side.
    if (m != 0) {
      for (const double y : {topLeft.y, bottomRight.y}) {
        const double x = (y - q) / m;
        if (shape.Min_x <= x && x <= shape.Max_x) hit(x, y);
      }
    }
    // A single hit is a line touching a corner whose second report, from the
    // other side through that corner, was lost to rounding: the corner is
    // both crossings, as when both reports are found. The caller's second
    // point, left in place, would pass for a crossing on its own segment.
    if (found && !second) {
      g.CX2 = g.CX1;
      g.CY2 = g.CY1;
    }
    return found;
  });
}

const Point& CrossingFor(const Point& end, const Point& c1, bool c1On, const Point& c2, bool c2On) {
  if (!c1On) return c2On ? c2 : end;
  return c2On && Points_egal(c1.x, c1.y, end.x, end.y) ? c2 : c1;
}

std::optional<Point> VertexOnLine(const Point& a, const Point& b, const Point& p, const Point& q) {
  for (const Point& v : {a, b}) {
    if ((q.x - p.x) * (v.y - p.y) - (q.y - p.y) * (v.x - p.x) != 0) continue;
    if (Point2_In_Line(v.x, v.y, p.x, p.y, q.x, q.y)) return v;
  }
  return std::nullopt;
}

double EdgeRounding(const Point& a, const Point& b) {
  return roundingSlack(std::abs(a.x) + std::abs(a.y) + std::abs(b.x) + std::abs(b.y));
}

bool OnEdgeUpToRounding(const Point& p, const Point& a, const Point& b) {
  const double room = EdgeRounding(a, b);
  return p.x >= std::min(a.x, b.x) - room && p.x <= std::max(a.x, b.x) + room && p.y >= std::min(a.y, b.y) - room &&
         p.y <= std::max(a.y, b.y) + room;
}

bool CrossingOnSegment(const Point& c, const Point& a, const Point& b, double tol, const Objet_Dessin& arc) {
  const Point& centre = Element(arc.LPoints, 0);
  const double r = Element(arc.LPoints, 1).x;
  const double size = std::abs(a.x) + std::abs(a.y) + std::abs(b.x) + std::abs(b.y) + std::abs(centre.x) +
                      std::abs(centre.y) + std::abs(r);
  return onSegmentWithin(c, a, b, tol, roundingSlack(size));
}

bool ArcContactUnclear(const Objet_Dessin& arc, const Point& a, const Point& b, std::span<const Point> onSegment) {
  const Point& centre = Element(arc.LPoints, 0);
  const double r = Element(arc.LPoints, 1).x;
  const double start = Element(arc.LPoints, 1).y;
  const double sweep = Element(arc.LPoints, 2).x;
  const Point corners[] = {
      {centre.x + r * std::cos(start * pi / 180), centre.y + r * std::sin(start * pi / 180)},
      {centre.x + r * std::cos((start + sweep) * pi / 180), centre.y + r * std::sin((start + sweep) * pi / 180)}};
  for (const Point& c : onSegment) {
    if (samePlace(c, centre, arc)) return true;
    for (const Point& k : corners)
      if (samePlace(c, k, arc)) return true;
  }
  for (const auto& [end, other] : {std::pair{a, b}, std::pair{b, a}}) {
    Point nearest = other;
    double best = Distance(end, other);
    for (const Point& c : onSegment) {
      if (samePlace(c, end, arc)) return true;
      const double d = Distance(end, c);
      if (d < best) {
        best = d;
        nearest = c;
      }
    }
    const Point middle{(end.x + nearest.x) / 2, (end.y + nearest.y) / 2};
    if (Point_In_Arc(end, arc) != middleInSector(middle, arc)) return true;
  }
  return false;
}

std::vector<std::pair<Point, Point>> ArcSidePieces(const Objet_Dessin& arc, const Point& a, const Point& b,
                                                   std::span<const Point> onSegment, bool inside) {
  std::vector<std::pair<double, Point>> cuts;
  cuts.push_back({0, a});
  // A crossing at an end is that end: the piece keeps the end's own point.
  for (const Point& c : onSegment) {
    const Point& at = samePlace(c, a, arc) ? a : samePlace(c, b, arc) ? b : c;
    cuts.push_back({Distance(a, at), at});
  }
  cuts.push_back({Distance(a, b), b});
  std::stable_sort(cuts.begin() + 1, cuts.end() - 1, [](const auto& p, const auto& q) { return p.first < q.first; });
  std::vector<std::pair<Point, Point>> pieces;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const Point& p = cuts[k].second;
    const Point& q = cuts[k + 1].second;
    if (samePlace(p, q, arc)) continue;
    if (middleInSector(Point{(p.x + q.x) / 2, (p.y + q.y) / 2}, arc) == inside) pieces.push_back({p, q});
  }
  return pieces;
}

bool Intersection_Ligne_Oval(WDessin&, const Objet_Dessin& shape) {
  return Error_Crash::Guard("WDessin:Intersection_Ligne_Oval", false, [&] {
    GeometrieState& g = Geometrie();
    const double h = (shape.Min_x + shape.Max_x) / 2;
    const double k = (shape.Min_y + shape.Max_y) / 2;
    const double a = (shape.Max_x - shape.Min_x) / 2;
    const double b = (shape.Max_y - shape.Min_y) / 2;
    // A flat box holds no ellipse to cross.
    if (a == 0 || b == 0) return false;
    const double a2 = a * a;
    const double b2 = b * b;
    if (g.CX1 == g.CX2) {
      const double x = g.CX1;
      if (!(shape.Min_x <= x && x <= shape.Max_x)) return false;
      const double d = x - h;
      const double s = halfChord(d, a2, b2);
      g.CX2 = d + h;
      g.CY2 = k + s;
      g.CX1 = d + h;
      g.CY1 = k - s;
      return true;
    }
    // Centred on (h, k): y - k = m (x - h) + q, a quadratic in t = x - h.
    const double m = (g.CY2 - g.CY1) / (g.CX2 - g.CX1);
    const double q = (g.CY1 - k) - m * (g.CX1 - h);
    const double qa = 1 / a2 + m * m / b2;
    const double qb = 2 * m * q / b2;
    const double qc = q * q / b2 - 1;
    const double disc = qb * qb - 4 * qa * qc;
    if (!(disc > 0)) return false;
    const double s = std::sqrt(disc);
    const double t1 = (s - qb) / 2 / qa;
    g.CX1 = t1 + h;
    g.CY1 = m * t1 + q + k;
    const double t2 = -(s + qb) / 2 / qa;
    g.CX2 = t2 + h;
    g.CY2 = m * t2 + q + k;
    return true;
  });
}

std::int64_t Intersection_Ligne_Arc(WDessin& document, const Objet_Dessin& arc, bool withRadii) {
  return Error_Crash::Guard("WDessin:Intersection_Ligne_Arc", std::int64_t{0}, [&]() -> std::int64_t {
    GeometrieState& g = Geometrie();
    const double p1x = g.CX1;
    const double p1y = g.CY1;
    const double p2x = g.CX2;
    const double p2y = g.CY2;
    const Point& centre = Element(arc.LPoints, 0);
    const Point& radiusStart = Element(arc.LPoints, 1);
    const double cx = centre.x;
    const double cy = centre.y;
    const double r = radiusStart.x;
    const double start = radiusStart.y;
    const double sweep = Element(arc.LPoints, 2).x;
    const double ax = cx + r * std::cos(start * pi / 180);
    const double ay = cy + r * std::sin(start * pi / 180);
    const double bx = cx + r * std::cos((start + sweep) * pi / 180);
    const double by = cy + r * std::sin((start + sweep) * pi / 180);

    bool onCircle = false;
    if (g.CX1 != g.CX2) {
      const double m = (g.CY2 - g.CY1) / (g.CX2 - g.CX1);
      const double q = g.CY1 - cy - m * (g.CX1 - cx);
      const double r2 = r * r;
      const double qa = 1 / r2 + m * m / r2;
      const double qb = 2 * m * q / r2;
      const double qc = q * q / r2 - 1;
      const double disc = qb * qb - 4 * qa * qc;
      if (disc > 0) {
        const double s = std::sqrt(disc);
        const double t1 = (s - qb) / 2 / qa;
        const double t2 = -(s + qb) / 2 / qa;
        g.CX1 = t1 + cx;
        g.CY1 = (m * t1 + q) + cy;
        g.CX2 = t2 + cx;
        g.CY2 = (m * t2 + q) + cy;
        onCircle = true;
      }
    } else {
      const double x = g.CX1;
      if (arc.Min_x <= x && x <= arc.Max_x) {
        const double d = x - cx;
        const double h = halfChord(d, r * r, r * r);
        g.CX1 = d + cx;
        g.CY1 = cy - h;
        g.CX2 = d + cx;
        g.CY2 = cy + h;
        onCircle = true;
      }
    }

    std::vector<Point>& found = document.Pts_Sol;
    found.clear();
    if (onCircle) {
      const Point first{g.CX1, g.CY1};
      const Point second{g.CX2, g.CY2};
      for (const Point& p : {first, second})
        if (onArc(p, arc)) found.push_back(p);
    }
    if (withRadii) {
      for (const auto& [ex, ey] : {std::pair{ax, ay}, std::pair{bx, by}}) {
        if (Intersection_Ligne_Ligne(cx, cy, ex, ey, p1x, p1y, p2x, p2y) &&
            onRadius(Point{g.CX1, g.CY1}, Point{cx, cy}, Point{ex, ey}, ZoomTolerance(document)))
          found.push_back(Point{g.CX1, g.CY1});
      }
    }
    return static_cast<std::int64_t>(found.size()) - 1;
  });
}
