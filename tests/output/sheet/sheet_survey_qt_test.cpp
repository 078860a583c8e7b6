// Random completed designs of every kind, calculated and drawn as the
// engineer gets them ("Calculer", then "Dessiner" with the manual choice
// confirmed and random starter bars), on portrait and landscape pages, with
// texts measured in Qt's fonts: every sheet keeps inside its page above the
// footer, no text is crossed or covered, and its mass is the sum of its
// schedule; and the same design drawn on a landscape page comes out at no
// smaller a scale than on a portrait one. The seed is fixed, so a failure
// reproduces; its message names the design. The survey runs in the face
// the set-up installs and again in DejaVu Sans (support/text_face.hpp).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_string.hpp"
#include "output/sheet/one_footing_sheet.hpp"
#include "output/sheet/sheet_check.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "support/output_dialogs.hpp"
#include "support/program_state.hpp"
#include "support/sheet_inspection.hpp"
#include "support/standard_job.hpp"
#include "support/text_face.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

// The test back end, with texts measured in Qt's fonts as the program
// measures them, or, while `face` is set, in the test back end's metrics of
// a face of the test's choosing.
class QtMeasuringBackend : public platform::HeadlessBackend {
 public:
  std::optional<platform::RecordingTextMetrics> face;
  std::unique_ptr<platform::Picture> newPicture(int width, int height, int depth) override {
    if (face) {
      textMetrics = *face;
      return HeadlessBackend::newPicture(width, height, depth);
    }
    return std::make_unique<platform::QtPicture>(width, height, depth);
  }
};

// Designs per kind: enough to meet the shapes each kind takes (deep and
// shallow, short and tall columns, odd starter counts, long labels).
constexpr int kDesignsPerKind = 250;

struct Random {
  std::mt19937 engine{4242};
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine); }
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }
  bool chance(double p) { return uniform(0, 1) < p; }
  std::string metres(double lo, double hi) { return rtoa(uniform(lo, hi), 2); }
};

// One random design: what is typed, what the starter dialog gets, the page.
struct Design {
  int kind = 0;
  std::vector<std::pair<platform::EditField*, std::string>> fields;
  testsupport::StarterBars starters;
  bool pyramidal = false, formed = false, landscape = false;
  // A cap's further choices: the plan-shape rule and crack class (-1: as the
  // window starts), "Massif avec fût", the concrete strength and a fixed
  // bar spacing in cm (0: as the standard options have them).
  int rule = -1, crack = -1;
  bool shaftBox = false;
  int fc28 = 0, spacing = 0;
  std::string text;  // what the design was, for a failure's message
};

