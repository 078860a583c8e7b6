#include "drawing/objects/objet_rrect.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/contours.hpp"
#include "drawing/objects/objet_4poignees.hpp"
#include "drawing/objects/objets_communs.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/numbers.hpp"

using platform::GPoint;

namespace {

// One quarter arc of the outline: its centre in pixels, its start angle and
// the exact unit directions of its two ends (the axis points, free of the
// rounding of cos and sin at multiples of pi/2).
struct Quarter {
  GPoint centre;
  double start;
  GPoint from, to;
};

// The steps a quarter arc of `radiusPixels` (its larger radius) is cut into:
// as many as keep every chord within 0.1 pixel of the arc, at least one, at
// most kMaxSteps. A radius under 0.05 pixel, or none, is one chord.
std::int64_t quarterSteps(double radiusPixels) {
  constexpr double quarter = std::numbers::pi / 2;
  const std::optional<double> step = chordStep(radiusPixels);
  if (!step || !(*step > 0)) return 1;
  const double count = std::ceil(quarter / *step);
  return count >= static_cast<double>(kMaxSteps) ? kMaxSteps : std::max<std::int64_t>(1, platform::truncToInt(count));
}

GPoint wholePixels(GPoint p) { return {roundToPixel(p.x), roundToPixel(p.y)}; }

// Appends p rounded to whole pixels, unless it rounds to the last point.
void appendRounded(std::vector<GPoint>& points, GPoint p) {
  const GPoint q = wholePixels(p);
  if (points.empty() || !(points.back() == q)) points.push_back(q);
}

}  // namespace

