// Who wrote each field of the main window's form: the engineer (typing,
// pasting, deleting) or the program (a run's sizes, the pile rule's
// spacing, a form rule's value, the calculation writing back what it read).
// Each sequence is a table: a step, then the text and the writer of the
// fields that a rule or a run writes. Typing exactly the program's own text
// makes it the engineer's. What a field gives back (a run's sizes after a
// press that does not complete, "Effacer", a change of the form; what
// condensed drawing set aside) follows from who wrote it, never from its
// text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "support/program_test.hpp"
#include "support/standard_job.hpp"
#include "ui/tervane.hpp"

namespace platform {
void PrintTo(Writer w, std::ostream* os) { *os << (w == Writer::User ? "the engineer" : "the program"); }
}  // namespace platform

namespace {

using platform::Writer;
constexpr Writer kEngineer = Writer::User;
constexpr Writer kProgram = Writer::Program;

using Field = platform::EditField& (*)(Tervane&);
platform::EditField& loadGM(Tervane& w) { return w.EditG(1); }
platform::EditField& loadQH(Tervane& w) { return w.EditQ(2); }
platform::EditField& columnB(Tervane& w) { return w.EditField15; }
// The shaft height, or a pile cap's pile diameter.
platform::EditField& shaftOrDiameter(Tervane& w) { return w.EditField16; }
// The soil over the footing, or a pile cap's pile spacing.
platform::EditField& soilOrSpacing(Tervane& w) { return w.EditField17; }
platform::EditField& grade(Tervane& w) { return w.EditField2; }
platform::EditField& sideA(Tervane& w) { return w.EditField18; }
platform::EditField& sideB(Tervane& w) { return w.EditField19; }
platform::EditField& height(Tervane& w) { return w.EditField20; }

// A field's text and writer after a step.
struct Shows {
  Field field;
  const char* text;
  Writer writer;
};

struct Step {
  std::string what;
  std::function<void(Tervane&)> act;
  std::vector<Shows> fields;
  const char* price = nullptr;  // when given, the price the form shows
};

struct Sequence {
  std::string name;
  std::vector<Step> steps;
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

// ---------------------------------------------------------------- steps

std::function<void(Tervane&)> typed(Field f, std::string text) {
  return [f, text](Tervane& w) { testsupport::typeByKeys(f(w), text); };
}
// Pasted: the whole text in one change.
std::function<void(Tervane&)> pasted(Field f, std::string text) {
  return [f, text](Tervane& w) { f(w).type(text); };
}
std::function<void(Tervane&)> job(int kind, testsupport::TypedJob typedJob, bool shaft = false) {
  return [kind, typedJob, shaft](Tervane& w) {
    w.PopupMenu1.pick(kind);
    if (shaft) w.CheckBox2.click();
    testsupport::typeJob(w, typedJob);
  };
}
void calculer(Tervane& w) { w.PushButton1.push(); }
void effacer(Tervane& w) { w.PushButton3.push(); }
void nouveau(Tervane& w) { w.clearForNewJob(); }
void condensed(Tervane& w) { w.CheckBox1.click(); }

class Writers : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    testsupport::useStandardOptions(20);
    w = &tervane();
    hb->alwaysModal("DialErreur", [this](platform::Window& box) {
      errors.push_back(static_cast<DialErreur&>(box).StaticText1().text());
      static_cast<DialErreur&>(box).PushButton1().push();
    });
  }

  void run(const Sequence& s) {
    for (const Step& step : s.steps) {
      SCOPED_TRACE(step.what);
      step.act(*w);
      for (const Shows& shows : step.fields) {
        const platform::EditField& f = shows.field(*w);
        EXPECT_EQ(f.text(), shows.text) << f.name() << f.index();
        EXPECT_EQ(f.writer(), shows.writer) << f.name() << f.index() << " \"" << f.text() << "\"";
      }
      if (step.price) {
        EXPECT_EQ(w->StaticText21.text(), step.price);
      }
    }
  }

  Tervane* w = nullptr;
  std::vector<std::string> errors;
};

class WriterSequences : public Writers, public ::testing::WithParamInterface<Sequence> {};

TEST_P(WriterSequences, FieldsAfterEachStep) { run(GetParam()); }

// ----------------------------------------------- the pile rule's spacing

// A cap under G 1,5 MN, a column 0,40 x 0,40, Fe 400, a slab of 0,2 m.
constexpr testsupport::TypedJob kCap{
    .reference = "P1", .G = {"1,5", "", ""}, .a = "0,40", .b = "0,40", .feE = "400", .q = "0.2"};

