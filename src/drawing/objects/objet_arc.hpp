#pragma once
// A circular arc, or with Rempli a pie (the sector closed through the
// centre). Its geometry lives in three points:
//   LPoints(0)    the centre (cx, cy), drawing units;
//   LPoints(1).x  the radius r, drawing units;
//   LPoints(1).y  the start angle, degrees;
//   LPoints(2).x  the signed sweep, degrees (LPoints(2).y is unused).
// Angles run from +x towards +y: y grows downwards, so a positive angle or
// sweep turns clockwise on the page. The point at angle θ is
// (cx + r·cos θ, cy + r·sin θ). The arc ends at start + sweep. The sweep is
// never normalised; the start angle is brought back into [0, 360) wherever
// this class changes it (turns, mirrors, the handle reversal), and keeps
// whatever value it was made with otherwise.
//
// Handles: the start point and the end point. A grab always ends up on the
// end point (the arc is reversed when its start is grabbed), recorded as
// x_modif = 2 (the point whose x, the sweep, the drag moves), y_modif = -1.
#include <cstdint>

#include "drawing/model/objet_dessin.hpp"
#include "drawing/objects/styled_object.hpp"

class Objet_Arc : public StyledObject<Objet_Dessin> {
 public:
  // A new arc has its three points, all (0, 0).
  Objet_Arc() { LPoints.resize(3); }

  std::int64_t Option1 = 0;  // kept, never read

  ObjectType Type() const override { return ObjectType::Arc; }

  // The pie filled in CFond first (centre, arc points), then the arc in
  // CLine, where the context's colour is left: chords within 0.1 pixel of
  // the circle, one-pixel lines below a pen width of 2 pixels, otherwise
  // the band of the pen width around the arc; solid or dashed. The radii of
  // a pie are not stroked.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  // The box of the sampled arc (every 0.1 radian from the start, then the
  // end point) and, for a pie, of the centre, from the first point taken.
  void DoMin_Max() override;
  // The centre about the origin; the radius by the mean factor; redrawn.
  void DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
               bool redraw) override;
  // The centre about (px, py), the start angle by the same angle. The
  // caller calls Min_Max; errors pass to it.
  void DoRotate(double px, double py, double angle) override;
  void DoMirrorV(double y0) override;
  void DoMirrorH(double x0) override;
  // |sweep| in radians × r × factor: the arc's length.
  double DoLongueur_Objet(double factor) const override;
  // Record "8".
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // Snap to the start point, then the end point, each within a square of
  // half side √tol; the end point is passed over while it is grabbed.
  bool DoExtremite_Near(double tol) override;
  void DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom,
                 bool redraw) override;
  bool DoClic_On_Poignees(double x, double y, double tol) override;
  bool DoClic_OnText(double x, double y) override;
  // Within tol of the circle (for a pie, inside the disc grown by tol) and
  // in the arc's angular range widened by tol / r radians.
  bool DoClic_On(double x, double y, double tol) override;
  bool DoCentre_Near(double tol) override;
};
