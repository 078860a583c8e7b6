// Bottom steel of footings on soil: strut-and-tie steel under a centred load,
// and the design under a moment or a horizontal force. Forces MN, moments
// MN·m, lengths m, areas cm².
#include <cmath>

#include "design/arithmetic.hpp"
#include "design/bael.hpp"
#include "design/module1.hpp"
#include "ui/tervane.hpp"

// Strut-and-tie steel: k = Nu·1.15/(8·d·fe), times 10000 for m² to cm², and each direction's area
// is its projection beyond the column times k. For example, Nu = 1, d = 0.45 and fe = 500 give k ≈
// 6.39, so Asem − Ap = 1.5 gives A[1] ≈ 9.58 cm².
void Tervane::Calcul_Acier(double Nu, double /*Ns*/) {
  Module1State& m = Module1();
  const double fe = static_cast<double>(BAEL().FeE);
  const double d = Hsem - 0.05;
  const double k = Nu * 1.15 / 8 / d / fe * 10000;
  m.A[1] = (Asem - Ap) * k;
  m.A[2] = (Bsem - Bp) * k;
  double crackFactor = 1;
  // PopupMenu3 index 1 raises both areas by 10% and index 2 by 50%. The same factor lowers sigmaS
  // in the basis.
  switch (PopupMenu3.listIndex()) {
    case 1:
      m.A[1] = m.A[1] * 1.1;
      m.A[2] = m.A[2] * 1.1;
      crackFactor = 1.1;
      break;
    case 2:
      m.A[1] = m.A[1] * 1.5;
      m.A[2] = m.A[2] * 1.5;
      crackFactor = 1.5;
      break;
    default:
      break;
  }
  SteelBasis& basis = steelBasis;
  // The basis starts from a default value, so no rule from an earlier run remains.
  basis = SteelBasis{};
  basis.N = Nu;
  basis.d = d;
  basis.crackFactor = crackFactor;
  basis.sigmaS = fe / 1.15 / crackFactor;
  // Each direction gets at least a quarter of the other. For positive areas, once A[1] has been
  // raised the second check cannot fire, since A[2]/16 < A[2].
  if (m.A[2] / 4 > m.A[1]) {
    basis.shareA1(AreaRule::QuarterOfOther, m.A[2]);
    m.A[1] = m.A[2] / 4;
  }
  if (m.A[1] / 4 > m.A[2]) {
    basis.shareA2(AreaRule::QuarterOfOther, m.A[1]);
    m.A[2] = m.A[1] / 4;
  }
  // A strip takes the larger of the floor 799/fe (1.598 cm² at fe = 500) and A[1]·Asem/4, and the
  // basis records which rule won.
  if (foundationKind() == FoundationKind::Strip) {
    if (799 / fe > m.A[1] * Asem / 4)
      basis.replaceA2({AreaRule::StripFloor});
    else
      basis.shareA2(AreaRule::StripShare, m.A[1]);
    m.A[2] = std::max(799 / fe, m.A[1] * Asem / 4);
  }
  showNumber(StaticText18, m.A[1], 2);
  showNumber(StaticText20, m.A[2], 2);
}

