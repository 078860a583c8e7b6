#pragma once
// The straight-segment drawing object: from LPoints[0] (the start) to
// LPoints[1] (the end), with a width, a palette colour, an optional two-dash
// pattern and optional end marks (arrows, ticks, circles, dots).
//
// Units: drawing units (points), y growing downwards; angles in radians from
// +x towards +y (clockwise on the page), except the end-mark Angle (degrees).
// The snaps read their probe point from Geometrie().M_x, M_y and write the
// snapped point back there; their tolerance is a squared distance.
#include <cstdint>
#include <optional>

#include "drawing/model/objet_dessin.hpp"
#include "drawing/model/styles.hpp"

class Objet_Line : public Objet_Dessin {
 public:
  double Ep_Trait = 0;     // width, drawing units
  std::int64_t CLine = 0;  // palette index
  bool IsPointille = false;
  // Made the first time dashing is switched on, kept when it is switched off.
  std::optional<TPointille> SPointille;
  // End-mark style; none: no end marks.
  std::optional<TFleche> Fleche;

  ObjectType Type() const override { return ObjectType::Line; }

  // Draws the line in the view: a stroke below 2 pixels wide, a filled band
  // (square or round caps, after the active document's RoundPen) from 2;
  // dashed when it has a pattern not too small at the zoom; then its end
  // marks. Pixels are rounded at the last step.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  TPointille* DoRSPointille() override { return SPointille ? &*SPointille : nullptr; }
  bool DoRIsPointille() const override { return IsPointille; }
  void DoAISPointille(bool dashed, double dl1, double de1, double dl2, double de2) override;
  void DoACLine(std::int64_t colour) override { CLine = colour; }
  void DoAEp_Trait(double width) override { Ep_Trait = width; }
  // About the origin; the width is kept and the line redrawn whatever redraw says.
  void DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
               bool redraw) override;
  void DoRotate(double cx, double cy, double angle) override;
  void DoMirrorV(double y0) override;
  void DoMirrorH(double x0) override;
  // The box of the two ends; the width does not widen it.
  void DoMin_Max() override;
  double DoLongueur_Objet(double factor) const override;
  // Record "1": 12 lines at the least, 22 at the most.
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // Snaps to an end (not the one being dragged), the start first.
  bool DoExtremite_Near(double tol) override;
  void DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom,
                 bool redraw) override;
  // The square handle of half-side tol round each end; the start wins.
  bool DoClic_On_Poignees(double x, double y, double tol) override;
  // Within tol (strictly) of the infinite line through the ends, inside the
  // box widened by tol; a vertical line hits anywhere in that box.
  bool DoClic_On(double x, double y, double tol) override;
  bool DoCentre_Near(double tol) override;

 private:
  void drawEndMark(platform::Graphics& g, const Point& p, double s, double c, std::int64_t xoff, std::int64_t yoff,
                   double zoom, double h);
};
