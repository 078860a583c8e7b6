// Sizing of footings on soil (isolated footing, strip footing per metre run).
// Lengths in m, forces in MN, stresses in MPa = MN/m².
#include <cmath>

#include "design/arithmetic.hpp"
#include "ui/tervane.hpp"

using arithmetic::roundToCm;

namespace {

constexpr double kStep = 0.01;     // search step of every growing loop
constexpr double kSideLimit = 20;  // a growing side stops at 20 m
// A side that starts below zero (a side imposed negative, an area divided by
// it) may need more steps than the 2000 from 0 to 20 m, but never this many;
// a side so far below that it never reaches the limit, or that no longer
// moves by a step, stops here, and the footing is not found.
constexpr int kMaxSteps = 1000000;

// An imposed side the sizing can start from: 0 (not imposed) or a positive,
// finite length. (A negative side would give a "footing" of positive area
// from two negative sides.)
bool imposableSide(double x) { return x == 0 || (x > 0 && std::isfinite(x)); }

}  // namespace

double Tervane::CalDs(double A, double B) { return depthUnder(A, B, Hsem); }

// The effective depth of sides A and B under a footing height H (0: none
// imposed).
double Tervane::depthUnder(double A, double B, double H) const {
  double d = std::max((A - Ap) / 4, (B - Bp) / 4);
  if (H > d + 0.05) d = H - 0.05;
  return roundToCm(d);
}

bool Tervane::Test_Dim(double A, double B, double d) {
  const double cc = coef_comb;
  double P = A * B * (d + 0.05) * 0.022 * cc + N_elu + Ap * Bp * H_fut * 0.025 * cc;
  double Vs;
  if (H_fut > 0 && H_terresursemelle > H_fut)
    Vs = (A * B - Ap * Bp) * H_fut + A * B * (H_terresursemelle - H_fut);
  else
    Vs = (A * B - Ap * Bp) * H_terresursemelle;
  P = P + cc * 0.018 * Vs;
  const bool fits = P > 0 && A * B * q * coef_vent > P;
  return !fits;
}

// The footing of sides A and B as the size fields show it: its sides
// rounded to the centimetre and raised to the column's plus 10 cm, its depth
// and height worked out from those sides (an imposed height that is larger
// stays), the height rounded and at least 0.2 m. True when it fits the soil
// as the next run checks it, reading these sizes back as imposed: with the
// depth the height gives.
bool Tervane::showFooting(double A, double B, double typedH) {
  const bool isolated = foundationKind() == FoundationKind::Isolated;
  Asem = roundToCm(A);
  Bsem = roundToCm(B);
  if (Ap + 0.1 > Asem) Asem = Ap + 0.1;
  if (isolated && Bp + 0.1 > Bsem) Bsem = Bp + 0.1;
  const double d = depthUnder(Asem, Bsem, typedH);
  double H = typedH;
  if (d + 0.05 > H) H = d + 0.05;
  H = roundToCm(H);
  if (H < 0.2) H = 0.2;
  Hsem = H;
  return !Test_Dim(Asem, Bsem, depthUnder(Asem, Bsem, H));
}

void Tervane::DimSemelle() {
  const bool isolated = foundationKind() == FoundationKind::Isolated;
  // A negative or infinite imposed side, or an infinite imposed height, is
  // no footing.
  if (!imposableSide(Asem) || !imposableSide(Bsem) || !std::isfinite(Hsem)) {
    Asem = 0;
    if (isolated) Bsem = 0;
    return;
  }
  double S = N_elu / (q * coef_vent);
  if (S < 0) S = 0;

  double A = 0, B = 0, d = 0;
  bool candidate = false;
  // Which sides the search grows: none when both imposed sides fit.
  bool growA = false, growB = false;
  const double typedH = Hsem;

  if (Asem != 0 && Bsem != 0) {
    d = CalDs(Asem, Bsem);
    // Imposed sides that fit must fit as shown too, or the next run on them
    // would find them too small.
    const double typedA = Asem, typedB = Bsem;
    const bool tooSmall = Test_Dim(typedA, typedB, d) || !showFooting(typedA, typedB, typedH);
    Asem = typedA;
    Bsem = typedB;
    Hsem = typedH;
    if (tooSmall) {
      imposedTooSmall_ = true;
      // Once per run: every combination would say the same.
      if (!message6Shown_) sayTooSmall();
      message6Shown_ = true;
      Asem = 0;
      if (isolated) Bsem = 0;
    } else {
      A = Asem;
      B = Bsem;
      candidate = true;
    }
  }

  if (!candidate) {
    if (Asem != 0 && Bsem == 0) {
      growB = true;
      A = Asem;
      B = S / A;
      d = CalDs(A, B);
      bool tooSmall;
      double before;
      int steps = 0;
      do {
        tooSmall = Test_Dim(A, B, d);
        before = B;
        B = B + kStep;
        d = CalDs(A, B);
      } while (tooSmall && before < kSideLimit && ++steps < kMaxSteps);
    } else if (Bsem != 0 && Asem == 0) {
      growA = true;
      B = Bsem;
      A = S / B;
      d = CalDs(A, B);
      bool tooSmall;
      double before;
      int steps = 0;
      do {
        tooSmall = Test_Dim(A, B, d);
        before = A;
        A = A + kStep;
        d = CalDs(A, B);
      } while (tooSmall && before < kSideLimit && ++steps < kMaxSteps);
    } else {
      growA = growB = true;
      const double a = Ap, b = Bp;
      switch (PopupMenu2.listIndex()) {
        case 0:  // homothétique
          A = std::sqrt(S * a / b);
          if (!(A > 0)) A = a;
          B = S / A;
          if (!(B > 0)) B = b;
          break;
        case 1: {  // à débord constant
          const double c = (std::sqrt(b * b + a * a - 2 * a * b + 4 * S) - (b + a)) / 4 * 2;
          A = a + c;
          B = b + c;
          break;
        }
        case 2:  // économique
          A = 0;
          while (A * (A * A * (2 * A + 0.3 - a) - S * (0.3 - b)) - 2 * S * S < 0 && A < kSideLimit) {
            A = A + kStep;
            B = S / A;
          }
          break;
        default:
          break;
      }
      d = CalDs(A, B);
      bool tooSmall;
      double before;
      int steps = 0;
      do {
        tooSmall = Test_Dim(A, B, d);
        before = A;
        A = A + kStep;
        B = B + kStep;
        d = CalDs(A, B);
      } while (tooSmall && before < kSideLimit && ++steps < kMaxSteps);
    }
  }

  if (Test_Dim(A, B, d)) {
    Asem = 0;
    if (isolated) Bsem = 0;
    return;
  }
  // The footing as shown; sides that the rounding or the least height leave
  // too small for the soil grow on as the search grew them.
  for (int steps = 0;; ++steps) {
    if (showFooting(A, B, typedH)) return;
    const bool atLimit = (growA && !(A < kSideLimit)) || (growB && !(B < kSideLimit));
    if ((!growA && !growB) || atLimit || steps >= kMaxSteps) break;
    if (growA) A = A + kStep;
    if (growB) B = B + kStep;
  }
  // No footing as shown fits.
  Asem = 0;
  if (isolated) Bsem = 0;
}
