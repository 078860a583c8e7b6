// The schedule's drawing routines: the header block and the grid on the
// page, the bar line, the bar sketches and their dimension texts, the marks
// and the cursor advance, the closing block and the numbered mark box.
#include <string>
#include <vector>

#include "output/sheet_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using Segments = std::vector<DrawnSegment>;

// The schedule cursor placed at (xo, yo) for a sketch test.
void placeCursor(double xo, double yo) {
  SubDessin().xo = xo;
  SubDessin().yo = yo;
}

std::vector<std::string> textsOnly(const std::vector<DrawnText>& drawn) {
  std::vector<std::string> out;
  for (const DrawnText& t : drawn) out.push_back(t.text);
  return out;
}

}  // namespace

TEST_F(SheetTest, HeaderBlockIsCentredOnTheLetterPageAboveTheFirstRow) {
  Nomenclature_Entete("Les Tilleuls", "42", "Bâtiment B", "Semelle n° : ", "S1");
  EXPECT_EQ(SubDessin().xo, 55);
  EXPECT_EQ(SubDessin().yo, 50);
  EXPECT_EQ(SubDessin().dx, 232);
  EXPECT_EQ(SubDessin().dy, 20);
  const std::vector<DrawnText> t = texts();
  ASSERT_EQ(t.size(), 4u);
  const struct {
    const char* text;
    double x, y;
  } expected[] = {
      {"Chantier : Les Tilleuls", 61, 26}, {"N° : 42", 291, 26}, {"Bâtiment B", 61, 46}, {"Semelle n° : S1", 291, 46}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(t[i].text, expected[i].text);
    EXPECT_EQ(t[i].x, expected[i].x);
    EXPECT_EQ(t[i].y, expected[i].y);
    EXPECT_EQ(t[i].size, 12);
    EXPECT_FALSE(t[i].bold);
  }
  EXPECT_EQ(rects(), (Segments{{55, 11, 519, 50, 0.35}}));
  EXPECT_EQ(lines(), (Segments{{287, 11, 287, 50, 0.35}, {55, 31, 518, 31, 0.35}}));
}

TEST_F(SheetTest, HeaderFollowsThePageWidthAsOriented) {
  const struct {
    double paperWidth, paperHeight;
    bool landscape;
    double xo;
  } cases[] = {
      {612, 792, false, 55},                          // Letter: Floor(288) - 233, 18-point margins
      {612, 792, true, 145},                          // Letter across: Floor(378) - 233
      {210 / 25.4 * 72, 297 / 25.4 * 72, false, 46},  // A4: Floor(279.6...) - 233
  };
  for (const auto& c : cases) {
    Module1().MyPSetup.paperWidth = c.paperWidth;
    Module1().MyPSetup.paperHeight = c.paperHeight;
    Module1().MyPSetup.landscape = c.landscape;
    Nomenclature_Entete("", "", "", "", "");
    EXPECT_EQ(SubDessin().xo, c.xo) << c.paperWidth << (c.landscape ? " landscape" : "");
  }
}

TEST_F(SheetTest, FirstRowHoldsTwoCellsAcrossTheHeaderWidth) {
  Nomenclature_Entete("", "", "", "", "");
  const std::int64_t from = count() + 1;
  SubDessin().nbb = 1;
  Nomenclature_DesRect(FoundationKind::Isolated);
  Nomenclature_DesRect(FoundationKind::Isolated);
  // The row frame, drawn with the left cell, encloses both: 55-287, 287-519.
  EXPECT_EQ(rects(from), (Segments{{55, 50, 519, 70, 0.35}}));
  EXPECT_EQ(lines(from), (Segments{{79, 50, 79, 70, 0.35}, {287, 50, 287, 70, 0.35}, {311, 50, 311, 70, 0.35}}));
  const std::vector<DrawnText> marks = texts(from);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].text, "1");
  EXPECT_EQ(marks[0].x, 58);
  EXPECT_EQ(marks[1].text, "2");
  EXPECT_EQ(marks[1].x, 290);
  EXPECT_EQ(marks[1].y, 65);
  EXPECT_TRUE(marks[0].bold && marks[1].bold);
  EXPECT_EQ(SubDessin().xo, 55);  // the next row
  EXPECT_EQ(SubDessin().yo, 70);
  EXPECT_EQ(SubDessin().nbb, 3);
}

