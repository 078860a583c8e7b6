// The text object: its box, record "5", transforms, hit tests and snaps, and
// its drawing on the recording context.
#include <cmath>
#include <numbers>

#include "objets_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kDegreeConversionTolerance;
using testsupport::kRoundingTolerance;

using platform::GPoint;

// Each test starts from sample(), and the expected numbers below are traced from its points, its
// size 10 and the recording metrics; g is shared within a test, so loops clear it before each
// draw.
class StringTest : public ObjectsTest {
 protected:
  // The text of the worked examples: top left (100, 50), baseline end
  // (160, 59), size 10 (box 12 high with the recording metrics).
  static Objet_String sample(double angle = 0) {
    Objet_String t;
    t.Texte = "Semelle";
    t.Font = "Helvetica";
    // Ep_Trait acts as the text size: the box is 1.2 times it high, so 10 gives 12 and 20 gives
    // 24.
    t.Ep_Trait = 10;
    t.CLine = 5;
    t.CFond = 1;
    t.RotAngle = angle;
    // The first point is the top left and the second the end of the baseline, 9 below the top; the
    // box's right edge comes from the second point's x.
    t.LPoints = {{100, 50}, {160, 59}};
    // The box is derived from the points and size, so Min_Max must follow any change to them;
    // Rotate, for one, leaves the box stale until it is called again.
    t.Min_Max();
    return t;
  }
};

// Rotated coordinates pass through a degree conversion and sine and cosine, so they are compared
// to a tolerance, not exactly.
void expectNear(const GPoint& actual, const GPoint& expected) {
  EXPECT_NEAR(actual.x, expected.x, kDegreeConversionTolerance);
  EXPECT_NEAR(actual.y, expected.y, kDegreeConversionTolerance);
}

TEST_F(StringTest, BoxFromTheTopLeftPointDownOneLineHeight) {
  Objet_String t = sample();
  EXPECT_EQ(t.Min_x, 100);
  EXPECT_EQ(t.Min_y, 50);
  EXPECT_EQ(t.Max_x, 160);
  EXPECT_EQ(t.Max_y, 62);
  t.Option1 = 9;  // the style does not enter
  t.Ep_Trait = 20;
  t.Min_Max();
  // 50 + 1.2 × 20 = 74; Max_y follows the size, not the baseline's y of 59.
  EXPECT_EQ(t.Max_y, 74);
  EXPECT_EQ(t.Type(), ObjectType::String);
  // The length is the distance from the top left to the baseline end, sqrt(60² + 9²), times the
  // factor passed in.
  EXPECT_DOUBLE_EQ(t.Longueur_Objet(2), 2 * std::hypot(60, 9));
}

TEST_F(StringTest, RecordIsSixteenLinesWithTheTextInUtf8) {
  Objet_String t = text("Béton armé", 20, 100, 24);
  t.Option1 = 5;
  t.Option2 = 1;
  t.CFond = 3;
  t.Rempli = true;
  t.RotAngle = 30.5;
  t.Num_Layer = 2;
  // The é characters are written as their two UTF-8 bytes each, and the angle 30.5 keeps its
  // fraction.
  EXPECT_EQ(record(t), (std::vector<std::string>{"5", "24", "1", "7", "20", "100", "B\xC3\xA9ton arm\xC3\xA9",
                                                 "Helvetica", "5", "1", "3", "1", "30.5", "0", "0", "2"}));
  // Grouping adds one line to the record: index 13 becomes 1 and index 14 holds the first group
  // number, 6.
  t.IsGrouped = true;
  t.Num_Group = {6, 2};
  const auto lines = record(t);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[13], "1");
  EXPECT_EQ(lines[14], "6");
  EXPECT_EQ(lines[15], "0");
}

