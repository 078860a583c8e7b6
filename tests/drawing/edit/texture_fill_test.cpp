// Tiling a texture over a shape's box, and the texture fill command over the
// selected shapes.
#include "drawing/edit/texture_fill.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "drawing/edit/outline_clipping.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "edit_fixture.hpp"
#include "fill_command_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kCrossingTolerance;

// ---- the tiling, through recording clippers ----

enum class Kind { Rect, Oval, Arc, Polygon, Spline };

struct Call {
  Kind kind;
  const Objet_Dessin* shape;
  double tol;
  Seg segment;
  std::int64_t edges;  // last index of the edge table during the call
};

std::vector<Call> calls;
std::int64_t counted = 0;

template <Kind K>
void record(WDessin&, const Objet_Dessin& shape, double tol, double x1, double y1, double x2, double y2) {
  calls.push_back({K, &shape, tol, {{x1, y1}, {x2, y2}}, Geometrie().Tab_EquaDroite.ubound()});
}
void count(WDessin&, const Objet_Dessin&, double, double, double, double, double) { ++counted; }

const TileClippers kRecording{record<Kind::Rect>, record<Kind::Oval>, record<Kind::Arc>, record<Kind::Polygon>,
                              record<Kind::Spline>};
const TileClippers kCounting{count, count, count, count, count};

// The texture entry the tiling tests set up.
constexpr std::int64_t kEntry = 5;

class TilingTest : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    calls.clear();
    counted = 0;
  }
  void setEntry(double sx, double sy, const std::vector<Seg>& tile) {
    TTexture& t = WDModule1().Tab_Textures[kEntry];
    t = TTexture{};
    t.Pasdeduplication = {sx, sy};
    for (const Seg& s : tile) t.New_Line(s.s.x, s.s.y, s.e.x, s.e.y);
  }
  // A selection and an edge table the tiling is expected to empty.
  void prepareState() {
    select({1});
    Construc_TabEquaDroite(std::vector<Point>{{0, 0}, {1, 0}, {1, 1}});
  }
  void expectStateEmptied() {
    EXPECT_EQ(doc->NbSelected, 0);
    EXPECT_EQ(doc->Liste_Selected, std::vector<std::int64_t>{0});
    EXPECT_TRUE(doc->Liste_Objet[1]->Selected) << "the objects' flags are not touched";
    EXPECT_EQ(Geometrie().Tab_EquaDroite.ubound(), -1);
  }
};

std::vector<Seg> callSegments() {
  std::vector<Seg> out;
  for (const Call& c : calls) out.push_back(c.segment);
  return out;
}

struct TileCase {
  const char* name;
  double box[4];
  double step[2];
  std::vector<Seg> tile;
  std::vector<Seg> offered;  // the moved tile segments, in order
};

TEST_F(TilingTest, TilesAreOfferedColumnByColumnFromTheBoxCorner) {
  const std::vector<TileCase> cases = {
      {"two columns and a part, one row and a part",
       {0, 0, 25, 10},
       {10, 10},
       {{{0, 0}, {10, 10}}},
       {{{0, 0}, {10, 10}},
        {{0, 10}, {10, 20}},
        {{10, 0}, {20, 10}},
        {{10, 10}, {20, 20}},
        {{20, 0}, {30, 10}},
        {{20, 10}, {30, 20}}}},
      {"width 20: the last column on the right side; height 5: one row",
       {5, 5, 25, 10},
       {10, 10},
       {{{0, 0}, {10, 10}}},
       {{{5, 5}, {15, 15}}, {{15, 5}, {25, 15}}, {{25, 5}, {35, 15}}}},
      {"two segments over two by two tiles",
       {0, 0, 10, 10},
       {10, 10},
       {{{0, 0}, {1, 0}}, {{0, 1}, {0, 2}}},
       {{{0, 0}, {1, 0}},
        {{0, 1}, {0, 2}},
        {{0, 10}, {1, 10}},
        {{0, 11}, {0, 12}},
        {{10, 0}, {11, 0}},
        {{10, 1}, {10, 2}},
        {{10, 10}, {11, 10}},
        {{10, 11}, {10, 12}}}},
      {"a segment beyond its cell moves as it is",
       {0, 0, 5, 5},
       {10, 10},
       {{{-5, -5}, {15, 0}}},
       {{{-5, -5}, {15, 0}}}},
  };
  addRect(0, 0, 30, 20);
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    setEntry(c.step[0], c.step[1], c.tile);
    Texture_Rect(*doc, c.box[0], c.box[1], c.box[2], c.box[3], kEntry, 1, kRecording);
    EXPECT_EQ(segmentsText(callSegments()), segmentsText(c.offered));
    for (const Call& k : calls) {
      EXPECT_EQ(k.kind, Kind::Rect);
      EXPECT_EQ(k.shape, doc->Liste_Objet[1].get());
      EXPECT_EQ(k.tol, 3);
    }
  }
}

