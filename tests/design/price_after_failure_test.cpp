// What a run shows beside a failure. A footing whose bar choice ends with
// message 8 is priced with its concrete and exactly the bars it shows (none):
// no steel of a bar choice the run discarded, no staggered half of one left
// in the table. A run that ends with message 10 shows no price, not even
// that of an "économique" search it abandoned. Each on the first press and
// on the second, which says and shows the same. A press that does not
// complete, after one that did, shows no result of the earlier one.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "calcul_fixture.hpp"
#include "drawing/document/wdessin.hpp"
#include "platform/numbers.hpp"

namespace {

using testsupport::kQuotedTo2Decimals;

struct FailureCase {
  const char* name;
  int kind = 0;  // row of the foundation-type pop-up
  int rule = 0;  // plan-shape rule
  bool pyramidal = false;
  std::int64_t imposedSpacing = 0;  // cm; 0: free spacing
  std::int64_t minSpacing = 10;     // cm
  std::vector<int> diameters;       // available, mm
  testsupport::TypedJob job;
  const char* message;  // the last message of the run
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class PriceAfterFailure : public CalculationTest, public ::testing::WithParamInterface<FailureCase> {
 protected:
  void useOptions(const FailureCase& c) {
    Module1State& m = Module1();
    for (int k = 1; k <= 13; ++k) {
      const std::int64_t d = m.AD[static_cast<std::size_t>(k)];
      if (std::find(c.diameters.begin(), c.diameters.end(), d) == c.diameters.end())
        m.AD[static_cast<std::size_t>(k)] = 0;
    }
    m.Espact_libre = c.imposedSpacing == 0;
    if (c.imposedSpacing != 0) m.Espact_utilisateur = c.imposedSpacing;
    m.Stmi = c.minSpacing;
    SemellePyra().setChecked(c.pyramidal);
    w->PopupMenu1.setListIndex(c.kind);
    w->PopupMenu2.setListIndex(c.rule);
  }
  struct Press {
    bool completed;
    std::string A, B, H, price;
    BarTable AI;
    double Pda;
    std::vector<std::string> messages;
    bool operator==(const Press&) const = default;
    friend void PrintTo(const Press& p, std::ostream* os) {
      *os << (p.completed ? "completed " : "stopped ") << p.A << " x " << p.B << " x " << p.H << ", price \"" << p.price
          << "\", steel " << p.Pda << " kg, " << p.messages.size() << " messages";
    }
  };
  Press press() {
    errors.clear();
    const bool completed = w->Lance_Calcul();
    return Press{completed,
                 w->EditField18.text(),
                 w->EditField19.text(),
                 w->EditField20.text(),
                 w->StaticText21.text(),
                 Module1().AI,
                 Module1().Pda,
                 errors};
  }
};

TEST_P(PriceAfterFailure, ShowsNoStalePrice) {
  const FailureCase& c = GetParam();
  recordErrors();
  // A completed footing first: its price is on screen when the form fails.
  testsupport::typeJob(*w, testsupport::kStandardFooting);
  ASSERT_TRUE(w->Lance_Calcul());
  ASSERT_NE(w->StaticText21.text(), "");
  w->PushButton3.push();  // "Effacer"

  useOptions(c);
  testsupport::typeJob(*w, c.job);
  const Press first = press();
  ASSERT_FALSE(first.messages.empty());
  EXPECT_EQ(first.messages.back(), c.message);
  if (std::string(c.message) == kImpossible) {
    EXPECT_FALSE(first.completed);
    EXPECT_EQ(first.price, "");
  } else {
    // Completed with no bar: the price is the concrete of the sizes shown.
    EXPECT_TRUE(first.completed);
    for (std::size_t r = 1; r <= 4; ++r)
      for (std::size_t col = 1; col <= 3; ++col) EXPECT_EQ(first.AI[r][col], 0) << "row " << r << " column " << col;
    EXPECT_EQ(first.Pda, 0);
    const double A = platform::toDouble(first.A), B = platform::toDouble(first.B), H = platform::toDouble(first.H);
    EXPECT_NEAR(platform::toDouble(first.price), static_cast<double>(Module1().PrixB) * A * B * H, kQuotedTo2Decimals);
  }
  EXPECT_EQ(press(), first);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PriceAfterFailure,
    ::testing::Values(
        // Once priced with 507.5 kg of steel of the bars the eccentric design
        // had chosen before its own choice found none.
        FailureCase{
            .name = "eccentric_free_spacing",
            .minSpacing = 30,
            .diameters = {14, 16, 18, 20, 25, 28, 32, 40},
            .job =
                {.G = {"2.64", "0.26", ""}, .Q = {"0.64", "", ""}, .a = "0.68", .b = "0.79", .feE = "400", .q = "0.23"},
            .message = kNoBarChosen},
        // Once with a staggered half of 6 HA 16 and one of HA 8 left in the
        // table, and 167.8 kg of steel.
        FailureCase{.name = "economic_staggered_halves",
                    .rule = 2,
                    .minSpacing = 33,
                    .diameters = {8, 10, 12, 14, 16, 32},
                    .job = {.G = {"0.47", "0.29", "0.01"},
                            .Q = {"0.75", "", ""},
                            .a = "0.20",
                            .b = "0.31",
                            .feE = "400",
                            .q = "0.12"},
                    .message = kNoBarChosen},
        FailureCase{.name = "constant_overhang_staggered_half",
                    .rule = 1,
                    .minSpacing = 34,
                    .diameters = {6, 18, 22, 28},
                    .job = {.G = {"2.09", "0.26", "0.08"},
                            .Q = {"0.38", "", ""},
                            .a = "0.67",
                            .b = "0.76",
                            .feE = "400",
                            .q = "0.13"},
                    .message = kNoBarChosen},
        // The imposed-spacing choice: once 415.4 kg.
        FailureCase{.name = "imposed_spacing",
                    .rule = 1,
                    .imposedSpacing = 27,
                    .minSpacing = 13,
                    .diameters = {6, 14, 18, 22, 25, 28, 32},
                    .job = {.G = {"2.09", "0.23", "0.06"},
                            .Q = {"0.86", "", ""},
                            .a = "0.48",
                            .b = "0.24",
                            .feE = "400",
                            .q = "0.39"},
                    .message = kNoBarChosen},
        FailureCase{.name = "imposed_spacing_staggered_halves",
                    .imposedSpacing = 39,
                    .minSpacing = 28,
                    .diameters = {6, 10, 14, 18, 20, 22, 32},
                    .job = {.G = {"0.98", "0.30", "0.09"},
                            .Q = {"0.50", "", ""},
                            .a = "0.23",
                            .b = "0.77",
                            .feE = "400",
                            .q = "0.12"},
                    .message = kNoBarChosen},
        FailureCase{
            .name = "strip_imposed_spacing",
            .kind = 1,
            .imposedSpacing = 13,
            .minSpacing = 15,
            .diameters = {8, 12, 18, 25},
            .job = {.G = {"0.94", "0.03", ""}, .Q = {"0.93", "", ""}, .a = "0.35", .b = "1", .feE = "400", .q = "0.39"},
            .message = kNoBarChosen},
        FailureCase{.name = "strip_economic_staggered_half",
                    .kind = 1,
                    .rule = 2,
                    .minSpacing = 18,
                    .diameters = {8, 12, 14, 18, 22, 28, 32},
                    .job = {.G = {"0.40", "0.29", "0.04"},
                            .Q = {"0.34", "", ""},
                            .a = "0.59",
                            .b = "1",
                            .feE = "400",
                            .q = "0.22"},
                    .message = kNoBarChosen},
        // Once 54115.93 on screen from the économique search the run then
        // abandoned.
        FailureCase{.name = "economic_search_abandoned",
                    .rule = 2,
                    .pyramidal = true,
                    .minSpacing = 11,
                    .diameters = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40},
                    .job = {.G = {"2.07", "1.25", "0.18"},
                            .Q = {"0.25", "", ""},
                            .a = "0.67",
                            .b = "0.73",
                            .feE = "400",
                            .q = "0.14"},
                    .message = kImpossible}),
    [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

// How a press does not complete.
enum class Stop {
  RefusedGrade,  // FE 300: message 9
  NoDesign,      // an uplift of 5 MN by the wind: message 10 at combination 3
  CancelKey,     // the engineer stops the run: a beep
  // A column of 0.90 m on one pile of 0.50 m, wider than the cap: message 6.
  ColumnWiderThanTheCap,
  // A concrete strength of 0 (from the preferences of an older version):
  // message 10 before any combination.
  NoConcreteStrength,
};

struct StoppedPressCase {
  std::string name;
  int kind;  // row of the foundation-type pop-up
  Stop stop;
};

void PrintTo(const StoppedPressCase& c, std::ostream* os) { *os << c.name; }

// The numbered messages of a stopped press.
std::vector<std::string> messagesOf(Stop stop) {
  switch (stop) {
    case Stop::RefusedGrade:
      return {kFe};
    case Stop::NoDesign:
    case Stop::NoConcreteStrength:
      return {kImpossible};
    case Stop::CancelKey:
      return {};
    case Stop::ColumnWiderThanTheCap:
      return {kSidesTooSmall};
  }
  return {};
}

class StoppedPress : public CalculationTest, public ::testing::WithParamInterface<StoppedPressCase> {
 protected:
  // Every label a press writes (status, combination number, sizes over
  // their fields, steel areas and their plain-concrete marks, price), with
  // whether it shows.
  std::vector<std::string> resultLabels() const {
    std::vector<std::string> out;
    for (const platform::StaticText* t :
         {&w->StaticText13, &w->StaticText18, &w->StaticText19, &w->StaticText20, &w->StaticText21, &w->StaticText29,
          &w->StaticText30, &w->StaticText31, &w->StaticText32, &w->StaticText33})
      out.push_back(t->name() + (t->visible() ? " shown " : " hidden ") + t->text());
    return out;
  }
  // The size fields: an earlier run's sizes there are results too.
  std::vector<std::string> sizeFields() const {
    return {w->EditField18.text(), w->EditField19.text(), w->EditField20.text()};
  }
  void typeForm(const StoppedPressCase& c) {
    w->PopupMenu1.setListIndex(c.kind);
    testsupport::typeJob(*w, c.kind >= 2 ? testsupport::kStandardCap : testsupport::kStandardFooting);
  }
  // The change that stops the next press, and that press.
  void pressStopped(const StoppedPressCase& c) {
    switch (c.stop) {
      case Stop::RefusedGrade:
        w->EditField2.type("300");
        break;
      case Stop::NoDesign:
        w->EditWn(0).type("-5");
        break;
      case Stop::CancelKey:
        hb->cancelOnPoll = hb->polls + 3;
        break;
      case Stop::ColumnWiderThanTheCap:
        w->EditField14.type("0.90");
        w->EditField15.type("0.90");
        break;
      case Stop::NoConcreteStrength:
        BAEL().Fc28 = 0;
        break;
    }
    EXPECT_FALSE(w->Lance_Calcul());
  }
};

TEST_P(StoppedPress, LeavesNoResultOfAnEarlierPress) {
  const StoppedPressCase& c = GetParam();
  recordErrors();
  // The same press on a fresh form.
  typeForm(c);
  pressStopped(c);
  const std::vector<std::string> fresh = resultLabels();
  const std::vector<std::string> freshErrors = errors;

  testsupport::resetProgramState();
  testsupport::useStandardOptions();
  w = &tervane();
  errors.clear();
  typeForm(c);
  const std::vector<std::string> typedSizes = sizeFields();
  ASSERT_TRUE(w->Lance_Calcul());
  ASSERT_NE(w->StaticText21.text(), "");
  ASSERT_NE(w->StaticText18.text(), "");
  w->PushButton4.push();  // the note of the completed press
  const WDessin* note = Module1().FDessin.get();
  ASSERT_NE(note, nullptr);
  // Its sizes are in the size fields now, as the next press reads them.
  ASSERT_NE(w->EditField18.text(), "");

  errors.clear();
  pressStopped(c);
  EXPECT_EQ(errors, messagesOf(c.stop));
  EXPECT_EQ(freshErrors, messagesOf(c.stop));
  EXPECT_EQ(resultLabels(), fresh);
  // The size fields are back to what was typed before the completed press.
  EXPECT_EQ(sizeFields(), typedSizes);
  for (const platform::StaticText* t : {&w->StaticText18, &w->StaticText19, &w->StaticText20, &w->StaticText21,
                                        &w->StaticText29, &w->StaticText30, &w->StaticText32, &w->StaticText33})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_EQ(w->Mi, 0);
  EXPECT_FALSE(w->lastCalculationCompleted());
  // "Note calcul" waits for the next completed press: it shows disabled,
  // and gives no note.
  EXPECT_FALSE(w->PushButton4.enabled());
  const int beeps = hb->beeps;
  w->PushButton4.push();
  EXPECT_EQ(hb->beeps, beeps);
  EXPECT_EQ(Module1().FDessin.get(), note);
}

// Every foundation kind, stopped in each of the three ways any form can
// be; then the stops of a form of one kind.
std::vector<StoppedPressCase> stoppedPressCases() {
  const char* kinds[] = {"isolated", "strip", "one_pile", "two_piles", "three_piles", "four_piles"};
  const std::pair<Stop, const char*> stops[] = {
      {Stop::RefusedGrade, "refused_grade"}, {Stop::NoDesign, "no_design"}, {Stop::CancelKey, "cancel_key"}};
  std::vector<StoppedPressCase> cases;
  for (int kind = 0; kind < 6; ++kind)
    for (const auto& [stop, stopName] : stops) cases.push_back({std::string(kinds[kind]) + "_" + stopName, kind, stop});
  cases.push_back({"one_pile_column_wider_than_the_cap", 2, Stop::ColumnWiderThanTheCap});
  cases.push_back({"isolated_no_concrete_strength", 0, Stop::NoConcreteStrength});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(KindsAndStops, StoppedPress, ::testing::ValuesIn(stoppedPressCases()),
                         [](const ::testing::TestParamInfo<StoppedPressCase>& i) { return i.param.name; });

// A change of foundation type, or a new job, after a completed press.
struct EarlierPressCase {
  std::string name;
  int kind;
  int next;  // the type picked; -1: "Fichier" > "Nouveau"
};

void PrintTo(const EarlierPressCase& c, std::ostream* os) { *os << c.name; }

class EarlierPressGone : public CalculationTest, public ::testing::WithParamInterface<EarlierPressCase> {
 protected:
  void typeForm(int kind) {
    testsupport::typeJob(*w, kind >= 2 ? testsupport::kStandardCap : testsupport::kStandardFooting);
  }
  // The combination number, the steel areas, their plain-concrete marks
  // and the price.
  std::vector<std::string> results() const {
    std::vector<std::string> out;
    for (const platform::StaticText* t :
         {&w->StaticText13, &w->StaticText18, &w->StaticText20, &w->StaticText21, &w->StaticText32, &w->StaticText33})
      out.push_back(t->text());
    return out;
  }
};

// The combination number and the price of the earlier press stayed beside
// the form of another kind, and "Note calcul" printed its note (after
// "Nouveau", the previous site's). Like a press that does not complete, a
// type change and a new job leave no result of an earlier press; "Note
// calcul" (and after a new job "Dessiner", as on a fresh window) comes back
// with the next completed press.
TEST_P(EarlierPressGone, UntilTheNextCompletedPress) {
  const EarlierPressCase& c = GetParam();
  recordErrors();
  w->PopupMenu1.setListIndex(c.kind);
  typeForm(c.kind);
  ASSERT_TRUE(w->Lance_Calcul());
  ASSERT_NE(w->StaticText13.text(), "");
  ASSERT_NE(w->StaticText21.text(), "");
  w->PushButton4.push();
  const WDessin* note = Module1().FDessin.get();
  ASSERT_NE(note, nullptr);

  if (c.next >= 0)
    w->PopupMenu1.pick(c.next);
  else
    w->clearForNewJob();
  EXPECT_EQ(results(), std::vector<std::string>(6, ""));
  EXPECT_FALSE(w->lastCalculationCompleted());
  EXPECT_FALSE(w->PushButton4.enabled());
  EXPECT_EQ(w->PushButton2.enabled(), c.next >= 0);
  const int beeps = hb->beeps;
  w->PushButton4.push();
  EXPECT_EQ(Module1().FDessin.get(), note) << "no note of the earlier press";
  EXPECT_EQ(hb->beeps, beeps);

  const int kind = c.next >= 0 ? c.next : c.kind;
  typeForm(kind);
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_TRUE(errors.empty());
  EXPECT_NE(w->StaticText13.text(), "");
  EXPECT_NE(w->StaticText21.text(), "");
  EXPECT_TRUE(w->PushButton2.enabled());
  EXPECT_TRUE(w->PushButton4.enabled());
  w->PushButton4.push();
  EXPECT_NE(Module1().FDessin.get(), note);
  EXPECT_NE(Module1().FDessin.get(), nullptr);
}

const EarlierPressCase kEarlierPressCases[] = {
    {"isolated_to_strip", 0, 1},       {"strip_to_isolated", 1, 0},      {"isolated_to_two_piles", 0, 3},
    {"three_piles_to_isolated", 4, 0}, {"one_pile_to_four_piles", 2, 5}, {"isolated_new_job", 0, -1},
    {"strip_new_job", 1, -1},          {"four_piles_new_job", 5, -1},
};

INSTANTIATE_TEST_SUITE_P(TypeChangeOrNewJob, EarlierPressGone, ::testing::ValuesIn(kEarlierPressCases),
                         [](const ::testing::TestParamInfo<EarlierPressCase>& i) { return i.param.name; });

// The size fields hold the sizes of a completed press, which the next one
// imposes; a press that stops gives back what the engineer typed: the sizes
// typed before the first of those presses, or what was typed since.
TEST_F(StoppedPress, SizeFieldsGiveBackWhatWasTyped) {
  const auto sizes = [&] {
    return std::vector<std::string>{w->EditField18.text(), w->EditField19.text(), w->EditField20.text()};
  };
  recordErrors();
  testsupport::typeJob(*w, testsupport::kStandardFooting);
  w->EditField20.type("0.6");  // an imposed height
  ASSERT_TRUE(w->Lance_Calcul());
  const std::vector<std::string> found = sizes();
  ASSERT_NE(found[0], "");
  // A second press imposes the sizes found, and finds them again.
  ASSERT_TRUE(w->Lance_Calcul());
  ASSERT_EQ(sizes(), found);
  w->EditField2.type("300");
  EXPECT_FALSE(w->Lance_Calcul());
  EXPECT_EQ(sizes(), (std::vector<std::string>{"", "", "0.6"}));

  // A side typed after a completed press is the engineer's: it stays.
  w->EditField2.type("500");
  w->EditField20.setText("");
  ASSERT_TRUE(w->Lance_Calcul());
  w->EditField18.type("2.5");
  w->EditField2.type("300");
  EXPECT_FALSE(w->Lance_Calcul());
  EXPECT_EQ(sizes(), (std::vector<std::string>{"2.50", "", ""}));
}

// ------------------------------------------- sizes typed after the form is emptied

using Field = platform::EditField& (*)(Tervane&);
platform::EditField& loadG(Tervane& t) { return t.EditG(0); }
platform::EditField& columnA(Tervane& t) { return t.EditField14; }
platform::EditField& columnB(Tervane& t) { return t.EditField15; }
platform::EditField& grade(Tervane& t) { return t.EditField2; }
platform::EditField& sideA(Tervane& t) { return t.EditField18; }
platform::EditField& height(Tervane& t) { return t.EditField20; }

// What comes between the completed press and the sizes typed.
enum class Between { Nothing, Effacer, NewJob, StripAndBack, PlanShapeAndBack };

struct TypedSinceCase {
  std::string name;
  Between between;
  // Typed key by key, in this order, after `between`.
  std::vector<std::pair<Field, const char*>> typed;
  std::string message;  // of both presses
  // The sizes typed, which keep their text on both presses.
  std::vector<std::pair<Field, const char*>> kept;
  // Then the refused text corrected: the press completes on the sizes
  // typed, as on a fresh window with `fresh` typed.
  std::vector<std::pair<Field, const char*>> corrected;
  testsupport::TypedJob fresh;
  std::vector<std::string> designed;
};

void PrintTo(const TypedSinceCase& c, std::ostream* os) { *os << c.name; }

// Loads in MN, concrete 25 MPa: an isolated footing, G 0,5 MN, column
// 0,30 x 0,30, Fe 500, q 0,25, which comes out 1,70 x 1,70 x 0,40.
constexpr testsupport::TypedJob kFirstFooting{
    .reference = "S1", .G = {"0,5", "", ""}, .a = "0,30", .b = "0,30", .feE = "500", .q = "0,25"};

class SizesTypedSince : public CalculationTest, public ::testing::WithParamInterface<TypedSinceCase> {
 protected:
  std::vector<std::string> sizes() const {
    return {w->EditField18.text(), w->EditField19.text(), w->EditField20.text()};
  }
  void typeEach(const std::vector<std::pair<Field, const char*>>& texts) {
    for (const auto& [field, text] : texts) testsupport::typeByKeys(field(*w), text);
  }
  void emptyTheForm(Between between) {
    switch (between) {
      case Between::Nothing:
        break;
      case Between::Effacer:
        w->PushButton3.push();
        break;
      case Between::NewJob:
        w->clearForNewJob();
        break;
      case Between::StripAndBack:
        w->PopupMenu1.pick(1);
        w->PopupMenu1.pick(0);
        break;
      case Between::PlanShapeAndBack:
        w->PopupMenu2.pick(1);
        w->PopupMenu2.pick(0);
        break;
    }
  }
};

// After "Effacer" or a type change, a size typed since is the engineer's
// even when its text is that of the last run's result ("1.70"): a press
// that does not complete keeps it, and the next designs the footing with
// the imposed A (1,70 x 2,77 x 0,67, as on a fresh window). Once the form
// is emptied no earlier run's size is remembered.
TEST_P(SizesTypedSince, AreTheEngineers) {
  const TypedSinceCase& c = GetParam();
  recordErrors();
  testsupport::typeJob(*w, kFirstFooting);
  ASSERT_TRUE(w->Lance_Calcul());
  ASSERT_EQ(sizes(), (std::vector<std::string>{"1.70", "1.70", ".40"}));

  emptyTheForm(c.between);
  typeEach(c.typed);
  for (int pressNo = 0; pressNo < 2; ++pressNo) {
    errors.clear();
    EXPECT_FALSE(w->Lance_Calcul());
    EXPECT_EQ(errors, std::vector<std::string>{c.message});
    for (const auto& [field, text] : c.kept) EXPECT_EQ(field(*w).text(), text) << field(*w).name();
  }
  if (c.corrected.empty()) return;
  typeEach(c.corrected);
  errors.clear();
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_TRUE(errors.empty());
  const std::vector<std::string> designed = sizes();
  EXPECT_EQ(designed, c.designed);

  testsupport::resetProgramState();
  testsupport::useStandardOptions();
  w = &tervane();
  testsupport::typeJob(*w, c.fresh);
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(sizes(), designed);
}

// The next footing, G 0,8 under the same column, with A imposed "1.70" and
// a slip in the grade; corrected, 1,70 x 2,77 x 0,67 as on a fresh window.
const std::vector<std::pair<Field, const char*>> kNextFooting = {
    {loadG, "0,8"}, {columnA, "0,30"}, {columnB, "0,30"}, {sideA, "1.70"}, {grade, "500,7"}};
constexpr testsupport::TypedJob kNextFootingFresh{
    .reference = "S1", .G = {"0,8", "", ""}, .a = "0,30", .b = "0,30", .feE = "500", .q = "0,25", .A = "1.70"};
constexpr testsupport::TypedJob kFirstFootingImposedA{
    .reference = "S1", .G = {"0,5", "", ""}, .a = "0,30", .b = "0,30", .feE = "500", .q = "0,25", .A = "1.70"};

const TypedSinceCase kTypedSinceCases[] = {
    {"effacer",
     Between::Effacer,
     kNextFooting,
     kFe,
     {{sideA, "1.70"}},
     {{grade, "500"}},
     kNextFootingFresh,
     {"1.70", "2.77", ".67"}},
    {"new_job",
     Between::NewJob,
     kNextFooting,
     kFe,
     {{sideA, "1.70"}},
     {{grade, "500"}},
     kNextFootingFresh,
     {"1.70", "2.77", ".67"}},
    // Picking "filante" and back "isolée", then A "1.70", H ".40" and G
    // "abc": the refusal keeps A and H as typed.
    {"strip_and_back",
     Between::StripAndBack,
     {{sideA, "1.70"}, {height, ".40"}, {loadG, "abc"}},
     "Valeur incorrecte : G (V)",
     {{sideA, "1.70"}, {height, ".40"}},
     {},
     {},
     {}},
    {"plan_shape_and_back",
     Between::PlanShapeAndBack,
     {{sideA, "1.70"}, {grade, "500,7"}},
     kFe,
     {{sideA, "1.70"}},
     {{grade, "500"}},
     kFirstFootingImposedA,
     {"1.70", "1.68", ".40"}},
    // A run's size typed again over it, key by key, is the engineer's too;
    // the sizes the run found and nobody typed go back to what was typed
    // before it.
    {"typed_over_the_result",
     Between::Nothing,
     {{sideA, "1.70"}, {grade, "500,7"}},
     kFe,
     {{sideA, "1.70"}},
     {{grade, "500"}},
     kFirstFootingImposedA,
     {"1.70", "1.68", ".40"}},
};

INSTANTIATE_TEST_SUITE_P(AfterACompletedPress, SizesTypedSince, ::testing::ValuesIn(kTypedSinceCases),
                         [](const ::testing::TestParamInfo<TypedSinceCase>& i) { return i.param.name; });

}  // namespace