Design randomDesign(Tervane& w, int kind, Random& r) {
  Design d;
  d.kind = kind;
  std::ostringstream t;
  auto put = [&](platform::EditField& field, const std::string& value, const char* name) {
    d.fields.emplace_back(&field, value);
    t << name << "=" << value << " ";
  };
  const bool cap = kind >= 2;
  put(w.EditField1, "S" + std::to_string(r.pick(1, 99)), "ref");
  if (!cap) {
    const bool strip = kind == 1;
    put(w.EditG(0), strip ? r.metres(0.05, 0.5) : r.metres(0.1, 2.5), "G");
    put(w.EditQ(0), strip ? r.metres(0, 0.2) : r.metres(0, 1), "Q");
    if (r.chance(0.2)) {
      put(w.EditWn(1), r.metres(0.01, 0.1), "Mw");
      put(w.EditWn(2), r.metres(0.005, 0.05), "Hw");
    }
    put(w.EditField14, r.metres(0.2, 0.6), "a");
    if (!strip) put(w.EditField15, r.metres(0.2, 0.6), "b");
    put(w.EditField3, r.metres(0.12, 0.4), "q");
    const double top = r.chance(0.5) ? 0 : -r.uniform(0, 0.5);
    put(w.EditField21, rtoa(top, 2), "as");
    put(w.EditField22, rtoa(top - r.uniform(0.4, 2.0), 2), "ff");
    put(w.EditField23, strip ? r.metres(2, 25) : std::to_string(r.pick(1, 6)), "count");
    d.pyramidal = r.chance(0.3);
    d.formed = r.chance(0.3);
  } else {
    put(w.EditG(0), r.metres(0.2, 1.2 * (kind - 1)), "G");
    put(w.EditQ(0), r.metres(0, 0.4 * (kind - 1)), "Q");
    put(w.EditField14, r.metres(0.3, 0.7), "a");
    put(w.EditField15, r.metres(0.3, 0.7), "b");
    const double pile = r.uniform(0.4, 0.9);
    put(w.EditField16, rtoa(pile, 2), "D");
    if (kind > 2) put(w.EditField17, rtoa(pile * r.uniform(2.5, 3.5), 2), "s");
    put(w.EditField3, r.chance(0.5) ? "0" : r.metres(0.1, 0.25), "slab");
    put(w.EditField23, "1", "count");
  }
  put(w.EditField2, r.chance(0.5) ? "400" : "500", "fe");
  static const int kDiameters[] = {8, 10, 12, 14, 16, 20, 25};
  d.starters.count = r.chance(0.1) ? "0" : std::to_string(r.pick(2, 12));
  d.starters.diameter = std::to_string(kDiameters[r.pick(0, 6)]);
  d.starters.length = r.metres(0.4, 1.2);
  d.starters.height = cap ? "" : (r.chance(0.2) ? "0" : r.metres(0.3, 4.5));
  d.starters.hooked = r.chance(0.3);
  d.landscape = r.chance(0.25);
  t << "starters=" << d.starters.count << "/" << d.starters.diameter << "/" << d.starters.length << "/"
    << d.starters.height << (d.starters.hooked ? " hooked" : "") << (d.pyramidal ? " pyramidal" : "")
    << (d.formed ? " formed" : "") << (d.landscape ? " landscape" : "");
  d.text = t.str();
  return d;
}

// A random pile cap typed in full, on the cap `randomDesign` draws: a
// plan-shape rule (the economical one makes long caps on one pile), a
// crack class, a concrete strength, "Massif avec fût", sometimes a fixed
// spacing, an accidental load, an imposed side or height, a typed top level
// (and excavation level) and a column height for the starters.
Design randomCap(Tervane& w, int kind, Random& r) {
  Design d = randomDesign(w, kind, r);
  std::ostringstream t;
  auto put = [&](platform::EditField& field, const std::string& value, const char* name) {
    d.fields.emplace_back(&field, value);
    t << " " << name << "=" << value;
  };
  d.rule = r.pick(0, 2);
  d.crack = r.pick(0, 2);
  static const int kStrengths[] = {20, 25, 30, 35, 40};
  d.fc28 = kStrengths[r.pick(0, 4)];
  d.shaftBox = r.chance(0.5);
  if (r.chance(0.3)) d.spacing = r.pick(8, 25);
  if (r.chance(0.3)) {
    put(w.EditFa(0), r.metres(0, 0.2), "Fa");
    put(w.EditFa(1), r.metres(0, 0.01), "Ma");
  }
  if (r.chance(0.2)) put(w.EditField18, r.metres(1, 4), "A");
  if (r.chance(0.1)) put(w.EditField20, r.metres(0.5, 1.5), "H");
  if (r.chance(0.7)) {
    const double top = -r.uniform(0, 1.5);
    put(w.EditField21, rtoa(top, 2), "as");
    if (r.chance(0.5)) put(w.EditField22, rtoa(top - r.uniform(0.5, 3), 2), "ff");
  }
  if (r.chance(0.5)) d.starters.height = r.metres(0.3, 4);
  t << " rule=" << d.rule << " crack=" << d.crack << " fc28=" << d.fc28 << (d.shaftBox ? " shaftbox" : "")
    << " spacing=" << (d.spacing > 0 ? std::to_string(d.spacing) : "free") << " column=" << d.starters.height;
  d.text += t.str();
  return d;
}

