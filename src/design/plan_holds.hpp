#pragma once
// Whether a foundation's plan, as its design keeps it, can be built as the
// drawing sheet draws it: it holds its column (a strip footing's width holds
// its wall) and a pile cap holds its piles, each pile's circle the edge
// distance (kPileEdgeDistance) inside every side. Lengths m.
//
// The sheet's plan views put the column's side a along the cap's side A and
// b along B, every pile cap centred on its piles: one pile in the middle,
// two at ±e/2 along A, four at the corners of a square of side e, three as
// the three-pile cap's geometry places them (three_pile_cap.hpp).
#include "design/foundation_kind.hpp"

struct PlanSizes {
  FoundationKind kind = FoundationKind::Isolated;
  double A = 0, B = 0;  // plan sides
  double a = 0, b = 0;  // column (strip footing: wall thickness a)
  double D = 0, e = 0;  // pile diameter and spacing; 0 for footings on soil
};

bool planHolds(const PlanSizes& p);
