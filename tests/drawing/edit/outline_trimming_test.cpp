// Trimming a line against a polygon or spline outline: the crossings of its
// carrier, the settling of its ends, and the split into pieces.
#include "drawing/edit/outline_trimming.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "edit_fixture.hpp"
#include "support/point_assertions.hpp"

namespace {

using testsupport::kRoundingTolerance;
using testsupport::pointText;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The closed square of side 10 at the origin, its first vertex repeated.
const std::vector<Point> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
// A comb open towards +y: teeth x 0..10, 20..30, 40..50 (y 0..30) on a bar y
// 0..10; notches x 10..20 and 30..40 below the bar.
const std::vector<Point> kComb{{0, 0},   {50, 0},  {50, 30}, {40, 30}, {40, 10}, {30, 10}, {30, 30},
                               {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30},  {0, 0}};
// A block x 0..100 (y 0..30) with a thin prong x 107..110 joined by a bar y
// 0..10: on y = 20 the prong's near wall is the crossing nearest to both ends
// of a line from inside the block to the notch x 100..107.
const std::vector<Point> kHook{{0, 0},    {110, 0},  {110, 30}, {107, 30}, {107, 10},
                               {100, 10}, {100, 30}, {0, 30},   {0, 0}};

struct Piece {
  Point a;
  Point b;
};

std::string piecesText(const std::vector<Piece>& pieces) {
  std::string t;
  for (const Piece& p : pieces) t += pointText(p.a) + "-" + pointText(p.b) + " ";
  return pieces.empty() ? "(none)" : t;
}

::testing::AssertionResult piecesAre(const std::vector<Piece>& actual, const std::vector<Piece>& expected) {
  bool same = actual.size() == expected.size();
  for (std::size_t i = 0; same && i < actual.size(); ++i) {
    for (auto [p, q] : {std::pair{actual[i].a, expected[i].a}, std::pair{actual[i].b, expected[i].b}})
      same = same && std::abs(p.x - q.x) <= kRoundingTolerance && std::abs(p.y - q.y) <= kRoundingTolerance;
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pieces " << piecesText(actual) << "\n  expected " << piecesText(expected);
}

// A line that counts the bounding-box updates made on it.
class CountingLine : public Objet_Line {
 public:
  int minMaxCalls = 0;

 protected:
  void DoMin_Max() override {
    ++minMaxCalls;
    Objet_Line::DoMin_Max();
  }
};

// A line-shaped object of no known class: nothing can copy it.
class UnknownLine : public Objet_Line {
 public:
  ObjectType Type() const override { return ObjectType::None; }
};

class TrimTest : public EditTest {
 protected:
  // The polygon through the points as the document's next object, with its
  // edge table built as the trim command builds it.
  Objet_Dessin& addPolygon(const std::vector<Point>& points) {
    doc->Add_Polygon(points.front().x, points.front().y, 1, 7, 0, false);
    for (std::size_t i = 1; i < points.size(); ++i) doc->Add_PointToPolygon(points[i].x, points[i].y);
    Objet_Dessin& polygon = lastObject();
    Construc_TabEquaDroite(polygon);
    return polygon;
  }
  template <class Line = CountingLine>
  Line& addLine(const Point& a, const Point& b) {
    auto line = std::make_unique<Line>();
    line->LPoints = {a, b};
    line->Min_Max();
    Line& added = *line;
    doc->Liste_Objet.push_back(std::move(line));
    ++doc->Dim_Liste;
    return added;
  }
  Objet_Dessin& at(std::int64_t index) { return *doc->Liste_Objet.at(static_cast<std::size_t>(index)); }
  // The objects after `index`, as pieces.
  std::vector<Piece> piecesAfter(std::int64_t index) {
    std::vector<Piece> out;
    for (std::int64_t i = index + 1; i <= doc->Dim_Liste; ++i) out.push_back({at(i).LPoints[0], at(i).LPoints[1]});
    return out;
  }
  // What the trim command does after its last line: every marked object is
  // deleted.
  void deleteMarked() {
    for (std::int64_t i = doc->Dim_Liste; i >= 1; --i)
      if (at(i).Selected) doc->Delete_Objet(i);
  }
};

// ---- crossings ----

TEST_F(TrimTest, CrossingsOnTheLineAndBeyondItsEndsInOutlineOrder) {
  const std::vector<Point> openSquare(kSquare.begin(), kSquare.end() - 1);
  struct Case {
    const char* name;
    std::vector<Point> outline;
    Point e1, e2;
    std::vector<Point> onLine, beyond;
    std::int64_t nearest1, nearest2;
    double distance1, distance2;
    std::vector<std::pair<double, double>> alongEdges = {};
  };
  const std::vector<Case> cases{
      {"inside, horizontal", kSquare, {2, 5}, {8, 5}, {}, {{10, 5}, {0, 5}}, 1, 0, 2, 2},
      {"diagonal: each corner once for each of its edges",
       kSquare,
       {-2, -2},
       {12, 12},
       {{0, 0}, {10, 10}, {10, 10}, {0, 0}},
       {},
       0,
       0,
       kInfinity,
       kInfinity},
      // The line ends on the corner (10, 10), exactly on its carrier: both
      // edges there meet it at that end.
      {"ending on a corner",
       kSquare,
       {-5, -3},
       {10, 10},
       {{10, 10}, {10, 10}, {0, 1.333333333333333}},
       {},
       0,
       0,
       kInfinity,
       kInfinity},
      // The left edge lies on the carrier: no crossing but a stretch of it,
      // from (0, 10) to (0, 0), beyond both ends; the edges beside it meet
      // the carrier at its ends.
      {"on the left edge", kSquare, {0, 2}, {0, 8}, {}, {{0, 0}, {0, 10}}, 0, 1, 2, 2, {{-2.0 / 6, 8.0 / 6}}},
      // Along a spike's two edges, out to its tip (150, 0) and back: no edge
      // crosses the line at the tip, which is a crossing all the same,
      // filed last.
      {"along a spike: its tip filed last",
       {{0, 0}, {100, 0}, {150, 0}, {100, 0}, {100, 50}, {0, 50}},
       {-20, 0},
       {200, 0},
       {{100, 0}, {0, 0}, {150, 0}},
       {},
       0,
       0,
       kInfinity,
       kInfinity,
       {{20.0 / 220, 120.0 / 220}, {120.0 / 220, 170.0 / 220}, {120.0 / 220, 170.0 / 220}}},
      // Along two edges in a row, the outline running straight on at (5, 0):
      // no crossing there.
      {"along two edges in a row: none between them",
       {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
       {-5, 0},
       {15, 0},
       {{10, 0}, {0, 0}},
       {},
       0,
       0,
       kInfinity,
       kInfinity,
       {{5.0 / 20, 10.0 / 20}, {10.0 / 20, 15.0 / 20}}},
      {"open square: the closing edge last",
       openSquare,
       {-2, 5},
       {12, 5},
       {{10, 5}, {0, 5}},
       {},
       0,
       0,
       kInfinity,
       kInfinity},
      {"carrier missing the outline", kSquare, {20, 0}, {20, 5}, {}, {}, 0, 0, kInfinity, kInfinity},
      {"a crossing at an end lies on the line", kSquare, {5, 0}, {5, 4}, {{5, 0}}, {{5, 10}}, 0, 0, 10, 6},
      {"zero length: only its own point is on it", kSquare, {5, 0}, {5, 0}, {{5, 0}}, {{5, 10}}, 0, 0, 10, 10},
      {"single point outline", {{5, 5}}, {0, 5}, {10, 5}, {}, {}, 0, 0, kInfinity, kInfinity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Construc_TabEquaDroite(c.outline);
    const OutlineCrossings x = LineOutlineCrossings(c.e1, c.e2, c.outline);
    EXPECT_EQ(x.onLine, c.onLine);
    EXPECT_EQ(x.beyond, c.beyond);
    EXPECT_EQ(x.nearest1, c.nearest1);
    EXPECT_EQ(x.nearest2, c.nearest2);
    EXPECT_EQ(x.distance1, c.distance1);
    EXPECT_EQ(x.distance2, c.distance2);
    EXPECT_EQ(x.along.stretches(), c.alongEdges);
  }
}

TEST_F(TrimTest, TiesForTheNearestCrossingKeepTheOneFoundFirst) {
  Construc_TabEquaDroite(kSquare);
  // (10, 5) and (0, 5) lie 5 from end 1; (10, 5) comes first.
  const OutlineCrossings x = LineOutlineCrossings({5, 5}, {9, 5}, kSquare);
  EXPECT_EQ(x.nearest1, 0);
  EXPECT_EQ(x.distance1, 5);
}

// Every bit of the points' coordinates, a coordinate that is no number
// included.
std::string exactText(const std::vector<Point>& points) {
  std::string text;
  char buffer[64];
  for (const Point& p : points) {
    std::snprintf(buffer, sizeof buffer, "(%a, %a) ", p.x, p.y);
    text += buffer;
  }
  return text;
}

// The outline made ready for a trim command finds what LineOutlineCrossings
// finds, in the same order, and leaves the same crossing in Geometrie(): for
// closed and open outlines, edges along the axes, a repeated vertex, a vertex
// out of range and one that is no number, lines through vertices and along
// edges, with and without the crossings beyond the ends.
TEST_F(TrimTest, AnOutlineMadeReadyGivesTheSameCrossings) {
  const std::vector<Point> openComb(kComb.begin(), kComb.end() - 1);
  const std::vector<std::vector<Point>> outlines{kSquare,
                                                 kComb,
                                                 openComb,
                                                 kHook,
                                                 {{0, 0}, {30, 0}, {30, 0}, {30, 30}, {0, 0}},
                                                 {{0, 0}, {40, 0}, {1e308, 20}, {0, 40}},
                                                 {{0, 0}, {40, 0}, {40, std::nan("")}, {0, 40}, {0, 0}}};
  std::vector<Piece> lines{{{-5, 5}, {55, 25}},  {{10, -10}, {10, 40}}, {{0, 0}, {50, 30}},     {{-10, 10}, {60, 10}},
                           {{20, 30}, {20, 30}}, {{5, 5}, {6, 5}},      {{100, 100}, {120, 90}}};
  for (int k = 0; k < 40; ++k) {  // a fixed walk over the grid, ends on vertices and edges
    const double a = (k * 7) % 60 - 5.0, b = (k * 11) % 45 - 5.0, c = (k * 13) % 60 - 5.0, e = (k * 17) % 45 - 5.0;
    lines.push_back({{a, b}, {c, e}});
  }
  for (std::size_t o = 0; o < outlines.size(); ++o) {
    Construc_TabEquaDroite(outlines[o]);
    const TrimOutline ready(outlines[o]);
    for (const Piece& l : lines) {
      for (bool beyondToo : {false, true}) {
        SCOPED_TRACE(testing::Message() << "outline " << o << ", line " << pointText(l.a) << "-" << pointText(l.b)
                                        << (beyondToo ? ", beyond too" : ""));
        Geometrie().CX1 = Geometrie().CY1 = -1;
        const OutlineCrossings expected = LineOutlineCrossings(l.a, l.b, outlines[o], beyondToo);
        const Point left{Geometrie().CX1, Geometrie().CY1};
        Geometrie().CX1 = Geometrie().CY1 = -1;
        const OutlineCrossings actual = ready.crossings(l.a, l.b, beyondToo);
        EXPECT_EQ(exactText({{Geometrie().CX1, Geometrie().CY1}}), exactText({left}));
        EXPECT_EQ(exactText(actual.onLine), exactText(expected.onLine));
        EXPECT_EQ(exactText(actual.beyond), exactText(expected.beyond));
        EXPECT_EQ(actual.nearest1, expected.nearest1);
        EXPECT_EQ(actual.nearest2, expected.nearest2);
        EXPECT_EQ(exactText({{actual.distance1, actual.distance2}}),
                  exactText({{expected.distance1, expected.distance2}}));
      }
    }
  }
}

// Made ready while the edge table holds a shorter outline, it reads the table
// as it goes, as LineOutlineCrossings does, and meets the same runtime error.
TEST_F(TrimTest, AnOutlineMadeReadyOverAShortTableReadsItAsItGoes) {
  Construc_TabEquaDroite(std::vector<Point>{{0, 0}, {10, 0}});
  const TrimOutline ready(kSquare);
  EXPECT_THROW(ready.crossings({-5, 5}, {15, 5}, false), Error_Crash::OutOfBoundsException);
  EXPECT_THROW(LineOutlineCrossings({-5, 5}, {15, 5}, kSquare, false), Error_Crash::OutOfBoundsException);
}

// ---- settling the ends of the line ----

// One call of the polygon cutter on a fresh document holding the polygon
// (object 1) and the line (object 2).
struct BranchCase {
  const char* name;
  const std::vector<Point>& outline;
  Point e1, e2;
  bool cutOutside;
  bool extend;
  // Expected:
  bool marked;
  Point end1, end2;
  int minMax;
  std::vector<Piece> pieces;  // kept, in order
};

class BranchTest : public TrimTest {
 protected:
  void expectCases(bool cutInside, const std::vector<BranchCase>& cases) {
    for (const BranchCase& c : cases) {
      SCOPED_TRACE(c.name);
      doc = &newDocument();
      addPolygon(c.outline);
      CountingLine& line = addLine(c.e1, c.e2);
      line.minMaxCalls = 0;
      CutLinesWithPolygon(*doc, 2, at(1), cutInside, c.cutOutside, c.extend);
      EXPECT_EQ(line.Selected, c.marked);
      EXPECT_EQ(line.LPoints[0], c.end1);
      EXPECT_EQ(line.LPoints[1], c.end2);
      EXPECT_EQ(line.minMaxCalls, c.minMax);
      EXPECT_TRUE(piecesAre(piecesAfter(2), c.pieces));
      // The line's box follows its ends.
      EXPECT_EQ(line.Min_x, std::min(line.LPoints[0].x, line.LPoints[1].x));
      EXPECT_EQ(line.Max_y, std::max(line.LPoints[0].y, line.LPoints[1].y));
    }
    EXPECT_EQ(crashLocation(), "");
  }
};

TEST_F(BranchTest, CuttingAwayTheInside) {
  const std::vector<BranchCase> cases{
      // No crossing on the line.
      {"inside: marked", kSquare, {2, 5}, {8, 5}, false, false, true, {2, 5}, {8, 5}, 0, {}},
      {"inside: marked even when extending", kSquare, {2, 5}, {8, 5}, false, true, true, {2, 5}, {8, 5}, 0, {}},
      {"outside, not extending: left, whatever cutOutside",
       kSquare,
       {20, 5},
       {14, 5},
       true,
       false,
       false,
       {20, 5},
       {14, 5},
       0,
       {}},
      {"outside, carrier missing the outline", kSquare, {12, 2}, {12, 8}, false, true, false, {12, 2}, {12, 8}, 0, {}},
      {"outside, end 2 facing the square: end 2 moves",
       kSquare,
       {20, 5},
       {14, 5},
       false,
       true,
       false,
       {20, 5},
       {10, 5},
       1,
       {}},
      {"outside, end 1 facing the square: end 1 moves",
       kSquare,
       {14, 5},
       {20, 5},
       false,
       true,
       false,
       {10, 5},
       {20, 5},
       1,
       {}},
      {"zero length: end 2 moves", kSquare, {5, 15}, {5, 15}, false, true, false, {5, 15}, {5, 10}, 1, {}},
      {"in a notch: each end to its own crossing",
       kComb,
       {12, 20},
       {18, 20},
       false,
       true,
       false,
       {10, 20},
       {20, 20},
       1,
       {}},
      // Crossings on the line: only ends outside move, then the split.
      {"entering, not extending",
       kSquare,
       {-5, 5},
       {5, 5},
       false,
       false,
       true,
       {-5, 5},
       {5, 5},
       0,
       {{{-5, 5}, {0, 5}}}},
      {"entering: the shared nearest crossing is beyond end 2, inside: nothing moves",
       kSquare,
       {-5, 5},
       {5, 5},
       false,
       true,
       true,
       {-5, 5},
       {5, 5},
       0,
       {{{-5, 5}, {0, 5}}}},
      {"through, nothing beyond",
       kSquare,
       {-5, 5},
       {15, 5},
       false,
       true,
       true,
       {-5, 5},
       {15, 5},
       0,
       {{{-5, 5}, {0, 5}}, {{10, 5}, {15, 5}}}},
      {"comb, notch to notch: both ends move, the pieces from the moved end 1",
       kComb,
       {15, 20},
       {35, 20},
       false,
       true,
       true,
       {10, 20},
       {40, 20},
       2,
       {{{10, 20}, {20, 20}}, {{30, 20}, {40, 20}}}},
      {"comb, shared nearest crossing beyond end 1: end 1 moves",
       kComb,
       {35, 20},
       {55, 20},
       false,
       true,
       true,
       {30, 20},
       {55, 20},
       1,
       {{{30, 20}, {40, 20}}, {{50, 20}, {55, 20}}}},
      {"comb reversed: end 2 moves",
       kComb,
       {55, 20},
       {35, 20},
       false,
       true,
       true,
       {55, 20},
       {30, 20},
       1,
       {{{55, 20}, {50, 20}}, {{40, 20}, {30, 20}}}},
      {"zero length on the outline: end 2 tested, outside, carried across",
       kSquare,
       {5, 0},
       {5, 0},
       false,
       true,
       true,
       {5, 0},
       {5, 10},
       1,
       {{{5, 0}, {5, 0}}}},
      {"hook: end 2 nearer the shared crossing and outside: it moves",
       kHook,
       {90, 20},
       {105, 20},
       false,
       true,
       true,
       {90, 20},
       {107, 20},
       1,
       {{{100, 20}, {107, 20}}}},
  };
  expectCases(true, cases);
}

TEST_F(BranchTest, KeepingTheInside) {
  const std::vector<BranchCase> cases{
      // No crossing on the line.
      {"outside: marked", kSquare, {20, 5}, {25, 5}, false, false, true, {20, 5}, {25, 5}, 0, {}},
      {"outside: marked whatever the options", kSquare, {20, 5}, {25, 5}, true, true, true, {20, 5}, {25, 5}, 0, {}},
      {"in a notch: marked", kComb, {12, 20}, {18, 20}, false, true, true, {12, 20}, {18, 20}, 0, {}},
      {"inside, not extending", kSquare, {2, 5}, {8, 5}, true, false, false, {2, 5}, {8, 5}, 0, {}},
      {"inside: spans the square", kSquare, {2, 5}, {8, 5}, false, true, false, {0, 5}, {10, 5}, 1, {}},
      {"inside near the right edge: only end 2 moves",
       kSquare,
       {6, 5},
       {9, 5},
       false,
       true,
       false,
       {6, 5},
       {10, 5},
       1,
       {}},
      {"zero length: end 2 moves", kSquare, {5, 5}, {5, 5}, false, true, false, {5, 5}, {5, 0}, 1, {}},
      // Crossings on the line: only ends inside move, then the split.
      {"leaving, not extending", kSquare, {5, 5}, {15, 5}, true, false, true, {5, 5}, {15, 5}, 0, {{{5, 5}, {10, 5}}}},
      {"leaving: end 1 inside moves",
       kSquare,
       {5, 5},
       {15, 5},
       true,
       true,
       true,
       {0, 5},
       {15, 5},
       1,
       {{{0, 5}, {10, 5}}}},
      {"entering: end 2 inside moves",
       kSquare,
       {15, 5},
       {5, 5},
       true,
       true,
       true,
       {15, 5},
       {0, 5},
       1,
       {{{10, 5}, {0, 5}}}},
      {"through: never changed", kSquare, {-5, 5}, {15, 5}, true, true, true, {-5, 5}, {15, 5}, 0, {{{0, 5}, {10, 5}}}},
      {"hook: end 2 nearer the shared crossing is outside: nothing moves",
       kHook,
       {90, 20},
       {105, 20},
       true,
       true,
       true,
       {90, 20},
       {105, 20},
       0,
       {{{90, 20}, {100, 20}}}},
      // (5, 0) reads as outside: its ray runs up, away from the square.
      {"zero length on the outline: end 2 tested, outside, stays",
       kSquare,
       {5, 0},
       {5, 0},
       false,
       true,
       true,
       {5, 0},
       {5, 0},
       0,
       {{{5, 0}, {5, 0}}, {{5, 0}, {5, 0}}}},
  };
  expectCases(false, cases);
}

TEST_F(TrimTest, AnEndFarFromTheOutlineMovesToItsNearestCrossing) {
  // Both crossings lie more than 1,000,000 from either end: end 1 is the
  // nearer to (10, 5), the crossing nearest to both, so end 1 moves there and
  // the line keeps its far end.
  addPolygon(kSquare);
  addLine({2'000'000, 5}, {3'000'000, 5});
  CutLinesWithPolygon(*doc, 2, at(1), true, false, true);
  EXPECT_EQ(at(2).LPoints[0], (Point{10, 5}));
  EXPECT_EQ(at(2).LPoints[1], (Point{3'000'000, 5}));
  EXPECT_FALSE(at(2).Selected);
}

// A four-point outline whose left side is one bit off upright, as a rounded
// rectangle's polygon had it: the crossing with that side, worked out
// through its huge slope, comes out some ulps off the side's box, a few ulps
// wide. Trimming still cuts the line there, whichever part it keeps.
TEST_F(TrimTest, ASideOneBitOffUprightStillCutsTheLine) {
  const Point s{-68.54, 6.36};
  const Point e{-26.10, -15.03};
  const double x = -63.537936641493455;
  const Point c{x, s.y + (x - s.x) * (e.y - s.y) / (e.x - s.x)};
  struct Case {
    const char* name;
    bool cutInside;
    Piece kept;
  };
  for (const Case& k : {Case{"trimming to the inside", false, {c, e}}, Case{"cutting the inside away", true, {s, c}}}) {
    SCOPED_TRACE(k.name);
    doc = &newDocument();
    addPolygon({{-63.537936641493459, 20}, {-63.537936641493452, -20}, {0, -20}, {0, 20}});
    addLine(s, e);
    CutLinesWithPolygon(*doc, 2, at(1), k.cutInside, !k.cutInside, false);
    deleteMarked();
    const std::vector<Piece> lines = piecesAfter(1);
    ASSERT_EQ(lines.size(), 1u) << piecesText(lines);
    EXPECT_POINT_NEAR(lines[0].a, k.kept.a, testsupport::kCrossingTolerance);
    EXPECT_POINT_NEAR(lines[0].b, k.kept.b, testsupport::kCrossingTolerance);
  }
  EXPECT_EQ(crashLocation(), "");
}

// ---- the split ----

TEST_F(TrimTest, SplittingByOption) {
  struct Case {
    const char* name;
    bool cutInside, cutOutside;
    Point e1, e2;
    std::vector<Piece> pieces;  // appended, in order from end 1
  };
  // Crossings found as (10, 5), (0, 5): put in line order first.
  const Point a{-5, 5}, b{15, 5};
  const std::vector<Case> cases{
      {"cut inside: the outside pieces", true, false, a, b, {{a, {0, 5}}, {{10, 5}, b}}},
      {"keep inside: the inside piece", false, true, a, b, {{{0, 5}, {10, 5}}}},
      {"neither: n + 1 pieces", false, false, a, b, {{a, {0, 5}}, {{0, 5}, {10, 5}}, {{10, 5}, b}}},
      {"neither, through two corners: n + 1 pieces, two of zero length",
       false,
       false,
       {-2, -2},
       {12, 12},
       {{{-2, -2}, {0, 0}}, {{0, 0}, {0, 0}}, {{0, 0}, {10, 10}}, {{10, 10}, {10, 10}}, {{10, 10}, {12, 12}}}},
      {"both: nothing", true, true, a, b, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc = &newDocument();
    addPolygon(kSquare);
    addLine(c.e1, c.e2);
    CutLinesWithPolygon(*doc, 2, at(1), c.cutInside, c.cutOutside, false);
    EXPECT_TRUE(at(2).Selected);
    EXPECT_EQ(at(2).LPoints[0], c.e1);
    EXPECT_EQ(at(2).LPoints[1], c.e2);
    EXPECT_TRUE(piecesAre(piecesAfter(2), c.pieces));
    for (std::int64_t i = 3; i <= doc->Dim_Liste; ++i) {
      EXPECT_FALSE(at(i).Selected);
      EXPECT_EQ(at(i).Min_x, std::min(at(i).LPoints[0].x, at(i).LPoints[1].x));
    }
    EXPECT_EQ(doc->Liste_Objet.size(), static_cast<std::size_t>(doc->Dim_Liste) + 1);
    deleteMarked();
    // The polygon and the kept pieces remain.
    EXPECT_EQ(doc->Dim_Liste, 1 + static_cast<std::int64_t>(c.pieces.size()));
    EXPECT_TRUE(piecesAre(piecesAfter(1), c.pieces));
  }
}

// ---- the polygon and spline cutters, failures ----

TEST_F(TrimTest, AnOutlineWithoutPointsLeavesTheLineAsItIs) {
  Objet_Polygon empty;
  empty.LPoints.clear();
  Construc_TabEquaDroite(empty);
  Objet_Spline spline;
  addLine({2, 5}, {8, 5});
  for (bool cutInside : {true, false}) {
    CutLinesWithPolygon(*doc, 1, empty, cutInside, true, true);
    CutLinesWithSpline(*doc, 1, spline, cutInside, true, true);
  }
  EXPECT_EQ(crashLocation(), "");
  EXPECT_EQ(doc->Dim_Liste, 1);
  EXPECT_FALSE(at(1).Selected);
  EXPECT_EQ(at(1).LPoints[0], (Point{2, 5}));
  EXPECT_EQ(at(1).LPoints[1], (Point{8, 5}));
}

TEST_F(TrimTest, RuntimeErrorsGoToTheCrashHandlerWithTheCuttersName) {
  Objet_Dessin& polygon = addPolygon(kSquare);
  addLine({2, 5}, {8, 5});
  CutLinesWithPolygon(*doc, 7, polygon, true, false, false);
  EXPECT_EQ(crashLocation(), "WDessin:CutLinesWithPolygon");

  // An edge table shorter than the curve.
  Objet_Spline spline;
  spline.LocalPoints = kSquare;
  Geometrie().Tab_EquaDroite.redim(-1);
  CutLinesWithSpline(*doc, 2, spline, true, false, false);
  EXPECT_EQ(crashLocation(), "WDessin:CutLinesWithSpline");
  EXPECT_FALSE(at(2).Selected);
}

TEST_F(TrimTest, ACopyThatFailsStopsTheSplitWithoutTouchingTheLastObject) {
  addPolygon(kSquare);
  addLine<UnknownLine>({-5, 5}, {15, 5});
  CutLinesWithPolygon(*doc, 2, at(1), true, false, false);
  EXPECT_EQ(crashLocation(), "WDessin:Clone_Objet");
  EXPECT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(at(2).LPoints[0], (Point{-5, 5}));
  EXPECT_EQ(at(2).LPoints[1], (Point{15, 5}));
  EXPECT_FALSE(at(2).Selected);
}

// The same points as a polygon's vertices and as a spline's curve give the
// same result for every line and every option.
class CutterAgreementTest : public TrimTest, public ::testing::WithParamInterface<std::tuple<bool, bool, bool>> {};

TEST_P(CutterAgreementTest, PolygonAndSplineCuttersAgree) {
  const auto [cutInside, cutOutside, extend] = GetParam();
  // The comb without its repeated first point: closed by the extra edge.
  const std::vector<Point> outline(kComb.begin(), kComb.end() - 1);
  const std::vector<Piece> lines{{{15, 20}, {35, 20}}, {{12, 20}, {18, 20}}, {{-5, 5}, {55, 25}},
                                 {{25, 15}, {25, 25}}, {{5, 40}, {45, 40}},  {{60, 5}, {70, 5}},
                                 {{35, 20}, {55, 20}}, {{22, 5}, {22, 5}},   {{5, -5}, {5, 35}}};
  const auto run = [&](bool spline) {
    doc = &newDocument();
    for (const Piece& l : lines) addLine<Objet_Line>(l.a, l.b);
    Objet_Polygon polygon;
    polygon.LPoints = outline;
    polygon.Min_Max();
    Objet_Spline curve;
    curve.LocalPoints = outline;
    curve.Min_x = polygon.Min_x;
    curve.Min_y = polygon.Min_y;
    curve.Max_x = polygon.Max_x;
    curve.Max_y = polygon.Max_y;
    Construc_TabEquaDroite(outline);
    for (std::int64_t i = static_cast<std::int64_t>(lines.size()); i >= 1; --i) {
      if (spline)
        CutLinesWithSpline(*doc, i, curve, cutInside, cutOutside, extend);
      else
        CutLinesWithPolygon(*doc, i, polygon, cutInside, cutOutside, extend);
    }
    std::vector<std::pair<Piece, bool>> objects;
    for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
      objects.push_back({{at(i).LPoints[0], at(i).LPoints[1]}, at(i).Selected});
    return objects;
  };
  const auto polygonResult = run(false);
  const auto splineResult = run(true);
  ASSERT_EQ(polygonResult.size(), splineResult.size());
  for (std::size_t i = 0; i < polygonResult.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(polygonResult[i].first.a, splineResult[i].first.a);
    EXPECT_EQ(polygonResult[i].first.b, splineResult[i].first.b);
    EXPECT_EQ(polygonResult[i].second, splineResult[i].second);
  }
  EXPECT_EQ(crashLocation(), "");
}

INSTANTIATE_TEST_SUITE_P(AllOptions, CutterAgreementTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool()));

}  // namespace
