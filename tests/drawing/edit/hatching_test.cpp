// Hatch lines over a box and an ellipse, and the hatch command over the
// selected shapes.
#include "drawing/edit/hatching.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "drawing/edit/selection_transforms.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "edit_fixture.hpp"
#include "fill_command_fixture.hpp"
#include "support/point_assertions.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kCrossingTolerance;
using testsupport::kDegreeConversionTolerance;

constexpr double kPi = std::numbers::pi;
// The worked values are given to six decimals.
constexpr double kWorked = 5e-7;

double degrees(double d) { return d / 180 * kPi; }

class HatchLinesTest : public EditTest {
 protected:
  std::vector<Seg> rectLines(double x1, double y1, double x2, double y2, double angle, double space1, double space2,
                             bool cross) {
    setBuffer({});
    Hachure_Rect(*doc, x1, y1, x2, y2, angle, space1, space2, cross);
    return bufferSegments();
  }
};

TEST_F(HatchLinesTest, WorkedExampleAtAQuarterTurn) {
  Hachure_Rect(*doc, 0, 0, 10, 10, kPi / 4, 4, 0, false);
  const std::vector<double> x{0, 5.656854, 1.313708, 10, 6.970563, 10, 6.970563, 10};
  const std::vector<double> y{5.656854, 0, 10, 1.313708, 10, 6.970563, 10, 6.970563};
  ASSERT_EQ(WDModule1().GTabx.size(), x.size());
  ASSERT_EQ(WDModule1().GTaby.size(), y.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    EXPECT_NEAR(WDModule1().GTabx[i], x[i], kWorked) << i;
    EXPECT_NEAR(WDModule1().GTaby[i], y[i], kWorked) << i;
  }
}

TEST_F(HatchLinesTest, WorkedExampleCrossHatched) {
  rectLines(0, 0, 10, 10, kPi / 4, 4, 0, true);
  EXPECT_TRUE(bufferIs({{{0, 5.656854}, {5.656854, 0}},
                        {{1.313708, 10}, {10, 1.313708}},
                        {{6.970563, 10}, {10, 6.970563}},
                        {{6.970563, 10}, {10, 6.970563}},
                        {{0, 4.343146}, {5.656854, 10}},
                        {{1.313708, 0}, {10, 8.686292}},
                        {{6.970563, 0}, {10, 3.029437}},
                        {{6.970563, 0}, {10, 3.029437}}},
                       kWorked));
}

TEST_F(HatchLinesTest, TwoSpacingsAlternate) {
  const std::vector<Seg> lines = rectLines(0, 0, 10, 10, kPi / 4, 4, 1, false);
  // Perpendicular distances from (0, 0): 4, 5, 9, 10, 14 and 14 again.
  const std::vector<double> distances{4, 5, 9, 10, 14, 14};
  ASSERT_EQ(lines.size(), distances.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NEAR((lines[i].s.x + lines[i].s.y) / std::sqrt(2.0), distances[i], kAccumulatedTolerance) << i;
    EXPECT_NEAR((lines[i].e.x + lines[i].e.y) / std::sqrt(2.0), distances[i], kAccumulatedTolerance) << i;
  }
}

