// The main window's calculation note: the note of real calculations (typed
// form, "Calculer", then the note written into the current document), its
// lines, their positions and their numbers, and every steel line of a table
// of forms checked against the values the note prints beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/objects/objet_string.hpp"
#include "platform/numbers.hpp"
#include "support/program_test.hpp"
#include "support/standard_job.hpp"
#include "support/tolerances.hpp"
#include "ui/dialog_fc28.hpp"
#include "ui/dialog_mh.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

// The anchor of a right-aligned text comes back from its measured box: only
// rounding separates it from the x it was placed at.
inline constexpr double kAnchorTolerance = 1e-9;

// Where and how a text of the note stands: x is the point the text was
// placed at (its left end, or its right end when right-aligned), y its
// baseline.
struct PlacedText {
  double x = 0;
  double y = 0;
  double size = 0;
  std::int64_t justification = 0;
  bool boldUnderlined = false;
};

class NoteTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    Init_Defauts_PLDRX();
    testsupport::useStandardOptions();
    w = &tervane();
    hb->alwaysModal("DialErreur", [this](platform::Window& box) {
      errors.push_back(static_cast<DialErreur&>(box).StaticText1().text());
      static_cast<DialErreur&>(box).PushButton1().push();
    });
  }

  // A new current document, as the note run makes it, then the note of the
  // foundation the window kept after its last completed calculation.
  void writeNote() {
    testsupport::newDocument();
    w->Note_Calcul();
  }

  // The texts of the document in writing order.
  static std::vector<const Objet_String*> texts() {
    std::vector<const Objet_String*> out;
    const WDessin& d = *Module1().FDessin;
    for (std::int64_t i = 1; i <= d.Dim_Liste; ++i)
      if (auto* s = dynamic_cast<const Objet_String*>(d.Liste_Objet[static_cast<std::size_t>(i)].get()))
        out.push_back(s);
    return out;
  }
  static PlacedText placed(const Objet_String& s) {
    const double left = s.LPoints[0].x, right = s.LPoints[1].x;
    const double x = s.Option2 == 2 ? right : s.Option2 == 1 ? (left + right) / 2 : left;
    return {x, s.LPoints[1].y, s.Ep_Trait, s.Option2, s.Option1 == 2 + 4};
  }
  // The first text, in writing order, that reads exactly `text`; none when
  // there is none.
  static std::optional<PlacedText> find(const std::string& text) {
    for (const Objet_String* s : texts())
      if (s->Texte == text) return placed(*s);
    return std::nullopt;
  }
  // The first text that starts with `prefix`, whole; empty when none.
  static std::string textStarting(const std::string& prefix) {
    for (const Objet_String* s : texts())
      if (s->Texte.starts_with(prefix)) return s->Texte;
    return {};
  }
  // The baseline of the text starting with `prefix`; -1 when none.
  static double lineOf(const std::string& prefix) {
    for (const Objet_String* s : texts())
      if (s->Texte.starts_with(prefix)) return s->LPoints[1].y;
    return -1;
  }
  // The results table: the size-9 texts.
  static std::vector<PlacedText> tableTexts() {
    std::vector<PlacedText> out;
    for (const Objet_String* s : texts())
      if (s->Ep_Trait == 9) out.push_back(placed(*s));
    return out;
  }

  Tervane* w = nullptr;
  std::vector<std::string> errors;
};

}  // namespace

namespace {

using testsupport::kAccumulatedTolerance;

// Footing "S1" with a wind moment and force that govern (combination 10).
testsupport::TypedJob windyFooting() {
  testsupport::TypedJob job = testsupport::kStandardFooting;
  job.Wn = {"", "0.3", "0.05"};
  return job;
}

class NoteRunTest : public NoteTest {
 protected:
  // Types the job, calculates, then writes the note.
  void calculateAndWrite(const testsupport::TypedJob& job, int kind = 0) {
    w->PopupMenu1.setListIndex(kind);
    testsupport::typeJob(*w, job);
    w->PushButton1.push();
    ASSERT_TRUE(errors.empty()) << errors.front();
    writeNote();
  }
  // The baselines of the results table's rows, and checks that each row
  // has its eight texts right-aligned at 60, 120, ... 480 in size 9.
  std::vector<double> tableRows() {
    std::vector<double> rows;
    const std::vector<PlacedText> table = tableTexts();
    for (std::size_t k = 0; k < table.size(); ++k) {
      EXPECT_NEAR(table[k].x, 60.0 * static_cast<double>(k % 8 + 1), kAnchorTolerance);
      EXPECT_EQ(table[k].justification, 2);
      if (k % 8 == 0) rows.push_back(table[k].y);
      EXPECT_EQ(table[k].y, rows.back());
    }
    EXPECT_EQ(table.size() % 8, 0u);
    return rows;
  }
  static std::vector<double> every12(double first, double last) {
    std::vector<double> out;
    for (double y = first; y <= last; y += 12) out.push_back(y);
    return out;
  }
};

TEST_F(NoteRunTest, CentredFootingWithoutWind) {
  w->PopupMenu3.setListIndex(1);
  calculateAndWrite(testsupport::kStandardFooting);
  ASSERT_EQ(w->Mi, 1);

  // Head lines and the advances after the materials and the sizes.
  EXPECT_EQ(lineOf("Chantier: "), 20);
  EXPECT_EQ(textStarting("Fc28"),
            "Fc28 (MPa) = 20     Fe (MPa) = 400     Fissuration : P     Sigma sol (MPa) =   " + w->EditField3.text());
  EXPECT_EQ(lineOf("Fc28"), 37);
  EXPECT_EQ(textStarting("Semelle n°"), "Semelle n° : S1");
  EXPECT_EQ(lineOf("Semelle n°"), 59);
  const std::optional<PlacedText> b = find("b poteau (m) = .30");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->x, 180);
  EXPECT_EQ(b->y, 76);
  EXPECT_EQ(textStarting("a poteau"), "a poteau (m) = .40");
  const std::optional<PlacedText> h = find("h semelle (m) = " + rtoa(w->Hsem, 2));
  ASSERT_TRUE(h);
  EXPECT_EQ(h->x, 340);
  EXPECT_EQ(h->y, 93);
  const std::optional<PlacedText> loadsHeading = find("Charges");
  ASSERT_TRUE(loadsHeading);
  EXPECT_EQ(loadsHeading->y, 113);

