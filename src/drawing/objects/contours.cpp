#include "drawing/objects/contours.hpp"

#include <cmath>

#include "drawing/render/dessine_pointille.hpp"
#include "platform/numbers.hpp"

double Pixel_Entier(double v) { return static_cast<double>(platform::roundToInt(v)); }

std::optional<double> Pas_Corde(double rayonPixels) {
  const double q = (rayonPixels - 0.1) / rayonPixels;
  if (!(-1 <= q && q <= 1)) return std::nullopt;
  return 2 * std::acos(q);
}

Decoupe Decoupe_Bornee(double etendue, double pas) {
  const double ratio = std::fabs(etendue / pas);
  if (std::isnan(ratio)) return {0, pas};
  if (ratio > static_cast<double>(Max_Pas)) return {Max_Pas, etendue / static_cast<double>(Max_Pas)};
  return {platform::truncToInt(ratio), pas};
}

void Dessine_Corde(platform::Graphics& g, platform::GPoint de, platform::GPoint a, bool dashed, double zoom) {
  if (dashed)
    Dessine_Ligne_fine_Pointille_Old(g, de.x, de.y, a.x, a.y, zoom);
  else
    g.drawLine(Pixel_Entier(de.x), Pixel_Entier(de.y), Pixel_Entier(a.x), Pixel_Entier(a.y));
}

void Dessine_Quadrilatere(platform::Graphics& g, const Quadrilatere& q, bool dashed, double zoom, double largeur) {
  if (dashed) {
    Dessine_Ligne_epaisse_Pointille_Old(g, q.exterieurDebut.x, q.exterieurDebut.y, q.interieurDebut.x,
                                        q.interieurDebut.y, q.exterieurFin.x, q.exterieurFin.y, q.interieurFin.x,
                                        q.interieurFin.y, zoom, largeur);
    return;
  }
  auto entier = [](platform::GPoint p) { return platform::GPoint{Pixel_Entier(p.x), Pixel_Entier(p.y)}; };
  g.fillPolygon({entier(q.exterieurDebut), entier(q.exterieurFin), entier(q.interieurFin), entier(q.interieurDebut)});
}
