// The program preferences file "SokraPref": 33 lines, one value per line,
// the position of a line giving its meaning. Read once at start-up, written
// once at quit.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "ui/dialog_common.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

constexpr int kLines = 33;
constexpr const char* kFileName = "SokraPref";

// Default concrete strength, load unit and pop-up selections.
constexpr std::int64_t kDefaultFc28 = 20;
constexpr std::int64_t kTonnes = 100;
constexpr std::int64_t kDefaultPopup[3] = {0, 0, 1};
// The diameter in mm that each slot of the available diameters stands for.
constexpr std::int64_t kSlotDiameters[14] = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};

void check(platform::MenuItem& item) { item.setChecked(true); }

platform::MenuItem& concreteItemFor(std::int64_t fc28) {
  switch (fc28) {
    case 20:
      return Beton20();
    case 25:
      return Beton25();
    case 30:
      return Beton30();
    default:
      return BetonAutre();
  }
}

// The first-start value of line n (1 to 33) as the file writes it: a file cut
// short gives these for the lines it lacks. Line 25 (hooked starter bars)
// has no first-start value and keeps the flag it has.
std::string defaultLine(int n) {
  static const char* const kDefaults[kLines] = {"20", "6", "8",     "10", "12", "14",  "16",  "",   "20",    "",  "",
                                                "",   "",  "",      "10", "10", "600", "100", "15", nullptr, "0", "0",
                                                "1",  "0", nullptr, "1",  "1",  "2",   "1",   "1",  "",      "",  "1"};
  if (n == 20) return rtoa(0.35, 2);
  if (n == 25) return Module1().Fl_Cros ? "1" : "0";
  return kDefaults[n - 1];
}

// The pop-up selections restored last, so that the form takes the shape
// of the restored foundation type; restoring them changes none of the
// options read before (the type's rules on the concrete strength and the
// footing shape run only when the engineer picks a type). The
// condensed-drawing box is set first from the restored flag, as the
// foundation-type rule reads it.
void restoreWindow(bool condensed, const std::int64_t (&popup)[3]) {
  Tervane& w = tervane();
  w.CheckBox1.setValue(condensed);
  Module1().Fl_Dessin_Cond = condensed;
  const platform::PopupMenu* menus[3] = {&w.PopupMenu1, &w.PopupMenu2, &w.PopupMenu3};
  int index[3];
  for (int i = 0; i < 3; ++i) {
    // A selection outside the pop-up's entries (a file edited by hand) takes
    // the default.
    const bool listed = popup[i] >= 0 && popup[i] < menus[i]->listCount();
    index[i] = static_cast<int>(listed ? popup[i] : kDefaultPopup[i]);
  }
  w.restoreSelections(index[0], index[1], index[2]);
}

}  // namespace

std::filesystem::path PreferencesFile() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder = platform::backend().folder(platform::Folder::Preferences);
  if (folder.empty() || !fs::is_directory(folder, ec)) {
    // No configuration folder yet: make it, as the platform expects it to
    // exist; when it cannot be made, the home folder takes its place.
    if (folder.empty() || !fs::create_directories(folder, ec) || !fs::is_directory(folder, ec))
      folder = platform::backend().folder(platform::Folder::Home);
  }
  return folder / kFileName;
}

