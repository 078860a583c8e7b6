// Drawing a texture object on the recording context: thin strokes and thick
// bands segment after segment, square and round caps, one dash phase running
// through all the segments.
#include <cmath>
#include <numbers>
#include <vector>

#include "objets_fixture.hpp"

namespace {

// A point rounded to whole pixels moves by at most half a pixel's diagonal.
constexpr double kHalfPixelDiagonal = std::numbers::sqrt2 / 2;

using platform::GPoint;

using TextureDrawingTest = ObjectsTest;

using Polygons = std::vector<std::vector<GPoint>>;

Polygons filled(const platform::RecordingGraphics& g) {
  Polygons out;
  for (const auto& op : g.opsOf("fillPolygon")) out.push_back(op.points);
  return out;
}

std::vector<std::vector<double>> strokes(const platform::RecordingGraphics& g) {
  std::vector<std::vector<double>> out;
  for (const auto& op : g.opsOf("line")) out.push_back(op.args);
  return out;
}

// The quadrilateral (a, -2), (b, -2), (b, 2), (a, 2) of a band 4 pixels wide along y = 0.
std::vector<GPoint> band(double a, double b) { return {{a, -2}, {b, -2}, {b, 2}, {a, 2}}; }

TEST_F(TextureDrawingTest, EmptyTextureOnlySetsTheColour) {
  texture({}, 1, 5).Dessine(g, 0, 0, 1);
  EXPECT_TRUE(g.ops.empty());
  EXPECT_EQ(g.foreColor(), (platform::Color{0, 0, 255}));
}

TEST_F(TextureDrawingTest, ThinSegmentsAreRoundedStrokesWithThePenAsItIs) {
  g.setPenSize(3, 3);
  texture({{0.4, 1.6, 10.5, 2}, {5, 5, 5, 8}}, 0.2, 5).Dessine(g, 1, -1, 1);
  EXPECT_EQ(strokes(g), (std::vector<std::vector<double>>{{1, 1, 12, 1}, {6, 4, 6, 7}}));
  EXPECT_EQ(g.ops.size(), 2u);
  EXPECT_EQ(g.ops[0].color, (platform::Color{0, 0, 255}));
  EXPECT_EQ(g.penWidth(), 3);
}

TEST_F(TextureDrawingTest, PixelWidthTwoIsThick) {
  const struct {
    double width, zoom;
    const char* body;
  } cases[] = {
      {0.4975, 4, "line"},  // 1.99 pixels
      {0.5, 4, "fillPolygon"},
      {0, 4, "line"},  // raised to one pixel
      {2, 1, "fillPolygon"},
  };
  for (const auto& c : cases) {
    g.ops.clear();
    texture({{0, 0, 10, 0}, {0, 5, 10, 5}}, c.width).Dessine(g, 0, 0, c.zoom);
    ASSERT_EQ(g.ops.size(), 2u) << c.width;
    EXPECT_EQ(g.ops[0].op, c.body) << c.width;
    EXPECT_EQ(g.ops[1].op, c.body) << c.width;
  }
  g.ops.clear();
  texture({{0, 0, 10, 0}}, 0.5).Dessine(g, 0, 0, 4);  // 2 pixels wide, square ends
  EXPECT_EQ(filled(g), (Polygons{{{-1, -1}, {41, -1}, {41, 1}, {-1, 1}}}));
}

TEST_F(TextureDrawingTest, CornerALiesAboveTheStartOfASegmentDrawnRightwards) {
  activeDocument(true);
  texture({{0, 0, 10, 0}, {10, 5, 0, 5}}, 1).Dessine(g, 0, 0, 4);
  const Polygons polys = filled(g);
  ASSERT_EQ(polys.size(), 6u);
  EXPECT_EQ(polys[0], band(0, 40));                                                  // A, A', B', B: A above the start
  EXPECT_EQ(polys[3], (std::vector<GPoint>{{40, 22}, {0, 22}, {0, 18}, {40, 18}}));  // leftwards: A below
}

TEST_F(TextureDrawingTest, EachSegmentIsDrawnWholeBeforeTheNext) {
  const struct {
    bool document, roundPen;
    std::vector<GPoint> body;  // of the first segment
    std::size_t perSegment;    // body and caps
  } cases[] = {
      {false, false, band(-2, 42), 1},  // no active document: square ends
      {true, false, band(-2, 42), 1},
      {true, true, band(0, 40), 3},
  };
  for (const auto& c : cases) {
    if (c.document)
      activeDocument(c.roundPen);
    else
      releaseActiveDocument(document);
    g.ops.clear();
    texture({{0, 0, 10, 0}, {0, 10, 10, 10}}, 1).Dessine(g, 0, 0, 4);
    const Polygons polys = filled(g);
    ASSERT_EQ(polys.size(), 2 * c.perSegment) << c.roundPen;
    EXPECT_EQ(polys[0], c.body) << c.roundPen;
    EXPECT_EQ(polys[c.perSegment][0].y, c.body[0].y + 40) << c.roundPen;  // the second body
    for (std::size_t k = 1; k < c.perSegment; ++k) EXPECT_EQ(polys[k].size(), 21u);
  }
}

TEST_F(TextureDrawingTest, ZeroLengthSegment) {
  activeDocument(true);  // round ends: a body of no area and a disc from the two caps
  texture({{5, 5, 5, 5}}, 1).Dessine(g, 0, 0, 4);
  Polygons polys = filled(g);
  ASSERT_EQ(polys.size(), 3u);
  EXPECT_EQ(polys[0], (std::vector<GPoint>{{20, 22}, {20, 22}, {20, 18}, {20, 18}}));
  EXPECT_EQ(polys[1][10], (GPoint{22, 20}));
  EXPECT_EQ(polys[2][10], (GPoint{18, 20}));
  EXPECT_EQ(polys[1].front(), polys[2].back());
  EXPECT_EQ(polys[2].front(), polys[1].back());
  // On the circle of radius 2 round (20, 20), each coordinate rounded to a
  // whole pixel: off by at most half a pixel's diagonal.
  for (std::size_t k = 1; k < 3; ++k)
    for (const GPoint& p : polys[k])
      EXPECT_NEAR(std::hypot(p.x - 20, p.y - 20), 2, kHalfPixelDiagonal) << p.x << "," << p.y;

  g.ops.clear();
  activeDocument(false);  // square ends: a w × w square centred on the point
  texture({{5, 5, 5, 5}, {0, 0, 1, 0}}, 1).Dessine(g, 0, 0, 4);
  polys = filled(g);
  ASSERT_EQ(polys.size(), 2u);  // the next segment is drawn as usual
  EXPECT_EQ(polys[0], (std::vector<GPoint>{{22, 18}, {22, 22}, {18, 22}, {18, 18}}));
  EXPECT_EQ(polys[1], band(-2, 6));
}

TEST_F(TextureDrawingTest, DashPhaseRunsOnAcrossSegments) {
  Dessine_Pointille().encours = 3;  // left by an earlier object
  Dessine_Pointille().L_Des = 1;
  // Two touching collinear segments draw what one segment over both would.
  Objet_Texture t = texture({{0, 0, 12, 0}, {12, 0, 40, 0}}, 0.5);
  t.AISPointille(true, 10, 5, 3, 5);
  const std::vector<std::vector<double>> expected = {{0, 0, 10, 0}, {15, 0, 18, 0}, {23, 0, 33, 0}, {38, 0, 40, 0}};
  for (int pass = 0; pass < 2; ++pass) {  // each drawing starts the pattern afresh
    g.ops.clear();
    t.Dessine(g, 0, 0, 1);
    EXPECT_EQ(strokes(g), expected) << pass;
  }
  EXPECT_EQ(Dessine_Pointille().encours, 3);
  EXPECT_EQ(Dessine_Pointille().L_Des, 2);
}

TEST_F(TextureDrawingTest, GapsUnderAPixelDrawSolidWithoutStartingThePattern) {
  Dessine_Pointille().encours = 3;
  Objet_Texture t = texture({{0, 0, 100, 0}, {0, 10, 100, 10}}, 0.5);
  t.AISPointille(true, 2, 0.9, 2, 0.9);
  t.Dessine(g, 0, 0, 1);
  EXPECT_EQ(strokes(g), (std::vector<std::vector<double>>{{0, 0, 100, 0}, {0, 10, 100, 10}}));
  EXPECT_EQ(Dessine_Pointille().encours, 3);
}

TEST_F(TextureDrawingTest, ThickDashesKeepTheirCapsEvenInAGap) {
  activeDocument(true);
  Objet_Texture t = texture({{0, 0, 12, 0}, {12, 0, 40, 0}}, 4);
  t.AISPointille(true, 10, 5, 3, 5);
  t.Dessine(g, 0, 0, 1);
  const Polygons polys = filled(g);
  ASSERT_EQ(polys.size(), 8u);
  // The first segment ends in the gap 10 to 15 and still gets its end cap.
  EXPECT_EQ(polys[0], band(0, 10));
  EXPECT_EQ(polys[1][10], (GPoint{-2, 0}));
  EXPECT_EQ(polys[2][10], (GPoint{14, 0}));
  EXPECT_EQ(Polygons(polys.begin() + 3, polys.begin() + 6), (Polygons{band(15, 18), band(23, 33), band(38, 40)}));
  EXPECT_EQ(polys[6][10], (GPoint{10, 0}));
  EXPECT_EQ(polys[7][10], (GPoint{42, 0}));
}

TEST_F(TextureDrawingTest, ThickDashesWithSquareEndsRunAlongTheLengthenedAxis) {
  Objet_Texture t = texture({{0, 0, 100, 0}}, 4);
  t.AISPointille(true, 10, 5, 3, 5);
  t.Dessine(g, 0, 0, 1);
  EXPECT_EQ(filled(g), (Polygons{band(-2, 8), band(13, 16), band(21, 31), band(36, 39), band(44, 54), band(59, 62),
                                 band(67, 77), band(82, 85), band(90, 100)}));
}

}  // namespace
