// The line object: its box and length, hit tests and snaps, transforms,
// dash setting and its record "1".
#include <cmath>
#include <numbers>

#include "objets_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kRoundingTolerance;

using LineTest = ObjectsTest;

// Each case checks that the box spans exactly the two ends, whatever the pen width, and x1 is
// streamed to name a failing case.
TEST_F(LineTest, BoxOfTheTwoEndsFromTheFirstEnd) {
  const struct {
    double x1, y1, x2, y2, width;
    double minX, minY, maxX, maxY;
  } cases[] = {
      {10, 20, 30, 5, 1, 10, 5, 30, 20},
      {10, 20, 30, 5, 25, 10, 5, 30, 20},  // the width does not widen it
      // Wholly at negative coordinates: the true box, not maxima at 0.
      {-10, -5, -2, -1, 1, -10, -5, -2, -1},
      // Beyond 1e8: the true box, not minima at 1e8.
      {2e8, 3e8, 4e8, 5e8, 1, 2e8, 3e8, 4e8, 5e8},
  };
  for (const auto& c : cases) {
    Objet_Line l = line(c.x1, c.y1, c.x2, c.y2, c.width);
    EXPECT_EQ(l.Min_x, c.minX) << c.x1;
    EXPECT_EQ(l.Min_y, c.minY) << c.x1;
    EXPECT_EQ(l.Max_x, c.maxX) << c.x1;
    EXPECT_EQ(l.Max_y, c.maxY) << c.x1;
  }
  EXPECT_EQ(line(0, 0, 1, 1).Type(), ObjectType::Line);
}

// The 3-4-5 line has length 5, which is scaled by the argument: 5 × 2 = 10.
TEST_F(LineTest, LengthTimesTheFactor) {
  Objet_Line l = line(0, 0, 3, 4);
  EXPECT_EQ(l.Longueur_Objet(2), 10);
  EXPECT_EQ(l.Longueur_Objet(1), 5);
}

// A hit needs the point inside the box widened by tol, edges included, and a distance to the line
// strictly under tol; vertical and single-point lines are settled by the box alone.
TEST_F(LineTest, HitTestOnTheLineInsideTheWidenedBox) {
  const struct {
    double x1, y1, x2, y2, x, y, tol;
    bool hit;
  } cases[] = {
      {0, 10, 100, 10, 50, 12.9, 3, true},
      {0, 10, 100, 10, 50, 13, 3, false},  // distance equal to tol, on the box's edge
      {0, 10, 100, 10, 102, 10, 3, true},  // beyond the end, inside the widened box
      {0, 10, 100, 10, 104, 10, 3, false},
      {5, 0, 5, 100, 8, 50, 3, true},  // vertical: the widened box decides
      {5, 0, 5, 100, 5, 103, 3, true},
      {5, 0, 5, 100, 8.1, 50, 3, false},
      {5, 5, 5, 5, 7, 3, 2, true},  // both ends at one point: the square round it
      {5, 5, 5, 5, 7.1, 5, 2, false},
      {0, 0, 100, 100, 50, 52, 2, true},  // distance 2/sqrt(2)
      {0, 0, 100, 100, 50, 53, 2, false},
  };
  for (const auto& c : cases) {
    Objet_Line l = line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(l.Clic_On(c.x, c.y, c.tol), c.hit) << c.x1 << "," << c.y1 << " " << c.x << "," << c.y;
    EXPECT_FALSE(l.Selected);
    EXPECT_FALSE(l.Clic_OnText(c.x, c.y));
  }
}

// Each handle is the square of half-side tol round an end, edges included. x_modif and y_modif
// take 0 for the first end and 1 for the second, and a miss clears Modif and sets both to -1.
TEST_F(LineTest, HandleTestGrabsTheFirstEndThatHolds) {
  Objet_Line l = line(0, 0, 2, 0);
  EXPECT_TRUE(l.Clic_On_Poignees(1, 0, 3));  // both squares hold it
  EXPECT_TRUE(l.Modif);
  EXPECT_EQ(l.x_modif, 0);
  EXPECT_EQ(l.y_modif, 0);
  EXPECT_TRUE(l.Clic_On_Poignees(5, 3, 3));  // only the second, on its square's corner
  EXPECT_EQ(l.x_modif, 1);
  EXPECT_EQ(l.y_modif, 1);
  EXPECT_FALSE(l.Clic_On_Poignees(5.1, 0, 3));
  EXPECT_FALSE(l.Modif);
  EXPECT_EQ(l.x_modif, -1);
  EXPECT_EQ(l.y_modif, -1);
}

