/*
 * Tests the layer and layout records. Layer::Init sets the start state and draws a 12 by 12 colour
 * swatch. Fichier_Texte writes a record as one tab-separated line, and Lit_Fichier reads such a
 * line back, taking the file version into account for layers. A layout line holds the name, the
 * active layer, the last index of the layer number list and then the numbers; reading it appends
 * to the list.
 */
#include "drawing/model/layers.hpp"

#include "drawing/model/file_values.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "support/program_test.hpp"

namespace {

class LayerTest : public testsupport::ProgramTest {
 protected:
  // The standard palette is loaded first because the swatch colour is looked up in it: colour 7
  // fills black and 130 fills (0, 255, 255).
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    WDModule1().SetPalStandart();
  }
  static const platform::RecordingGraphics& swatch(const Layer& l) {
    return static_cast<const platform::RecordingPicture&>(*l.ColorPict).recording();
  }
};

TEST_F(LayerTest, InitGivesTheStartStateAndDrawsTheSwatch) {
  Layer l;
  EXPECT_EQ(l.ColorPict, nullptr);
  l.Init(0, 50, "Layer0");
  EXPECT_EQ(l.Name, "Layer0");
  EXPECT_EQ(l.Couleur, 7);
  EXPECT_TRUE(l.Fl_Visible);
  EXPECT_FALSE(l.Fl_Actif);
  EXPECT_FALSE(l.Fl_Color);
  EXPECT_EQ(l.Scale, 50);
  ASSERT_NE(l.ColorPict, nullptr);
  EXPECT_EQ(l.ColorPict->width(), 12);
  EXPECT_EQ(l.ColorPict->height(), 12);
  EXPECT_EQ(l.ColorPict->depth(), 8);
  EXPECT_EQ(swatch(l).transcript(),
            "rect 0 0 12 12 color 255,255,255 pen 1,1\n"
            "fillRect 1 1 10 10 color 0,0,0 pen 1,1\n");
}

TEST_F(LayerTest, ActiveLayerZeroLine) {
  Layer l;
  l.Init(0, 50, "Layer0");
  l.Fl_Actif = true;
  // Field order is name, scale, colour, active, visible and colour flag, with each flag written as
  // 1 or 0. A scale of 50 is written without decimals and 0.5 as 0.5.
  EXPECT_EQ(l.Fichier_Texte(), "Layer0\t50\t7\t1\t1\t0");
  l.Scale = 0.5;
  l.Couleur = 12;
  l.Fl_Visible = false;
  l.Fl_Color = true;
  EXPECT_EQ(l.Fichier_Texte(), "Layer0\t0.5\t12\t1\t0\t1");
}

TEST_F(LayerTest, LineReadsBackAtVersionTwo) {
  Layer a;
  a.Init(3, 20.25, "Coffrage");
  a.Couleur = 130;
  a.Fl_Color = true;
  Layer b;
  b.Lit_Fichier(a.Fichier_Texte(), 2);
  EXPECT_EQ(b.Name, "Coffrage");
  EXPECT_EQ(b.Scale, 20.25);
  EXPECT_EQ(b.Couleur, 130);
  EXPECT_FALSE(b.Fl_Actif);
  EXPECT_TRUE(b.Fl_Visible);
  EXPECT_TRUE(b.Fl_Color);
  ASSERT_NE(b.ColorPict, nullptr);  // made when missing
  EXPECT_EQ(swatch(b).opsOf("fillRect").at(0).color, (platform::Color{0, 255, 255}));
}

// Below version 2 the colour is always read as 255, and the three flags come from fields six to
// eight. Here those fields hold 1, 0, 1, giving active, not visible, colour flag, whatever fields
// four and five hold.
TEST_F(LayerTest, OlderLineHasColour255AndFlagsInFieldsSixToEight) {
  Layer l;
  l.Lit_Fichier("Ancien\t10\t7\t1\t1\t1\t0\t1", 1.5);
  EXPECT_EQ(l.Name, "Ancien");
  EXPECT_EQ(l.Scale, 10);
  EXPECT_EQ(l.Couleur, 255);
  EXPECT_TRUE(l.Fl_Actif);
  EXPECT_FALSE(l.Fl_Visible);
  EXPECT_TRUE(l.Fl_Color);
  l.Lit_Fichier("Nouveau\t10\t7.9\t0\t1\t0", 2);
  EXPECT_EQ(l.Couleur, 7);  // truncated
}

