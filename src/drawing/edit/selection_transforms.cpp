#include "drawing/edit/selection_transforms.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/conversions.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "platform/graphics.hpp"

namespace {

// The selected object at list position k (1 to NbSelected) and its index.
std::int64_t selectedIndex(const WDessin& d, std::int64_t k) { return Element(d.Liste_Selected, k); }

Objet_Dessin& objectAt(WDessin& d, std::int64_t index) {
  Objet_Dessin* o = Element(d.Liste_Objet, index).get();
  if (o == nullptr) throw Error_Crash::NilObjectException("empty entry in the object list");
  return *o;
}

// The centre of the selection box, after Calcul_RectSelect has put it into
// the frame.
Point centreSelection(WDessin& d) {
  d.Calcul_RectSelect();
  const Objet_Dessin& frame = objectAt(d, 0);
  const Point& p0 = Element(frame.LPoints, 0);
  const Point& p1 = Element(frame.LPoints, 1);
  return {(p1.x + p0.x) / 2, (p1.y + p0.y) / 2};
}

std::int64_t firstGroup(const Objet_Dessin& o) { return Element(o.Num_Group, 0); }

// The centres of the groups met so far in one rotation, in the order their
// first members were met.
struct GroupCentre {
  std::int64_t group;
  Point centre;
};

// The centre of the joint box of the selected members of group g, taken
// before any of them turns. The box starts from the first member's own box,
// so a group lying at negative coordinates keeps its true centre.
Point groupCentre(WDessin& d, std::int64_t g) {
  bool first = true;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (std::int64_t j = 1; j <= d.NbSelected; ++j) {
    const Objet_Dessin& m = objectAt(d, selectedIndex(d, j));
    if (!m.IsGrouped || firstGroup(m) != g) continue;
    if (first) {
      minX = m.Min_x, minY = m.Min_y, maxX = m.Max_x, maxY = m.Max_y;
      first = false;
      continue;
    }
    if (m.Min_x < minX) minX = m.Min_x;
    if (m.Min_y < minY) minY = m.Min_y;
    if (m.Max_x > maxX) maxX = m.Max_x;
    if (m.Max_y > maxY) maxY = m.Max_y;
  }
  return {(minX + maxX) / 2, (minY + maxY) / 2};
}

Point objectCentre(WDessin& d, const Objet_Dessin& o, std::vector<GroupCentre>& table) {
  if (!o.IsGrouped) return {(o.Max_x + o.Min_x) / 2, (o.Max_y + o.Min_y) / 2};
  const std::int64_t g = firstGroup(o);
  for (const GroupCentre& row : table)
    if (row.group == g) return row.centre;
  table.push_back({g, groupCentre(d, g)});
  return table.back().centre;
}

// Replaces the shape at index k by a polygon when it has no turned form of
// its own. The polygon stays in the shape's group: a rotated group must not
// lose its box-shaped members.
void replaceUnturnable(WDessin& d, std::int64_t k) {
  const Objet_Dessin& o = objectAt(d, k);
  const bool grouped = o.IsGrouped;
  const std::int64_t g = firstGroup(o);
  switch (o.Type()) {
    case ObjectType::Rect:
      DoConvertRectToPolygon(d, k);
      break;
    case ObjectType::RRect:
      DoConvertRRectToPolygon(d, k);
      break;
    case ObjectType::Oval:
      if (o.Max_x - o.Min_x == o.Max_y - o.Min_y) return;  // a circle turns as itself
      DoConvertOvalToPolygon(d, k);
      break;
    default:
      return;
  }
  Objet_Dessin& polygon = objectAt(d, k);
  if (polygon.Type() != ObjectType::Polygon || !grouped) return;  // a shape that could not be converted
  polygon.IsGrouped = true;
  Element(polygon.Num_Group, 0) = g;
}

}  // namespace

void Liste_Move(WDessin& d, double dx, double dy, bool redraw) {
  Error_Crash::Guard("WDessin:Liste_move", [&] {
    // A NaN or infinite coordinate would spread to every later edit and to
    // the file.
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    // Only a drawing target for the objects that redraw; never shown.
    auto picture = platform::newPicture(d.Canvas1().width(), d.Canvas1().height(), 16);
    for (std::int64_t i = 1; i <= d.NbSelected; ++i)
      objectAt(d, selectedIndex(d, i)).Deplace(dx, dy, picture->graphics(), d.deltax, d.deltay, d.Coef_Zoom, redraw);
  });
}

void DoMirrorH(WDessin& d) {
  Error_Crash::Guard("WDessin:DoMirrorH", [&] {
    const double x0 = centreSelection(d).x;
    for (std::int64_t i = 1; i <= d.NbSelected; ++i) objectAt(d, selectedIndex(d, i)).MirrorH(x0);
  });
}

void DoMirrorV(WDessin& d) {
  Error_Crash::Guard("WDessin:DoMirrorV", [&] {
    const double y0 = centreSelection(d).y;
    for (std::int64_t i = 1; i <= d.NbSelected; ++i) objectAt(d, selectedIndex(d, i)).MirrorV(y0);
  });
}

void DoRotate(WDessin& d, double angle, bool, bool wholeSelection) {
  Error_Crash::Guard("WDessin:DoRotate", [&] {
    if (!std::isfinite(angle)) return;
    Point centre;
    if (wholeSelection) centre = centreSelection(d);
    std::vector<GroupCentre> table;
    for (std::int64_t j = 1; j <= d.NbSelected; ++j) {
      const std::int64_t k = selectedIndex(d, j);
      // Taken from the shape before it is replaced, and for a group before
      // any member has turned.
      if (!wholeSelection) centre = objectCentre(d, objectAt(d, k), table);
      replaceUnturnable(d, k);
      Objet_Dessin& o = objectAt(d, k);
      o.Rotate(centre.x, centre.y, angle);
      o.Min_Max();
    }
  });
}
