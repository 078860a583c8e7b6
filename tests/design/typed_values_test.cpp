// What is typed into the main form and is not a number (letters, a trailing
// letter, "1e400", read as infinite), or is a value the field does not take
// (a negative permanent load, size, soil stress, slab thickness, diameter,
// spacing or length, a column side that is not above 0, a steel grade that
// is not one of the four, a pile diameter whose three diameters of spacing
// are beyond the doubles, a count that is not whole): the run stops with
// that field's message (column sides 3, no steel grade 7, another grade 9,
// soil stress 2), or with a message naming the field for the fields that
// have none (the loads, the shaft or pile diameter, the soil over the
// footing or pile spacing, a pile cap's slab thickness, the imposed sizes,
// the levels and the count, whose message says it takes a whole number, or
// that a whole number beyond what the program holds is too large). Nothing
// is computed or priced, the field keeps exactly what was typed, and a
// second press says the same.
#include <string>
#include <vector>

#include "calcul_fixture.hpp"

namespace {

using Field = platform::EditField& (*)(Tervane&);

struct TypedCase {
  const char* name;
  int kind;  // row of the foundation-type pop-up
  Field field;
  const char* typed;
  std::string message;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

std::string named(const char* field) { return std::string("Valeur incorrecte : ") + field; }
// The count's message says what it takes, without the program's own
// limit; a whole number beyond that is too large.
const std::string kCountMessage = named("Nombre") + "\rIl faut un nombre entier positif ou nul.";
const std::string kCountTooLarge = "Valeur trop grande : Nombre\rIl faut un nombre entier positif ou nul.";

class TypedValues : public CalculationTest {
 protected:
  struct Press {
    bool completed;
    std::vector<std::string> messages;
    int beeps;
    std::string typedField, price;
    std::int64_t Mi;
    bool operator==(const Press&) const = default;
    friend void PrintTo(const Press& p, std::ostream* os) {
      *os << (p.completed ? "completed" : "stopped") << ", " << p.messages.size() << " messages, " << p.beeps
          << " beeps, field \"" << p.typedField << "\", price \"" << p.price << "\", Mi " << p.Mi;
    }
  };
  Press press(Field field) {
    errors.clear();
    hb->beeps = 0;
    const bool completed = w->Lance_Calcul();
    return Press{completed, errors, hb->beeps, field(*w).text(), w->StaticText21.text(), w->Mi};
  }
};

class TypedValueInTheForm : public TypedValues, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedValueInTheForm, GetsTheFieldsMessageOnEveryPress) {
  const TypedCase& c = GetParam();
  recordErrors();
  w->PopupMenu1.setListIndex(c.kind);
  testsupport::typeJob(*w, c.kind >= 2 ? testsupport::kStandardCap : testsupport::kStandardFooting);
  // The same form with a well-formed number completes and shows its price.
  ASSERT_TRUE(w->Lance_Calcul());
  const std::string priceBefore = w->StaticText21.text();
  ASSERT_NE(priceBefore, "");
  w->EditField18.setText("");
  w->EditField19.setText(c.kind == 1 ? "1" : "");
  w->EditField20.setText("");

