// A number typed beyond the range of a Double ("1e400" reads as infinite) in
// any field of the option dialogs: "D'accord" beeps and the dialog stays open
// with nothing stored, as for a fixed spacing of 0; once the field holds a
// finite number the dialog stores it and closes.
#include <string>

#include "dialog_fixture.hpp"

using namespace platform;

namespace {

// Everything the option dialogs store.
struct Stored {
  // Aggregate initialisation in stored() fills these members by position, so their order has to
  // follow the order of the values listed there.
  std::int64_t prixA, prixB, stmi, fixedSpacing, fc28;
  bool freeSpacing, passiveEarth, hooked, otherConcrete;
  double friction;
  std::array<double, 5> at;
  // The defaulted comparison checks every member at once, so a refused entry that changed any
  // single option, price or starter value makes two snapshots unequal.
  bool operator==(const Stored&) const = default;
};

// Snapshots the design state and the BetonAutre menu check at the moment of the call; comparing
// two snapshots shows whether a dialog stored anything in between.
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
                m.At};
}

// Turns a member accessor of dialog D into a plain function taking the generic Window, so fields
// of different dialog classes fit one FieldCase type; the reference dynamic_cast throws
// std::bad_cast if the window shown is not a D.
template <class D, EditField& (D::*F)() const>
EditField& fieldOf(Window& w) {
  return (dynamic_cast<D&>(w).*F)();
}
// Presses PushButton1 of the dialog D, the button the cases use to confirm.
template <class D>
void confirm(Window& w) {
  dynamic_cast<D&>(w).PushButton1().push();
}

// One field under test: how to open its dialog, reach the field and confirm it, and how to read
// back what the field stores, with typed holding the out-of-range text.
struct FieldCase {
  const char* name;
  const char* dialog;  // class name
  void (*open)();
  EditField& (*field)(Window&);
  void (*ok)(Window&);
  double (*value)();  // what the field stores
  const char* typed;
};

// Makes gtest print a case by its name rather than as the raw bytes of the struct.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// The starter-bar dialog is opened through the main window's Choix_Attentes command rather than
// through a show function of its own.
void openAttentes() { tervane().Choix_Attentes(); }

class NonFiniteEntry : public DialogTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(NonFiniteEntry, IsRefusedWithABeepAndNothingStored) {
  const FieldCase& c = GetParam();
  const Stored before = stored();
  bool refusedOpen = false;
  int refusalBeeps = 0;
  // Registered before c.open(), so it runs while the dialog is shown modally; the second confirm,
  // with 7 typed, is what ends that modal showing and lets c.open() return.
  hb->expectModal(c.dialog, [&](Window& d) {
    c.field(d).type(c.typed);
    c.ok(d);
    // Read right after the refused confirm: the dialog must still be visible, and exactly one beep
    // must have sounded by then.
    refusedOpen = d.isVisible();
    refusalBeeps = hb->beeps;
    // Checked inside the script, between the refusal and the valid entry, so that a value stored
    // by the refused confirm is caught before 7 could overwrite it.
    EXPECT_EQ(stored(), before);
    c.field(d).type("7");
    c.ok(d);
  });
  c.open();
  EXPECT_TRUE(refusedOpen);
  EXPECT_EQ(refusalBeeps, 1);
  // Still 1 after closing: accepting 7 adds no beep of its own.
  EXPECT_EQ(hb->beeps, 1);
  // value() widens the integer fields to double, so this one comparison with 7 serves every case.
  EXPECT_EQ(c.value(), 7);
}

// Both signs are covered, with -1e400 for the steel price, friction and column height and 1e400
// elsewhere; the last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Fields, NonFiniteEntry,
    ::testing::Values(
        FieldCase{"concrete_price", "DialogPrix", showDialogPrix, fieldOf<DialogPrix, &DialogPrix::EditField1>,
                  confirm<DialogPrix>, [] { return static_cast<double>(Module1().PrixB); }, "1e400"},
        FieldCase{"steel_price", "DialogPrix", showDialogPrix, fieldOf<DialogPrix, &DialogPrix::EditField2>,
                  confirm<DialogPrix>, [] { return static_cast<double>(Module1().PrixA); }, "-1e400"},
        FieldCase{"minimum_spacing", "DialogEspact", showDialogEspact, fieldOf<DialogEspact, &DialogEspact::EditField1>,
                  confirm<DialogEspact>, [] { return static_cast<double>(Module1().Stmi); }, "1e400"},
        // Not used under free spacing, and still not stored.
        FieldCase{"fixed_spacing", "DialogEspact", showDialogEspact, fieldOf<DialogEspact, &DialogEspact::EditField2>,
                  confirm<DialogEspact>, [] { return static_cast<double>(Module1().Espact_utilisateur); }, "1e400"},
        FieldCase{"concrete_strength", "DialogFc28", showDialogFc28, fieldOf<DialogFc28, &DialogFc28::EditField1>,
                  confirm<DialogFc28>, [] { return static_cast<double>(BAEL().Fc28); }, "1e400"},
        FieldCase{"friction", "DialogMH", showDialogMH, fieldOf<DialogMH, &DialogMH::EditField1>, confirm<DialogMH>,
                  [] { return Module1().Coef_frot; }, "-1e400"},
        FieldCase{"starter_count", "DialogAttentes", openAttentes, fieldOf<DialogAttentes, &DialogAttentes::EditField1>,
                  confirm<DialogAttentes>, [] { return Module1().At[1]; }, "1e400"},
        FieldCase{"starter_diameter", "DialogAttentes", openAttentes,
                  fieldOf<DialogAttentes, &DialogAttentes::EditField2>, confirm<DialogAttentes>,
                  [] { return Module1().At[2]; }, "1e400"},
        FieldCase{"column_height", "DialogAttentes", openAttentes, fieldOf<DialogAttentes, &DialogAttentes::EditField3>,
                  confirm<DialogAttentes>, [] { return Module1().At[4]; }, "-1e400"},
        FieldCase{"starter_length", "DialogAttentes", openAttentes,
                  fieldOf<DialogAttentes, &DialogAttentes::EditField4>, confirm<DialogAttentes>,
                  [] { return Module1().At[3]; }, "1e400"}),
    [](const ::testing::TestParamInfo<FieldCase>& i) { return std::string(i.param.name); });

}  // namespace
