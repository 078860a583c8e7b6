#include "drawing/render/dessine_pointille.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/headless/recording_graphics.hpp"
#include "support/program_test.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kRoundingTolerance;

using platform::GPoint;

class DashedRenderingTest : public testsupport::ProgramTest {
 protected:
  void start(double dl1, double de1, double dl2, double de2) {
    TPointille p;
    p.Affecte(dl1, de1, dl2, de2);
    Init_Dessin_Pointille(p);
  }
  // The strokes drawn since the last call, as (x1, y1, x2, y2).
  std::vector<std::vector<double>> strokes() {
    std::vector<std::vector<double>> out;
    for (const auto& op : g.ops) {
      EXPECT_EQ(op.op, "line");
      out.push_back(op.args);
    }
    g.ops.clear();
    return out;
  }
  // The quadrilaterals filled since the last call.
  std::vector<std::vector<GPoint>> quads() {
    std::vector<std::vector<GPoint>> out;
    for (const auto& op : g.ops) {
      EXPECT_EQ(op.op, "fillPolygon");
      out.push_back(op.points);
    }
    g.ops.clear();
    return out;
  }
  void expectState(std::int64_t encours, double lDes) {
    EXPECT_EQ(Dessine_Pointille().encours, encours);
    EXPECT_DOUBLE_EQ(Dessine_Pointille().L_Des, lDes);
  }
  // Horizontal strokes along y = 0 from the given x pairs.
  static std::vector<std::vector<double>> along0(std::vector<std::pair<double, double>> xs) {
    std::vector<std::vector<double>> out;
    for (auto [a, b] : xs) out.push_back({a, 0, b, 0});
    return out;
  }
  // Quadrilaterals (x0, -2), (x1, -2), (x1, 2), (x0, 2) of a band 4 wide.
  static std::vector<std::vector<GPoint>> bands(std::vector<std::pair<double, double>> xs) {
    std::vector<std::vector<GPoint>> out;
    for (auto [a, b] : xs) out.push_back({{a, -2}, {b, -2}, {b, 2}, {a, 2}});
    return out;
  }

  platform::RecordingGraphics g;
};

TEST_F(DashedRenderingTest, InitCopiesThePatternAndStartsAPeriod) {
  Dessine_Pointille().encours = 3;
  Dessine_Pointille().L_Des = 7;
  start(30, 15, 5, 15);
  const auto& s = Dessine_Pointille();
  EXPECT_EQ(s.LPointilleDP_dl1, 30);
  EXPECT_EQ(s.LPointilleDP_de1, 15);
  EXPECT_EQ(s.LPointilleDP_dl2, 5);
  EXPECT_EQ(s.LPointilleDP_de2, 15);
  EXPECT_EQ(s.Pas, 65);
  expectState(0, 0);
}

TEST_F(DashedRenderingTest, ThinPhaseCarriesFromOneSegmentToTheNext) {
  start(10, 5, 3, 5);
  Dessine_Ligne_fine_Pointille_Old(g, 0, 0, 100, 0, 1);
  EXPECT_EQ(strokes(),
            along0({{0, 10}, {15, 18}, {23, 33}, {38, 41}, {46, 56}, {61, 64}, {69, 79}, {84, 87}, {92, 100}}));
  expectState(1, 8);

  Dessine_Ligne_fine_Pointille_Old(g, 100, 0, 100, 50, 1);
  std::vector<std::vector<double>> down;
  for (auto [a, b] : std::vector<std::pair<double, double>>{{0, 2}, {7, 10}, {15, 25}, {30, 33}, {38, 48}})
    down.push_back({100, a, 100, b});
  EXPECT_EQ(strokes(), down);
  expectState(2, 2);
}

TEST_F(DashedRenderingTest, ThinTwoEqualDashesFinishDashTwoOnTheNextSegment) {
  start(10, 5, 10, 5);
  Dessine_Ligne_fine_Pointille_Old(g, 0, 0, 22, 0, 1);
  EXPECT_EQ(strokes(), along0({{0, 10}, {15, 22}}));
  expectState(3, 7);
  Dessine_Ligne_fine_Pointille_Old(g, 22, 0, 40, 0, 1);
  EXPECT_EQ(strokes(), along0({{22, 25}, {30, 40}}));
  expectState(1, 10);
}

