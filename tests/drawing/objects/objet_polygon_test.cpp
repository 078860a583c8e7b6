// The polygon's box, record, outline hit test and midpoint snap. Drawing
// units, y growing downwards.
#include "drawing/objects/objet_polygon.hpp"

#include "polygon_fixture.hpp"

namespace {

using PolygonObjectTest = PolygonTest;

// Only the vertices and the fill flag are set before Min_Max; width, colours and dashing keep
// their defaults.
Objet_Polygon polygon(std::vector<Point> vertices, bool filled = false) {
  Objet_Polygon p;
  p.LPoints = std::move(vertices);
  p.Rempli = filled;
  p.Min_Max();
  return p;
}

TEST_F(PolygonObjectTest, IsAPolygon) {
  Objet_Polygon p;
  EXPECT_EQ(typeTag(p.Type()), std::string("O_Polygon"));
  EXPECT_EQ(p.Ep_Trait, 0);
  EXPECT_FALSE(p.IsPointille);
  EXPECT_FALSE(p.SPointille.has_value());
}

// The box is seeded from the first vertex, so all-negative vertices get their true maxima and a
// single vertex gets a box of zero size.
TEST_F(PolygonObjectTest, BoxStartsFromTheFirstVertex) {
  struct Case {
    std::vector<Point> vertices;
    double minX, minY, maxX, maxY;
  };
  const Case cases[] = {
      {{{10, 20}, {30, 40}}, 10, 20, 30, 40},
      {{{-10, 5}, {-2, 8}}, -10, 5, -2, 8},
      {{{3, -4}}, 3, -4, 3, -4},
      {{}, 1e8, 1e8, 0, 0},  // no vertex: the empty box
  };
  for (const Case& c : cases) {
    Objet_Polygon p = polygon(c.vertices);
    EXPECT_EQ(p.Min_x, c.minX);
    EXPECT_EQ(p.Min_y, c.minY);
    EXPECT_EQ(p.Max_x, c.maxX);
    EXPECT_EQ(p.Max_y, c.maxY);
  }
}

// After type "7", width, Ech_Obj, CLine, CFond and the fill flag comes "2", the last vertex index
// for three vertices. Then follow the six coordinates, the dash and group flags, one more "0" and
// the layer.
TEST_F(PolygonObjectTest, RecordOfAThreeVertexPolygon) {
  Objet_Polygon p = polygon({{10, 20.5}, {30, 40}, {0.25, 7}});
  p.Ep_Trait = 0.5;
  p.Ech_Obj = 2.8346457;
  p.CLine = 7;
  p.CFond = 250;
  p.Rempli = true;
  p.Num_Layer = 3;
  EXPECT_EQ(record(p), (std::vector<std::string>{"7", "0.5", "2.8346457", "7", "250", "1", "2", "10", "20.5", "30",
                                                 "40", "0.25", "7", "0", "0", "0", "3"}));
}

// For three vertices the blocks start at index 13: a dash flag plus four lengths when set, a group
// flag plus only the first group number, then "0" and the layer.
TEST_F(PolygonObjectTest, RecordBlocksForDashesAndGroups) {
  // 2n + 13 lines, 4 more when dashed, 1 more when grouped.
  struct Case {
    bool dashed, grouped;
    std::size_t lines;
    std::vector<std::string> blocks;  // from the dash block to the layer
  };
  const Case cases[] = {
      {false, false, 17, {"0", "0", "0", "0"}},
      {true, false, 21, {"1", "30", "15", "5", "15", "0", "0", "0"}},
      {false, true, 18, {"0", "1", "4", "0", "0"}},
      {true, true, 22, {"1", "30", "15", "5", "15", "1", "4", "0", "0"}},
  };
  for (const Case& c : cases) {
    Objet_Polygon p = polygon({{0, 0}, {1, 0}, {1, 1}});
    if (c.dashed) p.AISPointille(true, 30, 15, 5, 15);
    p.IsGrouped = c.grouped;
    p.Num_Group = {4, 9};
    const std::vector<std::string> lines = record(p);
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.end()), c.blocks);
  }
}

// With two vertices the dash flag sits at index 11; once dashing is switched off it reads "0" and
// no lengths follow, for 15 lines.
TEST_F(PolygonObjectTest, DashingTurnedOffWritesNoLengths) {
  Objet_Polygon p = polygon({{0, 0}, {1, 0}});
  p.AISPointille(true, 30, 15, 5, 15);
  p.AISPointille(false, 0, 0, 0, 0);
  const std::vector<std::string> lines = record(p);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[11], "0");
}