// M_x and M_y carry the probe in and the snapped point out. The squared distance is compared with
// tol, equal allowed: (12, 10) is 4 from (10, 10), so tol 4 snaps and tol 3 does not.
TEST_F(LineTest, SnapsCompareTheToleranceWithTheSquaredDistance) {
  Objet_Line l = line(10, 10, 50, 10);
  const struct {
    bool centre;
    double probeX, probeY, tol;
    bool snapped;
    double x, y;
  } cases[] = {
      {false, 12, 10, 3, false, 12, 10},  // 2 away: 4 > 3
      {false, 12, 10, 4, true, 10, 10},  {false, 50, 12, 4, true, 50, 10},
      {true, 30, 12, 3, false, 30, 12},  {true, 30, 12, 4, true, 30, 10},
  };
  for (const auto& c : cases) {
    Geometrie().M_x = c.probeX;
    Geometrie().M_y = c.probeY;
    EXPECT_EQ(c.centre ? l.Centre_Near(c.tol) : l.Extremite_Near(c.tol), c.snapped) << c.probeX << " " << c.tol;
    EXPECT_EQ(Geometrie().M_x, c.x);
    EXPECT_EQ(Geometrie().M_y, c.y);
  }
}

// A grabbed end is skipped, so (0.5, 0), which is 0.25 from both ends, still snaps to (1, 0); with
// m's end grabbed, its start is 100 away, beyond 4, so the probe stays.
TEST_F(LineTest, EndSnapSkipsTheEndBeingDragged) {
  Objet_Line l = line(0, 0, 1, 0);
  ASSERT_TRUE(l.Clic_On_Poignees(0, 0, 0.2));  // grabs the start
  Geometrie().M_x = 0.5;
  Geometrie().M_y = 0;
  EXPECT_TRUE(l.Extremite_Near(1));
  EXPECT_EQ(Geometrie().M_x, 1);  // the other end, though the start is as near

  Objet_Line m = line(0, 0, 10, 0);
  ASSERT_TRUE(m.Clic_On_Poignees(10, 0, 1));  // grabs the end
  Geometrie().M_x = 10;
  Geometrie().M_y = 0;
  EXPECT_FALSE(m.Extremite_Near(4));
  EXPECT_EQ(Geometrie().M_x, 10);
}

// Only switching on creates a pattern and later calls reuse it. Switching off keeps its lengths
// while the record's dash flag at index 8 reads "0", and switching on again rewrites the lengths
// in place.
TEST_F(LineTest, DashingOffKeepsThePattern) {
  Objet_Line l = line(0, 0, 10, 0);
  EXPECT_EQ(l.RSPointille(), nullptr);
  l.AISPointille(false, 1, 2, 3, 4);  // switching off makes no pattern
  EXPECT_EQ(l.RSPointille(), nullptr);
  l.AISPointille(true, 5, 5, 0, 0);
  EXPECT_TRUE(l.RIsPointille());
  TPointille* first = l.RSPointille();
  l.AISPointille(false, 1, 2, 3, 4);
  EXPECT_FALSE(l.RIsPointille());
  ASSERT_EQ(l.RSPointille(), first);
  EXPECT_EQ(*first, (TPointille{5, 5, 0, 0}));
  EXPECT_EQ(record(l)[8], "0");
  l.AISPointille(true, 30, 15, 5, 15);  // the same pattern, new lengths
  EXPECT_EQ(l.RSPointille(), first);
  EXPECT_EQ(*first, (TPointille{30, 15, 5, 15}));
}

// The lines are type "1", width, Ech_Obj, the sixth argument of line and the four coordinates,
// then the dash, group and marks flags, each "0" with no block after it, and the layer.
TEST_F(LineTest, RecordOfASolidUngroupedLineWithoutMarksIsTwelveLines) {
  Objet_Line l = line(10.5, -20, 30, 5.25, 0.25, 12);
  l.Ech_Obj = 2.8346457;
  l.Num_Layer = 3;
  EXPECT_EQ(record(l), (std::vector<std::string>{"1", "0.25", "2.8346457", "12", "10.5", "-20", "30", "5.25", "0", "0",
                                                 "0", "3"}));
}

// Each set flag is followed by its block: four dash lengths, the first group number, or five mark
// values; a NaN width is written "NaN".
TEST_F(LineTest, RecordWithEveryBlockIsTwentyTwoLines) {
  Objet_Line l = line(0, 0, 100, 0, 1, 7, true, false);
  l.AISPointille(true, 30, 15, 5, 0.5);
  l.IsGrouped = true;
  l.Num_Group = {4, 9};  // only the first group number is written
  l.Ep_Trait = std::nan("");
  EXPECT_EQ(record(l), (std::vector<std::string>{"1", "NaN", "1", "7", "0", "0",  "100", "0", "1", "30", "15",
                                                 "5", "0.5", "1", "4", "1", "11", "45",  "3", "1", "0",  "0"}));
}

