#pragma once
// The trim command and its rectangle and ellipse cutters (the arc cutter is
// in arc_trimming.hpp, the polygon and spline ones in outline_trimming.hpp).
//
// Units: drawing units (points), y growing downwards.
//
// A cutter trims the one line object at `index` (1..Dim_Liste) against a
// shape. It only moves that line's ends, appends pieces (copies made by
// Clone_Objet, placed last in the list) and marks what must go by setting
// Selected; it deletes nothing. `cutInside` removes the part of the line
// inside the shape, otherwise only that part stays; `cutOutside` marks a line
// whose carrier misses the shape's outline; `extendLines` lets ends move
// onto crossings beyond the line's own ends; `tol` is how far a crossing may
// lie off the carrier and still be on the line. Ends are moved in place and
// followed by Min_Max. The crossings pass through Geometrie().CX1..CY2, so
// nothing here is re-entrant. Runtime errors go to the crash handler; the
// changes made before stay.
#include <cstdint>

class Objet_Dessin;
class WDessin;

// Against the box of a rectangle or rounded rectangle (corners ignored), an
// end on the outline counting as inside ("WDessin:CutLinesWithRect"), also
// one that rounding puts an ulp outside the box (BoxMeeting::onOutline):
// an end at a crossing, or on a side lying along the line, as the rotate
// command leaves a line along an upright or level side. A line with both
// ends so is settled as one wholly inside. An end on the outline that meets
// the first crossing found still moves to the other one when cutting away.
// Keeping the inside, a line that touches the box only at an end is marked,
// and one crossing on the line takes the outside end also when an end lies
// on the outline.
void CutLinesWithRect(WDessin& document, std::int64_t index, const Objet_Dessin& shape, bool cutInside, bool cutOutside,
                      bool extendLines, double tol);

// Against the ellipse inscribed in the shape's box ("WDessin:CutLinesWithOval").
// A box of zero width or height has no crossing: cutOutside alone decides.
void CutLinesWithOval(WDessin& document, std::int64_t index, const Objet_Dessin& shape, bool cutInside, bool cutOutside,
                      bool extendLines, double tol);

// The trim command ("WDessin:CutLinesWithRO"). The first selected
// rectangle, rounded rectangle, ellipse, polygon, spline or arc is the cutter;
// without one nothing changes. allLines visits every line of the drawing
// from the last down (the selection cleared first), otherwise each selected
// line from the last selected down (its flag cleared just before). Pieces
// appended by a cutter are not visited. Then every marked object from the
// end down to position keepCount + 1 (1 with allLines; keepCount below 0
// counts as 0) is removed by moving the last object into its place. The
// selection ends empty and no object kept by the purge stays marked.
void CutLineswithRO(WDessin& document, bool allLines, bool cutInside, bool cutOutside, bool extendLines,
                    std::int64_t keepCount);