  c.field(*w).type(c.typed);
  const Press first = press(c.field);
  EXPECT_FALSE(first.completed);
  EXPECT_EQ(first.messages, std::vector<std::string>{c.message});
  EXPECT_EQ(first.beeps, 1);
  EXPECT_EQ(first.typedField, c.typed);
  EXPECT_FALSE(w->lastCalculationCompleted());
  // Nothing was priced, and the earlier run's price is gone with its run.
  EXPECT_EQ(first.price, "");
  EXPECT_EQ(press(c.field), first);
}

platform::EditField& loadG(Tervane& t) { return t.EditG(0); }
platform::EditField& momentG(Tervane& t) { return t.EditG(1); }
platform::EditField& horizontalG(Tervane& t) { return t.EditG(2); }
platform::EditField& loadQ(Tervane& t) { return t.EditQ(0); }
platform::EditField& momentWn(Tervane& t) { return t.EditWn(1); }
platform::EditField& horizontalFa(Tervane& t) { return t.EditFa(2); }
platform::EditField& columnA(Tervane& t) { return t.EditField14; }
platform::EditField& columnB(Tervane& t) { return t.EditField15; }
platform::EditField& shaftOrPile(Tervane& t) { return t.EditField16; }
platform::EditField& soilOrSpacing(Tervane& t) { return t.EditField17; }
platform::EditField& grade(Tervane& t) { return t.EditField2; }
platform::EditField& soilStress(Tervane& t) { return t.EditField3; }
platform::EditField& sideA(Tervane& t) { return t.EditField18; }
platform::EditField& sideB(Tervane& t) { return t.EditField19; }
platform::EditField& height(Tervane& t) { return t.EditField20; }
platform::EditField& topLevel(Tervane& t) { return t.EditField21; }
platform::EditField& bottomLevel(Tervane& t) { return t.EditField22; }
platform::EditField& countOrLength(Tervane& t) { return t.EditField23; }

const TypedCase kCases[] = {
    {"G_letters", 0, loadG, "abc", named("G (V)")},
    {"G_trailing_letter", 0, loadG, "0,4S", named("G (V)")},
    {"G_negative", 0, loadG, "-0,45", named("G (V)")},
    {"G_infinite", 0, loadG, "1e400", named("G (V)")},
    {"G_moment", 0, momentG, "-1e400", named("G (M)")},
    {"G_horizontal", 0, horizontalG, "1e400", named("G (H)")},
    {"Q_letters", 0, loadQ, "abc", named("Q (V)")},
    {"Q_strip", 1, loadQ, "1e400", named("Q (V)")},
    {"Wn_moment", 0, momentWn, "1,2x", named("Wn (M)")},
    {"Fa_horizontal", 0, horizontalFa, "-1e400", named("Fa (H)")},
    {"cap_G", 4, loadG, "1e400", named("G (V)")},
    {"column_a", 0, columnA, "1e400", kIncompleteColumn},
    {"column_a_trailing_letter", 1, columnA, "0,4S", kIncompleteColumn},
    // Once shown back as "-.50" with message 3.
    {"column_a_negative", 0, columnA, "-0.5", kIncompleteColumn},
    {"column_a_zero", 3, columnA, "0", kIncompleteColumn},
    {"column_b", 5, columnB, "-1e400", kIncompleteColumn},
    {"column_b_letters", 0, columnB, "abc", kIncompleteColumn},
    {"column_b_negative", 0, columnB, "-0.5", kIncompleteColumn},
    {"column_b_cap_negative", 4, columnB, "-0.5", kIncompleteColumn},
    {"grade", 0, grade, "1e400", kFe},
    {"grade_letters", 0, grade, "abc", kFe},
    {"grade_trailing_letter", 3, grade, "500x", kFe},
    // Once emptied with message 7, or designed as 500 without a word.
    {"grade_below_one", 0, grade, "0.5", kFe},
    {"grade_negative_below_one", 0, grade, "-0.5", kFe},
    {"grade_fraction", 0, grade, "500.7", kFe},
    {"grade_not_listed", 3, grade, "300", kFe},
    {"grade_zero", 1, grade, "0", kNoSteel},
    {"soil_stress", 0, soilStress, "1e400", kNoSoilStress},
    {"soil_stress_trailing_letter", 0, soilStress, "0.3x", kNoSoilStress},
    {"soil_stress_negative", 0, soilStress, "-0,3", kNoSoilStress},
    {"strip_soil_stress", 1, soilStress, "-1e400", kNoSoilStress},
    // A pile cap shows no soil stress: its slab thickness is named.
    {"three_piles_slab_thickness", 4, soilStress, "1e400", named("Epaisseur dalle (m)")},
    {"one_pile_slab_thickness", 2, soilStress, "-1e400", named("Epaisseur dalle (m)")},
    {"two_piles_slab_thickness_negative", 3, soilStress, "-0.2", named("Epaisseur dalle (m)")},
    {"four_piles_slab_thickness_letters", 5, soilStress, "0,2m", named("Epaisseur dalle (m)")},
    {"shaft_height", 0, shaftOrPile, "1e400", named("hauteur fût (m)")},
    {"shaft_height_negative", 1, shaftOrPile, "-1", named("hauteur fût (m)")},
    {"soil_over_the_footing", 1, soilOrSpacing, "1e400", named("Terre sur semelle")},
    {"soil_over_the_footing_letters", 0, soilOrSpacing, "abc", named("Terre sur semelle")},
    {"pile_diameter", 3, shaftOrPile, "1e400", named("Diamètre pieu (m)")},
    {"one_pile_negative_diameter", 2, shaftOrPile, "-0.5", named("Diamètre pieu (m)")},
    {"pile_diameter_trailing_letter", 4, shaftOrPile, "0,5x", named("Diamètre pieu (m)")},
    // Three diameters of spacing would be beyond the doubles.
    {"pile_diameter_huge", 3, shaftOrPile, "1e308", named("Diamètre pieu (m)")},
    {"pile_diameter_triple_beyond_the_doubles", 3, shaftOrPile, "6e307", named("Diamètre pieu (m)")},
    {"one_pile_diameter_huge", 2, shaftOrPile, "1e308", named("Diamètre pieu (m)")},
    {"pile_spacing", 5, soilOrSpacing, "-1e400", named("Entraxe pieux (m)")},
    {"pile_spacing_negative", 3, soilOrSpacing, "-1", named("Entraxe pieux (m)")},
    {"pile_spacing_letters", 4, soilOrSpacing, "abc", named("Entraxe pieux (m)")},
    {"side_A", 0, sideA, "1e400", named("a semelle (m)")},
    {"side_A_negative", 0, sideA, "-2", named("a semelle (m)")},
    {"side_B", 0, sideB, "-1e400", named("b semelle (m)")},
    {"height", 1, height, "1e400", named("H semelle (m)")},
    {"cap_side_A", 4, sideA, "-1e400", named("a semelle (m)")},
    {"cap_height", 3, height, "-1e400", named("H semelle (m)")},
    {"cap_height_letters", 2, height, "1,2m", named("H semelle (m)")},
    {"top_level", 0, topLevel, "1e400", named("A.S.")},
    {"top_level_letters", 0, topLevel, "abc", named("A.S.")},
    {"bottom_level", 1, bottomLevel, "-1e400", named("F.F.")},
    {"footing_count", 0, countOrLength, "1e400", kCountMessage},
    {"footing_count_not_whole", 0, countOrLength, "2,5", kCountMessage},
    {"footing_count_negative", 0, countOrLength, "-1", kCountMessage},
    {"footing_count_beyond_its_bound", 0, countOrLength, "9007199254740994", kCountTooLarge},
    {"cap_count_beyond_its_bound", 3, countOrLength, "1e30", kCountTooLarge},
    {"cap_count", 5, countOrLength, "1e400", kCountMessage},
    {"strip_length", 1, countOrLength, "12 m", named("Longueur")},
    {"strip_length_negative", 1, countOrLength, "-12", named("Longueur")},
};

INSTANTIATE_TEST_SUITE_P(Fields, TypedValueInTheForm, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TypedCase>& i) { return std::string(i.param.name); });

