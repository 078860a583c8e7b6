// The bar spacing dialog, driven through its menu command.
#include "dialog_fixture.hpp"

using namespace platform;

namespace {

struct Shown {
  bool freeSpacing, fixedSpacing;
  std::string minimum, fixed;
};

class DialogEspactTest : public DialogTest {
 protected:
  // Registers a handler for the next "DialogEspact" window, then opens it with showDialogEspact.
  // The handler takes the Shown snapshot before the script runs, so the result reflects what was
  // stored, not what the script typed. Every script in this file ends by closing the dialog with a
  // push, Escape or Return.
  Shown run(std::function<void(DialogEspact&)> script) {
    Shown shown;
    answer<DialogEspact>("DialogEspact", [&](DialogEspact& d) {
      // The order follows Shown: RadioButton1 is "libre", RadioButton2 is "fixé à", EditField1
      // holds the minimum and EditField2 holds the fixed spacing.
      shown = {d.RadioButton1().value(), d.RadioButton2().value(), d.EditField1().text(), d.EditField2().text()};
      script(d);
    });
    showDialogEspact();
    return shown;
  }
};

// Each row gives the control name, left, top, width, height and an optional caption. The parent
// check requires every control to sit directly on the window rather than inside a group.
TEST_F(DialogEspactTest, LayoutAsDrawn) {
  DialogEspact& d = dialogEspact();
  EXPECT_EQ(d.kind(), WindowKind::Modal);
  EXPECT_EQ(d.title(), "Untitled");
  EXPECT_EQ(d.width(), 334);
  EXPECT_EQ(d.height(), 146);
  EXPECT_FALSE(d.closeBox());
  const testsupport::LayoutRow rows[] = {{"StaticText1", 18, 26, 85, 42, "Espacement\rdes aciers"},
                                         {"RadioButton1", 103, 41, 54, 20, "libre"},
                                         {"RadioButton2", 103, 68, 59, 20, "fixé à"},
                                         {"StaticText2", 169, 26, 85, 42, "mais avec un\rminimum de"},
                                         {"EditField1", 261, 39, 38, 22},
                                         {"EditField2", 169, 67, 38, 22},
                                         {"StaticText3", 214, 70, 25, 16, "cm"},
                                         {"StaticText4", 305, 42, 25, 16, "cm"},
                                         {"PushButton1", 60, 113, 75, 20, "D'accord"},
                                         {"PushButton2", 203, 113, 75, 20, "Annuler"}};
  testsupport::expectLayout(d, rows);
  for (const auto& c : d.controls()) EXPECT_EQ(c->parent(), nullptr) << c->name();
  EXPECT_EQ(d.defaultButton(), &d.PushButton1());
  EXPECT_EQ(d.cancelButton(), &d.PushButton2());
}

// The fixture starts with free spacing, a minimum of 10 and a fixed spacing of 15. A selection
// length of 255 on EditField1 is what the dialog sets on the minimum field when it opens.
TEST_F(DialogEspactTest, OpensOnTheCurrentRule) {
  Shown s = run([](DialogEspact& d) {
    EXPECT_EQ(d.EditField1().selLength(), 255);
    d.PushButton2().push();
  });
  EXPECT_TRUE(s.freeSpacing);
  EXPECT_FALSE(s.fixedSpacing);
  EXPECT_EQ(s.minimum, "10");
  EXPECT_EQ(s.fixed, "15");
  // Changing only the stored flag flips which radio button opens checked, so the radios follow
  // Espact_libre rather than a fixed default.
  Module1().Espact_libre = false;
  s = run([](DialogEspact& d) { d.PushButton2().push(); });
  EXPECT_FALSE(s.freeSpacing);
  EXPECT_TRUE(s.fixedSpacing);
}

// One confirm scenario: the mode, the two strings typed, and the integers expected in Stmi and
// Espact_utilisateur afterwards.
struct SpacingCase {
  bool freeSpacing;
  const char* minimum;
  const char* fixed;
  std::int64_t storedMinimum, storedFixed;
};

// Gives readable parameter names in test output, e.g. "fixe 8,0 | 17.00".
void PrintTo(const SpacingCase& c, std::ostream* os) {
  *os << (c.freeSpacing ? "libre " : "fixe ") << c.minimum << " | " << c.fixed;
}

class DialogEspactStore : public DialogEspactTest, public ::testing::WithParamInterface<SpacingCase> {};

// A beep count of zero shows that valid input is accepted on the first push of "D'accord".
TEST_P(DialogEspactStore, ConfirmStoresTheModeAndBothSpacings) {
  const SpacingCase& c = GetParam();
  run([&](DialogEspact& d) {
    (c.freeSpacing ? d.RadioButton1() : d.RadioButton2()).click();
    d.EditField1().type(c.minimum);
    d.EditField2().type(c.fixed);
    d.PushButton1().push();
  });
  EXPECT_EQ(Module1().Espact_libre, c.freeSpacing);
  EXPECT_EQ(Module1().Stmi, c.storedMinimum);
  EXPECT_EQ(Module1().Espact_utilisateur, c.storedFixed);
  EXPECT_EQ(hb->beeps, 0);
}

// Both the comma and the dot are accepted as decimal separators, so "8,0" is stored as 8.
INSTANTIATE_TEST_SUITE_P(Cases, DialogEspactStore,
                         ::testing::Values(SpacingCase{true, "12", "15", 12, 15}, SpacingCase{true, "10", "20", 10, 20},
                                           // Whole numbers typed with decimals of nothing.
                                           SpacingCase{false, "8,0", "17.00", 8, 17},
                                           // The least both spacings take.
                                           SpacingCase{false, "1", "1", 1, 1}));

// The value typed as "12.0" reopens as "12", so the field is refilled from the stored integer, not
// from the earlier text.
TEST_F(DialogEspactTest, NextOpeningShowsTheStoredMinimum) {
  run([](DialogEspact& d) {
    d.EditField1().type("12.0");
    d.PushButton1().push();
  });
  EXPECT_EQ(run([](DialogEspact& d) { d.PushButton2().push(); }).minimum, "12");
}

// The fixed-spacing bar choice divides by the fixed spacing, so a spacing
// below 1 cm is refused.
TEST_F(DialogEspactTest, FixedSpacingOfZeroOrLessIsRefusedWithABeep) {
  // Each value, including empty and non-numeric text, must give exactly one beep and keep the
  // dialog open. Typing "20" then lets the second push confirm. Stmi ending at 7 shows the minimum
  // is stored with the accepted push.
  for (const char* typed : {"0", "-5", "0.9", "", "abc"}) {
    int refusals = 0;
    run([&](DialogEspact& d) {
      d.RadioButton2().click();
      d.EditField1().type("7");
      d.EditField2().type(typed);
      const int before = hb->beeps;
      d.PushButton1().push();
      EXPECT_TRUE(d.isVisible()) << typed;
      refusals = hb->beeps - before;
      d.EditField2().type("20");
      d.PushButton1().push();
    });
    EXPECT_EQ(refusals, 1) << typed;
    EXPECT_FALSE(Module1().Espact_libre);
    EXPECT_EQ(Module1().Stmi, 7);
    EXPECT_EQ(Module1().Espact_utilisateur, 20);
  }
}

// With "libre" the fixed spacing is not used: whatever it holds, "D'accord"
// stores and closes at once.
TEST_F(DialogEspactTest, FreeSpacingConfirmsWhateverTheFixedSpacing) {
  for (const char* typed : {"0", ""}) {
    run([&](DialogEspact& d) {
      d.RadioButton1().click();
      d.EditField1().type("8");
      d.EditField2().type(typed);
      d.PushButton1().push();
      EXPECT_FALSE(d.isVisible()) << typed;
    });
    EXPECT_EQ(hb->beeps, 0) << typed;
    EXPECT_TRUE(Module1().Espact_libre);
    EXPECT_EQ(Module1().Stmi, 8);
    EXPECT_EQ(Module1().Espact_utilisateur, platform::truncToInt(platform::toDouble(typed))) << typed;
  }
}

// After a refused push, cancelling leaves "libre", 10 and 15 in place, so the refused push stored
// neither the mode nor the minimum.
TEST_F(DialogEspactTest, RefusedSpacingStoresNothingUntilCancelled) {
  run([](DialogEspact& d) {
    d.RadioButton2().click();
    d.EditField1().type("30");
    d.EditField2().type("0");
    d.PushButton1().push();
    d.PushButton2().push();
  });
  EXPECT_TRUE(Module1().Espact_libre);
  EXPECT_EQ(Module1().Stmi, 10);
  EXPECT_EQ(Module1().Espact_utilisateur, 15);
}

// Escape acts as cancel, and keyDown returning true means the dialog handled the key. Reopening
// confirms the defaults still show.
TEST_F(DialogEspactTest, CancelLeavesModeAndSpacings) {
  run([](DialogEspact& d) {
    d.RadioButton2().click();
    d.EditField1().type("30");
    d.EditField2().type("40");
    EXPECT_TRUE(d.keyDown("Escape"));
  });
  EXPECT_TRUE(Module1().Espact_libre);
  EXPECT_EQ(Module1().Stmi, 10);
  EXPECT_EQ(Module1().Espact_utilisateur, 15);
  Shown s = run([](DialogEspact& d) { d.PushButton2().push(); });
  EXPECT_TRUE(s.freeSpacing);
  EXPECT_EQ(s.minimum, "10");
  EXPECT_EQ(s.fixed, "15");
}

// The radio buttons exclude each other and leave both fields enabled with unchanged text. Return
// confirms with "libre" selected, so the stored values stay at the defaults.
TEST_F(DialogEspactTest, RadioButtonsChangeNoField) {
  run([](DialogEspact& d) {
    d.RadioButton2().click();
    EXPECT_FALSE(d.RadioButton1().value());
    EXPECT_TRUE(d.EditField1().enabled());
    EXPECT_TRUE(d.EditField2().enabled());
    EXPECT_EQ(d.EditField1().text(), "10");
    d.RadioButton1().click();
    EXPECT_FALSE(d.RadioButton2().value());
    EXPECT_EQ(d.EditField2().text(), "15");
    EXPECT_TRUE(d.keyDown("Return"));
  });
  EXPECT_TRUE(Module1().Espact_libre);
  EXPECT_EQ(Module1().Stmi, 10);
  EXPECT_EQ(Module1().Espact_utilisateur, 15);
}

}  // namespace
