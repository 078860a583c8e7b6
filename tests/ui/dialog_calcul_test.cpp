// What the dialogs store is what the next calculation uses: each dialog is
// answered as the engineer would, then "Calculer" runs on a footing typed
// into the main window.
#include <cmath>

#include "design/erreur.hpp"
#include "dialog_fixture.hpp"
#include "platform/numbers.hpp"
#include "support/standard_job.hpp"
#include "support/tolerances.hpp"

using namespace platform;

namespace {

using testsupport::kQuotedTo5Decimals;

class DialogToCalculationTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    BAEL().MN = 1;
    SemelleRect().setChecked(true);
    SemelleCoffree().setChecked(true);
    ChA_auto().setChecked(true);
    w = &tervane();
  }
  // The standard footing, with another imposed load if given.
  void typeFooting(const char* Q = "0.2") {
    testsupport::TypedJob job = testsupport::kStandardFooting;
    job.Q[0] = Q;
    testsupport::typeJob(*w, job);
  }
  void pressCalculer() {
    w->PushButton1.push();
    ASSERT_EQ(w->Mi > 0, true) << "the calculation did not complete";
  }
  Tervane* w = nullptr;
};

TEST_F(DialogToCalculationTest, PricesFromTheDialogPriceTheFooting) {
  typeFooting();
  answer<DialogPrix>("DialogPrix", [](DialogPrix& d) {
    d.EditField1().type("1000");
    d.EditField2().type("0");
    d.PushButton1().push();
  });
  showDialogPrix();
  pressCalculer();
  // A rectangular footing: the whole block at 1000 per m3, steel free.
  EXPECT_EQ(w->StaticText21.text(), rtoa(1000 * (w->Asem * w->Bsem * w->Hsem), 2));
}

// A steel price of "1,35": prices are whole, so the fraction is refused by
// name, nothing is stored, and S1 keeps its price at 10 per kg until a
// whole price is typed.
TEST_F(DialogToCalculationTest, ASteelPriceWithAFractionPricesNothing) {
  testsupport::useStandardOptions();
  typeFooting();
  pressCalculer();
  const std::string atTen = w->StaticText21.text();
  std::vector<std::string> messages;
  hb->alwaysModal("DialErreur", [&](platform::Window& box) {
    messages.push_back(static_cast<DialErreur&>(box).StaticText1().text());
    static_cast<DialErreur&>(box).PushButton1().push();
  });
  answer<DialogPrix>("DialogPrix", [](DialogPrix& d) {
    d.EditField2().type("1,35");
    d.PushButton1().push();
    EXPECT_TRUE(d.isVisible());
    d.PushButton2().push();
  });
  showDialogPrix();
  EXPECT_EQ(messages, std::vector<std::string>{"Valeur incorrecte : Prix des aciers en F/kg\rIl faut un nombre "
                                               "entier positif ou nul."});
  EXPECT_EQ(Module1().PrixA, 10);
  pressCalculer();
  EXPECT_EQ(w->StaticText21.text(), atTen);
  answer<DialogPrix>("DialogPrix", [](DialogPrix& d) {
    d.EditField2().type("1");
    d.PushButton1().push();
  });
  showDialogPrix();
  pressCalculer();
  // The block at 600 per m3 and the steel at 1 per kg.
  EXPECT_EQ(w->StaticText21.text(), rtoa(600 * (w->Asem * w->Bsem * w->Hsem) + Module1().Pda, 2));
  EXPECT_NE(w->StaticText21.text(), atTen);
}

TEST_F(DialogToCalculationTest, OnlyTheDiametersLeftTickedAreChosen) {
  typeFooting();
  pressCalculer();
  ASSERT_NE(Module1().AI[1][2], 20) << "the start-up table should choose another size";
  answer<DialogADispo>("DialogADispo", [](DialogADispo& d) {
    for (int i = 1; i <= 13; ++i) d.BADispo(i).setValue(i == 8);  // 20 mm alone
    d.PushButton1().push();
  });
  showDialogADispo();
  pressCalculer();
  EXPECT_DOUBLE_EQ(Module1().AI[1][2], 20);
  EXPECT_DOUBLE_EQ(Module1().AI[2][2], 20);
}