class SheetSurvey : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::drawsHelveticaInTheRunsFace());
    auto backend = std::make_unique<QtMeasuringBackend>();
    hb = backend.get();
    platform::setBackend(std::move(backend));
    platform::setDecimalSeparator('.');
  }
  void TearDown() override {
    testsupport::resetProgramState();
    platform::setBackend(nullptr);
  }

  // Calculates and draws the design, on the page it drew or on the one
  // asked for; false when no sheet came of it (a design that does not
  // complete, or a cap left without bars).
  bool draw(Random& r, int kind, Design& design, std::optional<bool> landscape = std::nullopt) {
    Tervane& w = start(kind);
    design = randomDesign(w, kind, r);
    if (landscape) design.landscape = *landscape;
    return drawDesign(design);
  }

  // The program from its start, the main window on the kind.
  Tervane& start(int kind) {
    testsupport::resetProgramState();
    testsupport::useStandardOptions();
    Init_Defauts_PLDRX();
    Module1().Nom_chantier = "Résidence des Tilleuls";
    Module1().Num_chantier = "2026-114";
    Tervane& w = tervane();
    w.PopupMenu1.setListIndex(kind);
    return w;
  }

  // Types the design into the started window, calculates and draws it.
  bool drawDesign(Design& design) {
    Tervane& w = tervane();
    platform::PageSetup page = hb->defaultPageSetup();
    page.landscape = design.landscape;
    Module1().MyPSetup = page;
    SemellePyra().setChecked(design.pyramidal);
    SemelleRect().setChecked(!design.pyramidal);
    SemelleCoffree().setChecked(design.formed);
    SemelleNonCoffree().setChecked(!design.formed);
    ChA_auto().setChecked(true);
    OptionEcran().setChecked(false);
    OptionImprimante().setChecked(false);
    if (design.rule >= 0) w.PopupMenu2.setListIndex(design.rule);
    if (design.crack >= 0) w.PopupMenu3.setListIndex(design.crack);
    if (design.shaftBox) w.CheckBox2.setValue(true);
    if (design.fc28 > 0) BAEL().Fc28 = design.fc28;
    if (design.spacing > 0) {
      Module1().Espact_libre = false;
      Module1().Espact_utilisateur = design.spacing;
    }
    testsupport::answerOutputDialogs(*hb, design.starters);
    for (auto& [field, value] : design.fields) {
      field->setEnabled(true);
      field->type(value);
    }
    w.PushButton1.push();
    if (!w.lastCalculationCompleted()) return false;
    Module1().FDessin.reset();
    w.PushButton2.push();
    return Module1().FDessin != nullptr;
  }

  QtMeasuringBackend* hb = nullptr;
};

// The faults of the sheet just drawn, one line each.
std::vector<std::string> faultsOfTheSheet() {
  const platform::PageSetup& page = Module1().MyPSetup;
  return testsupport::sheetFaults(*Module1().FDessin, tervane().calculatedFoundation(),
                                  static_cast<double>(page.printableWidth()),
                                  static_cast<double>(page.printableHeight()));
}

TEST_F(SheetSurvey, EverySheetHoldsOnPaper) {
  Random r;
  for (int kind = 0; kind <= 5; ++kind) {
    int drawn = 0;
    for (int n = 0; n < kDesignsPerKind; ++n) {
      Design design;
      if (!draw(r, kind, design)) continue;
      ++drawn;
      const std::vector<std::string> faults = faultsOfTheSheet();
      std::string message;
      for (const std::string& f : faults) message += "\n  " + f;
      EXPECT_TRUE(faults.empty()) << "kind " << kind << ": " << design.text << message;
    }
    EXPECT_GT(drawn, kDesignsPerKind / 2) << "kind " << kind << ": too few designs complete to judge";
  }
}

