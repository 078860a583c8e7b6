// The form rules of the main window, driven as the engineer drives them:
// choosing rows of the pop-up menus, ticking boxes, typing, choosing menu
// items and pressing "Effacer".
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "support/program_test.hpp"
#include "support/standard_job.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

// The caption StaticText24 shows for an isolated footing and for pile caps, where a strip shows
// "Longueur :" instead. The leading no-break space is part of the text compared, so a plain space
// there would not match.
const std::string kCountLabel = "\u00A0Nombre :";

// Each test starts from ProgramTest's own setup, puts the shared BAEL values and the menu marks
// into a known state, and only then takes the window. The window therefore meets settings that are
// already consistent.
class Rules : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    // The state the start-up leaves without a preferences file.
    BAEL().MN = 100;
    OptionT().setChecked(true);
    // The strength and its tick are kept in step, because ConcreteStrengthFollowsTheFoundationType
    // expects exactly one of the four concrete items ticked at any time.
    BAEL().Fc28 = 20;
    Beton20().setChecked(true);
    // Rectangular is the starting plan mark. FormAfterEachFoundationType ticks pyramidal instead,
    // so that it can watch pile caps bring the rectangular mark back.
    SemelleRect().setChecked(true);
    // The pointer goes stale after resetTervane(). Every test that resets takes it again before
    // touching a control.
    w = &tervane();
  }

  // The five load rows, each with three columns: column 0 holds the vertical load, and columns 1
  // and 2 hold the moment and the horizontal force. Those last two are the cells expectMH and the
  // "Dessin condensé" cases work on.
  std::vector<platform::ControlArray<platform::EditField>*> grid() {
    return {&w->EditG, &w->EditQ, &w->EditSn, &w->EditWn, &w->EditFa};
  }

  // Something in every field and in the two steel-area results.
  void fillForm() {
    // Fields are filled with type(), as a keyboard would fill them, so that their change rules
    // run. For example, typing a diameter can rewrite the spacing on a pile cap, which is why
    // EditField16 is typed before EditField17.
    w->EditField1.type("S1");
    for (auto* a : grid())
      for (int c = 0; c < 3; ++c) (*a)(c).type(std::to_string(c + 1));
    w->EditField14.type("0.4");
    // Side b is typed only while it is open. A strip keeps its fixed "1" there, closed, and
    // FormAfterEachFoundationType expects that "1" to survive.
    if (w->EditField15.enabled()) w->EditField15.type("0.5");
    w->EditField16.type("0.6");
    w->EditField17.type("0.7");
    w->EditField2.type("400");
    w->EditField3.type("0.3");
    w->EditField18.type("2");
    // The same applies to the imposed size beside it: on a strip it holds a closed "1" and is left
    // alone.
    if (w->EditField19.enabled()) w->EditField19.type("2.5");
    w->EditField20.type("0.8");
    w->EditField21.type("2.50");
    w->EditField22.type("1.20");
    w->EditField23.type("3");
    // These two steel-area results are written directly, as a finished calculation would leave
    // them. Tests can then see which rules empty them: the shaft untick, a plan shape change, a
    // crack class change, or a new type.
    w->StaticText18.setText("5.00");
    w->StaticText20.setText("6.00");
  }

  // Names of the ticked concrete items in the order 20, 25, 30, other.
  // ConcreteStrengthFollowsTheFoundationType compares this list with a one-element list, so a
  // second tick would show up as a failure.
  std::vector<std::string> concreteTicks() {
    std::vector<std::string> ticked;
    for (auto* item : {&Beton20(), &Beton25(), &Beton30(), &BetonAutre()})
      if (item->checked()) ticked.push_back(item->name());
    return ticked;
  }

  // One unit label per load row; all five must carry the same text.
  void expectUnits(const std::string& text) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->Unite(i).text(), text) << "row " << i;
  }

  // Only columns 1 and 2 are checked. Column 0 is never closed by these rules. A null text checks
  // the open or closed state alone, leaving whatever was typed unchecked.
  void expectMH(bool enabled, const char* text) {
    for (auto* a : grid())
      for (int c = 1; c < 3; ++c) {
        EXPECT_EQ((*a)(c).enabled(), enabled);
        if (text) {
          EXPECT_EQ((*a)(c).text(), text);
        }
      }
  }

  // What the form shows: every field, label and box with its state, the
  // concrete strength and its menu marks.
  std::string formState() {
    // One line per control, in the window's controls() order. Each line holds the name, the array
    // index in parentheses for grid members, then enabled and visible as 1 or 0, then the value
    // for its kind. An example line is "EditG(0):11=1". Two equal strings therefore mean nothing
    // on screen changed.
    std::ostringstream out;
    for (const auto& c : w->controls()) {
      out << c->name() << (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : "") << ":" << c->enabled()
          << c->visible();
      if (c->kind() == platform::ControlKind::EditField)
        out << "=" << static_cast<const platform::EditField&>(*c).text();
      else if (c->kind() == platform::ControlKind::StaticText)
        out << "=" << static_cast<const platform::StaticText&>(*c).text();
      else if (c->kind() == platform::ControlKind::CheckBox)
        out << "=" << static_cast<const platform::CheckBox&>(*c).value();
      else if (c->kind() == platform::ControlKind::PopupMenu)
        out << "=" << static_cast<const platform::PopupMenu&>(*c).listIndex();
      out << "\n";
    }
    // Strength and concrete ticks live outside the window, so they are added to the string by
    // hand. Without them, a silent strength change would pass unnoticed.
    out << "Fc28=" << BAEL().Fc28;
    for (const std::string& item : concreteTicks()) out << " " << item;
    return out.str();
  }

  Tervane* w = nullptr;
};

// ------------------------------------------------------ foundation type

