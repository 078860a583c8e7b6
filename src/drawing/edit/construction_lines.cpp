#include "drawing/edit/construction_lines.hpp"

#include <cmath>
#include <string>

#include "drawing/geometry/ellipse_solvers.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/geometry/line_meetings.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/object_type.hpp"
#include "drawing/objects/objet_arc.hpp"

namespace {

using geometrie_const::pi;
using geometrie_const::pi2;

// Stop value of the ellipse solvers, drawing units per coordinate.
constexpr double kSolverPrecision = 1e-13;
// Slack of the on-edge test of a polygon foot, in device pixels: it only
// absorbs the rounding of a foot on a slanted edge; the edge's box decides.
constexpr double kEdgeTolerancePixels = 3;

// The object at place i of the display list; an empty place is a nil object.
Objet_Dessin& objectAt(WDessin& d, std::int64_t i) {
  const std::unique_ptr<Objet_Dessin>& object = Element(d.Liste_Objet, i);
  if (!object) throw Error_Crash::NilObjectException();
  return *object;
}

Point& pointOf(Objet_Dessin& object, std::int64_t i) { return Element(object.LPoints, i); }

// Rewrites the two points of the line being drawn, in place, point 0 first.
void setLine(Objet_Dessin& line, double x0, double y0, double x1, double y1) {
  Point& p0 = pointOf(line, 0);
  p0.x = x0;
  p0.y = y0;
  Point& p1 = pointOf(line, 1);
  p1.x = x1;
  p1.y = y1;
}

// Whether direction t lies in the closed range from s to s + w (w negative
// for an arc drawn the other way). t comes from Angle2Pt in [0, 2π) while an
// arc's angles are never normalised, so t is also tried one whole turn less
// and more: an arc across the direction 0 (start 300°, sweep 120°) then
// keeps the directions on both sides of it.
bool inSweep(double t, double s, double w) {
  for (const double u : {t, t - pi2, t + pi2}) {
    if (w < 0 ? (s >= u && u >= s + w) : (u >= s && s + w >= u)) return true;
  }
  return false;
}

// An arc as its points hold it, angles turned into radians.
struct ArcValues {
  double cx, cy, r, start, sweep;
};

ArcValues arcValues(Objet_Dessin& arc) {
  ArcValues v{};
  v.cx = pointOf(arc, 0).x;
  v.cy = pointOf(arc, 0).y;
  v.r = pointOf(arc, 1).x;
  v.start = pointOf(arc, 1).y * pi / 180;
  v.sweep = pointOf(arc, 2).x * pi / 180;
  return v;
}

Point arcPoint(const ArcValues& arc, double angle, double radius) {
  return {arc.cx + std::cos(angle) * radius, arc.cy + std::sin(angle) * radius};
}

// The foot on the whole carrier of the line (FootOnLine): exact on an
// upright or level line (its ends' x or y equal, coincident ends counting
// as upright), and on one that the rotate command left upright or level but
// for rounding as on the upright or level one, where a slope of some 1e16
// would put it anywhere along the line.
void perpendicularToLine(WDessin& d, std::int64_t index, double x, double y) {
  Objet_Dessin& reference = objectAt(d, d.Ref_Perp);
  const double x0 = pointOf(reference, 0).x;
  const double y0 = pointOf(reference, 0).y;
  const double x1 = pointOf(reference, 1).x;
  const double y1 = pointOf(reference, 1).y;
  const Point foot = FootOnLine({x0, y0}, {x1, y1}, {x, y});
  setLine(objectAt(d, index), foot.x, foot.y, x, y);
}

// Edge i of a polygon joins vertex i - 1 to vertex i; the foot lies on its
// carrier as on a line's. A foot beyond the edge moves the whole line along
// the edge's carrier to the nearer end, so it stays perpendicular and keeps
// its length.
void perpendicularToEdge(WDessin& d, std::int64_t index, double x, double y) {
  Objet_Dessin& polygon = objectAt(d, d.Ref_Perp);
  const std::int64_t edge = d.Ref_Perp_Poly;
  if (edge < 1) throw Error_Crash::OutOfBoundsException();
  const double xa = pointOf(polygon, edge - 1).x;
  const double ya = pointOf(polygon, edge - 1).y;
  const double xb = pointOf(polygon, edge).x;
  const double yb = pointOf(polygon, edge).y;
  const Point foot = FootOnLine({xa, ya}, {xb, yb}, {x, y});
  Objet_Dessin& line = objectAt(d, index);
  setLine(line, foot.x, foot.y, x, y);

  Point& start = pointOf(line, 0);
  const double tolerance = kEdgeTolerancePixels / d.Coef_Zoom;
  if (Point_In_Line(start.x, start.y, xa, ya, xb, yb, tolerance)) return;
  const double dA = Distance(start.x, start.y, xa, ya);
  const double dB = Distance(start.x, start.y, xb, yb);
  const double ex = dA < dB ? xa : xb;  // a tie takes B
  const double ey = dA < dB ? ya : yb;
  const double dx = start.x - ex;
  const double dy = start.y - ey;
  start.x = ex;
  start.y = ey;
  Point& end = pointOf(line, 1);
  end.x = end.x - dx;
  end.y = end.y - dy;
}

// The foot is the perpendicular solver's answer on its own ellipse.
void perpendicularToEllipse(WDessin& d, std::int64_t index, double x, double y) {
  PO_Resolution(x, y, Perp_Oval().PO_solx, Perp_Oval().PO_soly, kSolverPrecision);
  setLine(objectAt(d, index), Perp_Oval().PO_solx, Perp_Oval().PO_soly, x, y);
}

// The foot on the arc's circle (the solver's ellipse); outside the sweep the
// line lies on the radius through the end nearer to the foot, from that end
// to the pointer's distance from the centre. The solver keeps the foot, not
// the end, for the next call.
void perpendicularToArc(WDessin& d, std::int64_t index, double x, double y) {
  PO_Resolution(x, y, Perp_Oval().PO_solx, Perp_Oval().PO_soly, kSolverPrecision);
  const double fx = Perp_Oval().PO_solx;
  const double fy = Perp_Oval().PO_soly;
  Objet_Dessin& line = objectAt(d, index);
  setLine(line, fx, fy, x, y);

  const ArcValues arc = arcValues(objectAt(d, d.Ref_Perp));
  if (inSweep(Angle2Pt(arc.cx, arc.cy, fx, fy), arc.start, arc.sweep)) return;
  const Point startEnd = arcPoint(arc, arc.start, arc.r);
  const Point farEnd = arcPoint(arc, arc.start + arc.sweep, arc.r);
  const double rho = Distance(arc.cx, arc.cy, x, y);
  const double dStart = Distance(fx, fy, startEnd.x, startEnd.y);
  const double dFar = Distance(fx, fy, farEnd.x, farEnd.y);
  // A tie, or a distance that is not a number, takes the far end.
  const bool startWins = dFar > dStart;
  const Point end = startWins ? startEnd : farEnd;
  const Point along = arcPoint(arc, startWins ? arc.start : arc.start + arc.sweep, rho);
  setLine(line, end.x, end.y, along.x, along.y);
}

// The other objects stand for the box of their first two points, corner 0
// taken as left-top and corner 1 as right-bottom. In the box's row the foot
// is on the nearer vertical side, in its column on the nearer horizontal
// side; inside the box the nearer of the four sides wins (ties go to the
// top or bottom, then to the right or bottom). In the corner regions the
// line keeps its points.
void perpendicularToBox(WDessin& d, std::int64_t index, double x, double y) {
  Objet_Dessin& reference = objectAt(d, d.Ref_Perp);
  const Point c0 = pointOf(reference, 0);
  const Point c1 = pointOf(reference, 1);
  const double dx0 = std::fabs(x - c0.x);
  const double dx1 = std::fabs(x - c1.x);
  const double dxMin = std::fmin(dx0, dx1);
  const double dy0 = std::fabs(y - c0.y);
  const double dy1 = std::fabs(y - c1.y);
  const double dyMin = std::fmin(dy0, dy1);
  const double sideX = dx1 > dx0 ? c0.x : c1.x;
  const double sideY = dy1 > dy0 ? c0.y : c1.y;
  const bool inRow = y >= c0.y && c1.y >= y;
  const bool inColumn = x >= c0.x && c1.x >= x;

  if (inColumn) {
    if (inRow && dyMin > dxMin)
      setLine(objectAt(d, index), sideX, y, x, y);
    else
      setLine(objectAt(d, index), x, sideY, x, y);
  } else if (inRow) {
    setLine(objectAt(d, index), sideX, y, x, y);
  }
}

// Brings the line's box up to date and draws it at the document's view.
void redraw(WDessin& d, std::int64_t index, platform::Graphics& g) {
  Objet_Dessin& line = objectAt(d, index);
  line.Min_Max();
  line.Dessine(g, d.deltax, d.deltay, d.Coef_Zoom);
}

}  // namespace

