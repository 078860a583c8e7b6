#pragma once
// Moving, mirroring and rotating the selected objects of a drawing document
// in place, each object through its own transform operations.
//
// Units and orientation: drawing units (points), y growing downwards; a
// positive angle (radians) turns from +x towards +y, clockwise on the page.
// The selection box is the one Calcul_RectSelect puts into the frame
// (object 0). Objects are visited in selection order (Liste_Selected 1 to
// NbSelected); the selection list stays as it is and nothing is redrawn.
//
// Every operation hands runtime errors to Error_Crash::Crash with "WDessin:"
// and its name; the objects already changed stay changed.
#include <cstdint>

class WDessin;

// Moves every selected object by dx to the right and dy downwards; with
// redraw each also draws itself at its new place into a scratch picture of
// the canvas's size, which is then dropped. The frame is not recomputed. An
// offset that is not finite moves nothing.
void Liste_Move(WDessin& d, double dx, double dy, bool redraw);
// Mirrors every selected object about the vertical line through the centre
// of the selection box (left and right swap); the box stays where it was.
void DoMirrorH(WDessin& d);
// The same about the horizontal centre line (top and bottom swap).
void DoMirrorV(WDessin& d);
// Turns every selected object by angle. With wholeSelection the selection
// turns as one block about the centre of its box; otherwise each object
// turns about the centre of its own box, and the selected members of a
// group about the centre of their joint box, so a group turns rigidly.
// Rectangles, rounded rectangles and ovals of unequal width and height have
// no turned form and are first replaced at their index by polygons, which
// stay in the shape's group; an oval of equal width and height stays an
// oval. Pictures keep their corners. The flag plays no part. An angle that
// is not finite changes nothing.
void DoRotate(WDessin& d, double angle, bool flag, bool wholeSelection);
