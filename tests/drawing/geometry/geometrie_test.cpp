// Distances, direction angles, angular intervals and the point tests on
// plain coordinates. Drawing units, y growing downwards.
#include "drawing/geometry/geometrie.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/program_test.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kRoundingTolerance;

using namespace geometrie_const;
const double NaN = std::numeric_limits<double>::quiet_NaN();

class GeometrieTest : public testsupport::StateOnlyTest {};

TEST_F(GeometrieTest, DistanceOfPoints) {
  EXPECT_EQ(Distance(2, 3, 2, 3), 0.0);
  EXPECT_EQ(Distance(0, 0, 3, 4), 5.0);
  EXPECT_EQ(Distance(3, 4, 0, 0), 5.0);
  EXPECT_EQ(Distance(Point{0, 0}, Point{3, 4}), 5.0);
  EXPECT_EQ(Distance(Point{-1, 7}, Point{-1, 7}), 0.0);
}

TEST_F(GeometrieTest, DirectionAngleFromOrigin) {
  struct Case {
    double x, y, expected;
  };
  // Axes come out exact; y grows downwards, so (0, 1) is straight down the page.
  const Case exact[] = {{1, 0, 0}, {0, 1, pi_2}, {-1, 0, pi}, {0, -1, pi3_2}, {0, 0, 0}, {1, 1, std::atan(1.0)}};
  for (const Case& c : exact) EXPECT_EQ(Angle2Pt(0, 0, c.x, c.y), c.expected) << c.x << ", " << c.y;
  EXPECT_DOUBLE_EQ(Angle2Pt(0, 0, 1, 1), pi / 4);
  EXPECT_DOUBLE_EQ(Angle2Pt(0, 0, 1, -1), 7 * pi / 4);
  EXPECT_DOUBLE_EQ(Angle2Pt(0, 0, -1, 1), 3 * pi / 4);
  EXPECT_DOUBLE_EQ(Angle2Pt(0, 0, -1, -1), 5 * pi / 4);
  // The direction is measured from the first point to the second.
  EXPECT_EQ(Angle2Pt(5, 5, 5, 9), pi_2);
  EXPECT_EQ(Angle2Pt(Point{5, 5}, Point{5, 1}), pi3_2);
  EXPECT_EQ(Angle2Pt(Point{5, 5}, Point{1, 5}), pi);
}

TEST_F(GeometrieTest, DirectionAngleStaysInRange) {
  for (int i = 0; i < 360; ++i) {
    double t = i * pi / 180;
    double a = Angle2Pt(0, 0, std::cos(t), std::sin(t));
    EXPECT_GE(a, 0.0);
    EXPECT_LE(a, pi2);
    EXPECT_NEAR(a, t, kRoundingTolerance) << i;
  }
}

TEST_F(GeometrieTest, AngleInInterval) {
  struct Case {
    double a, b, c, tol;
    bool expected;
  };
  const Case cases[] = {
      {1, 2, 0.5, 0, true},      // the bounds may come in either order
      {0.5, 0.5, 0.5, 0, true},  // a one-point interval holds its point
      {0.50001, 0.5, 0.5, 0, false},
      {0.49999, 0.5, 0.5, 0, false},
      {0.55, 0.5, 0.5, 0.1, true},  // tol widens both ends
      {0.39, 0.5, 0.5, 0.1, false},
      {6.2, -0.2, 0.5, 0, true},  // wrap below 0
      {0.3, -0.2, 0.5, 0, true},
      {5.9, -0.2, 0.5, 0, false},
      {0.1, 6.0, 6.5, 0, true},  // wrap above 2*pi
      {6.1, 6.0, 6.5, 0, true},
      {0.3, 6.0, 6.5, 0, false},
      {0, pi3_2, pi2, 0, false},  // 0 counts as 2*pi only when the interval wraps past it
      {pi2, pi3_2, pi2, 0, true},
      {0, 0, 0, 0, true},
      // Both bounds below 0: the interval one turn up, not everything from
      // its lower bound to 2*pi.
      {5.5, -5.76, -4.71, 0, false},
      {1, -5.76, -4.71, 0, true},
      {0, -pi2, -pi3_2, 0, true},
      {pi, -pi2, -pi3_2, 0, false},
      // Bounds more than a turn away come back by whole turns.
      {3.5, 4 * pi + 3, 4 * pi + 4, 0, true},
      {1, 4 * pi + 3, 4 * pi + 4, 0, false},
      {0.2, 2 * pi2 - 0.5, 2 * pi2 + 0.5, 0, true},
      {6, -3 * pi2 - 0.5, -3 * pi2 + 0.5, 0, true},
      {3, -3 * pi2 - 0.5, -3 * pi2 + 0.5, 0, false},
      {3, 9 * pi2, 9 * pi2 + 7, 0, true},  // more than a turn
  };
  for (const Case& c : cases)
    EXPECT_EQ(Angle_In_Two_Other(c.a, c.b, c.c, c.tol), c.expected) << c.a << " in " << c.b << ".." << c.c;
}

