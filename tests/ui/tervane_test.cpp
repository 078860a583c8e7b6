/*
 * Tests for the Tervane window, reached through the tervane() accessor, which returns one shared
 * instance. They cover the window's fresh state, what close() stores in Module1 and how Return
 * presses the default button. They also check the bounds-checked 5 x 3 load table TabDUZ and the
 * template labels parked below the window. The load grid's control arrays are found by name and
 * index, and Disable_M_H and Enable_M_H close and reopen the M and H columns. Lit_Donnees reads
 * each grid field into its TabDUZ cell, and the sign-convention canvas is painted.
 */
#include "ui/tervane.hpp"

#include <gtest/gtest.h>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "platform/numbers.hpp"
#include "platform/pictures.hpp"
#include "support/program_test.hpp"
#include "ui/menu_bar.hpp"

namespace {

// Adds nothing to ProgramTest; the hb harness used below comes from that base.
class TervaneTest : public testsupport::ProgramTest {};

TEST_F(TervaneTest, AccessorReturnsOneInstanceOpenedOnce) {
  Tervane& w = tervane();
  // Changing state before the second call shows whether the accessor rebuilds or reinitialises the
  // window.
  w.EditField1.type("S1");
  w.PushButton2.setEnabled(true);
  Tervane& again = tervane();
  EXPECT_EQ(&w, &again);
  EXPECT_EQ(again.EditField1.text(), "S1");
  EXPECT_TRUE(again.PushButton2.enabled());  // not reopened
}

TEST_F(TervaneTest, FreshWindowState) {
  Tervane& w = tervane();
  EXPECT_EQ(w.title(), "Tervane B.A. : ");
  EXPECT_FALSE(w.closeBox());
  EXPECT_FALSE(w.resizable());
  EXPECT_FALSE(w.PushButton2.enabled());
  EXPECT_FALSE(w.PushButton4.enabled());
  EXPECT_TRUE(w.PushButton1.enabled());
  EXPECT_EQ(w.PopupMenu1.text(), "isolée");
  EXPECT_EQ(w.PopupMenu2.text(), "homothétique");
  EXPECT_EQ(w.PopupMenu3.text(), "peu préjudiciable");
  // The caption's padding uses no-break spaces (U+00A0), so the expected text is built from runs
  // of them rather than ordinary spaces.
  const std::string nb10 = "\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0";
  const std::string nb11 = nb10 + "\u00A0";
  EXPECT_EQ(w.GroupBox2.caption(), "Charges :" + nb10 + "V" + nb11 + "M" + nb11 + "H\u00A0");
  // Every row's unit label starts in MN.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(w.Unite(r).text(), "(MN) =");
  EXPECT_FALSE(w.Fl_Poteau_OK);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(w.TabDUZ(r, c), 0.0);
}

TEST_F(TervaneTest, CloseStoresThePopupSelections) {
  Tervane& w = tervane();
  w.PopupMenu1.setListIndex(3);  // "sur 2 pieux"
  w.PopupMenu2.setListIndex(2);  // "économique"
  w.PopupMenu3.setListIndex(0);  // "peu préjudiciable"
  w.close();
  // close() copies each popup's list index into Module1, so the selections outlive the window.
  EXPECT_EQ(Module1().Sokra_PopupMenu_listIndex1, 3);
  EXPECT_EQ(Module1().Sokra_PopupMenu_listIndex2, 2);
  EXPECT_EQ(Module1().Sokra_PopupMenu_listIndex3, 0);
}

// Return anywhere in the form presses "Calculer": on an empty form the
// calculation refuses the loads with its first message.
TEST_F(TervaneTest, ReturnStartsTheCalculation) {
  Tervane& w = tervane();
  EXPECT_EQ(w.defaultButton(), &w.PushButton1);
  // Registers a handler that dismisses the DialErreur box by pushing its PushButton1, so the
  // refused calculation does not block the test.
  hb->expectModal("DialErreur",
                  [](platform::Window& box) { static_cast<platform::PushButton*>(box.find("PushButton1"))->push(); });
  EXPECT_TRUE(w.keyDown("Return"));
  EXPECT_EQ(hb->modalCount("DialErreur"), 1);
  // The calculation was refused, so StaticText31 receives no result.
  EXPECT_EQ(w.StaticText31.text(), "");
}

TEST_F(TervaneTest, WindowManagerCloseQuitsAndKeepsTheWindow) {
  Tervane& w = tervane();
  // A window-manager close asks the program to quit instead of closing the window itself.
  w.userClose();
  EXPECT_TRUE(hb->quitRequested);
  EXPECT_FALSE(w.isClosed());
}

TEST_F(TervaneTest, LoadTableHoldsFiveRowsByThreeColumns) {
  Tervane& w = tervane();
  w.TabDUZ(4, 2) = 7.5;
  w.TabDUZ(0, 0) = 1.25;
  EXPECT_EQ(w.TabDUZ(4, 2), 7.5);
  EXPECT_EQ(w.TabDUZ(0, 0), 1.25);
  // Indexing is checked at both ends: row 5 and column 3 are each one past the last cell, and -1
  // is below the first.
  EXPECT_THROW(w.TabDUZ(5, 0), std::out_of_range);
  EXPECT_THROW(w.TabDUZ(0, 3), std::out_of_range);
  EXPECT_THROW(w.TabDUZ(-1, 0), std::out_of_range);
}

// Templates sit below the window's bottom edge and keep their texts; the
// visible captions start as those of an isolated footing without shaft.
TEST_F(TervaneTest, TemplatesLieOutOfSightWithTheirTexts) {
  Tervane& w = tervane();
  const std::vector<std::pair<platform::StaticText*, std::string>> templates = {
      {&w.MegaN, "(MN) ="},
      {&w.Tonnes, "(T) ="},
      {&w.MegaNml, "(MN/ml) ="},
      {&w.Tonnesml, "(T/ml) ="},
      {&w.StaticText25, "a poteau (m) ="},
      {&w.StaticText26, "b poteau (m) ="},
      {&w.StaticText27, "a voile (m) ="},
      {&w.StaticText28, "b voile (m) ="},
      {&w.StaticText34, "a fût (m) ="},
      {&w.StaticText35, "b fût (m) ="},
      {&w.StaticText36, "Diamètre pieu (m) ="},
      {&w.StaticText37, "Entraxe pieux (m) ="},
      {&w.StaticText38, "hauteur fût (m) ="},
      {&w.StaticText39, "Terre sur semelle ="},
      {&w.StaticText40, "Epaisseur dalle (m) ="},
      {&w.StaticText41, "Sol, q (MPa) ="},
      {&w.StaticText2, "\u00A0Nombre :"},
      {&w.StaticText3, "Longueur :"}};
  for (const auto& [label, text] : templates) {
    EXPECT_EQ(label->text(), text) << label->name();
    // A top at or beyond the window's height puts the label below its bottom edge, out of sight.
    EXPECT_GE(label->top(), w.height()) << label->name();
  }
  // The visible captions start as copies of the templates: soil q, column a and b, shaft height,
  // soil over the footing, and the number label.
  EXPECT_EQ(w.StaticText5.text(), w.StaticText41.text());
  EXPECT_EQ(w.StaticText6.text(), w.StaticText25.text());
  EXPECT_EQ(w.StaticText7.text(), w.StaticText26.text());
  EXPECT_EQ(w.StaticText8.text(), w.StaticText38.text());
  EXPECT_EQ(w.StaticText9.text(), w.StaticText39.text());
  EXPECT_EQ(w.StaticText24.text(), w.StaticText2.text());
  // Every other control lies inside the window.
  for (const auto& c : w.controls()) {
    bool isTemplate = false;
    // controls() holds owning pointers, so the comparison is made on the raw pointer from get().
    for (const auto& t : templates) isTemplate = isTemplate || t.first == c.get();
    if (isTemplate) continue;
    EXPECT_LE(c->left() + c->width(), 575) << c->name();
    EXPECT_LE(c->top() + c->height(), 396) << c->name();
  }
  // The count includes the 18 templates.
  EXPECT_EQ(w.controls().size(), 95u);
}

// The grid's members are found by the array's name and their index: the
// label index is the row, the field index the column under V, M and H.
TEST_F(TervaneTest, LoadGridMembersByNameAndIndex) {
  Tervane& w = tervane();
  const char* rows[5] = {"EditG", "EditQ", "EditSn", "EditWn", "EditFa"};
  const char* names[5] = {"G", "Q", "Sn", "Wn", "Fa"};
  // Columns V, M and H start 55 apart, and rows are 27 apart from 30: row 4's fields have a top of
  // 30 + 27 * 4 = 138, inside GroupBox2.
  const int columnLeft[3] = {291, 346, 401};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(w.find("Charge", r), &w.Charge(r));
    EXPECT_EQ(w.Charge(r).text(), names[r]);
    EXPECT_EQ(w.find("Unite", r), &w.Unite(r));
    for (int c = 0; c < 3; ++c) {
      auto* f = dynamic_cast<platform::EditField*>(w.find(rows[r], c));
      ASSERT_NE(f, nullptr) << rows[r] << c;
      EXPECT_EQ(f->left(), columnLeft[c]);
      EXPECT_EQ(f->top(), 30 + 27 * r);
      EXPECT_EQ(f->parent(), &w.GroupBox2);
    }
  }
  EXPECT_EQ(&w.EditWn(1), w.find("EditWn", 1));
  // The EditG array holds only indices 0 to 2, so index 3 finds nothing.
  EXPECT_EQ(w.find("EditG", 3), nullptr);
}

