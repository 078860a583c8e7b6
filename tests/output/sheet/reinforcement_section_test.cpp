// The reinforcement section of each kind, drawn alone into a fresh document
// at 100 points per metre so that positions read as metres: bar lines and
// hooks, bar ends, the hoop of a cap on one or two piles, pins, layers, the
// U grids and skin bars of a cap on three or four piles, starters and frames.
#include "output/sheet/reinforcement_section.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/module1.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "output/sheet_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kRoundingTolerance;

class ReinforcementSectionTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    SubDessin().yo = 145;
  }
  // A foundation with no bars and no starters yet; the section runs across
  // A = 2 for footings and four-pile caps, across B = 1.5 for caps on one or
  // two piles, across C3 = A + B = 2.3 for the three-pile cap of sides 1.80
  // and 0.50 over piles of 0.40 at 1.20.
  static FoundationBuilder foundation(FoundationKind k, double H = 0.8) {
    FoundationBuilder f(k);
    f.column(0.3, 0.4);
    if (k == FoundationKind::ThreePiles)
      f.sizes(1.8, 0.5, H).piles(0.4, 1.2);
    else
      f.sizes(2, 1.5, H);
    return f;
  }
  // The section of `f`, with the starter cage `q`, at 100 points per metre
  // under the sheet's cursor: where it leaves the bars for the marks.
  BarAnchors section(const CalculatedFoundation& f, const DrawnQuantities& q = {}) {
    return drawReinforcementSection(fullSectionPlan(f, q, 100, 100, SubDessin().yo), doc());
  }
  // The bar lines (1.25 points thick), the filled bar ends and the hoops.
  std::vector<DrawnSegment> bars() {
    std::vector<DrawnSegment> out;
    for (const DrawnSegment& l : lines())
      if (l.thickness == 1.25) out.push_back(l);
    return out;
  }
  std::vector<DrawnSegment> ends() {
    std::vector<DrawnSegment> out;
    for (std::size_t i = 1; i < doc().Liste_Objet.size(); ++i)
      if (auto* o = dynamic_cast<Objet_Oval*>(doc().Liste_Objet[i].get())) {
        EXPECT_TRUE(o->Rempli);
        out.push_back({o->LPoints[0].x, o->LPoints[0].y, o->LPoints[1].x, o->LPoints[1].y, o->Ep_Trait});
      }
    return out;
  }
  std::vector<DrawnSegment> hoops() {
    std::vector<DrawnSegment> out;
    for (std::size_t i = 1; i < doc().Liste_Objet.size(); ++i)
      if (auto* r = dynamic_cast<Objet_RRect*>(doc().Liste_Objet[i].get()))
        out.push_back({r->LPoints[0].x, r->LPoints[0].y, r->LPoints[1].x, r->LPoints[1].y, r->Ep_Trait});
    return out;
  }
  std::vector<DrawnSegment> endsAt(double top) {
    std::vector<DrawnSegment> out;
    for (const DrawnSegment& e : ends())
      if (std::abs(e.y1 - top) < kAccumulatedTolerance) out.push_back(e);
    return out;
  }
  std::vector<DrawnSegment> verticalBars() {
    std::vector<DrawnSegment> out;
    for (const DrawnSegment& b : bars())
      if (b.x1 == b.x2) out.push_back(b);
    return out;
  }
};

void expectSegment(const DrawnSegment& s, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(s.x1, x1, kAccumulatedTolerance);
  EXPECT_NEAR(s.y1, y1, kAccumulatedTolerance);
  EXPECT_NEAR(s.x2, x2, kAccumulatedTolerance);
  EXPECT_NEAR(s.y2, y2, kAccumulatedTolerance);
}

}  // namespace

// A footing 2 m wide: the bar line from 194 to 386 at 346, 4 cm inside the
// faces; hooks of 12 mm bars (0.18 m) only when the bars are longer than A.
TEST_F(ReinforcementSectionTest, FootingHooksOnlyWhenTheBarsAreLongerThanTheFooting) {
  for (const double length : {1.92, 2.0, 2.36}) {
    SCOPED_TRACE(length);
    newDocument();
    section(foundation(FoundationKind::Isolated, 0.5).bars(1, 10, 12, length));
    const std::vector<DrawnSegment> b = bars();
    ASSERT_EQ(b.size(), length > 2 ? 3u : 1u);
    expectSegment(b[0], 194, 346, 386, 346);
    if (length > 2) {
      expectSegment(b[1], 386, 346, 386 - 18 * 0.8733046, 346 - 18 * 0.4871745);
      expectSegment(b[2], 194, 346, 194 + 18 * 0.8733046, 346 - 18 * 0.4871745);
    }
  }
}

