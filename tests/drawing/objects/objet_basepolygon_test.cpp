// The vertex-list operations shared by polygons and splines: transforms,
// vertex snap and handles, repeated vertices and the style setters.
// Drawing units, y growing downwards.
#include "drawing/objects/objet_basepolygon.hpp"

#include "drawing/objects/objet_polygon.hpp"
#include "polygon_fixture.hpp"
#include "support/point_assertions.hpp"

namespace {

using BasePolygonTest = PolygonTest;

Objet_Polygon polygon(std::vector<Point> vertices) {
  Objet_Polygon p;
  p.LPoints = std::move(vertices);
  p.Min_Max();
  return p;
}

const Point A{1, 1}, B{20, 5}, C{40, 30};

TEST_F(BasePolygonTest, ScaleIsAboutTheOriginAndAlwaysDraws) {
  Objet_Polygon p = polygon({{10, 10}, {20, 10}});
  p.Scale(g, 0, 0, 1, 2, 3, false);
  EXPECT_EQ(p.LPoints, (std::vector<Point>{{20, 30}, {40, 30}}));
  EXPECT_EQ(p.Min_x, 20);
  EXPECT_EQ(p.Max_x, 40);
  EXPECT_EQ(p.Min_y, 30);
  ASSERT_EQ(g.opsOf("line").size(), 1u);
  EXPECT_EQ(g.opsOf("line")[0].args, (std::vector<double>{20, 30, 40, 30}));
}

TEST_F(BasePolygonTest, MirrorsRecomputeTheBoxMovesDrawOnlyWhenAsked) {
  Objet_Polygon p = polygon({{2, 3}, {4, 5}});
  p.MirrorH(5);
  EXPECT_EQ(p.LPoints, (std::vector<Point>{{8, 3}, {6, 5}}));
  EXPECT_EQ(p.Min_x, 6);
  p.MirrorV(0);
  EXPECT_EQ(p.LPoints, (std::vector<Point>{{8, -3}, {6, -5}}));
  // The box of vertices at negative y is their own, not one clipped at 0.
  EXPECT_EQ(p.Min_y, -5);
  EXPECT_EQ(p.Max_y, -3);
  p.Deplace(1, 10, g, 0, 0, 1, false);
  EXPECT_EQ(p.LPoints, (std::vector<Point>{{9, 7}, {7, 5}}));
  EXPECT_EQ(p.Max_y, 7);
  EXPECT_TRUE(g.ops.empty());
  p.Deplace(1, 0, g, 0, 0, 1, true);
  EXPECT_EQ(g.opsOf("line").size(), 1u);
}

TEST_F(BasePolygonTest, RotateLeavesTheBoxAsItWas) {
  Objet_Polygon p = polygon({{0, 0}, {10, 0}});
  p.Rotate(0, 0, geometrie_const::pi_2);
  // A quarter turn clockwise on the page.
  EXPECT_POINT_NEAR(p.LPoints[1], (Point{0, 10}), testsupport::kRoundingTolerance);
  EXPECT_EQ(p.Max_x, 10);
  EXPECT_EQ(p.Max_y, 0);
}

TEST_F(BasePolygonTest, VertexSnapTakesTheFirstWithinTheSquaredTolerance) {
  struct Case {
    std::vector<Point> vertices;
    bool modified;
    std::int64_t dragged;
    bool snaps;
    Point snapped;
  };
  const Case cases[] = {
      {{{2, 0}}, false, 0, true, {2, 0}},  // squared distance exactly 4
      {{{2.1, 0}}, false, 0, false, {0, 0}},
      {{{1, 0}, {0.5, 0}}, false, 0, true, {1, 0}},   // first in order, not nearest
      {{{1, 0}, {0.5, 0}}, true, 0, true, {0.5, 0}},  // the dragged vertex never attracts
      {{{1, 0}, {0.5, 0}}, true, 1, true, {1, 0}},
  };
  for (const Case& c : cases) {
    Objet_Polygon p = polygon(c.vertices);
    p.Modif = c.modified;
    p.x_modif = c.dragged;
    Geometrie().M_x = 0;
    Geometrie().M_y = 0;
    EXPECT_EQ(p.Extremite_Near(4), c.snaps);
    EXPECT_EQ(Geometrie().M_x, c.snapped.x);
    EXPECT_EQ(Geometrie().M_y, c.snapped.y);
  }
}

TEST_F(BasePolygonTest, HandleHitDuplicatesTheVertexWhileAltOrSpaceIsDown) {
  struct Case {
    bool alt, space;
    Point at;
    std::vector<Point> after;
    std::int64_t grabbed;
  };
  const Case cases[] = {
      {false, false, B, {A, B, C}, 1},
      {true, false, {21, 6}, {A, B, B, C}, 1},  // the square's corner is inside
      {false, true, B, {A, B, B, C}, 1},
      {true, false, C, {A, B, C, C}, 2},  // the last vertex gets a copy after it
  };
  for (const Case& c : cases) {
    hb->altDown = c.alt;
    hb->spaceDown = c.space;
    Objet_Polygon p = polygon({A, B, C});
    EXPECT_TRUE(p.Clic_On_Poignees(c.at.x, c.at.y, 1));
    EXPECT_EQ(p.LPoints, c.after);
    EXPECT_TRUE(p.Modif);
    EXPECT_EQ(p.x_modif, c.grabbed);
    EXPECT_EQ(p.y_modif, c.grabbed);
  }
}

TEST_F(BasePolygonTest, HandleTakesTheFirstSquareAndAMissResets) {
  Objet_Polygon p = polygon({{0, 0}, {10, 0}, {11, 0}, {12, 0}});
  EXPECT_TRUE(p.Clic_On_Poignees(10.5, 0, 1));  // in the squares of vertices 1 and 2
  EXPECT_EQ(p.x_modif, 1);
  EXPECT_FALSE(p.Clic_On_Poignees(50, 50, 1));
  EXPECT_FALSE(p.Clic_OnText(0, 0));  // a vertex list carries no text
  EXPECT_FALSE(p.Modif);
  EXPECT_EQ(p.x_modif, -1);
  EXPECT_EQ(p.y_modif, -1);
}

TEST_F(BasePolygonTest, TestPointsDropsEachVertexEqualToTheOneBefore) {
  const Point a{0, 0}, b{5, 5};
  const Point nearA{2e-7, 0};
  struct Case {
    std::vector<Point> before, after;
  };
  const Case cases[] = {
      {{a, a, b, b, b, a}, {a, b, a}},
      {{b, b, b}, {b}},
      {{a, nearA}, {a, nearA}},  // 2e-7 apart: both kept
      {{a, {1e-7, 0}}, {a}},     // 1e-7 apart: equal
  };
  for (const Case& c : cases) {
    Objet_Polygon p;
    p.LPoints = c.before;
    p.Test_Points();
    EXPECT_EQ(p.LPoints, c.after);
  }
}

}  // namespace
