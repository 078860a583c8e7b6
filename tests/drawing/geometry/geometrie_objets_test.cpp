// The geometry routines that read drawing objects: stored bounding box and
// defining points. Drawing units, y growing downwards; arc angles in degrees
// turning clockwise on the page.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/objet_dessin.hpp"
#include "support/program_test.hpp"
#include "support/tolerances.hpp"

namespace {

using namespace geometrie_const;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// A plain object that the helpers below can hand back by value.
struct Shape : Objet_Dessin {};

Shape withBox(double minX, double minY, double maxX, double maxY) {
  Shape o;
  o.Min_x = minX;
  o.Min_y = minY;
  o.Max_x = maxX;
  o.Max_y = maxY;
  return o;
}

// An object with the given points and their own bounding box.
Shape withPoints(std::vector<Point> pts) {
  Shape o;
  o.LPoints = std::move(pts);
  if (!o.LPoints.empty()) {
    o.Min_x = o.Max_x = o.LPoints[0].x;
    o.Min_y = o.Max_y = o.LPoints[0].y;
    for (const Point& p : o.LPoints) {
      o.Min_x = std::min(o.Min_x, p.x);
      o.Max_x = std::max(o.Max_x, p.x);
      o.Min_y = std::min(o.Min_y, p.y);
      o.Max_y = std::max(o.Max_y, p.y);
    }
  }
  return o;
}

// An arc object: centre, radius, start angle and signed sweep in degrees.
Shape arc(double cx, double cy, double r, double start, double sweep) {
  Shape o;
  o.LPoints = {{cx, cy}, {r, start}, {sweep, 0}};
  return o;
}

// The point at distance r from (cx, cy) in the direction of deg degrees.
Point polar(double cx, double cy, double r, double deg) {
  return {cx + r * std::cos(deg / 180 * pi), cy + r * std::sin(deg / 180 * pi)};
}

class ObjectGeometryTest : public testsupport::ProgramTest {
 protected:
  // Exactly one crash report, naming the error kind and the location.
  void expectCrash(const std::string& kind, const std::string& location) {
    ASSERT_EQ(hb->messageBoxes.size(), 1u);
    EXPECT_EQ(hb->messageBoxes[0].message, Error_Crash::BoxText(kind, location));
    EXPECT_TRUE(hb->quitRequested);
  }
  void expectNoCrash() { EXPECT_TRUE(hb->messageBoxes.empty()); }
};

TEST_F(ObjectGeometryTest, PointInBoundingBox) {
  Shape o = withBox(0, 0, 10, 20);
  EXPECT_TRUE(Point_In_Rect(Point{5, 5}, o));
  EXPECT_TRUE(Point_In_Rect(Point{10, 20}, o));  // the border is inside
  EXPECT_TRUE(Point_In_Rect(0, 7, o));
  EXPECT_FALSE(Point_In_Rect(Point{10.001, 5}, o));
  EXPECT_FALSE(Point_In_Rect(5, -0.001, o));
  // NaN holds no bound.
  EXPECT_FALSE(Point_In_Rect(Point{NaN, 5}, o));
  EXPECT_FALSE(Point_In_Rect(5, NaN, o));
  // A reversed stored box contains nothing; the box is read, not recomputed.
  Shape reversed = withBox(10, 0, 0, 20);
  reversed.LPoints = {{0, 0}, {10, 20}};
  EXPECT_FALSE(Point_In_Rect(Point{5, 5}, reversed));
  EXPECT_FALSE(Point_In_Rect(5, 5, reversed));
  expectNoCrash();
}

TEST_F(ObjectGeometryTest, PointInInscribedEllipse) {
  Shape o = withBox(0, 0, 10, 20);
  for (Point p : {Point{5, 0}, Point{10, 10}, Point{5, 20}, Point{0, 10}, Point{5, 10}})
    EXPECT_TRUE(Point_In_Oval(p, o)) << p.x << ", " << p.y;  // the mid-side points have s = 1
  for (Point p : {Point{0, 0}, Point{10, 0}, Point{10, 20}, Point{0, 20}, Point{9, 3}})
    EXPECT_FALSE(Point_In_Oval(p, o)) << p.x << ", " << p.y;
  // A flat box contains no point, not even its centre (0 / 0 is NaN).
  EXPECT_FALSE(Point_In_Oval(Point{5, 5}, withBox(5, 0, 5, 10)));
  EXPECT_FALSE(Point_In_Oval(Point{5, 5}, withBox(0, 5, 10, 5)));
  EXPECT_FALSE(Point_In_Oval(Point{NaN, 10}, o));
}

TEST_F(ObjectGeometryTest, PointOnLineObject) {
  Shape line = withPoints({{0, 0}, {4, 3}});
  EXPECT_FALSE(Point_In_Line(2, 2, line, 0.4));  // exactly 0.4 away: strictly nearer is needed
  EXPECT_TRUE(Point_In_Line(2, 2, line, 0.41));
  EXPECT_FALSE(Point_In_Line(8, 6, line, 100));  // on the extension, outside the box
  // The box is the object's stored one, not one computed from the ends.
  line.Max_x = 8;
  line.Max_y = 6;
  EXPECT_TRUE(Point_In_Line(8, 6, line, 0.01));
  // Ends with equal x: everything in the box is on the line.
  Shape vertical = withPoints({{3, 0}, {3, 10}});
  vertical.Min_x = 0;
  vertical.Max_x = 6;
  EXPECT_TRUE(Point_In_Line(5, 5, vertical, 0));
  EXPECT_FALSE(Point_In_Line(7, 5, vertical, 100));
  expectNoCrash();
}

TEST_F(ObjectGeometryTest, LineObjectWithOnePointCrashes) {
  Shape line = withBox(0, 0, 10, 10);
  line.LPoints = {{0, 0}};
  EXPECT_FALSE(Point_In_Line(5, 5, line, 1));
  expectCrash("OutOfBoundsException", "Geometrie:Point_In_Line");
}

TEST_F(ObjectGeometryTest, ArcRadiusSlack) {
  // Direction 0 lies in the arc from 0 degrees sweeping 90.
  Shape a = arc(100, 100, 50, 0, 90);
  EXPECT_TRUE(Point_In_Arc(Point{150 + 0.0000005, 100}, a));
  EXPECT_FALSE(Point_In_Arc(Point{150 + 0.000002, 100}, a));
  EXPECT_TRUE(Point_In_Arc(150 + 0.0000005, 100, a));
  EXPECT_FALSE(Point_In_Arc(150 + 0.000002, 100, a));
  EXPECT_TRUE(Point_In_Arc(100, 150, a));  // straight down the page: 90 degrees
  EXPECT_FALSE(Point_In_Arc(100, 50, a));  // straight up: 270 degrees
  EXPECT_FALSE(Point_In_Arc(NaN, 100, a));
  EXPECT_FALSE(Point_In_Arc(Point{100, NaN}, a));
  expectNoCrash();
}

TEST_F(ObjectGeometryTest, ArcSectorCentreAndFullTurn) {
  // The centre has direction 0.
  EXPECT_FALSE(Point_In_Arc(Point{100, 100}, arc(100, 100, 50, 90, 90)));
  EXPECT_TRUE(Point_In_Arc(Point{100, 100}, arc(100, 100, 50, 0, 90)));
  Shape full = arc(0, 0, 10, 0, 360);
  for (int deg = 0; deg < 360; deg += 15) EXPECT_TRUE(Point_In_Arc(polar(0, 0, 9.5, deg), full)) << deg;
  EXPECT_FALSE(Point_In_Arc(polar(0, 0, 10.5, 45), full));
  // From 270 sweeping 90: the closing ray at 0 degrees is not reached.
  Shape quarter = arc(0, 0, 10, 270, 90);
  EXPECT_FALSE(Point_In_Arc(5, 0, quarter));
  EXPECT_TRUE(Point_In_Arc(polar(0, 0, 5, 300), quarter));
}

TEST_F(ObjectGeometryTest, ArcSectorAcrossZero) {
  for (const Objet_Dessin& a : {arc(0, 0, 10, 350, 20), arc(0, 0, 10, 10, -20)}) {
    for (double deg : {355.0, 0.0, 5.0}) {
      EXPECT_TRUE(Point_In_Arc(polar(0, 0, 5, deg), a)) << deg;
      Point p = polar(0, 0, 5, deg);
      EXPECT_TRUE(Point_In_Arc(p.x, p.y, a)) << deg;
    }
    for (double deg : {345.0, 15.0, 180.0}) EXPECT_FALSE(Point_In_Arc(polar(0, 0, 5, deg), a)) << deg;
  }
}

// A start angle kept from many turns, or below -360, names the same sector
// as its value within one turn.
TEST_F(ObjectGeometryTest, ArcSectorFromAnyStartAngle) {
  struct Case {
    const char* name;
    double start, sweep;
    std::vector<double> inside, outside;  // directions, degrees
  };
  const std::vector<Case> cases = {
      {"from -330 over 60: 30 to 90", -330, 60, {35, 60, 85}, {315, 0, 25, 95, 200}},
      {"from 560 over 90: 200 to 290", 560, 90, {205, 250, 285}, {0, 90, 150, 195, 300}},
      {"from 1100 back 30: 350 to 20", 1100, -30, {355, 0, 15}, {340, 25, 180}},
      {"from -700 back 40: 340 to 20", -700, -40, {345, 0, 15}, {300, 25, 180}},
      {"from 800 over 720: the whole disc", 800, 720, {0, 90, 181, 359}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shape a = arc(0, 0, 10, c.start, c.sweep);
    for (double deg : c.inside) EXPECT_TRUE(Point_In_Arc(polar(0, 0, 5, deg), a)) << deg;
    for (double deg : c.outside) EXPECT_FALSE(Point_In_Arc(polar(0, 0, 5, deg), a)) << deg;
  }
}

TEST_F(ObjectGeometryTest, ArcWithTwoPointsCrashes) {
  Objet_Dessin a;
  a.LPoints = {{0, 0}, {10, 0}};
  EXPECT_FALSE(Point_In_Arc(1, 1, a));
  expectCrash("OutOfBoundsException", "Geometrie:Point_In_Arc");
}

TEST_F(ObjectGeometryTest, LineObjectsIntersection) {
  EXPECT_TRUE(Intersection_Ligne_Ligne(withPoints({{0, 0}, {10, 10}}), withPoints({{0, 10}, {10, 0}})));
  EXPECT_EQ(Geometrie().CX1, 5);
  EXPECT_EQ(Geometrie().CY1, 5);
  // Ends 1e-6 apart in x make a line a hair off upright, met where it is,
  // at x = 5.5e-7 / (1 - 1e-8), rounded as values of that size are.
  EXPECT_TRUE(Intersection_Ligne_Ligne(withPoints({{0, 0}, {1e-6, 10}}), withPoints({{-5, 5}, {5, 6}})));
  EXPECT_NEAR(Geometrie().CX1, 5.5e-7 / (1 - 1e-8), testsupport::kRoundingTolerance * 1e-6);
  EXPECT_NEAR(Geometrie().CY1, 5.5 + 5.5e-8 / (1 - 1e-8), testsupport::kRoundingTolerance);
  // Parallel segments meet only at an exactly shared end.
  EXPECT_TRUE(Intersection_Ligne_Ligne(withPoints({{0, 0}, {10, 0}}), withPoints({{10, 0}, {20, 0}})));
  EXPECT_EQ(Geometrie().CX1, 10);
  Geometrie().CX1 = -1;
  Geometrie().CY1 = -1;
  EXPECT_FALSE(
      Intersection_Ligne_Ligne(withPoints({{0, 0}, {10, 10}}), withPoints({{10 + 5e-8, 10 + 5e-8}, {20, 20}})));
  EXPECT_EQ(Geometrie().CX1, -1);
  EXPECT_EQ(Geometrie().CY1, -1);
  expectNoCrash();
}

TEST_F(ObjectGeometryTest, LineObjectWithOnePointCannotIntersect) {
  Geometrie().CX1 = 7;
  Geometrie().CY1 = 8;
  Objet_Dessin one;
  one.LPoints = {{1, 1}};
  EXPECT_FALSE(Intersection_Ligne_Ligne(one, withPoints({{0, 0}, {5, 5}})));
  expectCrash("OutOfBoundsException", "Geometrie:Intersection_Ligne_Ligne");
  EXPECT_EQ(Geometrie().CX1, 7);
  EXPECT_EQ(Geometrie().CY1, 8);
}

TEST_F(ObjectGeometryTest, PolygonTableAndInsideTest) {
  Shape triangle = withPoints({{0, 0}, {10, 0}, {10, 20}, {0, 0}});
  Construc_TabEquaDroite(triangle);
  const TabEquaDroite& tab = Geometrie().Tab_EquaDroite;
  ASSERT_EQ(tab.ubound(), 3);
  EXPECT_EQ(tab[1], (EquationDroite{0, 0, true}));
  EXPECT_EQ(tab[2], (EquationDroite{10, 0, false}));
  EXPECT_EQ(tab[3], (EquationDroite{2, 0, true}));
  EXPECT_TRUE(Point_In_Polygon(8, 10, triangle));
  EXPECT_FALSE(Point_In_Polygon(2, 10, triangle));
  // Open square: closed by the edge back to the first vertex.
  Shape square = withPoints({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  Construc_TabEquaDroite(square);
  EXPECT_TRUE(Point_In_Polygon(5, 5, square));
  EXPECT_TRUE(Point_In_Polygon(1, 5, square));
  EXPECT_FALSE(Point_In_Polygon(11, 5, square));
  // A single vertex has no edge.
  Shape one = withPoints({{3, 3}});
  Construc_TabEquaDroite(one);
  EXPECT_FALSE(Point_In_Polygon(3, 3, one));
  expectNoCrash();
}

TEST_F(ObjectGeometryTest, PolygonWithoutVerticesCrashes) {
  Objet_Dessin none;
  none.LPoints.clear();
  Construc_TabEquaDroite(none);
  EXPECT_EQ(Geometrie().Tab_EquaDroite.ubound(), -1);
  EXPECT_FALSE(Point_In_Polygon(0, 0, none));
  expectCrash("OutOfBoundsException", "Geometrie:Point_In_Polygon");
}

TEST_F(ObjectGeometryTest, PolygonWithATableTooShortCrashes) {
  Shape square = withPoints({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  Construc_TabEquaDroite(withPoints({{0, 0}, {10, 0}}));
  EXPECT_FALSE(Point_In_Polygon(5, 5, square));
  expectCrash("OutOfBoundsException", "Geometrie:Point_In_Polygon");
}

TEST_F(ObjectGeometryTest, SplineBoxPreTest) {
  // A spline whose curve is a diamond; its stored box is the curve's.
  std::vector<Point> curve{{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}};
  Shape spline = withBox(0, 0, 10, 10);
  spline.LPoints = {{0, 0}, {99, 99}, {-5, 40}};  // control points play no part
  Construc_TabEquaDroite(curve);
  EXPECT_TRUE(Point_In_Spline(5, 5, spline, curve));
  EXPECT_TRUE(Point_In_Spline(2, 5, spline, curve));
  EXPECT_FALSE(Point_In_Spline(1, 1, spline, curve));
  // On the box's border the pre-test passes and the count decides.
  EXPECT_FALSE(Point_In_Spline(0, 0, spline, curve));
  // Outside the box by a hair: false without reading the curve or the table.
  resetGeometrie();
  Geometrie().Tab_EquaDroite.redim(-1);
  Geometrie().CX1 = 3;
  Geometrie().CY1 = 4;
  EXPECT_FALSE(Point_In_Spline(10.000001, 5, spline, curve));
  EXPECT_FALSE(Point_In_Spline(5, -1e-9, spline, {}));
  EXPECT_EQ(Geometrie().CX1, 3);
  EXPECT_EQ(Geometrie().CY1, 4);
  expectNoCrash();
}

TEST_F(ObjectGeometryTest, SplineAgreesWithPolygonOverItsCurve) {
  std::vector<Point> curve{{0, 0}, {4, 0}, {4, 6}, {6, 6}, {6, 0}, {10, 0}, {10, 10}, {0, 10}};
  Shape spline = withPoints(curve);
  spline.LPoints = {{1, 1}, {2, 2}, {3, 3}};
  Shape polygon = withPoints(curve);
  for (double x = 0; x <= 10; x += 0.5) {
    for (double y = 0; y <= 10; y += 0.5) {
      Construc_TabEquaDroite(curve);
      Geometrie().CX1 = Geometrie().CY1 = 0;
      bool s = Point_In_Spline(x, y, spline, curve);
      double sx = Geometrie().CX1, sy = Geometrie().CY1;
      Construc_TabEquaDroite(polygon);
      Geometrie().CX1 = Geometrie().CY1 = 0;
      bool p = Point_In_Polygon(x, y, polygon);
      EXPECT_EQ(s, p) << x << ", " << y;
      EXPECT_EQ(sx, Geometrie().CX1) << x << ", " << y;
      EXPECT_EQ(sy, Geometrie().CY1) << x << ", " << y;
    }
  }
}

TEST_F(ObjectGeometryTest, SplineWithoutCurveCrashesUnderThePolygonLocation) {
  Shape spline = withBox(0, 0, 10, 10);
  Construc_TabEquaDroite(std::vector<Point>{});
  EXPECT_FALSE(Point_In_Spline(5, 5, spline, {}));
  expectCrash("OutOfBoundsException", "Geometrie:Point_In_Polygon");
}

}  // namespace
