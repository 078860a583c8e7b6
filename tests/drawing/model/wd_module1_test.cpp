/*
 * Tests the WDModule1 settings: their start values, the 256-colour standard palette and its
 * bounds-checked lookup, and the active-document pointer. It also covers the segment buffer, kept
 * as two parallel coordinate lists, and the built-in defaults set by Init_Defauts_PLDRX. The
 * palette has fixed colours at entries 0 to 9, 24 hue groups of ten entries from 10 to 249, and
 * greys from 250 up to white at 255.
 */
#include "drawing/model/wd_module1.hpp"

#include "drawing/model/error_crash.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "support/program_test.hpp"

namespace {

// Any document will do: the settings keep only its address.
struct Document : DrawingDocumentBase {};

using platform::Color;

class WDModule1Test : public testsupport::ProgramTest {};

TEST_F(WDModule1Test, StartValuesBeforeTheDefaults) {
  // Read before any palette or defaults call: a palette holding only black, empty buffers and zero
  // values.
  const WDModule1State& m = WDModule1();
  ASSERT_EQ(m.mColors.size(), 1u);
  EXPECT_EQ(m.mColors[0], (Color{0, 0, 0}));
  EXPECT_TRUE(m.GTabx.empty());
  EXPECT_TRUE(m.GTaby.empty());
  EXPECT_EQ(m.Activ_FDessin, nullptr);
  EXPECT_EQ(m.rex, 0);
  EXPECT_EQ(m.G_Echelle, 0);
  EXPECT_TRUE(m.Tab_ConstrainAngle.empty());
  EXPECT_FALSE(m.Cote_Flag_nozero);
}

TEST_F(WDModule1Test, PaletteHasTheFixedGreyAndHueEntries) {
  WDModule1().SetPalStandart();
  const auto& c = WDModule1().mColors;
  ASSERT_EQ(c.size(), 256u);
  const struct {
    int entry;
    Color color;
  } fixed[] = {
      {0, {255, 255, 255}},
      {1, {255, 0, 0}},
      {2, {255, 255, 0}},
      {3, {0, 255, 0}},
      {4, {0, 255, 255}},
      {5, {0, 0, 255}},
      {6, {255, 0, 255}},
      {7, {0, 0, 0}},
      {8, {152, 152, 152}},
      {9, {192, 192, 192}},
      {250, {84, 84, 84}},
      {251, {118, 118, 118}},
      {252, {152, 152, 152}},
      {253, {187, 187, 187}},
      {254, {221, 221, 221}},
      {255, {255, 255, 255}},
      // The halfway cases: 127.5 goes to 128 and 76.5 to 76.
      {14, {128, 0, 0}},
      {16, {76, 0, 0}},
      {30, {255, 128, 0}},
      {36, {76, 38, 0}},
  };
  for (const auto& f : fixed) EXPECT_EQ(c[static_cast<std::size_t>(f.entry)], f.color) << f.entry;
  // Entry 7 is the only black one; entries 1 to 6 equal the first entry of
  // the groups at 0, 60, 120, 180, 240 and 300 degrees.
  for (int i = 0; i < 256; ++i) {
    if (i == 7) continue;
    EXPECT_NE(c[static_cast<std::size_t>(i)], (Color{0, 0, 0})) << i;
  }
  // Entry i matches entry 10 + 40(i - 1); for i = 3 that is entry 90, which is (0, 255, 0).
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(10 + 40 * (i - 1))]);
}

