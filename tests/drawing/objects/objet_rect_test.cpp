/*
 * Checks the rectangle object against a recording graphics context. The outline runs clockwise
 * through the corners in whole pixels, as four lines below a 2-pixel pen and as four mitred
 * fillPolygon bands from 2 pixels up. Any fill is drawn first from the box, and dash patterns are
 * drawn solid while gaps stay under a pixel. The tests also cover the corner snap, which skips a
 * grabbed corner, the hit test, the record and Rotate.
 */
#include "drawing/objects/objet_rect.hpp"

#include "objets_test_support.hpp"

namespace {

using platform::GPoint;

// A rectangle as the document makes one: corners, width, colours, fill,
// then Min_Max.
Objet_Rect rect(double x1, double y1, double x2, double y2, double ep = 0, bool filled = false) {
  Objet_Rect r;
  r.LPoints = {{x1, y1}, {x2, y2}};
  r.Ep_Trait = ep;
  r.CLine = 5;  // blue
  r.CFond = 1;  // red
  r.Rempli = filled;
  r.Ech_Obj = 1;
  r.Min_Max();
  return r;
}

using RectTest = ShapesTest;

// Zoom 2 maps (10, 20)–(110, 70) to (20, 40)–(220, 140), and the pen of 0.4 × 2 = 0.8 pixels stays
// under 2, so four lines run top, right, bottom, left.
TEST_F(RectTest, ThinOutlineRunsClockwiseInWholePixels) {
  platform::RecordingGraphics g;
  rect(10, 20, 110, 70, 0.4).Dessine(g, 0, 0, 2);
  ASSERT_EQ(g.ops.size(), 4u);
  const std::vector<double> want[4] = {{20, 40, 220, 40}, {220, 40, 220, 140}, {220, 140, 20, 140}, {20, 140, 20, 40}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.ops[i].op, "line");
    EXPECT_EQ(g.ops[i].args, want[i]);
    EXPECT_EQ(g.ops[i].color, PaletteColor(5));
  }
  // Corners given in reverse order draw the same outline.
  platform::RecordingGraphics reversed;
  Objet_Rect r = rect(10, 20, 110, 70, 0.4);
  r.LPoints = {{110, 70}, {10, 20}};
  r.Dessine(reversed, 0, 0, 2);
  EXPECT_EQ(reversed.transcript(), g.transcript());
}

// Each band joins the outer corners at ±q to the inner ones: the top runs (18, 38)–(222, 38)
// outside and (218, 42)–(22, 42) inside, its ends mitred along the corner diagonals.
TEST_F(RectTest, ThickOutlineIsFourMitredQuadrilaterals) {
  platform::RecordingGraphics g;
  rect(10, 20, 110, 70, 2).Dessine(g, 0, 0, 2);  // w = 4, q = 2
  ASSERT_EQ(opNames(g), (std::vector<std::string>(4, "fillPolygon")));
  EXPECT_EQ(g.ops[0].points, (std::vector<GPoint>{{18, 38}, {222, 38}, {218, 42}, {22, 42}}));
  EXPECT_EQ(g.ops[1].points, (std::vector<GPoint>{{222, 38}, {222, 142}, {218, 138}, {218, 42}}));
  EXPECT_EQ(g.ops[2].points, (std::vector<GPoint>{{222, 142}, {18, 142}, {22, 138}, {218, 138}}));
  EXPECT_EQ(g.ops[3].points, (std::vector<GPoint>{{18, 142}, {18, 38}, {22, 42}, {22, 138}}));
}

// The choice rests on Ep_Trait × zoom with 2 pixels inclusive: 0.5 × 4 = 2 fills, while 1.99 × 1
// stays a line.
TEST_F(RectTest, PenWidthBelowTwoPixelsDrawsLines) {
  const struct {
    double ep, zoom;
    const char* op;
  } cases[] = {{0, 3, "line"}, {1.99, 1, "line"}, {2, 1, "fillPolygon"}, {0.5, 4, "fillPolygon"}};
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    rect(0, 0, 10, 10, c.ep).Dessine(g, 0, 0, c.zoom);
    EXPECT_EQ(opNames(g), (std::vector<std::string>(4, c.op))) << c.ep << " at " << c.zoom;
  }
}

// The offset is added before the zoom: x = (10 + 5) × 2 = 30 and width = 100 × 2 = 200.
TEST_F(RectTest, FillComesFromTheBoxBeforeTheOutline) {
  platform::RecordingGraphics g;
  rect(10, 20, 110, 70, 0, true).Dessine(g, 5, 0, 2);
  ASSERT_EQ(g.ops.size(), 5u);
  EXPECT_EQ(g.ops[0].op, "fillRect");
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{30, 40, 200, 100}));
  EXPECT_EQ(g.ops[0].color, PaletteColor(1));
  EXPECT_EQ(g.ops[1].args, (std::vector<double>{30, 40, 230, 40}));
  EXPECT_EQ(g.ops[1].color, PaletteColor(5));
  EXPECT_EQ(g.foreColor(), PaletteColor(5));
}

// At zoom 0.09 a gap is 0.9 pixels, so each edge stays one line; at 0.1 dashes and gaps are both 1
// pixel.
TEST_F(RectTest, PatternWithGapsUnderOnePixelIsDrawnSolid) {
  // The selection frame's pattern: dashes and gaps of 10.
  Objet_Rect r = rect(10, 20, 110, 70);
  r.AISPointille(true, 10, 10, 0, 0);
  platform::RecordingGraphics solid;
  r.Dessine(solid, 0, 0, 0.09);
  EXPECT_EQ(solid.ops.size(), 4u);
  EXPECT_EQ(solid.ops[0].args, (std::vector<double>{1, 2, 10, 2}));  // 0.9 .. 9.9 rounded

  platform::RecordingGraphics dashed;
  r.Dessine(dashed, 0, 0, 0.1);  // 1-pixel dashes from (1, 2) along the top
  ASSERT_GT(dashed.ops.size(), 4u);
  EXPECT_EQ(dashed.ops[0].args, (std::vector<double>{1, 2, 2, 2}));
  EXPECT_EQ(dashed.ops[1].args, (std::vector<double>{3, 2, 4, 2}));
}

