#pragma once
// Where the unbounded line through two points crosses a rectangle, the
// ellipse inscribed in a box, or a circular arc and the two radii that close
// it into a pie; the crossing with one straight edge, the meeting of two
// lines and the foot of a perpendicular are the geometry library's
// (drawing/geometry/line_meetings.hpp), on which these stand.
//
// Units and orientation: drawing units (points), y growing downwards; arc
// angles in degrees from +x towards +y, clockwise on the page.
//
// The rectangle, ellipse and arc routines take the line through the
// intersection registers: its first point in Geometrie().CX1, CY1 and its
// second in CX2, CY2. The rectangle and ellipse routines leave their
// crossings in the same registers, the arc routine in the document's list
// Pts_Sol. None compares a crossing with the stretch between the two given
// points: callers do that. Every routine works from the line's parametric
// form (LineCarrier), CX1, CY1 + t (CX2 - CX1, CY2 - CY1), which holds for every
// direction: a crossing is a point of the line (on a level or upright one at
// its own y or x exactly), a crossing within rounding of one of the two
// points is that point, and one between them lies within their box. Nothing
// here is re-entrant.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "drawing/edit/along_edges.hpp"
#include "drawing/geometry/line_meetings.hpp"
#include "drawing/model/records.hpp"

class Objet_Dessin;
class WDessin;

// Three device pixels at the document's zoom, in drawing units
// (3 / Coef_Zoom): how far a crossing may lie from a segment and still
// count as on it.
double ZoomTolerance(const WDessin& document);

// Crossings with the sides of the shape's box (a rounded rectangle counts as
// its plain rectangle; the corners LPoints[0] top-left and LPoints[1]
// bottom-right give the sides). True when a side is met: CX1, CY1 hold the
// first crossing of the tests left, right, top, bottom and CX2, CY2 the last
// later one. Each side is met as CrossEdge meets an edge, a side lying
// along the line not at all (the line meets the sides beside it at its
// corners). A corner met twice, as a side and as the top or bottom, never
// replaces a distinct second crossing; a line touching only a corner gets it
// in both pairs. An exactly vertical line (CX1 == CX2) writes only CY1 (top)
// and CY2 (bottom). False writes nothing.
bool Intersection_Ligne_Rect(WDessin& document, const Objet_Dessin& shape);

// A line met with the box of a rectangle or rounded rectangle as the
// rectangle cutters judge it: Intersection_Ligne_Rect run on the line the
// registers hold (the two ends of the line or segment being cut), its two
// crossings, and the side lying along the line up to rounding, if any
// (along_edges.hpp). The registers hold the crossings afterwards, as the
// routine leaves them.
class BoxMeeting {
 public:
  BoxMeeting(WDessin& document, const Objet_Dessin& shape);

  bool meets() const { return meets_; }
  // The crossings, in the routine's order; only when the line meets the box.
  const Point& c1() const { return c1_; }
  const Point& c2() const { return c2_; }

  // Whether `end`, one of the line's two points, lies on the box's outline
  // up to rounding, where the exact box test (Point_In_Rect) may put it
  // outside by an ulp: at one of the crossings, an end on a side being met
  // there, the crossing being the end itself; or along a side lying on the
  // line, as the rotate command leaves a line along an upright or level
  // side, its ends' x or y an ulp apart. The outline is the box's: such an
  // end is inside.
  bool onOutline(const Point& end) const {
    return (meets_ && (end == c1_ || end == c2_)) || (!sides_.empty() && alongSide(end));
  }

 private:
  // Whether `end` lies on the side lying along the line: its carrier is made
  // only then.
  bool alongSide(const Point& end) const;

  Point p_{};
  Point q_{};
  outline_detail::AlongEdges sides_;
  bool meets_ = false;
  Point c1_{};
  Point c2_{};
};

// Crossings with the ellipse inscribed in the shape's box, worked out in the
// ellipse's own frame, where it is the unit circle. True for two crossings:
// the right-hand one in CX1, CY1 and the left-hand one in CX2, CY2, whatever
// the order of the given points; on a line upright up to a millionth of its
// length (its run no more than that of its rise) the upper one first, as on
// a vertical line. An exactly vertical tangent counts, with two equal
// points. Another tangent line, a line that misses, a box of zero width or
// height, and crossings that do not lie on the ellipse up to their rounding
// give false and write nothing.
bool Intersection_Ligne_Oval(WDessin& document, const Objet_Dessin& shape);