TEST_F(DashedRenderingTest, ThinSingleDashPatternAtZoomTwo) {
  start(10, 5, 0, 0);
  Dessine_Ligne_fine_Pointille_Old(g, 0, 0, 40, 0, 2);
  EXPECT_EQ(strokes(), along0({{0, 20}, {30, 40}}));
  expectState(1, 10);
  // The piece ends exactly where the segment does.
  Dessine_Ligne_fine_Pointille_Old(g, 40, 0, 50, 0, 2);
  EXPECT_EQ(strokes(), along0({{40, 50}}));
  expectState(1, 20);
}

TEST_F(DashedRenderingTest, ThinSegmentEndingOnAPieceEnd) {
  start(10, 5, 3, 5);
  Dessine_Ligne_fine_Pointille_Old(g, 0, 0, 10, 0, 1);
  EXPECT_EQ(strokes(), along0({{0, 10}}));
  expectState(1, 10);
  Dessine_Ligne_fine_Pointille_Old(g, 10, 0, 20, 0, 1);
  EXPECT_EQ(strokes(), along0({{10, 10}, {15, 18}}));
  expectState(4, 2);
}

TEST_F(DashedRenderingTest, ThinExactWholePeriodsEndWithAZeroLengthStroke) {
  start(10, 5, 3, 5);
  Dessine_Ligne_fine_Pointille_Old(g, 0, 0, 46, 0, 1);
  EXPECT_EQ(strokes(), along0({{0, 10}, {15, 18}, {23, 33}, {38, 41}, {46, 46}}));
  expectState(1, 0);
}

TEST_F(DashedRenderingTest, ThinZeroLengthDashTwoStillLeavesAMark) {
  start(10, 5, 0, 5);
  Dessine_Ligne_fine_Pointille_Old(g, 0, 0, 40, 0, 1);
  EXPECT_EQ(strokes(), along0({{0, 10}, {15, 15}, {20, 30}, {35, 35}, {40, 40}}));
}

TEST_F(DashedRenderingTest, ThinRoundsOnlyTheStrokeEnds) {
  start(5, 5, 0, 0);
  Dessine_Ligne_fine_Pointille_Old(g, 0.4, 0, 13.4, 0, 1);
  EXPECT_EQ(strokes(), along0({{0, 5}, {10, 13}}));
  expectState(1, 3);
  Dessine_Ligne_fine_Pointille_Old(g, 13.4, 0, 20.6, 0, 1);
  EXPECT_EQ(strokes(), along0({{13, 15}, {20, 20}, {20, 21}}));
  EXPECT_EQ(Dessine_Pointille().encours, 1);
  EXPECT_NEAR(Dessine_Pointille().L_Des, 0.2, kRoundingTolerance);  // 20.6 - 20.4 in binary
}

TEST_F(DashedRenderingTest, ThinBadInputsNeverLoop) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A zero-length or undefined segment draws nothing and keeps the phase.
  start(10, 5, 3, 5);
  Dessine_Pointille().encours = 2;
  Dessine_Pointille().L_Des = 1;
  Dessine_Ligne_fine_Pointille_Old(g, 5, 5, 5, 5, 1);
  Dessine_Ligne_fine_Pointille_Old(g, nan, 0, 10, 0, 1);
  EXPECT_TRUE(strokes().empty());
  expectState(2, 1);
  // A period that is not positive, or not finite, draws the segment solid.
  struct Case {
    double dl1, de1, dl2, de2, zoom;
  };
  for (const Case& c : {Case{-10, 5, 0, 0, 1}, Case{10, 5, 0, 0, 0}, Case{10, 5, 0, 0, -1}, Case{inf, 5, 0, 0, 1},
                        Case{10, nan, 0, 0, 1}}) {
    start(c.dl1, c.de1, c.dl2, c.de2);
    Dessine_Ligne_fine_Pointille_Old(g, 0, 0, 30, 0, c.zoom);
    EXPECT_EQ(strokes(), along0({{0, 30}}));
    expectState(0, 0);
  }
  // So does an infinitely long segment.
  start(10, 5, 0, 0);
  Dessine_Ligne_fine_Pointille_Old(g, 0, 0, inf, 0, 1);
  EXPECT_EQ(strokes().size(), 1u);
  expectState(0, 0);
}

