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
    return gridSpaced(n, site.grid, least);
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

bool chooseFreeSpacingByTrials(BarTable& ai, double& mass, const FootingBarSite& site, const FreeSpacingRule& rule) {
  const bool twoPiles = site.kind == FoundationKind::TwoPiles;
  double best = kNoPairYet, n1 = 0, d1 = 0, n2 = 0, d2 = 0;
  for (int i = 1; i <= kLastSlot; ++i) {
    if (rule.diameters[static_cast<std::size_t>(i)] == 0) continue;
    ai[1][2] = static_cast<double>(rule.diameters[static_cast<std::size_t>(i)]);
    const double a1 = barSection(ai[1][2]);
    ai[1][1] = groupOneCount(site.required1, a1);
    if ((site.B - 0.08) / (ai[1][1] - 1) < rule.minSpacing) continue;
    for (int j = 1; j <= kLastSlot; ++j) {
      if (rule.diameters[static_cast<std::size_t>(j)] == 0) continue;
      ai[2][2] = static_cast<double>(rule.diameters[static_cast<std::size_t>(j)]);
      const double a2 = barSection(ai[2][2]);
      ai[2][1] = floorD(site.required2 / a2);
      if (ai[2][1] <= 1) ai[2][1] = 2;
      if (twoPiles)
        ai[2][1] = ai[1][1];
      else
        topUpBars(ai[2][1], a2, site.required2);
      if (ai[2][1] * a2 >= site.required2 && groupTwoSpaced(ai[2][1], site, rule.minSpacing)) {
        mass = workOutFootingBars(ai, site);
        // Among equal masses the first found stays.
        if (mass < best) {
          best = mass;
          n1 = ai[1][1];
          d1 = ai[1][2];
          n2 = ai[2][1];
          d2 = ai[2][2];
        }
      }
    }
  }
  ai[1][1] = n1;
  ai[1][2] = d1;
  ai[2][1] = n2;
  ai[2][2] = d2;
  if (n1 == 0 || d1 == 0 || n2 == 0 || d2 == 0) {
    mass = noFootingBars(ai);
    return false;
  }
  mass = workOutFootingBars(ai, site);
  return true;
}

bool chooseFreeSpacing(BarTable& ai, double& mass, const FootingBarSite& site, const FreeSpacingRule& rule) {
  if (site.kind == FoundationKind::TwoPiles) return chooseFreeSpacingByTrials(ai, mass, site, rule);

  // Group 2 of each diameter: its count, whether it is admissible, and its
  // rows as every trial with it leaves them (its count is worked out afresh
  // for each trial).
  struct GroupTwo {
    bool admissible = false;
    double diameter = 0;
    GroupBars bars;
    RowMass row2, row4;
  };
  std::array<GroupTwo, kLastSlot + 1> two{};
  bool anyTwo = false;
  for (int j = 1; j <= kLastSlot; ++j) {
    const std::int64_t d = rule.diameters[static_cast<std::size_t>(j)];
    if (d == 0) continue;
    GroupTwo& g = two[static_cast<std::size_t>(j)];
    g.diameter = static_cast<double>(d);
    const double a2 = barSection(g.diameter);
    double n = floorD(site.required2 / a2);
    if (n <= 1) n = 2;
    topUpBars(n, a2, site.required2);
    g.admissible = n * a2 >= site.required2 && groupTwoSpaced(n, site, rule.minSpacing);
    if (!g.admissible) continue;
    anyTwo = true;
    g.bars = anchorGroup(n, g.diameter, site.required2, site.B, site);
    mergeGroupTwo(site, g.bars);
    g.row2 = rowMass(g.bars.count, g.diameter, g.bars.length);
    g.row4 = rowMass(g.bars.shortCount, g.diameter, g.bars.shortLength);
  }

  // The trials in their order. Group 1 is worked out again only when a
  // trial starts from another count than the one before (the first trial of
  // a diameter starts from the fewest bars, the next ones from the count
  // the trial before left, which no longer changes after one trial).
  double best = kNoPairYet, n1 = 0, d1 = 0, n2 = 0, d2 = 0;
  // What the trials leave in the staggered rows 3 and 4 (diameter, length),
  // which the final bar lengths overwrite only for a staggered group.
  double lastShort1 = -1, lastShort2 = -1;
  for (int i = 1; anyTwo && i <= kLastSlot; ++i) {
    const std::int64_t d = rule.diameters[static_cast<std::size_t>(i)];
    if (d == 0) continue;
    const double diameter = static_cast<double>(d);
    double count = groupOneCount(site.required1, barSection(diameter));
    if ((site.B - 0.08) / (count - 1) < rule.minSpacing) continue;
    double groupFrom = -1;
    GroupBars g1;
    RowMass row1, row3;
    for (int j = 1; j <= kLastSlot; ++j) {
      const GroupTwo& g2 = two[static_cast<std::size_t>(j)];
      if (!g2.admissible) continue;
      if (!(count == groupFrom)) {
        groupFrom = count;
        g1 = anchorGroup(count, diameter, site.required1, site.A, site);
        row1 = rowMass(g1.count, diameter, g1.length);
        row3 = rowMass(g1.shortCount, diameter, g1.shortLength);
      }
      const double trialMass = addRows(row1, g2.row2, row3, g2.row4);
      if (trialMass < best) {
        best = trialMass;
        n1 = g1.count;
        d1 = diameter;
        n2 = g2.bars.count;
        d2 = g2.diameter;
      }
      if (g1.staggered) lastShort1 = diameter;
      if (g2.bars.staggered) lastShort2 = g2.diameter;
      count = g1.count;
    }
  }
  if (n1 == 0 || d1 == 0 || n2 == 0 || d2 == 0) return chooseFreeSpacingByTrials(ai, mass, site, rule);

  if (lastShort1 >= 0) {
    ai[3][2] = lastShort1;
    ai[3][3] = 0.71 * site.A;
  }
  if (lastShort2 >= 0) {
    ai[4][2] = lastShort2;
    ai[4][3] = 0.71 * site.B;
  }
  ai[1][1] = n1;
  ai[1][2] = d1;
  ai[2][1] = n2;
  ai[2][2] = d2;
  mass = workOutFootingBars(ai, site);
  return true;
}
