#pragma once
// Internals of the geometry library shared by its plain and object forms.
// Callers use the routines of geometrie.hpp.
#include <cmath>
#include <span>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/records.hpp"

namespace geometrie_detail {

// The line-line intersection of two segments' lines into CX1, CY1. The
// coordinate and object forms differ only in their vertical tolerance and in
// how they decide that parallel segments share an end point.
template <class Shared>
bool intersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double verticalTol, Shared shared) {
  GeometrieState& g = Geometrie();
  double m1 = 0, b1 = 0, m2 = 0, b2 = 0;
  bool sloped1 = std::fabs(x1 - x2) > verticalTol;
  if (sloped1) {
    m1 = (y2 - y1) / (x2 - x1);
    b1 = y1 - m1 * x1;
  }
  bool sloped2 = std::fabs(x3 - x4) > verticalTol;
  if (sloped2) {
    m2 = (y4 - y3) / (x4 - x3);
    b2 = y3 - m2 * x3;
  }
  if (std::fabs(m1 - m2) < 1e-8 && sloped1 == sloped2) {
    // Parallel: only an end point shared by the two segments is a meeting point.
    if (shared(x1, y1, x3, y3) || shared(x1, y1, x4, y4)) {
      g.CX1 = x1;
      g.CY1 = y1;
      return true;
    }
    if (shared(x2, y2, x3, y3) || shared(x2, y2, x4, y4)) {
      g.CX1 = x2;
      g.CY1 = y2;
      return true;
    }
    return false;
  }
  if (sloped1 && sloped2) {
    g.CX1 = (b2 - b1) / (m1 - m2);
    // A horizontal second line gives back its own y exactly.
    g.CY1 = m2 == 0 ? b2 : m1 * g.CX1 + b1;
  } else if (sloped1) {
    g.CX1 = x3;
    g.CY1 = m1 * x3 + b1;
  } else {
    g.CX1 = x1;
    g.CY1 = m2 * x1 + b2;
  }
  return true;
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
