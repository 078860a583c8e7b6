// The bar choice of the two main groups, under free and typed spacing:
// worked counts and choices, a group never left with a single bar, and the
// search against the plain trials it stands for (every admissible pair laid
// with its own counts and worked out in turn on one table) over many random
// footings and caps with a fixed seed: the same answer, and the same table
// and steel mass to the last bit, what the trials leave in the staggered
// rows included. Ties of equal mass are where a shortcut would part from
// the trials.
#include "design/footing_bars.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "design/arithmetic.hpp"
#include "support/point_assertions.hpp"

namespace {

const std::array<std::int64_t, 14> kAllDiameters = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};

struct Draw {
  FootingBarSite site;
  BarChoiceRule rule;
  BarTable table{};
  double mass = 0;
};

std::string describe(const Draw& d) {
  std::ostringstream os;
  os.precision(17);
  os << "kind " << static_cast<int>(d.site.kind) << " A " << d.site.A << " B " << d.site.B << " cla " << d.site.cla
     << " condensed " << d.site.condensed << " required " << d.site.required1 << " " << d.site.required2
     << (d.rule.freeSpacing ? " free, at least " : " typed ")
     << (d.rule.freeSpacing ? d.rule.minSpacing : d.rule.typedSpacing) << " diameters";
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
  d.site.grid = GridExtent{d.site.A, d.site.B, static_cast<double>(30 + rng() % 150) / 100};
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
  d.rule.freeSpacing = u(rng) < 0.6;
  d.rule.minSpacing = static_cast<double>(5 + rng() % 26) / 100;
  d.rule.typedSpacing = static_cast<double>(5 + rng() % 60);
  // Whatever an earlier choice left in the table.
  for (auto& row : d.table)
    for (double& cell : row) cell = u(rng) < 0.5 ? 0 : static_cast<double>(rng() % 40);
  d.mass = u(rng) * 100;
  return d;
}

// The plain trials: each admissible pair in slot order laid with its own
// counts on the one table and worked out; the strictly lightest kept and
// worked out once more.
bool chooseByTrials(BarTable& ai, double& mass, const FootingBarSite& site, const BarChoiceRule& rule) {
  double best = 1000000, n1 = 0, d1 = 0, n2 = 0, d2 = 0;
  for (int i = 1; i <= 10; ++i) {
    const double di = static_cast<double>(rule.diameters[static_cast<std::size_t>(i)]);
    if (di == 0) continue;
    for (int j = 1; j <= 10; ++j) {
      const double dj = static_cast<double>(rule.diameters[static_cast<std::size_t>(j)]);
      if (dj == 0) continue;
      const std::optional<PairCounts> c = trialCounts(di, dj, site, rule);
      if (!c) continue;
      ai[1][1] = c->n1;
      ai[1][2] = di;
      ai[2][1] = c->n2;
      ai[2][2] = dj;
      const double m = workOutFootingBars(ai, site);
      if (m < best) {
        best = m;
        n1 = c->n1;
        d1 = di;
        n2 = c->n2;
        d2 = dj;
      }
    }
  }
  if (d1 == 0) {
    mass = noFootingBars(ai);
    return false;
  }
  ai[1][1] = n1;
  ai[1][2] = d1;
  ai[2][1] = n2;
  ai[2][2] = d2;
  mass = workOutFootingBars(ai, site);
  return true;
}

// A group spread across a side: its whole count, staggered bars included.
double wholeCount(const BarTable& t, int group) {
  return t[static_cast<std::size_t>(group)][1] + t[static_cast<std::size_t>(group + 2)][1];
}

TEST(FootingBars, ChoosesAsThePlainTrials) {
  std::mt19937_64 rng(48);
  int found = 0, staggered = 0, typed = 0;
  for (int n = 0; n < 40000; ++n) {
    const Draw d = randomDraw(rng);
    Draw trials = d, search = d;
    const bool byTrials = chooseByTrials(trials.table, trials.mass, d.site, d.rule);
    const bool bySearch = chooseFootingBars(search.table, search.mass, d.site, d.rule);
    ASSERT_EQ(bySearch, byTrials) << describe(d);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(search.mass), std::bit_cast<std::uint64_t>(trials.mass)) << describe(d);
    for (int r = 0; r <= 4; ++r)
      for (int c = 1; c <= 3; ++c)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(search.table[r][c]), std::bit_cast<std::uint64_t>(trials.table[r][c]))
            << "row " << r << " column " << c << ": " << describe(d);
    if (bySearch) {
      // Every group of a choice has two bars at least, a grid two per
      // metre under free spacing (under a typed one it may be the one per
      // metre the spacing allows).
      const bool grid = d.site.kind == FoundationKind::ThreePiles || d.site.kind == FoundationKind::FourPiles;
      ASSERT_GE(wholeCount(search.table, 1), 2) << describe(d);
      if (!grid || d.rule.freeSpacing) {
        ASSERT_GE(wholeCount(search.table, 2), 2) << describe(d);
      }
    }
    found += bySearch;
    staggered += bySearch && trials.table[3][1] != 0;
    typed += bySearch && !d.rule.freeSpacing;
  }
  // The draws reach both outcomes, both spacing rules and the staggered
  // groups.
  EXPECT_GT(found, 10000);
  EXPECT_LT(found, 39000);
  EXPECT_GT(typed, 3000);
  EXPECT_GT(staggered, 1000);
}

