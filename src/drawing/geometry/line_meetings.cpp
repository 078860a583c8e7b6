#include "drawing/geometry/line_meetings.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// A line steeper than this, its run a millionth of its rise or less, is
// upright as far as the order of its crossings goes.
constexpr double kUprightShare = 1e-6;
// How near 0 or 1 the parameter of a point along a line may come and be
// that end of the line itself: the crossing of a line ending on an outline
// is worked out some ulps either side of the end, and off its box.
constexpr double kEndShare = 1e-13;
// Two lines whose directions' cross product is no more than this share of
// the product of their lengths are parallel: they meet, if at all, so far
// away that rounding alone would place the point.
constexpr double kParallelShare = 1e-12;

double pointSize(const Point& v) { return std::abs(v.x) + std::abs(v.y); }

// Whether two points are the same to the last bit: 0 and -0, or two NaN,
// may give sides that differ in their sign bit.
bool sameBits(const Point& a, const Point& b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y);
}

}  // namespace

LineCarrier::LineCarrier(const Point& from, const Point& to) : p(from), q(to), d{to.x - from.x, to.y - from.y} {
  if (d.x == 0 && d.y == 0) {
    d = {0, 1};
    single = true;
  }
  size_ = CoordinateSize(p, q);
  length_ = std::sqrt(d.x * d.x + d.y * d.y);
}

bool LineCarrier::upright() const { return std::abs(d.x) <= kUprightShare * std::abs(d.y); }

Point LineCarrier::at(double t) const {
  if (std::abs(t) <= kEndShare) return p;
  if (!single && std::abs(t - 1) <= kEndShare) return q;
  const Point x = onIt(t);
  return !single && t > 0 && t < 1 ? inBox(x) : x;
}

Point LineCarrier::onIt(double t) const { return {p.x + t * d.x, p.y + t * d.y}; }

Point LineCarrier::inBox(const Point& x) const {
  return {std::clamp(x.x, std::min(p.x, q.x), std::max(p.x, q.x)),
          std::clamp(x.y, std::min(p.y, q.y), std::max(p.y, q.y))};
}

Point LineCarrier::fixed(Point x) const {
  if (d.x == 0) x.x = p.x;
  if (d.y == 0) x.y = p.y;
  return x;
}

double LineCarrier::alongAt(const Point& v, double length) const {
  return ((v.x - p.x) * d.x + (v.y - p.y) * d.y) / length / length;
}

double LineCarrier::side(const Point& v) const {
  const double s = d.x * (v.y - p.y) - d.y * (v.x - p.x);
  // A point off the line by no more than the rounding of the coordinates
  // it is worked out from lies on it: an outline's edge that runs along the
  // line but for that rounding (a side of a rectangle the rotate command
  // turned, a line drawn along an edge) then lies along it, and is met at
  // its ends, where the line leaves it, not at some point that rounding
  // alone chose.
  if (std::abs(s) <= CrossingRoom(size() + pointSize(v)) * length()) return 0;
  return s;
}

