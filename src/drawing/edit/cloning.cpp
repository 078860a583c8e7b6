#include "drawing/edit/cloning.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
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
void copiePoints(Objet_Dessin& copie, const Objet_Dessin& source, std::int64_t last) {
  if (last + 1 > static_cast<std::int64_t>(copie.LPoints.size()))
    copie.LPoints.resize(static_cast<std::size_t>(last + 1));
  for (std::int64_t i = 0; i <= last; ++i) Element(copie.LPoints, i) = Element(source.LPoints, i);
}

// The whole vertex list of a polygon or spline, however long.
void copieSommets(Objet_Dessin& copie, const Objet_Dessin& source) {
  copie.LPoints.assign(source.LPoints.size(), Point{});
  copiePoints(copie, source, static_cast<std::int64_t>(source.LPoints.size()) - 1);
}

// Only a source drawn dashed hands on its pattern: a solid source's leftover
// pattern is not part of what it looks like.
template <class T>
void copiePointille(T& copie, const T& source) {
  if (!source.IsPointille) return;
  if (!source.SPointille) throw Error_Crash::NilObjectException("dashed object without a dash pattern");
  copie.IsPointille = true;
  copie.SPointille.emplace();
  copie.SPointille->de1 = source.SPointille->de1;
  copie.SPointille->dl1 = source.SPointille->dl1;
  copie.SPointille->de2 = source.SPointille->de2;
  copie.SPointille->dl2 = source.SPointille->dl2;
}

// The copy joins the source's own group only, not the groups that hold it.
void copieGroupe(Objet_Dessin& copie, const Objet_Dessin& source) {
  if (!source.IsGrouped) return;
  copie.IsGrouped = true;
  Element(copie.Num_Group, 0) = Element(source.Num_Group, 0);
}

// A copy is never being dragged, whatever the source's handle state.
void sansPoignee(Objet_Dessin& copie) {
  copie.Modif = false;
  copie.x_modif = -1;
  copie.y_modif = -1;
}

// The style shared by the rectangle, oval, rounded rectangle, arc, polygon
// and spline.
template <class T>
void copieStyle(T& copie, const T& source) {
  copie.Ep_Trait = source.Ep_Trait;
  copie.Rempli = source.Rempli;
  copie.Ech_Obj = source.Ech_Obj;
  copie.CLine = source.CLine;
  copie.CFond = source.CFond;
}

std::unique_ptr<Objet_Dessin> copieLine(const Objet_Line& s) {
  auto c = std::make_unique<Objet_Line>();
  c->Ep_Trait = s.Ep_Trait;
  c->Ech_Obj = s.Ech_Obj;
  copiePoints(*c, s, 1);
  copiePointille(*c, s);
  if (s.Fleche) {
    TFleche& f = c->Fleche.emplace();
    f.Angle = s.Fleche->Angle;
    f.A_droite = s.Fleche->A_droite;
    f.A_gauche = s.Fleche->A_gauche;
    f.Longueur = s.Fleche->Longueur;
    f.Type = s.Fleche->Type;
  }
  copieGroupe(*c, s);
  c->CLine = s.CLine;
  return c;
}

// Rectangles and ovals: two corners and the shape style.
template <class T>
std::unique_ptr<Objet_Dessin> copieBoite(const T& s) {
  auto c = std::make_unique<T>();
  copieStyle(*c, s);
  copiePoints(*c, s, 1);
  copiePointille(*c, s);
  copieGroupe(*c, s);
  return c;
}

std::unique_ptr<Objet_Dessin> copieRRect(const Objet_RRect& s) {
  auto c = std::make_unique<Objet_RRect>();
  c->Diam1 = s.Diam1;
  c->Diam2 = s.Diam2;
  copieStyle(*c, s);
  copiePoints(*c, s, 1);
  copiePointille(*c, s);
  copieGroupe(*c, s);
  return c;
}

std::unique_ptr<Objet_Dessin> copieString(const Objet_String& s) {
  auto c = std::make_unique<Objet_String>();
  c->Ep_Trait = s.Ep_Trait;
  c->Font = s.Font;
  c->Option1 = s.Option1;
  c->Option2 = s.Option2;
  c->Rempli = s.Rempli;
  c->Texte = s.Texte;
  c->Ech_Obj = s.Ech_Obj;
  c->RotAngle = s.RotAngle;
  copiePoints(*c, s, 1);
  copieGroupe(*c, s);
  c->CLine = s.CLine;
  c->CFond = s.CFond;
  return c;
}

