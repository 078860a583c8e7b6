#include "design/footing_bars.hpp"

#include <cmath>

#include "design/arithmetic.hpp"

using arithmetic::barSection;
using arithmetic::floorD;
using arithmetic::topUpBars;

namespace {

// Only the first ten diameter slots (6 to 25 mm) are tried.
constexpr int kLastSlot = 10;
// The mass a pair must be below to be kept at all.
constexpr double kNoPairYet = 1000000;

// One group of bars as the bar lengths leave it: `count` bars of `length`
// in its own row and, when staggered, `shortCount` bars of `shortLength` in
// the row two below.
struct GroupBars {
  double count = 0, length = 0;
  bool staggered = false;
  double shortCount = 0, shortLength = 0;
};

// Group `count` × `diameter` along a side of L m carrying `required` cm².
GroupBars anchorGroup(double count, double diameter, double required, double L, const FootingBarSite& site) {
  GroupBars g;
  topUpBars(count, barSection(diameter), required);
  g.count = count;
  const double ls = static_cast<double>(site.cla) * diameter / 1000;
  if (ls > L / 4 || site.condensed) {
    g.length = L - 0.08 + 0.30 + 0.03 * (diameter - 10);  // hooked
  } else if (ls > L / 8) {
    g.length = L - 0.08;  // straight over the full width
  } else if (isPileCap(site.kind)) {
    // A pile cap keeps every bar of a group at full length in its own row:
    // rows 3 and 4 hold the cap's other bars.
    g.length = L - 0.08;
  } else {
    // Staggered: every other bar stops short at 0.71 of the side. The
    // halves are worked out on the whole count in floating point, which
    // holds every count exactly and cannot overflow.
    const double n = std::trunc(count);
    const bool even = std::fmod(n, 2) == 0;
    g.staggered = true;
    g.count = even ? n / 2 : (n + 1) / 2;
    g.shortCount = even ? n / 2 : (n - 1) / 2;
    g.length = L - 0.08;
    g.shortLength = 0.71 * L;
  }
  return g;
}

// A strip footing or a cap keeps group 2 as one group of 1 m bars, its
// staggered half added back.
void mergeGroupTwo(const FootingBarSite& site, GroupBars& g2) {
  if (site.kind == FoundationKind::Isolated) return;
  g2.count = g2.count + g2.shortCount;
  g2.length = 1;
  g2.shortCount = 0;
}

// Writes a group into its row (1 or 2) and, when staggered, the row two
// below.
void writeGroup(BarTable& ai, int row, double diameter, const GroupBars& g) {
  const auto r = static_cast<std::size_t>(row);
  ai[r][1] = g.count;
  ai[r][3] = g.length;
  if (g.staggered) {
    ai[r + 2][1] = g.shortCount;
    ai[r + 2][2] = diameter;
    ai[r + 2][3] = g.shortLength;
  }
}

// The masses of rows 1 to 4 added in row order, a row of no bar adding
// nothing: the steel mass of the bar lengths, to the last bit.
struct RowMass {
  bool present = false;
  double mass = 0;
};
RowMass rowMass(double count, double diameter, double length) {
  if (count == 0) return {};
  return {true, arithmetic::massOfBars(count, diameter, length)};
}
double addRows(const RowMass& r1, const RowMass& r2, const RowMass& r3, const RowMass& r4) {
  double total = 0;
  for (const RowMass* r : {&r1, &r2, &r3, &r4})
    if (r->present) total = total + r->mass;
  return total;
}

// Group 1's count for a group-1 diameter: the fewest bars that carry the
// area, at least 2.
double groupOneCount(double required, double a) {
  double n = floorD(required / a);
  if (n <= 1) n = 2;
  topUpBars(n, a, required);
  return n;
}

}  // namespace

bool groupTwoSpaced(double n, const FootingBarSite& site, double least) {
  if (site.kind == FoundationKind::ThreePiles || site.kind == FoundationKind::FourPiles)
    return gridSpaced(n, site.grid, least, least);
  return (site.A - 0.08) / (n - 1) >= least;
}

double workOutFootingBars(BarTable& ai, const FootingBarSite& site) {
  ai[3][1] = 0;
  ai[4][1] = 0;
  const double d1 = ai[1][2], d2 = ai[2][2];
  const GroupBars g1 = anchorGroup(ai[1][1], d1, site.required1, site.A, site);
  GroupBars g2 = anchorGroup(ai[2][1], d2, site.required2, site.B, site);
  mergeGroupTwo(site, g2);
  writeGroup(ai, 1, d1, g1);
  writeGroup(ai, 2, d2, g2);
  return addRows(rowMass(ai[1][1], ai[1][2], ai[1][3]), rowMass(ai[2][1], ai[2][2], ai[2][3]),
                 rowMass(ai[3][1], ai[3][2], ai[3][3]), rowMass(ai[4][1], ai[4][2], ai[4][3]));
}

double noFootingBars(BarTable& ai) {
  for (std::size_t r = 1; r <= 4; ++r) ai[r] = {};
  return 0;
}

