#pragma once
// The bar groups of a foundation as the manual reinforcement dialog shows
// them, and the rule that every choice of them keeps, whether the engineer
// types it or the automatic bar choice proposes it: the groups that the
// sheet always shows hold bars, every group that the design needs provides
// the section it needs, and a two-pile cap's vertical bars are tied to its
// bottom bars. Groups are numbered 1 to 4 from the top of the dialog.
// Counts in bars (a three- or four-pile cap's grid and intermediate hoops in
// bars per metre), diameters in mm, sections in cm² (cm² per metre for the
// groups counted per metre).
#include <array>
#include <cstdint>
#include <string>

#include "design/cap_bars.hpp"
#include "design/foundation_kind.hpp"

struct BarGroups {
  std::array<double, 5> count{}, diameter{};  // groups 1 to 4; element 0 unused
  double layers = 1;                          // layers of group 1 (a two-pile cap's bottom bars)
};

// What the dialog proposes when it opens on a bar table, as its fields show
// it (rounded to whole numbers): a footing's whole count in each direction,
// its staggered bars included; a one-pile cap's rows 1 to 3; a two-pile
// cap's bottom and top bars, the vertical bars of a cross-section (the two
// of its frame and one per pin) of the frame's diameter, and the horizontal
// frames per metre; a three- or four-pile cap's main hoops, and the grid
// and the intermediate hoops at the grid's density per metre
// (`gridDensity`), each of its own diameter. One layer.
BarGroups proposedBarGroups(FoundationKind kind, const BarTable& ai, std::int64_t gridDensity);

// The section of `count` bars of `diameter` mm as the dialog counts it: whole
// bars only (4.5 bars provide the section of 4).
double barsSection(double count, double diameter);

// The section a group provides: its bars, group 1's in every layer.
double providedSection(const BarGroups& g, int group);

// Whether a group providing `provided` covers the section `needed`: the
// two are compared unrounded, equal to within the rounding of the different
// orders their factors are multiplied in.
bool coversSection(double provided, double needed);

// The diameter of a three- or four-pile cap's intermediate hoops, laid at
// the grid's density (bars per metre): the grid's own diameter when they
// cover the section needed with it, else the first available diameter of
// slots 1 to 10 with which they do; 0 when none does.
double gridHoopDiameter(const std::array<std::int64_t, 14>& diameters, double gridDensity, double gridDiameter,
                        double needed);

enum class BarGroupFault {
  None,
  NoBars,                  // a group the sheet always shows holds no bar or no diameter
  ShortSection,            // a group provides less than the design needs
  MoreLegsThanBottomBars,  // a two-pile cap's vertical bars outnumber its bottom bars
  TooFewLegs,              // fewer than the two legs of a two-pile cap's frame
};

struct BarGroupCheck {
  BarGroupFault fault = BarGroupFault::None;
  int group = 0;                      // the group at fault (TooFewLegs: the one that holds fewer bars)
  double provided = 0, required = 0;  // its sections, for ShortSection
};

// The first fault of a choice, in this order: a group the sheet always shows
// (groups 1 and 2, and a two-pile cap's vertical bars, group 3) without a
// whole bar or a diameter; group 1 then group 2 short of A(1) and A(2); a
// one-, three- or four-pile cap's intermediate hoops (group 3) short of
// A(3); a two-pile cap's vertical bars more than its bottom bars, or fewer
// than two of either; its horizontal frames (group 4) short of A(0).
// `required` holds A(0) to A(3) (Module1().A). Sections are compared
// unrounded, and a group that covers its section to within the rounding of
// the different orders its factors are multiplied in is not short. Frames
// and hoops counted a metre are judged by their density: the count laid
// over the height from it (laidOverHeight) stands no wider apart than one
// over the density, so what a choice that passes lays gives at its own
// spacing at least the section judged here.
BarGroupCheck checkBarGroups(FoundationKind kind, const BarGroups& g, const std::array<double, 4>& required);

// What the run says when a completed cap's group `group` (a fault of
// checkBarGroups on the proposed table) cannot be laid: which bars, and
// what the engineer can change to lay them. It names no size as too small:
// the cap's sizes may be the run's own.
std::string barsNotLaidMessage(FoundationKind kind, int group);