  // Load rows at 130 to 198: the name at 30, the values ending at 140,
  // 220 and 300.
  const char* names[] = {"G (MN) =", "Q (MN) =", "Sn (MN) =", "Wn (MN) =", "Fa (MN) ="};
  for (int i = 0; i < 5; ++i) {
    const std::optional<PlacedText> row = find(names[i]);
    ASSERT_TRUE(row) << names[i];
    EXPECT_EQ(row->x, 30);
    EXPECT_EQ(row->y, 130 + 17 * i);
  }
  const std::optional<PlacedText> g = find(".500");
  ASSERT_TRUE(g);
  EXPECT_NEAR(g->x, 140, kAnchorTolerance);
  EXPECT_EQ(g->y, 130);
  EXPECT_EQ(g->justification, 2);

  const std::optional<PlacedText> heading = find("Vérification (Combinaison 1 : 1,35G + 1,5Q)");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->y, 223);
  EXPECT_EQ(heading->size, 12);
  EXPECT_TRUE(heading->boldUnderlined);

  EXPECT_EQ(lineOf("Ne = "), 240);
  EXPECT_EQ(textStarting("e = "), "e = .000  ≤ a'/6");
  EXPECT_EQ(lineOf("e ≤ a/6 et e ≤ a'/24"), 308);
  EXPECT_EQ(textStarting("Aa = "), "Aa = N'*(a'-a)/8/d/Sig S = " + rtoa(Module1().A[1], 2) + " cm2");
  EXPECT_EQ(lineOf("Ab = "), 376);
  EXPECT_EQ(tableRows(), every12(405, 681));
  // The last row is combination 24's.
  EXPECT_EQ(tableTexts().back().y, 681);
  EXPECT_EQ(texts().back()->Texte, rtoa(Module1().TabResultat[24][8], 2));
  EXPECT_FALSE(find("W action variable de base, donc vérification avec 1,33q"));
}

TEST_F(NoteRunTest, WindLedCantileverFootingShiftsEverythingBelowBy17) {
  calculateAndWrite(windyFooting());
  ASSERT_EQ(w->Mi, 10);
  EXPECT_EQ(textStarting("Vérification"), "Vérification (Combinaison 10 : 1,35G + 1,8W + Q)");
  EXPECT_EQ(lineOf("Vérification"), 223);
  EXPECT_EQ(lineOf("W action variable de base, donc vérification avec 1,33q"), 240);
  EXPECT_EQ(lineOf("Ne = "), 257);
  EXPECT_EQ(lineOf("e > a/6 ou e > a'/24"), 325);
  EXPECT_EQ(textStarting("Soit Mu = "), "Soit Mu = " + rtoa(w->Mfu, 3));
  EXPECT_EQ(lineOf("Ab = "), 461);
  EXPECT_EQ(tableRows(), every12(490, 766));
}

TEST_F(NoteRunTest, StripFootingNamesTheWall) {
  calculateAndWrite(testsupport::kStandardFooting, 1);
  EXPECT_EQ(textStarting("a voile"), "a voile (m) = .40");
  EXPECT_EQ(find("b voile (m) = " + rtoa(w->Bp, 2))->x, 180);
  EXPECT_TRUE(find("G (MN/ml) ="));
  EXPECT_EQ(tableRows().size(), 24u);
}

struct CapCase {
  int kind;
  const char* pileLine;
  double lastLine;
};

void PrintTo(const CapCase& c, std::ostream* os) { *os << c.pileLine; }

class NoteCapTest : public NoteRunTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(NoteCapTest, PileLineHeadingAndSection) {
  const CapCase c = GetParam();
  testsupport::TypedJob job = testsupport::kStandardFooting;
  job.G = {"1", "", ""};
  job.a = "0.4";
  job.b = "0.4";
  job.shaft = "0.6";  // pile diameter
  job.soil = c.kind == 2 ? "" : "1.8";
  job.q = "";
  calculateAndWrite(job, c.kind);
  EXPECT_EQ(textStarting("Fc28"), "Fc28 (MPa) = 25     Fe (MPa) = 400     Fissuration : PP");
  EXPECT_EQ(textStarting("Semelle sur"), c.pileLine);
  EXPECT_EQ(lineOf("Semelle sur"), 76);
  EXPECT_EQ(lineOf("a poteau"), 93);
  EXPECT_EQ(lineOf("Charges"), 130);
  EXPECT_EQ(lineOf("Fa (MN) ="), 215);
  EXPECT_EQ(lineOf("Vérification ("), 240);
  EXPECT_EQ(lineOf("Ne = Nu + PP semelle = "), 257);
  EXPECT_EQ(texts().back()->LPoints[1].y, c.lastLine);
  EXPECT_TRUE(tableTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NoteCapTest,
    ::testing::Values(CapCase{2, "Semelle sur un pieu : Ø pieu = 600mm", 410},
                      CapCase{3, "Semelle sur 2 pieux : Ø pieux = 600mm - Entraxe pieux = 1.80m", 393},
                      CapCase{4, "Semelle sur 3 pieux : Ø pieux = 600mm - Entraxe pieux = 1.80m", 393},
                      CapCase{5, "Semelle sur 4 pieux : Ø pieux = 600mm - Entraxe pieux = 1.80m", 393}));

// A one-pile cap made taller for its hoops states the height they need,
// from which its height follows: on a 0.30 m pile the depth gives 0.32 m
// (0.9 × 0.30 + 0.05), and two hoops keep 10 cm apart from 0.39 m. A cap
// whose depth gives its height (the 0.60 m pile above) has no such line.
TEST_F(NoteRunTest, OnePileCapRaisedForItsHoopsSaysWhy) {
  calculateAndWrite({.reference = "P1", .G = {"0.30", "", ""}, .a = "0.30", .b = "0.30", .shaft = "0.30", .feE = "400"},
                    2);
  EXPECT_EQ(textStarting("0.9 x"), "0.9 x Ø pieu = .27 m");
  EXPECT_EQ(textStarting("H mini"), "H mini pour les cerces = .39 m");
  EXPECT_EQ(lineOf("H mini") + 17, lineOf("d'où H dé"));
  EXPECT_NE(textStarting("d'où H dé = .39 m"), "");
}

TEST_F(NoteRunTest, NoDocumentStopsTheNote) {
  Module1().FDessin.reset();
  EXPECT_THROW(w->Note_Calcul(), Error_Crash::NilObjectException);
}

}  // namespace

