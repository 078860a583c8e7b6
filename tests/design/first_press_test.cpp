// Forms at the edges of the design's searches: pile caps whose height
// search passes 10 m, "économique" footings whose rounds of design and
// economic height search take more than one round to settle, a message 8 of
// a round that is not the last, a soil stress typed as "1e400". Each gives
// its messages, completes or not, and a second "Calculer" on the form the
// first one leaves shows the same and says the same.
#include <algorithm>
#include <string>
#include <vector>

#include "calcul_fixture.hpp"

namespace {

const char* const kColumnStress = "Contrainte sous poteau sup\u00e9rieure \u00e0 1,3*Fc28/1,5 !!";
const char* const kCheckTheColumn =
    "V\u00e9rifiez les dimensions du poteaux ou augmentez la qualit\u00e9 du b\u00e9ton !";

struct FirstPressCase {
  const char* name;
  int kind = 0;  // row of the foundation-type pop-up
  int rule = 0;  // plan-shape rule
  int crackClass = 0;
  std::int64_t fc28 = 25;
  bool pyramidal = false;
  std::vector<int> diameters = {};  // available diameters, mm (empty: all)
  std::int64_t minSpacing = 10;
  testsupport::TypedJob job = {};
  std::vector<std::string> messages = {};  // numbered messages, in order
  std::vector<std::string> boxes = {};     // plain message boxes, in order
  int beeps = 0;                           // an error box beeps once, the column warning twice
  bool completed = true;
};

void PrintTo(const FirstPressCase& c, std::ostream* os) { *os << c.name; }

class FirstPress : public CalculationTest, public ::testing::WithParamInterface<FirstPressCase> {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    recordErrors();
  }
  void useOptions(const FirstPressCase& c) {
    testsupport::useStandardOptions(c.fc28);
    if (!c.diameters.empty()) {
      for (int k = 1; k <= 13; ++k) {
        const int d = Module1().AD[k];
        Module1().AD[k] = std::find(c.diameters.begin(), c.diameters.end(), d) != c.diameters.end() ? d : 0;
      }
    }
    Module1().Stmi = c.minSpacing;
    SemellePyra().setChecked(c.pyramidal);
    w->PopupMenu1.setListIndex(c.kind);
    w->PopupMenu2.setListIndex(c.rule);
    w->PopupMenu3.setListIndex(c.crackClass);
  }
  // What a press shows and says.
  struct Press {
    bool completed;
    std::string A, B, H, Aa, Ab, price;
    std::array<std::array<double, 5>, 5> AI;
    std::vector<std::string> messages, boxes;
    int beeps;
    bool operator==(const Press&) const = default;
    friend void PrintTo(const Press& p, std::ostream* os) {
      *os << (p.completed ? "completed " : "stopped ") << p.A << " x " << p.B << " x " << p.H << ", Aa " << p.Aa
          << ", Ab " << p.Ab << ", price " << p.price << ", bars";
      for (int r = 0; r <= 4; ++r) *os << " " << p.AI[r][1] << "/" << p.AI[r][2];
      *os << ", " << p.messages.size() << " messages, " << p.boxes.size() << " boxes, " << p.beeps << " beeps";
    }
  };
  Press press() {
    errors.clear();
    hb->messageBoxes.clear();
    hb->beeps = 0;
    const bool completed = w->Lance_Calcul();
    std::vector<std::string> boxes;
    for (const auto& box : hb->messageBoxes) boxes.push_back(box.message);
    return Press{completed,
                 w->EditField18.text(),
                 w->EditField19.text(),
                 w->EditField20.text(),
                 w->StaticText18.text(),
                 w->StaticText20.text(),
                 w->StaticText21.text(),
                 Module1().AI,
                 errors,
                 boxes,
                 hb->beeps};
  }
};

TEST_P(FirstPress, IsFinal) {
  const FirstPressCase& c = GetParam();
  useOptions(c);
  testsupport::typeJob(*w, c.job);
  const Press first = press();
  EXPECT_EQ(first.completed, c.completed);
  EXPECT_EQ(first.messages, c.messages);
  EXPECT_EQ(first.boxes, c.boxes);
  EXPECT_EQ(first.beeps, c.beeps);
  EXPECT_EQ(w->PushButton2.enabled(), c.completed);
  EXPECT_EQ(w->PushButton4.enabled(), c.completed);
  if (!c.completed) {
    // Nothing priced, no size kept.
    EXPECT_EQ(first.price, "");
    EXPECT_EQ(w->Mi, 0);
  }
  const Press second = press();
  EXPECT_EQ(second, first);
}