// The diameter shows its three diameters in the spacing; the engineer types
// that very text, then a smaller diameter: the spacing is the one typed.
Sequence spacingTypedAsTheRulesOwn(const std::string& name, int kind, const char* first, const char* three,
                                   const char* then, const char* price) {
  Sequence s{name,
             {{"the cap typed", job(kind, kCap), {{shaftOrDiameter, "", kProgram}, {soilOrSpacing, "", kProgram}}},
              {std::string("diameter ") + first,
               typed(shaftOrDiameter, first),
               {{shaftOrDiameter, first, kEngineer}, {soilOrSpacing, three, kProgram}}},
              {std::string("spacing ") + three + " typed",
               typed(soilOrSpacing, three),
               {{shaftOrDiameter, first, kEngineer}, {soilOrSpacing, three, kEngineer}}},
              {std::string("diameter ") + then,
               typed(shaftOrDiameter, then),
               {{shaftOrDiameter, then, kEngineer}, {soilOrSpacing, three, kEngineer}}}}};
  if (price) s.steps.push_back({"Calculer", calculer, {}, price});
  return s;
}

// A diameter pasted beyond what three diameters can be leaves the spacing
// typed as it is, and the press names the diameter.
const Sequence kDiameterPastedBeyondTheDoubles{
    "diameter_pasted_beyond_the_doubles",
    {{"two piles typed", job(3, kCap), {}},
     {"diameter 0.4", typed(shaftOrDiameter, "0.4"), {{soilOrSpacing, "1.2", kProgram}}},
     {"spacing 1.2 typed", typed(soilOrSpacing, "1.2"), {{soilOrSpacing, "1.2", kEngineer}}},
     {"diameter 1e308 pasted", pasted(shaftOrDiameter, "1e308"), {{soilOrSpacing, "1.2", kEngineer}}},
     {"Calculer: the diameter refused",
      calculer,
      {{shaftOrDiameter, "1e308", kEngineer}, {soilOrSpacing, "1.20", kProgram}},
      ""}}};

// ------------------------------------------------------ a run's sizes

// Loads in MN: footing S1, G 0,5 MN, column 0,30 x 0,30, Fe 500, q 0,25:
// 1,70 x 1,70 x 0,40.
constexpr testsupport::TypedJob kFooting{
    .reference = "S1", .G = {"0,5", "", ""}, .a = "0,30", .b = "0,30", .feE = "500", .q = "0,25"};

// A run's sizes stand in for what was there: typed, empty or a strip's
// "1". The next press imposes them; a press that does not complete gives
// back what they stood in for, unless the engineer typed the field since,
// even the run's own text (which the refused press writes back as it read
// it: a number the engineer typed, shown as the program shows numbers).
const Sequence kRunSizes{"run_sizes_and_the_engineers",
                         {{"footing typed, H imposed",
                           [](Tervane& w) {
                             testsupport::typeJob(w, kFooting);
                             testsupport::typeByKeys(w.EditField20, "0,45");
                           },
                           {{sideA, "", kProgram}, {sideB, "", kProgram}, {height, "0,45", kEngineer}}},
                          {"Calculer",
                           calculer,
                           {{sideA, "1.70", kProgram}, {sideB, "1.70", kProgram}, {height, ".45", kProgram}},
                           "959.28"},
                          {"Calculer again: the sizes imposed, found again",
                           calculer,
                           {{sideA, "1.70", kProgram}, {sideB, "1.70", kProgram}, {height, ".45", kProgram}},
                           "959.28"},
                          {"Fe 300: refused",
                           typed(grade, "300"),
                           {{sideA, "1.70", kProgram}, {sideB, "1.70", kProgram}, {height, ".45", kProgram}}},
                          {"Calculer: what the sizes stood in for",
                           calculer,
                           {{sideA, "", kProgram}, {sideB, "", kProgram}, {height, "0,45", kEngineer}},
                           ""},
                          {"Fe 500, Calculer",
                           [](Tervane& w) {
                             testsupport::typeByKeys(w.EditField2, "500");
                             w.PushButton1.push();
                           },
                           {{sideA, "1.70", kProgram}, {sideB, "1.70", kProgram}, {height, ".45", kProgram}},
                           "959.28"},
                          {"a semelle typed as the run showed it",
                           typed(sideA, "1.70"),
                           {{sideA, "1.70", kEngineer}, {sideB, "1.70", kProgram}}},
                          {"Fe 300, Calculer: a refusal keeps what was typed",
                           [](Tervane& w) {
                             testsupport::typeByKeys(w.EditField2, "300");
                             w.PushButton1.push();
                           },
                           {{sideA, "1.70", kProgram}, {sideB, "", kProgram}, {height, "0,45", kEngineer}},
                           ""}}};

