#include <cmath>

#include "calcul_fixture.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kQuotedTo1Decimal;
using testsupport::kQuotedTo2Decimals;
using testsupport::kQuotedTo3Decimals;
using testsupport::kQuotedTo4Decimals;
using testsupport::kRoundingTolerance;

class PileCapTest : public CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    recordErrors();
  }
  // A cap of the given type under a column a × b, as the driver leaves the
  // pile values before sizing (nothing imposed).
  void cap(int type, double D, double e, double a = 0.4, double b = 0.4, double N = 1.0) {
    w->PopupMenu1.setListIndex(type);
    BAEL().Fc28 = 25;
    BAEL().FeE = 400;
    BAEL().Ft28 = 0.6 + 0.06 * 25;
    Module1().D_pieu = D;
    Module1().e_pieux = e;
    w->Ap = a;
    w->Bp = b;
    w->N_elu = N;
    w->coef_comb = 1.35;
    w->coef_vent = 1;
    w->Asem = w->Bsem = w->Hsem = 0;
    w->Fl_Poteau_OK = true;
  }
  // Types a pile cap into the form as the engineer does.
  void typeCap(int type, const char* G, const char* D, const char* e, const char* a = "0.4", const char* b = "0.4") {
    w->PopupMenu1.setListIndex(type);
    w->EditG(0).type(G);
    w->EditField14.type(a);
    w->EditField15.type(b);
    w->EditField16.type(D);
    w->EditField17.type(e);
    w->EditField2.type("400");
  }
  auto& AI() { return Module1().AI; }
  static double tableMass() {
    double m = 0;
    for (int r = 0; r <= 4; ++r) {
      const auto& row = Module1().AI[r];
      m += row[1] * M_PI * row[2] * row[2] / 4 * 0.00785 * row[3];
    }
    return m;
  }
};

TEST_F(PileCapTest, OnePileSizing) {
  cap(2, 0.6, 0);
  w->Dimsemelle_1_pieu();
  EXPECT_NEAR(std::sqrt(M_PI * 0.36 / 4), 0.5317, kQuotedTo4Decimals);
  EXPECT_NEAR(w->Hsem, 0.59, kRoundingTolerance);  // d = 0.9 D = 0.54
  EXPECT_NEAR(w->Asem, 0.90, kRoundingTolerance);
  EXPECT_NEAR(w->Bsem, 0.90, kRoundingTolerance);
  cap(2, 0.6, 0);
  w->Hsem = 0.5;  // imposed: d = 0.75 D = 0.45
  w->Dimsemelle_1_pieu();
  EXPECT_NEAR(w->Hsem, 0.50, kRoundingTolerance);
}

TEST_F(PileCapTest, OnePileSteel) {
  cap(2, 0.6, 0);
  w->Dimsemelle_1_pieu();
  w->Calcul_Acier_1_pieu(1, 1 / 1.425);
  // 0.88 cm² from the spread, raised to 4 × A.
  EXPECT_NEAR(Module1().A[1], 3.60, kAccumulatedTolerance);
  EXPECT_NEAR(Module1().A[2], 3.60, kAccumulatedTolerance);
  EXPECT_NEAR(Module1().A[3], 1.18, kAccumulatedTolerance);
  EXPECT_EQ(w->StaticText18.text(), "3.60");
  const double k = 1.15 / 8 / 0.54 / 400 * 10000;
  EXPECT_NEAR((std::sqrt(M_PI * 0.36 / 4) - 0.4) * k, 0.88, kQuotedTo2Decimals);
}

// Rounding a cap's height up to the centimetre deepens its useful depth by
// less than a centimetre, which steepens a strut of lever 0.80 m and depth
// 1.04 m by less than 0.0047 rad.
constexpr double kOneCentimetreDeeper = 0.005;

