#include "ui/dialog_choix_acier_manuel.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "design/bar_groups.hpp"
#include "design/cap_bars.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "ui/dialog_common.hpp"
#include "ui/tervane.hpp"

using namespace platform;

namespace {

FoundationKind foundationKind() { return tervane().foundationKind(); }

// The most bars a group takes; a count beyond it is a typing slip.
constexpr double kMaxCount = 100000;

// One control of the window, in creation order (also the tab order).
struct ControlSpec {
  char kind;  // 'L' label, 'E' text field, 'B' push button
  int number;
  int left, top, width, height;
  const char* text;
};

// Four bar groups with their tops at 6, 116, 223 and 330: title, required
// area 23 lower, count and diameter 52 lower, provided area 79 lower.
constexpr ControlSpec kControls[] = {
    {'L', 1, 13, 6, 142, 20, "Aciers parallèlles à a"},
    {'L', 2, 13, 29, 133, 20, "Section nécessaire :"},
    {'L', 3, 145, 29, 43, 20, ""},
    {'L', 4, 198, 29, 31, 20, "cm2"},
    {'L', 5, 13, 58, 60, 20, "Nombre ="},
    {'E', 1, 82, 57, 40, 22, ""},
    {'L', 6, 132, 58, 71, 20, "diamètre ="},
    {'E', 2, 206, 57, 40, 22, ""},
    {'E', 9, 308, 57, 40, 22, "1"},
    {'L', 7, 13, 85, 133, 20, "Mis en oeuvre :"},
    {'L', 8, 145, 85, 43, 20, ""},
    {'L', 9, 198, 85, 31, 20, "cm2"},
    {'L', 10, 13, 116, 201, 20, "Aciers parallèlles à b"},
    {'L', 11, 13, 139, 133, 20, "Section nécessaire :"},
    {'L', 12, 145, 139, 43, 20, ""},
    {'L', 13, 198, 139, 56, 20, "cm2"},
    {'L', 14, 13, 168, 60, 20, "Nombre ="},
    {'E', 3, 82, 167, 40, 22, ""},
    {'L', 15, 132, 168, 71, 20, "diamètre ="},
    {'E', 4, 206, 167, 40, 22, ""},
    {'L', 16, 13, 195, 133, 20, "Mis en oeuvre :"},
    {'L', 17, 145, 195, 43, 20, ""},
    {'L', 18, 198, 195, 56, 20, "cm2"},
    {'B', 1, 283, 108, 75, 20, "D'accord"},
    {'L', 19, 13, 223, 270, 20, "Cadres ou cerces horizontaux intermédiaires"},
    {'L', 20, 13, 246, 133, 20, "Section nécessaire :"},
    {'L', 21, 145, 246, 43, 20, ""},
    {'L', 22, 198, 246, 56, 20, "cm2/ml"},
    {'L', 23, 13, 275, 60, 20, "Nombre ="},
    {'E', 5, 82, 274, 40, 22, ""},
    {'L', 24, 132, 275, 71, 20, "diamètre ="},
    {'E', 6, 206, 274, 40, 22, ""},
    {'L', 25, 13, 302, 133, 20, "Mis en oeuvre :"},
    {'L', 26, 145, 302, 43, 20, ""},
    {'L', 27, 198, 302, 56, 20, "cm2"},
    {'L', 28, 13, 330, 270, 20, "Aciers verticaux : Cadres et épingles "},
    {'L', 29, 13, 353, 133, 20, "Section nécessaire :"},
    {'L', 30, 145, 353, 43, 20, ""},
    {'L', 31, 198, 353, 56, 20, "cm2/ml"},
    {'L', 32, 13, 382, 60, 20, "Nombre ="},
    {'E', 7, 82, 381, 40, 22, ""},
    {'L', 33, 132, 382, 71, 20, "diamètre ="},
    {'E', 8, 206, 381, 40, 22, ""},
    {'L', 34, 13, 409, 133, 20, "Mis en oeuvre :"},
    {'L', 35, 145, 409, 43, 20, ""},
    {'L', 36, 198, 409, 56, 20, "cm2/ml"},
    {'L', 37, 258, 275, 25, 20, ""},
    {'L', 38, 283, 275, 35, 20, ""},
    {'L', 39, 251, 58, 51, 20, "Nb lits ="},
};

// Steel area in cm2 of a count of bars of a diameter in mm, as the rule of
// the bar groups counts it (whole bars). NaN when a field holds no number.
double providedArea(const EditField& count, const EditField& diameter) {
  const std::optional<double> typedCount = readTypedNumber(count.text());
  const std::optional<double> typedDiameter = readTypedNumber(diameter.text());
  if (!typedCount || !typedDiameter) return std::nan("");
  return barsSection(*typedCount, *typedDiameter);
}

// An area as its label shows it: none while a field holds no number a bar
// can have (a typing slip shows no "INF" or "NaN").
std::string areaText(double area) { return std::isfinite(area) ? rtoa(area, 2) : std::string{}; }

// A count the dialog takes: a whole number of bars from 0 to kMaxCount.
bool manualCount(double n) { return ui_dialogs::wholeNonNegative(n) && n <= kMaxCount; }
constexpr ui_dialogs::Takes kManualCount{manualCount, "un nombre entier positif ou nul, 100\u00a0000 au plus"};
// The layers of a two-pile cap's bottom bars: at least one, or the bars
// would provide nothing.
bool manualLayers(double n) { return manualCount(n) && n >= 1; }
constexpr ui_dialogs::Takes kManualLayers{
    manualLayers, "un nombre entier sup\u00e9rieur ou \u00e9gal \u00e0 1, 100\u00a0000 au plus"};
// The frame of a two-pile cap's cross-section takes two vertical legs,
// and there are no more legs than bottom bars.
constexpr const char* kTwoLegs = "au moins 2 barres, pour les deux branches du cadre";
// The most decimals a shortfall is shown with.
constexpr int kMaxAreaDecimals = 10;

// The provided and required areas as a shortfall message gives them: with
// the labels' two decimals, or with as many more as it takes to tell the
// two apart (4.5239 against 4.5245, both shown 4.52).
std::pair<std::string, std::string> areaTexts(double provided, double required) {
  for (int decimals = 2;; ++decimals) {
    std::string p = rtoa(provided, decimals), r = rtoa(required, decimals);
    if (p != r || decimals == kMaxAreaDecimals) return {p, r};
  }
}

// The controls of a bar group that a shortfall message reads, by group
// number (1 to 4 from the top): its fields, its title, and the captions and
// units of its required and provided areas.
struct AreaLabels {
  int countField, diameterField, title, requiredCaption, requiredUnit, providedCaption, providedUnit;
};
constexpr AreaLabels kAreaLabels[5] = {
    {}, {1, 2, 1, 2, 4, 7, 9}, {3, 4, 10, 11, 13, 16, 18}, {5, 6, 19, 20, 22, 25, 27}, {7, 8, 28, 29, 31, 34, 36}};

// The title as shown, without the blank that ends some of them.
std::string groupTitle(const StaticText& title) {
  std::string s = title.text();
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

DialogChoixAcierManuel::DialogChoixAcierManuel() : Dialog("DialogChoixAcierManuel") {
  setKind(WindowKind::MovableModal);
  setTitle("Choix des aciers manuel");
  setSize(371, 441);
  setResizable(false);
  setCloseBox(false);
  int order = 0;
  for (const ControlSpec& s : kControls) {
    switch (s.kind) {
      case 'L': {
        auto& c = ui_dialogs::addControl<platform::StaticText>(*this, order, "StaticText" + std::to_string(s.number),
                                                               s.left, s.top, s.width, s.height);
        c.setText(s.text);
        staticTexts_[s.number] = &c;
        break;
      }
      case 'E': {
        auto& c = ui_dialogs::addControl<platform::EditField>(*this, order, "EditField" + std::to_string(s.number),
                                                              s.left, s.top, s.width, s.height);
        c.setText(s.text);
        editFields_[s.number] = &c;
        break;
      }
      default: {
        auto& c = ui_dialogs::addControl<platform::PushButton>(*this, order, "PushButton" + std::to_string(s.number),
                                                               s.left, s.top, s.width, s.height);
        c.setCaption(s.text);
        c.setDefault(true);
        pushButton1_ = &c;
        break;
      }
    }
  }
  // Groups 3 and 4 and the layer count are used by pile caps only; Open
  // enables what the foundation kind needs.
  for (int n : {5, 6, 7, 8, 9}) editFields_[n]->setEnabled(false);
  editFields_[9]->setVisible(false);
  staticTexts_[39]->setVisible(false);

  editFields_[1]->onTextChange = [this] { EditField1_TextChange(); };
  for (int n = 2; n <= 9; ++n) editFields_[n]->onTextChange = [this] { Calcul_Section(); };
  pushButton1_->onAction = [this] { PushButton1_Action(); };
}

platform::StaticText& DialogChoixAcierManuel::StaticText(int n) const {
  if (n < 1 || n > 39) throw std::out_of_range("DialogChoixAcierManuel: no StaticText" + std::to_string(n));
  return *staticTexts_[n];
}

platform::EditField& DialogChoixAcierManuel::EditField(int n) const {
  if (n < 1 || n > 9) throw std::out_of_range("DialogChoixAcierManuel: no EditField" + std::to_string(n));
  return *editFields_[n];
}

void DialogChoixAcierManuel::Event_Open() {
  const FoundationKind k = foundationKind();
  auto& m = Module1();
  auto& a = m.A;
  // The bars proposed are the calculation's, as the rule of the bar groups
  // reads them from its table.
  const BarGroups proposed = proposedBarGroups(k, m.AI, tervane().Nb_quadrillage);
  auto show = [](platform::EditField& f, double v) { f.setText(rtoa(v, 0)); };
  auto fillGroup = [&](int group) {
    const auto g = static_cast<std::size_t>(group);
    const AreaLabels& l = kAreaLabels[group];
    show(*editFields_[l.countField], proposed.count[g]);
    if (group == 1) editFields_[1]->setSelLength(255);
    show(*editFields_[l.diameterField], proposed.diameter[g]);
  };

  if (k == FoundationKind::ThreePiles || k == FoundationKind::FourPiles) {
    // Three or four piles. The automatic choice left counts over the whole
    // cap in rows 2 and 4; the dialog reads both fields per metre, so it
    // proposes the grid density that the choice settled.
    setSize(371, 329);
    staticTexts_[1]->setText("Cerces principales");
    staticTexts_[10]->setText("Quadrillages inf. et sup.");
    staticTexts_[13]->setText("cm2/ml");
    staticTexts_[18]->setText("cm2/ml");
    editFields_[5]->setEnabled(true);
    editFields_[6]->setEnabled(true);
    staticTexts_[3]->setText(rtoa(a[1], 2));
    staticTexts_[12]->setText(rtoa(a[2], 2));
    staticTexts_[21]->setText(rtoa(a[3], 2));
    for (int group : {1, 2, 3}) fillGroup(group);
  } else if (k == FoundationKind::TwoPiles) {
    setSize(371, 441);
    staticTexts_[1]->setText("Aciers inférieurs");
    staticTexts_[10]->setText("Aciers supérieurs");
    // Groups 3 and 4 exchange their titles: group 3 holds the vertical
    // frames and pins, group 4 the intermediate horizontal frames.
    const std::string kept = staticTexts_[28]->text();
    staticTexts_[28]->setText(staticTexts_[19]->text());
    staticTexts_[19]->setText(kept);
    staticTexts_[37]->setText("e = ");
    for (int n : {5, 6, 7, 8, 9}) editFields_[n]->setEnabled(true);
    staticTexts_[39]->setVisible(true);
    editFields_[9]->setVisible(true);
    staticTexts_[3]->setText(rtoa(a[1], 2));
    staticTexts_[12]->setText(rtoa(a[2], 2));
    staticTexts_[21]->setText(rtoa(a[3], 2));
    staticTexts_[30]->setText(rtoa(a[0], 2));
    for (int group : {1, 2, 3, 4}) fillGroup(group);
  } else if (k == FoundationKind::OnePile) {
    setSize(371, 329);
    staticTexts_[1]->setText("Aciers inférieurs");
    staticTexts_[10]->setText("Aciers supérieurs");
    editFields_[5]->setEnabled(true);
    editFields_[6]->setEnabled(true);
    staticTexts_[3]->setText(rtoa(a[1], 2));
    staticTexts_[12]->setText(rtoa(a[2], 2));
    staticTexts_[21]->setText(rtoa(a[3], 2));
    for (int group : {1, 2, 3}) fillGroup(group);
  } else {
    // Isolated or strip footing: each direction shows its whole count, the
    // bars that the choice set apart in rows 3 and 4 included.
    setSize(371, 221);
    staticTexts_[3]->setText(rtoa(a[1], 2));
    staticTexts_[12]->setText(rtoa(a[2], 2));
    for (int group : {1, 2}) fillGroup(group);
  }
  Calcul_Section();
}

void DialogChoixAcierManuel::Calcul_Section() {
  const std::optional<double> typedLayers = readTypedNumber(editFields_[9]->text());
  const double layers = typedLayers ? static_cast<double>(truncToInt(*typedLayers)) : std::nan("");
  const double area1 = providedArea(*editFields_[1], *editFields_[2]) * layers;
  staticTexts_[8]->setText(areaText(area1));
  const double area2 = providedArea(*editFields_[3], *editFields_[4]);
  staticTexts_[17]->setText(areaText(area2));
  const double area3 = providedArea(*editFields_[5], *editFields_[6]);
  staticTexts_[26]->setText(areaText(area3));
  if (foundationKind() == FoundationKind::TwoPiles) {
    // Spacing in cm at which the vertical legs give the required area per
    // metre; without a requirement there is no spacing to show.
    const double required = Module1().A[3];
    const double spacing = required == 0 ? 0 : area3 / required * 100;
    staticTexts_[38]->setText(required == 0 || !std::isfinite(spacing) ? std::string{} : rtoa(spacing, 0));
  }
  const double area4 = providedArea(*editFields_[7], *editFields_[8]);
  staticTexts_[35]->setText(areaText(area4));
}

void DialogChoixAcierManuel::EditField1_TextChange() {
  Calcul_Section();
  if (foundationKind() == FoundationKind::TwoPiles) {
    // The top bars and the vertical legs of a two-pile cap follow the bottom
    // bars per layer until the engineer overtypes them.
    const std::string count = editFields_[1]->text();
    editFields_[3]->setText(count);
    editFields_[5]->setText(count);
  }
}

void DialogChoixAcierManuel::PushButton1_Action() {
  tervane().Nb_Lit = 1;
  auto& m = Module1();
  auto& ai = m.AI;
  const FoundationKind k = foundationKind();

  // Every field the kind uses holds a number it takes: whole counts in a
  // sane range, available diameters (none for a group without bars), and
  // a whole number of layers; the first that does not is named.
  std::vector<std::pair<int, int>> groups = {{1, 2}, {3, 4}};
  if (isPileCap(k)) groups.push_back({5, 6});
  if (k == FoundationKind::TwoPiles) groups.push_back({7, 8});
  // A field is named by its group's title and its caption.
  auto fieldName = [this](int n) {
    static constexpr int kTitle[10] = {0, 1, 1, 10, 10, 19, 19, 28, 28, 1};
    static constexpr int kCaption[10] = {0, 5, 6, 14, 15, 23, 24, 32, 33, 39};
    return groupTitle(*staticTexts_[kTitle[n]]) + ", " + ui_dialogs::captionName(*staticTexts_[kCaption[n]]);
  };
  double typed[10] = {};
  auto read = [&](int n, const ui_dialogs::Takes& takes) {
    const auto x = ui_dialogs::readFields({{editFields_[n], fieldName(n), takes}});
    if (x) typed[n] = x->front();
    return x.has_value();
  };
  for (auto [countField, diameterField] : groups) {
    if (!read(countField, kManualCount)) return;
    if (!read(diameterField, typed[countField] == 0 ? ui_dialogs::kDiameterOrNone : ui_dialogs::kAvailableDiameter))
      return;
  }
  if (k == FoundationKind::TwoPiles && !read(9, kManualLayers)) return;
  auto number = [&](int n) { return typed[n]; };
  auto count = [&](int n) { return typed[n]; };

  // The choice keeps the rule of the bar groups, as every proposal of the
  // automatic choice does; the first fault is refused with a message that
  // names it.
  BarGroups chosen;
  for (int group = 1; group <= 4; ++group) {
    chosen.count[static_cast<std::size_t>(group)] = typed[kAreaLabels[group].countField];
    chosen.diameter[static_cast<std::size_t>(group)] = typed[kAreaLabels[group].diameterField];
  }
  // Only a two-pile cap has layers; the field holds 1 for the others.
  chosen.layers = k == FoundationKind::TwoPiles ? number(9) : 1;
  const BarGroupCheck check = checkBarGroups(k, chosen, m.A);
  const AreaLabels& l = kAreaLabels[check.group];
  switch (check.fault) {
    case BarGroupFault::None:
      break;
    case BarGroupFault::NoBars: {
      // A group that the sheet shows without a bar count or a diameter
      // would print as a blank row: the beep and a message naming it.
      backend().beep();
      MessageBoxRequest box;
      box.message = groupTitle(*staticTexts_[l.title]) + " : il faut un nombre de barres et un diam\u00e8tre !";
      backend().messageBox(box);
      return;
    }
    case BarGroupFault::ShortSection: {
      // Named with the area its bars provide and the area it needs (both
      // unrounded: a choice that covers its area is not refused because
      // the label shows it rounded to 3.14); its count is selected.
      const auto [providedText, requiredText] = areaTexts(check.provided, check.required);
      ui_dialogs::refuseField(*editFields_[l.countField],
                              groupTitle(*staticTexts_[l.title]) + " : section insuffisante\r" +
                                  staticTexts_[l.providedCaption]->text() + " " + providedText + " " +
                                  staticTexts_[l.providedUnit]->text() + "\r" +
                                  staticTexts_[l.requiredCaption]->text() + " " + requiredText + " " +
                                  staticTexts_[l.requiredUnit]->text());
      return;
    }
    case BarGroupFault::MoreLegsThanBottomBars: {
      const std::string n = rtoa(number(1), 0);
      ui_dialogs::refuseField(
          *editFields_[5],
          incorrectValueMessage(fieldName(5), "au plus " + n + " barres : les aciers verticaux sont li\u00e9s aux " +
                                                  n + " aciers inf\u00e9rieurs d'un lit"));
      return;
    }
    case BarGroupFault::TooFewLegs:
      // Fewer than two would leave a negative number of pins; the field
      // that holds too few is named.
      ui_dialogs::refuseField(*editFields_[l.countField], incorrectValueMessage(fieldName(l.countField), kTwoLegs));
      return;
  }

  if (k == FoundationKind::OnePile) {
    ai[1][1] = count(1);
    ai[1][2] = number(2);
    ai[2][1] = count(3);
    ai[2][2] = number(4);
    ai[3][1] = count(5);
    ai[3][2] = number(6);
  } else if (k == FoundationKind::TwoPiles) {
    ai[1][1] = count(1);
    ai[1][2] = number(2);
    ai[2][1] = count(3);
    ai[2][2] = number(4);
    ai[3][1] = 1;
    ai[3][2] = number(6);
    ai[4][1] = count(5) - 2;
    ai[4][2] = number(6);
    ai[0][1] = count(7);
    ai[0][2] = number(8);
    tervane().Nb_Lit = truncToInt(number(9));
  } else if (k == FoundationKind::ThreePiles || k == FoundationKind::FourPiles) {
    Tervane& t = tervane();
    const bool three = k == FoundationKind::ThreePiles;
    const double x = three ? t.C2_3_pieux : t.Asem;
    const double y = three ? t.C3_3_pieux : t.Bsem;
    t.Nb_quadrillage = truncToInt(number(3));
    ai[1][1] = count(1);
    ai[1][2] = number(2);
    // Bars at nq per metre across x and y metres, one at each end; row 3
    // holds both directions and row 2 four fewer.
    ai[2][1] = gridBarCount(static_cast<double>(t.Nb_quadrillage), x, y);
    ai[3][1] = ai[2][1] + 4;
    ai[2][2] = number(4);
    ai[3][2] = ai[2][2];
    ai[4][1] = count(5);
    ai[4][2] = number(6);
  } else {
    // A footing keeps the engineer's count whole in rows 1 and 2: the bar
    // lengths are worked out afterwards from those rows alone, which sets
    // bars apart again by their own rule.
    ai[1][1] = count(1);
    if (ai[3][1] > 0) ai[3][1] = 0;
    ai[1][2] = number(2);
    ai[2][1] = count(3);
    if (ai[4][1] > 0) ai[4][1] = 0;
    ai[2][2] = number(4);
  }
  hide();
}

namespace {
ui_dialogs::SingleDialog<DialogChoixAcierManuel> manuelInstance;
}

DialogChoixAcierManuel& dialogChoixAcierManuel() { return manuelInstance.get(); }
void resetDialogChoixAcierManuel() { manuelInstance.reset(); }

bool Tervane::Choix_Aciers_Manuel() {
  if (!ui_dialogs::showAndClose(&dialogChoixAcierManuel)) return false;
  if (!isPileCap(foundationKind())) CalLong();
  return true;
}
