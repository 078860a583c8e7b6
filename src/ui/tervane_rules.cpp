// The form rules of the main window: what a change of foundation type, of
// the shaft option, of the pile diameter, of the plan-shape rule, of the
// crack class, of condensed drawing or of the load unit does to the other
// fields, and the clearing of the form. The rules chain through the
// controls' events: a rule that unticks a box or empties a field runs that
// control's own rule at once, nested, before it goes on.
#include <charconv>
#include <string>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/numbers.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

// Foundation types (the rows of PopupMenu1); every other value, no selection
// included, is a pile cap.
constexpr int kIsolee = 0;
constexpr int kFilante = 1;
constexpr int kSur1Pieu = 2;

// A number written for the engineer: up to 15 significant digits, so that
// 3 × 0.7 shows as 2.1, with the locale's decimal separator.
std::string numberText(double x) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
  for (char& c : s)
    if (c == '.') c = platform::decimalSeparator();
  return s;
}

}  // namespace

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
  const bool strip = PopupMenu1.listIndex() == kFilante;
  const bool meganewtons = BAEL().MN == 1;
  platform::StaticText& unit = strip ? (meganewtons ? MegaNml : Tonnesml) : (meganewtons ? MegaN : Tonnes);
  for (int i = 0; i < 5; ++i) Unite(i).setText(unit.text());
}

// ------------------------------------------------------ foundation type

void Tervane::PopupMenu1_Change() {
  CheckBox2.setValue(false);
  const int type = PopupMenu1.listIndex();
  if (type == kIsolee || type == kFilante)
    soilFootingRules(type);
  else
    pileCapRules();
  formIsPileCap_ = !(type == kIsolee || type == kFilante);
}

void Tervane::soilFootingRules(int type) {
  const bool strip = type == kFilante;
  if (BAEL().Fc28 > 20) {
    ::Beton20().setChecked(true);
    ::Beton25().setChecked(false);
    ::Beton30().setChecked(false);
    ::BetonAutre().setChecked(false);
    BAEL().Fc28 = 20;
  }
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
  if (BAEL().Fc28 < 25) {
    ::Beton20().setChecked(false);
    ::Beton25().setChecked(true);
    ::Beton30().setChecked(false);
    ::BetonAutre().setChecked(false);
    BAEL().Fc28 = 25;
  }
  ::SemellePyra().setChecked(false);
  ::SemelleRect().setChecked(true);
  Disable_M_H();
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
  EditField17.setEnabled(PopupMenu1.listIndex() != kSur1Pieu);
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
  EditField16.setText("");
  EditField16.setEnabled(false);
  const int type = PopupMenu1.listIndex();
  if (type == kIsolee) {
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
  } else if (type == kFilante) {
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

// Piles stand at least three diameters apart: the spacing is raised, never
// lowered, as the diameter is typed.
void Tervane::EditField16_TextChange() {
  const int type = PopupMenu1.listIndex();
  if (type == kIsolee || type == kFilante) return;
  const double d = platform::toDouble(EditField16.text());
  const double s = platform::toDouble(EditField17.text());
  if (3 * d > s) EditField17.setText(numberText(3 * d));
}

// ------------------------------------- plan shape, crack class, condensed

void Tervane::PopupMenu2_Change() {
  EditField18.setText("");
  if (PopupMenu1.listIndex() == kIsolee) EditField19.setText("");
  EditField20.setText("");
  StaticText18.setText("");
  StaticText20.setText("");
}

void Tervane::PopupMenu3_Change() {
  StaticText18.setText("");
  StaticText20.setText("");
}

void Tervane::CheckBox1_Action() {
  const bool condensed = CheckBox1.value();
  if (!condensed) {
    Enable_M_H();
    CheckBox2.setEnabled(true);
  } else {
    Disable_M_H();
    CheckBox2.setValue(false);
    CheckBox2.setEnabled(false);
  }
  Module1().Fl_Dessin_Cond = condensed;
}

void Tervane::CheckBox1_Open() { Module1().Fl_Dessin_Cond = CheckBox1.value(); }

// ------------------------------------------------------------- clearing

void Tervane::PushButton3_Action() { Efface(); }

// Empties what the engineer typed for one foundation and the results shown;
// the steel grade, the soil stress, the selections, the options and every
// enabled state stay. The strip footing's fixed "1" stays too.
void Tervane::Efface() {
  EditField1.setText("");
  for (int i = 0; i < 3; ++i) {
    EditG(i).setText("");
    EditQ(i).setText("");
    EditSn(i).setText("");
    EditWn(i).setText("");
    EditFa(i).setText("");
  }
  EditField14.setText("");
  if (PopupMenu1.listIndex() == kIsolee) {
    EditField15.setText("");
    EditField19.setText("");
  }
  for (platform::EditField* f : {&EditField16, &EditField17, &EditField18, &EditField20, &EditField21, &EditField22,
                                 &EditField23})
    f->setText("");
  for (platform::StaticText* t :
       {&StaticText13, &StaticText18, &StaticText20, &StaticText21, &StaticText31, &StaticText32, &StaticText33})
    t->setText("");
  EditField1.setFocus();
}