// The bars of the other direction stand on the bar line from 204 to 372;
// the alternate bars join the row. One bar stands alone at the left
// position, an empty row draws none, and neither leaves a spacing.
TEST_F(ReinforcementSectionTest, FootingBarEndsCountTheAlternateBars) {
  const struct {
    double row2, row4;
    std::size_t n;
    double dx;
  } cases[] = {
      {11, 0, 11, 16.8}, {8, 3, 11, 16.8}, {11.9, 0, 11, 16.8}, {5, 5, 10, 168.0 / 9}, {1, 0, 1, 0}, {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row2 + c.row4);
    newDocument();
    const BarAnchors anchors =
        section(foundation(FoundationKind::Strip, 0.5).bars(2, c.row2, 0, 0).bars(4, c.row4, 0, 0));
    const std::vector<DrawnSegment> e = ends();
    ASSERT_EQ(e.size(), c.n);
    EXPECT_NEAR(anchors.dx, c.dx, kAccumulatedTolerance);
    for (std::size_t j = 0; j < e.size(); ++j) expectSegment(e[j], 204 + j * c.dx, 342, 207 + j * c.dx, 345);
    if (c.n > 1) {
      EXPECT_NEAR(e.back().x1, 372, kAccumulatedTolerance);
    }
  }
}

// A two-pile cap 1.5 m across and 0.8 m deep under yo = 145: the hoop from
// (219, 239) to (361, 311), its two closing hooks, and rows of bar ends
// from 221 to 356. Pins stand on interior bars only, spread evenly, every
// one of the p asked for.
TEST_F(ReinforcementSectionTest, TwoPileCapPins) {
  const struct {
    double bars, frames, pins;
    std::vector<int> pinned;  // bars carrying a pin, from 1
  } cases[] = {
      {6, 2, 8, {2, 3, 4, 5}},  // p = n - 2: every interior bar
      {6, 2, 0, {}},            // p = 0
      {6, 0, 8, {}},            // no frames: no pins per frame
      {7, 2, 4, {3, 5}},        // 2 of 5
      {7, 1, 4, {2, 3, 5, 6}},  // 4 of 5: m/p below 1.5
      {6, 1, 9, {2, 3, 4, 5}},  // more pins than interior bars
      {2, 1, 1, {}},            // no interior bar
      {1, 1, 1, {}},            // one bar: at the left position
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bars << " bars, " << c.pins << " pins");
    newDocument();
    const BarAnchors anchors = section(
        foundation(FoundationKind::TwoPiles).bars(1, c.bars, 0, 0).bars(3, c.frames, 0, 0).bars(4, c.pins, 0, 0));
    ASSERT_EQ(hoops().size(), 1u);
    expectSegment(hoops()[0], 219, 239, 361, 311);
    const std::vector<DrawnSegment> b = bars();
    expectSegment(b.at(0), 224, 239, 231, 246);
    expectSegment(b.at(1), 219, 244, 226, 251);
    const double dx = c.bars > 1 ? 135 / (c.bars - 1) : 0;
    EXPECT_NEAR(anchors.dx, dx, kAccumulatedTolerance);
    const std::vector<DrawnSegment> bottom = endsAt(307), top = endsAt(240);
    ASSERT_EQ(bottom.size(), static_cast<std::size_t>(c.bars));
    ASSERT_EQ(top.size(), static_cast<std::size_t>(c.bars));
    EXPECT_DOUBLE_EQ(bottom[0].x1, 221);
    // Each pin: a leg beside its bar and a short end at each row.
    std::vector<DrawnSegment> legs;
    for (const DrawnSegment& v : verticalBars())
      if (std::abs(v.y1 - 311) < kAccumulatedTolerance && std::abs(v.y2 - 239) < kAccumulatedTolerance)
        legs.push_back(v);
    ASSERT_EQ(legs.size(), c.pinned.size());
    for (std::size_t i = 0; i < legs.size(); ++i)
      EXPECT_NEAR(legs[i].x1, 221 + (c.pinned[i] - 1) * dx - 1, kAccumulatedTolerance);
    EXPECT_EQ(verticalBars().size(), 3 * c.pinned.size());
  }
}