// A strip's side b is the rule's "1"; a run writes its own "1.00" there,
// which "Effacer" does not leave.
const Sequence kStripSideB{"strip_side_b",
                           {{"strip typed", job(1, kFooting), {{columnB, "1", kProgram}, {sideB, "1", kProgram}}},
                            {"Calculer", calculer, {{columnB, "1.00", kProgram}, {sideB, "1.00", kProgram}}},
                            {"Effacer", effacer, {{columnB, "1", kProgram}, {sideB, "1", kProgram}}}}};

// ------------------------------------------------ "Effacer" on a pile cap

// Two piles, G 1,50 / Q 0,50, column 0,50 x 0,50, piles of 0,50 1,50
// apart, Fe 500, slab 0,2; then the next cap, typed after "Effacer" or
// "Nouveau": G 0,80 / Q 0,30, column 0,40 x 0,40, piles of 0,40 1,20
// apart, designed as on a fresh window: 1,90 x 0,70 x 0,76 (1059,70), not
// on the earlier cap's side b (1,90 x 0,80 x 0,76).
constexpr testsupport::TypedJob kFirstCap{.reference = "P1",
                                          .G = {"1,50", "", ""},
                                          .Q = {"0,50", "", ""},
                                          .a = "0,50",
                                          .b = "0,50",
                                          .shaft = "0,50",
                                          .soil = "1,50",
                                          .feE = "500",
                                          .q = "0,2"};
constexpr testsupport::TypedJob kNextCap{.reference = "P2",
                                         .G = {"0,80", "", ""},
                                         .Q = {"0,30", "", ""},
                                         .a = "0,40",
                                         .b = "0,40",
                                         .shaft = "0,40",
                                         .soil = "1,20"};

Sequence nextCapAfter(const std::string& name, const char* command, void (*clear)(Tervane&)) {
  return {name,
          {{"two piles typed", job(3, kFirstCap), {{columnB, "0,50", kEngineer}, {sideB, "", kProgram}}},
           {"Calculer", calculer, {{columnB, ".50", kProgram}, {sideB, ".80", kProgram}}},
           {command,
            clear,
            {{columnB, "", kProgram},
             {sideA, "", kProgram},
             {sideB, "", kProgram},
             {height, "", kProgram},
             {shaftOrDiameter, "", kProgram},
             {soilOrSpacing, "", kProgram},
             {grade, "500", kProgram}}},
           {"the next cap typed, Calculer",
            [](Tervane& w) {
              testsupport::typeJob(w, kNextCap);
              w.PushButton1.push();
            },
            {{sideA, "1.90", kProgram}, {sideB, ".70", kProgram}, {height, ".76", kProgram}},
            "1059.70"}}};
}

// ------------------------------------------------------- condensed drawing

// An isolated footing on a shaft: G 0,5 / M 0,02, a 0,30, b 0,30, shaft
// 0,80, soil 0,50, a semelle 1,70, Fe 500, q 0,25: 1,85 x 1,78 x 0,44.
constexpr testsupport::TypedJob kFootingOnAShaft{.reference = "S1",
                                                 .G = {"0,5", "0,02", ""},
                                                 .a = "0,30",
                                                 .b = "0,30",
                                                 .shaft = "0,80",
                                                 .soil = "0,50",
                                                 .feE = "500",
                                                 .q = "0,25",
                                                 .A = "1,70"};
// A strip on a shaft: G 0,12, Q 0,04 with H 0,01, a 0,20, shaft 0,80,
// soil 0,50, Fe 500, q 0,3: 1,01 x 0,25 (197,13).
constexpr testsupport::TypedJob kStripOnAShaft{.reference = "F1",
                                               .G = {"0,12", "", ""},
                                               .Q = {"0,04", "", "0,01"},
                                               .a = "0,20",
                                               .shaft = "0,80",
                                               .soil = "0,50",
                                               .feE = "500",
                                               .q = "0,3"};

