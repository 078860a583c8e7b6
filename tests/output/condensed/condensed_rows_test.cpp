// Storing a footing into a condensed row, and the row reset.
#include "output/condensed/condensed_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "output/condensed/condensed_footing.hpp"
#include "output/sheet/bar_marks.hpp"
#include "platform/numbers.hpp"
#include "support/foundation_builder.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kRoundingTolerance;

using Bar = std::tuple<std::int64_t, std::int64_t, double, std::int64_t, std::int64_t, std::int64_t>;

Bar bar(const TAcier& a) { return {a.Nombre, a.Diam, a.L, a.e, a.cote1, a.cote2}; }

void expectBar(const TAcier& a, const Bar& expected, const char* mark) {
  SCOPED_TRACE(mark);
  EXPECT_EQ(a.Nombre, std::get<0>(expected));
  EXPECT_EQ(a.Diam, std::get<1>(expected));
  EXPECT_NEAR(a.L, std::get<2>(expected), kRoundingTolerance);
  EXPECT_EQ(a.e, std::get<3>(expected));
  EXPECT_EQ(a.cote1, std::get<4>(expected));
  EXPECT_EQ(a.cote2, std::get<5>(expected));
}

// A 0.80 m strip, 0.40 m high, under a 0.20 m wall, 12.5 m long.
CalculatedFoundation strip() {
  CalculatedFoundation f;
  f.Asem = 0.80;
  f.Hsem = 0.40;
  f.Ap = 0.20;
  f.countOrLength = "12.5";
  f.reference = "F1";
  f.AI[1] = {0, 6, 10, 0.96, 0};
  f.AI[2] = {0, 4, 8, 12.40, 0};
  f.At = {0, 8, 8, 0.40, 0};
  f.hooked = false;
  return f;
}

class CondensedRows : public ::testing::Test {
 protected:
  void SetUp() override { platform::setDecimalSeparator('.'); }
};

TEST_F(CondensedRows, IsolatedFootingStored) {
  TSem_I row;
  row.Init();
  row.StockeDonneesI(condensedFooting());
  EXPECT_EQ(row.Rep, "S1");
  EXPECT_EQ(row.ArSup, "-0.20");
  EXPECT_EQ(row.FF, "-0.60");
  EXPECT_EQ(row.Largeur, 160);
  EXPECT_EQ(row.Hauteur, 40);
  EXPECT_EQ(row.a, 30);
  EXPECT_TRUE(row.L_Fl_cros);
  EXPECT_EQ(row.TSem_F::Longueur, 3.0);
  EXPECT_EQ(row.b, 25);
  EXPECT_EQ(row.Nombre, 3);
  EXPECT_EQ(row.Longueur, 140.0);
  expectBar(row.Aciers[0], {9, 12, 1.76, 16, 152, 18}, "mark 1");
  expectBar(row.Aciers[1], {10, 10, 1.54, 16, 132, 15}, "mark 2");
  expectBar(row.Aciers[2], {2, 12, 2.15, 50, 25, 85}, "mark 3");
}

// The strip rules alone, on the same row: mark 1 at 100 cm / n, mark 2
// from the count as a length.
TEST_F(CondensedRows, StripRulesBeforeTheIsolatedOnes) {
  TSem_I row;
  row.StockeDonnees(condensedFooting());
  EXPECT_EQ(row.Aciers[0].e, 11);
  EXPECT_EQ(row.Aciers[1].cote1, 292);
  EXPECT_EQ(row.Longueur, 0.0);  // side B is not touched
}

TEST_F(CondensedRows, StripFootingStored) {
  TSem_F row;
  row.Init();
  row.StockeDonnees(strip());
  EXPECT_EQ(row.Largeur, 80);
  EXPECT_EQ(row.Hauteur, 40);
  EXPECT_EQ(row.a, 20);
  EXPECT_EQ(row.Longueur, 12.5);
  EXPECT_FALSE(row.L_Fl_cros);
  expectBar(row.Aciers[0], {6, 10, 0.96, 16, 72, 15}, "mark 1");
  expectBar(row.Aciers[1], {4, 8, 12.4, 24, 1242, 12}, "mark 2");
  // 0.40 m deep, past 45 diameters of 8 mm: straight starters, as the
  // sheet's schedule lists them, 0.40 + 0.40 - 0.05 long.
  expectBar(row.Aciers[2], {8, 8, 0.75, 12, 0, 75}, "mark 3");
}

