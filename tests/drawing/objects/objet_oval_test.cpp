/*
 * Checks the oval object against a recording graphics context. Its outline is drawn as chords
 * whose angular step chordStep takes from the larger semi-axis in pixels, starting at the
 * rightmost point and running clockwise on the page. Thick outlines become band quadrilaterals,
 * and a filled oval starts with fillOval. Hits follow the ellipse, snaps go to the side middles, a
 * circle keeps its corners under rotation about its centre, and the record keeps the rectangle's
 * layout with type "3".
 */
#include "drawing/objects/objet_oval.hpp"

#include <cmath>
#include <numbers>

#include "drawing/objects/contours.hpp"
#include "objets_test_support.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kRoundingTolerance;

using platform::GPoint;

Objet_Oval oval(double x1, double y1, double x2, double y2, double ep = 0, bool filled = false) {
  Objet_Oval o;
  o.LPoints = {{x1, y1}, {x2, y2}};
  o.Ep_Trait = ep;
  o.CLine = 5;
  o.CFond = 1;
  o.Rempli = filled;
  o.Ech_Obj = 1;
  o.Min_Max();
  return o;
}

using OvalTest = ShapesTest;

TEST_F(OvalTest, ChordStepFollowsTheLargerSemiAxis) {
  // Box 200 × 100 at zoom 1: the step of the 100-pixel semi-axis, 70 chords
  // and a closing chord back to the rightmost point.
  EXPECT_DOUBLE_EQ(*chordStep(100), 0.08945017433746194);
  platform::RecordingGraphics g;
  oval(0, 0, 200, 100).Dessine(g, 0, 0, 1);
  ASSERT_EQ(g.ops.size(), 71u);
  EXPECT_EQ(g.ops[0].args[0], 200);
  EXPECT_EQ(g.ops[0].args[1], 50);
  // Downwards from the rightmost point: clockwise on the page.
  EXPECT_GT(g.ops[1].args[1], 50);
  EXPECT_EQ(g.ops[70].args[2], 200);
  EXPECT_EQ(g.ops[70].args[3], 50);
  for (const auto& op : g.ops) EXPECT_EQ(op.op, "line");
}

// For the 20 × 20 box, 2π / 0.28308 ≈ 22.2 is truncated to 22. Zero height takes a fixed step
// whatever the width, and the 0.1 box rounds every point to (0, 0).
TEST_F(OvalTest, ChordCountsOfSmallAndDegenerateBoxes) {
  EXPECT_DOUBLE_EQ(*chordStep(10), 0.2830789466488546);
  const struct {
    double w, h;
    std::size_t lines;
  } cases[] = {
      {20, 20, 23},   // n = 22 and the closing chord
      {200, 0, 48},   // the fixed step of 0.132: n = 47, all on the diameter
      {0.1, 0.1, 2},  // step 2π: one chord back to the start and a zero closing step
  };
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    oval(0, 0, c.w, c.h).Dessine(g, 0, 0, 1);
    EXPECT_EQ(g.ops.size(), c.lines) << c.w << " x " << c.h;
    if (c.h == 0) {
      for (const auto& op : g.ops) EXPECT_EQ(op.args[1], 0);
    }
    if (c.w == 0.1) {
      for (const auto& op : g.ops) EXPECT_EQ(op.args, (std::vector<double>{0, 0, 0, 0}));
    }
  }
}

// Zoom 300/72 ≈ 4.17 turns 0.75 units into 3.125 pixels. The step comes from the larger semi-axis,
// 20 units × zoom, and truncating 2π / step gives n bands plus one closing band.
TEST_F(OvalTest, ThickOutlineIsOneBandPieceAPerChord) {
  // Ep_Trait 0.75 at 300 dpi: w = 3.125, bands between the semi-axes
  // r ± 0.375 drawing units.
  const double zoom = 300.0 / 72;
  platform::RecordingGraphics g;
  oval(0, 0, 40, 20, 0.75).Dessine(g, 0, 0, zoom);
  const double delta = *chordStep(20 * zoom);
  const auto n = static_cast<std::size_t>(2 * std::numbers::pi / delta);
  ASSERT_EQ(g.ops.size(), n + 1);
  for (const auto& op : g.ops) EXPECT_EQ(op.op, "fillPolygon");
  // The first band starts at the rightmost point: outer, then inner corner.
  const auto& first = g.ops[0].points;
  EXPECT_EQ(first[0], (GPoint{std::round(40.375 * zoom), std::round(10 * zoom)}));
  EXPECT_EQ(first[3], (GPoint{std::round(39.625 * zoom), std::round(10 * zoom)}));
  // The last closes back onto the first.
  EXPECT_EQ(g.ops[n].points[1], first[0]);
  EXPECT_EQ(g.ops[n].points[2], first[3]);
}

// The fill uses CFond (1) and the outline CLine (5), which stays the foreground after drawing.
TEST_F(OvalTest, FillIsTheContextsOvalAndTheColourEndsOnTheLine) {
  platform::RecordingGraphics g;
  Objet_Oval o = oval(10.3, 20, 110, 70, 0, true);
  o.AISPointille(true, 2, 0.5, 2, 0.5);
  o.Dessine(g, 0, 0, 2);
  ASSERT_FALSE(g.ops.empty());
  EXPECT_EQ(g.ops[0].op, "fillOval");
  // Width rounded by itself: 2 × 99.7 = 199.4 → 199 (not 220 − 21).
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{21, 40, 199, 100}));
  EXPECT_EQ(g.ops[0].color, PaletteColor(1));
  EXPECT_EQ(g.ops[1].color, PaletteColor(5));
  EXPECT_EQ(g.foreColor(), PaletteColor(5));
}

