// render_outputs: runs a form through "Calculer", "Dessiner" or "Note calcul"
// without a screen and writes the resulting document as a picture and as its
// drawing file, so that every output can be looked at.
//
// Usage:
//   render_outputs FORM[,FORM...] OUT [dessiner|note|calculer]
//
//   FORM  several forms separated by commas run one after the other in the
//         same program (each typed over the previous one's form), so that
//         a condensed sheet can collect several footings; the document of
//         the last one is written. Each is a text file of "key = value" lines (see forms/*.form; '#' starts a
//         comment). Keys: type (0 isolée, 1 filante, 2..5 sur 1..4 pieux),
//         rule (0 homothétique, 1 à débord constant, 2 économique),
//         crack (0..2), unit (MN or T), fc28, site, number, title,
//         reference, G Q Sn Wn Fa (up to three texts V M H, "-" leaves a
//         field empty), a, b, shaft, soil, fe, q, A, B, H (imposed sizes),
//         as, ff, count, shaftbox (0/1 "Massif avec fût"), condensed (0/1),
//         pyramidal (0/1), formed (0/1), manual (0/1 manual bar choice),
//         spacing (free, or a fixed spacing in cm), starters (count diameter
//         length height, as typed in "Attentes poteau"), hooked (0/1),
//         landscape (0/1: the shared page setup turned, from the first form).
//   OUT   the path prefix of what is written: OUT.png (every object of the
//         document drawn at zoom 2 into an off-screen picture of the page,
//         widened to the drawing where it goes past the page),
//         OUT.pldx (the drawing file as "Dessin à l'écran" writes it) and
//         OUT.pdf (the document printed as "Enregistrer en PDF..." prints
//         it, one page per sheet; pdftoppm turns it into pictures).
//   run   "dessiner" (default): "Calculer" then "Dessiner"; "note":
//         "Calculer" then "Note calcul"; "calculer": the calculation alone
//         (no document; the results are printed).
//
// A sheet is checked as it would print: each object that leaves the page or
// reaches the footer, each text crossed by a line or overlapping another,
// and on a one-footing sheet each label that runs past its leader's end,
// each bar line whose words crowd together and a steel mass that is not the
// sum of the schedule is printed as a "fault:" line, and the exit status is
// then 1.
//
// The manual reinforcement dialog is confirmed as it opens; the starter-bar
// dialog gets the "starters" and "hooked" values. Messages shown, beeps and
// the take-off entry line are printed on the standard output. Everything
// runs on the test back end, except that texts are measured with Qt's fonts
// as in the program; Qt's offscreen platform is used (set here when
// QT_QPA_PLATFORM is not set). "Helvetica" is drawn in the face fontconfig
// gives it (Nimbus Sans once fonts-urw-base35 is installed), or in DejaVu
// Sans with TERVANE_TEXT_FACE="DejaVu Sans" (support/text_face.hpp).
//
// Example, from the build folder:
//   tests/support/render_outputs/render_outputs
//       ../../tests/support/render_outputs/forms/isolated.form /tmp/isolated
//   (one command line; the forms folder holds a form of each kind)
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "platform/qt/qt_page_setup.hpp"
#include "platform/qt/qt_printing.hpp"
#include "support/output_dialogs.hpp"
#include "support/program_state.hpp"
#include "support/sheet_inspection.hpp"
#include "support/standard_job.hpp"
#include "support/text_face.hpp"
#include "takeoff/wmetre.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

constexpr double kZoom = 2;

// The test back end, except that pictures are Qt's: texts are measured in
// the fonts they are drawn with, as in the program.
class RenderBackend : public platform::HeadlessBackend {
 public:
  std::unique_ptr<platform::Picture> newPicture(int width, int height, int depth) override {
    return std::make_unique<platform::QtPicture>(width, height, depth);
  }
  // While set, the printer dialog is confirmed with Qt's PDF output into
  // this file, as the preview's "Enregistrer en PDF..." has it.
  std::optional<std::filesystem::path> pdf;
  std::unique_ptr<platform::PrintJob> printerDialog(platform::PageSetup& setup) override {
    if (!pdf) return HeadlessBackend::printerDialog(setup);
    std::unique_ptr<QPrinter> printer = platform::newPrinterFor(setup);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf->string()));
    printer->setPageLayout(platform::toQPageLayout(setup));
    return platform::startPrintJob(std::move(printer), setup);
  }
};

using Form = std::map<std::string, std::string>;

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool readForm(const std::filesystem::path& path, Form& form) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    form[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  return true;
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w == "-" ? "" : w);
  return out;
}

bool flag(const Form& f, const char* key) {
  auto it = f.find(key);
  return it != f.end() && it->second == "1";
}

// Types a text as the engineer would, in a field enabled for it.
void put(platform::EditField& field, const std::string& text) {
  field.setEnabled(true);
  field.type(text);
}

