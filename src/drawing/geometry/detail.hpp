#pragma once
// Internals of the geometry library shared by its plain and object forms.
// Callers use the routines of geometrie.hpp.
#include <optional>
#include <span>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/geometry/line_meetings.hpp"
#include "drawing/model/records.hpp"

namespace geometrie_detail {

// The meeting point of the lines of two segments into CX1, CY1, as
// MeetLines finds it. Parallel lines (MeetLines finds none) meet only at an
// end that the two segments share, as `shared` tells, tried in the order
// (1, 3), (1, 4), (2, 3), (2, 4) and given as segment 1's end. False, with
// CX1, CY1 untouched, when they meet nowhere.
template <class Shared>
bool meetSegmentLines(const Point& p1, const Point& p2, const Point& p3, const Point& p4, Shared shared) {
  GeometrieState& g = Geometrie();
  const std::optional<Point> m = MeetLines(p1, p2, p3, p4);
  if (m) {
    g.CX1 = m->x;
    g.CY1 = m->y;
    return true;
  }
  for (const Point* end : {&p1, &p2}) {
    if (shared(*end, p3) || shared(*end, p4)) {
      g.CX1 = end->x;
      g.CY1 = end->y;
      return true;
    }
  }
  return false;
}

// Rebuilds Geometrie().Tab_EquaDroite from the outline P(0)..P(n).
void buildEdgeTable(std::span<const Point> P);

// The crossing count of the point-in-outline tests over P(0)..P(n) and the
// edge table built from the same list; the box (left, top, right, bottom)
// only steers the ray. Throws the runtime errors of a bad list or table.
// With `bands`, only the edges they name for the ray's line are looked at.
bool crossingTest(double x, double y, std::span<const Point> P, double Min_x, double Min_y, double Max_x, double Max_y,
                  const OutlineBands* bands = nullptr);

}  // namespace geometrie_detail
