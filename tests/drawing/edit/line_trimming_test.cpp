// The rectangle and ellipse cutters and the trim command that drives them.
#include "drawing/edit/line_trimming.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "trim_cases.hpp"

namespace {

using namespace trimcases;

// The box (0, 0)-(10, 10); crossings found left, right, top, bottom.
TEST_F(LineTrimmingTest, RectangleDecisionTable) {
  // Each row gives a name, the line's two ends, the cut flags, the pieces expected afterwards and
  // a last flag that is true exactly in the rows where no part of the line is meant to survive,
  // such as a line wholly inside cut away, or one only touching the box and trimmed. With extend,
  // a line short of the box first reaches the crossings on its carrier: (-9, 5)-(-5, 5) cut away
  // keeps (-9, 5)-(0, 5), and trimmed becomes (0, 5)-(10, 5).
  const std::vector<CutCase> cases{
      {"inside, cut away", {{2, 2}, {8, 8}}, kCut, {{{2, 2}, {8, 8}}}, true},
      {"on the outline, cut away", {{0, 2}, {10, 2}}, kCut, {{{0, 2}, {10, 2}}}, true},
      {"inside, trim", {{2, 5}, {8, 5}}, kTrim, {{{2, 5}, {8, 5}}}, false},
      {"inside, trim, extend", {{2, 5}, {8, 5}}, kTrimExtend, {{{0, 5}, {10, 5}}}, false},
      {"carrier misses, cutOutside", {{-5, 20}, {15, 20}}, kCutOut, {{{-5, 20}, {15, 20}}}, true},
      {"carrier misses", {{-5, 20}, {15, 20}}, kCut, {{{-5, 20}, {15, 20}}}, false},
      {"carrier misses, trim, cutOutside", {{-5, 20}, {15, 20}}, kTrimOut, {{{-5, 20}, {15, 20}}}, true},
      {"P0 inside, cut away", {{5, 5}, {15, 5}}, kCut, {{{10, 5}, {15, 5}}}, false},
      {"P1 inside, cut away", {{-5, 5}, {5, 5}}, kCut, {{{-5, 5}, {0, 5}}}, false},
      {"across, cut away", {{-5, 5}, {15, 5}}, kCut, {{{-5, 5}, {0, 5}}, {{10, 5}, {15, 5}}}, false},
      {"across backwards, cut away", {{15, 5}, {-5, 5}}, kCut, {{{15, 5}, {10, 5}}, {{0, 5}, {-5, 5}}}, false},
      {"through a corner, cut away", {{-5, -5}, {15, 15}}, kCut, {{{-5, -5}, {0, 0}}, {{10, 10}, {15, 15}}}, false},
      {"vertical, cut away", {{5, -5}, {5, 15}}, kCut, {{{5, -5}, {5, 0}}, {{5, 10}, {5, 15}}}, false},
      {"short of the box, cut away", {{-9, 5}, {-5, 5}}, kCut, {{{-9, 5}, {-5, 5}}}, false},
      {"short of the box, cut away, extend", {{-9, 5}, {-5, 5}}, kCutExtend, {{{-9, 5}, {0, 5}}}, false},
      {"across, trim", {{-5, 5}, {15, 5}}, kTrim, {{{0, 5}, {10, 5}}}, false},
      {"across backwards, trim", {{15, 5}, {-5, 5}}, kTrim, {{{0, 5}, {10, 5}}}, false},
      {"P0 inside, trim", {{5, 5}, {15, 5}}, kTrim, {{{5, 5}, {10, 5}}}, false},
      {"P0 outside, trim", {{-5, 5}, {5, 5}}, kTrim, {{{0, 5}, {5, 5}}}, false},
      // Touching the box only at an end, the line has nothing inside.
      {"touching at an end, trim", {{10, 5}, {15, 5}}, kTrim, {{{10, 5}, {15, 5}}}, true},
      {"touching at its second end, trim", {{-5, 5}, {0, 5}}, kTrim, {{{-5, 5}, {0, 5}}}, true},
      {"touching at a corner, trim", {{15, -5}, {10, 0}}, kTrim, {{{15, -5}, {10, 0}}}, true},
      {"short of the box, trim", {{-9, 5}, {-5, 5}}, kTrim, {{{-9, 5}, {-5, 5}}}, true},
      {"short of the box, trim, extend", {{-9, 5}, {-5, 5}}, kTrimExtend, {{{0, 5}, {10, 5}}}, false},
  };
  for (const CutCase& c : cases) {
    // A fresh document per row puts the box and the line at the same indices every time and keeps
    // pieces left by earlier rows out of the next cut.
    doc = &newDocument();
    const Objet_Dessin& box = addRect(0, 0, 10, 10);
    const std::int64_t index = addLine(c.line);
    CutLinesWithRect(*doc, index, box, c.flags.cutInside, c.flags.cutOutside, c.flags.extendLines, 3);
    expectCase(c, index);
  }
}

// An end on the box that the side tests find first (the left side, or the
// top for an upright line) still moves to the other crossing; an end on a
// side up to rounding, an ulp outside the box, is on the outline too, so
// inside, and a line lying along a side but for rounding (as the rotate
// command leaves an upright or level one) keeps only what lies along it, not
// what runs on past the corner. The box (0, 0)-(100, 50), as a rectangle
// and as a rounded rectangle.
TEST_F(LineTrimmingTest, AnEndOnTheBoxMovesToTheOtherCrossing) {
  // From the corner (0, 0) with slope 50/200 the line leaves the box at x = 100, y = 25, so
  // cutting away keeps (100, 25)-(200, 50) and trimming keeps (0, 0)-(100, 25); the corner end
  // itself is never taken as the second crossing.
  const std::vector<CutCase> cases{
      {"from a corner, cut away", {{0, 0}, {200, 50}}, kCut, {{{100, 25}, {200, 50}}}, false},
      {"to a corner, cut away", {{200, 50}, {0, 0}}, kCut, {{{200, 50}, {100, 25}}}, false},
      {"from the left side, cut away", {{0, 25}, {150, 25}}, kCut, {{{100, 25}, {150, 25}}}, false},
      {"from the top, cut away", {{50, 0}, {50, 80}}, kCut, {{{50, 50}, {50, 80}}}, false},
      {"from the right side, cut away", {{100, 25}, {150, 25}}, kCut, {{{100, 25}, {150, 25}}}, false},
      {"from a corner, trim", {{0, 0}, {200, 50}}, kTrim, {{{0, 0}, {100, 25}}}, false},
      {"along the left side past its corner, trim", {{-1e-15, 10}, {0, 80}}, kTrim, {{{-1e-15, 10}, {0, 50}}}, false},
      {"along the left side past its corner, cut away", {{-1e-15, 10}, {0, 80}}, kCut, {{{0, 50}, {0, 80}}}, false},
      {"along the top past its corner, trim", {{10, -1e-15}, {130, 0}}, kTrim, {{{10, -1e-15}, {100, 0}}}, false},
      {"along the top past its corner, cut away", {{10, -1e-15}, {130, 0}}, kCut, {{{100, 0}, {130, 0}}}, false},
      {"along the left side within it, trim", {{-1e-15, 10}, {0, 40}}, kTrim, {{{-1e-15, 10}, {0, 40}}}, false},
      {"along the left side within it, cut away", {{-1e-15, 10}, {0, 40}}, kCut, {{{-1e-15, 10}, {0, 40}}}, true},
      {"to the left side an ulp outside it, trim", {{-50, 25}, {-1e-15, 25}}, kTrim, {{{-50, 25}, {-1e-15, 25}}}, true},
      {"to the left side an ulp outside it, cut away",
       {{-50, 25}, {-1e-15, 25}},
       kCut,
       {{{-50, 25}, {-1e-15, 25}}},
       false},
      {"from a corner an ulp outside it into the box, trim",
       {{100, 50.00000000000001}, {60, 10}},
       kTrim,
       {{{100, 50.00000000000001}, {60, 10}}},
       false},
      {"from a corner an ulp outside it into the box, cut away",
       {{100, 50.00000000000001}, {60, 10}},
       kCut,
       {{{100, 50.00000000000001}, {60, 10}}},
       true},
  };
  // Every row expects the same pieces for the plain and the rounded rectangle, even from the
  // corner (0, 0), so the rounded one is expected to cut along its bounds and not along its
  // rounded corners.
  for (const bool rounded : {false, true}) {
    for (const CutCase& c : cases) {
      // Row names repeat across the two shapes, so the trace tells which shape a failure came
      // from.
      SCOPED_TRACE(rounded ? "rounded rectangle" : "rectangle");
      doc = &newDocument();
      if (rounded)
        doc->Add_RRect(0, 0, 100, 50, 20, 20, 1, 7, 0, false);
      else
        addRect(0, 0, 100, 50);
      // Read after either branch, so both shapes sit just ahead of the line whichever one was
      // added.
      const Objet_Dessin& box = lastObject();
      const std::int64_t index = addLine(c.line);
      CutLinesWithRect(*doc, index, box, c.flags.cutInside, c.flags.cutOutside, c.flags.extendLines, 3);
      expectCase(c, index);
    }
  }
  // Through the command, as the user trims.
  doc = &newDocument();
  addRect(0, 0, 100, 50);
  addLine({{0, 0}, {200, 50}});
  select({1});
  CutLineswithRO(*doc, true, true, false, false, 0);
  // The command must give the same result as the direct "from a corner, cut away" row, with the
  // piece kept at the line's index 2.
  expectCase({"the command", {{0, 0}, {200, 50}}, kCut, {{{100, 25}, {200, 50}}}, false}, 2);
}

// The ellipse in the box (0, 0)-(20, 10): centre (10, 5), semi-axes 10 and
// 5; C1 is the crossing of larger x.
TEST_F(LineTrimmingTest, EllipseDecisionTable) {
  // When both ends move to crossings, the trimmed line runs from C1 to C0: the line (-10, 5)-(30,
  // 5) through the centre trims to (20, 5)-(0, 5), reversed. The upright line x = 0 touches at (0,
  // 5) and is cut there into two pieces meeting at that point.
  const std::vector<CutCase> cases{
      {"carrier misses, cutOutside", {{-5, 20}, {25, 20}}, kCutOut, {{{-5, 20}, {25, 20}}}, true},
      {"carrier misses", {{-5, 20}, {25, 20}}, kTrim, {{{-5, 20}, {25, 20}}}, false},
      {"tangent, cutOutside", {{-5, 0}, {25, 0}}, kTrimOut, {{{-5, 0}, {25, 0}}}, true},
      {"inside, cut away", {{5, 5}, {15, 5}}, kCut, {{{5, 5}, {15, 5}}}, true},
      {"P0 inside, cut away", {{10, 5}, {30, 5}}, kCut, {{{20, 5}, {30, 5}}}, false},
      {"P1 inside, cut away", {{-10, 5}, {10, 5}}, kCut, {{{-10, 5}, {0, 5}}}, false},
      {"across, cut away", {{-10, 5}, {30, 5}}, kCut, {{{-10, 5}, {0, 5}}, {{20, 5}, {30, 5}}}, false},
      {"vertical tangent, cut away", {{0, -5}, {0, 15}}, kCut, {{{0, -5}, {0, 5}}, {{0, 5}, {0, 15}}}, false},
      {"outside, cut away", {{25, 5}, {30, 5}}, kCut, {{{25, 5}, {30, 5}}}, false},
      {"outside, cut away, extend", {{25, 5}, {30, 5}}, kCutExtend, {{{20, 5}, {30, 5}}}, false},
      {"across, trim", {{-10, 5}, {30, 5}}, kTrim, {{{20, 5}, {0, 5}}}, false},
      {"inside, trim, extend", {{5, 5}, {15, 5}}, kTrimExtend, {{{20, 5}, {0, 5}}}, false},
      {"P0 inside, trim", {{10, 5}, {30, 5}}, kTrim, {{{10, 5}, {20, 5}}}, false},
      {"P0 outside, trim", {{-10, 5}, {10, 5}}, kTrim, {{{0, 5}, {10, 5}}}, false},
      {"inside, trim", {{5, 5}, {15, 5}}, kTrim, {{{5, 5}, {15, 5}}}, false},
      {"outside, trim", {{25, 5}, {30, 5}}, kTrim, {{{25, 5}, {30, 5}}}, true},
  };
  for (const CutCase& c : cases) {
    doc = &newDocument();
    const Objet_Dessin& oval = addOval(0, 0, 20, 10);
    const std::int64_t index = addLine(c.line);
    CutLinesWithOval(*doc, index, oval, c.flags.cutInside, c.flags.cutOutside, c.flags.extendLines, 3);
    expectCase(c, index);
  }
}

// An ellipse of zero height at y = 5 gives no crossing; the level line along it with every flag
// set ends up marked, the upright line with none stays unmarked, no pieces are added (the oval and
// two lines make three) and every point stays finite.
TEST_F(LineTrimmingTest, FlatEllipseHasNoCrossingSoCutOutsideDecides) {
  const Objet_Dessin& flat = addOval(0, 5, 20, 5);
  const std::int64_t a = addLine({{-10, 5}, {30, 5}});
  const std::int64_t b = addLine({{10, 0}, {10, 10}});
  CutLinesWithOval(*doc, a, flat, true, true, true, 3);
  CutLinesWithOval(*doc, b, flat, false, false, true, 3);
  EXPECT_TRUE(doc->Liste_Objet[a]->Selected);
  EXPECT_FALSE(doc->Liste_Objet[b]->Selected);
  EXPECT_EQ(doc->Dim_Liste, 3);
  for (std::int64_t i : {a, b})
    for (const Point& p : doc->Liste_Objet[i]->LPoints) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// The purge moves the last object into each freed place, from the end down.
TEST_F(LineTrimmingTest, PurgeMovesTheLastObjectIntoEachFreedPlace) {
  // (frame, A marked, B, C) -> (frame, C, B).
  addLine({{2, 2}, {8, 8}});
  addRect(0, 0, 10, 10);
  const std::int64_t c = addLine({{-20, 50}, {-10, 50}});
  // Pointers are kept to check identities after the purge, since indices shift when objects move.
  Objet_Dessin* rect = doc->Liste_Objet[2].get();
  Objet_Dessin* lineC = doc->Liste_Objet[static_cast<std::size_t>(c)].get();
  select({2});
  // With the rectangle as cutter and every line eligible, A, wholly inside, is cut away and
  // purged; C, from the end, fills its slot 1 while the rectangle stays at 2.
  CutLineswithRO(*doc, true, true, false, false, 0);
  ASSERT_EQ(doc->Dim_Liste, 2);
  // The list holds one slot more than Dim_Liste, as index 0 is not counted among the objects.
  ASSERT_EQ(doc->Liste_Objet.size(), 3u);
  EXPECT_EQ(doc->Liste_Objet[1].get(), lineC);
  EXPECT_EQ(doc->Liste_Objet[2].get(), rect);

  // (frame, A, B marked, C, D marked) -> (frame, A, C).
  doc = &newDocument();
  addRect(0, 0, 10, 10);
  addLine({{2, 2}, {8, 8}});
  addLine({{-20, 50}, {-10, 50}});
  addLine({{3, 3}, {4, 4}});
  Objet_Dessin* first = doc->Liste_Objet[1].get();
  Objet_Dessin* third = doc->Liste_Objet[3].get();
  select({1});
  // The inner lines at 2 and 4 go: 4 is last and simply dropped, then the line at 3 moves into 2,
  // leaving the outside line second.
  CutLineswithRO(*doc, true, true, false, false, 0);
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(doc->Liste_Objet[1].get(), first);
  EXPECT_EQ(doc->Liste_Objet[2].get(), third);
  // Marks are cleared, though Liste_Selected still keeps one entry.
  EXPECT_EQ(doc->NbSelected, 0);
  EXPECT_EQ(doc->Liste_Selected.size(), 1u);
}

// The text at 1 is selected but is no closed shape, so the rectangle at 3, the first selected
// closed shape, does the cutting; had the oval cut, the piece (10, 5)-(15, 5) would not be there.
// The first argument is false, so the unselected line at y = 6 stays whole.
TEST_F(LineTrimmingTest, FirstSelectedClosedShapeCutsTheSelectedLines) {
  doc->Add_String("Semelle", 10, 40, 12, 0, false, false, false, 0, 7, "Helvetica", false, 0);
  addLine({{-5, 5}, {15, 5}});
  addRect(0, 0, 10, 10);
  addOval(0, 0, 20, 10);
  const std::int64_t other = addLine({{-5, 6}, {15, 6}});
  select({1, 2, 3, 4});
  CutLineswithRO(*doc, false, true, false, false, 0);
  // Six objects: the first outer piece stays at 2 and the second is appended at 6.
  ASSERT_EQ(doc->Dim_Liste, 6);
  EXPECT_EQ(tag(3), "O_Rect");
  EXPECT_EQ(tag(4), "O_Oval");
  const std::vector<Piece> cut{piece(2), piece(6)};
  EXPECT_TRUE(samePoint(cut[0].a, {-5, 5}) && samePoint(cut[0].b, {0, 5}) && samePoint(cut[1].a, {10, 5}) &&
              samePoint(cut[1].b, {15, 5}))
      << piecesText(cut);
  EXPECT_TRUE(samePoint(piece(other).a, {-5, 6}) && samePoint(piece(other).b, {15, 6}));
  EXPECT_EQ(doc->NbSelected, 0);
  EXPECT_EQ(doc->Liste_Selected.size(), 1u);
  // Runs from 1 to Dim_Liste inclusive, as slot 0 holds no object.
  for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i) EXPECT_FALSE(doc->Liste_Objet[i]->Selected) << i;
}

// Text and a line, both selected, give no closed shape to cut with, so even with every flag set
// the count, the marks and the line stay as they were.
TEST_F(LineTrimmingTest, WithoutAClosedShapeNothingChanges) {
  doc->Add_String("Semelle", 10, 40, 12, 0, false, false, false, 0, 7, "Helvetica", false, 0);
  addLine({{2, 2}, {8, 8}});
  select({2, 1});
  CutLineswithRO(*doc, true, true, true, true, 0);
  EXPECT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(doc->NbSelected, 2);
  EXPECT_TRUE(doc->Liste_Objet[1]->Selected);
  EXPECT_TRUE(doc->Liste_Objet[2]->Selected);
  EXPECT_TRUE(samePoint(piece(2).a, {2, 2}) && samePoint(piece(2).b, {8, 8}));
}

TEST_F(LineTrimmingTest, KeepCountSparesTheFirstPlacesAndClearsTheirMarks) {
  struct Case {
    std::int64_t keepCount;
    bool allLines;
    std::int64_t remaining;
  };
  // The rectangle at 3 is selected first and cuts away the three lines inside it. keepCount 2
  // spares the lines at 1 and 2 and leaves three objects; 0 and -1 spare none. With every line
  // eligible, keepCount 5 spares none either, leaving one object.
  for (const Case c : {Case{2, false, 3}, Case{0, false, 1}, Case{-1, false, 1}, Case{5, true, 1}}) {
    doc = &newDocument();
    addLine({{1, 1}, {2, 2}});
    addLine({{3, 3}, {4, 4}});
    addRect(0, 0, 10, 10);
    addLine({{5, 5}, {6, 6}});
    select({3, 1, 2, 4});
    CutLineswithRO(*doc, c.allLines, true, false, false, c.keepCount);
    EXPECT_EQ(doc->Dim_Liste, c.remaining) << c.keepCount;
    for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i) EXPECT_FALSE(doc->Liste_Objet[i]->Selected) << c.keepCount;
    // One slot more than the objects left, as slot 0 is not counted.
    EXPECT_EQ(doc->Liste_Objet.size(), static_cast<std::size_t>(c.remaining) + 1);
  }
}

