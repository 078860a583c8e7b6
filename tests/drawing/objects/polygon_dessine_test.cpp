// The polygon's drawing on the recording context: which calls, at which
// whole pixels, in which colours. Pixels are (coordinate + offset) × zoom,
// y growing downwards; "left" is as seen on the page along the outline.
#include <cmath>

#include "drawing/objects/objet_polygon.hpp"
#include "polygon_fixture.hpp"

namespace {

using PolygonDrawingTest = PolygonTest;

const platform::Color red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};

Objet_Polygon polygon(std::vector<Point> vertices, double width = 0) {
  Objet_Polygon p;
  p.LPoints = std::move(vertices);
  p.Ep_Trait = width;
  p.CLine = 1;  // red
  p.CFond = 5;  // blue
  p.Min_Max();
  return p;
}

std::vector<std::vector<platform::GPoint>> quads(const platform::RecordingGraphics& g) {
  std::vector<std::vector<platform::GPoint>> out;
  for (const auto& op : g.opsOf("fillPolygon")) out.push_back(op.points);
  return out;
}

std::vector<std::vector<double>> lines(const platform::RecordingGraphics& g) {
  std::vector<std::vector<double>> out;
  for (const auto& op : g.opsOf("line")) out.push_back(op.args);
  return out;
}

TEST_F(PolygonDrawingTest, FewerThanTwoKeptVerticesDrawNothing) {
  const std::vector<std::vector<Point>> cases = {
      {{5, 5}},
      {{5, 5}, {5 + 0.9e-7, 5}},
      {{0, 0}, {0.6e-7, 0}, {1.2e-7, 0}, {1.8e-7, 0}},  // a drift, each step within 1e-7
  };
  for (const auto& vertices : cases) {
    platform::RecordingGraphics rg;
    Objet_Polygon p = polygon(vertices);
    p.Rempli = true;
    p.Dessine(rg, 0, 0, 1);
    EXPECT_TRUE(rg.ops.empty());
    EXPECT_EQ(rg.foreColor(), black);
    EXPECT_EQ(p.LPoints, vertices);
  }
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(PolygonDrawingTest, ThinOutlineBetweenRoundedPixels) {
  // Each vertex is compared with its predecessor in the list, so the drift
  // is dropped step by step though it adds up to more than 1e-7.
  Objet_Polygon p = polygon({{0.3, 0.3}, {0.3 + 0.9e-7, 0.3}, {0.3 + 1.8e-7, 0.3}, {10.2, 5.1}});
  p.Dessine(g, 1, 2, 1.5);
  EXPECT_EQ(lines(g), (std::vector<std::vector<double>>{{2, 3, 17, 11}}));
  EXPECT_EQ(g.ops[0].color, red);
}

TEST_F(PolygonDrawingTest, WidthTwoPixelsIsTheFirstThickWidth) {
  struct Case {
    double width, zoom;
    std::size_t lines, quads;
  };
  const Case cases[] = {{0, 1, 2, 0}, {1.99, 1, 2, 0}, {2, 1, 0, 2}, {0.5, 4, 0, 2}};
  for (const Case& c : cases) {
    platform::RecordingGraphics rg;
    rg.setPenSize(3, 3);
    Objet_Polygon p = polygon({{0, 0}, {10, 0}, {10, 10}}, c.width);
    p.Dessine(rg, 0, 0, c.zoom);
    EXPECT_EQ(rg.opsOf("line").size(), c.lines) << c.width;
    EXPECT_EQ(quads(rg).size(), c.quads) << c.width;
    EXPECT_EQ(rg.penWidth(), 3);  // thin lines use the context's pen, never set
  }
}

TEST_F(PolygonDrawingTest, ClosedRectangleGivesFourMitredQuads) {
  Objet_Polygon p = polygon({{10, 10}, {30, 10}, {30, 20}, {10, 20}, {10, 10}}, 2);
  p.Dessine(g, 0, 0, 1);
  // start-left, end-left, end-right, start-right; the fourth ends at the
  // mitre of the first vertex.
  EXPECT_EQ(quads(g), (std::vector<std::vector<platform::GPoint>>{
                          pts({9, 9, 31, 9, 29, 11, 11, 11}),
                          pts({31, 9, 31, 21, 29, 19, 29, 11}),
                          pts({31, 21, 9, 21, 11, 19, 29, 19}),
                          pts({9, 21, 9, 9, 11, 11, 11, 19}),
                      }));
  EXPECT_EQ(g.foreColor(), red);
}

TEST_F(PolygonDrawingTest, OpenEndsReachHalfTheWidthBeyondTheEndVertices) {
  Objet_Polygon p = polygon({{10, 10}, {30, 10}}, 1);
  p.Dessine(g, 0, 0, 4);  // w = 4, h = 2
  EXPECT_EQ(quads(g), (std::vector<std::vector<platform::GPoint>>{pts({38, 38, 122, 38, 122, 42, 38, 42})}));
}

TEST_F(PolygonDrawingTest, AlmostClosedOutlineKeepsSquareEnds) {
  // Closed, the first band starts at the mitre (9, 9)-(11, 11); with a last
  // vertex 5e-8 from the first the outline is open and starts square.
  Objet_Polygon closed = polygon({{10, 10}, {30, 10}, {10, 30}, {10, 10}}, 2);
  closed.Dessine(g, 0, 0, 1);
  auto q = quads(g);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0][0], (platform::GPoint{9, 9}));
  EXPECT_EQ(q[0][3], (platform::GPoint{11, 11}));
  EXPECT_EQ(q[2][1], q[0][0]);
  EXPECT_EQ(q[2][2], q[0][3]);

  platform::RecordingGraphics og;
  Objet_Polygon open = polygon({{10, 10}, {30, 10}, {10, 30}, {10, 10 + 5e-8}}, 2);
  open.Dessine(og, 0, 0, 1);
  q = quads(og);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0][0], (platform::GPoint{9, 9}));
  EXPECT_EQ(q[0][3], (platform::GPoint{9, 11}));
  EXPECT_EQ(q[2][1], (platform::GPoint{9, 9}));
  EXPECT_EQ(q[2][2], (platform::GPoint{11, 9}));
}

