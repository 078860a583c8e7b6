// The spline's curve, box, hit test, record and drawing. The curve is a
// natural cubic spline through the control points, sampled 40 times a
// segment and thinned at 0.1; drawing units, y growing downwards.
#include "drawing/objects/objet_spline.hpp"

#include <algorithm>

#include "polygon_fixture.hpp"
#include "support/point_assertions.hpp"

namespace {

using SplineTest = PolygonTest;

Objet_Spline spline(std::vector<Point> control, double width = 0) {
  Objet_Spline s;
  s.LPoints = std::move(control);
  s.Ep_Trait = width;
  s.CLine = 1;
  s.CFond = 5;
  s.Min_Max();
  return s;
}

// A spline as the drawing document makes one: the end point twice.
Objet_Spline added(double x1, double y1, double x2, double y2) {
  Objet_Spline s = spline({{x1, y1}, {x2, y2}, {x2, y2}});
  s.Ech_Obj = 1;
  s.Num_Layer = 2;
  return s;
}

std::vector<std::vector<platform::GPoint>> quads(const platform::RecordingGraphics& g) {
  std::vector<std::vector<platform::GPoint>> out;
  for (const auto& op : g.opsOf("fillPolygon")) out.push_back(op.points);
  return out;
}

// Samples carry the error of t formed by repeated addition of 0.025.
constexpr double kSample = testsupport::kRoundingTolerance;

TEST_F(SplineTest, IsASplineNotAPolygon) {
  Objet_Spline s;
  EXPECT_EQ(typeTag(s.Type()), std::string("O_Spline"));
  EXPECT_TRUE(s.LocalPoints.empty());
  EXPECT_EQ(s.LPoints.size(), 2u);
  EXPECT_FALSE(s.Centre_Near(1e9));
  EXPECT_EQ(s.Longueur_Objet(1), 0);
}

TEST_F(SplineTest, StraightCurvesThinToThreePoints) {
  // The last sample and the end point always stay; the inner control point
  // of a straight run goes.
  Objet_Spline two = spline({{0, 0}, {100, 0}});
  ASSERT_EQ(two.LocalPoints.size(), 3u);
  EXPECT_EQ(two.LocalPoints[0], (Point{0, 0}));
  EXPECT_POINT_NEAR(two.LocalPoints[1], (Point{97.5, 0}), kSample);
  EXPECT_EQ(two.LocalPoints[2], (Point{100, 0}));

  Objet_Spline three = spline({{0, 0}, {50, 0}, {100, 0}});
  ASSERT_EQ(three.LocalPoints.size(), 3u);
  EXPECT_POINT_NEAR(three.LocalPoints[1], (Point{98.75, 0}), kSample);
  EXPECT_EQ(three.LocalPoints[2], (Point{100, 0}));
}

TEST_F(SplineTest, ArchThroughThreePoints) {
  Objet_Spline s = spline({{0, 0}, {100, 100}, {200, 0}});
  const std::vector<Point>& c = s.LocalPoints;
  ASSERT_EQ(c.size(), 25u);
  EXPECT_NE(std::find(c.begin(), c.end(), Point{100, 100}), c.end());
  // y = -50 (s³ - s) + 100 s on the second segment: My is 0, -300, 0.
  EXPECT_POINT_NEAR(c[22], (Point{167.5, 47.03359375}), kSample);
  EXPECT_POINT_NEAR(c[23], (Point{197.5, 3.74921875}), kSample);
  EXPECT_EQ(c[24], (Point{200, 0}));
  // Computing again, with any argument, gives the same points.
  std::vector<Point> before = c;
  s.CalculSpline(3.7);
  EXPECT_EQ(s.LocalPoints, before);
}

TEST_F(SplineTest, NewSplineCurveOvershootsItsEndPoint) {
  Objet_Spline s = added(10, 20, 110, 60);
  const std::vector<Point>& c = s.LocalPoints;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], (Point{10, 20}));
  EXPECT_EQ(c[1], (Point{119.622265625, 63.84890625}));  // t = 0.425 of the second segment
  EXPECT_POINT_NEAR(c[2], (Point{110.624609375, 60.24984375}), kSample);
  EXPECT_EQ(c[3], (Point{110, 60}));
  EXPECT_EQ(s.Min_x, 10);
  EXPECT_EQ(s.Max_x, 119.622265625);
  EXPECT_EQ(s.Min_y, 20);
  EXPECT_EQ(s.Max_y, 63.84890625);
}