namespace {

// What is left of the line (-5, 5)-(15, 5) once the square (0, 0)-(10, 10)
// has cut its inside and its outside away: its two outer pieces.
void expectOuterPiecesOfTheLevelLine(const std::vector<Piece>& lines) {
  // The assert stops before indexing when the piece count is wrong.
  ASSERT_EQ(lines.size(), 2u) << piecesText(lines);
  EXPECT_TRUE(samePoint(lines[0].a, {-5, 5}) && samePoint(lines[0].b, {0, 5}) && samePoint(lines[1].a, {10, 5}) &&
              samePoint(lines[1].b, {15, 5}))
      << piecesText(lines);
}

}  // namespace

// The polygon's added points walk the square's corners back to (0, 0). Cut through the command,
// the level line keeps its two outer pieces, and the edge table the cutter fills is expected empty
// afterwards, with ubound -1.
TEST_F(LineTrimmingTest, PolygonCutterUsesAndEmptiesTheEdgeTable) {
  doc->Add_Polygon(0, 0, 1, 7, 0, false);
  for (auto [x, y] : {std::pair{10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}, {0.0, 0.0}}) doc->Add_PointToPolygon(x, y);
  addLine({{-5, 5}, {15, 5}});
  select({1});
  CutLineswithRO(*doc, true, true, false, false, 0);
  EXPECT_EQ(Geometrie().Tab_EquaDroite.ubound(), -1);
  expectOuterPiecesOfTheLevelLine(linesLeftToRight());
}

// A spline cuts along its computed curve, here the square itself.
TEST_F(LineTrimmingTest, SplineCutterCutsAlongItsCurve) {
  // The local points close the square and the bounds are set by hand to match it; the spline is
  // the only closed shape and sits at 1.
  auto curve = std::make_unique<Objet_Spline>();
  curve->LocalPoints = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  curve->Min_x = 0;
  curve->Min_y = 0;
  curve->Max_x = 10;
  curve->Max_y = 10;
  append(std::move(curve));
  addLine({{-5, 5}, {15, 5}});
  addLine({{2, 2}, {8, 8}});
  select({1});
  // Cutting away the inside removes the diagonal (2, 2)-(8, 8) altogether, so only the two outer
  // pieces of the level line remain, and the spline keeps slot 1.
  CutLineswithRO(*doc, true, true, false, false, 0);
  EXPECT_EQ(Geometrie().Tab_EquaDroite.ubound(), -1);
  expectOuterPiecesOfTheLevelLine(linesLeftToRight());
  EXPECT_EQ(tag(1), "O_Spline");
}

}  // namespace