TEST_F(PileCapTest, TwoPilesFirstDepthFromTheLever) {
  // e = 1.8, a = 0.4: lever 0.80 m, first useful depth 1.04 m (inclination
  // atan 1.3); rounding the height up to the centimetre only deepens it.
  cap(3, 0.5, 1.8, 0.4, 0.4, 0.3);
  w->Dimsemelle_2_pieux();
  EXPECT_GE(w->Inclinaison_bielle, std::atan(1.04 / 0.80));
  EXPECT_NEAR(w->Inclinaison_bielle, std::atan(1.04 / 0.80), kOneCentimetreDeeper);
  EXPECT_NEAR(w->Asem, 0.5 + 1.8 + 0.3, kRoundingTolerance);
  EXPECT_NEAR(w->Bsem, 0.8, kRoundingTolerance);
  EXPECT_TRUE(w->Fl_Poteau_OK);
  const double fc = 25;
  EXPECT_LE(w->Sigma_bielle_poteau, 0.8 * fc / 1.5);
  EXPECT_LE(w->Sigma_bielle_pieu, 0.8 * fc / 1.5);
  EXPECT_LE(w->Somme_Sigma_bielle_poteau, 1.3 * fc / 1.5);
  EXPECT_LE(w->Sigma_cisaillement, 0.2 * fc / 1.5);
  EXPECT_GE(w->Hsem, 1.04 + 0.05);
}

TEST_F(PileCapTest, TwoPilesShearLimitOfTheCrackingClasses) {
  cap(3, 0.5, 1.8, 0.5, 0.5, 3);
  w->PopupMenu3.setListIndex(1);
  w->Dimsemelle_2_pieux();
  EXPECT_LE(w->Sigma_cisaillement, 0.15 * 25 / 1.5 + kRoundingTolerance);  // 2.50 MPa
}

TEST_F(PileCapTest, TwoPilesColumnBearing) {
  // 2 / 0.09 = 22.2 MPa > 1.3 × 25 / 1.5 = 21.67 MPa. The sizing goes on,
  // but the summed strut stress under the column, N / (a b sin²θ), is never
  // below N / (a b): the height search passes 10 m and the cap has no plan.
  cap(3, 0.5, 1.8, 0.3, 0.3, 2);
  w->Dimsemelle_2_pieux();
  EXPECT_FALSE(w->Fl_Poteau_OK);
  EXPECT_NEAR(w->Sigma_sous_poteau, 22.2, kQuotedTo1Decimal);
  EXPECT_GT(w->Somme_Sigma_bielle_poteau, 1.3 * 25 / 1.5);
  EXPECT_GT(w->Hsem, 10);
  EXPECT_EQ(w->Asem * w->Bsem, 0);
}

TEST_F(PileCapTest, TwoPilesImposedHeightStays) {
  cap(3, 0.5, 1.8, 0.4, 0.4, 0.3);
  w->Hsem = 2.0;
  w->Dimsemelle_2_pieux();
  EXPECT_NEAR(w->Hsem, 2.0, kRoundingTolerance);
  EXPECT_GT(w->Inclinaison_bielle, std::atan(1.3));  // the depth follows the height
}

TEST_F(PileCapTest, TwoPilesSteel) {
  cap(3, 0.5, 1.8, 0.4, 0.4, 1);
  w->Dimsemelle_2_pieux();
  w->Calcul_Acier_2_pieux(1, 1 / 1.425);
  const auto& A = Module1().A;
  EXPECT_NEAR(A[1], 1.15 * w->Tirant_pieux / 400 * 10000, kAccumulatedTolerance);
  EXPECT_NEAR(A[2], std::max(A[1] / 10, 4 * w->Bsem), kAccumulatedTolerance);
  EXPECT_GE(A[3], 10 * w->Bsem);
  EXPECT_GT(A[0], 0);
}

TEST_F(PileCapTest, ThreePilesGeometry) {
  cap(4, 0.5, 1.5);
  w->Dimsemelle_3_pieux();
  EXPECT_NEAR(w->Bsem, 0.4619, kQuotedTo4Decimals);
  EXPECT_NEAR(w->Asem, 1.9619, kQuotedTo4Decimals);
  EXPECT_NEAR(w->Ssem, 3.3285, kQuotedTo4Decimals);
  EXPECT_NEAR(w->C2_3_pieux, 2.0990, kQuotedTo4Decimals);
  EXPECT_NEAR(w->C3_3_pieux, 2.4238, kQuotedTo4Decimals);
  EXPECT_LE(w->Sigma_bielle_poteau, 0.75 * 25);  // 18.75 MPa
  EXPECT_LE(w->Somme_Sigma_bielle_poteau, 1.3 * 25 / 1.5);
  // r1 = 0.7460, r2 = 0.7540: the first useful depth is 1.3 r2 = 0.9802.
  EXPECT_GE(w->Hsem, 0.9802 + 0.05 - 0.01);
}