TEST_F(TilingTest, TheToleranceIsThreePixels) {
  addRect(0, 0, 30, 20);
  setEntry(10, 10, {{{0, 0}, {1, 1}}});
  doc->Coef_Zoom = 4;
  Texture_Rect(*doc, 0, 0, 5, 5, kEntry, 1, kRecording);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].tol, 0.75);
}

TEST_F(TilingTest, TheClipperFollowsTheShapesKind) {
  addRect(0, 0, 10, 10);
  doc->Add_RRect(0, 0, 10, 10, 4, 4, 1, 7, 0, false);
  addOval(0, 0, 10, 10);
  addArc(5, 5, 5, 0, 90);
  doc->Add_Polygon(0, 0, 1, 7, 0, false);
  for (const Point& p : std::vector<Point>{{10, 0}, {10, 10}, {0, 0}}) doc->Add_PointToPolygon(p.x, p.y);
  doc->Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
  doc->Add_String("texte", 0, 0, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  const std::int64_t curveEdges = static_cast<std::int64_t>(at<Objet_Spline>(6).LocalPoints.size()) - 1;
  ASSERT_GT(curveEdges, 2);
  struct Expect {
    std::int64_t index;
    Kind kind;
    std::int64_t edges;  // -1: the table is not built
  };
  const std::vector<Expect> expected = {{1, Kind::Rect, -1}, {2, Kind::Rect, -1},   {3, Kind::Oval, -1},
                                        {4, Kind::Arc, -1},  {5, Kind::Polygon, 3}, {6, Kind::Spline, curveEdges},
                                        {7, Kind::Rect, -1}};
  setEntry(10, 10, {{{0, 0}, {1, 1}}});
  for (const Expect& e : expected) {
    SCOPED_TRACE(tag(e.index));
    calls.clear();
    Geometrie().Tab_EquaDroite.redim(-1);
    Texture_Rect(*doc, 0, 0, 15, 5, kEntry, e.index, kRecording);
    ASSERT_EQ(calls.size(), 2u);
    for (const Call& c : calls) {
      EXPECT_EQ(c.kind, e.kind);
      EXPECT_EQ(c.edges, e.edges);
    }
    EXPECT_EQ(Geometrie().Tab_EquaDroite.ubound(), -1);
  }
}

TEST_F(TilingTest, StepsAndBoxesThatTileNothingStillEmptyTheState) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double box[4];
    double step[2];
  };
  const std::vector<Case> cases = {
      {"step x 0", {0, 0, 20, 20}, {0, 10}},
      {"step y negative", {0, 0, 20, 20}, {10, -1}},
      {"no width", {5, 0, 5, 20}, {10, 10}},
      {"height reversed", {0, 20, 20, 0}, {10, 10}},
      {"step not a number", {0, 0, 20, 20}, {nan, 10}},
      {"infinite step", {0, 0, 20, 20}, {10, inf}},
      {"infinite box", {0, 0, inf, 20}, {10, 10}},
      // A step as small as a preferences file may give, over a page: about
      // 4e13 tiles, refused before the first.
      {"tiny step", {0, 0, 2000, 1400}, {1e-4, 1e-4}},
  };
  addRect(0, 0, 20, 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    prepareState();
    setEntry(c.step[0], c.step[1], {{{0, 0}, {1, 1}}});
    Texture_Rect(*doc, c.box[0], c.box[1], c.box[2], c.box[3], kEntry, 1, kRecording);
    EXPECT_TRUE(calls.empty());
    expectStateEmptied();
  }
  // An entry without segments walks no tile.
  prepareState();
  setEntry(10, 10, {});
  Texture_Rect(*doc, 0, 0, 20, 20, kEntry, 1, kRecording);
  EXPECT_TRUE(calls.empty());
  expectStateEmptied();
  EXPECT_EQ(crashLocation(), "");
}