// At zoom 1 the 0.5-unit gap is half a pixel, so the 71 chords stay solid; at zoom 2 it is a whole
// pixel and the drawing differs from a solid oval's.
TEST_F(OvalTest, GapsOfHalfAUnitAreDashedFromZoomTwo) {
  Objet_Oval o = oval(0, 0, 200, 100);
  o.AISPointille(true, 2, 0.5, 2, 0.5);
  platform::RecordingGraphics one, two;
  o.Dessine(one, 0, 0, 1);
  o.Dessine(two, 0, 0, 2);
  EXPECT_EQ(one.ops.size(), 71u);  // solid chords
  platform::RecordingGraphics solid2;
  oval(0, 0, 200, 100).Dessine(solid2, 0, 0, 2);
  EXPECT_NE(two.transcript(), solid2.transcript());
  // Dash 4 px from the rightmost point (400, 100) going down.
  EXPECT_EQ(two.ops[0].args[0], 400);
  EXPECT_EQ(two.ops[0].args[1], 100);
}

// Centre (50, 25) with semi-axes 50 and 25; tol 2 widens the box to x 102 and y −2. Interior
// points hit only when filled, and (1, 1) only through a selected oval's corner handle.
TEST_F(OvalTest, HitTestByTheEllipseEquation) {
  const struct {
    double x, y;
    bool filled, selected, hit;
  } cases[] = {
      {100, 25, false, false, true},  {101.5, 25, false, false, true}, {98.5, 25, false, false, true},
      {103, 25, false, false, false}, {50, -1.9, false, false, true},  {50, -2.1, false, false, false},
      {97, 25, false, false, false},  {97, 25, true, false, true},     {50, 25, false, false, false},
      {50, 25, true, false, true},    {1, 1, false, true, true},       {1, 1, false, false, false},
  };
  for (const auto& c : cases) {
    Objet_Oval o = oval(0, 0, 100, 50, 0, c.filled);
    o.Selected = c.selected;
    EXPECT_EQ(o.Clic_On(c.x, c.y, 2), c.hit) << c.x << "," << c.y;
  }
  // Zero height: only the corner handles of a selected oval.
  Objet_Oval flat = oval(0, 0, 100, 0, 0, true);
  EXPECT_FALSE(flat.Clic_On(50, 0, 2));
  flat.Selected = true;
  EXPECT_TRUE(flat.Clic_On(101, 1, 2));
}

// The middles are (50, 0), (100, 25), (50, 50) and (0, 25), and the squared distance must not
// exceed tol: (50, 1) at 1 needs tol 1, and a probe on a middle snaps even at tol 0.
TEST_F(OvalTest, SnapToTheMiddlesOfTheSides) {
  Objet_Oval o = oval(0, 0, 100, 50);
  probe(50, 1);
  EXPECT_FALSE(o.Extremite_Near(0.99));
  EXPECT_EQ(probed(), (GPoint{50, 1}));
  EXPECT_TRUE(o.Extremite_Near(1));
  EXPECT_EQ(probed(), (GPoint{50, 0}));
  probe(0, 25);
  EXPECT_TRUE(o.Extremite_Near(0));
  EXPECT_EQ(probed(), (GPoint{0, 25}));
  probe(100, 26);
  EXPECT_TRUE(o.Extremite_Near(1));
  EXPECT_EQ(probed(), (GPoint{100, 25}));
}

// A non-square oval's corners turn, so (100, 50) goes to (−50, 100). A circle keeps its corners
// about its own centre, and turned about the origin it keeps a 10-unit box.
TEST_F(OvalTest, RotationTurnsTheCornersOrMovesACircle) {
  const double quarter = std::numbers::pi / 2;
  Objet_Oval o = oval(0, 0, 100, 50);
  o.Rotate(0, 0, quarter);
  EXPECT_NEAR(o.LPoints[0].x, 0, kRoundingTolerance);
  EXPECT_NEAR(o.LPoints[1].x, -50, kRoundingTolerance);
  EXPECT_NEAR(o.LPoints[1].y, 100, kRoundingTolerance);
  o.Min_Max();
  EXPECT_NEAR(o.Min_x, -50, kRoundingTolerance);
  EXPECT_NEAR(o.Max_y, 100, kRoundingTolerance);
  EXPECT_NEAR(o.Max_x, 0, kRoundingTolerance);

  Objet_Oval c = oval(0, 0, 10, 10);
  c.Rotate(5, 5, 1.234);
  EXPECT_EQ(c.LPoints, (std::vector<Point>{{0, 0}, {10, 10}}));
  c.Rotate(0, 0, quarter);
  c.Min_Max();
  EXPECT_NEAR(c.Min_x, -10, kRoundingTolerance);
  EXPECT_NEAR(c.Min_y, 0, kRoundingTolerance);
  EXPECT_NEAR(c.Max_x, 0, kRoundingTolerance);
  EXPECT_NEAR(c.Max_y, 10, kRoundingTolerance);
  EXPECT_NEAR(c.Max_x - c.Min_x, 10, kRoundingTolerance);
}

// After type "3" come width, Ech_Obj, CLine, the corner coordinates, CFond, the fill flag, the
// dash and group flags, one more "0" and the layer.
TEST_F(OvalTest, RecordIsTheRectangleRecordTypeThree) {
  Objet_Oval o = oval(0, 0, 100, 50, 0.5, true);
  platform::TextOutputStream out;
  o.Fichier_Texte2(out);
  EXPECT_EQ(recordLines(out),
            (std::vector<std::string>{"3", "0.5", "1", "5", "0", "0", "100", "50", "1", "1", "0", "0", "0", "0"}));
}

}  // namespace
