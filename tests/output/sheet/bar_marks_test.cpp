// The bar marks of the reinforcement section: numbered as the schedule's
// cells for every kind, with their leaders, spacing labels and group names,
// and the starter, frame and pin marks. Unit cases draw at 100 points per
// metre so that positions read as metres.
#include "output/sheet/bar_marks.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/module1.hpp"
#include "output/sheet/one_footing_sheet.hpp"
#include "output/sheet/reinforcement_section.hpp"
#include "output/sheet_fixture.hpp"
#include "support/sheet_inspection.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kRoundingTolerance;

using Texts = std::vector<std::string>;

// A numbered box of a bar mark: its number, the box's left edge and the
// level it was placed at (the box runs from y - 6 to y + 8).
struct Mark {
  std::string number;
  double x = 0, y = 0;
};

class BarMarksTest : public SheetTest {
 protected:
  // A foundation under a 0.3 x 0.4 column, its edge height H; a three-pile
  // cap of sides A and B stands on piles of 0.40 at 1.20.
  static FoundationBuilder foundation(FoundationKind k, double A, double B, double H) {
    FoundationBuilder f(k);
    f.sizes(A, B, H).column(0.3, 0.4);
    if (k == FoundationKind::ThreePiles) f.piles(0.4, 1.2);
    return f;
  }
  // Group r of `f`: `count` bars of `diameter` mm, `length` m long.
  static void group(CalculatedFoundation& f, int r, double count, double diameter = 12, double length = 1) {
    f.AI[static_cast<std::size_t>(r)] = {0, count, diameter, length, 0};
  }
  void SetUp() override {
    SheetTest::SetUp();
    SubDessin().yo = 145;
  }
  // The drawing plan of `f` at 100 points per metre under the sheet's
  // cursor, its edge height its full height.
  static SectionPlan plan(const CalculatedFoundation& f, DrawnQuantities q = {}) {
    q.e = f.Hsem;
    return fullSectionPlan(f, q, 100, 100, SubDessin().yo);
  }
  // The boxes drawn by the mark routine from object `from` on: a text
  // followed by its 14-point square.
  std::vector<Mark> marks(std::int64_t from = 1) {
    std::vector<Mark> out;
    const auto& objects = doc().Liste_Objet;
    for (std::size_t i = static_cast<std::size_t>(std::max<std::int64_t>(from, 2)); i < objects.size(); ++i) {
      const auto* r = dynamic_cast<const Objet_Rect*>(objects[i].get());
      const auto* s = dynamic_cast<const Objet_String*>(objects[i - 1].get());
      if (r && s && r->LPoints[1].x - r->LPoints[0].x == 14 && r->LPoints[1].y - r->LPoints[0].y == 14)
        out.push_back({s->Texte, r->LPoints[0].x, r->LPoints[0].y + 6});
    }
    return out;
  }
  std::vector<std::string> numbers(std::int64_t from = 1) {
    std::vector<std::string> out;
    for (const Mark& m : marks(from)) out.push_back(m.number);
    return out;
  }
  // The schedule's cells that hold bars: those before the first empty one.
  std::vector<ScheduleCell> filledCells() {
    std::vector<ScheduleCell> out = cells(1);
    out.erase(std::find_if(out.begin(), out.end(), [](const ScheduleCell& s) { return s.texts.empty(); }), out.end());
    return out;
  }
  // What a cell's bar line writes after "HA": the count first.
  static Texts afterHA(const ScheduleCell& s) {
    const auto ha = std::find(s.texts.begin(), s.texts.end(), "HA");
    EXPECT_LT(ha + 1, s.texts.end()) << "no count after HA";
    return ha + 1 < s.texts.end() ? Texts(ha + 1, s.texts.end()) : Texts{""};
  }
  // The texts that are not mark numbers.
  Texts labels() {
    Texts out;
    for (const DrawnText& t : texts())
      if (t.text.empty() || !std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        out.push_back(t.text);
    return out;
  }
  bool hasLine(const DrawnSegment& s) {
    const std::vector<DrawnSegment> l = lines();
    return std::any_of(l.begin(), l.end(), [&](const DrawnSegment& d) {
      return std::abs(d.x1 - s.x1) < kAccumulatedTolerance && std::abs(d.y1 - s.y1) < kAccumulatedTolerance &&
             std::abs(d.x2 - s.x2) < kAccumulatedTolerance && std::abs(d.y2 - s.y2) < kAccumulatedTolerance &&
             d.thickness == s.thickness;
    });
  }
  // The section and its marks, as the sheet draws them: what the marks
  // read of the spacing is the section's.
  BarAnchors drawSection(const CalculatedFoundation& f, const DrawnQuantities& q = {}) {
    const BarAnchors anchors = drawReinforcementSection(plan(f, q), doc());
    drawBarMarks(plan(f, q), anchors, doc());
    return anchors;
  }
};

}  // namespace

