#pragma once
// The shape loop shared by the commands that fill the selected closed shapes
// (hatching, texture fill), each with its own way of filling one shape.
// Shared by the commands of this folder only.
#include <cstdint>
#include <functional>
#include <string>

class Objet_Dessin;
class WDessin;

namespace fill_detail {

// The object at `index`; a missing one is a runtime error.
Objet_Dessin& objectAt(WDessin& d, std::int64_t index);
// Makes the object at `index` the only selected one, by flag and list,
// whatever its group, so that a clipping takes exactly this shape.
void selectAlone(WDessin& d, std::int64_t index);
// Empties the selection, clearing the flag of the object at `index`.
void deselectAlone(WDessin& d, std::int64_t index);

// Appends to the segment buffer what fills the closed shape `shape`, object
// `index` of the document, whose type tag is `tag`; the buffer is clipped to
// the shape's inside afterwards only through the holes, so this must keep
// to the shape itself. It may leave the selection list empty but keeps the
// shape list's objects where they are.
using FillShape = std::function<void(Objet_Dessin& shape, std::int64_t index, const std::string& tag)>;
// What filling the closed shape `shape` of type tag `tag` will clip,
// reckoned before anything is made: its pieces (hatch lines, placed tile
// segments) and the clipping calls they make against its own outline.
struct FillCount {
  double pieces = 0;
  double ownCalls = 0;
};
using FillCounter = std::function<FillCount(const Objet_Dessin& shape, const std::string& tag)>;

// More clipping calls than this in one command only come from a shape far
// too large for its step: a clipping call is one piece against one edge of
// the outline it is clipped to, or cut out of.
inline constexpr double kMaxFillCalls = 10000000;

// The edges one piece is clipped against by the shape: one for a box, an
// ellipse or a pie, whose crossings come from formulas, every edge of a
// polygon or of a spline's curve, none for a shape that clips nothing.
double ClipEdges(const Objet_Dessin& shape, const std::string& tag);

// Fills every selected closed shape (rectangle, ellipse, polygon, spline,
// arc; rounded rectangles and closed chains of selected lines through
// temporary polygons) that lies inside no other selected shape, cuts every
// other selected shape out of it, and appends what remains as one texture
// object on the active layer (the layer's colour when it imposes one,
// otherwise colour 7), after the existing objects: first the shapes not
// copied, last selected first, then the temporary polygons in list order.
// The temporaries are deleted again, nothing stays selected and the buffer
// ends empty. A closed shape with a coordinate that is not a number (of its
// points or its box) is passed over as an object that is not closed is:
// neither filled, nor cut out of another, nor containing one, nor counted.
// Runtime errors go to the caller.
//
// Before filling anything the command reckons its clipping calls: for every
// closed shape, those against its own outline and its pieces times the
// edges of every other selected shape cut out of it. Over kMaxFillCalls it
// stops there, filling and storing nothing.
void FillSelectedShapes(WDessin& document, const FillShape& fill, const FillCounter& count);

}  // namespace fill_detail