namespace {

// Footing S1: column 0.40 × 0.30, G 0.45 MN, FE 500, soil stress 0.3 MPa,
// cracking "préjudiciable".
constexpr testsupport::TypedJob kS1{
    .reference = "S1", .G = {"0.45", "", ""}, .a = "0.40", .b = "0.30", .feE = "500", .q = "0.3"};

// An input or an option changed after "Calculer", without calculating
// again, and what the note of that calculation states (a part of one of
// its texts).
struct LaterChange {
  const char* name;
  std::function<void(Tervane&, platform::HeadlessBackend&)> change;
  std::string stated;
  testsupport::TypedJob job = kS1;
};

void PrintTo(const LaterChange& c, std::ostream* os) { *os << c.name; }

class NoteOfItsCalculation : public NoteTest, public ::testing::WithParamInterface<LaterChange> {
 protected:
  // The texts of the note "Note calcul" composes, in writing order.
  std::vector<std::string> pressNote() {
    w->PushButton4.push();
    std::vector<std::string> out;
    for (const Objet_String* t : texts()) out.push_back(t->Texte);
    return out;
  }
  static bool states(const std::vector<std::string>& note, const std::string& part) {
    return std::any_of(note.begin(), note.end(), [&](const std::string& t) { return t.find(part) != t.npos; });
  }
};

// The note is the one of the calculation it goes with, word for word,
// whatever was changed on the form or in the options since.
TEST_P(NoteOfItsCalculation, StatesWhatTheCalculationRead) {
  const LaterChange& c = GetParam();
  Module1().Nom_chantier = "Les Tilleuls";
  Module1().Num_chantier = "114";
  Module1().Int_chantier = "Bâtiment B";
  w->PopupMenu3.setListIndex(1);
  testsupport::typeJob(*w, c.job);
  w->PushButton1.push();
  ASSERT_TRUE(w->lastCalculationCompleted());
  ASSERT_TRUE(errors.empty()) << errors.front();
  const std::vector<std::string> calculated = pressNote();
  ASSERT_TRUE(states(calculated, c.stated)) << c.stated;

  c.change(*w, *hb);
  const int beeps = hb->beeps;
  const std::vector<std::string> later = pressNote();
  EXPECT_EQ(hb->beeps, beeps);
  EXPECT_EQ(later, calculated);
  EXPECT_TRUE(states(later, c.stated)) << c.stated;
}

// The materials line of S1 as calculated: Fc28 25 (the standard options),
// FE 500, cracking P, the soil stress as the calculation wrote it back.
const std::string kS1Materials = "Fc28 (MPa) = 25     Fe (MPa) = 500     Fissuration : P     Sigma sol (MPa) =   .300";

// S1 under a horizontal permanent force, with neither passive earth
// pressure nor friction changed from the start-up options.
testsupport::TypedJob pushedS1() {
  testsupport::TypedJob job = kS1;
  job.G = {"0.45", "", "0.03"};
  return job;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, NoteOfItsCalculation,
    ::testing::Values(
        LaterChange{"crack_class", [](Tervane& w, auto&) { w.PopupMenu3.setListIndex(2); }, kS1Materials},
        LaterChange{"soil_stress", [](Tervane& w, auto&) { w.EditField3.type("0.25"); }, kS1Materials},
        LaterChange{"steel_grade", [](Tervane& w, auto&) { w.EditField2.type("400"); }, kS1Materials},
        LaterChange{"concrete_strength",
                    [](Tervane&, platform::HeadlessBackend& hb) {
                      hb.expectModal("DialogFc28", [](platform::Window& d) {
                        static_cast<DialogFc28&>(d).EditField1().type("30");
                        static_cast<DialogFc28&>(d).PushButton1().push();
                      });
                      showDialogFc28();
                    },
                    kS1Materials},
        LaterChange{"load_unit", [](Tervane&, auto&) { OptionT().choose(); }, "G (MN) ="},
        LaterChange{"load_typed", [](Tervane& w, auto&) { w.EditG(0).type("0.9"); }, ".450"},
        LaterChange{"column_side", [](Tervane& w, auto&) { w.EditField14.type("0.5"); }, "a poteau (m) = .40"},
        LaterChange{"soil_over_the_footing", [](Tervane& w, auto&) { w.EditField17.type("1"); }, kS1Materials},
        LaterChange{"reference", [](Tervane& w, auto&) { w.EditField1.type("S2"); }, "Semelle n° : S1"},
        LaterChange{"foundation_type", [](Tervane& w, auto&) { w.PopupMenu1.setListIndex(1); }, "a poteau (m) = .40"},
        LaterChange{"plan_shape_rule", [](Tervane& w, auto&) { w.PopupMenu2.setListIndex(1); }, kS1Materials},
        // A new job: another site, the form cleared.
        LaterChange{"new_job",
                    [](Tervane& w, auto&) {
                      Module1().Nom_chantier = "Autre chantier";
                      w.Efface();
                    },
                    "Chantier: Les Tilleuls     N° 114     Bâtiment B"},
        // Passive earth pressure taken against the horizontal force, and
        // another friction coefficient: the calculation took neither.
        LaterChange{"passive_earth_and_friction",
                    [](Tervane&, platform::HeadlessBackend& hb) {
                      hb.expectModal("DialogMH", [](platform::Window& d) {
                        static_cast<DialogMH&>(d).CheckBox1().setValue(true);
                        static_cast<DialogMH&>(d).EditField1().type(".6");
                        static_cast<DialogMH&>(d).PushButton1().push();
                      });
                      showDialogMH();
                    },
                    "     Me = Mu + Hu x H semelle = ", pushedS1()}),
    [](const ::testing::TestParamInfo<LaterChange>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The values a number printed by the note stands for: within half a unit
// of its last printed digit of what it prints.
struct Range {
  double lo = 0, hi = 0;
};

Range operator+(Range x, Range y) { return {x.lo + y.lo, x.hi + y.hi}; }
Range operator-(Range x, Range y) { return {x.lo - y.hi, x.hi - y.lo}; }
Range operator*(Range x, Range y) {
  const std::array<double, 4> p{x.lo * y.lo, x.lo * y.hi, x.hi * y.lo, x.hi * y.hi};
  return {*std::min_element(p.begin(), p.end()), *std::max_element(p.begin(), p.end())};
}
Range operator/(Range x, Range y) {
  if (y.lo <= 0 && y.hi >= 0) {
    ADD_FAILURE() << "a division by a printed value that may be 0";
    return {NAN, NAN};
  }
  return x * Range{1 / y.hi, 1 / y.lo};
}
Range magnitude(Range x) {
  if (x.lo >= 0) return x;
  if (x.hi <= 0) return {-x.hi, -x.lo};
  return {0, std::max(-x.lo, x.hi)};
}

// The number that ends `text` ("  .867", "316.21 MPa", ".79 m"), as printed;
// none when it ends in none.
std::optional<Range> lastNumber(const std::string& text) {
  std::size_t end = text.find_last_of("0123456789");
  if (end == std::string::npos) return std::nullopt;
  std::size_t start = end;
  while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.' ||
                       text[start - 1] == '-'))
    --start;
  const std::string number = text.substr(start, end - start + 1);
  const std::size_t point = number.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  const double value = std::stod(number), half = 0.5 * std::pow(10.0, -decimals);
  return Range{value - half, value + half};
}

std::vector<std::string> split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// The printed values a steel formula of the note reads, by the names the
// note gives them.
using Values = std::map<std::string, Range>;

// The value of a steel formula of the note ("N'*(a'-a)/8/d/Sig S/4",
// "Aa (bielles)*a'/4", "Abs(C-b)", "799/Fe") over printed values: what the
// printed values allow it to be.
class Formula {
 public:
  Formula(const std::string& text, const Values& values) : text_(text), values_(values) {}
  Range value() {
    const Range r = sum();
    if (at_ != text_.size()) ADD_FAILURE() << "cannot read \"" << text_ << "\" from " << text_.substr(at_);
    return r;
  }
  // Whether it reads a force (MN, shown in the load unit): the area is then
  // in m² and the force is to be divided by the unit's factor.
  bool readsForce() const { return readsForce_; }

