#include "drawing/edit/line_extending.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/line_crossings.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/geometry/line_meetings.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/object_type.hpp"
#include "drawing/model/objet_dessin.hpp"

namespace {

Objet_Dessin& objectAt(WDessin& d, std::int64_t index) {
  Objet_Dessin* object = d.Liste_Objet.at(static_cast<std::size_t>(index)).get();
  if (object == nullptr) throw std::runtime_error("empty list entry");
  return *object;
}

// Whether the click lies nearer than tol to the part from a to b, its ends
// included. Unlike an on-line test bounded by the part's own box, this
// accepts a click beside a horizontal or vertical part; unlike that box
// merely widened by tol, it refuses a click on the carrier just past a,
// which belongs to the other part.
bool clickOnPart(double cx, double cy, const Point& a, const Point& b, double tol) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((cx - a.x) * dx + (cy - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(cx - (a.x + t * dx), cy - (a.y + t * dy)) < tol;
}

void moveTo(Point& end, const Point& m) {
  end.x = m.x;
  end.y = m.y;
}

// Whether M, where the line's carrier meets the target, lies on the line:
// its place along the carrier between the line's ends, up to the rounding
// of the coordinates it is worked out from (CrossingRoom), and its distance
// from the carrier under tol. M is worked out as a point of one of the two
// carriers; on the other, a line level or upright but for rounding, whose
// box is a few ulps across, it may come out that far off the box, and a
// test of the box would take it for a point beyond the line's end.
bool meetingOnLine(const Point& m, const Point& p0, const Point& p1, double tol) {
  const LineCarrier carrier(p0, p1);
  const double length = carrier.length();
  const double along = carrier.alongAt(m, length);
  const double slack = CrossingRoom(carrier.size() + std::abs(m.x) + std::abs(m.y)) / length;
  const double last = carrier.single ? 0 : 1;
  if (!(along >= -slack && along <= last + slack)) return false;
  return Distance(m, FootOnLine(p0, p1, m)) < tol;
}

// Cuts the line at M when M lies on it, keeping the part the click chooses,
// or carries its nearer end out to M.
void fitLine(Objet_Dessin& line, double cx, double cy, const Point& m, double tol) {
  Point& p0 = line.LPoints.at(0);
  Point& p1 = line.LPoints.at(1);
  if (meetingOnLine(m, p0, p1, tol)) {
    moveTo(clickOnPart(cx, cy, m, p0, tol) ? p1 : p0, m);
  } else {
    moveTo(Distance(m, p0) > Distance(m, p1) ? p1 : p0, m);
  }
  line.Min_Max();
}

Point registerPoint() { return {Geometrie().CX1, Geometrie().CY1}; }

// Where the line's carrier p0-p1 meets the line of the polygon edge a-b,
// from both in their parametric form (MeetLines), so that a line upright or
// level but for rounding meets it where the upright or level one does.
// Parallel, they meet only at an end the line shares with the edge, its
// first end before its second (Points_egal).
std::optional<Point> meetEdgeLine(const Point& p0, const Point& p1, const Point& a, const Point& b) {
  if (const std::optional<Point> m = MeetLines(p0, p1, a, b)) return m;
  for (const Point& end : {p0, p1})
    if (Points_egal(end.x, end.y, a.x, a.y) || Points_egal(end.x, end.y, b.x, b.y)) return end;
  return std::nullopt;
}

// The nearer of the crossings in CX1, CY1 and CX2, CY2 to the click.
Point nearerCrossing(double x, double y) {
  const GeometrieState& g = Geometrie();
  PointPlusProche(x, y, g.CX1, g.CY1, g.CX2, g.CY2);
  return registerPoint();
}

}  // namespace

void ProlongAndCutLines(WDessin& document, double x1, double y1, double x2, double y2, std::int64_t lineIndex,
                        std::int64_t targetIndex) {
  Error_Crash::Guard("WDessin:ProlongAndCutLines", [&] {
    WDessin& d = document;
    Objet_Dessin& line = objectAt(d, lineIndex);
    if (line.Type() != ObjectType::Line) return;
    GeometrieState& g = Geometrie();
    const Point& p0 = line.LPoints.at(0);
    const Point& p1 = line.LPoints.at(1);
    g.CX1 = p0.x;
    g.CY1 = p0.y;
    g.CX2 = p1.x;
    g.CY2 = p1.y;
    Objet_Dessin& target = objectAt(d, targetIndex);
    const double tol = ZoomTolerance(d);
    Point m;
    switch (target.Type()) {
      case ObjectType::Line:
        if (!Intersection_Ligne_Ligne(line, target)) return;
        m = registerPoint();
        break;
      case ObjectType::Rect:
      case ObjectType::RRect:
        if (!Intersection_Ligne_Rect(d, target)) return;
        m = nearerCrossing(x2, y2);
        break;
      case ObjectType::Oval:
        if (!Intersection_Ligne_Oval(d, target)) return;
        m = nearerCrossing(x2, y2);
        break;
      case ObjectType::Polygon: {
        const auto& vertices = target.LPoints;
        std::size_t edge = 0;
        // The edge is picked as the line's part is: a click beside a level
        // or upright edge picks it too.
        for (std::size_t i = 1; i < vertices.size() && edge == 0; ++i)
          if (clickOnPart(x2, y2, vertices[i - 1], vertices[i], tol)) edge = i;
        if (edge == 0) return;
        const Point& a = vertices[edge - 1];
        const Point& b = vertices[edge];
        const std::optional<Point> meeting = meetEdgeLine(p0, p1, a, b);
        if (!meeting) return;
        m = *meeting;
        break;
      }
      case ObjectType::Arc: {
        // Only a crossing on the arc itself: the circle's other crossing
        // would leave the line ending in empty space.
        const std::int64_t last = Intersection_Ligne_Arc(d, target, false);
        const auto& onArc = d.Pts_Sol;
        if (last < 0 || onArc.empty()) return;
        if (last == 0 || onArc.size() < 2) {
          m = onArc[0];
        } else {
          PointPlusProche(x2, y2, onArc[0].x, onArc[0].y, onArc[1].x, onArc[1].y);
          m = registerPoint();
        }
        break;
      }
      default:
        return;
    }
    if (target.Type() == ObjectType::Line) fitLine(target, x2, y2, m, tol);
    fitLine(line, x1, y1, m, tol);
  });
}