// Further layers of bottom bars stand 5 points above one another.
TEST_F(ReinforcementSectionTest, TwoPileCapLayers) {
  for (const std::int64_t layers : {1, 3}) {
    newDocument();
    CalculatedFoundation f = foundation(FoundationKind::TwoPiles).bars(1, 4, 0, 0);
    f.Nb_Lit = layers;
    section(f);
    EXPECT_EQ(endsAt(307).size(), 4u);
    EXPECT_EQ(endsAt(302).size(), layers == 3 ? 4u : 0u);
    EXPECT_EQ(endsAt(297).size(), layers == 3 ? 4u : 0u);
    EXPECT_EQ(ends().size(), 4u * (layers + 1));
  }
}

// The horizontal hoops of a one-pile cap cut both sides, spread between the
// two rows (240 to 310); none when there are none. A cap on one pile has
// no pins and one row of bottom bars whatever Nb_Lit holds.
TEST_F(ReinforcementSectionTest, OnePileCapSideBars) {
  for (const double hoopCount : {0.0, 3.0}) {
    newDocument();
    CalculatedFoundation f =
        foundation(FoundationKind::OnePile).bars(2, 5, 0, 0).bars(3, hoopCount, 0, 0).bars(4, 20, 0, 0);
    f.Nb_Lit = 3;
    section(f);
    std::vector<DrawnSegment> side;
    for (const DrawnSegment& e : ends())
      if (e.y1 > 241 && e.y1 < 306) side.push_back(e);
    ASSERT_EQ(side.size(), 2 * static_cast<std::size_t>(hoopCount));
    for (std::size_t i = 0; i < side.size(); i += 2) {
      const double Y = 240 + (i / 2 + 1) * 17.5;
      expectSegment(side[i], 221, Y - 1.5, 224, Y + 1.5);
      expectSegment(side[i + 1], 356, Y - 1.5, 359, Y + 1.5);  // boxes are kept left to right
    }
    EXPECT_EQ(ends().size(), 10 + side.size());
    EXPECT_TRUE(verticalBars().empty());
  }
}

// Caps on three and four piles: the two U grids, the main hoops stacked on
// both sides, the grid bars crossing the section and the skin bars.
TEST_F(ReinforcementSectionTest, ThreeAndFourPileCapGrids) {
  const struct {
    FoundationKind kind;
    double across;
  } cases[] = {{FoundationKind::FourPiles, 2}, {FoundationKind::ThreePiles, 2.3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.across);
    newDocument();
    CalculatedFoundation f = foundation(c.kind).bars(1, 3, 16, 0).bars(2, 10, 12, 0).bars(4, 3, 0, 0);
    ASSERT_NEAR(c.kind == FoundationKind::ThreePiles ? f.C3_3_pieux : f.Asem, c.across, kRoundingTolerance);
    f.Nb_quadrillage = 5;
    const BarAnchors anchors = section(f);
    const double x1 = 290 - (c.across / 2 - 0.04) * 100, x2 = x1 + (c.across - 0.08) * 100;
    const std::vector<DrawnSegment> b = bars();
    ASSERT_EQ(b.size(), 6u + 3u);
    expectSegment(b[0], x1, 311, x2, 311);
    expectSegment(b[1], x1, 311, x1, 311 - 54);  // 45 diameters of 12 mm
    expectSegment(b[3], x1 + 2, 239, x2 - 2, 239);
    expectSegment(b[5], x2 - 2, 239, x2 - 2, 311);
    for (int i = 1; i <= 3; ++i) expectSegment(b[5 + i], x1, 311 - i * 18, x2, 311 - i * 18);
    // Three hoops a side, 5 points apart upwards.
    std::vector<DrawnSegment> hoopEnds;
    for (const DrawnSegment& e : ends())
      if (e.x2 - e.x1 == 4) hoopEnds.push_back(e);
    ASSERT_EQ(hoopEnds.size(), 6u);
    expectSegment(hoopEnds[4], x1 + 2, 296, x1 + 6, 300);
    expectSegment(hoopEnds[5], x2 - 6, 296, x2 - 2, 300);
    // c grid intervals over A - 0.1, in metres for the label.
    const double grid = std::floor(5 * c.across) + 1;
    EXPECT_DOUBLE_EQ(anchors.dx, (c.across - 0.1) / grid);
    const std::vector<DrawnSegment> top = endsAt(241), bottom = endsAt(307);
    ASSERT_EQ(top.size(), static_cast<std::size_t>(grid) + 1);
    ASSERT_EQ(bottom.size(), static_cast<std::size_t>(grid) - 1);
    const double step = (c.across - 0.1 - 0.09) / grid * 100;
    EXPECT_NEAR(top.back().x1, x1 + 2.5 + grid * step, kAccumulatedTolerance);
    EXPECT_NEAR(bottom[0].x1, x1 + 2.5 + step, kAccumulatedTolerance);
  }
}

