#include "drawing/edit/outline_trimming.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/cloning.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/geometry/line_meetings.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/objet_dessin.hpp"
#include "drawing/objects/objet_spline.hpp"

namespace {

// Files a crossing of the carrier as lying on the line or beyond it, and
// keeps the nearest crossing beyond each end up to date; without beyondToo
// only the crossings on the line are kept. An edge lying along the carrier
// is filed as a stretch of it, its ends being met through the edges beside
// it.
void record(OutlineCrossings& out, const EdgeCrossing& crossing, const Point& end1, const Point& end2, bool beyondToo) {
  const Point& at = crossing.at;
  if (out.along.note(crossing)) return;
  if (crossing.onLine) {
    out.onLine.push_back(at);
    return;
  }
  if (!beyondToo) return;
  const auto k = static_cast<std::int64_t>(out.beyond.size());
  out.beyond.push_back(at);
  const double d1 = Distance(at.x, at.y, end1.x, end1.y);
  if (out.distance1 > d1) {
    out.distance1 = d1;
    out.nearest1 = k;
  }
  const double d2 = Distance(at.x, at.y, end2.x, end2.y);
  if (out.distance2 > d2) {
    out.distance2 = d2;
    out.nearest2 = k;
  }
}

// The box of the line's two ends and the size of their coordinates, for
// telling the edges that cannot meet the line between them.
struct LineBox {
  double left, right, top, bottom, size;
};
LineBox lineBox(const Point& end1, const Point& end2) {
  return {std::min(end1.x, end2.x), std::max(end1.x, end2.x), std::min(end1.y, end2.y), std::max(end1.y, end2.y),
          CoordinateSize(end1, end2)};
}

// Whether the edge a-b, whose coordinates' size is edgeSize, lies apart
// from the line's box by more than twice the rounding of a crossing of the
// two (CrossingRoom): it can meet the line nowhere between its ends.
bool edgeApart(const Point& a, const Point& b, double edgeSize, const LineBox& box) {
  const double room = 2 * CrossingRoom(box.size + edgeSize);
  return (a.x < box.left - room && b.x < box.left - room) || (a.x > box.right + room && b.x > box.right + room) ||
         (a.y < box.top - room && b.y < box.top - room) || (a.y > box.bottom + room && b.y > box.bottom + room);
}

// Files the crossing of the line's carrier, through the walk, with the edge
// a-b, if any.
void crossEdge(OutlineCrossings& out, EdgeWalk& walk, const Point& a, const Point& b, bool beyondToo) {
  if (const std::optional<EdgeCrossing> c = walk.cross(a, b)) record(out, *c, walk.line().p, walk.line().q, beyondToo);
}

// Files the crossing with the edge that closes an open outline, if any,
// then the ends of the stretches along edges that no crossing marks
// (along_edges.hpp): every edge has been met.
void crossClosingEdge(OutlineCrossings& out, std::span<const Point> outline, EdgeWalk& walk, bool beyondToo) {
  const Point& first = outline.front();
  const Point& last = outline.back();
  if (first.x != last.x || first.y != last.y) crossEdge(out, walk, last, first, beyondToo);
  const auto found = [&](const Point& x) {
    return std::find(out.onLine.begin(), out.onLine.end(), x) != out.onLine.end() ||
           std::find(out.beyond.begin(), out.beyond.end(), x) != out.beyond.end();
  };
  out.along.fileLooseEnds(walk.line(), found,
                          [&](const EdgeCrossing& c) { record(out, c, walk.line().p, walk.line().q, beyondToo); });
}

// One cutter call on the line at `index`: the ends as they came in, the
// crossings, and the stages that settle the line's ends and split it.
// `inside(x, y)` is the outline's inside test.
template <class Inside>
class LineTrim {
 public:
  LineTrim(WDessin& document, std::int64_t index, const Inside& inside, bool cutInside, bool cutOutside,
           bool extendLines)
      : d_(document),
        index_(index),
        inside_(inside),
        cutInside_(cutInside),
        cutOutside_(cutOutside),
        extendLines_(extendLines) {}

  void run(const TrimOutline& outline) {
    const Objet_Dessin& l = line();
    entry1_ = Element(l.LPoints, 0);
    entry2_ = Element(l.LPoints, 1);
    // Nothing to cut against.
    if (outline.points().empty()) return;
    // The crossings beyond the ends only serve to lengthen the line.
    crossings_ = outline.crossings(entry1_, entry2_, extendLines_);
    settleEnds();
    if (!crossings_.onLine.empty()) split();
  }

