// One shape replaced in place by a polygon that traces its outline with the
// same style. The polygon is built apart and stored into the list slot last,
// so a failure never leaves half a polygon in the document.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/conversions.hpp"
#include "drawing/edit/conversions_detail.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_spline.hpp"

using namespace conversion_detail;

namespace {

// The object at a drawing-object index (never the selection frame), as the
// class the replacement expects; another class raises an illegal cast.
template <class T>
T& shapeAt(WDessin& d, std::int64_t index) {
  if (index < 1 || index > d.Dim_Liste) throw Error_Crash::OutOfBoundsException();
  Objet_Dessin* object = Element(d.Liste_Objet, index).get();
  if (object == nullptr) throw Error_Crash::NilObjectException();
  return dynamic_cast<T&>(*object);
}

// The polygon through `outline` with the shape's style, scale, selection and
// layer; grouping, handle state and the shape's own extras are not carried.
// Its dash pattern is a copy of its own.
template <class Shape>
std::unique_ptr<Objet_Polygon> polygonLike(const Shape& shape, std::vector<Point> outline) {
  auto polygon = std::make_unique<Objet_Polygon>();
  polygon->LPoints = std::move(outline);
  polygon->Ep_Trait = shape.Ep_Trait;
  polygon->CLine = shape.CLine;
  polygon->CFond = shape.CFond;
  polygon->Rempli = shape.Rempli;
  polygon->Ech_Obj = shape.Ech_Obj;
  polygon->Selected = shape.Selected;
  polygon->Num_Layer = shape.Num_Layer;
  if (shape.IsPointille) {
    if (!shape.SPointille) throw Error_Crash::NilObjectException();
    polygon->IsPointille = true;
    polygon->SPointille = *shape.SPointille;
  }
  polygon->Min_Max();
  return polygon;
}

void replace(WDessin& d, std::int64_t index, std::unique_ptr<Objet_Polygon> polygon) {
  Element(d.Liste_Objet, index) = std::move(polygon);
}

// The 35 samples of a corner arc every 0.044 rad from `start` (the start
// itself is the end of the edge before it), then its end point, which the
// caller gives exactly: on the box's side, where the next edge runs.
void appendCorner(std::vector<Point>& out, double cx, double cy, double rx, double ry, double start, Point end) {
  constexpr double kStep = 0.044;
  constexpr int kSamples = 35;  // whole steps in a quarter turn
  for (int i = 1; i <= kSamples; ++i) {
    const double a = start + kStep * i;
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  out.push_back(end);
}

}  // namespace

void DoConvertRectToPolygon(WDessin& d, std::int64_t index) {
  Error_Crash::Guard("WDessin:DoConvertRectToPolygon", [&] {
    const auto& rect = shapeAt<Objet_Rect>(d, index);
    const Point p0 = Element(rect.LPoints, 0);
    const Point p1 = Element(rect.LPoints, 1);
    replace(d, index, polygonLike(rect, {{p0.x, p0.y}, {p1.x, p0.y}, {p1.x, p1.y}, {p0.x, p1.y}, {p0.x, p0.y}}));
  });
}

void DoConvertRRectToPolygon(WDessin& d, std::int64_t index) {
  Error_Crash::Guard("WDessin:DoConvertRRectToPolygon", [&] {
    const auto& rrect = shapeAt<Objet_RRect>(d, index);
    const Point p0 = Element(rrect.LPoints, 0);
    const Point p1 = Element(rrect.LPoints, 1);
    // Radii as stored, sign included, but none beyond half the box's side,
    // as the shape is drawn: a larger corner would bulge out of the box. The
    // inner lines bound the straight part of each edge. Each corner ends on
    // the box's side itself, not on its inner line plus the radius: that
    // sum may miss the side by a bit, which leaves the side one bit off
    // vertical or horizontal.
    const double w = std::abs(p1.x - p0.x);
    const double h = std::abs(p1.y - p0.y);
    const double rx = rrect.Diam1 > w ? w / 2 : rrect.Diam1 / 2;
    const double ry = rrect.Diam2 > h ? h / 2 : rrect.Diam2 / 2;
    const double xl = p0.x + rx, xr = p1.x - rx, yt = p0.y + ry, yb = p1.y - ry;
    std::vector<Point> outline;
    outline.reserve(149);
    outline.push_back({xl, p0.y});
    outline.push_back({xr, p0.y});
    appendCorner(outline, xr, yt, rx, ry, 3 * kPi / 2, {p1.x, yt});
    outline.push_back({p1.x, yb});
    appendCorner(outline, xr, yb, rx, ry, 0, {xr, p1.y});
    outline.push_back({xl, p1.y});
    appendCorner(outline, xl, yb, rx, ry, kPi / 2, {p0.x, yb});
    outline.push_back({p0.x, yt});
    appendCorner(outline, xl, yt, rx, ry, kPi, {xl, p0.y});
    replace(d, index, polygonLike(rrect, std::move(outline)));
  });
}

void DoConvertOvalToPolygon(WDessin& d, std::int64_t index) {
  Error_Crash::Guard("WDessin:DoConvertOvalToPolygon", [&] {
    const auto& oval = shapeAt<Objet_Oval>(d, index);
    const Point p0 = Element(oval.LPoints, 0);
    const Point p1 = Element(oval.LPoints, 1);
    if (!allFinite({p0.x, p0.y, p1.x, p1.y})) return;
    const double cx = (p1.x + p0.x) / 2, cy = (p1.y + p0.y) / 2;
    const double a = std::abs((p0.x - p1.x) / 2), b = std::abs((p0.y - p1.y) / 2);
    constexpr int kSteps = 144;
    const double step = 6.283185307179586 / kSteps;
    std::vector<Point> outline;
    outline.reserve(kSteps + 1);
    outline.push_back({cx + a, cy});
    // The angle is accumulated, so the last vertex lies at just under a full
    // turn rather than being a copy of the first.
    double t = 0;
    for (int i = 1; i <= kSteps; ++i) {
      t = t + step;
      outline.push_back({a * std::cos(t) + cx, b * std::sin(t) + cy});
    }
    replace(d, index, polygonLike(oval, std::move(outline)));
  });
}

void DoConvertArcToPolygon(WDessin& d, std::int64_t index) {
  Error_Crash::Guard("WDessin:DoConvertArcToPolygon", [&] {
    const auto& arc = shapeAt<Objet_Arc>(d, index);
    const Point centre = Element(arc.LPoints, 0);
    const double r = Element(arc.LPoints, 1).x;
    const double start = Element(arc.LPoints, 1).y;
    const double sweep = Element(arc.LPoints, 2).x;
    if (!std::isfinite(r)) return;
    const std::optional<std::int64_t> steps = arcSteps(sweep);
    if (!steps) return;
    const double theta0 = radians(start);
    const double delta = radians(sweep);
    const double s = sweep > 0 ? kArcStep : -kArcStep;
    std::vector<Point> outline;
    outline.reserve(static_cast<std::size_t>(*steps) + 4);
    if (arc.Rempli) outline.push_back(centre);
    outline.push_back({centre.x + r * std::cos(theta0), centre.y + r * std::sin(theta0)});
    double theta = theta0;
    for (std::int64_t k = 1; k <= *steps; ++k) {
      theta = theta + s;
      outline.push_back({r * std::cos(theta) + centre.x, r * std::sin(theta) + centre.y});
    }
    // The end comes from the sweep itself, not from the accumulated angle.
    outline.push_back({r * std::cos(theta0 + delta) + centre.x, r * std::sin(theta0 + delta) + centre.y});
    if (arc.Rempli) outline.push_back(centre);
    replace(d, index, polygonLike(arc, std::move(outline)));
  });
}

void DoConvertSplineToPolygon(WDessin& d, std::int64_t index) {
  Error_Crash::Guard("WDessin:DoConvertSplineToPolygon", [&] {
    auto& spline = shapeAt<Objet_Spline>(d, index);
    spline.CalculSpline(1.0);
    replace(d, index, polygonLike(spline, spline.LocalPoints));
  });
}

void DoConvertObjectToPolygon(WDessin& d, std::int64_t index) {
  Error_Crash::Guard("WDessin:DoConvertObjectToPolygon", [&] {
    if (index < 1 || index > d.Dim_Liste) return;
    const Objet_Dessin* object = Element(d.Liste_Objet, index).get();
    if (object == nullptr) throw Error_Crash::NilObjectException();
    switch (object->Type()) {
      case ObjectType::Rect:
        DoConvertRectToPolygon(d, index);
        break;
      case ObjectType::RRect:
        DoConvertRRectToPolygon(d, index);
        break;
      case ObjectType::Oval:
        DoConvertOvalToPolygon(d, index);
        break;
      case ObjectType::Arc:
        DoConvertArcToPolygon(d, index);
        break;
      case ObjectType::Spline:
        DoConvertSplineToPolygon(d, index);
        break;
      default:
        break;
    }
  });
}
