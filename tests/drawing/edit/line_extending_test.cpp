// Extending or trimming a line to meet another object.
#include "drawing/edit/line_extending.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "drawing/edit/selection_transforms.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "trim_cases.hpp"

namespace {

using namespace trimcases;

class LineExtendingTest : public LineTrimmingTest {
 protected:
  std::int64_t addPolygon(const std::vector<Point>& points) {
    doc->Add_Polygon(points.front().x, points.front().y, 1, 7, 0, false);
    for (std::size_t i = 1; i < points.size(); ++i) doc->Add_PointToPolygon(points[i].x, points[i].y);
    return doc->Dim_Liste;
  }
  ::testing::AssertionResult lineIs(std::int64_t index, const Piece& expected) {
    const Objet_Dessin& o = *doc->Liste_Objet.at(static_cast<std::size_t>(index));
    const Piece actual = piece(index);
    if (!samePoint(actual.a, expected.a) || !samePoint(actual.b, expected.b))
      return ::testing::AssertionFailure()
             << "line " << index << " is " << piecesText({actual}) << ", expected " << piecesText({expected});
    if (o.Min_x != std::min(actual.a.x, actual.b.x) || o.Max_y != std::max(actual.a.y, actual.b.y))
      return ::testing::AssertionFailure() << "line " << index << " keeps an old box";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(LineExtendingTest, TwoCrossingLinesBothEndWhereTheyMeet) {
  const std::int64_t line = addLine({{0, 0}, {10, 10}});
  const std::int64_t other = addLine({{0, 10}, {10, 0}});
  // (8, 2) lies on the other line's part from M to its end, on its carrier
  // and within three units of M in x and in y.
  ProlongAndCutLines(*doc, 2, 2, 8, 2, line, other);
  EXPECT_TRUE(lineIs(other, {{5, 5}, {10, 0}}));
  EXPECT_TRUE(lineIs(line, {{0, 0}, {5, 5}}));

  // M beyond the line's end: the end moves out whatever the first click.
  for (const Point click : {Point{2, 2}, Point{3, 3.5}, Point{50, 50}}) {
    doc = &newDocument();
    const std::int64_t shortLine = addLine({{0, 0}, {4, 4}});
    const std::int64_t target = addLine({{0, 10}, {10, 0}});
    ProlongAndCutLines(*doc, click.x, click.y, 8, 2, shortLine, target);
    EXPECT_TRUE(lineIs(shortLine, {{0, 0}, {5, 5}}));
  }
}

TEST_F(LineExtendingTest, TheSecondClickChoosesTheRectangleSide) {
  for (const auto& [click, end] : {std::pair{Point{11, 2}, Point{10, 5}}, std::pair{Point{19, 8}, Point{20, 5}}}) {
    doc = &newDocument();
    const std::int64_t line = addLine({{0, 5}, {4, 5}});
    addRect(10, 0, 20, 10);
    ProlongAndCutLines(*doc, 2, 5, click.x, click.y, line, 2);
    EXPECT_TRUE(lineIs(line, {{0, 5}, end}));
  }
  doc = &newDocument();
  const std::int64_t line = addLine({{0, 5}, {4, 5}});
  addOval(10, 0, 20, 10);
  ProlongAndCutLines(*doc, 2, 5, 19, 5, line, 2);
  EXPECT_TRUE(lineIs(line, {{0, 5}, {20, 5}}));
}

// A click beside a level line still chooses its part, within three device
// pixels: 3 units at zoom 1, 1.5 at zoom 2.
TEST_F(LineExtendingTest, AClickBesideALevelLineChoosesItsPart) {
  struct Case {
    double zoom;
    Point click;
    Piece after;
  };
  const std::vector<Case> cases{
      {1, {2, 6}, {{0, 5}, {5, 5}}},  {1, {2, 7}, {{0, 5}, {5, 5}}},  {2, {2, 6}, {{0, 5}, {5, 5}}},
      {2, {2, 7}, {{5, 5}, {10, 5}}}, {1, {8, 6}, {{5, 5}, {10, 5}}}, {1, {9, 5}, {{5, 5}, {10, 5}}},
  };
  for (const Case& c : cases) {
    doc = &newDocument();
    doc->Coef_Zoom = c.zoom;
    const std::int64_t line = addLine({{0, 5}, {10, 5}});
    const std::int64_t upright = addLine({{5, 0}, {5, 10}});
    ProlongAndCutLines(*doc, c.click.x, c.click.y, 4, 1, line, upright);
    EXPECT_TRUE(lineIs(line, c.after)) << "zoom " << c.zoom << " click " << pointText(c.click);
    EXPECT_TRUE(lineIs(upright, {{5, 0}, {5, 5}}));
  }
}

TEST_F(LineExtendingTest, TheClickedPolygonEdgeIsMet) {
  const std::vector<Point> square{{10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 0}};
  struct Case {
    Point click;
    Piece after;
  };
  const std::vector<Case> cases{
      {{20, 6}, {{0, 5}, {20, 5}}}, {{21, 6}, {{0, 5}, {20, 5}}},  // beside an upright edge, within 3
      {{10, 3}, {{0, 5}, {10, 5}}}, {{15, 0}, {{0, 5}, {4, 5}}},   // a level edge, parallel to the line
      {{15, 5}, {{0, 5}, {4, 5}}},                                 // no edge under the click
  };
  for (const Case& c : cases) {
    doc = &newDocument();
    const std::int64_t line = addLine({{0, 5}, {4, 5}});
    const std::int64_t polygon = addPolygon(square);
    ProlongAndCutLines(*doc, 2, 5, c.click.x, c.click.y, line, polygon);
    EXPECT_TRUE(lineIs(line, c.after)) << pointText(c.click);
  }
  // An upright line below the square, the click just beside its level
  // bottom edge.
  doc = &newDocument();
  const std::int64_t upright = addLine({{15, 20}, {15, 14}});
  const std::int64_t polygon = addPolygon(square);
  ProlongAndCutLines(*doc, 15, 17, 15, 11, upright, polygon);
  EXPECT_TRUE(lineIs(upright, {{15, 20}, {15, 10}}));
}

// The level line (-120, 30)-(180, 30) turned a quarter turn by the rotate
// command, upright but for rounding, meets the clicked side of the
// rectangle (-20, -20)-(80, 80) at y = 80 and the clicked side of the
// triangle (-60, -20) (80, -20) (10, 90) at y = 58.57, both on the line: it
// is cut there, and the part under the first click, near its lower end,
// stays. A meeting point judged off the line would carry that end to it
// instead.
TEST_F(LineExtendingTest, ALineTurnedAQuarterTurnIsCutWhereItMeetsARectangleOrAPolygonEdge) {
  const Point side{30, -20 + 110.0 * 50 / 70};
  struct Case {
    const char* name;
    bool rectangle;
    Point click;  // on the rectangle's bottom side or the triangle's right side
    Point meeting;
  };
  const std::vector<Case> cases{
      {"rectangle", true, {50, 80}, {30, 80}},
      {"triangle", false, {45, 35}, side},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc = &newDocument();
    const std::int64_t line = addLine({{-120, 30}, {180, 30}});
    select({line});
    DoRotate(*doc, std::numbers::pi / 2, false, true);
    const Piece turned = piece(line);
    ASSERT_NE(turned.a.x, turned.b.x);
    const std::int64_t target = c.rectangle ? (addRect(-20, -20, 80, 80), doc->Dim_Liste)
                                            : addPolygon({{-60, -20}, {80, -20}, {10, 90}, {-60, -20}});
    ProlongAndCutLines(*doc, 30, 150, c.click.x, c.click.y, line, target);
    EXPECT_TRUE(lineIs(line, {c.meeting, turned.b}));
  }
}

// Centre (0, 0), radius 10, 0 to 90 degrees. y = -x + 12 meets the arc at
// x = 6 +- sqrt 14; y = 5 meets it at (sqrt 75, 5) and the circle off the
// arc at (-sqrt 75, 5).
TEST_F(LineExtendingTest, TheArcCrossingNearerTheSecondClickIsMet) {
  const double s = std::sqrt(14.0);
  struct Case {
    Piece line;
    Point click;
    Piece after;
  };
  const std::vector<Case> cases{
      {{{20, -8}, {16, -4}}, {3, 9}, {{20, -8}, {6 - s, 6 + s}}},
      {{{20, -8}, {16, -4}}, {9, 3}, {{20, -8}, {6 + s, 6 - s}}},
      {{{-20, 5}, {-15, 5}}, {-8, 5}, {{-20, 5}, {std::sqrt(75.0), 5}}},
      {{{-20, -20}, {-15, -20}}, {0, 0}, {{-20, -20}, {-15, -20}}},
  };
  for (const Case& c : cases) {
    doc = &newDocument();
    const std::int64_t line = addLine(c.line);
    addArc(0, 0, 10, 0, 90);
    ProlongAndCutLines(*doc, 0, 0, c.click.x, c.click.y, line, 2);
    EXPECT_TRUE(lineIs(line, c.after)) << pointText(c.click);
  }
}

TEST_F(LineExtendingTest, NothingChangesWithoutAMeetingPoint) {
  const std::int64_t line = addLine({{0, 0}, {10, 0}});
  const std::int64_t parallel = addLine({{0, 5}, {10, 5}});
  doc->Add_String("Semelle", 20, 40, 12, 0, false, false, false, 0, 7, "Helvetica", false, 0);
  const std::int64_t text = doc->Dim_Liste;
  doc->Add_Spline(0, 20, 10, 30, 1, 7, 0, false);
  const std::int64_t spline = doc->Dim_Liste;
  const std::int64_t rect = doc->Dim_Liste + 1;
  addRect(20, -5, 30, 5);
  for (std::int64_t target : {parallel, text, spline}) ProlongAndCutLines(*doc, 2, 0, 5, 5, line, target);
  ProlongAndCutLines(*doc, 25, 0, 5, 0, rect, line);
  EXPECT_TRUE(lineIs(line, {{0, 0}, {10, 0}}));
  EXPECT_TRUE(lineIs(parallel, {{0, 5}, {10, 5}}));
  EXPECT_EQ(doc->Dim_Liste, rect);

  // Parallel lines meet at a shared end; each click on its own line keeps it.
  const std::int64_t next = addLine({{10, 0}, {20, 0}});
  ProlongAndCutLines(*doc, 5, 0, 15, 0, line, next);
  EXPECT_TRUE(lineIs(line, {{0, 0}, {10, 0}}));
  EXPECT_TRUE(lineIs(next, {{10, 0}, {20, 0}}));
}

TEST_F(LineExtendingTest, RuntimeErrorsGoToTheCrashHandlerUnderItsName) {
  const std::int64_t line = addLine({{0, 0}, {10, 0}});
  ProlongAndCutLines(*doc, 0, 0, 0, 0, line, 7);
  EXPECT_EQ(crashLocation(), "WDessin:ProlongAndCutLines");
  EXPECT_TRUE(lineIs(line, {{0, 0}, {10, 0}}));
}

}  // namespace