// Only the exact text 1 sets a flag. Leading zeros, other numbers, words, an empty field or a
// trailing space all read as false.
TEST_F(LayerTest, FlagIsTrueOnlyForExactlyOne) {
  const struct {
    const char* field;
    bool value;
  } cases[] = {{"1", true}, {"0", false}, {"01", false}, {"2", false}, {"true", false}, {"", false}, {"1 ", false}};
  for (const auto& c : cases) {
    Layer l;
    l.Lit_Fichier(std::string("L\t1\t7\t") + c.field + "\t" + c.field + "\t" + c.field, 2);
    EXPECT_EQ(l.Fl_Actif, c.value) << c.field;
    EXPECT_EQ(l.Fl_Visible, c.value) << c.field;
    EXPECT_EQ(l.Fl_Color, c.value) << c.field;
  }
}

// Reading into a layer that already has a swatch draws over the same picture, which then holds two
// fills. Init replaces the picture with a fresh one.
TEST_F(LayerTest, InitReplacesTheSwatchAndReadingKeepsIt) {
  Layer l;
  l.Init(0, 1, "A");
  const platform::Picture* first = l.ColorPict.get();
  l.Lit_Fichier("B\t1\t5\t0\t1\t0", 2);
  EXPECT_EQ(l.ColorPict.get(), first);
  EXPECT_EQ(swatch(l).opsOf("fillRect").size(), 2u);  // drawn over
  l.Init(1, 1, "C");
  EXPECT_EQ(swatch(l).opsOf("fillRect").size(), 1u);  // a fresh picture
}

TEST_F(LayerTest, ColourOutsideThePaletteGoesToTheCrashHandler) {
  Layer l;
  l.Lit_Fichier("Bad\t3\t300\t1\t1\t1", 2);
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_NE(hb->messageBoxes[0].message.find("'OutOfBoundsException' in Method/Class'Layer:Lit_Fichier'"),
            std::string::npos);
  // The fields read before the error keep their values.
  EXPECT_EQ(l.Name, "Bad");
  EXPECT_EQ(l.Couleur, 300);
  EXPECT_TRUE(l.Fl_Color);
}

TEST(Layout, EmptyLayoutLineAndReadBack) {
  Layout a;
  EXPECT_EQ(a.Name, "");
  EXPECT_EQ(a.Activ_Layer, 0);
  a.Name = "Vide";
  // -1 is the last index of an empty number list, so no numbers follow and reading it back adds
  // none.
  EXPECT_EQ(a.Fichier_Texte(), "Vide\t0\t-1");
  Layout b;
  b.Lit_Fichier(a.Fichier_Texte());
  EXPECT_EQ(b.Name, "Vide");
  EXPECT_TRUE(b.Tab_Num_Layers.empty());
}

TEST(Layout, LineWithNumbersReadsBackAndAppends) {
  Layout a;
  a.Name = "A";
  a.Activ_Layer = 3;
  a.Tab_Num_Layers = {1, 3};
  EXPECT_EQ(a.Fichier_Texte(), "A\t3\t1\t1\t3");
  Layout b;
  b.Lit_Fichier(a.Fichier_Texte());
  EXPECT_EQ(b.Name, "A");
  EXPECT_EQ(b.Activ_Layer, 3);
  EXPECT_EQ(b.Tab_Num_Layers, (std::vector<std::int64_t>{1, 3}));
  // Last index 0 means one number follows. 7.9 is truncated to 7 and appended after the 1 and 3
  // already read, because reading does not clear the list.
  b.Lit_Fichier("B\t2\t0\t7.9");
  EXPECT_EQ(b.Name, "B");
  EXPECT_EQ(b.Tab_Num_Layers, (std::vector<std::int64_t>{1, 3, 7}));
}

TEST(Layout, HugeLastIndexAppendsOnlyTheNumbersPresent) {
  Layout l;
  // The last index asks for far more numbers than the line holds, so only the two present are
  // read. A negative index reads none.
  l.Lit_Fichier("X\t0\t9223372036854775807\t4\t5");
  EXPECT_EQ(l.Tab_Num_Layers, (std::vector<std::int64_t>{4, 5}));
  Layout n;
  n.Lit_Fichier("Y\t0\t-5\t4");
  EXPECT_TRUE(n.Tab_Num_Layers.empty());
}

}  // namespace

TEST_F(LayerTest, LineBreaksAndTabsInNamesAreWrittenAsSpaces) {
  Layer l;
  l.Init(0, 1, "Coupe\tA\r\nB");
  // Tab, carriage return and line feed in the name each become a space in the written line, so
  // \r\n gives two spaces. FileLineValue on its own keeps tabs and replaces only line breaks.
  EXPECT_EQ(l.Fichier_Texte(), "Coupe A  B\t1\t7\t0\t1\t0");
  EXPECT_EQ(l.Name, "Coupe\tA\r\nB");  // the layer keeps its name
  Layout v;
  v.Name = "Vue\n1\t2";
  v.Tab_Num_Layers = {0};
  EXPECT_EQ(v.Fichier_Texte(), "Vue 1 2\t0\t0\t0");
  EXPECT_EQ(FileLineValue("a\tb\rc\nd"), "a\tb c d");
}