// Everything ticking "Dessin condensé" empties is set aside and given back
// as it was when it is unticked: the moments and forces, the shaft's
// height, side b of an isolated footing's shaft and the imposed sizes; the
// soil over the footing stays. The footing is then designed as before.
const Sequence kIsolatedOnAShaftCondensed{
    "isolated_on_a_shaft_condensed",
    {{"typed on a shaft", job(0, kFootingOnAShaft, true), {}},
     {"Dessin condensé ticked",
      condensed,
      {{loadGM, "", kProgram},
       {columnB, "", kProgram},
       {shaftOrDiameter, "", kProgram},
       {soilOrSpacing, "0,50", kEngineer},
       {sideA, "", kProgram},
       {sideB, "", kProgram},
       {height, "", kProgram}},
      ""},
     {"Dessin condensé unticked",
      condensed,
      {{loadGM, "0,02", kEngineer},
       {columnB, "0,30", kEngineer},
       {shaftOrDiameter, "0,80", kEngineer},
       {soilOrSpacing, "0,50", kEngineer},
       {sideA, "1,70", kEngineer},
       {sideB, "", kProgram},
       {height, "", kProgram}},
      ""},
     {"Calculer",
      calculer,
      {{sideA, "1.85", kProgram}, {sideB, "1.78", kProgram}, {height, ".44", kProgram}},
      "1143.24"}}};

const Sequence kStripOnAShaftCondensed{
    "strip_on_a_shaft_condensed",
    {{"typed on a shaft", job(1, kStripOnAShaft, true), {}},
     {"Calculer", calculer, {{sideA, "1.01", kProgram}, {height, ".25", kProgram}}, "197.13"},
     {"Dessin condensé ticked",
      condensed,
      {{loadQH, "", kProgram},
       {columnB, "1", kProgram},
       {shaftOrDiameter, "", kProgram},
       {sideA, "", kProgram},
       {sideB, "1", kProgram},
       {height, "", kProgram}}},
     {"Calculer, condensed: the centred load without the shaft",
      calculer,
      {{loadQH, ".00", kProgram}, {shaftOrDiameter, ".00", kProgram}, {sideA, ".79", kProgram}}},
     {"Dessin condensé unticked: as the first press left them",
      condensed,
      {{loadQH, ".01", kProgram}, {shaftOrDiameter, ".80", kProgram}, {sideA, "", kProgram}}},
     {"Calculer",
      calculer,
      {{sideA, "1.01", kProgram}, {sideB, "1.00", kProgram}, {height, ".25", kProgram}},
      "197.13"}}};

// What the engineer types into a field while it holds something set aside
// is the engineer's last word: it stays when the box is unticked.
const Sequence kTypedWhileCondensed{
    "typed_while_condensed",
    {{"typed on a shaft", job(0, kFootingOnAShaft, true), {}},
     {"Dessin condensé ticked", condensed, {{columnB, "", kProgram}, {sideA, "", kProgram}}},
     {"b poteau typed", typed(columnB, "0,40"), {{columnB, "0,40", kEngineer}}},
     {"a semelle typed as nothing", typed(sideA, ""), {{sideA, "", kEngineer}}},
     {"Dessin condensé unticked",
      condensed,
      {{columnB, "0,40", kEngineer}, {shaftOrDiameter, "0,80", kEngineer}, {sideA, "", kEngineer}}}}};

INSTANTIATE_TEST_SUITE_P(
    Form, WriterSequences,
    ::testing::Values(spacingTypedAsTheRulesOwn("three_piles_0_4_then_0_3", 4, "0.4", "1.2", "0.3", "2168.61"),
                      spacingTypedAsTheRulesOwn("two_piles_0_4_then_0_3", 3, "0.4", "1.2", "0.3", nullptr),
                      spacingTypedAsTheRulesOwn("four_piles_0_4_then_0_3", 5, "0.4", "1.2", "0.3", nullptr),
                      spacingTypedAsTheRulesOwn("three_piles_0_5_then_0_35", 4, "0,5", "1.5", "0,35", nullptr),
                      spacingTypedAsTheRulesOwn("three_piles_0_6_then_0_4", 4, "0,6", "1.8", "0,4", nullptr),
                      kDiameterPastedBeyondTheDoubles, kRunSizes, kStripSideB,
                      nextCapAfter("next_cap_after_effacer", "Effacer", effacer),
                      nextCapAfter("next_cap_after_nouveau", "Nouveau", nouveau), kIsolatedOnAShaftCondensed,
                      kStripOnAShaftCondensed, kTypedWhileCondensed),
    [](const ::testing::TestParamInfo<Sequence>& i) { return i.param.name; });

