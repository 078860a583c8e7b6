// The concrete strength dialog, driven through the "Autre..." command.
#include "dialog_fixture.hpp"

using namespace platform;

namespace {

class DialogFc28Test : public DialogTest {
 protected:
  // Follows the same pattern as the spacing test: it returns EditField1's text as it was when the
  // dialog opened.
  std::string run(std::function<void(DialogFc28&)> script) {
    std::string shown;
    answer<DialogFc28>("DialogFc28", [&](DialogFc28& d) {
      shown = d.EditField1().text();
      script(d);
    });
    showDialogFc28();
    return shown;
  }
  // The checked items of the "Béton" menu, by caption.
  static std::string checkedConcrete() {
    // Joins the captions of the checked items with commas in menu order, e.g. "25" or "Autre...".
    // The result is empty when nothing is checked.
    std::string s;
    for (MenuItem* i : {&Beton20(), &Beton25(), &Beton30(), &BetonAutre()})
      if (i->checked()) s += (s.empty() ? "" : ",") + i->caption();
    return s;
  }
};

TEST_F(DialogFc28Test, LayoutAsDrawn) {
  DialogFc28& d = dialogFc28();
  EXPECT_EQ(d.kind(), WindowKind::Modal);
  EXPECT_EQ(d.title(), "Untitled");
  EXPECT_EQ(d.width(), 193);
  EXPECT_EQ(d.height(), 93);
  EXPECT_FALSE(d.closeBox());
  const testsupport::LayoutRow rows[] = {{"StaticText1", 31, 24, 48, 16, "Fc28 ="},
                                         {"EditField1", 84, 21, 35, 22},
                                         {"StaticText2", 128, 24, 33, 16, "MPa"},
                                         {"PushButton1", 15, 61, 75, 20, "D'accord"},
                                         {"PushButton2", 104, 61, 75, 20, "Annuler"}};
  testsupport::expectLayout(d, rows);
  // Here the default and cancel roles are checked on the buttons themselves.
  EXPECT_TRUE(d.PushButton1().isDefault());
  EXPECT_TRUE(d.PushButton2().isCancel());
}

// The fixture starts Fc28 at 20.
TEST_F(DialogFc28Test, OpensOnTheCurrentStrengthSelected) {
  EXPECT_EQ(run([](DialogFc28& d) {
              EXPECT_EQ(d.EditField1().selLength(), 255);
              d.PushButton2().push();
            }),
            "20");
}

struct StrengthCase {
  const char* typed;
  std::int64_t fc28;
};

void PrintTo(const StrengthCase& c, std::ostream* os) { *os << c.typed; }

class DialogFc28Store : public DialogFc28Test, public ::testing::WithParamInterface<StrengthCase> {};

// Even when the typed value matches 20 or 25, confirming checks only "Autre...", so the menu mark
// follows the command used, not the value.
TEST_P(DialogFc28Store, ConfirmStoresTheStrengthAndChecksOnlyAutre) {
  const StrengthCase& c = GetParam();
  run([&](DialogFc28& d) {
    d.EditField1().type(c.typed);
    d.PushButton1().push();
  });
  EXPECT_EQ(BAEL().Fc28, c.fc28);
  EXPECT_EQ(checkedConcrete(), "Autre...");
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogFc28Store,
                         ::testing::Values(StrengthCase{"35", 35}, StrengthCase{"25", 25}, StrengthCase{"20", 20},
                                           StrengthCase{"27,0", 27}, StrengthCase{"1", 1}));

// Return confirms the same way "D'accord" does, storing 35 and marking "Autre...".
TEST_F(DialogFc28Test, NextOpeningShowsTheStoredStrength) {
  run([](DialogFc28& d) {
    d.EditField1().type("35");
    EXPECT_TRUE(d.keyDown("Return"));
  });
  EXPECT_EQ(checkedConcrete(), "Autre...");
  EXPECT_EQ(run([](DialogFc28& d) { d.PushButton2().push(); }), "35");
}

// Sets Fc28 to 25 and checks "25" so that both cancel paths, the button and Escape, can be seen
// leaving the strength and the marks unchanged.
TEST_F(DialogFc28Test, CancelLeavesStrengthAndMarks) {
  BAEL().Fc28 = 25;
  Beton20().setChecked(false);
  Beton25().setChecked(true);
  for (bool escape : {false, true}) {
    run([&](DialogFc28& d) {
      d.EditField1().type("40");
      if (escape)
        EXPECT_TRUE(d.keyDown("Escape"));
      else
        d.PushButton2().push();
    });
    EXPECT_EQ(BAEL().Fc28, 25);
    EXPECT_EQ(checkedConcrete(), "25");
  }
}

}  // namespace