// Choosing again from the menu the type already selected changes nothing:
// after a calculation of an isolated footing, "isolée" again keeps b
// poteau, Sol q, the sizes a, b, H semelle and the concrete strength; so
// for every type with a filled form. Another type still runs the rules.
TEST_F(Rules, ChoosingTheSelectedTypeAgainChangesNothing) {
  // A real calculation is run first, so the same-type choice is compared against a form full of
  // calculated, reformatted values.
  testsupport::useStandardOptions();
  testsupport::typeJob(*w, testsupport::kStandardFooting);
  w->PushButton1.push();
  // Unless the calculation completed and wrote a size, the comparison below would prove nothing
  // about calculated values.
  ASSERT_TRUE(w->lastCalculationCompleted());
  ASSERT_NE(w->EditField18.text(), "");
  const std::string calculated = formState();
  // pick() chooses as the engineer would. With type 0 already selected, the calculated ".30",
  // ".200" and strength 25 all stay. Choosing type 0 from another type would bring the strength to
  // 20, as the "25 then isolated" clamp case shows.
  w->PopupMenu1.pick(0);
  EXPECT_EQ(formState(), calculated);
  EXPECT_EQ(w->EditField15.text(), ".30");
  EXPECT_EQ(w->EditField3.text(), ".200");
  EXPECT_EQ(BAEL().Fc28, 25);

  // Each turn first picks the type from the previous one, which runs the rules, then fills the
  // form and picks the same type again. Only the second pick is expected to leave the form
  // unchanged.
  for (int type = 0; type < 6; ++type) {
    SCOPED_TRACE("type " + std::to_string(type));
    w->PopupMenu1.pick(type);
    fillForm();
    const std::string filled = formState();
    w->PopupMenu1.pick(type);
    EXPECT_EQ(formState(), filled);
  }
  // The loop ends on type 5, so picking type 0 is a real change. It empties EditField3, just as
  // every case of FormAfterEachFoundationType expects after a change.
  w->PopupMenu1.pick(0);
  EXPECT_EQ(w->EditField3.text(), "") << "another type runs the rules";
}

// The expected form after a change of type. st5–st9 are the captions of StaticText5–9, ef14–ef19
// the contents of EditField14–19 and whether they are open, st24 the count or length caption,
// units the load label, and fc28 the strength reached from the fixture's 20.
struct TypeCase {
  int type;
  const char* st5;
  const char* st6;
  const char* st7;
  const char* st8;
  const char* st9;
  const char* ef14;
  const char* ef15;
  bool ef15Enabled;
  const char* ef16;
  const char* ef17;
  bool ef17Enabled;
  const char* ef19;
  bool ef19Enabled;
  std::string st24;
  // True for types 0 and 1. It decides whether the soil note, both check boxes, the plan-shape
  // pop-up and the moment columns are available.
  bool soil;
  const char* units;
  std::int64_t fc28;
};

