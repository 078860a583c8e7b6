// Inputs that no foundation can be designed with, typed through the window:
// each run ends with its numbered message, does not complete (no hang, no
// undefined behaviour) and leaves no label with a negative or non-finite
// number. Then the messages a run gives once, and what the form writes back.
#include <cmath>
#include <functional>
#include <string>

#include "calcul_fixture.hpp"
#include "platform/numbers.hpp"

namespace {

class InputsTest : public CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    recordErrors();
  }

 public:
  // An isolated footing, G 1 MN, FE 400, q 0.2 MPa, under a 0.40 × 0.30 m
  // column.
  void footing() {
    w->EditG(0).type("1");
    w->EditField14.type("0.4");
    w->EditField15.type("0.3");
    w->EditField2.type("400");
    w->EditField3.type("0.2");
  }
  // A cap on `kind` piles of 0.5 m at 1.5 m under a 0.40 × 0.40 m column.
  void cap(int kind) {
    w->PopupMenu1.setListIndex(kind);
    w->EditG(0).type("1");
    w->EditField14.type("0.4");
    w->EditField15.type("0.4");
    w->EditField16.type("0.5");
    w->EditField17.type("1.5");
    w->EditField2.type("400");
  }

 protected:
  // A label shows a number that is negative or not finite.
  static bool badNumber(const std::string& text) {
    return text.find('-') != std::string::npos || text.find("INF") != std::string::npos ||
           text.find("NaN") != std::string::npos;
  }
};

struct BadCase {
  const char* name;
  std::function<void(InputsTest&, Tervane&)> form;
  const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadInput : public InputsTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInput, GivesItsMessageAndDoesNotComplete) {
  const BadCase& c = GetParam();
  c.form(*this, *w);
  EXPECT_FALSE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], c.message);
  EXPECT_EQ(w->Mi, 0);
  EXPECT_FALSE(w->PushButton2.enabled());
  EXPECT_FALSE(w->PushButton4.enabled());
  for (const platform::StaticText* label : {&w->StaticText13, &w->StaticText18, &w->StaticText19, &w->StaticText20,
                                            &w->StaticText21, &w->StaticText29, &w->StaticText30})
    EXPECT_FALSE(badNumber(label->text())) << label->name() << " " << label->text();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInput,
                         ::testing::Values(
                             // Once a hang: the side grows from -1e300 by steps that change nothing.
                             BadCase{"huge_negative_column_side",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       w.EditField14.type("-1e300");
                                     },
                                     kIncompleteColumn},
                             BadCase{"negative_column_side",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       w.EditField15.type("-0.3");
                                     },
                                     kIncompleteColumn},
                             BadCase{"infinite_column_side",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       w.EditField14.type("1e400");
                                     },
                                     kIncompleteColumn},
                             // Once a hang: A = S / B is minus infinity.
                             BadCase{"tiny_negative_imposed_side",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       w.EditField19.type("-2e-310");
                                     },
                                     "Valeur incorrecte : b semelle (m)"},
                             BadCase{"negative_imposed_sides",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       w.EditField18.type("-3");
                                       w.EditField19.type("-3");
                                     },
                                     "Valeur incorrecte : a semelle (m)"},
                             // Once a hang in the bar lengths (a count of 2^63 halved); the snow
                             // lifts combination 5 first.
                             BadCase{"economic_imposed_spacing_huge_column",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       Module1().Espact_libre = false;
                                       w.PopupMenu2.setListIndex(2);
                                       w.EditSn(0).type("-1");
                                       w.EditField15.type("9223372036854775808");
                                     },
                                     kImpossible},
                             BadCase{"huge_steel_grade",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       w.EditField2.type("1e30");
                                     },
                                     kFe},
                             BadCase{"no_concrete_strength",
                                     [](InputsTest& t, Tervane&) {
                                       t.footing();
                                       BAEL().Fc28 = 0;
                                     },
                                     kImpossible},
                             BadCase{"negative_concrete_strength",
                                     [](InputsTest& t, Tervane&) {
                                       t.footing();
                                       BAEL().Fc28 = -25;
                                     },
                                     kImpossible},
                             // Once an upward load showed Aa = -1.99 "non armé"; a negative
                             // permanent load is now refused by name.
                             BadCase{"upward_load",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       w.EditG(0).type("-0.5");
                                     },
                                     "Valeur incorrecte : G (V)"},
                             BadCase{"infinite_load",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       w.EditQ(0).type("1e400");
                                     },
                                     "Valeur incorrecte : Q (V)"},
                             BadCase{"infinite_imposed_height",
                                     [](InputsTest& t, Tervane& w) {
                                       t.footing();
                                       w.EditField20.type("1e400");
                                     },
                                     "Valeur incorrecte : H semelle (m)"},
                             BadCase{"piles_closer_than_their_diameter",
                                     [](InputsTest& t, Tervane& w) {
                                       t.cap(3);
                                       w.EditField16.type("0.6");
                                       w.EditField17.type("0.5");
                                     },
                                     kImpossible},
                             // Once the square root of a negative product: a 0.06 m cap priced.
                             BadCase{"four_piles_negative_column_side",
                                     [](InputsTest& t, Tervane& w) {
                                       t.cap(5);
                                       w.EditField15.type("-0.4");
                                     },
                                     kIncompleteColumn},
                             // The centimetre raise of the height once overflowed here.
                             BadCase{"four_piles_huge_load",
                                     [](InputsTest& t, Tervane& w) {
                                       t.cap(5);
                                       w.EditG(0).type("1e300");
                                     },
                                     kImpossible},
                             // Once a run that ended with no governing combination and no message.
                             BadCase{"huge_pile_diameter",
                                     [](InputsTest& t, Tervane& w) {
                                       t.cap(5);
                                       w.EditField16.type("1e17");
                                     },
                                     kImpossible}),
                         [](const ::testing::TestParamInfo<BadCase>& i) { return std::string(i.param.name); });