// Ep_Trait 4 at zoom 1 gives w 4 and q 2, and the single 1000-unit dash covers every edge of the
// 300-unit outline.
TEST_F(RectTest, ThickDashedEdgesGoToTheThickWalkOuterSideFirst) {
  Objet_Rect r = rect(0, 0, 100, 50, 4);
  r.AISPointille(true, 1000, 10, 0, 0);  // one dash longer than the outline
  platform::RecordingGraphics g;
  r.Dessine(g, 0, 0, 1);
  // Each edge is one dash along its axis, from the middle of its start
  // corners to the middle of its end corners: the mitred band itself.
  ASSERT_EQ(opNames(g), (std::vector<std::string>(4, "fillPolygon")));
  EXPECT_EQ(g.ops[0].points, (std::vector<GPoint>{{-2, -2}, {102, -2}, {98, 2}, {2, 2}}));
  EXPECT_EQ(g.ops[1].points, (std::vector<GPoint>{{102, -2}, {102, 52}, {98, 48}, {98, 2}}));
}

// With Modif, x_modif 0 and y_modif 1 name the corner (0, 10), which is skipped. A tol below the
// squared distance of 2 leaves the probe at (1, 9).
TEST_F(RectTest, CornerSnapTriesTheCornersInHandleOrder) {
  const struct {
    double tol;
    bool grabbed;
    bool hit;
    GPoint after;
  } cases[] = {
      {2, false, true, {0, 10}},  // squared distances 82, 82, 2
      {2, true, false, {1, 9}},   // (0, 10) is the grabbed corner
      {1.9, false, false, {1, 9}},
  };
  for (const auto& c : cases) {
    Objet_Rect r = rect(0, 0, 10, 10);
    r.Modif = c.grabbed;
    r.x_modif = 0;
    r.y_modif = 1;
    probe(1, 9);
    EXPECT_EQ(r.Extremite_Near(c.tol), c.hit);
    EXPECT_EQ(probed(), c.after);
  }
}

// A hit needs the point in the box widened by tol, edges included, then either a fill or a
// coordinate strictly within tol inside a side. y = 3 is not below 0 + 3, so (50, 3) misses, while
// x = −3 is below 3, so (−3, 25) hits. A negative tol shrinks the box.
TEST_F(RectTest, HitTestUsesTheWidenedBoxAndStrictSideBands) {
  const struct {
    double x, y, tol;
    bool filled, hit;
  } cases[] = {
      {50, 25, 3, false, false},   {50, 2, 3, false, true},    {50, 3, 3, false, false}, {-3, 25, 3, false, true},
      {-3.5, 25, 3, false, false}, {50, 25, 3, true, true},    {0, 25, 0, false, false}, {0, 25, 0, true, true},
      {50, 25, -1, true, true},    {0.5, 25, -1, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rect(0, 0, 100, 50, 0, c.filled).Clic_On(c.x, c.y, c.tol), c.hit)
        << c.x << "," << c.y << " tol " << c.tol << (c.filled ? " filled" : "");
  }
}

// After type "2" come width, Ech_Obj, CLine, the corners, CFond and the fill flag, then the dash
// and group flags with their blocks, one more "0" and the layer.
TEST_F(RectTest, RecordHasFourteenLinesPlusDashesAndGroup) {
  Objet_Rect r = rect(10, 20, 110.5, 70, 0.35);
  r.Num_Layer = 2;
  platform::TextOutputStream plain;
  r.Fichier_Texte2(plain);
  EXPECT_EQ(recordLines(plain),
            (std::vector<std::string>{"2", "0.35", "1", "5", "10", "20", "110.5", "70", "1", "0", "0", "0", "0", "2"}));

  r.Rempli = true;
  r.AISPointille(true, 3, 1.5, 0, 0);
  r.IsGrouped = true;
  r.Num_Group = {7, 9};
  platform::TextOutputStream full;
  r.Fichier_Texte2(full);
  EXPECT_EQ(recordLines(full), (std::vector<std::string>{"2", "0.35", "1", "5", "10", "20", "110.5", "70", "1", "1",
                                                         "1", "3", "1.5", "0", "0", "1", "7", "0", "2"}));
  expectNoCrash();
}

// Writing stops after the dash flag "1" on the eleventh line, and the crash handler names
// Objet_Rect:Fichier_Texte2.
TEST_F(RectTest, DashedWithoutPatternStopsTheRecordAtTheDashBlock) {
  Objet_Rect r = rect(0, 0, 1, 1);
  r.IsPointille = true;
  platform::TextOutputStream out;
  r.Fichier_Texte2(out);
  const auto lines = recordLines(out);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines.back(), "1");
  expectCrash("NilObjectException", "Objet_Rect:Fichier_Texte2");
}

TEST_F(RectTest, RotateLeavesARectangleUnchanged) {
  Objet_Rect r = rect(0, 0, 10, 20);
  r.Rotate(0, 0, 1);
  EXPECT_EQ(r.LPoints, (std::vector<Point>{{0, 0}, {10, 20}}));
  EXPECT_EQ(r.Type(), ObjectType::Rect);
}

}  // namespace