TEST_F(Rules, FormAfterEachFoundationType) {
  // Type 0 empties side b even though fillForm typed "0.5" there. Type 1 closes side b and the
  // imposed size on "1". Type 2 closes the spacing. Types 2–5 empty the column sizes and raise the
  // strength from 20 to 25.
  const std::vector<TypeCase> cases = {
      {0, "Sol, q (MPa) =", "a poteau (m) =", "b poteau (m) =", "hauteur fût (m) =", "Terre sur semelle =", "0.4", "",
       true, "0.6", "0.7", true, "", true, kCountLabel, true, "(T) =", 20},
      {1, "Sol, q (MPa) =", "a voile (m) =", "b voile (m) =", "hauteur fût (m) =", "Terre sur semelle =", "0.4", "1",
       false, "0.6", "0.7", true, "1", false, "Longueur :", true, "(T/ml) =", 20},
      {2, "Epaisseur dalle (m) =", "a poteau (m) =", "b poteau (m) =", "Diamètre pieu (m) =", "Entraxe pieux (m) =", "",
       "", true, "", "", false, "", true, kCountLabel, false, "(T) =", 25},
      {3, "Epaisseur dalle (m) =", "a poteau (m) =", "b poteau (m) =", "Diamètre pieu (m) =", "Entraxe pieux (m) =", "",
       "", true, "", "", true, "", true, kCountLabel, false, "(T) =", 25},
      {4, "Epaisseur dalle (m) =", "a poteau (m) =", "b poteau (m) =", "Diamètre pieu (m) =", "Entraxe pieux (m) =", "",
       "", true, "", "", true, "", true, kCountLabel, false, "(T) =", 25},
      {5, "Epaisseur dalle (m) =", "a poteau (m) =", "b poteau (m) =", "Diamètre pieu (m) =", "Entraxe pieux (m) =", "",
       "", true, "", "", true, "", true, kCountLabel, false, "(T) =", 25},
  };
  for (const TypeCase& tc : cases) {
    SCOPED_TRACE("type " + std::to_string(tc.type));
    // A fresh window for each case, so the ticks, pop-up rows and texts of one case cannot carry
    // into the next.
    resetTervane();
    w = &tervane();
    // Pyramidal is ticked here so the case can see pile caps switch the mark back to rectangular
    // while soil types keep it.
    SemellePyra().setChecked(true);
    SemelleRect().setChecked(false);
    // Plan shape and crack class rows are set before the change and checked after it, to prove a
    // type change does not touch them.
    w->PopupMenu2.setListIndex(1);
    w->PopupMenu3.setListIndex(2);
    fillForm();
    // The results of an earlier press, and the buttons it enabled.
    for (auto* t : {&w->StaticText13, &w->StaticText21, &w->StaticText32, &w->StaticText33}) t->setText("r");
    w->PushButton2.setEnabled(true);
    w->PushButton4.setEnabled(true);
    // setListIndex is the only step under test; every expectation below is its outcome.
    w->PopupMenu1.setListIndex(tc.type);

    EXPECT_EQ(w->StaticText5.text(), tc.st5);
    EXPECT_EQ(w->StaticText6.text(), tc.st6);
    EXPECT_EQ(w->StaticText7.text(), tc.st7);
    EXPECT_EQ(w->StaticText8.text(), tc.st8);
    EXPECT_EQ(w->StaticText9.text(), tc.st9);
    EXPECT_EQ(w->EditField3.text(), "");
    EXPECT_EQ(w->StaticText17.visible(), tc.soil);
    EXPECT_EQ(w->EditField14.text(), tc.ef14);
    EXPECT_EQ(w->EditField15.text(), tc.ef15);
    EXPECT_EQ(w->EditField15.enabled(), tc.ef15Enabled);
    EXPECT_EQ(w->EditField16.text(), tc.ef16);
    EXPECT_TRUE(w->EditField16.enabled());
    EXPECT_EQ(w->EditField17.text(), tc.ef17);
    EXPECT_EQ(w->EditField17.enabled(), tc.ef17Enabled);
    EXPECT_EQ(w->EditField18.text(), "");
    EXPECT_EQ(w->EditField19.text(), tc.ef19);
    EXPECT_EQ(w->EditField19.enabled(), tc.ef19Enabled);
    EXPECT_EQ(w->EditField20.text(), "");
    // No result of an earlier press stays beside a form of another kind:
    // neither the steel areas, nor the combination number, nor the price.
    for (auto* t :
         {&w->StaticText13, &w->StaticText18, &w->StaticText20, &w->StaticText21, &w->StaticText32, &w->StaticText33})
      EXPECT_EQ(t->text(), "") << t->name();
    EXPECT_EQ(w->StaticText24.text(), tc.st24);
    EXPECT_EQ(w->CheckBox1.enabled(), tc.soil);
    EXPECT_FALSE(w->CheckBox1.value());
    EXPECT_EQ(w->CheckBox2.enabled(), tc.soil);
    EXPECT_FALSE(w->CheckBox2.value());
    // On soil the moment columns stay open with what fillForm typed. On a pile cap they close and
    // are emptied.
    expectMH(tc.soil, tc.soil ? nullptr : "");
    // Vertical loads are kept for every type: the "1" typed into column 0.
    for (auto* a : grid()) EXPECT_EQ((*a)(0).text(), "1");
    EXPECT_EQ(w->PopupMenu2.enabled(), tc.soil);
    EXPECT_EQ(SemelleRect().checked(), !tc.soil);
    EXPECT_EQ(SemellePyra().checked(), tc.soil);
    EXPECT_EQ(BAEL().Fc28, tc.fc28);
    expectUnits(tc.units);
    // What the engineer typed elsewhere stays.
    EXPECT_EQ(w->EditField1.text(), "S1");
    EXPECT_EQ(w->EditField2.text(), "400");
    EXPECT_EQ(w->EditField21.text(), "2.50");
    EXPECT_EQ(w->EditField22.text(), "1.20");
    EXPECT_EQ(w->EditField23.text(), "3");
    EXPECT_EQ(w->PopupMenu2.listIndex(), 1);
    EXPECT_EQ(w->PopupMenu3.listIndex(), 2);
    // "Note calcul" waits for the next completed calculation; "Dessiner"
    // calculates first.
    EXPECT_TRUE(w->PushButton1.enabled());
    // The "Dessiner" button stays enabled even though results were cleared, because pressing it
    // calculates first.
    EXPECT_TRUE(w->PushButton2.enabled());
    EXPECT_FALSE(w->PushButton4.enabled());
  }
}

// An index of -1 takes the pile-cap captions and leaves the spacing open, as types 3–5 do. With
// the fixture's factor of 100, it also gives "(T) =".
TEST_F(Rules, NoSelectionTakesThePileCapStepsWithTheSpacingOpen) {
  w->PopupMenu1.setListIndex(-1);
  EXPECT_EQ(w->StaticText8.text(), "Diamètre pieu (m) =");
  EXPECT_TRUE(w->EditField17.enabled());
  expectUnits("(T) =");
}

// The strength and the single ticked concrete item to start from, then the types chosen in turn,
// with the strength and tick expected after each choice.
struct ClampCase {
  const char* name;
  std::int64_t fc28;
  const char* ticked;
  std::vector<int> types;
  std::vector<std::int64_t> fc28After;
  std::vector<const char*> tickedAfter;
};

TEST_F(Rules, ConcreteStrengthFollowsTheFoundationType) {
  // Traced from the rows: 25→20 and 30→20 on an isolated footing; 16 kept on a strip; 20→25 and
  // 22→25 on pile caps, with 27 and 30 kept there. The other-strength tick gives way to Beton25
  // only when the strength changes.
  const std::vector<ClampCase> cases = {
      {"25 then isolated", 25, "Beton25", {0}, {20}, {"Beton20"}},
      {"other 16 then strip", 16, "BetonAutre", {1}, {16}, {"BetonAutre"}},
      {"20, two piles, isolated", 20, "Beton20", {3, 0}, {25, 20}, {"Beton25", "Beton20"}},
      {"30, three piles, isolated, three piles",
       30,
       "Beton30",
       {4, 0, 4},
       {30, 20, 25},
       {"Beton30", "Beton20", "Beton25"}},
      {"other 22 then pile cap", 22, "BetonAutre", {5}, {25}, {"Beton25"}},
      {"other 27 then pile cap", 27, "BetonAutre", {2}, {27}, {"BetonAutre"}},
  };
  for (const ClampCase& cc : cases) {
    SCOPED_TRACE(cc.name);
    // The fixture ticked Beton20, so every tick is cleared first. Otherwise a case would start
    // with two ticks.
    for (auto* item : {&Beton20(), &Beton25(), &Beton30(), &BetonAutre()}) item->setChecked(false);
    Menu().item(cc.ticked).setChecked(true);
    BAEL().Fc28 = cc.fc28;
    // Each step runs from the state the previous step left, so {4, 0, 4} starting from 30 reads
    // 30, then 20, then 25.
    for (std::size_t i = 0; i < cc.types.size(); ++i) {
      w->PopupMenu1.setListIndex(cc.types[i]);
      EXPECT_EQ(BAEL().Fc28, cc.fc28After[i]) << "after type " << cc.types[i];
      EXPECT_EQ(concreteTicks(), std::vector<std::string>{cc.tickedAfter[i]}) << "after type " << cc.types[i];
    }
  }
}

