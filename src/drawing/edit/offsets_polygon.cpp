// Offset copies of a polygon or polyline: every edge moved parallel to
// itself, every vertex at the crossing of the two moved edges that meet
// there, the first side put inside the outline by an inside test.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "drawing/edit/offsets.hpp"
#include "drawing/edit/offsets_detail.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/objects/objet_polygon.hpp"

using namespace offset_detail;

namespace {

enum class Side { First, Second };

// A point moved by s along the normal of an edge of direction a: the left
// normal (sin a, -cos a) as the drawing is seen (y down) on the first side,
// the right one on the second.
Point offsetPoint(const Point& p, double a, double s, Side side) {
  if (side == Side::First) return {p.x + s * std::sin(a), p.y - s * std::cos(a)};
  return {p.x - s * std::sin(a), p.y + s * std::cos(a)};
}

struct OffsetEdge {
  Point from;
  Point to;
};

// The edge from p to q moved by s. A vertical edge (equal x, exactly) keeps
// its y, as cos a is not exactly 0 there; a zero-length edge, of angle 0,
// stays where it is.
OffsetEdge offsetEdge(const Point& p, const Point& q, double s, Side side) {
  const double a = Angle2Pt(p, q);
  OffsetEdge e{offsetPoint(p, a, s, side), offsetPoint(q, a, s, side)};
  if (p.x == q.x) {
    e.from.y = p.y;
    e.to.y = q.y;
  }
  return e;
}

// Whether the lines through the two moved edges meet; the point is left in
// Geometrie().CX1, CY1. Parallel edges meet only at a shared end.
bool meet(const OffsetEdge& incoming, const OffsetEdge& outgoing) {
  return Intersection_Ligne_Ligne(incoming.from.x, incoming.from.y, incoming.to.x, incoming.to.y, outgoing.from.x,
                                  outgoing.from.y, outgoing.to.x, outgoing.to.y);
}

Point meetingPoint() { return {Geometrie().CX1, Geometrie().CY1}; }

// +1 when the first side lies inside the outline, -1 when it lies outside:
// the one-unit first-side offset of the second vertex is tested against the
// outline (an open one as if closed). +1 when the test is switched off, the
// outline has fewer than three vertices or the two first edges do not meet.
double orientation(const WDessin& d, const Objet_Polygon& source, const std::vector<Point>& p) {
  const std::int64_t n = static_cast<std::int64_t>(p.size()) - 1;
  if (d.Fl_DoObjPara || n <= 1) return 1;
  const OffsetEdge e1 = offsetEdge(Element(p, 0), Element(p, 1), 1, Side::First);
  const OffsetEdge e2 = offsetEdge(Element(p, 1), Element(p, 2), 1, Side::First);
  if (!meet(e1, e2)) return 1;
  const Point probe = meetingPoint();
  return Point_In_Polygon(probe.x, probe.y, source) ? 1 : -1;
}

// Rewrites the vertices of copy c from the source's vertices p moved by s.
// A vertex whose moved edges do not meet keeps the source's position, which
// the clone gave it.
void offsetVertices(std::span<Point> c, const std::vector<Point>& p, double s, Side side) {
  const std::int64_t n = static_cast<std::int64_t>(p.size()) - 1;
  const Point& first = Element(p, 0);
  const Point& last = Element(p, n);
  if (first.x == last.x && first.y == last.y) {
    // Closed: the closing vertex goes to the crossing of the last and the
    // first edge, and the copy is closed too.
    if (meet(offsetEdge(Element(p, n - 1), last, s, side), offsetEdge(first, Element(p, 1), s, side))) {
      Element(c, 0) = meetingPoint();
      Element(c, n) = meetingPoint();
    }
  } else {
    // Open: each free end moves straight off its own edge.
    Element(c, 0) = offsetPoint(first, Angle2Pt(first, Element(p, 1)), s, side);
    Element(c, n) = offsetPoint(last, Angle2Pt(Element(p, n - 1), last), s, side);
  }
  for (std::int64_t i = 1; i <= n - 1; ++i) {
    if (meet(offsetEdge(Element(p, i - 1), Element(p, i), s, side),
             offsetEdge(Element(p, i), Element(p, i + 1), s, side)))
      Element(c, i) = meetingPoint();
  }
}

}  // namespace

void DoParallelePolygon(WDessin& d, platform::Graphics&, std::int64_t index, std::int64_t count1, double dist1,
                        std::int64_t count2, double dist2, bool finish) {
  Error_Crash::Guard("WDessin:DoParallelePolygon", [&] {
    if (!OffsetArgumentsSound(count1, dist1, count2, dist2)) return;
    const Objet_Polygon& source = sourceAt<Objet_Polygon>(d, index);
    // Every copy is computed from these vertices; the source is only read.
    const std::vector<Point> p(source.LPoints.begin(), source.LPoints.end());
    // A single vertex has no edge to move.
    if (p.size() < 2) return;
    Construc_TabEquaDroite(source);
    const double sign = orientation(d, source, p);

    const auto copies = [&](std::int64_t count, double dist, Side side) {
      for (std::int64_t j = 1; j <= count; ++j) {
        Objet_Polygon& c = appendCopy<Objet_Polygon>(d, index);
        if (c.LPoints.size() != p.size()) throw Error_Crash::OutOfBoundsException("the copy has other vertices");
        offsetVertices(c.LPoints, p, (sign * dist) * static_cast<double>(j), side);
        if (finish) {
          c.Selected = false;
          c.Min_Max();
        }
      }
    };
    copies(count1, dist1, Side::First);
    copies(count2, dist2, Side::Second);
  });
}