TEST_F(DashedRenderingTest, ThickNineBandsLikeTheThinWalk) {
  start(10, 5, 3, 5);
  Dessine_Ligne_epaisse_Pointille_Old(g, 0, -2, 0, 2, 100, -2, 100, 2, 1, 4);
  EXPECT_EQ(quads(), bands({{0, 10}, {15, 18}, {23, 33}, {38, 41}, {46, 56}, {61, 64}, {69, 79}, {84, 87}, {92, 100}}));
  expectState(1, 8);
  EXPECT_TRUE(Dessine_Pointille().MPointsdou.empty());
  EXPECT_TRUE(Dessine_Pointille().MPointsint.empty());
}

TEST_F(DashedRenderingTest, ThickSegmentInsideDashOneFillsItsOwnCorners) {
  start(10, 5, 3, 5);
  Dessine_Pointille().encours = 1;
  Dessine_Pointille().L_Des = 2;
  Dessine_Ligne_epaisse_Pointille_Old(g, 0.4, -2, 0.4, 2, 5.6, -2, 5.6, 2, 1, 4);
  // Corner 1, corner 3, corner 4, corner 2, rounded.
  EXPECT_EQ(quads(), (std::vector<std::vector<GPoint>>{{{0, -2}, {6, -2}, {6, 2}, {0, 2}}}));
  expectState(1, 7.2);
}

TEST_F(DashedRenderingTest, ThickMitredCornersArePulledBackIntoTheBand) {
  // A cut period starts square to the axis; the vertex outside side B's span
  // goes to corner 2 and its partner is mirrored through the pair's midpoint.
  start(40, 10, 0, 0);
  Dessine_Ligne_epaisse_Pointille_Old(g, -3, -2, 3, 2, 10, -2, 10, 2, 1, 4);
  EXPECT_EQ(quads(), (std::vector<std::vector<GPoint>>{{{-3, -2}, {10, -2}, {10, 2}, {3, 2}}}));
  expectState(1, 10);

  // Whole periods start the first dash at the mitred corners.
  start(4, 2, 0, 0);
  Dessine_Ligne_epaisse_Pointille_Old(g, -3, -2, 3, 2, 10, -2, 10, 2, 1, 4);
  EXPECT_EQ(quads(), (std::vector<std::vector<GPoint>>{{{-3, -2}, {4, -2}, {4, 2}, {3, 2}},
                                                       {{6, -2}, {10, -2}, {10, 2}, {6, 2}}}));
  expectState(1, 4);
}

TEST_F(DashedRenderingTest, ThickWithoutDashTwoSkipsGapTwoAfterGapOne) {
  // Gap 1 ends 1 pixel into the segment; with dl2 = 0 a new period starts at
  // once (the thin walk would go through gap 2 first).
  start(10, 5, 0, 5);
  Dessine_Pointille().encours = 2;
  Dessine_Pointille().L_Des = 4;
  Dessine_Ligne_epaisse_Pointille_Old(g, 0, -2, 0, 2, 21, -2, 21, 2, 1, 4);
  EXPECT_EQ(quads(), bands({{1, 11}, {16, 16}, {21, 21}}));
  expectState(1, 0);
}

TEST_F(DashedRenderingTest, ThickDegenerateBandsDrawNothingOrSolid) {
  start(10, 5, 3, 5);
  Dessine_Pointille().encours = 3;
  Dessine_Pointille().L_Des = 1;
  Dessine_Ligne_epaisse_Pointille_Old(g, 0, -2, 0, 2, 0, -2, 0, 2, 1, 4);
  EXPECT_TRUE(quads().empty());
  expectState(3, 1);
  EXPECT_TRUE(Dessine_Pointille().MPointsdou.empty());

  start(10, 5, 0, 0);
  Dessine_Ligne_epaisse_Pointille_Old(g, 0, -2, 0, 2, 30, -2, 30, 2, 0, 4);
  EXPECT_EQ(quads(), bands({{0, 30}}));
  expectState(0, 0);
}

TEST_F(DashedRenderingTest, TestMPointsKeepsPairsInsideTheirSides) {
  auto& d = Dessine_Pointille().MPointsdou;
  // Horizontal band: each side's box has no height; a vertex on the side's
  // line between its ends is in, bounds included.
  d = {0, 0, -2, 10, -2, 10, 2, 0, 2};
  TestMPoints(0, -2, 0, 2, 10, -2, 10, 2);
  EXPECT_EQ(d, (std::vector<double>{0, 0, -2, 10, -2, 10, 2, 0, 2}));
  // Vertex 2 (side A) past the end of its side: it goes to corner 3 and its
  // partner moves by the opposite amount.
  d = {0, 0, -2, 12, -2, 11, 2, 0, 2};
  TestMPoints(0, -2, 0, 2, 10, -2, 10, 2);
  EXPECT_EQ(d, (std::vector<double>{0, 0, -2, 10, -2, 13, 2, 0, 2}));
}

