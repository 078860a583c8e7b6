/*
 * Works out the quantities a sheet prints: the edge height, the starter cage, the concrete volume
 * from that edge height, and last the steel mass from schedule rows built from the otherwise
 * filled q.
 */
#include "output/sheet/sheet_quantities.hpp"

#include "design/arithmetic.hpp"
#include "output/sheet/bar_schedule.hpp"
#include "platform/numbers.hpp"

namespace {

using arithmetic::floorD;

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
  // For example, At[2] of 20 gives a spacing of 0.3, and At[4] of 3 gives floor(9.5) + 1 = 10
  // frames.
  c.frames = platform::truncToInt(floorD((At[4] - c.spacing / 2) / c.spacing) + 1);
  // For example, eight starters give round(2) = 2 pins per frame, 20 in all over ten frames.
  if (At[1] > 4)
    c.pins = platform::truncToInt(static_cast<double>(platform::roundToInt((At[1] - 4) / 2)) *
                                  static_cast<double>(c.frames));
  return c;
}

}  // namespace

double edgeHeight(bool pyramidal, double diameter1, double diameter2, double Hsem) {
  if (!pyramidal) return Hsem;
  const double phi = diameter1 > diameter2 ? diameter1 : diameter2;
  // For example, a largest diameter of 12 gives floor(13.2) + 1 = 14, so 0.14 m; Hsem plays no
  // part.
  return (floorD(6 + 0.6 * phi) + 1) / 100;
}

double concreteVolume(const CalculatedFoundation& f, double e) {
  if (f.kind == FoundationKind::ThreePiles) return f.Ssem * f.Hsem;
  const bool strip = f.kind == FoundationKind::Strip;
  const double A = f.Asem, B = strip ? 1 : f.Bsem, H = f.Hsem;
  if (!f.pyramidal) return A * B * H;
  const double a = f.Ap, b = strip ? 1 : f.Bp;
  // A prism of height e under a frustum of height H − e, by the prismoidal formula.
  return A * B * e + (H - e) / 6 * (A * B + a * b + (A + a) * (B + b));
}

DrawnQuantities drawnQuantities(const CalculatedFoundation& f) {
  DrawnQuantities q;
  q.e = edgeHeight(f.pyramidal, f.AI[1][2], f.AI[2][2], f.Hsem);
  const Cage cage = starterCage(f.At);
  q.Esp_cadres = cage.spacing;
  q.Nb_cadres = cage.frames;
  q.Nb_epingles = cage.pins;
  q.Vb = concreteVolume(f, q.e);
  q.Pda = scheduleMass(scheduleRows(f, q));
  return q;
}
