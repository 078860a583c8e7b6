/*
 * Checks the drawing calls Objet_Arc::Dessine sends to a recording graphics. The arc is cut into
 * straight chords, with an angular step from chordStep that depends on the radius in pixels. A
 * filled arc first becomes a polygon of the centre and the samples. An outline of width 2 or more
 * becomes a single ring polygon, and dashes apply only when their gaps are large enough at the
 * zoom. The chord count stays bounded by kMaxSteps for huge or invalid input.
 */
#include <cmath>

#include "drawing/objects/contours.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "objets_test_support.hpp"

namespace {

using platform::GPoint;

// LPoints holds the centre (100, 100), then the radius and start angle in degrees, then the sweep
// in x. The line colour is 5 and the fill colour is 1.
Objet_Arc arc(double r, double start, double sweep, double ep = 0, bool filled = false) {
  Objet_Arc a;
  a.LPoints = {{100, 100}, {r, start}, {sweep, 0}};
  a.Ep_Trait = ep;
  a.Rempli = filled;
  a.CLine = 5;
  a.CFond = 1;
  a.Min_Max();
  return a;
}

// A line op's args are the start x and y, then the end x and y.
GPoint from(const platform::GraphicsOp& op) { return {op.args[0], op.args[1]}; }
GPoint to(const platform::GraphicsOp& op) { return {op.args[2], op.args[3]}; }

using ArcDrawingTest = ShapesTest;

// The chord count is floor(|sweep| / step) plus one closing chord to the exact end. For r = 50 the
// step is 0.1265 rad ≈ 7.25°, and 90 / 7.25 ≈ 12.4 gives 12 + 1 = 13. The radius is multiplied by
// the zoom first, so 0.5 at zoom 2 acts as 1. Radii of 0.04 and below give no step.
TEST_F(ArcDrawingTest, ChordsWithinATenthOfAPixel) {
  EXPECT_DOUBLE_EQ(*chordStep(50), 0.12651219775028677);
  EXPECT_DOUBLE_EQ(*chordStep(100), 0.08945017433746194);
  EXPECT_DOUBLE_EQ(*chordStep(1), 0.9020536235925247);
  EXPECT_FALSE(chordStep(0.04));
  EXPECT_FALSE(chordStep(0));
  EXPECT_FALSE(chordStep(-5));
  const struct {
    double r, sweep, zoom;
    std::size_t chords;
  } cases[] = {
      {50, 90, 1, 13},    // n = 12 and the closing chord
      {50, -90, 1, 13},   // the same backwards
      {100, 45, 1, 9},    // n = 8
      {1, 90, 1, 2},      // one pixel: n = 1
      {0.5, 90, 2, 2},    // the same radius in pixels
      {0, 90, 1, 12},     // the fixed step 0.132: n = 11
      {50, 0, 1, 1},      // one chord from the start to itself
      {50, 720, 1, 100},  // two turns: n = 99 (720° / δ = 99.3)
  };
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    arc(c.r, 0, c.sweep).Dessine(g, 0, 0, c.zoom);
    EXPECT_EQ(g.ops.size(), c.chords) << c.r << " " << c.sweep << " at " << c.zoom;
    for (const auto& op : g.ops) EXPECT_EQ(op.op, "line");
  }
}

// The page's y grows downward, so a positive sweep turns clockwise. At zoom 2 with x offset 10,
// the 90° start point (100, 150) lands at ((100 + 10) × 2, 150 × 2) = (220, 300). A zero radius
// collapses every chord onto the centre.
TEST_F(ArcDrawingTest, ArcRunsFromStartToExactlyTheEnd) {
  platform::RecordingGraphics down, up;
  arc(50, 0, 90).Dessine(down, 0, 0, 1);
  EXPECT_EQ(from(down.ops.front()), (GPoint{150, 100}));
  EXPECT_GT(to(down.ops.front()).y, 100);  // clockwise on the page
  EXPECT_EQ(to(down.ops.back()), (GPoint{100, 150}));

  arc(50, 0, -90).Dessine(up, 0, 0, 1);
  EXPECT_LT(to(up.ops.front()).y, 100);  // anticlockwise
  EXPECT_EQ(to(up.ops.back()), (GPoint{100, 50}));

  platform::RecordingGraphics below, centre;
  arc(50, 90, 10).Dessine(below, 10, 0, 2);
  EXPECT_EQ(from(below.ops.front()), (GPoint{220, 300}));
  arc(0, 0, 90).Dessine(centre, 0, 0, 1);
  for (const auto& op : centre.ops) EXPECT_EQ(op.args, (std::vector<double>{100, 100, 100, 100}));
}