// Setting Fleche alone writes the marks block from index 10: "1", then 2, 25, 8 and the two false
// flags as "0", then the layer, for 17 lines.
TEST_F(LineTest, MarkStyleWithBothFlagsOffIsStillWritten) {
  Objet_Line l = line(0, 0, 100, 0);
  l.Fleche = TFleche{2, 25, 8, false, false};
  const auto lines = record(l);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.end()),
            (std::vector<std::string>{"1", "2", "25", "8", "0", "0", "0"}));
}

// With IsPointille set and no pattern, writing stops at the dash block, and the nine lines through
// the dash flag "1" are already in the stream.
TEST_F(LineTest, DashedWithoutAPatternGoesToTheCrashHandlerMidRecord) {
  Objet_Line l = line(0, 0, 100, 0);
  l.IsPointille = true;
  platform::TextOutputStream s;
  l.Fichier_Texte2(s);
  EXPECT_TRUE(crashed("NilObjectException", "Objet_Line:Fichier_Texte2"));
  EXPECT_EQ(s.text(), "1\n1\n1\n7\n0\n0\n100\n0\n1\n");  // the lines before the error stay
}

// Factors 2 on x and 3 on y map (1, 1) to (2, 3) and (2, 2) to (4, 6). The box is recomputed and
// one line is drawn at the new ends for either value of the last argument.
TEST_F(LineTest, ScaleAboutTheOriginKeepsTheWidthAndRedraws) {
  for (bool flag : {false, true}) {
    Objet_Line l = line(1, 1, 2, 2, 0.5);
    g.ops.clear();
    l.Scale(g, 0, 0, 1, 2, 3, flag);
    EXPECT_EQ(l.LPoints, (std::vector<Point>{{2, 3}, {4, 6}}));
    EXPECT_EQ(l.Ep_Trait, 0.5);
    EXPECT_EQ(l.Max_y, 6);
    ASSERT_EQ(g.opsOf("line").size(), 1u);
    EXPECT_EQ(g.opsOf("line")[0].args, (std::vector<double>{2, 3, 4, 6}));
  }
}

// MirrorH(10) maps x to 20 − x and MirrorV(0) negates y, each recomputing the box. Rotate moves
// only the points, so Max_x stays 20 until Min_Max.
TEST_F(LineTest, MirrorsRecomputeTheBoxRotationLeavesIt) {
  Objet_Line l = line(4, 1, 6, 3);
  l.MirrorH(10);
  EXPECT_EQ(l.LPoints, (std::vector<Point>{{16, 1}, {14, 3}}));
  EXPECT_EQ(l.Min_x, 14);
  l.MirrorV(0);
  EXPECT_EQ(l.LPoints, (std::vector<Point>{{16, -1}, {14, -3}}));
  EXPECT_EQ(l.Min_y, -3);

  Objet_Line r = line(10, 0, 20, 0);
  r.Rotate(0, 0, std::numbers::pi / 2);  // clockwise on the page
  EXPECT_NEAR(r.LPoints[0].x, 0, kRoundingTolerance);
  EXPECT_NEAR(r.LPoints[0].y, 10, kRoundingTolerance);
  EXPECT_NEAR(r.LPoints[1].y, 20, kRoundingTolerance);
  EXPECT_EQ(r.Max_x, 20);  // until Min_Max
  r.Min_Max();
  EXPECT_NEAR(r.Max_x, 0, kRoundingTolerance);
}

// The last argument alone decides whether the shifted line is drawn; the box follows the move
// either way.
TEST_F(LineTest, MoveRedrawsOnlyWhenAsked) {
  Objet_Line l = line(0, 0, 10, 0);
  l.Deplace(5, -5, g, 0, 0, 1, false);
  EXPECT_EQ(l.LPoints, (std::vector<Point>{{5, -5}, {15, -5}}));
  EXPECT_EQ(l.Min_y, -5);
  EXPECT_TRUE(g.ops.empty());
  l.Deplace(1, 1, g, 0, 0, 1, true);
  ASSERT_EQ(g.ops.size(), 1u);
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{6, -4, 16, -4}));
}

// With one point the handle test answers false and reports OutOfBoundsException to the crash
// handler.
TEST_F(LineTest, MissingEndGoesToTheCrashHandler) {
  Objet_Line l;
  l.LPoints.resize(1);
  EXPECT_FALSE(l.Clic_On_Poignees(50, 50, 1));
  EXPECT_TRUE(crashed("OutOfBoundsException", "Objet_Line:Clic_on_Poignees"));
}

}  // namespace