// The cap of the typed form, as a fresh window designs it: piles 1,20
// apart, not 0,90 (1375,33 on three piles).
TEST_F(Writers, TheCapOfTheSpacingTypedIsTheFreshWindows) {
  run(spacingTypedAsTheRulesOwn("three piles", 4, "0.4", "1.2", "0.3", "2168.61"));
  const std::string designed = w->StaticText21.text();
  testsupport::resetProgramState();
  testsupport::useStandardOptions(20);
  w = &tervane();
  w->PopupMenu1.pick(4);
  testsupport::TypedJob fresh = kCap;
  fresh.shaft = "0.3";
  fresh.soil = "1.2";
  testsupport::typeJob(*w, fresh);
  w->PushButton1.push();
  EXPECT_EQ(w->StaticText21.text(), designed);
}

// ----------------------------------------------- condensed drawing's word

const char* const kMomentsAside =
    "Dessin condens\u00e9 : les moments et efforts horizontaux saisis sont mis de c\u00f4t\u00e9 ; la semelle est "
    "calcul\u00e9e et dessin\u00e9e pour la charge centr\u00e9e. Ils sont rendus quand la case est "
    "d\u00e9coch\u00e9e.";

struct SaidCase {
  const char* name;
  int kind;
  bool shaft;
  testsupport::TypedJob job;
  const char* said;  // nullptr: no message
};

void PrintTo(const SaidCase& c, std::ostream* os) { *os << c.name; }

class CondensedSays : public Writers, public ::testing::WithParamInterface<SaidCase> {};

// The message says what was set aside of what the engineer gave; the shaft
// comes back ticked with it.
TEST_P(CondensedSays, WhatItSetAside) {
  const SaidCase& c = GetParam();
  job(c.kind, c.job, c.shaft)(*w);
  hb->messageBoxes.clear();
  w->CheckBox1.click();
  EXPECT_FALSE(w->CheckBox2.value());
  if (c.said) {
    ASSERT_EQ(hb->messageBoxes.size(), 1u);
    EXPECT_EQ(hb->messageBoxes[0].message, c.said);
  } else {
    EXPECT_TRUE(hb->messageBoxes.empty());
  }
  w->CheckBox1.click();
  EXPECT_EQ(w->CheckBox2.value(), c.shaft);
  EXPECT_TRUE(w->CheckBox2.enabled());
  EXPECT_EQ(w->StaticText7.text(), c.shaft ? "b f\u00fbt (m) =" : c.kind == 1 ? "b voile (m) =" : "b poteau (m) =");
  if (c.shaft) {
    EXPECT_TRUE(w->EditField16.enabled());
  }
  EXPECT_EQ(hb->messageBoxes.size(), c.said ? 1u : 0u) << "the untick says nothing";
}

