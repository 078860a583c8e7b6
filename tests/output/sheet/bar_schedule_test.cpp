// The bar schedule of the foundation: which cells exist, in which order,
// and what each one writes, for footings, each kind of pile cap and the
// starter bars with their frames and pins.
#include "output/sheet/bar_schedule.hpp"

#include <string>
#include <vector>

#include "design/module1.hpp"
#include "output/sheet_fixture.hpp"
#include "support/sheet_inspection.hpp"

namespace {

using Texts = std::vector<std::string>;

// Fixture whose tests each draw one schedule and read back only the cells that drawing produced;
// tests that draw twice call newDocument first, so no earlier cells are read.
class ScheduleTest : public SheetTest {
 protected:
  // The schedule of `f`, whose starter cage `q` gives, drawn after the
  // header, cell by cell.
  std::vector<ScheduleCell> schedule(const CalculatedFoundation& f, const DrawnQuantities& q = {}) {
    // The header goes down before the count is taken, so none of its objects is read as a cell,
    // and the schedule's cells follow it as they would on a sheet.
    Nomenclature_Entete("", "", "", "", "");
    // The index of the first object the schedule draws; cells(from) reads from there on, so the
    // header and anything drawn earlier in the document are left out.
    const std::int64_t from = count() + 1;
    drawBarSchedule(f, q);
    return cells(from);
  }
};

// The marks of the cells, in order.
std::vector<std::string> marks(const std::vector<ScheduleCell>& cells) {
  // Keeps the cells' order, so a test also checks how the marks are numbered, not just which ones
  // exist.
  std::vector<std::string> out;
  for (const ScheduleCell& c : cells) out.push_back(c.mark);
  return out;
}

}  // namespace

TEST_F(ScheduleTest, FootingWithTwoGroupsFillsTheFirstRowAndTheClosingAddsAnEmptyRow) {
  // Groups 1 and 2 only, both straight at 1.92, the side less 0.08, so neither carries hooks.
  const std::vector<ScheduleCell> c = schedule(FoundationBuilder(FoundationKind::Isolated)
                                                   .sizes(2, 2, 0.5)
                                                   .column(0.3, 0.3)
                                                   .bars(1, 10, 12, 1.92)
                                                   .bars(2, 8, 12, 1.92));
  ASSERT_EQ(marks(c), (Texts{"1", "2"}));
  EXPECT_EQ(c[0].texts, (Texts{"HA", "10", "12", "x", "1.92", "Droites", ""}));
  EXPECT_EQ(c[1].texts, (Texts{"HA", "8", "12", "x", "1.92", "Droites", ""}));
  // nbb holds 3, the mark the next cell takes; the closing call below numbers its cells 3 and 4
  // from it.
  EXPECT_EQ(SubDessin().nbb, 3);
  const std::int64_t from = count() + 1;
  // The closing call draws after the groups' cells with no bar data of its own, and its cells
  // continue the numbering rather than restarting at 1.
  Nomenclature_PoidsVolume(0, 0, 5, FoundationKind::Isolated);
  EXPECT_EQ(marks(cells(from)), (Texts{"3", "4"}));
}

TEST_F(ScheduleTest, FootingBarsLongerThanTheSideCarryHooks) {
  // Each case draws one group on a 2 x 1.5 base, so the single cell's sketch texts show whether
  // that group's length gets hooks.
  const struct {
    FoundationKind kind;
    int group;
    double length;
    Texts sketch;
  } cases[] = {
      {FoundationKind::Isolated, 1, 2.30, {"192", "18"}},  // 2.00 - 0.08 between hooks of 18 cm
      {FoundationKind::Isolated, 1, 1.92, {"Droites", ""}},
      {FoundationKind::Isolated, 2, 1.80, {"142", "18"}},  // group 2 runs along B = 1.50
      {FoundationKind::Strip, 1, 2.30, {"192", "18"}},
      {FoundationKind::Isolated, 3, 2.30, {"Droites", ""}},  // alternate rows are always shown straight
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    newDocument();
    // newDocument runs per case because schedule reads cells from the current object count, and
    // each case expects exactly one cell.
    const std::vector<ScheduleCell> cells =
        schedule(FoundationBuilder(c.kind).sizes(2, 1.5, 0.5).column(0.3, 0.3).bars(c.group, 10, 12, c.length));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].mark, "1");
    // The first five texts are "HA", the count, the diameter, "x" and the length; what follows is
    // the sketch, either the straight label and an empty text or two dimensions.
    EXPECT_EQ(Texts(cells[0].texts.begin() + 5, cells[0].texts.end()), c.sketch);
  }
  // The hooked bar is drawn with a hook at each end.
  newDocument();
  schedule(FoundationBuilder(FoundationKind::Isolated).sizes(2, 1.5, 0.5).column(0.3, 0.3).bars(1, 10, 12, 2.30));
  // Sketch lines are the ones drawn 0.75 thick. A hooked bar gives 3 of them: its straight run and
  // one segment per hook.
  std::size_t sketchLines = 0;
  for (const DrawnSegment& l : lines())
    if (l.thickness == 0.75) ++sketchLines;
  EXPECT_EQ(sketchLines, 3u);
}

