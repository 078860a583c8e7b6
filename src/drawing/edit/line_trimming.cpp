#include "drawing/edit/line_trimming.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/arc_trimming.hpp"
#include "drawing/edit/cloning.hpp"
#include "drawing/edit/line_crossings.hpp"
#include "drawing/edit/outline_trimming.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/object_type.hpp"
#include "drawing/model/objet_dessin.hpp"
#include "drawing/objects/objet_spline.hpp"

namespace {

Objet_Dessin& objectAt(WDessin& d, std::int64_t index) {
  Objet_Dessin* object = d.Liste_Objet.at(static_cast<std::size_t>(index)).get();
  if (object == nullptr) throw std::runtime_error("empty list entry");
  return *object;
}

void moveTo(Point& end, const Point& crossing) {
  end.x = crossing.x;
  end.y = crossing.y;
}

double squared(const Point& a, const Point& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// The end nearest to a crossing moves onto it; ties go to P0 before P1 and
// to C1 before C2. A distance that is not a number moves nothing.
void nearestEndMove(Objet_Dessin& line, const Point& c1, const Point& c2) {
  Point& p0 = line.LPoints[0];
  Point& p1 = line.LPoints[1];
  const double d00 = squared(p0, c1);
  const double d01 = squared(p0, c2);
  const double d10 = squared(p1, c1);
  const double d11 = squared(p1, c2);
  double m = d00;
  if (m > d01) m = d01;
  if (m > d10) m = d10;
  if (m > d11) m = d11;
  if (m == d00)
    moveTo(p0, c1);
  else if (m == d01)
    moveTo(p0, c2);
  else if (m == d10)
    moveTo(p1, c1);
  else if (m == d11)
    moveTo(p1, c2);
  line.Min_Max();
}

// Both crossings on the line, both ends outside: the line keeps the piece
// from P0 to the crossing nearer P0, a copy the piece from the other to P1.
// A copy that could not be made (its error already reported) leaves the
// line as it is.
void split(WDessin& d, std::int64_t index, const Point& c1, const Point& c2, double tol) {
  const std::int64_t before = d.Dim_Liste;
  Clone_Objet(d, index, false);
  if (d.Dim_Liste != before + 1) return;
  Objet_Dessin& line = objectAt(d, index);
  Objet_Dessin& copy = objectAt(d, d.Dim_Liste);
  moveTo(line.LPoints[1], c2);
  line.Min_Max();
  if (Point_In_Line(c1.x, c1.y, line, tol)) {
    moveTo(line.LPoints[1], c1);
    moveTo(copy.LPoints[0], c2);
    copy.Min_Max();
    line.Min_Max();
  } else {
    moveTo(copy.LPoints[0], c1);
    copy.Min_Max();
  }
}

// The ellipse as the ellipse cutter meets a line: Intersection_Ligne_Oval
// on the line the registers hold, and Point_In_Oval for its ends.
class OvalMeeting {
 public:
  OvalMeeting(WDessin& d, const Objet_Dessin& shape) : shape_(shape), meets_(Intersection_Ligne_Oval(d, shape)) {}
  bool meets() const { return meets_; }
  bool inside(const Point& end) const { return Point_In_Oval(end, shape_); }

 private:
  const Objet_Dessin& shape_;
  bool meets_;
};

// The box as the rectangle cutter meets a line: an end is inside when in
// the box or on its outline up to rounding, which the exact box test may
// put outside (BoxMeeting::onOutline), so that a line the cutter found not
// wholly inside before it looked for crossings may have both ends inside
// after.
class RectMeeting {
 public:
  RectMeeting(WDessin& d, const Objet_Dessin& shape) : shape_(shape), box_(d, shape) {}
  bool meets() const { return box_.meets(); }
  bool inside(const Point& end) const { return Point_In_Rect(end, shape_) || box_.onOutline(end); }
  const BoxMeeting& box() const { return box_; }

 private:
  const Objet_Dessin& shape_;
  BoxMeeting box_;
};

// The two cutters differ only where the rectangle's Meeting is tested: the
// rectangle settles a line wholly inside before it looks for crossings
// (and again, after them, one with an end on the outline an ulp outside
// the box), and in trim mode leaves a line alone that already ends on the
// outline.
template <class Meeting>
void cutLine(WDessin& d, std::int64_t index, const Objet_Dessin& shape, bool cutInside, bool cutOutside,
             bool extendLines, double tol) {
  constexpr bool isBox = std::is_same_v<Meeting, RectMeeting>;
  Objet_Dessin& line = objectAt(d, index);
  Point& p0 = line.LPoints.at(0);
  Point& p1 = line.LPoints.at(1);
  if (isBox && Point_In_Rect(p0, shape) && Point_In_Rect(p1, shape)) {
    if (cutInside) {
      line.Selected = true;
      return;
    }
    if (!extendLines) return;
  }
  GeometrieState& g = Geometrie();
  g.CX1 = p0.x;
  g.CY1 = p0.y;
  g.CX2 = p1.x;
  g.CY2 = p1.y;
  const Meeting meeting(d, shape);
  if (!meeting.meets()) {
    if (cutOutside) line.Selected = true;
    return;
  }
  const Point c1{g.CX1, g.CY1};
  const Point c2{g.CX2, g.CY2};
  const bool on1 = Point_In_Line(c1.x, c1.y, line, tol);
  if (cutInside) {
    const bool in0 = meeting.inside(p0);
    const bool in1 = meeting.inside(p1);
    if (in0 && in1) {
      line.Selected = true;
      return;
    }
    if (in0 || in1) {
      Point& end = in0 ? p0 : p1;
      moveTo(end, CrossingFor(end, c1, on1, c2, Point_In_Line(c2.x, c2.y, line, tol)));
      line.Min_Max();
      return;
    }
    if (on1 && Point_In_Line(c2.x, c2.y, line, tol)) {
      split(d, index, c1, c2, tol);
      return;
    }
    if (extendLines) nearestEndMove(line, c1, c2);
    return;
  }
  const bool on2 = Point_In_Line(c2.x, c2.y, line, tol);
  // Both ends in the box or on its outline, one an ulp outside it: the line
  // lies within the box, as one that the exact test put there.
  if constexpr (isBox) {
    const BoxMeeting& box = meeting.box();
    if (!extendLines && (box.onOutline(p0) || box.onOutline(p1)) && meeting.inside(p0) && meeting.inside(p1)) return;
  }
  if ((on1 && on2) || extendLines) {
    moveTo(p0, c1);
    moveTo(p1, c2);
    line.Min_Max();
    return;
  }
  if (on1 || on2) {
    const Point& crossing = on1 ? c1 : c2;
    const bool in0 = meeting.inside(p0);
    // An inside end on the outline that is the crossing itself: the line
    // only touches the box there and has nothing inside to keep.
    const Point* in = in0 ? &p0 : meeting.inside(p1) ? &p1 : nullptr;
    if (isBox && in != nullptr && Points_egal(in->x, in->y, crossing.x, crossing.y)) {
      line.Selected = true;
      return;
    }
    moveTo(in0 ? p1 : p0, crossing);
    line.Min_Max();
    return;
  }
  if (!(meeting.inside(p0) && meeting.inside(p1))) line.Selected = true;
}

}  // namespace

void CutLinesWithRect(WDessin& document, std::int64_t index, const Objet_Dessin& shape, bool cutInside, bool cutOutside,
                      bool extendLines, double tol) {
  Error_Crash::Guard("WDessin:CutLinesWithRect",
                     [&] { cutLine<RectMeeting>(document, index, shape, cutInside, cutOutside, extendLines, tol); });
}

void CutLinesWithOval(WDessin& document, std::int64_t index, const Objet_Dessin& shape, bool cutInside, bool cutOutside,
                      bool extendLines, double tol) {
  Error_Crash::Guard("WDessin:CutLinesWithOval",
                     [&] { cutLine<OvalMeeting>(document, index, shape, cutInside, cutOutside, extendLines, tol); });
}

void CutLineswithRO(WDessin& document, bool allLines, bool cutInside, bool cutOutside, bool extendLines,
                    std::int64_t keepCount) {
  Error_Crash::Guard("WDessin:CutLinesWithRO", [&] {
    WDessin& d = document;
    Objet_Dessin* cutter = nullptr;
    for (std::int64_t k = 1; k <= d.NbSelected && cutter == nullptr; ++k) {
      Objet_Dessin& candidate = objectAt(d, d.Liste_Selected.at(static_cast<std::size_t>(k)));
      switch (candidate.Type()) {
        case ObjectType::Rect:
        case ObjectType::Oval:
        case ObjectType::RRect:
        case ObjectType::Polygon:
        case ObjectType::Spline:
        case ObjectType::Arc:
          cutter = &candidate;
          break;
        default:
          break;
      }
    }
    if (cutter == nullptr) return;
    const double tol = ZoomTolerance(d);
    const ObjectType kind = cutter->Type();
    if (kind == ObjectType::Polygon) Construc_TabEquaDroite(*cutter);
    if (kind == ObjectType::Spline) Construc_TabEquaDroite(static_cast<const Objet_Spline&>(*cutter).LocalPoints);
    // The outline made ready once for every line.
    const TrimOutline outline = kind == ObjectType::Polygon ? TrimOutline(cutter->LPoints)
                                : kind == ObjectType::Spline
                                    ? TrimOutline(static_cast<const Objet_Spline&>(*cutter).LocalPoints)
                                    : TrimOutline();
    const auto cut = [&](std::int64_t n) {
      switch (kind) {
        case ObjectType::Oval:
          CutLinesWithOval(d, n, *cutter, cutInside, cutOutside, extendLines, tol);
          break;
        case ObjectType::Arc:
          CutLinesWithArc(d, n, *cutter, cutInside, cutOutside, extendLines, tol);
          break;
        case ObjectType::Polygon:
          CutLinesWithPolygon(d, n, *cutter, outline, cutInside, cutOutside, extendLines);
          break;
        case ObjectType::Spline:
          CutLinesWithSpline(d, n, static_cast<const Objet_Spline&>(*cutter), outline, cutInside, cutOutside,
                             extendLines);
          break;
        default:
          CutLinesWithRect(d, n, *cutter, cutInside, cutOutside, extendLines, tol);
          break;
      }
    };
    std::int64_t bound = 1;
    if (allLines) {
      for (std::int64_t k = d.NbSelected; k >= 1; --k)
        objectAt(d, d.Liste_Selected.at(static_cast<std::size_t>(k))).Selected = false;
      d.NbSelected = 0;
      d.Liste_Selected.resize(1);
      for (std::int64_t n = d.Dim_Liste; n >= 1; --n)
        if (objectAt(d, n).Type() == ObjectType::Line) cut(n);
    } else {
      // Below 0 the purge would reach the selection frame.
      bound = std::max<std::int64_t>(keepCount, 0) + 1;
      for (std::int64_t k = d.NbSelected; k >= 1; --k) {
        const std::int64_t p = d.Liste_Selected.at(static_cast<std::size_t>(k));
        Objet_Dessin& object = objectAt(d, p);
        object.Selected = false;
        if (object.Type() == ObjectType::Line) cut(p);
      }
    }
    Geometrie().Tab_EquaDroite.redim(-1);
    cutter->Selected = false;
    for (std::int64_t i = d.Dim_Liste; i >= bound; --i) {
      if (!objectAt(d, i).Selected) continue;
      if (i != d.Dim_Liste)
        d.Liste_Objet[static_cast<std::size_t>(i)] = std::move(d.Liste_Objet[static_cast<std::size_t>(d.Dim_Liste)]);
      --d.Dim_Liste;
      d.Liste_Objet.resize(static_cast<std::size_t>(d.Dim_Liste) + 1);
    }
    // The command ends with an empty selection: a mark the purge kept is no
    // longer a selection either.
    for (std::int64_t i = 1; i < bound && i <= d.Dim_Liste; ++i) objectAt(d, i).Selected = false;
    d.NbSelected = 0;
    d.Liste_Selected.resize(1);
  });
}