TEST_F(StringTest, LineBreaksInTheTextAndFontAreWrittenAsSpaces) {
  Objet_String t = text("Semelle\nfilante\r\nA", 20, 100, 24);
  t.Font = "Times\rNew";
  const auto lines = record(t);
  ASSERT_EQ(lines.size(), 16u);
  // Each line-break character becomes one space, so "\r\n" gives two.
  EXPECT_EQ(lines[6], "Semelle filante  A");
  EXPECT_EQ(lines[7], "Times New");
  EXPECT_EQ(t.Texte, "Semelle\nfilante\r\nA");  // the object keeps its text
}

TEST_F(StringTest, QuarterTurnCarriesTheBoxWithoutTurningIt) {
  Objet_String t = sample();
  // The box centre (130, 56) is turned and the points keep their offsets from it: the top left, 30
  // left and 6 above the centre, lands at (-56 − 30, 130 − 6) = (-86, 124).
  t.Rotate(0, 0, std::numbers::pi / 2);
  // The box centre (130, 56) goes to (-56, 130), clockwise on the page.
  expectNear({t.LPoints[0].x, t.LPoints[0].y}, {-86, 124});
  expectNear({t.LPoints[1].x, t.LPoints[1].y}, {-26, 133});
  EXPECT_NEAR(t.RotAngle, 89.9999999951583, kRoundingTolerance);
  EXPECT_EQ(t.Min_x, 100);  // until Min_Max
  // After four quarter turns the angle sits just under 360 and is not wrapped to 0 here.
  for (int i = 0; i < 3; ++i) t.Rotate(0, 0, std::numbers::pi / 2);
  EXPECT_LT(t.RotAngle, 360);
  EXPECT_GT(t.RotAngle, 359.99999);
}

TEST_F(StringTest, MirrorsMoveTheBoxNotTheGlyphs) {
  Objet_String t = sample(30);
  t.LPoints = {{10, 50}, {50, 59}};
  // Mirroring about x = 0 negates and swaps the x values so the first point stays the left one:
  // 10..50 becomes -50..-10.
  t.MirrorH(0);
  EXPECT_EQ(t.LPoints, (std::vector<Point>{{-50, 50}, {-10, 59}}));
  EXPECT_EQ(t.Min_x, -50);
  // The box 50..62 (one line high) goes to -62..-50, the baseline staying
  // 9 below the top.
  t.MirrorV(0);
  EXPECT_EQ(t.LPoints, (std::vector<Point>{{-50, -62}, {-10, -53}}));
  EXPECT_EQ(t.Min_y, -62);
  EXPECT_EQ(t.Max_y, -50);
  EXPECT_EQ(t.RotAngle, 30);
  // Mirrored back about the same line, the text is where it was.
  t.MirrorV(0);
  EXPECT_EQ(t.LPoints, (std::vector<Point>{{-50, 50}, {-10, 59}}));
}

// Scale takes factor 2 in x and 1 in y about the origin: (10, 20) goes to (20, 20) and (160, 59)
// to (320, 59).
TEST_F(StringTest, ScaleAboutTheOriginAndTheSizeFlag) {
  for (bool size : {false, true}) {
    Objet_String t = sample();
    t.LPoints[0] = {10, 20};
    g.ops.clear();
    t.Scale(g, 0, 0, 1, 2, 1, size);
    EXPECT_EQ(t.LPoints, (std::vector<Point>{{20, 20}, {320, 59}}));
    // The size changes from 10 to 15 only when the flag is set, and the text is redrawn either
    // way.
    EXPECT_EQ(t.Ep_Trait, size ? 15 : 10);
    EXPECT_EQ(g.opsOf("text").size(), 1u);  // redrawn either way
  }
}

TEST_F(StringTest, MoveRedrawsOnlyWhenAsked) {
  Objet_String t = sample();
  // The move shifts both points and the box (Max_y 62 − 10 = 52), and with the last argument false
  // it draws nothing.
  t.Deplace(10, -10, g, 0, 0, 1, false);
  EXPECT_EQ(t.LPoints, (std::vector<Point>{{110, 40}, {170, 49}}));
  EXPECT_EQ(t.Max_y, 52);
  EXPECT_TRUE(g.ops.empty());
  t.Deplace(0, 0, g, 0, 0, 1, true);
  EXPECT_EQ(g.opsOf("text").size(), 1u);
}

