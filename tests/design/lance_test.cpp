#include <cmath>

#include "calcul_fixture.hpp"

namespace {

using testsupport::kRoundingTolerance;

class CalculationRunTest : public CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    recordErrors();
  }
  // Types the standard footing with other loads, column or soil stress.
  void typeFooting(const char* G, const char* Q, const char* a = "0.4", const char* b = "0.3", const char* q = "0.2") {
    testsupport::TypedJob job = testsupport::kStandardFooting;
    job.G[0] = G;
    job.Q[0] = Q;
    job.a = a;
    job.b = b;
    job.q = q;
    testsupport::typeJob(*w, job);
  }
  void markPreviousRun() {
    for (auto& row : Module1().TabResultat) row.fill(99);
  }
};

TEST_F(CalculationRunTest, CentredIsolatedFooting) {
  typeFooting("0.5", "0.2");
  w->PushButton1.push();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(w->Mi, 1);
  EXPECT_TRUE(w->PushButton2.enabled());
  EXPECT_TRUE(w->PushButton4.enabled());
  EXPECT_EQ(w->StaticText31.text(), "");
  EXPECT_EQ(w->StaticText13.text(), "1");
  // The governing sizes stay in the dimension fields; the labels over them
  // are hidden again.
  EXPECT_EQ(w->EditField18.text(), rtoa(w->Asem, 2));
  EXPECT_EQ(w->EditField19.text(), rtoa(w->Bsem, 2));
  EXPECT_EQ(w->EditField20.text(), rtoa(w->Hsem, 2));
  EXPECT_FALSE(w->StaticText19.visible());
  EXPECT_FALSE(w->StaticText29.visible());
  EXPECT_FALSE(w->StaticText30.visible());
  EXPECT_EQ(w->StaticText18.text(), rtoa(Module1().A[1], 2));
  EXPECT_EQ(w->StaticText20.text(), rtoa(Module1().A[2], 2));
  EXPECT_EQ(w->StaticText21.text(), rtoa(w->Calcul_prix(), 2));
  EXPECT_GT(Module1().AI[1][1], 0);
  EXPECT_GT(Module1().AI[2][2], 0);
  EXPECT_EQ(w->Cla, 36);
  EXPECT_EQ(w->e, w->Hsem);
  EXPECT_EQ(Module1().D_pieu, 0);
  EXPECT_EQ(Module1().NbSem, "S1");
  // Combination 1 (1.35 G + 1.5 Q) recorded with its sizes.
  EXPECT_NEAR(Module1().TabResultat[1][1], 1.35 * 0.5 + 1.5 * 0.2, kRoundingTolerance);
  EXPECT_EQ(Module1().TabResultat[1][4], w->Asem);
  // The progress label was redrawn for each combination of the two passes
  // (the sizes, then every combination on them) and the governing one; the
  // cancel key was polled once per combination of each pass.
  EXPECT_EQ(std::count(hb->refreshed.begin(), hb->refreshed.end(), "StaticText13"), 53);
  EXPECT_EQ(hb->polls, 52);
}

TEST_F(CalculationRunTest, SecondRunReadsTheSizesBackAndGivesTheSameFooting) {
  typeFooting("0.5", "0.2");
  ASSERT_TRUE(w->Lance_Calcul());
  const double A = w->Asem, B = w->Bsem, H = w->Hsem, A1 = Module1().A[1];
  const std::string price = w->StaticText21.text();
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_TRUE(errors.empty());
  EXPECT_DOUBLE_EQ(w->Asem, A);
  EXPECT_DOUBLE_EQ(w->Bsem, B);
  EXPECT_DOUBLE_EQ(w->Hsem, H);
  EXPECT_DOUBLE_EQ(Module1().A[1], A1);
  EXPECT_EQ(w->StaticText21.text(), price);
}

TEST_F(CalculationRunTest, OnlyPermanentLoadFirstCombinationGoverns) {
  typeFooting("0.8", "");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(w->Mi, 1);
  for (int i = 2; i <= 12; ++i)
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(Module1().TabResultat[i][c], Module1().TabResultat[1][c]) << i << c;
  // Every combination is recorded on the footing found (1.35 G governs
  // it); with G alone at 1, combinations 13 to 26 need less steel.
  for (int i = 13; i <= 26; ++i) {
    EXPECT_EQ(Module1().TabResultat[i][4], w->Asem) << i;
    EXPECT_EQ(Module1().TabResultat[i][5], w->Bsem) << i;
    EXPECT_LT(Module1().TabResultat[i][7], Module1().TabResultat[1][7]) << i;
  }
}

