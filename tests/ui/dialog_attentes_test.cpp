// The column starter bars dialog, opened as the drawing command opens it.
#include <array>

#include "dialog_fixture.hpp"

using namespace platform;

namespace {

// Index 0 of `text` stays empty, so text[i] is what EditField i showed when the dialog opened.
struct Shown {
  std::array<std::string, 5> text;  // fields 1 to 4
  bool heightEnabled = true;
  bool crossed = false;
};

class DialogAttentesTest : public DialogTest {
 protected:
  Shown run(std::function<void(DialogAttentes&)> script) {
    Shown shown;
    answer<DialogAttentes>("DialogAttentes", [&](DialogAttentes& d) {
      // Everything is read before the script runs, so these are the values as opened, not as
      // typed.
      shown.text = {"", d.EditField1().text(), d.EditField2().text(), d.EditField3().text(), d.EditField4().text()};
      shown.heightEnabled = d.EditField3().enabled();
      shown.crossed = d.CheckBox1().value();
      script(d);
    });
    // The drawing command opens the dialog; its result is false when the dialog is cancelled, as
    // the Escape test checks.
    tervane().Choix_Attentes();
    return shown;
  }
  static void confirm(DialogAttentes& d) { d.PushButton1().push(); }
};

TEST_F(DialogAttentesTest, LayoutAsDrawn) {
  DialogAttentes& d = dialogAttentes();
  EXPECT_EQ(d.kind(), WindowKind::MovableModal);
  EXPECT_EQ(d.title(), "Attentes poteau");
  EXPECT_EQ(d.width(), 264);
  EXPECT_EQ(d.height(), 198);
  EXPECT_FALSE(d.resizable());
  EXPECT_FALSE(d.closeBox());
  const testsupport::LayoutRow rows[] = {{"StaticText1", 24, 20, 60, 20, "Nombre ="},
                                         {"EditField1", 163, 19, 55, 22},
                                         {"StaticText2", 24, 48, 73, 20, "Diamètre ="},
                                         {"EditField2", 163, 47, 55, 22},
                                         {"StaticText3", 24, 76, 116, 20, "Hauteur poteau ="},
                                         {"EditField3", 163, 75, 55, 22},
                                         {"StaticText4", 24, 104, 132, 20, "Longueur attentes ="},
                                         {"EditField4", 163, 103, 55, 22},
                                         {"StaticText5", 222, 76, 20, 20, "m"},
                                         {"StaticText6", 222, 104, 20, 20, "m"},
                                         {"CheckBox1", 162, 129, 80, 20, "crossées"},
                                         {"PushButton1", 99, 164, 75, 20, "D'accord"}};
  testsupport::expectLayout(d, rows);
  EXPECT_EQ(d.defaultButton(), &d.PushButton1());
  EXPECT_EQ(d.cancelButton(), nullptr);
}

TEST_F(DialogAttentesTest, FirstDrawingShowsZerosWithTheirDecimals) {
  Module1().Fl_Cros = true;
  Shown s = run([](DialogAttentes& d) {
    // The count field opens with its whole text selected.
    EXPECT_EQ(d.EditField1().selLength(), 255);
    confirm(d);
  });
  // With a fresh table the count and diameter fields show nothing for zero, while the height shows
  // three decimals and the starter length two.
  EXPECT_EQ(s.text[1], "");
  EXPECT_EQ(s.text[2], "");
  EXPECT_EQ(s.text[3], ".000");
  EXPECT_EQ(s.text[4], ".00");
  EXPECT_TRUE(s.heightEnabled);
  EXPECT_TRUE(s.crossed);
}

TEST_F(DialogAttentesTest, ScreenOrderIsNotTheTableOrder) {
  // Field 3 (column height) reads At[4] with three decimals and field 4 (starter length) reads
  // At[3] with two: {0, 4, 12, 0.85, 2.5} shows "4", "12", "2.500" and ".85".
  Module1().At = {0, 4, 12, 0.85, 2.5};
  Shown s = run([](DialogAttentes& d) {
    d.EditField3().type("3.125");
    d.EditField4().type("0.9");
    confirm(d);
  });
  EXPECT_EQ(s.text[1], "4");
  EXPECT_EQ(s.text[2], "12");
  EXPECT_EQ(s.text[3], "2.500");
  EXPECT_EQ(s.text[4], ".85");
  EXPECT_DOUBLE_EQ(Module1().At[4], 3.125);
  EXPECT_DOUBLE_EQ(Module1().At[3], 0.9);
  // Reopening shows the stored values in the same formats, so 0.9 comes back as ".90".
  s = run(confirm);
  EXPECT_EQ(s.text[3], "3.125");
  EXPECT_EQ(s.text[4], ".90");
}

TEST_F(DialogAttentesTest, TypedValuesAreStoredUnrounded) {
  run([](DialogAttentes& d) {
    d.EditField1().type("3");
    d.EditField2().type("12");
    d.EditField3().type("2.8765");
    d.EditField4().type("1.234");
    d.CheckBox1().click();
    // Return confirms, as the default button would.
    EXPECT_TRUE(d.keyDown("Return"));
  });
  EXPECT_DOUBLE_EQ(Module1().At[1], 3);
  EXPECT_DOUBLE_EQ(Module1().At[2], 12);
  EXPECT_DOUBLE_EQ(Module1().At[4], 2.8765);
  EXPECT_DOUBLE_EQ(Module1().At[3], 1.234);
  EXPECT_TRUE(Module1().Fl_Cros);
  // 1.234 is kept in At[3] unrounded and only shown as "1.23"; clicking the box again on this run
  // clears Fl_Cros.
  EXPECT_EQ(run([](DialogAttentes& d) {
              d.CheckBox1().click();
              confirm(d);
            }).text[4],
            "1.23");
  EXPECT_FALSE(Module1().Fl_Cros);
  EXPECT_EQ(hb->beeps, 0);
}

// `kind` is the list index set in the main window's PopupMenu1, `condensed` is its CheckBox1, and
// `offered` is whether the height field is enabled.
struct HeightCase {
  int kind;  // foundation type in the main window
  bool condensed;
  bool offered;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << "kind " << c.kind << (c.condensed ? " condensed" : ""); }

class DialogAttentesHeight : public DialogAttentesTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(DialogAttentesHeight, ColumnHeightOnlyForAnUncondensedFooting) {
  const HeightCase& c = GetParam();
  tervane().PopupMenu1.setListIndex(c.kind);
  tervane().CheckBox1.setValue(c.condensed);
  Module1().At[4] = 2.75;
  Shown s = run(confirm);
  EXPECT_EQ(s.heightEnabled, c.offered);
  // When the height is not offered, its field shows nothing and confirming stores 0 in At[4],
  // dropping the 2.75.
  EXPECT_EQ(s.text[3], c.offered ? "2.750" : "");
  EXPECT_DOUBLE_EQ(Module1().At[4], c.offered ? 2.75 : 0);
}

// Only kinds 0 and 1 with the box unticked offer the height; every condensed case and every kind
// from 2 to 5 does not.
INSTANTIATE_TEST_SUITE_P(Cases, DialogAttentesHeight,
                         ::testing::Values(HeightCase{0, false, true}, HeightCase{1, false, true},
                                           HeightCase{0, true, false}, HeightCase{1, true, false},
                                           HeightCase{2, false, false}, HeightCase{3, false, false},
                                           HeightCase{4, false, false}, HeightCase{5, false, false},
                                           HeightCase{5, true, false}));

TEST_F(DialogAttentesTest, AfterAPileCapAFootingShowsAZeroHeightEnabled) {
  tervane().PopupMenu1.setListIndex(3);
  Module1().At[4] = 2.75;
  run(confirm);
  tervane().PopupMenu1.setListIndex(0);
  // The pile cap left At[4] at 0, so the footing shows ".000" with the field enabled again.
  Shown s = run(confirm);
  EXPECT_TRUE(s.heightEnabled);
  EXPECT_EQ(s.text[3], ".000");
}

// No cancel button and no close box, yet Escape and the window manager's
// close control cancel it: nothing is stored and the opener is told.
TEST_F(DialogAttentesTest, EscapeAndTheCloseControlCancelIt) {
  // One pass cancels with Escape and the other with the close control; each starts from the same
  // table and an unticked cross flag.
  for (bool escape : {true, false}) {
    Module1().At = {0, 4, 12, 0.85, 2.5};
    Module1().Fl_Cros = false;
    answer<DialogAttentes>("DialogAttentes", [&](DialogAttentes& d) {
      d.EditField1().type("6");
      d.CheckBox1().click();
      if (escape)
        EXPECT_TRUE(d.keyDown("Escape"));
      else
        d.userClose();
      EXPECT_FALSE(d.isVisible());
    });
    // Cancelled either way, the command reports false and the typed count and click are dropped.
    EXPECT_FALSE(tervane().Choix_Attentes()) << escape;
    EXPECT_EQ(Module1().At, (std::array<double, 5>{0, 4, 12, 0.85, 2.5})) << escape;
    EXPECT_FALSE(Module1().Fl_Cros);
    EXPECT_TRUE(dialogAttentes().isOpen());  // a fresh instance: the last one was closed
  }
  // The dialog was shown modally once per pass.
  EXPECT_EQ(hb->modalCount("DialogAttentes"), 2);
}

}  // namespace
