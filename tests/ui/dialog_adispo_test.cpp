// The available bar diameters dialog, driven through its menu command.
#include <array>

#include "dialog_fixture.hpp"

using namespace platform;

namespace {

// Index 0 has no box and holds 0; box i for i from 1 to 13 is captioned with kSeries[i], and a
// confirmed tick stores kSeries[i] in Module1().AD[i], so box 7 shows "18" and stores 18.
constexpr std::array<int, 14> kSeries = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};

class DialogADispoTest : public DialogTest {
 protected:
  // Opens the dialog as the menu command does; returns the ticks it showed.
  std::array<bool, 14> run(std::function<void(DialogADispo&)> script) {
    // Only indices 1 to 13 are filled, from the boxes as the dialog opens and before the script
    // touches them; index 0 stays false.
    std::array<bool, 14> shown{};
    answer<DialogADispo>("DialogADispo", [&](DialogADispo& d) {
      for (int i = 1; i <= 13; ++i) shown[i] = d.BADispo(i).value();
      script(d);
    });
    // The handler registered above runs while the dialog is shown here, so `shown` is filled by
    // the time this call returns.
    showDialogADispo();
    return shown;
  }
  static void confirm(DialogADispo& d) { d.PushButton1().push(); }
};

TEST_F(DialogADispoTest, LayoutAsDrawn) {
  DialogADispo& d = dialogADispo();
  EXPECT_EQ(d.kind(), WindowKind::Modal);
  EXPECT_EQ(d.title(), "Untitled");
  EXPECT_EQ(d.width(), 256);
  EXPECT_EQ(d.height(), 153);
  EXPECT_FALSE(d.closeBox());
  // Sixteen controls: the thirteen boxes, the label and the two buttons.
  ASSERT_EQ(d.controls().size(), 16u);
  // Creation order: box 1, the label, boxes 2 to 13, then the buttons.
  EXPECT_EQ(d.controls()[0].get(), &d.BADispo(1));
  EXPECT_EQ(d.controls()[1].get(), &d.StaticText1());
  for (int i = 2; i <= 13; ++i) EXPECT_EQ(d.controls()[static_cast<std::size_t>(i)].get(), &d.BADispo(i));
  EXPECT_EQ(d.controls()[14].get(), &d.PushButton1());
  EXPECT_EQ(d.controls()[15].get(), &d.PushButton2());
  // Each control's tab index is its position in creation order, so tabbing visits box 1, the
  // label, boxes 2 to 13, then the buttons.
  for (std::size_t i = 0; i < d.controls().size(); ++i) EXPECT_EQ(d.controls()[i]->tabIndex(), static_cast<int>(i));
  for (int i = 1; i <= 13; ++i) {
    CheckBox& b = d.BADispo(i);
    EXPECT_EQ(b.name(), "BADispo");
    EXPECT_EQ(b.index(), i);
    EXPECT_EQ(b.caption(), std::to_string(kSeries[static_cast<std::size_t>(i)]));
    // Five boxes per row, 44 px apart across and 23 px down: box 7 has (7 - 1) % 5 = 1, so left
    // 69, and (7 - 1) / 5 = 1, so top 64.
    EXPECT_EQ(b.left(), 25 + 44 * ((i - 1) % 5));
    EXPECT_EQ(b.top(), 41 + 23 * ((i - 1) / 5));
    EXPECT_EQ(b.width(), 40);
    EXPECT_EQ(b.height(), 20);
  }
  // Looking a box up by name and index gives the same member of the control array that BADispo(13)
  // returns.
  EXPECT_EQ(d.find("BADispo", 13), &d.BADispo(13));
  EXPECT_EQ(d.StaticText1().text(), "Aciers disponibles :");
  EXPECT_EQ(d.StaticText1().left(), 66);
  EXPECT_EQ(d.StaticText1().top(), 13);
  EXPECT_EQ(d.PushButton1().top(), 122);
  EXPECT_EQ(d.PushButton1().left(), 40);
  EXPECT_EQ(d.PushButton2().top(), 120);
  EXPECT_EQ(d.PushButton2().left(), 143);
  EXPECT_TRUE(d.PushButton1().isDefault());
  EXPECT_TRUE(d.PushButton2().isCancel());
}

