#pragma once
// The texture object: a set of independent straight segments, as the
// texture fill and the hatching leave them for one filled shape, with a
// width, a palette colour and an optional two-dash pattern.
//
// Segment k runs from (Tabx[2k], Taby[2k]) to (Tabx[2k+1], Taby[2k+1]); the
// two lists always have the same, even length (empty: no segment). Nothing
// joins two segments and each keeps the direction it was stored in.
// LPoints[0] and LPoints[1] only repeat the corners of the bounding box.
//
// Units: drawing units (points), y growing downwards; angles in radians from
// +x towards +y (clockwise on the page).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/model/objet_dessin.hpp"
#include "drawing/model/styles.hpp"

class Objet_Texture : public Objet_Dessin {
 public:
  // Colour 7, the width of new texture objects (WDModule1().Epaisseur_Hachure
  // at this moment), no dashes, no segments, both LPoints at (0, 0).
  Objet_Texture();

  std::int64_t CLine = 7;  // palette index
  double Ep_Trait = 0;     // width, drawing units
  bool IsPointille = false;
  // Made the first time dashing is switched on, kept when it is switched off.
  std::optional<TPointille> SPointille;
  std::vector<double> Tabx;
  std::vector<double> Taby;

  ObjectType Type() const override { return ObjectType::Texture; }

  // Draws every segment in stored order: strokes below 2 pixels wide, filled
  // bands from 2 (square or round caps after the active document's
  // RoundPen); dashed when the pattern is not too small at the zoom, the
  // phase running on from one segment to the next although they are not
  // joined. Sets only the colour of g, which it leaves at the texture's.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

  // Whether the class handles the base event of this name ("DoMin_Max", ...).
  static bool IsEventImplemented(const std::string& event);

 protected:
  // Record "10": 10 lines and 4 a segment, 4 more when dashed, 1 more when
  // grouped.
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  TPointille* DoRSPointille() override { return SPointille ? &*SPointille : nullptr; }
  bool DoRIsPointille() const override { return IsPointille; }
  void DoAISPointille(bool dashed, double dl1, double de1, double dl2, double de2) override;
  void DoACLine(std::int64_t colour) override { CLine = colour; }
  void DoAEp_Trait(double width) override { Ep_Trait = width; }
  // About the origin; the width and the dashes are kept, the box recomputed
  // and the texture redrawn whatever redraw says.
  void DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
               bool redraw) override;
  // Leaves the box to the caller's Min_Max.
  void DoRotate(double cx, double cy, double angle) override;
  // Each mirror recomputes the extent along its own axis only.
  void DoMirrorV(double y0) override;
  void DoMirrorH(double x0) override;
  // The box of every end point, from the first one; the width does not widen
  // it. Without segments: minima 1e8 and maxima 0. The corners go into
  // LPoints[0] and LPoints[1].
  void DoMin_Max() override;
  // Shifts the segments and the stored box (not recomputed) and redraws when
  // asked.
  void DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom,
                 bool redraw) override;
  // Within tol (strictly) of the line through a segment, inside that
  // segment's box widened by tol; a vertical segment hits anywhere in that
  // box. Only after the object's own box widened by tol holds the point.
  bool DoClic_On(double x, double y, double tol) override;
  // No text to hit, no centre to snap to.
  bool DoClic_OnText(double, double) override { return false; }
  bool DoCentre_Near(double) override { return false; }
};
