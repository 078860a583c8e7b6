// The counts and lengths "Dessiner" completes in a pile cap's bar table after
// the manual choice, on the worked cases of the four cap kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/cap_bars.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kAccumulatedTolerance;

struct Cell {
  int row, column;
  double value;
};

struct Case {
  const char* name;
  FoundationKind kind;
  CapGeometry g;
  double requiredA3;
  std::vector<Cell> before;  // as the manual dialog left them
  std::vector<Cell> after;
};

const Case kCases[] = {
    {"one pile",
     FoundationKind::OnePile,
     {1.2, 1.2, 1.0, 0, 0},
     0,
     {{1, 2, 12}, {2, 2, 12}, {3, 2, 10}},
     {{1, 3, 4.38}, {2, 3, 4.284}, {3, 3, 4.586}}},
    {"two piles",
     FoundationKind::TwoPiles,
     {2.4, 0.6, 0.8, 0, 0},
     6,
     {{1, 2, 16}, {2, 2, 12}, {3, 1, 1}, {3, 2, 8}, {4, 1, 2}, {4, 2, 8}, {0, 1, 4}, {0, 2, 6}},
     // a = 0.5027 cm², S = 2.0106 cm², s = 0.3351 m, A / s = 7.16.
     {{1, 3, 2.80}, {2, 3, 2.68}, {3, 3, 2.68}, {4, 3, 0.92}, {0, 1, 2}, {0, 3, 5.84}, {3, 1, 9}, {4, 1, 18}}},
    {"three piles",
     FoundationKind::ThreePiles,
     {2.0, 1.8, 0.9, 0, 1.9},
     0,
     {{1, 2, 12}, {2, 2, 10}, {4, 1, 4}, {4, 2, 8}},
     // 4 hoops a metre over 0.82 m: 3.28 spaces, so 4 spaces and 3 hoops.
     {{1, 3, 11.94}, {2, 3, 2.75}, {3, 3, 3.45}, {4, 1, 3}, {4, 3, 11.76}}},
    {"four piles",
     FoundationKind::FourPiles,
     {2.2, 2.2, 1.0, 0, 0},
     0,
     {{1, 2, 14}, {2, 2, 12}, {4, 1, 3}, {4, 2, 8}},
     {{1, 3, 9.43}, {2, 3, 3.20}, {3, 3, 3.92}, {4, 1, 2}, {4, 3, 9.16}}},
    {"four piles: 3 hoops per metre over 0.72 m give 2, no wider than 33 cm apart",
     FoundationKind::FourPiles,
     {2.2, 2.2, 0.8, 0, 0},
     0,
     {{4, 1, 3}, {4, 2, 8}},
     {{4, 1, 2}}},
    {"two piles: 2 frames per metre over 0.66 m give 1, 33 cm from the bars",
     FoundationKind::TwoPiles,
     {1.9, 0.7, 0.76, 0, 0},
     6,
     {{3, 1, 1}, {3, 2, 8}, {4, 1, 2}, {4, 2, 8}, {0, 1, 2}, {0, 2, 8}},
     {{0, 1, 1}, {0, 2, 8}}},
    // No density a metre: no frame is drawn or weighed.
    {"two piles with no intermediate frames",
     FoundationKind::TwoPiles,
     {2.4, 0.6, 0.8, 0, 0},
     6,
     {{3, 1, 1}, {3, 2, 8}, {4, 1, 2}, {4, 2, 8}, {0, 1, 0}, {0, 2, 6}},
     {{0, 1, 0}, {3, 1, 9}}},
    {"two piles, vertical diameter 0: no frames, no pins",
     FoundationKind::TwoPiles,
     {2.4, 0.6, 0.8, 0, 0},
     6,
     {{3, 1, 1}, {3, 2, 0}, {4, 1, 2}, {4, 2, 0}},
     {{3, 1, 0}, {4, 1, 0}}},
    {"two piles, no required frame section: the two end frames",
     FoundationKind::TwoPiles,
     {2.4, 0.6, 0.8, 0, 0},
     0,
     {{3, 1, 1}, {3, 2, 8}, {4, 1, 2}, {4, 2, 8}},
     {{3, 1, 2}, {4, 1, 4}}},
};

TEST(CapCompletion, WorkedCases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    BarTable ai{};
    for (const Cell& cell : c.before) ai[cell.row][cell.column] = cell.value;
    completeCapTable(c.kind, ai, c.g, c.requiredA3);
    for (const Cell& cell : c.after)
      EXPECT_NEAR(ai[cell.row][cell.column], cell.value, kAccumulatedTolerance)
          << "row " << cell.row << " column " << cell.column;
  }
}

// A required section that is no number makes no count.
TEST(CapCompletion, NoCountFromANonFiniteSpacing) {
  BarTable ai{};
  ai[3] = {0, 1, 8, 0, 0};
  ai[4] = {0, 2, 8, 0, 0};
  completeCapTable(FoundationKind::TwoPiles, ai, {2.4, 0.6, 0.8, 0, 0}, std::nan(""));
  EXPECT_EQ(ai[3][1], 0);
  EXPECT_EQ(ai[4][1], 0);
}

// The groups a sheet always shows must hold bars: rows 1 and 2 of a footing
// or a one-pile cap, rows 1 to 3 of the other caps; the others may be empty.
TEST(CapCompletion, NeededBarsChosenPerKind) {
  struct Case {
    FoundationKind kind;
    int emptyRow;
    bool chosen;
  };
  const Case cases[] = {
      {FoundationKind::Isolated, -1, true},  {FoundationKind::Isolated, 1, false},
      {FoundationKind::Strip, 2, false},     {FoundationKind::Strip, 3, true},
      {FoundationKind::OnePile, 2, false},   {FoundationKind::OnePile, 3, true},
      {FoundationKind::TwoPiles, 3, false},  {FoundationKind::TwoPiles, 4, true},
      {FoundationKind::TwoPiles, 0, true},   {FoundationKind::ThreePiles, 3, false},
      {FoundationKind::FourPiles, 1, false}, {FoundationKind::FourPiles, 4, true},
  };
  for (const Case& c : cases) {
    for (const int emptied : {1, 2}) {  // no count, or no diameter
      BarTable ai{};
      for (auto& row : ai) row = {0, 2, 12, 1.5, 0};
      if (c.emptyRow >= 0) ai[static_cast<std::size_t>(c.emptyRow)][static_cast<std::size_t>(emptied)] = 0;
      EXPECT_EQ(neededBarsChosen(c.kind, ai), c.chosen)
          << "kind " << rowOf(c.kind) << " row " << c.emptyRow << " column " << emptied;
    }
  }
  BarTable fraction{};
  for (auto& row : fraction) row = {0, 0.5, 12, 1.5, 0};
  EXPECT_FALSE(neededBarsChosen(FoundationKind::Isolated, fraction));  // half a bar is none
}

}  // namespace
