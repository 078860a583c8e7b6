#pragma once
// A polyline or polygon: straight edges through the vertices LPoints, edge
// i (from 1) joining vertex i - 1 to vertex i. There is no implicit closing
// edge: an outline is closed when its last vertex repeats its first.
// Drawn with an outline and optionally filled; record type "7".
#include "drawing/objects/objet_basepolygon.hpp"

class Objet_Polygon : public Objet_BasePolygon {
 public:
  Objet_Polygon() = default;
  Objet_Polygon(const Objet_Polygon&) = default;
  Objet_Polygon& operator=(const Objet_Polygon&) = default;

  ObjectType Type() const override { return ObjectType::Polygon; }

  // The fill, then the outline through the vertices, a vertex within 1e-7
  // of the one before it in LPoints left out; nothing with fewer than two
  // vertices kept.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  // The box of the vertices; errors reach the caller.
  void DoMin_Max() override;
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // Within tol of an edge (the number of the first one hit goes to the
  // active document), or inside when filled, the outline then closed.
  bool DoClic_On(double x, double y, double tol) override;
  // Snaps to the midpoint of the first edge whose squared distance from
  // the probe point is at most tol.
  bool DoCentre_Near(double tol) override;
};
