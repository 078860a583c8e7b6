// Where lines meet in parametric form: a line crossing an edge, two lines
// meeting, the foot of a perpendicular, whatever the directions, lines
// upright or level but for rounding included. Drawing units, y growing
// downwards.
#include "drawing/geometry/line_meetings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/point_assertions.hpp"
#include "support/program_test.hpp"

namespace {

using testsupport::kCrossingTolerance;
using testsupport::kRoundingTolerance;

struct Line {
  Point p1;
  Point p2;
};

// The level line (-120, 30)-(180, 30) turned a quarter turn by the rotate
// command: upright but for rounding, at x = 30.
const Line kTurned{{29.999999999999972, -120}, {30.000000000000011, 180}};

class LineMeetingsTest : public testsupport::StateOnlyTest {};

// One edge against a line, whatever the directions of both: the crossing,
// where it lies along the line, whether it lies between the line's two
// points, and whether the edge lies along the line.
TEST_F(LineMeetingsTest, AnEdgeIsMetWhateverTheDirections) {
  struct EdgeCase {
    const char* name;
    Line line;
    Line edge;
    bool meets;
    Point at;
    bool onLine;
    bool alongEdge;
  };
  // The triangle side from (80, -20) to (10, 90), met by the turned line at
  // y = 58.57.
  const Point onSide{30, -20 + 110.0 * 50 / 70};
  // A segment run along the edge (100, 75)-(-75, 25) of a polygon and 44
  // units past (-75, 25), its ends worked out some 1e-15 off the edge's line.
  const Line alongButForRounding{{-117.35341476946689, 12.899024351580891}, {35.862664127410994, 56.675046893545996}};
  const EdgeCase cases[] = {
      {"upright but for rounding", kTurned, {{80, -20}, {10, 90}}, true, onSide, true, false},
      {"the same, the edge the other way", kTurned, {{10, 90}, {80, -20}}, true, onSide, true, false},
      {"the same, the line the other way", {kTurned.p2, kTurned.p1}, {{80, -20}, {10, 90}}, true, onSide, true, false},
      {"a level edge gives its own y", {{0, 0}, {3, 7}}, {{-10, 5}, {10, 5}}, true, {15.0 / 7, 5}, true, false},
      {"beyond the line's second point", {{0, 0}, {1, 1}}, {{5, 0}, {5, 10}}, true, {5, 5}, false, false},
      {"at the line's end, up to rounding",
       {{0, 0}, {0.1 * 3, 0.3}},
       {{0.3, -1}, {0.3, 1}},
       true,
       {0.3, 0.3},
       true,
       false},
      {"ends on one side", {{0, 0}, {10, 0}}, {{0, 1}, {10, 2}}, false, {}, false, false},
      {"along the line: its first end", {{0, 0}, {10, 0}}, {{4, 0}, {8, 0}}, true, {4, 0}, true, true},
      {"along the line but for rounding: its first end, beyond the line",
       alongButForRounding,
       {{100, 75}, {-75, 25}},
       true,
       {100, 75},
       false,
       true},
      {"the edge beside it, from the end the line leaves it at",
       alongButForRounding,
       {{-75, 25}, {-25, -25}},
       true,
       {-75, 25},
       true,
       false},
      {"a point that is not a number", {{0, 0}, {10, 0}}, {{5, std::nan("")}, {5, 2}}, false, {}, false, false},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<EdgeCrossing> x = CrossEdge(c.line.p1, c.line.p2, c.edge.p1, c.edge.p2);
    ASSERT_EQ(x.has_value(), c.meets);
    if (!x) continue;
    EXPECT_POINT_NEAR(x->at, c.at, kCrossingTolerance);
    EXPECT_EQ(x->onLine, c.onLine);
    EXPECT_EQ(x->alongEdge, c.alongEdge);
    if (c.onLine) {
      EXPECT_GE(x->at.x, std::min(c.line.p1.x, c.line.p2.x));
      EXPECT_LE(x->at.x, std::max(c.line.p1.x, c.line.p2.x));
    }
    if (c.alongEdge) {
      // Its second end's place along the line.
      const LineCarrier line(c.line.p1, c.line.p2);
      EXPECT_NEAR(x->alongTo, line.alongAt(c.edge.p2, line.length()), kRoundingTolerance);
    }
  }
  // A level edge's own y, and the line's end itself when met there.
  EXPECT_EQ(CrossEdge({0, 0}, {3, 7}, {-10, 5}, {10, 5})->at.y, 5);
  EXPECT_EQ(CrossEdge({0, 0}, {0.1 * 3, 0.3}, {0.3, -1}, {0.3, 1})->at.x, 0.1 * 3);
}

// The two edges of a vertex judge it alike: a line through it, or passing
// within rounding of it, meets both there at one point; a line passing it
// further off meets exactly one of them, or both or neither at a corner, as
// it cuts the corner or passes it.
TEST_F(LineMeetingsTest, TheTwoEdgesOfAVertexAgree) {
  const Point before{0, -5}, vertex{10, 0}, after{20, 5}, corner{20, -5};
  const auto meetings = [&](const Line& line, const Point& other) {
    std::vector<Point> found;
    for (const auto& x : {CrossEdge(line.p1, line.p2, before, vertex), CrossEdge(line.p1, line.p2, vertex, other)})
      if (x) found.push_back(x->at);
    return found;
  };
  // Both at one point, the vertex up to the line's own y (a level line's
  // crossings lie at its y).
  const auto atTheVertex = [&](const std::vector<Point>& found) {
    return found.size() == 2 && found[0] == found[1] && std::abs(found[0].x - vertex.x) <= kCrossingTolerance &&
           std::abs(found[0].y - vertex.y) <= kCrossingTolerance;
  };
  // Level lines the least double, and a billionth, above and below the
  // vertex on the page.
  const double hair = std::numeric_limits<double>::denorm_min();
  const Line hairAbove{{-5, -hair}, {25, -hair}}, hairBelow{{-5, hair}, {25, hair}};
  const Line above{{-5, -1e-9}, {25, -1e-9}}, below{{-5, 1e-9}, {25, 1e-9}};
  EXPECT_TRUE(atTheVertex(meetings({{-5, 0}, {25, 0}}, after)));
  for (const Point& other : {after, corner}) {
    EXPECT_TRUE(atTheVertex(meetings(hairAbove, other)));
    EXPECT_TRUE(atTheVertex(meetings(hairBelow, other)));
  }
  EXPECT_EQ(meetings(above, after).size(), 1u);
  EXPECT_EQ(meetings(below, after).size(), 1u);
  // A corner pointing down the page: the line above it cuts it, the one
  // below passes it.
  EXPECT_EQ(meetings(above, corner).size(), 2u);
  EXPECT_EQ(meetings(below, corner).size(), 0u);
  // The quarter-turned line through the same vertex turned with it: upright
  // but for rounding, it passes through it.
  const Line turned{{-kTurned.p1.x + 40, -10}, {-kTurned.p2.x + 40, 10}};
  const auto first = CrossEdge(turned.p1, turned.p2, {5, 10}, {10, 0});
  const auto second = CrossEdge(turned.p1, turned.p2, {10, 0}, {15, 10});
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->at, (Point{10, 0}));
  EXPECT_EQ(second->at, (Point{10, 0}));
}

