// Line intersections, nearest point, point equality, rotation and the
// segment box test. Every meeting point comes back in Geometrie().CX1, CY1.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "support/point_assertions.hpp"
#include "support/program_test.hpp"

namespace {

using namespace geometrie_const;

class IntersectionTest : public testsupport::StateOnlyTest {
 protected:
  // Marks the point result so that a call that must not write it shows.
  void mark() {
    Geometrie().CX1 = -111;
    Geometrie().CY1 = -222;
  }
  bool untouched() const { return Geometrie().CX1 == -111 && Geometrie().CY1 == -222; }
  double cx() const { return Geometrie().CX1; }
  double cy() const { return Geometrie().CY1; }
  Point point() const { return {cx(), cy()}; }
};

TEST_F(IntersectionTest, CrossingSegments) {
  EXPECT_TRUE(Intersection_Ligne_Ligne(0, 0, 10, 10, 0, 10, 10, 0));
  EXPECT_EQ(cx(), 5);
  EXPECT_EQ(cy(), 5);
  // The lines meet even where the segments do not reach each other.
  EXPECT_TRUE(Intersection_Ligne_Ligne(0, 0, 1, 1, 5, 0, 6, -1));
  EXPECT_EQ(cx(), 2.5);
  EXPECT_EQ(cy(), 2.5);
}

TEST_F(IntersectionTest, VerticalLines) {
  // Line 1 vertical at x = 3 against y = 2x.
  EXPECT_TRUE(Intersection_Ligne_Ligne(3, 0, 3, 10, 0, 0, 1, 2));
  EXPECT_EQ(cx(), 3);
  EXPECT_EQ(cy(), 6);
  // Line 2 vertical.
  EXPECT_TRUE(Intersection_Ligne_Ligne(0, 0, 1, 2, 3, 0, 3, 10));
  EXPECT_EQ(cx(), 3);
  EXPECT_EQ(cy(), 6);
  // A horizontal second line gives its own y exactly, free of slope * x + b.
  EXPECT_TRUE(Intersection_Ligne_Ligne(0.1, 0.3, 0.7, 1.9, -5, 0.3, 5, 0.3));
  EXPECT_EQ(cy(), 0.3);
  // Ends 1e-7 apart in x make a line a hair off upright, met where it is:
  // at x = 5.5e-8 / (1 - 1e-9), rounded as values of that size are, not at
  // its first end's x.
  EXPECT_TRUE(Intersection_Ligne_Ligne(0, 0, 1e-7, 10, -5, 5, 5, 6));
  EXPECT_NEAR(cx(), 5.5e-8 / (1 - 1e-9), testsupport::kRoundingTolerance * 1e-7);
  EXPECT_NEAR(cy(), 5.5 + 5.5e-9 / (1 - 1e-9), testsupport::kRoundingTolerance);
  // The level line (-120, 30)-(180, 30) turned a quarter turn by the rotate
  // command, upright but for rounding, meets a level line at x = 30.
  EXPECT_TRUE(Intersection_Ligne_Ligne(29.999999999999972, -120, 30.000000000000011, 180, -50, 40, 50, 40));
  EXPECT_NEAR(cx(), 30, testsupport::kRoundingTolerance);
  EXPECT_EQ(cy(), 40);
}

TEST_F(IntersectionTest, ParallelLines) {
  mark();
  EXPECT_FALSE(Intersection_Ligne_Ligne(0, 0, 10, 0, 0, 5, 10, 5));
  EXPECT_TRUE(untouched());
  // Collinear segments meeting end to end give the shared end.
  EXPECT_TRUE(Intersection_Ligne_Ligne(0, 0, 10, 0, 10, 0, 20, 0));
  EXPECT_EQ(cx(), 10);
  EXPECT_EQ(cy(), 0);
  // Overlapping without a shared end: no meeting point.
  mark();
  EXPECT_FALSE(Intersection_Ligne_Ligne(0, 0, 10, 0, 5, 0, 20, 0));
  EXPECT_TRUE(untouched());
  // Two vertical segments meeting end to end.
  EXPECT_TRUE(Intersection_Ligne_Ligne(4, 0, 4, 5, 4, 5, 4, 9));
  EXPECT_EQ(cx(), 4);
  EXPECT_EQ(cy(), 5);
  // Ends 5e-8 apart count as shared; the point given is segment 1's end.
  EXPECT_TRUE(Intersection_Ligne_Ligne(0, 0, 10, 10, 10 + 5e-8, 10 + 5e-8, 20, 20));
  EXPECT_EQ(cx(), 10);
  EXPECT_EQ(cy(), 10);
  // Pairs are tried in order: (1,3), (1,4), (2,3), (2,4).
  EXPECT_TRUE(Intersection_Ligne_Ligne(0, 0, 10, 0, 20, 0, 0, 0));
  EXPECT_EQ(cx(), 0);
}

TEST_F(IntersectionTest, EachCrossingLiesOnBothLines) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
  };
  const Case cases[] = {
      {0.1, 0.3, 0.7, 1.9, -5, 0.3, 5, 0.7},
      {12.5, -3.25, 40.125, 88.5, -7, 60.75, 95.5, 2.125},
      {0, 0, 0.001, 10, -5, 5, 5, 6},                    // steep
      {3.3, 7.7, 3.3, -2.2, -1, -1, 9, 4.5},             // vertical
      {-20, 33.3, 80, 33.3, 10.01, -50, 10.02, 90},      // horizontal against nearly vertical
      {500.5, 250.25, 700.75, 251.5, 600, 0, 610, 900},  // far from the origin
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Intersection_Ligne_Ligne(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4)) << c.x1 << ", " << c.y1;
    const std::vector<Point> crossings{point()};
    EXPECT_CROSSINGS_ON_BOTH(crossings, testsupport::lineThrough(c.x1, c.y1, c.x2, c.y2),
                             testsupport::lineThrough(c.x3, c.y3, c.x4, c.y4), testsupport::kCrossingTolerance);
  }
}

