#include "drawing/edit/line_crossings.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/document/wdessin.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/objet_dessin.hpp"

namespace {

constexpr double pi = 3.141592653589793;

// How far apart two points of an arc object's outline (crossings, corners,
// an end on the curve) may be worked out and still be one point: a
// billionth of the pie's own size, its centre's coordinates and its radius.
// Rounding puts a crossing some ulps of those coordinates off, and a
// corner or a crossing with a radius nearly along the line further: a
// fixed distance would judge every contact on a large pie by its rounding,
// and on a small one (a thousandth of a point across) take a stretch of it
// for a point; this one is still far below what a drawing shows (a
// millionth of a point on a pie a thousand points across).
double pieRounding(const Objet_Dessin& arc) {
  const Point& centre = Element(arc.LPoints, 0);
  return 1e-9 * (std::abs(centre.x) + std::abs(centre.y) + std::abs(Element(arc.LPoints, 1).x));
}

// Whether p and q, ends of a segment or points of the pie's outline, are
// one point: apart by no more than the pie's rounding.
bool samePlace(const Point& p, const Point& q, const Objet_Dessin& arc) {
  const double room = pieRounding(arc);
  return std::abs(p.x - q.x) <= room && std::abs(p.y - q.y) <= room;
}

// The line through the intersection registers: CX1, CY1 to CX2, CY2.
LineCarrier registersCarrier() {
  const GeometrieState& g = Geometrie();
  return LineCarrier({g.CX1, g.CY1}, {g.CX2, g.CY2});
}

// An ellipse with axes along the drawing's: centre c, half axes a along x
// and b along y (a circle when they are equal). xLow and xHigh bound the x
// at which an exactly upright line touching it counts as crossing it.
struct Ellipse {
  Point c;
  double a;
  double b;
  double xLow;
  double xHigh;
};

// Where the line crosses the ellipse, as the callers want the pair: the one
// of larger x first, or on an upright line the upper one first. Worked out
// in the ellipse's own frame, where it is the unit circle, from the line's
// parametric form: the centre's distance to the line and the foot of the
// perpendicular from it, then a half chord either side; no slope or
// intercept, so it holds for every direction. A line missing the ellipse or
// only touching it has none, except an exactly upright one within the x
// range, whose touching point counts twice. A crossing that does not lie on
// the ellipse, up to its rounding (a billionth of the ellipse's size, and
// what the coordinates of the line's points carry), is not one: none then.
std::optional<std::pair<Point, Point>> crossEllipse(const LineCarrier& line, const Ellipse& e) {
  if (!(e.a > 0 && e.b > 0)) return std::nullopt;
  const double u = (line.p.x - e.c.x) / e.a;
  const double v = (line.p.y - e.c.y) / e.b;
  const double du = line.d.x / e.a;
  const double dv = line.d.y / e.b;
  const double length2 = du * du + dv * dv;
  const double length = std::sqrt(length2);
  const double off = (u * dv - v * du) / length;
  double h2 = (1 - off) * (1 + off);
  if (!(h2 > 0)) {
    if (!(line.exactlyUpright() && e.xLow <= line.p.x && line.p.x <= e.xHigh)) return std::nullopt;
    h2 = 0;
  }
  const double foot = -(u * du + v * dv) / length2;
  const double half = std::sqrt(h2) / length;
  const Point before = line.at(foot - half);
  const Point after = line.at(foot + half);
  const double smaller = std::min(e.a, e.b);
  const double room =
      1e-9 * (std::abs(e.c.x) + std::abs(e.c.y) + std::max(e.a, e.b)) + CrossingRoom(line.size() + smaller);
  for (const Point& x : {before, after}) {
    const double miss = std::abs(std::hypot((x.x - e.c.x) / e.a, (x.y - e.c.y) / e.b) - 1) * smaller;
    if (!(miss <= room)) return std::nullopt;
  }
  const bool beforeFirst = line.upright() ? line.d.y > 0 : line.d.x < 0;
  return beforeFirst ? std::pair{before, after} : std::pair{after, before};
}

// Where the line meets the line of the radius from the arc's centre c to
// e: the point of the line (so on a level or upright line at its own y or
// x), and whether it lies on the radius, up to the roundings it carries,
// or at the centre, up to the pie's rounding (samePlace). A line passing
// that near the centre passes through it, where the outline turns from one
// radius to the other: it meets both radii there, at the foot of the
// centre on it, whatever its direction. Along one radius (parallel to it up
// to rounding) it runs on the outline up to the centre and leaves the pie
// behind it, so it must be cut there, not where rounding alone makes it
// meet that radius's line, which may be anywhere along it. Other parallel
// lines meet only at an end of the radius that is one of the line's two
// points (samePlace); none otherwise.
struct RadiusMeeting {
  Point at;
  bool onRadius;
};
std::optional<RadiusMeeting> meetRadius(const LineCarrier& line, const Point& c, const Point& e,
                                        const Objet_Dessin& arc) {
  const Point foot = FootOnLine(line.p, line.q, c);
  if (samePlace(foot, c, arc)) return RadiusMeeting{foot, true};
  const LineCarrier radius(c, e);
  const std::optional<LineMeeting> m = MeetCarriers(line, radius);
  if (!m) {
    for (const Point& k : {c, e})
      if (samePlace(k, line.p, arc) || samePlace(k, line.q, arc)) return RadiusMeeting{k, true};
    return std::nullopt;
  }
  const double slack = CrossingRoom(line.size() + radius.size()) / radius.length();
  const Point at = line.at(m->along);
  return RadiusMeeting{at, (m->alongOther >= -slack && m->alongOther <= 1 + slack) || samePlace(at, c, arc)};
}

// Whether the arc turns a whole turn or more: its pie is the whole disc, as
// the sector test has it, with no radius closing it.
bool wholeTurn(const Objet_Dessin& arc) { return !(std::abs(Element(arc.LPoints, 2).x) < 360); }

// The ends of the arc's curve, at its start and at its end.
std::pair<Point, Point> curveEnds(const Objet_Dessin& arc) {
  const Point& centre = Element(arc.LPoints, 0);
  const double r = Element(arc.LPoints, 1).x;
  const double start = Element(arc.LPoints, 1).y;
  const double sweep = Element(arc.LPoints, 2).x;
  return {{centre.x + r * std::cos(start * pi / 180), centre.y + r * std::sin(start * pi / 180)},
          {centre.x + r * std::cos((start + sweep) * pi / 180), centre.y + r * std::sin((start + sweep) * pi / 180)}};
}

// Whether p lies strictly within tol of the line through a and b and within
// their box widened by slack on every side; a point in the widened margin
// is judged as if it stood on the box's border.
bool onSegmentWithin(const Point& p, const Point& a, const Point& b, double tol, double slack) {
  if (p.x < std::min(a.x, b.x) - slack || p.x > std::max(a.x, b.x) + slack || p.y < std::min(a.y, b.y) - slack ||
      p.y > std::max(a.y, b.y) + slack)
    return false;
  const Point q{std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)),
                std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y))};
  return Point_In_Line(q.x, q.y, a.x, a.y, b.x, b.y, tol);
}

