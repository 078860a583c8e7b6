// Lines and segments cut by circles, pies and ellipses whatever their
// direction: a line upright or level but for rounding, one along a radius,
// a pie turning a whole turn or more; through the trim command, the
// clipping of the segment buffer and the hatch command, and over a seeded
// sweep of shapes of every size against a long double oracle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/edit/arc_trimming.hpp"
#include "drawing/edit/hatching.hpp"
#include "drawing/edit/line_trimming.hpp"
#include "drawing/edit/segment_clipping.hpp"
#include "drawing/edit/selection_transforms.hpp"
#include "drawing/edit/texture_fill.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "edit_fixture.hpp"
#include "fill_command_fixture.hpp"
#include "inside_length.hpp"
#include "support/point_assertions.hpp"

namespace {

using testsupport::kCrossingTolerance;

constexpr double kPi = std::numbers::pi;
// A segment leaning a millionth off upright is cut where the upright one
// is, up to that lean over its length of 400: its crossings lie that far
// beside the upright one's.
constexpr double kLeanOver400 = 4e-4;

// The cutting shapes of the table.
struct Shape {
  enum Kind { Pie, Ellipse, Rectangle } kind;
  // A pie: centre x, y, radius, start and sweep in degrees. An ellipse or a
  // rectangle: its box x1, y1, x2, y2.
  double v[5];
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
  const char* name;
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

class RoundOutlinesTest : public FillCommandTest<EditTest> {
 protected:
  // The level line (-150, 30)-(150, 30) turned a quarter turn about its
  // middle, as the user turns it, in a document of its own: rounding leaves
  // it upright only up to some 1e-14, about (-2.8e-14, -120)-(9.2e-15, 180).
  Seg quarterTurnedLine() {
    doc = &newDocument();
    addLine(-150, 30, 150, 30);
    select({1});
    DoRotate(*doc, kPi / 2, false, true);
    return {lastObject().LPoints[0], lastObject().LPoints[1]};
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

TEST_F(RoundOutlinesTest, TheLevelLineTurnedAQuarterTurnIsUprightOnlyUpToRounding) {
  const Seg line = quarterTurnedLine();
  EXPECT_NE(line.s.x, line.e.x);
  EXPECT_POINT_NEAR(line.s, (Point{0, -120}), kCrossingTolerance);
  EXPECT_POINT_NEAR(line.e, (Point{0, 180}), kCrossingTolerance);
}

// Each shape cuts a line upright or level but for rounding where it cuts
// the upright or level one, a line along a radius is on the pie's outline
// (kept inside, the part past the curve outside), and a pie turning a
// whole turn or more is the disc, without radii.
TEST_F(RoundOutlinesTest, LinesUprightButForRoundingAlongARadiusOrOverAWholeTurnAreCutAtTheOutline) {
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

  const std::vector<CutRow> rows = {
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
  for (const CutRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(samePieces(run(row), row.pieces, row.tolerance));
    EXPECT_EQ(crashLocation(), "");
  }
}

// A pie hatched upright with an ellipse cut out of it: some of the pie's
// strokes are worked out 1.8e-15 off upright at their ends, and each is
// still cut where it crosses the hole instead of running whole across it.
TEST_F(RoundOutlinesTest, HatchingAPieWithAnEllipseHoleCutsEveryStrokeAtTheHole) {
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

// The directions of the sweep's segments.
enum Direction { anyWay, upright, level, leaningOffUpright, leaningOffLevel, oneUlpOffUpright, kDirections };

// Pies and ellipses from 1e-3 to 1e9 units across, anywhere about the
// origin up to their size away (pies turning either way, some by whole
// quarter turns, some by a whole turn or more), and segments of every
// direction: any, upright, level, leaning off upright or level by 1e-15 to
// 1e-6 of their length, or by one ulp of their x, at any distance from the
// centre (through it too, so along a radius) with ends anywhere along their
// line. Cutting the inside away (holes, the trim command) keeps the part
// outside the shape, keeping the inside (the buffer, the tile clipper, the
// trim command) the part inside it, as the long double oracle measures
// them, within a millionth of the shape's size.
TEST_F(RoundOutlinesTest, SegmentsOfEveryDirectionOverPiesAndEllipsesOfEverySizeKeepTheSideTheOracleMeasures) {
  std::mt19937 random(2191);
  const auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  int cases = 0;
  for (int k = 0; k < 10000; ++k) {
    const double size = std::pow(10.0, real(-3, 9));
    const bool isPie = k % 2 == 0;
    const double cx = real(-1, 1) * size, cy = real(-1, 1) * size;
    const double ha = real(0.05, 1) * size, hb = isPie ? ha : real(0.05, 1) * size;
    // Pies start anywhere or at a whole quarter turn, and turn either way by
    // any angle, by whole quarter turns, or by a whole turn or more.
    const double start = whole(0, 2) == 0 ? real(-360, 360) : 90.0 * whole(-4, 4);
    const int sweepKind = whole(0, 2);
    const double turn = sweepKind == 0 ? real(0, 360) : sweepKind == 1 ? 90.0 * whole(1, 4) : real(360, 720);
    const double sweep = (whole(0, 1) == 0 ? 1 : -1) * turn;
    const auto direction = static_cast<Direction>(whole(0, kDirections - 1));
    const double lean = (whole(0, 1) == 0 ? 1 : -1) * std::pow(10.0, real(-15, -6));
    const double sign = whole(0, 1) == 0 ? 1 : -1;
    Point u{};
    switch (direction) {
      case anyWay: {
        const double a = real(0, 2 * kPi);
        u = {std::cos(a), std::sin(a)};
        break;
      }
      case upright:
      case oneUlpOffUpright:
        u = {0, sign};
        break;
      case level:
        u = {sign, 0};
        break;
      case leaningOffUpright:
        u = {lean, sign};
        break;
      case leaningOffLevel:
        u = {sign, lean};
        break;
      default:
        break;
    }
    const double reach = std::max(ha, hb);
    // The line passes at `off` from the centre, through it one time in eight.
    const double off = whole(0, 7) == 0 ? 0 : real(-1.2, 1.2) * reach;
    const Point foot{cx - u.y * off, cy + u.x * off};
    const double t1 = real(-2.5, 2.5) * reach, t2 = real(-2.5, 2.5) * reach;
    Seg seg{{foot.x + t1 * u.x, foot.y + t1 * u.y}, {foot.x + t2 * u.x, foot.y + t2 * u.y}};
    if (direction == oneUlpOffUpright) seg.e.x = std::nextafter(seg.s.x, sign * 1e300);
    const double length = std::hypot(seg.e.x - seg.s.x, seg.e.y - seg.s.y);
    if (!(length > kShapeSizeShare * reach)) continue;
    ++cases;

    doc = &newDocument();
    if (isPie)
      addArc(cx, cy, ha, start, sweep);
    else
      addOval(cx - ha, cy - hb, cx + ha, cy + hb);
    const Objet_Dessin& shape = *doc->Liste_Objet[1];
    // What lies along a radius, or nearer it than the pie's rounding, is on
    // the outline and may go either way: the part inside lies between the
    // oracle's two readings. A stretch the cutters judge by its middle may
    // run from the radius to twice that distance off it.
    const double band = 2 * kRadiusBandShare * (std::abs(cx) + std::abs(cy) + reach);
    const double least = isPie ? insidelength::insideLength(seg.s, seg.e, cx, cy, ha, start, sweep, -band)
                               : insidelength::insideEllipseLength(seg.s, seg.e, cx, cy, ha, hb);
    const double most = isPie ? insidelength::insideLength(seg.s, seg.e, cx, cy, ha, start, sweep, band) : least;
    const double room = kShapeSizeShare * (std::abs(cx) + std::abs(cy) + reach);
    const auto keeps = [&](double kept, bool inside) {
      const double low = inside ? least : length - most;
      const double high = inside ? most : length - least;
      if (kept >= low - room && kept <= high + room) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << "kept " << kept << ", not within " << low << " to " << high;
    };
    std::ostringstream what;
    what.precision(17);
    if (isPie)
      what << "pie (" << cx << ", " << cy << ") r " << ha << " from " << start << " over " << sweep;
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
      double kept = 0;
      for (std::int64_t i = index; i <= doc->Dim_Liste; ++i) {
        const Objet_Dessin& piece = *doc->Liste_Objet[static_cast<std::size_t>(i)];
        if (!piece.Selected) kept += Distance(piece.LPoints[0], piece.LPoints[1]);
      }
      ASSERT_TRUE(keeps(kept, !cutInside))
          << (cutInside ? "the trim command cutting the inside away" : "the trim command keeping the inside");
    }
  }
  EXPECT_GT(cases, 9000);
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
