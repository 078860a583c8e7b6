// What a drawing sheet states of its foundation: edge height, starter cage,
// concrete volume and steel mass, on the worked cases.
#include "output/sheet/sheet_quantities.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/foundation_builder.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kRoundingTolerance;

constexpr double kPi = 3.14159265358979323846;
constexpr double kNotChecked = std::numeric_limits<double>::quiet_NaN();

// A 2.00 × 2.00 × 0.50 m footing under a 0.30 × 0.30 m column, no bar.
CalculatedFoundation footing() {
  CalculatedFoundation f;
  f.Asem = 2.0;
  f.Bsem = 2.0;
  f.Hsem = 0.5;
  f.Ap = 0.3;
  f.Bp = 0.3;
  return f;
}

// Starter bars: count, diameter (mm), length above the foundation and column height (m).
CalculatedFoundation withStarters(CalculatedFoundation f, double n, double d, double length, double height) {
  f.At = {0, n, d, length, height};
  return f;
}

CalculatedFoundation pyramidal(double d1, double d2) {
  CalculatedFoundation f = footing();
  f.pyramidal = true;
  f.AI[1][2] = d1;
  f.AI[2][2] = d2;
  return f;
}

CalculatedFoundation pyramidalStrip() {
  CalculatedFoundation f = pyramidal(12, 10);
  f.kind = FoundationKind::Strip;
  f.Bsem = 12.5;  // a typed length plays no part
  f.Bp = 0.25;
  return f;
}

CalculatedFoundation tenBars(FoundationKind kind, std::int64_t layers) {
  CalculatedFoundation f = footing();
  f.kind = kind;
  f.Nb_Lit = layers;
  f.AI[1] = {0, 10, 12, 2.00, 0};
  return f;
}

// A cap 0.80 m high on three piles of 0.50 at 1.50, of long sides 2.50 and
// cut sides 0.80 under a 0.30 × 0.30 m column: L = A + 2B = 4.10, plan area
// √3/4 (L² - 3 B²) = 6.4476 m².
CalculatedFoundation threePiles() {
  return testsupport::FoundationBuilder(FoundationKind::ThreePiles)
      .sizes(2.5, 0.8, 0.8)
      .column(0.3, 0.3)
      .piles(0.5, 1.5);
}
const double kThreePileArea = std::sqrt(3.0) / 4 * (4.1 * 4.1 - 3 * 0.8 * 0.8);

CalculatedFoundation withMoment(CalculatedFoundation f, double M, double H) {
  f.M_elu = M;
  f.H_elu = H;
  f.Cla = 40;
  return f;
}

CalculatedFoundation hooked(CalculatedFoundation f) {
  f.hooked = true;
  return f;
}

CalculatedFoundation deepCap() {
  CalculatedFoundation f = withStarters(footing(), 4, 12, 0.60, 0);
  f.kind = FoundationKind::OnePile;
  f.Hsem = 0.8;  // above 55 diameters of 12 mm
  return f;
}

struct Case {
  const char* name;
  CalculatedFoundation f;
  double e, spacing;
  std::int64_t frames, pins;
  double Vb, Pda;
};

// Four 12 mm starters in two pairs: the mass of L metres of pair.
double pairs(double L) { return 4.0 / 2 * kPi * 144 / 4 * 0.00785 * L; }

