/*
 * Holds the single application object in a file-local pointer and drives the program from start to
 * end. StartApplication makes the object, builds the menu bar and binds each command to its item
 * by name. Event_Open then runs the start-up sequence in a fixed order, ending with an enabling
 * pass. Commands set check marks and the concrete strength, open dialogs, or act on the take-off
 * window. Shutdown closes the open windows before writing the preferences. MetreClipboardText
 * flattens the take-off into tab-separated lines.
 */
#include "app/app.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/about.hpp"
#include "app/file_types.hpp"
#include "app/nom.hpp"
#include "design/bael.hpp"
#include "design/module1.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "output/condensed/condensed_rows.hpp"
#include "platform/backend.hpp"
#include "platform/controls.hpp"
#include "platform/text.hpp"
#include "platform/window.hpp"
#include "takeoff/wmetre.hpp"
#include "ui/dialog_adispo.hpp"
#include "ui/dialog_espact.hpp"
#include "ui/dialog_fc28.hpp"
#include "ui/dialog_mh.hpp"
#include "ui/dialog_prix.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

// A function-local static, so the pointer exists from the first call; StartApplication fills it,
// resetApp empties it, and the hooks below test it for null instead of calling App(), which
// throws.
std::unique_ptr<App1>& instance() {
  static std::unique_ptr<App1> app;
  return app;
}

// Sets the mark of `item` and clears the other items of its check group.
void checkOnly(platform::MenuItem& item) { Menu().checkExclusive(item); }

// One line of the take-off on the clipboard: the cells separated by one tab.
// A tab or line break inside a cell (pasted into a reference) becomes a
// blank, so that every line keeps its columns; trailing blanks go.
std::string clipboardLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The tab goes before every cell but the first, so empty cells still hold their column: {"",
    // "Totaux :", "12", "kg"} gives "\tTotaux :\t12\tkg".
    if (i > 0) line += '\t';
    std::string cell = cells[i];
    for (char& c : cell)
      if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    // For a cell that is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to
    // 0, so the whole cell is erased; "ab \n" becomes "ab  " and then "ab".
    cell.erase(cell.find_last_not_of(' ') + 1);
    line += cell;
  }
  return line;
}

}  // namespace

// ------------------------------------------------------------------ start-up

App1& StartApplication() {
  // Declare adds nothing on later calls, so starting again does not duplicate the text type.
  FileTypes::Declare();
  auto& app = instance();
  // Any earlier object is destroyed here; the bar is built by the following call before handlers
  // are bound to it.
  app = std::make_unique<App1>();
  Menu();  // installed as the application's bar by the program entry
  app->AddMenuHandlers();
  return *app;
}

App1& App() {
  auto& app = instance();
  // Callers that may run before start-up or after resetApp test instance() directly instead.
  if (!app) throw std::logic_error("the application object has not been made");
  return *app;
}

void resetApp() { instance().reset(); }

void App1::AddMenuHandlers() {
  platform::MenuBar& bar = Menu();
  using Command = bool (App1::*)();
  const std::pair<const char*, Command> commands[] = {
      {"AppleAbout", &App1::_AppleAbout_Action},
      {"OptionImprimante", &App1::_OptionImprimante_Action},
      {"OptionEcran", &App1::_OptionEcran_Action},
      {"FileFimp", &App1::_FileFimp_Action},
      {"ChA_manuel", &App1::_ChA_manuel_Action},
      {"ChA_auto", &App1::_ChA_auto_Action},
      {"SemelleNonCoffree", &App1::_SemelleNonCoffree_Action},
      {"SemelleCoffree", &App1::_SemelleCoffree_Action},
      {"SemelleRect", &App1::_SemelleRect_Action},
      {"SemellePyra", &App1::_SemellePyra_Action},
      {"Beton20", &App1::_Beton20_Action},
      {"Beton25", &App1::_Beton25_Action},
      {"Beton30", &App1::_Beton30_Action},
      {"BetonAutre", &App1::_BetonAutre_Action},
      {"FileNew", &App1::_FileNew_Action},
      {"PrixBA", &App1::_PrixBA_Action},
      {"FixerDiamDispo", &App1::_FixerDiamDispo_Action},
      {"FixerEspac", &App1::_FixerEspac_Action},
      {"OptionCalcul", &App1::_OptionCalcul_Action},
      {"MAfficheMetre", &App1::_MAfficheMetre_Action},
      {"MEnregistreMetre", &App1::_MEnregistreMetre_Action},
      {"MImprimeMetre", &App1::_MImprimeMetre_Action},
      {"MCopieMetre", &App1::_MCopieMetre_Action},
  };
  // Each lambda takes its own copy of the member pointer through an init-capture, because a
  // structured binding cannot be captured in C++17, and returns the command's result to the menu
  // dispatch.
  for (const auto& [name, command] : commands)
    bar.bindAppHandler(name, [this, command = command](platform::MenuItem&) { return (this->*command)(); });
  bar.bindAppHandler("FileQuit", [this](platform::MenuItem&) {
    Quit();
    return true;
  });
  // Looks the object up on each pass instead of capturing this, so a dropped object is never
  // called.
  bar.addEnabler([] {
    // The bar outlives a replaced application object only in tests.
    if (instance()) instance()->Event_EnableMenuItems();
  });
  // The main window's close control quits like "Quitter".
  setTervaneQuitHook([] {
    // Through instance() as well, so the close control does nothing once the object is gone.
    if (instance()) instance()->Quit();
  });
}

