#pragma once
// The two main bar groups of a footing (and of a pile cap, whose other groups
// follow from them): how each group is anchored and how long its bars are,
// the staggered halves, the steel mass, and the choice of the lightest pair
// of diameters under the spacing rule in force, free or typed. Group 1 (row
// 1 of the bar table) runs along side A and is spaced across B; group 2 (row
// 2) runs along B. Lengths m, diameters mm, areas cm², masses kg; the bar
// table's rows and columns are those of Module1().AI. Window-free: the main
// window's CalLong, Choixacier1 and Choixacier2 hand their values in and
// take the table back.
#include <array>
#include <cstdint>
#include <optional>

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

// What the bar choice tries and the spacing rule it keeps: the available
// diameters (slots 1 to 10 are tried), and either free spacing, each group
// the fewest bars of its diameter that carry its area, at least two, no
// closer than `minSpacing` m (Tervane::Choixacier1), or a typed spacing of
// `typedSpacing` cm that gives the counts, only the diameters being chosen
// (Tervane::Choixacier2).
struct BarChoiceRule {
  std::array<std::int64_t, 14> diameters{};
  bool freeSpacing = true;
  double minSpacing = 0;    // m
  double typedSpacing = 0;  // cm
};

// The whole counts of the two groups that a trial lays for a pair of
// diameters, d1 for group 1 and d2 for group 2 (mm).
struct PairCounts {
  double n1 = 0, n2 = 0;
};

// The counts of the trial of a pair, worked out for that trial alone:
// nothing of an earlier trial (the full-length half of a group it staggered)
// is carried into it. A two-pile cap's group 2 takes group 1's count; a
// three- or four-pile cap's counts its grid bars per metre. Empty when the
// pair is not admissible: a group that falls short of its area (under a
// typed spacing, that does not exceed it), that stands closer than the
// spacing rule allows, or that is a single bar (a grid excepted, whose
// density per metre lays at least two bars across the cap).
std::optional<PairCounts> trialCounts(double d1, double d2, const FootingBarSite& site, const BarChoiceRule& rule);

// The bar choice on a table and its steel mass: every admissible pair, the
// group-1 diameter in slot order and for each the group-2 diameter in slot
// order, is tried by laying its counts (trialCounts) and working out its
// bars (workOutFootingBars), and the strictly lightest trial is kept (the
// first of equal masses); the table then holds it with its lengths and
// `mass` its steel. The trials share the table as they go: a group that the
// kept pair does not stagger keeps in its staggered row (3 or 4) the
// diameter and length of the last trial that staggered one, with no bar.
// False when no pair is admissible: the table and the mass are then as
// noFootingBars leaves them.
bool chooseFootingBars(BarTable& ai, double& mass, const FootingBarSite& site, const BarChoiceRule& rule);