// Crossings with an arc object (centre LPoints[0], radius LPoints[1].x, start
// LPoints[1].y and signed sweep LPoints[2].x in degrees). Pts_Sol is emptied,
// then receives the circle points lying on the arc: found as for the ellipse
// routine, on the circle up to their rounding, and on the arc by their
// direction from the centre (or at an end of the curve up to the pie's
// rounding), in the same order; then, with withRadii, the crossing with the
// radius at the start angle and the one at the end angle, each a point of
// the line whose place along the radius lies between the centre and the
// curve up to its rounding. A line passing within the pie's rounding (a
// billionth of its size) of the centre meets both radii at the foot of the
// centre on it, whatever its direction: it is cut there, where it leaves
// the outline along a radius for the outside behind the centre, even when
// it runs along that radius but for rounding and so meets its line anywhere
// along it. Another line parallel to a radius meets it only at its end,
// when that is one of the line's two points. A sweep
// of a whole turn or more is the whole disc, as the sector test has it: it
// has no radius to meet. Duplicates stay (a line through the centre meets
// both radii there). The answer is the last index of Pts_Sol: -1 for none,
// at most 3. When the line meets the circle the registers hold the two
// circle points (CX1, CY1 overwritten by each radius meeting point found);
// otherwise the caller's points.
std::int64_t Intersection_Ligne_Arc(WDessin& document, const Objet_Dessin& arc, bool withRadii);

// Of the two crossings c1, c2 of a segment's line with a box or an ellipse,
// the one that `end`, the segment's end inside the shape, moves to so that
// the segment stops at the outline: c1 when it lies on the segment (c1On),
// else c2 when it does. An end lying on the outline is often c1 itself (a
// box's left side is tested first, an ellipse's right-hand crossing comes
// first): it then moves to c2 when that lies on the segment too, or it would
// not move at all and the inside stretch would stay. With neither on the
// segment the end is on the outline, its crossing lost to rounding, and
// stays where it is rather than go to a point off the segment.
const Point& CrossingFor(const Point& end, const Point& c1, bool c1On, const Point& c2, bool c2On);

// Whether a crossing c of the line through a and b with an arc object's
// outline (the circle or a radius) lies on the segment a-b: strictly within
// tol of its line (as Point_In_Line) and within its box, the box taken as
// wide as the roundings the crossing carries. A crossing found on another
// line than a-b (the segment as it was before a move, a piece of it), or
// just beyond one of its ends, may come out some ulps off its box, which on
// a level or upright segment (every horizontal stroke of a tile, a hatch at
// 0 degrees) is flat: the exact box would lose it, and the segment would be
// judged as if it never met the outline.
bool CrossingOnSegment(const Point& c, const Point& a, const Point& b, double tol, const Objet_Dessin& arc);

// Whether the segment a-b meets the outline of an arc's sector where the
// cutters' rules, which reason from the ends' sides and from crossings in
// their fixed list positions, do not hold: one of the crossings `onSegment`
// (those on the segment) lies at the centre or at an end of the curve
// (where a radius meets the curve or the other radius, the line through
// there reported once or twice as rounding goes; a corner up to twice the
// pie's rounding, where a stretch along a radius meets the curve), an end is
// itself one of them (points being one when apart by no more than a
// billionth of the pie's size, its centre's coordinates and its radius, so
// that neither a large pie's contacts are judged by their rounding nor a
// small pie's stretches taken for points), or an
// end's own sector test (Point_In_Arc) disagrees with the stretch of the
// segment next to it (judged at that stretch's middle, up to the nearest
// crossing). The sector
// test may put an end on the outline either way (its closing ray at
// direction 0 left out, the centre judged by direction 0, a crossing there
// lost to rounding). ArcSidePieces cuts such a segment instead.
bool ArcContactUnclear(const Objet_Dessin& arc, const Point& a, const Point& b, std::span<const Point> onSegment);

// The pieces of the segment a-b inside the sector (inside) or outside it,
// in order from a and running the same way: the segment cut at each of
// `onSegment`, taken by its distance from a (one at an end being that end),
// each stretch judged at its middle, stretches of no length left out (points
// being one as for ArcContactUnclear). A stretch along a radius, its middle
// no further from it than the pie's rounding, lies on the outline and so in
// the sector.
std::vector<std::pair<Point, Point>> ArcSidePieces(const Objet_Dessin& arc, const Point& a, const Point& b,
                                                   std::span<const Point> onSegment, bool inside);