TEST_F(SplineTest, BoxOfFewOrNoControlPoints) {
  struct Case {
    std::vector<Point> control;
    std::size_t curve;
    double minX, minY, maxX, maxY;
  };
  const Case cases[] = {
      {{}, 0, 1e8, 1e8, 0, 0},  // no control point: an empty curve, the empty box
      {{{5, 7}}, 1, 5, 7, 5, 7},
      {{{-30, -5}, {-10, -20}}, 3, -30, -20, -10, -5},  // wholly negative: its own box
  };
  for (const Case& c : cases) {
    platform::RecordingGraphics rg;
    Objet_Spline s = spline(c.control);
    s.Rempli = true;
    EXPECT_EQ(s.LocalPoints.size(), c.curve);
    EXPECT_EQ(s.Min_x, c.minX);
    EXPECT_EQ(s.Min_y, c.minY);
    EXPECT_EQ(s.Max_x, c.maxX);
    EXPECT_EQ(s.Max_y, c.maxY);
    s.Dessine(rg, 0, 0, 1);
    // Fewer than two curve points: nothing, not even the fill colour.
    EXPECT_EQ(rg.ops.empty(), c.curve < 2);
    EXPECT_EQ(rg.foreColor() == platform::Color{}, c.curve < 2);
  }
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(SplineTest, TransformsMoveControlPointsAndTheCurveFollowsTheBox) {
  Objet_Spline s = spline({{0, 0}, {100, 0}});
  s.Rotate(0, 0, geometrie_const::pi_2);
  EXPECT_EQ(s.Max_x, 100);  // box and curve as before the rotation
  EXPECT_POINT_NEAR(s.LocalPoints[1], (Point{97.5, 0}), kSample);
  s.Dessine(g, 0, 0, 1);
  EXPECT_POINT_NEAR(s.LocalPoints[1], (Point{0, 97.5}), kSample);  // drawing rebuilt the curve...
  EXPECT_EQ(s.Max_x, 100);                                         // ...but not the box
  s.Min_Max();
  EXPECT_NEAR(s.Max_x, 0, kSample);
  EXPECT_EQ(s.Max_y, 100);
  Geometrie().M_x = 0.5;
  Geometrie().M_y = 97;
  EXPECT_FALSE(s.Extremite_Near(4));  // curve points do not attract
}

// The curve 0-(4, 3)-(4, 10) as last computed: a slanted segment of slope
// 0.75 (a distance to its line divides by 1.25 exactly) and a vertical one.
Objet_Spline withCurve(std::vector<Point> curve, bool filled = false) {
  Objet_Spline s;
  s.Rempli = filled;
  s.LocalPoints = std::move(curve);
  s.Min_x = s.Max_x = s.LocalPoints[0].x;
  s.Min_y = s.Max_y = s.LocalPoints[0].y;
  for (const Point& p : s.LocalPoints) {
    s.Min_x = std::min(s.Min_x, p.x);
    s.Max_x = std::max(s.Max_x, p.x);
    s.Min_y = std::min(s.Min_y, p.y);
    s.Max_y = std::max(s.Max_y, p.y);
  }
  return s;
}

TEST_F(SplineTest, HitTestReadsTheCurveAsLastComputed) {
  activeDocument(false);
  struct Case {
    double x, y, tol;
    bool hit;
    std::int64_t segment;
  };
  const Case cases[] = {
      {2, 2.75, 1, false, 0},  // exactly tol from the slanted segment
      {2, 2.7, 1, true, 1},    // just within
      {5, 6, 1, true, 2},      // exactly tol beside the vertical segment
      {4, 6, 0, true, 2},      // on the vertical segment, tol 0
      {2, 1.5, 0, false, 0},   // on the slanted one, tol 0
      {5.5, 6, 1, false, 0},   // outside the widened box
  };
  for (const Case& c : cases) {
    document.Ref_Perp_Poly = 0;
    Objet_Spline s = withCurve({{0, 0}, {4, 3}, {4, 10}});
    EXPECT_EQ(s.Clic_On(c.x, c.y, c.tol), c.hit) << c.x << ", " << c.y;
    EXPECT_EQ(document.Ref_Perp_Poly, c.segment);
  }
}

TEST_F(SplineTest, HitRecordsTheFirstCurveSegmentHit) {
  activeDocument(false);
  Objet_Spline s = withCurve({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 0}});
  EXPECT_TRUE(s.Clic_On(19.5, 9.5, 1));  // near segments 3 and 4
  EXPECT_EQ(document.Ref_Perp_Poly, 3);
}

