#include "drawing/objects/objet_rrect.hpp"

#include <cmath>
#include <numbers>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/contours.hpp"
#include "drawing/objects/objet_4poignees.hpp"
#include "drawing/objects/objets_communs.hpp"
#include "drawing/render/dessine_pointille.hpp"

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
      g.fillRoundRect(Pixel_Entier((ox + Min_x) * zoom), Pixel_Entier((oy + Min_y) * zoom), Pixel_Entier(zoom * W),
                      Pixel_Entier(zoom * H), Pixel_Entier(zoom * Diam1), Pixel_Entier(zoom * Diam2));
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

    constexpr double pi = std::numbers::pi;
    const double step0 = zoom > 1 ? 0.044 / zoom : 0.044;
    const Decoupe steps = Decoupe_Bornee(pi / 2, step0);
    const std::int64_t n = steps.n;
    // Whether the steps stop short of the arc's end, which then closes it.
    const bool openEnd = (pi / 2) / steps.pas - static_cast<double>(n) > 0;

    const Quarter arcs[4] = {
        {{xR, yT}, 3 * pi / 2, {0, -1}, {1, 0}},  // top-right
        {{xR, yB}, 0, {1, 0}, {0, 1}},            // bottom-right
        {{xL, yB}, pi / 2, {0, 1}, {-1, 0}},      // bottom-left
        {{xL, yT}, pi, {-1, 0}, {0, -1}},         // top-left
    };
    auto on = [](const Quarter& q, double ra, double rb, double c, double s) {
      return GPoint{q.centre.x + ra * c, q.centre.y + rb * s};
    };

    if (!thick) {
      const GPoint edges[4][2] = {{{xL, T}, {xR, T}}, {{R, yT}, {R, yB}}, {{xR, B}, {xL, B}}, {{L, yB}, {L, yT}}};
      for (int k = 0; k < 4; ++k) {
        Dessine_Corde(g, edges[k][0], edges[k][1], dashed, zoom);
        const Quarter& q = arcs[k];
        GPoint P = on(q, a, b, q.from.x, q.from.y);
        for (std::int64_t i = 1; i <= n; ++i) {
          const double t = q.start + static_cast<double>(i) * steps.pas;
          const GPoint Q = on(q, a, b, std::cos(t), std::sin(t));
          Dessine_Corde(g, P, Q, dashed, zoom);
          P = Q;
        }
        if (openEnd) Dessine_Corde(g, P, on(q, a, b, q.to.x, q.to.y), dashed, zoom);
      }
      return;
    }
    const double h = d / 2;
    const Quadrilatere edges[4] = {
        {{xL, T - h}, {xR, T - h}, {xR, T + h}, {xL, T + h}},  // top
        {{R + h, yT}, {R + h, yB}, {R - h, yB}, {R - h, yT}},  // right
        {{xR, B + h}, {xL, B + h}, {xL, B - h}, {xR, B - h}},  // bottom
        {{L - h, yB}, {L - h, yT}, {L + h, yT}, {L + h, yB}},  // left
    };
    for (int k = 0; k < 4; ++k) {
      Dessine_Quadrilatere(g, edges[k], dashed, zoom, d);
      const Quarter& q = arcs[k];
      GPoint O0 = on(q, a + h, b + h, q.from.x, q.from.y);
      GPoint I0 = on(q, a - h, b - h, q.from.x, q.from.y);
      for (std::int64_t i = 1; i <= n; ++i) {
        const double t = q.start + static_cast<double>(i) * steps.pas;
        const double c = std::cos(t), s = std::sin(t);
        const GPoint O1 = on(q, a + h, b + h, c, s);
        const GPoint I1 = on(q, a - h, b - h, c, s);
        Dessine_Quadrilatere(g, {O0, O1, I1, I0}, dashed, zoom, d);
        O0 = O1;
        I0 = I1;
      }
      if (openEnd) {
        const GPoint O1 = on(q, a + h, b + h, q.to.x, q.to.y);
        const GPoint I1 = on(q, a - h, b - h, q.to.x, q.to.y);
        Dessine_Quadrilatere(g, {O0, O1, I1, I0}, dashed, zoom, d);
      }
    }
  });
}

void Objet_RRect::DoMin_Max() { boite::Min_Max(*this); }

void Objet_RRect::DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx,
                          double sy, bool) {
  Error_Crash::Guard("Objet_RRect:Scale", [&] {
    boite::Scale(*this, sx, sy);
    Diam1 = Diam1 * sx;
    Diam2 = Diam2 * sy;
    Min_Max();
    Dessine(g, xoff, yoff, zoom);
  });
}

void Objet_RRect::DoMirrorV(double y0) {
  Error_Crash::Guard("Objet_RRect:MirrorV", [&] {
    boite::MirrorV(*this, y0);
    Min_Max();
  });
}

void Objet_RRect::DoMirrorH(double x0) {
  Error_Crash::Guard("Objet_RRect:MirrorH", [&] {
    boite::MirrorH(*this, x0);
    Min_Max();
  });
}

double Objet_RRect::DoLongueur_Objet(double factor) const {
  return Error_Crash::Guard("Objet_RRect:Longueur_Objet", 0.0, [&] { return boite::Diagonal(*this, factor); });
}

void Objet_RRect::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_RRect:Fichier_Texte2", [&] {
    EcritEntier(stream, TypeCode(TypeObjet::RRect));
    EcritDouble(stream, Ep_Trait);
    EcritDouble(stream, Ech_Obj);
    EcritEntier(stream, CLine);
    EcritDouble(stream, Element(LPoints, 0).x);
    EcritDouble(stream, Element(LPoints, 0).y);
    EcritDouble(stream, Element(LPoints, 1).x);
    EcritDouble(stream, Element(LPoints, 1).y);
    EcritEntier(stream, CFond);
    EcritBooleen(stream, Rempli);
    EcritDouble(stream, Diam1);
    EcritDouble(stream, Diam2);
    EcritBlocPointille(stream, IsPointille, SPointille);
    EcritBlocGroupe(stream, *this);
    stream.writeLine("0");
    EcritEntier(stream, Num_Layer);
  });
}

bool Objet_RRect::DoExtremite_Near(double tol) {
  return Error_Crash::Guard("Objet_RRect:Extremite_Near", false, [&] {
    if (boite::CornerNear(*this, tol)) return true;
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
    boite::Move(*this, dx, dy);
    Min_Max();
    if (redraw) Dessine(g, xoff, yoff, zoom);
  });
}

bool Objet_RRect::DoClic_On_Poignees(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_RRect:Clic_on_Poignees", false, [&] {
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    const int k = boite::HandleAt(*this, x, y, tol);
    if (k >= 0) {
      Modif = true;
      x_modif = boite::kHandles[static_cast<std::size_t>(k)].x_modif;
      y_modif = boite::kHandles[static_cast<std::size_t>(k)].y_modif;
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
  return Error_Crash::Guard("Objet_RRect:Centre_Near", false, [&] { return boite::CentreNear(*this, tol); });
}
