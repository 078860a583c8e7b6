#include "drawing/edit/outline_clipping.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "drawing/edit/along_edges.hpp"
#include "drawing/edit/buffer_walk.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/geometry/line_meetings.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/object_type.hpp"
#include "drawing/model/records.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_spline.hpp"

namespace {

using clipping_detail::BufferWalk;
using clipping_detail::walkBuffer;
using outline_detail::AlongEdges;

// Appends the crossing of the walk's carrier with the edge a-b when it lies
// between the segment's ends (CrossEdge), or notes the edge's stretch when
// it lies along the carrier: its ends are met through the edges beside it.
void keepCrossing(const Point& a, const Point& b, EdgeWalk& walk, std::vector<Point>& out, AlongEdges& along) {
  const std::optional<EdgeCrossing> crossing = walk.cross(a, b);
  if (!crossing || along.note(*crossing)) return;
  if (crossing->onLine) out.push_back(crossing->at);
}

// Appends to `out` the crossings of the line through the segment with the
// chain's edges, in edge order, the closing edge last, and notes in `along`
// the edges lying along it. The line runs from the segment's anchor end, the
// one each routine is specified from: results depend on it in their last
// bits. The table must hold the chain (for the inside tests): an entry
// missing raises its runtime error here. With `only`, the edges of the
// table left out of it, and those whose x lie apart from the segment's by
// more than twice the rounding of a crossing (CrossingRoom), are known to
// give none on the segment and are skipped.
void findCrossings(std::span<const Point> chain, const LineCarrier& line, std::vector<Point>& out, AlongEdges& along,
                   const std::vector<std::int32_t>* only = nullptr) {
  const TabEquaDroite& table = Geometrie().Tab_EquaDroite;
  const std::int64_t n = static_cast<std::int64_t>(chain.size()) - 1;
  const Point& first = Element(chain, 0);
  const Point& last = chain[static_cast<std::size_t>(n)];
  EdgeWalk walk(line);
  auto edge = [&](std::int64_t j) {
    static_cast<void>(table[j]);
    keepCrossing(chain[static_cast<std::size_t>(j - 1)], chain[static_cast<std::size_t>(j)], walk, out, along);
  };
  if (only != nullptr) {
    const double left = std::min(line.p.x, line.q.x);
    const double right = std::max(line.p.x, line.q.x);
    const double size = line.size();
    for (const std::int32_t j : *only) {
      const Point& prev = chain[static_cast<std::size_t>(j - 1)];
      const Point& cur = chain[static_cast<std::size_t>(j)];
      const double room = 2 * CrossingRoom(size + CoordinateSize(prev, cur));
      const bool apart =
          (prev.x < left - room && cur.x < left - room) || (prev.x > right + room && cur.x > right + room);
      if (!apart) edge(j);
    }
  } else {
    for (std::int64_t j = 1; j <= n; ++j) edge(j);
  }
  if (first.x != last.x || first.y != last.y) keepCrossing(last, first, walk, out, along);
  // The ends of the stretches along edges that no crossing marks cut the
  // segment too (along_edges.hpp).
  along.fileLooseEnds(
      line, [&](const Point& x) { return std::find(out.begin(), out.end(), x) != out.end(); },
      [&](const EdgeCrossing& c) {
        if (c.onLine) out.push_back(c.at);
      });
}

// Orders the crossings by distance from `from` with an exchange sort that
// never swaps equal distances, so a vertex met twice keeps its two places.
void orderFrom(const Point& from, std::vector<Point>& crossings, std::vector<double>& distances) {
  distances.clear();
  for (const Point& p : crossings) distances.push_back(Distance(from.x, from.y, p.x, p.y));
  const std::size_t m = crossings.size();
  for (std::size_t l = 0; l < m; ++l) {
    for (std::size_t i = l + 1; i < m; ++i) {
      if (distances[l] > distances[i]) {
        std::swap(distances[l], distances[i]);
        std::swap(crossings[l], crossings[i]);
      }
    }
  }
}

// Piece k of a line from `start` to `end` cut at the ordered crossings.
std::pair<Point, Point> piece(const std::vector<Point>& crossings, std::size_t k, const Point& start,
                              const Point& end) {
  const Point& p = k == 0 ? start : crossings[k - 1];
  const Point& q = k == crossings.size() ? end : crossings[k];
  return {p, q};
}

Point thirdOfTheWay(const Point& p, const Point& q) { return {p.x + (q.x - p.x) / 3, p.y + (q.y - p.y) / 3}; }
Point midpoint(const Point& p, const Point& q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }

// The buffer clipped against one outline; `inside` is the shape's inside test.
template <class Inside>
void cutBuffer(std::span<const Point> chain, Inside&& inside, bool removeInside, bool removeOutside) {
  std::vector<Point> crossings;
  std::vector<double> distances;
  walkBuffer([&](BufferWalk& walk, const Point& e, const Point& s) {
    const LineCarrier line(e, s);
    AlongEdges along;
    crossings.clear();
    findCrossings(chain, line, crossings, along);
    if (crossings.empty()) {
      // A segment lying along an edge, between its ends, lies on the
      // outline: inside, whatever its ends' tests say.
      const bool onOutline = along.holds(line, midpoint(e, s));
      const bool drop = removeInside ? onOutline || inside(e) || inside(s) : !onOutline && (!inside(e) || !inside(s));
      if (drop) walk.remove();
      return;
    }
    orderFrom(e, crossings, distances);
    for (std::size_t k = 0; k <= crossings.size(); ++k) {
      const auto [p, q] = piece(crossings, k, e, s);
      const Point at = thirdOfTheWay(p, q);
      const bool keep = along.holds(line, at) || inside(at) ? !removeInside : !removeOutside;
      if (keep) walk.append(p, q);
    }
    walk.remove();
  });
}

// The inside parts of one tile line appended to the buffer; `testPoint`
// chooses the point at which a piece is judged, `only` (when given) the
// edges looked at, as findCrossings takes them.
template <class Inside, class TestPoint>
void addInsideParts(std::span<const Point> chain, Inside&& inside, TestPoint&& testPoint, const Point& start,
                    const Point& end, const std::vector<std::int32_t>* only = nullptr) {
  const LineCarrier line(start, end);
  AlongEdges along;
  std::vector<Point> crossings;
  findCrossings(chain, line, crossings, along, only);
  // A piece lying along an edge lies on the outline, which is inside.
  const auto keep = [&](const Point& at) { return along.holds(line, at) || inside(at); };
  if (crossings.empty()) {
    // Judged in its middle: an end lying on an edge may be taken as inside
    // when the crossing there has been lost to rounding, whichever side the
    // rest of the line lies on.
    if (keep(midpoint(start, end))) appendBufferSegment(start.x, start.y, end.x, end.y);
    return;
  }
  std::vector<double> distances;
  orderFrom(start, crossings, distances);
  for (std::size_t k = 0; k <= crossings.size(); ++k) {
    const auto [p, q] = piece(crossings, k, start, end);
    if (keep(testPoint(p, q))) appendBufferSegment(p.x, p.y, q.x, q.y);
  }
}

}  // namespace

