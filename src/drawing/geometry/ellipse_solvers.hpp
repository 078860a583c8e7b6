#pragma once
// Newton solvers for a point of an ellipse whose axes are parallel to the
// drawing axes: the foot of the perpendicular dropped from a given point
// (Perp_Oval) and a point whose tangent passes through a given point
// (Tang_Oval). Drawing units, y growing downwards.
//
// Each module holds the ellipse, the given point and the solution; the
// solution pair carries one answer to the next solve, which starts from it.
// The ellipse values are set by the caller before a solve against a
// reference object (cc = a*a - b*b for Perp_Oval).

struct Perp_OvalState {
  double a = 0;   // semi-axis along x
  double b = 0;   // semi-axis along y
  double cc = 0;  // a*a - b*b, stored, not computed by the solver
  double xc = 0;  // centre
  double yc = 0;
  double x1 = 0;  // the given point, relative to the centre
  double y1 = 0;
  // Between solves: the last answer in drawing coordinates. During a solve:
  // the current iterate relative to the centre.
  double PO_solx = 0;
  double PO_soly = 0;

  // The system solved, at (x, y) relative to the centre: fonction1 is zero
  // where the ellipse's normal passes through (x1, y1), fonction2 on the
  // ellipse; the others are their partial derivatives.
  double fonction1(double x, double y) const;
  double fonction2(double x, double y) const;
  double df1x(double x, double y) const;
  double df1y(double x, double y) const;
  double df2x(double x, double y) const;
  double df2y(double x, double y) const;
};

struct Tang_OvalState {
  double a = 0;
  double b = 0;
  double xc = 0;
  double yc = 0;
  double x1 = 0;
  double y1 = 0;
  double TO_solx = 0;
  double TO_soly = 0;

  // fonction1 is zero where the ellipse's tangent at (x, y) passes through
  // (x1, y1); fonction2 is zero on the ellipse.
  double fonction1(double x, double y) const;
  double fonction2(double x, double y) const;
  double df1x(double x, double y) const;
  double df1y(double x, double y) const;
  double df2x(double x, double y) const;
  double df2y(double x, double y) const;
};

Perp_OvalState& Perp_Oval();
void resetPerp_Oval();
Tang_OvalState& Tang_Oval();
void resetTang_Oval();

// Solves from the start point (sx, sy) for the given point (px, py), both in
// drawing coordinates, until a step moves both coordinates by at most eps.
// The answer is left in the solution pair. A singular step keeps the pair's
// value on entry; more than 100 steps also keep it and sound the beep.
void PO_Resolution(double px, double py, double sx, double sy, double eps);
void TO_Resolution(double px, double py, double sx, double sy, double eps);
