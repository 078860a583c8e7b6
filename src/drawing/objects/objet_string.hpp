#pragma once
// The one-line text label: the string in a font, size, style and palette
// colour, turned by RotAngle about the middle of its baseline, over an
// optional filled box.
//
// Its two points are placed when the text is made: LPoints[0] is the top-left
// corner of the text box (the left end, the baseline less the font's ascent)
// and LPoints[1] the right end of the text on its baseline. Changing the
// text, font, size or style later does not move them.
//
// Units: drawing units (points), y growing downwards. RotAngle is in degrees;
// a positive angle turns the text from +x towards +y, clockwise on the page.
// The snaps read their probe point from Geometrie().M_x, M_y and write the
// snapped point back there; their tolerance is a squared distance.
#include <cstdint>
#include <string>

#include "drawing/model/objet_dessin.hpp"
#include "platform/graphics.hpp"

class Objet_String : public Objet_Dessin {
 public:
  double Ep_Trait = 0;  // size in points at zoom 1
  bool Rempli = false;  // a filled box in CFond behind the text
  // Justification given at creation (0 left, 1 centred, 2 right); the points
  // already carry it.
  std::int64_t Option2 = 0;
  // Style: the sum of 2 for bold, 3 for italic, 4 for underline.
  std::int64_t Option1 = 0;
  std::string Texte;       // UTF-8
  std::string Font;        // font name
  std::int64_t CLine = 0;  // text colour, palette index
  std::int64_t CFond = 0;  // box colour, palette index
  double RotAngle = 0;     // degrees; drawing brings 360 or more back below 360

  // The colour of the box drawn in place of a text too small to letter.
  static constexpr platform::Color Grey{126, 126, 126};

  ObjectType Type() const override { return ObjectType::String; }

  // Draws the text centred on the middle of its baseline, turned by
  // RotAngle, over its box when Rempli; a text of 5 device units or less
  // is drawn as a grey box of its extent. Positions stay fractional. Leaves
  // g's font and size at Font and the device size; g's bold, italic and
  // underline are as they were.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  void DoARempli(bool filled) override { Rempli = filled; }
  void DoACFond(std::int64_t colour) override { CFond = colour; }
  void DoACLine(std::int64_t colour) override { CLine = colour; }
  void DoAOption2(std::int64_t value) override { Option2 = value; }
  void DoAOption1(std::int64_t value) override { Option1 = value; }
  void DoAFont(const std::string& font) override { Font = font; }
  void DoAEp_Trait(double size) override { Ep_Trait = size; }
  // About the origin; with the size flag the size becomes the mean factor
  // times the size. Redrawn whatever the flag.
  void DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
               bool size) override;
  // Carries the box about (cx, cy) without turning it and adds the angle to
  // RotAngle. The caller calls Min_Max.
  void DoRotate(double cx, double cy, double angle) override;
  // The box is mirrored as a box; the glyphs and RotAngle are not. The
  // vertical mirror puts the box's bottom (one line height below the top)
  // where the top goes, so that mirroring twice gives the text back.
  void DoMirrorV(double y0) override;
  void DoMirrorH(double x0) override;
  // Left and top at LPoints[0], right at LPoints[1].x, bottom one line
  // height (plain style) below the top.
  void DoMin_Max() override;
  double DoLongueur_Objet(double factor) const override;
  // Record "5": 16 lines, 17 when grouped.
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // Snaps to a corner of the top-to-baseline box (not the one being
  // dragged): top left, baseline right, baseline left, top right.
  bool DoExtremite_Near(double tol) override;
  void DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom,
                 bool redraw) override;
  // As Clic_On with tolerance 3; a hit also selects the text.
  bool DoClic_OnText(double x, double y) override;
  // Unrotated: the box widened by tol. Rotated: the top-to-baseline box
  // turned about the middle of its baseline, widened by tol.
  bool DoClic_On(double x, double y, double tol) override;
  bool DoCentre_Near(double tol) override;

 private:
  bool touches(double x, double y, double tol) const;
};
