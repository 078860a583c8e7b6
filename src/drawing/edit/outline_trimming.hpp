#pragma once
// Trimming one line object against the outline of a polygon or a spline, the
// work of the trim command for those two shapes.
//
// Units: drawing units (points), y growing downwards.
//
// The outline is a list of points P(0)..P(n) joined by straight edges and
// closed by an extra edge from P(n) back to P(0) when the two differ in x or
// in y. Geometrie().Tab_EquaDroite must hold the edge table of that same
// list (Construc_TabEquaDroite) when a routine here runs, for the inside
// tests; the trim command builds it once before its first line and empties
// it after its last.
//
// The line's carrier is the unbounded line through its ends, end 1
// (LPoints[0]) and end 2 (LPoints[1]). It meets each edge as CrossEdge
// (drawing/geometry/line_meetings.hpp) has it, whatever the directions of
// both: a crossing is a point of the carrier, lying on the line when it
// lies between its ends up to rounding (a crossing at an end is that end),
// beyond one of them otherwise. A line through a vertex, or passing within
// rounding of it, meets both edges there, at the same point; an edge lying
// along the carrier up to rounding is a stretch of it on the outline, which
// counts as inside (see along_edges.hpp).
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "drawing/edit/along_edges.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/records.hpp"

class Objet_Dessin;
class Objet_Spline;
class WDessin;

// The crossings of a line's carrier with an outline, each list in outline
// order (edges 1 to n, then the closing edge); nothing is sorted or merged,
// so a vertex met through both of its edges may be listed twice. An edge
// lying on the carrier (up to rounding) gives no crossing but a stretch of
// the carrier, from one of its ends to the other, as places along the line
// from end 1 (0) to end 2 (1); the line meets the outline at those ends
// through the edges beside it, or, where the stretches end with no edge
// crossing the line (the tip of a spike running out along it and back), at
// that end itself, filed after the others.
struct OutlineCrossings {
  std::vector<Point> onLine;         // crossings between the line's ends
  std::vector<Point> beyond;         // crossings beyond either end
  outline_detail::AlongEdges along;  // stretches along edges
  // Index in `beyond` of the crossing nearest to end 1 (end 2), searched on
  // both sides of the line, and its distance; on a tie the crossing found
  // first stays. 0 and +infinity while `beyond` is empty.
  std::int64_t nearest1 = 0;
  std::int64_t nearest2 = 0;
  double distance1 = std::numeric_limits<double>::infinity();
  double distance2 = std::numeric_limits<double>::infinity();
};

// The crossings of the carrier of end1-end2 with the outline. The edge table
// must have been built from `outline`. An outline of one point has no edge
// and gives none. Without beyondToo the crossings beyond the ends are left
// out (and the edges that could give no other skipped). The intersection
// registers are left as they were. Runtime errors (an edge table shorter
// than the outline) pass to the caller.
OutlineCrossings LineOutlineCrossings(const Point& end1, const Point& end2, std::span<const Point> outline,
                                      bool beyondToo = true);

// An outline made ready once for the many lines of a trim command: the bands
// of its edges for the inside tests and, when the edge table holds a line
// for each of its edges, each edge with the size of its coordinates. It
// looks at the outline and the table only when it is made: both must stay as
// they are while it is in use.
class TrimOutline {
 public:
  TrimOutline() = default;
  explicit TrimOutline(std::span<const Point> outline);

  std::span<const Point> points() const { return outline_; }
  const OutlineBands& bands() const { return bands_; }
  // LineOutlineCrossings over this outline: the same crossings in the same
  // order, without reading the table again when every edge was made ready.
  OutlineCrossings crossings(const Point& end1, const Point& end2, bool beyondToo) const;

 private:
  struct Edge {
    Point a;
    Point b;
    double size;  // CoordinateSize(a, b)
  };
  std::span<const Point> outline_;
  OutlineBands bands_;
  // One per edge, or none when the table left an edge without a line.
  std::vector<Edge> edges_;
};

// Trims the line object at `index` of the document's list against the
// polygon's vertices LPoints, the inside test being Point_In_Polygon.
//
// A line that does not meet the outline between its ends is marked for
// deletion when its middle lies on the side being cut away (inside when
// cutInside, outside otherwise); else, with extendLines, its ends are carried
// along the carrier onto the nearest crossings beyond them. A line that meets
// the outline may have its ends on the kept side so carried (extendLines),
// then is cut at every crossing on it into copies (Clone_Objet) appended in
// order from end 1, but only those kept: a piece whose point one third of
// the way along lies inside, or along an edge, is left out when cutInside,
// one lying outside when cutOutside. The line itself is then marked.
//
// Marking sets the line's Selected; nothing is deleted here: the trim command
// deletes the marked objects after its last line, and hands the line in
// unmarked (copies take over the flag). Moved ends are written in place and
// followed by Min_Max. An outline without points leaves the line as it is.
// Runtime errors go to the crash handler ("WDessin:CutLinesWithPolygon");
// the changes made before stay.
void CutLinesWithPolygon(WDessin& document, std::int64_t index, const Objet_Dessin& shape, bool cutInside,
                         bool cutOutside, bool extendLines);
// The same with the polygon's vertices made ready once for the many lines of
// a trim command.
void CutLinesWithPolygon(WDessin& document, std::int64_t index, const Objet_Dessin& shape, const TrimOutline& vertices,
                         bool cutInside, bool cutOutside, bool extendLines);

// The same against a spline's sampled curve LocalPoints as it stands (never
// recomputed here), with Point_In_Spline as the inside test
// ("WDessin:CutLinesWithSpline"). An open curve is closed by the chord from
// its last point to its first.
void CutLinesWithSpline(WDessin& document, std::int64_t index, const Objet_Spline& shape, bool cutInside,
                        bool cutOutside, bool extendLines);
void CutLinesWithSpline(WDessin& document, std::int64_t index, const Objet_Spline& shape, const TrimOutline& curve,
                        bool cutInside, bool cutOutside, bool extendLines);
