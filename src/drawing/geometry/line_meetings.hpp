#pragma once
// Where straight lines meet, worked out from their parametric form, the one
// line geometry of the drawing engine: the crossing of a line with an edge,
// the meeting of two lines, the foot of a perpendicular on a line, and the
// side of a point against a line.
//
// Units and orientation: drawing units (points) or device pixels, y growing
// downwards; nothing here depends on the direction of the axes.
//
// A line through p and q is p + t (q - p), which holds for every direction:
// no slope or intercept, so a line upright or level but for rounding (a
// line turned a quarter turn by the rotate command, its ends' x or y an ulp
// or two apart) is met as the upright or level one is. A result is a point
// of the line, at its own x or y when the line is exactly upright or level.
// Nothing here keeps state or writes the intersection registers.
#include <cmath>
#include <optional>

#include "drawing/model/records.hpp"

// The sum of the sizes of the coordinates of a and b: how large the values
// are that a crossing with the segment from a to b is worked out from.
// Inline, as the cutters ask it of every edge of an outline for every line.
inline double CoordinateSize(const Point& a, const Point& b) {
  return (std::abs(a.x) + std::abs(a.y)) + (std::abs(b.x) + std::abs(b.y));
}
// How far rounding may put a crossing worked out from coordinates of this
// total size (that of the carrier's two points and the edge's ends): a
// trillionth of it, some ulps of each with room to spare. An edge whose box
// lies further than twice this from the box of p and q meets the carrier
// nowhere between them.
inline double CrossingRoom(double size) { return 1e-12 * size; }

// The unbounded line through two points, p + t (q - p). Two equal points
// make the upright line through them, as equal x do. Made once and only
// read: its size and length are taken when it is made.
struct LineCarrier {
  Point p;
  Point q;
  Point d;  // q - p, or straight down the page for equal points
  bool single = false;

  LineCarrier(const Point& from, const Point& to);

  bool exactlyUpright() const { return d.x == 0; }
  // Upright as far as the order of crossings goes: a run of a millionth of
  // its rise or less (the lean of a line turned a quarter turn, which
  // rounding leaves some 1e-16 off upright, must not decide that order).
  bool upright() const;
  // The sum of the coordinates' sizes, for how far rounding may put a point
  // worked out from them.
  double size() const { return size_; }
  double length() const { return length_; }

  // The point at t. Within a ten-trillionth of an end it is that end;
  // between the ends it stays within their box, which an end's rounding may
  // pass by an ulp.
  Point at(double t) const;
  // The point at t as the form gives it.
  Point onIt(double t) const;
  // A point brought into the box of p and q.
  Point inBox(const Point& x) const;
  // A point taken onto an exactly upright or level line: its own x or y.
  Point fixed(Point x) const;
  // Where v lies along the line: the t of its foot. `length` is length().
  double alongAt(const Point& v, double length) const;
  // Which side of the line v lies on: the sign of the cross product of the
  // direction with v - p. A point within rounding of the line (CrossingRoom
  // of the line's coordinates and its own) lies on it: 0. The value depends
  // on v and the line alone, so every edge that ends at v judges it alike.
  double side(const Point& v) const;

 private:
  double size_;
  double length_;
};

// Where the unbounded line through p and q, a line's carrier, meets the
// segment from a to b (an outline's edge, a rectangle's side), whatever
// their directions.
//
// Each end of the edge lies on one side of the carrier or on it
// (LineCarrier::side). The edge meets the carrier where its ends lie on
// opposite sides, or at an end on it; an edge with both ends on it lies
// along it (up to rounding) and meets it at its first end a, its second end
// lying at `alongTo`. An end is judged alike for both edges that share it,
// so a line through a vertex, or passing within rounding of it, meets both
// there at the same point, and a line passing beside it meets them as their
// other ends lie: exactly one where the outline goes on across the line,
// both or neither at a corner the line cuts or passes; a crossing is never
// lost between two edges. An edge whose ends lie on one side, or whose
// values are not all finite, gives none.
//
// The crossing is a point of the carrier, p + along (q - p), at its own x
// or y when the carrier is exactly upright or level: at an end of the edge,
// that end; elsewhere, with the x of an exactly upright edge or the y of a
// level one. It lies between p and q (onLine) when `along` is in [0, 1] up
// to the rounding of the coordinates it comes from (CrossingRoom); a
// crossing within that of p or q is p or q itself, and one between them
// lies in their box. Two equal points make the upright line through them,
// on which only a crossing at that point lies between them.
struct EdgeCrossing {
  Point at;
  double along = 0;
  bool onLine = false;
  // The edge lies along the carrier (both its ends on it); its second end
  // lies at alongTo.
  bool alongEdge = false;
  double alongTo = 0;
};
std::optional<EdgeCrossing> CrossEdge(const Point& p, const Point& q, const Point& a, const Point& b);
// The same for the carrier's own line and the sides of a and b as
// line.side gives them, when each end of an outline is judged once for the
// two edges that share it.
std::optional<EdgeCrossing> CrossEdge(const LineCarrier& line, const Point& a, const Point& b, double sa, double sb);

// CrossEdge of one carrier with edges taken one after another, as along an
// outline: an edge that starts at the very point (every bit of it) where
// the edge before it ended takes that point's side from it, judged once for
// both. The side depends on the point and the line alone, so the crossings
// are those CrossEdge gives edge by edge; only the work is halved. The
// carrier must outlive the walk.
class EdgeWalk {
 public:
  explicit EdgeWalk(const LineCarrier& line) : line_(line) {}
  const LineCarrier& line() const { return line_; }
  std::optional<EdgeCrossing> cross(const Point& a, const Point& b);

 private:
  const LineCarrier& line_;
  Point last_{};
  double lastSide_ = 0;
  bool started_ = false;
};

// Where the unbounded lines through p and q and through a and b meet: the
// point of the first that CrossEdge would give for a crossing inside the
// segment a-b. Lines parallel up to a trillionth of the product of their
// lengths meet nowhere: none, as for lines any of whose values is not
// finite, and for a and b equal.
std::optional<Point> MeetLines(const Point& p, const Point& q, const Point& a, const Point& b);
// The same for two carriers, with where the meeting lies along each: at
// `along` on the first (p + along (q - p)) and at `alongOther` on the
// second.
struct LineMeeting {
  Point at;
  double along = 0;
  double alongOther = 0;
};
std::optional<LineMeeting> MeetCarriers(const LineCarrier& line, const LineCarrier& other);

// The foot of the perpendicular dropped from v on the unbounded line through
// p and q: a point of the line, v's own y on an exactly upright line and
// its x on an exactly level one (two equal points make the upright line
// through them); p or q itself when it lies within a ten-trillionth of the
// line's length of them.
Point FootOnLine(const Point& p, const Point& q, const Point& v);