testsupport::TypedJob withoutMoment(testsupport::TypedJob j) {
  j.G[1] = "";
  j.Q[2] = "";
  return j;
}
testsupport::TypedJob withoutSizes(testsupport::TypedJob j) {
  j.A = "";
  return j;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CondensedSays,
    ::testing::Values(
        SaidCase{"nothing_given", 0, false, withoutMoment(kFooting), nullptr},
        SaidCase{"a_moment", 0, false, testsupport::TypedJob{.G = {"0,5", "0,02", ""}}, kMomentsAside},
        SaidCase{"moment_shaft_and_sizes", 0, true, kFootingOnAShaft,
                 "Dessin condens\u00e9 : les moments et efforts horizontaux saisis, le f\u00fbt et les dimensions "
                 "impos\u00e9es sont mis de c\u00f4t\u00e9 ; la semelle est calcul\u00e9e et dessin\u00e9e pour la "
                 "charge centr\u00e9e, sans f\u00fbt. Ils sont rendus quand la case est d\u00e9coch\u00e9e."},
        SaidCase{"shaft_alone", 0, true, withoutSizes(withoutMoment(kFootingOnAShaft)),
                 "Dessin condens\u00e9 : le f\u00fbt est mis de c\u00f4t\u00e9 ; la semelle est calcul\u00e9e et "
                 "dessin\u00e9e sans f\u00fbt. Il est rendu quand la case est d\u00e9coch\u00e9e."},
        SaidCase{"strip_shaft_and_force", 1, true, kStripOnAShaft,
                 "Dessin condens\u00e9 : les moments et efforts horizontaux saisis et le f\u00fbt sont mis de "
                 "c\u00f4t\u00e9 ; la semelle est calcul\u00e9e et dessin\u00e9e pour la charge centr\u00e9e, sans "
                 "f\u00fbt. Ils sont rendus quand la case est d\u00e9coch\u00e9e."}),
    [](const ::testing::TestParamInfo<SaidCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------- results beside a changed form

enum class Change { Tick, TickAndUntick, EffacerThenRefusedPress };

struct ChangeCase {
  const char* name;
  Change change;
  bool drawingEnabled;  // "Dessiner" after the change
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ResultsBesideAChangedForm : public Writers, public ::testing::WithParamInterface<ChangeCase> {};

// Condensed drawing changes the loads the design takes: no result of the
// earlier press stays, and "Note calcul" and "Dessiner" wait for the next
// completed press. A press refused after "Effacer" leaves "Note calcul"
// disabled too ("Dessiner" calculates first): it shows no earlier note.
TEST_P(ResultsBesideAChangedForm, AreGoneUntilTheNextCompletedPress) {
  const ChangeCase& c = GetParam();
  job(0, kFootingOnAShaft, true)(*w);
  w->PushButton1.push();
  ASSERT_TRUE(w->lastCalculationCompleted());
  ASSERT_TRUE(w->PushButton4.enabled());
  w->PushButton4.push();
  const WDessin* note = Module1().FDessin.get();
  ASSERT_NE(note, nullptr);
  switch (c.change) {
    case Change::Tick:
      w->CheckBox1.click();
      break;
    case Change::TickAndUntick:
      w->CheckBox1.click();
      w->CheckBox1.click();
      break;
    case Change::EffacerThenRefusedPress:
      w->PushButton3.push();
      w->PushButton1.push();
      ASSERT_EQ(errors.size(), 1u);
      break;
  }
  for (const platform::StaticText* t :
       {&w->StaticText13, &w->StaticText18, &w->StaticText20, &w->StaticText21, &w->StaticText32, &w->StaticText33})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_FALSE(w->lastCalculationCompleted());
  EXPECT_FALSE(w->PushButton4.enabled());
  EXPECT_EQ(w->PushButton2.enabled(), c.drawingEnabled);
  const int beeps = hb->beeps;
  w->PushButton4.push();
  EXPECT_EQ(hb->beeps, beeps);
  EXPECT_EQ(Module1().FDessin.get(), note);
}

INSTANTIATE_TEST_SUITE_P(Changes, ResultsBesideAChangedForm,
                         ::testing::Values(ChangeCase{"condensed_ticked", Change::Tick, false},
                                           ChangeCase{"condensed_ticked_and_unticked", Change::TickAndUntick, false},
                                           ChangeCase{"effacer_then_refused_press", Change::EffacerThenRefusedPress,
                                                      true}),
                         [](const ::testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

// -------------------------------------------------- a refusal on the form

// After "Effacer" on a large footing (8,46 x 7,67 x 2,05 under a typed
// spacing of 8 cm), a press with no loads is refused: while its message is
// up, the size fields show what the form holds (the empty sizes as the
// reading wrote them back, as they stay), not the earlier sizes.
TEST_F(Writers, ARefusalShowsTheSizesTheFormHolds) {
  Module1().Espact_libre = false;
  Module1().Espact_utilisateur = 8;
  BAEL().Fc28 = 22;
  w->PopupMenu3.setListIndex(1);
  testsupport::typeJob(*w, testsupport::kWideFooting);
  w->PushButton1.push();
  ASSERT_EQ(w->EditField18.text(), "8.46");
  w->PushButton3.push();
  std::vector<std::string> shownUnderTheMessage;
  hb->alwaysModal("DialErreur", [&](platform::Window& box) {
    errors.push_back(static_cast<DialErreur&>(box).StaticText1().text());
    const std::pair<platform::StaticText*, platform::EditField*> sizes[] = {
        {&w->StaticText19, &w->EditField18}, {&w->StaticText29, &w->EditField19}, {&w->StaticText30, &w->EditField20}};
    for (const auto& [label, field] : sizes)
      shownUnderTheMessage.push_back(label->visible() ? label->text() : field->text());
    static_cast<DialErreur&>(box).PushButton1().push();
  });
  w->PushButton1.push();
  EXPECT_EQ(errors, std::vector<std::string>{"Il faut des charges \u2026!"});
  EXPECT_EQ(shownUnderTheMessage, (std::vector<std::string>{".00", ".00", ".00"}));
  EXPECT_EQ(shownUnderTheMessage,
            (std::vector<std::string>{w->EditField18.text(), w->EditField19.text(), w->EditField20.text()}));
}

}  // namespace
