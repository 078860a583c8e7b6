#pragma once
// A rectangle with sides parallel to the page, given by two opposite corners
// (Objet_4Poignees), with a line style and an optional fill. The selection
// frame of every drawing document is a dashed rectangle too.
#include "drawing/objects/objet_4poignees.hpp"
#include "drawing/objects/styled_object.hpp"

class Objet_Rect : public StyledObject<Objet_4Poignees> {
 public:
  ObjectType Type() const override { return ObjectType::Rect; }

  // The fill (the bounding box in CFond) first, then the outline in CLine,
  // where the context's colour is left: four edges run clockwise from the
  // top-left corner, one-pixel lines below a pen width of 2 pixels, above it
  // bands of the pen width mitred at the corners, solid or dashed with one
  // dash phase round the whole outline.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  // Record "2".
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // The corner snap (box::cornerNear).
  bool DoExtremite_Near(double tol) override;
  // Anywhere in the box widened by tol when filled; otherwise only closer
  // than tol to a side, measured inwards (strict).
  bool DoClic_On(double x, double y, double tol) override;
};
