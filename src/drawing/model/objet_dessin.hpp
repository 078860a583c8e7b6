#pragma once
// The base of every drawing object: the state all objects share and the
// fixed set of operations through which the rest of the program handles an
// object without knowing its class.
//
// Units: drawing units (points of 1/72 inch), y growing downwards. A view is
// a graphics context, an x and a y offset (whole drawing units) and a zoom
// (device pixels per drawing unit): the drawing point (x, y) lies at the
// device position ((x + x offset) × zoom, (y + y offset) × zoom).
//
// The public operations are not virtual. Ten are coded here; Dessine is the
// one an object class overrides; every other operation calls its protected
// hook (DoMin_Max for Min_Max, ...), which a class overrides to supply its
// behaviour. A hook that no class overrides keeps the default given below.
// The hook-calling operations, the alignments and Dessine let errors pass to
// their caller; the others hand runtime errors to Error_Crash::Crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/model/inline_vector.hpp"
#include "drawing/model/object_memory.hpp"
#include "drawing/model/object_type.hpp"
#include "drawing/model/records.hpp"
#include "drawing/model/styles.hpp"
#include "platform/graphics.hpp"
#include "platform/text.hpp"

class Objet_Dessin {
 public:
  Objet_Dessin() = default;
  virtual ~Objet_Dessin() = default;

  // Objects made with new, of every class, take their memory from the
  // drawing objects' own store, which keeps the memory of dropped objects
  // for the next ones.
  static void* operator new(std::size_t size) { return object_memory::allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { object_memory::release(block, size); }

  // Drawing scale in force when the object was made.
  double Ech_Obj = 0;
  bool IsGrouped = false;
  // The defining points; each class gives them their meaning and may use
  // more than the two a new object has. Two are held inside the object.
  InlineVector<Point, 2> LPoints = InlineVector<Point, 2>(2);
  // The bounding box as Min_Max last computed it; the zero box at the origin
  // until then.
  double Max_x = 0;
  double Max_y = 0;
  double Min_x = 0;
  double Min_y = 0;
  // The last handle hit test grabbed a handle of this object.
  bool Modif = false;
  // Group numbers; entry 0 identifies the object's group. One is held
  // inside the object.
  InlineVector<std::int64_t, 1> Num_Group = InlineVector<std::int64_t, 1>(1, 0);
  std::int64_t Num_Layer = 0;  // index in the document's layer list
  bool Selected = false;
  // Index in LPoints of the point whose x (y) the grabbed handle moves; -1
  // when none is grabbed (the handle tests set them before they search).
  std::int64_t x_modif = 0;
  std::int64_t y_modif = 0;

  // ---- coded here ----
  // Whether (x, y) lies in the bounding box widened by tol, edges included.
  bool Test_PtInObjet(double x, double y, double tol) const;
  // Whether the box meets the visible area from (-xoff, -yoff) to (right,
  // bottom), edges included: false when entirely left, above, right or below.
  bool ObjetADessiner(std::int64_t xoff, std::int64_t yoff, double right, double bottom) const;
  // Whether the box is a single point (exact comparison).
  bool Taille_Nulle() const;
  // Move the object (through Deplace, redraw on) so that the named edge or
  // centre of its box lies at value.
  void AlignLeft(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom);
  void AlignRight(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom);
  void AlignHcenter(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom);
  void AlignTop(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom);
  void AlignBottom(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom);
  void AlignVcenter(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom);
  // Fills the segment (x1, y1)-(x2, y2), in device pixels, as a quadrilateral
  // as thick as the mean of g's pen width and height, each end optionally
  // lengthened by half that thickness; corners truncated toward zero. The
  // pen is 1 × 1 while it fills and then restored. A segment of length zero
  // draws nothing (its direction is undefined).
  void Dessine_Line(platform::Graphics& g, double x1, double y1, double x2, double y2, bool extendStart,
                    bool extendEnd);

  // Which of the ten classes the object belongs to; each class answers its
  // own (the selection frame, a rectangle, answers Rect).
  virtual ObjectType Type() const { return ObjectType::None; }

  // ---- the one operation a class overrides ----
  virtual void Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom);