 private:
  // Read from the list at each use: the cutter appends and drops copies
  // behind it.
  Objet_Dessin& line() const { return object(index_); }
  Objet_Dessin& object(std::int64_t i) const {
    const std::unique_ptr<Objet_Dessin>& o = Element(d_.Liste_Objet, i);
    if (!o) throw Error_Crash::NilObjectException();
    return *o;
  }

  // Whether p, a point of the line, lies inside the outline or on it, along
  // one of its edges: on the outline its inside test may answer either way.
  bool insideOrOn(const Point& p) const {
    const outline_detail::AlongEdges& along = crossings_.along;
    // The carrier is made only when there is a stretch to look for p on.
    if (!along.empty() && along.holds(LineCarrier(entry1_, entry2_), p)) return true;
    return inside_(p.x, p.y);
  }
  // Whether a point lies on the side being cut away: inside when cutting the
  // inside, outside otherwise.
  bool onCutSide(const Point& p) const { return insideOrOn(p) == cutInside_; }

  // Carries end `end` (0 or 1) of the line onto crossing `k` beyond it,
  // writing into the end's own point.
  void moveEnd(std::int64_t end, std::int64_t k) {
    const Point& crossing = Element(crossings_.beyond, k);
    Point& p = Element(line().LPoints, end);
    p.x = crossing.x;
    p.y = crossing.y;
  }

  // A line that does not meet the outline between its ends is settled here:
  // marked when both ends lie on the cut side, else left, or lengthened onto
  // the outline. Of a line that does meet it, only ends on the kept side may
  // be carried onto the outline, and only the end nearer to a crossing that
  // is the nearest for both. The inside tests read the ends as they came in.
  void settleEnds() {
    const OutlineCrossings& c = crossings_;
    const bool sharedNearest = c.nearest1 == c.nearest2;
    const bool end1Nearer = c.distance2 > c.distance1;
    if (c.onLine.empty()) {
      // The line lies on one side, which its middle tells: an end on an
      // edge, whose crossing rounding has put just beyond the line, may
      // test either way.
      if (onCutSide(Point{(entry1_.x + entry2_.x) / 2, (entry1_.y + entry2_.y) / 2})) {
        line().Selected = true;
        return;
      }
      if (!extendLines_ || c.beyond.empty()) return;
      if (!sharedNearest) {
        moveEnd(0, c.nearest1);
        moveEnd(1, c.nearest2);
      } else if (end1Nearer) {
        moveEnd(0, c.nearest1);
      } else {
        moveEnd(1, c.nearest2);
      }
      line().Min_Max();
      return;
    }
    if (!extendLines_ || c.beyond.empty()) return;
    if ((!sharedNearest || end1Nearer) && !onCutSide(entry1_)) {
      moveEnd(0, c.nearest1);
      line().Min_Max();
    }
    if ((!sharedNearest || !end1Nearer) && !onCutSide(entry2_)) {
      moveEnd(1, c.nearest2);
      line().Min_Max();
    }
  }

  // Cuts the line at every crossing on it into copies appended in order from
  // its current end 1, each kept or not by the inside test of the point one
  // third of the way along it; then marks the line. Only the kept pieces are
  // copied: a copy dropped at once would leave the list as it was.
  void split() {
    std::vector<Point>& cuts = crossings_.onLine;
    const std::size_t n = cuts.size();
    const Point start = Element(line().LPoints, 0);
    const Point end = Element(line().LPoints, 1);
    std::vector<double> distance(n);
    for (std::size_t i = 0; i < n; ++i) distance[i] = Distance(start, cuts[i]);
    // An exchange sort: two crossings at equal distances are never swapped
    // with each other.
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        if (distance[i] > distance[j]) {
          std::swap(distance[i], distance[j]);
          std::swap(cuts[i], cuts[j]);
        }
      }
    }
    for (std::size_t k = 0; k <= n; ++k) {
      const Point& p0 = k == 0 ? start : cuts[k - 1];
      const Point& p1 = k == n ? end : cuts[k];
      // A third of the way along, not the middle.
      const double tx = (p1.x - p0.x) / 3 + p0.x;
      const double ty = (p1.y - p0.y) / 3 + p0.y;
      if (insideOrOn({tx, ty}) ? cutInside_ : cutOutside_) continue;
      const std::int64_t before = d_.Dim_Liste;
      cloneLinePiece(d_, index_, p0, p1);
      // The copy failed and was reported: the line is left unmarked.
      if (d_.Dim_Liste != before + 1) return;
    }
    line().Selected = true;
  }

  WDessin& d_;
  std::int64_t index_;
  const Inside& inside_;
  bool cutInside_;
  bool cutOutside_;
  bool extendLines_;
  Point entry1_;
  Point entry2_;
  OutlineCrossings crossings_;
};

}  // namespace

