#include "drawing/edit/cloning.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_picture.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_string.hpp"
#include "drawing/objects/objet_texture.hpp"

namespace {

// Points first..last of the source, each a value of the copy's own. The copy
// keeps the length it has when last is below it (lines, boxes and texts
// start with the two points they copy).
void copyPoints(Objet_Dessin& copy, const Objet_Dessin& source, std::int64_t last) {
  if (last + 1 > static_cast<std::int64_t>(copy.LPoints.size()))
    copy.LPoints.resize(static_cast<std::size_t>(last + 1));
  for (std::int64_t i = 0; i <= last; ++i) Element(copy.LPoints, i) = Element(source.LPoints, i);
}

// The whole vertex list of a polygon or spline, however long.
void copyVertices(Objet_Dessin& copy, const Objet_Dessin& source) {
  copy.LPoints.assign(source.LPoints.size(), Point{});
  copyPoints(copy, source, static_cast<std::int64_t>(source.LPoints.size()) - 1);
}

// Only a source drawn dashed hands on its pattern: a solid source's leftover
// pattern is not part of what it looks like.
template <class T>
void copyDashPattern(T& copy, const T& source) {
  if (!source.IsPointille) return;
  if (!source.SPointille) throw Error_Crash::NilObjectException("dashed object without a dash pattern");
  copy.IsPointille = true;
  copy.SPointille.emplace();
  copy.SPointille->de1 = source.SPointille->de1;
  copy.SPointille->dl1 = source.SPointille->dl1;
  copy.SPointille->de2 = source.SPointille->de2;
  copy.SPointille->dl2 = source.SPointille->dl2;
}

// The copy joins the source's own group only, not the groups that hold it.
void copyGroup(Objet_Dessin& copy, const Objet_Dessin& source) {
  if (!source.IsGrouped) return;
  copy.IsGrouped = true;
  Element(copy.Num_Group, 0) = Element(source.Num_Group, 0);
}

// A copy is never being dragged, whatever the source's handle state.
void clearHandle(Objet_Dessin& copy) {
  copy.Modif = false;
  copy.x_modif = -1;
  copy.y_modif = -1;
}

// The style shared by the rectangle, oval, rounded rectangle, arc, polygon
// and spline.
template <class T>
void copyShapeStyle(T& copy, const T& source) {
  copy.Ep_Trait = source.Ep_Trait;
  copy.Rempli = source.Rempli;
  copy.Ech_Obj = source.Ech_Obj;
  copy.CLine = source.CLine;
  copy.CFond = source.CFond;
}

std::unique_ptr<Objet_Dessin> copyLine(const Objet_Line& s) {
  auto c = std::make_unique<Objet_Line>();
  c->Ep_Trait = s.Ep_Trait;
  c->Ech_Obj = s.Ech_Obj;
  copyPoints(*c, s, 1);
  copyDashPattern(*c, s);
  if (s.Fleche) {
    TFleche& f = c->Fleche.emplace();
    f.Angle = s.Fleche->Angle;
    f.A_droite = s.Fleche->A_droite;
    f.A_gauche = s.Fleche->A_gauche;
    f.Longueur = s.Fleche->Longueur;
    f.Type = s.Fleche->Type;
  }
  copyGroup(*c, s);
  c->CLine = s.CLine;
  return c;
}

// Rectangles and ovals: two corners and the shape style.
template <class T>
std::unique_ptr<Objet_Dessin> copyBox(const T& s) {
  auto c = std::make_unique<T>();
  copyShapeStyle(*c, s);
  copyPoints(*c, s, 1);
  copyDashPattern(*c, s);
  copyGroup(*c, s);
  return c;
}

std::unique_ptr<Objet_Dessin> copyRRect(const Objet_RRect& s) {
  auto c = std::make_unique<Objet_RRect>();
  c->Diam1 = s.Diam1;
  c->Diam2 = s.Diam2;
  copyShapeStyle(*c, s);
  copyPoints(*c, s, 1);
  copyDashPattern(*c, s);
  copyGroup(*c, s);
  return c;
}

std::unique_ptr<Objet_Dessin> copyString(const Objet_String& s) {
  auto c = std::make_unique<Objet_String>();
  c->Ep_Trait = s.Ep_Trait;
  c->Font = s.Font;
  c->Option1 = s.Option1;
  c->Option2 = s.Option2;
  c->Rempli = s.Rempli;
  c->Texte = s.Texte;
  c->Ech_Obj = s.Ech_Obj;
  c->RotAngle = s.RotAngle;
  copyPoints(*c, s, 1);
  copyGroup(*c, s);
  c->CLine = s.CLine;
  c->CFond = s.CFond;
  return c;
}

// Option1 is the arc's own bookkeeping and stays at its start value.
std::unique_ptr<Objet_Dessin> copyArc(const Objet_Arc& s) {
  auto c = std::make_unique<Objet_Arc>();
  copyShapeStyle(*c, s);
  c->LPoints.resize(3);
  copyPoints(*c, s, 2);
  copyDashPattern(*c, s);
  copyGroup(*c, s);
  return c;
}

// Polygons and splines: every vertex. A spline's curve is not copied; the
// box computation rebuilds it from the copied vertices.
template <class T>
std::unique_ptr<Objet_Dessin> copyVertexShape(const T& s) {
  auto c = std::make_unique<T>();
  copyShapeStyle(*c, s);
  copyVertices(*c, s);
  copyDashPattern(*c, s);
  copyGroup(*c, s);
  return c;
}

std::unique_ptr<Objet_Dessin> copyTexture(const Objet_Texture& s) {
  auto c = std::make_unique<Objet_Texture>();
  c->Ep_Trait = s.Ep_Trait;
  c->Ech_Obj = s.Ech_Obj;
  copyPoints(*c, s, 1);
  const std::int64_t n = static_cast<std::int64_t>(s.Tabx.size()) - 1;
  c->Tabx.assign(s.Tabx.size(), 0.0);
  c->Taby.assign(s.Tabx.size(), 0.0);
  for (std::int64_t i = 0; i <= n; ++i) {
    Element(c->Tabx, i) = Element(s.Tabx, i);
    Element(c->Taby, i) = Element(s.Taby, i);
  }
  copyDashPattern(*c, s);
  copyGroup(*c, s);
  c->CLine = s.CLine;
  return c;
}

// The picture itself is shared: a copy shows the same image.
std::unique_ptr<Objet_Dessin> copyPicture(const Objet_Picture& s) {
  auto c = std::make_unique<Objet_Picture>();
  c->Ech_Obj = s.Ech_Obj;
  c->MPict = s.MPict;
  copyPoints(*c, s, 1);
  copyGroup(*c, s);
  c->Texte = s.Texte;
  return c;
}

// The source as the class its type names: a cast checked against the class
// hierarchy (std::bad_cast when it is not of that class), save for an object
// of exactly that class, which is most of them and needs no search.
template <class T>
const T& as(const Objet_Dessin& source) {
  if (typeid(source) == typeid(T)) return static_cast<const T&>(source);
  return dynamic_cast<const T&>(source);
}

// The copy of the source by its class's rule, before the closing steps.
std::unique_ptr<Objet_Dessin> copyByClass(const Objet_Dessin& source) {
  switch (source.Type()) {
    case ObjectType::Line:
      return copyLine(as<Objet_Line>(source));
    case ObjectType::Rect:
      return copyBox(as<Objet_Rect>(source));
    case ObjectType::RRect:
      return copyRRect(as<Objet_RRect>(source));
    case ObjectType::Oval:
      return copyBox(as<Objet_Oval>(source));
    case ObjectType::String:
      return copyString(as<Objet_String>(source));
    case ObjectType::Arc:
      return copyArc(as<Objet_Arc>(source));
    case ObjectType::Polygon:
      return copyVertexShape(as<Objet_Polygon>(source));
    case ObjectType::Spline:
      return copyVertexShape(as<Objet_Spline>(source));
    case ObjectType::Texture:
      return copyTexture(as<Objet_Texture>(source));
    case ObjectType::Picture:
      return copyPicture(as<Objet_Picture>(source));
    case ObjectType::None:
      break;
  }
  throw Error_Crash::NilObjectException("no copy rule for this object");
}

// Clone_Objet, with `reshape` applied to the copy just before its box is
// computed.
template <class Reshape>
void cloneReshaped(WDessin& d, std::int64_t index, Reshape&& reshape) {
  Error_Crash::Guard("WDessin:Clone_Objet", [&] {
    // The index must name an entry before the list grows: a copy of the
    // entry it is about to add would be a copy of nothing.
    if (index < 0 || index > d.Dim_Liste) throw Error_Crash::OutOfBoundsException("no object at this index");
    const Objet_Dessin* source = Element(d.Liste_Objet, index).get();
    if (source == nullptr) throw Error_Crash::NilObjectException("empty entry");

    std::unique_ptr<Objet_Dessin> copy = copyByClass(*source);
    clearHandle(*copy);
    copy->Num_Layer = source->Num_Layer;
    copy->Selected = source->Selected;
    reshape(*copy);
    copy->Min_Max();

    // Only a complete copy enters the list, as the new entry Dim_Liste; any
    // entries left past the old Dim_Liste are dropped first.
    d.Dim_Liste = d.Dim_Liste + 1;
    d.Liste_Objet.resize(static_cast<std::size_t>(d.Dim_Liste));
    d.Liste_Objet.push_back(std::move(copy));
  });
}

}  // namespace

void Clone_Objet(WDessin& d, std::int64_t index, bool) {
  cloneReshaped(d, index, [](Objet_Dessin&) {});
}

void cloneLinePiece(WDessin& d, std::int64_t index, const Point& start, const Point& end) {
  cloneReshaped(d, index, [&](Objet_Dessin& copy) {
    Element(copy.LPoints, 0) = start;
    Element(copy.LPoints, 1) = end;
  });
}