void fillForm(Tervane& w, const Form& f) {
  auto get = [&](const char* key) -> const std::string* {
    auto it = f.find(key);
    return it == f.end() ? nullptr : &it->second;
  };
  if (auto v = get("unit"); v && *v == "T") {
    OptionT().setChecked(true);
    OptionMN().setChecked(false);
    BAEL().MN = 100;
  }
  if (auto v = get("fc28")) BAEL().Fc28 = platform::truncToInt(platform::toDouble(*v));
  if (auto v = get("site")) Module1().Nom_chantier = *v;
  if (auto v = get("number")) Module1().Num_chantier = *v;
  if (auto v = get("title")) Module1().Int_chantier = *v;
  if (auto v = get("spacing"); v && *v != "free") {
    Module1().Espact_libre = false;
    Module1().Espact_utilisateur = platform::truncToInt(platform::toDouble(*v));
  }
  SemellePyra().setChecked(flag(f, "pyramidal"));
  SemelleRect().setChecked(!flag(f, "pyramidal"));
  SemelleCoffree().setChecked(flag(f, "formed"));
  SemelleNonCoffree().setChecked(!flag(f, "formed"));
  ChA_manuel().setChecked(flag(f, "manual"));
  ChA_auto().setChecked(!flag(f, "manual"));
  OptionEcran().setChecked(true);
  OptionImprimante().setChecked(false);
  if (auto v = get("type")) w.PopupMenu1.setListIndex(static_cast<int>(platform::toDouble(*v)));
  if (auto v = get("rule")) w.PopupMenu2.setListIndex(static_cast<int>(platform::toDouble(*v)));
  if (auto v = get("crack")) w.PopupMenu3.setListIndex(static_cast<int>(platform::toDouble(*v)));
  w.CheckBox2.setValue(flag(f, "shaftbox"));
  w.CheckBox1.setValue(flag(f, "condensed"));
  if (auto v = get("reference")) put(w.EditField1, *v);
  const std::pair<const char*, platform::ControlArray<platform::EditField>*> rows[] = {
      {"G", &w.EditG}, {"Q", &w.EditQ}, {"Sn", &w.EditSn}, {"Wn", &w.EditWn}, {"Fa", &w.EditFa}};
  for (const auto& [key, row] : rows)
    if (auto v = get(key)) {
      const auto texts = words(*v);
      for (std::size_t c = 0; c < texts.size() && c < 3; ++c) put((*row)(static_cast<int>(c)), texts[c]);
    }
  const std::pair<const char*, platform::EditField*> fields[] = {
      {"a", &w.EditField14}, {"b", &w.EditField15},  {"shaft", &w.EditField16}, {"soil", &w.EditField17},
      {"fe", &w.EditField2}, {"q", &w.EditField3},   {"A", &w.EditField18},     {"B", &w.EditField19},
      {"H", &w.EditField20}, {"as", &w.EditField21}, {"ff", &w.EditField22},    {"count", &w.EditField23}};
  for (const auto& [key, field] : fields)
    if (auto v = get(key)) put(*field, *v);
}

testsupport::StarterBars startersOf(const Form& f) {
  testsupport::StarterBars s;
  const auto typed = words(f.count("starters") ? f.at("starters") : std::string());
  std::string* fields[4] = {&s.count, &s.diameter, &s.length, &s.height};
  for (std::size_t k = 0; k < typed.size() && k < 4; ++k) *fields[k] = typed[k];
  s.hooked = flag(f, "hooked");
  return s;
}