const Case kCases[] = {
    // A block 2 x 2 x 0.14 under a frustum from 2 x 2 up to 0.3 x 0.3 over
    // 0.36 m: 0.56 + 0.36 / 6 x (4 + 0.09 + 2.3 x 2.3).
    {"pyramidal 12 and 10 mm", pyramidal(12, 10), 0.14, 0, 0, 0, 1.1228, 0},
    // One metre of wall: 2 x 1 x 0.14 + 0.36 / 6 x (2 + 0.3 + 2.3 x 2).
    {"pyramidal strip, per metre", pyramidalStrip(), 0.14, 0, 0, 0, 0.28 + 0.06 * 6.9, 0},
    {"pyramidal 10 and 10 mm", pyramidal(10, 10), 0.13, 0, 0, 0, kNotChecked, 0},
    {"pyramidal 16 and 20 mm", pyramidal(16, 20), 0.19, 0, 0, 0, kNotChecked, 0},
    {"rectangular footing", footing(), 0.5, 0, 0, 0, 2.0, 0},
    {"three piles: plan area by height", threePiles(), 0.8, 0, 0, 0, kThreePileArea * 0.8, 0},
    {"ten 12 mm bars of 2.00 m", tenBars(FoundationKind::Isolated, 2), 0.5, 0, 0, 0, 2.0, 17.756281678089508},
    {"two-pile cap in 2 layers", tenBars(FoundationKind::TwoPiles, 2), 0.5, 0, 0, 0, 2.0, 2 * 17.756281678089508},
    {"four unhooked starters", withStarters(footing(), 4, 12, 0.60, 0), 0.5, 0, 0, 0, 2.0, 4.172726194351035},
    {"negative moment is no moment", withMoment(withStarters(footing(), 4, 12, 0.60, 0), -0.1, 0), 0.5, 0, 0, 0, 2.0,
     4.172726194351035},
    // Each bar straight: 0.60 + 40 × 0.012 + 0.50 − 0.05 = 1.53 m.
    {"horizontal force: bars anchored straight", withMoment(withStarters(footing(), 4, 12, 0.60, 0), 0, 0.01), 0.5, 0,
     0, 0, 2.0, 4 * kPi * 144 / 4 * 0.00785 * (0 + 0.60 + 40 * 12 / 1000.0 + 0.50 - 0.05)},
    {"hooked pairs", hooked(withStarters(footing(), 4, 12, 0.60, 0)), 0.5, 0, 0, 0, 2.0,
     pairs(2 * (0.60 + 0 + 0.50 - 0.05) + 0.30 - 0.05 + 0.2)},
    {"deep pile cap: pairs anchored 55 diameters", deepCap(), 0.8, 0, 0, 0, kNotChecked,
     pairs(2 * (0 + 0.60 + 0.055 * 12))},
    // Frames of 2 × 0.60 − 0.05 = 1.15 m and pins of 0.43 m, 6 mm bars.
    {"12 mm over 3.00 m, 8 starters", withStarters(footing(), 8, 12, 0.60, 3.00), 0.5, 0.18, 17, 34, 2.0,
     8.0 / 2 * kPi * 144 / 4 * 0.00785 * (2 * (0.60 + 3.00 + 0.50 - 0.05) + 0.30 - 0.05) +
         0.222 * (2 * (0.3 + 0.3) - 0.05) * 17 + 0.222 * (0.3 - 0.05 + 0.18) * 34},
    {"4 starters: no pins", withStarters(footing(), 4, 12, 0.60, 3.00), 0.5, 0.18, 17, 0, 2.0,
     pairs(2 * (0.60 + 3.00 + 0.50 - 0.05) + 0.30 - 0.05) + 0.222 * (2 * (0.3 + 0.3) - 0.05) * 17},
    {"7 starters: a pin and a half rounds to 2 per frame", withStarters(footing(), 7, 12, 0.60, 3.00), 0.5, 0.18, 17,
     34, 2.0, kNotChecked},
    {"column height 0: no frames", withStarters(footing(), 8, 12, 0.60, 0), 0.5, 0, 0, 0, 2.0, kNotChecked},
    {"starter diameter 0: no frames", withStarters(footing(), 8, 0, 0.60, 3.00), 0.5, 0, 0, 0, 2.0, 0},
    {"no starter bars: frames counted, nothing added", withStarters(footing(), 0, 12, 0.60, 3.00), 0.5, 0.18, 17, 0,
     2.0, 0},
};

TEST(DrawnQuantities, WorkedCases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const DrawnQuantities q = drawnQuantities(c.f);
    EXPECT_NEAR(q.e, c.e, kRoundingTolerance);
    EXPECT_NEAR(q.Esp_cadres, c.spacing, kRoundingTolerance);
    EXPECT_EQ(q.Nb_cadres, c.frames);
    EXPECT_EQ(q.Nb_epingles, c.pins);
    if (!std::isnan(c.Vb)) {
      EXPECT_NEAR(q.Vb, c.Vb, kRoundingTolerance);
    }
    if (!std::isnan(c.Pda)) {
      EXPECT_DOUBLE_EQ(q.Pda, c.Pda);
    }
  }
}

// The edge height takes the larger bottom diameter and one more centimetre
// even when six diameters end on a whole centimetre.
TEST(DrawnQuantities, EdgeHeightOnlyForAPyramidalFooting) {
  EXPECT_DOUBLE_EQ(edgeHeight(true, 10, 20, 0.6), 0.19);
  EXPECT_DOUBLE_EQ(edgeHeight(true, 25, 0, 0.6), 0.22);
  EXPECT_DOUBLE_EQ(edgeHeight(false, 25, 20, 0.6), 0.6);
}

}  // namespace
