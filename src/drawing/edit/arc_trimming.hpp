#pragma once
// The arc cutter of the trim command: one line object trimmed against the
// sector of an arc, the region closed by the arc curve and the two radii
// joining the centre to its end points (the whole disc for a sweep of a
// whole turn or more).
//
// Units and orientation: drawing units (points), y growing downwards; arc
// angles in degrees from +x towards +y, clockwise on the page.
//
// The routine works from the crossings of the line's carrier with that
// outline as Intersection_Ligne_Arc(withRadii) lists them in the document's
// Pts_Sol: the circle crossings that lie on the arc first, then the crossing
// with the radius to the start point, then the one with the radius to the end
// point. The rules read the radius crossings at positions 2 and 3; a position
// past the list's end (a carrier through the centre or a corner, a tangent)
// is no crossing at all: it never lies on the line, no end moves to it, and a
// piece that needs it is not made.
//
// The cutter follows the trim command's protocol: it moves the line's ends in
// place (Min_Max after each change), appends pieces through Clone_Objet and
// marks what must go by setting Selected; it deletes nothing. It writes
// Geometrie().CX1..CY2 and Pts_Sol, so it is not re-entrant.
#include <cstdint>

class Objet_Dessin;
class WDessin;

// Trims the line at `index` (1..Dim_Liste) against the arc's sector
// ("WDessin:CutLinesWithArc").
//
// A carrier that meets neither the arc nor a radius marks the line when
// cutOutside is set and otherwise leaves it alone; cutOutside plays no other
// part. With cutInside the part of the line inside the sector goes: the line
// is shortened, split into two pieces (three when it also runs through the
// notch of a sector wider than a half turn), marked when it lies wholly
// inside, and, with extendLines, a line short of the sector has its nearer
// end carried to the nearest crossing. A crossing counts as on the line when
// Point_In_Line accepts it within `tol`.
//
// Without cutInside only the part inside the sector stays: a line lying
// wholly outside although its carrier meets the outline is marked, a line
// through the notch is split at the two radii, and extendLines first
// stretches the line over the whole chord. This mode tests crossings within
// three device pixels (ZoomTolerance) whatever `tol` says.
void CutLinesWithArc(WDessin& document, std::int64_t index, const Objet_Dessin& arc, bool cutInside, bool cutOutside,
                     bool extendLines, double tol);