TEST_F(PolygonDrawingTest, CollinearVerticesGiveAStraightBand) {
  Objet_Polygon p = polygon({{0, 0}, {10, 0}, {20, 0}}, 2);
  p.Dessine(g, 0, 0, 1);
  EXPECT_EQ(quads(g), (std::vector<std::vector<platform::GPoint>>{pts({-1, -1, 10, -1, 10, 1, -1, 1}),
                                                                  pts({10, -1, 21, -1, 21, 1, 10, 1})}));
}

TEST_F(PolygonDrawingTest, TurnBackJoinsAreButtJoins) {
  // Where the outline turns straight back the two sides never meet: each
  // band ends or starts square at the vertex, never at a stale corner.
  struct Case {
    std::vector<Point> vertices;
    std::vector<std::vector<platform::GPoint>> quads;
  };
  const Case cases[] = {
      {{{20, 20}, {30, 20}, {25, 20}}, {pts({19, 19, 30, 19, 30, 21, 19, 21}), pts({30, 21, 24, 21, 24, 19, 30, 19})}},
      // Closed: the closing vertex turns back too.
      {{{20, 20}, {30, 20}, {20, 20}}, {pts({20, 19, 30, 19, 30, 21, 20, 21}), pts({30, 21, 20, 21, 20, 19, 30, 19})}},
  };
  for (const Case& c : cases) {
    platform::RecordingGraphics rg;
    Objet_Polygon p = polygon(c.vertices, 2);
    p.Dessine(rg, 0, 0, 1);
    EXPECT_EQ(quads(rg), c.quads);
  }
}

TEST_F(PolygonDrawingTest, ZeroLengthEndEdgeGetsNoExtension) {
  // The drift leaves two equal kept vertices at the start: no direction to
  // extend along, and no corner from a division by zero.
  Objet_Polygon p = polygon({{20, 20}, {20 + 0.9e-7, 20}, {20 + 1.8e-7, 20}, {20, 20}, {30, 20}}, 2);
  p.Dessine(g, 0, 0, 1);
  EXPECT_EQ(quads(g), (std::vector<std::vector<platform::GPoint>>{pts({20, 19, 20, 19, 20, 21, 20, 21}),
                                                                  pts({20, 19, 31, 19, 31, 21, 20, 21})}));
}

