/*
 * Keeps one Perp_Oval and one Tang_Oval module for the process and solves both with one shared
 * Newton template. A caller fills the module's ellipse and given point, then calls PO_Resolution
 * or TO_Resolution, which run resolve inside Error_Crash::Guard. resolve shifts the given point
 * and the iterate to centre-relative coordinates, steps until converged, then shifts the answer
 * back. The solution pair is both the start of a retry and the result.
 */
#include "drawing/geometry/ellipse_solvers.hpp"

#include <cmath>

#include "drawing/model/error_crash.hpp"
#include "platform/backend.hpp"

namespace {

Perp_OvalState g_perp;
Tang_OvalState g_tang;

// Newton's method on the two equations of the module, eliminating dx with
// df1x as the pivot (no pivoting, no damping). M holds the ellipse, the given
// point and the solution pair solutionX, solutionY.
template <class M>
void resolve(M& m, double& solutionX, double& solutionY, double px, double py, double sx, double sy, double eps) {
  m.x1 = px - m.xc;
  m.y1 = py - m.yc;
  // The answer of the previous solve, kept for every failure.
  double ox = solutionX - m.xc;
  double oy = solutionY - m.yc;
  // From here the pair is the centre-relative iterate, as the member functions expect.
  solutionX = sx - m.xc;
  solutionY = sy - m.yc;
  int k = 0;
  for (;;) {
    double u = solutionX, v = solutionY;
    double a11 = m.df1x(u, v);
    double a12 = m.df1y(u, v);
    double a21 = m.df2x(u, v);
    double a22 = m.df2y(u, v);
    double f1 = m.fonction1(u, v);
    double f2 = m.fonction2(u, v);
    // The dy coefficient left after eliminating dx. A zero a11 makes D infinite or NaN; an
    // infinite D passes this test and is caught by the a11 check below.
    double D = a22 - a12 * a21 / a11;
    if (D == 0 || std::isnan(D)) {
      // ox, oy are centre-relative, so the final shift gives back exactly the pair's value on
      // entry.
      solutionX = ox;
      solutionY = oy;
      break;
    }
    double dy = (a21 * f1 / a11 - f2) / D;
    if (a11 == 0 || std::isnan(a11)) {
      solutionX = ox;
      solutionY = oy;
      break;
    }
    double dx = (-f1 - a12 * dy) / a11;
    solutionX = solutionX + dx;
    solutionY = solutionY + dy;
    k = k + 1;
    if ((std::fabs(solutionX - u) <= eps && std::fabs(solutionY - v) <= eps) || k > 100) break;
  }
  // k reaches 101 only on the 101st step, so a solve that converges on that step still beeps and
  // is discarded.
  if (k > 100) {
    platform::backend().beep();
    solutionX = ox;
    solutionY = oy;
  }
  solutionX = solutionX + m.xc;
  solutionY = solutionY + m.yc;
}

}  // namespace

Perp_OvalState& Perp_Oval() { return g_perp; }
void resetPerp_Oval() { g_perp = Perp_OvalState{}; }
Tang_OvalState& Tang_Oval() { return g_tang; }
void resetTang_Oval() { g_tang = Tang_OvalState{}; }

// Expanded normal condition a²·x1·y − b²·y1·x = (a²−b²)·x·y, which holds only if cc was set to a*a
// − b*b; for a circle (cc = 0) it reduces to x1·y = y1·x, the radius through the given point.
double Perp_OvalState::fonction1(double x, double y) const { return a * a * x1 * y - b * b * y1 * x - x * cc * y; }
double Perp_OvalState::fonction2(double x, double y) const { return x * x / a / a + y * y / b / b - 1; }
double Perp_OvalState::df1x(double, double y) const { return -(b * b * y1 + y * cc); }
double Perp_OvalState::df1y(double x, double) const { return a * a * x1 - x * cc; }
double Perp_OvalState::df2x(double x, double) const { return 2 * x / a / a; }
double Perp_OvalState::df2y(double, double y) const { return 2 * y / b / b; }

// Polar line of (x1, y1), so df1x and df1y do not depend on the iterate. Unit circle, given (2,
// 0): x = 1/2, y = ±√3/2, the start point choosing the sign.
double Tang_OvalState::fonction1(double x, double y) const { return x * x1 / a / a + y * y1 / b / b - 1; }
double Tang_OvalState::fonction2(double x, double y) const { return x * x / a / a + y * y / b / b - 1; }
double Tang_OvalState::df1x(double, double) const { return x1 / a / a; }
double Tang_OvalState::df1y(double, double) const { return y1 / b / b; }
double Tang_OvalState::df2x(double x, double) const { return 2 * x / a / a; }
double Tang_OvalState::df2y(double, double y) const { return 2 * y / b / b; }

void PO_Resolution(double px, double py, double sx, double sy, double eps) {
  Error_Crash::Guard("Perp_Oval:PO_Resolution",
                     [&] { resolve(g_perp, g_perp.PO_solx, g_perp.PO_soly, px, py, sx, sy, eps); });
}

void TO_Resolution(double px, double py, double sx, double sy, double eps) {
  Error_Crash::Guard("Tang_Oval:TO_Resolution",
                     [&] { resolve(g_tang, g_tang.TO_solx, g_tang.TO_soly, px, py, sx, sy, eps); });
}