// A walk along a chain meets each edge as CrossEdge does edge by edge, to
// the bit: the side it hands on from one edge to the next is that of the
// very point they share; a point equal to it but for the sign of a zero, a
// repeated vertex, a vertex that is no number and a break in the chain
// change nothing.
TEST_F(LineMeetingsTest, AnEdgeWalkMeetsEachEdgeAsCrossEdgeDoes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Point> chain{{0, 0},   {10, 0},  {10, 0}, {10, -0.0}, {-0.0, 10}, {0, 10}, {0, 0},
                                 {10, 10}, {nan, 5}, {5, 5},  {20, 0},    {30, 10},   {20, 0}, {20, 1e-15}};
  const std::vector<Line> lines{{{-5, 0}, {25, 0}},   {{0, -5}, {0, 15}},         {{-5, -5}, {15, 15}},
                                {{-5, 10}, {25, 10}}, {{5, 20}, {5, -20}},        kTurned,
                                {{-3, 7}, {-3, 7}},   {{1e-300, 0}, {30, 1e-300}}};
  const auto same = [](const std::optional<EdgeCrossing>& a, const std::optional<EdgeCrossing>& b) {
    if (!a || !b) return !a && !b;
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return bits(a->at.x) == bits(b->at.x) && bits(a->at.y) == bits(b->at.y) && bits(a->along) == bits(b->along) &&
           a->onLine == b->onLine && a->alongEdge == b->alongEdge && bits(a->alongTo) == bits(b->alongTo);
  };
  for (const Line& line : lines) {
    const LineCarrier carrier(line.p1, line.p2);
    EdgeWalk walk(carrier);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
      // Edge 7 is skipped, as an edge apart from a line is.
      if (i == 7) continue;
      const Point& a = chain[i];
      const Point& b = chain[i + 1];
      EXPECT_TRUE(same(walk.cross(a, b), CrossEdge(line.p1, line.p2, a, b)))
          << "edge " << i << " of the line " << testsupport::pointText(line.p1) << "-"
          << testsupport::pointText(line.p2);
    }
  }
}

