#pragma once
// An ellipse with axes parallel to the page: the one inscribed in the box of
// its two corners (Objet_4Poignees), centred in the box with half its width
// and half its height as semi-axes. Its point at parameter t (radians) is
// (cx + rx·cos t, cy + ry·sin t): t = 0 is the rightmost point and growing t
// turns clockwise on the page (y grows downwards).
#include <cstdint>

#include "drawing/objects/objet_4poignees.hpp"
#include "drawing/objects/styled_object.hpp"

class Objet_Oval : public StyledObject<Objet_4Poignees> {
 public:
  ObjectType Type() const override { return ObjectType::Oval; }

  // The fill (the context's own ellipse fill over the box, in CFond) first,
  // then the outline in CLine, where the context's colour is left: chords
  // from the rightmost point clockwise, each within 0.1 pixel of a circle of
  // the larger semi-axis, as one-pixel lines below a pen width of 2 pixels
  // and as bands of the pen width above, solid or dashed.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  // Turns the box about (cx, cy) by angle radians (clockwise on the page): a
  // circle moves with its centre, any other box turns its two corners. The
  // caller calls Min_Max. Errors pass to the caller.
  void DoRotate(double cx, double cy, double angle) override;
  // Record "3".
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // Snap to the first of the top, bottom, left and right middles of the box
  // (where the ellipse touches it) within the squared tolerance.
  bool DoExtremite_Near(double tol) override;
  // Near the outline by the ellipse equation (anywhere inside when filled);
  // a selected oval is also hit on its corner handles.
  bool DoClic_On(double x, double y, double tol) override;
};
