#include "drawing/objects/objet_rrect.hpp"

#include <cmath>

#include "objets_test_support.hpp"

namespace {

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

using RRectTest = FormesTest;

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

TEST_F(RRectTest, ArcStepsPerQuarterFollowTheZoom) {
  const struct {
    double zoom;
    std::size_t perArc;
  } cases[] = {{0.5, 36}, {1, 36}, {2, 72}};
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    rrect(0, 0, 100, 50, 20, 10).Dessine(g, 0, 0, c.zoom);
    EXPECT_EQ(g.ops.size(), 4 + 4 * c.perArc) << c.zoom;
  }
}

TEST_F(RRectTest, ThinOutlineStartsAtTheTopEdgeAndRunsClockwise) {
  platform::RecordingGraphics g;
  rrect(10, 20, 110, 70, 20, 10).Dessine(g, 0, 0, 1);
  ASSERT_EQ(g.ops.size(), 148u);
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{20, 20, 100, 20}));  // top edge between the arc centres
  EXPECT_EQ(g.ops[1].args[0], 100);                                  // top-right arc from (100, 20)
  EXPECT_EQ(g.ops[1].args[1], 20);
  EXPECT_EQ(g.ops[36].args[2], 110);  // ... to (110, 25)
  EXPECT_EQ(g.ops[36].args[3], 25);
  EXPECT_EQ(g.ops[37].args, (std::vector<double>{110, 25, 110, 65}));  // right edge
  EXPECT_EQ(g.ops[74].args, (std::vector<double>{100, 70, 20, 70}));   // bottom edge
  EXPECT_EQ(g.ops[111].args, (std::vector<double>{10, 65, 10, 25}));   // left edge
  EXPECT_EQ(g.ops[147].args[2], 20);  // the top-left arc ends where the top edge starts
  EXPECT_EQ(g.ops[147].args[3], 20);
}

TEST_F(RRectTest, DiametersBeyondTheBoxLimitTheOutlineNotTheFill) {
  platform::RecordingGraphics g;
  rrect(0, 0, 100, 50, 300, 10, 0, true).Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.ops[0].op, "fillRoundRect");
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{0, 0, 100, 50, 300, 10}));
  EXPECT_EQ(g.ops[0].color, PaletteColor(1));
  // rx = 50: the top edge has no length, the sides are half ellipses.
  EXPECT_EQ(g.ops[1].args, (std::vector<double>{50, 0, 50, 0}));
  EXPECT_EQ(g.ops[1].color, PaletteColor(5));
  EXPECT_EQ(g.foreColor(), PaletteColor(5));
}

TEST_F(RRectTest, ZeroDiametersGiveARectangle) {
  platform::RecordingGraphics thin;
  rrect(0, 0, 100, 50, 0, 0).Dessine(thin, 0, 0, 1);
  // The arc steps have no length at the corners.
  for (std::size_t k = 0; k < 4; ++k) {
    for (std::size_t i = 1; i <= 36; ++i) {
      const auto& a = thin.ops[k * 37 + i].args;
      EXPECT_EQ(a[0], a[2]);
      EXPECT_EQ(a[1], a[3]);
    }
  }
  EXPECT_EQ(thin.ops[37].args, (std::vector<double>{100, 0, 100, 50}));

  // Thick: 2 pixels, edges reaching one pixel to each side; the corner
  // steps turn about the corner with the outer radius 1.
  platform::RecordingGraphics thick;
  rrect(0, 0, 100, 50, 0, 0, 2).Dessine(thick, 0, 0, 1);
  ASSERT_EQ(thick.ops.size(), 148u);
  EXPECT_EQ(thick.ops[0].points, (std::vector<GPoint>{{0, -1}, {100, -1}, {100, 1}, {0, 1}}));
  const auto& lastStep = thick.ops[36].points;  // top-right corner, ends on the right
  EXPECT_EQ(lastStep[1], (GPoint{101, 0}));
  EXPECT_EQ(lastStep[2], (GPoint{99, 0}));
}

}  // namespace
