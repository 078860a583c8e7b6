// The free-spacing bar choice worked out group by group against the same
// choice made trial by trial, over many random footings and caps with a fixed
// seed: the same answer, and the same table and steel mass to the last bit,
// what the trials leave in the staggered rows included. Ties of equal mass are
// where a shortcut would part from the trials.
#include "design/footing_bars.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <sstream>

#include "support/point_assertions.hpp"

namespace {

const std::array<std::int64_t, 14> kAllDiameters = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};

struct Draw {
  FootingBarSite site;
  FreeSpacingRule rule;
  BarTable table{};
  double mass = 0;
};

std::string describe(const Draw& d) {
  std::ostringstream os;
  os.precision(17);
  os << "kind " << static_cast<int>(d.site.kind) << " A " << d.site.A << " B " << d.site.B << " cla " << d.site.cla
     << " condensed " << d.site.condensed << " required " << d.site.required1 << " " << d.site.required2 << " spacing "
     << d.rule.minSpacing << " diameters";
  for (int k = 1; k <= 10; ++k) os << " " << d.rule.diameters[static_cast<std::size_t>(k)];
  return os.str();
}

Draw randomDraw(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  Draw d;
  const FoundationKind kinds[] = {FoundationKind::Isolated, FoundationKind::Isolated, FoundationKind::Strip,
                                  FoundationKind::OnePile,  FoundationKind::TwoPiles, FoundationKind::ThreePiles,
                                  FoundationKind::FourPiles};
  d.site.kind = kinds[rng() % std::size(kinds)];
  // Sides on the centimetre, as the sizing leaves them.
  d.site.A = static_cast<double>(50 + rng() % 900) / 100;
  d.site.B = d.site.kind == FoundationKind::Strip && u(rng) < 0.7 ? 1 : static_cast<double>(30 + rng() % 700) / 100;
  d.site.cla = static_cast<std::int64_t>(31 + rng() % 23);
  d.site.condensed = u(rng) < 0.15;
  // Areas of every size, some zero, some typed with few decimals (ties of
  // equal mass come from equal counts and lengths).
  auto area = [&] {
    const double r = u(rng);
    if (r < 0.05) return 0.0;
    if (r < 0.3) return static_cast<double>(rng() % 400) / 4;
    return std::exp(u(rng) * 7) - 0.9;
  };
  d.site.required1 = area();
  d.site.required2 = u(rng) < 0.2 ? d.site.required1 : area();
  d.rule.diameters = kAllDiameters;
  if (u(rng) < 0.5)
    for (int k = 1; k <= 13; ++k)
      if (u(rng) < 0.4) d.rule.diameters[static_cast<std::size_t>(k)] = 0;
  d.rule.minSpacing = static_cast<double>(5 + rng() % 26) / 100;
  // Whatever an earlier choice left in the table.
  for (auto& row : d.table)
    for (double& cell : row) cell = u(rng) < 0.5 ? 0 : static_cast<double>(rng() % 40);
  d.mass = u(rng) * 100;
  return d;
}

TEST(FootingBars, GroupByGroupChoosesAsTheTrialsDo) {
  std::mt19937_64 rng(48);
  int found = 0, staggered = 0;
  for (int n = 0; n < 40000; ++n) {
    const Draw d = randomDraw(rng);
    Draw trials = d, groups = d;
    const bool byTrials = chooseFreeSpacingByTrials(trials.table, trials.mass, d.site, d.rule);
    const bool byGroups = chooseFreeSpacing(groups.table, groups.mass, d.site, d.rule);
    ASSERT_EQ(byGroups, byTrials) << describe(d);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(groups.mass), std::bit_cast<std::uint64_t>(trials.mass)) << describe(d);
    for (int r = 0; r <= 4; ++r)
      for (int c = 1; c <= 3; ++c)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(groups.table[r][c]), std::bit_cast<std::uint64_t>(trials.table[r][c]))
            << "row " << r << " column " << c << ": " << describe(d);
    found += byTrials;
    staggered += byTrials && trials.table[3][1] != 0;
  }
  // The draws reach both outcomes and the staggered groups.
  EXPECT_GT(found, 10000);
  EXPECT_LT(found, 39000);
  EXPECT_GT(staggered, 1000);
}

// A worked choice: sides of 1.5 m, A(1) = A(2) = 9 cm², bars at least 10 cm
// apart, Cla = 40 (L / 4 = 0.375 m). 6 mm bars would be 32 (4.6 cm apart) and
// 8 mm bars 18 (8.4 cm): rejected. 12 HA10 (ls = 0.40 m, hooked, 1.72 m)
// weigh 12.73 kg, 8 HA12 (hooked, 1.78 m) 12.65 kg, 6 HA14 (1.84 m) 13.34 kg
// and heavier bars more: 8 HA12 both ways.
TEST(FootingBars, WorkedFreeSpacingChoice) {
  FootingBarSite site;
  site.A = 1.5;
  site.B = 1.5;
  site.cla = 40;
  site.required1 = 9;
  site.required2 = 9;
  FreeSpacingRule rule;
  rule.diameters = kAllDiameters;
  rule.minSpacing = 0.10;
  BarTable table{};
  double mass = 0;
  ASSERT_TRUE(chooseFreeSpacing(table, mass, site, rule));
  EXPECT_EQ(table[1][1], 8);
  EXPECT_EQ(table[1][2], 12);
  EXPECT_EQ(table[2][1], 8);
  EXPECT_EQ(table[2][2], 12);
  EXPECT_DOUBLE_EQ(table[1][3], 1.78);
  EXPECT_NEAR(mass, 2 * 8 * std::numbers::pi * 144 / 4 * 0.00785 * 1.78, testsupport::kRoundingTolerance);
}

// A choice that finds nothing after one that found staggered bars (a 4.00 m
// footing, Cla = 40: ls = 0.48 m of 12 mm bars is under L / 8 = 0.50 m, so
// every other bar stops short) keeps none of them: rows 1 to 4 hold no bar
// and the mass is 0, whichever way the choice is worked out.
TEST(FootingBars, NoPairLeavesNoBar) {
  for (const bool byTrials : {false, true}) {
    SCOPED_TRACE(byTrials ? "trials" : "group by group");
    FootingBarSite site;
    site.A = 4;
    site.B = 4;
    site.cla = 40;
    site.required1 = 9;
    site.required2 = 9;
    FreeSpacingRule rule;
    rule.diameters = {0, 0, 0, 0, 12};
    rule.minSpacing = 0.10;
    BarTable table{};
    double mass = 0;
    auto choose = [&] {
      return byTrials ? chooseFreeSpacingByTrials(table, mass, site, rule) : chooseFreeSpacing(table, mass, site, rule);
    };
    ASSERT_TRUE(choose());
    ASSERT_GT(table[3][1], 0);  // the short halves
    ASSERT_GT(mass, 0);
    rule.minSpacing = 4.5;  // wider than the footing: no count fits
    EXPECT_FALSE(choose());
    for (std::size_t r = 1; r <= 4; ++r)
      for (std::size_t c = 1; c <= 3; ++c) EXPECT_EQ(table[r][c], 0) << "row " << r << " column " << c;
    EXPECT_EQ(mass, 0);
  }
}

}  // namespace