TEST_F(PileCapTest, ThreePilesSteelTakesTheSideTieOnce) {
  cap(4, 0.5, 1.5);
  w->Dimsemelle_3_pieux();
  const double radial = w->Tirant_pieux;
  w->Calcul_Acier_3_pieux(1, 1 / 1.425);
  EXPECT_NEAR(w->Tirant_pieux, radial / std::sqrt(3.0), kRoundingTolerance);
  EXPECT_NEAR(Module1().A[1], 1.15 * w->Tirant_pieux / 400 * 10000, kAccumulatedTolerance);
  EXPECT_GE(Module1().A[2], 4);
  EXPECT_EQ(Module1().A[3], 4);
}

TEST_F(PileCapTest, FourPilesGeometry) {
  cap(5, 0.5, 1.5, 0.4, 0.4, 0.5);
  w->Dimsemelle_4_pieux();
  EXPECT_NEAR(w->Asem, 2.30, kRoundingTolerance);
  EXPECT_NEAR(w->Bsem, 2.30, kRoundingTolerance);
  EXPECT_NEAR(w->Ssem, 2.30 * 2.30, kRoundingTolerance);
  // l = 0.9192 m, first useful depth 1.1950 m: inclination atan 1.3 when kept.
  EXPECT_NEAR(0.5 * std::sqrt(2.0) * 1.5 - 0.25 * std::sqrt(0.32), 0.9192, kQuotedTo4Decimals);
  EXPECT_LE(w->Sigma_bielle_poteau, 0.8 * 25 / 1.5);
  w->Calcul_Acier_4_pieux(0.5, 0.5 / 1.425);
  EXPECT_GE(Module1().A[2], 4);
  EXPECT_EQ(Module1().A[3], 4);
}

struct GeometryCase {
  const char* name;
  int type;
  const char* D;
  const char* e;
};

std::ostream& operator<<(std::ostream& os, const GeometryCase& c) { return os << c.name; }

class BadGeometry : public PileCapTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(BadGeometry, NoCapAndMessageTen) {
  const GeometryCase& c = GetParam();
  typeCap(c.type, "0.5", c.D, c.e);
  EXPECT_FALSE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Impossible de calculer cette fondation ! V\u00e9rifier les donn\u00e9es...");
  EXPECT_EQ(w->Mi, 0);
  // The run stopped at the first combination.
  EXPECT_EQ(w->StaticText13.text(), "1");
  EXPECT_FALSE(w->PushButton2.enabled());
  EXPECT_EQ(w->StaticText18.text(), "");
  for (int c2 = 1; c2 <= 8; ++c2) EXPECT_TRUE(std::isfinite(Module1().TabResultat[1][c2]));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadGeometry,
                         ::testing::Values(GeometryCase{"one_pile_no_diameter", 2, "", ""},
                                           GeometryCase{"two_piles_no_spacing", 3, "0.5", ""},
                                           GeometryCase{"two_piles_no_diameter", 3, "", "1.8"},
                                           GeometryCase{"two_piles_spacing_half_column", 3, "0.5", "0.2"},
                                           GeometryCase{"three_piles_no_spacing", 4, "0.5", "0"},
                                           GeometryCase{"three_piles_short_lever", 4, "0.5", "0.19"},
                                           GeometryCase{"four_piles_short_lever", 5, "0.5", "0.15"}),
                         [](const ::testing::TestParamInfo<GeometryCase>& i) { return std::string(i.param.name); });

// Bar table of the caps, from given main bars.
TEST_F(PileCapTest, OnePileBarTable) {
  cap(2, 0.6, 0);
  w->Asem = w->Bsem = 0.90;
  w->Hsem = 0.59;
  Module1().A[3] = 1.18;
  AI()[1][1] = 4;
  AI()[1][2] = 12;
  AI()[2][1] = 4;
  AI()[2][2] = 12;
  w->Choix_Aciers_Massif_Pieux();
  EXPECT_NEAR(AI()[1][3], 2.96, kRoundingTolerance);
  EXPECT_NEAR(AI()[2][3], 2.864, kRoundingTolerance);
  EXPECT_LE(AI()[3][1], 4);  // (0.59 - 0.08) / 5 = 0.102 m: at most 4 hoops
  EXPECT_GT(AI()[3][2], 0);
  EXPECT_NEAR(AI()[3][3], 2 * (0.9 + 0.9) - 0.32 - 4 * (12 + 24) / 1000.0 + 0.025 * AI()[3][2], kRoundingTolerance);
  EXPECT_NEAR(Module1().Pda, tableMass(), kAccumulatedTolerance);
}

