// What the automatic bar choice lays on a completed design. A pile cap's
// table, as the manual reinforcement dialog proposes it, passes the
// dialog's own checks, its frames and hoops laid over its height give the
// section they need at their own spacing and keep the minimum spacing, a
// one-pile cap is made tall enough for its hoops, and a cap whose groups
// cannot be laid ends its run saying so; every bar group of a footing has
// at least two bars. Forms of the cases, then many random forms of each,
// drawn with a fixed seed.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calcul_fixture.hpp"
#include "design/bar_groups.hpp"
#include "design/cap_bar_choice.hpp"
#include "design/cap_bars.hpp"
#include "ui/dialog_choix_acier_manuel.hpp"

namespace {

class AutomaticBars : public CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    recordErrors();
  }

  // The manual reinforcement dialog opened on the calculation's table and
  // confirmed as it proposes it: "" when it takes the choice, else what it
  // said ("a beep" when it only beeped) as it stayed open.
  std::string dialogVerdict() {
    std::string verdict;
    hb->alwaysModal("DialogChoixAcierManuel", [&](platform::Window& box) {
      auto& d = static_cast<DialogChoixAcierManuel&>(box);
      errors.clear();
      hb->messageBoxes.clear();
      d.PushButton1().push();
      if (!d.isVisible()) return;
      verdict = !errors.empty()             ? errors.front()
                : !hb->messageBoxes.empty() ? hb->messageBoxes.front().message
                                            : "a beep";
      d.hide();
    });
    w->Choix_Aciers_Manuel();
    recordErrors();
    return verdict;
  }

  // The options of a form: the available diameters (every one when empty),
  // free spacing of at least `minSpacing` cm or a typed spacing in cm.
  void useOptions(int kind, std::int64_t fc28, const std::vector<int>& diameters, std::int64_t minSpacing,
                  std::int64_t typedSpacing, bool tonnes = false) {
    w->PopupMenu1.setListIndex(kind);
    BAEL().Fc28 = fc28;
    if (tonnes) BAEL().MN = 100;
    Module1State& m = Module1();
    if (!diameters.empty())
      for (std::size_t k = 1; k <= 13; ++k)
        if (std::find(diameters.begin(), diameters.end(), m.AD[k]) == diameters.end()) m.AD[k] = 0;
    m.Stmi = minSpacing;
    m.Espact_libre = typedSpacing == 0;
    if (typedSpacing != 0) m.Espact_utilisateur = typedSpacing;
  }
};

// The bar choice found bars for both main groups (else message 8).
bool barsChosen() { return Module1().AI[1][2] != 0 && Module1().AI[2][2] != 0; }

// A group spread across a side: its whole count, staggered bars included.
double wholeCount(int group) {
  const auto& AI = Module1().AI;
  return AI[static_cast<std::size_t>(group)][1] + AI[static_cast<std::size_t>(group + 2)][1];
}

// ------------------------------------------------------------------- caps

// A cap's frames or hoops over its height, as the table holds them: a
// one-pile cap's hoops (row 3, their section in all), a two-pile cap's
// horizontal frames (row 0, A(0) a metre), a three- or four-pile cap's
// intermediate hoops (row 4, A(3) a metre); the clear height they are
// spread over.
struct HeightGroup {
  double count = 0, diameter = 0, clearHeight = 0, needed = 0;
  bool perMetre = true;
};

HeightGroup heightGroup(FoundationKind kind) {
  const auto& AI = Module1().AI;
  const auto& A = Module1().A;
  const double H = tervane().Hsem;
  switch (kind) {
    case FoundationKind::OnePile:
      return {AI[3][1], AI[3][2], hoopHeight(H), A[3], false};
    case FoundationKind::TwoPiles:
      return {AI[0][1], AI[0][2], twoPileFrameHeight(H), A[0], true};
    default:
      return {AI[4][1], AI[4][2], hoopHeight(H), A[3], true};
  }
}

