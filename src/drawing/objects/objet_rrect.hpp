#pragma once
// A rectangle with sides parallel to the page whose corners are quarter
// ellipses Diam1 wide and Diam2 high (whole diameters, drawing units). It
// keeps its two corners as the four-handle box objects do (box::), and
// adds a fifth handle, the rounding handle, at the centre of the top-left
// corner arc (Min_x + Diam1/2, Min_y + Diam2/2), marked by x_modif = y_modif
// = 2. The diameters are stored as given; only the drawing limits the radii
// to half the box.
#include <cstdint>

#include "drawing/model/objet_dessin.hpp"
#include "drawing/objects/styled_object.hpp"

class Objet_RRect : public StyledObject<Objet_Dessin> {
 public:
  double Diam2 = 0;  // corner diameter along y
  double Diam1 = 0;  // corner diameter along x

  ObjectType Type() const override { return ObjectType::RRect; }

  // The fill (the context's rounded-rectangle fill with the stored
  // diameters, in CFond) first, then the outline in CLine, where the
  // context's colour is left: from the left end of the top edge clockwise,
  // edge and corner arc in turn, the arcs cut into as many equal steps as
  // keep each chord within 0.1 pixel of the arc; one-pixel lines below a pen
  // width of 2 pixels, bands of the pen width above, solid or dashed. A solid
  // one-pixel outline is one closed polygon, and so is a solid band whose
  // corner radii are at least half the pen; a dashed outline (and a band
  // round tighter corners) goes piece by piece.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  void DoMin_Max() override;
  // As the four-handle box, the diameters scaled with their axes.
  void DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
               bool redraw) override;
  void DoMirrorV(double y0) override;
  void DoMirrorH(double x0) override;
  double DoLongueur_Objet(double factor) const override;
  // Record "4".
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // The corner snap, then the rounding handle; the grabbed one passed over.
  bool DoExtremite_Near(double tol) override;
  void DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom,
                 bool redraw) override;
  // The four corners, then the rounding handle.
  bool DoClic_On_Poignees(double x, double y, double tol) override;
  bool DoClic_OnText(double x, double y) override;
  // Anywhere in the box widened by tol when filled; otherwise within tol
  // (strict) of one of the four straight edge lines.
  bool DoClic_On(double x, double y, double tol) override;
  bool DoCentre_Near(double tol) override;

 private:
  Point roundingHandle() const { return {Min_x + Diam1 / 2, Min_y + Diam2 / 2}; }
};
