#pragma once
// The one rule for the shape of the column (or wall) starter bars, which the
// bar schedule lists, the steel mass counts, the reinforcement section draws
// and a condensed row shows, so that they all tell the same bars:
//
// - with a moment or a horizontal force, each bar stands on a foot anchored
//   over Cla diameters (an L);
// - in a pile cap deeper than 55 bar diameters, each bar is straight and
//   anchored 55 diameters into the cap;
// - in a foundation shallower than 45 bar diameters, the bars are paired
//   into U-bars across the column side a (two bars make one U); the bar an
//   odd count leaves over stands straight, down to 5 cm above the underside,
//   and is listed on its own; a single bar, which has nothing to pair with,
//   is straight;
// - otherwise each bar is straight, down to 5 cm above the underside.
//
// A hooked bar gets 0.1 m of cut length per hooked end (0.2 m for a U).
// Units: lengths m, diameters mm.
#include <optional>

#include "design/calculated_foundation.hpp"

enum class StarterShape { Footed, Anchored, UBar, Straight };

struct StarterBars {
  StarterShape shape = StarterShape::Straight;
  double count = 0;     // bars as scheduled: U-bars for UBar
  double diameter = 0;  // mm
  // The vertical leg of one bar: from its top down to 5 cm above the
  // underside (the depth of anchorage for Anchored).
  double leg = 0;
  // The foot of a Footed bar, the bottom of a U-bar; 0 for straight bars.
  double foot = 0;
  double cutLength = 0;  // one bar, hooks included
  // Beside U-bars, the bars an odd count leaves over (one bar, or the part of
  // a count typed with a fraction beyond its pairs): straight bars of `leg`,
  // cut at `unpairedCutLength`; 0 for the other shapes.
  double unpaired = 0;
  double unpairedCutLength = 0;
};

// The starter bars of `f`; none without starter bars (At(1) not above 0).
std::optional<StarterBars> starterBars(const CalculatedFoundation& f);
