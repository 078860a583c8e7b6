/*
 * Designs the steel of a rectangular concrete section in simple bending, with every function
 * reading and writing the one BAELState held here. CalcAcier sets the order: it checks the reduced
 * moment, then PaComp sizes the tension steel at the ultimate state. Verif_ELS then checks the
 * concrete's service stress, and while that stress stays above SB, Comp and then FPN_ELS add
 * compression steel. For a cracking class above 0, Elser may raise both areas. Each step reads the
 * SAI and SAC the previous one left, so the calls cannot be reordered; areas are worked in m² and
 * stored in cm² through the factor 10000.
 */
#include "design/bael.hpp"

#include <algorithm>
#include <cmath>

#include "platform/numbers.hpp"

namespace {
BAELState g_bael;
}

BAELState& BAEL() { return g_bael; }

void resetBAEL() { g_bael = BAELState{}; }

bool CalcAcier(std::int64_t crackClass) {
  BAELState& b = BAEL();
  b.SAI = 0;
  b.SAC = 0;
  // Reduced moment: for example Mt_u 0.1, B0 1, D 0.5 and Fbu 14.17 give mu = 0.1 / 3.54 ≈ 0.028.
  const double mu = b.Mt_u / (b.B0 * (b.D * b.D) * b.Fbu);
  // Beyond 0.48 the section cannot be designed; a reduced moment that is not
  // a number (a section of no width or depth) cannot either.
  if (mu > 0.48 || std::isnan(mu)) return false;
  PaComp(mu);
  Verif_ELS();
  if (b.Sigma_bcT > b.SB) {
    Comp();
    Verif_ELS();
    if (b.Sigma_bcT > b.SB) FPN_ELS();
  }
  if (crackClass > 0) Elser();
  // Comp and FPN_ELS can give a negative compression area when the moment left over M1 is
  // negative.
  if (b.SAC < 0) b.SAC = 0;
  return true;
}

void PaComp(double mu) {
  BAELState& b = BAEL();
  // For mu = 0.1: alpha = (1 − 0.894) / 0.8 ≈ 0.132, and the lever arm is 0.947 D.
  const double alpha = (1 - std::sqrt(1 - 2 * mu)) / 0.8;
  b.SAI = b.Mt_u / ((1 - 0.4 * alpha) * b.D * b.SS) * 10000;
  b.SAC = 0;
}

void Comp() {
  BAELState& b = BAEL();
  const double mul = b.Mul;
  const double alphaL = (1 - std::sqrt(1 - 2 * mul)) / 0.8;
  const double M1 = mul * b.B0 * (b.D * b.D) * b.Fbu;
  const double dM = b.Mt_u - M1;
  b.SAC = dM / ((b.D - b.Dpr) * b.SS) * 10000;
  b.SAI = M1 / ((1 - 0.4 * alphaL) * b.D * b.SS) * 10000 + b.SAC;
}

void Verif_ELS() {
  BAELState& b = BAEL();
  const double A = b.SAI / 10000, Ac = b.SAC / 10000;
  const double n = 15 * (A + Ac);
  // Positive root of (B0/2) y² + 15(A+Ac) y − 15(A D + Ac Dpr) = 0, which is the neutral axis of
  // the cracked section.
  const double y1 = (-n + std::sqrt(n * n + 4 * (b.B0 / 2) * 15 * (A * b.D + Ac * b.Dpr))) / (2 * (b.B0 / 2));
  const double I =
      b.B0 / 3 * (y1 * y1 * y1) + 15 * (A * ((b.D - y1) * (b.D - y1)) + Ac * ((b.Dpr - y1) * (b.Dpr - y1)));
  b.Sigma_bcT = b.Mt_s * y1 / I;
}

void FPN_ELS() {
  BAELState& b = BAEL();
  // 0.9444... = 17/18 = Fbu / SB.
  const double c = 0.9444444444444444 * b.Mul * b.Mt_s / b.Mt_u;
  const double M1 = c * b.B0 * (b.D * b.D) * b.SB;
  const double dM = b.Mt_s - M1;
  const double alpha = 1.5 * (1 - std::sqrt(1 - 2.6666666666666665 * c));
  const double sigmaSc = 15 * b.SB * (1 - (b.Dpr / b.D) / alpha);
  b.SAC = dM / sigmaSc / (b.D - b.Dpr) * 10000;
  const double sigmaSt = 15 * b.SB * (1 - alpha) / alpha;
  b.SAI = (dM / (b.D - b.Dpr) + M1 / (b.D * (1 - alpha / 3))) / sigmaSt * 10000;
}

void Elser() {
  BAELState& b = BAEL();
  const double sigmaS = static_cast<double>(platform::floorToInt(b.Sigma_st_Ad));
  const double c = b.Mt_s / (b.B0 * (b.D * b.D) * sigmaS);
  double beta = 0.99;
  if (c > 0.0003) beta = 0.97;
  if (c > 0.001) beta = 0.94;
  if (c > 0.004) beta = 0.898;
  if (c > 0.0087) beta = 0.858;
  if (c > 0.024) beta = 0.798;
  if (c > 0.071) beta = 0.736;
  // Lever-arm ratio by steps of 0.002. Any finite c of a real section stops
  // well above beta = 2/3, where r grows without bound; the step count is
  // capped so that a value that is not a number cannot loop for ever.
  double r;
  int steps = 0;
  do {
    // The loop leaves beta 0.002 below the value whose ratio first reaches c.
    r = (3 * (beta * beta) - 6 * beta + 3) / (30 - 20 / beta);
    beta = beta - 0.002;
    ++steps;
  } while (!(r >= c) && steps < 100000);
  const double sigmaBc = (1 - beta) / 5 / (3 * beta - 2) * sigmaS;
  double candSAI, candSAC;
  if (sigmaBc > b.SB) {
    const double y1 = b.D * 15 * b.SB / (15 * b.SB + sigmaS);
    const double sigmaSc = 15 * (y1 - b.Dpr) * b.SB / y1;
    const double Fb = y1 * b.B0 * b.SB / 2;
    const double dM = b.Mt_s - Fb * (b.D - y1 / 3);
    const double Ac = dM / sigmaSc / (b.D - b.Dpr);
    candSAI = (Ac * sigmaSc + Fb) / sigmaS * 10000;
    candSAC = Ac * 10000;
  } else {
    candSAC = 0;
    candSAI = b.Mt_s / (beta * b.D * sigmaS) * 10000;
  }
  // Elser can only raise the areas: the larger of the ultimate and the service results is kept.
  b.SAI = std::max(b.SAI, candSAI);
  b.SAC = std::max(b.SAC, candSAC);
}
