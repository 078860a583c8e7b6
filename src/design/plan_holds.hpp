#pragma once
// Whether a foundation's plan, as its design keeps it, can be built as the
// drawing sheet draws it: it holds its column (a strip footing's width holds
// its wall) and a pile cap holds its piles, each pile's circle the edge
// distance (kPileEdgeDistance) inside every side. Lengths m.
//
// The sheet's plan views centre every pile cap on its piles: one pile in
// the middle, two at ±e/2 along A, four at the corners of a square of side
// e, three as the three-pile cap's geometry places them
// (three_pile_cap.hpp). They put the column's side a along the plan's side
// A and b along B, but on three piles, whose long sides A and cut sides B
// each run three ways: there the column's side b lies across the plan,
// along the long side over the two upper piles (the cap's width C3), and
// its side a up and down, towards the lower pile (the cap's depth C2), as
// the cap's sizing takes them (its levers to the piles shorten by b across
// and by a down).
#include "design/foundation_kind.hpp"

struct PlanSizes {
  FoundationKind kind = FoundationKind::Isolated;
  double A = 0, B = 0;  // plan sides
  double a = 0, b = 0;  // column (strip footing: wall thickness a)
  double D = 0, e = 0;  // pile diameter and spacing; 0 for footings on soil
};

bool planHolds(const PlanSizes& p);