class LoadGrid : public TervaneTest {
 protected:
  // Types "1", "2" and "3" into the V, M and H fields of every load row.
  void fillAll() {
    Tervane& w = tervane();
    for (auto* a : {&w.EditG, &w.EditQ, &w.EditSn, &w.EditWn, &w.EditFa})
      for (int c = 0; c < 3; ++c) (*a)(c).type(std::to_string(c + 1));
  }
};

TEST_F(LoadGrid, DisableEmptiesAndClosesOnlyMAndH) {
  Tervane& w = tervane();
  fillAll();
  // Only column 0 (V) keeps its text and stays enabled.
  w.Disable_M_H();
  for (auto* a : {&w.EditG, &w.EditQ, &w.EditSn, &w.EditWn, &w.EditFa}) {
    EXPECT_EQ((*a)(0).text(), "1");
    EXPECT_TRUE((*a)(0).enabled());
    for (int c = 1; c < 3; ++c) {
      EXPECT_EQ((*a)(c).text(), "");
      EXPECT_FALSE((*a)(c).enabled());
    }
  }
}

TEST_F(LoadGrid, EnableOpensEmptyAndChangesNothingWhenOpen) {
  Tervane& w = tervane();
  fillAll();
  // Enabling columns that are already open leaves their texts untouched.
  w.Enable_M_H();  // already open
  for (auto* a : {&w.EditG, &w.EditQ, &w.EditSn, &w.EditWn, &w.EditFa})
    for (int c = 0; c < 3; ++c) {
      EXPECT_TRUE((*a)(c).enabled());
      EXPECT_EQ((*a)(c).text(), std::to_string(c + 1));
    }
  w.Disable_M_H();
  // Columns reopened after Disable_M_H come back empty.
  w.Enable_M_H();
  for (auto* a : {&w.EditG, &w.EditQ, &w.EditSn, &w.EditWn, &w.EditFa})
    for (int c = 1; c < 3; ++c) {
      EXPECT_TRUE((*a)(c).enabled());
      EXPECT_EQ((*a)(c).text(), "");
    }
}