// Two lines meet where they do whatever their directions; parallel ones,
// up to a trillionth of their lengths' product, nowhere.
TEST_F(LineMeetingsTest, TwoLinesMeetWhereverTheyLie) {
  struct MeetCase {
    const char* name;
    Line line;
    Line other;
    std::optional<Point> at;
  };
  const MeetCase cases[] = {
      {"crossing", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, Point{5, 5}},
      {"beyond both", {{0, 0}, {1, 1}}, {{5, 0}, {6, -1}}, Point{2.5, 2.5}},
      {"upright but for rounding against a level line", kTurned, {{-50, 40}, {50, 40}}, Point{30, 40}},
      {"a hair off upright", {{0, 0}, {1e-7, 10}}, {{-5, 5}, {5, 6}}, Point{5.5e-8 * (1 + 1e-9), 5.5 + 5.5e-9}},
      {"parallel", {{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}, std::nullopt},
      {"the second given as one point", {{0, 0}, {10, 0}}, {{3, 3}, {3, 3}}, std::nullopt},
  };
  for (const MeetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Point> m = MeetLines(c.line.p1, c.line.p2, c.other.p1, c.other.p2);
    ASSERT_EQ(m.has_value(), c.at.has_value());
    if (m) {
      EXPECT_POINT_NEAR(*m, *c.at, kCrossingTolerance);
    }
  }
  // A level second line gives its own y, an upright first line its own x.
  EXPECT_EQ(MeetLines({0.1, 0.3}, {0.7, 1.9}, {-5, 0.3}, {5, 0.3})->y, 0.3);
  EXPECT_EQ(MeetLines({3, 0}, {3, 10}, {0, 0}, {1, 2})->x, 3);
}

// The foot of the perpendicular from a point on a whole line, exact on an
// upright or level line and where it belongs on one that is so but for
// rounding.
TEST_F(LineMeetingsTest, TheFootOfAPerpendicularLiesOnTheLine) {
  struct FootCase {
    const char* name;
    Line line;
    Point from;
    Point foot;
  };
  const FootCase cases[] = {
      {"slanting", {{0, 0}, {10, 10}}, {10, 0}, {5, 5}},
      {"the same, the other way", {{10, 10}, {0, 0}}, {10, 0}, {5, 5}},
      {"beyond the end: not held to the segment", {{0, 0}, {2, 1}}, {0, 10}, {4, 2}},
      {"on the line", {{0, 0}, {10, 10}}, {4, 4}, {4, 4}},
      {"upright", {{3, 0}, {3, 8}}, {10, 5}, {3, 5}},
      {"level", {{0, 4}, {9, 4}}, {2, 7}, {2, 4}},
      {"one point: upright through it", {{3, 3}, {3, 3}}, {7, 9}, {3, 9}},
      // A line the rotate command made upright, its ends' x an ulp apart:
      // a slope of some 6e15 put the foot 31 units off, at (71.035, -64).
      {"upright but for rounding",
       {{71.035343478033283, -107.774}, {71.035343478033298, -22.842}},
       {106.96, -95.95},
       {71.035343478033283, -95.95}},
      {"level but for rounding",
       {{-107.774, 71.035343478033283}, {-22.842, 71.035343478033298}},
       {-95.95, 106.96},
       {-95.95, 71.035343478033283}},
      {"the turned line", kTurned, {-7, 12.5}, {30, 12.5}},
  };
  for (const FootCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_POINT_NEAR(FootOnLine(c.line.p1, c.line.p2, c.from), c.foot, kRoundingTolerance);
  }
  // Upright and level lines keep the point's own other coordinate.
  EXPECT_EQ(FootOnLine({3, 0}, {3, 8}, {10, 0.1 * 3}), (Point{3, 0.1 * 3}));
  EXPECT_EQ(FootOnLine({0, 4}, {9, 4}, {0.1 * 3, 7}), (Point{0.1 * 3, 4}));
}

}  // namespace