// The distance from p to the segment from a to b.
double distanceToSegment(const Point& p, const Point& a, const Point& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Whether p, a crossing, is an end of the arc's curve, where a radius meets
// it: within twice the pie's rounding. A stretch running along a radius is
// on it when its middle lies within the pie's rounding of it
// (middleInSector), so where it meets the circle it may lie up to twice as
// far: the crossing there must still count, for the stretch to end at the
// curve.
bool atCorner(const Point& p, const Objet_Dessin& arc) {
  const double room = 2 * pieRounding(arc);
  const auto [first, last] = curveEnds(arc);
  for (const Point& k : {first, last})
    if (std::abs(p.x - k.x) <= room && std::abs(p.y - k.y) <= room) return true;
  return false;
}

// Whether a crossing of a line with the arc's circle lies on the arc: its
// direction from the centre within the sweep, as the sector test reads it
// (every direction for a whole turn), or the crossing at an end of the curve
// (a line along a radius meets the circle there, its direction on either
// side of the sweep's end as rounding goes). crossEllipse has already kept
// it only on the circle; the sector test's margin of 1e-6 beyond the radius
// would drop it on a pie of some 1e6 units, where rounding alone puts it
// further.
bool onArc(const Point& p, const Objet_Dessin& arc) {
  if (wholeTurn(arc)) return true;
  const Point& centre = Element(arc.LPoints, 0);
  const double start = Element(arc.LPoints, 1).y;
  const double sweep = Element(arc.LPoints, 2).x;
  return Angle_In_Two_Other(Angle2Pt(centre, p), start / 180 * pi, (sweep + start) / 180 * pi, 0) || atCorner(p, arc);
}

// Whether the middle of a stretch between two cuts lies in the sector. The
// sector test takes points up to 1e-6 beyond the radius as inside, which
// suits an end or a crossing on the curve but not a middle: the stretch from
// an end just past the curve to the crossing there has its middle within
// that margin and lies wholly outside. A stretch inside has its middle well
// within the radius unless it is a chord of no length to speak of. A
// stretch along a radius lies on the outline, and the outline is the
// sector's: its middle's direction, which rounding puts either side of the
// radius, does not decide it, its distance to the radius does (no more
// than the pie's rounding).
bool middleInSector(const Point& m, const Objet_Dessin& arc) {
  const Point& centre = Element(arc.LPoints, 0);
  if (!(Distance(m, centre) <= Element(arc.LPoints, 1).x)) return false;
  if (Point_In_Arc(m, arc)) return true;
  const auto [first, last] = curveEnds(arc);
  const double room = pieRounding(arc);
  return distanceToSegment(m, centre, first) <= room || distanceToSegment(m, centre, last) <= room;
}

// Intersection_Ligne_Rect on the line the registers hold, noting in `sides`,
// when given, a side that lies along the line up to rounding.
bool crossBox(const Objet_Dessin& shape, outline_detail::AlongEdges* sides) {
  return Error_Crash::Guard("WDessin:Intersection_Ligne_Rect", false, [&] {
    GeometrieState& g = Geometrie();
    const Point& topLeft = Element(shape.LPoints, 0);
    const Point& bottomRight = Element(shape.LPoints, 1);
    if (g.CX1 == g.CX2) {
      const double x = g.CX1;
      if (!(shape.Min_x <= x && x <= shape.Max_x)) return false;
      g.CY1 = topLeft.y;
      g.CY2 = bottomRight.y;
      return true;
    }
    bool found = false;
    bool second = false;
    auto hit = [&](double x, double y) {
      if (!found) {
        g.CX1 = x;
        g.CY1 = y;
        found = true;
        return;
      }
      // A line through a corner meets it in a side test and again in the top
      // or bottom test. Letting that repeat replace a distinct second
      // crossing would leave the corner twice and lose the chord inside.
      if (second && Points_egal(x, y, g.CX1, g.CY1) && !Points_egal(g.CX2, g.CY2, g.CX1, g.CY1)) return;
      g.CX2 = x;
      g.CY2 = y;
      second = true;
    };
    const LineCarrier line = registersCarrier();
    // The corners top-left, top-right, bottom-right, bottom-left, each with
    // its side of the line, judged once for its two sides.
    const Point corners[] = {topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}};
    double cornerSides[4];
    for (int k = 0; k < 4; ++k) cornerSides[k] = line.side(corners[k]);
    // Left, right, top and bottom, by their corners.
    constexpr int kSides[4][2] = {{0, 3}, {1, 2}, {0, 1}, {3, 2}};
    for (const auto& [a, b] : kSides) {
      // A side along the line is met through the sides at its corners.
      const auto c = CrossEdge(line, corners[a], corners[b], cornerSides[a], cornerSides[b]);
      if (!c) continue;
      if (c->alongEdge) {
        if (sides != nullptr) sides->note(*c);
        continue;
      }
      hit(c->at.x, c->at.y);
    }
    // A single hit, a corner met by one of its two sides only, is both
    // crossings, as when both sides meet it: the caller's second point, left
    // in place, would pass for a crossing on its own segment.
    if (found && !second) {
      g.CX2 = g.CX1;
      g.CY2 = g.CY1;
    }
    return found;
  });
}

}  // namespace

