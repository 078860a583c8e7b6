// Lines and segments cut by every closed shape whatever their direction: a
// line upright or level but for rounding (turned by the rotate command, or a
// hair off), one along a pie's radius or just beside it, a pie turning a
// whole turn or more, polygons, closed splines and rectangles turned a
// quarter turn or not; through the trim command, the clipping of the segment
// buffer, the tile clippers and the hatch command, and over seeded sweeps of
// shapes of every size against a long double oracle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "direction_sweep.hpp"
#include "drawing/edit/arc_trimming.hpp"
#include "drawing/edit/hatching.hpp"
#include "drawing/edit/line_trimming.hpp"
#include "drawing/edit/outline_clipping.hpp"
#include "drawing/edit/outline_trimming.hpp"
#include "drawing/edit/segment_clipping.hpp"
#include "drawing/edit/selection_transforms.hpp"
#include "drawing/edit/texture_fill.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/geometry/line_meetings.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "edit_fixture.hpp"
#include "fill_command_fixture.hpp"
#include "inside_length.hpp"
#include "support/point_assertions.hpp"

namespace {

using directionsweep::starAbout;
using directionsweep::Sweep;
using testsupport::kCrossingTolerance;
using testsupport::kQuotedTo2Decimals;

constexpr double kPi = std::numbers::pi;
// A segment leaning a millionth off upright is cut where the upright one
// is, up to that lean over its length of 400: its crossings lie that far
// beside the upright one's.
constexpr double kLeanOver400 = 4e-4;

// The cutting shapes of the table.
struct Shape {
  enum Kind { Pie, Ellipse, Rectangle, TurnedRectangle, Polygon, TurnedPolygon, Spline } kind;
  // A pie: centre x, y, radius, start and sweep in degrees. An ellipse or a
  // rectangle: its box x1, y1, x2, y2; a turned rectangle is that box turned
  // a quarter turn about its centre by the rotate command, which makes it a
  // polygon whose sides are upright and level but for rounding.
  double v[5];
  // A polygon's vertices, or a closed spline's control points; a turned
  // polygon is turned a quarter turn about the centre of its box by the
  // rotate command.
  std::vector<Point> points = {};
};

// The operations, as the user asks for them. The trim command deletes what lies outside when it keeps the inside, as
// the clipping keeping the inside does.
enum class Operation {
  trimKeepInside,  // the trim command keeping the inside
  trimCutInside,   // the trim command cutting the inside away
  keepInside,      // the segment buffer clipped to the inside (hatching)
  cutHoles,        // the segment buffer clipped around the shape (holes)
};

struct CutRow {
  std::string name;
  Shape shape;
  Operation operation;
  Seg segment;
  std::vector<Seg> pieces;  // in any order, each either way round
  double tolerance;
};

// The point of the circle of radius r about (cx, cy) at that many degrees.
Point onCircle(double cx, double cy, double r, double degrees) {
  return {cx + r * std::cos(degrees / 180 * kPi), cy + r * std::sin(degrees / 180 * kPi)};
}

// The four operations on one segment, as rows: the trim command and the
// clipping keep `inside` when keeping the inside and `outside` when cutting
// it away.
void addFourWays(std::vector<CutRow>& rows, const std::string& name, const Shape& shape, const Seg& segment,
                 const std::vector<Seg>& inside, const std::vector<Seg>& outside, double tolerance) {
  rows.push_back({name + ", trimmed to the inside", shape, Operation::trimKeepInside, segment, inside, tolerance});
  rows.push_back({name + ", inside cut away", shape, Operation::trimCutInside, segment, outside, tolerance});
  rows.push_back({name + ", keep inside", shape, Operation::keepInside, segment, inside, tolerance});
  rows.push_back({name + ", holes", shape, Operation::cutHoles, segment, outside, tolerance});
}

class OutlineDirectionsTest : public FillCommandTest<EditTest> {
 protected:
  // The segment turned a quarter turn about its middle by the rotate
  // command, as a line of a document of its own: a level segment becomes
  // upright only up to rounding.
  Seg quarterTurned(const Seg& segment) {
    doc = &newDocument();
    addLine(segment.s.x, segment.s.y, segment.e.x, segment.e.y);
    select({1});
    DoRotate(*doc, kPi / 2, false, true);
    return {lastObject().LPoints[0], lastObject().LPoints[1]};
  }
  // The level line (-150, 30)-(150, 30) turned a quarter turn: about
  // (-2.8e-14, -120)-(9.2e-15, 180).
  Seg quarterTurnedLine() { return quarterTurned({{-150, 30}, {150, 30}}); }

  // Turns object 1 a quarter turn about its centre by the rotate command,
  // then leaves nothing selected.
  void turnFirstObject() {
    select({1});
    DoRotate(*doc, kPi / 2, false, false);
    doc->Liste_Objet[1]->Selected = false;
    doc->NbSelected = 0;
    doc->Liste_Selected.resize(1);
  }

