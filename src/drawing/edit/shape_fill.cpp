#include "drawing/edit/shape_fill.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/cloning.hpp"
#include "drawing/edit/conversions.hpp"
#include "drawing/edit/segment_clipping.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_in_region.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_texture.hpp"

namespace fill_detail {

Objet_Dessin& objectAt(WDessin& d, std::int64_t index) {
  const auto& object = Element(d.Liste_Objet, index);
  if (!object) throw Error_Crash::NilObjectException();
  return *object;
}

void selectAlone(WDessin& d, std::int64_t index) {
  objectAt(d, index).Selected = true;
  d.NbSelected = 1;
  d.Liste_Selected.assign({0, index});
}

void deselectAlone(WDessin& d, std::int64_t index) {
  objectAt(d, index).Selected = false;
  d.NbSelected = 0;
  d.Liste_Selected.assign(1, 0);
}

namespace {

// Rounded rectangles reach the shape list only as their polygons; they count
// as closed, and as their box when containing, should one ever get there.
bool isClosedKind(const std::string& tag) {
  return tag == "O_Rect" || tag == "O_Oval" || tag == "O_RRect" || tag == "O_Polygon" || tag == "O_Spline" ||
         tag == "O_Arc";
}

// Whether every coordinate of the shape, its points and its box, is a
// number. One that is not leaves it no inside: tiled over its box it cost
// minutes and kept nothing, and cut out of another shape's fill it turned
// the pieces into points that are not numbers.
bool finiteShape(const Objet_Dessin& s) {
  if (!std::isfinite(s.Min_x) || !std::isfinite(s.Min_y) || !std::isfinite(s.Max_x) || !std::isfinite(s.Max_y))
    return false;
  return std::all_of(s.LPoints.begin(), s.LPoints.end(),
                     [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// A closed shape the command fills and cuts out of the others; any other
// object is passed over.
bool isFillable(const Objet_Dessin& s, const std::string& tag) { return isClosedKind(tag) && finiteShape(s); }

// Whether s lies inside the region of t, by t's class; objects of other
// classes contain nothing.
bool liesInside(const Objet_Dessin& s, const Objet_Dessin& t) {
  switch (t.Type()) {
    case ObjectType::Rect:
    case ObjectType::RRect:
      return Objet_In_Rect(s, t);
    case ObjectType::Oval:
      return Objet_In_Oval(s, t);
    case ObjectType::Polygon:
      return Objet_In_Polygon(s, t);
    case ObjectType::Spline:
      return Objet_In_Spline(s, dynamic_cast<const Objet_Spline&>(t));
    case ObjectType::Arc:
      return Objet_In_Arc(s, t);
    default:
      return false;
  }
}

// Splits the selection: lines and rounded rectangles are replaced in it by
// copies appended to the document; every other selected object leaves the
// selection and joins the shape list, last position first.
std::vector<std::int64_t> takeSelection(WDessin& d) {
  std::vector<std::int64_t> shapes;
  std::vector<std::int64_t> copies{0};
  // Positions are visited from the last; the copies keep their positions'
  // order when the selection is rebuilt from them.
  std::vector<std::int64_t> copyAt(static_cast<std::size_t>(std::max<std::int64_t>(d.NbSelected, 0) + 1), 0);
  for (std::int64_t n = d.NbSelected; n >= 1; --n) {
    const std::int64_t j = Element(d.Liste_Selected, n);
    Objet_Dessin& o = objectAt(d, j);
    const ObjectType type = o.Type();
    if (type == ObjectType::Line || type == ObjectType::RRect) {
      const std::int64_t before = d.Dim_Liste;
      Clone_Objet(d, j, false);
      // A copy that could not be made has been reported: the object just
      // leaves the selection.
      o.Selected = false;
      if (d.Dim_Liste == before + 1) {
        objectAt(d, d.Dim_Liste).Selected = true;
        copyAt[static_cast<std::size_t>(n)] = d.Dim_Liste;
      }
    } else {
      shapes.push_back(j);
      o.Selected = false;
    }
  }
  for (std::size_t n = 1; n < copyAt.size(); ++n)
    if (copyAt[n] != 0) copies.push_back(copyAt[n]);
  d.Liste_Selected = std::move(copies);
  d.NbSelected = static_cast<std::int64_t>(d.Liste_Selected.size()) - 1;
  return shapes;
}

void clearSelection(WDessin& d) {
  for (std::int64_t n = 1; n <= d.NbSelected; ++n) objectAt(d, Element(d.Liste_Selected, n)).Selected = false;
  d.NbSelected = 0;
  d.Liste_Selected.assign(1, 0);
}

// The clipping calls of the command: each closed shape's calls against its
// own outline, and its pieces against every other shape cut out of it.
double clippingCalls(WDessin& d, const std::vector<std::int64_t>& shapes, const FillCounter& count) {
  std::vector<double> edges;
  std::vector<std::string> tags;
  double allEdges = 0;
  for (const std::int64_t i : shapes) {
    const Objet_Dessin& s = objectAt(d, i);
    tags.push_back(d.Return_Type_Objet(s));
    edges.push_back(finiteShape(s) ? ClipEdges(s, tags.back()) : 0);
    allEdges += edges.back();
  }
  double calls = 0;
  for (std::size_t m = 0; m < shapes.size(); ++m) {
    if (!isFillable(objectAt(d, shapes[m]), tags[m])) continue;
    const FillCount c = count(objectAt(d, shapes[m]), tags[m]);
    calls += c.ownCalls + c.pieces * (allEdges - edges[m]);
  }
  return calls;
}

// Stores the buffer, when it holds a whole segment, as a texture object on
// the active layer appended to the document; empties the buffer either way.
void storeTexture(WDessin& d) {
  std::vector<double> xs;
  std::vector<double> ys;
  if (!takeSegmentBuffer(xs, ys)) return;
  auto texture = std::make_unique<Objet_Texture>();
  texture->Ech_Obj = d.Echelle;
  texture->Num_Layer = d.Actif_Layer;
  const Layer& layer = Element(d.Tab_Layers, d.Actif_Layer);
  if (layer.Fl_Color) texture->CLine = layer.Couleur;
  texture->Tabx = std::move(xs);
  texture->Taby = std::move(ys);
  Objet_Texture& stored = *texture;
  ++d.Dim_Liste;
  d.Liste_Objet.resize(static_cast<std::size_t>(d.Dim_Liste + 1));
  d.Liste_Objet[static_cast<std::size_t>(d.Dim_Liste)] = std::move(texture);
  stored.Min_Max();
}

}  // namespace

double ClipEdges(const Objet_Dessin& shape, const std::string& tag) {
  if (tag == "O_Polygon") return static_cast<double>(shape.LPoints.size());
  if (tag == "O_Spline") return static_cast<double>(dynamic_cast<const Objet_Spline&>(shape).LocalPoints.size());
  return isClosedKind(tag) ? 1 : 0;
}

void FillSelectedShapes(WDessin& document, const FillShape& fill, const FillCounter& count) {
  WDessin& d = document;
  const std::int64_t oldLast = d.Dim_Liste;
  std::vector<std::int64_t> shapes = takeSelection(d);
  if (d.NbSelected > 0) DoConverttoPolygon(d);
  const std::int64_t conversionEnd = d.Dim_Liste;
  for (std::int64_t i = oldLast + 1; i <= conversionEnd; ++i) shapes.push_back(i);
  clearSelection(d);

  const bool tooMuch = !(clippingCalls(d, shapes, count) <= kMaxFillCalls);
  for (std::size_t m = 0; m < shapes.size() && !tooMuch; ++m) {
    d.NbSelected = 0;
    d.Liste_Selected.assign(1, 0);
    Objet_Dessin& s = objectAt(d, shapes[m]);
    const std::string tag = d.Return_Type_Objet(s);
    bool inside = !isFillable(s, tag);
    for (std::size_t o = 0; o < shapes.size() && !inside; ++o)
      if (o != m && finiteShape(objectAt(d, shapes[o]))) inside = liesInside(s, objectAt(d, shapes[o]));
    if (!inside) {
      fill(s, shapes[m], tag);
      for (std::size_t o = 0; o < shapes.size(); ++o) {
        if (o == m || !finiteShape(objectAt(d, shapes[o]))) continue;
        selectAlone(d, shapes[o]);
        CutTexturewithRO(d, true, false);
        deselectAlone(d, shapes[o]);
      }
    }
    storeTexture(d);
  }

  for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) objectAt(d, i).Selected = false;
  d.NbSelected = 0;
  d.Liste_Selected.assign(1, 0);
  for (std::int64_t i = conversionEnd; i > oldLast; --i) d.Delete_Objet(i);
}

}  // namespace fill_detail
