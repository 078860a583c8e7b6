#pragma once
// Where a line runs along the edges of a polygon or spline outline, as the
// outline cutters (clipping and trimming) find it edge by edge.
//
// Units: drawing units (points), y growing downwards.
//
// An edge whose two ends lie on the line's carrier, up to rounding
// (CrossEdge's alongEdge), is a stretch of the outline lying on the line.
// The line meets the outline where it leaves that stretch, at the ends of
// the edges beside it, which cross or touch the carrier there; the stretch
// itself is no crossing. A piece of the line lying on it lies on the
// outline, and the outline is the shape's: such a piece counts as inside,
// as a stretch along a pie's radius or a rectangle's side does, and is not
// put to the inside test, which on the outline may answer either way.
#include <algorithm>
#include <utility>
#include <vector>

#include "drawing/geometry/line_meetings.hpp"
#include "drawing/model/records.hpp"

namespace outline_detail {

class AlongEdges {
 public:
  // Notes the stretch of an edge lying along the carrier; false, noting
  // nothing, for any other crossing.
  bool note(const EdgeCrossing& c) {
    if (!c.alongEdge) return false;
    stretches_.emplace_back(std::min(c.along, c.alongTo), std::max(c.along, c.alongTo));
    return true;
  }

  // Whether x, a point of `line`, the carrier the crossings were found on,
  // lies on one of the noted stretches, their ends included.
  bool holds(const LineCarrier& line, const Point& x) const {
    if (stretches_.empty()) return false;
    const double t = line.alongAt(x, line.length());
    return std::any_of(stretches_.begin(), stretches_.end(),
                       [&](const std::pair<double, double>& s) { return s.first <= t && t <= s.second; });
  }

  // The noted stretches, as places along the carrier, the lower first.
  const std::vector<std::pair<double, double>>& stretches() const { return stretches_; }

 private:
  std::vector<std::pair<double, double>> stretches_;
};

}  // namespace outline_detail
