// Rectangles, rounded rectangles, ellipses, arcs and splines replaced in
// place by polygons. Drawing units, y growing downwards.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "drawing/edit/conversions.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "edit_fixture.hpp"
#include "support/point_assertions.hpp"

namespace {

using testsupport::kQuotedTo5Decimals;
using testsupport::kRoundingTolerance;
constexpr double kPi = 3.141592653589793;
// An angle built by 144 additions carries their rounding, a few 1e-15 rad,
// times a radius of 100.
constexpr double kAccumulated = 1e-9;

using ConvertToPolygonTest = EditTest;

// The outline runs from the first corner along the top, down the right side, back along the bottom
// and up the left side to close on its start. With y growing downwards this is clockwise on
// screen, giving five vertices for four corners.
TEST_F(ConvertToPolygonTest, RectangleBecomesItsClosedOutline) {
  doc->Add_Rect(10, 20, 110, 70, 1, 7, 0, false);
  DoConvertObjectToPolygon(*doc, 1);
  auto& p = at<Objet_Polygon>(1);
  EXPECT_EQ(p.LPoints, (std::vector<Point>{{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}}));
  EXPECT_EQ(p.Min_x, 10);
  EXPECT_EQ(p.Min_y, 20);
  EXPECT_EQ(p.Max_x, 110);
  EXPECT_EQ(p.Max_y, 70);
  // Dim_Liste stays 1 because the polygon takes the rectangle's slot at index 1 and is not
  // appended after it.
  EXPECT_EQ(doc->Dim_Liste, 1);
}

TEST_F(ConvertToPolygonTest, RectangleOfZeroSizeGivesFiveEqualVertices) {
  doc->Add_Rect(30, 40, 30, 40, 1, 7, 0, false);
  DoConvertRectToPolygon(*doc, 1);
  EXPECT_EQ(at<Objet_Polygon>(1).LPoints, std::vector<Point>(5, Point{30, 40}));
}

TEST_F(ConvertToPolygonTest, RoundedRectangleSamplesItsCorners) {
  doc->Add_RRect(0, 0, 100, 50, 20, 10, 1, 7, 0, false);
  DoConvertObjectToPolygon(*doc, 1);
  const auto& v = at<Objet_Polygon>(1).LPoints;
  // The 149 vertices are the first vertex plus four runs of 37, one for each corner. The first run
  // is v[1] (the end of the straight top), 35 samples on the top right quarter ellipse at v[2] to
  // v[36], and v[37] (the start of the right side). The other corners repeat this pattern 37
  // indexes further on each time, so v[148] closes the outline.
  ASSERT_EQ(v.size(), 149u);
  EXPECT_EQ(v[0], (Point{10, 0}));
  EXPECT_EQ(v[1], (Point{90, 0}));
  // Here u = 0.043986 and w = -0.99903 about the centre (90, 5). That gives u² + w² ≈ 1, so this
  // first sample sits just past the top of the corner's quarter ellipse.
  EXPECT_POINT_NEAR(v[2], (Point{90.43986, 0.00484}), kQuotedTo5Decimals);
  const struct {
    std::size_t index;
    Point vertex;
  } exact[] = {{37, {100, 5}}, {38, {100, 45}}, {74, {90, 50}}, {75, {10, 50}},
               {111, {0, 45}}, {112, {0, 5}},   {148, {10, 0}}};
  for (const auto& c : exact) EXPECT_EQ(v[c.index], c.vertex) << "vertex " << c.index;
  // Every corner sample lies on its quarter ellipse of radii 10 and 5.
  const Point centres[] = {{90, 5}, {90, 45}, {10, 45}, {10, 5}};
  for (std::size_t corner = 0; corner < 4; ++corner) {
    // Corner c's samples are the indexes from 2 + 37c to 36 + 37c. The edge vertices on either
    // side of each run are exact and are checked above.
    for (std::size_t k = 2 + 37 * corner; k < 37 + 37 * corner; ++k) {
      const double u = (v[k].x - centres[corner].x) / 10, w = (v[k].y - centres[corner].y) / 5;
      EXPECT_NEAR(u * u + w * w, 1, kRoundingTolerance) << "vertex " << k;
    }
  }
}

// A corner diameter larger than the box's side is taken as that side, as
// the shape is drawn: the polygon stays in the box, the corners meeting.
TEST_F(ConvertToPolygonTest, RoundedRectangleCornersNoLargerThanTheBox) {
  // Each case gives the box's far corner, the two diameters, the expected ends of the straight top
  // and right side, and the corner radii that remain after clamping.
  struct Case {
    const char* name;
    double x2, y2, d1, d2;
    // The straight part of the top edge, and the ends of the right side.
    Point top0, top1, right0, right1;
    double rx, ry;
  };
  // For example, in the 100 x 50 box a diameter of 300 along x is clamped to the width of 100, so
  // rx = 50. The straight top then shrinks to the single point (50, 0), while ry = 30 / 2 = 15
  // leaves the right side running from y 15 to y 35.
  const Case cases[] = {
      {"100 x 2, diameters 20", 100, 2, 20, 20, {10, 0}, {90, 0}, {100, 1}, {100, 1}, 10, 1},
      {"2 x 100, diameters 20", 2, 100, 20, 20, {1, 0}, {1, 0}, {2, 10}, {2, 90}, 1, 10},
      {"100 x 50, diameters 300 and 30", 100, 50, 300, 30, {50, 0}, {50, 0}, {100, 15}, {100, 35}, 50, 15},
      {"diameters equal to the sides", 100, 50, 100, 50, {50, 0}, {50, 0}, {100, 25}, {100, 25}, 50, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh document is made for each case, so the rounded rectangle is always at index 1.
    doc = &newDocument();
    doc->Add_RRect(0, 0, c.x2, c.y2, c.d1, c.d2, 1, 7, 0, false);
    DoConvertRRectToPolygon(*doc, 1);
    const Objet_Polygon& p = at<Objet_Polygon>(1);
    const auto& v = p.LPoints;
    ASSERT_EQ(v.size(), 149u);
    EXPECT_EQ(v[0], c.top0);
    EXPECT_EQ(v[1], c.top1);
    EXPECT_EQ(v[37], c.right0);
    EXPECT_EQ(v[38], c.right1);
    EXPECT_EQ(p.Min_x, 0);
    EXPECT_EQ(p.Min_y, 0);
    EXPECT_EQ(p.Max_x, c.x2);
    EXPECT_EQ(p.Max_y, c.y2);
    // The top right corner's samples lie on its quarter ellipse.
    const Point centre{c.x2 - c.rx, c.ry};
    // Only the top right corner, samples v[2] to v[36], is checked. Its centre is found from the
    // clamped radii, so the case also checks that the clamping reaches the sampled corner.
    for (std::size_t k = 2; k < 37; ++k) {
      const double u = (v[k].x - centre.x) / c.rx, w = (v[k].y - centre.y) / c.ry;
      EXPECT_NEAR(u * u + w * w, 1, kRoundingTolerance) << "vertex " << k;
    }
  }
}

// Narrow corners (diameters 26.787 along x and 1.647 along y) on a box
// whose sides lie where a corner's inner line plus its radius misses them
// by a bit: each corner still ends on its side, so the four sides are
// exactly the box's, upright and level, and the outline closes on its first
// vertex.
TEST_F(ConvertToPolygonTest, RoundedRectangleSidesLieOnTheBoxItself) {
  // The coordinates are compared with EXPECT_EQ, not within a tolerance. Each side's end vertices
  // must therefore equal the box's own coordinates exactly, not a corner centre plus a radius that
  // has been rounded.
  const double x0 = -63.537936641493452, y0 = -1.99, x1 = 0.1, y1 = 0.1;
  doc->Add_RRect(x0, y0, x1, y1, 26.787, 1.647, 1, 7, 0, false);
  DoConvertRRectToPolygon(*doc, 1);
  const auto& v = at<Objet_Polygon>(1).LPoints;
  ASSERT_EQ(v.size(), 149u);
  const struct {
    const char* side;
    std::size_t from, to;
    bool upright;
    double at;
  } sides[] = {{"top", 148, 1, false, y0},
               {"right", 37, 38, true, x1},
               {"bottom", 74, 75, false, y1},
               {"left", 111, 112, true, x0}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.side);
    // An upright side is checked on x and a level side on y. Both vertices of each side are
    // tested: the top uses v[148] and v[1] because the outline closes through the top.
    for (const std::size_t k : {side.from, side.to}) EXPECT_EQ(side.upright ? v[k].x : v[k].y, side.at) << k;
  }
  EXPECT_EQ(v[148], v[0]);
}

TEST_F(ConvertToPolygonTest, RoundedRectangleWithoutRoundingKeepsItsVerticesOnTheCorners) {
  doc->Add_RRect(0, 0, 100, 50, 0, 0, 1, 7, 0, false);
  DoConvertRRectToPolygon(*doc, 1);
  const auto& v = at<Objet_Polygon>(1).LPoints;
  ASSERT_EQ(v.size(), 149u);
  const Point corners[] = {{100, 0}, {100, 50}, {0, 50}, {0, 0}};
  // When both diameters are 0, every corner sample collapses onto its corner. The run includes the
  // next side's first vertex, at index 38 + 37c - 1.
  for (std::size_t corner = 0; corner < 4; ++corner)
    for (std::size_t k = 2 + 37 * corner; k < 38 + 37 * corner; ++k) EXPECT_EQ(v[k], corners[corner]) << "vertex " << k;
}

TEST_F(ConvertToPolygonTest, EllipseRunsClockwiseFromItsRightmostPoint) {
  // Stored bottom-right corner first: the order of the corners is not read.
  doc->Add_Oval(0, 0, 200, 100, 1, 7, 0, false);
  auto& oval = at<Objet_Oval>(1);
  oval.LPoints = {{200, 100}, {0, 0}};
  DoConvertObjectToPolygon(*doc, 1);
  const auto& v = at<Objet_Polygon>(1).LPoints;
  // The 145 vertices come from 144 steps of a quarter turn's 36 steps each, plus the start. Index
  // 36 is therefore the bottom, 72 the leftmost point and 108 the top.
  ASSERT_EQ(v.size(), 145u);
  EXPECT_EQ(v[0], (Point{200, 50}));
  EXPECT_POINT_NEAR(v[36], (Point{100, 100}), kAccumulated);
  EXPECT_POINT_NEAR(v[72], (Point{0, 50}), kAccumulated);
  EXPECT_POINT_NEAR(v[108], (Point{100, 0}), kAccumulated);
  // The last vertex is computed, just short of the full turn.
  EXPECT_POINT_NEAR(v[144], (Point{200, 50}), kAccumulated);
  // Because v[144] lies a little above y = 50, the summed angle ends just under 2π rather than
  // exactly on it.
  EXPECT_LT(v[144].y, 50);
}

TEST_F(ConvertToPolygonTest, EllipseOfZeroWidthStaysOnItsAxis) {
  doc->Add_Oval(40, 0, 40, 100, 1, 7, 0, false);
  DoConvertOvalToPolygon(*doc, 1);
  const auto& v = at<Objet_Polygon>(1).LPoints;
  ASSERT_EQ(v.size(), 145u);
  // With zero width the x half-axis is 0, so every vertex keeps exactly x = 40 whatever the angle.
  for (const Point& p : v) EXPECT_EQ(p.x, 40);
}

// An open arc has its start, one vertex for each whole 0.1 rad step inside the sweep, and its end.
// A pie adds the centre at both ends. For example, 90° is 1.5708 rad, which gives 15 inner steps
// and 17 vertices. For 180° it is 31 steps and 33 vertices, and for 360° it is 62 steps and 64
// vertices. A sweep of 5° is only 0.087 rad, so it has no inner step and gives just 2 vertices.
TEST_F(ConvertToPolygonTest, ArcVertexCountsFollowTheSweep) {
  const struct {
    double sweep;
    bool pie;
    std::size_t vertices;
  } cases[] = {{90, false, 17}, {90, true, 19},   {-90, false, 17}, {-90, true, 19}, {180, false, 33},
               {180, true, 35}, {360, false, 64}, {360, true, 66},  {5, false, 2},   {5, true, 4},
               {0, false, 2},   {0, true, 4},     {-5, false, 2}};
  for (const auto& c : cases) {
    // Init_Dessin resets the document, so each new arc lands at index 1.
    doc->Init_Dessin();
    doc->Add_Arc(50, 60, 20, 30, c.sweep, 1, 7, 3, c.pie);
    DoConvertObjectToPolygon(*doc, 1);
    const auto& v = at<Objet_Polygon>(1).LPoints;
    EXPECT_EQ(v.size(), c.vertices) << "sweep " << c.sweep << (c.pie ? " pie" : " open");
  }
}

TEST_F(ConvertToPolygonTest, ArcSamplesEveryTenthOfARadianAndEndsOnItsSweep) {
  // The start angle of 30° in radians, matching the arc's start argument.
  const double theta0 = 30.0 / 180 * kPi;
  for (double sweep : {90.0, -90.0}) {
    doc->Init_Dessin();
    doc->Add_Arc(50, 60, 20, 30, sweep, 1, 7, 3, false);
    DoConvertArcToPolygon(*doc, 1);
    const auto& v = at<Objet_Polygon>(1).LPoints;
    ASSERT_EQ(v.size(), 17u);
    // A negative sweep steps the angle downwards by 0.1 rad, so the same vertex count covers the
    // other direction.
    const double s = sweep > 0 ? 0.1 : -0.1;
    auto onCircle = [](double a) { return Point{50 + 20 * std::cos(a), 60 + 20 * std::sin(a)}; };
    EXPECT_POINT_NEAR(v[0], onCircle(theta0), kRoundingTolerance);
    for (std::size_t k = 1; k <= 15; ++k) EXPECT_POINT_NEAR(v[k], onCircle(theta0 + s * k), kRoundingTolerance);
    // The final vertex is placed at the exact end of the sweep, not at a further 0.1 rad step.
    EXPECT_POINT_NEAR(v[16], onCircle(theta0 + sweep / 180 * kPi), kRoundingTolerance);
  }
}

TEST_F(ConvertToPolygonTest, PieIsClosedThroughItsCentreAndFilled) {
  doc->Add_Arc(50, 60, 20, 0, 360, 1, 7, 3, true);
  DoConvertArcToPolygon(*doc, 1);
  auto& p = at<Objet_Polygon>(1);
  // The count is 64 as for an open 360° arc, plus the centre at each end.
  ASSERT_EQ(p.LPoints.size(), 66u);
  EXPECT_EQ(p.LPoints.front(), (Point{50, 60}));
  EXPECT_EQ(p.LPoints.back(), (Point{50, 60}));
  EXPECT_EQ(p.LPoints[1], (Point{70, 60}));
  // Index 64 is the end of the full turn, back at angle 0 about the radius 20. It is compared
  // within rounding because it is computed from 2π.
  EXPECT_POINT_NEAR(p.LPoints[64], (Point{70, 60}), kRoundingTolerance);
  // The fill comes from the arc's colour argument 3 and its pie flag.
  EXPECT_TRUE(p.Rempli);
  EXPECT_EQ(p.CFond, 3);
}

TEST_F(ConvertToPolygonTest, ArcThatCannotBeSampledIsLeftAsItIs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double radius, start, sweep;
  } cases[] = {{20, 0, nan}, {20, 0, inf}, {nan, 0, 90}, {inf, 0, 90}, {20, 0, 1e9}};
  for (const auto& c : cases) {
    doc->Init_Dessin();
    doc->Add_Arc(50, 60, c.radius, c.start, c.sweep, 1, 7, 3, false);
    DoConvertObjectToPolygon(*doc, 1);
    EXPECT_EQ(tag(1), "O_Arc") << c.radius << " " << c.start << " " << c.sweep;
    // A refused conversion is silent: no message box is recorded.
    EXPECT_TRUE(hb->messageBoxes.empty());
  }
  // Just inside the limit: 100,000 samples are still made.
  doc->Init_Dessin();
  // This sweep is 100000.5 × 0.1 rad, giving 100,000 whole inner steps. Adding the start and end
  // gives 100,002 vertices.
  doc->Add_Arc(50, 60, 20, 0, 100000.5 * 0.1 / kPi * 180, 1, 7, 3, false);
  DoConvertObjectToPolygon(*doc, 1);
  EXPECT_EQ(at<Objet_Polygon>(1).LPoints.size(), 100002u);
}

