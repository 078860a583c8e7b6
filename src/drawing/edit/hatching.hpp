#pragma once
// Hatching: parallel lines laid over a box, one spacing or two alternating,
// with an optional second family at right angles, appended to the segment
// buffer (WDModule1().GTabx, GTaby); and the hatch command, which hatches
// every selected closed shape into a texture object of its own.
//
// Units and orientation: drawing units (points), y growing downwards. The
// hatch angle is in radians and turns the other way from the geometry
// library's angles: a line of angle a runs along (cos a, -sin a), so a
// positive angle rises to the right on the page, 0 is horizontal and pi/2
// vertical. The hatch styles keep their angle in degrees; nothing here
// converts it.
//
// Spacings are perpendicular distances between neighbouring lines: space1,
// then space2, alternately when space2 is positive, otherwise space1 alone.
// The first line of a family lies one space1 from the corner where its walk
// starts. Every public operation hands runtime errors to Error_Crash::Crash
// with "WDessin:" and its name.
#include <cstdint>

class Objet_Dessin;
class WDessin;

// Appends the hatch lines over the box (x1, y1) top-left to (x2, y2)
// bottom-right, each from one side of the box to another. Lines rising to
// the right (angle > 0) are walked from the top-left corner, those falling
// to the right (angle <= 0) from the bottom-left one; with cross the family
// at right angles follows the first (angle and angle - pi/2 for an angle in
// (0, pi/2], angle + pi/2 and angle otherwise). A family that ends with both
// walkers stuck at its far corner repeats its last line.
//
// space1 <= 0 appends nothing and leaves Nb_groupe; any other call adds 1
// to it. Angles are taken modulo pi into (-pi/2, pi/2] when their whole
// degrees exceed 90, and always with cross. Nothing is appended for a
// non-finite angle, spacing or box, a box with x1 > x2 or y1 > y2, or more
// than 1,000,000 lines; a family also ends when its spacing is too small to
// move a walker at the box's coordinates.
void Hachure_Rect(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                  double space2, bool cross);
// Walks the same lines over the box, appending for each its chord through
// the ellipse inscribed in the shape's box, the end of larger x first (the
// upper end first for a vertical line); lines that miss or touch the ellipse
// append nothing. The first family's last line is never repeated.
void Hachure_Oval(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                  double space2, bool cross, const Objet_Dessin& shape);

// Hatch the box of the shape at `index` (an arc, a polygon, a spline) and
// clip the whole buffer to the inside of that shape, which is made the only
// selected object for the clipping (its group plays no part) and leaves the
// selection empty. Polygons and splines are hatched over their box grown by
// 5 on every side, arcs over their box.
void Hachure_Arc(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                 double space2, bool cross, std::int64_t index);
void Hachure_Polygon(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                     double space2, bool cross, std::int64_t index);
void Hachure_Spline(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                    double space2, bool cross, std::int64_t index);

// Hatches every selected closed shape (rectangle, ellipse, polygon, spline,
// arc; rounded rectangles and closed chains of selected lines through
// temporary polygons) that lies inside no other selected shape, cuts every
// other selected shape out of it, and appends what remains as one texture
// object on the active layer (the layer's colour when it imposes one,
// otherwise colour 7), after the existing objects: first the shapes not
// copied, last selected first, then the temporary polygons in list order.
// The user's objects keep their geometry; nothing stays selected. A shape
// with a coordinate that is not a number is passed over: neither hatched
// nor cut out of another. A command whose lines would make more than
// 10,000,000 clipping calls (each line against each edge of the outline it
// is clipped to, and of every other selected shape cut out of it) stops
// before hatching anything.
void DoHachure(WDessin& document, double angle, double space1, double space2, bool cross);
