/*
 * Tests how Lit_Donnees reads the main form on the shared calculation fixture. Typed loads, column
 * sides, steel grade and soil stress go into the window and the BAEL and Module1 objects, and are
 * written back to their fields in a normalised format. The checks run in a fixed order, and only
 * the first failing one reports its message. Each test types into the fields of w, calls
 * Lit_Donnees directly rather than a whole run, and reads both the returned flag and the messages
 * gathered in errors.
 */
#include <cmath>

#include "calcul_fixture.hpp"

namespace {

using testsupport::kQuotedTo2Decimals;
using testsupport::kQuotedTo4Decimals;

// Every test starts with error recording on, so a failed check can be read from errors.
class InputReadingTest : public CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    recordErrors();
  }
  // The least input that passes every check: one permanent load, both column sides, grade 400 and
  // a soil stress. Tests change single fields on top of it.
  void typeValid() {
    w->EditG(0).type("0.5");
    w->EditField14.type("0.4");
    w->EditField15.type("0.3");
    w->EditField2.type("400");
    w->EditField3.type("0.2");
  }
};

TEST_F(InputReadingTest, MaterialValuesForFe400AndFc25) {
  typeValid();
  struct Case {
    int crackClass;
    double sigmaSt;
  };
  // Only the allowed steel stress changes with the crack class, and class 0 gives 400 / 1.15, the
  // same 347.83 as SS. The concrete values stay the same for every class.
  for (Case c : {Case{0, 400 / 1.15}, Case{1, 201.63}, Case{2, 164.97}}) {
    w->PopupMenu3.setListIndex(c.crackClass);
    // Read again for each class, so the stress is worked out from the pop-up as it now stands.
    ASSERT_TRUE(w->Lit_Donnees());
    EXPECT_NEAR(BAEL().Fbu, 14.1667, kQuotedTo4Decimals);
    EXPECT_DOUBLE_EQ(BAEL().SB, 15);
    EXPECT_DOUBLE_EQ(BAEL().Ft28, 2.1);
    EXPECT_NEAR(BAEL().SS, 347.83, kQuotedTo2Decimals);
    EXPECT_NEAR(BAEL().Mul, 0.3916, kQuotedTo4Decimals);
    EXPECT_NEAR(BAEL().Sigma_st_Ad, c.sigmaSt, kQuotedTo2Decimals) << c.crackClass;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(InputReadingTest, ReadsAndWritesBackNormalised) {
  w->EditField1.type("S 12");
  w->EditG(0).type("0.5");
  w->EditWn(1).type("-.25");
  w->EditFa(2).type("1");
  w->EditField14.type("0.4");
  w->EditField15.type("0.3");
  w->EditField16.type("1.2");
  w->EditField17.type("0.5");
  w->EditField2.type("400.0");
  w->EditField3.type("0.25");
  w->EditField20.type("0.8");
  ASSERT_TRUE(w->Lit_Donnees());
  EXPECT_EQ(Module1().NbSem, "S 12");
  // TabDUZ takes a load row and a column: EditG(0) lands in (0, 0), EditWn(1) in (3, 1) and
  // EditFa(2) in (4, 2).
  EXPECT_DOUBLE_EQ(w->TabDUZ(0, 0), 0.5);
  EXPECT_DOUBLE_EQ(w->TabDUZ(3, 1), -0.25);
  EXPECT_DOUBLE_EQ(w->TabDUZ(4, 2), 1);
  // Loads come back with two decimals and no leading zero (0.5 as .50), and an untouched load
  // field as .00. The grade is shown without decimals and the soil stress with three.
  EXPECT_EQ(w->EditG(0).text(), ".50");
  EXPECT_EQ(w->EditWn(1).text(), "-.25");
  EXPECT_EQ(w->EditQ(0).text(), ".00");
  EXPECT_EQ(w->EditField14.text(), ".40");
  EXPECT_EQ(w->EditField16.text(), "1.20");
  EXPECT_EQ(w->EditField17.text(), ".50");
  EXPECT_EQ(BAEL().FeE, 400);
  EXPECT_EQ(w->EditField2.text(), "400");
  EXPECT_EQ(w->EditField3.text(), ".250");
  // Empty imposed sizes are 0 (to be computed) and come back formatted.
  EXPECT_EQ(w->Asem, 0);
  EXPECT_EQ(w->EditField18.text(), ".00");
  EXPECT_EQ(w->EditField19.text(), ".00");
  EXPECT_DOUBLE_EQ(w->Hsem, 0.8);
  EXPECT_EQ(w->EditField20.text(), ".80");
  EXPECT_DOUBLE_EQ(w->H_fut, 1.2);
  EXPECT_DOUBLE_EQ(w->H_terresursemelle, 0.5);
}

// With MN = 100 a typed 50 is divided to 0.5 in TabDUZ, while the field keeps the typed unit as
// 50.00.
TEST_F(InputReadingTest, LoadsTypedInTonnes) {
  BAEL().MN = 100;
  typeValid();
  w->EditG(0).type("50");
  ASSERT_TRUE(w->Lit_Donnees());
  EXPECT_DOUBLE_EQ(w->TabDUZ(0, 0), 0.5);
  EXPECT_EQ(w->EditG(0).text(), "50.00");
}

// A factor of 0 acts as 1: the load is read and shown unchanged.
TEST_F(InputReadingTest, UnitFactorNotYetSetReadsMegaNewtons) {
  BAEL().MN = 0;
  typeValid();
  ASSERT_TRUE(w->Lit_Donnees());
  EXPECT_DOUBLE_EQ(w->TabDUZ(0, 0), 0.5);
  EXPECT_EQ(w->EditG(0).text(), ".50");
}

// One step of the ordered checks, under a given foundation type. It holds the text for the single
// G field, both column sides, the grade and the soil stress, and the catalogue row expected.
struct CheckCase {
  const char* name;
  int type;          // foundation type
  const char* load;  // typed into G·V ("" for no loads)
  const char* a;
  const char* fe;
  const char* q;
  int message;  // 0: accepted
};

std::ostream& operator<<(std::ostream& os, const CheckCase& c) { return os << c.name; }

class InputReadingChecks : public InputReadingTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(InputReadingChecks, FirstFailedCheckShowsItsMessage) {
  const CheckCase& c = GetParam();
  w->PopupMenu1.setListIndex(c.type);
  // setText fills the field without typing into it.
  w->EditG(0).setText(c.load);
  w->EditField14.setText(c.a);
  w->EditField15.setText(c.a);
  w->EditField2.setText(c.fe);
  w->EditField3.setText(c.q);
  const bool ok = w->Lit_Donnees();
  EXPECT_EQ(ok, c.message == 0);
  if (c.message == 0) {
    EXPECT_TRUE(errors.empty());
  } else {
    ASSERT_EQ(errors.size(), 1u);
    // The expected text is row message of the catalogue, whose rows are split at carriage returns.
    // For message 3 the loop drops three rows, and the text runs to the next return.
    std::string row = errorCatalogue();
    for (int n = 0; n < c.message; ++n) row = row.substr(row.find('\r') + 1);
    EXPECT_EQ(errors[0], row.substr(0, row.find('\r')));
  }
}

// Cases show the order of the checks: with no loads and no column, message 1 wins over 3, and with
// grade 300 and no soil stress, 9 wins over 2. The grade is read as a number, so 4e2 passes and
// 400.9 does not, while 0 counts as no grade (7). Type 3 asks for no soil stress, and an infinite
// column side fails like a negative one.
INSTANTIATE_TEST_SUITE_P(InOrder, InputReadingChecks,
                         ::testing::Values(CheckCase{"valid", 0, "1", "0.4", "400", "0.2", 0},
                                           CheckCase{"no_loads_no_column", 0, "", "", "400", "0.2", 1},
                                           CheckCase{"no_loads", 0, "", "0.4", "400", "0.2", 1},
                                           CheckCase{"no_column", 0, "1", "", "400", "0.2", 3},
                                           CheckCase{"no_steel", 0, "1", "0.4", "", "0.2", 7},
                                           CheckCase{"steel_300", 0, "1", "0.4", "300", "0.2", 9},
                                           CheckCase{"steel_400_9_no_grade", 0, "1", "0.4", "400.9", "0.2", 9},
                                           CheckCase{"steel_4e2", 0, "1", "0.4", "4e2", "0.2", 0},
                                           CheckCase{"steel_zero", 0, "1", "0.4", "0", "0.2", 7},
                                           CheckCase{"steel_below_one", 0, "1", "0.4", "0.5", "0.2", 9},
                                           CheckCase{"steel_215", 0, "1", "0.4", "215", "0.2", 0},
                                           CheckCase{"steel_235", 1, "1", "0.4", "235", "0.2", 0},
                                           CheckCase{"steel_500", 0, "1", "0.4", "500", "0.2", 0},
                                           CheckCase{"no_soil_isolated", 0, "1", "0.4", "400", "", 2},
                                           CheckCase{"no_soil_strip", 1, "1", "0.4", "400", "", 2},
                                           CheckCase{"no_soil_steel_first", 0, "1", "0.4", "300", "", 9},
                                           CheckCase{"no_slab_pile_cap", 3, "1", "0.4", "400", "", 0},
                                           CheckCase{"negative_soil_stress", 0, "1", "0.4", "400", "-0.2", 2},
                                           CheckCase{"negative_column_side", 0, "1", "-0.4", "400", "0.2", 3},
                                           CheckCase{"infinite_column_side", 0, "1", "1e400", "400", "0.2", 3}),
                         [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

// The load check passes on any non-zero load entry, here only the Wn moment.
TEST_F(InputReadingTest, SingleNonZeroEntryAnywherePassesTheLoadCheck) {
  typeValid();
  w->EditG(0).type("");
  w->EditWn(1).type("0.01");
  EXPECT_TRUE(w->Lit_Donnees());
  EXPECT_TRUE(errors.empty());
}

TEST_F(InputReadingTest, FailedCheckStillNormalisesTheForm) {
  w->EditG(0).type("0.5");
  w->EditField2.type("300");
  w->EditField14.type("0.4");
  w->EditField15.type("0.3");
  w->EditField3.type("");
  EXPECT_FALSE(w->Lit_Donnees());
  // Reading goes on after the grade fails: the empty soil stress is still written back as .000,
  // and the column side is read.
  EXPECT_EQ(w->EditField3.text(), ".000");
  // 300 is no grade: it stays as typed and nothing is worked out from it.
  EXPECT_EQ(BAEL().FeE, 0);
  EXPECT_EQ(w->EditField2.text(), "300");
  EXPECT_DOUBLE_EQ(w->Ap, 0.4);
}

}  // namespace