  void addShape(const Shape& s) {
    switch (s.kind) {
      case Shape::Pie:
        addArc(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4]);
        break;
      case Shape::Ellipse:
        addOval(s.v[0], s.v[1], s.v[2], s.v[3]);
        break;
      case Shape::Rectangle:
        addRect(s.v[0], s.v[1], s.v[2], s.v[3]);
        break;
      case Shape::TurnedRectangle:
        addRect(s.v[0], s.v[1], s.v[2], s.v[3]);
        turnFirstObject();
        break;
      case Shape::Polygon:
      case Shape::TurnedPolygon:
        doc->Add_Polygon(s.points[0].x, s.points[0].y, 1, 7, 0, false);
        for (std::size_t i = 1; i < s.points.size(); ++i) doc->Add_PointToPolygon(s.points[i].x, s.points[i].y);
        if (s.kind == Shape::TurnedPolygon) turnFirstObject();
        break;
      case Shape::Spline: {
        auto spline = std::make_unique<Objet_Spline>();
        spline->LPoints = s.points;
        spline->Min_Max();
        append(std::move(spline));
        break;
      }
    }
  }

  // The pieces left of the segment after the operation, in a document
  // holding the shape, selected, and the segment as a line or in the buffer.
  std::vector<Seg> run(const CutRow& row) {
    doc = &newDocument();
    addShape(row.shape);
    std::vector<Seg> pieces;
    if (row.operation == Operation::trimKeepInside || row.operation == Operation::trimCutInside) {
      addLine(row.segment.s.x, row.segment.s.y, row.segment.e.x, row.segment.e.y);
      select({1});
      const bool cutInside = row.operation == Operation::trimCutInside;
      CutLineswithRO(*doc, true, cutInside, !cutInside, false, 0);
      for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
        if (tag(i) == "O_Line") pieces.push_back({doc->Liste_Objet[i]->LPoints[0], doc->Liste_Objet[i]->LPoints[1]});
      return pieces;
    }
    select({1});
    setBuffer({row.segment});
    const bool holes = row.operation == Operation::cutHoles;
    CutTexturewithRO(*doc, holes, !holes);
    pieces = bufferSegments();
    setBuffer({});
    return pieces;
  }
};