void App1::Event_Open() {
  // The default page setup is stored first, so "FileFimp" always has a setup to edit.
  Module1().MyPSetup = platform::backend().defaultPageSetup();
  createCondensedRows();
  Lit_Preferences();
  Init_Defauts_PLDRX();
  Lit_Pref_PLDRX();
  // The site dialog is modal, so the title below is built only after it returns and carries the
  // name just typed.
  askSiteIdentity();
  Tervane& w = tervane();
  w.setTitle(TitleWithSite(w.title(), Module1().Nom_chantier));
  Module1().black = platform::Color{0, 0, 0};
  Module1().white = platform::Color{255, 255, 255};
  Module1().grey = platform::Color{126, 126, 126};
  // The items start in the state the enabling rules give, so that the
  // shortcuts act as the menus show before a menu was ever opened.
  Menu().runEnablingPass();
}

void App1::Event_Close() { Ecrit_Preferences(); }

// Both steps hand their own runtime errors to the crash handler.
void App1::Init_Defauts_PLDRX() { ::Init_Defauts_PLDRX(); }

void App1::Lit_Pref_PLDRX() { ::Lit_Pref_PLDRX(); }

std::string TitleWithSite(const std::string& title, const std::string& siteName) {
  const std::string prefix = kTitlePrefix;
  // Keeps at most the prefix's 15 characters: "Tervane B.A. : Old" with "New" gives "Tervane B.A.
  // : New"; a title shorter than the prefix is kept whole.
  return title.substr(0, std::min(title.size(), prefix.size())) + siteName;
}

// ---------------------------------------------------------------------- quit

void App1::Quit() { platform::backend().quit(); }

void App1::Shutdown() {
  // The flag is set before any window closes, so a second call made while closing returns at once.
  if (shutDown_) return;
  shutDown_ = true;
  // Each window is closed only when its lookup returns one, and the preferences are written last,
  // after every window has closed.
  if (WMetre* metre = wMetreIfExists()) metre->close();
  if (About* about = currentAbout()) about->close();
  if (Tervane* w = tervaneIfOpen()) w->close();
  Event_Close();
}

// ------------------------------------------------------------------ enabling

void App1::Event_EnableMenuItems() {
  // These items are enabled on every pass regardless of state; only the three take-off items below
  // depend on it.
  for (platform::MenuItem* item :
       {&AppleAbout(), &FileNew(),           &FileFimp(),       &ChA_manuel(),       &ChA_auto(),    &PrixBA(),
        &OptionMN(),   &OptionT(),           &OptionCalcul(),   &OptionImprimante(), &OptionEcran(), &FixerDiamDispo(),
        &FixerEspac(), &SemelleNonCoffree(), &SemelleCoffree(), &SemelleRect(),      &SemellePyra(), &Beton20(),
        &Beton25(),    &Beton30(),           &BetonAutre(),     &MAfficheMetre()})
    item->setEnabled(true);

  // The first pass creates the take-off window, hidden.
  WMetre& metre = wMetre();
  // Saving needs a visible, modified take-off with rows, while printing and copying need only
  // visible with rows; a visible, unmodified take-off with rows enables print and copy but not
  // save.
  const bool hasRows = metre.ListBox1.listCount() > 0;
  MEnregistreMetre().setEnabled(metre.isVisible() && metre.Est_Modifie && hasRows);
  MImprimeMetre().setEnabled(metre.isVisible() && hasRows);
  MCopieMetre().setEnabled(metre.isVisible() && hasRows);
}

