// The form rules of the main window: what a change of foundation type, of
// the shaft option, of the pile diameter, of the plan-shape rule, of the
// crack class, of condensed drawing or of the load unit does to the other
// fields, and the clearing of the form. The rules chain through the
// controls' events: a rule that unticks a box or empties a field runs that
// control's own rule at once, nested, before it goes on.
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

// ------------------------------------------------------------ menu items

platform::MenuItem& Tervane::UntitledMenu12() { return Menu().item("UntitledMenu12"); }
platform::MenuItem& Tervane::Metre() { return Menu().item("Metre"); }
platform::MenuItem& Tervane::AppleAbout() { return Menu().item("AppleAbout"); }
platform::MenuItem& Tervane::UntitledMenu14() { return Menu().item("UntitledMenu14"); }
platform::MenuItem& Tervane::MCopieMetre() { return Menu().item("MCopieMetre"); }
platform::MenuItem& Tervane::MImprimeMetre() { return Menu().item("MImprimeMetre"); }
platform::MenuItem& Tervane::MEnregistreMetre() { return Menu().item("MEnregistreMetre"); }
platform::MenuItem& Tervane::MAfficheMetre() { return Menu().item("MAfficheMetre"); }
platform::MenuItem& Tervane::Beton() { return Menu().item("Beton"); }
platform::MenuItem& Tervane::BetonAutre() { return Menu().item("BetonAutre"); }
platform::MenuItem& Tervane::Beton30() { return Menu().item("Beton30"); }
platform::MenuItem& Tervane::Beton25() { return Menu().item("Beton25"); }
platform::MenuItem& Tervane::Beton20() { return Menu().item("Beton20"); }
platform::MenuItem& Tervane::Semelles() { return Menu().item("Semelles"); }
platform::MenuItem& Tervane::SemellePyra() { return Menu().item("SemellePyra"); }
platform::MenuItem& Tervane::SemelleRect() { return Menu().item("SemelleRect"); }
platform::MenuItem& Tervane::UntitledMenu0() { return Menu().item("UntitledMenu0"); }
platform::MenuItem& Tervane::SemelleCoffree() { return Menu().item("SemelleCoffree"); }
platform::MenuItem& Tervane::SemelleNonCoffree() { return Menu().item("SemelleNonCoffree"); }
platform::MenuItem& Tervane::Fixer() { return Menu().item("Fixer"); }
platform::MenuItem& Tervane::FixerEspac() { return Menu().item("FixerEspac"); }
platform::MenuItem& Tervane::FixerDiamDispo() { return Menu().item("FixerDiamDispo"); }
platform::MenuItem& Tervane::Options() { return Menu().item("Options"); }
platform::MenuItem& Tervane::OptionEcran() { return Menu().item("OptionEcran"); }
platform::MenuItem& Tervane::OptionImprimante() { return Menu().item("OptionImprimante"); }
platform::MenuItem& Tervane::UntitledMenu1() { return Menu().item("UntitledMenu1"); }
platform::MenuItem& Tervane::OptionCalcul() { return Menu().item("OptionCalcul"); }
platform::MenuItem& Tervane::UntitledMenu2() { return Menu().item("UntitledMenu2"); }
platform::MenuItem& Tervane::OptionT() { return Menu().item("OptionT"); }
platform::MenuItem& Tervane::OptionMN() { return Menu().item("OptionMN"); }
platform::MenuItem& Tervane::UntitledMenu3(int index) {
  // The separator array has one member, index 0, which the bar may hold
  // without an index.
  platform::MenuItem* item = Menu().find("UntitledMenu3", index);
  if (!item && index == 0) item = Menu().find("UntitledMenu3");
  if (!item) throw std::out_of_range("no menu item UntitledMenu3(" + std::to_string(index) + ")");
  return *item;
}
platform::MenuItem& Tervane::PrixBA() { return Menu().item("PrixBA"); }
platform::MenuItem& Tervane::UntitledMenu4() { return Menu().item("UntitledMenu4"); }
platform::MenuItem& Tervane::ChA_auto() { return Menu().item("ChA_auto"); }
platform::MenuItem& Tervane::ChA_manuel() { return Menu().item("ChA_manuel"); }
platform::MenuItem& Tervane::UntitledMenu5() { return Menu().item("UntitledMenu5"); }
platform::MenuItem& Tervane::EditSelectAll() { return Menu().item("EditSelectAll"); }
platform::MenuItem& Tervane::EditDupliquer() { return Menu().item("EditDupliquer"); }
platform::MenuItem& Tervane::UntitledMenu6() { return Menu().item("UntitledMenu6"); }
platform::MenuItem& Tervane::EditClear() { return Menu().item("EditClear"); }
platform::MenuItem& Tervane::EditPaste() { return Menu().item("EditPaste"); }
platform::MenuItem& Tervane::EditCopy() { return Menu().item("EditCopy"); }
platform::MenuItem& Tervane::EditCut() { return Menu().item("EditCut"); }
platform::MenuItem& Tervane::UntitledMenu7() { return Menu().item("UntitledMenu7"); }
platform::MenuItem& Tervane::EditUndo() { return Menu().item("EditUndo"); }
platform::MenuItem& Tervane::UntitledMenu8() { return Menu().item("UntitledMenu8"); }
platform::MenuItem& Tervane::FileQuit() { return Menu().item("FileQuit"); }
platform::MenuItem& Tervane::UntitledMenu9() { return Menu().item("UntitledMenu9"); }
platform::MenuItem& Tervane::FileImp() { return Menu().item("FileImp"); }
platform::MenuItem& Tervane::FileFimp() { return Menu().item("FileFimp"); }
platform::MenuItem& Tervane::UntitledMenu10() { return Menu().item("UntitledMenu10"); }
platform::MenuItem& Tervane::FileNew() { return Menu().item("FileNew"); }