OutlineCrossings LineOutlineCrossings(const Point& end1, const Point& end2, std::span<const Point> outline,
                                      bool beyondToo) {
  OutlineCrossings out;
  if (outline.empty()) return out;
  const TabEquaDroite& table = Geometrie().Tab_EquaDroite;
  const LineBox box = lineBox(end1, end2);
  const LineCarrier line(end1, end2);
  EdgeWalk walk(line);
  const auto n = static_cast<std::int64_t>(outline.size()) - 1;
  for (std::int64_t i = 1; i <= n; ++i) {
    const Point& a = outline[static_cast<std::size_t>(i - 1)];
    const Point& b = outline[static_cast<std::size_t>(i)];
    // The table must hold this outline, for the inside tests that follow:
    // one that does not raises its runtime error here.
    static_cast<void>(table[i]);
    // Without the crossings beyond the ends, an edge apart from the line
    // gives nothing.
    if (!beyondToo && edgeApart(a, b, CoordinateSize(a, b), box)) continue;
    crossEdge(out, walk, a, b, beyondToo);
  }
  crossClosingEdge(out, outline, walk, beyondToo);
  return out;
}

TrimOutline::TrimOutline(std::span<const Point> outline) : outline_(outline), bands_(outline) {
  const auto n = static_cast<std::int64_t>(outline.size()) - 1;
  const TabEquaDroite& table = Geometrie().Tab_EquaDroite;
  if (n < 1 || table.ubound() < n) return;
  for (std::int64_t i = 1; i <= n; ++i)
    if (!table.holds(i)) return;
  edges_.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 1; i <= n; ++i) {
    const Point& a = outline[static_cast<std::size_t>(i - 1)];
    const Point& b = outline[static_cast<std::size_t>(i)];
    edges_.push_back({a, b, CoordinateSize(a, b)});
  }
}

OutlineCrossings TrimOutline::crossings(const Point& end1, const Point& end2, bool beyondToo) const {
  const auto n = static_cast<std::int64_t>(outline_.size()) - 1;
  if (n < 1 || edges_.empty()) return LineOutlineCrossings(end1, end2, outline_, beyondToo);
  OutlineCrossings out;
  const LineBox box = lineBox(end1, end2);
  const LineCarrier line(end1, end2);
  EdgeWalk walk(line);
  for (const Edge& e : edges_) {
    if (!beyondToo && edgeApart(e.a, e.b, e.size, box)) continue;
    crossEdge(out, walk, e.a, e.b, beyondToo);
  }
  crossClosingEdge(out, outline_, walk, beyondToo);
  return out;
}

void CutLinesWithPolygon(WDessin& document, std::int64_t index, const Objet_Dessin& shape, bool cutInside,
                         bool cutOutside, bool extendLines) {
  CutLinesWithPolygon(document, index, shape, TrimOutline(shape.LPoints), cutInside, cutOutside, extendLines);
}

void CutLinesWithPolygon(WDessin& document, std::int64_t index, const Objet_Dessin& shape, const TrimOutline& vertices,
                         bool cutInside, bool cutOutside, bool extendLines) {
  Error_Crash::Guard("WDessin:CutLinesWithPolygon", [&] {
    const auto inside = [&](double x, double y) { return Point_In_Polygon(x, y, shape, vertices.bands()); };
    LineTrim trim(document, index, inside, cutInside, cutOutside, extendLines);
    trim.run(vertices);
  });
}

void CutLinesWithSpline(WDessin& document, std::int64_t index, const Objet_Spline& shape, bool cutInside,
                        bool cutOutside, bool extendLines) {
  CutLinesWithSpline(document, index, shape, TrimOutline(shape.LocalPoints), cutInside, cutOutside, extendLines);
}

void CutLinesWithSpline(WDessin& document, std::int64_t index, const Objet_Spline& shape, const TrimOutline& curve,
                        bool cutInside, bool cutOutside, bool extendLines) {
  Error_Crash::Guard("WDessin:CutLinesWithSpline", [&] {
    const auto inside = [&](double x, double y) {
      return Point_In_Spline(x, y, shape, shape.LocalPoints, curve.bands());
    };
    LineTrim trim(document, index, inside, cutInside, cutOutside, extendLines);
    trim.run(curve);
  });
}
