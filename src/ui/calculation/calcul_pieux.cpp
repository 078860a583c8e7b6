// Pile caps on one to four piles: sizing by the strut-and-tie method, the
// required steel and the cap's bar table. Lengths m, forces MN, stresses MPa,
// areas cm² (cm² per metre where noted), diameters mm.
#include <algorithm>
#include <cmath>

#include "design/arithmetic.hpp"
#include "design/bael.hpp"
#include "design/cap_bar_choice.hpp"
#include "design/cap_bars.hpp"
#include "design/module1.hpp"
#include "design/three_pile_cap.hpp"
#include "ui/tervane.hpp"

using arithmetic::kPi;
using arithmetic::raiseToCm;

namespace {

// The height searches stop above 10 m; the pass count is bounded as well so
// that values that are not numbers cannot keep a search going.
constexpr int kMaxPasses = 100000;

bool isFinite(double x) { return std::isfinite(x); }

// A pile diameter (and spacing) that can carry a cap: positive and finite,
// and piles no closer than their diameter.
bool pilesValid(bool withSpacing) {
  const Module1State& m = Module1();
  if (!(m.D_pieu > 0) || !isFinite(m.D_pieu)) return false;
  if (withSpacing && (!(m.e_pieux >= m.D_pieu) || !isFinite(m.e_pieux))) return false;
  return true;
}

// Steel stress at service of the pile caps, by grade and cracking class.
double capSteelStress(std::int64_t fe, int cracking) {
  const bool veryHarmful = cracking == 2;
  switch (fe) {
    case 500:
    case 400:
      return veryHarmful ? 176 : 240;
    case 235:
      return veryHarmful ? 110 : 150;
    case 215:
      return veryHarmful ? 108 : 143;
    default:
      return veryHarmful ? 176 : 240;
  }
}

// Steel of a cap's tie in cm²: the ultimate tie force over fe/1.15, raised to
// the service tie force over the limited steel stress when cracking matters.
// `basis` takes the force and the stress that give it.
double tieSteel(double tieForce, double Nu, double Ns, int cracking, SteelBasis& basis) {
  const double fe = static_cast<double>(BAEL().FeE);
  double a = 1.15 * tieForce / fe * 10000;
  basis = SteelBasis{};
  basis.N = tieForce;
  basis.sigmaS = fe / 1.15;
  basis.method = SteelMethod::Tie;
  basis.a1.rule = AreaRule::Tie;
  if (cracking == 1 || cracking == 2) {
    const double As = tieForce / (Nu / Ns) / capSteelStress(BAEL().FeE, cracking) * 10000;
    if (As > a) {
      a = As;
      basis.Ns = tieForce / (Nu / Ns);
      basis.sigmaService = capSteelStress(BAEL().FeE, cracking);
      basis.a1.rule = AreaRule::ServiceTie;
    }
  }
  return a;
}

double sin2(double t) {
  const double s = std::sin(t);
  return s * s;
}

}  // namespace

// The height search stopped (above 10 m, or at its pass bound) on a pass
// whose checks fail: no depth of this cap carries the load, and a deeper cap
// priced and drawn would fail them still. No plan (the height keeps where
// the search got to): the run stops with message 10.
void Tervane::refuseCapDepth() {
  Asem = 0;
  Bsem = 0;
  capDepthNotFound_ = true;
}

void Tervane::Dimsemelle_1_pieu() {
  if (!pilesValid(false)) {
    Asem = 0;
    Bsem = 0;
    return;
  }
  const double D = Module1().D_pieu;
  const double c = std::sqrt(kPi * (D * D) / 4);
  double d = std::max((c - Ap) / 4, (c - Bp) / 4);
  if (Hsem > 0)
    d = std::max(d, 0.75 * D);
  else
    d = std::max(d, 0.9 * D);
  Hsem = arithmetic::roundToCm(std::max(Hsem, d + 0.05));
  // Taller, to the centimetre, where the hoops the cap needs would not
  // keep to the minimum spacing on that height: the bar choice lays them.
  Hsem = onePileHeightForHoops(Hsem, Module1().AD, static_cast<double>(Module1().Stmi) / 100);
  Asem = std::max(Asem, D + 0.3);
  Bsem = std::max(Bsem, D + 0.3);
}