// Going back from a pile cap to a footing on soil drops the pile diameter and
// spacing; a change between the two soil footings keeps the shaft and soil
// heights.
TEST_F(Rules, PileValuesDoNotSurviveTheWayBackToSoil) {
  // On a pile cap, diameter 0.5 would show a spacing of 1.5; the typed "2" then replaces it. Going
  // back to type 0 must empty both fields.
  w->PopupMenu1.setListIndex(3);
  w->EditField16.type("0.5");
  w->EditField17.type("2");
  w->PopupMenu1.setListIndex(0);
  EXPECT_EQ(w->EditField16.text(), "");
  EXPECT_EQ(w->EditField17.text(), "");
  // Between the two soil types, the shaft and soil heights are kept exactly as typed.
  w->EditField16.type("1.2");
  w->EditField17.type("0.4");
  w->PopupMenu1.setListIndex(1);
  EXPECT_EQ(w->EditField16.text(), "1.2");
  EXPECT_EQ(w->EditField17.text(), "0.4");
}

// Going from a strip to a pile cap, the caption changes from a length back to a count.
TEST_F(Rules, PileCapsAreCountedAfterAStripFooting) {
  w->PopupMenu1.setListIndex(1);
  EXPECT_EQ(w->StaticText24.text(), "Longueur :");
  w->PopupMenu1.setListIndex(3);
  EXPECT_EQ(w->StaticText24.text(), kCountLabel);
}

// ------------------------------------------------------------ load unit

struct UnitCase {
  // The foundation type, -1 for no selection, the BAEL load factor, and the expected label on all
  // five rows.
  int type;
  std::int64_t mn;
  const char* text;
};

TEST_F(Rules, UnitLabelsFollowTypeAndFactor) {
  // Only a strip uses per-metre labels. A factor of 1 gives MN, while 50 gives tonnes just as 100
  // does. No selection follows the point-load labels of the other types.
  const std::vector<UnitCase> cases = {
      {1, 1, "(MN/ml) ="}, {1, 100, "(T/ml) ="}, {1, 50, "(T/ml) ="}, {0, 1, "(MN) ="},  {0, 100, "(T) ="},
      {0, 50, "(T) ="},    {2, 1, "(MN) ="},     {5, 100, "(T) ="},   {-1, 1, "(MN) ="}, {-1, 100, "(T) ="},
  };
  for (const UnitCase& uc : cases) {
    SCOPED_TRACE("type " + std::to_string(uc.type) + " factor " + std::to_string(uc.mn));
    BAEL().MN = uc.mn;
    w->PopupMenu1.setListIndex(uc.type);
    expectUnits(uc.text);
  }
}

// A strip is chosen so that the command's label change can be seen in its per-metre form.
TEST_F(Rules, LoadUnitCommandsSetMarksFactorAndLabels) {
  w->PopupMenu1.setListIndex(1);
  w->EditG(0).type("12");
  OptionMN().choose();
  EXPECT_TRUE(OptionMN().checked());
  EXPECT_FALSE(OptionT().checked());
  EXPECT_EQ(BAEL().MN, 1);
  expectUnits("(MN/ml) =");
  // Choosing the ticked item again is expected to leave the mark and the factor unchanged.
  OptionMN().choose();  // the ticked one again: the same end state
  EXPECT_TRUE(OptionMN().checked());
  EXPECT_FALSE(OptionT().checked());
  EXPECT_EQ(BAEL().MN, 1);
  OptionT().choose();
  EXPECT_TRUE(OptionT().checked());
  EXPECT_FALSE(OptionMN().checked());
  EXPECT_EQ(BAEL().MN, 100);
  expectUnits("(T/ml) =");
  // Only the factor and the labels change; a load already typed keeps its digits.
  EXPECT_EQ(w->EditG(0).text(), "12");  // typed loads are never converted
  w->PopupMenu1.setListIndex(0);
  expectUnits("(T) =");
}

// The window's accessors return the very items of the shared menu bar, compared by address, not
// copies with the same caption.
TEST_F(Rules, MenuEntriesReachTheSharedBar) {
  EXPECT_EQ(&w->OptionMN(), &OptionMN());
  EXPECT_EQ(w->FileQuit().caption(), "Quitter");
  EXPECT_EQ(w->AppleAbout().caption(), "A propos de Tervane B.A.");
  EXPECT_TRUE(w->UntitledMenu3(0).isSeparator());
  // The separator stands right before "Charges en MégaNewtons".
  const auto& items = w->Options().items();
  // The scan stops one item short of the end, so that items[i + 1] always exists.
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    if (items[i].get() == &w->UntitledMenu3(0)) {
      EXPECT_EQ(items[i + 1].get(), &w->OptionMN());
    }
  // Options has a single separator: asking for a second one throws.
  EXPECT_THROW(w->UntitledMenu3(1), std::out_of_range);
  EXPECT_FALSE(w->UntitledMenu12().visible());
}

// Both handlers are called directly, outside choose(), and each is expected to return false.
TEST_F(Rules, LoadUnitHandlersLeaveTheItemToNobodyElse) {
  EXPECT_FALSE(w->_OptionMN_Action());
  EXPECT_FALSE(w->_OptionT_Action());
}

