#pragma once
// Clipping of the segment buffer (WDModule1().GTabx, GTaby) against one
// closed shape, for the hatching and texture operations, which fill the
// buffer before and store it as one texture object after.
//
// Units: drawing units (points), y growing downwards. tol, in drawing units,
// only decides whether a crossing lies on a segment; the inside tests have
// none.
//
// removeInside deletes the parts of the segments inside the shape (holes cut
// into a fill); with removeInside false only the inside parts are kept.
// removeOutside acts only on a segment whose line misses the shape: it is
// then deleted. The callers pass (true, false) to cut holes and (false, true)
// to keep the inside.
//
// Every cutter walks the buffer once from the last segment to the first,
// loading each into the intersection registers end first (CX1, CY1 the end,
// CX2, CY2 the start). It moves ends in place, deletes segments, and appends
// the pieces it splits off after every other segment, in the order the walk
// met their segments; the walk never visits a piece it appended. On a runtime
// error the changes made before it stay.
class Objet_Dessin;
class WDessin;

// Against the box of a rectangle or rounded rectangle (its rounding plays no
// part). An end on the outline, rounding putting it an ulp outside the box
// or not, is inside (BoxMeeting::onOutline).
void CutTextureWithRect(WDessin& document, const Objet_Dessin& shape, bool removeInside, bool removeOutside,
                        double tol);
// Against the ellipse inscribed in the shape's box. A box of zero width or
// height is missed by every line.
void CutTextureWithOval(WDessin& document, const Objet_Dessin& shape, bool removeInside, bool removeOutside,
                        double tol);
// Against an arc object taken as a pie: the sector bounded by its curve and
// the radii to its ends, filled or not; a sweep of a whole turn or more is
// the whole disc. A crossing lies on a segment up to its rounding
// (CrossingOnSegment). Some tests of the keeping side use ZoomTolerance. A
// crossing the line lacks fails every test; a segment whose clipping would
// need one stays as it is. Pts_Sol is left with the crossings of the last
// segment visited.
void CutTextureWithArc(WDessin& document, const Objet_Dessin& shape, bool removeInside, bool removeOutside, double tol);

// Clips the buffer against the first selected closed shape (rectangle,
// ellipse, rounded rectangle, polygon, spline or arc) with the tolerance
// ZoomTolerance; polygons and splines through their outline cutters, the
// edge table built for the shape just before and emptied just after.
// Without one the buffer stays as it is; the selection and the object list
// are not changed.
void CutTexturewithRO(WDessin& document, bool removeInside, bool removeOutside);