void Tervane::Calcul_Acier_1_pieu(double Nu, double Ns) {
  Module1State& m = Module1();
  const double D = m.D_pieu;
  const double fe = static_cast<double>(BAEL().FeE);
  const int cracking = PopupMenu3.listIndex();
  const double c = std::sqrt(kPi * (D * D) / 4);
  const double d = Hsem - 0.05;
  const double k = Nu * 1.15 / 8 / d / fe * 10000;
  m.A[1] = std::fabs(c - Ap) * k;
  m.A[2] = std::fabs(c - Bp) * k;
  SteelBasis& basis = steelBasis;
  basis = SteelBasis{};
  basis.method = SteelMethod::OnePile;
  basis.N = Nu;
  basis.d = d;
  basis.sigmaS = fe / 1.15;
  if (cracking == 1 || cracking == 2) {
    const double ks = Ns / 8 / d / capSteelStress(BAEL().FeE, cracking) * 10000;
    basis.Ns = Ns;
    basis.sigmaService = capSteelStress(BAEL().FeE, cracking);
    if (std::fabs(c - Ap) * ks > m.A[1]) {
      m.A[1] = std::fabs(c - Ap) * ks;
      basis.replaceA1({AreaRule::ServiceStress});
    }
    if (std::fabs(c - Bp) * ks > m.A[2]) {
      m.A[2] = std::fabs(c - Bp) * ks;
      basis.replaceA2({AreaRule::ServiceStress});
    }
  }
  if (m.A[1] < m.A[2] / 4) {
    basis.shareA1(AreaRule::QuarterOfOther, m.A[2]);
    m.A[1] = m.A[2] / 4;
  }
  if (m.A[2] < m.A[1] / 4) {
    basis.shareA2(AreaRule::QuarterOfOther, m.A[1]);
    m.A[2] = m.A[1] / 4;
  }
  if (m.A[1] < 4 * Asem) {
    basis.replaceA1({AreaRule::PileMinimum});
    m.A[1] = 4 * Asem;
  }
  if (m.A[2] < 4 * Bsem) {
    basis.replaceA2({AreaRule::PileMinimum});
    m.A[2] = 4 * Bsem;
  }
  m.A[3] = onePileHoopSection(Hsem);
  showNumber(StaticText18, m.A[1], 2);
  showNumber(StaticText20, m.A[2], 2);
}

void Tervane::Dimsemelle_2_pieux() {
  const double a = Ap, b = Bp;
  const double D = Module1().D_pieu, e = Module1().e_pieux;
  const double l = e / 2 - a / 4;  // lever
  if (!pilesValid(true) || !(l > 0)) {
    Asem = 0;
    Bsem = 0;
    return;
  }
  const double fc28 = static_cast<double>(BAEL().Fc28);
  const double cc = coef_comb;
  const double N = N_elu;
  Asem = std::max(Asem, D + e + 0.3);
  Bsem = std::max(Bsem, D + 0.3);
  if (N / a / b > 1.3 * fc28 / 1.5) Fl_Poteau_OK = false;

  const double sigmaLim = 0.8 * fc28 / 1.5;
  const double tauLim = PopupMenu3.listIndex() == 0 ? 0.2 * fc28 / 1.5 : 0.15 * fc28 / 1.5;
  const double Sp = kPi * (D * D) / 4;
  const double hTyped = Hsem;
  double dp = 1.3 * l;
  double d = 0;
  bool ok, failed;
  double H;
  int passCount = 0;
  do {
    ok = true;
    H = raiseToCm(std::max(hTyped, d + 0.05));
    const double Np = Asem * Bsem * H * 0.025 * cc + N;
    auto workOutTie = [&] {
      const double t = dp / l;
      Inclinaison_bielle = std::atan(t);
      if (t > 1.4281)
        Tirant_pieux = 1.1 * Np / 2 / 1.4281;
      else
        Tirant_pieux = Np * e / (4 * dp) * (1 - a / (2 * e));
    };
    workOutTie();
    const double u = Np * e / (4 * dp) * (1 - a / (2 * e)) / 2 / b / sigmaLim;
    d = dp + u;
    if (H - 0.051 > d) {
      ok = false;
      d = H - 0.05;
      dp = d - u;
      workOutTie();
    }
    const double s2 = sin2(Inclinaison_bielle);
    Sigma_bielle_poteau = (N / 2) / (a * b * s2);
    Somme_Sigma_bielle_poteau = N / (a * b * s2);
    Sigma_sous_poteau = N / (a * b);
    Sigma_bielle_pieu = (N / 2) / Sp / s2 + (Asem * Bsem * H * 0.025 * cc / 2) / Sp;
    Sigma_cisaillement = 0.5 * Np / Bsem / d;
    failed = false;
    if (Sigma_bielle_poteau > sigmaLim || Sigma_bielle_pieu > sigmaLim ||
        Somme_Sigma_bielle_poteau > 1.3 * fc28 / 1.5 || Sigma_cisaillement > tauLim) {
      ok = false;
      failed = true;
      dp = dp + 0.05;
    }
    if (d + 0.049 > H) {
      ok = false;
      failed = true;
    }
  } while (!ok && !(H > 10) && ++passCount < kMaxPasses);
  Hsem = raiseToCm(std::max(hTyped, d + 0.05));
  if (failed) refuseCapDepth();
}