// Gap 2 left open by an earlier segment, with its rest one unit in the last
// place shorter than this 10-pixel segment: the step to the rest's end lands
// exactly on the segment's end, leaving nothing to walk. The cut period then
// starts at the end (a zero-length dash 1) and the phase stays usable.
TEST_F(DashedRenderingTest, PieceFinishedExactlyAtTheEndLeavesASaneState) {
  const double x1 = 0.1 * 12, x2 = x1 + 10;
  const double lDes = 10 - std::nextafter(10.0, 0.0);
  start(10, 5, 3, 10);
  Dessine_Pointille().encours = 4;
  Dessine_Pointille().L_Des = lDes;
  Dessine_Ligne_fine_Pointille_Old(g, x1, 0, x2, 0, 1);
  EXPECT_EQ(strokes(), along0({{11, 11}}));
  expectState(1, 0);
  Dessine_Ligne_fine_Pointille_Old(g, x2, 0, x2 + 20, 0, 1);
  EXPECT_EQ(strokes(), along0({{11, 21}, {26, 29}}));

  start(10, 5, 3, 10);
  Dessine_Pointille().encours = 4;
  Dessine_Pointille().L_Des = lDes;
  Dessine_Ligne_epaisse_Pointille_Old(g, x1, -2, x1, 2, x2, -2, x2, 2, 1, 4);
  EXPECT_EQ(quads(), bands({{11, 11}}));
  expectState(1, 0);
}

// A segment from (100, 100) straight down far beyond the page (612 by 792)
// draws only what reaches the page: exactly the strokes, or bands, that the
// whole walk draws there, so that the time and the records it takes do not
// grow with its length. The phase still runs to the far end as it did. The
// reference is the same segment to y = 100,000 walked in full on a page
// tall enough to hold it.
TEST_F(DashedRenderingTest, ASegmentRunningFarOffThePageDrawsOnlyWhatReachesIt) {
  const double page = 792;
  auto reachesThePage = [&](const platform::GraphicsOp& op) {
    double top = op.op == "line" ? std::min(op.args[1], op.args[3]) : op.points[0].y;
    for (const GPoint& p : op.points) top = std::min(top, p.y);
    return top <= page;
  };
  // Pattern 10, 5, 3, 5: the period of 23 pixels fits 43,478,260,865 times
  // in the 1e12 - 100 pixels of the longest segment, leaving 5 of dash 1;
  // 434,778 times in 1e7 - 100, leaving 6; 4,343 times in 1e5 - 100,
  // leaving dash 1 and 1 of gap 1.
  struct Case {
    double far;
    std::int64_t encours;
    double lDes;
  };
  const Case cases[] = {{1e5, 2, 1}, {1e7, 1, 6}, {1e12, 1, 5}};
  for (const bool thick : {false, true}) {
    SCOPED_TRACE(thick ? "thick" : "thin");
    auto walk = [&](platform::Graphics& on, double far) {
      start(10, 5, 3, 5);
      if (thick)
        Dessine_Ligne_epaisse_Pointille_Old(on, 98, 100, 102, 100, 98, far, 102, far, 1, 4);
      else
        Dessine_Ligne_fine_Pointille_Old(on, 100, 100, 100, far, 1);
    };
    platform::RecordingGraphics tall(612, 200000);
    walk(tall, 1e5);
    std::vector<platform::GraphicsOp> onPage;
    for (const auto& op : tall.ops)
      if (reachesThePage(op)) onPage.push_back(op);
    ASSERT_GT(tall.ops.size(), 8000u);
    ASSERT_EQ(onPage.size(), 61u);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.far);
      platform::RecordingGraphics shown(612, page);
      walk(shown, c.far);
      ASSERT_EQ(shown.ops.size(), onPage.size());
      for (std::size_t i = 0; i < onPage.size(); ++i) {
        EXPECT_EQ(shown.ops[i].op, onPage[i].op) << i;
        EXPECT_EQ(shown.ops[i].args, onPage[i].args) << i;
        EXPECT_EQ(shown.ops[i].points, onPage[i].points) << i;
      }
      expectState(c.encours, c.lDes);
    }
  }
}

}  // namespace