// The counts of a trial, from the edge cases of the rule. Free spacing, side
// B = 1.5 m, A(1) = 9 cm², at least 10 cm apart: 6 mm bars would be 32 (4.6
// cm apart) and 8 mm bars 18 (8.4 cm): rejected; 10 mm bars 12 (12.9 cm),
// 12 mm bars 8. Typed 15 cm on 1.5 m: Floor(1.42 / 15 × 100) + 1 = 10 bars,
// rejected where they give exactly the area (10 HA 12, 11.31 cm²). A side
// of 0.50 m under a typed 45 cm takes one bar: no pair.
TEST(FootingBars, TrialCounts) {
  FootingBarSite site;
  site.A = 1.5;
  site.B = 1.5;
  site.required1 = 9;
  site.required2 = 1;
  BarChoiceRule rule;
  rule.diameters = kAllDiameters;
  rule.minSpacing = 0.10;
  EXPECT_FALSE(trialCounts(6, 10, site, rule));
  EXPECT_FALSE(trialCounts(8, 10, site, rule));
  ASSERT_TRUE(trialCounts(10, 10, site, rule));
  EXPECT_EQ(trialCounts(10, 10, site, rule)->n1, 12);
  EXPECT_EQ(trialCounts(12, 10, site, rule)->n1, 8);
  // A required area of 0 still gives the group two bars.
  site.required2 = 0;
  EXPECT_EQ(trialCounts(12, 10, site, rule)->n2, 2);

  rule.freeSpacing = false;
  rule.typedSpacing = 15;
  ASSERT_TRUE(trialCounts(12, 10, site, rule));
  EXPECT_EQ(trialCounts(12, 10, site, rule)->n1, 10);
  EXPECT_EQ(trialCounts(12, 10, site, rule)->n2, 10);
  site.required1 = 10 * arithmetic::barSection(12);
  EXPECT_FALSE(trialCounts(12, 10, site, rule));
  EXPECT_TRUE(trialCounts(14, 10, site, rule));

  site.required1 = 0.1;
  site.B = 0.5;
  rule.typedSpacing = 45;
  EXPECT_FALSE(trialCounts(12, 10, site, rule));
  rule.typedSpacing = 40;  // 0.42 / 0.40: two bars, 42 cm apart
  ASSERT_TRUE(trialCounts(12, 10, site, rule));
  EXPECT_EQ(trialCounts(12, 10, site, rule)->n1, 2);
}

// A group whose area one bar carries keeps the two bars of the rule, also
// where every other bar is staggered: the trial of a pair starts from the
// pair's own counts, not from the full-length half that the trial before it
// left in the row. A strip footing 1.00 m long and 3.71 m wide (Cla 40: ls
// of 6 mm bars 0.24 m, under 3.71 / 8), 0.2 cm² along A: 2 HA 6, one of
// them short; across, 1 HA 6 per metre carries 0.2 cm² too, and takes two.
// An isolated footing 10.00 × 1.20 m likewise lays 2 HA 12 along A.
TEST(FootingBars, AGroupThatOneBarCarriesHasTwo) {
  struct Case {
    const char* name;
    FoundationKind kind;
    double A, B, required1, required2;
    std::array<std::int64_t, 14> diameters;
  };
  const Case cases[] = {
      {"strip", FoundationKind::Strip, 3.71, 1.0, 0.2, 0.2, kAllDiameters},
      {"isolated", FoundationKind::Isolated, 10.0, 1.2, 1.0, 1.0, {0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (const bool condensed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (condensed ? ", condensed" : ""));
      FootingBarSite site;
      site.kind = c.kind;
      site.A = c.A;
      site.B = c.B;
      site.cla = 40;
      site.condensed = condensed;
      site.required1 = c.required1;
      site.required2 = c.required2;
      BarChoiceRule rule;
      rule.diameters = c.diameters;
      rule.minSpacing = 0.15;
      BarTable table{};
      double mass = 0;
      ASSERT_TRUE(chooseFootingBars(table, mass, site, rule));
      EXPECT_EQ(wholeCount(table, 1), 2);
      EXPECT_EQ(wholeCount(table, 2), 2);
      // Staggered along A unless every bar is hooked.
      EXPECT_EQ(table[3][1], condensed ? 0 : 1);
    }
  }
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
  BarChoiceRule rule;
  rule.diameters = kAllDiameters;
  rule.minSpacing = 0.10;
  BarTable table{};
  double mass = 0;
  ASSERT_TRUE(chooseFootingBars(table, mass, site, rule));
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
// and the mass is 0, under either spacing rule.
TEST(FootingBars, NoPairLeavesNoBar) {
  for (const bool freeSpacing : {true, false}) {
    SCOPED_TRACE(freeSpacing ? "free spacing" : "typed spacing");
    FootingBarSite site;
    site.A = 4;
    site.B = 4;
    site.cla = 40;
    site.required1 = 9;
    site.required2 = 9;
    BarChoiceRule rule;
    rule.diameters = {0, 0, 0, 0, 12};
    rule.freeSpacing = freeSpacing;
    rule.minSpacing = 0.10;
    rule.typedSpacing = 10;
    BarTable table{};
    double mass = 0;
    ASSERT_TRUE(chooseFootingBars(table, mass, site, rule));
    ASSERT_GT(table[3][1], 0);  // the short halves
    ASSERT_GT(mass, 0);
    // Wider than the footing: no count fits.
    rule.minSpacing = 4.5;
    rule.typedSpacing = 450;
    EXPECT_FALSE(chooseFootingBars(table, mass, site, rule));
    for (std::size_t r = 1; r <= 4; ++r)
      for (std::size_t c = 1; c <= 3; ++c) EXPECT_EQ(table[r][c], 0) << "row " << r << " column " << c;
    EXPECT_EQ(mass, 0);
  }
}

}  // namespace
