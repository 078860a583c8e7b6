// Where a line crosses a rectangle, an ellipse and an arc with its radii.
#include "drawing/edit/line_crossings.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "edit_fixture.hpp"
#include "support/point_assertions.hpp"

namespace {

using testsupport::kCrossingTolerance;

struct Line {
  Point p1;
  Point p2;
};

void setRegisters(const Line& line) {
  GeometrieState& g = Geometrie();
  g.CX1 = line.p1.x;
  g.CY1 = line.p1.y;
  g.CX2 = line.p2.x;
  g.CY2 = line.p2.y;
}

Point first() { return {Geometrie().CX1, Geometrie().CY1}; }
Point second() { return {Geometrie().CX2, Geometrie().CY2}; }

// A box answer: the result and, on a hit, the two register pairs; on a miss
// the registers must still hold the line.
struct BoxCase {
  const char* name;
  Line line;
  bool found;
  Point c1;
  Point c2;
};

class CrossingsTest : public EditTest {
 protected:
  void expectBoxCase(const BoxCase& c, bool (*routine)(WDessin&, const Objet_Dessin&), const Objet_Dessin& shape) {
    SCOPED_TRACE(c.name);
    setRegisters(c.line);
    EXPECT_EQ(routine(*doc, shape), c.found);
    EXPECT_POINT_NEAR(first(), c.found ? c.c1 : c.line.p1, kCrossingTolerance);
    EXPECT_POINT_NEAR(second(), c.found ? c.c2 : c.line.p2, kCrossingTolerance);
  }
};

TEST_F(CrossingsTest, RectangleCrossingsComeInTestOrderLeftRightTopBottom) {
  const Objet_Dessin& rect = addRect(0, 0, 100, 50);
  const BoxCase cases[] = {
      {"horizontal", {{-10, 25}, {110, 25}}, true, {0, 25}, {100, 25}},
      {"top then bottom", {{20, -10}, {80, 60}}, true, {200.0 / 7, 0}, {500.0 / 7, 50}},
      {"diagonal through a corner", {{-5, -5}, {5, 5}}, true, {0, 0}, {50, 50}},
      // Entering at the corner (0, 50): the bottom test meets the corner
      // again and must not replace (50, 0).
      {"entering through a corner", {{0, 50}, {100, -50}}, true, {0, 50}, {50, 0}},
      {"leaving through a corner", {{0, 0}, {100, 25}}, true, {0, 0}, {100, 25}},
      {"touching only a corner", {{90, -10}, {110, 10}}, true, {100, 0}, {100, 0}},
      {"below the box", {{-10, 60}, {110, 60}}, false, {}, {}},
      // A vertical line keeps its x registers and gets the top and bottom.
      {"vertical on the right side", {{100, -7}, {100, 99}}, true, {100, 0}, {100, 50}},
      {"vertical just outside", {{100.5, -7}, {100.5, 99}}, false, {}, {}},
      // The level line (-120, 30)-(180, 30) turned a quarter turn: upright
      // but for rounding, it meets the top and the bottom at x = 30.
      {"upright but for rounding", {{29.999999999999972, -120}, {30.000000000000011, 180}}, true, {30, 0}, {30, 50}},
  };
  for (const BoxCase& c : cases) expectBoxCase(c, Intersection_Ligne_Rect, rect);
}

TEST_F(CrossingsTest, RoundedRectangleCrossesAsItsBox) {
  doc->Add_RRect(0, 0, 100, 50, 30, 20, 1, 7, 0, false);
  setRegisters({{20, -10}, {80, 60}});
  ASSERT_TRUE(Intersection_Ligne_Rect(*doc, lastObject()));
  EXPECT_POINT_NEAR(first(), (Point{200.0 / 7, 0}), kCrossingTolerance);
  EXPECT_POINT_NEAR(second(), (Point{500.0 / 7, 50}), kCrossingTolerance);
}

TEST_F(CrossingsTest, EllipseCrossingsRightHandFirstUpperFirstWhenVertical) {
  const Objet_Dessin& oval = addOval(0, 0, 100, 50);
  const BoxCase cases[] = {
      {"horizontal", {{-10, 25}, {110, 25}}, true, {100, 25}, {0, 25}},
      {"horizontal given right to left", {{110, 25}, {-10, 25}}, true, {100, 25}, {0, 25}},
      {"tangent at the top", {{-10, 0}, {110, 0}}, false, {}, {}},
      {"missing", {{-10, 60}, {110, 60}}, false, {}, {}},
      {"vertical through the centre", {{50, 70}, {50, 80}}, true, {50, 0}, {50, 50}},
      {"vertical tangent", {{0, 70}, {0, 80}}, true, {0, 25}, {0, 25}},
      {"vertical outside", {{-1, 70}, {-1, 80}}, false, {}, {}},
  };
  for (const BoxCase& c : cases) expectBoxCase(c, Intersection_Ligne_Oval, oval);
}

TEST_F(CrossingsTest, FlatEllipseIsNeverCrossed) {
  const Objet_Dessin* flats[] = {&addOval(0, 25, 100, 25), &addOval(50, 0, 50, 50)};
  const BoxCase cases[] = {
      {"along it", {{-10, 25}, {110, 25}}, false, {}, {}},
      {"across it", {{-10, -10}, {110, 60}}, false, {}, {}},
      {"vertical", {{50, -10}, {50, 60}}, false, {}, {}},
  };
  for (const Objet_Dessin* flat : flats)
    for (const BoxCase& c : cases) expectBoxCase(c, Intersection_Ligne_Oval, *flat);
}

struct ArcCase {
  const char* name;
  double start;
  double sweep;
  Line line;
  bool withRadii;
  std::vector<Point> crossings;
};

TEST_F(CrossingsTest, ArcCrossingsCurveFirstThenStartRadiusThenEndRadius) {
  const double h = std::sqrt(50.0);  // 10 / sqrt(2)
  const double s20 = 10 * std::sin(20 * std::numbers::pi / 180);
  const double c20 = 10 * std::cos(20 * std::numbers::pi / 180);
  const double t10 = 5 * std::tan(10 * std::numbers::pi / 180);
  const ArcCase cases[] = {
      // Through the centre: it meets both radii there, and both are kept.
      {"diagonal with radii", 0, 90, {{-5, -5}, {5, 5}}, true, {{h, h}, {0, 0}, {0, 0}}},
      {"diagonal without radii", 0, 90, {{-5, -5}, {5, 5}}, false, {{h, h}}},
      // Parallel to the start radius; the end radius is met beyond the given points.
      {"horizontal", 0, 90, {{2, 1}, {3, 1}}, true, {{std::sqrt(99.0), 1}, {0, 1}}},
      {"meeting the start radius' line beyond the arc", 0, 90, {{21, 1}, {22, 2}}, true, {}},
      {"tangent", 0, 90, {{-20, 10}, {20, 10}}, false, {}},
      {"missing", 0, 90, {{-20, 20}, {20, 20}}, false, {}},
      {"only the second circle point on the arc", 90, 90, {{-20, 5}, {20, 5}}, false, {{-std::sqrt(75.0), 5}}},
      {"range wrapping across 0 degrees", 300, 90, {{-20, s20}, {20, s20}}, false, {{c20, s20}}},
      {"negative sweep", 30, -60, {{-20, s20}, {20, s20}}, false, {{c20, s20}}},
      // x = 5 lies left of the arc's box: only the radii are met.
      {"vertical outside the arc's box", -10, 20, {{5, -0.5}, {5, 0.5}}, true, {{5, -t10}, {5, t10}}},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Objet_Dessin& arc = addArc(0, 0, 10, c.start, c.sweep);
    setRegisters(c.line);
    const std::int64_t last = Intersection_Ligne_Arc(*doc, arc, c.withRadii);
    EXPECT_EQ(last, static_cast<std::int64_t>(c.crossings.size()) - 1);
    ASSERT_EQ(doc->Pts_Sol.size(), c.crossings.size());
    for (std::size_t i = 0; i < c.crossings.size(); ++i)
      EXPECT_POINT_NEAR(doc->Pts_Sol[i], c.crossings[i], kCrossingTolerance);
  }
}

TEST_F(CrossingsTest, ArcLeavesTheCirclePointsInTheRegisters) {
  const Objet_Dessin& arc = addArc(0, 0, 10, 0, 90);
  const double h = std::sqrt(50.0);
  setRegisters({{-5, -5}, {5, 5}});
  Intersection_Ligne_Arc(*doc, arc, false);
  EXPECT_POINT_NEAR(first(), (Point{h, h}), kCrossingTolerance);
  EXPECT_POINT_NEAR(second(), (Point{-h, -h}), kCrossingTolerance);

  // With the radii the first pair holds the last radius meeting point.
  setRegisters({{-5, -5}, {5, 5}});
  Intersection_Ligne_Arc(*doc, arc, true);
  EXPECT_POINT_NEAR(first(), (Point{0, 0}), kCrossingTolerance);
  EXPECT_POINT_NEAR(second(), (Point{-h, -h}), kCrossingTolerance);

  // A line missing the circle leaves the caller's points.
  setRegisters({{-20, 20}, {20, 20}});
  EXPECT_EQ(Intersection_Ligne_Arc(*doc, arc, false), -1);
  EXPECT_POINT_NEAR(first(), (Point{-20, 20}), 0);
  EXPECT_POINT_NEAR(second(), (Point{20, 20}), 0);
}

// A steep line over a large circle: about (1500000, -700000) of radius
// 1,000,000 from -90 degrees over 180, and the line through (1795201,
// 800000) and (1795194, -2200000), 7 across for 3,000,000 down. Its
// crossings, worked out from a slope of 428,571, come out 1.27 units beyond
// the radius (and 1.33 along the line), far past the sector test's 1e-6:
// they are on the arc all the same, 72.83 degrees either side of 0.
TEST_F(CrossingsTest, ASteepLinesCrossingsThatRoundingPutsBeyondTheCircleAreOnTheArc) {
  // How far the slope form's rounding puts these crossings, with room.
  constexpr double kSteepLineRounding = 2;
  const Objet_Dessin& arc = addArc(1500000, -700000, 1000000, -90, 180);
  setRegisters({{1795201, 800000}, {1795194, -2200000}});
  ASSERT_EQ(Intersection_Ligne_Arc(*doc, arc, false), 1);
  EXPECT_POINT_NEAR(doc->Pts_Sol[0], (Point{1795199.72935, 255435.56548}), kSteepLineRounding);
  EXPECT_POINT_NEAR(doc->Pts_Sol[1], (Point{1795195.27065, -1655436.94307}), kSteepLineRounding);
  // Turned so that its crossings fall outside the sweep, it meets no arc.
  const Objet_Dessin& other = addArc(1500000, -700000, 1000000, 90, 180);
  setRegisters({{1795201, 800000}, {1795194, -2200000}});
  EXPECT_EQ(Intersection_Ligne_Arc(*doc, other, false), -1);
}

TEST_F(CrossingsTest, ZoomToleranceIsThreeDevicePixels) {
  EXPECT_EQ(ZoomTolerance(*doc), 3);
  doc->Coef_Zoom = 2;
  EXPECT_EQ(ZoomTolerance(*doc), 1.5);
}

TEST_F(CrossingsTest, ShapeWithoutItsPointsIsReportedToTheCrashHandler) {
  Objet_Dessin& arc = addArc(0, 0, 10, 0, 90);
  arc.LPoints.resize(2);
  setRegisters({{-5, -5}, {5, 5}});
  EXPECT_EQ(Intersection_Ligne_Arc(*doc, arc, true), 0);
  EXPECT_EQ(crashLocation(), "WDessin:Intersection_Ligne_Arc");
  Objet_Dessin& rect = addRect(0, 0, 100, 50);
  rect.LPoints.clear();
  EXPECT_FALSE(Intersection_Ligne_Rect(*doc, rect));
  EXPECT_EQ(crashLocation(), "WDessin:Intersection_Ligne_Rect");
}

}  // namespace
