// The geometry routines that read drawing objects: their stored bounding box
// (never recomputed here) and their defining points LPoints.
#include <cmath>
#include <cstdint>

#include "drawing/geometry/detail.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/objet_dessin.hpp"

using namespace geometrie_const;

namespace {

const Point& lpoint(const Objet_Dessin& obj, std::int64_t i) { return Element(obj.LPoints, i); }

bool inBox(double x, double y, const Objet_Dessin& obj) {
  return obj.Min_x <= x && x <= obj.Max_x && obj.Min_y <= y && y <= obj.Max_y;
}

// The arc's sector: LPoints(0) centre, LPoints(1).x radius, LPoints(1).y
// start angle and LPoints(2).x signed sweep, both in degrees. The point may
// lie up to 0.000001 beyond the radius; the centre itself has direction 0.
bool inArcSector(double d, double x, double y, const Objet_Dessin& arc) {
  const Point& c = lpoint(arc, 0);
  const Point& p1 = lpoint(arc, 1);
  const Point& p2 = lpoint(arc, 2);
  if (!(d - 0.000001 <= p1.x)) return false;
  double a = Angle2Pt(c.x, c.y, x, y);
  double start = p1.y / 180 * pi;
  double end = (p2.x + p1.y) / 180 * pi;
  return Angle_In_Two_Other(a, start, end, 0);
}

}  // namespace

bool Point_In_Rect(const Point& p, const Objet_Dessin& obj) {
  return Error_Crash::Guard("Geometrie:Point_In_Rect", false, [&] { return inBox(p.x, p.y, obj); });
}

bool Point_In_Rect(double x, double y, const Objet_Dessin& obj) {
  return Error_Crash::Guard("Geometrie:Point_In_Rect", false, [&] { return inBox(x, y, obj); });
}

bool Point_In_Oval(const Point& p, const Objet_Dessin& obj) {
  return Error_Crash::Guard("Geometrie:Point_In_Oval", false, [&] {
    double cx = (obj.Min_x + obj.Max_x) / 2;
    double cy = (obj.Min_y + obj.Max_y) / 2;
    double rx = (obj.Max_x - obj.Min_x) / 2;
    double ry = (obj.Max_y - obj.Min_y) / 2;
    double dx = p.x - cx;
    double dy = p.y - cy;
    // Each square divided twice by its half-axis: a flat box gives NaN, which contains nothing.
    double s = dx * dx / rx / rx + dy * dy / ry / ry;
    return s <= 1;
  });
}

bool Point_In_Line(double x, double y, const Objet_Dessin& line, double tol) {
  return Error_Crash::Guard("Geometrie:Point_In_Line", false, [&] {
    // The object's stored box, not one computed from the ends.
    if (x < line.Min_x || x > line.Max_x || y < line.Min_y || y > line.Max_y) return false;
    const Point& p0 = lpoint(line, 0);
    const Point& p1 = lpoint(line, 1);
    if (p0.x == p1.x) return true;
    double m = (p1.y - p0.y) / (p1.x - p0.x);
    double q = p0.y - m * p0.x;
    double d = std::fabs(y - m * x - q) / std::sqrt(m * m + 1);
    return tol > d;
  });
}

bool Point_In_Arc(const Point& p, const Objet_Dessin& arc) {
  return Error_Crash::Guard("Geometrie:Point_In_Arc", false, [&] {
    double d = Distance(p, lpoint(arc, 0));
    return inArcSector(d, p.x, p.y, arc);
  });
}

bool Point_In_Arc(double x, double y, const Objet_Dessin& arc) {
  return Error_Crash::Guard("Geometrie:Point_In_Arc", false, [&] {
    const Point& c = lpoint(arc, 0);
    double d = Distance(x, y, c.x, c.y);
    return inArcSector(d, x, y, arc);
  });
}

bool Intersection_Ligne_Ligne(const Objet_Dessin& line1, const Objet_Dessin& line2) {
  return Error_Crash::Guard("Geometrie:Intersection_Ligne_Ligne", false, [&] {
    const Point& a = lpoint(line1, 0);
    const Point& b = lpoint(line1, 1);
    const Point& c = lpoint(line2, 0);
    const Point& d = lpoint(line2, 1);
    return geometrie_detail::meetSegmentLines(a, b, c, d, [](const Point& u, const Point& v) { return u == v; });
  });
}

void Construc_TabEquaDroite(const Objet_Dessin& polygon) {
  Error_Crash::Guard("Geometrie:Construc_TabEquaDroite", [&] { geometrie_detail::buildEdgeTable(polygon.LPoints); });
}

void Construc_TabEquaDroite(std::span<const Point> outline) {
  Error_Crash::Guard("Geometrie:Construc_TabEquaDroite", [&] { geometrie_detail::buildEdgeTable(outline); });
}

bool Point_In_Polygon(double x, double y, const Objet_Dessin& region) {
  return Error_Crash::Guard("Geometrie:Point_In_Polygon", false, [&] {
    return geometrie_detail::crossingTest(x, y, region.LPoints, region.Min_x, region.Min_y, region.Max_x, region.Max_y);
  });
}

bool Point_In_Spline(double x, double y, const Objet_Dessin& spline, std::span<const Point> curve) {
  // Outside the stored box the answer is known without the curve or the table.
  if (!Point_In_Rect(x, y, spline)) return false;
  // Reported under the polygon test's name on purpose: both share one body.
  return Error_Crash::Guard("Geometrie:Point_In_Polygon", false, [&] {
    return geometrie_detail::crossingTest(x, y, curve, spline.Min_x, spline.Min_y, spline.Max_x, spline.Max_y);
  });
}

bool Point_In_Polygon(double x, double y, const Objet_Dessin& region, const OutlineBands& bands) {
  return Error_Crash::Guard("Geometrie:Point_In_Polygon", false, [&] {
    return geometrie_detail::crossingTest(x, y, region.LPoints, region.Min_x, region.Min_y, region.Max_x, region.Max_y,
                                          &bands);
  });
}

bool Point_In_Spline(double x, double y, const Objet_Dessin& spline, std::span<const Point> curve,
                     const OutlineBands& bands) {
  if (!Point_In_Rect(x, y, spline)) return false;
  return Error_Crash::Guard("Geometrie:Point_In_Polygon", false, [&] {
    return geometrie_detail::crossingTest(x, y, curve, spline.Min_x, spline.Min_y, spline.Max_x, spline.Max_y, &bands);
  });
}
