/*
 * Implements the box operations as free functions over any object's first two points, and the
 * Objet_4Poignees overrides that call them. Each geometric change edits the corners and then calls
 * Min_Max, which reorders the corners and refreshes the box. A handle click records the grabbed
 * corner in Modif, x_modif and y_modif; minMax keeps these naming the same geometric corner, and
 * cornerNear skips that corner. The snap helpers read the probe Geometrie().M_x, M_y and overwrite
 * it on a hit. All overrides except DoMin_Max run inside Error_Crash::Guard with their own label
 * and a fallback result.
 */
#include "drawing/objects/objet_4poignees.hpp"

#include <cmath>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"

namespace box {

namespace {

// Only 0 and 1 name corner points; -1, the value a click test leaves on a miss, stays as it is.
std::int64_t toggled(std::int64_t index) {
  if (index == 0) return 1;
  if (index == 1) return 0;
  return index;
}

}  // namespace

void minMax(Objet_Dessin& o) {
  Point& p0 = Element(o.LPoints, 0);
  Point& p1 = Element(o.LPoints, 1);
  // With corners at x 50 and 10, the x values become 10 and 50, Min_x 10 and Max_x 50. A grabbed
  // x_modif of 1 becomes 0, the point that now holds the dragged coordinate.
  if (p1.x < p0.x) {
    o.Min_x = p1.x;
    o.Max_x = p0.x;
    // Min and Max are stored before the points are overwritten, so the exchange needs no
    // temporary.
    p1.x = o.Max_x;
    p0.x = o.Min_x;
    o.x_modif = toggled(o.x_modif);
  } else {
    o.Min_x = p0.x;
    o.Max_x = p1.x;
  }
  if (p1.y < p0.y) {
    o.Min_y = p1.y;
    o.Max_y = p0.y;
    p1.y = o.Max_y;
    p0.y = o.Min_y;
    o.y_modif = toggled(o.y_modif);
  } else {
    o.Min_y = p0.y;
    o.Max_y = p1.y;
  }
}

void move(Objet_Dessin& o, double dx, double dy) {
  for (std::int64_t i = 0; i < 2; ++i) {
    Point& p = Element(o.LPoints, i);
    p.x = p.x + dx;
    p.y = p.y + dy;
  }
}

void scale(Objet_Dessin& o, double sx, double sy) {
  for (std::int64_t i = 0; i < 2; ++i) {
    Point& p = Element(o.LPoints, i);
    p.x = p.x * sx;
    p.y = p.y * sy;
  }
}

void mirrorH(Objet_Dessin& o, double x0) {
  for (std::int64_t i = 0; i < 2; ++i) {
    Point& p = Element(o.LPoints, i);
    // Reflection across x = x0: with x0 = 100, x 30 becomes 170.
    p.x = x0 + (x0 - p.x);
  }
}

void mirrorV(Objet_Dessin& o, double y0) {
  for (std::int64_t i = 0; i < 2; ++i) {
    Point& p = Element(o.LPoints, i);
    p.y = y0 + (y0 - p.y);
  }
}

double diagonal(const Objet_Dessin& o, double factor) {
  const Point& p0 = Element(o.LPoints, 0);
  const Point& p1 = Element(o.LPoints, 1);
  const double dx = (p1.x - p0.x) * factor;
  const double dy = (p1.y - p0.y) * factor;
  return std::sqrt(dx * dx + dy * dy);
}

Point corner(const Objet_Dessin& o, std::size_t k) {
  // at() throws for k above 3. The corner takes x from the point that x_modif names and y from the
  // point that y_modif names, so handle 2 (0, 1) gives (p0.x, p1.y).
  const Handle h = kHandles.at(k);
  return {Element(o.LPoints, h.x_modif).x, Element(o.LPoints, h.y_modif).y};
}

int handleAt(const Objet_Dessin& o, double x, double y, double tol) {
  for (std::size_t k = 0; k < kHandles.size(); ++k) {
    const Point c = corner(o, k);
    // On a small box the squares can overlap; the first hit in kHandles order wins.
    if (Test_PtInRect(x, y, c.x - tol, c.y - tol, c.x + tol, c.y + tol)) return static_cast<int>(k);
  }
  return -1;
}

bool cornerNear(const Objet_Dessin& o, double tol) {
  GeometrieState& geo = Geometrie();
  const Point& p0 = Element(o.LPoints, 0);
  const Point& p1 = Element(o.LPoints, 1);
  // tol is compared with squared distances, so it acts as a squared radius.
  const double ax0 = std::pow(geo.M_x - p0.x, 2);
  const double ax1 = std::pow(geo.M_x - p1.x, 2);
  const double ay0 = std::pow(geo.M_y - p0.y, 2);
  const double ay1 = std::pow(geo.M_y - p1.y, 2);
  // Each squared[k] pairs the x of point h.x_modif with the y of point h.y_modif, in kHandles
  // order.
  const double squared[4] = {ax0 + ay0, ax1 + ay1, ax0 + ay1, ax1 + ay0};
  for (std::size_t k = 0; k < kHandles.size(); ++k) {
    const Handle h = kHandles[k];
    // Passes over the corner being dragged, so it cannot snap to its own position.
    if (o.Modif && o.x_modif == h.x_modif && o.y_modif == h.y_modif) continue;
    if (tol >= squared[k]) {
      const Point c = corner(o, k);
      geo.M_x = c.x;
      geo.M_y = c.y;
      return true;
    }
  }
  return false;
}

bool centreNear(const Objet_Dessin& o, double tol) {
  GeometrieState& geo = Geometrie();
  const Point& p0 = Element(o.LPoints, 0);
  const Point& p1 = Element(o.LPoints, 1);
  const double cx = (p1.x + p0.x) / 2;
  const double cy = (p1.y + p0.y) / 2;
  // Corners (0, 0) and (10, 20) give the centre (5, 10).
  if (tol >= std::pow(geo.M_x - cx, 2) + std::pow(geo.M_y - cy, 2)) {
    geo.M_x = cx;
    geo.M_y = cy;
    return true;
  }
  return false;
}

}  // namespace box

