// Parallel copies of lines, arcs and box shapes, and the command that offsets
// every selected object by its kind.
#include "drawing/edit/offsets.hpp"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "drawing/edit/conversions.hpp"
#include "drawing/edit/offsets_detail.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_spline.hpp"

using namespace offset_detail;

namespace {

enum class Side { First, Second };

// Runs make(j, dist, side) for the copies of both sides, the first side's
// before the second's, each in increasing j.
template <class Make>
void bothSides(std::int64_t count1, double dist1, std::int64_t count2, double dist2, Make make) {
  for (std::int64_t j = 1; j <= count1; ++j) make(j, dist1, Side::First);
  for (std::int64_t j = 1; j <= count2; ++j) make(j, dist2, Side::Second);
}

// One copy of a line moved by s along its left normal (first side) or its
// right normal (second side).
void offsetLineCopy(WDessin& d, std::int64_t index, double s, Side side) {
  Objet_Line& c = appendCopy<Objet_Line>(d, index);
  const Objet_Line& source = sourceAt<Objet_Line>(d, index);
  const Point p0 = Element(source.LPoints, 0);
  const Point p1 = Element(source.LPoints, 1);
  Point& c0 = Element(c.LPoints, 0);
  Point& c1 = Element(c.LPoints, 1);
  const double a = Angle2Pt(c0, c1);
  // cos a of a vertical direction is not exactly 0: a vertical or
  // zero-length line keeps its y exactly.
  const bool vertical = c0.x == p1.x;
  const double dx = side == Side::First ? s * std::sin(a) : -(s * std::sin(a));
  c0.x = p0.x + dx;
  c1.x = p1.x + dx;
  if (!vertical) {
    const double dy = side == Side::First ? -(s * std::cos(a)) : s * std::cos(a);
    c0.y = p0.y + dy;
    c1.y = p1.y + dy;
  }
  c.Selected = false;
  c.Min_Max();
}

// The box rule of one axis: u0, u1 the source's values; the first side moves
// both ends inwards by s, the second outwards, whichever end is the larger.
void offsetAxis(double u0, double u1, double s, Side side, double& c0, double& c1) {
  const bool ordered = u1 > u0;
  const bool shrink = side == Side::First;
  if (ordered == shrink) {
    c0 = u0 + s;
    c1 = u1 - s;
  } else {
    c0 = u0 - s;
    c1 = u1 + s;
  }
}

// The copies of a rectangle, rounded rectangle or ellipse: only the two
// corners change, so the rounded rectangle keeps its corner diameters.
template <class Box>
void offsetBox(const char* location, WDessin& d, std::int64_t index, std::int64_t count1, double dist1,
               std::int64_t count2, double dist2) {
  Error_Crash::Guard(location, [&] {
    if (!OffsetArgumentsSound(count1, dist1, count2, dist2)) return;
    sourceAt<Box>(d, index);
    bothSides(count1, dist1, count2, dist2, [&](std::int64_t j, double dist, Side side) {
      Box& c = appendCopy<Box>(d, index);
      const Box& source = sourceAt<Box>(d, index);
      const Point u0 = Element(source.LPoints, 0);
      const Point u1 = Element(source.LPoints, 1);
      Point& c0 = Element(c.LPoints, 0);
      Point& c1 = Element(c.LPoints, 1);
      const double s = step(j, dist);
      offsetAxis(u0.x, u1.x, s, side, c0.x, c1.x);
      offsetAxis(u0.y, u1.y, s, side, c0.y, c1.y);
      c.Selected = false;
      // Puts the corners back in order when a shrunk box has turned inside out.
      c.Min_Max();
    });
  });
}

// A spline is offset through a temporary polygon copy of its curve, appended
// after the other objects; its copies follow it, and the temporary polygon is
// then taken out so that the copies move down one place each.
void offsetSpline(WDessin& d, platform::Graphics& g, std::int64_t index, std::int64_t count1, double dist1,
                  std::int64_t count2, double dist2) {
  const std::int64_t before = d.Dim_Liste;
  Clone_Objet(d, index, false);
  // A failed clone has reported itself and left nothing to take out.
  if (d.Dim_Liste != before + 1) return;
  const std::int64_t t = d.Dim_Liste;
  DoConvertSplineToPolygon(d, t);
  DoParallelePolygon(d, g, t, count1, dist1, count2, dist2, true);
  if (t > d.Dim_Liste || d.Dim_Liste + 1 != static_cast<std::int64_t>(d.Liste_Objet.size()))
    throw Error_Crash::OutOfBoundsException("the temporary polygon is gone");
  d.Liste_Objet.erase(std::next(d.Liste_Objet.begin(), static_cast<std::ptrdiff_t>(t)));
  d.Dim_Liste = d.Dim_Liste - 1;
}

}  // namespace

