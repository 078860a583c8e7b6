/*
 * Implements the outline helpers: pixel rounding, the chord step and its bound, and solid or
 * dashed drawing of one thin or thick piece. Solid pieces are rounded here before they reach
 * Graphics, while dashed pieces go unrounded to the dash walks.
 */
#include "drawing/objects/contours.hpp"

#include <cmath>

#include "drawing/render/dessine_pointille.hpp"
#include "platform/numbers.hpp"

double roundToPixel(double v) { return static_cast<double>(platform::roundToInt(v)); }

std::optional<double> chordStep(double radiusPixels) {
  const double q = (radiusPixels - 0.1) / radiusPixels;
  // The negated range test also rejects a quotient that is not a number. A radius of 10 gives q =
  // 0.99 and a step of about 0.283 radians.
  if (!(-1 <= q && q <= 1)) return std::nullopt;
  return 2 * std::acos(q);
}

BoundedSteps boundedSteps(double span, double step) {
  const double ratio = std::fabs(span / step);
  if (std::isnan(ratio)) return {0, step};
  // A span of 1e6 with step 1 gives a ratio of 1e6, so the result is 100000 steps of 10, still
  // covering the span.
  if (ratio > static_cast<double>(kMaxSteps)) return {kMaxSteps, span / static_cast<double>(kMaxSteps)};
  return {platform::truncToInt(ratio), step};
}

void drawChord(platform::Graphics& g, platform::GPoint from, platform::GPoint to, bool dashed, double zoom) {
  if (dashed)
    Dessine_Ligne_fine_Pointille_Old(g, from.x, from.y, to.x, to.y, zoom);
  else
    g.drawLine(roundToPixel(from.x), roundToPixel(from.y), roundToPixel(to.x), roundToPixel(to.y));
}

void drawQuadrilateral(platform::Graphics& g, const Quadrilateral& q, bool dashed, double zoom, double width) {
  if (dashed) {
    Dessine_Ligne_epaisse_Pointille_Old(g, q.outerFrom.x, q.outerFrom.y, q.innerFrom.x, q.innerFrom.y, q.outerTo.x,
                                        q.outerTo.y, q.innerTo.x, q.innerTo.y, zoom, width);
    return;
  }
  // Each corner is rounded on its own, in the fill order outer start, outer end, inner end, inner
  // start.
  auto whole = [](platform::GPoint p) { return platform::GPoint{roundToPixel(p.x), roundToPixel(p.y)}; };
  g.fillPolygon({whole(q.outerFrom), whole(q.outerTo), whole(q.innerTo), whole(q.innerFrom)});
}