TEST_F(CondensedRows, InitKeepsTheIsolatedRowsOwnFields) {
  TSem_I row;
  row.StockeDonneesI(condensedFooting());
  row.Init();
  EXPECT_EQ(row.Rep, "_YV_qoV_");
  EXPECT_EQ(row.FF, "");
  EXPECT_EQ(row.ArSup, "");
  EXPECT_EQ(row.TSem_F::Longueur, 0.0);
  EXPECT_EQ(row.Largeur, 0);
  EXPECT_EQ(row.Hauteur, 0);
  EXPECT_EQ(row.a, 0);
  EXPECT_TRUE(row.L_Fl_cros);
  for (const TAcier& a : row.Aciers) EXPECT_EQ(bar(a), Bar(0, 0, 0.0, 0, 0, 0));
  EXPECT_EQ(row.Longueur, 140.0);
  EXPECT_EQ(row.Nombre, 3);
  EXPECT_EQ(row.b, 25);
}

TEST_F(CondensedRows, HookLengthByDiameter) {
  const std::pair<double, std::int64_t> cases[] = {{6, 9},   {8, 12},  {10, 15}, {12, 18}, {14, 21},
                                                   {16, 24}, {20, 30}, {25, 37}, {32, 48}, {40, 60}};
  for (const auto& [d, hook] : cases) {
    CalculatedFoundation f = strip();
    f.AI[1][2] = d;
    f.AI[2][2] = d;
    TSem_F row;
    row.StockeDonnees(f);
    EXPECT_EQ(row.Aciers[0].cote2, hook) << d;
    EXPECT_EQ(row.Aciers[1].cote2, hook) << d;
  }
}

// Two starters make one U; a lone starter, which has nothing to pair with,
// is one straight bar down to 5 cm above the underside. Hooks add 0.2 m to
// the length of a U only.
TEST_F(CondensedRows, StarterBars) {
  struct Case {
    double count;
    bool hooked;
    Bar mark3;
  };
  const Case cases[] = {
      {5, false, {2, 12, 1.95, 50, 25, 85}},
      {1, false, {1, 12, 0.85, 100, 0, 85}},
      {4, true, {2, 12, 2.15, 50, 25, 85}},
  };
  for (const Case& c : cases) {
    CalculatedFoundation f = condensedFooting();
    f.At[1] = c.count;
    f.hooked = c.hooked;
    TSem_I row;
    row.StockeDonneesI(f);
    expectBar(row.Aciers[2], c.mark3, c.hooked ? "hooked" : "straight");
  }
}

// A line of one bar has no gap; no bar at all neither.
TEST_F(CondensedRows, OneBarHasNoSpacing) {
  for (double n : {1.0, 0.0, -2.0}) {
    CalculatedFoundation f = condensedFooting();
    f.AI[1][1] = n;
    f.AI[2][1] = n;
    TSem_I row;
    row.StockeDonneesI(f);
    EXPECT_EQ(row.Aciers[0].e, 0) << n;
    EXPECT_EQ(row.Aciers[1].e, 0) << n;
  }
  CalculatedFoundation f = condensedFooting();
  f.AI[2][1] = 2;
  TSem_I row;
  row.StockeDonneesI(f);
  EXPECT_EQ(row.Aciers[1].e, 152);  // two bars: the width less the covers
}