TEST_F(PolygonDrawingTest, FillComesFirstThenTheOutline) {
  Objet_Polygon p = polygon({{0, 0}, {10, 0}, {10, 10}});
  p.Rempli = true;
  p.AISPointille(true, 4, 3, 0, 0);
  p.Dessine(g, 0, 0, 1);
  ASSERT_GE(g.ops.size(), 2u);
  EXPECT_EQ(g.ops[0].op, "fillPolygon");
  EXPECT_EQ(g.ops[0].points, pts({0, 0, 10, 0, 10, 10}));  // not closed by the drawing
  EXPECT_EQ(g.ops[0].color, blue);
  for (std::size_t i = 1; i < g.ops.size(); ++i) {
    EXPECT_EQ(g.ops[i].op, "line");
    EXPECT_EQ(g.ops[i].color, red);
  }
}

TEST_F(PolygonDrawingTest, DashPhaseRunsAcrossVerticesUnlessThePatternIsTooFine) {
  Objet_Polygon p = polygon({{0, 0}, {10, 0}, {10, 10}});
  p.AISPointille(true, 3, 2, 2, 2);
  p.Dessine(g, 0, 0, 1);
  EXPECT_EQ(lines(g), (std::vector<std::vector<double>>{
                          {0, 0, 3, 0}, {5, 0, 7, 0}, {9, 0, 10, 0}, {10, 0, 10, 2}, {10, 4, 10, 6}, {10, 8, 10, 10}}));
  // Both gaps under a pixel at zoom 0.3: solid.
  platform::RecordingGraphics fine;
  p.Dessine(fine, 0, 0, 0.3);
  EXPECT_EQ(lines(fine), (std::vector<std::vector<double>>{{0, 0, 3, 0}, {3, 0, 3, 3}}));
}

TEST_F(PolygonDrawingTest, ThinDashesStartFromTheUnroundedPixel) {
  // Rounded first, the dash would run from 0 to 2.2 and end at pixel 2.
  Objet_Polygon p = polygon({{0.4, 0}, {10.4, 0}});
  p.AISPointille(true, 2.2, 3, 0, 0);
  p.Dessine(g, 0, 0, 1);
  ASSERT_FALSE(lines(g).empty());
  EXPECT_EQ(lines(g)[0], (std::vector<double>{0, 0, 3, 0}));
}

TEST_F(PolygonDrawingTest, ThickDashesFollowTheBand) {
  Objet_Polygon p = polygon({{10, 10}, {30, 10}}, 2);
  p.AISPointille(true, 4, 3, 0, 0);
  p.Dessine(g, 0, 0, 1);
  // The band runs from x = 9 to 31 between y = 9 and 11: dashes of 4 every 7.
  EXPECT_EQ(quads(g), (std::vector<std::vector<platform::GPoint>>{
                          pts({9, 9, 13, 9, 13, 11, 9, 11}), pts({16, 9, 20, 9, 20, 11, 16, 11}),
                          pts({23, 9, 27, 9, 27, 11, 23, 11}), pts({30, 9, 31, 9, 31, 11, 30, 11})}));
}

TEST_F(PolygonDrawingTest, BadPaletteIndexGoesToTheCrashHandler) {
  Objet_Polygon p = polygon({{0, 0}, {10, 0}});
  p.CLine = 256;
  p.Dessine(g, 0, 0, 1);
  EXPECT_TRUE(crashed("OutOfBoundsException", "Objet_Polygon:Dessine"));
  EXPECT_TRUE(g.ops.empty());
}

// A dashed outline with a vertex far below the page (612 by 792) draws the
// dashes that reach the page, at most a few more, and not one per dash of
// its edges' length: a vertex at 1e12 once made tens of thousands of
// millions.
TEST_F(PolygonDrawingTest, ADashedOutlineWithAVertexFarOffThePageDrawsWhatReachesThePage) {
  // Edges of 200, about 700 and about 700 on the page, one dash in 7 points.
  constexpr std::size_t kAtMost = 250;
  for (const double width : {0.0, 4.0}) {
    SCOPED_TRACE(width);
    platform::RecordingGraphics page(612, 792);
    Objet_Polygon p = polygon({{100, 100}, {300, 100}, {200, 1e12}, {100, 100}}, width);
    p.AISPointille(true, 4, 3, 0, 0);
    p.Dessine(page, 0, 0, 1);
    EXPECT_GT(page.ops.size(), 100u);
    EXPECT_LE(page.ops.size(), kAtMost);
  }
}

}  // namespace