TEST_F(WDModule1Test, PaletteRowsOfTheHueGroups) {
  WDModule1().SetPalStandart();
  const auto& c = WDModule1().mColors;
  // Rows of groups 0, 1, 5, 12 and 23: entries 10k+10 to 10k+19.
  const struct {
    int group;
    Color row[10];
  } rows[] = {
      {0,
       {{255, 0, 0},
        {255, 128, 128},
        {166, 0, 0},
        {166, 83, 83},
        {128, 0, 0},
        {128, 64, 64},
        {76, 0, 0},
        {76, 38, 38},
        {38, 0, 0},
        {38, 19, 19}}},
      {1,
       {{255, 64, 0},
        {255, 159, 128},
        {166, 41, 0},
        {166, 104, 83},
        {128, 32, 0},
        {128, 80, 64},
        {76, 19, 0},
        {76, 48, 38},
        {38, 10, 0},
        {38, 24, 19}}},
      {5,
       {{191, 255, 0},
        {223, 255, 128},
        {124, 166, 0},
        {145, 166, 83},
        {96, 128, 0},
        {112, 128, 64},
        {57, 76, 0},
        {67, 76, 38},
        {29, 38, 0},
        {33, 38, 19}}},
      {12,
       {{0, 255, 255},
        {128, 255, 255},
        {0, 166, 166},
        {83, 166, 166},
        {0, 128, 128},
        {64, 128, 128},
        {0, 76, 76},
        {38, 76, 76},
        {0, 38, 38},
        {19, 38, 38}}},
      {23,
       {{255, 0, 64},
        {255, 128, 159},
        {166, 0, 41},
        {166, 83, 104},
        {128, 0, 32},
        {128, 64, 80},
        {76, 0, 19},
        {76, 38, 48},
        {38, 0, 10},
        {38, 19, 24}}},
  };
  // Group g fills entries 10 + 10g to 19 + 10g. Even offsets hold the hue at falling brightness,
  // and each odd offset holds a paler form of the entry before it.
  for (const auto& r : rows)
    for (int j = 0; j < 10; ++j)
      EXPECT_EQ(c[static_cast<std::size_t>(10 + 10 * r.group + j)], r.row[j]) << r.group << "/" << j;
  const Color firsts[24] = {{255, 0, 0},   {255, 64, 0},  {255, 128, 0}, {255, 191, 0}, {255, 255, 0}, {191, 255, 0},
                            {128, 255, 0}, {64, 255, 0},  {0, 255, 0},   {0, 255, 64},  {0, 255, 128}, {0, 255, 191},
                            {0, 255, 255}, {0, 191, 255}, {0, 128, 255}, {0, 64, 255},  {0, 0, 255},   {64, 0, 255},
                            {128, 0, 255}, {191, 0, 255}, {255, 0, 255}, {255, 0, 191}, {255, 0, 128}, {255, 0, 64}};
  for (int k = 0; k < 24; ++k) EXPECT_EQ(c[static_cast<std::size_t>(10 + 10 * k)], firsts[k]) << k;
}

TEST_F(WDModule1Test, SecondPaletteCallGivesTheSameEntries) {
  // Rebuilding replaces the entries rather than appending, so the palette stays the same size.
  WDModule1().SetPalStandart();
  auto first = WDModule1().mColors;
  WDModule1().SetPalStandart();
  EXPECT_EQ(WDModule1().mColors, first);
}

TEST_F(WDModule1Test, PaletteColorOutsideThePaletteIsAnOutOfBoundsError) {
  // Before SetPalStandart the palette holds only black, so index 1 is already out of range.
  EXPECT_EQ(PaletteColor(0), (Color{0, 0, 0}));
  EXPECT_THROW(PaletteColor(1), Error_Crash::OutOfBoundsException);
  WDModule1().SetPalStandart();
  EXPECT_EQ(PaletteColor(255), (Color{255, 255, 255}));
  // After SetPalStandart, indices 0 to 255 are valid, while 256 and -1 throw.
  EXPECT_THROW(PaletteColor(256), Error_Crash::OutOfBoundsException);
  EXPECT_THROW(PaletteColor(-1), Error_Crash::OutOfBoundsException);
}

TEST_F(WDModule1Test, ClosingAReplacedDocumentKeepsTheActiveOne) {
  Document first, second;
  setActiveDocument(first);
  setActiveDocument(second);
  // Releasing a document that is not the active one leaves the pointer alone; releasing the active
  // one clears it.
  releaseActiveDocument(first);
  EXPECT_EQ(WDModule1().Activ_FDessin, &second);
  releaseActiveDocument(second);
  EXPECT_EQ(WDModule1().Activ_FDessin, nullptr);
  setActiveDocument(first);
  EXPECT_EQ(WDModule1().Activ_FDessin, &first);
}

TEST_F(WDModule1Test, SegmentBufferStepsKeepBothListsInStep) {
  // Each segment adds its two x values to GTabx and its two y values to GTaby, so both lists grow
  // by two.
  appendBufferSegment(0, 1, 2, 3);
  appendBufferSegment(4, 5, 6, 7);
  appendBufferSegment(8, 9, 10, 11);
  EXPECT_EQ(WDModule1().GTabx, (std::vector<double>{0, 2, 4, 6, 8, 10}));
  EXPECT_EQ(WDModule1().GTaby, (std::vector<double>{1, 3, 5, 7, 9, 11}));
  // Walk from the last segment down, removing the middle one.
  std::vector<double> ends;
  // n walks the odd indices, one per segment end, from the last one down. Removing segment n drops
  // entries n - 1 and n, and walking downward keeps the indices still to visit valid. Here n = 3
  // removes the values 4 and 6.
  for (std::int64_t n = static_cast<std::int64_t>(WDModule1().GTabx.size()) - 1; n >= 1; n -= 2) {
    ends.push_back(WDModule1().GTabx[static_cast<std::size_t>(n)]);
    if (n == 3) removeBufferSegment(n);
  }
  EXPECT_EQ(ends, (std::vector<double>{10, 6, 2}));
  EXPECT_EQ(WDModule1().GTabx, (std::vector<double>{0, 2, 8, 10}));
  EXPECT_EQ(WDModule1().GTaby, (std::vector<double>{1, 3, 9, 11}));
  // With four entries left, n = 4 is past the end and n = 0 has no entry before it.
  EXPECT_THROW(removeBufferSegment(4), Error_Crash::OutOfBoundsException);
  EXPECT_THROW(removeBufferSegment(0), Error_Crash::OutOfBoundsException);
}

