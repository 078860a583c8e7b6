/*
 * Reads a composed document back as paper geometry: text boxes from its strings, strokes from its
 * lines, polygons and box-shaped outlines, and the union of object boxes over an index range. Both
 * tests shrink the inside by kTouch, so that touching never counts as crossing or overlapping.
 */
#include "output/sheet/sheet_check.hpp"

#include <algorithm>

#include "drawing/document/wdessin.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_string.hpp"

namespace sheet {
namespace {

// Closer than this to a box's edge is on the edge: what the rounding of
// positions to whole points leaves of a touch.
constexpr double kTouch = 0.01;

// Clamps `to` to the list size; a `from` at or past that end yields nothing.
std::size_t endOf(const WDessin& d, std::size_t to) { return std::min(to, d.Liste_Objet.size()); }

// Four strokes round the box (top, right, bottom, left), each carrying object index i.
void boxEdges(std::size_t i, double l, double t, double r, double b, std::vector<Stroke>& out) {
  out.push_back({i, l, t, r, t});
  out.push_back({i, r, t, r, b});
  out.push_back({i, r, b, l, b});
  out.push_back({i, l, b, l, t});
}

// The part of the segment p + u (q - p), u in [0, 1], inside the slab
// lo < x < hi (Liang-Barsky, one axis).
bool clip(double p, double q, double lo, double hi, double& u0, double& u1) {
  // u0 and u1 arrive holding what an earlier axis kept and leave narrowed to this slab too; for
  // example p 0, q 10 and a slab from 2 to 4 keep u from 0.2 to 0.4.
  const double dp = q - p;
  // A segment parallel to the slab is wholly in or wholly out, so u0 and u1 stay as they are.
  if (dp == 0) return p > lo && p < hi;
  double a = (lo - p) / dp, b = (hi - p) / dp;
  if (a > b) std::swap(a, b);
  u0 = std::max(u0, a);
  u1 = std::min(u1, b);
  return u0 < u1;
}

}  // namespace

std::vector<TextBox> textBoxes(const WDessin& d, std::size_t from, std::size_t to) {
  std::vector<TextBox> out;
  // Only string objects with text count; the box comes from their first two points and the size
  // from Ep_Trait.
  for (std::size_t i = from; i < endOf(d, to); ++i)
    if (const auto* s = dynamic_cast<const Objet_String*>(d.Liste_Objet[i].get()); s && !s->Texte.empty())
      out.push_back({i, s->Texte, {s->LPoints[0].x, s->LPoints[0].y, s->LPoints[1].x, s->LPoints[1].y}, s->Ep_Trait});
  return out;
}

std::vector<Stroke> strokes(const WDessin& d, std::size_t from, std::size_t to) {
  std::vector<Stroke> out;
  for (std::size_t i = from; i < endOf(d, to); ++i) {
    const Objet_Dessin* o = d.Liste_Objet[i].get();
    const auto& p = o->LPoints;
    if (dynamic_cast<const Objet_Line*>(o)) {
      out.push_back({i, p[0].x, p[0].y, p[1].x, p[1].y});
    } else if (dynamic_cast<const Objet_Polygon*>(o)) {
      // The modulo joins the last point to the first, so n points give n strokes.
      for (std::size_t k = 0; k < p.size(); ++k) {
        const Point& a = p[k];
        const Point& b = p[(k + 1) % p.size()];
        out.push_back({i, a.x, a.y, b.x, b.y});
      }
    } else if (dynamic_cast<const Objet_Rect*>(o) || dynamic_cast<const Objet_RRect*>(o) ||
               dynamic_cast<const Objet_Oval*>(o)) {
      // Min and max order the corners, whichever way the two points were stored.
      boxEdges(i, std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x),
               std::max(p[0].y, p[1].y), out);
    }
  }
  return out;
}

Box united(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool extent(const WDessin& d, std::size_t from, std::size_t to, Box& out) {
  bool any = false;
  for (std::size_t i = from; i < endOf(d, to); ++i) {
    const Objet_Dessin& o = *d.Liste_Objet[i];
    const Box b{o.Min_x, o.Min_y, o.Max_x, o.Max_y};
    out = any ? united(out, b) : b;
    any = true;
  }
  return any;
}

bool crosses(const Stroke& s, const Box& b) {
  // For example, a stroke at y 5 from x 0 to 10 crosses a box spanning x 2 to 8 and y 0 to 10, but
  // not one whose top is at 5.
  double u0 = 0, u1 = 1;
  return clip(s.x1, s.x2, b.left + kTouch, b.right - kTouch, u0, u1) &&
         clip(s.y1, s.y2, b.top + kTouch, b.bottom - kTouch, u0, u1);
}

bool overlap(const Box& a, const Box& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left) > kTouch &&
         std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kTouch;
}

}  // namespace sheet
