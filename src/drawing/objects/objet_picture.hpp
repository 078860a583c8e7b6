#pragma once
// A raster picture placed in the box of two opposite corners
// (Objet_4Poignees) and stretched to fill it. It has no line or fill style:
// the style setters change nothing, it is never dashed, and it draws no
// outline. Rotation leaves it as it is.
#include <cstdint>
#include <memory>
#include <string>

#include "drawing/objects/objet_4poignees.hpp"
#include "platform/graphics.hpp"

class Objet_Picture : public Objet_4Poignees {
 public:
  // The picture shown; shared with the copies of the object and never
  // changed by it. The document refuses to place an empty one.
  std::shared_ptr<platform::Picture> MPict;
  // Carried with the object and its copies; nothing reads it.
  std::string Texte;

  TypeObjet Type() const override { return TypeObjet::Picture; }

  // The whole picture scaled into the box at this view, the destination
  // left unrounded: nothing else, no frame, the aspect ratio not kept.
  void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) override;

 protected:
  bool DoRIsPointille() const override { return false; }
  // Record "6", the picture as PNG in Base64 lines of 76 characters.
  void DoFichier_Texte2(platform::TextOutputStream& stream) override;
  // The corner snap (boite::CornerNear).
  bool DoExtremite_Near(double tol) override;
  // Anywhere in the box widened by tol.
  bool DoClic_On(double x, double y, double tol) override;
};
