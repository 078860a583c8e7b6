/*
 * Checks Calcul_Combinaison against a table of the 26 load combinations: the fixture fills the
 * load table with distinct values per load case and component, and each test calls the method with
 * a combination number and reads back the coefficients and the factored N, M and H it leaves on
 * the object. For each combination, each component must equal the factor-weighted sum of the five
 * load cases.
 */
#include "calcul_fixture.hpp"

namespace {

using testsupport::kRoundingTolerance;

// Factors of G, Q, Sn, Wn, Fa and the soil allowance of each combination.
struct Combination {
  // i is the number passed to Calcul_Combinaison; soilAllowance is the value coef_vent must hold
  // afterwards.
  int i;
  double g, q, sn, wn, fa, soilAllowance;
};

// Rows 1–12 weight G by 1.35, rows 13–24 by 1.0, and rows 25–26 are the accidental ones with Fa at
// 1.
constexpr Combination kCombinations[] = {
    {1, 1.35, 1.5, 0, 0, 0, 1},     {2, 1.35, 1.5, 1, 0, 0, 1},     {3, 1.35, 1.5, 0, 1.2, 0, 1},
    {4, 1.35, 1.5, 1, 1.2, 0, 1},   {5, 1.35, 0, 1.5, 0, 0, 1},     {6, 1.35, 1, 1.5, 0, 0, 1},
    {7, 1.35, 0, 1.5, 1.2, 0, 1},   {8, 1.35, 1, 1.5, 1.2, 0, 1},   {9, 1.35, 0, 0, 1.8, 0, 1.33},
    {10, 1.35, 1, 0, 1.8, 0, 1.33}, {11, 1.35, 0, 1, 1.8, 0, 1.33}, {12, 1.35, 1, 1, 1.8, 0, 1.33},
    {13, 1, 1.5, 0, 0, 0, 1},       {14, 1, 1.5, 1, 0, 0, 1},       {15, 1, 1.5, 0, 1.2, 0, 1},
    {16, 1, 1.5, 1, 1.2, 0, 1},     {17, 1, 0, 1.5, 0, 0, 1},       {18, 1, 1, 1.5, 0, 0, 1},
    {19, 1, 0, 1.5, 1.2, 0, 1},     {20, 1, 1, 1.5, 1.2, 0, 1},     {21, 1, 0, 0, 1.8, 0, 1.33},
    {22, 1, 1, 0, 1.8, 0, 1.33},    {23, 1, 0, 1, 1.8, 0, 1.33},    {24, 1, 1, 1, 1.8, 0, 1.33},
    {25, 1, 0.8, 0, 0, 1, 1},       {26, 1, 0, 0, 0, 1, 1},
};

class LoadCombinationTest : public CalculationTest {
 protected:
  void SetUp() override {
    // Cases 0–4 are G, Q, Sn, Wn, Fa; case 3 is lowered by 7, so wind is negative (TabDUZ(3,0) = 4
    // − 7 = −3) and a lost or flipped wind factor shows.
    CalculationTest::SetUp();
    // Distinct loads per case and component.
    for (int k = 0; k <= 4; ++k)
      for (int c = 0; c <= 2; ++c) w->TabDUZ(k, c) = (k + 1) * 1.0 + c * 0.1 + (k == 3 ? -7 : 0);
  }
};

TEST_F(LoadCombinationTest, TwentySixCombinations) {
  for (const Combination& k : kCombinations) {
    w->Calcul_Combinaison(k.i);
    EXPECT_DOUBLE_EQ(w->coef_comb, k.i < 13 ? 1.35 : 1.0) << k.i;
    EXPECT_EQ(w->coef_vent, k.soilAllowance) << k.i;
    // Component c of the table maps to N, M, H in this order.
    const double* res[3] = {&w->N_elu, &w->M_elu, &w->H_elu};
    for (int c = 0; c <= 2; ++c) {
      // Combination 9, component 0: 1.35 × 1.0 + 1.8 × (−3.0) = −4.05.
      const double expected = k.g * w->TabDUZ(0, c) + k.q * w->TabDUZ(1, c) + k.sn * w->TabDUZ(2, c) +
                              k.wn * w->TabDUZ(3, c) + k.fa * w->TabDUZ(4, c);
      EXPECT_NEAR(*res[c], expected, kRoundingTolerance) << "combination " << k.i << " component " << c;
    }
  }
}

TEST_F(LoadCombinationTest, OnlyPermanentLoad) {
  // With cases 1–4 zeroed, only G remains, so N_elu is 1.35 × 1.0 for combinations 1–12 and 1.0 ×
  // 1.0 for 13–26.
  for (int k = 1; k <= 4; ++k)
    for (int c = 0; c <= 2; ++c) w->TabDUZ(k, c) = 0;
  for (int i = 1; i <= 26; ++i) {
    w->Calcul_Combinaison(i);
    EXPECT_DOUBLE_EQ(w->N_elu, (i < 13 ? 1.35 : 1.0) * w->TabDUZ(0, 0)) << i;
  }
}

TEST_F(LoadCombinationTest, IndexesOutsideTheTable) {
  // Outside 1–26 the method still sets a result: 0 gives G at 1.35, 27 gives G unfactored, and
  // both leave coef_vent at 1.
  w->Calcul_Combinaison(0);
  EXPECT_DOUBLE_EQ(w->N_elu, 1.35 * w->TabDUZ(0, 0));
  EXPECT_EQ(w->coef_vent, 1);
  w->Calcul_Combinaison(27);
  EXPECT_DOUBLE_EQ(w->N_elu, w->TabDUZ(0, 0));
  EXPECT_EQ(w->coef_vent, 1);
}

}  // namespace
