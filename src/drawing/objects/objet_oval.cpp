/*
 * Draws, rotates, saves, snaps and hit-tests the ellipse inscribed in the box Min_x..Max_y kept by
 * Objet_4Poignees. Dessine fills the box's ellipse, then approximates the outline with chords
 * whose step comes from chordStep and boundedSteps, drawing them through drawChord or
 * drawQuadrilateral. DoRotate reads each rotated point back from Geometrie().CX1, CY1, and the
 * snap reads and writes Geometrie().M_x, M_y. DoClic_On reaches the corner handles through
 * box::handleAt only when the oval is selected.
 */
#include "drawing/objects/objet_oval.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/contours.hpp"
#include "drawing/objects/objets_communs.hpp"
#include "drawing/render/dessine_pointille.hpp"

using platform::GPoint;

void Objet_Oval::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_Oval:Dessine", [&] {
    const double ox = static_cast<double>(xoff);
    const double oy = static_cast<double>(yoff);
    double w = Ep_Trait * zoom;
    if (1 > w) w = 1;
    if (Rempli) {
      g.setForeColor(PaletteColor(CFond));
      // The fill comes first so the outline is drawn over its edge.
      g.fillOval(roundToPixel((Min_x + ox) * zoom), roundToPixel((Min_y + oy) * zoom),
                 roundToPixel(zoom * (Max_x - Min_x)), roundToPixel(zoom * (Max_y - Min_y)));
    }
    g.setForeColor(PaletteColor(CLine));
    const bool dashed = dashedAt(zoom);
    if (dashed) Init_Dessin_Pointille(*SPointille);

    const double cx = (Min_x + Max_x) / 2 + ox;
    const double cy = (Min_y + Max_y) / 2 + oy;
    const double rx = (Max_x - Min_x) / 2;
    const double ry = (Max_y - Min_y) / 2;
    // Unlike the line, h is half the width in drawing units; the band runs between the ellipses
    // whose semi-axes are grown and shrunk by h.
    const double h = Ep_Trait / 2;

    // The larger semi-axis sets the step; a semi-axis under 0.05 pixel (or
    // none) falls back on the fixed step.
    const auto stepX = chordStep(rx * zoom);
    const auto stepY = chordStep(ry * zoom);
    // When either semi-axis gets no step from chordStep, the fixed step of 0.132 radians is used.
    const double delta = stepX && stepY ? std::min(*stepX, *stepY) : 0.132;
    constexpr double twoPi = 2 * std::numbers::pi;
    const BoundedSteps steps = boundedSteps(twoPi, delta);
    const std::int64_t n = steps.n;
    // Whether the chords stop short of the start: the closing step then goes
    // back to it; otherwise the last point already closes the outline and
    // the closing step repeats it.
    const bool openEnd = std::fabs(twoPi / steps.step) - static_cast<double>(n) > 0;

    // Takes semi-axes (a, b) and cos/sin; xoff and yoff are already folded into cx and cy before
    // scaling. With c = 1 and s = 0 it gives the rightmost point.
    auto at = [&](double a, double b, double c, double s) { return GPoint{(a * c + cx) * zoom, (b * s + cy) * zoom}; };

    if (w < 2) {
      const GPoint start = at(rx, ry, 1, 0);
      GPoint P = start;
      for (std::int64_t j = 1; j <= n; ++j) {
        const double t = static_cast<double>(j) * steps.step;
        const GPoint Q = at(rx, ry, std::cos(t), std::sin(t));
        drawChord(g, P, Q, dashed, zoom);
        P = Q;
      }
      // When the end is not open this draws a zero-length chord from P to P.
      drawChord(g, P, openEnd ? start : P, dashed, zoom);
      return;
    }
    const GPoint outerStart = at(rx + h, ry + h, 1, 0);
    const GPoint innerStart = at(rx - h, ry - h, 1, 0);
    GPoint O0 = outerStart, I0 = innerStart;
    for (std::int64_t j = 1; j <= n; ++j) {
      const double t = static_cast<double>(j) * steps.step;
      const double c = std::cos(t), s = std::sin(t);
      const GPoint O1 = at(rx + h, ry + h, c, s);
      const GPoint I1 = at(rx - h, ry - h, c, s);
      // The corner order outer0, outer1, inner1, inner0 walks around the band piece without
      // crossing itself.
      drawQuadrilateral(g, {O0, O1, I1, I0}, dashed, zoom, w);
      O0 = O1;
      I0 = I1;
    }
    const GPoint O1 = openEnd ? outerStart : O0;
    const GPoint I1 = openEnd ? innerStart : I0;
    drawQuadrilateral(g, {O0, O1, I1, I0}, dashed, zoom, w);
  });
}