// A pile cap: concrete of 25 MPa, FeE 400.
testsupport::TypedJob capJob(const char* G, const char* Q, const char* a, const char* b, const char* D, const char* e) {
  return testsupport::TypedJob{
      .reference = "P1", .G = {G, "", ""}, .Q = {Q, "", ""}, .a = a, .b = b, .shaft = D, .soil = e, .feE = "400"};
}

INSTANTIATE_TEST_SUITE_P(Forms, FirstPress,
                         ::testing::Values(
                             // Once 1.90 × .70 × 10.09 m, priced and drawn, with a pile strut at
                             // 15.26 MPa against 13.33.
                             FirstPressCase{.name = "two_piles_strut_beyond_its_limit",
                                            .kind = 3,
                                            .job = capJob("2.5", "", "0.6", "0.6", "0.4", "1.2"),
                                            .messages = {kImpossible},
                                            .beeps = 1,
                                            .completed = false},
                             // An ordinary column carrying 2.475 MN: 27.5 MPa under it, beyond
                             // 21.67, so no depth passes the summed strut check; the warnings on
                             // the column follow the message.
                             FirstPressCase{.name = "two_piles_column_030",
                                            .kind = 3,
                                            .job = capJob("1.5", "0.3", "0.3", "0.3", "0.5", "1.5"),
                                            .messages = {kImpossible},
                                            .boxes = {kColumnStress, kCheckTheColumn},
                                            .beeps = 3,
                                            .completed = false},
                             FirstPressCase{.name = "three_piles_column_030",
                                            .kind = 4,
                                            .job = capJob("1.5", "0.3", "0.3", "0.3", "0.5", "1.5"),
                                            .messages = {kImpossible},
                                            .boxes = {kColumnStress},
                                            .beeps = 3,
                                            .completed = false},
                             FirstPressCase{.name = "four_piles_column_030",
                                            .kind = 5,
                                            .job = capJob("1.5", "0.3", "0.3", "0.3", "0.5", "1.5"),
                                            .messages = {kImpossible},
                                            .boxes = {kColumnStress},
                                            .beeps = 3,
                                            .completed = false},
                             // Once a cap over 100 m deep that grew at every press.
                             FirstPressCase{.name = "two_piles_column_side_of_1_cm",
                                            .kind = 3,
                                            .job = capJob("1", "", "0.4", "0.01", "0.5", "1.5"),
                                            .messages = {kImpossible},
                                            .boxes = {kColumnStress, kCheckTheColumn},
                                            .beeps = 3,
                                            .completed = false},
                             // Once 7.94 × 7.50 × 1.96 m on the first press and 7.99 × 7.50 ×
                             // 1.98 m on the second: the height kept by the fifth round made the
                             // footing too heavy for its sides.
                             FirstPressCase{.name = "economic_rounds_settle",
                                            .rule = 2,
                                            .crackClass = 2,
                                            .fc28 = 20,
                                            .pyramidal = true,
                                            .job = {.G = {"2.62", "", ""},
                                                    .Q = {"0.47", "", ""},
                                                    .Wn = {"", "", "0.02"},
                                                    .a = "0.38",
                                                    .b = "0.68",
                                                    .feE = "400",
                                                    .q = "0.13"}},
                             // The bars chosen after an intermediate round's height found none
                             // for the eccentric design (message 8 and its beeps); the final
                             // round chooses them: nothing is said.
                             FirstPressCase{.name = "economic_no_bar_in_an_earlier_round",
                                            .rule = 2,
                                            .crackClass = 2,
                                            .fc28 = 20,
                                            .diameters = {6, 10, 12, 14, 22, 25},
                                            .minSpacing = 24,
                                            .job = {.G = {"2.13", "0.24", ""},
                                                    .Q = {"0.03", "", ""},
                                                    .a = "0.79",
                                                    .b = "0.21",
                                                    .feE = "400",
                                                    .q = "0.32"}},
                             // Read as infinite: once a footing designed on it.
                             FirstPressCase{
                                 .name = "infinite_soil_stress",
                                 .job = {.G = {"0.5", "", ""}, .a = "0.4", .b = "0.3", .feE = "400", .q = "1e400"},
                                 .messages = {kNoSoilStress},
                                 .beeps = 1,
                                 .completed = false}),
                         [](const ::testing::TestParamInfo<FirstPressCase>& i) { return std::string(i.param.name); });

}  // namespace
