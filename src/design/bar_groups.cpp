#include "design/bar_groups.hpp"

#include <algorithm>

#include "design/arithmetic.hpp"
#include "platform/numbers.hpp"

namespace {

// Sections that agree to this many cm² are equal: the automatic choice and
// the dialog multiply the same factors in different orders.
constexpr double kSectionTolerance = 1e-9;

// A three- or four-pile cap counts its grid and intermediate hoops per metre.
bool gridCap(FoundationKind k) { return k == FoundationKind::ThreePiles || k == FoundationKind::FourPiles; }

}  // namespace

BarGroups proposedBarGroups(FoundationKind kind, const BarTable& ai, std::int64_t gridDensity) {
  BarGroups g;
  auto put = [&g](int group, double count, double diameter) {
    g.count[static_cast<std::size_t>(group)] = platform::roundAsFormatted(count, 0);
    g.diameter[static_cast<std::size_t>(group)] = platform::roundAsFormatted(diameter, 0);
  };
  const double perMetre = static_cast<double>(gridDensity);
  if (gridCap(kind)) {
    put(1, ai[1][1], ai[1][2]);
    put(2, perMetre, ai[2][2]);
    put(3, perMetre, ai[4][2]);
  } else if (kind == FoundationKind::TwoPiles) {
    put(1, ai[1][1], ai[1][2]);
    put(2, ai[2][1], ai[2][2]);
    put(3, ai[4][1] + 2, ai[3][2]);
    put(4, ai[0][1], ai[0][2]);
  } else if (kind == FoundationKind::OnePile) {
    put(1, ai[1][1], ai[1][2]);
    put(2, ai[2][1], ai[2][2]);
    put(3, ai[3][1], ai[3][2]);
  } else {
    put(1, ai[1][1] + ai[3][1], ai[1][2]);
    put(2, ai[2][1] + ai[4][1], ai[2][2]);
  }
  return g;
}

double barsSection(double count, double diameter) {
  const double n = static_cast<double>(platform::truncToInt(count));
  const double r = diameter / 10;
  return n * r * r / 4 * arithmetic::kPi;
}

double providedSection(const BarGroups& g, int group) {
  const auto k = static_cast<std::size_t>(group);
  const double section = barsSection(g.count[k], g.diameter[k]);
  return group == 1 ? section * static_cast<double>(platform::truncToInt(g.layers)) : section;
}

bool coversSection(double provided, double needed) { return provided + kSectionTolerance >= needed; }

double gridHoopDiameter(const std::array<std::int64_t, 14>& diameters, double gridDensity, double gridDiameter,
                        double needed) {
  if (coversSection(barsSection(gridDensity, gridDiameter), needed)) return gridDiameter;
  for (int i = 1; i <= kLastHoopDiameterSlot; ++i) {
    const double d = static_cast<double>(diameters[static_cast<std::size_t>(i)]);
    if (d != 0 && coversSection(barsSection(gridDensity, d), needed)) return d;
  }
  return 0;
}

BarGroupCheck checkBarGroups(FoundationKind kind, const BarGroups& g, const std::array<double, 4>& required) {
  const bool twoPiles = kind == FoundationKind::TwoPiles;
  auto count = [&g](int group) { return g.count[static_cast<std::size_t>(group)]; };
  auto diameter = [&g](int group) { return g.diameter[static_cast<std::size_t>(group)]; };

  for (int group : {1, 2, 3}) {
    if (group == 3 && !twoPiles) break;
    if (!(platform::truncToInt(count(group)) >= 1) || !(diameter(group) > 0)) return {BarGroupFault::NoBars, group};
  }
  auto shortOf = [&](int group, double needed) -> BarGroupCheck {
    const double provided = providedSection(g, group);
    if (coversSection(provided, needed)) return {};
    return {BarGroupFault::ShortSection, group, provided, needed};
  };
  if (BarGroupCheck c = shortOf(1, required[1]); c.fault != BarGroupFault::None) return c;
  if (BarGroupCheck c = shortOf(2, required[2]); c.fault != BarGroupFault::None) return c;
  // The intermediate horizontal hoops of a cap on one, three or four piles
  // (under two, group 3 holds the vertical bars, which meet A(3) by the
  // spacing of the frames along the cap).
  if (kind == FoundationKind::OnePile || gridCap(kind))
    if (BarGroupCheck c = shortOf(3, required[3]); c.fault != BarGroupFault::None) return c;
  if (twoPiles) {
    // The vertical bars of a cross-section are tied to the bottom bars of a
    // layer, one to a bar: there are no more of them than bottom bars. The
    // frame of the section takes two of them.
    const double bottom = count(1), legs = count(3);
    if (legs > bottom && platform::truncToInt(bottom) >= 2) return {BarGroupFault::MoreLegsThanBottomBars, 3};
    if (platform::truncToInt(std::min(bottom, legs)) < 2) return {BarGroupFault::TooFewLegs, bottom < legs ? 1 : 3};
    if (BarGroupCheck c = shortOf(4, required[0]); c.fault != BarGroupFault::None) return c;
  }
  return {};
}

std::string barsNotLaidMessage(FoundationKind kind, int group) {
  const char* bars = "les aciers de la semelle";
  if (kind == FoundationKind::OnePile && group == 3) bars = "les cerces horizontales";
  if (kind == FoundationKind::TwoPiles && group == 3) bars = "les cadres verticaux et les \u00e9pingles";
  if (kind == FoundationKind::TwoPiles && group == 4) bars = "les cadres horizontaux";
  if (kind == FoundationKind::ThreePiles && group == 3) bars = "les cerces de peau";
  if (kind == FoundationKind::FourPiles && group == 3) bars = "les aciers de peau";
  return std::string("Impossible de disposer ") + bars +
         ".\rModifier l'espacement minimum, les diam\u00e8tres disponibles ou imposer une hauteur plus grande.";
}