TEST_F(PileCapTest, OnePileHoopsNeedSpacing) {
  cap(2, 0.6, 0);
  w->Asem = w->Bsem = 0.90;
  w->Hsem = 0.59;
  Module1().A[3] = 100;  // far more hoops than fit
  AI()[1][2] = 12;
  AI()[2][2] = 12;
  w->Choix_Aciers_Massif_Pieux();
  EXPECT_EQ(AI()[3][1], 0);
  EXPECT_EQ(AI()[3][2], 0);
  EXPECT_EQ(hb->beeps, 0);
}

TEST_F(PileCapTest, TwoPilesFramesAndPins) {
  cap(3, 0.5, 1.8);
  w->Asem = 2.6;
  w->Bsem = 0.8;
  w->Hsem = 1.2;
  Module1().A[3] = 8;
  Module1().A[0] = 0.5;
  for (int bars : {6, 2}) {
    AI()[1][1] = bars;
    AI()[1][2] = 16;
    AI()[2][2] = 10;
    w->Choix_Aciers_Massif_Pieux();
    EXPECT_EQ(AI()[2][1], bars);
    EXPECT_EQ(AI()[3][1], 1);
    EXPECT_EQ(AI()[4][1], bars - 2);
    EXPECT_NEAR(AI()[1][3], 2.6 - 0.08 + 0.03 * 16, kRoundingTolerance);
    EXPECT_NEAR(AI()[2][3], 2.6 - 0.08 + 0.03 * 10, kRoundingTolerance);
    EXPECT_LE(AI()[0][1], 10);  // at least 10 cm apart
    EXPECT_NEAR(AI()[0][3], 2 * (2.6 + 0.8) - 0.36 + 0.025 * AI()[0][2], kRoundingTolerance);
  }
  // The price counts the cap as the drawing completes it. With 6 bars: one
  // frame of 6 mm and 4 pins per cross-section (6 legs of 0.2827 cm² give
  // 8 cm²/m at s = 0.2121 m, so Floor(2.6 / s) + 2 = 14 frames and 56 pins);
  // 1 horizontal frame of 8 mm per metre is laid over the 1.10 m between
  // the bars as 1 frame, 55 cm from them (2 HA 6 a metre, as 2 frames,
  // weigh more), its length hooked as the vertical frame's 6 mm. 6 HA16 ×
  // 3.00 m + 6 HA10 × 2.82 m + 14 HA6 × 3.83 m + 56 HA6 × 1.27 m + 1 HA8 ×
  // 6.59 m.
  AI()[1][1] = 6;
  w->Choix_Aciers_Massif_Pieux();
  EXPECT_EQ(AI()[3][2], 6);
  EXPECT_EQ(AI()[0][1], 1);
  EXPECT_EQ(AI()[0][2], 8);
  EXPECT_NEAR(Module1().Pda, 69.129, kQuotedTo3Decimals);
}

TEST_F(PileCapTest, ThreePileGrid) {
  cap(4, 0.5, 1.5);
  w->Asem = 1.96;
  w->Bsem = 0.46;
  w->Hsem = 1.10;
  w->C2_3_pieux = 2.10;
  w->C3_3_pieux = 2.42;  // C2 + C3 = 4.52
  AI()[1][1] = 6;
  AI()[1][2] = 14;
  AI()[2][1] = 5;
  AI()[2][2] = 10;
  w->Choix_Aciers_Massif_Pieux();
  EXPECT_NEAR(AI()[2][1], 18.6, kAccumulatedTolerance);
  EXPECT_NEAR(AI()[3][1], 22.6, kAccumulatedTolerance);
  EXPECT_EQ(AI()[4][1], 5);  // 5 a metre over 1.02 m: 6 spaces of 17 cm
  EXPECT_EQ(w->Nb_quadrillage, 5);
  EXPECT_EQ(AI()[3][2], 10);
  EXPECT_NEAR(AI()[1][3], 3 * (1.96 + 0.46) + 0.045 * 14, kRoundingTolerance);
}