// Row r and field index c of the grid are TabDUZ(r, c): the calculation's
// reading divides by the load unit and writes the typed unit back.
TEST_F(LoadGrid, ReadingMapsEachFieldToItsCellOfTheLoadTable) {
  Tervane& w = tervane();
  // MN is the unit the reading divides by. Row 1, column 2 is typed as 100 * (10 + 2 + 1) = 1300,
  // read as 13 into TabDUZ(1, 2), and written back as "1300.00".
  BAEL().MN = 100;
  auto rows = {&w.EditG, &w.EditQ, &w.EditSn, &w.EditWn, &w.EditFa};
  int r = 0;
  for (auto* a : rows) {
    for (int c = 0; c < 3; ++c) (*a)(c).type(std::to_string(100 * (10 * r + c + 1)));
    ++r;
  }
  // Fills the remaining fields the reading needs, so that Lit_Donnees succeeds.
  w.EditField14.type("0.4");
  w.EditField15.type("0.4");
  w.EditField2.type("400");
  w.EditField3.type("0.3");
  ASSERT_TRUE(w.Lit_Donnees());
  r = 0;
  for (auto* a : rows) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_DOUBLE_EQ(w.TabDUZ(r, c), 10 * r + c + 1) << r << "," << c;
      EXPECT_EQ((*a)(c).text(), std::to_string(100 * (10 * r + c + 1)) + ".00");
    }
    ++r;
  }
}