// The buffer's many inside tests look only at the edges the outline's bands
// name for them: the same answers, without a pass over every edge.
void CutTextureWithPolygon(WDessin&, const Objet_Dessin& shape, bool removeInside, bool removeOutside) {
  Error_Crash::Guard("WDessin:CutTextureWithPolygon", [&] {
    const OutlineBands bands(shape.LPoints);
    cutBuffer(
        shape.LPoints, [&](const Point& p) { return Point_In_Polygon(p.x, p.y, shape, bands); }, removeInside,
        removeOutside);
  });
}

void CutTextureWithSpline(WDessin&, const Objet_Spline& shape, bool removeInside, bool removeOutside) {
  Error_Crash::Guard("WDessin:CutTextureWithSpline", [&] {
    const OutlineBands bands(shape.LocalPoints);
    cutBuffer(
        shape.LocalPoints, [&](const Point& p) { return Point_In_Spline(p.x, p.y, shape, shape.LocalPoints, bands); },
        removeInside, removeOutside);
  });
}

void AddToTextureWithPolygon(WDessin&, const Objet_Dessin& shape, double x1, double y1, double x2, double y2) {
  Error_Crash::Guard("WDessin:AddToTextureWithPolygon", [&] {
    addInsideParts(
        shape.LPoints, [&](const Point& p) { return Point_In_Polygon(p.x, p.y, shape); }, thirdOfTheWay, Point{x1, y1},
        Point{x2, y2});
  });
}