TEST_F(PileCapTest, FourPileGrid) {
  cap(5, 0.5, 1.5);
  w->Asem = w->Bsem = 2.30;
  w->Hsem = 1.25;
  AI()[1][1] = 6;
  AI()[1][2] = 14;
  AI()[2][1] = 5;
  AI()[2][2] = 10;
  w->Choix_Aciers_Massif_Pieux();
  EXPECT_NEAR(AI()[2][1], 19, kAccumulatedTolerance);
  EXPECT_NEAR(AI()[3][1], 23, kAccumulatedTolerance);
  EXPECT_NEAR(AI()[2][3], 0.9 + 2.30 - 0.08, kRoundingTolerance);
  EXPECT_NEAR(AI()[3][3], 2.30 - 0.08 + 2 * 1.15, kRoundingTolerance);
  // Priced as drawn: the dialog proposes 5 grid bars per metre, counted over
  // the cap as Floor(5 × 2.3) × 2 - 2 = 20 and 24 bars, and 5 hoops per
  // metre over 1.17 m become 5 hoops, 19.5 cm apart. 6 HA14 × 9.83 m + 20 HA10 ×
  // 3.12 m + 24 HA10 × 4.52 m + 5 HA10 × 9.65 m.
  EXPECT_NEAR(Module1().Pda, 206.374, kQuotedTo3Decimals);
}

TEST_F(PileCapTest, FullRunOnEachCapKind) {
  struct Case {
    int type;
    const char *G, *D, *e;
  };
  for (Case c : {Case{2, "0.8", "0.6", ""}, Case{3, "0.8", "0.5", "1.8"}, Case{4, "1.2", "0.5", "1.5"},
                 Case{5, "1.6", "0.5", "1.5"}}) {
    resetTervane();
    w = &tervane();
    typeCap(c.type, c.G, c.D, c.e);
    w->EditField3.type("0.2");
    ASSERT_TRUE(w->Lance_Calcul()) << c.type;
    EXPECT_TRUE(errors.empty()) << c.type;
    EXPECT_EQ(w->Mi, 1) << c.type;
    EXPECT_DOUBLE_EQ(Module1().D_pieu, std::stod(c.D));
    EXPECT_DOUBLE_EQ(w->Epaisseur_dalle, 0.2);
    EXPECT_TRUE(w->PushButton2.enabled());
    // A one-pile cap is drawn as calculated: its price counts its table.
    if (c.type == 2) {
      EXPECT_NEAR(Module1().Pda, tableMass(), kAccumulatedTolerance);
    }
    EXPECT_EQ(w->StaticText21.text(), rtoa(w->Calcul_prix(), 2));
    EXPECT_EQ(w->EditField20.text(), rtoa(w->Hsem, 2));
  }
}

TEST_F(PileCapTest, TallerCapGoverns) {
  // Imposed plan sides: every combination has the same plan, so the volume
  // (the height) decides, not the steel.
  typeCap(3, "0.8", "0.5", "1.8");
  w->EditQ(0).type("0.3");
  w->EditField18.type("3");
  w->EditField19.type("1");
  ASSERT_TRUE(w->Lance_Calcul());
  double hMax = 0;
  int first = 0;
  for (int i = 1; i <= 26; ++i)
    if (Module1().TabResultat[i][6] > hMax) {
      hMax = Module1().TabResultat[i][6];
      first = i;
    }
  EXPECT_EQ(w->Mi, first);
  EXPECT_DOUBLE_EQ(w->Hsem, hMax);
}

TEST_F(PileCapTest, ColumnStressWarnings) {
  // 1.35 × 1.4815 = 2 MN on 0.30 × 0.30 m: no depth passes the summed strut
  // check (see TwoPilesColumnBearing), so message 10 and no completed cap;
  // the two warnings on the column follow.
  typeCap(3, "1.4815", "0.5", "1.8", "0.3", "0.3");
  ASSERT_FALSE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Impossible de calculer cette fondation ! V\u00e9rifier les donn\u00e9es...");
  ASSERT_EQ(hb->messageBoxes.size(), 2u);
  EXPECT_EQ(hb->messageBoxes[0].message, "Contrainte sous poteau sup\u00e9rieure \u00e0 1,3*Fc28/1,5 !!");
  EXPECT_EQ(hb->messageBoxes[1].message,
            "V\u00e9rifiez les dimensions du poteaux ou augmentez la qualit\u00e9 du b\u00e9ton !");
  EXPECT_EQ(hb->beeps, 3);  // the error box, then the two of the warning
  // A following run on an isolated footing shows neither.
  w->PopupMenu1.setListIndex(0);
  w->EditG(0).type("0.5");
  w->EditField14.type("0.4");
  w->EditField15.type("0.3");
  w->EditField3.type("0.2");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(hb->messageBoxes.size(), 2u);
}

}  // namespace