// --------------------------------------------------------- column shaft

TEST_F(Rules, TickingTheShaftRelabelsTheSidesOnly) {
  // The fixture's isolated footing leaves side b and the imposed size open, so fillForm fills
  // them. The shaft field is closed by hand to see the tick open it.
  fillForm();
  w->EditField16.setEnabled(false);
  w->CheckBox2.click();
  EXPECT_EQ(w->StaticText6.text(), "a fût (m) =");
  EXPECT_EQ(w->StaticText7.text(), "b fût (m) =");
  EXPECT_TRUE(w->EditField16.enabled());
  // Ticking the shaft changes captions and opens the height; every size, imposed size and result
  // already typed or shown stays.
  EXPECT_EQ(w->EditField14.text(), "0.4");
  EXPECT_EQ(w->EditField15.text(), "0.5");
  EXPECT_EQ(w->EditField16.text(), "0.6");
  EXPECT_EQ(w->EditField18.text(), "2");
  EXPECT_EQ(w->EditField19.text(), "2.5");
  EXPECT_EQ(w->StaticText18.text(), "5.00");
  expectUnits("(T) =");
}

// On a strip, the tick relabels the sides but leaves side b closed on its fixed "1".
TEST_F(Rules, TickingTheShaftOfAStripKeepsSideBFixed) {
  w->PopupMenu1.setListIndex(1);
  w->CheckBox2.click();
  EXPECT_EQ(w->StaticText6.text(), "a fût (m) =");
  EXPECT_EQ(w->StaticText7.text(), "b fût (m) =");
  EXPECT_EQ(w->EditField15.text(), "1");
  EXPECT_FALSE(w->EditField15.enabled());
}

// Here the untick does more than the tick did: it empties the shaft height, side b and the imposed
// sizes, and clears the steel results. Side a and the soil height are kept.
TEST_F(Rules, UntickingTheShaftOfAnIsolatedFooting) {
  w->CheckBox2.click();
  fillForm();
  w->CheckBox2.click();
  EXPECT_EQ(w->EditField16.text(), "");
  EXPECT_FALSE(w->EditField16.enabled());
  EXPECT_EQ(w->EditField15.text(), "");
  EXPECT_TRUE(w->EditField15.enabled());
  EXPECT_TRUE(w->EditField19.enabled());
  for (auto* f : {&w->EditField18, &w->EditField19, &w->EditField20}) EXPECT_EQ(f->text(), "");
  EXPECT_EQ(w->StaticText18.text(), "");
  EXPECT_EQ(w->StaticText20.text(), "");
  EXPECT_EQ(w->EditField14.text(), "0.4");
  EXPECT_EQ(w->EditField17.text(), "0.7");
  EXPECT_EQ(w->StaticText6.text(), "a poteau (m) =");
  EXPECT_EQ(w->StaticText7.text(), "b poteau (m) =");
  EXPECT_EQ(w->StaticText24.text(), kCountLabel);
}

// Side b and the imposed size go back to a closed "1". The "x" put into the length caption shows
// that the untick writes "Longueur :" afresh.
TEST_F(Rules, UntickingTheShaftOfAStripFooting) {
  w->PopupMenu1.setListIndex(1);
  w->CheckBox2.click();
  fillForm();
  w->StaticText24.setText("x");
  w->CheckBox2.click();
  EXPECT_EQ(w->EditField16.text(), "");
  EXPECT_FALSE(w->EditField16.enabled());
  EXPECT_EQ(w->EditField15.text(), "1");
  EXPECT_FALSE(w->EditField15.enabled());
  EXPECT_EQ(w->EditField19.text(), "1");
  EXPECT_FALSE(w->EditField19.enabled());
  EXPECT_EQ(w->EditField18.text(), "");
  EXPECT_EQ(w->EditField20.text(), "");
  EXPECT_EQ(w->StaticText18.text(), "");
  EXPECT_EQ(w->StaticText6.text(), "a voile (m) =");
  EXPECT_EQ(w->StaticText7.text(), "b voile (m) =");
  EXPECT_EQ(w->StaticText24.text(), "Longueur :");
}

// A change of type with the shaft ticked unticks it first, so the height is dropped and the new
// type's side captions show.
TEST_F(Rules, TypeChangeUnticksTheShaftFirst) {
  w->CheckBox2.click();
  w->EditField16.type("1.2");
  w->PopupMenu1.setListIndex(1);
  EXPECT_FALSE(w->CheckBox2.value());
  EXPECT_TRUE(w->CheckBox2.enabled());
  EXPECT_EQ(w->EditField16.text(), "");
  EXPECT_FALSE(w->EditField16.enabled());
  EXPECT_EQ(w->StaticText6.text(), "a voile (m) =");
  EXPECT_EQ(w->StaticText7.text(), "b voile (m) =");
}

// The foundation type, the spacing typed, then the diameters typed key by key in turn, and the
// spacing expected at the end.
struct SpacingCase {
  const char* name;
  int type;
  const char* spacing;
  std::vector<std::string> diameters;
  const char* spacingAfter;
};

