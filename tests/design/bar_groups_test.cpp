// The rule of the bar groups that the manual reinforcement dialog holds
// every choice to and the automatic choice's proposals keep: what the dialog
// proposes from a bar table, kind by kind, and the first fault of a choice.
#include "design/bar_groups.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <ostream>

#include "design/arithmetic.hpp"

namespace {

const std::array<std::int64_t, 14> kAllDiameters = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};

// One table for every kind: rows 1 and 2 with their staggered halves in
// rows 3 and 4, row 0 a two-pile cap's horizontal frames.
BarTable sampleTable() {
  BarTable ai{};
  ai[0] = {0, 5, 8, 2.5, 0};
  ai[1] = {0, 7, 12, 2.5, 0};
  ai[2] = {0, 9, 10, 2.5, 0};
  ai[3] = {0, 6, 14, 2.5, 0};
  ai[4] = {0, 4, 16, 2.5, 0};
  return ai;
}

TEST(BarGroups, ProposedAsTheDialogOpensOnTheTable) {
  struct Case {
    FoundationKind kind;
    std::array<double, 5> count, diameter;
  };
  const Case cases[] = {
      // A footing's whole count in each direction, its staggered bars with it.
      {FoundationKind::Isolated, {0, 13, 13, 0, 0}, {0, 12, 10, 0, 0}},
      {FoundationKind::Strip, {0, 13, 13, 0, 0}, {0, 12, 10, 0, 0}},
      {FoundationKind::OnePile, {0, 7, 9, 6, 0}, {0, 12, 10, 14, 0}},
      // The vertical bars of a cross-section: the frame's two and the pins.
      {FoundationKind::TwoPiles, {0, 7, 9, 6, 5}, {0, 12, 10, 14, 8}},
      // The grid and the intermediate hoops at 3 bars per metre.
      {FoundationKind::ThreePiles, {0, 7, 3, 3, 0}, {0, 12, 10, 16, 0}},
      {FoundationKind::FourPiles, {0, 7, 3, 3, 0}, {0, 12, 10, 16, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const BarGroups g = proposedBarGroups(c.kind, sampleTable(), 3);
    EXPECT_EQ(g.count, c.count);
    EXPECT_EQ(g.diameter, c.diameter);
    EXPECT_EQ(g.layers, 1);
  }
}

// Sections as the dialog counts them: whole bars, group 1 in every layer.
TEST(BarGroups, SectionsOfWholeBars) {
  EXPECT_DOUBLE_EQ(barsSection(4, 12), 4 * arithmetic::barSection(12));
  EXPECT_DOUBLE_EQ(barsSection(4.5, 12), barsSection(4, 12));
  BarGroups g;
  g.count = {0, 4, 4, 0, 0};
  g.diameter = {0, 12, 12, 0, 0};
  g.layers = 2;
  EXPECT_DOUBLE_EQ(providedSection(g, 1), 2 * barsSection(4, 12));
  EXPECT_DOUBLE_EQ(providedSection(g, 2), barsSection(4, 12));
}

struct CheckCase {
  const char* what;
  FoundationKind kind;
  std::array<double, 5> count, diameter;
  std::array<double, 4> required;  // A(0) to A(3)
  BarGroupFault fault;
  int group;
  double layers = 1;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class BarGroupsCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(BarGroupsCheck, FirstFault) {
  const CheckCase& c = GetParam();
  BarGroups g;
  g.count = c.count;
  g.diameter = c.diameter;
  g.layers = c.layers;
  const BarGroupCheck check = checkBarGroups(c.kind, g, c.required);
  EXPECT_EQ(check.fault, c.fault);
  EXPECT_EQ(check.group, c.group);
  if (c.fault == BarGroupFault::ShortSection) {
    EXPECT_DOUBLE_EQ(check.provided, providedSection(g, c.group));
    EXPECT_EQ(check.required, c.group == 4 ? c.required[0] : c.required[static_cast<std::size_t>(c.group)]);
  }
}

using K = FoundationKind;
using F = BarGroupFault;
// 5 HA 10: 3.92699 cm2, π × 1.25 as the bar arithmetic gives it.
const double kFiveTen = 5 * arithmetic::barSection(10);

INSTANTIATE_TEST_SUITE_P(
    Cases, BarGroupsCheck,
    ::testing::Values(
        CheckCase{
            "footing_taken", K::Isolated, {0, 5, 5, 0, 0}, {0, 10, 10, 0, 0}, {0, kFiveTen, kFiveTen, 0}, F::None, 0},
        // The groups past the second are not a footing's.
        CheckCase{"footing_groups_three_and_four_unread",
                  K::Strip,
                  {0, 5, 5, 0, 0},
                  {0, 10, 10, 0, 0},
                  {9, 1, 1, 9},
                  F::None,
                  0},
        CheckCase{
            "footing_group_two_empty", K::Isolated, {0, 5, 0, 0, 0}, {0, 10, 10, 0, 0}, {0, 1, 1, 0}, F::NoBars, 2},
        CheckCase{
            "footing_group_one_no_diameter", K::Strip, {0, 5, 5, 0, 0}, {0, 0, 10, 0, 0}, {0, 0, 0, 0}, F::NoBars, 1},
        // An empty group comes before a section that falls short.
        CheckCase{"empty_before_short", K::OnePile, {0, 1, 5, 0, 0}, {0, 6, 0, 0, 0}, {0, 9, 1, 1}, F::NoBars, 2},
        CheckCase{"group_one_short", K::OnePile, {0, 4, 4, 2, 0}, {0, 10, 10, 8, 0}, {0, 4, 1, 1}, F::ShortSection, 1},
        CheckCase{"group_two_short_before_three",
                  K::ThreePiles,
                  {0, 6, 5, 0, 0},
                  {0, 16, 10, 0, 0},
                  {0, 1, 5, 4},
                  F::ShortSection,
                  2},
        // Two layers of 4 HA 12: 9.05 cm2.
        CheckCase{"two_layers", K::TwoPiles, {0, 4, 4, 4, 2}, {0, 12, 12, 8, 8}, {0.5, 9, 1, 1}, F::None, 0, 2},
        CheckCase{"one_layer", K::TwoPiles, {0, 4, 4, 4, 2}, {0, 12, 12, 8, 8}, {0.5, 9, 1, 1}, F::ShortSection, 1},
        // A one-pile cap without hoops, and a four-pile cap whose 2 HA 10 a
        // metre give 1.57 of the 4 cm2 needed.
        CheckCase{
            "one_pile_no_hoop", K::OnePile, {0, 4, 4, 0, 0}, {0, 12, 12, 0, 0}, {0, 1, 1, 1.6}, F::ShortSection, 3},
        CheckCase{"one_pile_no_hoop_needed", K::OnePile, {0, 4, 4, 0, 0}, {0, 12, 12, 0, 0}, {0, 1, 1, 0}, F::None, 0},
        CheckCase{"four_piles_hoops_short",
                  K::FourPiles,
                  {0, 6, 5, 2, 0},
                  {0, 16, 10, 10, 0},
                  {0, 1, 1, 4},
                  F::ShortSection,
                  3},
        // Group 3 of a two-pile cap is its vertical bars, not hoops.
        CheckCase{"two_piles_group_three_is_no_hoop",
                  K::TwoPiles,
                  {0, 4, 4, 4, 2},
                  {0, 12, 12, 6, 8},
                  {0.5, 1, 1, 99},
                  F::None,
                  0},
        CheckCase{
            "two_piles_no_frame_diameter", K::TwoPiles, {0, 4, 4, 4, 2}, {0, 12, 12, 0, 8}, {0, 1, 1, 1}, F::NoBars, 3},
        CheckCase{"two_piles_more_legs",
                  K::TwoPiles,
                  {0, 4, 4, 5, 2},
                  {0, 12, 12, 8, 8},
                  {0, 1, 1, 1},
                  F::MoreLegsThanBottomBars,
                  3},
        CheckCase{"two_piles_one_bottom_bar",
                  K::TwoPiles,
                  {0, 1, 1, 2, 2},
                  {0, 12, 12, 8, 8},
                  {0, 1, 1, 1},
                  F::TooFewLegs,
                  1},
        CheckCase{"two_piles_one_leg", K::TwoPiles, {0, 4, 4, 1, 2}, {0, 12, 12, 8, 8}, {0, 1, 1, 1}, F::TooFewLegs, 3},
        CheckCase{"two_piles_frames_short",
                  K::TwoPiles,
                  {0, 4, 4, 4, 4},
                  {0, 12, 12, 8, 6},
                  {1.5, 1, 1, 1},
                  F::ShortSection,
                  4},
        // Sections equal but for the order of their factors are taken.
        CheckCase{"equal_sections",
                  K::FourPiles,
                  {0, 5, 5, 5, 0},
                  {0, 10, 10, 10, 0},
                  {0, kFiveTen, kFiveTen, kFiveTen},
                  F::None,
                  0}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.what); });

// The intermediate hoops of a three- or four-pile cap at 3 bars per metre:
// of the grid's 14 mm (4.62 cm2) where 4 cm2 are needed; where the grid is
// of 10 mm (2.36 cm2), of 14 mm, the first that covers them (12 mm give
// 3.39); of none where no diameter up to slot 10 does.
TEST(BarGroups, GridHoopDiameter) {
  EXPECT_EQ(gridHoopDiameter(kAllDiameters, 3, 14, 4), 14);
  EXPECT_EQ(gridHoopDiameter(kAllDiameters, 3, 10, 4), 14);
  EXPECT_EQ(gridHoopDiameter({0, 6, 8, 10, 12, 0, 0, 0, 0, 0, 0, 28, 32, 40}, 3, 10, 4), 0);
  EXPECT_EQ(coversSection(3 * std::numbers::pi * 1.96 / 4, 3 * arithmetic::barSection(14)), true);
}

}  // namespace
