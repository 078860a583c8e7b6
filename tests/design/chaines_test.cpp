// Whole calculations through the window, one per foundation kind, with the
// options of a first start (diameters 6 to 16 and 20 mm, free spacing of at
// least 10 cm, steel at 10 and concrete at 600, "préjudiciable"). The
// expectations are worked from the rules of the calculation, not from its
// routines; and a second "Calculer" on the form the first one leaves changes
// nothing.
#include <cmath>
#include <string>

#include "calcul_fixture.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kQuotedTo4Decimals;
using testsupport::kRoundingTolerance;

struct Form {
  const char* name;
  int kind;
  const char *G, *Q, *a, *b, *q, *D, *e;
};

class FullRunTest : public CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    recordErrors();
    BAEL().Fc28 = 20;
    const int diameters[14] = {0, 6, 8, 10, 12, 14, 16, 0, 20, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 13; ++k) Module1().AD[k] = diameters[k];
  }
  // Types the form as the engineer does; choosing a pile cap raises the
  // concrete to 25 MPa.
  void type(const Form& f) {
    w->PopupMenu1.setListIndex(f.kind);
    w->PopupMenu3.setListIndex(1);
    w->EditField1.type("S1");
    w->EditG(0).type(f.G);
    w->EditQ(0).type(f.Q);
    w->EditField14.type(f.a);
    if (f.kind != 1) w->EditField15.type(f.b);
    w->EditField16.type(f.D);
    w->EditField17.type(f.e);
    w->EditField2.type("400");
    w->EditField3.type(f.q);
  }
  struct Shown {
    std::string A, B, H, Aa, Ab, price, ht32, ht33;
    std::array<std::array<double, 5>, 5> AI;
    double Pda;
    bool operator==(const Shown&) const = default;
  };
  Shown shown() const {
    return Shown{w->EditField18.text(),  w->EditField19.text(),  w->EditField20.text(),  w->StaticText18.text(),
                 w->StaticText20.text(), w->StaticText21.text(), w->StaticText32.text(), w->StaticText33.text(),
                 Module1().AI,           Module1().Pda};
  }
  void expectRow(int r, double count, double diameter) {
    EXPECT_NEAR(Module1().AI[r][1], count, kQuotedTo4Decimals) << "row " << r;
    EXPECT_EQ(Module1().AI[r][2], diameter) << "row " << r;
  }
};

// Isolated footing, G 0.5 and Q 0.2 MN on a 0.40 × 0.40 m column, q 0.25 MPa:
// N = 1.35 × 0.5 + 1.5 × 0.2 = 0.975 MN, S = 3.9 m²; the square grows from
// 1.975 m until 0.25 A² exceeds N and the weight (at 2.035 m), then one step
// more: 2.04 × 2.04 m, d = (2.04 - 0.40) / 4 = 0.41 m, H = 0.46 m.
// Aa = Ab = 1.64 × 0.975 × 1.15 / (8 × 0.41 × 400) × 10⁴ × 1.1 = 15.42 cm².
// Bars: 20 HA10 a way (19 would give 14.92 cm²; 1.96 / 19 = 10.3 cm apart),
// straight over 1.96 m (ls = 42 × 10 mm = 0.42 m is between A/8 and A/4):
// 2 × 20 × 0.7854 × 0.785 × 1.96 = 48.34 kg; concrete 1.9143 m³ at 600.
TEST_F(FullRunTest, IsolatedFooting) {
  type({"", 0, "0.5", "0.2", "0.4", "0.4", "0.25", "", ""});
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(w->Mi, 1);
  EXPECT_EQ(w->EditField18.text(), "2.04");
  EXPECT_EQ(w->EditField19.text(), "2.04");
  EXPECT_EQ(w->EditField20.text(), ".46");
  EXPECT_EQ(w->StaticText18.text(), "15.42");
  EXPECT_EQ(w->StaticText20.text(), "15.42");
  expectRow(1, 20, 10);
  expectRow(2, 20, 10);
  expectRow(3, 0, 0);
  EXPECT_NEAR(Module1().AI[1][3], 1.96, kRoundingTolerance);
  EXPECT_NEAR(Module1().Pda, 48.3365, kQuotedTo4Decimals);
  EXPECT_EQ(w->StaticText21.text(), "1631.97");
  // Plain concrete carries 1.8 × 0.46² / 6 × 3/7 = 0.0272 MN·m, far below
  // 1.64 × 0.975 / 8: the steel is needed.
  EXPECT_EQ(w->StaticText32.text(), "");
}

