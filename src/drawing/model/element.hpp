#pragma once
// Bounds-checked element access for the drawing engine's lists: an index
// outside the list raises Error_Crash::OutOfBoundsException, which the
// guarded public routine hands to the crash handler, as an out-of-range array
// index does in the rest of the engine.
#include <cstddef>
#include <cstdint>
#include <span>

#include "drawing/model/error_crash.hpp"

template <class Container>
decltype(auto) Element(Container& list, std::int64_t i) {
  if (i < 0 || i >= static_cast<std::int64_t>(std::size(list))) throw Error_Crash::OutOfBoundsException();
  return list[static_cast<std::size_t>(i)];
}