// Starters 0.03 m inside the column's side a = 0.3 (278 and 302), through
// footing and column to 30 points above, joined at the foot into a U (the
// footing is shallower than 45 diameters), hooked at the top when asked;
// frames 0.005 m outside them, only with a column height.
TEST_F(ReinforcementSectionTest, FootingStartersAndFrames) {
  const struct {
    double count, columnHeight;
    bool hooked;
    std::size_t starterLines, frames;
  } cases[] = {
      {4, 2.5, false, 3, 3}, {4, 2.5, true, 5, 3}, {4, 0, false, 3, 0}, {0, 2.5, true, 0, 0}, {-1, 2.5, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " starters, h " << c.columnHeight);
    newDocument();
    DrawnQuantities q;
    q.Nb_cadres = 3;
    q.Esp_cadres = 0.2;
    section(foundation(FoundationKind::Isolated, 0.5).starters(c.count, 12, 0.6, c.columnHeight, c.hooked), q);
    std::vector<DrawnSegment> b = bars();
    b.erase(b.begin());  // the bar line
    ASSERT_EQ(b.size(), c.starterLines + c.frames);
    if (c.starterLines == 0) continue;
    const double ys = 350 + (c.columnHeight - 0.04) * 100 - 1;
    const double ye = ys - (c.columnHeight + 0.5) * 100 - 30;
    expectSegment(b[0], 278, ys, 278, ye);
    expectSegment(b[1], 302, ys, 302, ye);
    expectSegment(b[2], 278, ys, 302, ys);
    if (c.hooked) {
      expectSegment(b[3], 278, ye, 278 + 10 * 0.4871745, ye + 10 * 0.8733046);
      expectSegment(b[4], 302, ye, 302 - 10 * 0.4871745, ye + 10 * 0.8733046);
    }
    for (std::size_t i = 0; i < c.frames; ++i)
      expectSegment(b[c.starterLines + i], 277.5, 540 - 20.0 * i, 302.5, 540 - 20.0 * i);
  }
}

// A cap exactly 55 starter diameters deep keeps full-height starters; a
// deeper one anchors them 55 diameters down, standing At(3) out of it.
TEST_F(ReinforcementSectionTest, PileCapStarterAnchorage) {
  for (const double H : {0.055 * 16, 0.7, 1.0}) {
    SCOPED_TRACE(H);
    newDocument();
    DrawnQuantities q;
    q.Nb_cadres = 4;
    q.Esp_cadres = 0.2;
    section(foundation(FoundationKind::TwoPiles, H).starters(4, 16, 0.6, 0), q);
    const std::vector<DrawnSegment> v = verticalBars();
    ASSERT_EQ(v.size(), 2u);  // no frames without a column height
    const double yb = 90 + 145 + (H - 0.04) * 100;
    const bool anchored = H > 0.055 * 16;
    const double ys = anchored ? 235 + 88 : yb - 1;
    const double ye = anchored ? 235 - 60 : ys - H * 100 - 30;
    // The column's side b = 0.4 is the one across the section.
    expectSegment(v[0], 273, ys, 273, ye);
    expectSegment(v[1], 307, ys, 307, ye);
  }
}