 private:
  Range sum() {
    Range r = product();
    while (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
      const char op = text_[at_++];
      r = op == '+' ? r + product() : r - product();
    }
    return r;
  }
  Range product() {
    Range r = factor();
    while (at_ < text_.size() && (text_[at_] == '*' || text_[at_] == '/')) {
      const char op = text_[at_++];
      r = op == '*' ? r * factor() : r / factor();
    }
    return r;
  }
  Range factor() {
    if (text_.compare(at_, 4, "Abs(") == 0) {
      at_ += 3;
      return magnitude(factor());
    }
    if (at_ < text_.size() && text_[at_] == '(') {
      ++at_;
      const Range r = sum();
      if (at_ < text_.size() && text_[at_] == ')') ++at_;
      return r;
    }
    if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      std::size_t end = at_;
      while (end < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[end])) || text_[end] == '.')) ++end;
      const double constant = std::stod(text_.substr(at_, end - at_));
      at_ = end;
      return {constant, constant};
    }
    // The longest name printed that the formula reads here.
    const std::string* best = nullptr;
    for (const auto& [name, range] : values_)
      if (text_.compare(at_, name.size(), name) == 0 && (!best || name.size() > best->size())) best = &name;
    if (!best) {
      ADD_FAILURE() << "no printed value for \"" << text_.substr(at_) << "\" in \"" << text_ << "\"";
      at_ = text_.size();
      return {NAN, NAN};
    }
    at_ += best->size();
    if (*best == "N'" || *best == "Nu" || *best == "Ns" || *best == "T" || *best == "Ts") readsForce_ = true;
    return values_.at(*best);
  }

  std::string text_;
  const Values& values_;
  std::size_t at_ = 0;
  bool readsForce_ = false;
};