TEST_F(StringTest, HitTestsUnrotatedAndRotated) {
  const struct {
    double angle, x, y, tol;
    bool hit;
  } cases[] = {
      // Unrotated: the box widened by tol, the full line height down.
      {0, 130, 62, 0, true},
      {0, 130, 62.1, 0, false},
      {0, 99, 55, 1, true},
      {0, 98.9, 55, 1, false},
      // 360 counts as rotated until drawn: only tol below the baseline.
      {360, 130, 62, 0, false},
      {360, 130, 59, 0, true},
      // A quarter turn about (130, 59): the text runs down the page, its
      // tops towards +x.
      {90, 135, 80, 1, true},
      {90, 140.5, 80, 1, false},
      {90, 129.5, 80, 1, true},
      {90, 128.9, 80, 1, false},
      {90, 135, 28.5, 1, true},
      {90, 135, 27.9, 1, false},
  };
  // A hit test never selects the text; only Clic_OnText does.
  for (const auto& c : cases) {
    Objet_String t = sample(c.angle);
    EXPECT_EQ(t.Clic_On(c.x, c.y, c.tol), c.hit) << c.angle << " " << c.x << "," << c.y;
    EXPECT_FALSE(t.Selected);
  }
  // The text offers no grab handle, even on its top-left corner, and is never dashed.
  EXPECT_FALSE(sample().Clic_On_Poignees(100, 50, 5));
  EXPECT_FALSE(sample().RIsPointille());
}

TEST_F(StringTest, TextClickSelectsOnAHitOnly) {
  Objet_String t = sample();
  EXPECT_FALSE(t.Clic_OnText(130, 65.1));
  EXPECT_FALSE(t.Selected);
  // Clic_OnText uses a tolerance of 3 below the box bottom, 62 + 3 = 65; a miss leaves Selected as
  // it was.
  EXPECT_TRUE(t.Clic_OnText(130, 65));  // tolerance 3
  EXPECT_TRUE(t.Selected);
  EXPECT_FALSE(t.Clic_OnText(130, 65.1));
  EXPECT_TRUE(t.Selected);  // a miss leaves it selected
}

TEST_F(StringTest, CornerSnap) {
  const struct {
    double px, py, tol;
    bool modified;
    std::int64_t xm, ym;
    bool snapped;
    double x, y;
  } cases[] = {
      {98, 50, 4, false, 0, 0, true, 100, 50},  // 2 away
      {97.99, 50, 4, false, 0, 0, false, 97.99, 50},
      {130, 54.5, 1000, false, 0, 0, true, 100, 50},  // near all four: top left first
      {130, 54.5, 1000, true, 0, 0, true, 160, 59},   // then baseline right
      {161, 49, 4, true, 1, 0, false, 161, 49},       // top right is being dragged
      {161, 49, 4, false, 1, 0, true, 160, 50},
      {99, 60, 4, true, 1, 0, true, 100, 59},  // baseline left still snaps
  };
  // The tolerance bounds the squared distance: 2 away squares to 4 and snaps at tolerance 4, while
  // 2.01 away squares to 4.04 and does not.
  for (const auto& c : cases) {
    Objet_String t = sample();
    // With Modif set, the corner named by x_modif is taken as the one being dragged and is
    // skipped; without Modif the index does not matter.
    t.Modif = c.modified;
    t.x_modif = c.xm;
    t.y_modif = c.ym;
    // M_x and M_y hold the probe going in and the snapped point coming out, and they are unchanged
    // on a miss.
    Geometrie().M_x = c.px;
    Geometrie().M_y = c.py;
    EXPECT_EQ(t.Extremite_Near(c.tol), c.snapped) << c.px << "," << c.py;
    EXPECT_EQ(Geometrie().M_x, c.x);
    EXPECT_EQ(Geometrie().M_y, c.y);
  }
}