TEST_F(ScheduleTest, GroupsWithoutBarsTakeNoMark) {
  // Group 2 is left empty, so group 3 comes straight after group 1 in the schedule.
  const std::vector<ScheduleCell> c = schedule(FoundationBuilder(FoundationKind::Strip)
                                                   .sizes(1.2, 1, 0.4)
                                                   .column(0.2, 1)
                                                   .bars(1, 8, 10, 1.12)
                                                   .bars(3, 5, 8, 0.92));
  ASSERT_EQ(marks(c), (Texts{"1", "2"}));
  EXPECT_EQ(c[1].texts[1], "5");  // group 3 carries mark 2
  // A length under one metre is written without its leading zero: 0.92 prints ".92".
  EXPECT_EQ(c[1].texts[4], ".92");
}

TEST_F(ScheduleTest, PileCapCells) {
  // n0, n3 and n4 are the counts of groups 0, 3 and 4, the ones whose cells come and go. Groups 1
  // and 2 always hold 6 and 5 bars.
  const struct {
    FoundationKind kind;
    double n0, n3, n4;
    std::vector<Texts> cells;
  } cases[] = {
      {FoundationKind::OnePile,
       0,
       0,
       0,
       {{"HA", "6", "12", "x", "3.00", "92", "52"}, {"HA", "5", "10", "x", "2.50", "90", "50"}}},
      {FoundationKind::OnePile,
       0,
       4,
       0,
       {{"HA", "6", "12", "x", "3.00", "92", "52"},
        {"HA", "5", "10", "x", "2.50", "90", "50"},
        {"HA", "4", "8", "x", "1.50", "90", "88"}}},
      {FoundationKind::TwoPiles,
       0,
       4,
       3,
       {{"HA", "2x6", "12", "x", "3.00", "92", "18"},
        {"HA", "5", "10", "x", "2.50", "92", "15"},
        {"HA", "4", "8", "x", "1.50", "92", "52"},
        {"HA", "3", "6", "x", ".80", "52", ""}}},
      {FoundationKind::TwoPiles,
       2,
       4,
       3,
       {{"HA", "2x6", "12", "x", "3.00", "92", "18"},
        {"HA", "5", "10", "x", "2.50", "92", "15"},
        {"HA", "4", "8", "x", "1.50", "92", "52"},
        {"HA", "3", "6", "x", ".80", "52", ""},
        {"HA", "2", "14", "x", "1.60", "92", "90"}}},
      // Frames of two legs have no pins: no cell for them.
      {FoundationKind::TwoPiles,
       2,
       4,
       0,
       {{"HA", "2x6", "12", "x", "3.00", "92", "18"},
        {"HA", "5", "10", "x", "2.50", "92", "15"},
        {"HA", "4", "8", "x", "1.50", "92", "52"},
        {"HA", "2", "14", "x", "1.60", "92", "90"}}},
      {FoundationKind::ThreePiles,
       0,
       4,
       3,
       {{"HA", "6", "12", "x", "3.00", "Cerces", ""},
        {"HA", "5", "10", "x", "variables", "var.", "45"},
        {"HA", "4", "8", "x", "variables", "var.", "50"},
        {"HA", "3", "6", "x", ".80", "Cerces", ""}}},
      {FoundationKind::FourPiles,
       0,
       4,
       0,
       {{"HA", "6", "12", "x", "3.00", "90", "90"},
        {"HA", "5", "10", "x", "2.50", "160", "45"},
        {"HA", "4", "8", "x", "1.50", "50", "50"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(rowOf(c.kind));
    newDocument();
    // A three-pile cap of sides 1 and 1 stands on piles of 0.30 at 0.60.
    FoundationBuilder b(c.kind);
    b.sizes(1, 1, 0.6).column(0.3, 0.3);
    if (c.kind == FoundationKind::ThreePiles) b.piles(0.3, 0.6);
    CalculatedFoundation f =
        b.bars(0, c.n0, 14, 1.6).bars(1, 6, 12, 3).bars(2, 5, 10, 2.5).bars(3, c.n3, 8, 1.5).bars(4, c.n4, 6, 0.8);
    // With two layers a two-pile cap writes group 1's count as "2x6"; the test with Nb_Lit = 1
    // below shows the plain count.
    f.Nb_Lit = 2;
    const std::vector<ScheduleCell> drawn = schedule(f);
    // The size is checked first so that the per-cell loop never indexes past either list.
    ASSERT_EQ(drawn.size(), c.cells.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      // Marks are consecutive from 1 in drawing order. A two-pile cap's group 0 cell, its side
      // bars, comes last, after groups 3 and 4.
      EXPECT_EQ(drawn[i].mark, std::to_string(i + 1));
      EXPECT_EQ(drawn[i].texts, c.cells[i]) << "cell " << i + 1;
    }
  }
}

// The U grids of a three-pile cap write "variables" before a U whose left
// leg stands 156 points into the cell: the word keeps 2.5 points from it,
// at the largest size that does. With the test metrics (0.6 of the size a
// character, wider than Helvetica's) it starts 2.5 after the "x", at 101.7,
// and takes size 9, 48.6 wide; at 8 it would keep clear of a straight bar
// from 150 as well, which a U does not need.
TEST_F(ScheduleTest, VariableLengthsKeepClearOfTheirU) {
  CalculatedFoundation f = FoundationBuilder(FoundationKind::ThreePiles)
                               .sizes(1, 1, 0.6)
                               .column(0.3, 0.3)
                               .piles(0.3, 0.6)
                               .bars(1, 6, 12, 3)
                               .bars(2, 5, 10, 2.5)
                               .bars(3, 4, 8, 1.5);
  schedule(f);
  std::vector<std::int64_t> sizes;
  for (const DrawnText& t : texts())
    if (t.text == "variables") sizes.push_back(t.size);
  // One "variables" text is drawn for each U grid, groups 2 and 3, and both are fitted to size 9.
  EXPECT_EQ(sizes, (std::vector<std::int64_t>{9, 9}));
  // The support check reports no bar line whose texts crowd each other.
  EXPECT_EQ(testsupport::crowdedBarLines(doc()), std::vector<std::string>{});
}

TEST_F(ScheduleTest, OnePileCapKeepsItsFirstTwoCellsWithoutBars) {
  // No bar groups are given at all, yet a one-pile cap still numbers two cells.
  EXPECT_EQ(marks(schedule(FoundationBuilder(FoundationKind::OnePile).sizes(1, 1, 0.6).column(0.3, 0.3))),
            (Texts{"1", "2"}));
}

TEST_F(ScheduleTest, TwoPileCapWithOneLayerWritesThePlainCount) {
  CalculatedFoundation f =
      FoundationBuilder(FoundationKind::TwoPiles).sizes(1, 1, 0.6).column(0.3, 0.3).bars(1, 6, 12, 3);
  f.Nb_Lit = 1;
  // The count is the second text, after "HA", and is just "6", with no layer prefix.
  EXPECT_EQ(schedule(f)[0].texts[1], "6");
}

TEST_F(ScheduleTest, StarterCell) {
  const struct {
    const char* name;
    FoundationKind kind;
    double H, M, count;
    bool hooked;
    Texts cell;
  } cases[] = {
      // v = 3.00 + 0.60 + 0.40 - 0.05 = 3.95, foot of 40 diameters = 0.48.
      {"moment: L bar", FoundationKind::Isolated, 0.4, 0.01, 4, false, {"HA", "4", "12", "x", "4.43", "48", "395"}},
      {"moment, hooked", FoundationKind::TwoPiles, 0.4, 0.01, 4, true, {"HA", "4", "12", "x", "4.53", "48", "395"}},
      // 45 x 12 mm = 0.54 > 0.40: U-bars, 2 x 3.95 + 0.30 - 0.05 = 8.15.
      {"shallow: U-bars", FoundationKind::Isolated, 0.4, 0, 6, false, {"HA", "3", "12", "x", "8.15", "25", "395"}},
      {"shallow, hooked", FoundationKind::Isolated, 0.4, 0, 8, true, {"HA", "4", "12", "x", "8.35", "25", "395"}},
      {"deep footing", FoundationKind::Isolated, 0.6, 0, 4, false, {"HA", "4", "12", "x", "4.15", "Droites", ""}},
      {"deep, hooked", FoundationKind::Isolated, 0.6, 0, 4, true, {"HA", "4", "12", "x", "4.25", "415", "10"}},
      // 55 x 12 mm = 0.66 < 0.70: 3.00 + 0.60 + 0.66 = 4.26.
      {"deep cap", FoundationKind::OnePile, 0.7, 0, 4, false, {"HA", "4", "12", "x", "4.26", "Droites", ""}},
      {"deep cap, hooked", FoundationKind::OnePile, 0.7, 0, 4, true, {"HA", "4", "12", "x", "4.36", "426", "10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    CalculatedFoundation f = FoundationBuilder(c.kind).sizes(2, 2, c.H).column(0.3, 0.3).forces(0, c.M, 0).starters(
        c.count, 12, 0.6, 3, c.hooked);
    // Sets the foot length: 40 diameters of 12 mm give the 0.48 of the L-bar cases. A hook adds
    // 0.10 to each bar end, as in 4.43 to 4.53, and 0.20 to a U-bar, as in 8.15 to 8.35.
    f.Cla = 40;
    // A moment of 0.01 gives L bars. With no moment, a footing shallower than 45 diameters pairs
    // the starters into U-bars, so 6 starters print 3 and 8 print 4.
    const std::vector<ScheduleCell> drawn = schedule(f);
    ASSERT_FALSE(drawn.empty());
    // Without frames or pins the starter cell is the last one drawn.
    EXPECT_EQ(drawn.back().texts, c.cell);
  }
}

TEST_F(ScheduleTest, StarterSketchShapes) {
  // With a horizontal force: an L, no left leg.
  CalculatedFoundation f = FoundationBuilder(FoundationKind::Isolated)
                               .sizes(2, 2, 0.4)
                               .column(0.3, 0.3)
                               .forces(0, 0, 0.02)
                               .starters(4, 12, 0.6, 3);
  f.Cla = 40;
  schedule(f);
  std::vector<DrawnSegment> sketch;
  for (const DrawnSegment& l : lines())
    if (l.thickness == 0.75) sketch.push_back(l);
  // The sketch is exactly two 0.75 lines: a 38-point foot at y 67 and a 14-point leg rising from
  // its right end. No second leg is drawn on the left.
  EXPECT_EQ(sketch, (std::vector<DrawnSegment>{{211, 67, 249, 67, 0.75}, {249, 53, 249, 67, 0.75}}));
}

TEST_F(ScheduleTest, FramesAndPinsFollowTheStarters) {
  const struct {
    const char* name;
    double starters;
    std::int64_t frames, pins;
    std::vector<Texts> cells;
  } cases[] = {
      {"frames and pins",
       8,
       17,
       34,
       {{"HA", "17", "6", "x", "1.35", "30", "30"}, {"HA", "34", "6", "x", ".48", "30", ""}}},
      {"frames alone", 4, 17, 0, {{"HA", "17", "6", "x", "1.35", "30", "30"}}},
      {"no starter bars", 0, 17, 34, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    // The frame and pin counts come in through the quantities, not the foundation; each cell
    // appears only when its count is above zero.
    DrawnQuantities q;
    q.Nb_cadres = c.frames;
    q.Nb_epingles = c.pins;
    std::vector<ScheduleCell> drawn = schedule(FoundationBuilder(FoundationKind::Isolated)
                                                   .sizes(2, 2, 0.6)
                                                   .column(0.35, 0.35)
                                                   .starters(c.starters, 12, 0.6, 3),
                                               q);
    // The footing has no bar groups, so when there are starters their cell is the first one.
    // Dropping it leaves the frame and pin cells to compare.
    if (c.starters > 0) drawn.erase(drawn.begin());  // the starter cell
    // With no starters nothing follows, even though 17 frames and 34 pins are asked for.
    ASSERT_EQ(drawn.size(), c.cells.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].texts, c.cells[i]);
  }
}
