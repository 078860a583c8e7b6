#pragma once
// The common base of the objects defined by an ordered list of vertices
// (LPoints): the polygon or polyline, whose vertices bound its edges, and the
// spline, whose vertices are its control points. It takes the line and fill
// style of the shapes and adds the operations that act on the vertex list as
// a whole; it draws nothing itself.
//
// Units: drawing units (points of 1/72 inch), y growing downwards; a view
// maps the point (x, y) to the real pixel ((x + x offset) × zoom,
// (y + y offset) × zoom), rounded only where it reaches the graphics context.
#include <cstdint>
#include <span>

#include "drawing/model/objet_dessin.hpp"
#include "drawing/objects/styled_object.hpp"

class Objet_BasePolygon : public StyledObject<Objet_Dessin> {
 public:
  // Removes each vertex equal (within 1e-7 in x and in y) to the one before
  // it, walking from the end; the last vertex is not compared with the
  // first, so a closed outline keeps its repeated first vertex. The box is
  // not recomputed.
  void Test_Points();

 protected:
  Objet_BasePolygon() = default;
  Objet_BasePolygon(const Objet_BasePolygon&) = default;
  Objet_BasePolygon& operator=(const Objet_BasePolygon&) = default;

  // ---- shared by the polygon and the spline ----
  // Draws the outline through pts: nothing with fewer than two points; else
  // the fill (when Rempli) over the rounded points as they stand, then the
  // outline in CLine, thin below a pixel width of 2 and otherwise as one
  // filled band per segment with mitred joins (square ends extended by half
  // the width when the last point is not exactly the first), solid or dashed.
  void drawOutline(platform::Graphics& g, std::span<const Point> pts, std::int64_t xoff, std::int64_t yoff,
                   double zoom);
  // The box of pts from the first point; the empty box (minima 1e8, maxima
  // 0) when there is none.
  void setBoxFromPoints(std::span<const Point> pts);
  // The hit test of an outline through pts within tol (segment k joins
  // points k - 1 and k; no closing segment): false outside the box widened
  // by tol; the number of the first segment hit goes to Ref_Perp_Poly of the
  // active document, when there is one. Otherwise the answer is `inside()`
  // for a filled object and false for an open one.
  template <class Inside>
  bool hitOutline(std::span<const Point> pts, double x, double y, double tol, Inside inside) {
    if (!Test_PtInObjet(x, y, tol)) return false;
    if (std::int64_t k = firstSegmentWithin(pts, x, y, tol); k > 0) {
      noteHitSegment(k);
      return true;
    }
    return Rempli && inside();
  }
  // The object record: the type code, the style, the last index and the
  // vertices, the dash block, the group block, an empty arrow block and the
  // layer, one value a line.
  void writeRecord(platform::TextOutputStream& stream) const;

  // ---- the events of the vertex list ----
  // Scales about the origin (0, 0), recomputes the box and always draws:
  // the redraw flag is not consulted.
  void DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
               bool redraw) override;
  // Turns the vertices; neither the box nor the drawing follows.
  void DoRotate(double cx, double cy, double angle) override;
  void DoMirrorV(double y0) override;
  void DoMirrorH(double x0) override;
  void DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom,
                 bool redraw) override;
  // Snaps to the first vertex in list order whose squared distance from the
  // probe point is at most tol, skipping the vertex being dragged.
  bool DoExtremite_Near(double tol) override;
  // Grabs the first vertex whose handle square (half side tol, edges
  // included) holds the point; with Alt or the space bar down the grabbed
  // vertex is first duplicated in place.
  bool DoClic_On_Poignees(double x, double y, double tol) override;
  bool DoClic_OnText(double x, double y) override;

 private:
  static std::int64_t firstSegmentWithin(std::span<const Point> pts, double x, double y, double tol);
  static void noteHitSegment(std::int64_t k);
};
