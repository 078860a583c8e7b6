#pragma once
// Parallel copies (offsets) of drawing objects: lines moved at right angles
// to themselves, concentric arcs, box shapes shrunk or grown about their
// centre, polygons offset edge by edge, and the command that offsets every
// selected object.
//
// Units: drawing units (points), y growing downwards. Angles run from +x
// towards +y, so the left of a line walked from its start to its end, as the
// drawing is seen, lies along the normal (sin a, -cos a).
//
// Every operation takes, after the document and a graphics context that it
// does not use, the offset arguments: count1 copies on the first side at
// dist1, 2 × dist1, ..., then count2 copies on the second side at multiples
// of dist2. A count below 1 makes no copy on that side. A count above
// kMaxOffsetCopies, or a distance that is not finite, makes the operation
// change nothing. Each copy is a fresh Clone_Objet of the source (never of an
// earlier copy) appended at the end of the list, with only its points
// rewritten from the source's, then deselected and boxed. The selection list
// is never changed and nothing is drawn.
//
// Indexes are list indexes of Liste_Objet (1 to Dim_Liste). Runtime errors
// (an index outside the list, an empty entry, an object of another class)
// go to Error_Crash::Crash with "WDessin:" and the operation's name; copies
// made before the error stay.
#include <cstdint>

#include "platform/graphics.hpp"

class WDessin;

// More copies on one side than this can only come from a mistyped count; the
// operation then does nothing rather than fill memory.
inline constexpr std::int64_t kMaxOffsetCopies = 10000;

// Whether the offset arguments are usable: counts at most kMaxOffsetCopies
// and finite distances.
bool OffsetArgumentsSound(std::int64_t count1, double dist1, std::int64_t count2, double dist2);

// A line: the first side is the left of the line walked from its start to
// its end, the second its right. A vertical or zero-length line keeps
// exactly its y coordinates.
void DoParalleleLine(WDessin& d, platform::Graphics& g, std::int64_t index, std::int64_t count1, double dist1,
                     std::int64_t count2, double dist2);
// An arc or pie: concentric copies of radius r − j × dist1 (first side) and
// r + j × dist2 (second side), same centre, start and sweep. A copy whose
// radius comes out below zero is taken out again; one of radius 0 stays.
void DoParalleleArc(WDessin& d, platform::Graphics& g, std::int64_t index, std::int64_t count1, double dist1,
                    std::int64_t count2, double dist2);
// Box shapes: the first side's copies shrunk by j × dist1 on each of their
// four sides, the second side's grown by j × dist2, about the source's
// centre. A box shrunk past zero turns out again (half-width |h − s|); no
// copy is dropped. A rounded rectangle keeps its corner diameters; an
// ellipse gets the concentric ellipse of the new box, not the exact offset
// curve.
void DoParalleleRect(WDessin& d, platform::Graphics& g, std::int64_t index, std::int64_t count1, double dist1,
                     std::int64_t count2, double dist2);
void DoParalleleRRect(WDessin& d, platform::Graphics& g, std::int64_t index, std::int64_t count1, double dist1,
                      std::int64_t count2, double dist2);
void DoParalleleOval(WDessin& d, platform::Graphics& g, std::int64_t index, std::int64_t count1, double dist1,
                     std::int64_t count2, double dist2);
// A polygon or polyline: each edge of a copy runs parallel to the source's
// at the copy's distance, each vertex at the crossing of its two offset
// edges (the source's position when they do not meet). A closed outline
// (last vertex exactly the first) stays closed; an open one moves its free
// ends straight off their own edges. Unless d.Fl_DoObjPara is set, an
// outline of three vertices or more is first tested for which side lies
// inside: the first side is the one on which the one-unit offset of the
// second vertex falls inside the outline (an open outline tested as if
// closed). Otherwise the first side is the left of every edge. With
// `finish` false the copies keep the source's Selected flag and the box the
// clone gave them. A polygon of fewer than two vertices gets no copy.
// Works through Geometrie()'s edge table and CX1, CY1, which it overwrites.
void DoParallelePolygon(WDessin& d, platform::Graphics& g, std::int64_t index, std::int64_t count1, double dist1,
                        std::int64_t count2, double dist2, bool finish);

// The offset command: for every selected object, in selection order, the
// operation of its kind (lines, arcs, ellipses, polygons, rectangles, rounded
// rectangles). A spline is offset through a temporary polygon copy of its
// curve, which is taken out of the list again so that only its copies, as
// polygons, remain after the objects that were there. Texts, pictures and
// textures are skipped. Errors of the walk go to the crash handler with
// "WDessin:DoParallele".
void DoParallele(WDessin& d, platform::Graphics& g, std::int64_t count1, double dist1, std::int64_t count2,
                 double dist2);