// The spacing follows the diameter as it is typed and corrected: three
// diameters when they are more than the spacing typed, the spacing typed
// otherwise, so that a diameter on the way to another, or a smaller one,
// leaves nothing behind.
TEST_F(Rules, PileSpacingFollowsThreeDiameters) {
  // Traced: 0.5 gives 1.5. Spacing 2 with 0.6 gives 1.8, below 2, so "2" stays. With 0.7 it gives
  // 2.1, above 2, so "2.1". Spacing "1,20" with "0,6" shows "1.8", written with a point. "0,4"
  // gives 1.2, equal to the spacing, so "1,20" stays as typed.
  const std::vector<SpacingCase> cases = {
      {"empty spacing, 0.5 typed", 3, "", {"0.5"}, "1.5"},
      {"spacing 2, diameter 0.6", 3, "2", {"0.6"}, "2"},
      {"spacing 2, diameter 0.7", 4, "2", {"0.7"}, "2.1"},
      {"raised, then a smaller diameter", 5, "2", {"0.7", "0.5"}, "2"},
      {"triple equal to the spacing", 3, "1.5", {"0.5"}, "1.5"},
      {"one pile: the closed field is raised", 2, "", {"0.4"}, "1.2"},
      {"isolated: a shaft height", 0, "0.3", {"1.5"}, "0.3"},
      {"strip: a shaft height", 1, "", {"2"}, ""},
      {"2 piles 1,20 apart, diameter 0,6", 3, "1,20", {"0,6"}, "1.8"},
      {"then 0,3: the spacing typed again", 3, "1,20", {"0,6", "0,3"}, "1,20"},
      {"diameter 0,4: three of it show as the spacing typed", 3, "1,20", {"0,4"}, "1,20"},
      {"6 corrected to 0,6", 3, "1,20", {"6", "0,6"}, "1.8"},
      {"1e308 key by key", 3, "1,20", {"1e308"}, "1,20"},
      {"1e308, then 0,5", 4, "1,20", {"1e308", "0,5"}, "1.5"},
      {"empty spacing, diameter emptied", 3, "", {"0.5", ""}, ""},
      {"a diameter that is not a number", 5, "1,20", {"0,6", "0,6x"}, "1,20"},
      {"a negative diameter", 3, "1,20", {"0,6", "-0,6"}, "1,20"},
  };
  for (const SpacingCase& sc : cases) {
    SCOPED_TRACE(sc.name);
    // Each case reuses the window. The diameter field is opened and emptied so the previous case's
    // diameter cannot count, and the spacing is typed before any diameter.
    w->PopupMenu1.setListIndex(sc.type);
    w->EditField16.setEnabled(true);
    w->EditField16.setText("");
    w->EditField17.type(sc.spacing);
    for (const auto& d : sc.diameters) testsupport::typeByKeys(w->EditField16, d);
    EXPECT_EQ(w->EditField17.text(), sc.spacingAfter);
  }
}

// At each key of "1e308" the spacing is three diameters of what the field
// holds, or the spacing typed: "1e30" shows its own, which goes with it.
TEST_F(Rules, PileSpacingAtEachKeyOfTheDiameter) {
  // The key-by-key trace: "1"→"3", "1e"→"1,20" (no number), "1e3"→"3000", "1e30"→"3e+30",
  // "1e308"→"1,20".
  w->PopupMenu1.setListIndex(3);
  w->EditField17.type("1,20");
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"1", "3"}, {"1e", "1,20"}, {"1e3", "3000"}, {"1e30", "3e+30"}, {"1e308", "1,20"}};
  for (const auto& [diameter, spacing] : keys) {
    w->EditField16.type(diameter);
    EXPECT_EQ(w->EditField17.text(), spacing) << diameter;
  }
  // A spacing typed while the rule shows its own is the engineer's: the
  // rule works from it.
  w->EditField16.type("0,6");
  // A "2" typed while "1.8" is shown becomes the engineer's spacing. From then on, 0,5 (1.5) gives
  // "2", 0,8 gives "2.4" and 0,6 (1.8) gives "2" again.
  w->EditField17.type("2");
  w->EditField16.type("0,5");
  EXPECT_EQ(w->EditField17.text(), "2");
  w->EditField16.type("0,8");
  EXPECT_EQ(w->EditField17.text(), "2.4");
  w->EditField16.type("0,6");
  EXPECT_EQ(w->EditField17.text(), "2");
}

// Both "0" and "0." read as zero and leave the spacing empty. Only "0.5" makes a triple (1.5) to
// show.
TEST_F(Rules, SpacingStaysEmptyWhileTheDiameterReadsZero) {
  w->PopupMenu1.setListIndex(3);
  w->EditField16.type("0");
  EXPECT_EQ(w->EditField17.text(), "");
  w->EditField16.type("0.");
  EXPECT_EQ(w->EditField17.text(), "");
  w->EditField16.type("0.5");
  EXPECT_EQ(w->EditField17.text(), "1.5");
}

// ------------------------------------- plan shape, crack class, condensed

TEST_F(Rules, PlanShapeChangeEmptiesImposedSizesAndSteel) {
  // A plan shape change empties the imposed sizes and the steel results but keeps the column
  // sizes.
  fillForm();
  w->PopupMenu2.setListIndex(2);
  for (auto* f : {&w->EditField18, &w->EditField19, &w->EditField20}) EXPECT_EQ(f->text(), "");
  EXPECT_EQ(w->StaticText18.text(), "");
  EXPECT_EQ(w->StaticText20.text(), "");
  EXPECT_EQ(w->EditField14.text(), "0.4");

  // On a strip, the same change returns the imposed size to its fixed "1" instead of emptying it.
  w->PopupMenu1.setListIndex(1);
  fillForm();
  w->PopupMenu2.setListIndex(0);
  EXPECT_EQ(w->EditField19.text(), "1");
  EXPECT_EQ(w->EditField18.text(), "");
}

// A crack class change touches only the two steel results; the imposed sizes stay as typed.
TEST_F(Rules, CrackClassChangeEmptiesOnlyTheSteel) {
  fillForm();
  w->PopupMenu3.setListIndex(1);
  EXPECT_EQ(w->StaticText18.text(), "");
  EXPECT_EQ(w->StaticText20.text(), "");
  EXPECT_EQ(w->EditField18.text(), "2");
  EXPECT_EQ(w->EditField19.text(), "2.5");
  EXPECT_EQ(w->EditField20.text(), "0.8");
}

