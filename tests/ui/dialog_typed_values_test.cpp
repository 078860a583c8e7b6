// What the option dialogs and the starter-bar dialog do with a value typed
// that is not a number (letters, a trailing letter, "1e400") or that the
// field does not take (a negative price, spacing, length or friction, a
// price, a spacing or a strength with a fraction, an empty price, a count
// that is not whole, a diameter that is not available, a strength or a
// minimum spacing below 1, a number beyond what the program holds):
// "D'accord" shows a message naming the field and what
// it takes in the engineer's terms, with no bound of the program's own (a
// number beyond one is "trop grande"), the dialog stays open with the field
// selected, and nothing is stored; once the field holds a value it takes,
// the dialog stores it and closes.
// Escape and the window manager's close control cancel every dialog,
// whatever its fields hold.
#include <array>
#include <string>
#include <vector>

#include "dialog_fixture.hpp"

using namespace platform;

namespace {

// Everything the dialogs store.
struct Stored {
  std::int64_t prixA, prixB, stmi, fixedSpacing, fc28;
  bool freeSpacing, passiveEarth, hooked, otherConcrete;
  double friction;
  std::array<double, 5> at;
  std::array<std::int64_t, 14> ad;
  bool operator==(const Stored&) const = default;
};

Stored stored() {
  const Module1State& m = Module1();
  return Stored{m.PrixA,
                m.PrixB,
                m.Stmi,
                m.Espact_utilisateur,
                BAEL().Fc28,
                m.Espact_libre,
                m.Fl_Butee_sur_H,
                m.Fl_Cros,
                BetonAutre().checked(),
                m.Coef_frot,
                m.At,
                m.AD};
}

template <class D, EditField& (D::*F)() const>
EditField& fieldOf(Window& w) {
  return (dynamic_cast<D&>(w).*F)();
}

void openAttentes() { tervane().Choix_Attentes(); }

// What the messages say the fields take, in the engineer's terms: no
// bound of the program's own, which no engineer would recognise.
constexpr const char* kNonNegative = "un nombre positif ou nul";
constexpr const char* kCount = "un nombre entier positif ou nul";
constexpr const char* kWhole = "un nombre entier positif ou nul";
constexpr const char* kWholeAtLeastOne = "un nombre entier supérieur ou égal à 1";
constexpr const char* kDiameter = "un des diamètres disponibles";
// The headings of a refusal: a value the field does not take, and a number
// of the kind it takes beyond what the program holds.
constexpr const char* kIncorrect = "Valeur incorrecte";
constexpr const char* kTooLarge = "Valeur trop grande";

struct FieldCase {
  const char* name;
  const char* dialog;  // class name
  void (*open)();
  EditField& (*field)(Window&);
  const char* typed;
  const char* fieldName;  // as the message names it
  const char* takes;
  const char* valid;  // a value the field takes
  double (*value)();  // what the field stores
  double validValue;
  const char* heading = kIncorrect;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

double concretePrice() { return static_cast<double>(Module1().PrixB); }
double steelPrice() { return static_cast<double>(Module1().PrixA); }
double minimumSpacing() { return static_cast<double>(Module1().Stmi); }
double fixedSpacing() { return static_cast<double>(Module1().Espact_utilisateur); }
double strength() { return static_cast<double>(BAEL().Fc28); }
double friction() { return Module1().Coef_frot; }
double starterCount() { return Module1().At[1]; }
double starterDiameter() { return Module1().At[2]; }
double columnHeight() { return Module1().At[4]; }
double starterLength() { return Module1().At[3]; }

constexpr auto concreteField = fieldOf<DialogPrix, &DialogPrix::EditField1>;
constexpr auto steelField = fieldOf<DialogPrix, &DialogPrix::EditField2>;
constexpr auto minimumField = fieldOf<DialogEspact, &DialogEspact::EditField1>;
constexpr auto fixedField = fieldOf<DialogEspact, &DialogEspact::EditField2>;
constexpr auto strengthField = fieldOf<DialogFc28, &DialogFc28::EditField1>;
constexpr auto frictionField = fieldOf<DialogMH, &DialogMH::EditField1>;
constexpr auto countField = fieldOf<DialogAttentes, &DialogAttentes::EditField1>;
constexpr auto diameterField = fieldOf<DialogAttentes, &DialogAttentes::EditField2>;
constexpr auto heightField = fieldOf<DialogAttentes, &DialogAttentes::EditField3>;
constexpr auto lengthField = fieldOf<DialogAttentes, &DialogAttentes::EditField4>;

constexpr const char* kConcrete = "Prix du béton en F/m3";
constexpr const char* kSteel = "Prix des aciers en F/kg";
constexpr const char* kMinimum = "Espacement des aciers, minimum";
constexpr const char* kFixed = "Espacement des aciers, fixé à";
constexpr const char* kFriction = "Coef. de frottement terre / massif";

// The starter bars are asked for with 4 bars of 12 mm already typed, so
// that a diameter is needed.
const FieldCase kCases[] = {
    {"concrete_price_letters", "DialogPrix", showDialogPrix, concreteField, "abc", kConcrete, kWhole, "600",
     concretePrice, 600},
    {"concrete_price_negative", "DialogPrix", showDialogPrix, concreteField, "-600", kConcrete, kWhole, "700",
     concretePrice, 700},
    {"concrete_price_infinite", "DialogPrix", showDialogPrix, concreteField, "1e400", kConcrete, kWhole, "600",
     concretePrice, 600},
    {"concrete_price_trailing_letter", "DialogPrix", showDialogPrix, concreteField, "600F", kConcrete, kWhole, "600",
     concretePrice, 600},
    // Prices are whole: a fraction is refused, never dropped.
    {"concrete_price_fraction", "DialogPrix", showDialogPrix, concreteField, "650,5", kConcrete, kWhole, "650",
     concretePrice, 650},
    {"steel_price_fraction", "DialogPrix", showDialogPrix, steelField, "1,35", kSteel, kWhole, "1", steelPrice, 1},
    {"steel_price_small_fraction", "DialogPrix", showDialogPrix, steelField, "10.001", kSteel, kWhole, "10.000",
     steelPrice, 10},
    {"steel_price_negative", "DialogPrix", showDialogPrix, steelField, "-0.5", kSteel, kWhole, "0", steelPrice, 0},
    // 1e30 is a whole positive number: it is refused as too large.
    {"steel_price_beyond_the_integers", "DialogPrix", showDialogPrix, steelField, "1e30", kSteel, kWhole, "12",
     steelPrice, 12, kTooLarge},
    // The limit itself is refused, the last whole number below it taken.
    {"concrete_price_at_the_bound", "DialogPrix", showDialogPrix, concreteField, "9223372036854775808", kConcrete,
     kWhole, "9223372036854774784", concretePrice, 9223372036854774784.0, kTooLarge},
    {"concrete_price_negative_beyond_the_integers", "DialogPrix", showDialogPrix, concreteField, "-1e30", kConcrete,
     kWhole, "600", concretePrice, 600},
    // An empty price is no price: it is refused, never stored as 0.
    {"concrete_price_empty", "DialogPrix", showDialogPrix, concreteField, "", kConcrete, kWhole, "600", concretePrice,
     600},
    {"steel_price_blank", "DialogPrix", showDialogPrix, steelField, "  ", kSteel, kWhole, "0", steelPrice, 0},
    // An empty minimum is refused: bars keep at least 1 cm apart, as "fixé
    // à" takes (a minimum of 0 would give the S1 sheet 37 HA 6 at E = 4).
    {"minimum_spacing_empty", "DialogEspact", showDialogEspact, minimumField, "", kMinimum, kWholeAtLeastOne, "10",
     minimumSpacing, 10},
    {"minimum_spacing_zero", "DialogEspact", showDialogEspact, minimumField, "0", kMinimum, kWholeAtLeastOne, "1",
     minimumSpacing, 1},
    {"minimum_spacing_below_one", "DialogEspact", showDialogEspact, minimumField, "0.5", kMinimum, kWholeAtLeastOne,
     "12", minimumSpacing, 12},
    // Spacings are whole centimetres and the strength whole MPa: a fraction
    // is refused, never dropped.
    {"minimum_spacing_fraction", "DialogEspact", showDialogEspact, minimumField, "12,7", kMinimum, kWholeAtLeastOne,
     "12", minimumSpacing, 12},
    {"fixed_spacing_fraction", "DialogEspact", showDialogEspact, fixedField, "15.5", kFixed, kWhole, "16", fixedSpacing,
     16},
    {"strength_fraction", "DialogFc28", showDialogFc28, strengthField, "27,5", "Fc28", kWholeAtLeastOne, "27", strength,
     27},
    {"minimum_spacing_negative", "DialogEspact", showDialogEspact, minimumField, "-10", kMinimum, kWholeAtLeastOne, "8",
     minimumSpacing, 8},
    {"minimum_spacing_infinite", "DialogEspact", showDialogEspact, minimumField, "1e400", kMinimum, kWholeAtLeastOne,
     "10", minimumSpacing, 10},
    {"minimum_spacing_beyond_the_integers", "DialogEspact", showDialogEspact, minimumField, "1e19", kMinimum,
     kWholeAtLeastOne, "10", minimumSpacing, 10, kTooLarge},
    // Not used under free spacing, and still not stored.
    {"fixed_spacing_infinite", "DialogEspact", showDialogEspact, fixedField, "1e400", kFixed, kWhole, "20",
     fixedSpacing, 20},
    {"fixed_spacing_negative", "DialogEspact", showDialogEspact, fixedField, "-15", kFixed, kWhole, "15", fixedSpacing,
     15},
    {"fixed_spacing_beyond_the_integers", "DialogEspact", showDialogEspact, fixedField, "1e19", kFixed, kWhole, "15",
     fixedSpacing, 15, kTooLarge},
    {"strength_letters", "DialogFc28", showDialogFc28, strengthField, "abc", "Fc28", kWholeAtLeastOne, "35", strength,
     35},
    {"strength_beyond_the_integers", "DialogFc28", showDialogFc28, strengthField, "1e30", "Fc28", kWholeAtLeastOne,
     "30", strength, 30, kTooLarge},
    {"strength_empty", "DialogFc28", showDialogFc28, strengthField, "", "Fc28", kWholeAtLeastOne, "25", strength, 25},
    {"strength_negative", "DialogFc28", showDialogFc28, strengthField, "-25", "Fc28", kWholeAtLeastOne, "25", strength,
     25},
    {"strength_below_one", "DialogFc28", showDialogFc28, strengthField, "0.5", "Fc28", kWholeAtLeastOne, "28", strength,
     28},
    {"strength_infinite", "DialogFc28", showDialogFc28, strengthField, "1e400", "Fc28", kWholeAtLeastOne, "30",
     strength, 30},
    {"friction_letters", "DialogMH", showDialogMH, frictionField, "abc", kFriction, kNonNegative, ",45", friction,
     0.45},
    {"friction_negative", "DialogMH", showDialogMH, frictionField, "-.35", kFriction, kNonNegative, "0", friction, 0},
    {"friction_infinite", "DialogMH", showDialogMH, frictionField, "-1e400", kFriction, kNonNegative, "1.5e-1",
     friction, 0.15},
    {"starter_count_letters", "DialogAttentes", openAttentes, countField, "abc", "Nombre", kCount, "4", starterCount,
     4},
    {"starter_count_negative", "DialogAttentes", openAttentes, countField, "-4", "Nombre", kCount, "6", starterCount,
     6},
    {"starter_count_not_whole", "DialogAttentes", openAttentes, countField, "3,5", "Nombre", kCount, "3", starterCount,
     3},
    {"starter_count_infinite", "DialogAttentes", openAttentes, countField, "1e400", "Nombre", kCount, "0", starterCount,
     0},
    {"starter_count_beyond_its_bound", "DialogAttentes", openAttentes, countField, "1e16", "Nombre", kCount, "8",
     starterCount, 8, kTooLarge},
    // The last whole number a double holds with its neighbours is taken.
    {"starter_count_at_its_bound", "DialogAttentes", openAttentes, countField, "9007199254740994", "Nombre", kCount,
     "9007199254740992", starterCount, 9007199254740992.0, kTooLarge},
    {"starter_diameter_letters", "DialogAttentes", openAttentes, diameterField, "abc", "Diamètre", kDiameter, "14",
     starterDiameter, 14},
    {"starter_diameter_not_a_bar", "DialogAttentes", openAttentes, diameterField, "3", "Diamètre", kDiameter, "16",
     starterDiameter, 16},
    {"starter_diameter_not_available", "DialogAttentes", openAttentes, diameterField, "13", "Diamètre", kDiameter, "20",
     starterDiameter, 20},
    {"starter_diameter_empty", "DialogAttentes", openAttentes, diameterField, "", "Diamètre", kDiameter, "12",
     starterDiameter, 12},
    {"column_height_negative", "DialogAttentes", openAttentes, heightField, "-1", "Hauteur poteau", kNonNegative,
     "2.85", columnHeight, 2.85},
    {"starter_length_negative", "DialogAttentes", openAttentes, lengthField, "-0,60", "Longueur attentes", kNonNegative,
     "0,60", starterLength, 0.6},
    {"starter_length_infinite", "DialogAttentes", openAttentes, lengthField, "1e400", "Longueur attentes", kNonNegative,
     "1.2", starterLength, 1.2},
};

class TypedValueInADialog : public DialogTest, public ::testing::WithParamInterface<FieldCase> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Module1().At = {0, 4, 12, 0.6, 2.85};
  }
};

