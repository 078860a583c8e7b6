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
    return found;
  });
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
        if (Point_In_Arc(p.x, p.y, arc)) found.push_back(p);
    }
    if (withRadii) {
      for (const auto& [ex, ey] : {std::pair{ax, ay}, std::pair{bx, by}}) {
        if (Intersection_Ligne_Ligne(cx, cy, ex, ey, p1x, p1y, p2x, p2y) &&
            Point_In_Line(g.CX1, g.CY1, cx, cy, ex, ey, ZoomTolerance(document)))
          found.push_back(Point{g.CX1, g.CY1});
      }
    }
    return static_cast<std::int64_t>(found.size()) - 1;
  });
}