// Strip footing per metre, G 0.15 and Q 0.05 MN/m under a 0.20 m wall,
// q 0.2 MPa: N = 0.2775 MN, B = 1 m; A grows from 1.3875 m to 1.49 m,
// H = (1.49 - 0.20) / 4 + 0.05 = 0.37 m. Aa = 1.29 × 0.2775 × 1.15 /
// (8 × 0.32 × 400) × 10⁴ × 1.1 = 4.42 cm²; Ab = 799 / 400 = 2.00 cm².
// 9 HA8 of 1.41 m and 4 HA8 of 1 m: 6.59 kg; 0.5513 m³ of concrete.
TEST_F(FullRunTest, StripFooting) {
  type({"", 1, "0.15", "0.05", "0.2", "1", "0.2", "", ""});
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(w->EditField18.text(), "1.49");
  EXPECT_EQ(w->EditField19.text(), "1.00");
  EXPECT_EQ(w->EditField20.text(), ".37");
  EXPECT_EQ(w->StaticText18.text(), "4.42");
  EXPECT_EQ(w->StaticText20.text(), "2.00");
  expectRow(1, 9, 8);
  expectRow(2, 4, 8);
  EXPECT_NEAR(Module1().Pda, 6.5856, kQuotedTo4Decimals);
  EXPECT_EQ(w->StaticText21.text(), "396.64");
  // Along the wall there is no overhang: plain concrete is enough there.
  EXPECT_EQ(w->StaticText32.text(), "");
  EXPECT_EQ(w->StaticText33.text(), "non arm\u00e9");
}

// G 0.5 MN and wind 0.3 MN on 0.40 × 0.40 m, q 0.25 MPa: combination 3
// (1.35 G + 1.2 Wn = 1.035 MN) needs the largest footing, 2.10 × 2.10 ×
// 0.48 m; on it combination 9 (1.35 G + 1.8 Wn = 1.215 MN, soil at 1.33 q)
// needs 1.7 × 1.215 × 1.15 / (8 × 0.43 × 400) × 10⁴ × 1.1 = 18.99 cm², not the
// 16.18 cm² of combination 3.
TEST_F(FullRunTest, FirstPressShowsTheSteelThatEveryCombinationNeeds) {
  type({"", 0, "0.5", "", "0.4", "0.4", "0.25", "", ""});
  w->EditWn(0).type("0.3");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(w->EditField18.text(), "2.10");
  EXPECT_EQ(w->EditField20.text(), ".48");
  EXPECT_EQ(w->Mi, 9);
  EXPECT_EQ(w->StaticText18.text(), "18.99");
  EXPECT_EQ(w->StaticText20.text(), "18.99");
  EXPECT_NEAR(Module1().TabResultat[3][7], 16.1756, kQuotedTo4Decimals);
}

struct CapCase {
  Form form;
  int crackClass;
  const char *A, *B, *H, *Aa, *Ab;
  double rows[5][2];  // count and diameter of rows 0 to 4
  double Pda;         // the bars as the drawing completes them
  const char* price;
};

void PrintTo(const CapCase& c, std::ostream* os) { *os << c.form.name; }

