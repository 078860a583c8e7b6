#include <cmath>

#include "calcul_fixture.hpp"

namespace {

using testsupport::kQuotedTo3Decimals;
using testsupport::kQuotedTo4Decimals;

class CalcAcierTest : public testsupport::StateOnlyTest {
 protected:
  void SetUp() override {
    testsupport::StateOnlyTest::SetUp();
    // FeE 400, Fc28 25, a 1 m wide section of 0.5 m effective depth.
    BAELState& b = BAEL();
    b.Fbu = 0.85 * 25 / 1.5;
    b.SB = 15;
    b.SS = 400 / 1.15;
    b.Mul = 644.0 * (883.0 / 1205.0) / 1205.0;
    b.B0 = 1;
    b.D = 0.5;
    b.Dpr = 0.05;
  }
  void moments(double mu) {
    BAEL().Mt_u = mu * BAEL().B0 * BAEL().D * BAEL().D * BAEL().Fbu;
    BAEL().Mt_s = BAEL().Mt_u / 1.425;
  }
};

TEST_F(CalcAcierTest, UltimateDesignAlone) {
  BAEL().Mt_u = 0.2;
  BAEL().Mt_s = 0.2 / 1.425;
  CalcAcier(0);
  // mu = 0.0565, alpha = 0.0727: 0.2 / ((1 - 0.4 alpha) 0.5 fe/1.15).
  EXPECT_NEAR(BAEL().SAI, 11.844, kQuotedTo3Decimals);
  EXPECT_EQ(BAEL().SAC, 0);
  EXPECT_NEAR(BAEL().Sigma_bcT, 5.216, kQuotedTo3Decimals);
}

TEST_F(CalcAcierTest, ReducedMomentLimit) {
  // mu = 0.48 exactly is designed, a hair above gives no steel.
  BAELState& b = BAEL();
  b.B0 = 1;
  b.D = 1;
  b.Fbu = 1;
  b.Mt_u = 0.48;
  b.Mt_s = 0.48 / 1.425;
  CalcAcier(0);
  EXPECT_GT(b.SAI, 0);
  b.Mt_u = 0.4800001;
  CalcAcier(0);
  EXPECT_EQ(b.SAI, 0);
  EXPECT_EQ(b.SAC, 0);
}

TEST_F(CalcAcierTest, SectionWithoutDepthGetsNoSteel) {
  BAEL().D = 0;
  BAEL().B0 = 0;
  BAEL().Mt_u = 0;
  BAEL().Mt_s = 0;
  CalcAcier(2);
  EXPECT_EQ(BAEL().SAI, 0);
  EXPECT_EQ(BAEL().SAC, 0);
}

// The worked area of class 1 takes the lever-arm ratio to three decimals and
// the steel stress cut to 201 MPa (it is 201.63): some 0.2 % of its 15.35 cm².
constexpr double kRoundedLeverArm = 0.05;

TEST_F(CalcAcierTest, CrackingClassesOnlyIncreaseTheSteel) {
  double sai[3];
  const double sigma[3] = {400 / 1.15, 201.63, 164.97};
  for (int k = 0; k < 3; ++k) {
    BAEL().Sigma_st_Ad = sigma[k];
    BAEL().Mt_u = 0.2;
    BAEL().Mt_s = 0.2 / 1.425;
    CalcAcier(k);
    sai[k] = BAEL().SAI;
    EXPECT_GE(BAEL().SAC, 0);
  }
  EXPECT_LT(sai[0], sai[1]);
  EXPECT_LT(sai[1], sai[2]);
  // Class 1: c = 0.00279, the lever-arm ratio ends near 0.908 at 201 MPa.
  EXPECT_NEAR(sai[1], 0.2 / 1.425 / (0.908 * 0.5 * 201) * 10000, kRoundedLeverArm);
}

TEST_F(CalcAcierTest, ServiceDesignWithoutMomentGivesNothing) {
  BAEL().Sigma_st_Ad = 201.63;
  BAEL().Mt_s = 0;
  BAEL().SAI = 0;
  BAEL().SAC = 0;
  Elser();
  EXPECT_EQ(BAEL().SAI, 0);
  EXPECT_EQ(BAEL().SAC, 0);
}

TEST_F(CalcAcierTest, ServiceDesignStopsOnAValueThatIsNotANumber) {
  BAEL().Sigma_st_Ad = 201.63;
  BAEL().Mt_s = std::nan("");
  Elser();  // returns: the lever-arm search is bounded
  SUCCEED();
}

// The compression-steel branches, for mu = 0.45 (Mt_u = 1.59375 MN·m on the
// 1 m × 0.5 m section, Mt_s = Mt_u / 1.425), worked from the formulas.
TEST_F(CalcAcierTest, CompressionSteelCarriesTheMomentAboveTheLimit) {
  BAELState& b = BAEL();
  moments(0.45);
  b.SAI = 0;
  b.SAC = 0;
  Comp();
  // mu_l = 0.3916, alpha_l = 0.6680: the concrete carries M1 = 1.38701 MN·m
  // and the compression steel the rest, 0.20674 / (0.45 × 347.83).
  EXPECT_NEAR(b.Mul, 0.3916, kQuotedTo4Decimals);
  EXPECT_NEAR(b.SAC, 13.2083, kQuotedTo4Decimals);
  EXPECT_NEAR(b.SAI, 122.0447, kQuotedTo4Decimals);
}

TEST_F(CalcAcierTest, HeavySectionNeedsCompressionSteelAtService) {
  // The service stress stays above 0.6 fc28 after Comp: the service design
  // with compression steel (concrete at 15 MPa) gives the steel.
  moments(0.45);
  EXPECT_TRUE(CalcAcier(0));
  EXPECT_NEAR(BAEL().SAI, 252.458, kQuotedTo3Decimals);
  EXPECT_NEAR(BAEL().SAC, 16.853, kQuotedTo3Decimals);
}

TEST_F(CalcAcierTest, ServiceDesignAtTheSteelStressWithCompressionSteel) {
  // Cracking class 2: the admissible steel stress 164.97 MPa (164 in the
  // design) puts the concrete above 15 MPa, so compression steel is added:
  // y1 = 0.2892 m, sigma_sc = 186.1 MPa, Fb = 2.169 MN.
  BAEL().Sigma_st_Ad = 164.97;
  moments(0.45);
  EXPECT_TRUE(CalcAcier(2));
  EXPECT_NEAR(BAEL().SAI, 252.458, kQuotedTo3Decimals);  // the ultimate steel is larger
  EXPECT_NEAR(BAEL().SAC, 29.017, kQuotedTo3Decimals);
}

TEST_F(CalcAcierTest, SectionBeyondTheLimitIsReported) {
  moments(0.49);
  EXPECT_FALSE(CalcAcier(0));
  EXPECT_EQ(BAEL().SAI, 0);
  moments(0.48);
  EXPECT_TRUE(CalcAcier(0));
}

}  // namespace
