// The edge-equation table: one line per edge between consecutive outline
// points, entry 0 never holding one.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/geometry/detail.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/error_crash.hpp"
#include "support/program_test.hpp"

namespace {

using geometrie_detail::buildEdgeTable;

// Tests that buildEdgeTable fills the shared Geometrie edge table from an outline: entry i holds
// the line through points i-1 and i, so ubound is the point count minus one and entry 0 stays
// empty. Each build replaces the whole table, and every test reads it through tab().
class EdgeTableTest : public testsupport::StateOnlyTest {
 protected:
  const TabEquaDroite& tab() const { return Geometrie().Tab_EquaDroite; }
};

TEST_F(EdgeTableTest, StartsWithOneEmptyEntry) {
  EXPECT_EQ(tab().ubound(), 0);
  EXPECT_FALSE(tab().holds(0));
  // Entry 0 exists but holds nothing, so reading it throws NilObjectException rather than
  // OutOfBoundsException.
  EXPECT_THROW(tab()[0], Error_Crash::NilObjectException);
  EXPECT_THROW(tab()[1], Error_Crash::OutOfBoundsException);
}

TEST_F(EdgeTableTest, TriangleEdges) {
  std::vector<Point> P{{0, 0}, {10, 0}, {10, 20}, {0, 0}};
  buildEdgeTable(P);
  ASSERT_EQ(tab().ubound(), 3);
  EXPECT_FALSE(tab().holds(0));
  EXPECT_EQ(tab()[1], (EquationDroite{0, 0, true}));
  EXPECT_EQ(tab()[2], (EquationDroite{10, 0, false}));  // vertical: ad is the edge's x
  EXPECT_EQ(tab()[3], (EquationDroite{2, 0, true}));    // (0 - 20) / (0 - 10), through (10, 20)
}

TEST_F(EdgeTableTest, InterceptThroughTheEdgesFirstPoint) {
  std::vector<Point> P{{1, 2}, {3, 8}};
  buildEdgeTable(P);
  // Slope (8 - 2) / (3 - 1) = 3, and intercept 2 - 3 * 1 = -1.
  EXPECT_EQ(tab()[1], (EquationDroite{3, -1, true}));
}

TEST_F(EdgeTableTest, EqualConsecutivePointsMakeAVerticalEntry) {
  std::vector<Point> P{{5, 7}, {5, 7}};
  buildEdgeTable(P);
  EXPECT_EQ(tab()[1], (EquationDroite{5, 0, false}));
}

TEST_F(EdgeTableTest, AnyDifferenceInXIsSloped) {
  std::vector<Point> P{{5, 0}, {5 + 1e-12, 1}};
  buildEdgeTable(P);
  EXPECT_TRUE(tab()[1].dd);
  // No tolerance applies: a 1e-12 step in x gives a sloped entry with a huge slope.
  EXPECT_EQ(tab()[1].ad, 1 / ((5 + 1e-12) - 5));
}

TEST_F(EdgeTableTest, OnePointAndEmptyOutlines) {
  std::vector<Point> one{{3, 3}};
  buildEdgeTable(one);
  EXPECT_EQ(tab().ubound(), 0);
  EXPECT_FALSE(tab().holds(0));
  buildEdgeTable({});
  // With no points, even entry 0 is gone, so ubound drops to -1.
  EXPECT_EQ(tab().ubound(), -1);
  EXPECT_THROW(tab()[0], Error_Crash::OutOfBoundsException);
}

TEST_F(EdgeTableTest, RebuildKeepsOnlyTheNewOutline) {
  std::vector<Point> ten;
  for (int i = 0; i < 11; ++i) ten.push_back({double(i), double(i * i)});
  buildEdgeTable(ten);
  ASSERT_EQ(tab().ubound(), 10);
  std::vector<Point> three{{0, 0}, {0, 4}, {2, 0}};
  buildEdgeTable(three);
  ASSERT_EQ(tab().ubound(), 2);
  EXPECT_FALSE(tab().holds(0));
  EXPECT_EQ(tab()[1], (EquationDroite{0, 0, false}));
  // From (0, 4) to (2, 0): slope -4 / 2 = -2, and intercept 4 - (-2) * 0 = 4.
  EXPECT_EQ(tab()[2], (EquationDroite{-2, 4, true}));
}

}  // namespace
