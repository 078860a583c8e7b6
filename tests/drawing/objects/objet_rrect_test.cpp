#include "drawing/objects/objet_rrect.hpp"

#include <cmath>

#include "objets_test_support.hpp"

namespace {

// A corner point rounded to whole pixels moves by up to half a pixel each
// way, which on quarter ellipses of semi-axes 10 and 5 is up to 0.5 / 5 off
// the unit quarter.
constexpr double kWholePixelsOnTheUnitQuarter = 0.1;
// The area of a band along an outline is the outline's length times the
// band's width, up to the whole-pixel rounding of the band's corners.
constexpr double kBandAreaSlack = 10;

using platform::GPoint;

Objet_RRect rrect(double x1, double y1, double x2, double y2, double d1, double d2, double ep = 0,
                  bool filled = false) {
  Objet_RRect r;
  r.LPoints = {{x1, y1}, {x2, y2}};
  r.Diam1 = d1;
  r.Diam2 = d2;
  r.Ep_Trait = ep;
  r.CLine = 5;
  r.CFond = 1;
  r.Rempli = filled;
  r.Ech_Obj = 1;
  r.Min_Max();
  return r;
}

using RRectTest = ShapesTest;

TEST_F(RRectTest, CreationOrdersTheCorners) {
  Objet_RRect r = rrect(110, 70, 10, 20, 10, 8);
  EXPECT_EQ(r.LPoints, (std::vector<Point>{{10, 20}, {110, 70}}));
  EXPECT_EQ(std::vector<double>({r.Min_x, r.Min_y, r.Max_x, r.Max_y}), std::vector<double>({10, 20, 110, 70}));
  // A grabbed rounding handle keeps its 2 through an exchange.
  r.LPoints = {{110, 20}, {10, 70}};
  r.x_modif = 2;
  r.y_modif = 2;
  r.Min_Max();
  EXPECT_EQ(r.x_modif, 2);
  r.LPoints = {{110, 20}, {10, 70}};
  r.x_modif = 1;
  r.y_modif = 0;
  r.Min_Max();
  EXPECT_EQ(r.x_modif, 0);
  EXPECT_EQ(r.y_modif, 0);
}

TEST_F(RRectTest, ScaleScalesTheDiametersAndAlwaysRedraws) {
  Objet_RRect r = rrect(10, 20, 110, 70, 10, 8);
  platform::RecordingGraphics g;
  r.Scale(g, 0, 0, 1, 2, 0.5, false);
  EXPECT_EQ(r.LPoints, (std::vector<Point>{{20, 10}, {220, 35}}));
  EXPECT_EQ(r.Diam1, 20);
  EXPECT_EQ(r.Diam2, 4);
  EXPECT_FALSE(g.ops.empty());

  Objet_RRect m = rrect(10, 20, 110, 70, 10, 8);
  m.Modif = true;
  m.x_modif = 0;
  m.y_modif = 0;
  m.MirrorH(0);
  EXPECT_EQ(m.LPoints, (std::vector<Point>{{-110, 20}, {-10, 70}}));
  EXPECT_EQ(m.Diam1, 10);
  EXPECT_EQ(m.x_modif, 1);
  EXPECT_EQ(m.y_modif, 0);

  platform::RecordingGraphics none;
  m.Deplace(1, 1, none, 0, 0, 1, false);
  EXPECT_TRUE(none.ops.empty());
  EXPECT_EQ(rrect(0, 0, 30, 40, 99, 99).Longueur_Objet(2), 100);
  EXPECT_FALSE(m.Clic_OnText(-50, 50));
}

TEST_F(RRectTest, HandleTestAddsTheRoundingHandle) {
  const struct {
    double w, h, d1, d2, x, y, tol;
    bool hit;
    std::int64_t index;
  } cases[] = {
      {100, 50, 20, 10, 11, 4, 2, true, 2},     // rounding handle at (10, 5)
      {100, 50, 20, 10, 2, 2, 2, true, 0},      // on the border of the top-left square
      {10, 10, 2, 2, 0.5, 0.5, 1, true, 0},     // corner before rounding handle
      {100, 50, 300, 10, 150, 5, 1, true, 2},   // the handle 50 beyond the right edge
      {100, 50, 20, 10, 50, 25, 2, false, -1},  // a miss clears the state
  };
  for (const auto& c : cases) {
    Objet_RRect r = rrect(0, 0, c.w, c.h, c.d1, c.d2);
    r.Modif = true;
    r.x_modif = 1;
    r.y_modif = 1;
    EXPECT_EQ(r.Clic_On_Poignees(c.x, c.y, c.tol), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(r.Modif, c.hit);
    EXPECT_EQ(r.x_modif, c.index);
    EXPECT_EQ(r.y_modif, c.index);
  }
}

TEST_F(RRectTest, SnapReachesTheRoundingHandleUnlessItIsGrabbed) {
  Objet_RRect r = rrect(0, 0, 100, 50, 20, 10);
  probe(11, 4);
  EXPECT_TRUE(r.Extremite_Near(2));  // squared distance 2
  EXPECT_EQ(probed(), (GPoint{10, 5}));
  r.Modif = true;
  r.x_modif = 2;
  r.y_modif = 2;
  probe(11, 4);
  EXPECT_FALSE(r.Extremite_Near(2));
  EXPECT_EQ(probed(), (GPoint{11, 4}));
  // Corners first, in handle order.
  probe(99, 49);
  EXPECT_TRUE(r.Extremite_Near(2));
  EXPECT_EQ(probed(), (GPoint{100, 50}));
  // The centre, tolerance 0, exactly on it.
  probe(50, 25);
  EXPECT_TRUE(r.Centre_Near(0));
  // Beyond the box with a wide diameter.
  Objet_RRect wide = rrect(0, 0, 100, 50, 300, 10);
  probe(151, 5);
  EXPECT_TRUE(wide.Extremite_Near(1));
  EXPECT_EQ(probed(), (GPoint{150, 5}));
}

TEST_F(RRectTest, HitTestOnTheBoxOrItsEdgeBands) {
  const struct {
    double x, y, tol;
    bool filled, hit;
  } cases[] = {
      {-1, 25, 2, true, true},                                // tol/2 outside the left edge
      {50, 25, 2, true, true},                                // the centre
      {1, 1, 2, true, true},                                  // the cut-off corner counts when filled
      {0, 25, 0.1, false, true},                              // on the left edge
      {50, 25, 2, false, false},  {-2, 25, 2, false, false},  // strict: exactly tol outside
      {50, 48.5, 2, false, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rrect(0, 0, 100, 50, 20, 10, 0, c.filled).Clic_On(c.x, c.y, c.tol), c.hit) << c.x << "," << c.y;
}

TEST_F(RRectTest, RecordCarriesTheDiametersAfterTheFill) {
  platform::TextOutputStream out;
  rrect(0, 0, 100, 50, 20, 10, 0.5).Fichier_Texte2(out);
  EXPECT_EQ(recordLines(out), (std::vector<std::string>{"4", "0.5", "1", "5", "0", "0", "100", "50", "1", "0", "20",
                                                        "10", "0", "0", "0", "0"}));
}

TEST_F(RRectTest, ArcStepsFollowTheCornerSizeOnTheDevice) {
  // A thin solid outline is one closed polygon: per corner, the end of the
  // edge before it and n arc points, the last of them the start of the next
  // edge. n is the least count of equal steps whose chords stay within 0.1
  // pixel of a circle of the larger radius, here 10 × zoom pixels: steps of
  // 2·acos((r − 0.1) / r) radian.
  const struct {
    double zoom;
    std::size_t steps;
  } cases[] = {{1, 6}, {2, 8}, {4, 12}, {8, 16}};
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    rrect(0, 0, 100, 50, 20, 10).Dessine(g, 0, 0, c.zoom);
    ASSERT_EQ(g.ops.size(), 1u) << c.zoom;
    EXPECT_EQ(g.ops[0].op, "polygon");
    EXPECT_EQ(g.ops[0].points.size(), 4 * (c.steps + 1)) << c.zoom;
  }
  // A corner far below a pixel is one chord; a band round corners tighter
  // than half the pen goes piece by piece, its steps set by the outer
  // radius: 1 + 2 pixels, 4 steps.
  platform::RecordingGraphics tiny;
  rrect(0, 0, 100, 50, 0.02, 0.02).Dessine(tiny, 0, 0, 1);
  EXPECT_EQ(tiny.ops[0].points, (std::vector<GPoint>{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
  platform::RecordingGraphics tight;
  rrect(0, 0, 100, 50, 2, 2, 4).Dessine(tight, 0, 0, 1);
  EXPECT_EQ(tight.ops.size(), 4 + 4 * 4u);
}

TEST_F(RRectTest, ThinOutlineStartsAtTheTopEdgeAndRunsClockwise) {
  platform::RecordingGraphics g;
  rrect(10, 20, 110, 70, 20, 10).Dessine(g, 0, 0, 1);
  ASSERT_EQ(g.ops.size(), 1u);
  const std::vector<GPoint>& p = g.ops[0].points;
  ASSERT_EQ(p.size(), 28u);           // 6 steps a corner
  EXPECT_EQ(p[0], (GPoint{20, 20}));  // the top edge between the arc centres
  EXPECT_EQ(p[1], (GPoint{100, 20}));
  EXPECT_EQ(p[7], (GPoint{110, 25}));  // the top-right arc's end, where the right edge starts
  EXPECT_EQ(p[8], (GPoint{110, 65}));
  EXPECT_EQ(p[14], (GPoint{100, 70}));  // bottom edge
  EXPECT_EQ(p[15], (GPoint{20, 70}));
  EXPECT_EQ(p[21], (GPoint{10, 65}));  // left edge
  EXPECT_EQ(p[22], (GPoint{10, 25}));
  // The top-left arc runs up to the first point, which closes the outline.
  EXPECT_GT(p[27].x, 10);
  EXPECT_LT(p[27].x, 20);
  EXPECT_LT(p[27].y, 25);
  // Every arc point lies on its quarter ellipse, to the whole-pixel rounding.
  const GPoint centres[] = {{100, 25}, {100, 65}, {20, 65}, {20, 25}};
  for (std::size_t k = 0; k < 4; ++k)
    for (std::size_t i = 2 + 7 * k; i <= 7 + 7 * k && i < p.size(); ++i) {
      const double u = (p[i].x - centres[k].x) / 10, v = (p[i].y - centres[k].y) / 5;
      EXPECT_NEAR(std::hypot(u, v), 1, kWholePixelsOnTheUnitQuarter) << i;
    }
}

TEST_F(RRectTest, SolidBandIsOnePolygonAroundTheHole) {
  // A 2-pixel band round corners of 10 by 5: the outer loop clockwise, back
  // to its start, then the inner loop the other way round.
  platform::RecordingGraphics g;
  rrect(10, 20, 110, 70, 20, 10, 2).Dessine(g, 0, 0, 1);
  ASSERT_EQ(g.ops.size(), 1u);
  EXPECT_EQ(g.ops[0].op, "fillPolygon");
  const std::vector<GPoint>& p = g.ops[0].points;
  ASSERT_EQ(p.size(), 2 * 28u + 2);
  EXPECT_EQ(p[0], (GPoint{20, 19}));
  EXPECT_EQ(p[1], (GPoint{100, 19}));
  EXPECT_EQ(p[28], (GPoint{20, 19}));  // the outer loop closed
  EXPECT_EQ(p[29], (GPoint{20, 21}));  // the inner loop's start
  EXPECT_EQ(p.back(), (GPoint{20, 21}));
  EXPECT_EQ(p[56], (GPoint{100, 21}));  // the inner top edge, walked backwards
  // The seam adds nothing: the polygon's area is the band's, about its
  // length times its width (the outline is 288.4 long).
  double area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const GPoint& a = p[i];
    const GPoint& b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  EXPECT_NEAR(std::fabs(area) / 2, 2 * 288.4, kBandAreaSlack);
}

TEST_F(RRectTest, DiametersBeyondTheBoxLimitTheOutlineNotTheFill) {
  platform::RecordingGraphics g;
  rrect(0, 0, 100, 50, 300, 10, 0, true).Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.ops[0].op, "fillRoundRect");
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{0, 0, 100, 50, 300, 10}));
  EXPECT_EQ(g.ops[0].color, PaletteColor(1));
  // rx = 50: the top edge has no length, the sides are half ellipses.
  EXPECT_EQ(g.ops[1].points[0], (GPoint{50, 0}));
  EXPECT_NE(g.ops[1].points[1], (GPoint{50, 0}));
  EXPECT_EQ(g.ops[1].color, PaletteColor(5));
  EXPECT_EQ(g.foreColor(), PaletteColor(5));
}

TEST_F(RRectTest, ZeroDiametersGiveARectangle) {
  // Thin: the arcs have no length, the outline is the four corners.
  platform::RecordingGraphics thin;
  rrect(0, 0, 100, 50, 0, 0).Dessine(thin, 0, 0, 1);
  ASSERT_EQ(thin.ops.size(), 1u);
  EXPECT_EQ(thin.ops[0].points, (std::vector<GPoint>{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));

  // Thick: 2 pixels, edges reaching one pixel to each side; the corner
  // steps (2, for the outer radius 1) turn about the corner.
  platform::RecordingGraphics thick;
  rrect(0, 0, 100, 50, 0, 0, 2).Dessine(thick, 0, 0, 1);
  ASSERT_EQ(thick.ops.size(), 12u);
  EXPECT_EQ(thick.ops[0].points, (std::vector<GPoint>{{0, -1}, {100, -1}, {100, 1}, {0, 1}}));
  const auto& lastStep = thick.ops[2].points;  // top-right corner, ends on the right
  EXPECT_EQ(lastStep[1], (GPoint{101, 0}));
  EXPECT_EQ(lastStep[2], (GPoint{99, 0}));
}

}  // namespace