TEST_F(IntersectionTest, EquationLineAgainstSegment) {
  // Horizontal line y = 5 (its x ignored) against a vertical segment.
  EXPECT_TRUE(Intersection2_Ligne_Ligne(99, 0, 5, true, 2, 0, 2, 10));
  EXPECT_EQ(cx(), 2);
  EXPECT_EQ(cy(), 5);
  // Coinciding lines: the segment's first end.
  EXPECT_TRUE(Intersection2_Ligne_Ligne(99, 0, 5, true, 0, 5, 10, 5));
  EXPECT_EQ(cx(), 0);
  EXPECT_EQ(cy(), 5);
  // Vertical line x = 4 passed with slope 0, intercept 0: against a vertical
  // segment at 7 the intercepts 0 and 7 differ.
  mark();
  EXPECT_FALSE(Intersection2_Ligne_Ligne(4, 0, 0, false, 7, 0, 7, 3));
  EXPECT_TRUE(untouched());
  // ... and against the vertical segment at x = 0 they count as coinciding.
  EXPECT_TRUE(Intersection2_Ligne_Ligne(4, 0, 0, false, 0, 0, 0, 3));
  EXPECT_EQ(cx(), 0);
  EXPECT_EQ(cy(), 0);
  // Vertical line against a sloped segment (y = 2x + 1).
  EXPECT_TRUE(Intersection2_Ligne_Ligne(3, 0, 0, false, 0, 1, 1, 3));
  EXPECT_EQ(cx(), 3);
  EXPECT_EQ(cy(), 7);
  // Both sloped: y = x against y = -x + 10.
  EXPECT_TRUE(Intersection2_Ligne_Ligne(0, 1, 0, true, 0, 10, 10, 0));
  EXPECT_EQ(cx(), 5);
  EXPECT_EQ(cy(), 5);
  // Both vertical with a non-zero slope argument: only CX1 is written, False.
  mark();
  EXPECT_FALSE(Intersection2_Ligne_Ligne(4, 1, 0, false, 7, 0, 7, 3));
  EXPECT_EQ(cx(), 4);
  EXPECT_EQ(cy(), -222);
}