// Closed columns read as zero, show it, and stay closed.
TEST_F(LoadGrid, ClosedColumnsReadAsZero) {
  Tervane& w = tervane();
  BAEL().MN = 100;
  fillAll();
  w.Disable_M_H();
  w.EditField14.type("0.4");
  w.EditField15.type("0.4");
  w.EditField2.type("400");
  w.EditField3.type("0.3");
  ASSERT_TRUE(w.Lit_Donnees());
  // fillAll typed "1" in G's V field; divided by MN = 100, this gives 0.01.
  EXPECT_EQ(w.TabDUZ(0, 0), 0.01);
  EXPECT_EQ(w.TabDUZ(0, 1), 0.0);
  EXPECT_EQ(w.TabDUZ(4, 2), 0.0);
  // The reading writes a non-empty zero text into a closed field, and the field stays disabled.
  const std::string zero = w.EditQ(1).text();
  EXPECT_FALSE(zero.empty());
  EXPECT_DOUBLE_EQ(platform::toDouble(zero), 0.0);
  EXPECT_FALSE(w.EditQ(1).enabled());
  w.Enable_M_H();
  // Unlike a column reopened straight after Disable_M_H, the zero written by the reading survives
  // Enable_M_H.
  EXPECT_EQ(w.EditQ(1).text(), zero);
}

TEST_F(TervaneTest, SignConventionPictureIsDrawnFromTheCanvasCorner) {
  Tervane& w = tervane();
  // The recording surface has the canvas's size, so any point outside it shows drawing past the
  // canvas edges.
  platform::RecordingGraphics g(w.Canvas2.width(), w.Canvas2.height());
  w.Canvas2.paint(g);
  ASSERT_FALSE(g.ops.empty());
  bool texts[3] = {false, false, false};
  for (const auto& op : g.ops) {
    if (op.op == "text") {
      texts[0] = texts[0] || op.text == "V";
      texts[1] = texts[1] || op.text == "M";
      texts[2] = texts[2] || op.text == "H";
    }
    for (const auto& p : op.points) {
      EXPECT_GE(p.x, 0);
      EXPECT_LE(p.x, w.Canvas2.width());
      EXPECT_GE(p.y, 0);
      EXPECT_LE(p.y, w.Canvas2.height());
    }
  }
  EXPECT_TRUE(texts[0] && texts[1] && texts[2]);
  // Canvas1 shows the named picture as its backdrop. Drawing that picture at 18 x 10 must succeed
  // and record operations.
  EXPECT_EQ(w.Canvas1.backdrop(), "YV_png");
  platform::RecordingGraphics mark;
  EXPECT_TRUE(platform::drawPicture("YV_png", mark, 0, 0, 18, 10));
  EXPECT_FALSE(mark.ops.empty());
}

}  // namespace
