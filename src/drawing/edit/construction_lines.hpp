#pragma once
// Construction lines: a line being drawn, kept perpendicular or tangent to
// a reference object while the pointer moves.
//
// Units: drawing units (points), y growing downwards; directions in radians
// from +x towards +y (clockwise on the page), as Angle2Pt gives them.
//
// The line being drawn is the object at `index` of the document's display
// list; only its first two points are rewritten, in place (point 0 on the
// reference, point 1 the far end), then its box is recomputed (Min_Max) and
// it is drawn into g at the document's offsets and zoom. Earlier positions
// are not erased. The reference is the object at d.Ref_Perp.
//
// The ellipse and arc constructions solve on the ellipse held by the
// solvers (Perp_Oval() for the perpendicular, Tang_Oval() for the tangent)
// and start from the solver's last answer; whoever starts a construction
// sets that ellipse to the reference shape. Neither operation is
// re-entrant.
//
// Runtime errors go to the crash handler under "WDessin:" and the
// operation's name; points written before the error keep their values and
// the line is then neither refreshed nor drawn.
#include <cstdint>

#include "drawing/document/wdessin.hpp"
#include "platform/graphics.hpp"

// The line from the foot of the perpendicular dropped from the pointer
// (x, y) on the reference: a line (its whole carrier line), the polygon edge
// d.Ref_Perp_Poly (moved to the nearer end of the edge when the foot falls
// beyond it), an ellipse, an arc (laid on the radius through the nearer end
// when the foot falls outside the sweep), or the nearer side of the box of
// the first two points of any other object (unchanged in the four corner
// regions).
void Ligne_Perpendiculaire(WDessin& d, std::int64_t index, double x, double y, platform::Graphics& g);

// The line from the point where a tangent through the pointer (x, y) touches
// the solver's ellipse. For an arc reference a contact point outside the
// sweep is replaced by the tangent at the arc end nearer to the pointer.
void Ligne_Tangente(WDessin& d, std::int64_t index, double x, double y, platform::Graphics& g);