// The exact text of the single message box the tick shows when something is set aside. It is
// compared character for character.
const std::string kMomentsSetAside =
    "Dessin condens\u00e9 : les moments et efforts horizontaux saisis sont mis de c\u00f4t\u00e9 ; la semelle est "
    "calcul\u00e9e et dessin\u00e9e pour la charge centr\u00e9e. Ils sont rendus quand la case est "
    "d\u00e9coch\u00e9e.";

// What happens to the form between ticking "Dessin condensé" and unticking it.
enum class WhileCondensed { Nothing, Calculation, Effacer, StripAndBack, PileCapAndBack };

struct CondensedCase {
  const char* name;
  int type;
  std::vector<std::string> typed;  // M and H of G, Q, Sn, Wn, Fa, in that order
  WhileCondensed between;
  bool said;                       // the tick says that something is set aside
  std::vector<std::string> given;  // M and H after the untick
};

// Ticking "Dessin condensé" closes the moment and horizontal-force columns
// and sets aside what was typed there, saying so when a moment or a force is
// set aside (the schedule is then drawn for the centred load); unticking
// opens them with what was typed, also after a calculation has written
// ",00" there. "Effacer" and a pile cap empty them.
TEST_F(Rules, CondensedDrawingSetsMomentsAsideAndGivesThemBack) {
  // The ten entries follow the grid order: moment, then force, for each of G, Q, Sn, Wn and Fa.
  // "0", ",00" and "0e3" count as nothing set aside, while "abc" does.
  const std::vector<std::string> none(10, "");
  const std::vector<std::string> moment = {"", "", "", "", "", "", "0,03", "", "", ""};
  const std::vector<std::string> zeros = {"0", ",00", "", "", "", "", "", "", "", "0e3"};
  const std::vector<std::string> every = {"1", "-2", "3", "4", ",5", "6", "7", "8", "9", "10"};
  const std::vector<std::string> letters = {"", "", "abc", "", "", "", "", "", "", ""};
  const std::vector<CondensedCase> cases = {
      {"a moment", 0, moment, WhileCondensed::Nothing, true, moment},
      {"nothing typed", 0, none, WhileCondensed::Nothing, false, none},
      {"zeros", 0, zeros, WhileCondensed::Nothing, false, zeros},
      {"every field of a strip", 1, every, WhileCondensed::Nothing, true, every},
      {"what is not a number", 0, letters, WhileCondensed::Nothing, true, letters},
      {"a calculation wrote ,00", 0, moment, WhileCondensed::Calculation, true, moment},
      {"across the other soil footing", 0, moment, WhileCondensed::StripAndBack, true, moment},
      {"Effacer empties them", 0, moment, WhileCondensed::Effacer, true, none},
      {"a pile cap empties them", 0, every, WhileCondensed::PileCapAndBack, true, none},
  };
  for (const CondensedCase& cc : cases) {
    SCOPED_TRACE(cc.name);
    resetTervane();
    w = &tervane();
    testsupport::useStandardOptions(20);
    // The type is set before the standard job is typed, so the job fills the form of that type.
    w->PopupMenu1.setListIndex(cc.type);
    testsupport::typeJob(*w, testsupport::kStandardFooting);
    std::size_t n = 0;
    for (auto* a : grid())
      for (int c = 1; c < 3; ++c) (*a)(c).type(cc.typed[n++]);
    // Messages from choosing the type and typing the job are dropped, so only what the tick shows
    // is counted.
    hb->messageBoxes.clear();

    w->CheckBox1.click();
    expectMH(false, "");
    EXPECT_TRUE(Module1().Fl_Dessin_Cond);
    if (cc.said) {
      ASSERT_EQ(hb->messageBoxes.size(), 1u);
      EXPECT_EQ(hb->messageBoxes[0].message, kMomentsSetAside);
    } else {
      EXPECT_TRUE(hb->messageBoxes.empty());
    }
    switch (cc.between) {
      case WhileCondensed::Nothing:
        break;
      case WhileCondensed::Calculation:
        // A calculation while condensed writes ".00" into the closed cells, yet the untick still
        // gives back what was typed.
        ASSERT_TRUE(w->Lance_Calcul());
        expectMH(false, ".00");
        break;
      case WhileCondensed::Effacer:
        w->PushButton3.push();
        break;
      case WhileCondensed::StripAndBack:
        w->PopupMenu1.setListIndex(1);
        w->PopupMenu1.setListIndex(0);
        break;
      case WhileCondensed::PileCapAndBack:
        w->PopupMenu1.setListIndex(4);
        // Passing through type 4 empties what was set aside, so coming back to the case's own type
        // gives nothing back.
        w->PopupMenu1.setListIndex(cc.type);
        break;
    }
    w->CheckBox1.click();
    std::vector<std::string> given;
    for (auto* a : grid())
      for (int c = 1; c < 3; ++c) given.push_back((*a)(c).text());
    EXPECT_EQ(given, cc.given);
    expectMH(true, nullptr);
    EXPECT_FALSE(Module1().Fl_Dessin_Cond);
    // The vertical loads were never set aside.
    if (cc.between != WhileCondensed::Effacer) {
      // The standard job's vertical G load reads "0.5" as typed, or ".50" once a calculation has
      // rewritten it.
      EXPECT_EQ(w->EditG(0).text(), cc.between == WhileCondensed::Calculation ? ".50" : "0.5");
    }
    // The count is the same as right after the tick: unticking adds no message.
    EXPECT_EQ(hb->messageBoxes.size(), cc.said ? 1u : 0u) << "the untick says nothing";
  }
}