TEST_F(DialogToCalculationTest, FixedSpacingLaysTheBarsAtTheTypedSpacing) {
  typeFooting();
  answer<DialogEspact>("DialogEspact", [](DialogEspact& d) {
    d.RadioButton2().click();
    d.EditField2().type("20");
    d.PushButton1().push();
  });
  showDialogEspact();
  pressCalculer();
  const auto& ai = Module1().AI;
  // Both directions together, whatever the bar lengths set apart in rows 3 and 4.
  EXPECT_DOUBLE_EQ(ai[1][1] + ai[3][1], static_cast<double>(floorToInt((w->Bsem - 0.08) / 20 * 100) + 1));
  EXPECT_DOUBLE_EQ(ai[2][1] + ai[4][1], static_cast<double>(floorToInt((w->Asem - 0.08) / 20 * 100) + 1));
}

TEST_F(DialogToCalculationTest, TypedConcreteStrengthGivesTheDesignStress) {
  typeFooting();
  answer<DialogFc28>("DialogFc28", [](DialogFc28& d) {
    d.EditField1().type("30");
    d.PushButton1().push();
  });
  showDialogFc28();
  pressCalculer();
  EXPECT_EQ(BAEL().Fc28, 30);
  EXPECT_DOUBLE_EQ(BAEL().Fbu, 0.85 * 30 / 1.5);
}

TEST_F(DialogToCalculationTest, FrictionCoefficientWidensAFootingUnderAHorizontalForce) {
  typeFooting("0.1");
  w->CheckBox2.setValue(false);
  w->EditG(2).setEnabled(true);
  w->EditG(2).type("0.1");
  pressCalculer();
  const double withDefault = w->Asem;
  ASSERT_GT(withDefault, 0);
  answer<DialogMH>("DialogMH", [](DialogMH& d) {
    d.EditField1().type(".1");
    d.PushButton1().push();
  });
  showDialogMH();
  pressCalculer();
  EXPECT_GT(w->Asem, withDefault);
}

TEST_F(DialogToCalculationTest, ManualChoiceOfAFootingGetsItsBarLengths) {
  typeFooting();
  pressCalculer();
  const double required1 = Module1().A[1];
  answer<DialogChoixAcierManuel>("DialogChoixAcierManuel", [](DialogChoixAcierManuel& d) {
    d.EditField(1).type("40");
    d.EditField(2).type("16");
    d.EditField(3).type("40");
    d.EditField(4).type("14");
    d.PushButton1().push();
  });
  w->Choix_Aciers_Manuel();
  const auto& ai = Module1().AI;
  EXPECT_DOUBLE_EQ(ai[1][2], 16);
  EXPECT_DOUBLE_EQ(ai[2][2], 14);
  EXPECT_DOUBLE_EQ(ai[1][1] + ai[3][1], 40);  // the typed count, staggered or not
  EXPECT_DOUBLE_EQ(ai[2][1] + ai[4][1], 40);
  EXPECT_GT(ai[1][3], 0);
  EXPECT_GT(Module1().Pda, 0);
  EXPECT_GE(40 * std::pow(1.6, 2) / 4 * 3.141592653589793, required1);
}