TEST_F(CalculationRunTest, EqualAreasTheLargerSteelThenTheEarlierCombinationGoverns) {
  // Imposed sides that fit every combination: all areas are equal, so the
  // steel decides: 1.35 G + 1.5 Q + Sn (2) and its copy with wind (4) tie,
  // the earlier stays.
  typeFooting("0.5", "0.2");
  w->EditSn(0).type("0.1");
  w->EditField18.type("3");
  w->EditField19.type("3");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(w->Mi, 2);
  EXPECT_EQ(Module1().TabResultat[4][7], Module1().TabResultat[2][7]);
  EXPECT_LT(Module1().TabResultat[1][7], Module1().TabResultat[2][7]);
}

TEST_F(CalculationRunTest, InputErrorOnTheFirstRun) {
  typeFooting("0.5", "0.2");
  w->EditField2.type("300");
  EXPECT_FALSE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Fe \u2260 215, 235, 400 ou 500 \u2026!");
  EXPECT_TRUE(hb->messageBoxes.empty());
  EXPECT_FALSE(w->StaticText19.visible());
  EXPECT_EQ(w->StaticText31.text(), "");
  EXPECT_FALSE(w->PushButton2.enabled());
  EXPECT_EQ(w->EditField18.text(), ".00");  // as the input reading left it
}

TEST_F(CalculationRunTest, SizingFailureAtCombinationSeven) {
  // Combinations 1 to 6 bring at most 1.35 G + Sn + 1.2 Wn = 18.15 MN, which
  // a footing of about 13 m carries; combination 7 (1.35 G + 1.5 Sn +
  // 1.2 Wn = 21.15 MN) is beyond any footing up to 20 m on 0.2 MPa.
  typeFooting("1", "", "0.4", "0.4", "0.2");
  w->EditSn(0).type("6");
  w->EditWn(0).type("9");
  w->EditField20.type("");
  markPreviousRun();
  EXPECT_FALSE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Impossible de calculer cette fondation ! V\u00e9rifier les donn\u00e9es...");
  EXPECT_EQ(w->Mi, 0);
  EXPECT_EQ(w->StaticText13.text(), "7");
  for (int c = 1; c <= 6; ++c) EXPECT_NE(Module1().TabResultat[7][c], 99) << c;
  EXPECT_EQ(Module1().TabResultat[7][7], 99);
  for (int i = 8; i <= 26; ++i) EXPECT_EQ(Module1().TabResultat[i][1], 99) << i;
  EXPECT_NE(Module1().TabResultat[6][7], 99);
  // No price, no buttons; the engineer's imposed sizes come back.
  EXPECT_EQ(w->StaticText21.text(), "");
  EXPECT_FALSE(w->PushButton2.enabled());
  EXPECT_FALSE(w->PushButton4.enabled());
  EXPECT_EQ(w->StaticText18.text(), "");
  EXPECT_EQ(w->EditField18.text(), ".00");
  EXPECT_EQ(w->EditField20.text(), ".00");
  EXPECT_FALSE(w->StaticText30.visible());
}

TEST_F(CalculationRunTest, CancelKeyStopsWithOneBeep) {
  typeFooting("0.5", "0.2");
  hb->cancelOnPoll = 3;
  EXPECT_FALSE(w->Lance_Calcul());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(hb->beeps, 1);
  EXPECT_EQ(w->Mi, 0);
  EXPECT_EQ(w->StaticText13.text(), "3");
  EXPECT_FALSE(w->PushButton2.enabled());
  EXPECT_EQ(w->EditField18.text(), ".00");
}

TEST_F(CalculationRunTest, NoBarFitsGivesMessageEightAndFinishes) {
  for (int k = 1; k <= 10; ++k) Module1().AD[k] = 0;
  typeFooting("0.5", "0.2");
  EXPECT_TRUE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "Aucun acier n'a pu \u00eatre choisi : Modifier les aciers disponibles ou l'espacement minimum \u2026!");
  EXPECT_TRUE(w->PushButton2.enabled());
  EXPECT_NE(w->StaticText21.text(), "");
  EXPECT_EQ(hb->beeps, 2);  // the bar choice, then the error box
}

