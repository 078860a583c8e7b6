// Whole objects inside rectangles, ovals, arc sectors, polygons and splines,
// judged by their characteristic points.
#include "drawing/objects/objet_in_region.hpp"

#include <optional>
#include <ostream>
#include <vector>

#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_picture.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "objets_fixture.hpp"

namespace {

using RegionTest = ObjectsTest;

template <class Box>
Box shape(double x1, double y1, double x2, double y2) {
  Box b;
  b.LPoints = {{x1, y1}, {x2, y2}};
  b.Min_Max();
  return b;
}

Objet_Arc arc(double cx, double cy, double r, double start, double sweep) {
  Objet_Arc a;
  a.LPoints = {{cx, cy}, {r, start}, {sweep, 0}};
  a.Min_Max();
  return a;
}

Objet_Polygon polygon(std::vector<Point> vertices) {
  Objet_Polygon p;
  p.LPoints = std::move(vertices);
  p.Min_Max();
  return p;
}

// A U open at the top: the arms x 0–30 and 70–100, the notch x 30–70 down
// to y 60, the base y 60–100.
Objet_Polygon uShape() {
  return polygon({{0, 0}, {30, 0}, {30, 60}, {70, 60}, {70, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
}

std::vector<std::optional<EquationDroite>> table() {
  const TabEquaDroite& t = Geometrie().Tab_EquaDroite;
  std::vector<std::optional<EquationDroite>> out;
  for (std::int64_t i = 0; i <= t.ubound(); ++i) out.push_back(t.holds(i) ? std::optional(t[i]) : std::nullopt);
  return out;
}

}  // namespace

TEST_F(RegionTest, TwoCornerObjectsAreJudgedByTheirStoredCornersOnly) {
  const auto region = shape<Objet_Rect>(0, 0, 100, 100);
  // The corner (5, 95) lies outside the inscribed ellipse; the stored ones do not.
  const auto rect = shape<Objet_Rect>(5, 45, 55, 95);
  EXPECT_TRUE(Objet_In_Oval(rect, region));
  EXPECT_TRUE(Objet_In_Rect(rect, region));
}

TEST_F(RegionTest, ABoxShapeIsInsideItsOwnBoxButAnOvalNotInsideItsOwnEllipse) {
  const auto rect = shape<Objet_Rect>(10, 20, 60, 90);
  const auto oval = shape<Objet_Oval>(10, 20, 60, 90);
  const auto rrect = shape<Objet_RRect>(10, 20, 60, 90);
  const auto picture = shape<Objet_Picture>(10, 20, 60, 90);
  for (const Objet_Dessin* o : std::initializer_list<const Objet_Dessin*>{&rect, &oval, &rrect, &picture})
    EXPECT_TRUE(Objet_In_Rect(*o, *o)) << typeTag(o->Type());
  EXPECT_FALSE(Objet_In_Oval(oval, oval));
}

TEST_F(RegionTest, AnArcIsJudgedByItsWholeCircleInTheBoxAndOvalTests) {
  const auto region = shape<Objet_Rect>(0, 0, 100, 100);
  // Every point of the quarter lies in the box, but (-40, 10) and (10, -40) do not.
  EXPECT_FALSE(Objet_In_Rect(arc(10, 10, 50, 0, 90), region));
  // The circle touching all four sides: bounds included.
  EXPECT_TRUE(Objet_In_Rect(arc(50, 50, 50, 0, 10), region));
  // In the oval test the diagonal points, 1.4142135 short of exact, sit a
  // hair outside the ellipse that the circle fills, so only a smaller one fits.
  EXPECT_FALSE(Objet_In_Oval(arc(50, 50, 50, 0, 10), region));
  EXPECT_TRUE(Objet_In_Oval(arc(50, 50, 49.9, 0, 10), region));
  EXPECT_FALSE(Objet_In_Oval(arc(60, 50, 45, 0, 10), region));
}

TEST_F(RegionTest, TheArcTestJudgesOtherObjectsByTheirPointsEvenInAConcaveSector) {
  const auto pie = arc(0, 0, 100, 0, 270);
  Objet_Line l = line(-10, -50, 50, 10);  // its midpoint (20, -20) lies in the missing quarter
  EXPECT_TRUE(Objet_In_Arc(l, pie));
  EXPECT_FALSE(Objet_In_Arc(line(-10, -50, 50, -10), pie));
}

struct ArcInArcCase {
  double regionRadius;
  double cx, cy, radius, start, sweep;
  bool inside;
  const char* why;
};

void PrintTo(const ArcInArcCase& c, std::ostream* os) { *os << c.why; }

class ArcInArcTest : public RegionTest, public ::testing::WithParamInterface<ArcInArcCase> {};

TEST_P(ArcInArcTest, CentreEndsAndTheCirclePointsInItsOwnSector) {
  const ArcInArcCase& c = GetParam();
  EXPECT_EQ(Objet_In_Arc(arc(c.cx, c.cy, c.radius, c.start, c.sweep), arc(0, 0, c.regionRadius, 0, 90)), c.inside)
      << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcInArcTest,
                         ::testing::Values(
                             // Its 45° point, about (71.71, 71.71), lies 101.41 from the region's
                             // centre, but past r 22.673 the diagonal points fail the arc's own sector.
                             ArcInArcCase{101.2, 1, 1, 100, 0, 90, true, "large radius: diagonal points not tested"},
                             ArcInArcCase{21.2, 1, 1, 20, 0, 90, false,
                                          "small radius: the 45 degree point is tested and lies out"},
                             ArcInArcCase{101.2, 20, 20, 5, 180, 90, true, "a small arc well inside"},
                             // The curve lies in the quarter, the centre (-5, 50) does not.
                             ArcInArcCase{101.2, -5, 50, 30, -60, 120, false, "centre outside the sector"}));

TEST_F(RegionTest, EmptyPointListsAreInsideEveryRegion) {
  Objet_Polygon emptyPolygon;
  emptyPolygon.LPoints.clear();
  Objet_Spline neverSampled;  // control points far out, curve never sampled
  neverSampled.LPoints = {{-500, -500}, {900, 900}, {900, 900}};
  const auto farAway = shape<Objet_Rect>(1000, 1000, 1001, 1001);
  const auto square = polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  for (const Objet_Dessin* o : std::initializer_list<const Objet_Dessin*>{&emptyPolygon, &neverSampled}) {
    EXPECT_TRUE(Objet_In_Rect(*o, farAway));
    EXPECT_TRUE(Objet_In_Oval(*o, farAway));
    EXPECT_TRUE(Objet_In_Arc(*o, arc(0, 0, 1, 0, 10)));
    EXPECT_TRUE(Objet_In_Polygon(*o, square));
  }
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(RegionTest, ASplineIsJudgedByItsCurveNotItsControlPoints) {
  Objet_Spline s;
  s.LPoints = {{0, 0}, {10, 100}, {20, 100}, {30, 0}};
  s.Min_Max();
  // Between the two middle control points the curve swells to about y 115.
  ASSERT_GT(s.Max_y, 110);
  EXPECT_FALSE(Objet_In_Rect(s, shape<Objet_Rect>(0, 0, 30, 100)));
  EXPECT_TRUE(Objet_In_Rect(s, shape<Objet_Rect>(0, 0, 30, s.Max_y)));
}

TEST_F(RegionTest, AnArcWithoutItsRadiusGoesToTheCrashHandler) {
  Objet_Arc withoutRadius;
  withoutRadius.LPoints = {{0, 0}};
  EXPECT_FALSE(Objet_In_Rect(withoutRadius, shape<Objet_Rect>(-10, -10, 10, 10)));
  EXPECT_TRUE(crashed("OutOfBoundsException", "Geometrie:Objet_In_Rect"));
}

// ---- polygon and spline regions ----

TEST_F(RegionTest, ALineAcrossTheNotchOfAConcavePolygonIsInside) {
  const Objet_Polygon u = uShape();
  EXPECT_TRUE(Objet_In_Polygon(line(15, 20, 85, 20), u));
  EXPECT_FALSE(Objet_In_Polygon(line(15, 20, 50, 20), u));  // its second end lies in the notch
}

TEST_F(RegionTest, AnArcIsJudgedByTheFourExtremePointsOfItsCircle) {
  const auto square = polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  // The quarter from (60, 10) to (10, 60) lies inside; (-40, 10) does not.
  EXPECT_FALSE(Objet_In_Polygon(arc(10, 10, 50, 0, 90), square));
  // A square with a wedge cut in from its lower right corner to (45, 45):
  // the centre (50, 50) lies in the wedge, the extreme points (20, 50),
  // (80, 50), (50, 20) and (50, 80) do not.
  const auto notched = polygon({{0, 0}, {100, 0}, {100, 90}, {45, 45}, {90, 100}, {0, 100}, {0, 0}});
  Construc_TabEquaDroite(notched);
  ASSERT_FALSE(Point_In_Polygon(50, 50, notched));
  EXPECT_TRUE(Objet_In_Polygon(arc(50, 50, 30, 0, 90), notched));
}

TEST_F(RegionTest, AFirstPointOutsideEndsTheTestAfterOnePointTest) {
  const auto square = polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  // The ray from an outside point, cast away from the centre, meets no edge
  // and writes no crossing; that of the inside point (50, 50) crosses the
  // right side at (100, 50).
  Geometrie().CX1 = -777;
  EXPECT_FALSE(Objet_In_Polygon(line(150, 50, 50, 50), square));
  EXPECT_EQ(Geometrie().CX1, -777);
  EXPECT_FALSE(Objet_In_Polygon(line(50, 50, 150, 50), square));
  EXPECT_EQ(Geometrie().CX1, 100);
}

TEST_F(RegionTest, TheEdgeTableIsLeftHoldingTheRegion) {
  const Objet_Polygon u = uShape();
  Construc_TabEquaDroite(u);
  const auto edgesOfU = table();
  Construc_TabEquaDroite(polygon({{0, 0}, {5, 5}}));
  EXPECT_FALSE(Objet_In_Polygon(line(500, 500, 600, 600), u));
  EXPECT_EQ(table(), edgesOfU);
  // A direct test against the same region needs no new build.
  EXPECT_TRUE(Point_In_Polygon(15, 20, u));
  EXPECT_FALSE(Point_In_Polygon(50, 20, u));
}

TEST_F(RegionTest, APolygonTestGivenAnotherRegionCrashesAndLeavesTheTable) {
  const Objet_Polygon u = uShape();
  Construc_TabEquaDroite(u);
  const auto edgesOfU = table();
  EXPECT_FALSE(Objet_In_Polygon(line(1, 1, 2, 2), shape<Objet_Rect>(0, 0, 100, 100)));
  EXPECT_TRUE(crashed("IllegalCastException", "Geometrie:Objet_In_Polygon"));
  EXPECT_EQ(table(), edgesOfU);
}

TEST_F(RegionTest, SplineRegion) {
  Objet_Spline loop;
  loop.LPoints = {{0, 50}, {50, 0}, {100, 50}, {50, 100}, {0, 50}};
  loop.Min_Max();
  EXPECT_TRUE(Objet_In_Spline(line(40, 40, 60, 60), loop));
  EXPECT_FALSE(Objet_In_Spline(line(40, 40, 60, 300), loop));  // the far end lies outside the curve's box
  EXPECT_FALSE(Objet_In_Spline(line(2, 2, 50, 50), loop));     // in the box, outside the curve
  Construc_TabEquaDroite(loop);
  const auto edgesOfLoop = table();
  Construc_TabEquaDroite(uShape());
  Objet_In_Spline(line(40, 40, 60, 60), loop);
  EXPECT_EQ(table(), edgesOfLoop);
  EXPECT_TRUE(hb->messageBoxes.empty());
}