TEST_F(TilingTest, AtMostTenMillionClipperCalls) {
  addRect(0, 0, 20, 20);
  std::vector<Seg> ten(10, Seg{{0, 0}, {1, 1}});
  setEntry(1, 1, ten);
  // 1,000 columns, 1,000 rows, 10 segments.
  Texture_Rect(*doc, 0, 0, 999, 999.5, kEntry, 1, kCounting);
  EXPECT_EQ(counted, 10000000);
  // One row more.
  counted = 0;
  prepareState();
  Texture_Rect(*doc, 0, 0, 999, 1000, kEntry, 1, kCounting);
  EXPECT_EQ(counted, 0);
  expectStateEmptied();
}

TEST_F(TilingTest, TextureOrObjectOutOfRangeChangesNothing) {
  addRect(0, 0, 20, 20);
  setEntry(10, 10, {{{0, 0}, {1, 1}}});
  struct Case {
    std::int64_t texture, index;
  };
  for (const Case& c : std::vector<Case>{{-1, 1}, {10, 1}, {kEntry, 0}, {kEntry, 2}, {kEntry, -3}}) {
    SCOPED_TRACE(std::to_string(c.texture) + " " + std::to_string(c.index));
    doc->NbSelected = 0;
    doc->Liste_Selected = {0};
    prepareState();
    Texture_Rect(*doc, 0, 0, 20, 20, c.texture, c.index, kRecording);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(doc->NbSelected, 1);
    EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(Geometrie().Tab_EquaDroite.ubound(), 2);
  }
  EXPECT_EQ(crashLocation(), "");
}

TEST_F(TilingTest, TheStandardClippersKeepWhatIsInside) {
  addRect(0, 0, 25, 10);
  setEntry(10, 10, {{{0, 5}, {10, 5}}});
  Texture_Rect(*doc, 0, 0, 25, 10, kEntry, 1);
  // The rows at y 15 lie below the rectangle; the last column is cut at 25.
  EXPECT_TRUE(bufferIs({{{0, 5}, {10, 5}}, {{10, 5}, {20, 5}}, {{20, 5}, {25, 5}}}, 0));
}

// The standard clippers reached one tile line at a time, as any other
// clippers are: the tiling then offers every line against the whole outline.
void eachPolygonLine(WDessin& d, const Objet_Dessin& shape, double, double x1, double y1, double x2, double y2) {
  AddToTextureWithPolygon(d, shape, x1, y1, x2, y2);
}
void eachSplineLine(WDessin& d, const Objet_Dessin& shape, double, double x1, double y1, double x2, double y2) {
  AddToTextureWithSpline(d, dynamic_cast<const Objet_Spline&>(shape), x1, y1, x2, y2);
}

// The standard tiling of a polygon or a spline works row by row against the
// edges that reach each row: the buffer holds exactly the pieces, in the
// same order, that clipping each line against the whole outline gives; with
// tiles on whole numbers and outlines on the same grid, tile lines end on
// edges and pass through vertices all the time.
TEST_F(TilingTest, RowByRowTheOutlinesGiveThePiecesOfLineByLine) {
  const TileClippers lineByLine{AddToTextureWithRect, AddToTextureWithOval, AddToTextureWithArc, eachPolygonLine,
                                eachSplineLine};
  const auto polygon = [&](const std::vector<Point>& P) {
    doc->Add_Polygon(P[0].x, P[0].y, 1, 7, 0, false);
    for (std::size_t i = 1; i < P.size(); ++i) doc->Add_PointToPolygon(P[i].x, P[i].y);
  };
  // A grid polygon with a notch, closed.
  polygon({{0, 0}, {40, 0}, {40, 30}, {20, 30}, {20, 10}, {10, 20}, {0, 30}, {0, 0}});
  // A self-crossing open outline with an edge along a tile line.
  polygon({{0, 5}, {40, 5}, {0, 35}, {40, 35}, {20, 0}});
  // A wavy ring of 60 vertices.
  std::vector<Point> ring;
  for (int k = 0; k < 60; ++k) {
    const double t = 2 * 3.141592653589793 * k / 60;
    const double r = 1 - 0.1 * (1 + std::sin(7 * t));
    ring.push_back({20 + 20 * r * std::cos(t), 15 + 15 * r * std::sin(t)});
  }
  polygon(ring);
  doc->Add_Spline(0, 0, 40, 30, 1, 7, 0, false);
  Objet_Spline& spline = at<Objet_Spline>(4);
  spline.LPoints = {{0, 0}, {30, 5}, {40, 30}, {10, 25}, {0, 0}};
  spline.Min_Max();
  const std::vector<std::vector<Seg>> tiles{
      {{{0, 5}, {10, 5}}}, {{{0, 0}, {10, 10}}, {{10, 0}, {0, 10}}}, {{{5, 0}, {5, 10}}, {{0, 0}, {10, 0}}}};
  for (std::int64_t index = 1; index <= 4; ++index) {
    for (const std::vector<Seg>& tile : tiles) {
      SCOPED_TRACE(::testing::Message() << tag(index) << " " << index << ", tile of " << tile.size());
      setEntry(5, 5, tile);
      const Objet_Dessin& s = *doc->Liste_Objet[static_cast<std::size_t>(index)];
      setBuffer({});
      Texture_Rect(*doc, s.Min_x, s.Min_y, s.Max_x, s.Max_y, kEntry, index, lineByLine);
      const WDModule1State& m = WDModule1();
      const std::vector<double> x = m.GTabx;
      const std::vector<double> y = m.GTaby;
      setBuffer({});
      Texture_Rect(*doc, s.Min_x, s.Min_y, s.Max_x, s.Max_y, kEntry, index);
      EXPECT_FALSE(x.empty());
      EXPECT_EQ(m.GTabx, x);
      EXPECT_EQ(m.GTaby, y);
    }
  }
}

