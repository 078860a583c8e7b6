#include "takeoff/wmetre.hpp"

#include <cmath>
#include <memory>

#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "takeoff/dmetre.hpp"
#include "takeoff/expressions.hpp"
#include "takeoff/printout.hpp"

namespace {

std::unique_ptr<WMetre>& instance() {
  static std::unique_ptr<WMetre> w;
  return w;
}

// Every control: Helvetica at the system's default size, its tab index, and
// its text.
template <class T>
T& make(platform::Window& w, const char* name, int left, int top, int width, int height, int tab) {
  T& c = w.add<T>(name, left, top, width, height);
  c.setTabIndex(tab);
  platform::TextStyle style;
  style.font = "Helvetica";
  c.setStyle(style);
  return c;
}

platform::StaticText& label(platform::Window& w, const char* name, int left, int top, int width, int height, int tab,
                            const char* text) {
  auto& l = make<platform::StaticText>(w, name, left, top, width, height, tab);
  l.setText(text);
  return l;
}

constexpr const char* kTitle = "Métré Aciers-Béton";

// The decimals of the steel mass and the concrete volume, in the entry line
// pre-filled after a drawing and in the rows: grams and litres.
constexpr int kDecimals = 3;

}  // namespace

WMetre::WMetre()
    : platform::Window("WMetre"),
      StaticText1(label(*this, "StaticText1", 65, 2, 30, 20, 0, "Nom")),
      EditField1(make<platform::EditField>(*this, "EditField1", 67, 222, 34, 22, 1)),
      EditField2(make<platform::EditField>(*this, "EditField2", 103, 222, 44, 22, 2)),
      EditField3(make<platform::EditField>(*this, "EditField3", 149, 222, 64, 22, 3)),
      EditField4(make<platform::EditField>(*this, "EditField4", 218, 222, 56, 22, 4)),
      PushButton1(make<platform::PushButton>(*this, "PushButton1", 4, 220, 58, 22, 5)),
      ListBox1(make<platform::ListBox>(*this, "ListBox1", 65, 20, 225, 200, 6)),
      StaticText16(label(*this, "StaticText16", 6, 175, 49, 20, 7, "Modifier")),
      StaticText17(label(*this, "StaticText17", 7, 192, 49, 20, 8, "Ajouter")),
      StaticText2(label(*this, "StaticText2", 102, 2, 29, 20, 9, "Nb")),
      StaticText3(label(*this, "StaticText3", 150, 2, 38, 20, 10, "Acier")),
      StaticText4(label(*this, "StaticText4", 218, 2, 38, 20, 11, "Béton")),
      StaticText5(label(*this, "StaticText5", 99, 246, 45, 20, 12, "Totaux :")),
      StaticText6(label(*this, "StaticText6", 144, 246, 69, 20, 13, "")),
      StaticText7(label(*this, "StaticText7", 213, 246, 62, 20, 14, "")),
      StaticText8(label(*this, "StaticText8", 99, 267, 45, 20, 15, "Ratio :")),
      StaticText9(label(*this, "StaticText9", 144, 267, 69, 20, 16, "")),
      StaticText10(label(*this, "StaticText10", 213, 267, 36, 20, 17, "kg/m3")) {
  setTitle(kTitle);
  setKind(platform::WindowKind::Floating);
  setSize(290, 300);
  setResizable(false);
  setCloseBox(false);
  setMinimizeBox(false);

  PushButton1.setCaption("Ajouter");
  PushButton1.setDefault(true);
  StaticText16.setVisible(false);
  StaticText17.setVisible(false);
  // The columns start at 65, 100, 145 and 215 across the window, each above
  // the field that feeds it and the total that sums it. The count column and
  // its field hold a strip footing's length with its decimals ("12,75");
  // the steel and concrete columns, their fields and totals are wide enough
  // for the whole value in the desktop's wider faces: a steel mass of
  // thousands of kg and a concrete volume of tens of m3, each with its three
  // decimals, totals of six figures before the decimals.
  ListBox1.setColumnCount(4);
  ListBox1.setColumnWidths({35, 45, 70, 60});

  PushButton1.onAction = [this] { PushButton1_Action(); };
  ListBox1.onMouseExit = [this] { ListBox1_MouseExit(); };
  ListBox1.onMouseEnter = [this] { ListBox1_MouseEnter(); };
  ListBox1.onDoubleClick = [this] { ListBox1_DoubleClick(); };
  ListBox1.onChange = [this] { ListBox1_Change(); };
}

