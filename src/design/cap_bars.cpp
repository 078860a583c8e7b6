#include "design/cap_bars.hpp"

#include <algorithm>
#include <cmath>

#include "design/arithmetic.hpp"

using arithmetic::floorD;

double gridBarCount(double nq, double x, double y) { return floorD(nq * x) + floorD(nq * y) - 2; }

double laidOverHeight(double perMetre, double clearHeight) {
  if (!(perMetre > 0)) return 0;
  // A density and a height whose product is whole but for rounding give
  // that many spaces, not one more.
  constexpr double kWholeRoom = 1e-9;
  return std::max(std::ceil(perMetre * clearHeight - kWholeRoom) - 1, 1.0);
}

double gridSpacing(double nq, double x) { return (x - 0.1) / (floorD(nq * x) + 1); }

bool gridSpaced(double nq, const GridExtent& g, double least, double hoopLeast) {
  if (!(gridSpacing(nq, g.x) >= least) || !(gridSpacing(nq, g.y) >= least)) return false;
  const double h = hoopHeight(g.H);
  const double hoops = laidOverHeight(nq, h);
  return !(hoops >= 1) || laidSpacing(hoops, h) >= hoopLeast;
}

double densestGrid(const GridExtent& g, double spacing, double hoopSpacing) {
  // Every spacing narrows as the grid gets denser. A spacing of a centimetre
  // stops the search near a hundred bars per metre; this bound stops it on
  // extents or spacings that are not numbers.
  constexpr double kDensest = 10000;
  if (!(spacing > 0)) return 0;
  double nq = 0;
  while (nq < kDensest && gridSpaced(nq + 1, g, spacing, hoopSpacing)) nq = nq + 1;
  return nq;
}

double onePileHoopCount(double d, double required) {
  const double a = arithmetic::barSection(d);
  double n = floorD(required / a);
  if (n <= 1) n = 2;
  arithmetic::topUpBars(n, a, required);
  return n;
}

bool onePileHoopsSpaced(double count, double H, double minSpacing) { return (H - 0.08) / (count + 1) >= minSpacing; }

BarTable acceptedCapTable(FoundationKind kind, BarTable ai, const CapGeometry& g, std::int64_t gridDensity) {
  if (kind != FoundationKind::ThreePiles && kind != FoundationKind::FourPiles) return ai;
  const bool three = kind == FoundationKind::ThreePiles;
  const double nq = static_cast<double>(gridDensity);
  ai[2][1] = gridBarCount(nq, three ? g.C2 : g.A, three ? g.C3 : g.B);
  ai[3][1] = ai[2][1] + 4;
  ai[3][2] = ai[2][2];
  ai[4][1] = nq;
  return ai;
}

void completeCapTable(FoundationKind kind, BarTable& ai, const CapGeometry& g, double requiredA3) {
  const double A = g.A, B = g.B, H = g.H, C3 = g.C3;
  auto count = [](double n) { return std::max(n, 0.0); };
  switch (kind) {
    case FoundationKind::OnePile:
      ai[1][3] = 2 * (H + A) - 0.32 + 0.025 * ai[1][2];
      ai[2][3] = 2 * (H + B) - 8 * (0.04 + ai[1][2] / 1000) + 0.025 * ai[2][2];
      ai[3][3] = 2 * (A + B) - 0.32 - 4 * (ai[2][2] + 2 * ai[1][2]) / 1000 + 0.025 * ai[3][2];
      break;
    case FoundationKind::TwoPiles: {
      ai[1][3] = A - 0.08 + 0.03 * ai[1][2];
      ai[2][3] = A - 0.08 + 0.03 * ai[2][2];
      ai[3][3] = 2 * (H + B) - 0.32 + 0.025 * ai[3][2];
      ai[4][3] = H - 0.08 + 0.025 * ai[4][2];
      ai[0][1] = laidOverHeight(ai[0][1], twoPileFrameHeight(H));
      ai[0][3] = 2 * (A + B) - 0.16 - 0.2 + 0.025 * ai[3][2];
      // Frames along the cap: the legs of one frame (its two and one per
      // pin) give the required area per metre at the spacing s.
      const double d3 = ai[3][2];
      if (!(d3 > 0)) {
        ai[3][1] = 0;
        ai[4][1] = 0;
        break;
      }
      const double a = arithmetic::kPi * (d3 / 20) * (d3 / 20);
      const double S = (ai[4][1] + 2) * a;
      const double s = S / requiredA3;
      // No required area gives an infinite spacing: the two end frames. No
      // count is made of a spacing of nothing or of no number.
      const double spaces = A / s;
      if (!std::isfinite(spaces)) {
        ai[3][1] = 0;
        ai[4][1] = 0;
        break;
      }
      ai[3][1] = count(floorD(spaces) + 2);
      ai[4][1] = count(ai[4][1] * ai[3][1]);
      break;
    }
    case FoundationKind::ThreePiles:
      ai[1][3] = 3 * (A + B) + 0.045 * ai[1][2];
      ai[2][3] = (C3 + B) / 2 + 0.09 * ai[2][2];
      ai[3][3] = (C3 + B) / 2 + 2 * (H - 0.1);
      ai[4][1] = laidOverHeight(ai[4][1], hoopHeight(H));
      ai[4][3] = 3 * (A + B) + 0.045 * ai[4][2];
      break;
    case FoundationKind::FourPiles:
      ai[1][3] = 2 * (A + B) + 0.045 * ai[1][2];
      ai[2][3] = A - 0.08 + 0.09 * ai[2][2];
      ai[3][3] = A - 0.08 + 2 * (H - 0.1);
      ai[4][1] = laidOverHeight(ai[4][1], hoopHeight(H));
      ai[4][3] = 2 * (A + B) + 0.045 * ai[4][2];
      break;
    default:
      break;
  }
}

double barTableMass(const BarTable& ai) {
  double m = 0;
  for (const auto& row : ai)
    if (row[1] != 0) m = m + arithmetic::massOfBars(row[1], row[2], row[3]);
  return m;
}

bool neededBarsChosen(FoundationKind kind, const BarTable& ai) {
  const bool threeRows = isPileCap(kind) && kind != FoundationKind::OnePile;
  for (std::size_t r = 1; r <= (threeRows ? 3u : 2u); ++r)
    if (!(ai[r][1] >= 1) || !(ai[r][2] > 0)) return false;
  return true;
}