TEST_F(StringTest, CentreSnapOnTheTopToBaselineBox) {
  Objet_String t = sample();
  // The centre is (130, 54.5), halfway between the top 50 and the baseline 59; from 56.5 the
  // squared distance is 4, so 3.9 misses and 4 snaps.
  Geometrie().M_x = 130;
  Geometrie().M_y = 56.5;
  EXPECT_FALSE(t.Centre_Near(3.9));
  EXPECT_EQ(Geometrie().M_y, 56.5);
  EXPECT_TRUE(t.Centre_Near(4));
  EXPECT_EQ(Geometrie().M_y, 54.5);
}

TEST_F(StringTest, DrawnCentredOnItsBaselineOverItsBox) {
  Objet_String t = sample();
  t.Rempli = true;
  // At zoom 2 the box is drawn first, filled and then outlined, so the text lies over it.
  t.Dessine(g, 0, 0, 2);
  ASSERT_EQ(g.ops.size(), 3u);
  const std::vector<GPoint> box{{200, 100}, {320, 100}, {320, 124}, {200, 124}};
  EXPECT_EQ(g.ops[0].op, "fillPolygon");
  EXPECT_EQ(g.ops[0].points, box);
  EXPECT_EQ(g.ops[1].op, "polygon");
  EXPECT_EQ(g.ops[1].points, box);
  EXPECT_EQ(g.ops[1].color, (platform::Color{255, 0, 0}));
  // Anchor (260, 118): the baseline starts half of 7 × 12 back.
  EXPECT_EQ(g.ops[2].op, "text");
  EXPECT_EQ(g.ops[2].text, "Semelle");
  // The anchor is the middle of the baseline, (130, 59) × 2 = (260, 118); seven letters of 12 each
  // put the start 42 back, at 218.
  EXPECT_EQ(g.ops[2].args, (std::vector<double>{218, 118, 0}));
  EXPECT_EQ(g.ops[2].color, (platform::Color{0, 0, 255}));
  EXPECT_EQ(g.ops[2].style, (platform::TextStyle{"Helvetica", 20, false, false, false}));
}

TEST_F(StringTest, QuarterTurnClockwiseAboutTheMiddleOfTheBaseline) {
  Objet_String t = sample(90);
  t.Rempli = true;
  // The box turns about the middle of the baseline, (260, 118), and the text start moves from 42
  // left of it to 42 above, giving y = 76.
  t.Dessine(g, 0, 0, 2);
  const auto& box = g.ops[0].points;
  ASSERT_EQ(box.size(), 4u);
  expectNear(box[0], {278, 58});
  expectNear(box[1], {254, 58});
  expectNear(box[2], {254, 178});
  expectNear(box[3], {278, 178});
  const auto& text = g.ops[2].args;
  EXPECT_NEAR(text[0], 260, kDegreeConversionTolerance);
  EXPECT_NEAR(text[1], 76, kDegreeConversionTolerance);
  EXPECT_EQ(text[2], -90);  // the context turns counter-clockwise
}

TEST_F(StringTest, AngleBroughtBelow360WhenDrawn) {
  const struct {
    double angle, stored, drawn;
  } cases[] = {
      {360, 0, 0}, {725, 5, -5}, {-30, -30, 30}, {720.5, 0.5, -0.5}, {359.5, 359.5, -359.5},
  };
  // The stored angle is reduced by a remainder that keeps the sign, so -30 stays -30, while the
  // drawn angle is its negation.
  for (const auto& c : cases) {
    Objet_String t = sample(c.angle);
    g.ops.clear();
    t.Dessine(g, 0, 0, 1);
    EXPECT_EQ(t.RotAngle, c.stored) << c.angle;
    EXPECT_EQ(g.opsOf("text").at(0).args[2], c.drawn) << c.angle;
  }
  // A reduction by remainder reaches [0, 360) in one step, however large the angle.
  Objet_String huge = sample(1e300);  // no endless turn-by-turn loop
  huge.Dessine(g, 0, 0, 1);
  EXPECT_GE(huge.RotAngle, 0);
  EXPECT_LT(huge.RotAngle, 360);
}