// Random pile caps on one to four piles typed in full (see `randomCap`),
// each drawn on a portrait page and again on a landscape one: every sheet
// holds on paper, its level text within the slab's top that it stands on,
// a cap's plan view clear of the piles and their label.
TEST_F(SheetSurvey, EveryCapSheetHoldsOnPaperOnEitherPage) {
  constexpr int kCapsPerKind = 200;
  Random r;
  r.engine.seed(2031);
  for (int kind = 2; kind <= 5; ++kind) {
    int drawn = 0;
    for (int n = 0; n < kCapsPerKind; ++n) {
      const Random before = r;
      for (const bool landscape : {false, true}) {
        r = before;  // the same cap on each page
        Tervane& w = start(kind);
        Design design = randomCap(w, kind, r);
        design.landscape = landscape;
        if (!drawDesign(design)) continue;
        ++drawn;
        const std::vector<std::string> faults = faultsOfTheSheet();
        std::string message;
        for (const std::string& f : faults) message += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << "kind " << kind << ": " << design.text << (landscape ? " landscape" : "")
                                    << message;
      }
    }
    EXPECT_GT(drawn, kCapsPerKind / 2) << "kind " << kind << ": too few caps complete to judge";
  }
}

// Faces "Helvetica" may resolve to, as the test back end's metrics (ascent,
// line height and the average advance of "1.86 x 1.28", in sizes): Nimbus
// Sans, and the wider DejaVu Sans.
const std::pair<const char*, platform::RecordingTextMetrics> kFaces[] = {
    {"Nimbus Sans", {0.95, 1.15, 0.45}},
    {"DejaVu Sans", {0.93, 1.16, 0.52}},
};

// An isolated footing barely wider than its column: the column's width text
// has too little room between the column and the heights' dimension to
// stand under the column's top, and stands over it, clear of the column's
// face and of its break line, on a column drawn cut and on one drawn whole;
// in Qt's face, whose sheet holds on paper, and in either face that
// "Helvetica" may be.
TEST_F(SheetSurvey, ColumnWidthTextOfAFootingBarelyWiderThanItsColumn) {
  for (const char* height : {"3.00", "0.60"})
    for (const std::optional<std::size_t> face :
         {std::optional<std::size_t>(), std::optional<std::size_t>(0), std::optional<std::size_t>(1)}) {
      SCOPED_TRACE(std::string("column height ") + height + ", " + (face ? kFaces[*face].first : "Qt's face"));
      hb->face.reset();
      if (face) hb->face = kFaces[*face].second;
      Tervane& w = start(0);
      w.PopupMenu2.setListIndex(1);  // "à débord constant"
      w.PopupMenu3.setListIndex(0);
      BAEL().Fc28 = 25;
      Design design;
      design.formed = true;
      design.starters = {"4", "12", "0.60", height};
      design.fields = {{&w.EditField1, "S1"},    {&w.EditField2, "500"},   {&w.EditField14, "1.86"},
                       {&w.EditField15, "1.28"}, {&w.EditField3, "1.243"}, {&w.EditG(0), "0.023"},
                       {&w.EditQ(0), "0.009"},   {&w.EditSn(0), "0.001"},  {&w.EditSn(1), "0.001"},
                       {&w.EditField23, "1"}};
      ASSERT_TRUE(drawDesign(design));
      const CalculatedFoundation f = tervane().calculatedFoundation();
      EXPECT_EQ(rtoa(f.Asem, 2) + " x " + rtoa(f.Bsem, 2) + " x " + rtoa(f.Hsem, 2), "1.96 x 1.38 x .20");
      // In a face of the test back end's, whose texts are all as wide for
      // their letters, only the column's text is judged.
      std::string message;
      for (const std::string& fault : faultsOfTheSheet())
        if (!face || fault.find("\"1.86 x 1.28\"") != std::string::npos) message += "\n  " + fault;
      EXPECT_TRUE(message.empty()) << message;
    }
}

// What of a portrait sheet a landscape page must find room for: the sections
// under the closing block without a cap's plan view, and that plan view.
struct PortraitSections {
  double closingBottom = 0;
  sheet::Box section, plan;
  bool hasPlan = false;
};

void widen(sheet::Box& b, const Objet_Dessin& o, bool& any) {
  const sheet::Box box{o.Min_x, o.Min_y, o.Max_x, o.Max_y};
  b = any ? sheet::united(b, box) : box;
  any = true;
}