// ------------------------------------------------------------ load unit

void Tervane::AddMenuHandlers() {
  // The bar outlives a window replaced in tests: the handlers reach the
  // window that is open when the item is chosen.
  Menu().bindWindowHandler("OptionMN", [](platform::MenuItem&) {
    Tervane* w = tervaneIfOpen();
    return w ? w->_OptionMN_Action() : false;
  });
  Menu().bindWindowHandler("OptionT", [](platform::MenuItem&) {
    Tervane* w = tervaneIfOpen();
    return w ? w->_OptionT_Action() : false;
  });
}

bool Tervane::_OptionMN_Action() {
  ::OptionT().setChecked(false);
  ::OptionMN().setChecked(true);
  BAEL().MN = 1;
  Update_Unite();
  return false;
}

bool Tervane::_OptionT_Action() {
  ::OptionT().setChecked(true);
  ::OptionMN().setChecked(false);
  BAEL().MN = 100;
  Update_Unite();
  return false;
}

// Loads per metre run for a strip footing; any factor but 1 is the tonne.
void Tervane::Update_Unite() {
  const bool strip = foundationKind() == FoundationKind::Strip;
  const bool meganewtons = BAEL().MN == 1;
  platform::StaticText& unit = strip ? (meganewtons ? MegaNml : Tonnesml) : (meganewtons ? MegaN : Tonnes);
  for (int i = 0; i < 5; ++i) Unite(i).setText(unit.text());
}

// ------------------------------------------------------ foundation type

void Tervane::PopupMenu1_Change() {
  dropEarlierPress();
  // The column, pile and size fields take the new kind's shape: nothing they
  // held or set aside stays (a spacing the pile rule raised, a shaft set
  // aside for condensed drawing, which the change unticks anyway).
  for (platform::EditField* f : {&EditField15, &EditField16, &EditField17, &EditField18, &EditField19, &EditField20})
    f->forget();
  CheckBox2.setValue(false);
  // Every kind but the two footings on soil, no selection included, takes
  // the pile-cap rules.
  const FoundationKind kind = foundationKind();
  if (!restoringSelections_) typeOptionRules(kind);
  if (isSoilFooting(kind))
    soilFootingRules(kind);
  else
    pileCapRules();
  formIsPileCap_ = !isSoilFooting(kind);
}

void Tervane::dropEarlierPress() {
  for (platform::StaticText* t :
       {&StaticText13, &StaticText18, &StaticText20, &StaticText21, &StaticText32, &StaticText33})
    t->setText("");
  calculationCompleted_ = false;
  PushButton4.setEnabled(false);
  forgetRunSizes();
}