class FullRunOnCaps : public FullRunTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(FullRunOnCaps, Cap) {
  const CapCase& c = GetParam();
  type(c.form);
  w->PopupMenu3.setListIndex(c.crackClass);
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(BAEL().Fc28, 25);
  EXPECT_EQ(w->Mi, 1);
  EXPECT_EQ(w->EditField18.text(), c.A);
  EXPECT_EQ(w->EditField19.text(), c.B);
  EXPECT_EQ(w->EditField20.text(), c.H);
  EXPECT_EQ(w->StaticText18.text(), c.Aa);
  EXPECT_EQ(w->StaticText20.text(), c.Ab);
  for (int r = 0; r <= 4; ++r) expectRow(r, c.rows[r][0], c.rows[r][1]);
  EXPECT_NEAR(Module1().Pda, c.Pda, kQuotedTo4Decimals);
  EXPECT_EQ(w->StaticText21.text(), c.price);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullRunOnCaps,
                         ::testing::Values(
                             // One pile of 0.6 m under 0.40 × 0.40, G 0.8 MN: c = 0.5317 m, d = 0.9 D,
                             // H = 0.59 m, A = B = 0.90 m; the spread steel (0.96 cm², at 240 MPa)
                             // is raised to 4 × 0.90 = 3.60 cm² both ways: 8 HA8 (13 HA6 would
                             // stand 6.8 cm apart) and 5 HA10; A(3) = 1.18 cm² gives 3 HA8 hoops
                             // (5 HA6 would stand 8.5 cm apart). 8 × 2.86 m + 5 × 2.846 m +
                             // 3 × 3.376 m of bars: 21.80 kg; 0.4779 m³.
                             CapCase{{"one_pile", 2, "0.8", "", "0.4", "0.4", "", "0.6", ""},
                                     1,
                                     ".90",
                                     ".90",
                                     ".59",
                                     "3.60",
                                     "3.60",
                                     {{0, 0}, {8, 8}, {5, 10}, {3, 8}, {0, 0}},
                                     21.7978,
                                     "504.72"},
                             // Two piles of 0.5 m at 1.8 m, G 0.8 MN: A = 2.60, B = 0.80, H = 1.14 m,
                             // tie 0.44269 MN; class 1 (240 MPa) gives Aa = 12.94, Ab = 4 B = 3.20,
                             // A(3) = 8 cm²/m, A(0) = 0.568 cm²/m: 7 HA16, 7 HA8 on top, a frame
                             // of 6 mm with 5 pins, 1 horizontal frame of 10 mm per metre. Drawn:
                             // 6 legs of 6 mm give 8 cm²/m at 0.212 m, so 12 frames and 60 pins;
                             // 1 horizontal frame a metre over the 1.04 m between the bars is 1
                             // frame, 52 cm from them, 6.59 m long: 70.83 kg; 2.3712 m³.
                             CapCase{{"two_piles_class_1", 3, "0.8", "", "0.4", "0.4", "", "0.5", "1.8"},
                                     1,
                                     "2.60",
                                     ".80",
                                     "1.14",
                                     "12.94",
                                     "3.20",
                                     {{1, 10}, {7, 16}, {7, 8}, {1, 6}, {5, 6}},
                                     70.8266,
                                     "2130.99"},
                             // The same cap in class 2 (176 MPa, shear limit 2.50 MPa): Aa = 17.65
                             // cm², 6 HA20 and 6 HA10, 4 pins; drawn with 14 frames and 56 pins
                             // and the horizontal frame: 87.23 kg.
                             CapCase{{"two_piles_class_2", 3, "0.8", "", "0.4", "0.4", "", "0.5", "1.8"},
                                     2,
                                     "2.60",
                                     ".80",
                                     "1.14",
                                     "17.65",
                                     "3.20",
                                     {{1, 10}, {6, 20}, {6, 10}, {1, 6}, {4, 6}},
                                     87.2290,
                                     "2295.01"},
                             // Three piles of 0.5 m at 1.5 m, G 1.2 MN: B = c = 0.4619 m,
                             // A = 1.9619 m, H = 1.06 m; the side tie 0.25745 MN needs 7.53 cm²
                             // (240 MPa): 4 HA16 hoops; the grid 4 cm²/m takes 8 HA8 per metre:
                             // 8 × 4.0228 - 4 = 32.18 bars. Drawn at 8 per metre: Floor(8 × 2.0990)
                             // + Floor(8 × 2.4238) - 2 = 33 and 37 bars, and 7 hoops over the
                             // 0.98 m between the grids, 12.25 cm apart: 148.79 kg; Ssem × H =
                             // 3.5283 m³.
                             CapCase{{"three_piles", 4, "1.2", "", "0.4", "0.4", "", "0.5", "1.5"},
                                     1,
                                     "1.96",
                                     ".46",
                                     "1.06",
                                     "7.53",
                                     "4.00",
                                     {{0, 0}, {4, 16}, {32.1824, 8}, {36.1824, 8}, {7, 8}},
                                     148.7885,
                                     "3604.83"},
                             // Four piles of 0.5 m at 1.5 m, G 1.6 MN: A = B = 2.30 m, H = 1.29 m,
                             // tie 0.26003 MN: 7.60 cm², 5 HA14; 8 HA8 per metre of grid. Drawn:
                             // 2 × Floor(8 × 2.3) - 2 = 34 and 38 bars, and 9 hoops over 1.21 m,
                             // 12.1 cm apart: 201.76 kg; 6.8241 m³.
                             CapCase{{"four_piles", 5, "1.6", "", "0.4", "0.4", "", "0.5", "1.5"},
                                     1,
                                     "2.30",
                                     "2.30",
                                     "1.29",
                                     "7.60",
                                     "4.00",
                                     {{0, 0}, {5, 14}, {32.8, 8}, {36.8, 8}, {9, 8}},
                                     201.7594,
                                     "6112.05"}),
                         [](const ::testing::TestParamInfo<CapCase>& i) { return std::string(i.param.form.name); });

