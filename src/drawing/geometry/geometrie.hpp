#pragma once
// The plane-geometry routines of the drawing engine and the values through
// which they hand back their results.
//
// Units and orientation: coordinates are drawing units (points of 1/72 inch)
// with y growing downwards. Angles are radians measured from the +x axis
// towards the +y axis, which is clockwise as the drawing is seen; direction
// angles lie in [0, 2*pi].
//
// A routine that produces a point leaves it in Geometrie().CX1, CY1 and, where
// it can fail, returns whether it wrote it. Callers copy the pair before the
// next call of any routine that writes it. Nothing here is re-entrant.
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "drawing/geometry/equation_droite.hpp"
#include "drawing/model/records.hpp"

class Objet_Dessin;

// The module values of the geometry library, one instance for the process.
struct GeometrieState {
  // Point result of the intersection, nearest-point and rotation routines;
  // the drawing document's line-against-shape routines also pass a line's
  // first end and their first meeting point here.
  double CX1 = 0;
  double CY1 = 0;
  // Second end / second meeting point of those line-against-shape routines.
  double CX2 = 0;
  double CY2 = 0;
  // Probe point of the object snaps, replaced by the snapped point.
  double M_x = 0;
  double M_y = 0;
  // The edge lines of the polygon or spline outline built last.
  TabEquaDroite Tab_EquaDroite;
};

GeometrieState& Geometrie();
// Back to the start values (tests).
void resetGeometrie();

namespace geometrie_const {
inline constexpr double pi = std::numbers::pi;
inline constexpr double pi_2 = pi / 2;
inline constexpr double pi3_2 = 3 * pi / 2;
inline constexpr double pi2 = 2 * pi;
}  // namespace geometrie_const

// ---- Distances, angles and point tests on plain coordinates ----

// Distance from (x1, y1) to (x2, y2).
double Distance(double x1, double y1, double x2, double y2);
double Distance(const Point& p1, const Point& p2);
// Direction from (x1, y1) to (x2, y2): 0 along +x, pi/2 straight down the
// page (+y), pi along -x, 3*pi/2 straight up; 0 for equal points.
double Angle2Pt(double x1, double y1, double x2, double y2);
double Angle2Pt(const Point& p1, const Point& p2);
// Whether angle a (in [0, 2*pi]) lies between b and c (either order, each
// widened by tol), the interval taken round the circle: bounds below 0 or
// past 2*pi, by any number of turns, wrap at 0 and at 2*pi.
bool Angle_In_Two_Other(double a, double b, double c, double tol);
// Whether (x, y) lies in the closed rectangle with top-left corner (x1, y1)
// and bottom-right corner (x2, y2); the corners are not reordered.
bool Test_PtInRect(double x, double y, double x1, double y1, double x2, double y2);
// Whether (x, y) lies within tol of the segment (x1, y1)-(x2, y2), strictly,
// and inside the segment's own closed box.
bool Point_In_Line(double x, double y, double x1, double y1, double x2, double y2, double tol);

// ---- Line intersections and point utilities ----