// A footing on soil takes a concrete of 20 MPa at most, a pile cap one of
// 25 MPa at least and a rectangular shape.
void Tervane::typeOptionRules(FoundationKind kind) {
  if (isSoilFooting(kind)) {
    if (BAEL().Fc28 > 20) {
      ::Beton20().setChecked(true);
      ::Beton25().setChecked(false);
      ::Beton30().setChecked(false);
      ::BetonAutre().setChecked(false);
      BAEL().Fc28 = 20;
    }
    return;
  }
  if (BAEL().Fc28 < 25) {
    ::Beton20().setChecked(false);
    ::Beton25().setChecked(true);
    ::Beton30().setChecked(false);
    ::BetonAutre().setChecked(false);
    BAEL().Fc28 = 25;
  }
  ::SemellePyra().setChecked(false);
  ::SemelleRect().setChecked(true);
}

void Tervane::restoreSelections(int foundationType, int planShape, int crackClass) {
  const FlagScope restoring(restoringSelections_);
  PopupMenu1.setListIndex(foundationType);
  PopupMenu2.setListIndex(planShape);
  PopupMenu3.setListIndex(crackClass);
}

void Tervane::soilFootingRules(FoundationKind kind) {
  const bool strip = kind == FoundationKind::Strip;
  EditField3.setText("");
  if (strip) {
    EditField15.setEnabled(false);
    EditField15.setText("1");
  } else {
    EditField15.setEnabled(true);
    EditField15.setText("");
  }
  EditField17.setEnabled(true);
  // Back from a pile cap the two fields still hold the pile diameter and
  // spacing, which the calculation would read as a shaft and a soil height.
  if (formIsPileCap_) {
    EditField16.setText("");
    EditField17.setText("");
  }
  if (strip) {
    EditField19.setEnabled(false);
    EditField19.setText("1");
  } else {
    EditField19.setEnabled(true);
  }
  StaticText5.setText(StaticText41.text());
  StaticText6.setText(strip ? StaticText27.text() : StaticText25.text());
  StaticText7.setText(strip ? StaticText28.text() : StaticText26.text());
  StaticText8.setText(StaticText38.text());
  StaticText9.setText(StaticText39.text());
  EditField18.setText("");
  if (!strip) EditField19.setText("");
  EditField20.setText("");
  StaticText18.setText("");
  StaticText20.setText("");
  StaticText24.setText(strip ? StaticText3.text() : StaticText2.text());
  StaticText17.setVisible(true);
  CheckBox1.setEnabled(true);
  if (!CheckBox1.value()) {
    Enable_M_H();
    CheckBox2.setEnabled(true);
  }
  PopupMenu2.setEnabled(true);
  Update_Unite();
}

void Tervane::pileCapRules() {
  EditField3.setText("");
  // A pile cap takes no moment: those set aside for condensed drawing go
  // with the columns the cap empties.
  Disable_M_H();
  for (platform::EditField* f : momentFields()) f->forget();
  CheckBox1.setEnabled(false);
  CheckBox2.setEnabled(false);
  EditField14.setText("");
  EditField15.setEnabled(true);
  EditField15.setText("");
  EditField16.setEnabled(true);
  EditField16.setText("");
  EditField17.setEnabled(true);
  EditField17.setText("");
  EditField18.setText("");
  EditField19.setEnabled(true);
  EditField19.setText("");
  EditField20.setText("");
  StaticText5.setText(StaticText40.text());
  StaticText6.setText(StaticText25.text());
  StaticText7.setText(StaticText26.text());
  StaticText8.setText(StaticText36.text());
  StaticText9.setText(StaticText37.text());
  StaticText17.setVisible(false);
  // A pile cap is counted, whatever the footing before it was.
  StaticText24.setText(StaticText2.text());
  EditField17.setEnabled(foundationKind() != FoundationKind::OnePile);
  PopupMenu2.setEnabled(false);
  Update_Unite();
}

// --------------------------------------------------------- column shaft