void WMetre::Event_Open() {
  VBeton = 0;
  PAcier = 0;
  Fm = 0;
  Modif_en_cours = false;
  Est_Modifie = false;
}

// ------------------------------------------------------------------ the rows

// The entry line takes a count of footings or pile caps, or the length in
// metres of a strip footing, above 0, and finite steel and concrete values,
// each typed as a number or an expression. On the first field it does not
// take, a message names the field and says what it takes, the field is
// selected, and nothing changes: no row, and every field keeps what was
// typed.
std::optional<WMetre::EntryValues> WMetre::entriesTaken() {
  struct Entry {
    platform::EditField& field;
    const platform::StaticText& caption;
    bool count;
  };
  const Entry entries[] = {
      {EditField2, StaticText2, true}, {EditField3, StaticText3, false}, {EditField4, StaticText4, false}};
  EntryValues values;
  for (std::size_t k = 0; k < 3; ++k) {
    const Entry& e = entries[k];
    const std::optional<double> value = takeoff::takenValue(e.field.text());
    if (value && (!e.count || *value > 0)) {
      values[k] = *value;
      continue;
    }
    showErrorText(incorrectValueMessage(
        e.caption.text(), e.count
                              ? "un nombre sup\u00e9rieur \u00e0 0, ou un calcul avec + - * / et des parenth\u00e8ses"
                              : "un nombre, ou un calcul avec + - * / et des parenth\u00e8ses"));
    e.field.setSelLength(255);
    e.field.setFocus();
    return std::nullopt;
  }
  return values;
}

void WMetre::PushButton1_Action() {
  const std::optional<EntryValues> values = entriesTaken();
  if (!values) return;
  // What the row keeps, and the totals count: the count as typed, a strip
  // footing's length with its decimals; the steel as confirmed, with the
  // entry line's three decimals (grams) and any further ones typed; the
  // concrete to the litre, as the entry line shows it.
  EditField2.setText(takeoff::countText((*values)[0]));
  EditField3.setText(takeoff::confirmedText((*values)[1], kDecimals));
  EditField4.setText(rtoa((*values)[2], kDecimals));
  Ajoute_ligne();
  Calcul_Totaux();
  EditField1.setFocus();
}

void WMetre::Ajoute_ligne() {
  int row;
  if (Modif_en_cours) {
    row = static_cast<int>(Row_Modif);
    ListBox1.setCellItalic(row, 0, false);
    // Cleared before the deselection, whose selection change then finds
    // edit mode already ended.
    Modif_en_cours = false;
    ListBox1.setListIndex(-1);
    PushButton1.setCaption(StaticText17.text());
  } else {
    row = ListBox1.listCount();
    ListBox1.addRow({""});
  }
  ListBox1.setCell(row, 0, EditField1.text());
  ListBox1.setCell(row, 1, EditField2.text());
  ListBox1.setCell(row, 2, EditField3.text());
  ListBox1.setCell(row, 3, EditField4.text());
  EditField1.setText("");
  EditField2.setText("");
  EditField3.setText("");
  EditField4.setText("");
  Est_Modifie = true;
}

void WMetre::Calcul_Totaux() {
  PAcier = 0;
  VBeton = 0;
  const int n = ListBox1.listCount();
  for (int i = 0; i < n; ++i) {
    const double k = takeoff::readShownNumber(ListBox1.cell(i, 1));
    const double s = takeoff::readShownNumber(ListBox1.cell(i, 2));
    const double c = takeoff::readShownNumber(ListBox1.cell(i, 3));
    PAcier = k * s + PAcier;
    VBeton = k * c + VBeton;
  }
  StaticText6.setText(rtoa(PAcier, 2));
  StaticText7.setText(rtoa(VBeton, 2));
  // Steel per m3 of concrete: none while there is no concrete (an empty
  // list, rows without concrete), rather than "INF" or "NaN".
  StaticText9.setText(VBeton == 0 ? std::string() : rtoa(PAcier / VBeton, 2));
}

void WMetre::ListBox1_DoubleClick() {
  for (int i = 0; i < ListBox1.listCount(); ++i) {
    if (ListBox1.listIndex() != i) continue;
    Row_Modif = i;
    ListBox1.setCellItalic(i, 0, true);
    EditField1.setText(ListBox1.cell(i, 0));
    EditField2.setText(ListBox1.cell(i, 1));
    EditField3.setText(ListBox1.cell(i, 2));
    EditField4.setText(ListBox1.cell(i, 3));
    EditField1.setFocus();
    PushButton1.setCaption(StaticText16.text());
    Modif_en_cours = true;
    return;
  }
}

