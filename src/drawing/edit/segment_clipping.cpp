#include "drawing/edit/segment_clipping.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/buffer_walk.hpp"
#include "drawing/edit/line_crossings.hpp"
#include "drawing/edit/outline_clipping.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_spline.hpp"

namespace {

using clipping_detail::BufferWalk;
using clipping_detail::walkBuffer;

// The work line of the ellipse and arc cutters: a line object holding the
// current segment, LPoints[0] its end E and LPoints[1] its start S, with its
// box computed, for the on-segment test of the object form.
class WorkLine {
 public:
  void load(const Point& e, const Point& s) {
    line_.LPoints[0] = e;
    line_.LPoints[1] = s;
    line_.Min_Max();
  }
  // Moves one of its two points (0: E, 1: S) and recomputes the box.
  void movePoint(int which, const Point& p) {
    line_.LPoints[static_cast<std::size_t>(which)] = p;
    line_.Min_Max();
  }
  const Point& e() const { return line_.LPoints[0]; }
  const Point& s() const { return line_.LPoints[1]; }
  bool holds(const Point& p, double tol) const { return Point_In_Line(p.x, p.y, line_, tol); }

 private:
  Objet_Line line_;
};

bool between(const Point& p, const Point& a, const Point& b, double tol) {
  return Point_In_Line(p.x, p.y, a.x, a.y, b.x, b.y, tol);
}

// ---- the arc cutter ----

// One call of the arc cutter: the pie, the flags, the work line and the
// crossings of the current segment (P0, P1 on the curve, then the start
// radius and the end radius crossings, as the crossing routine lists them).
class ArcCut {
 public:
  ArcCut(WDessin& document, const Objet_Dessin& arc, double tol) : document_(document), arc_(arc), tol_(tol) {}

  void turn(BufferWalk& walk, const Point& e, const Point& s, bool removeInside, bool removeOutside) {
    line_.load(e, s);
    r_ = Intersection_Ligne_Arc(document_, arc_, true);
    if (r_ < 0) {
      if (removeOutside) walk.remove();
      return;
    }
    std::array<Point, 4> onSegment{};
    std::size_t n = 0;
    for (std::int64_t i = 0; i <= r_ && n < onSegment.size(); ++i)
      if (on(i, tol_)) onSegment[n++] = P(i);
    if (ArcContactUnclear(arc_, s, e, std::span(onSegment.data(), n))) {
      cutBySides(walk, s, e, std::span(onSegment.data(), n), !removeInside);
      return;
    }
    const bool inE = Point_In_Arc(line_.e(), arc_);
    const bool inS = Point_In_Arc(line_.s(), arc_);
    if (removeInside)
      removeInsideParts(walk, inE, inS);
    else
      keepInsideParts(walk, inE, inS);
  }

 private:
  // Whether position i of the crossing list holds a crossing of this
  // segment's line. A position above the routine's answer holds none.
  bool has(std::int64_t i) const { return i <= r_ && i < static_cast<std::int64_t>(document_.Pts_Sol.size()); }
  Point P(std::int64_t i) const { return document_.Pts_Sol[static_cast<std::size_t>(i)]; }
  // Whether crossing i exists and lies on the segment as the work line
  // holds it, up to the crossing's rounding (CrossingOnSegment).
  bool on(std::int64_t i, double tol) const {
    return has(i) && CrossingOnSegment(P(i), line_.s(), line_.e(), tol, arc_);
  }
  // Whether p, a crossing or an end, lies on the segment from a to b, up to
  // the crossings' rounding.
  bool onStretch(const Point& p, const Point& a, const Point& b, double tol) const {
    return CrossingOnSegment(p, a, b, tol, arc_);
  }
  // Read from the document at each test.
  double zoomTol() const { return ZoomTolerance(document_); }