void Ligne_Perpendiculaire(WDessin& d, std::int64_t index, double x, double y, platform::Graphics& g) {
  Error_Crash::Guard("WDessin:Ligne_Perpendiculaire", [&] {
    const std::unique_ptr<Objet_Dessin>& reference = Element(d.Liste_Objet, d.Ref_Perp);
    // An empty place has no tag and goes to the box case, which fails on it.
    const std::string tag = reference ? d.Return_Type_Objet(*reference) : std::string{};
    if (tag == typeTag(ObjectType::Line))
      perpendicularToLine(d, index, x, y);
    else if (tag == typeTag(ObjectType::Polygon))
      perpendicularToEdge(d, index, x, y);
    else if (tag == typeTag(ObjectType::Oval))
      perpendicularToEllipse(d, index, x, y);
    else if (tag == typeTag(ObjectType::Arc))
      perpendicularToArc(d, index, x, y);
    else
      perpendicularToBox(d, index, x, y);
    redraw(d, index, g);
  });
}

void Ligne_Tangente(WDessin& d, std::int64_t index, double x, double y, platform::Graphics& g) {
  Error_Crash::Guard("WDessin:Ligne_Tangente", [&] {
    TO_Resolution(x, y, Tang_Oval().TO_solx, Tang_Oval().TO_soly, kSolverPrecision);
    const double tx = Tang_Oval().TO_solx;
    const double ty = Tang_Oval().TO_soly;
    Objet_Dessin& line = objectAt(d, index);
    setLine(line, tx, ty, x, y);

    // Every reference but an arc is the solver's ellipse as it stands. An
    // arc's contact point outside the sweep gives way to the tangent at the
    // end nearer to the pointer, from that end to the pointer's foot on it.
    const std::unique_ptr<Objet_Dessin>& reference = Element(d.Liste_Objet, d.Ref_Perp);
    if (dynamic_cast<const Objet_Arc*>(reference.get()) != nullptr) {
      const ArcValues arc = arcValues(*reference);
      if (!inSweep(Angle2Pt(arc.cx, arc.cy, tx, ty), arc.start, arc.sweep)) {
        const Point startEnd = arcPoint(arc, arc.start, arc.r);
        const Point farEnd = arcPoint(arc, arc.start + arc.sweep, arc.r);
        const double dStart = Distance(x, y, startEnd.x, startEnd.y);
        const double dFar = Distance(x, y, farEnd.x, farEnd.y);
        const Point end = dStart < dFar ? startEnd : farEnd;  // a tie takes the far end
        // Foot of the pointer on the radius line through the end.
        const Point foot = FootOnLine(end, {arc.cx, arc.cy}, {x, y});
        setLine(line, end.x, end.y, x - (foot.x - end.x), y - (foot.y - end.y));
      }
    }
    redraw(d, index, g);
  });
}
