#include "drawing/objects/objet_in_region.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_polygon.hpp"

namespace {

constexpr double pi = std::numbers::pi;
// Places the diagonal points of a circle. Deliberately short of the square
// root of two: the arc test's reach past a radius of about 22.673 follows
// from it.
constexpr double kRootOfTwo = 1.4142135;

// The axis points (-x, +x, -y, +y from the centre) then the diagonal points
// (225°, 135°, 45°, 315°, clockwise on the page) of the arc's whole circle:
// centre LPoints(0), radius LPoints(1).x.
std::array<Point, 8> circlePoints(const Objet_Dessin& arc) {
  const Point c = Element(arc.LPoints, 0);
  const double r = Element(arc.LPoints, 1).x;
  const double d = r / kRootOfTwo;
  return {{{c.x - r, c.y},
           {c.x + r, c.y},
           {c.x, c.y - r},
           {c.x, c.y + r},
           {c.x - d, c.y - d},
           {c.x - d, c.y + d},
           {c.x + d, c.y + d},
           {c.x + d, c.y - d}}};
}

// Whether every characteristic point of obj passes `test`, stopping at the
// first that fails: for an arc the first `pointsArc` points of its circle,
// for a spline its sampled curve, for any other object its LPoints.
template <class Test>
bool allPointsPass(const Objet_Dessin& obj, std::size_t pointsArc, Test test) {
  if (dynamic_cast<const Objet_Arc*>(&obj) != nullptr) {
    const std::array<Point, 8> circle = circlePoints(obj);
    for (std::size_t i = 0; i < pointsArc; ++i)
      if (!test(circle[i])) return false;
    return true;
  }
  const auto* spline = dynamic_cast<const Objet_Spline*>(&obj);
  const std::span<const Point> points =
      spline != nullptr ? std::span<const Point>(spline->LocalPoints) : std::span<const Point>(obj.LPoints);
  for (const Point& p : points)
    if (!test(p)) return false;
  return true;
}

// The tested arc against the region's sector: its centre, start and end
// points always, then each circle point that lies in the arc's own sector.
bool arcInSector(const Objet_Dessin& arc, const Objet_Dessin& region) {
  const Point c = Element(arc.LPoints, 0);
  const double r = Element(arc.LPoints, 1).x;
  const double s = Element(arc.LPoints, 1).y;
  const double w = Element(arc.LPoints, 2).x;
  if (!Point_In_Arc(c, region)) return false;
  const Point start{c.x + r * std::cos(s / 180 * pi), c.y + r * std::sin(s / 180 * pi)};
  if (!Point_In_Arc(start, region)) return false;
  // The sum is formed in degrees before the conversion.
  const Point end{c.x + r * std::cos((w + s) / 180 * pi), c.y + r * std::sin((w + s) / 180 * pi)};
  if (!Point_In_Arc(end, region)) return false;
  for (const Point& p : circlePoints(arc))
    if (Point_In_Arc(p, arc) && !Point_In_Arc(p, region)) return false;
  return true;
}

}  // namespace

bool Objet_In_Rect(const Objet_Dessin& obj, const Objet_Dessin& region) {
  return Error_Crash::Guard("Geometrie:Objet_In_Rect", false, [&] {
    return allPointsPass(obj, 4, [&](const Point& p) { return Point_In_Rect(p, region); });
  });
}

bool Objet_In_Oval(const Objet_Dessin& obj, const Objet_Dessin& region) {
  return Error_Crash::Guard("Geometrie:Objet_In_Oval", false, [&] {
    return allPointsPass(obj, 8, [&](const Point& p) { return Point_In_Oval(p, region); });
  });
}

bool Objet_In_Arc(const Objet_Dessin& obj, const Objet_Dessin& region) {
  return Error_Crash::Guard("Geometrie:Objet_In_Arc", false, [&] {
    if (dynamic_cast<const Objet_Arc*>(&obj) != nullptr) return arcInSector(obj, region);
    return allPointsPass(obj, 0, [&](const Point& p) { return Point_In_Arc(p, region); });
  });
}

bool Objet_In_Polygon(const Objet_Dessin& obj, const Objet_Dessin& region) {
  return Error_Crash::Guard("Geometrie:Objet_In_Polygon", false, [&] {
    // Checked before the table is touched: a wrong region leaves it as it was.
    if (dynamic_cast<const Objet_Polygon*>(&region) == nullptr) throw Error_Crash::IllegalCastException();
    Construc_TabEquaDroite(region);
    return allPointsPass(obj, 4, [&](const Point& p) { return Point_In_Polygon(p.x, p.y, region); });
  });
}

bool Objet_In_Spline(const Objet_Dessin& obj, const Objet_Spline& region) {
  return Error_Crash::Guard("Geometrie:Objet_In_Spline", false, [&] {
    Construc_TabEquaDroite(region);
    return allPointsPass(obj, 4, [&](const Point& p) { return Point_In_Spline(p.x, p.y, region); });
  });
}