// Whether the pieces are the expected ones, in any order and either way
// round, each end within the tolerance.
::testing::AssertionResult samePieces(std::vector<Seg> actual, const std::vector<Seg>& expected, double tolerance) {
  const auto near = [&](const Point& p, const Point& q) {
    return std::abs(p.x - q.x) <= tolerance && std::abs(p.y - q.y) <= tolerance;
  };
  bool same = actual.size() == expected.size();
  for (const Seg& e : expected) {
    const auto match = std::find_if(actual.begin(), actual.end(), [&](const Seg& a) {
      return (near(a.s, e.s) && near(a.e, e.e)) || (near(a.s, e.e) && near(a.e, e.s));
    });
    if (match == actual.end()) {
      same = false;
      break;
    }
    actual.erase(match);
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "left " << segmentsText(actual) << "\n  expected " << segmentsText(expected);
}

TEST_F(OutlineDirectionsTest, TheLevelLineTurnedAQuarterTurnIsUprightOnlyUpToRounding) {
  const Seg line = quarterTurnedLine();
  EXPECT_NE(line.s.x, line.e.x);
  EXPECT_POINT_NEAR(line.s, (Point{0, -120}), kCrossingTolerance);
  EXPECT_POINT_NEAR(line.e, (Point{0, 180}), kCrossingTolerance);
}

// Each shape cuts a line upright or level but for rounding where it cuts
// the upright or level one, a line along a radius is on the pie's outline
// (kept inside, the part past the curve outside) and one just beside it is
// cut where it passes the centre, and a pie turning a whole turn or more is
// the disc, without radii.
TEST_F(OutlineDirectionsTest, LinesUprightButForRoundingAlongARadiusOrOverAWholeTurnAreCutAtTheOutline) {
  using enum Operation;
  const Seg turned = quarterTurnedLine();
  // The circle of centre (30, 30) and radius 50 meets x = 0 at y = -10 and
  // 70; the box of the rectangle at y = -20 and 80.
  const Point top{0, -10}, bottom{0, 70};
  const Shape halfPie{Shape::Pie, {30, 30, 50, 90, 180}};
  const Shape wholePie{Shape::Pie, {30, 30, 50, 90, 360}};
  const Shape circle{Shape::Ellipse, {-20, -20, 80, 80}};
  const Shape box{Shape::Rectangle, {-20, -20, 80, 80}};
  // x = 50 meets the circle of radius 100 about the origin at y = -86.6
  // and 86.6, and its level radius at y = 0.
  const double chord = std::sqrt(7500.0);
  const Shape disc{Shape::Pie, {0, 0, 100, 0, 360}};
  const Shape lowerHalf{Shape::Pie, {0, 0, 100, 0, 180}};
  const Seg nearlyUpright{{50, -200}, {50 + 1e-14, 200}};
  const Seg hairOff{{50, -200}, {50 + 1e-9, 200}};
  const Seg millionthOff{{50, -200}, {50 + 4e-4, 200}};
  const Seg upright{{50, -200}, {50, 200}};
  // The start radius of the pie from 10 degrees over 200, run along from
  // the centre to 150 units out; the curve at 10 degrees.
  const Shape pie10{Shape::Pie, {0, 0, 100, 10, 200}};
  const Seg alongRadius{{0, 0}, {147.72116295183119, 26.047226650039551}};
  const Point curve10 = onCircle(0, 0, 100, 10);
  // The pie from 30 degrees over 400 is the disc; y = 40 meets its circle
  // at x = -91.65 and 91.65, and its radii at 30 and 70 degrees at 69.28
  // and 14.56.
  const Shape pie400{Shape::Pie, {0, 0, 100, 30, 400}};
  const Seg level{{-150, 40}, {150, 40}};
  const double x40 = std::sqrt(8400.0);
  // A stroke 1.8e-15 off upright, whose ends a pie's clipping of a hatch
  // line worked out, across the ellipse in (-20, -20)-(-6, 0), which it
  // meets at y = -10 -+ 9.19.
  const Seg stroke{{-15.765485988396465, 27.371743403133394}, {-15.765485988396463, -37.158492151717091}};
  const double strokeHalf = 10 * std::sqrt(1 - std::pow((stroke.s.x + 13) / 7, 2));
  const Shape hole{Shape::Ellipse, {-20, -20, -6, 0}};

  std::vector<CutRow> rows = {
      {"half pie, keep inside", halfPie, trimKeepInside, turned, {{top, bottom}}, kCrossingTolerance},
      {"half pie, cut inside",
       halfPie,
       trimCutInside,
       turned,
       {{turned.s, top}, {bottom, turned.e}},
       kCrossingTolerance},
      {"whole pie, keep inside", wholePie, trimKeepInside, turned, {{top, bottom}}, kCrossingTolerance},
      {"whole pie, cut inside",
       wholePie,
       trimCutInside,
       turned,
       {{turned.s, top}, {bottom, turned.e}},
       kCrossingTolerance},
      {"ellipse, keep inside", circle, trimKeepInside, turned, {{top, bottom}}, kCrossingTolerance},
      {"ellipse, cut inside", circle, trimCutInside, turned, {{turned.s, top}, {bottom, turned.e}}, kCrossingTolerance},
      {"rectangle, keep inside", box, trimKeepInside, turned, {{{0, -20}, {0, 80}}}, kCrossingTolerance},
      {"rectangle, cut inside",
       box,
       trimCutInside,
       turned,
       {{turned.s, {0, -20}}, {{0, 80}, turned.e}},
       kCrossingTolerance},
      {"disc, nearly upright, keep inside",
       disc,
       keepInside,
       nearlyUpright,
       {{{50, -chord}, {50, chord}}},
       kCrossingTolerance},
      {"disc, nearly upright, holes",
       disc,
       cutHoles,
       nearlyUpright,
       {{nearlyUpright.s, {50, -chord}}, {{50, chord}, nearlyUpright.e}},
       kCrossingTolerance},
      {"lower half, upright, keep inside",
       lowerHalf,
       keepInside,
       upright,
       {{{50, 0}, {50, chord}}},
       kCrossingTolerance},
      {"lower half, a hair off upright, keep inside",
       lowerHalf,
       keepInside,
       hairOff,
       {{{50, 0}, {50, chord}}},
       kCrossingTolerance},
      {"lower half, a hair off upright, holes",
       lowerHalf,
       cutHoles,
       hairOff,
       {{hairOff.s, {50, 0}}, {{50, chord}, hairOff.e}},
       kCrossingTolerance},
      {"lower half, a hair off upright, trimmed to the inside",
       lowerHalf,
       trimKeepInside,
       hairOff,
       {{{50, 0}, {50, chord}}},
       kCrossingTolerance},
      {"lower half, a millionth off upright, keep inside",
       lowerHalf,
       keepInside,
       millionthOff,
       {{{50, 0}, {50, chord}}},
       kLeanOver400},
      {"along the start radius, keep inside",
       pie10,
       keepInside,
       alongRadius,
       {{alongRadius.s, curve10}},
       kCrossingTolerance},
      {"along the start radius, holes", pie10, cutHoles, alongRadius, {{curve10, alongRadius.e}}, kCrossingTolerance},
      {"along the start radius, trimmed to the inside",
       pie10,
       trimKeepInside,
       alongRadius,
       {{alongRadius.s, curve10}},
       kCrossingTolerance},
      {"along the start radius, inside cut away",
       pie10,
       trimCutInside,
       alongRadius,
       {{curve10, alongRadius.e}},
       kCrossingTolerance},
      {"over 400 degrees, keep inside", pie400, keepInside, level, {{{-x40, 40}, {x40, 40}}}, kCrossingTolerance},
      {"over 400 degrees, holes",
       pie400,
       cutHoles,
       level,
       {{{-150, 40}, {-x40, 40}}, {{x40, 40}, {150, 40}}},
       kCrossingTolerance},
      {"over 400 degrees, trimmed to the inside",
       pie400,
       trimKeepInside,
       level,
       {{{-x40, 40}, {x40, 40}}},
       kCrossingTolerance},
      {"a stroke 1.8e-15 off upright, holes",
       hole,
       cutHoles,
       stroke,
       {{stroke.s, {stroke.s.x, -10 + strokeHalf}}, {{stroke.s.x, -10 - strokeHalf}, stroke.e}},
       kCrossingTolerance},
  };

  // The level line (-120, 30)-(180, 30) turned a quarter turn: about
  // (29.999999999999972, -120)-(30.000000000000011, 180). x = 30 meets the
  // triangle's base at y = -20 and its side from (80, -20) to (10, 90) at
  // y = 58.57; the square (-20, -20)-(80, 80) turned a quarter turn about
  // its centre at y = -20 and 80; the closed spline through (-40, 30),
  // (20, -20), (90, 30) and (40, 80) at y = -18.91 and 78.82.
  const Seg turned30 = quarterTurned({{-120, 30}, {180, 30}});
  const Shape triangle{Shape::Polygon, {}, {{-60, -20}, {80, -20}, {10, 90}}};
  const Point base{30, -20}, side{30, -20 + 110.0 * 50 / 70};
  addFourWays(rows, "triangle", triangle, turned30, {{base, side}}, {{turned30.s, base}, {side, turned30.e}},
              kCrossingTolerance);
  const Shape turnedSquare{Shape::TurnedRectangle, {-20, -20, 80, 80}};
  const Point squareTop{30, -20}, squareBottom{30, 80};
  addFourWays(rows, "turned square", turnedSquare, turned30, {{squareTop, squareBottom}},
              {{turned30.s, squareTop}, {squareBottom, turned30.e}}, kCrossingTolerance);
  const Shape closedSpline{Shape::Spline, {}, {{-40, 30}, {20, -20}, {90, 30}, {40, 80}, {-40, 30}}};
  const Point curveTop{30, -18.91}, curveBottom{30, 78.82};
  addFourWays(rows, "closed spline", closedSpline, turned30, {{curveTop, curveBottom}},
              {{turned30.s, curveTop}, {curveBottom, turned30.e}}, kQuotedTo2Decimals);

  // A hatch stroke at -89.998 degrees, as the hatch command lays it over the
  // rectangle (10, -20)-(40, 0) turned a quarter turn, x 15 to 35 and y -25
  // to 5, grown by 5: from y = 10 to y = -30 through (34.3, -10), cut at
  // y = 5 and y = -25.
  const double strokeAngle = -89.998 / 180 * kPi;
  const Point along{std::cos(strokeAngle), -std::sin(strokeAngle)};
  const auto strokeAt = [&](double y) { return Point{34.3 + (y + 10) / along.y * along.x, y}; };
  const Seg hatchStroke{strokeAt(10), strokeAt(-30)};
  const Shape turnedBox{Shape::TurnedRectangle, {10, -20, 40, 0}};
  addFourWays(rows, "hatch stroke a hair off upright", turnedBox, hatchStroke, {{strokeAt(5), strokeAt(-25)}},
              {{hatchStroke.s, strokeAt(5)}, {strokeAt(-25), hatchStroke.e}}, kCrossingTolerance);

  // The pie about (0, 0) of radius 50 from 10 degrees over 90, and a
  // segment parallel to its start radius 1e-8 beside it, outside: along the
  // radius it lies on the outline up to the pie's rounding, so inside, from
  // where it passes the centre (the foot of the centre on it) to the curve;
  // behind the centre and past the curve it lies outside.
  const Shape pie10To100{Shape::Pie, {0, 0, 50, 10, 90}};
  const Seg beside{{-15.756924046458847, -2.7783708525189628}, {87.155486143316892, 15.367863713675256}};
  const double besideLength = std::hypot(beside.e.x - beside.s.x, beside.e.y - beside.s.y);
  const Point u{(beside.e.x - beside.s.x) / besideLength, (beside.e.y - beside.s.y) / besideLength};
  const double toFoot = -(beside.s.x * u.x + beside.s.y * u.y);
  const Point foot{beside.s.x + toFoot * u.x, beside.s.y + toFoot * u.y};
  const double toCurve = std::sqrt(50 * 50 - (foot.x * foot.x + foot.y * foot.y));
  const Point curve{foot.x + toCurve * u.x, foot.y + toCurve * u.y};
  addFourWays(rows, "beside a pie's radius", pie10To100, beside, {{foot, curve}}, {{beside.s, foot}, {curve, beside.e}},
              kCrossingTolerance);

  // Segments along an edge and running past its end: split where they
  // leave the edge, the stretch along it on the outline, so inside, and the
  // rest judged on its own. The polygon through (-25, 25), (100, 75),
  // (-75, 25), (-25, -25), (-50, -25), (-75, -75) and a segment worked out
  // along its edge from (100, 75) to (-75, 25), some 1e-15 off it, and 44
  // units past (-75, 25), where it is outside: keeping the inside kept it
  // whole, cutting holes a piece of no length.
  const Shape issuePolygon{Shape::Polygon, {}, {{-25, 25}, {100, 75}, {-75, 25}, {-25, -25}, {-50, -25}, {-75, -75}}};
  const Seg alongAndPast{{-117.35341476946689, 12.899024351580891}, {35.862664127410994, 56.675046893545996}};
  const Point corner{-75, 25};
  addFourWays(rows, "along a polygon's edge and past its end", issuePolygon, alongAndPast, {{alongAndPast.e, corner}},
              {{corner, alongAndPast.s}}, kCrossingTolerance);
  // A polygon with a spike of no width, its outline running out along
  // y = 0 from (100, 0) to the tip (150, 0) and back, and y = 0 along its
  // bottom side and the spike, either way: on the outline up to the tip,
  // so inside; past the tip, 50 units, outside. Trimming kept that part
  // with the stretch along the spike.
  const Shape spike{Shape::Polygon, {}, {{0, 0}, {100, 0}, {150, 0}, {100, 0}, {100, 50}, {0, 50}}};
  const Point tip{150, 0};
  for (const Seg& alongSpike : {Seg{{-20, 0}, {200, 0}}, Seg{{200, 0}, {-20, 0}}})
    addFourWays(rows, "along a spike and past its tip", spike, alongSpike, {{{0, 0}, {100, 0}}, {{100, 0}, tip}},
                {{{-20, 0}, {0, 0}}, {tip, {200, 0}}}, kCrossingTolerance);
  // The square (-20, -20)-(80, 80) turned a quarter turn, and x = 80 along
  // its right side, upright but for rounding, and 50 units past its corner.
  const Seg pastCorner{{80, 30}, {80, 130}};
  addFourWays(rows, "along a turned rectangle's side and past its corner", turnedSquare, pastCorner,
              {{pastCorner.s, {80, 80}}}, {{{80, 80}, pastCorner.e}}, kCrossingTolerance);
  // An L, the notch (60, 0)-(100, 40) cut from its top-right corner, turned
  // a quarter turn about (50, 50): the notch's floor becomes the side x = 60
  // from (60, 60) to (60, 100), upright but for rounding, and x = 60 runs
  // through the L from (60, 20) to the notch's inner corner (60, 60), along
  // the side to (60, 100) and out of the L.
  const Shape turnedL{Shape::TurnedPolygon, {}, {{0, 0}, {60, 0}, {60, 40}, {100, 40}, {100, 100}, {0, 100}}};
  const Seg throughL{{60, 20}, {60, 120}};
  addFourWays(rows, "through a turned L's inner corner and along its side", turnedL, throughL,
              {{throughL.s, {60, 60}}, {{60, 60}, {60, 100}}}, {{{60, 100}, throughL.e}}, kCrossingTolerance);

  // The pie about (-805.51, 804.10) of radius 637.10 from -185.05 degrees
  // over -0.009, and a segment along its end radius up to rounding (2e-9 of
  // its length across it, passing 9.8e-7 from the centre) from 31.6 units
  // behind the centre to 577 units out: cut where it passes the centre, the
  // stretch behind it outside. It met the radius's line 463 units out, and
  // the stretch behind the centre was kept with the one ahead.
  const Shape thinPie{
      Shape::Pie,
      {-805.50538540923492, 804.09808121710694, 637.09812843484053, -185.05460464886113, -0.0091520593373586156}};
  const Seg alongThinPie{{-774.02373995845505, 801.30849193561403}, {-1380.4290107800352, 855.04209506031964}};
  const Point pastCentre = FootOnLine(alongThinPie.s, alongThinPie.e, {thinPie.v[0], thinPie.v[1]});
  addFourWays(rows, "along a thin pie's radius from behind its centre", thinPie, alongThinPie,
              {{pastCentre, alongThinPie.e}}, {{alongThinPie.s, pastCentre}}, kCrossingTolerance);

  for (const CutRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(samePieces(run(row), row.pieces, row.tolerance));
    EXPECT_EQ(crashLocation(), "");
  }
}

// The rectangle (10, -20)-(40, 0) turned a quarter turn, x 15 to 35 and
// y -25 to 5, hatched at -89.998 degrees with a spacing of 0.3: each of
// its 67 strokes runs from side to side, none on past its top side to the
// box grown by 5.
TEST_F(OutlineDirectionsTest, HatchingARectangleTurnedAQuarterTurnAHairOffUprightKeepsEveryStrokeInside) {
  addRect(10, -20, 40, 0);
  turnFirstObject();
  select({1});
  DoHachure(*doc, -89.998 / 180 * kPi, 0.3, 0, false);
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(segments(2).size(), 67u);
  EXPECT_TRUE(everywhere(2, [](const Point& p) { return filltest::within(p, 15, -25, 35, 5); }));
  expectNothingSelected();
}

// A pie hatched upright with an ellipse cut out of it: some of the pie's
// strokes are worked out 1.8e-15 off upright at their ends, and each is
// still cut where it crosses the hole instead of running whole across it.
TEST_F(OutlineDirectionsTest, HatchingAPieWithAnEllipseHoleCutsEveryStrokeAtTheHole) {
  const filltest::Pie pie{2, 2, 43, 125, 164};
  doc->Add_Arc(pie.cx, pie.cy, pie.r, pie.start, pie.sweep, 1, 7, 0, true);
  addOval(-20, -20, -6, 0);
  select({1, 2});
  DoHachure(*doc, kPi / 2, 2.1, 0, false);
  ASSERT_EQ(doc->Dim_Liste, 3);
  EXPECT_TRUE(everywhere(3, [&](const Point& p) {
    const double inHole = std::hypot((p.x + 13) / 7, (p.y + 10) / 10);
    return filltest::outside(p, pie) <= filltest::kSlack && inHole >= 1 - filltest::kSlack;
  }));
  expectNothingSelected();
}

// How much of a segment a cutter may keep or drop wrongly, as a share of
// the shape's size (its centre's coordinates and its largest half axis): a
// crossing is off by some ulps of that size, one of a line just touching
// the shape by their square root along the line; the faults this catches
// keep or drop whole stretches.
constexpr double kShapeSizeShare = 1e-6;

// How near a radius a stretch may run and still be on it, as a share of the
// pie's size: the pie's rounding, within which the cutters take two points
// for one.
constexpr double kRadiusBandShare = 1e-9;

// Whether a cutter kept a length between low and high, the oracle's
// readings, up to room.
::testing::AssertionResult keptWithin(double kept, double low, double high, double room) {
  if (kept >= low - room && kept <= high + room) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "kept " << kept << ", not within " << low << " to " << high;
}

// The length of the lines from `index` on left unmarked by a trim cutter.
double keptLines(const WDessin& d, std::int64_t index) {
  double kept = 0;
  for (std::int64_t i = index; i <= d.Dim_Liste; ++i) {
    const Objet_Dessin& piece = *d.Liste_Objet[static_cast<std::size_t>(i)];
    if (!piece.Selected) kept += Distance(piece.LPoints[0], piece.LPoints[1]);
  }
  return kept;
}

// Pies and ellipses from 1e-3 to 1e9 units across, anywhere about the
// origin up to their size away (pies turning either way, some by whole
// quarter turns, some by a whole turn or more), and segments of every
// direction (Sweep::segment) at any distance from the centre, through it
// too, so along a radius. Cutting the inside away (holes, the trim command)
// keeps the part outside the shape, keeping the inside (the buffer, the
// tile clipper, the trim command) the part inside it, as the long double
// oracle measures them, within a millionth of the shape's size.
TEST_F(OutlineDirectionsTest, SegmentsOfEveryDirectionOverPiesAndEllipsesOfEverySizeKeepTheSideTheOracleMeasures) {
  Sweep sweep(2191);
  int cases = 0;
  for (int k = 0; k < 10000; ++k) {
    const double size = std::pow(10.0, sweep.real(-3, 9));
    const bool isPie = k % 2 == 0;
    const double cx = sweep.real(-1, 1) * size, cy = sweep.real(-1, 1) * size;
    const double ha = sweep.real(0.05, 1) * size, hb = isPie ? ha : sweep.real(0.05, 1) * size;
    // Pies start anywhere or at a whole quarter turn, and turn either way by
    // any angle, by whole quarter turns, or by a whole turn or more.
    const double start = sweep.whole(0, 2) == 0 ? sweep.real(-360, 360) : 90.0 * sweep.whole(-4, 4);
    const int sweepKind = sweep.whole(0, 2);
    const double turn = sweepKind == 0   ? sweep.real(0, 360)
                        : sweepKind == 1 ? 90.0 * sweep.whole(1, 4)
                                         : sweep.real(360, 720);
    const double sweepAngle = (sweep.whole(0, 1) == 0 ? 1 : -1) * turn;
    const double reach = std::max(ha, hb);
    const Seg seg = sweep.segment(cx, cy, reach, [&](const Seg& s) { return quarterTurned(s); });
    const double length = std::hypot(seg.e.x - seg.s.x, seg.e.y - seg.s.y);
    if (!(length > kShapeSizeShare * reach)) continue;
    ++cases;

    doc = &newDocument();
    if (isPie)
      addArc(cx, cy, ha, start, sweepAngle);
    else
      addOval(cx - ha, cy - hb, cx + ha, cy + hb);
    const Objet_Dessin& shape = *doc->Liste_Objet[1];
    // What lies along a radius, or nearer it than the pie's rounding, is on
    // the outline and may go either way: the part inside lies between the
    // oracle's two readings. A stretch the cutters judge by its middle may
    // run from the radius to twice that distance off it.
    const double band = 2 * kRadiusBandShare * (std::abs(cx) + std::abs(cy) + reach);
    const double least = isPie ? insidelength::insideLength(seg.s, seg.e, cx, cy, ha, start, sweepAngle, -band)
                               : insidelength::insideEllipseLength(seg.s, seg.e, cx, cy, ha, hb);
    const double most = isPie ? insidelength::insideLength(seg.s, seg.e, cx, cy, ha, start, sweepAngle, band) : least;
    const double room = kShapeSizeShare * (std::abs(cx) + std::abs(cy) + reach);
    const auto keeps = [&](double kept, bool inside) {
      return inside ? keptWithin(kept, least, most, room) : keptWithin(kept, length - most, length - least, room);
    };
    std::ostringstream what;
    what.precision(17);
    if (isPie)
      what << "pie (" << cx << ", " << cy << ") r " << ha << " from " << start << " over " << sweepAngle;
    else
      what << "ellipse (" << cx << ", " << cy << ") half axes " << ha << ", " << hb;
    what << ", segment (" << seg.s.x << ", " << seg.s.y << ") -> (" << seg.e.x << ", " << seg.e.y << ")";
    SCOPED_TRACE(what.str());

    const auto clip = isPie ? CutTextureWithArc : CutTextureWithOval;
    setBuffer({seg});
    clip(*doc, shape, true, false, 3);
    ASSERT_TRUE(keeps(insidelength::keptLength(), false)) << "cutting holes";
    setBuffer({seg});
    clip(*doc, shape, false, true, 3);
    ASSERT_TRUE(keeps(insidelength::keptLength(), true)) << "keeping the inside";
    setBuffer({});
    (isPie ? AddToTextureWithArc : AddToTextureWithOval)(*doc, shape, 3, seg.s.x, seg.s.y, seg.e.x, seg.e.y);
    ASSERT_TRUE(keeps(insidelength::keptLength(), true)) << "the tile clipper";
    setBuffer({});

    for (const bool cutInside : {true, false}) {
      const std::int64_t index = doc->Dim_Liste + 1;
      addLine(seg.s.x, seg.s.y, seg.e.x, seg.e.y);
      (isPie ? CutLinesWithArc : CutLinesWithOval)(*doc, index, shape, cutInside, !cutInside, false, 3);
      ASSERT_TRUE(keeps(keptLines(*doc, index), !cutInside))
          << (cutInside ? "the trim command cutting the inside away" : "the trim command keeping the inside");
    }
  }
  EXPECT_GT(cases, 9000);
  EXPECT_EQ(crashLocation(), "");
}

// The shapes of the straight-edged sweep.
enum StraightKind { polygon, closedSpline, rectangle, kStraightKinds };

// Polygons (closed by a repeated first vertex or by their closing edge),
// closed splines and rectangles from 1e-3 to 1e9 units across, anywhere
// about the origin up to their size away, as drawn or turned a quarter turn
// by the rotate command (which makes a rectangle a polygon whose sides are
// upright and level but for rounding), and segments of every direction
// (Sweep::segment) at any distance from the centre. Cutting the inside away
// (holes, the trim command) keeps the part outside the outline, keeping
// the inside (the buffer, the tile clipper, the trim command) the part
// inside it, as the long double oracle measures them over the outline the
// cutters read (the polygon's vertices, the spline's computed curve),
// within a millionth of the shape's size.
TEST_F(OutlineDirectionsTest, SegmentsOfEveryDirectionOverPolygonsSplinesAndRectanglesKeepTheSideTheOracleMeasures) {
  Sweep sweep(7103);
  int cases = 0;
  for (int k = 0; k < 6000; ++k) {
    const double size = std::pow(10.0, sweep.real(-3, 9));
    const auto kind = static_cast<StraightKind>(k % kStraightKinds);
    const bool turned = sweep.whole(0, 1) == 1;
    const double cx = sweep.real(-1, 1) * size, cy = sweep.real(-1, 1) * size;
    const double ha = sweep.real(0.05, 1) * size, hb = sweep.real(0.05, 1) * size;
    std::vector<Point> points;
    if (kind == polygon) {
      points = starAbout(sweep, cx, cy, size, sweep.whole(3, 9));
      if (sweep.whole(0, 1) == 1) points.push_back(points.front());
    } else if (kind == closedSpline) {
      points = starAbout(sweep, cx, cy, size, sweep.whole(3, 6));
      points.push_back(points.front());
    }
    const Seg seg = sweep.segment(cx, cy, size, [&](const Seg& s) { return quarterTurned(s); });
    const double length = std::hypot(seg.e.x - seg.s.x, seg.e.y - seg.s.y);
    if (!(length > kShapeSizeShare * size)) continue;
    ++cases;

    doc = &newDocument();
    if (kind == rectangle)
      addShape({Shape::Rectangle, {cx - ha, cy - hb, cx + ha, cy + hb}});
    else
      addShape({kind == polygon ? Shape::Polygon : Shape::Spline, {}, points});
    if (turned) turnFirstObject();
    const Objet_Dessin& shape = *doc->Liste_Objet[1];
    const auto* spline = dynamic_cast<const Objet_Spline*>(&shape);
    const bool box = shape.Type() == ObjectType::Rect;
    const std::vector<Point> outline =
        box      ? std::vector<Point>{{cx - ha, cy - hb}, {cx + ha, cy - hb}, {cx + ha, cy + hb}, {cx - ha, cy + hb}}
        : spline ? spline->LocalPoints
                 : std::vector<Point>(shape.LPoints.begin(), shape.LPoints.end());
    const double inside = insidelength::insideOutlineLength(seg.s, seg.e, outline);
    const double room = kShapeSizeShare * (std::abs(cx) + std::abs(cy) + size);
    const auto keeps = [&](double kept, bool keptInside) {
      const double expected = keptInside ? inside : length - inside;
      return keptWithin(kept, expected, expected, room);
    };
    std::ostringstream what;
    what.precision(17);
    what << (turned ? "turned " : "") << (box ? "rectangle" : spline ? "spline through" : "polygon");
    for (const Point& p : box ? outline : std::vector<Point>(shape.LPoints.begin(), shape.LPoints.end()))
      what << " (" << p.x << ", " << p.y << ")";
    what << ", segment (" << seg.s.x << ", " << seg.s.y << ") -> (" << seg.e.x << ", " << seg.e.y << ")";
    SCOPED_TRACE(what.str());

    if (spline)
      Construc_TabEquaDroite(*spline);
    else if (!box)
      Construc_TabEquaDroite(shape);
    const auto clip = [&](bool holes) {
      setBuffer({seg});
      if (box)
        CutTextureWithRect(*doc, shape, holes, !holes, 3);
      else if (spline)
        CutTextureWithSpline(*doc, *spline, holes, !holes);
      else
        CutTextureWithPolygon(*doc, shape, holes, !holes);
      return insidelength::keptLength();
    };
    ASSERT_TRUE(keeps(clip(true), false)) << "cutting holes";
    ASSERT_TRUE(keeps(clip(false), true)) << "keeping the inside";
    setBuffer({});
    if (box)
      AddToTextureWithRect(*doc, shape, 3, seg.s.x, seg.s.y, seg.e.x, seg.e.y);
    else if (spline)
      AddToTextureWithSpline(*doc, *spline, seg.s.x, seg.s.y, seg.e.x, seg.e.y);
    else
      AddToTextureWithPolygon(*doc, shape, seg.s.x, seg.s.y, seg.e.x, seg.e.y);
    ASSERT_TRUE(keeps(insidelength::keptLength(), true)) << "the tile clipper";
    setBuffer({});

    for (const bool cutInside : {true, false}) {
      const std::int64_t index = doc->Dim_Liste + 1;
      addLine(seg.s.x, seg.s.y, seg.e.x, seg.e.y);
      if (box)
        CutLinesWithRect(*doc, index, shape, cutInside, !cutInside, false, 3);
      else if (spline)
        CutLinesWithSpline(*doc, index, *spline, cutInside, !cutInside, false);
      else
        CutLinesWithPolygon(*doc, index, shape, cutInside, !cutInside, false);
      ASSERT_TRUE(keeps(keptLines(*doc, index), !cutInside))
          << (cutInside ? "the trim command cutting the inside away" : "the trim command keeping the inside");
    }
    Geometrie().Tab_EquaDroite.redim(-1);
  }
  EXPECT_GT(cases, 5400);
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
