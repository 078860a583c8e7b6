#pragma once
// The application object: start-up and quit, the commands of the menu bar
// bound by item name, the enabling of the menu items, and the program
// preferences file.
#include <cstdint>
#include <filesystem>
#include <string>

class App1 {
 public:
  App1() = default;
  App1(const App1&) = delete;
  App1& operator=(const App1&) = delete;

  // Version data.
  int MajorVersion = 3;
  int MinorVersion = 3;
  int BugVersion = 4;
  int StageCode = 3;
  int NonReleaseVersion = 0;
  std::string ShortVersion = "3.34";
  std::string LongVersion = "3.34";
  std::string PackageInfo = "3.34";

  // Close event: writes the preferences.
  void Event_Close();
  // Open event: the start-up sequence.
  void Event_Open();
  // Menu-enabling pass: enables the items the application handles.
  void Event_EnableMenuItems();

  // Menu commands, one per item of the same name. The result tells the menu
  // dispatch whether the command was handled.
  bool _AppleAbout_Action();
  bool _OptionImprimante_Action();
  bool _OptionEcran_Action();
  bool _FileFimp_Action();
  bool _ChA_manuel_Action();
  bool _ChA_auto_Action();
  bool _SemelleNonCoffree_Action();
  bool _SemelleCoffree_Action();
  bool _SemelleRect_Action();
  bool _SemellePyra_Action();
  bool _Beton20_Action();
  bool _Beton25_Action();
  bool _Beton30_Action();
  bool _BetonAutre_Action();
  bool _FileNew_Action();
  bool _PrixBA_Action();
  bool _FixerDiamDispo_Action();
  bool _FixerEspac_Action();
  bool _OptionCalcul_Action();
  bool _MAfficheMetre_Action();
  bool _MEnregistreMetre_Action();
  bool _MImprimeMetre_Action();
  bool _MCopieMetre_Action();

  // Program preferences ("SokraPref").
  void Lit_Preferences();
  void Init_Preferences();
  void Ecrit_Preferences();

  // Drawing-style settings: built-in defaults, then Plandrex's preference
  // file when one is found.
  void Lit_Pref_PLDRX();
  void Init_Defauts_PLDRX();

  // Binds the 23 commands to their items by name, "Quitter" to Quit() and
  // the enabling handler to the menu bar's enabling pass.
  void AddMenuHandlers();

  // "Quitter": asks the event loop to end. The program then runs Shutdown()
  // once the loop has returned, as it does after any other request to end
  // (the crash handler's included).
  void Quit();
  // The end of the program, in this order: the open windows close (the
  // take-off may ask to save its rows, the main window stores its pop-up
  // selections), then the close event writes the preferences. Runs once;
  // later calls do nothing.
  void Shutdown();
  bool HasShutDown() const { return shutDown_; }

 private:
  bool shutDown_ = false;
};

// Early start-up: declares the file types, makes the application object with
// its version data, builds the menu bar and binds the menu handlers. Returns
// the application object.
App1& StartApplication();
// The registered application object; throws std::logic_error before
// StartApplication().
App1& App();
// Drops the application object (tests).
void resetApp();

// Where "SokraPref" lives: the platform's Preferences folder (on Linux the
// XDG configuration folder), or the home folder when there is none.
std::filesystem::path PreferencesFile();
// The 33 lines of the preferences file for the current values, each ended
// by a line feed.
std::string PreferencesText();

// The title of the main window: its fixed prefix followed by the site name.
constexpr const char* kTitlePrefix = "Tervane B.A. : ";
// Cuts `title` back to the length of the prefix and appends `siteName`.
std::string TitleWithSite(const std::string& title, const std::string& siteName);

// The quantity take-off as clipboard text: a line of four cells per row, an
// empty line, the totals line and the ratio line, with no final line end.
// Cells are separated by one TAB and have no trailing blanks; lines end with
// the platform's line end (platform::kTextLineEnd).
std::string MetreClipboardText();
