#pragma once
// The footing of the condensed tests: the isolated footing S1, 1.60 x 1.40 x
// 0.40 m under a 0.30 x 0.25 m column, three of them, 9 HA 12 and 10 HA 10,
// 4 hooked starters HA 12; `reference` names it.
#include <string>

#include "output/condensed/condensed_rows.hpp"

inline CalculatedFoundation condensedFooting(const std::string& reference = "S1") {
  CalculatedFoundation f;
  f.Asem = 1.60;
  f.Bsem = 1.40;
  f.Hsem = 0.40;
  f.Ap = 0.30;
  f.Bp = 0.25;
  f.countOrLength = "3";
  f.topLevel = "-0.20";
  f.bottomLevel = "-0.60";
  f.reference = reference;
  f.AI[1] = {0, 9, 12, 1.76, 0};
  f.AI[2] = {0, 10, 10, 1.54, 0};
  f.At = {0, 4, 12, 0.50, 0};
  f.hooked = true;
  return f;
}