void WMetre::ListBox1_Change() {
  if (!Modif_en_cours) return;
  ListBox1.setCellItalic(static_cast<int>(Row_Modif), 0, false);
  endEditing();
}

void WMetre::endEditing() {
  Modif_en_cours = false;
  PushButton1.setCaption(StaticText17.text());
}

bool WMetre::Event_KeyDown(const std::string& key) {
  if ((key == "Backspace" || key == "\b") && ListBox1.listIndex() >= 0) {
    // The row under edit is the selected row: removing it ends edit mode
    // first, so neither the italic reset nor a later press addresses the row
    // that moves into its place, or a row that is gone. The fields are kept.
    if (Modif_en_cours) endEditing();
    ListBox1.removeRow(ListBox1.listIndex());
    Est_Modifie = true;
    Calcul_Totaux();
  }
  return false;
}

void WMetre::ListBox1_MouseEnter() {
  platform::backend().setMouseCursor(platform::MouseCursor::ArrowNorthWestSouthEast);
}

void WMetre::ListBox1_MouseExit() { platform::backend().setMouseCursor(platform::MouseCursor::Default); }

void WMetre::AjouteAuto(const std::string& count) {
  EditField1.setText(Module1().NbSem);
  EditField2.setText(count);
  EditField3.setText(rtoa(Module1().Pda, kDecimals));
  EditField4.setText(rtoa(Module1().Vb, kDecimals));
  EditField1.setFocus();
}

takeoff::Contents WMetre::Contents() const {
  takeoff::Contents c;
  for (int i = 0; i < ListBox1.listCount(); ++i)
    c.rows.push_back({ListBox1.cell(i, 0), ListBox1.cell(i, 1), ListBox1.cell(i, 2), ListBox1.cell(i, 3)});
  c.steel = StaticText6.text();
  c.concrete = StaticText7.text();
  c.ratio = StaticText9.text();
  return c;
}

// ------------------------------------------------------------ file, printout

void WMetre::Enregistre_Fichier() {
  if (!Myfile) {
    platform::Backend& b = platform::backend();
    Myfile = b.saveFileDialog("Enregistrer le métré", title(), b.folder(platform::Folder::Documents));
  }
  if (!Myfile) return;
  std::string error;
  if (!platform::writeTextFileAtomic(*Myfile, takeoff::fileText(Contents()), &error)) {
    platform::MessageBoxRequest box;
    box.message = "Le métré n'a pas pu être enregistré.";
    box.explanation = error;
    platform::backend().messageBox(box);
    return;
  }
  setTitle(Myfile->filename().string());
  Est_Modifie = false;
}

bool WMetre::Imprime_Metre() {
  const takeoff::PrinterDialog& dialog = takeoff::printerDialog();
  if (!dialog) return false;
  std::unique_ptr<takeoff::PrintJob> job = dialog();
  if (!job) return false;
  // The wait cursor while the pages are drawn.
  const platform::WaitCursor wait;
  takeoff::Dessine_Liste(*job, Contents(), true, true);
  job.reset();
  return true;
}

void WMetre::Event_Close() {
  if (!Est_Modifie || ListBox1.listCount() == 0) return;
  platform::backend().beep();
  // The question comes back until the rows are saved, printed or abandoned:
  // a cancelled save or printer dialog, or a failed write, would otherwise
  // lose them at quit.
  for (bool settled = false; !settled;) {
    DMetre& question = dMetre();
    question.showModal();
    const int answer = question.N_Button;
    question.close();
    switch (answer) {
      case 1:
        Enregistre_Fichier();
        settled = !Est_Modifie;
        break;
      case 2:
        Myfile.reset();
        Enregistre_Fichier();
        settled = !Est_Modifie;
        break;
      case 4:
        settled = Imprime_Metre();
        break;
      default:
        settled = true;  // the rows are abandoned
        break;
    }
  }
}

// ------------------------------------------------------------------ accessor

WMetre& wMetre() {
  auto& w = instance();
  if (!w) {
    w = std::make_unique<WMetre>();
    w->open();
  }
  return *w;
}

WMetre* wMetreIfExists() { return instance().get(); }

void resetWMetre() { instance().reset(); }
