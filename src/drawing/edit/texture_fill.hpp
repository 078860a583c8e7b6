#pragma once
// Texture fill: the tile of one entry of the texture library
// (WDModule1().Tab_Textures) repeated over the box of a closed shape, each
// placed tile segment clipped to the shape, and the command that fills every
// selected closed shape with it into a texture object of its own.
//
// Units and orientation: drawing units (points), y growing downwards; arc
// angles in degrees from +x towards +y, clockwise on the page. Tile
// coordinates and steps are drawing units as they stand, never scaled.
//
// The clippers append to the segment buffer (WDModule1().GTabx, GTaby) the
// parts of one segment, from S = (x1, y1) to E = (x2, y2), that lie inside
// the shape; nothing already in the buffer is read or changed. tol, in
// drawing units, only decides whether a crossing lies on the segment (a
// crossing lies on it when it is within the segment's own closed box and
// strictly within tol of its line); the tiling passes ZoomTolerance. They
// overwrite the intersection registers Geometrie().CX1 to CY2 (and the arc
// clipper the document's Pts_Sol). Every public operation hands runtime
// errors to Error_Crash::Crash with "WDessin:" and its name. Nothing here is
// re-entrant.
#include <cstdint>

class Objet_Dessin;
class WDessin;

// The shape taken as its bounding box, edges inside. Both ends inside: the
// whole segment, no crossing computed; an end on the outline that rounding
// puts an ulp outside the box is inside too (BoxMeeting::onOutline), once
// the crossings are found. Otherwise, of the two crossings of
// the segment's line with the box (first the left and right sides, then the
// top and bottom; a vertical line meets the top then the bottom), both on
// the segment give the piece from the first to the second whatever the
// segment's direction; one alone gives S to it when S is inside, otherwise
// it to E.
void AddToTextureWithRect(WDessin& document, const Objet_Dessin& shape, double tol, double x1, double y1, double x2,
                          double y2);
// The ellipse inscribed in the shape's box, its outline inside. A line that
// misses it or only touches it (a tangent that is not vertical) appends
// nothing, even for a segment whose ends both lie inside. Both ends inside:
// the whole segment. Otherwise both crossings on the segment give the piece
// from the one of larger x (the upper one on a vertical line) to the other;
// one alone gives S to it when S is inside, otherwise E to it, against the
// segment's direction. The crossings are judged against the box of a
// scratch line object from S to E, as a line object computes it.
void AddToTextureWithOval(WDessin& document, const Objet_Dessin& shape, double tol, double x1, double y1, double x2,
                          double y2);
// The sector of an arc object, pie or open alike (its centre, radius, start
// and sweep as Point_In_Arc reads them; the whole disc for a sweep of a
// whole turn or more); a crossing lies on the segment up to its rounding
// (CrossingOnSegment). The pieces are cut at the crossings of the segment's
// line with the circle within the sector and with the two radii, in the
// order Intersection_Ligne_Arc lists them (P0 to PN); a line with none
// appends nothing, whatever its ends. Both ends inside: the whole segment,
// or, when the third crossing lies on it, the two pieces on either side of
// the gap between the radii; one end inside: from that end to the crossing
// that closes it, or two pieces when the line also crosses the gap;
// neither: from the first crossing on the segment to the next, or two
// pieces. A piece that would end at a crossing the list does not hold is
// left out.
void AddToTextureWithArc(WDessin& document, const Objet_Dessin& arc, double tol, double x1, double y1, double x2,
                         double y2);

// A routine that keeps the inside parts of one placed tile segment, as the
// clippers above do; the outline clippers take no tolerance.
using TileClipper = void (*)(WDessin& document, const Objet_Dessin& shape, double tol, double x1, double y1, double x2,
                             double y2);
// The clipper for each kind of shape: ellipses, arcs, polygons, splines, and
// every other kind taken as its box (rectangles, rounded rectangles, ...).
struct TileClippers {
  TileClipper rect;
  TileClipper oval;
  TileClipper arc;
  TileClipper polygon;
  TileClipper spline;
};
// The clippers of this file, and AddToTextureWithPolygon and
// AddToTextureWithSpline for the outlines.
const TileClippers& StandardTileClippers();

// Lays the tile of texture entry `texture` (0 to 9) in columns and rows from
// the box's top-left corner (x1, y1): column i at x1 + i * step x and row k
// at y1 + k * step y, by repeated addition, columns and rows numbered from 0
// to the whole number of steps within the box's width and height, so the
// tiles reach to the box's far sides and up to one step beyond. Column by
// column, row by row down each column, segment by segment within a tile,
// each moved segment goes to the clipper of object `index`'s kind with
// ZoomTolerance. For a polygon or a spline the edge table is built first.
//
// Nothing is tiled when a step or the box's width or height is not positive
// and finite, or when the clipper would be called more than 10,000,000
// times. Every call then empties the selection list (not the objects'
// flags) and the edge table. A texture outside 0 to 9 or an index outside
// the objects 1 to Dim_Liste changes nothing at all.
void Texture_Rect(WDessin& document, double x1, double y1, double x2, double y2, std::int64_t texture,
                  std::int64_t index);
// The same with the given clippers.
void Texture_Rect(WDessin& document, double x1, double y1, double x2, double y2, std::int64_t texture,
                  std::int64_t index, const TileClippers& clippers);

// Fills every selected closed shape (rectangle, ellipse, polygon, spline,
// arc; rounded rectangles and closed chains of selected lines through
// temporary polygons) that lies inside no other selected shape with texture
// entry `texture`, tiled over the shape's box, cuts every other selected
// shape out of it, and appends what remains as one texture object on the
// active layer (the layer's colour when it imposes one, otherwise colour 7)
// after the existing objects: first the shapes selected directly, last
// selected first, then the temporary polygons in list order. The user's
// objects stay as they are; nothing stays selected and the buffer ends
// empty. A shape with a coordinate that is not a number is passed over:
// neither filled nor cut out of another. A texture outside 0 to 9 changes
// nothing. A command whose tile
// segments would make more than 10,000,000 clipping calls (each segment
// once against its shape, and against each edge of every other selected
// shape cut out of it) stops before filling anything.
void DoTextures(WDessin& document, std::int64_t texture);
