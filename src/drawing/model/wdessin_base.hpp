#pragma once
// The part of a drawing document that the drawing objects reach through
// WDModule1().Activ_FDessin: objects never depend on the document class
// itself, only on these fields, which the document (WDessin) inherits.
#include <cstdint>

class DrawingDocumentBase {
 public:
  virtual ~DrawingDocumentBase() = default;
  DrawingDocumentBase(const DrawingDocumentBase&) = delete;
  DrawingDocumentBase& operator=(const DrawingDocumentBase&) = delete;

  // Thick lines and texture segments get round caps instead of square ends.
  bool RoundPen = false;
  // Number of the polygon or spline edge that the last click test of such an
  // object hit; the click tests write it, the construction lines read it.
  std::int64_t Ref_Perp_Poly = 0;

 protected:
  DrawingDocumentBase() = default;
};