TEST_F(GeometrieTest, PointInRectangleFromTwoCorners) {
  EXPECT_TRUE(Test_PtInRect(5, 5, 0, 0, 10, 10));
  EXPECT_TRUE(Test_PtInRect(10, 0, 0, 0, 10, 10));  // corner
  EXPECT_TRUE(Test_PtInRect(0, 7, 0, 0, 10, 10));   // edge
  EXPECT_FALSE(Test_PtInRect(10.0001, 5, 0, 0, 10, 10));
  EXPECT_FALSE(Test_PtInRect(5, -0.0001, 0, 0, 10, 10));
  // The corners are not reordered: a reversed box holds nothing.
  EXPECT_FALSE(Test_PtInRect(5, 5, 10, 0, 0, 10));
  EXPECT_FALSE(Test_PtInRect(5, 5, 0, 10, 10, 0));
  // NaN breaks no bound, so it passes.
  EXPECT_TRUE(Test_PtInRect(NaN, 5, 0, 0, 10, 10));
  EXPECT_TRUE(Test_PtInRect(5, NaN, 0, 0, 10, 10));
}

TEST_F(GeometrieTest, PointOnSegmentWithinTolerance) {
  // (2, 2) lies exactly 0.4 from the line through (0, 0) and (4, 3): strictly nearer is needed.
  EXPECT_FALSE(Point_In_Line(2, 2, 0, 0, 4, 3, 0.4));
  EXPECT_TRUE(Point_In_Line(2, 2, 0, 0, 4, 3, 0.41));
  // On the line's extension beyond an end: outside the segment's box whatever tol.
  EXPECT_FALSE(Point_In_Line(8, 6, 0, 0, 4, 3, 100));
  EXPECT_FALSE(Point_In_Line(-4, -3, 0, 0, 4, 3, 100));
  // Horizontal segment: only the exact y passes the box, then inside for any tol > 0.
  EXPECT_TRUE(Point_In_Line(3, 5, 0, 5, 10, 5, 1e-12));
  EXPECT_FALSE(Point_In_Line(3, 5, 0, 5, 10, 5, 0));
  EXPECT_FALSE(Point_In_Line(3, 5.0000001, 0, 5, 10, 5, 1));
  // Vertical segment: every point of it is inside, even with tol 0; nothing else is.
  EXPECT_TRUE(Point_In_Line(2, 7, 2, 0, 2, 10, 0));
  EXPECT_FALSE(Point_In_Line(2.0000001, 7, 2, 0, 2, 10, 1));
  EXPECT_FALSE(Point_In_Line(2, 10.5, 2, 0, 2, 10, 1));
  // Zero length: its own end point only.
  EXPECT_TRUE(Point_In_Line(4, 4, 4, 4, 4, 4, 0));
  EXPECT_FALSE(Point_In_Line(4, 4.1, 4, 4, 4, 4, 1));
  // The ends may come in either order.
  EXPECT_TRUE(Point_In_Line(2, 2, 4, 3, 0, 0, 0.41));
  // NaN passes the box step, then fails the distance step.
  EXPECT_FALSE(Point_In_Line(NaN, 2, 0, 0, 4, 3, 1));
  EXPECT_TRUE(Point_In_Line(NaN, 2, 3, 0, 3, 4, 1));  // vertical: the box step decides
}

}  // namespace