TEST_P(TypedValueInADialog, IsRefusedByNameWithTheFieldSelected) {
  const FieldCase& c = GetParam();
  const Stored before = stored();
  bool refusedOpen = false, selected = false;
  std::string keptText;
  std::vector<std::string> messages;
  int refusalBeeps = 0;
  hb->expectModal(c.dialog, [&](Window& d) {
    // The cursor left in another field, then "D'accord" by Return.
    for (const auto& control : d.controls())
      if (control.get() != &c.field(d) && control->kind() == ControlKind::EditField) control->setFocus();
    c.field(d).type(c.typed);
    EXPECT_TRUE(d.keyDown("Return"));
    refusedOpen = d.isVisible();
    refusalBeeps = hb->beeps;
    messages = errors;
    keptText = c.field(d).text();
    selected = d.focusedControl() == &c.field(d) && c.field(d).selLength() >= static_cast<int>(keptText.size());
    EXPECT_EQ(stored(), before);
    // A second press says the same.
    EXPECT_TRUE(d.keyDown("Return"));
    EXPECT_EQ(errors.size(), 2u);
    c.field(d).type(c.valid);
    EXPECT_TRUE(d.keyDown("Return"));
  });
  c.open();
  EXPECT_TRUE(refusedOpen);
  EXPECT_EQ(refusalBeeps, 1);
  EXPECT_EQ(messages,
            std::vector<std::string>{std::string(c.heading) + " : " + c.fieldName + "\rIl faut " + c.takes + "."});
  EXPECT_EQ(keptText, c.typed);
  EXPECT_TRUE(selected);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(c.value(), c.validValue);
}

