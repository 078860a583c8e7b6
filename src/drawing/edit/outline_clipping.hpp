#pragma once
// Clipping against the outline of a polygon or a spline: the segment buffer
// (WDModule1().GTabx, GTaby) cut in place for the hatching and texture
// operations, and single tile lines of a texture fill whose inside parts are
// appended to the buffer.
//
// Units: drawing units (points), y growing downwards.
//
// The outline chain is the polygon's vertex list LPoints, or the spline's
// sampled curve LocalPoints as its last computation left it (never
// recomputed here). Edge j runs from point j - 1 to point j; when the last
// point differs from the first (exact comparison) one more edge closes the
// outline from the last point back to the first. Every routine expects the
// shared edge table Geometrie().Tab_EquaDroite to hold this very chain
// (Construc_TabEquaDroite of the polygon, or of the spline), for the inside
// tests, and the shape's box to be current; the caller builds the table once
// and empties it after.
//
// A crossing is where the line through the segment meets an edge, as
// CrossEdge (drawing/geometry/line_meetings.hpp) has it whatever the
// directions of both, kept when it lies between the segment's ends up to
// rounding. A line through a vertex, or passing within rounding of it,
// meets it once for each edge there, at the same point. An edge lying along
// the line up to rounding is no crossing: the line meets the outline where
// it leaves the edge, at its ends, through the edges beside it, or at the
// end itself where the stretches along edges end with no edge crossing the
// line (the tip of a spike running out along it and back). The
// crossings are put in order of distance from the segment's first-named end
// (equal distances keep the order found), and each piece between neighbours
// is judged alone: inside when it lies along an edge, on the outline (see
// along_edges.hpp), otherwise by the inside test at a point along it.
//
// Each routine hands runtime errors (an empty outline, an edge table shorter
// than the outline) to Error_Crash::Crash with "WDessin:" and its name; the
// buffer keeps what was done before. Geometrie().CX1, CY1 are left holding
// whatever the last inside test wrote. Nothing here is re-entrant.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/records.hpp"

class Objet_Dessin;
class Objet_Spline;
class WDessin;

// Walks the buffer once from its last segment to its first. A segment from
// S to E whose line meets the outline is replaced by its pieces between the
// crossings, ordered and directed from E towards S (so reversed) and
// appended after every segment that met nothing; a piece whose point a third
// of the way from its E side is inside is kept unless removeInside is set,
// one outside unless removeOutside is set. A segment that meets nothing is
// judged by its ends, removeInside alone deciding: with it the segment goes
// when E or S is inside, without it when E or S is outside; a segment lying
// along an edge counts as inside.
void CutTextureWithPolygon(WDessin& document, const Objet_Dessin& shape, bool removeInside, bool removeOutside);
void CutTextureWithSpline(WDessin& document, const Objet_Spline& shape, bool removeInside, bool removeOutside);

// Appends to the buffer the parts of the tile line (x1, y1)-(x2, y2) inside
// the outline, each directed like the tile line, ordered from (x1, y1). A
// tile line that meets the outline nowhere is appended whole when its
// midpoint is inside. A piece is judged at the point a third of the way from its
// start for a polygon, at its midpoint for a spline. Nothing in the buffer
// before is changed.
void AddToTextureWithPolygon(WDessin& document, const Objet_Dessin& shape, double x1, double y1, double x2, double y2);
void AddToTextureWithSpline(WDessin& document, const Objet_Spline& shape, double x1, double y1, double x2, double y2);

// A polygon or spline outline prepared for the many tile lines of a texture
// fill, laid in rows: for each row, given as the lowest and highest y its
// tile lines reach, the edges that can meet them, and the outline's edges
// filed for its inside tests, so a tile away from the outline costs nothing
// per edge. The edge table must hold the outline while it is in use.
class OutlineTiles {
 public:
  OutlineTiles(const Objet_Dessin& shape, std::span<const std::pair<double, double>> rows);
  // AddToTextureWithPolygon, or AddToTextureWithSpline for a spline, of a
  // tile line lying within row `row`: the same pieces, in the same order.
  void add(WDessin& document, std::size_t row, double x1, double y1, double x2, double y2) const;

 private:
  const Objet_Dessin& shape_;
  bool spline_;
  std::span<const Point> chain_;
  OutlineBands bands_;
  bool prepared_ = false;
  std::vector<std::vector<std::int32_t>> rowEdges_;
  // Per row, the largest size of the coordinates of a tile line for which
  // its edges suffice (CoordinateSize).
  std::vector<double> rowSizes_;
};