double ZoomTolerance(const WDessin& document) { return 3 / document.Coef_Zoom; }

bool Intersection_Ligne_Rect(WDessin&, const Objet_Dessin& shape) { return crossBox(shape, nullptr); }

BoxMeeting::BoxMeeting(WDessin&, const Objet_Dessin& shape) {
  const GeometrieState& g = Geometrie();
  p_ = {g.CX1, g.CY1};
  q_ = {g.CX2, g.CY2};
  meets_ = crossBox(shape, &sides_);
  if (!meets_) return;
  c1_ = {g.CX1, g.CY1};
  c2_ = {g.CX2, g.CY2};
}

bool BoxMeeting::alongSide(const Point& end) const { return sides_.holds(LineCarrier(p_, q_), end); }

const Point& CrossingFor(const Point& end, const Point& c1, bool c1On, const Point& c2, bool c2On) {
  if (!c1On) return c2On ? c2 : end;
  return c2On && Points_egal(c1.x, c1.y, end.x, end.y) ? c2 : c1;
}

bool CrossingOnSegment(const Point& c, const Point& a, const Point& b, double tol, const Objet_Dessin& arc) {
  const Point& centre = Element(arc.LPoints, 0);
  const double r = Element(arc.LPoints, 1).x;
  const double size = std::abs(a.x) + std::abs(a.y) + std::abs(b.x) + std::abs(b.y) + std::abs(centre.x) +
                      std::abs(centre.y) + std::abs(r);
  return onSegmentWithin(c, a, b, tol, CrossingRoom(size));
}

