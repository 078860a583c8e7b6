// The texture object: a new object, its box, dash setting, record "10", hit
// tests and transforms.
#include <cmath>
#include <numbers>

#include "drawing/model/pldrx_prefs.hpp"
#include "objets_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kRoundingTolerance;

using TextureTest = ObjectsTest;

// LPoints starts as two origin points even with no segments. Ep_Trait is read from
// Epaisseur_Hachure when the object is constructed, so the later change to 1.5 reaches only
// objects made afterwards and t keeps 0.25.
TEST_F(TextureTest, NewObjectHasNoSegmentsAndTheHatchingWidth) {
  Init_Defauts_PLDRX();
  Objet_Texture t;
  EXPECT_EQ(t.CLine, 7);
  EXPECT_EQ(t.Ep_Trait, 0.25);
  EXPECT_FALSE(t.RIsPointille());
  EXPECT_EQ(t.RSPointille(), nullptr);
  EXPECT_TRUE(t.Tabx.empty());
  EXPECT_TRUE(t.Taby.empty());
  EXPECT_EQ(t.LPoints, (std::vector<Point>{{0, 0}, {0, 0}}));
  EXPECT_EQ(t.Type(), ObjectType::Texture);

  WDModule1().Epaisseur_Hachure = 1.5;  // read when the object is made
  EXPECT_EQ(Objet_Texture().Ep_Trait, 1.5);
  EXPECT_EQ(t.Ep_Trait, 0.25);
}

// Names are matched exactly with their "Do" prefix: the bare "Min_Max" and the empty string are
// not in the list.
TEST_F(TextureTest, HandledEventsAreAFixedList) {
  for (const char* e : {"DoMin_Max", "DoFichier_Texte2", "DoClic_On", "DoCentre_Near", "DoDeplace", "DoAISPointille"})
    EXPECT_TRUE(Objet_Texture::IsEventImplemented(e)) << e;
  for (const char* e : {"DoClic_On_Poignees", "DoExtremite_Near", "DoLongueur_Objet", "DoEfface", "Min_Max", ""})
    EXPECT_FALSE(Objet_Texture::IsEventImplemented(e)) << e;
}

// Min_Max seeds the box from the first end point, not from fixed bounds, then takes in every start
// and end. A texture wholly at negative x therefore keeps its true maximum. With no segment, the
// minima stay at 1e8 and the maxima at 0, and LPoints holds the (min, max) corners.
TEST_F(TextureTest, BoxOfEveryEndPointFromTheFirstOne) {
  const struct {
    std::vector<Segment> segments;
    double minX, minY, maxX, maxY;
  } cases[] = {
      {{{10, 20, 5, 40}}, 5, 20, 10, 40},
      {{{5, 40, 10, 20}}, 5, 20, 10, 40},  // either way round
      // The start of the second segment counts too.
      {{{0, 0, 1, 1}, {50, 60, 40, 70}}, 0, 0, 50, 70},
      // Wholly at negative x: the true extent, not a maximum of 0.
      {{{-30, 10, -10, 50}}, -30, 10, -10, 50},
      // No segment: an empty box, its minima beyond its maxima.
      {{}, 1e8, 1e8, 0, 0},
  };
  for (const auto& c : cases) {
    Objet_Texture t = texture(c.segments, 3);
    EXPECT_EQ(t.Min_x, c.minX) << c.segments.size();
    EXPECT_EQ(t.Min_y, c.minY) << c.segments.size();
    EXPECT_EQ(t.Max_x, c.maxX) << c.segments.size();
    EXPECT_EQ(t.Max_y, c.maxY) << c.segments.size();
    EXPECT_EQ(t.LPoints, (std::vector<Point>{{c.minX, c.minY}, {c.maxX, c.maxY}}));
  }
}

// With minima above maxima, the box overlaps neither the 612 by 792 page nor any point, even at
// tolerance 1000.
TEST_F(TextureTest, EmptyBoxIsNeitherVisibleNorHit) {
  Objet_Texture t = texture({});
  EXPECT_FALSE(t.ObjetADessiner(0, 0, 612, 792));
  EXPECT_FALSE(t.Test_PtInObjet(0, 0, 1000));
  EXPECT_FALSE(t.Clic_On(0, 0, 1000));
}

// Tabx and Taby must have equal length; the missing y is caught and reported to the crash handler
// as OutOfBoundsException at Objet_Texture:Min_Max, not thrown into the test.
TEST_F(TextureTest, BoxWithFewerYThanXGoesToTheCrashHandler) {
  Objet_Texture t;
  t.Tabx = {0, 10};
  t.Taby = {0};
  t.Min_Max();
  EXPECT_TRUE(crashed("OutOfBoundsException", "Objet_Texture:Min_Max"));
}

