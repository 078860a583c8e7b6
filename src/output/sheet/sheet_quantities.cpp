#include "output/sheet/sheet_quantities.hpp"

#include "design/calcul_outils.hpp"
#include "platform/numbers.hpp"

namespace {

using calcul::floorD;
using calcul::kPi;

// Mass of n bars of d mm and l m, steel at 0.00785 kg per mm² and metre.
double barMass(double n, double d, double l) { return n * kPi * (d * d) / 4 * 0.00785 * l; }

struct Cage {
  double spacing = 0;
  std::int64_t frames = 0, pins = 0;
};

// Frames every fifteen starter diameters up the column; above four starter
// bars, one pin per frame for each further pair. No spacing, no frame.
Cage starterCage(const std::array<double, 5>& At) {
  Cage c;
  if (!(At[4] > 0)) return c;
  c.spacing = 0.015 * At[2];
  if (!(c.spacing > 0)) return c;
  c.frames = platform::truncToInt(floorD((At[4] - c.spacing / 2) / c.spacing) + 1);
  if (At[1] > 4)
    c.pins = platform::truncToInt(static_cast<double>(platform::roundToInt((At[1] - 4) / 2)) *
                                  static_cast<double>(c.frames));
  return c;
}

double concreteVolume(const CalculatedFoundation& f, double e) {
  if (f.kind == FoundationKind::ThreePiles) return f.Ssem * f.Hsem;
  // Outside the column a pyramidal footing counts at its mean height.
  return (f.Asem * f.Bsem - f.Ap * f.Bp) * (f.Hsem + e) / 2 + f.Ap * f.Bp * f.Hsem;
}

// The starter bars, then the frames and pins that hold them; nothing without
// starter bars.
double starterMass(const CalculatedFoundation& f, const Cage& cage) {
  const auto& At = f.At;
  if (!(At[1] > 0)) return 0;
  double m = 0;
  if (f.M_elu > 0 || f.H_elu > 0) {
    // Each bar anchored straight into the footing.
    double L = At[4] + At[3] + static_cast<double>(f.Cla) * At[2] / 1000 + f.Hsem - 0.05;
    if (f.hooked) L = L + 0.1;
    m = m + barMass(At[1], At[2], L);
  } else {
    // Bars in pairs: two anchored bars in a deep enough cap, else a U under
    // the column.
    double L;
    if (isPileCap(f.kind) && f.Hsem > 0.055 * At[2])
      L = 2 * (At[4] + At[3] + 0.055 * At[2]);
    else
      L = 2 * (At[3] + At[4] + f.Hsem - 0.05) + f.Ap - 0.05;
    if (f.hooked) L = L + 0.2;
    m = m + barMass(At[1] / 2, At[2], L);
  }
  if (cage.frames > 0) m = m + kFrameMassPerMetre * (2 * (f.Ap + f.Bp) - 0.05) * static_cast<double>(cage.frames);
  if (cage.pins > 0) m = m + kFrameMassPerMetre * (f.Ap - 0.05 + 0.18) * static_cast<double>(cage.pins);
  return m;
}

}  // namespace

double edgeHeight(bool pyramidal, double diameter1, double diameter2, double Hsem) {
  if (!pyramidal) return Hsem;
  const double phi = diameter1 > diameter2 ? diameter1 : diameter2;
  return (floorD(6 + 0.6 * phi) + 1) / 100;
}

DrawnQuantities drawnQuantities(const CalculatedFoundation& f) {
  DrawnQuantities q;
  q.e = edgeHeight(f.pyramidal, f.AI[1][2], f.AI[2][2], f.Hsem);
  const Cage cage = starterCage(f.At);
  q.Esp_cadres = cage.spacing;
  q.Nb_cadres = cage.frames;
  q.Nb_epingles = cage.pins;
  q.Vb = concreteVolume(f, q.e);
  double m = 0;
  for (int g = 0; g <= 4; ++g) {
    const auto& row = f.AI[g];
    if (row[1] == 0) continue;
    double term = barMass(row[1], row[2], row[3]);
    // The main bars of a two-pile cap lie in as many layers.
    if (g == 1 && f.kind == FoundationKind::TwoPiles) term = term * static_cast<double>(f.Nb_Lit);
    m = m + term;
  }
  q.Pda = m + starterMass(f, cage);
  return q;
}
