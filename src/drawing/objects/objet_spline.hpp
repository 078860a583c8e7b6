#pragma once
// A smooth curve through control points: a natural cubic spline through
// LPoints, x and y interpolated separately against the point number, each
// segment sampled at 40 points and thinned into the polyline LocalPoints,
// which is what is drawn, bounded and hit-tested. Record type "9", holding
// the control points only. A sibling of the polygon, not a polygon.
#include <vector>

#include "drawing/objects/objet_basepolygon.hpp"

class Objet_Spline : public Objet_BasePolygon {
 public:
  Objet_Spline() = default;
  Objet_Spline(const Objet_Spline&) = default;
  Objet_Spline& operator=(const Objet_Spline&) = default;

  // The sampled curve as CalculSpline last left it; empty before the first
  // computation.
  std::vector<Point> LocalPoints;

  ObjectType Type() const override { return ObjectType::Spline; }

  // Rebuilds LocalPoints from the control points: the first control point,
  // 39 samples of each segment at t = 0.025 … 0.975 (by repeated addition),
  // the last control point, then every point within 0.1 of the straight
  // line between the last point kept and the next one dropped. The argument
  // plays no part. No control points give an empty curve.
  void CalculSpline(double zoom);

  // Recomputes the curve, then draws it as the polygon draws its vertices;
  // a curve of fewer than two points draws nothing.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  // Recomputes the curve, then takes the box of the curve points.
  void DoMin_Max() override;
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // Against the curve as last computed: within tol of a curve segment (its
  // number goes to the active document), or inside when filled.
  bool DoClic_On(double x, double y, double tol) override;
  // A spline has no centre to snap to.
  bool DoCentre_Near(double tol) override;
};

// The edge table and the inside test of a spline read its curve as last
// computed, never its control points.
void Construc_TabEquaDroite(const Objet_Spline& spline);
bool Point_In_Spline(double x, double y, const Objet_Spline& spline);
