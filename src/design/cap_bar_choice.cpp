#include "design/cap_bar_choice.hpp"

#include <algorithm>

#include "design/arithmetic.hpp"
#include "design/bar_groups.hpp"
#include "platform/numbers.hpp"

using arithmetic::barSection;
using arithmetic::floorD;
using arithmetic::massOfBars;

namespace {

// The mass a trial must be below to be kept at all.
constexpr double kNoTrialYet = 1000000;
// The cap sizings stop above this height, m.
constexpr double kTallestCap = 10;

// A count below zero (too few bars for the pins of a frame) is no bar.
double nonNegative(double n) { return std::max(n, 0.0); }

// The lightest admissible trial of one search: its diameter and count.
struct Lightest {
  double mass = kNoTrialYet, count = 0, diameter = 0;
  void consider(double trialMass, double trialCount, double trialDiameter) {
    // Among equal masses the first found stays.
    if (!(trialMass < mass)) return;
    mass = trialMass;
    count = trialCount;
    diameter = trialDiameter;
  }
};

// Runs `trial` on each diameter of slots 1 to 10 in order, empty slots
// skipped.
template <typename Trial>
void eachDiameter(const std::array<std::int64_t, 14>& diameters, Trial trial) {
  for (int i = 1; i <= kLastHoopDiameterSlot; ++i) {
    const auto d = static_cast<double>(diameters[static_cast<std::size_t>(i)]);
    if (d != 0) trial(d);
  }
}

void chooseOnePileHoops(BarTable& ai, const CapBarSite& site) {
  const double A = site.cap.A, B = site.cap.B, H = site.cap.H;
  const double d1 = ai[1][2], d2 = ai[2][2];
  ai[1][3] = 2 * (H + A) - 0.32 + 0.025 * d1;
  ai[2][3] = 2 * (H + B) - 8 * (0.04 + d1 / 1000) + 0.025 * d2;
  const double base = 2 * (A + B) - 0.32 - 4 * (d2 + 2 * d1) / 1000;  // hoop length less its hooks
  Lightest best;
  eachDiameter(site.diameters, [&](double d) {
    const double n = onePileHoopCount(d, site.required[3]);
    if (onePileHoopsSpaced(n, H, site.minSpacing)) best.consider(massOfBars(n, d, base + 0.025 * d), n, d);
  });
  ai[3][1] = best.count;
  ai[3][2] = best.diameter;
  ai[3][3] = base + 0.025 * best.diameter;
}

void chooseTwoPileFrames(BarTable& ai, const CapBarSite& site) {
  const double A = site.cap.A, B = site.cap.B, H = site.cap.H;
  const double d1 = ai[1][2], d2 = ai[2][2];
  ai[2][1] = ai[1][1];
  ai[1][3] = A - 0.08 + 0.03 * d1;
  ai[2][3] = A - 0.08 + 0.03 * d2;

  // The vertical frame and its pins, one diameter for both: admissible when
  // the spacing at which their legs give A(3) a metre keeps to the minimum.
  auto frameLength = [&](double d) { return 2 * (H + B) - 0.32 + 0.025 * d; };
  auto pinLength = [&](double d) { return H - 0.08 + 0.025 * d; };
  const double pins = nonNegative(ai[1][1] - 2);
  Lightest frame;
  eachDiameter(site.diameters, [&](double d) {
    if ((pins + 2) * barSection(d) / site.required[3] >= site.minSpacing)
      frame.consider(massOfBars(1, d, frameLength(d)) + massOfBars(pins, d, pinLength(d)), pins, d);
  });
  ai[3][1] = 1;
  ai[3][2] = frame.diameter;
  ai[3][3] = frameLength(frame.diameter);
  ai[4][1] = frame.count;
  ai[4][2] = frame.diameter;
  ai[4][3] = pinLength(frame.diameter);

  // The horizontal frames: of each diameter, the fewest a metre that give
  // more than A(0), judged by the frames laid over the height, whose
  // spacing must keep to the minimum and whose mass is weighed. Where no
  // diameter does, the cap has none and the run says they cannot be laid.
  const double h = twoPileFrameHeight(H);
  auto hoopLength = [&](double d) { return 2 * (A + B) - 0.16 - 0.2 + 0.025 * d; };
  Lightest side;
  eachDiameter(site.diameters, [&](double d) {
    const double perMetre = floorD(site.required[0] / barSection(d)) + 1;
    const double laid = laidOverHeight(perMetre, h);
    if (laidSpacing(laid, h) >= site.minSpacing) side.consider(massOfBars(laid, d, hoopLength(d)), perMetre, d);
  });
  ai[0][1] = side.count;
  ai[0][2] = side.diameter;
  ai[0][3] = hoopLength(side.diameter);
}

// The grid bars over the cap and the intermediate hoops, laid at the grid's
// density over the height. Returns the density.
std::int64_t chooseGridAndHoops(BarTable& ai, const CapBarSite& site) {
  const bool threePiles = site.kind == FoundationKind::ThreePiles;
  const double A = site.cap.A, B = site.cap.B, H = site.cap.H;
  const double C2 = site.cap.C2, C3 = site.cap.C3;
  const double d1 = ai[1][2], d2 = ai[2][2];
  const double n = ai[2][1];  // grid bars per metre
  const std::int64_t density = platform::truncToInt(n);
  ai[1][3] = (threePiles ? 3 : 2) * (A + B) + 0.045 * d1;
  ai[4][1] = laidOverHeight(static_cast<double>(density), hoopHeight(H));
  ai[2][1] = nonNegative(threePiles ? n * (C2 + C3) - 4 : n * (A + B) - 4);
  ai[3][1] = ai[2][1] + 4;
  ai[3][2] = d2;
  // The hoops follow the grid's diameter; where it falls short of their
  // own section, the first that covers it.
  ai[4][2] = gridHoopDiameter(site.diameters, static_cast<double>(density), d2, site.required[3]);
  if (threePiles) {
    ai[2][3] = 0.09 * d2 + (C3 + B) / 2;
    ai[3][3] = (C3 + B) / 2 + 2 * (H - 0.1);
    ai[4][3] = 0.045 * ai[4][2] + 3 * (A + B);
  } else {
    ai[2][3] = 0.09 * d2 + A - 0.08;
    ai[3][3] = A - 0.08 + 2 * (H - 0.1);
    ai[4][3] = 0.045 * ai[4][2] + 2 * (A + B);
  }
  return density;
}

}  // namespace