// Footing S1: column 0,40 × 0,30, G 0,45, Q 0,15 MN, FE 500, q 0,3 MPa.
constexpr testsupport::TypedJob kS1{.reference = "S1",
                                    .G = {"0,45", "", ""},
                                    .Q = {"0,15", "", ""},
                                    .a = "0,40",
                                    .b = "0,30",
                                    .feE = "500",
                                    .q = "0,3"};

// A load typed "abc" is refused by name and kept as typed: nothing is
// designed or priced. Typed as a number in any of its spellings, S1 comes
// to 1,97 × 1,49 × 0,44 (on a Q of 0 it would be 1,68 × 1,27 × 0,37).
TEST_F(TypedValues, AFootingIsDesignedOnlyOnTheLoadsTyped) {
  recordErrors();
  testsupport::typeJob(*w, kS1);
  w->EditQ(0).type("abc");
  const Press refused = press(loadQ);
  EXPECT_FALSE(refused.completed);
  EXPECT_EQ(refused.messages, std::vector<std::string>{named("Q (V)")});
  EXPECT_EQ(refused.typedField, "abc");
  EXPECT_EQ(refused.price, "");
  EXPECT_EQ(refused.Mi, 0);
  errors.clear();
  // The same form read as it is typed, with every well-formed spelling.
  for (const char* q : {"0,15", "0.15", ",15", "1.5e-1", " 0,15 "}) {
    w->EditQ(0).type(q);
    EXPECT_TRUE(w->Lance_Calcul()) << q;
    EXPECT_EQ(w->EditQ(0).text(), ".15") << q;
    EXPECT_EQ(w->EditField18.text(), "1.97") << q;
    EXPECT_EQ(w->EditField19.text(), "1.49") << q;
    EXPECT_EQ(w->EditField20.text(), ".44") << q;
    EXPECT_TRUE(errors.empty()) << q;
  }
}