// A hit needs the point in an edge's box widened by tol, edges included, and for a sloped or
// horizontal edge a distance strictly under tol. It stores the 1-based edge number in
// Ref_Perp_Poly, which is reset to 0 before each case.
TEST_F(PolygonObjectTest, HitTestWithinTolOfAnEdge) {
  activeDocument(false);
  struct Case {
    std::vector<Point> vertices;
    double x, y;
    bool hit;
  };
  const Case cases[] = {
      {{{0, 0}, {10, 0}}, 5, 0.5, true},  {{{0, 0}, {10, 0}}, 5, 1, false},  // exactly tol away
      {{{0, 0}, {10, 0}}, 10.5, 0, true},                                    // the edge's box is widened by tol
      {{{0, 0}, {10, 0}}, 12, 0, false},  {{{5, 0}, {5, 10}}, 6, 3, true},   // vertical: the box bound is inside
      {{{0, 0}, {10, 10}}, 5, 5.5, true},                                    // about 0.354 away
  };
  for (const Case& c : cases) {
    document.Ref_Perp_Poly = 0;
    Objet_Polygon p = polygon(c.vertices);
    EXPECT_EQ(p.Clic_On(c.x, c.y, 1), c.hit) << c.x << ", " << c.y;
    EXPECT_EQ(document.Ref_Perp_Poly, c.hit ? 1 : 0);
  }
}

// Edge 2 runs (10, 0)–(20, 10) and edge 3 runs (20, 10)–(20, 0); the first edge hit wins.
TEST_F(PolygonObjectTest, HitRecordsTheFirstEdgeHit) {
  activeDocument(false);
  Objet_Polygon p = polygon({{0, 0}, {10, 0}, {20, 10}, {20, 0}});
  EXPECT_TRUE(p.Clic_On(19.5, 9, 1));  // near edges 2 and 3
  EXPECT_EQ(document.Ref_Perp_Poly, 2);
}

// The outline test skips the side from the last vertex back to the first, so (5, 5) misses. A
// filled polygon's inside test does close the shape, leaves Ref_Perp_Poly at 7 and sets
// Tab_EquaDroite's upper bound to 2.
TEST_F(PolygonObjectTest, OpenPolylineIsClosedOnlyForTheInsideTest) {
  activeDocument(false);
  document.Ref_Perp_Poly = 7;
  Objet_Polygon open = polygon({{0, 0}, {10, 0}, {10, 10}});
  EXPECT_FALSE(open.Clic_On(5, 5, 1));  // on the missing side
  Objet_Polygon filled = polygon({{0, 0}, {10, 0}, {10, 10}}, true);
  EXPECT_TRUE(filled.Clic_On(7, 3, 1));
  EXPECT_EQ(document.Ref_Perp_Poly, 7);
  EXPECT_EQ(Geometrie().Tab_EquaDroite.ubound(), 2);
  // Outside the widened box nothing is tried, filled or not.
  resetGeometrie();
  EXPECT_FALSE(filled.Clic_On(30, 3, 1));
  EXPECT_EQ(Geometrie().Tab_EquaDroite.ubound(), 0);
}

TEST_F(PolygonObjectTest, HitWithoutAnActiveDocumentGivesTheSameAnswer) {
  Objet_Polygon p = polygon({{0, 0}, {10, 0}});
  EXPECT_TRUE(p.Clic_On(5, 0.5, 1));
  EXPECT_FALSE(p.Clic_On(5, 3, 1));
  EXPECT_TRUE(hb->messageBoxes.empty());
}

// The midpoints of (0, 0)–(10, 0) and (10, 0)–(10, 10) are (5, 0) and (10, 5), and a squared
// distance equal to tol still snaps. A single vertex has no edge to snap to.
TEST_F(PolygonObjectTest, MidpointSnapTakesTheFirstEdgeWithinTheSquaredTolerance) {
  Objet_Polygon p = polygon({{0, 0}, {10, 0}, {10, 10}});
  Geometrie().M_x = 5;
  Geometrie().M_y = 0.5;
  EXPECT_TRUE(p.Centre_Near(1));
  EXPECT_EQ(Geometrie().M_x, 5);
  EXPECT_EQ(Geometrie().M_y, 0);
  Geometrie().M_x = 11;
  Geometrie().M_y = 5;
  EXPECT_TRUE(p.Centre_Near(1));  // squared distance exactly 1
  EXPECT_EQ(Geometrie().M_x, 10);
  Objet_Polygon single = polygon({{5, 0}});
  Geometrie().M_x = 5;
  Geometrie().M_y = 0;
  EXPECT_FALSE(single.Centre_Near(100));
  EXPECT_EQ(Geometrie().M_x, 5);
}

// The crash handler names Objet_Dessin:Fichier_Texte2, not an Objet_Polygon method.
TEST_F(PolygonObjectTest, ADashedPolygonWithoutAPatternCrashesTheRecord) {
  Objet_Polygon p = polygon({{0, 0}, {1, 0}});
  p.IsPointille = true;
  record(p);
  EXPECT_TRUE(crashed("NilObjectException", "Objet_Dessin:Fichier_Texte2"));
}

}  // namespace
