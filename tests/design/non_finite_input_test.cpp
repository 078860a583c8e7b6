// A number typed beyond the range of a Double ("1e400" reads as infinite) in
// any numeric field of the main form: the run stops with that field's
// message (loads 1, column sides 3, steel grade 9, soil stress or slab
// thickness 2; message 10 for the fields that have none), nothing is priced
// or completed, the field keeps what was typed, and a second press says the
// same.
#include <string>
#include <vector>

#include "calcul_fixture.hpp"

namespace {

using Field = platform::EditField& (*)(Tervane&);

// One field under test: the foundation type selected, how to reach the field, what to type there
// and the message expected.
struct NonFiniteCase {
  const char* name;
  int kind;  // row of the foundation-type pop-up
  Field field;
  const char* typed;
  const char* message;
};

// Names a case by its name alone in test output.
void PrintTo(const NonFiniteCase& c, std::ostream* os) { *os << c.name; }

// A cap on three piles of 0.50 m, 1.50 m apart, under a 0.40 m column.
constexpr testsupport::TypedJob kCap{.reference = "P1",
                                     .G = {"1.2", "", ""},
                                     .a = "0.4",
                                     .b = "0.4",
                                     .shaft = "0.5",
                                     .soil = "1.5",
                                     .feE = "400",
                                     .q = "0.2"};

// Each case runs the calculation twice on the same non-finite input and compares what the two
// presses leave.
class NonFiniteInput : public CalculationTest, public ::testing::WithParamInterface<NonFiniteCase> {
 protected:
  // Everything one press leaves that must match between presses. The defaulted equality compares
  // all of it at once, and PrintTo shows it when it differs.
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
  // Clears errors and beeps first, so each snapshot holds only that press's messages and beeps.
  // The field's text is read after the run, to show whether the run rewrote it.
  Press press(Field field) {
    errors.clear();
    hb->beeps = 0;
    const bool completed = w->Lance_Calcul();
    return Press{completed, errors, hb->beeps, field(*w).text(), w->StaticText21.text(), w->Mi};
  }
};

TEST_P(NonFiniteInput, GetsTheFieldsMessageOnEveryPress) {
  const NonFiniteCase& c = GetParam();
  recordErrors();
  w->PopupMenu1.setListIndex(c.kind);
  // Types a pile cap for kinds 2 and up and the standard footing otherwise. It then runs once with
  // finite values, so a price exists to compare against.
  testsupport::typeJob(*w, c.kind >= 2 ? kCap : testsupport::kStandardFooting);
  // The same form with a finite number completes and shows its price.
  ASSERT_TRUE(w->Lance_Calcul());
  const std::string priceBefore = w->StaticText21.text();
  ASSERT_NE(priceBefore, "");
  // Imposed sizes are emptied after the first run, so the next press reads no sizes left by it. A
  // strip (kind 1) keeps B at 1.
  w->EditField18.setText("");
  w->EditField19.setText(c.kind == 1 ? "1" : "");
  w->EditField20.setText("");

  // Only the field under test turns non-finite; every other field keeps the values that completed
  // above.
  c.field(*w).type(c.typed);
  const Press first = press(c.field);
  EXPECT_FALSE(first.completed);
  EXPECT_EQ(first.messages, std::vector<std::string>{c.message});
  EXPECT_EQ(first.beeps, 1);
  EXPECT_EQ(first.typedField, c.typed);
  EXPECT_FALSE(w->lastCalculationCompleted());
  // Message 10 leaves no governing combination and no price; an input
  // message leaves the earlier run's.
  const bool impossible = std::string(c.message) == kImpossible;
  EXPECT_EQ(first.price, impossible ? "" : priceBefore);
  if (impossible) {
    EXPECT_EQ(first.Mi, 0);
  }
  // The second press, on the same form, must give the same snapshot, price and Mi included.
  EXPECT_EQ(press(c.field), first);
}

// A Field is a plain function pointer, so each load column needs its own captureless lambda, which
// converts to one. c picks EditG(0), EditG(1) or EditG(2).
Field loadG(int c) {
  static const Field fields[3] = {[](Tervane& t) -> platform::EditField& { return t.EditG(0); },
                                  [](Tervane& t) -> platform::EditField& { return t.EditG(1); },
                                  [](Tervane& t) -> platform::EditField& { return t.EditG(2); }};
  return fields[c];
}
platform::EditField& loadQ(Tervane& t) { return t.EditQ(0); }
platform::EditField& loadFa(Tervane& t) { return t.EditFa(2); }
platform::EditField& columnA(Tervane& t) { return t.EditField14; }
platform::EditField& columnB(Tervane& t) { return t.EditField15; }
// EditField16 is the shaft height under a footing and the pile diameter under a cap. EditField17
// is the soil over the footing or the pile spacing.
platform::EditField& shaftOrPile(Tervane& t) { return t.EditField16; }
platform::EditField& soilOrSpacing(Tervane& t) { return t.EditField17; }
platform::EditField& grade(Tervane& t) { return t.EditField2; }
// EditField3 holds the soil stress for footings and the slab thickness for caps, and both uses
// report message 2.
platform::EditField& soilStress(Tervane& t) { return t.EditField3; }
platform::EditField& sideA(Tervane& t) { return t.EditField18; }
platform::EditField& sideB(Tervane& t) { return t.EditField19; }
platform::EditField& height(Tervane& t) { return t.EditField20; }
platform::EditField& topLevel(Tervane& t) { return t.EditField21; }
platform::EditField& bottomLevel(Tervane& t) { return t.EditField22; }
// EditField23 serves as the footing count or the cap count, depending on the kind.
platform::EditField& countOrLength(Tervane& t) { return t.EditField23; }

// Signs alternate between cases, so each message is reached from positive and negative infinity
// alike. Kinds range from 0 to 5, and every field without a message of its own expects
// kImpossible.
INSTANTIATE_TEST_SUITE_P(
    Fields, NonFiniteInput,
    ::testing::Values(NonFiniteCase{"G", 0, loadG(0), "1e400", kNoLoad},
                      NonFiniteCase{"G_moment", 0, loadG(1), "-1e400", kNoLoad},
                      NonFiniteCase{"G_horizontal", 0, loadG(2), "1e400", kNoLoad},
                      NonFiniteCase{"Q", 1, loadQ, "1e400", kNoLoad},
                      NonFiniteCase{"Fa_horizontal", 0, loadFa, "-1e400", kNoLoad},
                      NonFiniteCase{"cap_G", 4, loadG(0), "1e400", kNoLoad},
                      NonFiniteCase{"column_a", 0, columnA, "1e400", kIncompleteColumn},
                      NonFiniteCase{"column_b", 5, columnB, "-1e400", kIncompleteColumn},
                      NonFiniteCase{"grade", 0, grade, "1e400", kFe},
                      NonFiniteCase{"soil_stress", 0, soilStress, "1e400", kNoSoilStress},
                      NonFiniteCase{"strip_soil_stress", 1, soilStress, "-1e400", kNoSoilStress},
                      // Once completed, kept as infinite for the formwork section, and 0 on
                      // the next press.
                      NonFiniteCase{"three_piles_slab_thickness", 4, soilStress, "1e400", kNoSoilStress},
                      NonFiniteCase{"one_pile_slab_thickness", 2, soilStress, "-1e400", kNoSoilStress},
                      NonFiniteCase{"shaft_height", 0, shaftOrPile, "1e400", kImpossible},
                      NonFiniteCase{"soil_over_the_footing", 1, soilOrSpacing, "1e400", kImpossible},
                      NonFiniteCase{"pile_diameter", 3, shaftOrPile, "1e400", kImpossible},
                      NonFiniteCase{"pile_spacing", 5, soilOrSpacing, "-1e400", kImpossible},
                      NonFiniteCase{"side_A", 0, sideA, "1e400", kImpossible},
                      NonFiniteCase{"side_B", 0, sideB, "-1e400", kImpossible},
                      NonFiniteCase{"height", 1, height, "1e400", kImpossible},
                      NonFiniteCase{"cap_side_A", 4, sideA, "-1e400", kImpossible},
                      NonFiniteCase{"cap_height", 3, height, "-1e400", kImpossible},
                      NonFiniteCase{"top_level", 0, topLevel, "1e400", kImpossible},
                      NonFiniteCase{"bottom_level", 1, bottomLevel, "-1e400", kImpossible},
                      NonFiniteCase{"footing_count", 0, countOrLength, "1e400", kImpossible},
                      NonFiniteCase{"cap_count", 5, countOrLength, "1e400", kImpossible}),
    [](const ::testing::TestParamInfo<NonFiniteCase>& i) { return std::string(i.param.name); });

}  // namespace