bool ArcContactUnclear(const Objet_Dessin& arc, const Point& a, const Point& b, std::span<const Point> onSegment) {
  // A whole turn has no radius, so neither a centre nor corners to meet.
  if (!wholeTurn(arc)) {
    const Point& centre = Element(arc.LPoints, 0);
    for (const Point& c : onSegment)
      if (samePlace(c, centre, arc) || atCorner(c, arc)) return true;
  }
  for (const auto& [end, other] : {std::pair{a, b}, std::pair{b, a}}) {
    Point nearest = other;
    double best = Distance(end, other);
    for (const Point& c : onSegment) {
      if (samePlace(c, end, arc)) return true;
      const double d = Distance(end, c);
      if (d < best) {
        best = d;
        nearest = c;
      }
    }
    const Point middle{(end.x + nearest.x) / 2, (end.y + nearest.y) / 2};
    if (Point_In_Arc(end, arc) != middleInSector(middle, arc)) return true;
  }
  return false;
}

std::vector<std::pair<Point, Point>> ArcSidePieces(const Objet_Dessin& arc, const Point& a, const Point& b,
                                                   std::span<const Point> onSegment, bool inside) {
  std::vector<std::pair<double, Point>> cuts;
  cuts.push_back({0, a});
  // A crossing at an end is that end: the piece keeps the end's own point.
  for (const Point& c : onSegment) {
    const Point& at = samePlace(c, a, arc) ? a : samePlace(c, b, arc) ? b : c;
    cuts.push_back({Distance(a, at), at});
  }
  cuts.push_back({Distance(a, b), b});
  std::stable_sort(cuts.begin() + 1, cuts.end() - 1, [](const auto& p, const auto& q) { return p.first < q.first; });
  std::vector<std::pair<Point, Point>> pieces;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const Point& p = cuts[k].second;
    const Point& q = cuts[k + 1].second;
    if (samePlace(p, q, arc)) continue;
    if (middleInSector(Point{(p.x + q.x) / 2, (p.y + q.y) / 2}, arc) == inside) pieces.push_back({p, q});
  }
  return pieces;
}

bool Intersection_Ligne_Oval(WDessin&, const Objet_Dessin& shape) {
  return Error_Crash::Guard("WDessin:Intersection_Ligne_Oval", false, [&] {
    const Ellipse ellipse{{(shape.Min_x + shape.Max_x) / 2, (shape.Min_y + shape.Max_y) / 2},
                          (shape.Max_x - shape.Min_x) / 2,
                          (shape.Max_y - shape.Min_y) / 2,
                          shape.Min_x,
                          shape.Max_x};
    const auto crossings = crossEllipse(registersCarrier(), ellipse);
    if (!crossings) return false;
    GeometrieState& g = Geometrie();
    g.CX1 = crossings->first.x;
    g.CY1 = crossings->first.y;
    g.CX2 = crossings->second.x;
    g.CY2 = crossings->second.y;
    return true;
  });
}

std::int64_t Intersection_Ligne_Arc(WDessin& document, const Objet_Dessin& arc, bool withRadii) {
  return Error_Crash::Guard("WDessin:Intersection_Ligne_Arc", std::int64_t{0}, [&]() -> std::int64_t {
    GeometrieState& g = Geometrie();
    const LineCarrier line = registersCarrier();
    const Point& centre = Element(arc.LPoints, 0);
    const double r = std::abs(Element(arc.LPoints, 1).x);
    const auto [first, last] = curveEnds(arc);

    std::vector<Point>& found = document.Pts_Sol;
    found.clear();
    const auto circle = crossEllipse(line, {centre, r, r, centre.x - r, centre.x + r});
    if (circle) {
      g.CX1 = circle->first.x;
      g.CY1 = circle->first.y;
      g.CX2 = circle->second.x;
      g.CY2 = circle->second.y;
      for (const Point& p : {circle->first, circle->second})
        if (onArc(p, arc)) found.push_back(p);
    }
    if (withRadii && !wholeTurn(arc)) {
      for (const Point& end : {first, last}) {
        const auto meeting = meetRadius(line, centre, end, arc);
        if (!meeting) continue;
        g.CX1 = meeting->at.x;
        g.CY1 = meeting->at.y;
        if (meeting->onRadius) found.push_back(meeting->at);
      }
    }
    return static_cast<std::int64_t>(found.size()) - 1;
  });
}