std::optional<EdgeCrossing> CrossEdge(const LineCarrier& line, const Point& a, const Point& b, double sa, double sb) {
  const Point& p = line.p;
  const Point& q = line.q;
  // Most edges of an outline lie on one side of a line: told first.
  if ((sa > 0 && sb > 0) || (sa < 0 && sb < 0)) return std::nullopt;
  const double length = line.length();
  if (!(std::isfinite(sa) && std::isfinite(sb) && std::isfinite(length) && length > 0)) return std::nullopt;
  EdgeCrossing c;
  double size = line.size();
  if (sa == 0 || sb == 0) {
    // At an end of the edge, the same point for both edges there.
    const Point& v = sa == 0 ? a : b;
    c.along = line.alongAt(v, length);
    c.at = line.fixed(v);
    c.alongEdge = sa == 0 && sb == 0;
    if (c.alongEdge) c.alongTo = line.alongAt(b, length);
    size += pointSize(v);
  } else {
    // Inside the edge, whose ends lie on either side: the place along the
    // carrier from the cross product of the two directions, kept between
    // the places of the edge's ends, so that an edge lying nearly along the
    // carrier, whose cross product is mostly rounding, is met on itself.
    const double ex = b.x - a.x;
    const double ey = b.y - a.y;
    const double fromA = line.alongAt(a, length);
    const double fromB = line.alongAt(b, length);
    double along = ((a.x - p.x) * ey - (a.y - p.y) * ex) / (line.d.x * ey - line.d.y * ex);
    if (!std::isfinite(along)) along = fromA + sa / (sa - sb) * (fromB - fromA);
    c.along = std::clamp(along, std::min(fromA, fromB), std::max(fromA, fromB));
    c.at = line.onIt(c.along);
    if (a.x == b.x) c.at.x = a.x;
    if (a.y == b.y) c.at.y = a.y;
    c.at = line.fixed(c.at);
    size += CoordinateSize(a, b);
  }
  if (!std::isfinite(c.along)) return std::nullopt;
  const double slack = CrossingRoom(size) / length;
  const double last = line.single ? 0 : 1;
  c.onLine = c.along >= -slack && c.along <= last + slack;
  if (std::abs(c.along) <= slack)
    c.at = p;
  else if (!line.single && std::abs(c.along - 1) <= slack)
    c.at = q;
  else if (!line.single && c.along > 0 && c.along < 1)
    c.at = line.inBox(c.at);
  return c;
}

std::optional<EdgeCrossing> EdgeWalk::cross(const Point& a, const Point& b) {
  const double sa = started_ && sameBits(a, last_) ? lastSide_ : line_.side(a);
  const double sb = line_.side(b);
  last_ = b;
  lastSide_ = sb;
  started_ = true;
  return CrossEdge(line_, a, b, sa, sb);
}

std::optional<EdgeCrossing> CrossEdge(const Point& p, const Point& q, const Point& a, const Point& b) {
  const LineCarrier line(p, q);
  return CrossEdge(line, a, b, line.side(a), line.side(b));
}

std::optional<LineMeeting> MeetCarriers(const LineCarrier& line, const LineCarrier& other) {
  // The second line as given: two equal points make no line to meet.
  const Point& a = other.p;
  const Point& b = other.q;
  const double ex = b.x - a.x;
  const double ey = b.y - a.y;
  const double across = line.d.x * ey - line.d.y * ex;
  if (!(std::abs(across) > kParallelShare * line.length() * std::hypot(ex, ey))) return std::nullopt;
  const double wx = a.x - line.p.x;
  const double wy = a.y - line.p.y;
  LineMeeting m;
  m.along = (wx * ey - wy * ex) / across;
  m.alongOther = (wx * line.d.y - wy * line.d.x) / across;
  if (!std::isfinite(m.along) || !std::isfinite(m.alongOther)) return std::nullopt;
  m.at = line.onIt(m.along);
  if (a.x == b.x) m.at.x = a.x;
  if (a.y == b.y) m.at.y = a.y;
  m.at = line.fixed(m.at);
  if (m.along > 0 && m.along < 1) m.at = line.inBox(m.at);
  return m;
}

std::optional<Point> MeetLines(const Point& p, const Point& q, const Point& a, const Point& b) {
  const std::optional<LineMeeting> m = MeetCarriers(LineCarrier(p, q), LineCarrier(a, b));
  if (!m) return std::nullopt;
  return m->at;
}

Point FootOnLine(const Point& p, const Point& q, const Point& v) {
  const LineCarrier line(p, q);
  // Exactly upright or level, the foot keeps v's own coordinate along the
  // line: nothing is worked out.
  if (line.exactlyUpright()) return {p.x, v.y};
  if (line.d.y == 0) return {v.x, p.y};
  return line.at(line.alongAt(v, line.length()));
}