void Tervane::Calcul_Acier_2_pieux(double Nu, double Ns) {
  Module1State& m = Module1();
  const int cracking = PopupMenu3.listIndex();
  m.A[1] = tieSteel(Tirant_pieux, Nu, Ns, cracking, steelBasis);
  m.A[2] = std::max(m.A[1] / 10, 0.0004 * Bsem * 10000);
  m.A[3] = std::max(10 * Bsem, 0.2 * m.A[1]);
  const double x = Nu / 2 / Bsem / (Hsem - 0.05) / 4 / BAEL().Ft28 * m.A[1];
  m.A[3] = std::max(m.A[3], x);
  m.A[0] = std::max(0.1 * m.A[1], x - m.A[2]) / 2 / Hsem;
  showNumber(StaticText18, m.A[1], 2);
  showNumber(StaticText20, m.A[2], 2);
}

void Tervane::Dimsemelle_3_pieux() {
  const double a = Ap, b = Bp;
  const double D = Module1().D_pieu, e = Module1().e_pieux;
  // Horizontal levers (0.2886... = √3/6, 0.5773... = 1/√3).
  const double r1x = e * 0.2886751345948129 - 0.15 * a, r1y = e / 2 - 0.26 * b;
  const double r1 = std::sqrt(r1x * r1x + r1y * r1y);
  const double r2 = e * 0.5773502691896257 - 0.28 * a;
  if (!pilesValid(true) || !(r1 > 0) || !(r2 > 0)) {
    Asem = 0;
    Bsem = 0;
    return;
  }
  const double fc28 = static_cast<double>(BAEL().Fc28);
  const double cc = coef_comb;
  const double N = N_elu;
  const double J = 0.75 * fc28;
  const ThreePileSides least = leastThreePileSides(D, e);
  Bsem = std::max(Bsem, least.B);
  Asem = std::max(Asem, least.A);
  workOutThreePileCap();

  const double Sp = kPi * (D * D) / 4;
  const double hTyped = Hsem;
  double dp = 1.3 * std::max(r1, r2);
  double m = 0;
  bool ok, failed;
  double H;
  int passCount = 0;
  do {
    ok = true;
    H = raiseToCm(std::max(hTyped, m + 0.05));
    const double v = (H * Ssem * 0.025 * cc + N) / 3;  // reaction per pile
    double theta1, theta2, F, G;
    auto workOutTies = [&] {
      theta1 = std::atan(dp / r1);
      theta2 = std::atan(dp / r2);
      F = std::tan(theta1) > 1.428 ? v / 1.428 : v / std::tan(theta1);
      G = std::tan(theta2) > 1.428 ? v / 1.428 : v / std::tan(theta2);
      Tirant_pieux = std::max(F, G);
    };
    workOutTies();
    const double s3 = std::min(a, std::sqrt(a * b));
    const double n = std::max(F / 2 / s3, G / 2 / b);
    m = (arithmetic::floorD((n / J + dp) * 100) + 1) / 100;
    if (m < H - 0.051) {
      ok = false;
      dp = H - 0.051 - n / J;
      workOutTies();
      m = H - 0.051;
    }
    const double theta = std::min(theta1, theta2);
    Inclinaison_bielle = theta;
    Sigma_bielle_poteau = N / 3 / (a * b * sin2(theta));
    Somme_Sigma_bielle_poteau = N / 3 / (a * b * sin2(theta1)) + 2 * N / 3 / (a * b * sin2(theta2));
    Sigma_sous_poteau = N / (a * b);
    Sigma_bielle_pieu = N / 3 / (Sp * sin2(theta)) + Ssem * H * 0.025 * cc / 3 / Sp;
    Sigma_cisaillement = v / (D + 0.3 + kPi * (D + m + 0.05) / 6) / (m + 0.05);
    failed = false;
    if (Sigma_bielle_poteau > J || Sigma_bielle_pieu > J || Somme_Sigma_bielle_poteau > 1.3 * fc28 / 1.5) {
      ok = false;
      failed = true;
      dp = dp + 0.05;
    }
    if (m + 0.049 > H) {
      ok = false;
      failed = true;
    }
  } while (!ok && !(H > 10) && ++passCount < kMaxPasses);
  Hsem = raiseToCm(std::max(hTyped, m + 0.05));
  if (failed) refuseCapDepth();
}

// The plan area and the two dimensions of a three-pile cap, from its sides
// as they stand.
void Tervane::workOutThreePileCap() {
  const ThreePileCap cap = threePileCap(Asem, Bsem, Module1().D_pieu, Module1().e_pieux);
  Ssem = cap.area;
  C2_3_pieux = cap.C2;
  C3_3_pieux = cap.C3;
}