TEST_F(SheetTest, ClosingBlockCompletesTheGridThenWritesMassVolumeAndScale) {
  const struct {
    int cells;
    std::vector<std::string> emptyMarks;
    double massY;
  } cases[] = {{2, {"3", "4"}, 105}, {3, {"4", "5", "6"}, 125}, {4, {"5", "6"}, 125}, {5, {"6", "7", "8"}, 145}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells);
    newDocument();
    Nomenclature_Entete("", "", "", "", "");
    SubDessin().nbb = 1;
    for (int i = 0; i < c.cells; ++i) Nomenclature_DesRect(FoundationKind::Isolated);
    const std::int64_t from = count() + 1;
    Nomenclature_PoidsVolume(38.2648, 2, 5, FoundationKind::Isolated);
    const std::vector<DrawnText> t = texts(from);
    ASSERT_EQ(t.size(), c.emptyMarks.size() + 3);
    for (std::size_t i = 0; i < c.emptyMarks.size(); ++i) EXPECT_EQ(t[i].text, c.emptyMarks[i]);
    const DrawnText& mass = t[t.size() - 3];
    const DrawnText& volume = t[t.size() - 2];
    const DrawnText& scale = t[t.size() - 1];
    EXPECT_EQ(mass.text, "Masse aciers 38.26 kg");
    EXPECT_EQ(mass.x, 55);
    EXPECT_EQ(mass.y, c.massY);
    EXPECT_EQ(volume.text, "Volume béton 2.00 m3");
    EXPECT_EQ(volume.x, 295);
    EXPECT_EQ(volume.y, c.massY);
    EXPECT_EQ(scale.text, "Ech. coupe: 5 cm/m");
    EXPECT_EQ(scale.x, 55);
    EXPECT_EQ(scale.y, c.massY + 20);
    EXPECT_EQ(SubDessin().yo, c.massY + 20);  // the baseline of the scale line
    EXPECT_EQ(SubDessin().xo, 55);
  }
}

TEST_F(SheetTest, BarLineReadsAcrossTheCell) {
  placeCursor(73, 50);
  Nomenclature("12", "14", "2.35");
  const std::vector<DrawnText> t = texts();
  EXPECT_EQ(textsOnly(t), (std::vector<std::string>{"HA", "12", "14", "x", "2.35"}));
  EXPECT_EQ(t[0].x, 73 + 54);
  EXPECT_DOUBLE_EQ(t[1].right, 73 + 50);  // the count ends at 50
  EXPECT_DOUBLE_EQ(t[2].right, 73 + 88);  // the diameter ends at 88
  EXPECT_EQ(t[3].x, 73 + 92);
  // The "x", 7.2 points wide in the test metrics (6 in Helvetica), would
  // come within 2.5 points of the length at 100: the length follows it at
  // 92 + 7.2 + 2.5.
  EXPECT_NEAR(t[4].x, 73 + 101.7, testsupport::kRoundingTolerance);
  for (const DrawnText& each : t) {
    EXPECT_EQ(each.y, 65);
    EXPECT_EQ(each.size, 12);
  }
}