// Once made, the pattern record is reused: off keeps the same pointer and lengths, and on again
// overwrites that record. Field 10 follows the four coordinates of the one segment and is the dash
// flag, written "0" while off, so the held lengths are not saved.
TEST_F(TextureTest, DashingOffKeepsThePatternOnAgainRewritesIt) {
  Objet_Texture t = texture({{0, 0, 10, 0}});
  t.AISPointille(false, 1, 2, 3, 4);  // never dashed: still no pattern
  EXPECT_FALSE(t.RIsPointille());
  EXPECT_EQ(t.RSPointille(), nullptr);

  t.AISPointille(true, 4, 2, 0, 0);
  TPointille* held = t.RSPointille();
  ASSERT_NE(held, nullptr);
  t.AISPointille(false, 9, 9, 9, 9);
  EXPECT_FALSE(t.RIsPointille());
  EXPECT_EQ(t.RSPointille(), held);
  EXPECT_EQ(*held, (TPointille{4, 2, 0, 0}));
  EXPECT_EQ(record(t)[10], "0");  // a held pattern is not written while off

  t.AISPointille(true, 1, 1, 1, 1);
  EXPECT_TRUE(t.RIsPointille());
  EXPECT_EQ(t.RSPointille(), held);  // the same record, new lengths
  EXPECT_EQ(*held, (TPointille{1, 1, 1, 1}));
}

// Each setter changes only its own field; the box is not recomputed, so Max_x stays 10.
TEST_F(TextureTest, StyleSettersStoreTheirValues) {
  Objet_Texture t = texture({{0, 0, 10, 0}});
  t.ACLine(12);
  t.AEp_Trait(0.7);
  EXPECT_EQ(t.CLine, 12);
  EXPECT_EQ(t.Ep_Trait, 0.7);
  EXPECT_EQ(t.Max_x, 10);
}

// The cases trace the record. It holds "10", the width, the scale, the colour, then the point
// count minus one (-1 when empty, 3 for four points), then "0", then each point's x and y. Next
// comes the dash flag with its four lengths when on, then the group flag with one group number
// when grouped, then "0" and the layer.
TEST_F(TextureTest, Records) {
  auto build = [&](std::vector<Segment> segments, bool dashed, bool grouped) {
    Objet_Texture t = texture(segments, 0.25, 12);
    t.Ech_Obj = 2.8346457;
    t.Num_Layer = 3;
    if (dashed) t.AISPointille(true, 4, 2, 0.5, 1.25);
    if (grouped) {
      t.IsGrouped = true;
      t.Num_Group = {4, 9};  // only the first group number is written
    }
    return t;
  };
  const struct {
    const char* what;
    std::vector<Segment> segments;
    bool dashed, grouped;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty", {}, false, false, {"10", "0.25", "2.8346457", "12", "-1", "0", "0", "0", "0", "3"}},
      {"one segment",
       {{10.5, -20, 30, 5.25}},
       false,
       false,
       {"10", "0.25", "2.8346457", "12", "1", "0", "10.5", "-20", "30", "5.25", "0", "0", "0", "3"}},
      {"dashed",
       {{10.5, -20, 30, 5.25}},
       true,
       false,
       {"10", "0.25", "2.8346457", "12", "1", "0", "10.5", "-20", "30", "5.25", "1", "4", "2", "0.5", "1.25", "0", "0",
        "3"}},
      {"grouped, two segments",
       {{0, 0, 1, 1}, {50, 60, 40, 70}},
       false,
       true,
       {"10", "0.25", "2.8346457", "12", "3", "0", "0", "0", "1", "1", "50", "60", "40", "70", "0", "1", "4", "0",
        "3"}},
  };
  for (const auto& c : cases) {
    Objet_Texture t = build(c.segments, c.dashed, c.grouped);
    EXPECT_EQ(record(t), c.lines) << c.what;
  }
}

// Writing goes point by point and stops at the first missing y. The count, the first point and the
// second x are already in the stream when the crash handler is reached.
TEST_F(TextureTest, RecordWithFewerYThanXStopsAtTheCrashHandler) {
  Objet_Texture t = texture({{1, 2, 3, 4}});
  t.Taby.pop_back();
  platform::TextOutputStream s;
  t.Fichier_Texte2(s);
  EXPECT_TRUE(crashed("OutOfBoundsException", "Objet_Texture:Fichier_Texte2"));
  EXPECT_EQ(s.text(), "10\n0.25\n1\n7\n1\n0\n1\n2\n3\n");  // the lines before the error stay
}

