#pragma once
// Where the unbounded line through two points crosses a rectangle, the
// ellipse inscribed in a box, or a circular arc and the two radii that close
// it into a pie.
//
// Units and orientation: drawing units (points), y growing downwards; arc
// angles in degrees from +x towards +y, clockwise on the page.
//
// The line comes in through the intersection registers: its first point in
// Geometrie().CX1, CY1 and its second in CX2, CY2. The rectangle and ellipse
// routines leave their crossings in the same registers, the arc routine in
// the document's list Pts_Sol. None compares a crossing with the stretch
// between the two given points: callers do that. A line is vertical only when
// CX1 == CX2 exactly. Nothing here is re-entrant.
#include <cstdint>

class Objet_Dessin;
class WDessin;

// Three device pixels at the document's zoom, in drawing units
// (3 / Coef_Zoom): how far a crossing may lie from a segment or a radius and
// still count as on it.
double ZoomTolerance(const WDessin& document);

// Crossings with the sides of the shape's box (a rounded rectangle counts as
// its plain rectangle; the corners LPoints[0] top-left and LPoints[1]
// bottom-right give the sides). True when a side is met: CX1, CY1 hold the
// first crossing of the tests left, right, top, bottom and CX2, CY2 the last
// later one (still the caller's second point when only one test hits). A
// corner met twice, as a side and as the top or bottom, never replaces a
// distinct second crossing; a line touching only a corner gets it in both
// pairs. A vertical line writes only CY1 (top) and CY2 (bottom). False
// writes nothing.
bool Intersection_Ligne_Rect(WDessin& document, const Objet_Dessin& shape);

// Crossings with the ellipse inscribed in the shape's box. True for two
// crossings: the right-hand one in CX1, CY1 and the left-hand one in CX2,
// CY2, whatever the order of the given points; on a vertical line the upper
// one first, and a vertical tangent counts, with two equal points. A tangent
// line that is not vertical, a line that misses, and a box of zero width or
// height give false and write nothing.
bool Intersection_Ligne_Oval(WDessin& document, const Objet_Dessin& shape);

// Crossings with an arc object (centre LPoints[0], radius LPoints[1].x, start
// LPoints[1].y and signed sweep LPoints[2].x in degrees). Pts_Sol is emptied,
// then receives the circle points lying on the arc (the one of larger x
// first; on a vertical line the upper one), then, with withRadii, the
// crossing with the radius at the start angle and the one at the end angle,
// each accepted within ZoomTolerance of its radius. Duplicates stay (a line
// through the centre meets both radii there). The answer is the last index
// of Pts_Sol: -1 for none, at most 3. When the line meets the circle the
// registers hold the two circle points (CX1, CY1 overwritten by each radius
// meeting point found); otherwise the caller's points.
std::int64_t Intersection_Ligne_Arc(WDessin& document, const Objet_Dessin& arc, bool withRadii);
