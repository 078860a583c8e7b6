/*
 * Pile caps take 3; footings step down from 5 until A and H fit.
 */
#include "output/sheet/section_scale.hpp"

std::int64_t sectionScale(FoundationKind kind, double A, double H) {
  if (isPileCap(kind)) return 3;
  std::int64_t ecc = 5;
  while ((static_cast<double>(ecc) * A > 10 || static_cast<double>(ecc) * H > 10) && ecc > 1) --ecc;
  return ecc;
}