// With tolerance 2, a sloped or horizontal segment hits only when the point is strictly nearer
// than tol to its line and lies within its box widened by tol on each side, so distance 2 misses.
// For a vertical segment only the widened box is checked, so x = 2 still hits. Segments are tried
// in turn, and a hit on any of them counts.
TEST_F(TextureTest, HitWithinTheToleranceOfASegment) {
  const struct {
    std::vector<Segment> segments;
    double x, y;
    bool hit;
  } cases[] = {
      {{{0, 0, 10, 0}}, 5, 1.5, true},
      {{{0, 0, 10, 0}}, 5, 2, false},  // distance equal to tol
      {{{0, 0, 10, 0}}, 11, 1, true},
      {{{0, 0, 10, 0}}, 11.9, 1.9, true},  // about 2.69 from the end, inside the widened box
      {{{0, 0, 10, 0}}, 12.5, 0, false},
      {{{0, 0, 0, 10}}, 1.9, -1.9, true},  // vertical: the widened box alone decides
      {{{0, 0, 0, 10}}, 2, 5, true},
      {{{0, 0, 0, 10}}, 2.5, 5, false},
      // Between two segments, farther than tol from both: no fill to hit.
      {{{0, 0, 10, 0}, {0, 10, 10, 10}}, 5, 5, false},
      // The second segment hits, whatever came first.
      {{{0, 0, 10, 0}, {0, 10, 10, 10}}, 5, 9, true},
      // Within the band of the first segment's line, but beyond its widened box.
      {{{0, 0, 10, 0}, {30, 0, 40, 10}}, 20, 0, false},
  };
  for (const auto& c : cases) {
    Objet_Texture t = texture(c.segments);
    EXPECT_EQ(t.Clic_On(c.x, c.y, 2), c.hit) << c.segments.size() << " " << c.x << "," << c.y;
    EXPECT_FALSE(t.Clic_OnText(c.x, c.y));
  }
}

// None of the snap queries succeeds, even at distance 100, and none moves the snap probe.
TEST_F(TextureTest, NoCentreSnap) {
  Objet_Texture t = texture({{0, 0, 10, 0}});
  Geometrie().M_x = 5;
  Geometrie().M_y = 0;
  EXPECT_FALSE(t.Centre_Near(100));
  EXPECT_FALSE(t.Extremite_Near(100));
  EXPECT_FALSE(t.Clic_On_Poignees(0, 0, 1));
  EXPECT_EQ(Geometrie().M_x, 5);
  EXPECT_EQ(Geometrie().M_y, 0);
}

// A quarter turn about the origin takes (10, 0) to (0, 10), downwards on a page whose y grows
// down. Only Tabx and Taby change; the box and LPoints stay stale until Min_Max.
TEST_F(TextureTest, RotationTurnsEveryEndPointAndLeavesTheBox) {
  Objet_Texture t = texture({{10, 0, 20, 0}});
  t.Rotate(0, 0, std::numbers::pi / 2);  // clockwise on the page: down
  EXPECT_NEAR(t.Tabx[0], 0, kRoundingTolerance);
  EXPECT_NEAR(t.Taby[0], 10, kRoundingTolerance);
  EXPECT_NEAR(t.Tabx[1], 0, kRoundingTolerance);
  EXPECT_NEAR(t.Taby[1], 20, kRoundingTolerance);
  EXPECT_EQ(t.Max_x, 20);  // until the caller's Min_Max
  EXPECT_EQ(t.LPoints[1], (Point{20, 0}));
  t.Min_Max();
  EXPECT_NEAR(t.Max_x, 0, kRoundingTolerance);
  EXPECT_NEAR(t.Max_y, 20, kRoundingTolerance);
}

