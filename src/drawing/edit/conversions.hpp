#pragma once
// Shape conversions of the drawing document: box shapes, ellipses, arcs and
// splines replaced in place by polygons of the same style; the selection
// turned into polygons, selected lines that meet end to end chained into new
// polygons; selected shapes and textures exploded into line objects.
//
// Units: drawing units (points), y growing downwards. Angles run from +x
// towards +y, so a growing angle turns clockwise on the page; arcs keep their
// start and sweep in degrees (value ÷ 180 × π).
//
// Indexes are list indexes of Liste_Objet (1 to Dim_Liste); positions are
// selection positions of Liste_Selected (1 to NbSelected). Two end points
// meet when Points_egal holds for them (1e-7 in x and in y).
//
// Every operation hands runtime errors to Error_Crash::Crash with
// "WDessin:" and its name. Nothing is drawn: the caller redraws.
#include <cstdint>

class WDessin;

// ---- one object replaced by a polygon at the same index ----
// The polygon takes the shape's width, colours, fill, scale, Selected flag,
// layer and a dash pattern of its own; not its group. The index must hold an
// object of the named class (otherwise the crash handler is called and the
// document is left as it was).

// Five vertices: (x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0) from the
// two stored corners.
void DoConvertRectToPolygon(WDessin& d, std::int64_t index);
// 149 vertices: the four edges and four corner arcs sampled every 0.044 rad,
// from the left end of the top edge, clockwise for a box stored smaller
// corner first. A corner diameter larger than the box's side is taken as
// that side, so the corners meet and stay in the box. Each corner ends on
// the box's side, so the straight sides are exactly the box's and the last
// vertex repeats the first.
void DoConvertRRectToPolygon(WDessin& d, std::int64_t index);
// 145 vertices every 2.5 degrees from the rightmost point, clockwise on the
// page, the last computed at the full turn. A box that is not finite leaves
// the ellipse as it is.
void DoConvertOvalToPolygon(WDessin& d, std::int64_t index);
// Start, a sample every 0.1 rad along the sweep, end; a pie (Rempli) is
// closed through the centre before and after. A radius or sweep that is not
// finite, or a sweep of more than 100,000 samples, leaves the arc as it is.
void DoConvertArcToPolygon(WDessin& d, std::int64_t index);
// The spline's curve, computed afresh, one vertex per curve point.
void DoConvertSplineToPolygon(WDessin& d, std::int64_t index);
// The replacement that fits the object at index (rectangle, rounded
// rectangle, ellipse, arc, spline); any other object, or an index outside 1
// to Dim_Liste, changes nothing.
void DoConvertObjectToPolygon(WDessin& d, std::int64_t index);

// ---- the selection to polygons ----
// How the first two points of the object at selection position k meet the
// end points of the other selected lines (objects of other classes never
// count): 0 no meeting, 10 one at its first point, 11 one at its second,
// 2 a second meeting found (the search stops there). An object with fewer
// than two points (a polygon of one vertex) meets nothing, and lines with
// fewer are passed over.
std::int64_t NbSommetsCommuns(WDessin& d, std::int64_t k);
// Replaces the selected shapes by polygons, then chains the selected lines
// that meet end to end into new polygons (appended, styled after the line
// that starts the chain) and deletes the chained lines. Selected objects that
// meet no selected line stay as they are. Leaves nothing selected.
void DoConverttoPolygon(WDessin& d);

// ---- explosion into lines ----
// Replaces the object at index by line objects appended at the end of the
// list, each with the object's width, colour, layer, first group number and
// a dash pattern of its own: a rectangle or rounded rectangle by its four
// sides, an ellipse by 63 chords, an arc by chords of 0.1 rad and a last
// shorter one, a polygon by its edges, a spline by the edges of its computed
// curve, a texture by its segments; then deletes it. Lines, texts, pictures
// and indexes outside 1 to Dim_Liste change nothing; so do an ellipse whose
// box is not finite and an arc whose radius or sweep is not finite or that
// would take more than 100,000 chords. A polygon of fewer than two vertices
// gives no line and is deleted, as an empty texture is.
void DoConvertObjectToLines(WDessin& d, std::int64_t index);
// Explodes every selected object once, the last-selected first, then the
// others from the highest list index down. Leaves nothing selected.
void DoConverttoLines(WDessin& d);