  // Keeps the two ends of the segment and drops the stretch between the
  // crossings p and q: the segment runs from the one nearer E to E, and the
  // appended piece from the other one to the segment's start.
  void cutOut(BufferWalk& walk, const Point& p, const Point& q, double tol) {
    const bool pNear = onStretch(p, line_.e(), q, tol);
    const Point& nearPoint = pNear ? p : q;
    const Point& farPoint = pNear ? q : p;
    walk.append(farPoint, walk.start());
    walk.moveStart(nearPoint);
  }

  // A segment whose contact with the outline the rules cannot judge (see
  // ArcContactUnclear) keeps its pieces on the kept side, as ArcSidePieces
  // finds them: the first in its place, the others appended.
  void cutBySides(BufferWalk& walk, const Point& s, const Point& e, std::span<const Point> onSegment,
                  bool inside) const {
    const auto pieces = ArcSidePieces(arc_, s, e, onSegment, inside);
    if (pieces.empty()) {
      walk.remove();
      return;
    }
    walk.moveStart(pieces[0].first);
    walk.moveEnd(pieces[0].second);
    for (std::size_t k = 1; k < pieces.size(); ++k) walk.append(pieces[k].first, pieces[k].second);
  }
  void removeInsideParts(BufferWalk& walk, bool inE, bool inS);
  void keepInsideParts(BufferWalk& walk, bool inE, bool inS);

  WDessin& document_;
  const Objet_Dessin& arc_;
  double tol_;
  WorkLine line_;
  std::int64_t r_ = -1;
};

void ArcCut::removeInsideParts(BufferWalk& walk, bool inE, bool inS) {
  if (inE && inS) {
    if (r_ < 2) {
      walk.remove();
      return;
    }
    // Both ends inside but crossing both radii: the segment runs through the
    // missing wedge of a sweep beyond 180 degrees, and that stretch stays.
    // One radius met alone is only touched (at an end, or at the centre
    // where the other's report was lost to rounding): the segment lies
    // wholly inside.
    if (!on(2, tol_) || !on(3, tol_)) {
      walk.remove();
      return;
    }
    walk.moveEnd(P(2));
    walk.moveStart(P(3));
    return;
  }

  std::array<std::int64_t, 4> onSegment{};
  int m = 0;
  for (std::int64_t i = 0; i <= r_ && m < 4; ++i)
    if (on(i, tol_)) onSegment[static_cast<std::size_t>(m++)] = i;
  // A segment that leaves or crosses the pie with fewer crossings on it
  // than its ends need (a line along a radius, an end on the outline by the
  // sector test's slack) has no clear outside part: it stays whole.
  if (m == 0) return;

  if (inE || inS) {
    if (m < 2) {
      const Point c = P(onSegment[0]);
      inE ? walk.moveEnd(c) : walk.moveStart(c);
      return;
    }
    if (on(2, tol_) && on(3, tol_)) walk.append(P(2), P(3));
    // The inside end moves to a curve crossing on the segment; of two, to
    // the one nearer the outside end, found by testing the second against
    // the segment as the first move left it.
    const int inside = inE ? 0 : 1;
    for (std::int64_t i : {0, 1}) {
      if (!on(i, tol_)) continue;
      const Point c = P(i);
      line_.movePoint(inside, c);
      inE ? walk.moveEnd(c) : walk.moveStart(c);
    }
    return;
  }

  if (m < 2) return;
  cutOut(walk, P(onSegment[0]), P(onSegment[1]), tol_);
  if (r_ == 3 && m == 4) walk.append(P(2), P(3));
}

void ArcCut::keepInsideParts(BufferWalk& walk, bool inE, bool inS) {
  if (inE && inS) {
    if (r_ <= 1 || !on(3, tol_)) return;
    cutOut(walk, P(3), P(2), tol_);
    return;
  }

  if (inE || inS) {
    auto moveOutsideEnd = [&](const Point& c) { inE ? walk.moveStart(c) : walk.moveEnd(c); };
    if (r_ <= 1) {
      for (std::int64_t i : {0, 1}) {
        if (on(i, tol_)) {
          moveOutsideEnd(P(i));
          return;
        }
      }
      return;
    }
    const bool curveCrossed = on(0, zoomTol()) || on(1, zoomTol());
    if (!curveCrossed) {
      if (on(2, zoomTol())) {
        moveOutsideEnd(P(2));
      } else if (has(3)) {
        moveOutsideEnd(P(3));
      }
      return;
    }
    // Out through the curve across both radii: the inside parts are the
    // piece up to the curve and the piece beyond the missing wedge. Unless
    // both radii are met on the segment there is no wedge to cut, and
    // cutting there would make a piece that was never part of the segment:
    // the outside end only comes back to the curve.
    const bool acrossWedge = on(2, zoomTol()) && on(3, zoomTol());
    moveOutsideEnd(P(on(0, zoomTol()) ? 0 : 1));
    if (acrossWedge) cutOut(walk, P(3), P(2), zoomTol());
    return;
  }

  // Both ends outside: a segment meeting the outline once at most only
  // touches it (a tangent, a corner) and has nothing inside.
  int crossings = 0;
  for (std::int64_t i = 0; i <= r_; ++i) crossings += on(i, tol_) ? 1 : 0;
  if (crossings < 2) {
    walk.remove();
    return;
  }
  if (on(0, zoomTol()) && on(1, zoomTol())) {
    walk.moveEnd(P(0));
    walk.moveStart(P(1));
    if (r_ == 3) {
      // The chord also runs through the missing wedge: split it there.
      if (onStretch(P(3), P(0), P(2), zoomTol())) {
        walk.append(P(2), P(1));
        walk.moveStart(P(3));
      } else {
        walk.append(P(3), P(1));
        walk.moveStart(P(2));
      }
    }
    return;
  }
  const bool curveOn = on(0, zoomTol());
  const bool endRadiusOn = on(3, zoomTol());
  if ((!curveOn && !has(1)) || (!endRadiusOn && !has(2))) return;
  walk.moveEnd(P(curveOn ? 0 : 1));
  walk.moveStart(P(endRadiusOn ? 3 : 2));
}

}  // namespace