// A second "Calculer" reads the sizes the first one wrote back as imposed
// sizes and designs every combination on them: it finds the same footing,
// the same steel and the same price, for every kind and with moments, wind
// and the other plan shapes; and the steel shown covers every combination.
struct SecondCase {
  Form form;
  int rule, crackClass;
  const char *M, *Sn, *Wn, *Hw, *fe;
};

void PrintTo(const SecondCase& c, std::ostream* os) { *os << c.form.name; }

class SecondPress : public FullRunTest, public ::testing::WithParamInterface<SecondCase> {};

TEST_P(SecondPress, ChangesNothing) {
  const SecondCase& c = GetParam();
  type(c.form);
  w->PopupMenu2.setListIndex(c.rule);
  w->PopupMenu3.setListIndex(c.crackClass);
  w->EditG(1).type(c.M);
  w->EditSn(0).type(c.Sn);
  w->EditWn(0).type(c.Wn);
  w->EditWn(2).type(c.Hw);
  w->EditField2.type(c.fe);
  ASSERT_TRUE(w->Lance_Calcul());
  const Shown first = shown();
  const std::size_t messages = errors.size();
  for (int i = 1; i <= 26; ++i) {
    EXPECT_LE(Module1().TabResultat[i][7], Module1().A[1] + kAccumulatedTolerance) << i;
    EXPECT_LE(Module1().TabResultat[i][8], Module1().A[2] + kAccumulatedTolerance) << i;
  }
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(shown(), first);
  EXPECT_EQ(errors.size(), 2 * messages);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SecondPress,
    ::testing::Values(
        SecondCase{{"isolated", 0, "0.5", "0.2", "0.4", "0.4", "0.25", "", ""}, 0, 1, "", "", "", "", "400"},
        // Wind with a moment and a horizontal force: combination 21 lengthens
        // side A, on which combination 1 needs the most steel.
        SecondCase{{"isolated_wind", 0, "0.2", "", "0.3", "0.3", "0.2", "", ""}, 1, 0, "", "0.3", "-0.1", "", "400"},
        SecondCase{{"isolated_moment", 0, "0.8", "0.3", "0.5", "0.3", "0.3", "", ""}, 1, 1, "0.1", "", "", "", "400"},
        SecondCase{{"isolated_economic", 0, "0.5", "0.2", "0.4", "0.4", "0.25", "", ""}, 2, 1, "", "", "", "", "400"},
        SecondCase{{"strip", 1, "0.15", "0.05", "0.2", "1", "0.2", "", ""}, 0, 1, "0.01", "", "0.02", "", "400"},
        SecondCase{{"one_pile", 2, "0.8", "0.3", "0.4", "0.3", "", "0.6", ""}, 0, 1, "", "", "", "", "400"},
        SecondCase{{"two_piles", 3, "1.5", "0.4", "0.4", "0.4", "", "0.5", "1.2"}, 0, 1, "", "", "", "", "400"},
        SecondCase{{"three_piles", 4, "1.2", "0.5", "0.5", "0.4", "", "0.5", "1.5"}, 0, 2, "", "", "", "", "400"},
        // A cap that a height imposed at its own value deepens by a
        // centimetre at each pass, from 4.24 to 4.29 m.
        SecondCase{
            {"four_piles_deepening", 5, "1.5", "", "0.3", "0.4", "", "0.6", "1.5"}, 0, 0, "", "0.3", "", "", "215"}),
    [](const ::testing::TestParamInfo<SecondCase>& i) { return std::string(i.param.form.name); });

}  // namespace