// Every steel line of a note checked against the formula it prints, applied
// to the values the note prints: the area printed lies within what the
// printed values allow the formula to give.
class NoteSteelTest : public NoteRunTest {
 protected:
  // The values a note prints that its steel formulas read, by the labels
  // the note gives them.
  static std::optional<std::string> valueName(const std::string& label) {
    static const std::map<std::string, std::string> names{{"Fe (MPa)", "Fe"},
                                                          {"a poteau (m)", "a"},
                                                          {"a voile (m)", "a"},
                                                          {"b poteau (m)", "b"},
                                                          {"b voile (m)", "b"},
                                                          {"a semelle (m)", "a'"},
                                                          {"b semelle (m)", "b'"},
                                                          {"Côté pieu carré équivalent", "C"},
                                                          {"Effort dans le tirant", "T"},
                                                          {"Effort de traction dans cerce", "T"},
                                                          {"Soit Mu", "Mu"},
                                                          {"N'", "N'"},
                                                          {"Nu", "Nu"},
                                                          {"Ns", "Ns"},
                                                          {"T", "T"},
                                                          {"Ts", "Ts"},
                                                          {"d", "d"},
                                                          {"Sig S", "Sig S"},
                                                          {"Sig s", "Sig s"},
                                                          {"Mu", "Mu"}};
    const auto it = names.find(label);
    if (it == names.end()) return std::nullopt;
    return it->second;
  }
  // The values of the pieces "label = ... = value" of a line (pieces stand
  // five spaces apart); a steel stress is checked against the formula it
  // prints.
  void readValues(const std::string& line, Values& values) {
    for (const std::string& piece : split(line, "     ")) {
      if (piece.find(" cm2") != std::string::npos) continue;
      const std::vector<std::string> parts = split(piece, " = ");
      if (parts.size() < 2) continue;
      const std::optional<std::string> name = valueName(parts[0]);
      const std::optional<Range> value = lastNumber(parts.back());
      if (!name || !value) continue;
      values[*name] = *value;
      if (*name == "Fe") fe_ = *value;
      if (*name == "Sig S") {
        // Fe / 1.15 over the cracking factor the piece names.
        const double factor = parts[1] == "Fe/1.15/1.1" ? 1.1 : parts[1] == "Fe/1.15/1.5" ? 1.5 : 1;
        EXPECT_TRUE(parts[1] == "Fe/1.15" || factor != 1) << piece;
        const double fe = (fe_.lo + fe_.hi) / 2;
        EXPECT_GE(fe / 1.15 / factor, value->lo - kAccumulatedTolerance) << piece;
        EXPECT_LE(fe / 1.15 / factor, value->hi + kAccumulatedTolerance) << piece;
      }
    }
  }
  // The steel pieces of a line: "<name> = [<taken> = ]<formula> = <area> cm2",
  // "<name> (en flexion) = <area> cm2".
  static std::vector<std::vector<std::string>> steelPieces(const std::string& line) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& piece : split(line, "     "))
      if (piece.ends_with(" cm2")) out.push_back(split(piece.substr(0, piece.size() - 4), " = "));
    return out;
  }
  // The printed table value of combination k, column j (1 to 8).
  Range tableValue(std::int64_t k, int j) {
    std::vector<std::string> table;
    for (const Objet_String* s : texts())
      if (s->Ep_Trait == 9) table.push_back(s->Texte);
    return lastNumber(table.at(static_cast<std::size_t>((k - 1) * 8 + (j - 1)))).value_or(Range{NAN, NAN});
  }

  // Checks every steel line of the note written last, whose foundation is
  // `kind`; the formulas met go into `formulas`, each after the kind's name.
  void checkSteelLines(const std::string& kindName) {
    const double mn = static_cast<double>(BAEL().MN);
    std::vector<std::string> lines;
    for (const Objet_String* s : texts())
      if (s->Ep_Trait == 12) lines.push_back(s->Texte);
    // The values every line may read: the head, the force, depth and stress
    // of the section, the areas of the steel lines.
    Values common;
    for (const std::string& line : lines) {
      if (line.starts_with("Combinaison ")) continue;
      if (line.find(" cm2") == std::string::npos) {
        readValues(line, common);
        continue;
      }
      if (line.starts_with("%")) continue;
      const std::vector<std::vector<std::string>> pieces = steelPieces(line);
      ASSERT_FALSE(pieces.empty()) << line;
      std::string name = pieces.front().front();
      if (name.ends_with(" (en flexion)")) name.resize(name.size() - 13);
      common[name] = lastNumber(pieces.front().back()).value();
    }

    Values combination;  // what a "Combinaison k : " line gives the line after it
    for (const std::string& line : lines) {
      if (line.starts_with("Combinaison ")) {
        combination.clear();
        readValues(line.substr(line.find(" : ") + 3), combination);
        continue;
      }
      if (line.starts_with("%") || line.find(" cm2") == std::string::npos) continue;
      Values values = common;
      for (const auto& [name, value] : combination) values[name] = value;
      combination.clear();
      readValues(line, values);
      const std::vector<std::vector<std::string>> pieces = steelPieces(line);
      // An area it names beside it is worked out first.
      for (const std::vector<std::string>& piece : pieces) values[piece.front()] = lastNumber(piece.back()).value();
      for (const std::vector<std::string>& parts : pieces) checkPiece(kindName, line, parts, values, mn);
    }
  }

  void checkPiece(const std::string& kindName, const std::string& line, const std::vector<std::string>& parts,
                  const Values& values, double mn) {
    const Range area = lastNumber(parts.back()).value();
    std::string shape = parts.front();
    for (std::size_t k = 1; k + 1 < parts.size(); ++k) {
      const std::size_t at = parts[k].find("combinaison ");
      shape += " = " + (at == std::string::npos ? parts[k] : parts[k].substr(0, at) + "combinaison k");
    }
    formulas.insert(kindName + ": " + shape);
    const std::string& formula = parts[parts.size() - 2];
    if (parts.size() == 2 || formula.ends_with(" (en flexion)")) {
      // A section design, printed without a formula: the moment it takes
      // is printed (on its own line in a footing's note).
      EXPECT_TRUE(values.count("Mu")) << line;
      return;
    }
    if (const std::size_t at = formula.find(" combinaison "); at != std::string::npos) {
      // An area of another combination, given by the results table.
      const auto k = static_cast<std::int64_t>(std::stod(formula.substr(at + 13)));
      const Range shown = tableValue(k, formula.starts_with("Aa") ? 7 : 8);
      EXPECT_TRUE(shown.lo <= area.hi && area.lo <= shown.hi) << line;
      return;
    }
    Formula f(formula, values);
    Range r = f.value();
    if (f.readsForce()) r = r * Range{10000 / mn, 10000 / mn};
    EXPECT_TRUE(r.lo <= area.hi + kAccumulatedTolerance && area.lo <= r.hi + kAccumulatedTolerance)
        << line << "\n  " << formula << " gives " << r.lo << " to " << r.hi;
  }

  std::set<std::string> formulas;  // the steel formulas met, after their kind
  Range fe_{NAN, NAN};             // the steel grade of the note read last
};