void CutTextureWithRect(WDessin& document, const Objet_Dessin& shape, bool removeInside, bool removeOutside,
                        double tol) {
  Error_Crash::Guard("WDessin:CutTextureWithRect", [&] {
    walkBuffer([&](BufferWalk& walk, const Point& e, const Point& s) {
      bool inE = Point_In_Rect(e.x, e.y, shape);
      bool inS = Point_In_Rect(s.x, s.y, shape);
      if (inE && inS) {
        if (removeInside) walk.remove();
        return;
      }
      const BoxMeeting box(document, shape);
      if (!box.meets()) {
        if (removeOutside) walk.remove();
        return;
      }
      // An end on the outline up to rounding, outside the box by an ulp,
      // counts as inside too: both ends may be inside here.
      inE = inE || box.onOutline(e);
      inS = inS || box.onOutline(s);
      if (inE && inS) {
        if (removeInside) walk.remove();
        return;
      }
      const Point& c1 = box.c1();
      const Point& c2 = box.c2();
      const bool c1On = between(c1, e, s, tol);
      const bool c2On = between(c2, e, s, tol);
      const Point& onOne = c1On ? c1 : c2;
      if (removeInside) {
        if (inE) {
          walk.moveEnd(CrossingFor(e, c1, c1On, c2, c2On));
        } else if (inS) {
          walk.moveStart(CrossingFor(s, c1, c1On, c2, c2On));
        } else if (c1On && c2On) {
          // Order S, C2, C1, E when C1 lies between E and C2.
          const bool c1NearE = between(c1, e, c2, tol);
          walk.append(c1NearE ? c2 : c1, s);
          walk.moveStart(c1NearE ? c1 : c2);
        }
        return;
      }
      if (c1On && c2On) {
        walk.moveEnd(c1);
        walk.moveStart(c2);
      } else if (c1On || c2On) {
        inE ? walk.moveStart(onOne) : walk.moveEnd(onOne);
      } else {
        walk.remove();
      }
    });
  });
}

