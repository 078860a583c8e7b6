#pragma once
// The two main bar groups of a footing (and of a pile cap, whose other groups
// follow from them): how each group is anchored and how long its bars are,
// the staggered halves, the steel mass, and the choice of the lightest pair
// of diameters under a minimum spacing. Group 1 (row 1 of the bar table)
// runs along side A and is spaced across B; group 2 (row 2) runs along B.
// Lengths m, diameters mm, areas cm², masses kg; the bar table's rows and
// columns are those of Module1().AI. Window-free: the main window's CalLong
// and Choixacier1 hand their values in and take the table back.
#include <array>
#include <cstdint>

#include "design/cap_bars.hpp"
#include "design/foundation_kind.hpp"

// What the bar lengths of the two groups depend on besides their bars.
struct FootingBarSite {
  FoundationKind kind = FoundationKind::Isolated;
  double A = 0, B = 0;     // plan sides, m
  std::int64_t cla = 0;    // anchorage length in bar diameters
  bool condensed = false;  // condensed drawing of a footing on soil: every bar hooked
  double required1 = 0;    // area each group must carry, cm²
  double required2 = 0;
  // A three- or four-pile cap's group 2 is its grid, counted in bars per
  // metre (required2 in cm² per metre) over this extent.
  GridExtent grid{};
};

// Whether group 2's n bars keep to a spacing of at least `least` m: n bars
// spread across A less the cover, or, for a three- or four-pile cap, the
// grid of n bars per metre (gridSpaced).
bool groupTwoSpaced(double n, const FootingBarSite& site, double least);

// The bar lengths (Tervane::CalLong) on a table holding the counts and
// diameters of rows 1 and 2: each count raised until it carries its area,
// each group hooked, straight, or staggered (every other bar 0.71 of the side
// long, in row 3 or 4); a strip footing or cap keeps group 2 as one group of
// 1 m bars. Returns the steel mass of rows 1 to 4.
double workOutFootingBars(BarTable& ai, const FootingBarSite& site);

// A bar choice that found no admissible pair keeps nothing of what it or an
// earlier choice put in the table: rows 1 to 4 (the two groups and their
// staggered halves) hold no bar. Returns their steel mass, 0, so that the
// price counts no bar that is not shown.
double noFootingBars(BarTable& ai);

// What the free-spacing bar choice (Tervane::Choixacier1) searches: the
// available diameters (slots 1 to 10 are tried) and the minimum spacing, m.
struct FreeSpacingRule {
  std::array<std::int64_t, 14> diameters{};
  double minSpacing = 0;
};

// The free-spacing bar choice on a table and its steel mass: for each
// group-1 diameter in slot order, each group-2 diameter in slot order, every
// admissible pair is run through the bar lengths and the strictly lightest
// is kept (the first of equal masses); the table then holds it with its
// lengths and `mass` its steel. False when no pair is admissible: the table
// and the mass are then as noFootingBars leaves them. The trials share the
// table: a trial starts from the group-1 count the one before left.
bool chooseFreeSpacingByTrials(BarTable& ai, double& mass, const FootingBarSite& site, const FreeSpacingRule& rule);

// The same choice, with the same table and mass at the end, worked out group
// by group: each group's bars and lengths are worked out once per diameter
// (group 1 once more for the count its trials leave), and each pair's mass
// is added up as the trial would. A two-pile cap, whose group 2 takes group
// 1's count, and a choice that finds nothing go through the trials.
bool chooseFreeSpacing(BarTable& ai, double& mass, const FootingBarSite& site, const FreeSpacingRule& rule);