// The whole sheet of each kind and variant: the marks of the section are
// the numbers of the schedule's cells, and each cell holds the group the
// table names (its bar count, distinct per group here, shows which).
TEST_F(BarMarksTest, SectionMarksAreTheScheduleCells) {
  struct Case {
    const char* name;
    FoundationKind kind;
    double rows[5];  // bar counts of groups 0 to 4
    double starters;
    double columnHeight;  // 14 mm starters: frames every 0.21 m of it
    Texts cellCounts;     // the count text of each schedule cell, in order
  };
  const Case cases[] = {
      {"isolated", FoundationKind::Isolated, {0, 10, 11, 0, 0}, 8, 3.5, {"10", "11", "8", "17", "34"}},
      {"isolated, alternate rows", FoundationKind::Isolated, {0, 10, 11, 9, 8}, 4, 0, {"10", "11", "9", "8", "4"}},
      {"isolated, row 4 alternate", FoundationKind::Isolated, {0, 10, 11, 0, 8}, 4, 0.6, {"10", "11", "8", "4", "3"}},
      {"isolated, one row empty", FoundationKind::Isolated, {0, 0, 11, 0, 0}, 4, 0, {"11", "4"}},
      {"strip", FoundationKind::Strip, {0, 8, 5, 0, 0}, 4, 0, {"8", "5", "4"}},
      {"strip, no starters, frames computed", FoundationKind::Strip, {0, 8, 5, 0, 0}, 0, 1, {"8", "5"}},
      {"one pile", FoundationKind::OnePile, {0, 4, 5, 3, 0}, 6, 0, {"4", "5", "3", "6"}},
      {"one pile, no hoops", FoundationKind::OnePile, {0, 4, 5, 0, 0}, 6, 0, {"4", "5", "6"}},
      {"two piles, side bars", FoundationKind::TwoPiles, {2, 7, 6, 5, 10}, 4, 0, {"7", "6", "5", "10", "2", "4"}},
      {"two piles, no side bars, no pins", FoundationKind::TwoPiles, {0, 7, 6, 5, 0}, 4, 0, {"7", "6", "5", "4"}},
      {"three piles, skin hoop", FoundationKind::ThreePiles, {0, 3, 15, 16, 1}, 6, 0, {"3", "15", "16", "1", "6"}},
      {"three piles, no skin", FoundationKind::ThreePiles, {0, 3, 15, 16, 0}, 6, 0, {"3", "15", "16", "6"}},
      {"four piles, skin bars", FoundationKind::FourPiles, {0, 8, 14, 13, 4}, 0, 0, {"8", "14", "13", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    CalculatedFoundation f = foundation(c.kind, 2, 1.6, 0.9).starters(c.starters, 14, 0.6, c.columnHeight);
    for (int r = 0; r < 5; ++r) group(f, r, c.rows[r], 10 + r, 1.5);
    f.Nb_quadrillage = 5;
    drawOneFootingSheet(f, doc());

    // The schedule's cells with bars, and after them the empty ones.
    const std::vector<ScheduleCell> cells = filledCells();
    ASSERT_EQ(cells.size(), c.cellCounts.size());
    Texts scheduleMarks, counts;
    for (const ScheduleCell& s : cells) {
      scheduleMarks.push_back(s.mark);
      counts.push_back(afterHA(s).front());
    }
    EXPECT_EQ(counts, c.cellCounts);

    Texts section = numbers();
    std::sort(section.begin(), section.end());
    EXPECT_EQ(section, scheduleMarks);
  }
}

// A footing 2 m wide with 11 bars across it: its first leader from the bar
// line halfway between the first two bar ends (16.8 points apart), its
// second through the second bar end, both ending 90 points left of the bar
// line; 1.92 m over 10 intervals is 19.2 cm, written "E = 19".
TEST_F(BarMarksTest, FootingLeadersMarksAndSpacings) {
  CalculatedFoundation f = foundation(FoundationKind::Isolated, 2, 2, 0.5).starters(4, 12, 0.6, 0);
  group(f, 1, 11);
  group(f, 2, 11);
  EXPECT_NEAR(drawSection(f).dx, 16.8, kAccumulatedTolerance);
  EXPECT_TRUE(hasLine({212, 346, 212, 366, 0.35}));
  EXPECT_TRUE(hasLine({212, 366, 104, 366, 0.35}));
  EXPECT_TRUE(hasLine({222, 343, 222, 396, 0.35}));
  EXPECT_TRUE(hasLine({222, 396, 104, 396, 0.35}));
  const std::vector<Mark> m = marks();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].number, "1");
  EXPECT_DOUBLE_EQ(m[0].x, 90);
  EXPECT_DOUBLE_EQ(m[0].y, 366);
  EXPECT_EQ(m[1].number, "2");
  EXPECT_DOUBLE_EQ(m[1].y, 396);
  // The starters: from the right starter 0.03 m inside the column, at mid
  // height of the footing.
  EXPECT_EQ(m[2].number, "3");
  EXPECT_DOUBLE_EQ(m[2].y, 325);
  EXPECT_TRUE(hasLine({302, 325, 104, 325, 0.35}));
  // The labels 5 points right of the leaders' end, 1 point above them.
  std::vector<DrawnText> spacing;
  for (const DrawnText& s : texts())
    if (s.text == "E = 19") spacing.push_back(s);
  ASSERT_EQ(spacing.size(), 2u);
  EXPECT_DOUBLE_EQ(spacing[0].x, 109);
  EXPECT_DOUBLE_EQ(spacing[0].y, 365);
  EXPECT_DOUBLE_EQ(spacing[1].x, 109);
  EXPECT_DOUBLE_EQ(spacing[1].y, 395);
  EXPECT_EQ(spacing[1].size, 12);
  EXPECT_EQ(labels(), (Texts{"E = 19", "E = 19"}));
}