// What is laid over the height gives the section its design needs, at its
// own spacing where it is counted a metre, and keeps the minimum spacing;
// "" when it does, else what it lacks.
std::string heightGroupFault(FoundationKind kind) {
  const HeightGroup g = heightGroup(kind);
  const double spacing = laidSpacing(g.count, g.clearHeight);
  const double section = barsSection(g.count, g.diameter);
  const double provided = g.perMetre ? barsSection(1, g.diameter) / spacing : section;
  const double least = static_cast<double>(Module1().Stmi) / 100;
  std::ostringstream fault;
  if (g.needed > 0 && !(g.count >= 1)) fault << "none laid";
  if (!coversSection(provided, g.needed)) fault << " " << provided << " cm2 for " << g.needed;
  if (g.count >= 1 && !(spacing >= least)) fault << " " << spacing << " m apart";
  return fault.str();
}

// A cap typed as the form gives it, moments included wherever the form
// lets them be typed; what "Calculer" gives.
struct CapForm {
  const char* name;
  int kind = 2;
  std::int64_t fc28 = 25;
  int crackClass = 0;
  bool tonnes = false;
  std::int64_t minSpacing = 10;
  std::int64_t typedSpacing = 0;
  testsupport::TypedJob job = {};
  std::array<const char*, 3> accidental = {"", "", ""};  // Fa: V, M, H
  std::array<const char*, 3> imposed = {"", "", ""};     // A, B, H
  bool completed = true;
  std::vector<std::string> messages = {};
  // A group the case is about, as the dialog proposes it: its number, its
  // bars (count and diameter) and the section it needs.
  int group = 0;
  double count = 0, diameter = 0, needed = 0;
  // The height the run gives the cap, as its field shows it (unchecked when
  // null), and the frames or hoops of the group laid over it once the
  // dialog takes the proposal (unchecked when below 0).
  const char* height = nullptr;
  double laid = -1;
};

void PrintTo(const CapForm& f, std::ostream* os) { *os << f.name; }

class CapCase : public AutomaticBars, public ::testing::WithParamInterface<CapForm> {};

TEST_P(CapCase, AutomaticTable) {
  const CapForm& c = GetParam();
  useOptions(c.kind, c.fc28, {}, c.minSpacing, c.typedSpacing, c.tonnes);
  w->PopupMenu3.setListIndex(c.crackClass);
  testsupport::typeJob(*w, c.job);
  // Typed as the form was given, whatever the type's rules left enabled.
  for (int k = 0; k < 3; ++k) w->EditFa(k).setText(c.accidental[static_cast<std::size_t>(k)]);
  w->EditField18.setText(c.imposed[0]);
  w->EditField19.setText(c.imposed[1]);
  w->EditField20.setText(c.imposed[2]);
  EXPECT_EQ(w->Lance_Calcul(), c.completed);
  EXPECT_EQ(errors, c.messages);
  if (!c.completed) {
    EXPECT_EQ(w->StaticText21.text(), "");
    return;
  }
  if (c.height) {
    EXPECT_EQ(w->EditField20.text(), c.height);
  }
  const BarGroups proposed = proposedBarGroups(w->foundationKind(), Module1().AI, w->Nb_quadrillage);
  const auto g = static_cast<std::size_t>(c.group);
  EXPECT_EQ(proposed.count[g], c.count);
  EXPECT_EQ(proposed.diameter[g], c.diameter);
  EXPECT_NEAR(c.group == 4 ? Module1().A[0] : Module1().A[g], c.needed, testsupport::kQuotedTo2Decimals);
  EXPECT_EQ(dialogVerdict(), "");
  if (c.laid >= 0) {
    w->completeCapBars();
    EXPECT_EQ(heightGroup(w->foundationKind()).count, c.laid);
  }
}

// A one-pile cap: FeE 400, loads in MN, no slab.
testsupport::TypedJob onePile(const char* G, const char* D) {
  return testsupport::TypedJob{
      .reference = "P1", .G = {G, "", ""}, .Q = {"0.3", "", ""}, .a = "0.40", .b = "0.40", .shaft = D, .feE = "400"};
}

// The smallest one-pile cap: G 0.30 MN on a column and a pile of 0.30 m.
constexpr testsupport::TypedJob kSmallOnePile{
    .reference = "P1", .G = {"0.30", "", ""}, .a = "0.30", .b = "0.30", .shaft = "0.30", .feE = "400"};