TEST_F(IntersectionTest, TwoEquationLines) {
  // Coincident lines: True without a point result.
  mark();
  EXPECT_TRUE(Intersection3_Ligne_Ligne(0, 2, 1, true, 0, 2, 1, true));
  EXPECT_TRUE(untouched());
  // Distinct parallels.
  EXPECT_FALSE(Intersection3_Ligne_Ligne(0, 2, 1, true, 0, 2, 3, true));
  EXPECT_TRUE(untouched());
  // Sloped against horizontal: y = x + 1 meets y = 4 at (3, 4), y exactly the intercept.
  EXPECT_TRUE(Intersection3_Ligne_Ligne(0, 1, 1, true, 0, 0, 4, true));
  EXPECT_EQ(cx(), 3);
  EXPECT_EQ(cy(), 4);
  // Sloped against vertical x = 2.
  EXPECT_TRUE(Intersection3_Ligne_Ligne(0, 1, 1, true, 2, 5, 0, false));
  EXPECT_EQ(cx(), 2);
  EXPECT_EQ(cy(), 3);
  // Vertical x = 2 against sloped y = 3x.
  EXPECT_TRUE(Intersection3_Ligne_Ligne(2, 0, 0, false, 0, 3, 0, true));
  EXPECT_EQ(cx(), 2);
  EXPECT_EQ(cy(), 6);
  // Two vertical lines with different slope arguments: CX1 = x1; True only when x1 = x2.
  mark();
  EXPECT_FALSE(Intersection3_Ligne_Ligne(2, 0, 0, false, 5, 5, 0, false));
  EXPECT_EQ(cx(), 2);
  EXPECT_EQ(cy(), -222);
  EXPECT_TRUE(Intersection3_Ligne_Ligne(5, 0, 0, false, 5, 5, 0, false));
  EXPECT_EQ(cx(), 5);
  EXPECT_EQ(cy(), -222);
}

TEST_F(IntersectionTest, NearerPoint) {
  PointPlusProche(0, 0, 1, 1, 5, 5);
  EXPECT_EQ(cx(), 1);
  EXPECT_EQ(cy(), 1);
  PointPlusProche(0, 0, 5, 5, 1, 1);
  EXPECT_EQ(cx(), 1);
  // A tie gives the second point.
  PointPlusProche(0, 0, 3, 4, -4, 3);
  EXPECT_EQ(cx(), -4);
  EXPECT_EQ(cy(), 3);
}

TEST_F(IntersectionTest, PointsEqualWithinTolerance) {
  EXPECT_TRUE(Points_egal(0, 0, 1e-7, 0));
  EXPECT_FALSE(Points_egal(0, 0, 1.1e-7, 0));
  EXPECT_TRUE(Points_egal(0, 0, 0, -1e-7));
  EXPECT_FALSE(Points_egal(0, 0, 0, -1.1e-7));
}

TEST_F(IntersectionTest, RotationTurnsClockwiseOnThePage) {
  // A quarter turn takes +x to +y, below the centre on the page.
  Rotate_Point(0, 0, 10, 0, pi_2);
  EXPECT_POINT_NEAR(point(), (Point{0, 10}), testsupport::kRoundingTolerance);
  Rotate_Point(5, 5, 5, 5, 1.234);
  EXPECT_EQ(cx(), 5);
  EXPECT_EQ(cy(), 5);
  // Agrees with the matrix form up to rounding.
  double cxr = 3, cyr = -2, x = 7.5, y = 1.25, angle = -0.7;
  Rotate_Point(cxr, cyr, x, y, angle);
  double dx = x - cxr, dy = y - cyr;
  EXPECT_POINT_NEAR(
      point(),
      (Point{cxr + dx * std::cos(angle) - dy * std::sin(angle), cyr + dx * std::sin(angle) + dy * std::cos(angle)}),
      testsupport::kRoundingTolerance);
}

TEST_F(IntersectionTest, PointInSegmentBox) {
  EXPECT_TRUE(Point2_In_Line(10, 3, 0, 0, 10, 10));    // on the box's edge
  EXPECT_TRUE(Point2_In_Line(5, 0, 0, 0, 10, 10));     // in the box though off the segment
  EXPECT_FALSE(Point2_In_Line(11, 11, 0, 0, 10, 10));  // on the line beyond the end
  EXPECT_TRUE(Point2_In_Line(5, 5, 10, 10, 0, 0));
}

}  // namespace