void AddToTextureWithSpline(WDessin&, const Objet_Spline& shape, double x1, double y1, double x2, double y2) {
  Error_Crash::Guard("WDessin:AddToTextureWithSpline", [&] {
    addInsideParts(
        shape.LocalPoints, [&](const Point& p) { return Point_In_Spline(p.x, p.y, shape); }, midpoint, Point{x1, y1},
        Point{x2, y2});
  });
}

// Rows cost one pass over the edges each: past this many edge visits the
// tiles go through the plain clippers.
constexpr double kMaxRowFilings = 50000000;

OutlineTiles::OutlineTiles(const Objet_Dessin& shape, std::span<const std::pair<double, double>> rows)
    : shape_(shape),
      spline_(shape.Type() == ObjectType::Spline),
      chain_(spline_ ? std::span<const Point>(dynamic_cast<const Objet_Spline&>(shape).LocalPoints)
                     : std::span<const Point>(shape.LPoints)),
      bands_(chain_) {
  const auto n = static_cast<std::int64_t>(chain_.size()) - 1;
  if (n < 1 || static_cast<double>(n) * static_cast<double>(rows.size()) > kMaxRowFilings) return;
  const TabEquaDroite& table = Geometrie().Tab_EquaDroite;
  if (table.ubound() < n) return;
  // An edge without its line goes the plain way, to fail there.
  for (std::int64_t j = 1; j <= n; ++j)
    if (!table.holds(j)) return;
  // How far along x the tile lines the rows are made for reach: those of the
  // tiling of the outline's box, a box's width beyond it at most. A tile
  // line reaching further is looked at against every edge.
  double low = chain_[0].x;
  double high = chain_[0].x;
  for (const Point& p : chain_) {
    low = std::min(low, p.x);
    high = std::max(high, p.x);
  }
  const double reach = std::max(std::abs(low), std::abs(high)) + (high - low);
  if (!std::isfinite(reach)) return;
  rowEdges_.resize(rows.size());
  rowSizes_.resize(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto [top, bottom] = rows[r];
    // The largest size of the coordinates of a tile line of the row.
    rowSizes_[r] = 2 * (std::max(std::abs(top), std::abs(bottom)) + reach);
    for (std::int64_t j = 1; j <= n; ++j) {
      const Point& a = chain_[static_cast<std::size_t>(j - 1)];
      const Point& b = chain_[static_cast<std::size_t>(j)];
      // An edge wholly above or below the row's lines, by more than twice
      // the rounding of a crossing with one of them, meets none of them;
      // every other edge is looked at.
      const double room = 2 * CrossingRoom(rowSizes_[r] + CoordinateSize(a, b));
      const bool apart = (a.y < top - room && b.y < top - room) || (a.y > bottom + room && b.y > bottom + room);
      if (!apart) rowEdges_[r].push_back(static_cast<std::int32_t>(j));
    }
  }
  prepared_ = true;
}

void OutlineTiles::add(WDessin& document, std::size_t row, double x1, double y1, double x2, double y2) const {
  if (!prepared_) {
    if (spline_)
      AddToTextureWithSpline(document, dynamic_cast<const Objet_Spline&>(shape_), x1, y1, x2, y2);
    else
      AddToTextureWithPolygon(document, shape_, x1, y1, x2, y2);
    return;
  }
  const Point start{x1, y1};
  const Point end{x2, y2};
  const bool withinRow = CoordinateSize(start, end) <= rowSizes_.at(row);
  const std::vector<std::int32_t>* only = withinRow ? &rowEdges_.at(row) : nullptr;
  if (spline_) {
    Error_Crash::Guard("WDessin:AddToTextureWithSpline", [&] {
      addInsideParts(
          chain_, [&](const Point& p) { return Point_In_Spline(p.x, p.y, shape_, chain_, bands_); }, midpoint, start,
          end, only);
    });
  } else {
    Error_Crash::Guard("WDessin:AddToTextureWithPolygon", [&] {
      addInsideParts(
          chain_, [&](const Point& p) { return Point_In_Polygon(p.x, p.y, shape_, bands_); }, thirdOfTheWay, start, end,
          only);
    });
  }
}
