#include "output/schedule/bar_spacing.hpp"

#include "platform/numbers.hpp"

namespace {

// Far below any spacing worked out from sizes and counts to a meaningful
// digit, far above what binary arithmetic leaves off a whole number.
constexpr double kWholeTolerance = 1e-9;

}  // namespace

std::int64_t printedSpacing(double cm) { return platform::floorToInt(cm + kWholeTolerance); }

double printedSpacingToTheTenth(double cm) {
  return static_cast<double>(platform::floorToInt(10 * cm + kWholeTolerance)) / 10;
}