// A pile spacing that is not a number keeps what was typed, also when the
// diameter is written back or typed again (its rule raises a spacing to
// 3 × the diameter), and each press names it: no cap is completed on a
// spacing nobody typed.
TEST_F(TypedValues, APileSpacingRefusedIsNeverRewritten) {
  recordErrors();
  for (int kind : {2, 3, 4, 5}) {
    SCOPED_TRACE(kind);
    w->PopupMenu1.setListIndex(kind);
    testsupport::typeJob(
        *w, {.reference = "P2", .G = {"1,5", "", ""}, .a = "0,40", .b = "0,40", .shaft = "0,50", .feE = "500"});
    for (const char* typed : {"-1e400", "-1", "abc"}) {
      // Typed (on one pile, in the closed field opened for it).
      w->EditField17.setEnabled(true);
      w->EditField17.type(typed);
      for (int pressNo = 0; pressNo < 2; ++pressNo) {
        const Press p = press(soilOrSpacing);
        EXPECT_FALSE(p.completed) << typed;
        EXPECT_EQ(p.messages, std::vector<std::string>{named("Entraxe pieux (m)")}) << typed;
        EXPECT_EQ(p.typedField, typed);
        EXPECT_EQ(w->EditField16.text(), ".50");
      }
    }
    // Typing the diameter again leaves the refused spacing as it is.
    w->EditField16.type("0,6");
    EXPECT_EQ(w->EditField17.text(), "abc");
  }
  // A spacing typed as a number is still raised to three diameters.
  w->EditField17.type("1");
  w->EditField16.type("0,5");
  EXPECT_EQ(w->EditField17.text(), "1.5");
}

// Two piles 1,20 apart, then a diameter of 1e308 (or 6e307), and the same
// on one pile: three diameters of spacing would be beyond the doubles. The
// diameter's rule leaves the spacing as typed (never "INF"), and each press
// names the diameter, not the spacing typed right nor, on one pile, a field
// the engineer cannot edit.
TEST_F(TypedValues, APileDiameterWithNoFiniteSpacingIsRefusedByName) {
  recordErrors();
  for (int kind : {3, 2}) {
    for (const char* diameter : {"1e308", "6e307"}) {
      SCOPED_TRACE(std::to_string(kind) + " " + diameter);
      w->PopupMenu1.setListIndex(kind);
      testsupport::typeJob(*w, {.reference = "P2",
                                .G = {"1,5", "", ""},
                                .a = "0,40",
                                .b = "0,40",
                                .soil = "1.20",
                                .feE = "500",
                                .q = "0.2"});
      // One pile has no spacing to type: its field stays empty, which a
      // run reads as 0 and shows back as every number it takes.
      const bool twoPiles = kind == 3;
      EXPECT_EQ(w->EditField17.text(), twoPiles ? "1.20" : "");
      w->EditField16.type(diameter);
      EXPECT_EQ(w->EditField17.text(), twoPiles ? "1.20" : "");
      for (int pressNo = 0; pressNo < 2; ++pressNo) {
        const Press p = press(shaftOrPile);
        EXPECT_FALSE(p.completed);
        EXPECT_EQ(p.messages, std::vector<std::string>{named("Diamètre pieu (m)")});
        EXPECT_EQ(p.typedField, diameter);
        EXPECT_EQ(w->EditField17.text(), twoPiles ? "1.20" : ".00");
      }
      // A diameter whose three spacings are finite still raises the spacing.
      w->EditField16.type("0.5");
      EXPECT_EQ(w->EditField17.text(), "1.5");
      w->PopupMenu1.setListIndex(0);
    }
  }
}