  // ---- operations that call the class's hook ----
  void Efface(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
    DoEfface(g, xoff, yoff, zoom);
  }
  // Snap tests against Geometrie().M_x, M_y, which a hook that answers true
  // overwrites with the centre or end point found.
  bool Centre_Near(double tol) { return DoCentre_Near(tol); }
  bool Extremite_Near(double tol) { return DoExtremite_Near(tol); }
  bool Clic_On(double x, double y, double tol) { return DoClic_On(x, y, tol); }
  bool Clic_OnText(double x, double y) { return DoClic_OnText(x, y); }
  bool Clic_On_Poignees(double x, double y, double tol) { return DoClic_On_Poignees(x, y, tol); }
  // Moves by (dx, dy) drawing units and draws the object in the view when
  // redraw is true.
  void Deplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom,
               bool redraw) {
    DoDeplace(dx, dy, g, xoff, yoff, zoom, redraw);
  }
  void Efface_Poignees(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
    DoEfface_Poignees(g, xoff, yoff, zoom);
  }
  void Fichier_Texte2(platform::TextOutputStream& stream) { DoFichier_Texte2(stream); }
  // The object's length times factor (1: drawing units; a zoom: pixels).
  double Longueur_Objet(double factor) const { return DoLongueur_Objet(factor); }
  void Min_Max() { DoMin_Max(); }
  void MirrorH(double x0) { DoMirrorH(x0); }
  void MirrorV(double y0) { DoMirrorV(y0); }
  // Rotation about (cx, cy) by angle radians, from +x towards +y (clockwise
  // on the page). The caller calls Min_Max afterwards.
  void Rotate(double cx, double cy, double angle) { DoRotate(cx, cy, angle); }
  void Scale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
             bool redraw) {
    DoScale(g, xoff, yoff, zoom, sx, sy, redraw);
  }
  void AEp_Trait(double width) { DoAEp_Trait(width); }
  void AFont(const std::string& font) { DoAFont(font); }
  void AOption1(std::int64_t value) { DoAOption1(value); }
  void AOption2(std::int64_t value) { DoAOption2(value); }
  void ACLine(std::int64_t colour) { DoACLine(colour); }  // palette index
  void ACFond(std::int64_t colour) { DoACFond(colour); }  // palette index
  void ARempli(bool filled) { DoARempli(filled); }
  void AISPointille(bool dashed, double dl1, double de1, double dl2, double de2) {
    DoAISPointille(dashed, dl1, de1, dl2, de2);
  }
  bool RIsPointille() const { return DoRIsPointille(); }
  // The object's dash pattern; null when the class has none.
  TPointille* RSPointille() { return DoRSPointille(); }

 protected:
  // Each class copies its own objects (the document's cloning decides what a
  // copy shares); the base is never copied on its own.
  Objet_Dessin(const Objet_Dessin&) = default;
  Objet_Dessin& operator=(const Objet_Dessin&) = default;

  // The hooks, with the result of an object whose class does not handle
  // the event. Each has the arguments and result of its operation.
  virtual bool DoCentre_Near(double) { return false; }
  virtual bool DoClic_On(double, double, double) { return false; }
  virtual bool DoClic_OnText(double, double) { return false; }
  virtual bool DoClic_On_Poignees(double, double, double) { return false; }
  virtual void DoDeplace(double, double, platform::Graphics&, std::int64_t, std::int64_t, double, bool) {}
  virtual void DoEfface_Poignees(platform::Graphics&, std::int64_t, std::int64_t, double) {}
  virtual bool DoExtremite_Near(double) { return false; }
  virtual void DoFichier_Texte2(platform::TextOutputStream&) {}
  virtual double DoLongueur_Objet(double) const { return 0; }
  virtual void DoMin_Max() {}
  virtual void DoMirrorH(double) {}
  virtual void DoMirrorV(double) {}
  virtual void DoRotate(double, double, double) {}
  virtual void DoScale(platform::Graphics&, std::int64_t, std::int64_t, double, double, double, bool) {}
  virtual void DoAEp_Trait(double) {}
  virtual void DoAFont(const std::string&) {}
  virtual void DoAOption1(std::int64_t) {}
  virtual void DoAOption2(std::int64_t) {}
  virtual void DoACLine(std::int64_t) {}
  virtual void DoACFond(std::int64_t) {}
  virtual void DoARempli(bool) {}
  virtual void DoAISPointille(bool, double, double, double, double) {}
  virtual void DoEfface(platform::Graphics&, std::int64_t, std::int64_t, double) {}
  virtual bool DoRIsPointille() const { return false; }
  virtual TPointille* DoRSPointille() { return nullptr; }
};