void App1::Lit_Preferences() {
  const std::filesystem::path path = PreferencesFile();
  std::error_code ec;
  // Only a file that exists and opens is read; anything else (nothing, a
  // folder of that name, a file we may not open) starts on the defaults.
  const auto read = std::filesystem::is_regular_file(path, ec) ? platform::readTextLines(path) : std::nullopt;
  if (!read) {
    Init_Preferences();
  } else {
    std::vector<std::string> lines = *read;
    // Lines past the end of a file cut short take their first-start values;
    // an empty line that is there reads as 0.
    for (int n = static_cast<int>(lines.size()) + 1; n <= kLines; ++n) lines.push_back(defaultLine(n));
    // Each line is read as a typed number is; a line that holds none (text,
    // "1e400"), or a value out of the range the program stores for its line
    // (what its dialog takes), reads as the line's first-start value. An
    // empty line is the file's 0.
    std::size_t n = 0;
    auto number = [&](auto inRange) {
      const int line = static_cast<int>(++n);
      const std::optional<double> x = platform::readTypedNumber(lines[n - 1]);
      return x && inRange(*x) ? *x : platform::toDouble(defaultLine(line));
    };
    auto integer = [&](auto inRange) { return platform::truncToInt(number(inRange)); };
    auto flag = [&] { return integer(platform::withinIntegers) == 1; };
    Module1State& m = Module1();
    BAELState& b = BAEL();

    // A strength below 1 cannot be designed with: the default applies.
    b.Fc28 = integer(ui_dialogs::integerAtLeastOne);
    check(concreteItemFor(b.Fc28));
    // Each slot holds its own diameter or none.
    for (std::size_t slot = 1; slot <= 13; ++slot) {
      const double own = static_cast<double>(kSlotDiameters[slot]);
      m.AD[slot] = integer([own](double x) { return x == 0 || x == own; });
    }
    m.Stmi = integer(ui_dialogs::integerAtLeastOne);
    m.PrixA = integer(ui_dialogs::nonNegativeInteger);
    m.PrixB = integer(ui_dialogs::nonNegativeInteger);
    // Loads are divided by this factor: anything but tonnes means
    // meganewtons, as its check mark shows (a factor of 0 would divide every
    // load by zero).
    b.MN = integer(platform::withinIntegers) == kTonnes ? kTonnes : 1;
    check(b.MN == kTonnes ? OptionT() : OptionMN());
    m.Espact_utilisateur = integer(ui_dialogs::nonNegativeInteger);
    m.Coef_frot = number(ui_dialogs::nonNegative);
    m.Norme_Din = flag();
    const bool condensed = flag();
    m.Espact_libre = flag();
    m.Fl_Butee_sur_H = flag();
    m.Fl_Cros = flag();
    m.Espact_libre = flag();  // the later line carries the same flag and wins
    check(flag() ? ChA_auto() : ChA_manuel());
    check(flag() ? OptionImprimante() : OptionEcran());
    check(flag() ? SemelleCoffree() : SemelleNonCoffree());
    check(flag() ? SemelleRect() : SemellePyra());
    m.Fl_Dessin_Cond = condensed;
    std::int64_t popup[3];
    for (auto& p : popup) p = integer(platform::withinIntegers);
    restoreWindow(condensed, popup);
  }
  Module1().Nb_Sem_F = -1;
  Module1().Nb_Sem_I = -1;
}

void App1::Init_Preferences() {
  Module1State& m = Module1();
  BAEL().Fc28 = kDefaultFc28;
  const std::int64_t ad[13] = {6, 8, 10, 12, 14, 16, 0, 20, 0, 0, 0, 0, 0};
  for (int slot = 1; slot <= 13; ++slot) m.AD[static_cast<std::size_t>(slot)] = ad[slot - 1];
  m.Stmi = 10;
  m.PrixA = 10;
  m.PrixB = 600;
  BAEL().MN = kTonnes;
  m.Norme_Din = false;
  m.Fl_Dessin_Cond = false;
  m.Coef_frot = 0.35;
  m.Espact_libre = true;
  m.Espact_utilisateur = 15;
  m.Fl_Butee_sur_H = false;
  check(OptionT());
  check(Beton20());
  check(ChA_auto());
  check(OptionEcran());
  check(SemelleCoffree());
  check(SemelleRect());
  restoreWindow(false, kDefaultPopup);
}

std::string PreferencesText() {
  const Module1State& m = Module1();
  const BAELState& b = BAEL();
  std::vector<std::string> lines;
  auto whole = [&](double x) { lines.push_back(rtoa(x, 0)); };
  auto flag = [&](bool on) { lines.push_back(on ? "1" : "0"); };
  whole(static_cast<double>(b.Fc28));
  for (int slot = 1; slot <= 13; ++slot) whole(static_cast<double>(m.AD[static_cast<std::size_t>(slot)]));
  whole(static_cast<double>(m.Stmi));
  whole(static_cast<double>(m.PrixA));
  whole(static_cast<double>(m.PrixB));
  whole(static_cast<double>(b.MN));
  whole(static_cast<double>(m.Espact_utilisateur));
  // Two decimals when they hold the coefficient, every decimal it needs
  // otherwise, so that it reads back unchanged.
  lines.push_back(rtoaExact(m.Coef_frot, 2));
  flag(m.Norme_Din);
  flag(m.Fl_Dessin_Cond);
  flag(m.Espact_libre);
  flag(m.Fl_Butee_sur_H);
  flag(m.Fl_Cros);
  flag(m.Espact_libre);
  flag(ChA_auto().checked());
  // Exactly one line for the output, whatever the marks say, so that the
  // file always keeps its 33 lines.
  lines.push_back(OptionImprimante().checked() ? "1" : "2");
  flag(SemelleCoffree().checked());
  flag(SemelleRect().checked());
  whole(static_cast<double>(m.Sokra_PopupMenu_listIndex1));
  whole(static_cast<double>(m.Sokra_PopupMenu_listIndex2));
  whole(static_cast<double>(m.Sokra_PopupMenu_listIndex3));
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

// Written through a temporary file, so a failed write keeps the previous
// file; the failure is shown and the quit goes on.
void App1::Ecrit_Preferences() {
  std::string error;
  const std::filesystem::path path = PreferencesFile();
  if (platform::writeTextFileAtomic(path, PreferencesText(), &error)) return;
  platform::MessageBoxRequest box;
  box.title = "Préférences";
  box.message = "Les préférences n'ont pas pu être enregistrées.";
  box.explanation = path.string() + " : " + error;
  platform::backend().messageBox(box);
}