// Two piles of 0.40 m, 1.20 m apart: G 0.80 and Q 0.30 MN on 0.40 × 0.40,
// FeE 500.
constexpr testsupport::TypedJob kTwoPiles{.reference = "P2",
                                          .G = {"0.80", "", ""},
                                          .Q = {"0.30", "", ""},
                                          .a = "0.40",
                                          .b = "0.40",
                                          .shaft = "0.40",
                                          .soil = "1.20",
                                          .feE = "500"};

const char* const kHoopsNotLaid =
    "Impossible de disposer les cerces horizontales.\rModifier l'espacement minimum, les diam\u00e8tres disponibles "
    "ou imposer une hauteur plus grande.";
const char* const kFramesNotLaid =
    "Impossible de disposer les cadres horizontaux.\rModifier l'espacement minimum, les diam\u00e8tres disponibles "
    "ou imposer une hauteur plus grande.";

INSTANTIATE_TEST_SUITE_P(Forms, CapCase,
                         ::testing::Values(
                             // The accidental moment is designed on the final height, and the two
                             // main groups chosen again: the cap keeps its hoops, 7 HA 6 (1.98 cm2)
                             // for 2 × 0.97 m = 1.94 cm2, 0.89 / 8 = 11.1 cm apart under a typed
                             // 15 cm that spaces the main groups (the hoops keep the minimum of
                             // 10 cm).
                             CapForm{.name = "one_pile_with_an_accidental_moment",
                                     .crackClass = 1,
                                     .tonnes = true,
                                     .typedSpacing = 15,
                                     .job = {.reference = "17",
                                             .G = {"74.062", "", ""},
                                             .Q = {"10.893", "", ""},
                                             .a = "0.68",
                                             .b = "0.57",
                                             .shaft = "0.64",
                                             .feE = "400",
                                             .q = "0.25"},
                                     .accidental = {"10.641", "1.052", ""},
                                     .imposed = {"3.15", "2.71", "0.97"},
                                     .group = 3,
                                     .count = 7,
                                     .diameter = 6,
                                     .needed = 1.94},
                             // Likewise the grid of a four-pile cap, chosen again for the 12.64 cm2
                             // per metre of the eccentric design: 3 HA 25 per metre (14.73), no
                             // longer the density of the grid chosen before it (2 per metre, 9.82).
                             CapForm{.name = "four_piles_with_an_accidental_moment",
                                     .kind = 5,
                                     .minSpacing = 19,
                                     .job = {.reference = "P4",
                                             .G = {"2.30", "", ""},
                                             .Q = {".60", "", ""},
                                             .a = ".46",
                                             .b = ".79",
                                             .shaft = ".40",
                                             .soil = "1.65",
                                             .feE = "500",
                                             .q = ".23"},
                                     .accidental = {".13", ".22", ""},
                                     .group = 2,
                                     .count = 3,
                                     .diameter = 25,
                                     .needed = 12.64},
                             // On a 0.30 m pile the depth gives 0.32 m, on which two hoops, the
                             // fewest, would stand 0.24 / 3 = 8 cm apart, under the minimum of
                             // 10 cm: the cap is 0.39 m high, its 0.78 cm2 of hoops 2 HA 8,
                             // 0.31 / 3 = 10.3 cm apart (0.30 / 3 is 10 cm but for rounding).
                             CapForm{.name = "one_pile_raised_for_its_hoops",
                                     .job = kSmallOnePile,
                                     .group = 3,
                                     .count = 2,
                                     .diameter = 8,
                                     .needed = 0.78,
                                     .height = ".39",
                                     .laid = 2},
                             // A typed height too low for the hoops is raised as the depth
                             // raises it.
                             CapForm{.name = "one_pile_typed_too_low_for_its_hoops",
                                     .job = kSmallOnePile,
                                     .imposed = {"", "", "0.33"},
                                     .group = 3,
                                     .count = 2,
                                     .diameter = 8,
                                     .needed = 0.78,
                                     .height = ".39"},
                             // Two hoops 4 m apart need a cap over 12 m high: the sizing stops
                             // at 10 m, the cap keeps its depth and the run says the hoops
                             // cannot be laid, blaming no size (the main groups at a typed
                             // 15 cm).
                             CapForm{.name = "one_pile_minimum_spacing_wider_than_any_cap",
                                     .minSpacing = 400,
                                     .typedSpacing = 15,
                                     .job = kSmallOnePile,
                                     .completed = false,
                                     .messages = {kHoopsNotLaid}},
                             // 2 HA 8 frames a metre carry A(0) = 0.91 cm2; over the 0.66 m
                             // between the bars of the 0.76 m cap they are 1 frame, 33 cm from
                             // them (Floor(2 × 0.76) - 1 laid none).
                             CapForm{.name = "two_piles_frames_over_a_low_cap",
                                     .kind = 3,
                                     .job = kTwoPiles,
                                     .group = 4,
                                     .count = 2,
                                     .diameter = 8,
                                     .needed = 0.91,
                                     .height = ".76",
                                     .laid = 1},
                             // Under a 40 cm minimum (the main groups at a typed 15 cm) no frame
                             // a metre fits over 0.66 m: one would stand 33 cm from the bars.
                             CapForm{.name = "two_piles_frames_closer_than_the_minimum",
                                     .kind = 3,
                                     .minSpacing = 40,
                                     .typedSpacing = 15,
                                     .job = kTwoPiles,
                                     .completed = false,
                                     .messages = {kFramesNotLaid}},
                             // 0.41 m high on a 0.40 m pile: 2 HA 8 (1.01 cm2) for 0.82 cm2,
                             // 0.33 / 3 = 11 cm apart.
                             CapForm{.name = "one_pile_high_enough_for_two_hoops",
                                     .job = onePile("0.5", "0.40"),
                                     .group = 3,
                                     .count = 2,
                                     .diameter = 8,
                                     .needed = 0.82}),
                         [](const ::testing::TestParamInfo<CapForm>& i) { return std::string(i.param.name); });