// Each mirror reflects about its axis, x becoming 2·5 − x here (2 → 8, 4 → 6), then recomputes the
// bounds of that axis alone. On the empty object the y bounds fall back to 1e8 and 0, while the
// hand-set Min_x survives.
TEST_F(TextureTest, MirrorsRecomputeTheirOwnAxis) {
  Objet_Texture h = texture({{2, 1, 4, 3}});
  h.MirrorH(5);
  EXPECT_EQ(h.Tabx, (std::vector<double>{8, 6}));
  EXPECT_EQ(h.Taby, (std::vector<double>{1, 3}));
  EXPECT_EQ(h.LPoints, (std::vector<Point>{{6, 1}, {8, 3}}));
  EXPECT_EQ(h.Min_x, 6);
  EXPECT_EQ(h.Max_x, 8);

  Objet_Texture v = texture({{2, 1, 4, 3}});
  v.MirrorV(0);  // every y negative: the true extent
  EXPECT_EQ(v.Taby, (std::vector<double>{-1, -3}));
  EXPECT_EQ(v.Min_y, -3);
  EXPECT_EQ(v.Max_y, -1);
  EXPECT_EQ(v.LPoints, (std::vector<Point>{{2, -3}, {4, -1}}));
  v.MirrorV(0);
  EXPECT_EQ(v.Taby, (std::vector<double>{1, 3}));

  Objet_Texture e = texture({});
  e.Min_x = 7;  // the other axis is left as it is
  e.MirrorV(4);
  EXPECT_EQ(e.Min_y, 1e8);
  EXPECT_EQ(e.Max_y, 0);
  EXPECT_EQ(e.Min_x, 7);
  EXPECT_EQ(e.LPoints, (std::vector<Point>{{1e8, 1e8}, {0, 0}}));
}

// The x coordinates double and the y ones stay. Width and dash lengths are not scaled, LPoints is
// rebuilt from the new extent (-2, 0) to (4, 5), and lines are drawn with either flag.
TEST_F(TextureTest, ScaleAboutTheOriginKeepsWidthAndDashesAndAlwaysRedraws) {
  for (bool flag : {false, true}) {
    Objet_Texture t = texture({{1, 1, 2, 3}, {-1, 0, 0, 5}}, 0.5);
    t.AISPointille(true, 4, 2, 0, 0);
    g.ops.clear();
    t.Scale(g, 0, 0, 1, 2, 1, flag);
    EXPECT_EQ(t.Tabx, (std::vector<double>{2, 4, -2, 0}));
    EXPECT_EQ(t.Taby, (std::vector<double>{1, 3, 0, 5}));
    EXPECT_EQ(t.Ep_Trait, 0.5);
    EXPECT_EQ(*t.RSPointille(), (TPointille{4, 2, 0, 0}));
    EXPECT_EQ(t.LPoints, (std::vector<Point>{{-2, 0}, {4, 5}}));
    EXPECT_FALSE(g.opsOf("line").empty()) << flag;
  }
}

// Deplace shifts every point and the stored box as it stands, without recomputing it: the empty
// box moves to 1e8 + 5, and a stale Max_x of 30 becomes 31. Lines are drawn only when the last
// argument is true, and the empty object draws nothing even then.
TEST_F(TextureTest, MoveShiftsTheStoredBoxAndRedrawsWhenAsked) {
  Objet_Texture e = texture({});
  e.Deplace(5, -5, g, 0, 0, 1, true);  // no segment: only the box moves
  EXPECT_TRUE(e.Tabx.empty());
  EXPECT_EQ(e.Min_x, 1e8 + 5);
  EXPECT_EQ(e.Max_y, -5);
  EXPECT_EQ(e.LPoints, (std::vector<Point>{{1e8 + 5, 1e8 - 5}, {5, -5}}));
  EXPECT_TRUE(g.ops.empty());

  Objet_Texture t = texture({{0, 0, 10, 0}});
  t.Max_x = 30;  // a stale box stays off by the same amount
  t.Deplace(1, 2, g, 0, 0, 1, false);
  EXPECT_EQ(t.Tabx, (std::vector<double>{1, 11}));
  EXPECT_EQ(t.Taby, (std::vector<double>{2, 2}));
  EXPECT_EQ(t.Max_x, 31);
  EXPECT_TRUE(g.ops.empty());
  t.Deplace(0, 0, g, 0, 0, 1, true);
  ASSERT_EQ(g.opsOf("line").size(), 1u);
  EXPECT_EQ(g.opsOf("line")[0].args, (std::vector<double>{1, 2, 11, 2}));
}

// Aligning left to 0 uses the box's Min_x of 10 to find the shift of −10, applies it to both
// points, and draws the one segment.
TEST_F(TextureTest, AlignmentMovesThroughTheBox) {
  Objet_Texture t = texture({{10, 20, 30, 40}});
  t.AlignLeft(0, g, 0, 0, 1);
  EXPECT_EQ(t.Tabx, (std::vector<double>{0, 20}));
  EXPECT_EQ(t.Min_x, 0);
  EXPECT_EQ(g.opsOf("line").size(), 1u);
}

}  // namespace