bool OffsetArgumentsSound(std::int64_t count1, double dist1, std::int64_t count2, double dist2) {
  return count1 <= kMaxOffsetCopies && count2 <= kMaxOffsetCopies && std::isfinite(dist1) && std::isfinite(dist2);
}

void DoParalleleLine(WDessin& d, platform::Graphics&, std::int64_t index, std::int64_t count1, double dist1,
                     std::int64_t count2, double dist2) {
  Error_Crash::Guard("WDessin:DoParalleleLine", [&] {
    if (!OffsetArgumentsSound(count1, dist1, count2, dist2)) return;
    sourceAt<Objet_Line>(d, index);
    bothSides(count1, dist1, count2, dist2,
              [&](std::int64_t j, double dist, Side side) { offsetLineCopy(d, index, step(j, dist), side); });
  });
}

void DoParalleleArc(WDessin& d, platform::Graphics&, std::int64_t index, std::int64_t count1, double dist1,
                    std::int64_t count2, double dist2) {
  Error_Crash::Guard("WDessin:DoParalleleArc", [&] {
    if (!OffsetArgumentsSound(count1, dist1, count2, dist2)) return;
    sourceAt<Objet_Arc>(d, index);
    bothSides(count1, dist1, count2, dist2, [&](std::int64_t j, double dist, Side side) {
      Objet_Arc& c = appendCopy<Objet_Arc>(d, index);
      const double r = Element(sourceAt<Objet_Arc>(d, index).LPoints, 1).x;
      double& radius = Element(c.LPoints, 1).x;
      radius = side == Side::First ? r - step(j, dist) : r + step(j, dist);
      // An arc of negative radius has no outline: the copy goes again.
      if (radius < 0) {
        dropLast(d);
        return;
      }
      c.Selected = false;
      c.Min_Max();
    });
  });
}

void DoParalleleRect(WDessin& d, platform::Graphics&, std::int64_t index, std::int64_t count1, double dist1,
                     std::int64_t count2, double dist2) {
  offsetBox<Objet_Rect>("WDessin:DoParalleleRect", d, index, count1, dist1, count2, dist2);
}

void DoParalleleRRect(WDessin& d, platform::Graphics&, std::int64_t index, std::int64_t count1, double dist1,
                      std::int64_t count2, double dist2) {
  offsetBox<Objet_RRect>("WDessin:DoParalleleRRect", d, index, count1, dist1, count2, dist2);
}

void DoParalleleOval(WDessin& d, platform::Graphics&, std::int64_t index, std::int64_t count1, double dist1,
                     std::int64_t count2, double dist2) {
  offsetBox<Objet_Oval>("WDessin:DoParalleleOval", d, index, count1, dist1, count2, dist2);
}

void DoParallele(WDessin& d, platform::Graphics& g, std::int64_t count1, double dist1, std::int64_t count2,
                 double dist2) {
  Error_Crash::Guard("WDessin:DoParallele", [&] {
    if (!OffsetArgumentsSound(count1, dist1, count2, dist2)) return;
    // The count and the list are read at every pass; nothing called here
    // changes them, so the copies appended on the way are never walked.
    for (std::int64_t i = 1; i <= d.NbSelected; ++i) {
      const std::int64_t index = Element(d.Liste_Selected, i);
      const Objet_Dessin* object = Element(d.Liste_Objet, index).get();
      if (object == nullptr) throw Error_Crash::NilObjectException("empty entry in the selection");
      if (dynamic_cast<const Objet_Line*>(object))
        DoParalleleLine(d, g, index, count1, dist1, count2, dist2);
      else if (dynamic_cast<const Objet_Arc*>(object))
        DoParalleleArc(d, g, index, count1, dist1, count2, dist2);
      else if (dynamic_cast<const Objet_Oval*>(object))
        DoParalleleOval(d, g, index, count1, dist1, count2, dist2);
      else if (dynamic_cast<const Objet_Polygon*>(object))
        DoParallelePolygon(d, g, index, count1, dist1, count2, dist2, true);
      else if (dynamic_cast<const Objet_Spline*>(object))
        offsetSpline(d, g, index, count1, dist1, count2, dist2);
      else if (dynamic_cast<const Objet_Rect*>(object))
        DoParalleleRect(d, g, index, count1, dist1, count2, dist2);
      else if (dynamic_cast<const Objet_RRect*>(object))
        DoParalleleRRect(d, g, index, count1, dist1, count2, dist2);
      // Texts, pictures and textures have no parallel copy.
    }
  });
}