void Objet_4Poignees::DoMin_Max() { box::minMax(*this); }

void Objet_4Poignees::DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff,
                                double zoom, bool redraw) {
  Error_Crash::Guard("Objet_4Poignees:Deplace", [&] {
    box::move(*this, dx, dy);
    // The corners are reordered and the box refreshed before drawing, so the drawing sees the new
    // box.
    Min_Max();
    if (redraw) Dessine(g, xoff, yoff, zoom);
  });
}

void Objet_4Poignees::DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx,
                              double sy, bool) {
  Error_Crash::Guard("Objet_4Poignees:Scale", [&] {
    box::scale(*this, sx, sy);
    Min_Max();
    Dessine(g, xoff, yoff, zoom);
  });
}

void Objet_4Poignees::DoMirrorH(double x0) {
  Error_Crash::Guard("Objet_4Poignees:MirrorH", [&] {
    box::mirrorH(*this, x0);
    Min_Max();
  });
}

void Objet_4Poignees::DoMirrorV(double y0) {
  Error_Crash::Guard("Objet_4Poignees:MirrorV", [&] {
    box::mirrorV(*this, y0);
    Min_Max();
  });
}

double Objet_4Poignees::DoLongueur_Objet(double factor) const {
  // After a failure the guard returns 0.0.
  return Error_Crash::Guard("Objet_4Poignees:Longueur_Objet", 0.0, [&] { return box::diagonal(*this, factor); });
}

bool Objet_4Poignees::DoClic_On_Poignees(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_4Poignees:Clic_on_Poignees", false, [&] {
    // The state is cleared first so that a miss leaves no handle grabbed.
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    const int k = box::handleAt(*this, x, y, tol);
    if (k < 0) return false;
    Modif = true;
    x_modif = box::kHandles[static_cast<std::size_t>(k)].x_modif;
    y_modif = box::kHandles[static_cast<std::size_t>(k)].y_modif;
    return true;
  });
}

bool Objet_4Poignees::DoClic_OnText(double, double) {
  // These box objects carry no text, so the click never hits any.
  return Error_Crash::Guard("Objet_4Poignees:Clic_onText", false, [&] { return false; });
}

bool Objet_4Poignees::DoCentre_Near(double tol) {
  return Error_Crash::Guard("Objet_4Poignees:Centre_Near", false, [&] { return box::centreNear(*this, tol); });
}