// One-pile caps on piles of 0.30 to 0.60 m with the standard options (a
// minimum spacing of 10 cm), under light and heavy loads on small and large
// columns: every one designs, with its hoops laid as its design needs, and
// a cap the hoops made taller than its pile's depth is on the lowest
// centimetre that lays them. The depth alone is the height a 1 cm minimum
// spacing gives the same cap.
TEST_F(AutomaticBars, OnePileCapsAreTallEnoughForTheirHoops) {
  int raised = 0;
  for (int cm = 30; cm <= 60; ++cm) {
    const std::string D = rtoa(cm / 100.0, 2);
    for (const char* G : {"0.15", "0.6", "1.5"}) {
      for (const char* a : {"0.25", "0.40"}) {
        const testsupport::TypedJob job{
            .reference = "P1", .G = {G, "", ""}, .a = a, .b = a, .shaft = D.c_str(), .feE = "400"};
        auto heightWith = [&](std::int64_t minSpacing) {
          testsupport::resetProgramState();
          testsupport::useStandardOptions();
          w = &tervane();
          recordErrors();
          Module1().Stmi = minSpacing;
          w->PopupMenu1.setListIndex(2);
          testsupport::typeJob(*w, job);
          return w->Lance_Calcul() ? w->Hsem : -1;
        };
        const std::string form = "pile " + D + ", G " + G + ", column " + a;
        const double depth = heightWith(1);
        const double H = heightWith(10);
        ASSERT_GT(H, 0) << form;
        EXPECT_TRUE(errors.empty()) << form;
        EXPECT_EQ(heightGroupFault(FoundationKind::OnePile), "") << form;
        EXPECT_GE(H, depth) << form;
        if (H > depth) {
          ++raised;
          EXPECT_FALSE(onePileHoopsFit(H - 0.01, Module1().AD, 0.1)) << form << ": " << H;
        }
      }
    }
  }
  // The small piles are among them.
  EXPECT_GT(raised, 10);
}