// The closing block ends with the scale line (and a cap's concrete line);
// the footer is the last object. A cap's plan view is the run of outlines
// between the piles' label and the first line of the outline after it.
PortraitSections portraitSections(const WDessin& d) {
  PortraitSections out;
  std::size_t after = 0;
  for (std::size_t i = 1; i < d.Liste_Objet.size(); ++i)
    if (const auto* t = dynamic_cast<const Objet_String*>(d.Liste_Objet[i].get());
        t && (t->Texte.starts_with("Ech. coupe") || t->Texte.starts_with("Béton : Fc28"))) {
      out.closingBottom = std::max(out.closingBottom, t->Max_y);
      after = i + 1;
    }
  bool anySection = false, inPlan = false;
  for (std::size_t i = after; i + 1 < d.Liste_Objet.size(); ++i) {
    const Objet_Dessin& o = *d.Liste_Objet[i];
    if (dynamic_cast<const Objet_Line*>(&o)) inPlan = false;
    if (inPlan)
      widen(out.plan, o, out.hasPlan);
    else
      widen(out.section, o, anySection);
    if (const auto* t = dynamic_cast<const Objet_String*>(&o); t && t->Texte.starts_with("Pieu")) inPlan = true;
  }
  return out;
}

// Between the closing block and the sections, and above the footer, as the
// sheet keeps them; between a plan view standing beside its section and
// the section.
constexpr double kUnderClosing = 4;
constexpr double kBesideGap = 40;
// The sheet moves its sections by whole points, from where the texts of
// the face it draws with put them: up to a point of the room between the
// closing block and the footer may go unused.
constexpr double kWholePointMoves = 1;

// Whether the landscape page has room for the portrait sheet's sections
// laid out anew: the section under the closing block, a cap's plan view
// beside it. Both pages are measured in the face the sheets are drawn with.
bool landscapeHasRoom(const PortraitSections& p, const platform::PageSetup& landscape) {
  const double room = static_cast<double>(landscape.printableHeight()) - kFooterRoom - p.closingBottom - kUnderClosing -
                      kWholePointMoves;
  if (p.section.bottom - p.section.top > room) return false;
  if (!p.hasPlan) return true;
  return p.plan.bottom - p.plan.top <= room &&
         p.section.right + kBesideGap + (p.plan.right - p.plan.left) <= static_cast<double>(landscape.printableWidth());
}

// A landscape page is lower but wider than a portrait one: wherever it has
// the room for the sheet's drawing laid out anew (a cap's plan view beside
// the section rather than under it, the sections risen towards the closing
// block), the sheet is drawn no smaller on it. Caps on three and four piles,
// whose plan view took the height under the section, come out at the same
// scale as on portrait.
TEST_F(SheetSurvey, LandscapeSheetsAreNoSmallerThanPortraitOnes) {
  Random r;
  for (int kind = 0; kind <= 5; ++kind) {
    int compared = 0;
    for (int n = 0; n < kDesignsPerKind; ++n) {
      Random again = r;  // the same design a second time
      Design portrait, landscape;
      if (!draw(r, kind, portrait, false)) continue;
      const double portraitScale = tervane().ecc;
      const PortraitSections sections = portraitSections(*Module1().FDessin);
      ASSERT_TRUE(draw(again, kind, landscape, true)) << "kind " << kind << ": " << landscape.text;
      const platform::PageSetup& page = Module1().MyPSetup;
      const std::vector<std::string> faults = faultsOfTheSheet();
      std::string message;
      for (const std::string& f : faults) message += "\n  " + f;
      EXPECT_TRUE(faults.empty()) << "kind " << kind << ": " << landscape.text << message;
      if (!landscapeHasRoom(sections, page)) continue;
      ++compared;
      EXPECT_GE(tervane().ecc, portraitScale) << "kind " << kind << ": " << landscape.text;
    }
    EXPECT_GT(compared, kDesignsPerKind / 3) << "kind " << kind << ": too few designs to judge";
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testsupport::chooseTextFace();
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
