/*
 * Checks the style records: their start values, the argument order of Affecte, the tab-separated
 * one-line text form, the TropPetit test of TPointille, and the stream form of TTexture, whose
 * first value is the index of the last segment.
 */
#include "drawing/model/styles.hpp"

#include <limits>

#include "support/headless_test.hpp"

namespace {

TEST(TPointille, NewPatternIsZeroTooSmallEverywhereAndFourZeros) {
  TPointille p;
  EXPECT_EQ(p, (TPointille{0, 0, 0, 0}));
  for (double zoom : {0.0, 0.5, 1.0, 100.0}) EXPECT_TRUE(p.TropPetit(zoom)) << zoom;
  EXPECT_EQ(p.Fichier_Texte(), "0\t0\t0\t0");
}

TEST(TPointille, TropPetitLooksOnlyAtTheGapsWithStrictComparisons) {
  // TropPetit is true only when every gap (the second and fourth values) times the zoom is below
  // one pixel; the dashes play no part. For example, gaps 2 and 0 at zoom 0.5 give 1 and 0, and 1
  // is not below one, so the result is false. NaN fails every comparison, which also gives false.
  const struct {
    TPointille p;
    double zoom;
    bool tooSmall;
  } cases[] = {
      {{10, 2, 0, 0}, 0.5, false},                               // the gap is exactly one pixel
      {{10, 2, 0, 0}, 0.4, true},   {{40, 0.5, 0, 0}, 1, true},  // dashes do not count
      {{0.5, 40, 0, 0}, 1, false},  {{30, 15, 5, 15}, 0, true},  // zoom 0: every pattern
      {{30, 0.5, 5, 1}, 1, false},                               // second gap exactly one pixel
      {{30, 0.5, 5, 0.9}, 1, true}, {{30, 15, 5, 15}, std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.p.TropPetit(c.zoom), c.tooSmall) << c.p.Fichier_Texte() << " @" << c.zoom;
}

TEST(TPointille, AffecteAndOneLineForm) {
  TPointille p;
  p.Affecte(30, 15, 5.5, -1);
  EXPECT_EQ(p, (TPointille{30, 15, 5.5, -1}));
  EXPECT_EQ(p.Fichier_Texte(), "30\t15\t5.5\t-1");
}

TEST(TFleche, ConstructorAffecteAndOneLineForm) {
  TFleche f;
  EXPECT_EQ(f.Type, 11);
  EXPECT_EQ(f.Angle, 45.0);
  EXPECT_EQ(f.Longueur, 3);
  EXPECT_FALSE(f.A_gauche);
  EXPECT_FALSE(f.A_droite);
  f.A_gauche = true;
  // Affecte takes the length before the angle, unlike the brace order Type, Angle, Longueur; the
  // text form follows Affecte's order.
  f.Affecte(3, 6, -45);
  EXPECT_EQ(f.Type, 3);
  EXPECT_EQ(f.Longueur, 6);
  EXPECT_EQ(f.Angle, -45.0);
  EXPECT_TRUE(f.A_gauche);  // flags keep their values
  EXPECT_FALSE(f.A_droite);
  EXPECT_EQ(f.Fichier_Texte(), "3\t6\t-45");
}

class THachureTest : public HeadlessTest {};

TEST_F(THachureTest, AffecteTakesSpace2BeforeTheFlag) {
  THachure h;
  EXPECT_EQ(h, (THachure{0, 0, false, 0}));
  // The arguments are angle, first space, second space and flag, and the text form writes the flag
  // as 1 or 0.
  h.Affecte(45, 10, 0, true);
  EXPECT_EQ(h.Angle, 45);
  EXPECT_EQ(h.Space1, 10);
  EXPECT_EQ(h.Space2, 0);
  EXPECT_TRUE(h.Fl_double);
  EXPECT_EQ(h.Fichier_Texte(), "45\t10\t0\t1");
  h.Affecte(22.5, 15, 5, false);
  EXPECT_EQ(h.Fichier_Texte(), "22.5\t15\t5\t0");
}

class TTextureTest : public HeadlessTest {};

TEST_F(TTextureTest, NewTileAndItsStreamForm) {
  TTexture t;
  EXPECT_EQ(t.Pasdeduplication, (Point{0, 0}));
  EXPECT_TRUE(t.TabLines.empty());
  t.Pasdeduplication = {4, 8.5};
  platform::TextOutputStream s;
  t.Fichier_Texte(s);
  // An empty tile writes last index -1, then the two step values.
  EXPECT_EQ(s.text(), "-1\n4\n8.5\n");
}

TEST_F(TTextureTest, NewLineAppendsInCallOrderEvenWhenEqual) {
  TTexture t;
  t.New_Line(0, 2.5, 2.5, 0);
  t.New_Line(0, 2.5, 2.5, 0);
  ASSERT_EQ(t.TabLines.size(), 2u);
  EXPECT_EQ(t.TabLines[0], (TLine{{0, 2.5}, {2.5, 0}}));
  EXPECT_EQ(t.TabLines[1], t.TabLines[0]);
  // The line ending is set when the stream is constructed.
  platform::TextOutputStream s("\r");
  t.Fichier_Texte(s);
  EXPECT_EQ(s.text(), "1\r0\r0\r0\r2.5\r2.5\r0\r0\r2.5\r2.5\r0\r");  // 3 + 4 × 2 lines
  EXPECT_TRUE(hb->messageBoxes.empty());
}

}  // namespace
