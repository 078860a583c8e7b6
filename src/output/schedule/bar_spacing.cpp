#include "output/schedule/bar_spacing.hpp"

#include <algorithm>

#include "platform/numbers.hpp"

namespace {

// Far below any spacing worked out from sizes and counts to a meaningful
// digit, far above what binary arithmetic leaves off a whole number.
constexpr double kWholeTolerance = 1e-9;

}  // namespace

std::int64_t printedSpacing(double cm, std::optional<std::int64_t> imposedCm) {
  const std::int64_t real = platform::floorToInt(cm + kWholeTolerance);
  return imposedCm ? std::min(*imposedCm, real) : real;
}

std::optional<std::int64_t> imposedSpacingOf(const CalculatedFoundation& f) {
  if (f.freeSpacing) return std::nullopt;
  return f.imposedSpacing;
}
