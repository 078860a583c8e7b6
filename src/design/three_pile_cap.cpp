#include "design/three_pile_cap.hpp"

#include <cmath>

#include "design/arithmetic.hpp"

namespace {

double cos30() { return std::cos(arithmetic::kPi / 6); }

// Twice the signed area of the outline: its sign tells which way round the
// corners go.
double twiceArea(const std::array<PlanPoint, 6>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const PlanPoint& a = p[i];
    const PlanPoint& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s;
}

// How far (x, y) stands inside the side from corner i to the next, m;
// negative outside it. Not a number for an outline that is not one.
double inside(const std::array<PlanPoint, 6>& p, double orientation, std::size_t i, double x, double y) {
  const PlanPoint& a = p[i];
  const PlanPoint& b = p[(i + 1) % p.size()];
  const double dx = b.x - a.x, dy = b.y - a.y;
  return orientation * (dx * (y - a.y) - dy * (x - a.x)) / std::hypot(dx, dy);
}

// The outline is a convex hexagon: a point lies at least `margin` inside it
// when it does so inside each of its six sides.
bool insideBy(const ThreePileCap& cap, double x, double y, double margin) {
  const double orientation = twiceArea(cap.outline) > 0 ? 1 : -1;
  for (std::size_t i = 0; i < cap.outline.size(); ++i)
    if (!(inside(cap.outline, orientation, i, x, y) >= margin - kPlanFit)) return false;
  return true;
}

}  // namespace

ThreePileSides leastThreePileSides(double D, double e) {
  const double c = (0.3 + D) * std::sqrt(3.0) / 3;
  return {e + c, c};
}

ThreePileCap threePileCap(double A, double B, double D, double e) {
  ThreePileCap cap;
  const double k = cos30();  // √3 / 2
  const ThreePileSides least = leastThreePileSides(D, e);

  // The least cap's width and depth as the piles give them, grown by what
  // the sides exceed the least ones: A + B across and (A + B) √3/2 deep.
  // The height of a corner cut off is D/2 + 0.15 on the least cap (c √3/2),
  // B √3/2 on any.
  const double over = (A - least.A) + (B - least.B);
  cap.C3 = 2 * (D + 0.3) * std::sqrt(3.0) / 3 + e + over;
  cap.C2 = std::sqrt(3.0) * e / 2 + D + 0.3 + over * k;
  const double L = 2 * B + A;
  const double cut = (D / 2 + 0.15) + (B - least.B) * k;
  cap.area = (L / 2) * L * k - 6 * (B / 2 * cut / 2);

  // The whole triangle, side L, about the piles' centre: its top side lies
  // L/(2√3) above the centre, its lower corner L/√3 below it.
  const double top = -L / (2 * std::sqrt(3.0));
  const double bottom = L / std::sqrt(3.0) - B * k;
  const double side = top + B * k;  // level of the ends of the side cut sides
  cap.outline = {PlanPoint{-B / 2, bottom}, PlanPoint{B / 2, bottom},   PlanPoint{L / 2 - B / 2, side},
                 PlanPoint{L / 2 - B, top}, PlanPoint{-L / 2 + B, top}, PlanPoint{-L / 2 + B / 2, side}};

  const double r = e / std::sqrt(3.0);  // from the centre to each pile
  cap.piles = {PlanPoint{-e / 2, -r / 2}, PlanPoint{e / 2, -r / 2}, PlanPoint{0, r}};
  return cap;
}

bool holdsPiles(const ThreePileCap& cap, double D) {
  if (!(D > 0)) return false;
  for (const PlanPoint& p : cap.piles)
    if (!insideBy(cap, p.x, p.y, D / 2 + kPileEdgeDistance)) return false;
  return true;
}

bool holdsRectangle(const ThreePileCap& cap, double halfAcross, double halfDown) {
  for (const double x : {-halfAcross, halfAcross})
    for (const double y : {-halfDown, halfDown})
      if (!insideBy(cap, x, y, 0)) return false;
  return true;
}
