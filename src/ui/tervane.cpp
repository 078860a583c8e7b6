/*
 * Builds the main design window and keeps its single instance. The constructor creates every
 * control through make<T> in the member initializer list, so declaration order is creation and
 * stacking order; makeLoadGrid runs from that list as loadGridMade_'s value, which places the
 * grid's members right after GroupBox2. The body then registers the pictures, applies the window
 * settings, fills design-time properties in four batches, binds events and binds the menu
 * handlers, in that order. The instance and the quit hook live in function-local statics that
 * tervane(), tervaneIfOpen(), resetTervane(), cancelClose and setTervaneQuitHook share. The
 * remaining helpers list, enable or clear the M and H columns of the five load rows.
 */
#include "ui/tervane.hpp"

#include <memory>
#include <stdexcept>
#include <utility>

#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "platform/pictures.hpp"
#include "ui/tervane_pictures.hpp"

namespace {

// No-break space: the group box heading and the "Nombre :" captions are
// aligned with it.
constexpr const char* kNbsp = "\u00A0";

// Concatenates s n times; n of 0 or less gives an empty string, and repeat(kNbsp, 10) gives ten
// no-break spaces.
std::string repeat(const char* s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A function-local static, so the pointer exists from first use; it is empty until tervane() fills
// it and again after resetTervane().
std::unique_ptr<Tervane>& instance() {
  static std::unique_ptr<Tervane> window;
  return window;
}

// Empty until setTervaneQuitHook is called; cancelClose falls back to the backend's quit while it
// is empty.
std::function<void()>& quitHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

// Row-major flat index, row * Columns + column: Fa's H at (4, 2) maps to 14, the last of the 15
// slots. The bounds check comes first, so no negative or oversized product reaches the cast.
std::size_t LoadTable::slot(std::int64_t row, std::int64_t column) {
  if (row < 0 || row >= Rows || column < 0 || column >= Columns) throw std::out_of_range("TabDUZ index out of bounds");
  return static_cast<std::size_t>(row * Columns + column);
}

// Adds the control to the window at its place in the creation order, then gives it its tab
// position. Tab order is set separately from creation order. index is the control's slot in its
// control array, -1 when it belongs to none.
template <class T>
T& Tervane::make(const char* name, int left, int top, int width, int height, int tab, int index) {
  T& c = add<T>(name, left, top, width, height, index);
  c.setTabIndex(tab);
  return c;
}

// Creation order (it is also the stacking order): the controls of the window
// in their declaration order, the members of the load grid right after the
// group box that holds them.
Tervane::Tervane()
    : platform::Window("Tervane"),
      PushButton1(make<platform::PushButton>("PushButton1", 490, 190, 85, 20, 0)),
      PushButton2(make<platform::PushButton>("PushButton2", 490, 254, 85, 20, 1)),
      StaticText1(make<platform::StaticText>("StaticText1", 20, 11, 52, 20, 2)),
      PopupMenu1(make<platform::PopupMenu>("PopupMenu1", 20, 43, 160, 20, 3)),
      Canvas1(make<platform::Canvas>("Canvas1", 7, 386, 18, 10, 4)),
      PushButton3(make<platform::PushButton>("PushButton3", 490, 286, 85, 20, 5)),
      PopupMenu2(make<platform::PopupMenu>("PopupMenu2", 20, 75, 160, 20, 6)),
      PopupMenu3(make<platform::PopupMenu>("PopupMenu3", 20, 127, 160, 20, 7)),
      Canvas2(make<platform::Canvas>("Canvas2", 465, 20, 40, 42, 8)),
      GroupBox2(make<platform::GroupBox>("GroupBox2", 199, 10, 258, 155, 9)),
      loadGridMade_(makeLoadGrid()),
      PushButton4(make<platform::PushButton>("PushButton4", 490, 222, 85, 20, 10)),
      CheckBox1(make<platform::CheckBox>("CheckBox1", 416, 363, 133, 22, 11)),
      EditField1(make<platform::EditField>("EditField1", 79, 10, 60, 22, 4)),
      MegaN(make<platform::StaticText>("MegaN", 361, 488, 44, 20, 13)),
      Tonnes(make<platform::StaticText>("Tonnes", 412, 488, 31, 20, 14)),
      StaticText6(make<platform::StaticText>("StaticText6", 20, 191, 95, 20, 15)),
      StaticText7(make<platform::StaticText>("StaticText7", 20, 214, 95, 20, 16)),
      StaticText8(make<platform::StaticText>("StaticText8", 20, 239, 122, 20, 17)),
      StaticText9(make<platform::StaticText>("StaticText9", 20, 263, 122, 20, 18)),
      EditField14(make<platform::EditField>("EditField14", 150, 190, 50, 22, 19)),
      EditField15(make<platform::EditField>("EditField15", 150, 214, 50, 22, 20)),
      EditField16(make<platform::EditField>("EditField16", 150, 238, 50, 22, 21)),
      EditField17(make<platform::EditField>("EditField17", 150, 262, 50, 22, 22)),
      EditField2(make<platform::EditField>("EditField2", 150, 286, 50, 22, 23)),
      EditField3(make<platform::EditField>("EditField3", 150, 310, 50, 22, 24)),
      StaticText11(make<platform::StaticText>("StaticText11", 236, 191, 100, 20, 25)),
      StaticText12(make<platform::StaticText>("StaticText12", 236, 214, 100, 20, 26)),
      EditField18(make<platform::EditField>("EditField18", 342, 190, 50, 22, 27)),
      StaticText19(make<platform::StaticText>("StaticText19", 346, 188, 42, 20, 0)),
      EditField19(make<platform::EditField>("EditField19", 342, 214, 50, 22, 28)),
      StaticText29(make<platform::StaticText>("StaticText29", 346, 212, 42, 20, 0)),
      StaticText14(make<platform::StaticText>("StaticText14", 236, 238, 100, 20, 29)),
      EditField20(make<platform::EditField>("EditField20", 342, 238, 50, 22, 30)),
      StaticText30(make<platform::StaticText>("StaticText30", 346, 236, 42, 20, 0)),
      StaticText15(make<platform::StaticText>("StaticText15", 267, 263, 71, 20, 31)),
      StaticText16(make<platform::StaticText>("StaticText16", 267, 287, 71, 20, 32)),
      StaticText17(make<platform::StaticText>("StaticText17", 202, 311, 35, 20, 33)),
      StaticText18(make<platform::StaticText>("StaticText18", 342, 263, 50, 20, 34)),
      StaticText20(make<platform::StaticText>("StaticText20", 342, 287, 50, 20, 35)),
      StaticText21(make<platform::StaticText>("StaticText21", 465, 96, 70, 20, 36)),
      StaticText22(make<platform::StaticText>("StaticText22", 70, 362, 31, 20, 37)),
      EditField21(make<platform::EditField>("EditField21", 108, 362, 50, 22, 38)),
      StaticText23(make<platform::StaticText>("StaticText23", 173, 362, 31, 20, 39)),
      EditField22(make<platform::EditField>("EditField22", 211, 362, 50, 22, 40)),
      StaticText24(make<platform::StaticText>("StaticText24", 270, 362, 67, 20, 41)),
      EditField23(make<platform::EditField>("EditField23", 341, 362, 50, 22, 42)),
      StaticText10(make<platform::StaticText>("StaticText10", 20, 107, 95, 20, 43)),
      MegaNml(make<platform::StaticText>("MegaNml", 329, 510, 63, 20, 44)),
      Tonnesml(make<platform::StaticText>("Tonnesml", 407, 510, 46, 20, 45)),
      StaticText25(make<platform::StaticText>("StaticText25", 20, 488, 95, 20, 46)),
      StaticText26(make<platform::StaticText>("StaticText26", 20, 510, 95, 20, 47)),
      StaticText27(make<platform::StaticText>("StaticText27", 132, 488, 95, 20, 48)),
      StaticText28(make<platform::StaticText>("StaticText28", 132, 510, 95, 20, 49)),
      StaticText13(make<platform::StaticText>("StaticText13", 465, 73, 40, 20, 50)),
      StaticText31(make<platform::StaticText>("StaticText31", 239, 308, 220, 20, 51)),
      StaticText32(make<platform::StaticText>("StaticText32", 398, 263, 67, 20, 52)),
      StaticText33(make<platform::StaticText>("StaticText33", 398, 287, 67, 20, 53)),
      StaticText2(make<platform::StaticText>("StaticText2", 235, 488, 58, 20, 54)),
      StaticText3(make<platform::StaticText>("StaticText3", 235, 507, 58, 20, 55)),
      CheckBox2(make<platform::CheckBox>("CheckBox2", 20, 159, 125, 18, 56)),
      StaticText4(make<platform::StaticText>("StaticText4", 20, 287, 95, 20, 57)),
      StaticText5(make<platform::StaticText>("StaticText5", 20, 311, 122, 20, 58)),
      StaticText34(make<platform::StaticText>("StaticText34", 20, 533, 95, 20, 59)),
      StaticText35(make<platform::StaticText>("StaticText35", 20, 555, 95, 20, 60)),
      StaticText36(make<platform::StaticText>("StaticText36", 20, 577, 118, 20, 61)),
      StaticText37(make<platform::StaticText>("StaticText37", 20, 599, 118, 20, 62)),
      StaticText38(make<platform::StaticText>("StaticText38", 171, 579, 122, 20, 63)),
      StaticText39(make<platform::StaticText>("StaticText39", 171, 601, 122, 20, 64)),
      StaticText40(make<platform::StaticText>("StaticText40", 20, 622, 122, 20, 65)),
      StaticText41(make<platform::StaticText>("StaticText41", 171, 624, 122, 20, 66)) {
  // Runs only after every member initializer, so all controls, the load grid included, exist
  // before Layout and the property batches touch them.
  registerTervanePictures();
  Layout();
  CreateControls();
  // Called last, once the window and its controls are complete.
  AddMenuHandlers();
}

// The grid's members, in the order the window makes them: the row names of
// G to Wn, the V, M and H fields of those four rows column by column, their
// unit labels, then the Fa row.
bool Tervane::makeLoadGrid() {
  // GroupBox2 is declared before loadGridMade_, so it is already constructed when this lambda
  // parents the grid's members to it.
  auto inGroup = [this](platform::Control& c) { c.setParent(&GroupBox2); };
  // G and Q have one-letter names, so their labels are narrower (11) and sit further right than
  // those of Sn and Wn (21). Rows are 27 points apart: row 2 is at top 31 + 54 = 85.
  const int nameLeft[4] = {217, 217, 211, 205};
  const int nameWidth[4] = {11, 11, 21, 21};
  for (int r = 0; r < 4; ++r) {
    auto& c = make<platform::StaticText>("Charge", nameLeft[r], 31 + 27 * r, nameWidth[r], 20, r, r);
    inGroup(c);
    Charge.set(r, &c);
  }
  platform::ControlArray<platform::EditField>* rows[4] = {&EditG, &EditQ, &EditSn, &EditWn};
  const char* rowNames[4] = {"EditG", "EditQ", "EditSn", "EditWn"};
  const int fieldLeft[3] = {291, 346, 401};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 4; ++r) {
      // Tab index 4 + 5c + r gives the V column 4..7, M 9..12 and H 14..17. The Fa fields take the
      // gaps 8, 13 and 18, so tabbing runs down each column from G to Fa before moving to the
      // next.
      auto& f = make<platform::EditField>(rowNames[r], fieldLeft[c], 30 + 27 * r, 50, 22, 4 + 5 * c + r, c);
      inGroup(f);
      rows[r]->set(c, &f);
    }
  for (int r = 0; r < 4; ++r) {
    // The unit labels take tabs 19..22, and the Fa row's label and name take 23 and 24.
    auto& u = make<platform::StaticText>("Unite", 231, 31 + 27 * r, 55, 20, 19 + r, r);
    inGroup(u);
    Unite.set(r, &u);
  }
  // The Fa row is created in the order fa1, fa0, u4, ch4, fa2, which sets their stacking order.
  // Array slots are assigned afterwards by index, so EditFa(0) is fa0 whatever its creation
  // position.
  auto& fa1 = make<platform::EditField>("EditFa", 346, 138, 50, 22, 13, 1);
  auto& fa0 = make<platform::EditField>("EditFa", 291, 138, 50, 22, 8, 0);
  auto& u4 = make<platform::StaticText>("Unite", 232, 139, 55, 20, 23, 4);
  auto& ch4 = make<platform::StaticText>("Charge", 206, 139, 21, 20, 24, 4);
  auto& fa2 = make<platform::EditField>("EditFa", 401, 138, 50, 22, 18, 2);
  // The casts give the initializer list a single element type, Control*.
  for (platform::Control* c : {static_cast<platform::Control*>(&fa1), static_cast<platform::Control*>(&fa0),
                               static_cast<platform::Control*>(&u4), static_cast<platform::Control*>(&ch4),
                               static_cast<platform::Control*>(&fa2)})
    inGroup(*c);
  EditFa.set(0, &fa0);
  EditFa.set(1, &fa1);
  EditFa.set(2, &fa2);
  Unite.set(4, &u4);
  Charge.set(4, &ch4);
  // The value only exists so the call can sit in the member initializer list; the grid is built
  // when this runs.
  return true;
}

// Fixed-size window with no close box; the window manager's close control still reaches
// cancelClose.
void Tervane::Layout() {
  setKind(platform::WindowKind::Document);
  setTitle("Tervane B.A. : ");
  setSize(595, 400);
  setResizable(false);
  setCloseBox(false);
  setMinimizeBox(true);
}

void Tervane::CreateControls() {
  // The four batches follow the creation order, 30 controls each except the last.
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();

  // Events are bound once every design-time property is in place, so that
  // setting the first rows of the pop-up menus runs no rule.
  PushButton1.onAction = [this] { PushButton1_Action(); };
  PushButton2.onAction = [this] { PushButton2_Action(); };
  PushButton4.onAction = [this] { PushButton4_Action(); };
  PopupMenu1.onChange = [this] { PopupMenu1_Change(); };
  PushButton3.onAction = [this] { PushButton3_Action(); };
  PopupMenu2.onChange = [this] { PopupMenu2_Change(); };
  PopupMenu3.onChange = [this] { PopupMenu3_Change(); };
  Canvas2.onPaint = [this](platform::Graphics& g) { Canvas2_Paint(g); };
  CheckBox1.onAction = [this] { CheckBox1_Action(); };
  CheckBox1.onOpen = [this] { CheckBox1_Open(); };
  EditField16.onTextChange = [this] { EditField16_TextChange(); };
  CheckBox2.onAction = [this] { CheckBox2_Action(); };
}

// Controls 1 to 30 of the creation order.
void Tervane::_CreateControls0() {
  PushButton1.setCaption("Calculer");
  PushButton1.setDefault(true);
  PushButton2.setCaption("Dessiner");
  StaticText1.setText("Semelle");
  // Items are separated by "\r". Index 0, "isolée", is the type selected at start.
  PopupMenu1.setInitialItems("isolée\rfilante\rsur 1 pieu\rsur 2 pieux\rsur 3 pieux\rsur 4 pieux");
  PopupMenu1.setListIndex(0);
  Canvas1.setBackdrop("YV_png");
  PushButton3.setCaption("Effacer");
  PopupMenu2.setInitialItems("homothétique\rà débord constant\réconomique");
  PopupMenu2.setListIndex(0);
  PopupMenu3.setInitialItems("peu préjudiciable\rpréjudiciable\rtrès préjudiciable");
  PopupMenu3.setListIndex(0);
  // The no-break space counts (10, 11, 11) place the V, M and H headings over the three field
  // columns at left 291, 346 and 401.
  GroupBox2.setCaption("Charges :" + repeat(kNbsp, 10) + "V" + repeat(kNbsp, 11) + "M" + repeat(kNbsp, 11) + "H" +
                       kNbsp);
  const char* names[5] = {"G", "Q", "Sn", "Wn", "Fa"};
  // Only rows 0..3 here: Charge(4) and Unite(4) come later in the creation order, so the next
  // batch sets them.
  for (int r = 0; r < 4; ++r) Charge(r).setText(names[r]);
  for (int r = 0; r < 4; ++r) Unite(r).setText("(MN) =");
}

// Controls 31 to 60.
void Tervane::_CreateControls1() {
  Unite(4).setText("(MN) =");
  Charge(4).setText("Fa");
  PushButton4.setCaption("Note calcul");
  CheckBox1.setCaption("Dessin condensé");
  MegaN.setText("(MN) =");
  Tonnes.setText("(T) =");
  StaticText6.setText("a poteau (m) =");
  StaticText7.setText("b poteau (m) =");
  StaticText8.setText("hauteur fût (m) =");
  StaticText9.setText("Terre sur semelle =");
  StaticText11.setText("a semelle (m) =");
  StaticText12.setText("b semelle (m) =");
  // Parenting the overlay label to its size field puts the label over the field, where a run's
  // found size is shown.
  StaticText19.setParent(&EditField18);
  StaticText29.setParent(&EditField19);
  StaticText14.setText("H semelle (m) =");
  StaticText30.setParent(&EditField20);
}

// Controls 61 to 90.
void Tervane::_CreateControls2() {
  StaticText15.setText("Aa (cm2) =");
  StaticText16.setText("Ab (cm2) =");
  StaticText17.setText("(ELU)");
  StaticText22.setText("A.S. :");
  StaticText23.setText("F.F. :");
  StaticText24.setText(std::string(kNbsp) + "Nombre :");
  StaticText10.setText("Fissuration :");
  MegaNml.setText("(MN/ml) =");
  Tonnesml.setText("(T/ml) =");
  StaticText25.setText("a poteau (m) =");
  StaticText26.setText("b poteau (m) =");
  StaticText27.setText("a voile (m) =");
  StaticText28.setText("b voile (m) =");
  StaticText2.setText(std::string(kNbsp) + "Nombre :");
  StaticText3.setText("Longueur :");
  CheckBox2.setCaption("Massif avec fût");
  StaticText4.setText("FE (MPa) =");
  StaticText5.setText("Sol, q (MPa) =");
  StaticText34.setText("a fût (m) =");
  StaticText35.setText("b fût (m) =");
  StaticText36.setText("Diamètre pieu (m) =");
  StaticText37.setText("Entraxe pieux (m) =");
}

// Controls 91 to 95.
void Tervane::_CreateControls3() {
  StaticText38.setText("hauteur fût (m) =");
  StaticText39.setText("Terre sur semelle =");
  StaticText40.setText("Epaisseur dalle (m) =");
  StaticText41.setText("Sol, q (MPa) =");
}

// The sign-convention picture at its own size, from the canvas's corner.
void Tervane::Canvas2_Paint(platform::Graphics& g) { platform::drawPicture("DUZ_jpg", g, 0, 0, kDuzWidth, kDuzHeight); }

// Maps PopupMenu1's list index to the kind; index 0 is an isolated footing, 1 a strip footing,
// 2..5 a pile cap on 1..4 piles.
FoundationKind Tervane::foundationKind() const { return foundationKindOf(PopupMenu1.listIndex()); }

// "Dessiner" and "Note calcul" stay disabled until a calculation completes.
void Tervane::Event_Open() {
  PushButton2.setEnabled(false);
  PushButton4.setEnabled(false);
}

// The three selections are saved with the preferences at quit.
void Tervane::Event_Close() {
  // Kept in Module1() so that restoreSelections can put the three selections back.
  Module1().Sokra_PopupMenu_listIndex1 = PopupMenu1.listIndex();
  Module1().Sokra_PopupMenu_listIndex2 = PopupMenu2.listIndex();
  Module1().Sokra_PopupMenu_listIndex3 = PopupMenu3.listIndex();
}

// Always returns true, so the close is cancelled and the window stays. Quitting goes through the
// hook when one is set, otherwise through the backend's quit.
bool Tervane::cancelClose() {
  if (quitHook())
    quitHook()();
  else
    platform::backend().quit();
  return true;
}

// Row order matches TabDUZ rows 0..4: G, Q, Sn, Wn, Fa.
std::array<platform::ControlArray<platform::EditField>*, 5> Tervane::loadRows() {
  return {&EditG, &EditQ, &EditSn, &EditWn, &EditFa};
}

// Yields ten fields, row by row: G's M, G's H, Q's M, and so on to Fa's H.
std::vector<platform::EditField*> Tervane::momentFields() {
  std::vector<platform::EditField*> fields;
  for (auto* row : loadRows())
    for (int c = 1; c <= 2; ++c) fields.push_back(&(*row)(c));
  return fields;
}

void Tervane::Enable_M_H() {
  for (int c = 1; c <= 2; ++c)
    for (auto* a : loadRows()) (*a)(c).setEnabled(true);
}

// Emptying the text as well as disabling the field keeps an M or H value typed earlier from
// staying on the form.
void Tervane::Disable_M_H() {
  for (int c = 1; c <= 2; ++c)
    for (auto* a : loadRows()) {
      (*a)(c).setEnabled(false);
      (*a)(c).setText("");
    }
}

// A missing or closed window is replaced: reset destroys the old one before a fresh one is built
// and shown.
Tervane& tervane() {
  auto& w = instance();
  if (!w || w->isClosed()) {
    w.reset();
    w = std::make_unique<Tervane>();
    w->show();
  }
  return *w;
}

// Never creates a window; callers that must not open one use this.
Tervane* tervaneIfOpen() {
  auto& w = instance();
  return (w && !w->isClosed()) ? w.get() : nullptr;
}

// The next tervane() call builds and shows a new window.
void resetTervane() { instance().reset(); }

// Setting an empty function brings back the backend quit fallback in cancelClose.
void setTervaneQuitHook(std::function<void()> hook) { quitHook() = std::move(hook); }