// The row and the sheet's spacing labels print one spacing for the same
// bars: the real spacing rounded down to the whole centimetre, never wider
// than the bars stand, under an imposed spacing too; and for a strip's
// starters, the spacing along the wall of the bars the row counts.
TEST_F(CondensedRows, SpacingIsTheSheetsOne) {
  const struct {
    const char* name;
    FoundationKind kind;
    double A, B;
    double alongA, alongB;      // bars of groups 1 and 2
    std::int64_t imposed;       // cm; 0 for a free spacing
    std::int64_t mark1, mark2;  // cm
    double starters = 0;        // starter bars a metre of wall, 12 mm, in a footing 0.40 m deep
    std::int64_t mark3 = 0;     // cm
  } cases[] = {
      // 1.19 m over 11 gaps: 10.8 cm; 1.52 m over 12: 12.7 cm.
      {"10.8 and 12.7 cm", FoundationKind::Isolated, 1.60, 1.27, 12, 13, 0, 10, 12},
      // The footing S1 above: 1.32 m over 8 gaps, 16.5 cm; 1.52 m over 9,
      // 16.9 cm; the same under a 15 cm imposed, which they keep.
      {"S1", FoundationKind::Isolated, 1.60, 1.40, 9, 10, 0, 16, 16},
      {"S1, 15 cm imposed", FoundationKind::Isolated, 1.60, 1.40, 9, 10, 15, 16, 16},
      {"bars closer than imposed", FoundationKind::Isolated, 1.60, 1.27, 12, 13, 15, 10, 12},
      // 95 and 105 bars an imposed 8 cm lays over 7.59 and 8.38 m: 8.07 and
      // 8.06 cm.
      {"8 cm imposed", FoundationKind::Isolated, 8.46, 7.67, 95, 105, 8, 8, 8},
      // A strip: 8 bars in its metre of wall, 12.5 cm; 5 across 1.12 m, 28.
      {"strip", FoundationKind::Strip, 1.20, 1, 8, 5, 0, 12, 28},
      // Under an imposed 50 cm: 2 a metre, 50 cm; 3 across 1.39 m, 69.5 cm.
      {"strip, 50 cm imposed", FoundationKind::Strip, 1.47, 1, 2, 3, 50, 50, 69},
      // 12 starters a metre make 6 U-bars, 16.67 cm apart along the wall; 5
      // make 2 U-bars (and a bar left over), 50 cm apart.
      {"strip, 12 starters a metre", FoundationKind::Strip, 1.20, 1, 8, 5, 0, 12, 28, 12, 16},
      {"strip, 5 starters a metre", FoundationKind::Strip, 1.20, 1, 8, 5, 0, 12, 28, 5, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::FoundationBuilder b(c.kind);
    b.sizes(c.A, c.B, 0.4).column(0.3, 0.3).count("1").bars(1, c.alongA, 10, c.A).bars(2, c.alongB, 10, c.B);
    if (c.imposed > 0) b.imposedSpacing(c.imposed);
    if (c.starters > 0) b.starters(c.starters, 12, 0.56, 0);
    const CalculatedFoundation f = b;
    TSem_I row;
    if (c.kind == FoundationKind::Isolated)
      row.StockeDonneesI(f);
    else
      row.StockeDonnees(f);
    EXPECT_EQ(row.Aciers[0].e, c.mark1);
    EXPECT_EQ(row.Aciers[1].e, c.mark2);
    EXPECT_EQ(footingSpacingText(f, 1), "E = " + std::to_string(c.mark1));
    EXPECT_EQ(footingSpacingText(f, 2), "E = " + std::to_string(c.mark2));
    if (c.starters > 0) {
      EXPECT_EQ(row.Aciers[2].e, c.mark3);
      EXPECT_EQ(starterSpacingText(f), "E = " + std::to_string(c.mark3));
    }
  }
}

TEST_F(CondensedRows, FootingCountIsTruncated) {
  CalculatedFoundation f = condensedFooting();
  f.countOrLength = "2.7";
  TSem_I row;
  row.StockeDonneesI(f);
  EXPECT_EQ(row.Nombre, 2);
  EXPECT_EQ(row.TSem_F::Longueur, 2.7);
}

// Whole centimetres stay whole: the floor allows for binary rounding.
TEST_F(CondensedRows, WholeCentimetresAreNotLost) {
  CalculatedFoundation f = condensedFooting();
  f.Asem = 2.30;
  f.Bsem = 1.15;
  f.Hsem = 0.29;
  f.Ap = 0.29;
  f.Bp = 1.15;
  f.At[3] = 0.60;  // leg 0.60 + 0.29 + 0.06 - 0.05 = 0.90 with the column height below
  f.At[4] = 0.06;
  f.countOrLength = "2.30";
  TSem_I row;
  row.StockeDonneesI(f);
  EXPECT_EQ(row.Largeur, 230);
  EXPECT_EQ(row.Longueur, 115.0);
  EXPECT_EQ(row.Hauteur, 29);
  EXPECT_EQ(row.a, 29);
  EXPECT_EQ(row.b, 115);
  EXPECT_EQ(row.Aciers[2].cote2, 90);
  TSem_F stripRow;
  f.countOrLength = "2.30";
  stripRow.StockeDonnees(f);
  EXPECT_EQ(stripRow.Aciers[1].cote1, 222);
  // Still a floor: just under a whole centimetre is the one below.
  EXPECT_EQ(floorWhole(2.2999, 100), 229);
  EXPECT_EQ(floorWhole(-0.5), -1);
}

TEST_F(CondensedRows, StripLengthZero) {
  CalculatedFoundation f = strip();
  f.countOrLength = "";
  TSem_F row;
  row.StockeDonnees(f);
  EXPECT_EQ(row.Aciers[1].cote1, -8);
}

TEST_F(CondensedRows, RingStep) {
  EXPECT_EQ(stepRing(-1, "_YV_qoV_", "S1"), 0);
  EXPECT_EQ(stepRing(0, "S1", "S1"), 0);
  EXPECT_EQ(stepRing(0, "S1", "S2"), 1);
  EXPECT_EQ(stepRing(4, "S5", "S6"), 0);
  EXPECT_EQ(stepRing(4, "S5", "S5"), 4);
  EXPECT_EQ(stepRing(2, "", ""), 2);
}

}  // namespace