// Ticking "Dessin condensé" unticks and closes the shaft; unticking it
// gives the shaft back, ticked, with its height.
TEST_F(Rules, CondensedDrawingUnticksAndClosesTheShaft) {
  // The shaft, ticked with height 1.1, is unticked and closed by the condensed tick. Unticking
  // condensed brings back both the tick and the height.
  w->CheckBox2.click();
  w->EditField16.type("1.1");
  w->CheckBox1.click();
  EXPECT_FALSE(w->CheckBox2.value());
  EXPECT_FALSE(w->CheckBox2.enabled());
  EXPECT_EQ(w->EditField16.text(), "");
  EXPECT_FALSE(w->EditField16.enabled());
  EXPECT_EQ(w->StaticText6.text(), "a poteau (m) =");
  w->CheckBox1.click();
  EXPECT_TRUE(w->CheckBox2.enabled());
  EXPECT_TRUE(w->CheckBox2.value());
  EXPECT_EQ(w->EditField16.text(), "1.1");
  EXPECT_TRUE(w->EditField16.enabled());
  EXPECT_EQ(w->StaticText6.text(), "a fût (m) =");
}

// The condensed tick survives the soil types and keeps the shaft box closed. Type 4 closes the
// condensed box but leaves it ticked and the flag set.
TEST_F(Rules, CondensedTickHoldsAcrossTypeChanges) {
  w->CheckBox1.click();
  for (int type : {1, 0}) {
    w->PopupMenu1.setListIndex(type);
    expectMH(false, nullptr);
    EXPECT_FALSE(w->CheckBox2.enabled());
    EXPECT_TRUE(w->CheckBox1.enabled());
  }
  w->PopupMenu1.setListIndex(4);
  EXPECT_FALSE(w->CheckBox1.enabled());
  EXPECT_TRUE(w->CheckBox1.value());
  EXPECT_TRUE(Module1().Fl_Dessin_Cond);
  w->CheckBox1.click();  // a closed box does not change
  EXPECT_TRUE(w->CheckBox1.value());
  // Back on a soil type, the box opens again and a click unticks it, reopening the moment columns
  // and the shaft.
  w->PopupMenu1.setListIndex(0);
  w->CheckBox1.click();
  expectMH(true, nullptr);
  EXPECT_TRUE(w->CheckBox2.enabled());
  EXPECT_FALSE(Module1().Fl_Dessin_Cond);
}

// A flag left set before the window opens is brought back to the box's unticked state at opening.
TEST_F(Rules, CondensedFlagFollowsTheBoxWhenTheWindowOpens) {
  resetTervane();
  Module1().Fl_Dessin_Cond = true;
  w = &tervane();
  EXPECT_FALSE(w->CheckBox1.value());
  EXPECT_FALSE(Module1().Fl_Dessin_Cond);
}

// ------------------------------------------------------------- clearing

struct ClearCase {
  int type;
  const char* ef15;
  const char* ef19;
};

// For each type, the form is filled and results and buttons are set as after a press. The open
// state of the moment columns is recorded before "Effacer" to check it is not changed.
TEST_F(Rules, EffacerPerType) {
  // Only the strip keeps side b: its fixed "1".
  const std::vector<ClearCase> cases = {{0, "", ""}, {1, "1", "1"}, {2, "", ""}, {3, "", ""}, {4, "", ""}, {5, "", ""}};
  for (const ClearCase& cc : cases) {
    SCOPED_TRACE("type " + std::to_string(cc.type));
    w->PopupMenu1.setListIndex(cc.type);
    // The condensed box is set unticked, so the moment columns keep the state the type gives them.
    w->CheckBox1.setValue(false);
    fillForm();
    for (auto* t : {&w->StaticText13, &w->StaticText21, &w->StaticText31, &w->StaticText32, &w->StaticText33})
      t->setText("r");
    w->PushButton2.setEnabled(true);
    w->PushButton4.setEnabled(true);
    const bool mhOpen = w->EditG(1).enabled();
    w->PushButton3.push();

    EXPECT_EQ(w->EditField15.text(), cc.ef15);
    EXPECT_EQ(w->EditField19.text(), cc.ef19);
    for (auto* a : grid())
      for (int c = 0; c < 3; ++c) EXPECT_EQ((*a)(c).text(), "");
    for (auto* f : {&w->EditField1, &w->EditField14, &w->EditField16, &w->EditField17, &w->EditField18, &w->EditField20,
                    &w->EditField21, &w->EditField22, &w->EditField23})
      EXPECT_EQ(f->text(), "") << f->name();
    for (auto* t : {&w->StaticText13, &w->StaticText18, &w->StaticText20, &w->StaticText21, &w->StaticText31,
                    &w->StaticText32, &w->StaticText33})
      EXPECT_EQ(t->text(), "") << t->name();
    // "Effacer" keeps these two fields, although a change of type empties EditField3.
    EXPECT_EQ(w->EditField2.text(), "400");
    EXPECT_EQ(w->EditField3.text(), "0.3");
    EXPECT_EQ(w->PopupMenu1.listIndex(), cc.type);
    EXPECT_TRUE(w->PushButton2.enabled());
    EXPECT_TRUE(w->PushButton4.enabled());
    EXPECT_EQ(w->EditG(1).enabled(), mhOpen);
  }
}

// Efface() leaves the condensed tick, the crack class row and the window's working values Asem and
// Mi as they were.
TEST_F(Rules, EffacerKeepsOptionsAndWorkingValues) {
  w->CheckBox1.click();
  w->PopupMenu3.setListIndex(2);
  w->Asem = 2.4;
  w->Mi = 7;
  w->Efface();
  EXPECT_TRUE(w->CheckBox1.value());
  EXPECT_EQ(w->PopupMenu3.listIndex(), 2);
  EXPECT_EQ(w->Asem, 2.4);
  EXPECT_EQ(w->Mi, 7);
}

}  // namespace
