#pragma once
// Where a line runs along the edges of an outline, as the cutters find it
// edge by edge: the polygon and spline cutters (clipping and trimming), and
// the rectangle cutters for a side of the box.
//
// Units: drawing units (points), y growing downwards.
//
// An edge whose two ends lie on the line's carrier, up to rounding
// (CrossEdge's alongEdge), is a stretch of the outline lying on the line.
// The line meets the outline where it leaves that stretch, at the ends of
// the edges beside it, which cross or touch the carrier there; the stretch
// itself is no crossing. A piece of the line lying on it lies on the
// outline, and the outline is the shape's: such a piece counts as inside,
// as a stretch along a pie's radius does, and is not put to the inside
// test, which on the outline may answer either way. What runs on past the
// end of the stretches is judged on its own, so the line is cut there too:
// where two edges along the line meet at the tip of a spike (an outline
// running out along the line and back), no edge crosses it, and the tip is
// a crossing all the same.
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
    noted_.push_back({std::min(c.along, c.alongTo), std::max(c.along, c.alongTo), c});
    return true;
  }

  bool empty() const { return noted_.empty(); }

  // Whether x, a point of `line`, the carrier the crossings were found on,
  // lies on one of the noted stretches, their ends included.
  bool holds(const LineCarrier& line, const Point& x) const {
    if (noted_.empty()) return false;
    const double t = line.alongAt(x, line.length());
    return std::any_of(noted_.begin(), noted_.end(), [&](const Noted& s) { return s.low <= t && t <= s.high; });
  }

  // The noted stretches, as places along the carrier, the lower first, in
  // the order noted.
  std::vector<std::pair<double, double>> stretches() const {
    std::vector<std::pair<double, double>> out;
    for (const Noted& s : noted_) out.emplace_back(s.low, s.high);
    return out;
  }

  // Hands `file` each end of the stretches that the line leaves the outline
  // at and no crossing marks: as the crossing an edge touching the line
  // there would give (an EdgeCrossing at that end, not along an edge). Every
  // such end starts an edge lying along the line, the next edge of the
  // outline being one too, or it would cross or touch the line there and
  // give that very crossing, which `found(point)` tells (CrossEdge works out
  // both alike, to the bit). Left out are an end within the stretches (two
  // edges along the line in a row, the outline running straight on: no
  // cut), and the line's own ends, which cut nothing off. Call once every
  // edge is met.
  template <class Found, class File>
  void fileLooseEnds(const LineCarrier& line, Found&& found, File&& file) const {
    for (const Noted& s : noted_) {
      EdgeCrossing c = s.start;
      if (within(c.along) || c.at == line.p || c.at == line.q || found(c.at)) continue;
      c.alongEdge = false;
      c.alongTo = 0;
      file(c);
    }
  }

 private:
  // A stretch from its lower place to its higher, and the crossing of its
  // edge, at the edge's first end.
  struct Noted {
    double low;
    double high;
    EdgeCrossing start;
  };

  // Whether the place t has a noted stretch on either side of it.
  bool within(double t) const {
    bool before = false;
    bool after = false;
    for (const Noted& s : noted_) {
      before = before || (s.low < t && t <= s.high);
      after = after || (s.low <= t && t < s.high);
    }
    return before && after;
  }

  std::vector<Noted> noted_;
};

}  // namespace outline_detail