void Tervane::CheckBox2_Action() {
  if (CheckBox2.value()) {
    StaticText6.setText(StaticText34.text());
    StaticText7.setText(StaticText35.text());
    EditField16.setEnabled(true);
    Update_Unite();
    return;
  }
  // The sizes a run found with the shaft go with it.
  forgetRunSizes();
  EditField16.setText("");
  EditField16.setEnabled(false);
  const FoundationKind kind = foundationKind();
  if (kind == FoundationKind::Isolated) {
    EditField15.setEnabled(true);
    EditField15.setText("");
    EditField19.setEnabled(true);
    StaticText6.setText(StaticText25.text());
    StaticText7.setText(StaticText26.text());
    EditField18.setText("");
    EditField19.setText("");
    EditField20.setText("");
    StaticText18.setText("");
    StaticText20.setText("");
    StaticText24.setText(StaticText2.text());
  } else if (kind == FoundationKind::Strip) {
    EditField15.setEnabled(false);
    EditField15.setText("1");
    EditField19.setEnabled(false);
    EditField19.setText("1");
    StaticText6.setText(StaticText27.text());
    StaticText7.setText(StaticText28.text());
    EditField18.setText("");
    EditField20.setText("");
    StaticText18.setText("");
    StaticText20.setText("");
    StaticText24.setText(StaticText3.text());
  }
}

// Piles stand at least three diameters apart: the spacing shows three
// diameters when they are more than the spacing given (typed, or set by a
// form rule), and that spacing otherwise. The rule's own spacing stands in
// for the one given, which the field holds: the rule follows the diameter
// as it is typed and corrected and works out each time from the spacing
// given, never from one it raised, so that a diameter on the way to another
// ("6" before "0,6", "1e30" before "1e308") leaves nothing behind. A spacing
// typed, even the rule's own text, is the engineer's: the rule works from
// it. The rule follows the diameter the engineer types: the program's
// writes of it (the calculation writing back the diameter it read, a rule
// emptying it) raise nothing and give nothing back. A diameter that is not
// a number, or so large that three of it are beyond the doubles, raises
// nothing (the calculation names the diameter). A spacing the calculation
// refuses (not a number, or negative) is left as given for it to name.
void Tervane::EditField16_TextChange() {
  if (isSoilFooting(foundationKind()) || EditField16.writer() != platform::Writer::User) return;
  const platform::WrittenText given = EditField17.held().value_or(EditField17.written());
  const std::optional<double> spacing = platform::readTypedNumber(given.text);
  if (!spacing || *spacing < 0) return;
  const std::optional<double> d = platform::readTypedNumber(EditField16.text());
  const double threeDiameters = d ? 3 * *d : 0;
  // Compared as shown: 3 x 0,4 is 1.2000000000000002, which shows as 1.2 and
  // must not rewrite a given "1,20".
  const std::string shown = platform::localeSignificantText(threeDiameters, 15);
  const std::optional<double> shownValue = platform::readTypedNumber(shown);
  if (std::isfinite(threeDiameters) && shownValue && *shownValue > *spacing) {
    EditField17.hold(EditField17.written());
    EditField17.setText(shown);
  } else {
    EditField17.giveBack();
  }
}

// ------------------------------------- plan shape, crack class, condensed

void Tervane::PopupMenu2_Change() {
  forgetRunSizes();
  EditField18.setText("");
  if (foundationKind() == FoundationKind::Isolated) EditField19.setText("");
  EditField20.setText("");
  StaticText18.setText("");
  StaticText20.setText("");
}

void Tervane::PopupMenu3_Change() {
  StaticText18.setText("");
  StaticText20.setText("");
}

namespace {

// "les moments ..., le fût et les dimensions imposées": what ticking
// "Dessin condensé" set aside of what the engineer had given.
std::string condensedDrawingMessage(bool moments, bool shaft, bool sizes) {
  if (!moments && !shaft) return "";
  std::vector<std::string> what;
  if (moments) what.emplace_back("les moments et efforts horizontaux saisis");
  if (shaft) what.emplace_back("le f\u00fbt");
  if (sizes) what.emplace_back("les dimensions impos\u00e9es");
  std::string list;
  for (std::size_t k = 0; k < what.size(); ++k) {
    if (k > 0) list += k + 1 == what.size() ? " et " : ", ";
    list += what[k];
  }
  const bool one = what.size() == 1 && !moments;  // the shaft alone
  std::string design = "la semelle est calcul\u00e9e et dessin\u00e9e";
  if (moments) design += " pour la charge centr\u00e9e";
  if (shaft) design += moments ? ", sans f\u00fbt" : " sans f\u00fbt";
  return "Dessin condens\u00e9 : " + list + (one ? " est mis" : " sont mis") + " de c\u00f4t\u00e9 ; " + design + ". " +
         (one ? "Il est rendu" : "Ils sont rendus") + " quand la case est d\u00e9coch\u00e9e.";
}

}  // namespace