TEST_F(CalculationRunTest, PlainConcreteNote) {
  // A small load on a big imposed footing.
  typeFooting("0.05", "");
  w->EditField18.type("0.6");
  w->EditField19.type("0.5");
  w->EditField20.type("0.5");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(w->StaticText32.text(), "non arm\u00e9");
  EXPECT_EQ(w->StaticText33.text(), "non arm\u00e9");
  // The next run empties them.
  w->EditG(0).type("2");
  w->EditField18.type("");
  w->EditField19.type("");
  w->EditField20.type("");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(w->StaticText32.text(), "");
}

TEST_F(CalculationRunTest, EconomicRuleSearchesTheHeight) {
  w->PopupMenu2.setListIndex(2);
  typeFooting("0.5", "0.2");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_GT(hb->polls, 26);  // one more poll per height tried
  EXPECT_EQ(w->StaticText21.text(), rtoa(w->Calcul_prix(), 2));
}

TEST_F(CalculationRunTest, MomentAndHorizontalForce) {
  typeFooting("0.5", "0.2");
  w->EditG(1).type("0.05");
  w->EditWn(1).type("0.08");
  w->EditWn(2).type("0.03");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_TRUE(errors.empty());
  EXPECT_GT(w->Mi, 0);
  // Side A was lengthened for the moment; the price uses the final height.
  EXPECT_GT(w->Asem, w->Bsem);
  EXPECT_EQ(w->e, w->Hsem);
  EXPECT_EQ(w->StaticText21.text(), rtoa(w->Calcul_prix(), 2));
  EXPECT_EQ(w->StaticText32.text(), "");
  EXPECT_NEAR(Module1().TabResultat[1][2], 1.35 * 0.05, kRoundingTolerance);
  EXPECT_NEAR(Module1().TabResultat[9][3], 1.8 * 0.03, kRoundingTolerance);
}

TEST_F(CalculationRunTest, PyramidalEdgeThicknessAfterAnEccentricDesign) {
  SemellePyra().setChecked(true);
  typeFooting("0.5", "0.2");
  w->EditG(1).type("0.1");
  ASSERT_TRUE(w->Lance_Calcul());
  const double phi = std::max(Module1().AI[1][2], Module1().AI[2][2]);
  EXPECT_NEAR(w->e, (std::floor(7 + 0.6 * phi) + 1) / 100, kRoundingTolerance);
}

TEST_F(CalculationRunTest, HorizontalForceWithoutFrictionCannotBeDesigned) {
  Module1().Coef_frot = 0;
  typeFooting("0.5", "0.2");
  w->EditG(2).type("0.05");
  EXPECT_FALSE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Impossible de calculer cette fondation ! V\u00e9rifier les donn\u00e9es...");
  EXPECT_EQ(w->Mi, 0);
  EXPECT_EQ(w->StaticText13.text(), "1");
}

TEST_F(CalculationRunTest, StripFootingPerMetre) {
  w->PopupMenu1.setListIndex(1);
  typeFooting("0.15", "0.05", "0.2", "1", "0.2");
  w->EditField19.type("1");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(w->Bsem, 1);
  EXPECT_EQ(w->EditField19.text(), "1.00");
  EXPECT_EQ(Module1().AI[2][3], 1);  // distribution bars per metre run
  EXPECT_GE(Module1().A[2], 799.0 / 400 - kRoundingTolerance);
}

TEST_F(CalculationRunTest, ImposedSpacing) {
  Module1().Espact_libre = false;
  Module1().Espact_utilisateur = 20;
  typeFooting("0.5", "0.2");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(Module1().AI[1][1] + Module1().AI[3][1], std::floor((w->Bsem - 0.08) / 20 * 100) + 1);
}

TEST_F(CalculationRunTest, LoadsInTonnes) {
  BAEL().MN = 100;
  typeFooting("50", "20");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(w->EditG(0).text(), "50.00");
  EXPECT_NEAR(Module1().TabResultat[1][1], 1.35 * 0.5 + 1.5 * 0.2, kRoundingTolerance);
}

}  // namespace