// A text that would come within 2.5 points of the one before it (the count
// within 2 of the mark's column line at 24) moves right until it is that far
// off, and those after it as far as they must, the length too. With the
// test metrics every character is 7.2 points wide at size 12: "HA" from 54
// ends at 68.4 and "x" is as wide as a figure, so that the length always
// follows the "x" 2.5 points after it.
TEST_F(SheetTest, BarLineWordsKeepApart) {
  const struct {
    const char* count;
    const char* diameter;
    double countEnd, haStart, diameterEnd, xStart, lengthStart;
  } cases[] = {
      // Two figures each: the places as laid out, but for the length.
      {"12", "14", 50, 54, 88, 92, 101.7},
      // A count of layers, 28.8 wide, would reach the column line: it ends
      // at 24 + 2 + 28.8 and "HA" and the diameter follow, 2.5 apart.
      {"2x12", "14", 54.8, 57.3, 57.3 + 14.4 + 2.5 + 14.4, 92, 101.7},
      // A diameter of three figures would come 0.1 from "HA": it ends at
      // 68.4 + 2.5 + 21.6, "x" 2.5 further, the length 2.5 after the "x".
      {"12", "125", 50, 54, 92.5, 95, 95 + 7.2 + 2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " HA " + c.diameter);
    newDocument();
    placeCursor(73, 50);
    Nomenclature(c.count, c.diameter, "2.35");
    const std::vector<DrawnText> t = texts();
    ASSERT_EQ(textsOnly(t), (std::vector<std::string>{"HA", c.count, c.diameter, "x", "2.35"}));
    EXPECT_NEAR(t[0].x, 73 + c.haStart, testsupport::kRoundingTolerance);
    EXPECT_NEAR(t[1].right, 73 + c.countEnd, testsupport::kRoundingTolerance);
    EXPECT_NEAR(t[2].right, 73 + c.diameterEnd, testsupport::kRoundingTolerance);
    EXPECT_NEAR(t[3].x, 73 + c.xStart, testsupport::kRoundingTolerance);
    EXPECT_NEAR(t[4].x, 73 + c.lengthStart, testsupport::kRoundingTolerance);
    for (const DrawnText& each : t) EXPECT_EQ(each.size, 12);
  }
}

// The length keeps 2.5 points from the sketch of its cell, a straight bar
// from 150 or a U or frame from 156: a long length takes the largest
// smaller size that keeps it there, a short one keeps size 12. With the
// test metrics the length starts at 101.7 and every character is 0.6 of
// the size wide: "variables" is 64.8 at 12, 48.6 at 9, 43.2 at 8.
TEST_F(SheetTest, BarLineLengthKeepsClearOfTheSketch) {
  const struct {
    const char* length;
    double sketchLeft;
    std::int64_t size;
  } cases[] = {
      {"variables", kShapeSketchLeft, 9},
      {"variables", kBarSketchLeft, 8},
      {"2.35", kBarSketchLeft, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " before " + std::to_string(c.sketchLeft));
    newDocument();
    placeCursor(73, 50);
    Nomenclature("33", "8", c.length, c.sketchLeft);
    const DrawnText length = texts().at(4);
    EXPECT_EQ(length.text, c.length);
    EXPECT_NEAR(length.x, 73 + 101.7, testsupport::kRoundingTolerance);
    EXPECT_EQ(length.y, 65);
    EXPECT_EQ(length.size, c.size);
    EXPECT_LE(length.right, 73 + c.sketchLeft - 2.5);
  }
}

TEST_F(SheetTest, StraightOrHookedBarSketch) {
  const struct {
    double straight, hook;
    bool bothEnds;
    std::vector<std::string> texts;
    Segments lines;
  } cases[] = {
      {192, 18, true, {"192", "18"}, {{150, 13, 205, 13, 0.75}, {205, 13, 198, 6, 0.75}, {150, 13, 156, 6, 0.75}}},
      {105, 10, false, {"105", "10"}, {{150, 13, 205, 13, 0.75}, {205, 13, 198, 6, 0.75}}},
      {192, 0, true, {"Droites", ""}, {}},
      {192, -3, false, {"Droites", ""}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hook);
    newDocument();
    placeCursor(0, 0);
    Nomenclature_DessinAcier(c.straight, c.hook, c.bothEnds);
    const std::vector<DrawnText> t = texts();
    EXPECT_EQ(textsOnly(t), c.texts);
    EXPECT_EQ(lines(), c.lines);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].size, 10);
    EXPECT_EQ(t[0].x, c.hook > 0 ? 165 : 160);
    EXPECT_EQ(t[0].y, c.hook > 0 ? 12 : 15);
    EXPECT_EQ(t[1].x, 210);
  }
}