CapBarChoice chooseCapBars(BarTable& ai, const CapBarSite& site) {
  CapBarChoice out;
  if (!isPileCap(site.kind)) return out;
  if (ai[1][2] == 0 || ai[2][2] == 0) {
    // The main groups have no bar: the cap's other groups, which follow
    // from them, have none either, and nothing is priced.
    for (std::size_t r = 0; r <= 4; ++r)
      if (r != 1 && r != 2) ai[r][1] = ai[r][2] = ai[r][3] = 0;
    ai[1][1] = ai[2][1] = 0;
    return out;
  }
  switch (site.kind) {
    case FoundationKind::OnePile:
      chooseOnePileHoops(ai, site);
      break;
    case FoundationKind::TwoPiles:
      chooseTwoPileFrames(ai, site);
      break;
    default:
      out.gridDensity = chooseGridAndHoops(ai, site);
      break;
  }
  // The cap is priced with the bars that "Dessiner" draws: the table as the
  // manual dialog accepts it unchanged, completed as the drawing completes
  // it (all the frames and pins of a two-pile cap, the frames and hoops
  // over the height).
  BarTable drawn = acceptedCapTable(site.kind, ai, site.cap, out.gridDensity);
  completeCapTable(site.kind, drawn, site.cap, site.required[3]);
  out.mass = barTableMass(drawn);
  return out;
}

bool onePileHoopsFit(double H, const std::array<std::int64_t, 14>& diameters, double minSpacing) {
  bool fit = false;
  eachDiameter(diameters, [&](double d) {
    if (!fit) fit = onePileHoopsSpaced(onePileHoopCount(d, onePileHoopSection(H)), H, minSpacing);
  });
  return fit;
}

double onePileHeightForHoops(double H, const std::array<std::int64_t, 14>& diameters, double minSpacing) {
  if (!(H < kTallestCap) || onePileHoopsFit(H, diameters, minSpacing)) return H;
  // Each height is a whole number of centimetres above H, written as the
  // sizing rounds a height, so that no sum of steps drifts off the
  // centimetre.
  for (std::int64_t cm = platform::roundToInt(100 * H) + 1;; ++cm) {
    const double raised = static_cast<double>(cm) / 100;
    if (!(raised <= kTallestCap)) return H;
    if (onePileHoopsFit(raised, diameters, minSpacing)) return raised;
  }
}