// Random caps on one to four piles, free and typed spacing, some with
// imposed sizes and some with an accidental load whose moment is typed
// whatever the form allows: every run that completes with bars chosen
// proposes a table that the dialog takes as it is.
constexpr int kRandomCaps = 2000;

TEST_F(AutomaticBars, EveryCompletedCapTablePassesTheDialog) {
  std::mt19937_64 rng(7501);
  std::uniform_real_distribution<double> u(0, 1);
  auto number = [&](double lo, double hi) { return rtoa(lo + (hi - lo) * u(rng), 2); };
  std::array<int, 6> completed{}, withMoment{};
  for (int n = 0; n < kRandomCaps; ++n) {
    testsupport::resetProgramState();
    testsupport::useStandardOptions(u(rng) < 0.5 ? 25 : 30);
    w = &tervane();
    recordErrors();
    const int kind = 2 + n % 4;
    Module1State& m = Module1();
    m.Espact_libre = u(rng) < 0.5;
    m.Stmi = 8 + static_cast<std::int64_t>(rng() % 12);
    m.Espact_utilisateur = 10 + static_cast<std::int64_t>(rng() % 20);
    if (u(rng) < 0.3)
      for (int k = 1; k <= 13; ++k)
        if (u(rng) < 0.4) m.AD[static_cast<std::size_t>(k)] = 0;
    w->PopupMenu1.setListIndex(kind);
    w->PopupMenu3.setListIndex(static_cast<int>(rng() % 3));
    std::string G = number(0.05, 0.9 * kind), Q = number(0, 0.3 * kind);
    std::string a = number(0.2, 0.9), b = number(0.2, 0.9);
    std::string D = number(0.3, 0.8), e = number(1.0, 2.6);
    std::string q = u(rng) < 0.5 ? "" : number(0.1, 0.3);
    testsupport::TypedJob job{.reference = "P", .G = {G.c_str(), "", ""}, .Q = {Q.c_str(), "", ""}};
    job.a = a.c_str();
    job.b = b.c_str();
    job.shaft = D.c_str();
    job.soil = e.c_str();
    job.feE = u(rng) < 0.6 ? "400" : "500";
    job.q = q.c_str();
    testsupport::typeJob(*w, job);
    std::array<std::string, 3> Fa{"", "", ""};
    if (u(rng) < 0.4) Fa = {number(0, 0.5), u(rng) < 0.75 ? number(0, 0.3) : "", ""};
    for (int k = 0; k < 3; ++k) w->EditFa(k).setText(Fa[static_cast<std::size_t>(k)]);
    std::array<std::string, 3> imposed{"", "", ""};
    if (u(rng) < 0.35) {
      imposed[0] = number(0.5, 4);
      if (u(rng) < 0.8) imposed[1] = number(0.3, 3.5);
      imposed[2] = u(rng) < 0.5 ? number(0.3, 1.5) : "";
    }
    w->EditField18.setText(imposed[0]);
    w->EditField19.setText(imposed[1]);
    w->EditField20.setText(imposed[2]);
    const std::string form =
        "form " + std::to_string(n) + ", kind " + std::to_string(kind) + ": G " + G + " Q " + Q + ", Fa " + Fa[0] +
        " " + Fa[1] + ", column " + a + " x " + b + ", " + D + " / " + e + ", q " + q + ", imposed " + imposed[0] +
        " x " + imposed[1] + " x " + imposed[2] +
        (m.Espact_libre ? ", free " + std::to_string(m.Stmi) : ", typed " + std::to_string(m.Espact_utilisateur));
    if (!w->Lance_Calcul()) continue;
    if (!barsChosen()) continue;  // message 8: no table to confirm
    ++completed[static_cast<std::size_t>(kind)];
    if (!Fa[1].empty()) ++withMoment[static_cast<std::size_t>(kind)];
    EXPECT_EQ(dialogVerdict(), "") << form;
    // The table the dialog took, completed as "Dessiner" completes it.
    w->completeCapBars();
    EXPECT_EQ(heightGroupFault(w->foundationKind()), "") << form;
  }
  // Enough of each kind complete, with a moment among them, for the checks
  // to mean something.
  for (int kind = 2; kind <= 5; ++kind) {
    EXPECT_GT(completed[static_cast<std::size_t>(kind)], kRandomCaps / 4 / 4) << "kind " << kind;
    EXPECT_GT(withMoment[static_cast<std::size_t>(kind)], 2) << "kind " << kind;
  }
}