// The dialog opens on the automatic choice: confirming it unchanged must be
// accepted for every cap kind, and leaves the bars the calculation chose.
TEST_F(DialogToCalculationTest, ManualDialogAcceptsTheAutomaticChoiceOfEveryCap) {
  struct Cap {
    int type;
    const char *G, *D, *e;
  };
  for (Cap c : {Cap{2, "0.8", "0.6", ""}, Cap{3, "0.8", "0.5", "1.8"}, Cap{4, "1.2", "0.5", "1.5"},
                Cap{5, "1.6", "0.5", "1.5"}}) {
    resetTervane();
    w = &tervane();
    w->PopupMenu1.setListIndex(c.type);
    w->EditG(0).type(c.G);
    w->EditField14.type("0.4");
    w->EditField15.type("0.4");
    w->EditField16.type(c.D);
    w->EditField17.type(c.e);
    w->EditField2.type("400");
    w->EditField3.type("0.2");
    pressCalculer();
    const auto before = Module1().AI;
    const auto density = w->Nb_quadrillage;
    bool accepted = false;
    answer<DialogChoixAcierManuel>("DialogChoixAcierManuel", [&](DialogChoixAcierManuel& d) {
      d.PushButton1().push();
      accepted = !d.isVisible();
      if (!accepted) {
        ADD_FAILURE() << "kind " << c.type << ": shown " << d.StaticText(8).text() << " / " << d.StaticText(17).text()
                      << " against " << d.StaticText(3).text() << " / " << d.StaticText(12).text();
        d.hide();
      }
    });
    w->Choix_Aciers_Manuel();
    if (!accepted) continue;
    const auto& ai = Module1().AI;
    EXPECT_EQ(ai[1][1], before[1][1]) << c.type;
    EXPECT_EQ(ai[1][2], before[1][2]) << c.type;
    EXPECT_EQ(ai[2][2], before[2][2]) << c.type;
    if (c.type == 2 || c.type == 3) {
      EXPECT_EQ(ai[2][1], before[2][1]) << c.type;
    }
    if (c.type == 3) {
      EXPECT_EQ(ai[4][1], before[4][1]) << c.type;
      EXPECT_EQ(ai[0][1], before[0][1]) << c.type;
      EXPECT_EQ(w->Nb_Lit, 1);
    }
    if (c.type >= 4) {
      // The proposed density per metre comes back; the grid is counted again
      // over the cap from that whole density.
      EXPECT_EQ(w->Nb_quadrillage, density) << c.type;
      EXPECT_DOUBLE_EQ(ai[3][1], ai[2][1] + 4) << c.type;
      EXPECT_DOUBLE_EQ(ai[4][1], static_cast<double>(density)) << c.type;
    }
  }
}

// One pile of 0.32 m under 0.50 × 0.30 m, FE 215, G 0.8 and Q 0.959 MN:
// N = 2.5185 MN, H = 0.34 m, A(1) = 0.2164 × 58.06 = 12.5657 cm² (4 HA20),
// and the top bars take a quarter of it, A(2) = 3.14142 cm²; the choice
// 4 HA10 gives 3.14159 cm², shown rounded to 3.14. The choice is accepted
// unchanged: the area itself is compared, not its label. Bars at least 8 cm
// apart: the two hoops of so low a cap stand 0.26 / 3 = 8.7 cm apart.
TEST_F(DialogToCalculationTest, ManualDialogAcceptsAChoiceWhoseLabelRoundsBelowTheRequirement) {
  Module1().Stmi = 8;
  w->PopupMenu1.setListIndex(2);
  w->EditG(0).type("0.8");
  w->EditQ(0).type("0.959");
  w->EditField14.type("0.5");
  w->EditField15.type("0.3");
  w->EditField16.type("0.32");
  w->EditField2.type("215");
  std::string message;
  hb->alwaysModal("DialErreur", [&](platform::Window& box) {
    message = static_cast<DialErreur&>(box).StaticText1().text();
    static_cast<DialErreur&>(box).PushButton1().push();
  });
  pressCalculer();
  EXPECT_EQ(message, "");
  ASSERT_NEAR(Module1().A[2], 3.14142, kQuotedTo5Decimals);
  const auto before = Module1().AI;
  answer<DialogChoixAcierManuel>("DialogChoixAcierManuel", [](DialogChoixAcierManuel& d) {
    EXPECT_EQ(d.StaticText(17).text(), "3.14");
    d.PushButton1().push();
    if (d.isVisible()) {
      ADD_FAILURE() << "the automatic choice was refused";
      d.hide();
    }
  });
  w->Choix_Aciers_Manuel();
  EXPECT_EQ(hb->beeps, 0);
  EXPECT_EQ(Module1().AI[1][1], before[1][1]);
  EXPECT_EQ(Module1().AI[2][1], 4);
  EXPECT_EQ(Module1().AI[2][2], 10);
}

TEST_F(DialogToCalculationTest, ManualDialogAcceptsTheAutomaticChoiceOfAFooting) {
  typeFooting();
  pressCalculer();
  const auto before = Module1().AI;
  const double mass = Module1().Pda;
  answer<DialogChoixAcierManuel>("DialogChoixAcierManuel", [](DialogChoixAcierManuel& d) {
    EXPECT_TRUE(d.keyDown("Return"));
    if (d.isVisible()) {
      ADD_FAILURE() << "the automatic choice was refused";
      d.hide();
    }
  });
  w->Choix_Aciers_Manuel();
  // The same bars, set apart again by the bar-length rule: the same table.
  EXPECT_EQ(Module1().AI, before);
  EXPECT_DOUBLE_EQ(Module1().Pda, mass);
}

}  // namespace
