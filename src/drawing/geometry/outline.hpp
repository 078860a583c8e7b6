#pragma once
// The outline routines on a plain point list, shared by the polygon and the
// spline forms (a polygon's vertices, a spline's sampled curve points).
// Internal to the geometry library; callers use the object forms.
#include <span>

#include "drawing/model/records.hpp"

namespace geometrie_detail {

// Rebuilds Geometrie().Tab_EquaDroite from the outline P(0)..P(n).
void buildEdgeTable(std::span<const Point> P);

// The crossing count of the point-in-outline tests over P(0)..P(n) and the
// edge table built from the same list; the box (left, top, right, bottom)
// only steers the ray. Throws the runtime errors of a bad list or table.
bool crossingTest(double x, double y, std::span<const Point> P, double Min_x, double Min_y, double Max_x, double Max_y);

}  // namespace geometrie_detail
