#pragma once
// What the polygon replacements and the explosion into lines share: the
// constants of their sampling and the tests that keep a sampled curve sound.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "platform/numbers.hpp"

namespace conversion_detail {

inline constexpr double kPi = 3.141592653589793;
// The angular step of an arc's samples, radians.
inline constexpr double kArcStep = 0.1;
// More samples than this would only come from a damaged sweep; such an arc
// is left as it is rather than flooding the document.
inline constexpr std::int64_t kMaxArcSamples = 100000;

inline bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Degrees to radians as the drawing engine converts them.
inline double radians(double degrees) { return degrees / 180 * kPi; }

// The number of whole 0.1 rad steps in a sweep of `sweepDegrees`; none when
// the sweep is not finite or asks for more than kMaxArcSamples.
inline std::optional<std::int64_t> arcSteps(double sweepDegrees) {
  if (!std::isfinite(sweepDegrees)) return std::nullopt;
  const std::int64_t n = platform::truncToInt(std::abs(radians(sweepDegrees) / kArcStep));
  if (n > kMaxArcSamples) return std::nullopt;
  return n;
}

}  // namespace conversion_detail