// Condensed drawing tabulates footings under a centred load, without a
// shaft: ticking it closes the moment and horizontal-force columns and the
// shaft, and sets aside what they held, saying so when the engineer had
// given any of it; unticking gives it back. Either way the design now
// takes other loads: no result of an earlier press stays, and "Note
// calcul" and "Dessiner" wait for the next completed calculation.
void Tervane::CheckBox1_Action() {
  const bool condensed = CheckBox1.value();
  dropEarlierPress();
  PushButton2.setEnabled(false);
  std::string message;
  if (!condensed) {
    Enable_M_H();
    CheckBox2.setEnabled(true);
    giveBackAfterCondensedDrawing();
  } else {
    message = setAsideForCondensedDrawing();
    Disable_M_H();
    CheckBox2.setValue(false);
    CheckBox2.setEnabled(false);
  }
  Module1().Fl_Dessin_Cond = condensed;
  if (!message.empty()) {
    platform::MessageBoxRequest box;
    box.message = message;
    platform::backend().messageBox(box);
  }
}

std::vector<platform::EditField*> Tervane::shaftFields() {
  if (foundationKind() == FoundationKind::Isolated)
    return {&EditField15, &EditField16, &EditField18, &EditField19, &EditField20};
  return {&EditField16, &EditField18, &EditField20};
}

std::string Tervane::setAsideForCondensedDrawing() {
  bool moments = false;
  for (platform::EditField* f : momentFields()) {
    // Anything typed that does not read as 0 is a moment or a force.
    const std::optional<double> x = platform::readTypedNumber(f->text());
    if (!x || *x != 0) moments = true;
    f->setAside();
  }
  const bool shaft = CheckBox2.value();
  bool sizes = false;
  if (shaft)
    for (platform::EditField* f : shaftFields()) {
      const bool imposedSize = f == &EditField18 || f == &EditField19 || f == &EditField20;
      if (imposedSize && !f->text().empty()) sizes = true;
      f->setAside();
    }
  return condensedDrawingMessage(moments, shaft, sizes);
}

// The shaft first, so that its fields open under their shaft labels.
void Tervane::giveBackAfterCondensedDrawing() {
  if (EditField16.hasSetAside()) CheckBox2.setValue(true);
  for (platform::EditField* f : momentFields()) f->giveBackSetAside();
  for (platform::EditField* f : shaftFields()) f->giveBackSetAside();
}

void Tervane::CheckBox1_Open() { Module1().Fl_Dessin_Cond = CheckBox1.value(); }

// ------------------------------------------------------------- clearing

void Tervane::PushButton3_Action() { Efface(); }

// Empties what the engineer typed for one foundation and the results shown;
// the steel grade, the soil stress, the selections, the options and every
// enabled state stay. The strip footing keeps its fixed "1" (as the rule
// wrote it, not as a press wrote it back); on every other type side b of
// the column and of the footing go with the rest, so that the next
// foundation is not designed on a side nobody gave for it.
// Nothing typed before is remembered: no size of an earlier run stays, and
// no field holds or sets aside anything to give back.
void Tervane::Efface() {
  for (const auto& c : controls())
    if (c->kind() == platform::ControlKind::EditField) static_cast<platform::EditField&>(*c).forget();
  EditField1.setText("");
  for (int i = 0; i < 3; ++i) {
    EditG(i).setText("");
    EditQ(i).setText("");
    EditSn(i).setText("");
    EditWn(i).setText("");
    EditFa(i).setText("");
  }
  EditField14.setText("");
  const char* sideB = foundationKind() == FoundationKind::Strip ? "1" : "";
  EditField15.setText(sideB);
  EditField19.setText(sideB);
  for (platform::EditField* f :
       {&EditField16, &EditField17, &EditField18, &EditField20, &EditField21, &EditField22, &EditField23})
    f->setText("");
  for (platform::StaticText* t :
       {&StaticText13, &StaticText18, &StaticText20, &StaticText21, &StaticText31, &StaticText32, &StaticText33})
    t->setText("");
  EditField1.setFocus();
}

void Tervane::clearForNewJob() {
  Efface();
  dropEarlierPress();
  PushButton2.setEnabled(false);
}