// Option1 is the arc's own bookkeeping and stays at its start value.
std::unique_ptr<Objet_Dessin> copieArc(const Objet_Arc& s) {
  auto c = std::make_unique<Objet_Arc>();
  copieStyle(*c, s);
  c->LPoints.resize(3);
  copiePoints(*c, s, 2);
  copiePointille(*c, s);
  copieGroupe(*c, s);
  return c;
}

// Polygons and splines: every vertex. A spline's curve is not copied; the
// box computation rebuilds it from the copied vertices.
template <class T>
std::unique_ptr<Objet_Dessin> copieSommetsStyle(const T& s) {
  auto c = std::make_unique<T>();
  copieStyle(*c, s);
  copieSommets(*c, s);
  copiePointille(*c, s);
  copieGroupe(*c, s);
  return c;
}

std::unique_ptr<Objet_Dessin> copieTexture(const Objet_Texture& s) {
  auto c = std::make_unique<Objet_Texture>();
  c->Ep_Trait = s.Ep_Trait;
  c->Ech_Obj = s.Ech_Obj;
  copiePoints(*c, s, 1);
  const std::int64_t n = static_cast<std::int64_t>(s.Tabx.size()) - 1;
  c->Tabx.assign(s.Tabx.size(), 0.0);
  c->Taby.assign(s.Tabx.size(), 0.0);
  for (std::int64_t i = 0; i <= n; ++i) {
    Element(c->Tabx, i) = Element(s.Tabx, i);
    Element(c->Taby, i) = Element(s.Taby, i);
  }
  copiePointille(*c, s);
  copieGroupe(*c, s);
  c->CLine = s.CLine;
  return c;
}

// The picture itself is shared: a copy shows the same image.
std::unique_ptr<Objet_Dessin> copiePicture(const Objet_Picture& s) {
  auto c = std::make_unique<Objet_Picture>();
  c->Ech_Obj = s.Ech_Obj;
  c->MPict = s.MPict;
  copiePoints(*c, s, 1);
  copieGroupe(*c, s);
  c->Texte = s.Texte;
  return c;
}

// The copy of the source by its class's rule, before the closing steps.
std::unique_ptr<Objet_Dessin> copieSelonClasse(const Objet_Dessin& source) {
  switch (source.Type()) {
    case TypeObjet::Line:
      return copieLine(dynamic_cast<const Objet_Line&>(source));
    case TypeObjet::Rect:
      return copieBoite(dynamic_cast<const Objet_Rect&>(source));
    case TypeObjet::RRect:
      return copieRRect(dynamic_cast<const Objet_RRect&>(source));
    case TypeObjet::Oval:
      return copieBoite(dynamic_cast<const Objet_Oval&>(source));
    case TypeObjet::String:
      return copieString(dynamic_cast<const Objet_String&>(source));
    case TypeObjet::Arc:
      return copieArc(dynamic_cast<const Objet_Arc&>(source));
    case TypeObjet::Polygon:
      return copieSommetsStyle(dynamic_cast<const Objet_Polygon&>(source));
    case TypeObjet::Spline:
      return copieSommetsStyle(dynamic_cast<const Objet_Spline&>(source));
    case TypeObjet::Texture:
      return copieTexture(dynamic_cast<const Objet_Texture&>(source));
    case TypeObjet::Picture:
      return copiePicture(dynamic_cast<const Objet_Picture&>(source));
    case TypeObjet::None:
      break;
  }
  throw Error_Crash::NilObjectException("no copy rule for this object");
}

}  // namespace

void Clone_Objet(WDessin& d, std::int64_t index, bool) {
  Error_Crash::Guard("WDessin:Clone_Objet", [&] {
    // The index must name an entry before the list grows: a copy of the
    // entry it is about to add would be a copy of nothing.
    if (index < 0 || index > d.Dim_Liste) throw Error_Crash::OutOfBoundsException("no object at this index");
    const Objet_Dessin* source = Element(d.Liste_Objet, index).get();
    if (source == nullptr) throw Error_Crash::NilObjectException("empty entry");

    std::unique_ptr<Objet_Dessin> copie = copieSelonClasse(*source);
    sansPoignee(*copie);
    copie->Num_Layer = source->Num_Layer;
    copie->Selected = source->Selected;
    copie->Min_Max();

    // Only a complete copy enters the list.
    d.Dim_Liste = d.Dim_Liste + 1;
    d.Liste_Objet.resize(static_cast<std::size_t>(d.Dim_Liste + 1));
    Element(d.Liste_Objet, d.Dim_Liste) = std::move(copie);
  });
}