TEST_F(HatchLinesTest, AnglesAndBoxes) {
  struct Case {
    const char* name;
    double box[4];
    double angle;
    bool cross;
    std::vector<Seg> lines;
  };
  const Seg v4{{4, 10}, {4, 0}}, v8{{8, 10}, {8, 0}}, h6{{0, 6}, {10, 6}}, h2{{0, 2}, {10, 2}};
  const std::vector<Case> cases = {
      {"0: the second family, upwards", {0, 0, 10, 10}, 0, false, {h6, h2}},
      {"pi/2: the last line twice", {0, 0, 10, 10}, kPi / 2, false, {v4, v8, v8}},
      {"0 crossed: vertical, then horizontal", {0, 0, 10, 10}, 0, true, {v4, v8, v8, h6, h2}},
      {"-pi/2: from the top edge down", {0, 0, 10, 10}, -kPi / 2, false, {{{4, 0}, {4, 10}}, {{8, 0}, {8, 10}}}},
      {"-pi/2 crossed: its horizontal family too", {0, 0, 10, 10}, -kPi / 2, true, {v4, v8, v8, h6, h2}},
      {"0.5 degree: horizontal from the top",
       {0, 0, 10, 10},
       degrees(0.5),
       false,
       {{{0, 4.000152}, {10, 4.000152}}, {{0, 8.000305}, {10, 8.000305}}}},
      {"-0.5 degree: horizontal from the bottom",
       {0, 0, 10, 10},
       degrees(-0.5),
       false,
       {{{0, 5.999848}, {10, 5.999848}}, {{0, 1.999695}, {10, 1.999695}}}},
      {"90.5 degrees: vertical, the last twice",
       {0, 0, 10, 10},
       degrees(90.5),
       false,
       {{{4.000152, 10}, {4.000152, 0}}, {{8.000305, 10}, {8.000305, 0}}, {{8.000305, 10}, {8.000305, 0}}}},
      {"zero width", {5, 0, 5, 10}, kPi / 4, false, {{{5, 5.656854}, {5, 5.656854}}}},
      {"zero width crossed",
       {5, 0, 5, 10},
       kPi / 4,
       true,
       {{{5, 5.656854}, {5, 5.656854}}, {{5, 4.343146}, {5, 4.343146}}}},
      {"narrow box crossed: each family ends at its turn",
       {0, 0, 1, 10},
       kPi / 4,
       true,
       {{{0, 5.656854}, {1, 4.656854}}, {{0, 4.343146}, {1, 5.343146}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rectLines(c.box[0], c.box[1], c.box[2], c.box[3], c.angle, 4, 0, c.cross);
    EXPECT_TRUE(bufferIs(c.lines, kWorked));
  }
}

TEST_F(HatchLinesTest, AnglesBeyondAQuarterTurnWalkTheSameLinesTurnedByHalfTurns) {
  struct Case {
    double angle;
    double same;
    bool cross;
  };
  for (const Case& c : {Case{3 * kPi / 4, -kPi / 4, false}, Case{degrees(100), degrees(-80), false},
                        Case{degrees(-100), degrees(80), false}, Case{3 * kPi / 4, -kPi / 4, true},
                        Case{degrees(-100), degrees(80), true}, Case{degrees(280), degrees(-80), false}}) {
    SCOPED_TRACE(c.angle);
    const std::vector<Seg> expected = rectLines(0, 0, 30, 20, c.same, 3, 1, c.cross);
    ASSERT_FALSE(expected.empty());
    rectLines(0, 0, 30, 20, c.angle, 3, 1, c.cross);
    EXPECT_TRUE(bufferIs(expected, kAccumulatedTolerance));
  }
}

TEST_F(HatchLinesTest, SpacingAndGroupCounter) {
  doc->Nb_groupe = 7;
  setBuffer({{{1, 2}, {3, 4}}});
  Hachure_Rect(*doc, 0, 0, 10, 10, kPi / 4, 0, 4, true);
  Hachure_Rect(*doc, 0, 0, 10, 10, kPi / 4, -1, 4, true);
  Hachure_Oval(*doc, 0, 0, 10, 10, kPi / 4, 0, 4, true, addOval(0, 0, 10, 10));
  EXPECT_EQ(doc->Nb_groupe, 7);
  EXPECT_TRUE(bufferIs({{{1, 2}, {3, 4}}}, 0));
  // A positive space1 counts once a call, lines or none; what was in the
  // buffer stays in front.
  Hachure_Rect(*doc, 0, 0, 10, 10, kPi / 4, 4, 0, false);
  Hachure_Rect(*doc, 0, 0, 10, 10, kPi / 4, 40, 0, false);
  EXPECT_EQ(doc->Nb_groupe, 9);
  EXPECT_EQ(bufferSegments().size(), 5u);
  EXPECT_DOUBLE_EQ(bufferSegments()[0].s.x, 1);
}

TEST_F(HatchLinesTest, CallsThatCouldNotEndAppendNothing) {
  const double nan = std::nan("");
  const double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double box[4];
    double angle;
    double space1;
    double space2;
    std::size_t lines;  // with and without cross
  };
  const std::vector<Case> cases = {
      {"tiny spacing at huge coordinates", {1e15, 1e15, 1e15 + 10, 1e15 + 10}, kPi / 4, 1e-3, 0, 0},
      // Each family draws its first line, then its second spacing cannot
      // move a walker.
      {"tiny second spacing at huge coordinates", {1e15, 1e15, 1e15 + 10, 1e15 + 10}, kPi / 4, 4, 1e-9, 3},
      {"over a million lines", {0, 0, 1000, 1000}, kPi / 4, 1e-3, 0, 0},
      {"angle not a number", {0, 0, 10, 10}, nan, 4, 0, 0},
      {"infinite box", {0, 0, kInf, 10}, kPi / 4, 4, 0, 0},
      {"infinite second spacing", {0, 0, 10, 10}, kPi / 4, 4, kInf, 0},
      {"box upside down", {0, 10, 10, 0}, kPi / 4, 4, 0, 0},
      {"box right to left", {10, 0, 0, 10}, -kPi / 4, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setBuffer({});
    Hachure_Rect(*doc, c.box[0], c.box[1], c.box[2], c.box[3], c.angle, c.space1, c.space2, true);
    Hachure_Rect(*doc, c.box[0], c.box[1], c.box[2], c.box[3], c.angle, c.space1, c.space2, false);
    EXPECT_EQ(bufferSegments().size(), c.lines);
  }
  EXPECT_EQ(crashLocation(), "");
}

TEST_F(HatchLinesTest, OvalChords) {
  const Objet_Dessin& oval = addOval(0, 0, 10, 10);
  Hachure_Oval(*doc, 0, 0, 10, 10, kPi / 2, 4, 0, false, oval);
  EXPECT_TRUE(bufferIs({{{4, 0.101021}, {4, 9.898979}}, {{8, 1}, {8, 9}}}, kWorked));

  setBuffer({});
  Hachure_Oval(*doc, 0, 0, 10, 10, kPi / 4, 2, 0, false, oval);
  // The line 2 from the corner misses; the next five cross; the last ones
  // miss again.
  const std::vector<Seg> chords = bufferSegments();
  ASSERT_EQ(chords.size(), 5u);
  for (const Seg& c : chords) {
    for (const Point& p : {c.s, c.e}) EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 5, kAccumulatedTolerance);
    // The end of larger x first.
    EXPECT_GT(c.s.x, c.e.x);
  }
  // A box of zero width holds no ellipse.
  setBuffer({});
  const Objet_Dessin& flat = addOval(5, 0, 5, 10);
  Hachure_Oval(*doc, 5, 0, 5, 10, kPi / 4, 1, 0, true, flat);
  EXPECT_TRUE(bufferIs({}, 0));
}

// ---- the command ----

class HatchCommandTest : public FillCommandTest<EditTest> {
 protected:
  Objet_Polygon& addPolygon(const std::vector<Point>& vertices) {
    doc->Add_Polygon(vertices.front().x, vertices.front().y, 1, 7, 0, false);
    for (std::size_t i = 1; i < vertices.size(); ++i) doc->Add_PointToPolygon(vertices[i].x, vertices[i].y);
    return dynamic_cast<Objet_Polygon&>(lastObject());
  }
};

using filltest::kSlack;
using filltest::strictlyWithin;
using filltest::within;

// Hatching at 45 degrees every 5 passes over a spline with a point that
// is not a number (expectASplineNotANumberPassedOver).
TEST_F(HatchCommandTest, ASplineWithAPointThatIsNotANumberIsPassedOver) {
  expectASplineNotANumberPassedOver([&] { DoHachure(*doc, std::numbers::pi / 4, 5, 0, false); });
}

TEST_F(HatchCommandTest, AnEmptySelectionChangesNothing) {
  addRect(0, 0, 100, 100);
  doc->Nb_groupe = 3;
  DoHachure(*doc, kPi / 4, 10, 0, false);
  EXPECT_EQ(doc->Dim_Liste, 1);
  EXPECT_EQ(doc->Nb_groupe, 3);
  expectNothingSelected();
}

TEST_F(HatchCommandTest, ARectangleIsHatchedOverItsBoxOnTheActiveLayer) {
  addRect(0, 0, 100, 50);
  select({1});
  DoHachure(*doc, kPi / 4, 10, 0, true);
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(tag(2), "O_Texture");
  // Exactly the hatch of the box.
  setBuffer({});
  Hachure_Rect(*doc, 0, 0, 100, 50, kPi / 4, 10, 0, true);
  const std::vector<Seg> expected = bufferSegments();
  setBuffer({});
  EXPECT_EQ(segmentsText(segments(2)), segmentsText(expected));
  const auto& t = at<Objet_Texture>(2);
  EXPECT_EQ(t.CLine, 7);
  EXPECT_EQ(t.Num_Layer, 0);
  EXPECT_DOUBLE_EQ(t.Max_x, 100);
  EXPECT_DOUBLE_EQ(t.Max_y, 50);
  expectNothingSelected();
}

TEST_F(HatchCommandTest, FourLinesFormingASquareAreHatchedThroughATemporaryPolygon) {
  addLine(0, 0, 100, 0);
  addLine(100, 0, 100, 100);
  addLine(100, 100, 0, 100);
  addLine(0, 100, 0, 0);
  select({1, 2, 3, 4});
  DoHachure(*doc, kPi / 4, 10, 0, false);
  ASSERT_EQ(doc->Dim_Liste, 5);
  for (std::int64_t i = 1; i <= 4; ++i) EXPECT_EQ(tag(i), "O_Line");
  EXPECT_EQ(tag(5), "O_Texture");
  EXPECT_EQ(at<Objet_Line>(1).LPoints[1].x, 100);
  EXPECT_FALSE(segments(5).empty());
  EXPECT_TRUE(everywhere(5, [](const Point& p) { return within(p, 0, 0, 100, 100); }));
  expectNothingSelected();
}

TEST_F(HatchCommandTest, LinesThatFormNoOutlineLeaveNothing) {
  addLine(0, 0, 100, 0);
  addLine(0, 50, 100, 50);
  select({1, 2});
  DoHachure(*doc, kPi / 4, 10, 0, false);
  EXPECT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(tag(1), "O_Line");
  EXPECT_EQ(tag(2), "O_Line");
  expectNothingSelected();
}

TEST_F(HatchCommandTest, NestedShapesHatchOnlyTheOuterAroundTheInner) {
  addRect(0, 0, 100, 100);
  addRect(30, 30, 60, 60);
  addOval(40, 40, 50, 50);
  select({1, 2, 3});
  DoHachure(*doc, kPi / 6, 5, 0, true);
  ASSERT_EQ(doc->Dim_Liste, 4);
  EXPECT_EQ(tag(4), "O_Texture");
  EXPECT_TRUE(
      everywhere(4, [](const Point& p) { return within(p, 0, 0, 100, 100) && !strictlyWithin(p, 30, 30, 60, 60); }));
  expectNothingSelected();
}

// A hole touching the outer edge: the level lines run from that edge and
// start on the hole's side, the first crossing found there; they must still
// be cut up to the hole's far side. The same hole moved off the edge by 1
// leaves a stub of 1 on the edge.
TEST_F(HatchCommandTest, AHoleTouchingTheOuterEdgeIsCutOutOfTheHatch) {
  struct Case {
    const char* name;
    double holeLeft;
    std::vector<Seg> atHeights40To60;
  };
  const std::vector<Case> cases = {
      {"touching", 0, {{{30, 60}, {100, 60}}, {{30, 50}, {100, 50}}, {{30, 40}, {100, 40}}}},
      {"1 off the edge",
       1,
       {{{31, 60}, {100, 60}},
        {{31, 50}, {100, 50}},
        {{31, 40}, {100, 40}},
        {{1, 40}, {0, 40}},
        {{1, 50}, {0, 50}},
        {{1, 60}, {0, 60}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc = &newDocument();
    addRect(0, 0, 100, 100);
    addRect(c.holeLeft, 40, c.holeLeft + 30, 60);
    select({1, 2});
    DoHachure(*doc, 0, 10, 0, false);
    ASSERT_EQ(doc->Dim_Liste, 3);
    std::vector<Seg> middle;
    for (const Seg& g : segments(3))
      if (g.s.y >= 40 && g.s.y <= 60) middle.push_back(g);
    EXPECT_EQ(segmentsText(middle), segmentsText(c.atHeights40To60));
    expectNothingSelected();
  }
}

// A pie turned by four quarter turns is the pie it was, and is hatched as
// it was; so is a pie whose start angle was made beyond a turn.
TEST_F(HatchCommandTest, APieTurnedFourQuarterTurnsIsHatchedAsBefore) {
  const auto hatch = [&](double start, int turns) {
    doc = &newDocument();
    doc->Add_Arc(50, 50, 40, start, 90, 1, 7, 0, true);
    for (int i = 0; i < turns; ++i) {
      select({1});
      DoRotate(*doc, kPi / 2, false, false);
      doc->Liste_Objet[1]->Selected = false;
      doc->NbSelected = 0;
      doc->Liste_Selected.assign(1, 0);
    }
    select({1});
    DoHachure(*doc, kPi / 4, 5, 0, false);
    return doc->Dim_Liste == 2 ? segments(2) : std::vector<Seg>{};
  };
  const std::vector<Seg> expected = hatch(200, 0);
  ASSERT_FALSE(expected.empty());
  for (const auto& [start, turns] : {std::pair{200.0, 4}, std::pair{560.0, 0}, std::pair{-160.0, 0}}) {
    SCOPED_TRACE(start);
    const std::vector<Seg> actual = hatch(start, turns);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
      EXPECT_POINT_NEAR(actual[i].s, expected[i].s, kDegreeConversionTolerance);
      EXPECT_POINT_NEAR(actual[i].e, expected[i].e, kDegreeConversionTolerance);
    }
  }
}

// Level hatch lines over the pie about (152.3, 26.9) of radius 69 from 150
// degrees over 150: one meets the curve where its crossing comes out a few
// ulps off its height, and ends there like the others instead of running on
// to the hatched box.
TEST_F(HatchCommandTest, APieHatchedLevelKeepsEveryLineInside) {
  const filltest::Pie pie{152.3, 26.9, 69, 150, 150};
  doc->Add_Arc(pie.cx, pie.cy, pie.r, pie.start, pie.sweep, 1, 7, 0, true);
  select({1});
  DoHachure(*doc, 0, 5, 0, false);
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(segments(2).size(), 20u);
  EXPECT_TRUE(everywhere(2, [&](const Point& p) { return filltest::outside(p, pie) <= kSlack; }));
  expectNothingSelected();
}

// Rounded rectangles with narrow corners (diameters 1.647 along x and 26.787
// along y). At 45 degrees the lines cross the left and right sides, which
// must be upright; level, the first line runs a few ulps inside the top side
// and the last one along the bottom side: each lies on the outline between
// the corners, and is kept there as inside, from corner to corner. Every
// line ends at the outline instead of running on to the box grown by 5.
TEST_F(HatchCommandTest, RoundedRectanglesWithNarrowCornersAreHatchedInsideTheirOutline) {
  struct Case {
    const char* name;
    filltest::RoundedBox box;
    double angle;
    std::size_t lines;
  };
  const Case cases[] = {{"at 45 degrees", {1.39, 4.37, 90.39, 62.37, 1.647, 26.787}, kPi / 4, 21},
                        {"level", {1.76, 4.73, 99.76, 99.73, 1.647, 26.787}, 0, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc = &newDocument();
    doc->Add_RRect(c.box.x1, c.box.y1, c.box.x2, c.box.y2, c.box.d1, c.box.d2, 1, 7, 0, false);
    select({1});
    DoHachure(*doc, c.angle, 5, 0, false);
    ASSERT_EQ(doc->Dim_Liste, 2);
    EXPECT_EQ(segments(2).size(), c.lines);
    EXPECT_TRUE(everywhere(2, [&](const Point& p) { return filltest::outside(p, c.box) <= kSlack; }));
    expectNothingSelected();
  }
}

TEST_F(HatchCommandTest, OverlappingShapesAreHatchedOutsideEachOther) {
  addRect(0, 0, 60, 60);
  addRect(40, 40, 100, 100);
  select({1, 2});
  DoHachure(*doc, kPi / 4, 5, 0, false);
  ASSERT_EQ(doc->Dim_Liste, 4);
  // Shape-list order: the last selected first.
  EXPECT_TRUE(
      everywhere(3, [](const Point& p) { return within(p, 40, 40, 100, 100) && !strictlyWithin(p, 0, 0, 60, 60); }));
  EXPECT_TRUE(
      everywhere(4, [](const Point& p) { return within(p, 0, 0, 60, 60) && !strictlyWithin(p, 40, 40, 100, 100); }));
}

TEST_F(HatchCommandTest, IdenticalRectanglesContainEachOther) {
  addRect(0, 0, 100, 100);
  addRect(0, 0, 100, 100);
  select({1, 2});
  DoHachure(*doc, kPi / 4, 10, 0, false);
  EXPECT_EQ(doc->Dim_Liste, 2);
  expectNothingSelected();
}

TEST_F(HatchCommandTest, AnEllipseInARectanglesBoxCountsInside) {
  addRect(0, 0, 100, 50);
  addOval(0, 0, 100, 50);
  select({2, 1});
  DoHachure(*doc, kPi / 4, 5, 0, false);
  ASSERT_EQ(doc->Dim_Liste, 3);
  EXPECT_FALSE(segments(3).empty());
  EXPECT_TRUE(everywhere(3, [](const Point& p) {
    const double u = (p.x - 50) / 50, v = (p.y - 25) / 25;
    return within(p, 0, 0, 100, 50) && u * u + v * v >= 1 - kCrossingTolerance;
  }));
}

TEST_F(HatchCommandTest, DisjointShapesLaterSelectionPositionFirst) {
  addRect(0, 0, 50, 50);
  addOval(100, 0, 150, 50);
  select({1, 2});
  DoHachure(*doc, kPi / 3, 4, 2, false);
  ASSERT_EQ(doc->Dim_Liste, 4);
  EXPECT_GE(at<Objet_Texture>(3).Min_x, 100);
  EXPECT_LE(at<Objet_Texture>(4).Max_x, 50);
  expectNothingSelected();
}

TEST_F(HatchCommandTest, ARoundedRectangleIsHatchedInsideItsOutline) {
  doc->Add_RRect(0, 0, 100, 100, 40, 40, 1, 7, 0, false);
  select({1});
  DoHachure(*doc, kPi / 4, 3, 0, true);
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(tag(1), "O_RRect");
  EXPECT_EQ(tag(2), "O_Texture");
  EXPECT_FALSE(segments(2).empty());
  // Corners rounded with radius 20: nothing in the corner beyond the arc.
  EXPECT_TRUE(everywhere(2, [](const Point& p) {
    const double cx = p.x < 20 ? 20 : p.x > 80 ? 80 : p.x;
    const double cy = p.y < 20 ? 20 : p.y > 80 ? 80 : p.y;
    return std::hypot(p.x - cx, p.y - cy) <= 20 + kCrossingTolerance;
  }));
  expectNothingSelected();
}

TEST_F(HatchCommandTest, PolygonsSplinesAndArcsAreClippedToTheirOutline) {
  addPolygon({{0, 0}, {100, 0}, {0, 100}, {0, 0}});
  auto spline = std::make_unique<Objet_Spline>();
  spline->LPoints = {{200, 0}, {300, 50}, {200, 100}, {200, 0}};
  spline->Min_Max();
  const Objet_Spline& curve = append(std::move(spline));
  addArc(450, 50, 50, 0, 90);
  select({3, 2, 1});
  DoHachure(*doc, 0.3, 4, 0, true);
  ASSERT_EQ(doc->Dim_Liste, 6);
  // The polygon (the last selected) first, then the spline, then the arc.
  EXPECT_TRUE(everywhere(
      4, [](const Point& p) { return p.x >= -kSlack && p.y >= -kSlack && p.x + p.y <= 100 + kCrossingTolerance; }));
  EXPECT_TRUE(
      everywhere(5, [&](const Point& p) { return within(p, curve.Min_x, curve.Min_y, curve.Max_x, curve.Max_y); }));
  EXPECT_TRUE(everywhere(6, [](const Point& p) { return within(p, 450, 50, 500, 100); }));
  expectNothingSelected();
}

// The command reckons its clipping calls (a line against an edge of the
// outline it is clipped to or cut out of) before it clips anything, and
// past 10,000,000 stops there. At 45 degrees every 10, a box 800,000 across
// holds about 113,000 lines: against a rounded rectangle's 149 edges, or
// cut by a polygon of 149 vertices, too many; the same 80,000 across, or a
// plain rectangle 100,000 across (14,000 lines of one edge each), are
// hatched.
TEST_F(HatchCommandTest, ACommandOverTheCallCapStopsBeforeClippingAnything) {
  const auto roundedRect = [&](double side) { doc->Add_RRect(0, 0, side, side, 20, 20, 1, 7, 0, false); };
  const auto polygonHole = [&](double side) {
    std::vector<Point> ring;
    for (int k = 0; k < 149; ++k)
      ring.push_back({side / 2 + 100 * std::cos(2 * kPi * k / 149), side / 2 + 100 * std::sin(2 * kPi * k / 149)});
    addPolygon(ring);
  };
  struct Case {
    const char* name;
    std::function<void()> make;
    std::int64_t shapes, textures;
  };
  const std::vector<Case> cases = {
      {"a rounded rectangle 800,000 across", [&] { roundedRect(800000); }, 1, 0},
      {"a rounded rectangle 80,000 across", [&] { roundedRect(80000); }, 1, 1},
      {"a rectangle 800,000 across around a polygon of 149 vertices",
       [&] {
         addRect(0, 0, 800000, 800000);
         polygonHole(800000);
       },
       2, 0},
      {"a rectangle 100,000 across", [&] { addRect(0, 0, 100000, 100000); }, 1, 1},
      {"a small rectangle beside a rounded rectangle 800,000 across",
       [&] {
         addRect(-100, -100, -50, -50);
         roundedRect(800000);
       },
       2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc = &newDocument();
    c.make();
    for (std::int64_t i = 1; i <= c.shapes; ++i) select({i});
    const std::int64_t groups = doc->Nb_groupe;
    DoHachure(*doc, kPi / 4, 10, 0, false);
    ASSERT_EQ(doc->Dim_Liste, c.shapes + c.textures);
    for (std::int64_t i = 1; i <= c.shapes; ++i) EXPECT_NE(tag(i), "O_Texture");
    // Stopped, the command has not even begun a hatch.
    if (c.textures == 0) {
      EXPECT_EQ(doc->Nb_groupe, groups);
    }
    expectNothingSelected();
  }
}

TEST_F(HatchCommandTest, TheActiveLayerAndItsColour) {
  doc->New_Layer();
  doc->Tab_Layers[1].Fl_Color = true;
  doc->Tab_Layers[1].Couleur = 12;
  addRect(0, 0, 50, 50);  // on layer 0
  doc->Actif_Layer = 1;
  doc->Echelle = 2.5;
  select({1});
  DoHachure(*doc, kPi / 4, 10, 0, false);
  const auto& t = at<Objet_Texture>(2);
  EXPECT_EQ(t.Num_Layer, 1);
  EXPECT_EQ(t.CLine, 12);
  EXPECT_DOUBLE_EQ(t.Ech_Obj, 2.5);
  EXPECT_FALSE(t.IsGrouped);
}

TEST_F(HatchCommandTest, AGroupedPolygonIsClippedAgainstItselfAlone) {
  addRect(200, 200, 300, 300);
  addPolygon({{0, 0}, {100, 0}, {0, 100}, {0, 0}});
  for (std::int64_t i : {1, 2}) {
    doc->Liste_Objet[i]->IsGrouped = true;
    doc->Liste_Objet[i]->Num_Group = {4};
  }
  select({2});
  DoHachure(*doc, kPi / 4, 5, 0, true);
  ASSERT_EQ(doc->Dim_Liste, 3);
  EXPECT_FALSE(segments(3).empty());
  EXPECT_TRUE(everywhere(
      3, [](const Point& p) { return p.x >= -kSlack && p.y >= -kSlack && p.x + p.y <= 100 + kCrossingTolerance; }));
  expectNothingSelected();
}

TEST_F(HatchCommandTest, OtherObjectsTakeNoPartAndNoSpacingMakesNothing) {
  addRect(0, 0, 100, 100);
  doc->Add_String("texte", 10, 10, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  addLine(0, 0, 100, 0);
  addLine(100, 0, 100, 100);
  select({1, 2, 3, 4});
  DoHachure(*doc, kPi / 4, 0, 0, false);
  EXPECT_EQ(doc->Dim_Liste, 4);
  expectNothingSelected();
  select({1, 2});
  DoHachure(*doc, kPi / 4, 10, 0, false);
  ASSERT_EQ(doc->Dim_Liste, 5);
  EXPECT_EQ(tag(5), "O_Texture");
  expectNothingSelected();
}

}  // namespace