TEST_F(WDModule1Test, TakingTheBufferNeedsAWholeSegmentAndAlwaysEmptiesIt) {
  std::vector<double> xs, ys;
  WDModule1().GTabx = {5};
  WDModule1().GTaby = {6};
  // A lone point is not a whole segment, so the call returns false and the outputs stay empty, yet
  // the buffer is emptied anyway.
  EXPECT_FALSE(takeSegmentBuffer(xs, ys));
  EXPECT_TRUE(xs.empty());
  EXPECT_TRUE(WDModule1().GTabx.empty());
  EXPECT_TRUE(WDModule1().GTaby.empty());
  appendBufferSegment(1, 2, 3, 4);
  // With a whole segment, the contents move to the outputs and the buffer is left empty.
  EXPECT_TRUE(takeSegmentBuffer(xs, ys));
  EXPECT_EQ(xs, (std::vector<double>{1, 3}));
  EXPECT_EQ(ys, (std::vector<double>{2, 4}));
  EXPECT_TRUE(WDModule1().GTabx.empty());
}

// ---- built-in defaults ----

TEST_F(WDModule1Test, DefaultsSetEverySettingButNozero) {
  Init_Defauts_PLDRX();
  const WDModule1State& m = WDModule1();
  EXPECT_EQ(m.mColors.size(), 256u);
  EXPECT_EQ(m.Cote_L1, 5);
  EXPECT_EQ(m.Cote_L2, 15);
  EXPECT_EQ(m.Cote_L3, 0);
  EXPECT_TRUE(m.Cote_L2Fixed);
  EXPECT_FALSE(m.Cote_AfficheU);
  EXPECT_EQ(m.Cote_Unite, 1.0);
  EXPECT_EQ(m.Cote_Nb_virgule, 4);
  EXPECT_EQ(m.Cote_Frac_Denominator, 64);
  EXPECT_EQ(m.Cote_TextFont, "Helvetica");
  EXPECT_EQ(m.Cote_TextSize, 10);
  EXPECT_EQ(m.Cote_LineSize, 0.25);
  EXPECT_EQ(m.Cote_Tolerance, 0);
  EXPECT_EQ(m.Cote_Tolerance_String1, "");
  EXPECT_TRUE(m.Cote_Flag_Tournetexte);
  // The defaults do not set this flag, so it keeps its start value.
  EXPECT_FALSE(m.Cote_Flag_nozero);
  EXPECT_EQ(m.G_Pas_Grille, 2.8346457);
  // The stored grid step is this literal, not the quotient 72 / 25.4, which differs in later
  // digits, so comparisons must use the literal.
  EXPECT_NE(m.G_Pas_Grille, 72 / 25.4);
  EXPECT_EQ(m.G_Echelle, 50.0);
  EXPECT_EQ(m.G_Unite, 1.0);
  EXPECT_EQ(m.G_Unite_Angle, 2.0);
  EXPECT_EQ(m.G_Nb_virgule, 4);
  EXPECT_EQ(m.G_Frac_Denominator, 64);
  EXPECT_FALSE(m.G_Fl_Affiche_Unite);
  EXPECT_TRUE(m.G_Fl_DessinePage);
  EXPECT_FALSE(m.G_RoundPen);
  EXPECT_EQ(m.PTTA_LineSize, 0.25);
  EXPECT_EQ(m.PTTA_Type, 1);
  EXPECT_EQ(m.PTTA_TextFont, "Helvetica");
  EXPECT_EQ(m.PTTA_TextSize, 12);
  EXPECT_EQ(m.Epaisseur_Hachure, 0.25);
  EXPECT_EQ(m.Tab_ConstrainAngle, (std::vector<double>{0.0, 45.0, 90.0, 135.0}));
}