INSTANTIATE_TEST_SUITE_P(Fields, TypedValueInADialog, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FieldCase>& i) { return std::string(i.param.name); });

// A fixed spacing chosen must be at least 1 cm: the bar choice divides by
// it; and it is whole, as the minimum is.
TEST_F(DialogTest, AFixedSpacingBelowOneCentimetreOrWithAFractionIsRefusedByName) {
  for (const char* typed : {"0", "0.5", "-3", "12,7"}) {
    errors.clear();
    answer<DialogEspact>("DialogEspact", [&](DialogEspact& d) {
      d.RadioButton2().click();
      d.EditField2().type(typed);
      d.PushButton1().push();
      EXPECT_TRUE(d.isVisible()) << typed;
      d.PushButton2().push();
    });
    showDialogEspact();
    EXPECT_EQ(errors, std::vector<std::string>{"Valeur incorrecte : Espacement des aciers, fixé à\rIl faut " +
                                               std::string(kWholeAtLeastOne) + "."})
        << typed;
    EXPECT_TRUE(Module1().Espact_libre);
    EXPECT_EQ(Module1().Espact_utilisateur, 15);
  }
}

// Escape and the close control, with a value refused in the dialog: every
// dialog is cancelled, nothing is stored, and no further message shows.
struct CancelCase {
  const char* name;
  const char* dialog;
  void (*open)();
  void (*typeRefused)(Window&);
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class RefusedDialog : public DialogTest, public ::testing::WithParamInterface<std::tuple<CancelCase, bool>> {};

TEST_P(RefusedDialog, EscapeAndTheCloseControlCancelIt) {
  const auto& [c, escape] = GetParam();
  tervane().PopupMenu1.setListIndex(0);
  Module1().At = {0, 4, 12, 0.6, 2.85};
  Module1().A = {0, 0.5, 0.5, 0};
  Module1().AI[1] = {0, 4, 12, 0, 0};
  Module1().AI[2] = {0, 4, 12, 0, 0};
  const Stored before = stored();
  const auto ai = Module1().AI;
  hb->expectModal(c.dialog, [&](Window& d) {
    c.typeRefused(d);
    // "D'accord" refuses the value and leaves the dialog open (the
    // diameters dialog would store its choice).
    if (d.className() != "DialogADispo") d.defaultButton()->push();
    EXPECT_TRUE(d.isVisible());
    if (escape)
      EXPECT_TRUE(d.keyDown("Escape"));
    else
      d.userClose();
    EXPECT_FALSE(d.isVisible());
  });
  c.open();
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(Module1().AI, ai);
  // Only the refusal spoke (the diameters dialog has no number to refuse).
  EXPECT_EQ(errors.size(), std::string(c.dialog) == "DialogADispo" ? 0u : 1u);
  EXPECT_EQ(hb->modalCount(c.dialog), 1);
}

void refusedPrice(Window& d) { dynamic_cast<DialogPrix&>(d).EditField1().type("-600"); }
void refusedSpacing(Window& d) { dynamic_cast<DialogEspact&>(d).EditField1().type("-10"); }
void refusedStrength(Window& d) { dynamic_cast<DialogFc28&>(d).EditField1().type("abc"); }
void refusedFriction(Window& d) {
  auto& mh = dynamic_cast<DialogMH&>(d);
  mh.CheckBox1().click();
  mh.EditField1().type("1e400");
}
void uncheckedDiameters(Window& d) {
  // No number to refuse: the diameters change, then the dialog is left.
  auto& a = dynamic_cast<DialogADispo&>(d);
  a.BADispo(1).click();
  a.BADispo(13).click();
}
void refusedStarters(Window& d) {
  auto& a = dynamic_cast<DialogAttentes&>(d);
  a.CheckBox1().click();
  a.EditField4().type("1e400");
}
void refusedBars(Window& d) { dynamic_cast<DialogChoixAcierManuel&>(d).EditField2().type("13"); }
void openManualBars() { tervane().Choix_Aciers_Manuel(); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, RefusedDialog,
    ::testing::Combine(::testing::Values(CancelCase{"prices", "DialogPrix", showDialogPrix, refusedPrice},
                                         CancelCase{"spacings", "DialogEspact", showDialogEspact, refusedSpacing},
                                         CancelCase{"strength", "DialogFc28", showDialogFc28, refusedStrength},
                                         CancelCase{"friction", "DialogMH", showDialogMH, refusedFriction},
                                         CancelCase{"diameters", "DialogADispo", showDialogADispo, uncheckedDiameters},
                                         CancelCase{"starter_bars", "DialogAttentes", openAttentes, refusedStarters},
                                         CancelCase{"manual_bars", "DialogChoixAcierManuel", openManualBars,
                                                    refusedBars}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<CancelCase, bool>>& i) {
      return std::string(std::get<0>(i.param).name) + (std::get<1>(i.param) ? "_escape" : "_close_control");
    });

}  // namespace