TEST_F(StringTest, TextOfFiveUnitsOrLessIsAGreyBox) {
  const struct {
    double zoom;
    bool lettered;
  } cases[] = {{0.5, false}, {0.51, true}};
  for (const auto& c : cases) {
    Objet_String t = sample();
    t.Rempli = true;
    g.ops.clear();
    // The drawn size is 10 × zoom: 5 at zoom 0.5 gives only the grey box, with no text and no
    // outline, while 5.1 gives letters.
    t.Dessine(g, 0, 0, c.zoom);
    EXPECT_EQ(g.opsOf("text").size(), c.lettered ? 1u : 0u) << c.zoom;
    const platform::Color box = g.ops.at(0).color;
    const platform::Color expected = c.lettered ? platform::Color{255, 0, 0} : Objet_String::Grey;
    EXPECT_EQ(box, expected) << c.zoom;
    EXPECT_EQ(g.ops.size(), c.lettered ? 3u : 2u);
  }
}

TEST_F(StringTest, StyleCodes) {
  const struct {
    std::int64_t code;
    bool bold, italic, underline;
  } cases[] = {
      {0, false, false, false}, {1, false, false, false}, {2, true, false, false}, {3, false, true, false},
      {4, false, false, true},  {5, true, true, false},   {6, true, false, true},  {7, false, true, true},
      {8, false, false, false}, {9, true, true, true},
  };
  // Codes 0, 1 and 8 are plain and 9 sets all three; the other codes each map to the flags listed.
  for (const auto& c : cases) {
    Objet_String t = sample();
    t.Option1 = c.code;
    g.ops.clear();
    t.Dessine(g, 0, 0, 2);
    const platform::TextStyle s = g.opsOf("text").at(0).style;
    EXPECT_EQ(s.bold, c.bold) << c.code;
    EXPECT_EQ(s.italic, c.italic) << c.code;
    EXPECT_EQ(s.underline, c.underline) << c.code;
  }
}

TEST_F(StringTest, ContextKeepsItsOwnStyleAndTakesTheFontAndSize) {
  g.setTextStyle(platform::TextStyle{"Times", 3, true, false, false});
  Objet_String t = sample();
  t.Option1 = 3;
  // The text op carries the object's font, size and style, but afterwards the context has only its
  // font and size replaced and keeps its own bold, italic and underline.
  t.Dessine(g, 0, 0, 2);
  EXPECT_EQ(g.opsOf("text").at(0).style, (platform::TextStyle{"Helvetica", 20, false, true, false}));
  EXPECT_EQ(g.textStyle(), (platform::TextStyle{"Helvetica", 20, true, false, false}));
}

TEST_F(StringTest, EmptyTextKeepsItsBox) {
  Objet_String t = sample();
  t.Texte.clear();
  t.Rempli = true;
  // With no text, the box still comes from the points, and the anchor is the baseline middle (130,
  // 59) with no offset.
  t.Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.ops[0].points, (std::vector<GPoint>{{100, 50}, {160, 50}, {160, 62}, {100, 62}}));
  EXPECT_EQ(g.ops[2].args, (std::vector<double>{130, 59, 0}));
}

TEST_F(StringTest, PaletteIndexOutsideGoesToTheCrashHandler) {
  Objet_String t = sample();
  t.Rempli = true;
  t.CLine = 300;
  // The out-of-range index is reached after the fill and outline are recorded, so both ops remain,
  // and the crash handler receives the exception type and where it arose.
  t.Dessine(g, 0, 0, 2);
  EXPECT_TRUE(crashed("OutOfBoundsException", "Objet_String:Dessine"));
  EXPECT_EQ(g.ops.size(), 2u);  // the box drawn before the error stays
}

}  // namespace