TEST_F(WDModule1Test, DefaultArrowStyles) {
  Init_Defauts_PLDRX();
  const WDModule1State& m = WDModule1();
  EXPECT_EQ(m.DFleche, (TFleche{11, 45.0, 3, false, false}));
  EXPECT_EQ(m.Cote_Fleche, (TFleche{11, 45.0, 3, true, true}));
  EXPECT_EQ(m.PTTA_Fleche, (TFleche{2, 45.0, 3, false, false}));
  // Three-value braces leave both side flags false.
  const TFleche arrows[10] = {{1, 0.0, 2},  {1, 3.0, 3},  {11, 0.0, 2},  {11, 0.0, 3},  {2, 25.0, 8},
                              {2, 45.0, 8}, {2, 15.0, 6}, {12, 25.0, 8}, {12, 45.0, 8}, {3, -45.0, 6}};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(m.Tab_Fleche[static_cast<std::size_t>(i)], arrows[i]) << i;
}

TEST_F(WDModule1Test, DefaultDashAndHatchLibraries) {
  Init_Defauts_PLDRX();
  const WDModule1State& m = WDModule1();
  const TPointille dashes[10] = {{30, 15, 5, 15}, {40, 5, 5, 5},  {40, 10, 1, 10}, {40, 40, 0, 0}, {40, 20, 0, 0},
                                 {20, 20, 0, 0},  {10, 10, 0, 0}, {5, 5, 0, 0},    {2, 3, 0, 0},   {1, 20, 0, 0}};
  const THachure hatches[10] = {{45, 10, false, 0},  {45, 10, true, 0},  {45, 15, false, 5}, {45, 15, true, 0},
                                {0, 10, false, 0},   {0, 10, true, 4},   {90, 10, false, 0}, {22.5, 10, false, 0},
                                {22.5, 10, true, 0}, {22.5, 15, true, 0}};
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(m.Tab_Pointille[i], dashes[i]) << i;
    EXPECT_EQ(m.Tab_Hachure[i], hatches[i]) << i;
  }
}

TEST_F(WDModule1Test, DefaultTextureTiles) {
  Init_Defauts_PLDRX();
  const WDModule1State& m = WDModule1();
  // Segment counts per tile, summing to 145.
  const std::size_t counts[10] = {1, 2, 4, 9, 4, 4, 8, 8, 10, 95};
  const Point steps[10] = {{4, 4}, {8, 8}, {8, 8}, {8, 8}, {12, 8}, {8, 8}, {16, 12}, {8, 8}, {16, 16}, {30, 30}};
  std::size_t total = 0;
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(m.Tab_Textures[i].TabLines.size(), counts[i]) << i;
    EXPECT_EQ(m.Tab_Textures[i].Pasdeduplication, steps[i]) << i;
    total += m.Tab_Textures[i].TabLines.size();
  }
  EXPECT_EQ(total, 145u);
  EXPECT_EQ(m.Tab_Textures[0].TabLines[0], (TLine{{2, 2}, {2.5, 2.5}}));
  // Tile 3 starts with the chain (4, 4) (4, 6) (2, 8).
  EXPECT_EQ(m.Tab_Textures[3].TabLines[0], (TLine{{4, 4}, {4, 6}}));
  EXPECT_EQ(m.Tab_Textures[3].TabLines[1], (TLine{{4, 6}, {2, 8}}));
  EXPECT_EQ(m.Tab_Textures[9].TabLines.back(), (TLine{{24, 29}, {24.3, 30}}));
}

TEST_F(WDModule1Test, PebbleTileIsSeamless) {
  Init_Defauts_PLDRX();
  const TTexture& t = WDModule1().Tab_Textures[9];
  // True when some segment starts or ends exactly at (x, y). The comparison is exact, so the
  // expected values must match the stored literals.
  auto endsOn = [&](double x, double y) {
    for (const TLine& l : t.TabLines)
      if (l.Pt1 == Point{x, y} || l.Pt2 == Point{x, y}) return true;
    return false;
  };
  // Each point where lines meet the left edge has a partner at the same height on the right edge,
  // 30 away, which is the tile's step, so repeated tiles join. The next loop does the same for the
  // top and bottom edges.
  for (double y : {4.6, 8.3, 22.3, 27.6}) {
    EXPECT_TRUE(endsOn(0, y)) << y;
    EXPECT_TRUE(endsOn(30, y)) << y;
  }
  for (double x : {6.3, 11.8, 17.8, 24.3}) {
    EXPECT_TRUE(endsOn(x, 0)) << x;
    EXPECT_TRUE(endsOn(x, 30)) << x;
  }
}

}  // namespace
