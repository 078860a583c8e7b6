// Shapes exploded into line objects: each side, chord, edge or segment of a
// shape becomes a line appended at the end of the list with the shape's
// width, colour, layer, first group number and dash pattern; the shape is
// then deleted.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <unordered_set>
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
#include "drawing/objects/objet_texture.hpp"

using namespace conversion_detail;

namespace {

struct Segment {
  Point from;
  Point to;
};

// What every line of an explosion takes from the shape.
struct LineStyle {
  double width = 0;
  std::int64_t colour = 0;
  bool dashed = false;
  std::optional<TPointille> pattern;
};

// The lines of one shape, or none when the shape's class is not exploded or
// its values cannot be sampled (the shape then stays).
struct Explosion {
  LineStyle style;
  std::vector<Segment> segments;
};

template <class T>
LineStyle styleOf(const T& shape) {
  return {shape.Ep_Trait, shape.CLine, shape.IsPointille, shape.SPointille};
}

// The path p0, p1, ... as the segments p0-p1, p1-p2, ...
std::vector<Segment> path(std::span<const Point> points) {
  std::vector<Segment> segments;
  for (std::size_t i = 1; i < points.size(); ++i) segments.push_back({points[i - 1], points[i]});
  return segments;
}

// The four sides from the two stored corners, the rounding of a rounded
// rectangle ignored: top, right, bottom, left for a box stored top-left
// corner first.
std::vector<Segment> boxSides(const Objet_Dessin& shape) {
  const Point p0 = Element(shape.LPoints, 0);
  const Point p1 = Element(shape.LPoints, 1);
  return path(std::vector<Point>{{p0.x, p0.y}, {p1.x, p0.y}, {p1.x, p1.y}, {p0.x, p1.y}, {p0.x, p0.y}});
}

// 63 chords from the rightmost point, clockwise on the page; the angle is
// accumulated, so the last chord ends just past the full turn.
std::optional<std::vector<Segment>> ellipseChords(const Objet_Oval& oval) {
  const Point p0 = Element(oval.LPoints, 0);
  const Point p1 = Element(oval.LPoints, 1);
  if (!allFinite({p0.x, p0.y, p1.x, p1.y})) return std::nullopt;
  const double cx = (p1.x + p0.x) / 2, cy = (p1.y + p0.y) / 2;
  const double a = std::abs((p0.x - p1.x) / 2), b = std::abs((p0.y - p1.y) / 2);
  constexpr int kChords = 63;
  const double step = 2 * kPi / kChords;
  std::vector<Point> points{{cx + a, cy}};
  double t = 0;
  for (int i = 1; i <= kChords; ++i) {
    t = t + step;
    points.push_back({cx + a * std::cos(t), cy + b * std::sin(t)});
  }
  return path(points);
}

// Chords of 0.1 rad along the sweep, then one to the end angle, made even
// when it spans nothing. The fill plays no part: a pie gives no radii. The
// radius is used as stored.
std::optional<std::vector<Segment>> arcChords(const Objet_Arc& arc) {
  const Point centre = Element(arc.LPoints, 0);
  const double r = Element(arc.LPoints, 1).x;
  const double start = Element(arc.LPoints, 1).y;
  const double sweep = Element(arc.LPoints, 2).x;
  if (!std::isfinite(r)) return std::nullopt;
  const std::optional<std::int64_t> steps = arcSteps(sweep);
  if (!steps) return std::nullopt;
  double theta = radians(start);
  const double s = sweep > 0 ? kArcStep : -kArcStep;
  std::vector<Point> points{{centre.x + r * std::cos(theta), centre.y + r * std::sin(theta)}};
  for (std::int64_t i = 1; i <= *steps; ++i) {
    theta = theta + s;
    points.push_back({centre.x + r * std::cos(theta), centre.y + r * std::sin(theta)});
  }
  // The end angle from the stored degrees, converted once.
  const double phi = radians(sweep + start);
  points.push_back({centre.x + r * std::cos(phi), centre.y + r * std::sin(phi)});
  return path(points);
}

// The stored segments in their order and direction. Only entries present in
// both lists are read: a segment missing an end gives no line.
std::vector<Segment> textureSegments(const Objet_Texture& texture) {
  std::vector<Segment> segments;
  const std::size_t n = std::min(texture.Tabx.size(), texture.Taby.size());
  for (std::size_t k = 0; k + 1 < n; k += 2)
    segments.push_back({{texture.Tabx[k], texture.Taby[k]}, {texture.Tabx[k + 1], texture.Taby[k + 1]}});
  return segments;
}

// The lines that replace `shape`; none when it is not exploded.
std::optional<Explosion> explosionOf(Objet_Dessin& shape) {
  switch (shape.Type()) {
    case ObjectType::Rect: {
      auto& rect = dynamic_cast<Objet_Rect&>(shape);
      return Explosion{styleOf(rect), boxSides(rect)};
    }
    case ObjectType::Oval: {
      auto& oval = dynamic_cast<Objet_Oval&>(shape);
      auto chords = ellipseChords(oval);
      if (!chords) return std::nullopt;
      return Explosion{styleOf(oval), std::move(*chords)};
    }
    case ObjectType::RRect: {
      auto& rrect = dynamic_cast<Objet_RRect&>(shape);
      return Explosion{styleOf(rrect), boxSides(rrect)};
    }
    case ObjectType::Polygon: {
      // Only stored vertices are joined: no closing edge is added.
      auto& polygon = dynamic_cast<Objet_Polygon&>(shape);
      return Explosion{styleOf(polygon), path(polygon.LPoints)};
    }
    case ObjectType::Spline: {
      auto& spline = dynamic_cast<Objet_Spline&>(shape);
      spline.CalculSpline(1.0);
      return Explosion{styleOf(spline), path(spline.LocalPoints)};
    }
    case ObjectType::Arc: {
      auto& arc = dynamic_cast<Objet_Arc&>(shape);
      auto chords = arcChords(arc);
      if (!chords) return std::nullopt;
      return Explosion{styleOf(arc), std::move(*chords)};
    }
    case ObjectType::Texture: {
      auto& texture = dynamic_cast<Objet_Texture&>(shape);
      return Explosion{styleOf(texture), textureSegments(texture)};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

void DoConvertObjectToLines(WDessin& d, std::int64_t index) {
  Error_Crash::Guard("WDessin:DoConvertObjectToLines", [&] {
    if (index < 1 || index > d.Dim_Liste) return;
    Objet_Dessin* shape = Element(d.Liste_Objet, index).get();
    if (shape == nullptr) throw Error_Crash::NilObjectException();
    const std::optional<Explosion> explosion = explosionOf(*shape);
    if (!explosion) return;
    const LineStyle& style = explosion->style;
    if (style.dashed && !style.pattern) throw Error_Crash::NilObjectException();
    const std::int64_t layer = shape->Num_Layer;
    const std::int64_t first = d.Dim_Liste + 1;
    for (const Segment& s : explosion->segments) {
      d.Add_Line(s.from.x, s.from.y, s.to.x, s.to.y, style.width, style.colour, false, false);
      Objet_Dessin& line = *Element(d.Liste_Objet, d.Dim_Liste);
      // The shape's layer and colour, whatever the active layer imposes.
      line.Num_Layer = layer;
      line.ACLine(style.colour);
    }
    for (std::int64_t j = first; j <= d.Dim_Liste; ++j) {
      Objet_Dessin& line = *Element(d.Liste_Objet, j);
      if (shape->IsGrouped) {
        line.IsGrouped = true;
        Element(line.Num_Group, 0) = Element(shape->Num_Group, 0);
      }
      if (style.dashed)
        line.AISPointille(true, style.pattern->dl1, style.pattern->de1, style.pattern->dl2, style.pattern->de2);
    }
    d.Delete_Objet(index);
  });
}

void DoConverttoLines(WDessin& d) {
  Error_Crash::Guard("WDessin:DoConverttoLines", [&] {
    // Each selected object is visited once. Walking the live selection from
    // its top would meet an object twice, and miss a shape, once a deletion
    // renumbers the selection in list order around objects that are not
    // exploded; so the walk takes, each time, the highest position whose
    // object has not been visited yet.
    std::unordered_set<const Objet_Dessin*> pending;
    for (std::int64_t n = 1; n <= d.NbSelected; ++n)
      pending.insert(Element(d.Liste_Objet, Element(d.Liste_Selected, n)).get());
    while (!pending.empty()) {
      std::int64_t index = 0;
      for (std::int64_t n = d.NbSelected; n >= 1 && index == 0; --n) {
        const std::int64_t i = Element(d.Liste_Selected, n);
        if (pending.erase(Element(d.Liste_Objet, i).get()) > 0) index = i;
      }
      if (index == 0) break;  // the rest left the selection on their own
      DoConvertObjectToLines(d, index);
    }
    for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) Element(d.Liste_Objet, i)->Selected = false;
    d.NbSelected = 0;
    d.Liste_Selected.assign(1, 0);
  });
}