// Two piles 1,20 apart, the diameter typed key by key: a passing "1e30"
// leaves no spacing behind, a diameter beyond the doubles is named on both
// presses, "6" corrected to "0,6" leaves three diameters (1,8), and the
// spacing follows the finished diameter down to the one typed, on which the
// press then completes.
TEST_F(TypedValues, APileDiameterTypedKeyByKeyLeavesNoSpacingBehind) {
  recordErrors();
  w->PopupMenu1.setListIndex(3);
  testsupport::typeJob(
      *w,
      {.reference = "P2", .G = {"1,5", "", ""}, .a = "0,40", .b = "0,40", .soil = "1,20", .feE = "500", .q = "0.2"});
  testsupport::typeByKeys(w->EditField16, "1e308");
  EXPECT_EQ(w->EditField17.text(), "1,20");
  for (int pressNo = 0; pressNo < 2; ++pressNo) {
    const Press p = press(shaftOrPile);
    EXPECT_FALSE(p.completed);
    EXPECT_EQ(p.messages, std::vector<std::string>{named("Diamètre pieu (m)")});
    EXPECT_EQ(p.typedField, "1e308");
    EXPECT_EQ(w->EditField17.text(), "1.20");
  }
  testsupport::typeByKeys(w->EditField16, "6");
  EXPECT_EQ(w->EditField17.text(), "18");
  testsupport::typeByKeys(w->EditField16, "0,6");
  EXPECT_EQ(w->EditField17.text(), "1.8");
  for (int pressNo = 0; pressNo < 2; ++pressNo) {
    const Press p = press(soilOrSpacing);
    EXPECT_TRUE(p.completed);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(p.typedField, "1.80");
    EXPECT_EQ(Module1().e_pieux, 1.8);
  }
  testsupport::typeByKeys(w->EditField16, "0,3");
  EXPECT_EQ(w->EditField17.text(), "1.20");
  testsupport::typeByKeys(w->EditField16, "0,35");
  EXPECT_EQ(w->EditField17.text(), "1.20");
  const Press p = press(soilOrSpacing);
  EXPECT_TRUE(p.completed);
  EXPECT_EQ(p.typedField, "1.20");
  EXPECT_EQ(Module1().e_pieux, 1.2);
}

// The column sides keep what was typed ("-0.5", not "-.50") when a field
// before them is the one named, and when they are named themselves.
TEST_F(TypedValues, RefusedColumnSidesKeepTheirTextWhenAnotherFieldIsNamed) {
  recordErrors();
  testsupport::typeJob(*w, kS1);
  w->EditField14.type("-0.5");
  w->EditField15.type("-0.5");
  w->EditQ(0).type("abc");
  for (int pressNo = 0; pressNo < 2; ++pressNo) {
    const Press p = press(loadQ);
    EXPECT_FALSE(p.completed);
    EXPECT_EQ(p.messages, std::vector<std::string>{named("Q (V)")});
    EXPECT_EQ(w->EditField14.text(), "-0.5");
    EXPECT_EQ(w->EditField15.text(), "-0.5");
  }
  w->EditQ(0).type("0,15");
  for (int pressNo = 0; pressNo < 2; ++pressNo) {
    const Press p = press(columnA);
    EXPECT_EQ(p.messages, std::vector<std::string>{kIncompleteColumn});
    EXPECT_EQ(p.typedField, "-0.5");
    EXPECT_EQ(w->EditField15.text(), "-0.5");
    EXPECT_EQ(p.price, "");
  }
}

// A grade that is not one of the four ("500,7", "0,5") is refused with
// message 9, stays as typed, and nothing is designed from it; a grade typed
// in another spelling of one of the four is taken and shown as the grade.
TEST_F(TypedValues, OnlyTheFourSteelGradesAreTaken) {
  recordErrors();
  testsupport::typeJob(*w, kS1);
  for (const char* typed : {"500.7", "0.5", "-0.5", "499.99"}) {
    w->EditField2.type(typed);
    for (int pressNo = 0; pressNo < 2; ++pressNo) {
      const Press p = press(grade);
      EXPECT_FALSE(p.completed) << typed;
      EXPECT_EQ(p.messages, std::vector<std::string>{kFe}) << typed;
      EXPECT_EQ(p.typedField, typed);
      EXPECT_EQ(p.price, "") << typed;
      EXPECT_EQ(p.Mi, 0) << typed;
    }
  }
  for (const char* typed : {"500", "500.0", "5e2", " 500 "}) {
    w->EditField2.type(typed);
    const Press p = press(grade);
    EXPECT_TRUE(p.completed) << typed;
    EXPECT_TRUE(p.messages.empty()) << typed;
    EXPECT_EQ(p.typedField, "500") << typed;
    EXPECT_EQ(BAEL().FeE, 500);
  }
}

}  // namespace