TEST_F(SplineTest, FilledSplineHitsInsideItsCurve) {
  activeDocument(false);
  document.Ref_Perp_Poly = 9;
  Objet_Spline unfilled = spline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  EXPECT_FALSE(unfilled.Clic_On(50, 50, 1));
  Objet_Spline filled = spline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  filled.Rempli = true;
  EXPECT_TRUE(filled.Clic_On(50, 50, 1));
  EXPECT_EQ(document.Ref_Perp_Poly, 9);
  // The table is left holding the curve's segments, not the control points'.
  const TabEquaDroite& tab = Geometrie().Tab_EquaDroite;
  ASSERT_EQ(tab.ubound(), static_cast<std::int64_t>(filled.LocalPoints.size()) - 1);
  EXPECT_GT(tab.ubound(), 4);
  EXPECT_TRUE(Point_In_Spline(50, 50, filled));
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(SplineTest, HitWithoutAnActiveDocumentGivesTheSameAnswer) {
  Objet_Spline s = withCurve({{0, 0}, {4, 3}, {4, 10}});
  EXPECT_TRUE(s.Clic_On(5, 6, 1));
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(SplineTest, RecordHoldsTheControlPointsOnly) {
  Objet_Spline s = added(10, 20, 110, 60);
  EXPECT_EQ(record(s), (std::vector<std::string>{"9", "0", "1", "1", "5", "0", "2", "10", "20", "110", "60", "110",
                                                 "60", "0", "0", "0", "2"}));
  s.AISPointille(true, 30, 15, 5, 15);
  EXPECT_EQ(record(s).size(), 21u);
  s.Rempli = true;
  s.IsGrouped = true;
  s.Num_Group = {6, 8};
  std::vector<std::string> lines = record(s);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[5], "1");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.end()),
            (std::vector<std::string>{"1", "30", "15", "5", "15", "1", "6", "0", "2"}));

  Objet_Spline four = spline({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
  lines = record(four);
  EXPECT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[6], "3");
}

TEST_F(SplineTest, TwoControlPointsDrawTwoQuadsWithSquareEnds) {
  Objet_Spline s = spline({{0, 0}, {100, 0}}, 2);
  s.Dessine(g, 0, 0, 1);
  EXPECT_EQ(quads(g), (std::vector<std::vector<platform::GPoint>>{pts({-1, -1, 98, -1, 98, 1, -1, 1}),
                                                                  pts({98, -1, 101, -1, 101, 1, 98, 1})}));
  EXPECT_EQ(g.foreColor(), (platform::Color{255, 0, 0}));
}

TEST_F(SplineTest, ClosedCurveIsMitredAtItsClosingPoint) {
  Objet_Spline closed = spline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, 2);
  closed.Dessine(g, 10, 10, 1);
  // The first band starts, and the last ends, at the mitre of (10, 10).
  auto q = quads(g);
  ASSERT_GT(q.size(), 4u);
  EXPECT_EQ(q.front()[0], (platform::GPoint{9, 9}));
  EXPECT_EQ(q.front()[3], (platform::GPoint{11, 11}));
  EXPECT_EQ(q.back()[1], q.front()[0]);
  EXPECT_EQ(q.back()[2], q.front()[3]);

  // A last point 1e-9 off is open: square ends overlapping at the start.
  platform::RecordingGraphics og;
  Objet_Spline open = spline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 1e-9}}, 2);
  open.Dessine(og, 10, 10, 1);
  auto o = quads(og);
  ASSERT_EQ(o.size(), q.size());
  EXPECT_EQ(o.front()[0], (platform::GPoint{9, 9}));
  EXPECT_EQ(o.front()[3], (platform::GPoint{9, 11}));
  EXPECT_EQ(o.back()[1], (platform::GPoint{9, 9}));
  EXPECT_EQ(o.back()[2], (platform::GPoint{11, 9}));
}

TEST_F(SplineTest, ThinFilledAndDashedDrawing) {
  Objet_Spline s = spline({{0, 0}, {100, 0}}, 1.9);
  s.Rempli = true;
  s.Dessine(g, 0, 0, 1);
  ASSERT_EQ(g.ops.size(), 3u);
  EXPECT_EQ(g.ops[0].op, "fillPolygon");
  EXPECT_EQ(g.ops[0].color, (platform::Color{0, 0, 255}));
  EXPECT_EQ(g.ops[0].points, pts({0, 0, 98, 0, 100, 0}));
  EXPECT_EQ(g.ops[1].args, (std::vector<double>{0, 0, 98, 0}));
  EXPECT_EQ(g.ops[2].args, (std::vector<double>{98, 0, 100, 0}));

  // The dash pattern runs on across the curve's segments.
  platform::RecordingGraphics dg;
  Objet_Spline d = spline({{0, 0}, {100, 0}});
  d.AISPointille(true, 30, 15, 5, 15);
  d.Dessine(dg, 0, 0, 1);
  std::vector<std::vector<double>> lines;
  for (const auto& op : dg.opsOf("line")) lines.push_back(op.args);
  EXPECT_EQ(lines, (std::vector<std::vector<double>>{{0, 0, 30, 0}, {45, 0, 50, 0}, {65, 0, 95, 0}}));
}

TEST_F(SplineTest, BadPaletteIndexGoesToTheCrashHandler) {
  Objet_Spline s = spline({{0, 0}, {100, 0}});
  s.CFond = -1;
  s.Rempli = true;
  s.Dessine(g, 0, 0, 1);
  EXPECT_TRUE(crashed("OutOfBoundsException", "Objet_Spline:Dessine"));
}

}  // namespace
