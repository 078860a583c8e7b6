#pragma once
// Extending or trimming one line so that it ends on another object.
//
// Units: drawing units (points), y growing downwards. The tolerance is three
// device pixels (ZoomTolerance).
//
// The meeting point M is where the line's carrier (the unbounded line through
// its two ends) meets the target. When M lies on the line, the line is cut
// there and the part under the click stays: the part from the start point to
// M when the click lies nearer than the tolerance to that part (so a click
// beside a horizontal or vertical line counts too), otherwise the part from M
// to the end point. When M lies beyond the
// line, the end nearer to M moves out to it (the start point on a tie). Ends
// are written in place and followed by Min_Max. The routine writes
// Geometrie().CX1..CY2 and, for an arc, Pts_Sol: it is not re-entrant.
#include <cstdint>

class WDessin;

// Makes the line at lineIndex end on the object at targetIndex
// ("WDessin:ProlongAndCutLines"). (x1, y1), the first click, lies on the line
// and chooses the part that stays; (x2, y2), the second, lies on the target.
//
// The target decides M:
// - a line: where the two carriers meet (Intersection_Ligne_Ligne, worked
//   out in their parametric form; parallel carriers meet only at a shared
//   end point); that line is fitted to M first, by the same rule with the
//   second click, so that both end at M;
// - a rectangle or rounded rectangle (its box), or an ellipse: of the two
//   crossings of the carrier, the one nearer the second click (the second
//   reported on a tie);
// - a polygon: the first edge, in vertex order, that the second click lies
//   on within the tolerance, and M where the carrier meets that edge's line,
//   both in their parametric form (MeetLines,
//   drawing/geometry/line_meetings.hpp), so that
//   a line upright or level but for rounding meets it where the upright or
//   level one does; parallel, they meet only at an end they share;
// - an arc: of the carrier's crossings lying on the arc itself, the one
//   nearer the second click.
// Any other object (a text, a spline, a picture, a texture), no meeting
// point, no clicked edge or a clicked edge parallel to the line changes
// nothing; so does a lineIndex naming anything but a line.
void ProlongAndCutLines(WDessin& document, double x1, double y1, double x2, double y2, std::int64_t lineIndex,
                        std::int64_t targetIndex);