TEST_F(ConvertToPolygonTest, EllipseWithABoxThatIsNotFiniteIsLeftAsItIs) {
  // An infinite right edge makes the box not finite, so the oval must stay as it is.
  doc->Add_Oval(0, 0, std::numeric_limits<double>::infinity(), 100, 1, 7, 0, false);
  DoConvertObjectToPolygon(*doc, 1);
  EXPECT_EQ(tag(1), "O_Oval");
}

TEST_F(ConvertToPolygonTest, SplineBecomesItsComputedCurve) {
  auto spline = std::make_unique<Objet_Spline>();
  spline->LPoints = {{0, 0}, {100, 50}};
  append(std::move(spline));
  DoConvertObjectToPolygon(*doc, 1);
  const auto& v = at<Objet_Polygon>(1).LPoints;
  // The curve of two control points has three vertices. The middle one lies on the segment at
  // 0.975 of the way from (0, 0) to (100, 50).
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], (Point{0, 0}));
  EXPECT_POINT_NEAR(v[1], (Point{97.5, 48.75}), kRoundingTolerance);
  EXPECT_EQ(v[2], (Point{100, 50}));
}

TEST_F(ConvertToPolygonTest, SplineVerticesAreTheCurveComputedAfresh) {
  const std::vector<std::vector<Point>> controls = {{{0, 0}, {40, 80}, {100, 50}, {0, 0}},
                                                    {{0, 0}, {40, 80}, {100, 50}}};
  for (const auto& control : controls) {
    // The reference curve is computed here with CalculSpline(1.0). The converted spline never had
    // its curve computed, so matching proves the conversion computes it itself.
    Objet_Spline reference;
    reference.LPoints = control;
    reference.CalculSpline(1.0);
    doc->Init_Dessin();
    auto spline = std::make_unique<Objet_Spline>();
    spline->LPoints = control;  // its curve not yet computed
    append(std::move(spline));
    DoConvertSplineToPolygon(*doc, 1);
    const auto& v = at<Objet_Polygon>(1).LPoints;
    EXPECT_EQ(v, reference.LocalPoints);
    // Closed only when the control points close; no vertex is added.
    EXPECT_EQ(v.front() == v.back(), control.front() == control.back());
  }
}

