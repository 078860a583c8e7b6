// The unit prices dialog, driven through its menu command.
#include "dialog_fixture.hpp"

using namespace platform;

namespace {

// EditField1 holds the concrete price, stored in PrixB, and EditField2 holds the steel price,
// stored in PrixA.
class DialogPrixTest : public DialogTest {
 protected:
  // Opens the dialog as the menu command does, lets `script` act, and
  // returns what the two fields showed when it opened.
  std::pair<std::string, std::string> run(std::function<void(DialogPrix&)> script) {
    std::pair<std::string, std::string> shown;
    answer<DialogPrix>("DialogPrix", [&](DialogPrix& d) {
      shown = {d.EditField1().text(), d.EditField2().text()};
      script(d);
    });
    // Blocks until the script has closed the dialog, so shown is filled by the time it is
    // returned.
    showDialogPrix();
    return shown;
  }
};

TEST_F(DialogPrixTest, LayoutAsDrawn) {
  DialogPrix& d = dialogPrix();
  EXPECT_EQ(d.kind(), WindowKind::Modal);
  EXPECT_EQ(d.title(), "Untitled");
  EXPECT_EQ(d.width(), 265);
  EXPECT_EQ(d.height(), 134);
  EXPECT_FALSE(d.resizable());
  EXPECT_FALSE(d.closeBox());
  const testsupport::LayoutRow rows[] = {{"StaticText1", 15, 23, 157, 16, "Prix du béton en F/m3 ="},
                                         {"EditField1", 170, 20, 80, 22},
                                         {"StaticText2", 15, 51, 157, 16, "Prix des aciers en F/kg ="},
                                         {"EditField2", 170, 48, 80, 22},
                                         {"PushButton1", 41, 101, 75, 20, "D'accord"},
                                         {"PushButton2", 147, 101, 75, 20, "Annuler"}};
  testsupport::expectLayout(d, rows);
  // The Return and Escape tests below rely on these two buttons being the default and the cancel
  // button.
  EXPECT_EQ(d.defaultButton(), &d.PushButton1());
  EXPECT_EQ(d.cancelButton(), &d.PushButton2());
}

TEST_F(DialogPrixTest, OpensOnTheCurrentPricesWithTheConcretePriceSelected) {
  auto shown = run([](DialogPrix& d) {
    // Only the concrete field starts selected: 255 here against 0 for the steel field.
    EXPECT_EQ(d.EditField1().selLength(), 255);
    EXPECT_EQ(d.EditField2().selLength(), 0);
    d.PushButton2().push();
  });
  EXPECT_EQ(shown.first, "600");
  EXPECT_EQ(shown.second, "10");
  Module1().PrixB = 1500;
  // A negative stored steel price is shown as it is, "-3", with no clamping on display.
  Module1().PrixA = -3;
  shown = run([](DialogPrix& d) { d.PushButton2().push(); });
  EXPECT_EQ(shown.first, "1500");
  EXPECT_EQ(shown.second, "-3");
}

struct PriceCase {
  const char* concrete;
  const char* steel;
  std::int64_t storedConcrete, storedSteel;
};

void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.concrete << " | " << c.steel; }

class DialogPrixStore : public DialogPrixTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(DialogPrixStore, ConfirmStoresTheTypedPrices) {
  const PriceCase& c = GetParam();
  run([&](DialogPrix& d) {
    d.EditField1().type(c.concrete);
    d.EditField2().type(c.steel);
    d.PushButton1().push();
  });
  EXPECT_EQ(Module1().PrixB, c.storedConcrete);
  EXPECT_EQ(Module1().PrixA, c.storedSteel);
  EXPECT_TRUE(dialogPrix().isOpen());  // a fresh instance: the last one was closed
}

// "1e15" is stored whole as 1000000000000000; "1,5e1" shows that a comma works together with an
// exponent, giving 15; "850.00" and "12,0" have zero fractions and are stored as 850 and 12.
INSTANTIATE_TEST_SUITE_P(Cases, DialogPrixStore,
                         ::testing::Values(PriceCase{"850", "12", 850, 12}, PriceCase{"0", "0", 0, 0},
                                           PriceCase{"1e15", "1,5e1", 1000000000000000, 15},
                                           // Whole numbers typed with decimals of nothing.
                                           PriceCase{"850.00", "12,0", 850, 12}));

TEST_F(DialogPrixTest, NextOpeningShowsTheStoredPrice) {
  run([](DialogPrix& d) {
    d.EditField1().type("850");
    d.PushButton1().push();
  });
  // A second opening, cancelled at once, reports what the first confirm stored.
  auto shown = run([](DialogPrix& d) { d.PushButton2().push(); });
  EXPECT_EQ(shown.first, "850");
}

TEST_F(DialogPrixTest, CancelAndEscapeStoreNothing) {
  // Both ways of cancelling are tried in turn against the fixture's 600 and 10; the reopening
  // after each checks that the field is refilled from the stored price and not from the typed 999.
  for (const char* how : {"button", "Escape"}) {
    run([&](DialogPrix& d) {
      d.EditField1().type("999");
      d.EditField2().type("99");
      if (std::string(how) == "button")
        d.PushButton2().push();
      else
        EXPECT_TRUE(d.keyDown("Escape"));
    });
    EXPECT_EQ(Module1().PrixB, 600) << how;
    EXPECT_EQ(Module1().PrixA, 10) << how;
    auto shown = run([](DialogPrix& d) { d.PushButton2().push(); });
    EXPECT_EQ(shown.first, "600") << "abandoned text came back";
  }
}

TEST_F(DialogPrixTest, ReturnConfirmsLikeTheButton) {
  run([](DialogPrix& d) {
    d.EditField1().type("700");
    d.EditField2().type("11");
    // Return is handled by the dialog, which confirms and stores both typed prices.
    EXPECT_TRUE(d.keyDown("Return"));
  });
  EXPECT_EQ(Module1().PrixB, 700);
  EXPECT_EQ(Module1().PrixA, 11);
}

// The window manager's close control cancels like "Annuler".
TEST_F(DialogPrixTest, TheCloseControlCancels) {
  // userClose stands for the window manager's close control; the dialog must be hidden right after
  // it, without any button being pressed.
  run([](DialogPrix& d) {
    d.EditField1().type("999");
    d.userClose();
    EXPECT_FALSE(d.isVisible());
  });
  // A count of 1 shows that the dialog was shown modally just once, so closing it did not lead to
  // a second showing.
  EXPECT_EQ(hb->modalCount("DialogPrix"), 1);
  EXPECT_EQ(Module1().PrixB, 600);
}

}  // namespace