// --------------------------------------------------------------- footings

// A footing as the engineer types it and the whole counts of its two
// groups after "Calculer".
struct FootingForm {
  const char* name;
  int kind = 0;
  std::int64_t fc28 = 25;
  std::vector<int> diameters = {};
  std::int64_t minSpacing = 10;
  std::int64_t typedSpacing = 0;
  testsupport::TypedJob job = {};
  std::array<const char*, 3> imposed = {"", "", ""};
  double count1 = 0, diameter1 = 0, count2 = 0, diameter2 = 0;
  std::vector<std::string> messages = {};
  bool tonnes = false;
};

void PrintTo(const FootingForm& f, std::ostream* os) { *os << f.name; }

class FootingCase : public AutomaticBars, public ::testing::WithParamInterface<FootingForm> {};

TEST_P(FootingCase, GroupsOfTwoBarsAtLeast) {
  const FootingForm& c = GetParam();
  useOptions(c.kind, c.fc28, c.diameters, c.minSpacing, c.typedSpacing, c.tonnes);
  testsupport::typeJob(*w, c.job);
  w->EditField18.setText(c.imposed[0]);
  w->EditField19.setText(c.imposed[1]);
  w->EditField20.setText(c.imposed[2]);
  ASSERT_TRUE(w->Lance_Calcul());
  EXPECT_EQ(errors, c.messages);
  EXPECT_EQ(wholeCount(1), c.count1);
  EXPECT_EQ(Module1().AI[1][2], c.diameter1);
  EXPECT_EQ(wholeCount(2), c.count2);
  EXPECT_EQ(Module1().AI[2][2], c.diameter2);
}

// An isolated footing under a light load, 10 m along A: 0.40 m across.
constexpr testsupport::TypedJob kLongFooting{
    .reference = "S1", .G = {"0.1", "", ""}, .Q = {"0.05", "", ""}, .a = "0.30", .b = "0.30", .feE = "400", .q = "0.2"};

INSTANTIATE_TEST_SUITE_P(Forms, FootingCase,
                         ::testing::Values(
                             // 3.71 m wide under a 0.30 m wall, loads in tonnes: 0.07 cm2 a metre
                             // along A, which one HA 6 carries, are 2 HA 6, 92 cm apart, one of
                             // them stopping short (E = 50 a metre); across, the 2.00 cm2 of the
                             // strip's floor are 4 HA 8.
                             FootingForm{.name = "strip_of_one_bar_a_metre",
                                         .kind = 1,
                                         .fc28 = 20,
                                         .diameters = {6, 8, 10, 12, 14, 16, 20},
                                         .minSpacing = 15,
                                         .job = {.reference = "F1",
                                                 .G = {"0.235", "", ""},
                                                 .Q = {"0.131", "", ""},
                                                 .a = "0.30",
                                                 .shaft = "0.82",
                                                 .feE = "400",
                                                 .q = "0.2"},
                                         .imposed = {"3.71", "1", ""},
                                         .count1 = 2,
                                         .diameter1 = 6,
                                         .count2 = 4,
                                         .diameter2 = 8,
                                         .tonnes = true},
                             // 10 m along A, 0.40 m across: 2 HA 12 along it, one of them
                             // stopping short, not a single bar 9.92 m long.
                             FootingForm{.name = "isolated_ten_metres_long",
                                         .diameters = {12},
                                         .job = kLongFooting,
                                         .imposed = {"10", "", ""},
                                         .count1 = 2,
                                         .diameter1 = 12,
                                         .count2 = 2,
                                         .diameter2 = 12,
                                         .tonnes = true},
                             // Under a typed 60 cm, 0.40 - 0.08 m across takes one bar: no
                             // group, and the bars are for the engineer to choose (message 8).
                             FootingForm{.name = "typed_spacing_wider_than_the_footing",
                                         .typedSpacing = 60,
                                         .job = kLongFooting,
                                         .imposed = {"10", "", ""},
                                         .messages = {kNoBarChosen},
                                         .tonnes = true}),
                         [](const ::testing::TestParamInfo<FootingForm>& i) { return std::string(i.param.name); });