// The style every replacement carries over, for every shape kind.
TEST_F(ConvertToPolygonTest, PolygonTakesTheShapesStyleButNotItsGroup) {
  // There is one maker for each convertible kind, each with line width 1.5, line colour 4, fill
  // colour 9 and filled set.
  const std::vector<std::function<void()>> makers = {
      [&] { doc->Add_Rect(10, 20, 110, 70, 1.5, 4, 9, true); },
      [&] { doc->Add_RRect(10, 20, 110, 70, 20, 10, 1.5, 4, 9, true); },
      [&] { doc->Add_Oval(10, 20, 110, 70, 1.5, 4, 9, true); },
      [&] { doc->Add_Arc(50, 50, 20, 0, 90, 1.5, 4, 9, true); },
      [&] { doc->Add_Spline(10, 20, 110, 70, 1.5, 4, 9, true); },
  };
  for (const auto& make : makers) {
    doc->Init_Dessin();
    // Lines before and after the shape put it at index 2 and give the selection a second object at
    // index 3 whose order must survive.
    doc->Add_Line(0, 0, 5, 5, 1, 7, false, false);
    make();
    doc->Add_Line(0, 0, 5, 5, 1, 7, false, false);
    Objet_Dessin& shape = *doc->Liste_Objet[2];
    const std::string kind = tag(2);
    shape.Ech_Obj = 25;
    shape.Num_Layer = 3;
    shape.IsGrouped = true;
    shape.Num_Group = {7, 3};
    shape.AISPointille(true, 4, 2, 1, 2);
    // Index 3 is selected before 2. The expected selection list of {0, 3, 2} shows that the
    // polygon keeps the shape's place in that list.
    select({3, 2});
    DoConvertObjectToPolygon(*doc, 2);
    auto& p = at<Objet_Polygon>(2);
    SCOPED_TRACE(kind);
    EXPECT_EQ(p.Ep_Trait, 1.5);
    EXPECT_EQ(p.CLine, 4);
    EXPECT_EQ(p.CFond, 9);
    EXPECT_TRUE(p.Rempli);
    EXPECT_EQ(p.Ech_Obj, 25);
    EXPECT_EQ(p.Num_Layer, 3);
    EXPECT_TRUE(p.Selected);
    EXPECT_FALSE(p.IsGrouped);
    // The group is reset to {0} and IsGrouped is cleared, even though the shape was grouped.
    EXPECT_EQ(p.Num_Group, std::vector<std::int64_t>{0});
    EXPECT_TRUE(p.IsPointille);
    ASSERT_TRUE(p.SPointille);
    EXPECT_EQ(*p.SPointille, (TPointille{4, 2, 1, 2}));
    p.SPointille->dl1 = 9;  // its own record: the shape's pattern is not shared
    EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0, 3, 2}));
    EXPECT_EQ(doc->NbSelected, 2);
    EXPECT_EQ(doc->Dim_Liste, 3);
  }
}