// Meeting point of the line through (x1, y1), (x2, y2) with the line through
// (x3, y3), (x4, y4), into CX1, CY1, as MeetLines finds it
// (line_meetings.hpp): a point of the first line, whatever the directions
// of both, a line upright or level but for rounding included. Lines that
// MeetLines takes for parallel meet only at an end their segments share
// (within 1e-7 in x and in y; segment 1's end); otherwise false, CX1, CY1
// untouched.
bool Intersection_Ligne_Ligne(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// Meeting point of line 1 in equation form (x of a vertical line, slope,
// intercept, not-vertical flag) with the line through (sx1, sy1), (sx2, sy2).
bool Intersection2_Ligne_Ligne(double x, double slope, double intercept, bool notVertical, double sx1, double sy1,
                               double sx2, double sy2);
// Meeting point of two lines in equation form. True also for coincident
// lines, without a point result.
bool Intersection3_Ligne_Ligne(double x1, double slope1, double intercept1, bool notVertical1, double x2, double slope2,
                               double intercept2, bool notVertical2);
// The nearer of (x1, y1) and (x2, y2) to (x, y) into CX1, CY1; a tie gives the second.
void PointPlusProche(double x, double y, double x1, double y1, double x2, double y2);
// Whether the two points agree within 1e-7 in x and in y.
bool Points_egal(double x1, double y1, double x2, double y2);
// (x, y) turned about (cx, cy) by angle into CX1, CY1; a positive angle turns
// from +x towards +y, clockwise on the page.
void Rotate_Point(double cx, double cy, double x, double y, double angle);
// Whether (x, y) lies in the closed box spanned by the segment (x1, y1)-(x2, y2).
bool Point2_In_Line(double x, double y, double x1, double y1, double x2, double y2);

// ---- Tests against drawing objects ----
// They read the object's stored bounding box (Min_x..Max_y, never
// recomputed) and its defining points LPoints, and check no class.

// Whether the point lies in the object's bounding box, edges included.
bool Point_In_Rect(const Point& p, const Objet_Dessin& obj);
bool Point_In_Rect(double x, double y, const Objet_Dessin& obj);
// Whether p lies in the ellipse inscribed in the object's bounding box; a box
// of zero width or height contains no point.
bool Point_In_Oval(const Point& p, const Objet_Dessin& obj);
// Whether (x, y) lies within tol (strictly) of the line object's ends
// LPoints(0)-LPoints(1), inside the object's bounding box.
bool Point_In_Line(double x, double y, const Objet_Dessin& line, double tol);
// Whether the point lies in the filled sector of an arc object: centre
// LPoints(0), radius LPoints(1).x (0.000001 of slack), start LPoints(1).y and
// signed sweep LPoints(2).x in degrees, turning clockwise on the page.
bool Point_In_Arc(const Point& p, const Objet_Dessin& arc);
bool Point_In_Arc(double x, double y, const Objet_Dessin& arc);
// Meeting point of the lines through LPoints(0), LPoints(1) of two objects
// into CX1, CY1, as the coordinate form finds it; parallel segments meet
// only at an exactly shared end.
bool Intersection_Ligne_Ligne(const Objet_Dessin& line1, const Objet_Dessin& line2);

// ---- Edge-equation table and the inside tests of closed outlines ----

// Rebuilds Geometrie().Tab_EquaDroite from the polygon's vertices LPoints:
// entry i (1..n) is the line of the edge from point i - 1 to point i.
void Construc_TabEquaDroite(const Objet_Dessin& polygon);
// The same from an outline's point list: the spline form passes the
// spline's sampled curve LocalPoints as they stand.
void Construc_TabEquaDroite(std::span<const Point> outline);

// Whether (x, y) lies inside the closed outline through the region's LPoints
// (closed by the edge from the last point to the first when they differ).
// The ray goes from the point along the axis pointing away from the centre
// of the stored box, and the crossings beyond the point are counted; a point
// on the outline may go either way. Requires the table to have been built
// from the same region just before; writes CX1, CY1.
bool Point_In_Polygon(double x, double y, const Objet_Dessin& region);
// The same for a spline: false at once outside the spline's stored box,
// otherwise the polygon test over its curve points (the table built from the
// same curve). The spline class supplies its LocalPoints as `curve`.
bool Point_In_Spline(double x, double y, const Objet_Dessin& spline, std::span<const Point> curve);

// The edges 1 to n of an outline P(0)..P(n) filed by the bands of y and of
// x they span, so that an inside test whose ray runs along the line y = u
// (or x = u) looks only at the edges reaching that line: the others add
// nothing to its count, and the answer is the same as when it looks at
// every edge. An outline with a coordinate that is not finite, or whose
// edges would be filed in too many bands, is not filed.
class OutlineBands {
 public:
  OutlineBands() = default;
  explicit OutlineBands(std::span<const Point> outline);

  // In edge order, the edges whose span across y (acrossY) or across x
  // holds u; none when u lies beyond the outline, nothing at all when the
  // outline is not filed or u is not a number, and every edge must be looked
  // at.
  std::optional<std::span<const std::int32_t>> edgesAt(bool acrossY, double u) const;

 private:
  struct Axis {
    double low = 0;
    double high = 0;
    double scale = 0;
    std::int64_t bands = 0;
    std::vector<std::int32_t> first;  // per band, into `edges`; one more at the end
    std::vector<std::int32_t> edges;
    std::int64_t band(double u) const;
    bool build(std::span<const Point> outline, bool acrossY);
  };
  bool filed_ = false;
  Axis acrossY_;
  Axis acrossX_;
};

// The same tests as above, looking only at the edges the bands of the same
// outline name.
bool Point_In_Polygon(double x, double y, const Objet_Dessin& region, const OutlineBands& bands);
bool Point_In_Spline(double x, double y, const Objet_Dessin& spline, std::span<const Point> curve,
                     const OutlineBands& bands);