// ---- the command ----

class TextureCommandTest : public FillCommandTest<TilingTest> {
 protected:
  void SetUp() override {
    FillCommandTest<TilingTest>::SetUp();
    // Horizontal lines 10 apart, 5 below each tile's top.
    setEntry(10, 10, {{{0, 5}, {10, 5}}});
  }
};

using filltest::kSlack;
using filltest::strictlyWithin;
using filltest::within;

// (u, v) from the centre of the box (x1, y1)-(x2, y2) in half axes.
double ovalRadius(const Point& p, double x1, double y1, double x2, double y2) {
  const double u = (p.x - (x1 + x2) / 2) / ((x2 - x1) / 2);
  const double v = (p.y - (y1 + y2) / 2) / ((y2 - y1) / 2);
  return std::hypot(u, v);
}

// With tiles every 10 and one segment each, a square 40,000 across takes
// about 16 million clipper calls: the command stops before filling any
// shape, the small one beside it too; with a square 2,000 across (40,000
// calls) both are filled.
TEST_F(TextureCommandTest, ACommandOverTheCallCapStopsBeforeFillingAnything) {
  struct Case {
    const char* name;
    double side;
    std::int64_t textures;
  };
  for (const Case& c : {Case{"too large", 40000, 0}, Case{"smaller", 2000, 2}}) {
    SCOPED_TRACE(c.name);
    doc = &newDocument();
    setEntry(10, 10, {{{0, 5}, {10, 5}}});
    addRect(-100, -100, -50, -50);
    addRect(0, 0, c.side, c.side);
    select({1, 2});
    DoTextures(*doc, kEntry);
    ASSERT_EQ(doc->Dim_Liste, 2 + c.textures);
    expectNothingSelected();
  }
}

// The built-in texture 5, not the fixture's tile, passes over a spline
// with a point that is not a number (expectASplineNotANumberPassedOver).
TEST_F(TextureCommandTest, ASplineWithAPointThatIsNotANumberIsPassedOver) {
  Init_Defauts_PLDRX();
  expectASplineNotANumberPassedOver([&] { DoTextures(*doc, 5); });
}

TEST_F(TextureCommandTest, NothingSelectedChangesNothing) {
  addRect(0, 0, 100, 100);
  DoTextures(*doc, kEntry);
  EXPECT_EQ(doc->Dim_Liste, 1);
  expectNothingSelected();
}

TEST_F(TextureCommandTest, ARectangleWithTheFirstBuiltInTile) {
  addRect(0, 0, 8, 8);
  select({1});
  DoTextures(*doc, 0);  // a small diagonal stroke every 4 points
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(segmentsText(segments(2)),
            segmentsText({{{2, 2}, {2.5, 2.5}}, {{2, 6}, {2.5, 6.5}}, {{6, 2}, {6.5, 2.5}}, {{6, 6}, {6.5, 6.5}}}));
  const auto& t = at<Objet_Texture>(2);
  EXPECT_EQ(t.CLine, 7);
  EXPECT_EQ(t.Num_Layer, 0);
  EXPECT_EQ(t.Ep_Trait, WDModule1().Epaisseur_Hachure);
  EXPECT_EQ(t.Min_x, 2);
  EXPECT_EQ(t.Max_y, 6.5);
  EXPECT_EQ(tag(1), "O_Rect");
  expectNothingSelected();
}