void CutTextureWithOval(WDessin& document, const Objet_Dessin& shape, bool removeInside, bool removeOutside,
                        double tol) {
  Error_Crash::Guard("WDessin:CutTextureWithOval", [&] {
    WorkLine line;
    walkBuffer([&](BufferWalk& walk, const Point& e, const Point& s) {
      line.load(e, s);
      if (!Intersection_Ligne_Oval(document, shape)) {
        if (removeOutside) walk.remove();
        return;
      }
      const GeometrieState& g = Geometrie();
      const Point c1{g.CX1, g.CY1};
      const Point c2{g.CX2, g.CY2};
      const bool inE = Point_In_Oval(line.e(), shape);
      const bool inS = Point_In_Oval(line.s(), shape);
      const bool c1On = line.holds(c1, tol);
      const bool c2On = line.holds(c2, tol);
      if (removeInside) {
        if (inE && inS) {
          walk.remove();
        } else if (inE) {
          walk.moveEnd(CrossingFor(e, c1, c1On, c2, c2On));
        } else if (inS) {
          walk.moveStart(CrossingFor(s, c1, c1On, c2, c2On));
        } else if (c1On && c2On) {
          const bool c1NearE = between(c1, e, c2, tol);
          walk.append(c1NearE ? c2 : c1, s);
          walk.moveStart(c1NearE ? c1 : c2);
        }
        return;
      }
      if (c1On && c2On) {
        walk.moveEnd(c1);
        walk.moveStart(c2);
      } else if (c1On || c2On) {
        const Point& c = c1On ? c1 : c2;
        inE ? walk.moveStart(c) : walk.moveEnd(c);
      } else if (!(inE && inS)) {
        walk.remove();
      }
    });
  });
}

void CutTextureWithArc(WDessin& document, const Objet_Dessin& shape, bool removeInside, bool removeOutside,
                       double tol) {
  Error_Crash::Guard("WDessin:CutTextureWithArc", [&] {
    ArcCut cut(document, shape, tol);
    walkBuffer(
        [&](BufferWalk& walk, const Point& e, const Point& s) { cut.turn(walk, e, s, removeInside, removeOutside); });
  });
}

void CutTexturewithRO(WDessin& document, bool removeInside, bool removeOutside) {
  Error_Crash::Guard("WDessin:CutTextureWithRO", [&] {
    const Objet_Dessin* shape = nullptr;
    for (std::int64_t i = 1; i <= document.NbSelected && shape == nullptr; ++i) {
      const auto& object = Element(document.Liste_Objet, Element(document.Liste_Selected, i));
      if (!object) throw Error_Crash::NilObjectException();
      const std::string tag = document.Return_Type_Objet(*object);
      if (tag == "O_Rect" || tag == "O_Oval" || tag == "O_RRect" || tag == "O_Polygon" || tag == "O_Spline" ||
          tag == "O_Arc")
        shape = object.get();
    }
    if (shape == nullptr) return;
    const double tol = ZoomTolerance(document);
    if (dynamic_cast<const Objet_Oval*>(shape) != nullptr) {
      CutTextureWithOval(document, *shape, removeInside, removeOutside, tol);
    } else if (dynamic_cast<const Objet_Arc*>(shape) != nullptr) {
      CutTextureWithArc(document, *shape, removeInside, removeOutside, tol);
    } else if (dynamic_cast<const Objet_Polygon*>(shape) != nullptr) {
      Construc_TabEquaDroite(*shape);
      CutTextureWithPolygon(document, *shape, removeInside, removeOutside);
      Geometrie().Tab_EquaDroite.redim(-1);
    } else if (const auto* spline = dynamic_cast<const Objet_Spline*>(shape)) {
      Construc_TabEquaDroite(*spline);
      CutTextureWithSpline(document, *spline, removeInside, removeOutside);
      Geometrie().Tab_EquaDroite.redim(-1);
    } else {
      CutTextureWithRect(document, *shape, removeInside, removeOutside, tol);
    }
  });
}
