/*
 * Bounds-checked resizing, probing and storing for the edge-line table.
 */
#include "drawing/geometry/equation_droite.hpp"

#include "drawing/model/error_crash.hpp"

void TabEquaDroite::redim(std::int64_t last) {
  if (last < -1) throw Error_Crash::OutOfBoundsException();
  entries_.resize(static_cast<std::size_t>(last + 1));
}

// An index outside 0..ubound() reports no line instead of throwing.
bool TabEquaDroite::holds(std::int64_t i) const { return i >= 0 && i <= ubound() && entries_[i].has_value(); }

void TabEquaDroite::set(std::int64_t i, const EquationDroite& e) {
  if (i < 0 || i > ubound()) throw Error_Crash::OutOfBoundsException();
  entries_[static_cast<std::size_t>(i)] = e;
}