// ------------------------------------------------------------------ commands

bool App1::_AppleAbout_Action() {
  // Every command returns false except the printer and screen options, which report themselves
  // handled.
  openAbout();
  return false;
}

bool App1::_OptionImprimante_Action() {
  // Clears the rest of the item's check group, so only one output option stays marked.
  checkOnly(OptionImprimante());
  return true;
}

bool App1::_OptionEcran_Action() {
  checkOnly(OptionEcran());
  return true;
}

bool App1::_FileFimp_Action() {
  // A confirmed dialog has changed the shared setup itself; the answer
  // needs nothing more.
  platform::backend().pageSetupDialog(Module1().MyPSetup);
  return false;
}

bool App1::_ChA_manuel_Action() {
  checkOnly(ChA_manuel());
  return false;
}

bool App1::_ChA_auto_Action() {
  checkOnly(ChA_auto());
  return false;
}

bool App1::_SemelleNonCoffree_Action() {
  checkOnly(SemelleNonCoffree());
  return false;
}

bool App1::_SemelleCoffree_Action() {
  checkOnly(SemelleCoffree());
  return false;
}

bool App1::_SemelleRect_Action() {
  checkOnly(SemelleRect());
  return false;
}

bool App1::_SemellePyra_Action() {
  checkOnly(SemellePyra());
  return false;
}

bool App1::_Beton20_Action() {
  checkOnly(Beton20());
  // Mark and strength change together; the preferences map back only 20, 25 and 30 to these items,
  // and any other strength to "Autre...".
  BAEL().Fc28 = 20;
  return false;
}

bool App1::_Beton25_Action() {
  checkOnly(Beton25());
  BAEL().Fc28 = 25;
  return false;
}

bool App1::_Beton30_Action() {
  checkOnly(Beton30());
  BAEL().Fc28 = 30;
  return false;
}

// The dialog's "D'accord" sets the strength and the "Autre..." mark itself.
bool App1::_BetonAutre_Action() {
  showDialogFc28();
  return false;
}

bool App1::_FileNew_Action() {
  Tervane& w = tervane();
  w.clearForNewJob();
  // Cutting the title back to the bare prefix first means the append below gives the same result
  // as TitleWithSite with the new name.
  w.setTitle(TitleWithSite(w.title(), ""));
  askSiteIdentity();
  w.setTitle(w.title() + Module1().Nom_chantier);
  return false;
}

bool App1::_PrixBA_Action() {
  showDialogPrix();
  return false;
}

bool App1::_FixerDiamDispo_Action() {
  showDialogADispo();
  return false;
}

bool App1::_FixerEspac_Action() {
  showDialogEspact();
  return false;
}

bool App1::_OptionCalcul_Action() {
  showDialogMH();
  return false;
}

bool App1::_MAfficheMetre_Action() {
  WMetre& metre = wMetre();
  // The caption always names the action the next choice will take: "Fermer" while shown,
  // "Afficher" while hidden.
  if (metre.isVisible()) {
    metre.hide();
    MAfficheMetre().setCaption("Afficher le métré");
  } else {
    metre.show();
    MAfficheMetre().setCaption("Fermer le métré");
  }
  return false;
}

bool App1::_MEnregistreMetre_Action() {
  wMetre().Enregistre_Fichier();
  return false;
}

bool App1::_MImprimeMetre_Action() {
  wMetre().Imprime_Metre();
  return false;
}

bool App1::_MCopieMetre_Action() {
  platform::backend().setClipboardText(MetreClipboardText());
  return false;
}

std::string MetreClipboardText() {
  // With no rows, the text is a single line end followed by the totals and ratio lines.
  const WMetre& metre = wMetre();
  const platform::ListBox& rows = metre.ListBox1;
  const std::string_view end = platform::kTextLineEnd;
  std::string text;
  // Only the first four columns of each row are copied, each line ended by the platform's line
  // end.
  for (int r = 0; r < rows.listCount(); ++r)
    text.append(clipboardLine({rows.cell(r, 0), rows.cell(r, 1), rows.cell(r, 2), rows.cell(r, 3)})).append(end);
  // An empty line separates the rows from the totals.
  text.append(end);
  text.append(clipboardLine({"", "Totaux :", metre.StaticText6.text(), metre.StaticText7.text()})).append(end);
  // The ratio line gets no line end, so the text ends on its last cell.
  text.append(clipboardLine({"", "Ratio :", metre.StaticText9.text(), "kg/m3"}));
  return text;
}