// The foundation's sizes are the same after the section as before, every
// kind: the section drawn across B or C3 reads them, it does not turn them.
TEST_F(ReinforcementSectionTest, SizesUnchangedForEveryKind) {
  for (const FoundationKind k : {FoundationKind::Isolated, FoundationKind::Strip, FoundationKind::OnePile,
                                 FoundationKind::TwoPiles, FoundationKind::ThreePiles, FoundationKind::FourPiles}) {
    SCOPED_TRACE(rowOf(k));
    newDocument();
    const CalculatedFoundation f = foundation(k).bars(1, 4, 0, 0).bars(2, 4, 0, 0).starters(4, 12, 0.6, 0);
    const SectionPlan plan = fullSectionPlan(f, {}, 100, 100, SubDessin().yo);
    drawReinforcementSection(plan, doc());
    EXPECT_GT(count(), 0);
    EXPECT_EQ(plan.f.Asem, f.Asem);
    EXPECT_EQ(plan.f.Bsem, f.Bsem);
    EXPECT_EQ(plan.f.Ap, 0.3);
    EXPECT_EQ(plan.f.Bp, 0.4);
    EXPECT_EQ(plan.f.C2_3_pieux, f.C2_3_pieux);
    EXPECT_EQ(plan.f.C3_3_pieux, f.C3_3_pieux);
  }
}

// Counts that leave no spacing or no interval draw without failing and
// leave no spacing that came from a division by zero.
TEST_F(ReinforcementSectionTest, DegenerateCountsDrawWithoutFailing) {
  for (const FoundationKind k :
       {FoundationKind::Isolated, FoundationKind::OnePile, FoundationKind::TwoPiles, FoundationKind::FourPiles}) {
    for (const double n : {-2.0, 0.0, 1.0}) {
      SCOPED_TRACE(testing::Message() << rowOf(k) << " with " << n);
      newDocument();
      CalculatedFoundation f = foundation(k);
      for (auto& row : f.AI) row[1] = n;
      f.Nb_quadrillage = static_cast<std::int64_t>(n);
      f.Nb_Lit = 2;
      const BarAnchors anchors = section(f);
      EXPECT_TRUE(std::isfinite(anchors.dx));
      for (const DrawnSegment& e : ends()) {
        EXPECT_TRUE(std::isfinite(e.x1));
        EXPECT_TRUE(std::isfinite(e.y1));
      }
      if (k == FoundationKind::FourPiles && n < 0) {
        EXPECT_EQ(anchors.dx, 0);
      }
    }
  }
}

// Every starter drawn once: a lone starter, which the U rule cannot pair
// (the footing is shallower than 45 diameters), is the right one alone,
// where its mark points, hooked inwards when asked, its foot (40 diameters)
// outwards when a moment stands it on one; an odd count of U-bars draws as
// an even one, the bar left over standing behind a leg. The starters run
// from 1 point above the bar line (346) up through the 0.5 m footing and 30
// points beyond.
TEST_F(ReinforcementSectionTest, EveryStarterDrawnOnce) {
  const struct {
    const char* name;
    double count, M;
    bool hooked;
    std::vector<DrawnSegment> starters;  // after the bar line: legs, bottom or feet, hooks
  } cases[] = {
      {"one", 1, 0, false, {{302, 345, 302, 265, 1.25}}},
      {"one, hooked",
       1,
       0,
       true,
       {{302, 345, 302, 265, 1.25}, {302, 265, 302 - 10 * 0.4871745, 265 + 10 * 0.8733046, 1.25}}},
      {"one on a foot", 1, 0.1, false, {{302, 345, 302, 265, 1.25}, {302, 345, 302 + 48, 345, 1.25}}},
      {"five: two U-bars and one behind a leg",
       5,
       0,
       false,
       {{278, 345, 278, 265, 1.25}, {302, 345, 302, 265, 1.25}, {278, 345, 302, 345, 1.25}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    CalculatedFoundation f = foundation(FoundationKind::Isolated, 0.5).starters(c.count, 12, 0.6, 0, c.hooked);
    f.M_elu = c.M;
    f.Cla = 40;
    section(f);
    std::vector<DrawnSegment> b = bars();
    b.erase(b.begin());  // the bar line
    ASSERT_EQ(b.size(), c.starters.size());
    for (std::size_t i = 0; i < b.size(); ++i)
      expectSegment(b[i], c.starters[i].x1, c.starters[i].y1, c.starters[i].x2, c.starters[i].y2);
  }
}