void Objet_RRect::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_RRect:Dessine", [&] {
    const double ox = static_cast<double>(xoff);
    const double oy = static_cast<double>(yoff);
    g.setForeColor(PaletteColor(CLine));
    double d = Ep_Trait * zoom;
    if (1 > d) d = 1;
    const double W = Max_x - Min_x;
    const double H = Max_y - Min_y;
    if (Rempli) {
      // The fill takes the diameters as stored, even beyond the box.
      g.setForeColor(PaletteColor(CFond));
      g.fillRoundRect(roundToPixel((ox + Min_x) * zoom), roundToPixel((oy + Min_y) * zoom), roundToPixel(zoom * W),
                      roundToPixel(zoom * H), roundToPixel(zoom * Diam1), roundToPixel(zoom * Diam2));
      g.setForeColor(PaletteColor(CLine));
    }
    const double rx = Diam1 > W ? W / 2 : Diam1 / 2;
    const double ry = Diam2 > H ? H / 2 : Diam2 / 2;
    const double L = (Min_x + ox) * zoom, T = (Min_y + oy) * zoom;
    const double R = (Max_x + ox) * zoom, B = (Max_y + oy) * zoom;
    const double xL = (Min_x + ox + rx) * zoom, xR = (Max_x + ox - rx) * zoom;
    const double yT = (Min_y + oy + ry) * zoom, yB = (Max_y + oy - ry) * zoom;
    const double a = rx * zoom, b = ry * zoom;

    const bool dashed = dashedAt(zoom);
    if (dashed) Init_Dessin_Pointille(*SPointille);
    const bool thick = d >= 2;
    const double h = d / 2;

    // The arcs are cut by their size on the device, the outer side of a
    // thick outline being the largest: no chord strays 0.1 pixel from the
    // arc, so the outline looks the same at any zoom, and a small corner
    // takes a few chords instead of 36 or more.
    constexpr double pi = std::numbers::pi;
    const std::int64_t n = quarterSteps(std::max(a, b) + (thick ? h : 0));
    const double step = (pi / 2) / static_cast<double>(n);

    const Quarter arcs[4] = {
        {{xR, yT}, 3 * pi / 2, {0, -1}, {1, 0}},  // top-right
        {{xR, yB}, 0, {1, 0}, {0, 1}},            // bottom-right
        {{xL, yB}, pi / 2, {0, 1}, {-1, 0}},      // bottom-left
        {{xL, yT}, pi, {-1, 0}, {0, -1}},         // top-left
    };
    // The unit direction of step i (0 to n) of quarter q: its ends exact.
    auto direction = [&](const Quarter& q, std::int64_t i) {
      if (i == 0) return q.from;
      if (i == n) return q.to;
      const double t = q.start + static_cast<double>(i) * step;
      return GPoint{std::cos(t), std::sin(t)};
    };
    auto on = [](const Quarter& q, double ra, double rb, GPoint u) {
      return GPoint{q.centre.x + ra * u.x, q.centre.y + rb * u.y};
    };

    if (!thick) {
      const GPoint edges[4][2] = {{{xL, T}, {xR, T}}, {{R, yT}, {R, yB}}, {{xR, B}, {xL, B}}, {{L, yB}, {L, yT}}};
      if (!dashed) {
        // One closed one-pixel outline through the rounded positions.
        std::vector<GPoint> outline;
        outline.reserve(static_cast<std::size_t>(4 * (n + 3)));
        for (int k = 0; k < 4; ++k) {
          appendRounded(outline, edges[k][0]);
          appendRounded(outline, edges[k][1]);
          for (std::int64_t i = 0; i <= n; ++i) appendRounded(outline, on(arcs[k], a, b, direction(arcs[k], i)));
        }
        if (outline.size() > 1 && outline.back() == outline.front()) outline.pop_back();
        g.drawPolygon(outline);
        return;
      }
      // Dashed: piece by piece, the dash phase running on through them.
      for (int k = 0; k < 4; ++k) {
        drawChord(g, edges[k][0], edges[k][1], dashed, zoom);
        const Quarter& q = arcs[k];
        GPoint P = on(q, a, b, q.from);
        for (std::int64_t i = 1; i <= n; ++i) {
          const GPoint Q = on(q, a, b, direction(q, i));
          drawChord(g, P, Q, dashed, zoom);
          P = Q;
        }
      }
      return;
    }
    const Quadrilateral edges[4] = {
        {{xL, T - h}, {xR, T - h}, {xR, T + h}, {xL, T + h}},  // top
        {{R + h, yT}, {R + h, yB}, {R - h, yB}, {R - h, yT}},  // right
        {{xR, B + h}, {xL, B + h}, {xL, B - h}, {xR, B - h}},  // bottom
        {{L - h, yB}, {L - h, yT}, {L + h, yT}, {L + h, yB}},  // left
    };
    if (!dashed && a >= h && b >= h) {
      // The band between the outer outline and the inner one, both running
      // clockwise, as one polygon: the outer loop, then the inner loop
      // backwards, joined at their starts by a seam drawn both ways, which
      // covers nothing. The inner radii are not negative, so neither loop
      // crosses itself and the band is the union of the pieces.
      std::vector<GPoint> outer, inner;
      outer.reserve(static_cast<std::size_t>(4 * (n + 3)));
      inner.reserve(static_cast<std::size_t>(4 * (n + 3)));
      for (int k = 0; k < 4; ++k) {
        appendRounded(outer, edges[k].outerFrom);
        appendRounded(outer, edges[k].outerTo);
        appendRounded(inner, edges[k].innerFrom);
        appendRounded(inner, edges[k].innerTo);
        for (std::int64_t i = 0; i <= n; ++i) {
          const GPoint u = direction(arcs[k], i);
          appendRounded(outer, on(arcs[k], a + h, b + h, u));
          appendRounded(inner, on(arcs[k], a - h, b - h, u));
        }
      }
      for (std::vector<GPoint>* loop : {&outer, &inner})
        if (loop->size() > 1 && loop->back() == loop->front()) loop->pop_back();
      std::vector<GPoint> band = std::move(outer);
      band.reserve(band.size() + inner.size() + 2);
      band.push_back(band.front());
      band.push_back(inner.front());
      band.insert(band.end(), inner.rbegin(), inner.rend());
      g.fillPolygon(band);
      return;
    }
    // Dashed, or a corner tighter than half the pen: each edge and each arc
    // step is its own quadrilateral.
    for (int k = 0; k < 4; ++k) {
      drawQuadrilateral(g, edges[k], dashed, zoom, d);
      const Quarter& q = arcs[k];
      GPoint O0 = on(q, a + h, b + h, q.from);
      GPoint I0 = on(q, a - h, b - h, q.from);
      for (std::int64_t i = 1; i <= n; ++i) {
        const GPoint u = direction(q, i);
        const GPoint O1 = on(q, a + h, b + h, u);
        const GPoint I1 = on(q, a - h, b - h, u);
        drawQuadrilateral(g, {O0, O1, I1, I0}, dashed, zoom, d);
        O0 = O1;
        I0 = I1;
      }
    }
  });
}