// A form typed and calculated, and the options it was calculated with.
struct SteelCase {
  const char* what;
  int kind, crack;
  testsupport::TypedJob job;
  bool tonnes = false;
  int rule = 0;           // 0 homothétique, 1 à débord constant, 2 économique
  std::int64_t fc28 = 0;  // 0: the standard job's
  bool pyramidal = false;
  std::int64_t spacing = 0;  // imposed bar spacing, cm; 0 free
  // A pile cap's moments and horizontal forces typed although the cap's
  // form rules close their columns: the design then reinforces the cap as
  // a footing under a moment, which the note shows as it is.
  bool capMoments = false;
};

TEST_F(NoteSteelTest, EveryPrintedSteelLineFollowsFromThePrintedValues) {
  testsupport::TypedJob eccentric = testsupport::kStandardFooting;
  eccentric.G = {"0.5", "0.005", ""};
  testsupport::TypedJob windy = windyFooting();
  testsupport::TypedJob tonnes = testsupport::kStandardFooting;
  tonnes.G = {"50", "", ""};
  tonnes.Q = {"20", "", ""};
  testsupport::TypedJob strip = testsupport::kStandardFooting;
  strip.b = "1";
  testsupport::TypedJob cap = testsupport::kStandardFooting;
  cap.G = {"1", "", ""};
  cap.a = "0.4";
  cap.b = "0.4";
  cap.shaft = "0.6";
  cap.soil = "1.8";
  cap.q = "";
  testsupport::TypedJob onePile = cap;
  onePile.soil = "";
  // A large pile under a small column: the overhangs need more than the
  // minimum.
  testsupport::TypedJob widePile = onePile;
  widePile.G = {"3", "", ""};
  widePile.a = "0.2";
  widePile.b = "0.2";
  widePile.shaft = "1.2";
  // The strip footing of the worked example: bending along the footing,
  // the distribution steel from the strut-and-tie area.
  const testsupport::TypedJob bentStrip{.reference = "F1",
                                        .G = {"0.278", "0.050", "0.017"},
                                        .Q = {"0.146", "0.016", "0.009"},
                                        .Sn = {"0.064", "0.007", "0.012"},
                                        .a = "0.41",
                                        .b = "1",
                                        .feE = "500",
                                        .q = "0.263"};
  // Footings found by their branches: a column long across B, whose Aa is a
  // quarter of Ab; a light strip whose Ab is the floor; a strip whose Ab is
  // raised to another combination's.
  testsupport::TypedJob longColumn = testsupport::kStandardFooting;
  longColumn.G = {"0.387", "", "-0.002"};
  longColumn.Q = {"", "", ""};
  longColumn.a = "0.75";
  longColumn.b = "0.98";
  longColumn.q = "0.105";
  longColumn.A = "1.44";
  const testsupport::TypedJob wideFooting{.G = {"0.443", "", ""},
                                          .Q = {"0.004", "", ""},
                                          .a = "0.50",
                                          .b = "0.67",
                                          .feE = "400",
                                          .q = "0.235",
                                          .A = "3.99"};
  const testsupport::TypedJob raisedFooting{.G = {"0.323", "", "-0.039"},
                                            .Q = {"0.102", "", ""},
                                            .Sn = {"0.143", "", ""},
                                            .Wn = {"", "-0.181", ""},
                                            .a = "0.31",
                                            .b = "0.82",
                                            .feE = "400",
                                            .q = "0.222"};
  testsupport::TypedJob lightStrip{
      .G = {"0.243", "", ""}, .Q = {"0.008", "", ""}, .a = "0.65", .b = "1", .feE = "500", .q = "0.299"};
  testsupport::TypedJob raisedStrip{.G = {"1.733", "", ""},
                                    .Q = {"0.281", "", ""},
                                    .Wn = {"", "", "0.029"},
                                    .a = "0.27",
                                    .b = "1",
                                    .feE = "500",
                                    .q = "0.333"};
  // Pile caps under a moment or a horizontal force: the footing's eccentric
  // design reinforces them (strut-and-tie over the cap's sides, or bending),
  // and the area of a combination's centred design may cover it.
  const testsupport::TypedJob bentOnePile{.G = {"0.337", "0.184", ""},
                                          .Q = {"0.149", "", ""},
                                          .a = "0.54",
                                          .b = "0.41",
                                          .shaft = "0.4",
                                          .feE = "500",
                                          .q = "0.25"};
  const testsupport::TypedJob pushedOnePile{.G = {"1.131", "0.052", ""},
                                            .Q = {"0.390", "", ""},
                                            .a = "0.35",
                                            .b = "0.44",
                                            .shaft = "0.4",
                                            .feE = "500",
                                            .q = "0.50"};
  const testsupport::TypedJob coveredOnePile{.G = {"0.161", "0.203", "0.004"},
                                             .Sn = {"0.112", "", ""},
                                             .Wn = {"", "-0.241", ""},
                                             .a = "0.58",
                                             .b = "0.52",
                                             .shaft = "0.5",
                                             .feE = "500",
                                             .q = "0.38",
                                             .B = "3.81"};
  const testsupport::TypedJob quarterCoveredOnePile{.G = {"0.226", "", ""},
                                                    .Q = {"0.074", "-0.079", ""},
                                                    .a = "0.40",
                                                    .b = "0.46",
                                                    .shaft = "0.5",
                                                    .feE = "500",
                                                    .q = "0.20"};
  const testsupport::TypedJob wideOnePile{.G = {"0.745", "0.231", ""},
                                          .Q = {"0.156", "", ""},
                                          .Sn = {"0.077", "", ""},
                                          .a = "0.43",
                                          .b = "0.40",
                                          .shaft = "0.8",
                                          .feE = "400",
                                          .q = "0.24",
                                          .B = "2.62"};
  const testsupport::TypedJob serviceOnePile{.G = {"1.736", "", ""},
                                             .Q = {"0.274", "", ""},
                                             .a = "0.31",
                                             .b = "0.57",
                                             .shaft = "0.8",
                                             .feE = "400",
                                             .q = "0.24",
                                             .B = "2.62"};
  const testsupport::TypedJob eccentricTwoPiles{.G = {"0.807", "-0.180", "0.037"},
                                                .Q = {"0.444", "0.025", ""},
                                                .Wn = {"", "", "0.034"},
                                                .a = "0.58",
                                                .b = "0.41",
                                                .shaft = "0.6",
                                                .soil = "1.59",
                                                .feE = "400",
                                                .q = "0.49"};
  const testsupport::TypedJob bentTwoPiles{.G = {"0.338", "-0.066", ""},
                                           .a = "0.58",
                                           .b = "0.54",
                                           .shaft = "0.5",
                                           .soil = "1.67",
                                           .feE = "500",
                                           .q = "0.35"};
  const testsupport::TypedJob coveredTwoPiles{.G = {"0.588", "-0.126", ""},
                                              .Q = {"", "0.048", ""},
                                              .Wn = {"", "0.073", "0.008"},
                                              .a = "0.48",
                                              .b = "0.57",
                                              .shaft = "0.6",
                                              .soil = "1.81",
                                              .feE = "400",
                                              .q = "0.46"};
  const testsupport::TypedJob serviceCoveredTwoPiles{.G = {"0.374", "0.073", ""},
                                                     .Sn = {"0.178", "", ""},
                                                     .Wn = {"", "-0.008", ""},
                                                     .a = "0.31",
                                                     .b = "0.32",
                                                     .shaft = "0.5",
                                                     .soil = "2.27",
                                                     .feE = "400",
                                                     .q = "0.48"};
  const testsupport::TypedJob eccentricFourPiles{.G = {"0.175", "0.143", "-0.041"},
                                                 .Q = {"0.111", "", ""},
                                                 .a = "0.34",
                                                 .b = "0.46",
                                                 .shaft = "0.8",
                                                 .soil = "2.08",
                                                 .feE = "500",
                                                 .q = "0.39",
                                                 .A = "2.46"};

  const SteelCase cases[] = {
      {"centred, no moment", 0, 0, testsupport::kStandardFooting},
      {"centred, cracking P", 0, 1, testsupport::kStandardFooting},
      {"centred, cracking TP, tonnes", 0, 2, tonnes, true},
      {"centred with a small moment", 0, 0, eccentric},
      {"cantilever", 0, 0, windy},
      {"cantilever, cracking P", 0, 1, windy},
      {"long column", 0, 0, longColumn, false, 2},
      {"wide footing", 0, 1, wideFooting, false, 1},
      {"footing raised by another combination", 0, 2, raisedFooting, false, 1, 0, true},
      {"strip", 1, 0, strip},
      {"strip with wind", 1, 0, windy},
      {"strip in bending", 1, 1, bentStrip, false, 2, 0, true, 20},
      {"light strip", 1, 2, lightStrip, false, 0, 0, true},
      {"strip raised by another combination", 1, 2, raisedStrip, false, 1, 0, true},
      {"one pile", 2, 0, onePile},
      {"one pile, cracking P", 2, 1, onePile},
      {"one large pile", 2, 0, widePile},
      {"one large pile, cracking TP", 2, 2, widePile},
      {"one pile in bending", 2, 1, bentOnePile, false, 0, 0, false, 0, true},
      {"one pile, eccentric", 2, 1, pushedOnePile, false, 0, 0, false, 0, true},
      {"one pile covered by another combination", 2, 0, coveredOnePile, false, 0, 0, false, 0, true},
      {"one pile, a quarter of bending covered", 2, 2, quarterCoveredOnePile, false, 0, 0, false, 0, true},
      {"one pile at service", 2, 1, serviceOnePile},
      {"one wide pile cap, eccentric", 2, 0, wideOnePile, false, 0, 0, false, 0, true},
      {"two piles", 3, 0, cap},
      {"two piles, cracking TP", 3, 2, cap},
      {"two piles, eccentric", 3, 0, eccentricTwoPiles, false, 0, 0, false, 0, true},
      {"two piles in bending", 3, 1, bentTwoPiles, false, 0, 0, false, 0, true},
      {"two piles covered by another combination", 3, 0, coveredTwoPiles, false, 0, 0, false, 0, true},
      {"two piles covered at service", 3, 1, serviceCoveredTwoPiles, false, 0, 0, false, 0, true},
      {"three piles", 4, 0, cap},
      {"four piles, cracking P", 5, 1, cap},
      {"four piles, eccentric", 5, 2, eccentricFourPiles, false, 0, 0, false, 0, true},
  };
  const char* kindNames[] = {"isolée", "filante", "1 pieu", "2 pieux", "3 pieux", "4 pieux"};
  for (const SteelCase& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::resetProgramState();
    Init_Defauts_PLDRX();
    testsupport::useStandardOptions();
    w = &tervane();
    if (c.tonnes) BAEL().MN = 100;
    SemellePyra().setChecked(c.pyramidal);
    SemelleRect().setChecked(!c.pyramidal);
    if (c.spacing != 0) {
      Module1().Espact_libre = false;
      Module1().Espact_utilisateur = c.spacing;
    }
    w->PopupMenu1.setListIndex(c.kind);
    if (c.fc28 != 0) BAEL().Fc28 = c.fc28;
    if (c.rule != 0) w->PopupMenu2.setListIndex(c.rule);
    w->PopupMenu3.setListIndex(c.crack);
    if (c.capMoments) w->Enable_M_H();
    testsupport::typeJob(*w, c.job);
    w->PushButton1.push();
    ASSERT_TRUE(w->lastCalculationCompleted());
    writeNote();
    checkSteelLines(kindNames[c.kind]);
  }
  // The branches met: in a footing's note the force alone and with its
  // eccentricity, the cantilever's bending, the quarters, the strip's share
  // of the printed Aa or of the strut-and-tie Aa that bending replaced, its
  // floor, an area of another combination; in a pile cap's, the pile's
  // formulas at ultimate and at service, its minimum, a cap reinforced as
  // a footing under a moment, the tie and the service tie, and an area of
  // another combination with the formula that gave it there.
  for (const char* formula : {
           "isolée: Aa = N'*(a'-a)/8/d/Sig S",
           "isolée: Ab = N'*(b'-b)/8/d/Sig S",
           "isolée: Aa (en flexion)",
           "isolée: Aa = Ab/4",
           "isolée: Ab = Aa/4",
           "isolée: Ab = Ab combinaison k",
           "filante: Ab = Aa*a'/4",
           "filante: Ab = Aa (bielles)*a'/4",
           "filante: Aa (bielles) = N'*(a'-a)/8/d/Sig S",
           "filante: Ab = 799/Fe",
           "filante: Ab = Ab combinaison k",
           "1 pieu: Asx = Nu*Abs(C-a)/8/d/Sig S",
           "1 pieu: Asx = Ns*Abs(C-a)/8/d/Sig s",
           "1 pieu: Asx = 4*a'",
           "1 pieu: Asy = Asx/4",
           "1 pieu: Asx (en flexion)",
           "1 pieu: Asx = N'*(a'-a)/8/d/Sig S",
           "1 pieu: Asy = N'*(b'-b)/8/d/Sig S",
           "1 pieu: Asy = Asx (en flexion)/4",
           "1 pieu: Asx = Asx combinaison k = 4*a'",
           "1 pieu: Asy = Asy combinaison k = N'*(b'-b)/8/d/Sig S",
           "1 pieu: Asy = Asy combinaison k = Asx (en flexion)/4",
           "2 pieux: Aciers de tirant = T/Sig S",
           "2 pieux: Aciers de tirant = Ts/Sig s",
           "2 pieux: Aciers de tirant = N'*(a'-a)/8/d/Sig S",
           "2 pieux: Aciers de tirant (en flexion)",
           "2 pieux: Aciers de tirant = aciers combinaison k = T/Sig S",
           "2 pieux: Aciers de tirant = aciers combinaison k = Ts/Sig s",
           "3 pieux: Aciers de tirant = T/Sig S",
           "4 pieux: Aciers de tirant = N'*(a'-a)/8/d/Sig S",
       })
    EXPECT_TRUE(formulas.count(formula)) << formula;
}

