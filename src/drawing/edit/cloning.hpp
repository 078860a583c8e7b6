#pragma once
// The deep copy of one drawing object of a document, appended as its last
// object. The editing operations that need a second object like an existing
// one (a piece of a split line, an offset copy, a temporary shape to convert)
// call it and then change the copy at Liste_Objet[Dim_Liste].
#include <cstdint>

#include "drawing/model/records.hpp"

class WDessin;

// Appends to the document a copy of the object at `index` (0, the selection
// frame, copies as a plain rectangle, up to Dim_Liste); `flag` plays no part.
// The copy owns every point, dash pattern, arrow style and segment list it
// holds; only a picture object's picture is shared. It takes the source's
// style, scale, layer, Selected flag and first group number (the further
// group numbers are left behind), and leaves out what belongs to the
// source's state rather than its shape: a dash pattern kept from an earlier
// dashing while the source is drawn solid, a grabbed handle (the copy has
// Modif false and both handle indexes -1), an arc's Option1 and a spline's
// sampled curve (recomputed from the copied control points with the box).
// The selection list is not changed, even when the copy is flagged selected.
//
// An index outside 0 to Dim_Liste, an empty entry, an object of none of the
// ten classes or one missing a point its class needs go to the crash handler
// with "WDessin:Clone_Objet"; the list is then left as it was.
void Clone_Objet(WDessin& d, std::int64_t index, bool flag);

// Clone_Objet of a line whose copy then runs from start to end: what
// Clone_Objet, writing the copy's two ends and its Min_Max leave, with one box
// computation instead of two; for the pieces a cutter keeps. Its errors are
// Clone_Objet's, reported as such.
void cloneLinePiece(WDessin& d, std::int64_t index, const Point& start, const Point& end);