// Imposed sides too small for every combination: message 6 once, and the
// footing is computed (27 identical boxes before).
TEST_F(InputsTest, MessageSixOncePerRun) {
  footing();
  w->EditField18.type("1");
  w->EditField19.type("1");
  ASSERT_TRUE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], kSidesTooSmall);
  EXPECT_GT(w->Asem * w->Bsem, 1.0);
}

// Three piles of 0.40 m at 1.20 m under a 0.60 × 0.60 m column, G 2.5 MN,
// with the first-start diameters (up to 20 mm): the main hoops need
// 14.87 cm², but side B is c = 0.7 × √3 / 3 = 0.404 m, where bars 10 cm
// apart are at most 4 (4 HA20 = 12.57 cm²). The rule itself finds no bar:
// message 8, and the cap keeps no bar at all, never a negative count.
TEST_F(InputsTest, CapWithoutAdmissibleBarGivesMessageEight) {
  const int diameters[14] = {0, 6, 8, 10, 12, 14, 16, 0, 20, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 13; ++k) Module1().AD[k] = diameters[k];
  cap(4);
  w->EditG(0).type("2.5");
  w->EditField14.type("0.6");
  w->EditField15.type("0.6");
  w->EditField16.type("0.4");
  w->EditField17.type("1.2");
  w->PopupMenu3.setListIndex(1);
  ASSERT_TRUE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], kNoBarChosen);
  EXPECT_EQ(w->StaticText18.text(), "14.87");
  EXPECT_EQ(w->EditField19.text(), ".40");
  for (int r = 0; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Module1().AI[r][c], 0) << r << c;
  EXPECT_EQ(w->Nb_quadrillage, 0);
  // The concrete alone is priced.
  EXPECT_EQ(Module1().Pda, 0);
  EXPECT_EQ(w->StaticText21.text(), rtoa(600 * w->Ssem * w->Hsem, 2));
}

// A run that chooses no bar prices no steel of the run before it.
TEST_F(InputsTest, SteelMassStartsAtZeroInEveryRun) {
  footing();
  ASSERT_TRUE(w->Lance_Calcul());
  ASSERT_GT(Module1().Pda, 0);
  for (int k = 1; k <= 10; ++k) Module1().AD[k] = 0;
  ASSERT_TRUE(w->Lance_Calcul());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], kNoBarChosen);
  EXPECT_EQ(Module1().Pda, 0);
  EXPECT_EQ(w->StaticText21.text(), rtoa(600 * w->Asem * w->Bsem * w->Hsem, 2));
}

// "Dessin condensé" ticked on a footing and left ticked (and disabled) on a
// cap changes nothing of the cap's bars.
TEST_F(InputsTest, CondensedDrawingLeavesPileCapsAlone) {
  cap(3);
  ASSERT_TRUE(w->Lance_Calcul());
  const auto bars = Module1().AI;
  const double mass = Module1().Pda;
  w->PopupMenu1.setListIndex(0);
  w->CheckBox1.click();
  ASSERT_TRUE(Module1().Fl_Dessin_Cond);
  cap(3);
  ASSERT_FALSE(w->CheckBox1.enabled());
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(Module1().AI, bars);
  EXPECT_EQ(Module1().Pda, mass);
}

// On hard ground (q 3 MPa) the footing of 2 MN with a moment of 0.1 MN·m is
// so thin that its cantilever cannot be designed in bending: the run says
// which combinations and goes on to its end.
TEST_F(InputsTest, CantileverBeyondTheBendingLimitIsReported) {
  BAEL().Fc28 = 20;
  w->EditG(0).type("2");
  w->EditG(1).type("0.1");
  w->EditField14.type("0.4");
  w->EditField15.type("0.4");
  w->EditField2.type("400");
  w->EditField3.type("3");
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].message,
            "Combinaisons 1 \u00e0 26 : moment r\u00e9duit sup\u00e9rieur \u00e0 0,48, la semelle ne peut pas "
            "\u00eatre calcul\u00e9e en flexion. Augmentez la hauteur de la semelle.");
  EXPECT_TRUE(w->PushButton2.enabled());
  EXPECT_NE(w->StaticText21.text(), "");
}

// The form is written back so that the next "Calculer" reads the same
// numbers: 0.004 MN keeps its decimals, and "1,5" is one and a half.
TEST_F(InputsTest, TypedNumbersAreWrittenBackUnchanged) {
  footing();
  w->EditQ(0).type("0.004");
  w->EditG(0).type("1,5");
  w->EditField20.type("0.655");
  ASSERT_TRUE(w->Lit_Donnees());
  EXPECT_EQ(w->EditQ(0).text(), ".004");
  EXPECT_EQ(w->EditG(0).text(), "1.50");
  EXPECT_EQ(w->EditField20.text(), ".655");
  EXPECT_EQ(w->EditField3.text(), ".200");
  ASSERT_TRUE(w->Lit_Donnees());
  EXPECT_DOUBLE_EQ(w->TabDUZ(1, 0), 0.004);
  EXPECT_DOUBLE_EQ(w->TabDUZ(0, 0), 1.5);
  EXPECT_DOUBLE_EQ(w->Hsem, 0.655);
}

}  // namespace