TEST_F(SheetTest, USketchesShowWidthAndLegsInCentimetres) {
  const struct {
    const char* name;
    double width, leg;
    bool leftLeg, hooked, openTop;
    std::vector<std::string> texts;
    Segments lines;
  } cases[] = {
      {"U",
       0.5,
       0.4,
       true,
       false,
       true,
       {"50", "40"},
       {{156, 17, 194, 17, 0.75}, {194, 3, 194, 17, 0.75}, {156, 3, 156, 17, 0.75}}},
      {"inverted U of variable width",
       0,
       0.35,
       true,
       false,
       false,
       {"var.", "35"},
       {{156, 3, 194, 3, 0.75}, {194, 3, 194, 17, 0.75}, {156, 3, 156, 17, 0.75}}},
      {"hooked U",
       0.25,
       1.05,
       true,
       true,
       true,
       {"25", "105"},
       {{156, 17, 194, 17, 0.75},
        {194, 3, 194, 17, 0.75},
        {190, 7, 194, 3, 0.75},
        {156, 3, 156, 17, 0.75},
        {156, 3, 160, 7, 0.75}}},
      {"hooked L",
       0.6,
       1.2,
       false,
       true,
       true,
       {"60", "120"},
       {{156, 17, 194, 17, 0.75}, {194, 3, 194, 17, 0.75}, {190, 7, 194, 3, 0.75}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    placeCursor(0, 0);
    Nomenclature_DessinU(c.width, c.leg, c.leftLeg, c.hooked, c.openTop);
    const std::vector<DrawnText> t = texts();
    EXPECT_EQ(textsOnly(t), c.texts);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].x, 165);
    EXPECT_EQ(t[1].x, 200);
    EXPECT_EQ(lines(), c.lines);
  }
}

TEST_F(SheetTest, FrameShowsTheLargerSideInsideWhateverTheOrder) {
  for (auto sides : {std::pair{0.3, 0.8}, std::pair{0.8, 0.3}}) {
    newDocument();
    placeCursor(10, 20);
    Nomenclature_Cadre(sides.first, sides.second);
    const std::vector<DrawnText> t = texts();
    ASSERT_EQ(textsOnly(t), (std::vector<std::string>{"80", "30"}));
    EXPECT_EQ(t[0].x, 175);
    EXPECT_EQ(t[1].x, 210);
    EXPECT_EQ(t[1].y, 35);
    EXPECT_EQ(lines(), (Segments{{170, 27, 166, 23, 0.75}}));
    EXPECT_EQ(rects(), (Segments{{166, 23, 204, 37, 0.75}}));
  }
}

TEST_F(SheetTest, PinSketch) {
  placeCursor(0, 0);
  Nomenclature_Epingle(30);
  EXPECT_EQ(textsOnly(texts()), (std::vector<std::string>{"30", ""}));
  EXPECT_EQ(lines(), (Segments{{155, 13, 151, 17, 0.75}, {151, 17, 189, 17, 0.75}, {189, 17, 185, 13, 0.75}}));
}

TEST_F(SheetTest, NumberedMarkBox) {
  Numerote(3, 100, 200);
  const std::vector<DrawnText> t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "3");
  EXPECT_EQ(t[0].x, 103);
  EXPECT_EQ(t[0].y, 206);
  EXPECT_FALSE(t[0].bold);
  EXPECT_EQ(rects(), (Segments{{100, 194, 114, 208, 0.35}}));
}

// The condensed-drawing flag moves a footing's marks down one row less a
// point with no frame; a pile cap keeps the grid whatever the flag.
TEST_F(SheetTest, CondensedFlagMovesFootingMarksDownWithoutFrames) {
  Module1().Fl_Dessin_Cond = true;
  for (FoundationKind kind : {FoundationKind::Isolated, FoundationKind::Strip, FoundationKind::TwoPiles}) {
    newDocument();
    Nomenclature_Entete("", "", "", "", "");
    SubDessin().nbb = 1;
    const std::int64_t from = count() + 1;
    Nomenclature_DesRect(kind);
    if (isSoilFooting(kind)) {
      EXPECT_EQ(SubDessin().xo, 55);
      EXPECT_EQ(SubDessin().yo, 69);
      EXPECT_TRUE(rects(from).empty());
    } else {
      EXPECT_EQ(SubDessin().xo, 287);
      EXPECT_EQ(SubDessin().yo, 50);
      EXPECT_EQ(rects(from).size(), 1u);
    }
    EXPECT_EQ(SubDessin().nbb, 2);
  }
}

TEST_F(SheetTest, RoutinesWithoutDocumentRaiseTheNilObjectError) {
  Module1().FDessin.reset();
  EXPECT_THROW(Nomenclature_Entete("", "", "", "", ""), Error_Crash::NilObjectException);
  EXPECT_THROW(Numerote(1, 0, 0), Error_Crash::NilObjectException);
}