// Returns false, with Asem set to 0, when side A reaches 20 m without the footing holding.
bool Tervane::Calcul_avec_M_et_H() {
  Module1State& m = Module1();
  bendingNotDesignable_ = false;
  const double mu = m.Coef_frot;
  const double cc = coef_comb;
  const double a = Ap, b = Bp;

  const double delta = std::atan(mu);
  const double phi = delta / 0.667;
  const double t = std::sin(phi / 2 + arithmetic::kPi / 4) / std::cos(phi / 2 + arithmetic::kPi / 4);
  const double Kp = t * t;

  const double hTyped = Hsem;
  double h = Hsem;
  double P = 0, Mp = 0;
  double V = 0, ex = 0;

  // Soil over the footing around the column; when the fill is deeper than H_fut, the column
  // displaces soil only over H_fut.
  auto soilVolume = [&](double A, double B) {
    if (H_fut > 0 && H_terresursemelle > H_fut) return (A * B - a * b) * H_fut + A * B * (H_terresursemelle - H_fut);
    return (A * B - a * b) * H_terresursemelle;
  };

  while (true) {
    // The thrust P is capped at |H_elu| and lowers the overturning moment by Mp = P·h/3.
    if (m.Fl_Butee_sur_H && H_elu != 0) {
      P = 0.018 * h * Kp * h / 2 * Bsem;
      if (P > std::fabs(H_elu)) P = std::fabs(H_elu);
      Mp = P * h / 3;
    }
    const double M0 = std::fabs((h + H_fut) * H_elu + M_elu);
    const double A = Asem, B = Bsem;
    V = A * B * h * 0.022 * cc + N_elu + a * b * H_fut * 0.025 * cc + cc * 0.018 * soilVolume(A, B);
    ex = std::fabs((M0 - Mp) / V);
    double sigma;
    // A trapezoidal pressure inside the kern (ex ≤ A/6), otherwise triangular; a negative V or ex
    // ≥ A/2 gives a large value that forces growth.
    if (V < 0)
      sigma = 1000000;
    else if (ex <= A / 6)
      sigma = V / (A * B) * (1 + 3 * ex / A);
    else if (ex >= A / 2)
      sigma = 100000;
    else
      sigma = 2 * V / (3 * B * (A / 2 - ex));

    bool grow = false;
    // Grows on excess pressure, or when friction mu cannot carry the horizontal force left after
    // P.
    if (sigma > q * coef_vent || sigma < 0)
      grow = true;
    else if ((std::fabs(H_elu) - P) / std::fabs(V) > mu)
      grow = true;
    if (!grow) break;
    // Side A grows up to the 20 m limit of the sizing; a footing that still
    // fails there (no friction against a horizontal force, for instance)
    // cannot be designed.
    if (!(Asem < 20)) {
      Asem = 0;
      return false;
    }
    Asem = Asem + 0.05;
    // Each step widens A by 5 cm; h follows from (A − a)/4 + 0.05, rounded to the cm and never
    // below the typed height.
    h = arithmetic::roundToCm((Asem - a) / 4 + 0.05);
    if (h < hTyped) h = hTyped;
  }

  Hsem = h;
  const double A = Asem, B = Bsem;
  const double W = A * B * Hsem * 0.022 + a * b * H_fut * 0.025 + 0.018 * soilVolume(A, B);
  Calcul_Acier((N_elu + cc * W) * (1 + 3 * ex / A), (N_elu / ((cc + 1.5) / 2) + W) * (1 + 3 * ex / A));
  steelBasis.eccentric = true;
  // With a small eccentricity, the strut-and-tie steel stands.
  if (ex < a / 6 && ex < A / 24) return true;

  double sigmaMax, sigmaS, K;
  if (ex <= A / 6) {
    sigmaMax = V / (A * B) * (1 + 6 * ex / A);
    sigmaS = V / (A * B) * (1 + 4.2 * ex * a / (A * A));
    K = A;
  } else if (ex >= A / 2) {
    sigmaMax = 100000;
    sigmaS = 50000;
    K = A;
  } else {
    const double c = A / 2 - ex;
    sigmaMax = 2 * V / (3 * B * c);
    K = 3 * c;
    sigmaS = sigmaMax / K * (A + 0.35 * a - 3 * ex);
  }
  // L runs from the edge to the section 0.35·a inside the column face; sigmaS is the pressure
  // there.
  const double L = A / 2 - 0.35 * a;
  if (sigmaS > 0)
    Mfu = sigmaS * (L * L) / 2 + (sigmaMax - sigmaS) * L / 2 * (2.0 / 3.0) * L;
  else
    Mfu = sigmaMax * K / 2 * (L - K + 2 * K / 3);
  // Mfu is computed per metre of width, hence the factor Bsem.
  Mfu = Mfu * Bsem;

  BAELState& bael = BAEL();
  bael.Mt_u = Mfu;
  bael.Mt_s = Mfu / ((1.5 + cc) / 2);
  bael.B0 = Bsem;
  bael.D = Hsem - 0.05;
  bael.Dpr = 0.05;
  // A cantilever the section design cannot take keeps the strut-and-tie
  // steel; the run warns the engineer that the height should be raised.
  bendingNotDesignable_ = !CalcAcier(PopupMenu3.listIndex());
  // Bending steel replaces A[1] only when larger, and the quarter rule is then applied again.
  if (bael.SAI > m.A[1]) {
    m.A[1] = bael.SAI;
    steelBasis.replaceA1({AreaRule::Bending});
    steelBasis.Mu = Mfu;
  }
  if (m.A[1] / 4 > m.A[2]) {
    steelBasis.shareA2(AreaRule::QuarterOfOther, m.A[1]);
    m.A[2] = m.A[1] / 4;
  }
  showNumber(StaticText18, m.A[1], 2);
  showNumber(StaticText20, m.A[2], 2);
  return true;
}
