#include "calcul_fixture.hpp"

namespace {

struct AncrageCase {
  int fe, fc28, cla;
};

std::ostream& operator<<(std::ostream& os, const AncrageCase& c) { return os << c.fe << "_" << c.fc28; }

class Ancrage : public CalculTest, public ::testing::WithParamInterface<AncrageCase> {};

TEST_P(Ancrage, RatioTable) {
  const AncrageCase& c = GetParam();
  BAEL().Fc28 = c.fc28;
  w->Cla = -1;
  w->Calcul_Ancrage(c.fe);
  EXPECT_EQ(w->Cla, c.cla);
}

INSTANTIATE_TEST_SUITE_P(Table, Ancrage,
                         ::testing::Values(AncrageCase{215, 20, 49}, AncrageCase{215, 25, 41}, AncrageCase{215, 30, 38},
                                           AncrageCase{235, 20, 53}, AncrageCase{235, 25, 45}, AncrageCase{235, 35, 42},
                                           AncrageCase{400, 20, 42}, AncrageCase{400, 25, 36}, AncrageCase{400, 30, 31},
                                           AncrageCase{400, 27, 31}, AncrageCase{500, 20, 52}, AncrageCase{500, 25, 45},
                                           AncrageCase{500, 40, 39}, AncrageCase{300, 25, -1}));

TEST_F(CalculTest, ResultLabelsShowTwoDecimals) {
  w->Asem = 2.7;
  w->Bsem = 0.65;
  w->Hsem = 0.631;
  w->Affiche_Resultats();
  EXPECT_EQ(w->StaticText19.text(), "2.70");
  EXPECT_EQ(w->StaticText29.text(), ".65");
  EXPECT_EQ(w->StaticText30.text(), ".63");
}

TEST_F(CalculTest, PlainConcreteCheck) {
  BAEL().Fc28 = 20;
  w->Ap = 0.4;
  w->Bp = 0.4;
  w->Hsem = 0.5;
  w->N_elu = 0.5;
  // Mr = 1.8 × 0.25 / 6 × 3 / 7 = 0.032 MN·m against 0.1 MN·m: reinforced.
  w->Asem = 2;
  w->Bsem = 2;
  w->Verif_contrainte_beton();
  EXPECT_EQ(w->StaticText32.text(), "");
  EXPECT_EQ(w->StaticText33.text(), "");
  // 0.2 m overhangs in one direction: 0.0125 MN·m, plain concrete carries it.
  w->Asem = 0.6;
  w->Verif_contrainte_beton();
  EXPECT_EQ(w->StaticText32.text(), "non arm\u00e9");
  EXPECT_EQ(w->StaticText33.text(), "");
}

TEST_F(CalculTest, Price) {
  w->Asem = 2;
  w->Bsem = 1.5;
  w->Hsem = 0.4;
  w->e = 0.4;
  w->Ap = 0.3;
  w->Bp = 0.3;
  Module1().Pda = 85;
  EXPECT_NEAR(w->Calcul_prix(), 1570, 1e-9);  // 600 × 1.2 + 10 × 85
  // Pyramidal: the part outside the column at the mean height.
  w->e = 0.2;
  EXPECT_NEAR(w->Calcul_prix(), 600 * ((3 - 0.09) * 0.6 / 2 + 0.09 * 0.4) + 850, 1e-9);
  // A three-pile cap is priced with its plan area.
  w->PopupMenu1.setListIndex(4);
  w->Ssem = 3.3285;
  EXPECT_NEAR(w->Calcul_prix(), 600 * 3.3285 * 0.4 + 850, 1e-9);
}

TEST_F(CalculTest, EdgeThickness) {
  w->Hsem = 0.6;
  Module1().AI[1][2] = 12;
  Module1().AI[2][2] = 10;
  w->Calcul_e();
  EXPECT_EQ(w->e, 0.6);
  SemellePyra().setChecked(true);
  w->Calcul_e();
  EXPECT_NEAR(w->e, 0.15, 1e-12);  // (⌊7 + 7.2⌋ + 1) / 100
}

TEST_F(CalculTest, EconomicHeightWithoutRoomMakesNoStep) {
  footing(0.4, 0.3, 0.1, 0.2);
  w->Asem = 0.6;
  w->Bsem = 0.5;
  w->Hsem = 0.3;
  w->Cla = 36;
  w->Recherche_H_eco();
  EXPECT_EQ(w->Hsem, 0.3);
  EXPECT_EQ(hb->polls, 0);
  EXPECT_EQ(w->StaticText30.text(), ".30");
  EXPECT_EQ(w->StaticText21.text(), rtoa(w->Calcul_prix(), 2));
}

TEST_F(CalculTest, EconomicHeightStopsOnTheCancelKey) {
  footing(0.4, 0.3, 1.0, 0.2);
  w->Asem = 2.7;
  w->Bsem = 2.06;
  w->Hsem = 0.63;
  w->Cla = 36;
  hb->cancelOnPoll = 1;
  w->Recherche_H_eco();
  EXPECT_EQ(hb->polls, 1);
  EXPECT_EQ(w->Hsem, 0.63);
}

TEST_F(CalculTest, EconomicHeightKeepsTheCheapest) {
  footing(0.4, 0.3, 1.0, 0.2);
  w->Asem = 2.7;
  w->Bsem = 2.06;
  w->Hsem = 0.63;
  w->Cla = 36;
  w->Recherche_H_eco();
  const double best = w->Calcul_prix();
  EXPECT_EQ(w->StaticText21.text(), rtoa(best, 2));
  // Every height tried up to the overhang costs at least as much.
  const double hBest = w->Hsem;
  for (double h = 0.63; h < 2.3; h += 0.01) {
    w->Hsem = h;
    w->Calcul_Acier(1.0, 1.0 / 1.425);
    w->Choixacier1();
    w->Calcul_e();
    EXPECT_GE(w->Calcul_prix() + 1e-9, best) << h;
  }
  EXPECT_GE(hBest, 0.63);
}

}  // namespace
