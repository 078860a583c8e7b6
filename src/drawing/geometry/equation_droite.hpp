#pragma once
// The line through one edge of a polygon or spline outline, and the table of
// those lines for the outline built last.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/model/error_crash.hpp"

// The straight line through one outline edge. Coordinates are drawing units,
// y growing downwards.
struct EquationDroite {
  double ad = 0;    // slope dy/dx; for a vertical edge, the x of the edge
  double bd = 0;    // intercept, the line being y = ad * x + bd; 0 for a vertical edge
  bool dd = false;  // true when the edge is not vertical

  friend bool operator==(const EquationDroite&, const EquationDroite&) = default;
};

// The edge lines of one outline, indexed from 0 like the outline's points:
// entry i (1..n) is the line of the edge from point i - 1 to point i, and
// entry 0 never holds a line. An entry may hold no line at all; reading one
// that does not, or an index past the end, is a runtime error.
class TabEquaDroite {
 public:
  // A new table has the single entry 0, holding no line.
  TabEquaDroite() : entries_(1) {}

  // Last index; -1 when the table has no entry at all.
  std::int64_t ubound() const { return static_cast<std::int64_t>(entries_.size()) - 1; }
  // Resizes to the last index `last` (-1 empties it). Entries kept keep their
  // lines; new entries hold none.
  void redim(std::int64_t last);
  bool holds(std::int64_t i) const;
  // The line of entry i; throws the out-of-bounds or nil-object runtime error.
  // Here, so that the outline tests' many reads are not calls.
  const EquationDroite& operator[](std::int64_t i) const {
    if (i < 0 || i > ubound()) throw Error_Crash::OutOfBoundsException();
    const auto& e = entries_[static_cast<std::size_t>(i)];
    if (!e) throw Error_Crash::NilObjectException();
    return *e;
  }
  // Stores a new line in entry i (which must exist).
  void set(std::int64_t i, const EquationDroite& e);

 private:
  std::vector<std::optional<EquationDroite>> entries_;
};