// The spacing from the counts (a strip's bars along the wall per metre run,
// without cover), rounded down to the whole centimetre, under a free or an
// imposed spacing alike: the bars an imposed spacing lays stand at least
// that far apart, and the label says where they stand; alternate rows join
// the count and are said so, their marks beside the row's (a second mark of
// a leader stands 20 points left of the first, at x 70).
TEST_F(BarMarksTest, FootingSpacingTexts) {
  const struct {
    FoundationKind kind;
    double A, B;
    double rows[5];
    std::int64_t imposed;  // cm; 0: free spacing
    Texts labels;
    std::vector<std::pair<std::string, double>> marks;  // number, left edge
  } cases[] = {
      {FoundationKind::Isolated, 2, 1.6, {0, 9, 11, 0, 0}, 0, {"E = 19", "E = 19"}, {{"1", 90}, {"2", 90}}},
      {FoundationKind::Isolated,
       2,
       2,
       {0, 6, 5, 6, 6},
       0,
       {"E = 17 alternés", "E = 19 alternés"},
       {{"1", 90}, {"3", 70}, {"2", 90}, {"4", 70}}},
      {FoundationKind::Isolated,
       2,
       2,
       {0, 11, 5, 0, 6},
       0,
       {"E = 19", "E = 19 alternés"},
       {{"1", 90}, {"2", 90}, {"3", 70}}},
      // The 13 bars a 15 cm imposed lays over 1.92 m stand 16 cm apart.
      {FoundationKind::Isolated, 2, 2, {0, 13, 13, 0, 0}, 15, {"E = 16", "E = 16"}, {{"1", 90}, {"2", 90}}},
      // 21 bars over 1.92 m stand 9.6 cm apart, closer than the 15 cm
      // imposed: their own spacing, rounded down.
      {FoundationKind::Isolated, 2, 2, {0, 21, 13, 0, 0}, 15, {"E = 9", "E = 16"}, {{"1", 90}, {"2", 90}}},
      // 8 bars in a metre of wall stand 12.5 cm apart, printed rounded down:
      // never wider than the bars stand.
      {FoundationKind::Strip, 2, 1, {0, 8, 5, 0, 0}, 0, {"E = 12", "E = 48"}, {{"1", 90}, {"2", 90}}},
      // A strip under an imposed 50 cm: 2 bars a metre of wall, 50 cm apart;
      // the 3 across 1.39 m stand 69.5 cm apart, printed where they stand.
      {FoundationKind::Strip, 1.47, 1, {0, 2, 3, 0, 0}, 50, {"E = 50", "E = 69"}, {{"1", 117}, {"2", 117}}},
      // Isolated, 8.46 x 7.67 under an imposed 8 cm: 95 bars staggered over
      // 7.59 m and 105 over 8.38 m, 8.07 and 8.06 cm apart.
      {FoundationKind::Isolated,
       8.46,
       7.67,
       {0, 48, 53, 47, 52},
       8,
       {"E = 8 alternés", "E = 8 alternés"},
       {{"1", -233}, {"3", -253}, {"2", -233}, {"4", -253}}},
      // A strip as wide as its metre run: its row 2 still lies between covers.
      {FoundationKind::Strip, 1, 1, {0, 4, 5, 0, 0}, 0, {"E = 25", "E = 23"}, {{"1", 140}, {"2", 140}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.labels[0] + " / " + c.labels[1]);
    newDocument();
    CalculatedFoundation f = foundation(c.kind, c.A, c.B, 0.5);
    for (int r = 0; r < 5; ++r) group(f, r, c.rows[r]);
    f.freeSpacing = c.imposed == 0;
    f.imposedSpacing = c.imposed;
    drawSection(f);
    EXPECT_EQ(labels(), c.labels);
    std::vector<std::pair<std::string, double>> drawn;
    for (const Mark& m : marks()) drawn.emplace_back(m.number, m.x);
    EXPECT_EQ(drawn, c.marks);
  }
}

// After the bar groups: the starters, the first frame of the cage from the
// column's axis (its spacing in cm, rounded down) and the pins' mark 16
// points under the frames' one; a strip's starters carry the spacing along
// the wall of the bars their schedule cell counts (in a footing shallower
// than 45 starter diameters, U-bars pairing two starters across the wall),
// a cap's anchored starters (deeper than 55 diameters) their length out.
TEST_F(BarMarksTest, StarterFrameAndPinMarks) {
  const struct {
    const char* name;
    FoundationKind kind;
    double H, starters, diameter;
    std::int64_t frames, pins;
    Texts labels;
    Texts marks;
    double frameSpacing = 0.2;  // m
  } cases[] = {
      {"isolated, frames and pins",
       FoundationKind::Isolated,
       0.5,
       4,
       12,
       6,
       12,
       {"E = 19", "E = 19", "E = 20"},
       {"1", "2", "3", "4", "5"}},
      {"isolated, frames only",
       FoundationKind::Isolated,
       0.5,
       4,
       12,
       6,
       0,
       {"E = 19", "E = 19", "E = 20"},
       {"1", "2", "3", "4"}},
      {"isolated, no starters", FoundationKind::Isolated, 0.5, 0, 12, 6, 12, {"E = 19", "E = 19"}, {"1", "2"}},
      // 4 per metre make 2 U-bars 50 cm apart along the wall.
      {"strip, 4 per metre", FoundationKind::Strip, 0.5, 4, 12, 0, 0, {"E = 18", "E = 19", "E = 50"}, {"1", "2", "3"}},
      // 8 per metre, 4 U-bars: 25 cm.
      {"strip, 8 per metre", FoundationKind::Strip, 0.5, 8, 12, 0, 0, {"E = 18", "E = 19", "E = 25"}, {"1", "2", "3"}},
      // 12 per metre, 6 U-bars: 16.67 cm, printed rounded down, as their
      // condensed row prints them (not 8, from the 12 legs).
      {"strip, 12 per metre",
       FoundationKind::Strip,
       0.5,
       12,
       12,
       0,
       0,
       {"E = 18", "E = 19", "E = 16"},
       {"1", "2", "3"}},
      // 5 per metre, 2 U-bars and the bar left over, marked beside them:
      // the U-bars stand 50 cm apart (not 20, from the 5 legs).
      {"strip, 5 per metre",
       FoundationKind::Strip,
       0.5,
       5,
       12,
       0,
       0,
       {"E = 18", "E = 19", "E = 50"},
       {"1", "2", "3", "4"}},
      // In a footing 0.60 m deep (45 diameters are 0.54 m) the 8 starters a
      // metre stand straight, 12.5 cm apart.
      {"strip, 8 straight per metre",
       FoundationKind::Strip,
       0.6,
       8,
       12,
       0,
       0,
       {"E = 18", "E = 19", "E = 12"},
       {"1", "2", "3"}},
      {"strip, 300 per metre", FoundationKind::Strip, 0.5, 300, 12, 0, 0, {"E = 18", "E = 19"}, {"1", "2", "3"}},
      {"cap exactly 55 diameters deep",
       FoundationKind::OnePile,
       0.055 * 16,
       4,
       16,
       0,
       0,
       {"E = 17", "E = 17"},
       {"1", "2", "3"}},
      {"deeper cap", FoundationKind::OnePile, 0.9, 4, 16, 0, 0, {"E = 17", "E = 17", "Attente = 60"}, {"1", "2", "3"}},
      // 25 mm starters: frames 15 diameters, 37.5 cm apart, printed 37.
      {"isolated, frames 37.5 cm apart",
       FoundationKind::Isolated,
       0.5,
       4,
       25,
       6,
       0,
       {"E = 19", "E = 19", "E = 37"},
       {"1", "2", "3", "4"},
       0.375},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    CalculatedFoundation f = foundation(c.kind, 2, 2, c.H).starters(c.starters, c.diameter, 0.6, 1);
    group(f, 1, 11);
    group(f, 2, 11);
    DrawnQuantities q;
    q.Nb_cadres = c.frames;
    q.Nb_epingles = c.pins;
    q.Esp_cadres = c.frameSpacing;
    // The marks alone, on bars left at the top of the page.
    drawBarMarks(plan(f, q), BarAnchors{}, doc());
    EXPECT_EQ(labels(), c.labels);
    EXPECT_EQ(numbers(), c.marks);
  }
  // Footing 0.5 m high under a 1 m column, 11 bars each way: the first
  // frame half a spacing above its top, 350 + (1 - 0.5 - 0.1) x 100; the
  // pins' mark under it.
  newDocument();
  CalculatedFoundation f = foundation(FoundationKind::Isolated, 2, 2, 0.5).starters(4, 12, 0.6, 1);
  group(f, 1, 11);
  group(f, 2, 11);
  DrawnQuantities q;
  q.Nb_cadres = 6;
  q.Nb_epingles = 12;
  q.Esp_cadres = 0.2;
  drawBarMarks(plan(f, q), BarAnchors{}, doc());
  EXPECT_TRUE(hasLine({290, 390, 104, 390, 0.35}));
  const std::vector<Mark> m = marks();
  ASSERT_EQ(m.size(), 5u);
  EXPECT_DOUBLE_EQ(m[3].y, 390);
  EXPECT_DOUBLE_EQ(m[4].x, 90);
  EXPECT_DOUBLE_EQ(m[4].y, 406);
  EXPECT_DOUBLE_EQ(text("E = 20").y, 389);
}

// Caps on one and two piles drawn across B = 1.5 under yo = 145. One pile,
// 0.8 m deep: the spacings of its two frame directions and of its
// horizontal hoops over the height, rounded down: 8 bars over 1.42 m are
// 17.75 cm apart, printed 17. Two piles, 0.9 m deep: bottom bars at
// 318.5, top bars at 241.5, straight leaders from the right end of the
// bars; three side bars (odd) put the frames' leader half an interval (10)
// under the middle, the side bars' one an interval and a half above it; the
// pins' mark stands beside the frames'.
TEST_F(BarMarksTest, OneAndTwoPileCaps) {
  CalculatedFoundation onePile = foundation(FoundationKind::OnePile, 2, 1.5, 0.8);
  group(onePile, 1, 8);
  group(onePile, 2, 6);
  group(onePile, 3, 3);
  drawSection(onePile);
  EXPECT_EQ(labels(), (Texts{"E = 17", "E = 32", "E = 18"}));
  EXPECT_EQ(numbers(), (Texts{"1", "2", "3"}));
  // The hoops' leader from the left side bars to the lowest one.
  const double yHoop = marks()[2].y;
  EXPECT_TRUE(hasLine({290 - 71 + 4, yHoop, 290 - 71 - 90, yHoop, 0.35}));

  newDocument();
  CalculatedFoundation twoPiles = foundation(FoundationKind::TwoPiles, 2, 1.5, 0.9);
  group(twoPiles, 0, 3);
  group(twoPiles, 1, 6);
  group(twoPiles, 2, 6);
  group(twoPiles, 3, 6);
  group(twoPiles, 4, 12);
  drawSection(twoPiles);
  const std::vector<Mark> m = marks();
  ASSERT_EQ(m.size(), 5u);
  const double ym = 290;
  const double expected[][2] = {{115, 318.5}, {115, 241.5}, {115, ym}, {95, ym}, {115, 260}};
  for (std::size_t i = 0; i < m.size(); ++i) {
    EXPECT_EQ(m[i].number, std::to_string(i + 1));
    EXPECT_NEAR(m[i].x, expected[i][0], kAccumulatedTolerance);
    EXPECT_NEAR(m[i].y, expected[i][1], kAccumulatedTolerance);
  }
  EXPECT_TRUE(hasLine({359, 318.5, 129, 318.5, 0.35}));
  EXPECT_TRUE(hasLine({359, 241.5, 129, 241.5, 0.35}));
  EXPECT_TRUE(hasLine({359, ym, 129, ym, 0.35}));
  EXPECT_TRUE(hasLine({223, 260, 129, 260, 0.35}));
  // Frames 1.9 m over 5 intervals; side bars 0.8 m over 4.
  EXPECT_EQ(labels(), (Texts{"E = 38", "E = 20"}));
  EXPECT_DOUBLE_EQ(text("E = 38").y, ym - 1);
  EXPECT_EQ(text("E = 38").size, 10);
  // The marks leave the side bars' spacing as the sheet's spacing, m.
  EXPECT_NEAR(SubDessin().dx, 0.2, kRoundingTolerance);

  // 7 frames over 1.90 m stand 31.67 cm apart, 2 side bars over 0.80 m
  // 26.67 cm: printed rounded down.
  newDocument();
  group(twoPiles, 0, 2);
  group(twoPiles, 3, 7);
  drawSection(twoPiles);
  EXPECT_EQ(labels(), (Texts{"E = 31", "E = 26"}));
  group(twoPiles, 0, 3);
  group(twoPiles, 3, 6);

  // Without side bars: no fifth mark, the frames' leader in the middle.
  newDocument();
  group(twoPiles, 0, 0);
  drawSection(twoPiles);
  EXPECT_EQ(numbers(), (Texts{"1", "2", "3", "4"}));
  EXPECT_DOUBLE_EQ(marks()[2].y, 280);

  // A shallow cap with two side bars: the side bars' leader on the upper
  // one, 10 points above the middle, and the frames' leader 18 points under
  // it, so that no two marks on the left cover each other.
  newDocument();
  CalculatedFoundation shallowCap = foundation(FoundationKind::TwoPiles, 2, 1.5, 0.7);
  for (int r = 1; r < 5; ++r) shallowCap.AI[static_cast<std::size_t>(r)] = twoPiles.AI[static_cast<std::size_t>(r)];
  group(shallowCap, 0, 2);
  drawSection(shallowCap);
  const std::vector<Mark> shallow = marks();
  ASSERT_EQ(numbers(), (Texts{"1", "2", "3", "4", "5"}));
  const double middle = (shallow[0].y + shallow[1].y) / 2;
  EXPECT_NEAR(shallow[4].y, middle - 10, kAccumulatedTolerance);
  EXPECT_NEAR(shallow[2].y, middle - 10 + 18, kAccumulatedTolerance);
  for (std::size_t i : {0u, 1u, 2u, 4u})
    for (std::size_t j : {0u, 1u, 2u, 4u})
      if (i < j) {
        EXPECT_GE(std::abs(shallow[i].y - shallow[j].y), 14) << i << " " << j;
      }
}

// Caps on three and four piles: group names, the grid spacing with one
// decimal, the skin bars' mark when there are any, and the starters next.
// Five grid bars a metre: 12 intervals over C3 - 0.10 = 2.20 m of the
// three-pile cap of sides 1.80 and 0.50 (C3 = A + B = 2.30), 18.33 cm; 11
// over A - 0.10 = 1.90 m of the four-pile cap 2.00 wide, 17.27 cm: rounded
// down to the tenth, 18.3 and 17.2.
TEST_F(BarMarksTest, ThreeAndFourPileCaps) {
  const struct {
    FoundationKind kind;
    double A, B, skin;
    Texts labels;
    Texts marks;
  } cases[] = {
      {FoundationKind::ThreePiles,
       1.8,
       0.5,
       1,
       {"Cerces principales", "Quadrillage U", "E = 18.3", "Cerces de peau"},
       {"1", "2", "3", "4", "5"}},
      {FoundationKind::FourPiles,
       2,
       2,
       4,
       {"Cadres principaux", "Quadrillage U", "E = 17.2", "Aciers de peau"},
       {"1", "2", "3", "4", "5"}},
      {FoundationKind::FourPiles, 2, 2, 0, {"Cadres principaux", "Quadrillage U", "E = 17.2"}, {"1", "2", "3", "4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.labels[0] + " " + std::to_string(c.skin));
    newDocument();
    CalculatedFoundation f = foundation(c.kind, c.A, c.B, 0.8).starters(4, 20, 0.6, 0);
    group(f, 1, 3);
    group(f, 2, 12);
    group(f, 3, 12);
    group(f, 4, c.skin);
    f.Nb_quadrillage = 5;
    drawSection(f);
    EXPECT_EQ(labels(), c.labels);
    EXPECT_EQ(numbers(), c.marks);
    // Names and spacing in size 10; the leaders end 90 points left of the
    // bars, across C3 = 2.3 for three piles and A = 2 for four.
    const double across = c.kind == FoundationKind::ThreePiles ? 2.3 : 2;
    ASSERT_NEAR(c.kind == FoundationKind::ThreePiles ? f.C3_3_pieux : f.Asem, across, kRoundingTolerance);
    const double x2 = 290 - (across / 2 - 0.04) * 100 - 90;
    for (const Mark& m : marks()) EXPECT_NEAR(m.x, x2 - 14, kAccumulatedTolerance);
    EXPECT_EQ(text("Quadrillage U").size, 10);
  }
}

// Degenerate bar tables draw without a spacing text and without failing:
// one bar (n - 1 = 0), an empty row, a single frame of a two-pile cap, no
// frame at all; a zero imposed spacing, under which the labels still say
// where the bars stand. A footing's row without bars has no schedule cell,
// hence no mark.
TEST_F(BarMarksTest, DegenerateCountsLeaveTheSpacingEmpty) {
  const struct {
    const char* name;
    FoundationKind kind;
    double rows[5];
    std::int64_t imposed;  // cm, -1 for a free spacing
    Texts labels;
    Texts marks;
  } cases[] = {
      {"footing, one bar each way", FoundationKind::Isolated, {0, 1, 1, 0, 0}, -1, {}, {"1", "2"}},
      {"footing, one bar, imposed", FoundationKind::Isolated, {0, 1, 11, 0, 0}, 15, {"E = 19"}, {"1", "2"}},
      // The labels say where the bars stand, whatever the spacing imposed.
      {"footing, zero imposed", FoundationKind::Isolated, {0, 11, 11, 0, 0}, 0, {"E = 19", "E = 19"}, {"1", "2"}},
      {"footing, empty row 2", FoundationKind::Isolated, {0, 11, 0, 0, 0}, -1, {"E = 19"}, {"1"}},
      {"strip, empty rows", FoundationKind::Strip, {0, 0, 0, 0, 0}, -1, {}, {}},
      {"one pile, empty rows", FoundationKind::OnePile, {0, 0, 0, 0, 0}, -1, {}, {"1", "2"}},
      {"two piles, one frame, no pins", FoundationKind::TwoPiles, {0, 1, 1, 1, 0}, -1, {}, {"1", "2", "3"}},
      {"two piles, no frame", FoundationKind::TwoPiles, {1, 0, 0, 0, 4}, -1, {"E = 35"}, {"1", "2", "3", "4", "5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    CalculatedFoundation f = foundation(c.kind, 2, 2, 0.8);
    for (int r = 0; r < 5; ++r) group(f, r, c.rows[r]);
    f.freeSpacing = c.imposed < 0;
    f.imposedSpacing = c.imposed;
    drawSection(f);
    EXPECT_EQ(labels(), c.labels);
    EXPECT_EQ(numbers(), c.marks);
  }
}

// Every typed starter bar is in the schedule, the mass and the section: U
// bars paired from an odd count leave one bar, listed straight in a cell of
// its own right after them and marked beside their mark; a lone starter is
// one straight bar. Each count is printed as a number, and the printed mass
// is the sum of the printed cells.
TEST_F(BarMarksTest, OddAndLoneStartersInTheScheduleMassAndSection) {
  struct Case {
    const char* name;
    FoundationKind kind;
    double starters;
    double columnHeight;
    Texts cellCounts;                 // the count of each schedule cell, in order
    std::vector<Texts> starterCells;  // the starters' cells, from their count on
  };
  // 14 mm starters in a footing 0.50 m high (45 diameters are 0.63 m): U
  // bars 2 x (h + 0.60 + 0.50 - 0.05) + 0.30 - 0.05, a straight bar h + 1.05.
  const Case cases[] = {
      {"five",
       FoundationKind::Isolated,
       5,
       0,
       {"10", "11", "2", "1"},
       {{"2", "14", "x", "2.35", "25", "105"}, {"1", "14", "x", "1.05", "Droites", ""}}},
      // Frames every 0.21 m of 3.50 m: 17; (5 - 4) / 2 rounds to one pin each.
      {"five, with the cage",
       FoundationKind::Isolated,
       5,
       3.5,
       {"10", "11", "2", "1", "17", "17"},
       {{"2", "14", "x", "9.35", "25", "455"}, {"1", "14", "x", "4.55", "Droites", ""}}},
      {"seven along a wall",
       FoundationKind::Strip,
       7,
       0,
       {"10", "11", "3", "1"},
       {{"3", "14", "x", "2.35", "25", "105"}, {"1", "14", "x", "1.05", "Droites", ""}}},
      {"one", FoundationKind::Isolated, 1, 0, {"10", "11", "1"}, {{"1", "14", "x", "1.05", "Droites", ""}}},
      {"four", FoundationKind::Isolated, 4, 0, {"10", "11", "2"}, {{"2", "14", "x", "2.35", "25", "105"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    CalculatedFoundation f = foundation(c.kind, 2, 1.6, 0.5).starters(c.starters, 14, 0.6, c.columnHeight);
    group(f, 1, 10, 12, 1.92);
    group(f, 2, 11, 12, 1.52);
    drawOneFootingSheet(f, doc());

    const std::vector<ScheduleCell> cells = filledCells();
    ASSERT_EQ(cells.size(), c.cellCounts.size());
    Texts scheduleMarks, counts;
    for (const ScheduleCell& s : cells) {
      scheduleMarks.push_back(s.mark);
      counts.push_back(afterHA(s).front());
      EXPECT_FALSE(counts.back().empty());
      EXPECT_TRUE(std::all_of(counts.back().begin(), counts.back().end(), [](char d) { return d >= '0' && d <= '9'; }))
          << counts.back();
    }
    EXPECT_EQ(counts, c.cellCounts);
    for (std::size_t k = 0; k < c.starterCells.size(); ++k) EXPECT_EQ(afterHA(cells[2 + k]), c.starterCells[k]);
    EXPECT_EQ(testsupport::massAgainstSchedule(doc(), f), std::vector<std::string>{});

    Texts section = numbers();
    std::sort(section.begin(), section.end());
    EXPECT_EQ(section, scheduleMarks);
  }
}