TEST_F(TextureCommandTest, AnEllipseInsideARectangleIsLeftEmpty) {
  addRect(0, 0, 100, 100);
  addOval(30, 30, 70, 70);
  select({1, 2});
  DoTextures(*doc, kEntry);
  ASSERT_EQ(doc->Dim_Liste, 3);
  EXPECT_TRUE(everywhere(3, [](const Point& p) {
    return within(p, 0, 0, 100, 100) && ovalRadius(p, 30, 30, 70, 70) >= 1 - kCrossingTolerance;
  }));
  // The row through the ellipse's centre stops at its outline on both sides.
  bool left = false, right = false;
  for (const Seg& g : segments(3)) {
    if (g.s.y != 55) continue;
    left = left || std::abs(std::max(g.s.x, g.e.x) - (50 - 20 * std::sqrt(1 - 0.0625))) < kCrossingTolerance;
    right = right || std::abs(std::min(g.s.x, g.e.x) - (50 + 20 * std::sqrt(1 - 0.0625))) < kCrossingTolerance;
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
  expectNothingSelected();
}

TEST_F(TextureCommandTest, NestedShapesFillOnlyTheOuter) {
  addRect(0, 0, 100, 100);
  addRect(20, 20, 80, 80);
  addOval(40, 40, 60, 60);
  select({1, 2, 3});
  DoTextures(*doc, kEntry);
  ASSERT_EQ(doc->Dim_Liste, 4);
  EXPECT_TRUE(
      everywhere(4, [](const Point& p) { return within(p, 0, 0, 100, 100) && !strictlyWithin(p, 20, 20, 80, 80); }));
  expectNothingSelected();
}

TEST_F(TextureCommandTest, EqualRectanglesContainEachOther) {
  addRect(0, 0, 100, 100);
  addRect(0, 0, 100, 100);
  select({1, 2});
  DoTextures(*doc, kEntry);
  EXPECT_EQ(doc->Dim_Liste, 2);
  expectNothingSelected();
}

TEST_F(TextureCommandTest, ShapesSelectedInTurnAreFilledLastFirst) {
  addRect(0, 0, 50, 50);
  addOval(100, 0, 150, 50);
  doc->Add_Arc(200, 0, 50, 0, 90, 1, 7, 0, true);
  addLine(0, 200, 10, 200);  // not selected
  select({1, 2, 3});
  DoTextures(*doc, kEntry);
  ASSERT_EQ(doc->Dim_Liste, 7);
  EXPECT_TRUE(everywhere(
      5, [](const Point& p) { return std::hypot(p.x - 200, p.y) <= 50 + kCrossingTolerance && p.x >= 200; }));
  EXPECT_TRUE(everywhere(6, [](const Point& p) { return ovalRadius(p, 100, 0, 150, 50) <= 1 + kCrossingTolerance; }));
  EXPECT_TRUE(everywhere(7, [](const Point& p) { return within(p, 0, 0, 50, 50); }));
  EXPECT_EQ(tag(4), "O_Line");
  expectNothingSelected();
}

TEST_F(TextureCommandTest, AClosedChainOfLinesIsFilledThroughATemporaryPolygon) {
  addLine(0, 0, 100, 0);
  addLine(100, 0, 100, 100);
  addLine(100, 100, 0, 100);
  addLine(0, 100, 0, 0);
  addRect(40, 40, 60, 60);
  select({1, 2, 3, 4, 5});
  DoTextures(*doc, kEntry);
  ASSERT_EQ(doc->Dim_Liste, 6);
  for (std::int64_t i = 1; i <= 4; ++i) EXPECT_EQ(tag(i), "O_Line");
  EXPECT_EQ(at<Objet_Line>(2).LPoints[0].x, 100);
  EXPECT_EQ(tag(5), "O_Rect");
  EXPECT_EQ(tag(6), "O_Texture");
  EXPECT_TRUE(
      everywhere(6, [](const Point& p) { return within(p, 0, 0, 100, 100) && !strictlyWithin(p, 40, 40, 60, 60); }));
  expectNothingSelected();
}

TEST_F(TextureCommandTest, LinesThatMeetNothingAreDroppedAgain) {
  addLine(0, 0, 100, 0);
  addLine(0, 50, 100, 50);
  select({1, 2});
  DoTextures(*doc, kEntry);
  EXPECT_EQ(doc->Dim_Liste, 2);
  expectNothingSelected();
}

TEST_F(TextureCommandTest, ARoundedRectangleIsFilledInsideItsOutline) {
  doc->Add_RRect(0, 0, 100, 100, 40, 40, 1, 7, 0, false);
  select({1});
  DoTextures(*doc, kEntry);
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(tag(1), "O_RRect");
  // Corners rounded with radius 20: nothing in a corner beyond its arc.
  EXPECT_TRUE(everywhere(2, [](const Point& p) {
    const double cx = p.x < 20 ? 20 : p.x > 80 ? 80 : p.x;
    const double cy = p.y < 20 ? 20 : p.y > 80 ? 80 : p.y;
    return std::hypot(p.x - cx, p.y - cy) <= 20 + kCrossingTolerance;
  }));
  expectNothingSelected();
}

// The bricks of texture 4 over the pie about (96, 9.4) of radius 53 from
// 188.3 degrees over 40, or the same pie started a turn later or earlier:
// two level strokes meet the curve where their crossings come out a few ulps
// off their height, and end there like the others instead of running on
// 4.5 units past it.
TEST_F(TextureCommandTest, APieFilledWithBricksKeepsEveryStrokeInside) {
  for (const double start : {188.3, 548.3, -171.7}) {
    SCOPED_TRACE(start);
    doc = &newDocument();
    const filltest::Pie pie{96, 9.4, 53, start, 40};
    doc->Add_Arc(pie.cx, pie.cy, pie.r, pie.start, pie.sweep, 1, 7, 0, true);
    select({1});
    DoTextures(*doc, 4);
    ASSERT_EQ(doc->Dim_Liste, 2);
    EXPECT_EQ(segments(2).size(), 52u);
    EXPECT_TRUE(everywhere(2, [&](const Point& p) { return filltest::outside(p, pie) <= kSlack; }));
    expectNothingSelected();
  }
}

// A rounded rectangle with narrow corners (diameters 26.787 along x and
// 1.647 along y) filled with the bricks of texture 4: nothing beyond its
// box or its corners. The strokes lying along its left, top and bottom
// sides lie on the outline and are kept as inside: 15 of them.
TEST_F(TextureCommandTest, ARoundedRectangleWithNarrowCornersIsFilledInsideItsOutline) {
  const filltest::RoundedBox box{5.87, 0.34, 49.87, 84.34, 26.787, 1.647};
  doc->Add_RRect(box.x1, box.y1, box.x2, box.y2, box.d1, box.d2, 1, 7, 0, false);
  select({1});
  DoTextures(*doc, 4);
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(segments(2).size(), 168u);
  EXPECT_TRUE(everywhere(2, [&](const Point& p) { return filltest::outside(p, box) <= kSlack; }));
  expectNothingSelected();
}

TEST_F(TextureCommandTest, TheActiveLayerAndItsColour) {
  doc->New_Layer();
  doc->Tab_Layers[1].Fl_Color = true;
  doc->Tab_Layers[1].Couleur = 12;
  addRect(0, 0, 50, 50);
  doc->Actif_Layer = 1;
  doc->Echelle = 2.5;
  select({1});
  DoTextures(*doc, kEntry);
  const auto& t = at<Objet_Texture>(2);
  EXPECT_EQ(t.Num_Layer, 1);
  EXPECT_EQ(t.CLine, 12);
  EXPECT_EQ(t.Ech_Obj, 2.5);
  EXPECT_FALSE(t.IsGrouped);
  EXPECT_FALSE(t.IsPointille);
}

TEST_F(TextureCommandTest, AnEntryThatTilesNothingMakesNoTexture) {
  addRect(0, 0, 50, 50);
  setEntry(0, 10, {{{0, 5}, {10, 5}}});
  select({1});
  DoTextures(*doc, kEntry);
  EXPECT_EQ(doc->Dim_Liste, 1);
  expectNothingSelected();
}

TEST_F(TextureCommandTest, AnEntryOutOfRangeChangesNothing) {
  addRect(0, 0, 50, 50);
  select({1});
  for (std::int64_t texture : {-1, 10}) {
    DoTextures(*doc, texture);
    EXPECT_EQ(doc->Dim_Liste, 1);
    EXPECT_EQ(doc->NbSelected, 1);
    EXPECT_TRUE(doc->Liste_Objet[1]->Selected);
  }
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