// Random footings, isolated and strip, under free and typed spacing: every
// run that completes with bars chosen lays two bars at least in each group.
constexpr int kRandomFootings = 2000;

TEST_F(AutomaticBars, EveryCompletedFootingGroupHasTwoBars) {
  std::mt19937_64 rng(7502);
  std::uniform_real_distribution<double> u(0, 1);
  auto number = [&](double lo, double hi) { return rtoa(lo + (hi - lo) * u(rng), 2); };
  int completed = 0, typed = 0, staggered = 0;
  for (int n = 0; n < kRandomFootings; ++n) {
    testsupport::resetProgramState();
    testsupport::useStandardOptions(u(rng) < 0.5 ? 20 : 25);
    w = &tervane();
    recordErrors();
    const int kind = n % 2;
    Module1State& m = Module1();
    m.Espact_libre = u(rng) < 0.6;
    m.Stmi = 8 + static_cast<std::int64_t>(rng() % 12);
    m.Espact_utilisateur = 10 + static_cast<std::int64_t>(rng() % 40);
    if (u(rng) < 0.4)
      for (int k = 1; k <= 13; ++k)
        if (u(rng) < 0.4) m.AD[static_cast<std::size_t>(k)] = 0;
    w->CheckBox1.setValue(u(rng) < 0.2);
    w->PopupMenu1.setListIndex(kind);
    w->PopupMenu2.setListIndex(static_cast<int>(rng() % 3));
    // Loads from a few kN to 1 MN, as many light ones as heavy.
    const double load = std::pow(10.0, -2.5 + 2.5 * u(rng));
    std::string G = rtoa(load, 3), Q = rtoa(load * u(rng), 3), a = number(0.2, 0.6);
    std::string b = kind == 1 ? "1" : number(0.2, 0.6), q = number(0.1, 0.5);
    std::string shaft = u(rng) < 0.3 ? number(0, 1.5) : "";
    testsupport::TypedJob job{.reference = "F", .G = {G.c_str(), "", ""}, .Q = {Q.c_str(), "", ""}};
    job.a = a.c_str();
    job.b = b.c_str();
    job.shaft = shaft.c_str();
    job.feE = u(rng) < 0.6 ? "400" : "500";
    job.q = q.c_str();
    testsupport::typeJob(*w, job);
    // Large and long footings among them, whose groups one bar may carry
    // and whose bars are staggered.
    std::array<std::string, 3> imposed{"", kind == 1 ? "1" : "", ""};
    if (u(rng) < 0.5) {
      imposed[0] = number(1, 10);
      if (kind == 0 && u(rng) < 0.7) imposed[1] = number(0.3, 6);
    }
    w->EditField18.setText(imposed[0]);
    w->EditField19.setText(imposed[1]);
    w->EditField20.setText(imposed[2]);
    const std::string form =
        "form " + std::to_string(n) + ", kind " + std::to_string(kind) + ": G " + G + " Q " + Q + ", column " + a +
        " x " + b + ", q " + q + ", imposed " + imposed[0] + " x " + imposed[1] +
        (m.Espact_libre ? ", free " + std::to_string(m.Stmi) : ", typed " + std::to_string(m.Espact_utilisateur));
    if (!w->Lance_Calcul() || !barsChosen()) continue;
    ++completed;
    typed += !m.Espact_libre;
    staggered += Module1().AI[3][1] > 0 || Module1().AI[4][1] > 0;
    EXPECT_GE(wholeCount(1), 2) << form;
    EXPECT_GE(wholeCount(2), 2) << form;
  }
  EXPECT_GT(completed, kRandomFootings / 2);
  EXPECT_GT(typed, kRandomFootings / 8);
  EXPECT_GT(staggered, kRandomFootings / 8);
}

}  // namespace
