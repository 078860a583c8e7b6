/*
 * Picks the shape of the starter bars from the table At, the foundation depth and its loads, and
 * works out their leg, foot and cut lengths; the first case that applies wins.
 */
#include "design/starter_bars.hpp"

#include "platform/numbers.hpp"

std::optional<StarterBars> starterBars(const CalculatedFoundation& f) {
  const auto& at = f.At;
  const double n = at[1], d = at[2], l = at[3], h = at[4];
  // A count that is zero, negative or NaN gives no starter bars.
  if (!(n > 0)) return std::nullopt;
  const double H = f.Hsem;
  const double hook = f.hooked ? 0.1 : 0;
  // From the column top down to 5 cm above the foundation underside.
  const double v = h + l + H - 0.05;
  StarterBars s;
  s.diameter = d;
  if (f.M_elu > 0 || f.H_elu > 0) {
    s.shape = StarterShape::Footed;
    s.count = n;
    s.leg = v;
    // Cla diameters, mm to m: Cla 40 and d 12 give a 0.48 m foot.
    s.foot = static_cast<double>(f.Cla) * d / 1000;
    s.cutLength = v + s.foot + hook;
  } else if (isPileCap(f.kind) && H > 0.055 * d) {
    s.shape = StarterShape::Anchored;
    s.count = n;
    s.leg = h + l + 0.055 * d;
    s.cutLength = s.leg + hook;
  } else if (const double pairs = static_cast<double>(platform::floorToInt(n / 2)); 0.045 * d > H && pairs > 0) {
    s.shape = StarterShape::UBar;
    s.count = pairs;
    s.leg = v;
    s.foot = f.Ap - 0.05;
    // Two legs and the bottom, with a hook at each end.
    s.cutLength = 2 * v + f.Ap - 0.05 + 2 * hook;
    s.unpaired = n - 2 * pairs;
    if (s.unpaired > 0) s.unpairedCutLength = v + hook;
  } else {
    s.shape = StarterShape::Straight;
    s.count = n;
    s.leg = v;
    s.cutLength = v + hook;
  }
  return s;
}
