// The arc cutter of the trim command, in both modes.
#include "drawing/edit/arc_trimming.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing/edit/line_trimming.hpp"
#include "trim_cases.hpp"

namespace {

using namespace trimcases;

const double r91 = std::sqrt(91.0);
const double r75 = std::sqrt(75.0);
const double r50 = std::sqrt(50.0);
// Where the carrier y = x + 1 leaves the quarter disc through the arc.
const Point kArcExit{(-1 + std::sqrt(199.0)) / 2, (1 + std::sqrt(199.0)) / 2};

class ArcTrimmingTest : public LineTrimmingTest {
 protected:
  // Each case in a fresh document holding the arc and then the line.
  void runCases(double sweep, const std::vector<CutCase>& cases, double tol, double start = 0) {
    for (const CutCase& c : cases) {
      doc = &newDocument();
      const Objet_Dessin& arc = addArc(0, 0, 10, start, sweep);
      const std::int64_t index = addLine(c.line);
      CutLinesWithArc(*doc, index, arc, c.flags.cutInside, c.flags.cutOutside, c.flags.extendLines, tol);
      expectCase(c, index);
    }
  }
};

// Centre (0, 0), radius 10, 0 to 90 degrees: the quarter disc x >= 0,
// y >= 0 (y down). Its crossings list the arc first, then the radius to
// (10, 0), then the radius to (0, 10).
TEST_F(ArcTrimmingTest, QuarterSectorCutAway) {
  const std::vector<CutCase> cases{
      {"carrier misses, cutOutside", {{20, 20}, {30, 20}}, kCutOut, {{{20, 20}, {30, 20}}}, true},
      {"carrier misses", {{20, 20}, {30, 20}}, kCut, {{{20, 20}, {30, 20}}}, false},
      {"P0 inside", {{3, 3}, {20, 3}}, kCut, {{{r91, 3}, {20, 3}}}, false},
      {"P1 inside", {{20, 3}, {3, 3}}, kCut, {{{20, 3}, {r91, 3}}}, false},
      {"across", {{-5, 5}, {20, 5}}, kCut, {{{-5, 5}, {0, 5}}, {{r75, 5}, {20, 5}}}, false},
      {"beyond, extend", {{20, 5}, {30, 5}}, kCutExtend, {{{r75, 5}, {30, 5}}}, false},
      {"beyond, cutOutside", {{20, 5}, {30, 5}}, kCutOut, {{{20, 5}, {30, 5}}}, false},
      {"inside", {{2, 3}, {4, 5}}, kCut, {{{2, 3}, {4, 5}}}, true},
      // A line of no length: both ends equally near (5, 0); P0 wins.
      {"nearest-crossing tie", {{5, -3}, {5, -3}}, kCutExtend, {{{5, 0}, {5, -3}}}, false},
  };
  runCases(90, cases, 3);
}

// The keep-inside mode tests crossings within three device pixels whatever
// tol says: with tol 0 no crossing would lie on a slanting or level line.
TEST_F(ArcTrimmingTest, QuarterSectorKeepInside) {
  const std::vector<CutCase> cases{
      {"carrier misses, cutOutside", {{20, 20}, {30, 20}}, kTrimOut, {{{20, 20}, {30, 20}}}, true},
      {"carrier misses", {{20, 20}, {30, 20}}, kTrim, {{{20, 20}, {30, 20}}}, false},
      {"P0 inside", {{3, 3}, {20, 3}}, kTrim, {{{3, 3}, {r91, 3}}}, false},
      {"P0 inside, extend", {{3, 3}, {20, 3}}, kTrimExtend, {{{r91, 3}, {0, 3}}}, false},
      {"beyond", {{20, 5}, {30, 5}}, kTrim, {{{20, 5}, {30, 5}}}, true},
      {"across", {{-5, 5}, {20, 5}}, kTrim, {{{r75, 5}, {0, 5}}}, false},
      {"inside", {{2, 3}, {4, 5}}, kTrim, {{{2, 3}, {4, 5}}}, false},
      {"inside, extend", {{2, 3}, {4, 5}}, kTrimExtend, {{kArcExit, {0, 1}}}, false},
  };
  runCases(90, cases, 0);
  runCases(90, cases, 0.5);
}

// 0 to 270 degrees: the notch is the quarter x > 0, y < 0. The carrier
// y = x - 2 meets the arc at (8, 6) and (-6, -8), the radius to (10, 0) at
// (2, 0) and the radius to (0, -10) at (0, -2), the last two in the notch.
TEST_F(ArcTrimmingTest, ThroughTheNotchOfAWideSector) {
  const std::vector<CutCase> cases{
      {"both inside, cut away", {{-4, -6}, {6, 4}}, kCut, {{{2, 0}, {0, -2}}}, false},
      {"P0 inside, cut away", {{-4, -6}, {12, 10}}, kCut, {{{8, 6}, {12, 10}}, {{2, 0}, {0, -2}}}, false},
      {"both outside, cut away",
       {{-8, -10}, {12, 10}},
       kCut,
       {{{-8, -10}, {-6, -8}}, {{8, 6}, {12, 10}}, {{2, 0}, {0, -2}}},
       false},
      {"both inside, keep", {{-4, -6}, {6, 4}}, kTrim, {{{-4, -6}, {0, -2}}, {{2, 0}, {6, 4}}}, false},
      {"P0 inside, keep", {{-4, -6}, {12, 10}}, kTrim, {{{-4, -6}, {0, -2}}, {{2, 0}, {8, 6}}}, false},
      {"both outside, keep", {{-8, -10}, {12, 10}}, kTrim, {{{8, 6}, {2, 0}}, {{0, -2}, {-6, -8}}}, false},
      {"both inside, keep, extend", {{-4, -6}, {6, 4}}, kTrimExtend, {{{8, 6}, {2, 0}}, {{0, -2}, {-6, -8}}}, false},
  };
  runCases(270, cases, 3);
}

// Carriers through the centre, where both radii meet, or touching the
// sector at a corner list a crossing twice or fewer than four: a missing
// radius crossing moves no end and makes no piece.
TEST_F(ArcTrimmingTest, DegenerateContacts) {
  const Point a45{r50, r50};
  const std::vector<CutCase> cases{
      // Crossings (0, 0) twice: split at the corner, the pieces meeting there.
      {"through the corner, cut away", {{-5, 5}, {5, -5}}, kCut, {{{-5, 5}, {0, 0}}, {{0, 0}, {5, -5}}}, false},
      // y = x: the arc at 45 degrees, then (0, 0) once per radius.
      {"into the corner, cut away", {{-5, -5}, {5, 5}}, kCut, {{{-5, -5}, {0, 0}}}, false},
      {"into the corner, keep", {{-5, -5}, {5, 5}}, kTrim, {{{0, 0}, {5, 5}}}, false},
      {"into the corner, keep, extend", {{-5, -5}, {5, 5}}, kTrimExtend, {{a45, {0, 0}}}, false},
      {"inside, towards the corner, cut away", {{1, 1}, {5, 5}}, kCut, {{{1, 1}, {5, 5}}}, true},
      {"inside, towards the corner, keep, extend", {{1, 1}, {5, 5}}, kTrimExtend, {{a45, {0, 0}}}, false},
      // x = 10 touches the corner (10, 0): the arc twice and one radius.
      {"touching a corner, cut away", {{10, -5}, {10, 5}}, kCut, {{{10, -5}, {10, 0}}, {{10, 0}, {10, 5}}}, false},
      // Nothing of it is inside: the line goes, rather than shrink to the corner.
      {"touching a corner, keep", {{10, -5}, {10, 5}}, kTrim, {{{10, -5}, {10, 5}}}, true},
      {"ending on a radius, cut away", {{0, 5}, {-5, 5}}, kCut, {{{0, 5}, {-5, 5}}}, false},
  };
  runCases(90, cases, 3);

  // The centre lies in no sector that leaves out the direction 0. Running
  // from outside into the centre, the line meets the radii there and the
  // circle off the line at 150 degrees: it touches the pie only at its end
  // and stays as it is, neither carried out to that circle crossing nor
  // split into a piece of no length.
  runCases(270, {{"ending at the centre", {{13, -7.5}, {0, 0}}, kCut, {{{13, -7.5}, {0, 0}}}, false}}, 3, 10);
}

// Whatever the contact, every flag combination leaves finite ends, at most
// two new pieces, and boxes that fit the ends.
TEST_F(ArcTrimmingTest, NoContactBreaksTheCutter) {
  const std::vector<Piece> lines{{{-5, 5}, {5, -5}}, {{0, -5}, {0, 15}}, {{10, -5}, {10, 5}}, {{-5, 0}, {15, 0}},
                                 {{0, 0}, {0, 0}},   {{0, 0}, {10, 0}},  {{5, 5}, {5, 5}},    {{-10, 10}, {10, -10}}};
  for (double sweep : {90.0, 270.0, -90.0, 360.0}) {
    for (const Piece& line : lines) {
      for (int flags = 0; flags < 8; ++flags) {
        doc = &newDocument();
        const Objet_Dessin& arc = addArc(0, 0, 10, 0, sweep);
        const std::int64_t index = addLine(line);
        CutLinesWithArc(*doc, index, arc, flags & 1, flags & 2, flags & 4, 3);
        EXPECT_EQ(crashLocation(), "");
        EXPECT_LE(doc->Dim_Liste, index + 2);
        for (std::int64_t i = index; i <= doc->Dim_Liste; ++i) {
          const Objet_Dessin& o = *doc->Liste_Objet[static_cast<std::size_t>(i)];
          for (const Point& p : o.LPoints)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << sweep << " " << piecesText({line}) << flags;
          EXPECT_EQ(o.Min_x, std::min(o.LPoints[0].x, o.LPoints[1].x));
          EXPECT_EQ(o.Max_y, std::max(o.LPoints[0].y, o.LPoints[1].y));
        }
      }
    }
  }
}

TEST_F(ArcTrimmingTest, TheCommandCutsWithTheFirstSelectedArc) {
  doc->Coef_Zoom = 2;
  addLine({{-5, 5}, {20, 5}});
  addLine({{2, 3}, {4, 5}});
  addArc(0, 0, 10, 0, 90);
  addLine({{20, 20}, {30, 20}});
  addRect(0, 0, 10, 10);
  select({3, 5, 1});
  CutLineswithRO(*doc, true, true, false, false, 0);
  // The split appends (sqrt 75, 5)-(20, 5) at 6; the marked line at 2 goes
  // and the last object takes its place.
  ASSERT_EQ(doc->Dim_Liste, 5);
  EXPECT_EQ(tag(3), "O_Arc");
  EXPECT_EQ(tag(5), "O_Rect");
  const std::vector<Piece> lines{piece(1), piece(2), piece(4)};
  const std::vector<Piece> expected{{{-5, 5}, {0, 5}}, {{r75, 5}, {20, 5}}, {{20, 20}, {30, 20}}};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(samePoint(lines[i].a, expected[i].a) && samePoint(lines[i].b, expected[i].b)) << piecesText(lines);
  EXPECT_EQ(doc->NbSelected, 0);
  for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i) EXPECT_FALSE(doc->Liste_Objet[i]->Selected) << i;
}

TEST_F(ArcTrimmingTest, RuntimeErrorsGoToTheCrashHandlerUnderTheCuttersName) {
  const Objet_Dessin& arc = addArc(0, 0, 10, 0, 90);
  CutLinesWithArc(*doc, 9, arc, true, false, false, 3);
  EXPECT_EQ(crashLocation(), "WDessin:CutLinesWithArc");
}

}  // namespace