// The 15 polygon points are the centre, 13 samples for n = 12, and the exact end. The fill comes
// first in colour 1. The dashed outline then starts on the arc, not at the centre, and the
// foreground is left at the line colour.
TEST_F(ArcDrawingTest, PieIsFilledUnderItsArcAndTheLineColourStays) {
  platform::RecordingGraphics g;
  Objet_Arc pie = arc(50, 0, 90, 0, true);
  pie.AISPointille(true, 10, 5, 0, 0);
  pie.Dessine(g, 0, 0, 1);
  ASSERT_GT(g.ops.size(), 1u);
  EXPECT_EQ(g.ops[0].op, "fillPolygon");
  const auto& poly = g.ops[0].points;
  ASSERT_EQ(poly.size(), 15u);
  EXPECT_EQ(poly.front(), (GPoint{100, 100}));
  EXPECT_EQ(poly[1], (GPoint{150, 100}));
  EXPECT_EQ(poly.back(), (GPoint{100, 150}));
  EXPECT_EQ(g.ops[0].color, PaletteColor(1));
  // The outline is dashed, in the line colour; the radii are not stroked.
  EXPECT_EQ(from(g.ops[1]), (GPoint{150, 100}));
  for (std::size_t i = 1; i < g.ops.size(); ++i) {
    EXPECT_EQ(g.ops[i].op, "line");
    EXPECT_EQ(g.ops[i].color, PaletteColor(5));
  }
  EXPECT_EQ(g.foreColor(), PaletteColor(5));

  platform::RecordingGraphics flat;
  arc(50, 0, 0, 0, true).Dessine(flat, 0, 0, 1);
  EXPECT_EQ(flat.ops[0].points, (std::vector<GPoint>{{100, 100}, {150, 100}, {150, 100}}));
}

// A width of 2 or more switches from chords to one fillPolygon. The 28 ring points are 14 at
// radius r − ep/2 running from start to end, then 14 at r + ep/2 running back.
TEST_F(ArcDrawingTest, ThickOutlineIsOneRingPolygon) {
  const struct {
    double ep, zoom;
    const char* op;
    std::size_t count;
  } cases[] = {{1.99, 1, "line", 13}, {2, 1, "fillPolygon", 1}, {0, 1, "line", 13}};
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    arc(50, 0, 90, c.ep).Dessine(g, 0, 0, c.zoom);
    EXPECT_EQ(opNames(g), (std::vector<std::string>(c.count, c.op))) << c.ep;
  }
  platform::RecordingGraphics g;
  arc(50, 0, 90, 2).Dessine(g, 0, 0, 1);
  const auto& ring = g.ops[0].points;
  ASSERT_EQ(ring.size(), 28u);
  EXPECT_EQ(ring[0], (GPoint{149, 100}));   // inner start
  EXPECT_EQ(ring[13], (GPoint{100, 149}));  // inner end
  EXPECT_EQ(ring[14], (GPoint{100, 151}));  // outer end
  EXPECT_EQ(ring[27], (GPoint{151, 100}));  // outer start

  // Wider than the diameter: the inner points lie beyond the centre.
  platform::RecordingGraphics wide;
  // Here r − ep/2 = 5 − 10 = −5, which puts the inner start on the far side of the centre, at x
  // 95.
  arc(5, 0, 90, 20).Dessine(wide, 0, 0, 1);
  EXPECT_EQ(wide.ops[0].points[0], (GPoint{95, 100}));
}

// A gap of 0.5 units is half a pixel at zoom 1, and the result equals the solid arc. At zoom 2 the
// gap is one pixel and the arc is cut into dashes.
TEST_F(ArcDrawingTest, GapsOfHalfAUnitAreDashedFromZoomTwo) {
  Objet_Arc dashed = arc(50, 0, 90);
  dashed.AISPointille(true, 2, 0.5, 2, 0.5);
  platform::RecordingGraphics one, two, solid;
  dashed.Dessine(one, 0, 0, 1);
  platform::RecordingGraphics plainOne;
  arc(50, 0, 90).Dessine(plainOne, 0, 0, 1);
  EXPECT_EQ(one.transcript(), plainOne.transcript());
  dashed.Dessine(two, 0, 0, 2);
  arc(50, 0, 90).Dessine(solid, 0, 0, 2);
  EXPECT_NE(two.transcript(), solid.transcript());
  EXPECT_GT(two.ops.size(), solid.ops.size());
}

// Infinite or NaN sweeps and a radius of 1e30 still yield at most kMaxSteps chords plus the
// closing one, and nothing is reported to the crash handler.
TEST_F(ArcDrawingTest, HugeSweepOrZoomStaysBounded) {
  const struct { double r, sweep, zoom; } cases[] = {{50, 1e12, 1}, {50, INFINITY, 1}, {1e30, 90, 1}, {50, NAN, 1}};
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    arc(c.r, 0, c.sweep).Dessine(g, 0, 0, c.zoom);
    EXPECT_LE(g.ops.size(), static_cast<std::size_t>(kMaxSteps) + 1) << c.sweep;
  }
  expectNoCrash();
}

}  // namespace