void Tervane::Calcul_Acier_3_pieux(double Nu, double Ns) {
  Module1State& m = Module1();
  const int cracking = PopupMenu3.listIndex();
  // The tie along each side of the triangle; the property keeps it.
  Tirant_pieux = Tirant_pieux * 0.5773502691896257;
  m.A[1] = tieSteel(Tirant_pieux, Nu, Ns, cracking, steelBasis);
  m.A[2] = std::max(0.2 * m.A[1], 4.0);
  m.A[3] = 4;
  showNumber(StaticText18, m.A[1], 2);
  showNumber(StaticText20, m.A[2], 2);
}

void Tervane::Dimsemelle_4_pieux() {
  const double a = Ap, b = Bp;
  const double D = Module1().D_pieu, e = Module1().e_pieux;
  // Horizontal lever along the diagonal.
  const double l = 0.5 * std::sqrt(2.0) * e - 0.25 * std::sqrt(a * a + b * b);
  if (!pilesValid(true) || !(l > 0)) {
    Asem = 0;
    Bsem = 0;
    return;
  }
  const double fc28 = static_cast<double>(BAEL().Fc28);
  const double cc = coef_comb;
  const double N = N_elu;
  const double sigmaLim = 0.8 * fc28 / 1.5;
  const double s = e + D + 0.3;
  Asem = std::max(Asem, s);
  Bsem = std::max(Bsem, s);
  Ssem = Asem * Bsem;

  const double Sp = kPi * (D * D) / 4;
  const double hTyped = Hsem;
  double dp = 1.3 * l;
  double m = 0;
  bool ok, failed;
  double H;
  int passCount = 0;
  do {
    ok = true;
    H = raiseToCm(std::max(hTyped, m + 0.05));
    const double Np = H * Ssem * 0.025 * cc + N;
    double qd;  // diagonal tie of one pile
    auto workOutTie = [&] {
      qd = Np * l / 4 / dp;
      Tirant_pieux = 0.8 * qd * std::sin(kPi / 4) / std::sin(kPi / 2);
    };
    workOutTie();
    const double n = (qd / 2) / std::sqrt(a * b) / sigmaLim;
    m = (arithmetic::floorD((dp + n) * 100) + 1) / 100;
    if (H - 0.051 > m) {
      ok = false;
      m = H - 0.05;
      dp = m - n;
      workOutTie();
    }
    const double theta = std::atan(dp / l);
    Inclinaison_bielle = theta;
    const double s2 = sin2(theta);
    Sigma_bielle_poteau = N / 4 / (a * b * s2);
    Somme_Sigma_bielle_poteau = N / (a * b * s2);
    Sigma_sous_poteau = N / (a * b);
    Sigma_bielle_pieu = N / 4 / (Sp * s2) + Ssem * H * 0.025 * cc / 4 / Sp;
    Sigma_cisaillement = Np / 4 / (D + 0.3 + kPi * (D + m + 0.05) / 8) / (m + 0.05);
    failed = false;
    if (Sigma_bielle_poteau > sigmaLim || Sigma_bielle_pieu > sigmaLim ||
        Somme_Sigma_bielle_poteau > 1.3 * fc28 / 1.5) {
      ok = false;
      failed = true;
      dp = dp + 0.05;
    }
    if (m + 0.049 > H) {
      ok = false;
      failed = true;
    }
  } while (!ok && !(H > 10) && ++passCount < kMaxPasses);
  Hsem = raiseToCm(std::max(hTyped, m + 0.05));
  if (failed) refuseCapDepth();
}

void Tervane::Calcul_Acier_4_pieux(double Nu, double Ns) {
  Module1State& m = Module1();
  const int cracking = PopupMenu3.listIndex();
  m.A[1] = tieSteel(Tirant_pieux, Nu, Ns, cracking, steelBasis);
  m.A[2] = std::max(0.48 * m.A[1] / Asem, 4.0);
  m.A[3] = 4;
  showNumber(StaticText18, m.A[1], 2);
  showNumber(StaticText20, m.A[2], 2);
}

void Tervane::Choix_Aciers_Massif_Pieux() {
  Module1State& s = Module1();
  const FoundationKind kind = foundationKind();
  if (!isPileCap(kind)) return;
  CapBarSite site;
  site.kind = kind;
  site.cap = CapGeometry{Asem, Bsem, Hsem, C2_3_pieux, C3_3_pieux};
  site.required = s.A;
  site.diameters = s.AD;
  site.minSpacing = static_cast<double>(s.Stmi) / 100;
  const CapBarChoice choice = chooseCapBars(s.AI, site);
  Nb_quadrillage = choice.gridDensity;
  s.Pda = choice.mass;
}
