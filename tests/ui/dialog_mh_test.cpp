// The moment and horizontal force options dialog, driven through its menu
// command.
#include "dialog_fixture.hpp"

using namespace platform;

namespace {

// What the dialog showed when it opened, captured before the script acts.
struct Shown {
  bool passiveEarth;
  std::string coef;
};

class DialogMHTest : public DialogTest {
 protected:
  // Registers the script for the next modal DialogMH, then opens it through showDialogMH; shown is
  // captured by reference, so it is filled only while showDialogMH runs.
  Shown run(std::function<void(DialogMH&)> script) {
    Shown shown;
    answer<DialogMH>("DialogMH", [&](DialogMH& d) {
      shown = {d.CheckBox1().value(), d.EditField1().text()};
      script(d);
    });
    showDialogMH();
    return shown;
  }
};

TEST_F(DialogMHTest, LayoutAsDrawn) {
  DialogMH& d = dialogMH();
  EXPECT_EQ(d.kind(), WindowKind::Modal);
  EXPECT_EQ(d.title(), "Untitled");
  EXPECT_EQ(d.width(), 270);
  EXPECT_EQ(d.height(), 176);
  EXPECT_FALSE(d.closeBox());
  const testsupport::LayoutRow rows[] = {
      {"CheckBox1", 31, 14, 205, 19, "Prise en compte de la butée."},
      {"StaticText1", 31, 106, 127, 20, "Coef. de frottement\rterre / massif ="},
      {"EditField1", 168, 104, 57, 22},
      {"PushButton1", 40, 143, 75, 20},
      {"PushButton2", 159, 143, 75, 20},
      {"StaticText2", 14, 38, 245, 55,
       "ATTENTION, pour tenir compte de la butée, le massif doit être coulé à pleine fouille et entièrement dans le "
       "bon sol."}};
  testsupport::expectLayout(d, rows);
  EXPECT_TRUE(d.PushButton1().isDefault());
  EXPECT_TRUE(d.PushButton2().isCancel());
}

TEST_F(DialogMHTest, DefaultsShowUncheckedAndPoint35) {
  Shown s = run([](DialogMH& d) {
    // The friction field opens with a selection length of 255, covering its text.
    EXPECT_EQ(d.EditField1().selLength(), 255);
    d.PushButton2().push();
  });
  EXPECT_FALSE(s.passiveEarth);
  // The default 0.35 is shown with no leading zero.
  EXPECT_EQ(s.coef, ".35");
}

TEST_F(DialogMHTest, CoefficientShownRoundedAndStoredAsShown) {
  // 0.4567 is shown rounded to two places as ".46", and confirming without typing stores the shown
  // text, so Coef_frot ends as 0.46 rather than 0.4567.
  Module1().Coef_frot = 0.4567;
  Module1().Fl_Butee_sur_H = true;
  Shown s = run([](DialogMH& d) { d.PushButton1().push(); });
  EXPECT_TRUE(s.passiveEarth);
  EXPECT_EQ(s.coef, ".46");
  EXPECT_DOUBLE_EQ(Module1().Coef_frot, 0.46);
  EXPECT_TRUE(Module1().Fl_Butee_sur_H);
}

struct OptionCase {
  bool check;
  const char* typed;
  double coef;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.check << " " << c.typed; }

class DialogMHStore : public DialogMHTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(DialogMHStore, ConfirmStoresBothAsTyped) {
  const OptionCase& c = GetParam();
  run([&](DialogMH& d) {
    d.CheckBox1().setValue(c.check);
    d.EditField1().type(c.typed);
    // Return confirms just as the button does, so both the checkbox and the typed text are stored.
    EXPECT_TRUE(d.keyDown("Return"));
  });
  EXPECT_EQ(Module1().Fl_Butee_sur_H, c.check);
  EXPECT_DOUBLE_EQ(Module1().Coef_frot, c.coef);
  EXPECT_EQ(hb->beeps, 0);
  EXPECT_TRUE(hb->messageBoxes.empty());
}

// ",35" checks that a comma is read as the decimal separator and gives 0.35; "0" checks that a
// zero coefficient is accepted.
INSTANTIATE_TEST_SUITE_P(Cases, DialogMHStore,
                         ::testing::Values(OptionCase{true, ".5", 0.5}, OptionCase{false, "0.123", 0.123},
                                           OptionCase{true, "0", 0}, OptionCase{false, ",35", 0.35}));

// Each pass toggles the checkbox and types 0.9, then cancels by button or by Escape; the stored
// values stay at the fixture's false and 0.35, and the final opening shows those rather than the
// abandoned entries.
TEST_F(DialogMHTest, CancelStoresNothingAndTheNextOpeningShowsTheStoredValues) {
  for (bool escape : {false, true}) {
    run([&](DialogMH& d) {
      d.CheckBox1().click();
      d.EditField1().type("0.9");
      if (escape)
        EXPECT_TRUE(d.keyDown("Escape"));
      else
        d.PushButton2().push();
    });
    EXPECT_FALSE(Module1().Fl_Butee_sur_H);
    EXPECT_DOUBLE_EQ(Module1().Coef_frot, 0.35);
  }
  Shown s = run([](DialogMH& d) { d.PushButton2().push(); });
  EXPECT_FALSE(s.passiveEarth);
  EXPECT_EQ(s.coef, ".35");
}

}  // namespace
