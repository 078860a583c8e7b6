/*
 * Checks that Point and TLine start at the origin, that TLine's two ends are separate values, and
 * that Affecte sets them in the order x1, y1, x2, y2.
 */
#include "drawing/model/records.hpp"

#include <gtest/gtest.h>

TEST(Records, NewPointIsOrigin) {
  Point p;
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(p.y, 0.0);
  EXPECT_EQ(p, (Point{0, 0}));
}

TEST(Records, NewSegmentHasTwoIndependentEndsAtOrigin) {
  TLine l;
  EXPECT_EQ(l.Pt1, (Point{0, 0}));
  EXPECT_EQ(l.Pt2, (Point{0, 0}));
  // Changing one end must leave the other end at the origin.
  l.Pt1.x = 5;
  l.Pt1.y = -2;
  EXPECT_EQ(l.Pt2, (Point{0, 0}));
}

TEST(Records, AffecteSetsBothEnds) {
  TLine l;
  l.Affecte(1.5, 2, -3, 4.25);
  EXPECT_EQ(l.Pt1, (Point{1.5, 2}));
  EXPECT_EQ(l.Pt2, (Point{-3, 4.25}));
  EXPECT_EQ(l, (TLine{{1.5, 2}, {-3, 4.25}}));
}

TEST(Records, AffecteWithEqualEndsKeepsZeroLengthSegment) {
  TLine l;
  l.Affecte(7, 7, 7, 7);
  EXPECT_EQ(l.Pt1, l.Pt2);
  EXPECT_EQ(l.Pt1, (Point{7, 7}));
}