TEST_F(ConvertToPolygonTest, SolidShapeGivesASolidPolygon) {
  doc->Add_Rect(10, 20, 110, 70, 1, 7, 0, false);
  // A dash pattern is set and then switched off, so the shape holds a dashed history but is solid
  // now.
  doc->Liste_Objet[1]->AISPointille(true, 1, 1, 0, 0);
  doc->Liste_Objet[1]->AISPointille(false, 0, 0, 0, 0);
  DoConvertObjectToPolygon(*doc, 1);
  EXPECT_FALSE(at<Objet_Polygon>(1).IsPointille);
  // Solid means no pattern record at all, not a record that is merely marked off.
  EXPECT_FALSE(at<Objet_Polygon>(1).SPointille);
}

TEST_F(ConvertToPolygonTest, DispatcherLeavesOtherObjectsAndIndexesAlone) {
  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  doc->Add_Polygon(0, 0, 1, 7, 0, false);
  doc->Add_String("Semelle", 10, 40, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  // Index -1 and index 4 lie outside the three objects. Index 0 is the selection frame, and
  // indexes 1 to 3 are kinds the dispatcher does not convert. All of them must be left untouched
  // and must raise no message.
  for (std::int64_t index : {-1, 0, 1, 2, 3, 4}) DoConvertObjectToPolygon(*doc, index);
  EXPECT_EQ(tag(0), "O_Rect");
  EXPECT_EQ(tag(1), "O_Line");
  EXPECT_EQ(tag(2), "O_Polygon");
  EXPECT_EQ(tag(3), "O_String");
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(ConvertToPolygonTest, WrongClassGoesToTheCrashHandlerAndChangesNothing) {
  const struct {
    // Each specific converter is paired with the location it reports to the crash handler when
    // given an object of the wrong class.
    void (*convert)(WDessin&, std::int64_t);
    const char* location;
  } cases[] = {{DoConvertRectToPolygon, "WDessin:DoConvertRectToPolygon"},
               {DoConvertRRectToPolygon, "WDessin:DoConvertRRectToPolygon"},
               {DoConvertOvalToPolygon, "WDessin:DoConvertOvalToPolygon"},
               {DoConvertArcToPolygon, "WDessin:DoConvertArcToPolygon"},
               {DoConvertSplineToPolygon, "WDessin:DoConvertSplineToPolygon"}};
  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  for (const auto& c : cases) {
    // A line at index 1 is the wrong class for every converter: the crash is recorded and the line
    // stays a line.
    c.convert(*doc, 1);
    EXPECT_EQ(crashLocation(), c.location);
    EXPECT_EQ(tag(1), "O_Line");
    // Index 0, the selection frame, is no drawing object.
    c.convert(*doc, 0);
    EXPECT_EQ(crashLocation(), c.location);
    EXPECT_EQ(tag(0), "O_Rect");
  }
}

}  // namespace