void Objet_RRect::DoMin_Max() { box::minMax(*this); }

void Objet_RRect::DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx,
                          double sy, bool) {
  Error_Crash::Guard("Objet_RRect:Scale", [&] {
    box::scale(*this, sx, sy);
    Diam1 = Diam1 * sx;
    Diam2 = Diam2 * sy;
    Min_Max();
    Dessine(g, xoff, yoff, zoom);
  });
}

void Objet_RRect::DoMirrorV(double y0) {
  Error_Crash::Guard("Objet_RRect:MirrorV", [&] {
    box::mirrorV(*this, y0);
    Min_Max();
  });
}

void Objet_RRect::DoMirrorH(double x0) {
  Error_Crash::Guard("Objet_RRect:MirrorH", [&] {
    box::mirrorH(*this, x0);
    Min_Max();
  });
}

double Objet_RRect::DoLongueur_Objet(double factor) const {
  return Error_Crash::Guard("Objet_RRect:Longueur_Objet", 0.0, [&] { return box::diagonal(*this, factor); });
}

void Objet_RRect::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_RRect:Fichier_Texte2", [&] {
    writeRecordHead(stream, ObjectType::RRect, Ep_Trait, Ech_Obj, CLine);
    writeBoxFields(stream, *this, CFond, Rempli);
    writeDouble(stream, Diam1);
    writeDouble(stream, Diam2);
    writeDashBlock(stream, IsPointille, SPointille);
    writeRecordTail(stream, *this);
  });
}

bool Objet_RRect::DoExtremite_Near(double tol) {
  return Error_Crash::Guard("Objet_RRect:Extremite_Near", false, [&] {
    if (box::cornerNear(*this, tol)) return true;
    if (Modif && x_modif == 2 && y_modif == 2) return false;
    GeometrieState& geo = Geometrie();
    const Point r = roundingHandle();
    if (tol >= std::pow(geo.M_x - Min_x - Diam1 / 2, 2) + std::pow(geo.M_y - Min_y - Diam2 / 2, 2)) {
      geo.M_x = r.x;
      geo.M_y = r.y;
      return true;
    }
    return false;
  });
}

void Objet_RRect::DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff,
                            double zoom, bool redraw) {
  Error_Crash::Guard("Objet_RRect:Deplace", [&] {
    box::move(*this, dx, dy);
    Min_Max();
    if (redraw) Dessine(g, xoff, yoff, zoom);
  });
}

bool Objet_RRect::DoClic_On_Poignees(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_RRect:Clic_on_Poignees", false, [&] {
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    const int k = box::handleAt(*this, x, y, tol);
    if (k >= 0) {
      Modif = true;
      x_modif = box::kHandles[static_cast<std::size_t>(k)].x_modif;
      y_modif = box::kHandles[static_cast<std::size_t>(k)].y_modif;
      return true;
    }
    const Point r = roundingHandle();
    if (!Test_PtInRect(x, y, r.x - tol, r.y - tol, r.x + tol, r.y + tol)) return false;
    Modif = true;
    x_modif = 2;
    y_modif = 2;
    return true;
  });
}

bool Objet_RRect::DoClic_OnText(double, double) {
  return Error_Crash::Guard("Objet_RRect:Clic_onText", false, [&] { return false; });
}

bool Objet_RRect::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_RRect:Clic_on", false, [&] {
    if (!Test_PtInObjet(x, y, tol)) return false;
    if (Rempli) return true;
    return tol > std::fabs(x - Min_x) || tol > std::fabs(Max_x - x) || tol > std::fabs(y - Min_y) ||
           tol > std::fabs(Max_y - y);
  });
}

bool Objet_RRect::DoCentre_Near(double tol) {
  return Error_Crash::Guard("Objet_RRect:Centre_Near", false, [&] { return box::centreNear(*this, tol); });
}
