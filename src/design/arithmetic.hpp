#pragma once
// Small arithmetic shared by the calculation routines. Units: m, mm, cm², kg.
#include <cmath>
#include <cstdint>

#include "platform/numbers.hpp"

namespace arithmetic {

inline constexpr double kPi = 3.14159265358979323846;

// Rounded to the nearest centimetre (halves away from zero).
inline double roundToCm(double x) { return static_cast<double>(platform::roundToInt(100 * x)) / 100; }

inline double floorD(double x) { return static_cast<double>(platform::floorToInt(x)); }

// Raised to the centimetre: any value more than about a millimetre above a
// whole centimetre goes to the next one. The added centimetre is counted in
// floating point, so a saturated floor cannot overflow.
inline double raiseToCm(double x) { return (floorD((x - 0.001) * 100) + 1) / 100; }

// Section of one bar of d mm, cm².
inline double barSection(double d) { return kPi * ((d / 20) * (d / 20)); }

// Mass of n bars of d mm and l m, kg (steel at 7850 kg/m³).
inline double massOfBars(double n, double d, double l) { return n * kPi * (d * d) / 4 * 0.00785 * l; }

// Counts beyond this are not bar counts any more; the loops that add one bar
// at a time stop there instead of running on a count that no longer grows.
inline constexpr double kMaxBars = 1e9;
// A count is raised by at most this many bars: an ordinary shortfall is a
// bar or two, and a count that would need more is not one to raise bar by bar.
inline constexpr int kMaxAdditions = 1000000;

// Adds one bar to n while n bars of section a fall short of the area
// required. A diameter of 0 adds nothing.
inline void topUpBars(double& n, double a, double required) {
  if (!(a > 0)) return;
  for (int k = 0; required > n * a && n < kMaxBars && k < kMaxAdditions; ++k) n = n + 1;
}

}  // namespace arithmetic