void Objet_Oval::DoRotate(double cx, double cy, double angle) {
  Point& p0 = Element(LPoints, 0);
  Point& p1 = Element(LPoints, 1);
  const GeometrieState& geo = Geometrie();
  // This is an exact comparison: only a box whose width and height are exactly equal is treated as
  // a circle.
  if (Max_x - Min_x == Max_y - Min_y) {
    // A circle keeps its diameter: only its centre turns.
    const double mx = (Min_x + Max_x) / 2;
    const double my = (Min_y + Max_y) / 2;
    // Both corners move by the centre's shift, so a circle's box stays aligned with the page and
    // keeps its size.
    Rotate_Point(cx, cy, mx, my, angle);
    const double dx = geo.CX1 - mx;
    const double dy = geo.CY1 - my;
    p0.x = p0.x + dx;
    p0.y = p0.y + dy;
    p1.x = p1.x + dx;
    p1.y = p1.y + dy;
    return;
  }
  Rotate_Point(cx, cy, p0.x, p0.y, angle);
  // Each corner is read back before the next Rotate_Point call overwrites CX1, CY1.
  p0.x = geo.CX1;
  p0.y = geo.CY1;
  Rotate_Point(cx, cy, p1.x, p1.y, angle);
  p1.x = geo.CX1;
  p1.y = geo.CY1;
}

void Objet_Oval::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_Oval:Fichier_Texte2", [&] {
    writeRecordHead(stream, ObjectType::Oval, Ep_Trait, Ech_Obj, CLine);
    writeBoxFields(stream, *this, CFond, Rempli);
    writeDashBlock(stream, IsPointille, SPointille);
    writeRecordTail(stream, *this);
  });
}

bool Objet_Oval::DoExtremite_Near(double tol) {
  return Error_Crash::Guard("Objet_Oval:Extremite_Near", false, [&] {
    GeometrieState& geo = Geometrie();
    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    const double mx = (p1.x + p0.x) / 2;
    const double my = (p1.y + p0.y) / 2;
    // The midpoints of the sides at p0.y, p1.y, p0.x and p1.x, tried in that order; the first one
    // within the squared tolerance wins.
    const Point candidates[4] = {{mx, p0.y}, {mx, p1.y}, {p0.x, my}, {p1.x, my}};
    for (const Point& c : candidates) {
      if (tol >= std::pow(geo.M_x - c.x, 2) + std::pow(geo.M_y - c.y, 2)) {
        geo.M_x = c.x;
        geo.M_y = c.y;
        return true;
      }
    }
    return false;
  });
}

bool Objet_Oval::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Oval:Clic_on", false, [&] {
    if (Test_PtInObjet(x, y, tol)) {
      const double cx = (Min_x + Max_x) / 2, cy = (Min_y + Max_y) / 2;
      const double rx = (Max_x - Min_x) / 2, ry = (Max_y - Min_y) / 2;
      const double dx = std::fabs(x - cx), dy = std::fabs(y - cy);
      // The ellipse value of the point (1 on the outline) against that of
      // the ellipse grown by tol: the point is near the outline when it is
      // closer to 1 than the growth moves it.
      const double D = dx * dx / rx / rx + dy * dy / ry / ry;
      const double D2 = dx * dx / std::pow(rx + tol, 2) + dy * dy / std::pow(ry + tol, 2);
      const double E = std::fabs(D2 - D);
      const double F = std::fabs(D - 1);
      if (E > F) return true;
      // A filled oval is also hit anywhere inside its grown outline.
      if (Rempli && D < 1 + E) return true;
    }
    if (!Selected) return false;
    // handleAt gives a negative value when no handle is under the point.
    return box::handleAt(*this, x, y, tol) >= 0;
  });
}
