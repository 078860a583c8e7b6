#pragma once
// What the tests of the vertex-list objects add to the shared object tests:
// whole-pixel point lists written briefly.
#include <initializer_list>
#include <vector>

#include "objets_fixture.hpp"

using PolygonTest = ObjectsTest;

// Whole-pixel points, written as {x, y, x, y, ...}.
inline std::vector<platform::GPoint> pts(std::initializer_list<double> xy) {
  std::vector<platform::GPoint> out;
  for (auto it = xy.begin(); it != xy.end(); it += 2) out.push_back({*it, *(it + 1)});
  return out;
}