std::optional<PairCounts> trialCounts(double d1, double d2, const FootingBarSite& site, const BarChoiceRule& rule) {
  const bool twoPiles = site.kind == FoundationKind::TwoPiles;
  const bool grid = site.kind == FoundationKind::ThreePiles || site.kind == FoundationKind::FourPiles;
  const double a1 = barSection(d1), a2 = barSection(d2);
  PairCounts c;
  if (rule.freeSpacing) {
    c.n1 = groupOneCount(site.required1, a1);
    if ((site.B - 0.08) / (c.n1 - 1) < rule.minSpacing) return std::nullopt;
    c.n2 = floorD(site.required2 / a2);
    if (c.n2 <= 1) c.n2 = 2;
    if (twoPiles)
      c.n2 = c.n1;
    else
      topUpBars(c.n2, a2, site.required2);
    if (!(c.n2 * a2 >= site.required2) || !groupTwoSpaced(c.n2, site, rule.minSpacing)) return std::nullopt;
    return c;
  }
  // A spacing of 0 or less gives no bar count: nothing is admissible.
  const double e = rule.typedSpacing;
  if (!(e > 0)) return std::nullopt;
  c.n1 = floorD((site.B - 0.08) / e * 100) + 1;
  c.n2 = floorD((site.A - 0.08) / e * 100) + 1;
  if (twoPiles) c.n2 = c.n1;
  // A three- or four-pile cap's grid is counted per metre: the densest one
  // whose bars stand no closer than the spacing, its hoops no closer than
  // the minimum.
  if (grid) c.n2 = densestGrid(site.grid, e / 100, rule.minSpacing);
  // A side narrower than the spacing takes one bar at the spacing: no group.
  if (!(c.n1 >= 2) || (!grid && !(c.n2 >= 2))) return std::nullopt;
  if (!(c.n1 * a1 > site.required1) || !(c.n2 * a2 > site.required2)) return std::nullopt;
  return c;
}

bool chooseFootingBars(BarTable& ai, double& mass, const FootingBarSite& site, const BarChoiceRule& rule) {
  // Each trial lays its own counts, so that a group's bars depend on its
  // diameter alone (a two-pile cap's group 2 on group 1's count as well):
  // each is worked out once and each pair's mass added up as the trial
  // adds it, row by row.
  struct LaidGroup {
    GroupBars bars;
    RowMass row, shortRow;
  };
  auto lay = [&](double count, double diameter, int group) {
    LaidGroup g;
    g.bars =
        anchorGroup(count, diameter, group == 1 ? site.required1 : site.required2, group == 1 ? site.A : site.B, site);
    if (group == 2) mergeGroupTwo(site, g.bars);
    g.row = rowMass(g.bars.count, diameter, g.bars.length);
    g.shortRow = rowMass(g.bars.shortCount, diameter, g.bars.shortLength);
    return g;
  };
  auto diameterOf = [&](int slot) { return static_cast<double>(rule.diameters[static_cast<std::size_t>(slot)]); };
  const bool twoPiles = site.kind == FoundationKind::TwoPiles;

  // Group 2 of each diameter for every kind but the two-pile cap, laid from
  // the count of its first admissible pair (its count does not depend on
  // group 1's diameter).
  std::array<std::optional<LaidGroup>, kLastSlot + 1> two{};
  double best = kNoPairYet;
  std::optional<PairCounts> kept;
  double d1 = 0, d2 = 0;
  // What the trials leave in the staggered rows 3 and 4 (diameter, length),
  // which the final bar lengths overwrite only for a staggered group.
  double lastShort1 = -1, lastShort2 = -1;
  for (int i = 1; i <= kLastSlot; ++i) {
    if (diameterOf(i) == 0) continue;
    std::optional<LaidGroup> one;
    for (int j = 1; j <= kLastSlot; ++j) {
      if (diameterOf(j) == 0) continue;
      const std::optional<PairCounts> c = trialCounts(diameterOf(i), diameterOf(j), site, rule);
      if (!c) continue;
      if (!one) one = lay(c->n1, diameterOf(i), 1);
      std::optional<LaidGroup> pairTwo;
      std::optional<LaidGroup>& g2 = twoPiles ? pairTwo : two[static_cast<std::size_t>(j)];
      if (!g2) g2 = lay(c->n2, diameterOf(j), 2);
      const double trialMass = addRows(one->row, g2->row, one->shortRow, g2->shortRow);
      // Among equal masses the first found stays.
      if (trialMass < best) {
        best = trialMass;
        kept = c;
        d1 = diameterOf(i);
        d2 = diameterOf(j);
      }
      if (one->bars.staggered) lastShort1 = diameterOf(i);
      if (g2->bars.staggered) lastShort2 = diameterOf(j);
    }
  }
  if (!kept) {
    mass = noFootingBars(ai);
    return false;
  }
  if (lastShort1 >= 0) {
    ai[3][2] = lastShort1;
    ai[3][3] = 0.71 * site.A;
  }
  if (lastShort2 >= 0) {
    ai[4][2] = lastShort2;
    ai[4][3] = 0.71 * site.B;
  }
  ai[1][1] = kept->n1;
  ai[1][2] = d1;
  ai[2][1] = kept->n2;
  ai[2][2] = d2;
  mass = workOutFootingBars(ai, site);
  return true;
}