// The worked example: a strip footing whose main steel comes from bending
// keeps the distribution steel worked out from the strut-and-tie Aa, which
// the note names and prints beside it, so that 10.03 × 3.30 / 4 gives the
// 8.28 printed.
TEST_F(NoteSteelTest, StripInBendingPrintsTheAaItsDistributionSteelIsWorkedFrom) {
  SemellePyra().setChecked(true);
  SemelleRect().setChecked(false);
  Module1().Espact_libre = false;
  Module1().Espact_utilisateur = 20;
  // Typed on Fc28 25, which the rules of a footing on soil bring down to 20.
  w->PopupMenu1.setListIndex(1);
  w->PopupMenu2.setListIndex(2);
  w->PopupMenu3.setListIndex(1);
  testsupport::typeJob(*w, {.reference = "F1",
                            .G = {"0.278", "0.050", "0.017"},
                            .Q = {"0.146", "0.016", "0.009"},
                            .Sn = {"0.064", "0.007", "0.012"},
                            .a = "0.41",
                            .b = "1",
                            .feE = "500",
                            .q = "0.263"});
  w->PushButton1.push();
  ASSERT_TRUE(w->lastCalculationCompleted());
  writeNote();
  EXPECT_EQ(textStarting("Aa "), "Aa (en flexion) = 16.29 cm2");
  EXPECT_EQ(textStarting("N' = "), "N' = N*(1+3*e/a') =  .867     d = .79 m     Sig S = Fe/1.15/1.1 = 395.26 MPa");
  EXPECT_EQ(textStarting("Ab = "),
            "Ab = Aa (bielles)*a'/4 = 8.28 cm2     Aa (bielles) = N'*(a'-a)/8/d/Sig S = 10.03 cm2");
}

}  // namespace