TEST_F(DialogADispoTest, StartUpTableTicksTheAvailableSizes) {
  auto shown = run([](DialogADispo& d) { d.PushButton2().push(); });
  // At start-up the sizes 6 to 16 and 20 are ticked (boxes 1 to 6 and 8); 18 and everything from
  // 22 up are not.
  const bool expected[14] = {false, true, true, true, true, true, true, false, true, false, false, false, false, false};
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], expected[i]) << "box " << i;
}

// `before` is what AD[slot] holds when the dialog opens, `shownTicked` is how its box then shows,
// and `afterOk` is what the slot must hold after "D'accord".
struct SlotCase {
  const char* what;
  int slot;
  std::int64_t before;
  bool tick;  // the box's state on "D'accord"
  bool shownTicked;
  std::int64_t afterOk;
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.what; }

class DialogADispoSlots : public DialogADispoTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(DialogADispoSlots, ConfirmWritesTheCaptionOrZeroAndCancelKeepsTheSlot) {
  const SlotCase& c = GetParam();
  // Cancel runs first, then confirm, and the slot is reset before each run, so a cancel must leave
  // `before` untouched.
  for (bool ok : {false, true}) {
    Module1().AD[static_cast<std::size_t>(c.slot)] = c.before;
    auto shown = run([&](DialogADispo& d) {
      d.BADispo(c.slot).setValue(c.tick);
      if (ok)
        d.PushButton1().push();
      else
        d.PushButton2().push();
    });
    EXPECT_EQ(shown[static_cast<std::size_t>(c.slot)], c.shownTicked) << c.what;
    EXPECT_EQ(Module1().AD[static_cast<std::size_t>(c.slot)], ok ? c.afterOk : c.before) << c.what << " ok=" << ok;
  }
}

// A slot holding 0 or -5 shows unticked, while one holding 19 or 12 shows ticked; on confirm a
// ticked box stores its caption's diameter (a stray 19 becomes 18) and an unticked one stores 0.
INSTANTIATE_TEST_SUITE_P(Cases, DialogADispoSlots,
                         ::testing::Values(SlotCase{"28 ticked", 11, 0, true, false, 28},
                                           SlotCase{"32 ticked", 12, 0, true, false, 32},
                                           SlotCase{"40 ticked", 13, 0, true, false, 40},
                                           SlotCase{"stray 19 in the 18 slot", 7, 19, true, true, 18},
                                           SlotCase{"negative slot", 9, -5, false, false, 0},
                                           SlotCase{"unticked 12", 4, 12, false, true, 0}));

TEST_F(DialogADispoTest, NoTickAtAllClearsEverySlotButSlotZero) {
  // Slot 0 has no box, so confirming must leave this value alone.
  Module1().AD[0] = 77;
  run([](DialogADispo& d) {
    for (int i = 1; i <= 13; ++i) d.BADispo(i).setValue(false);
    confirm(d);
  });
  EXPECT_EQ(Module1().AD[0], 77);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(Module1().AD[static_cast<std::size_t>(i)], 0);
}

TEST_F(DialogADispoTest, AllTickedStoresTheWholeSeries) {
  run([](DialogADispo& d) {
    for (int i = 1; i <= 13; ++i) d.BADispo(i).setValue(true);
    confirm(d);
  });
  for (int i = 1; i <= 13; ++i)
    EXPECT_EQ(Module1().AD[static_cast<std::size_t>(i)], kSeries[static_cast<std::size_t>(i)]);
}

TEST_F(DialogADispoTest, AbandonedTicksDoNotComeBack) {
  const auto before = Module1().AD;
  run([](DialogADispo& d) {
    d.BADispo(1).setValue(false);
    d.BADispo(13).setValue(true);
    // Escape is consumed and cancels the dialog without storing anything.
    EXPECT_TRUE(d.keyDown("Escape"));
  });
  EXPECT_EQ(Module1().AD, before);
  // Reopening shows the ticks from AD, not the ones changed before Escape.
  auto shown = run([](DialogADispo& d) { d.PushButton2().push(); });
  EXPECT_TRUE(shown[1]);
  EXPECT_FALSE(shown[13]);
}

}  // namespace