void printResults(const Tervane& w) {
  const auto& m = Module1();
  std::cout << "completed: " << (w.lastCalculationCompleted() ? "yes" : "no") << "  Mi " << w.Mi << "\n"
            << "A " << w.Asem << "  B " << w.Bsem << "  H " << w.Hsem << "  e " << w.e << "\n"
            << "Aa " << m.A[1] << "  Ab " << m.A[2] << "  A3 " << m.A[3] << "\n";
  std::cout << "starters " << m.At[1] << " HA " << m.At[2] << ", " << m.At[3] << " m above, column " << m.At[4]
            << " m; frames " << w.Nb_cadres << " at " << w.Esp_cadres << " m, pins " << w.Nb_epingles << "\n"
            << "steel " << m.Pda << " kg, concrete " << m.Vb << " m3\n";
  for (int r = 0; r <= 4; ++r)
    std::cout << "AI(" << r << ") " << m.AI[r][1] << " HA " << m.AI[r][2] << " x " << m.AI[r][3] << "\n";
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: render_outputs FORM OUT [dessiner|note|calculer]\n";
    return 2;
  }
  const std::string run = argc > 3 ? argv[3] : "dessiner";
  if (run != "dessiner" && run != "note" && run != "calculer") {
    std::cerr << "unknown run '" << run << "'\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testsupport::chooseTextFace();
  QGuiApplication app(argc, argv);

  std::vector<Form> forms;
  {
    std::istringstream list(argv[1]);
    for (std::string path; std::getline(list, path, ',');) {
      Form form;
      if (!readForm(path, form)) {
        std::cerr << "cannot read " << path << "\n";
        return 2;
      }
      forms.push_back(form);
    }
  }
  if (forms.empty()) {
    std::cerr << "no form given\n";
    return 2;
  }
  auto backend = std::make_unique<RenderBackend>();
  RenderBackend& hb = *backend;
  platform::setBackend(std::move(backend));
  platform::setDecimalSeparator('.');
  testsupport::resetProgramState();
  testsupport::useStandardOptions();
  Init_Defauts_PLDRX();
  Module1().Nom_chantier = "Chantier";
  Module1().Num_chantier = "1";
  Module1().MyPSetup = hb.defaultPageSetup();
  Module1().MyPSetup.landscape = flag(forms.front(), "landscape");
  testsupport::startCondensedSchedules();
  Tervane& w = tervane();
  // The dialogs answered for a form keep reading its starters.
  std::vector<testsupport::StarterBars> starters;
  starters.reserve(forms.size());
  for (const Form& form : forms) {
    starters.push_back(startersOf(form));
    testsupport::answerOutputDialogs(
        hb, starters.back(), [](const std::string& message) { std::cout << "error: " << message << "\n"; },
        [] { std::cout << "the manual bar choice was refused as proposed\n"; });
    fillForm(w, form);

    w.PushButton1.push();
    if (run == "dessiner") w.PushButton2.push();
    if (run == "note") w.PushButton4.push();
  }
  printResults(w);
  for (const auto& box : hb.messageBoxes) std::cout << "message: " << box.message << "\n";
  if (hb.beeps > 0) std::cout << "beeps: " << hb.beeps << "\n";
  if (run == "dessiner")
    if (WMetre* metre = wMetreIfExists())
      std::cout << "take-off: " << metre->EditField1.text() << " | " << metre->EditField2.text() << " | "
                << metre->EditField3.text() << " kg | " << metre->EditField4.text() << " m3\n";

  int status = 0;
  if (run != "calculer") {
    if (!Module1().FDessin) {
      std::cout << "no document was composed\n";
      status = 1;
    } else {
      WDessin& d = *Module1().FDessin;
      const std::string out = argv[2];
      const std::filesystem::path parent = std::filesystem::path(out).parent_path();
      if (!parent.empty()) std::filesystem::create_directories(parent);
      // The picture covers the page, and the drawing where it goes past the
      // page (a condensed sheet wider than a portrait page), so that nothing
      // drawn goes unseen.
      double right = d.Largeur_Dessin_initiale, bottom = d.Hauteur_Dessin_initiale;
      for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
        right = std::max(right, Element(d.Liste_Objet, i)->Max_x + 10);
        bottom = std::max(bottom, Element(d.Liste_Objet, i)->Max_y + 10);
      }
      const int width = platform::truncToInt(std::min(right, 5000.0) * kZoom);
      const int height = platform::truncToInt(std::min(bottom, 5000.0) * kZoom);
      platform::QtPicture picture(width > 0 ? width : 1, height > 0 ? height : 1, 32);
      for (std::int64_t i = 1; i <= d.Dim_Liste; ++i)
        Element(d.Liste_Objet, i)->Dessine(picture.graphics(), 0, 0, kZoom);
      const std::string text = pldxText(d, Module1().MyPSetup.setupString(), false);
      if (!writeFile(out + ".png", picture.encodePNG()) || !writeFile(out + ".pldx", text)) {
        std::cerr << "cannot write " << out << ".png or .pldx\n";
        status = 2;
      }
      hb.pdf = out + ".pdf";
      d.Imprime_Dessin();
      hb.pdf.reset();
      std::cout << d.Dim_Liste << " objects on a page of " << d.Largeur_Dessin_initiale << " x "
                << d.Hauteur_Dessin_initiale << " points, drawn over " << right << " x " << bottom << " points: " << out
                << ".png, " << out << ".pldx, " << out << ".pdf\n";
      // A sheet holds on paper: inside its page above the footer, no text
      // crossed or covered; a one-footing sheet's bar lines read word by
      // word and its mass is the sum of its schedule.
      if (run == "dessiner") {
        const platform::PageSetup& page = Module1().MyPSetup;
        const std::vector<std::string> faults =
            flag(forms.back(), "condensed")
                ? testsupport::pageFaults(d, static_cast<double>(d.Largeur_Dessin_initiale),
                                          static_cast<double>(d.Hauteur_Dessin_initiale))
                : testsupport::sheetFaults(d, w.calculatedFoundation(), static_cast<double>(page.printableWidth()),
                                           static_cast<double>(page.printableHeight()));
        for (const std::string& fault : faults) {
          std::cout << "fault: " << fault << "\n";
          status = std::max(status, 1);
        }
      }
    }
  }
  testsupport::resetProgramState();
  platform::setBackend(nullptr);
  return status;
}
