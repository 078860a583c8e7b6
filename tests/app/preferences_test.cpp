#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>

#include "app_fixture.hpp"
#include "drawing/model/error_crash.hpp"
#include "platform/text.hpp"
#include "support/golden.hpp"

namespace {

std::vector<std::string> lines(const std::filesystem::path& p) { return platform::readTextLines(p).value(); }

}  // namespace

TEST_F(AppTest, FirstQuitWritesTheDefaultFileByteForByte) {
  start();
  quit();
  const std::string text = testsupport::readFile(prefPath());
  EXPECT_EQ(
      testsupport::compareWithGolden(TERVANE_TEST_DATA "/app/SokraPref_default.txt", text, TERVANE_TEST_OUT "/app"),
      "");
  EXPECT_EQ(PreferencesFile(), prefPath());
}

TEST_F(AppTest, WrittenFileIsReadBackWithEveryValue) {
  start();
  Module1State& m = Module1();
  m.AD = {0, 0, 8, 10, 0, 14, 0, 18, 20, 22, 25, 0, 32, 40};
  m.Stmi = 12;
  m.PrixA = 3;
  m.PrixB = 750;
  m.Espact_utilisateur = 20;
  m.Coef_frot = 0.333;
  m.Norme_Din = true;
  m.Fl_Butee_sur_H = true;
  m.Fl_Cros = true;
  m.Espact_libre = false;
  Menu().runEnablingPass();
  ChA_manuel().choose();
  OptionImprimante().choose();
  SemelleNonCoffree().choose();
  SemellePyra().choose();
  tervane().PopupMenu2.setListIndex(2);
  tervane().PopupMenu3.setListIndex(0);
  quit();

  restart();
  const Module1State& r = Module1();
  EXPECT_EQ(r.AD, (std::array<std::int64_t, 14>{0, 0, 8, 10, 0, 14, 0, 18, 20, 22, 25, 0, 32, 40}));
  EXPECT_EQ(r.Stmi, 12);
  EXPECT_EQ(r.PrixA, 3);
  EXPECT_EQ(r.PrixB, 750);
  EXPECT_EQ(r.Espact_utilisateur, 20);
  EXPECT_DOUBLE_EQ(r.Coef_frot, 0.333);  // every decimal it needs, so that it reads back unchanged
  EXPECT_TRUE(r.Norme_Din);
  EXPECT_TRUE(r.Fl_Butee_sur_H);
  EXPECT_TRUE(r.Fl_Cros);
  EXPECT_FALSE(r.Espact_libre);
  EXPECT_TRUE(ChA_manuel().checked());
  EXPECT_TRUE(OptionImprimante().checked());
  EXPECT_TRUE(SemelleNonCoffree().checked());
  EXPECT_TRUE(SemellePyra().checked());
  EXPECT_EQ(tervane().PopupMenu1.listIndex(), 0);
  EXPECT_EQ(tervane().PopupMenu2.listIndex(), 2);
  EXPECT_EQ(tervane().PopupMenu3.listIndex(), 0);
  EXPECT_EQ(r.Nb_Sem_F, -1);
  EXPECT_EQ(r.Nb_Sem_I, -1);
  EXPECT_EQ(lines(prefPath())[19], ".333");
}

// Whatever the dialogs store reads back equal: a price of 16 digits, zero
// prices and fixed spacing, the least minimum spacing (1 cm), a
// coefficient with more decimals than the file's two.
TEST_F(AppTest, ExtremeValuesReadBackEqual) {
  start();
  Module1State& m = Module1();
  m.PrixA = 1'000'000'000'000'000;  // "1e15" typed in the prices dialog
  m.PrixB = 0;
  m.Stmi = 1;
  m.Espact_utilisateur = 0;
  m.Coef_frot = 1e-7;
  quit();
  restart();
  EXPECT_EQ(Module1().PrixA, 1'000'000'000'000'000);
  EXPECT_EQ(Module1().PrixB, 0);
  EXPECT_EQ(Module1().Stmi, 1);
  EXPECT_EQ(Module1().Espact_utilisateur, 0);
  EXPECT_EQ(Module1().Coef_frot, 1e-7);
}

// "Béton" › 30, then "Quitter": the file held 30, and the next start
// showed 20, as restoring the foundation type ran that type's rule on the
// strength. A restart gives back every value saved, the strength and its
// check mark, the footing shape and the selections included, while the form
// takes the shape of the restored type; quitting again writes the same
// file line for line.
TEST_F(AppTest, ARestartGivesBackEverySavedValue) {
  struct Case {
    int type;                  // chosen first, as the engineer picks it
    const char* concreteItem;  // then the concrete
    bool pyramidal;
    std::int64_t fc28;
    const char* soilCaption;  // the caption of the soil or slab field, as restored
  };
  const Case cases[] = {
      {1, "Beton30", false, 30, "Sol, q (MPa) ="},
      {0, "Beton25", true, 25, "Sol, q (MPa) ="},
      {4, "Beton20", true, 20, "Epaisseur dalle (m) ="},
      {2, "Beton30", false, 30, "Epaisseur dalle (m) ="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.concreteItem);
    testsupport::resetProgramState();
    std::filesystem::remove(prefPath());
    start();
    tervane().PopupMenu1.setListIndex(c.type);
    tervane().PopupMenu3.setListIndex(2);
    Menu().runEnablingPass();
    Menu().item(c.concreteItem).choose();
    (c.pyramidal ? SemellePyra() : SemelleRect()).choose();
    ChA_manuel().choose();
    Module1().Stmi = 7;
    Module1().PrixB = 820;
    quit();
    const std::vector<std::string> saved = lines(prefPath());
    ASSERT_EQ(saved.size(), 33u);
    EXPECT_EQ(saved[0], rtoa(static_cast<double>(c.fc28), 0));
    EXPECT_EQ(saved[30], rtoa(c.type, 0));

    restart();
    EXPECT_EQ(BAEL().Fc28, c.fc28);
    for (const char* item : {"Beton20", "Beton25", "Beton30", "BetonAutre"})
      EXPECT_EQ(Menu().item(item).checked(), std::string(item) == c.concreteItem) << item;
    EXPECT_EQ(SemellePyra().checked(), c.pyramidal);
    EXPECT_EQ(SemelleRect().checked(), !c.pyramidal);
    EXPECT_TRUE(ChA_manuel().checked());
    EXPECT_EQ(Module1().Stmi, 7);
    EXPECT_EQ(Module1().PrixB, 820);
    EXPECT_EQ(tervane().PopupMenu1.listIndex(), c.type);
    EXPECT_EQ(tervane().PopupMenu3.listIndex(), 2);
    EXPECT_EQ(tervane().StaticText5.text(), c.soilCaption);
    quit();
    EXPECT_EQ(lines(prefPath()), saved);

    // Picking a type is what runs its rules.
    restart();
    const bool pileCap = c.type >= 2;
    tervane().PopupMenu1.setListIndex(pileCap ? 0 : 3);
    EXPECT_EQ(BAEL().Fc28, pileCap ? std::min<std::int64_t>(c.fc28, 20) : std::max<std::int64_t>(c.fc28, 25));
  }
}

// A line that holds no finite number, or a value out of what its dialog
// takes, reads as the line's first-start value: a friction "1e400" once
// loaded as infinite and showed "INF" in "Options de calcul".
TEST_F(AppTest, ValuesNotNumbersOrOutOfRangeTakeTheirDefaults) {
  struct Case {
    int line;
    const char* value;
  };
  const Case cases[] = {{20, "1e400"}, {20, "-0.35"}, {20, "abc"},
                        {20, ".35x"},  {15, "-10"},   {16, "-1"},
                        {17, "1e400"}, {17, "-600"},  {17, "9223372036854775808"},
                        {19, "-15"},   {19, "1e30"},  {15, "0"},
                        {15, ""},      {15, "0.5"},   {1, "1e400"},
                        {1, "25x"},    {2, "7"},      {9, "8"},
                        {10, "abc"},   {14, "1e400"}, {18, "1e400"},
                        {23, "abc"},   {23, "1e400"}, {27, "x"},
                        {31, "1e400"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + " " + c.value);
    testsupport::resetProgramState();
    writePrefs(defaultsWith({{c.line, c.value}}));
    start();
    const Module1State& m = Module1();
    EXPECT_EQ(BAEL().Fc28, 20);
    EXPECT_TRUE(Beton20().checked());
    EXPECT_EQ(m.AD, (std::array<std::int64_t, 14>{0, 6, 8, 10, 12, 14, 16, 0, 20, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.Stmi, 10);
    EXPECT_EQ(m.PrixA, 10);
    EXPECT_EQ(m.PrixB, 600);
    EXPECT_EQ(BAEL().MN, 100);
    EXPECT_EQ(m.Espact_utilisateur, 15);
    EXPECT_DOUBLE_EQ(m.Coef_frot, 0.35);
    EXPECT_TRUE(m.Espact_libre);
    EXPECT_TRUE(ChA_auto().checked());
    EXPECT_EQ(tervane().PopupMenu1.listIndex(), 0);
  }
}

// Read-back cases of single lines; the foundation type is a pile cap (line
// 31 = 3) so that no restored form rule lowers the concrete strength.
TEST_F(AppTest, ReadBackOfSingleLines) {
  struct Case {
    int line;
    std::string value;
    std::int64_t fc28;
    const char* concreteItem;
    std::int64_t mn;
  };
  const Case cases[] = {
      {1, "25.9", 25, "Beton25", 100}, {1, "35", 35, "BetonAutre", 100}, {1, "30", 30, "Beton30", 100},
      {18, "1", 25, "Beton25", 1},     {18, "100", 25, "Beton25", 100},  {18, "0", 25, "Beton25", 1},
      {18, "37", 25, "Beton25", 1},
  };
  for (const Case& c : cases) {
    testsupport::resetProgramState();
    writePrefs(defaultsWith({{1, "25"}, {31, "3"}, {c.line, c.value}}));
    start();
    EXPECT_EQ(BAEL().Fc28, c.fc28) << c.line << " " << c.value;
    EXPECT_TRUE(Menu().item(c.concreteItem).checked()) << c.line << " " << c.value;
    EXPECT_EQ(BAEL().MN, c.mn) << c.line << " " << c.value;
    EXPECT_TRUE((c.mn == 100 ? OptionT() : OptionMN()).checked());
    EXPECT_FALSE((c.mn == 100 ? OptionMN() : OptionT()).checked());
  }
}

TEST_F(AppTest, StrengthOfZeroOrLessTakesTheDefaultTwenty) {
  for (const char* value : {"0", "", "-4", "0.9"}) {
    testsupport::resetProgramState();
    writePrefs(defaultsWith({{1, value}}));
    start();
    EXPECT_EQ(BAEL().Fc28, 20) << value;
    EXPECT_TRUE(Beton20().checked()) << value;
    EXPECT_FALSE(BetonAutre().checked()) << value;
  }
}

TEST_F(AppTest, ReadBackOfFlagsAndMenuChoices) {
  struct Case {
    std::initializer_list<std::pair<int, std::string>> changes;
    bool dinStandard, freeSpacing;
    const char* output;
    const char* barChoice;
  };
  const Case cases[] = {
      {{{21, "1.9"}}, true, true, "OptionEcran", "ChA_auto"},
      {{{21, "2"}}, false, true, "OptionEcran", "ChA_auto"},
      {{{21, "-1"}}, false, true, "OptionEcran", "ChA_auto"},
      {{{23, "1"}, {26, "0"}}, false, false, "OptionEcran", "ChA_auto"},
      {{{23, "0"}, {26, "1"}}, false, true, "OptionEcran", "ChA_auto"},
      {{{28, "1"}}, false, true, "OptionImprimante", "ChA_auto"},
      {{{28, "2"}}, false, true, "OptionEcran", "ChA_auto"},
      {{{28, "0"}}, false, true, "OptionEcran", "ChA_auto"},
      {{{28, ""}, {27, ""}}, false, true, "OptionEcran", "ChA_manuel"},
  };
  for (const Case& c : cases) {
    testsupport::resetProgramState();
    writePrefs(defaultsWith(c.changes));
    start();
    EXPECT_EQ(Module1().Norme_Din, c.dinStandard);
    EXPECT_EQ(Module1().Espact_libre, c.freeSpacing);
    EXPECT_TRUE(Menu().item(c.output).checked()) << c.output;
    EXPECT_TRUE(Menu().item(c.barChoice).checked()) << c.barChoice;
    int marks = 0;
    for (const auto& group : menuCheckGroups()) {
      int inGroup = 0;
      for (const auto& n : group) inGroup += Menu().item(n).checked() ? 1 : 0;
      EXPECT_EQ(inGroup, 1);
      marks += inGroup;
    }
    EXPECT_EQ(marks, 6);
  }
}

TEST_F(AppTest, CondensedFlagIsShownInItsCheckBox) {
  writePrefs(defaultsWith({{22, "1"}}));
  start();
  EXPECT_TRUE(Module1().Fl_Dessin_Cond);
  EXPECT_TRUE(tervane().CheckBox1.value());
}

TEST_F(AppTest, ShortDamagedAndOutOfRangeFilesNeverStopTheStart) {
  // A short file: the lines it lacks take their first-start values, the
  // lines it has are read.
  writePrefs("25\n6\n\n");
  start();
  EXPECT_EQ(Module1().AD[1], 6);
  EXPECT_EQ(Module1().AD[2], 0);  // an empty line that is there reads 0
  EXPECT_EQ((std::array<std::int64_t, 11>{Module1().AD[3], Module1().AD[4], Module1().AD[5], Module1().AD[6],
                                          Module1().AD[7], Module1().AD[8], Module1().AD[9], Module1().AD[10],
                                          Module1().AD[11], Module1().AD[12], Module1().AD[13]}),
            (std::array<std::int64_t, 11>{10, 12, 14, 16, 0, 20, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Module1().Stmi, 10);
  EXPECT_EQ(Module1().PrixA, 10);
  EXPECT_EQ(Module1().PrixB, 600);
  EXPECT_EQ(Module1().Espact_utilisateur, 15);
  EXPECT_DOUBLE_EQ(Module1().Coef_frot, 0.35);
  EXPECT_TRUE(Module1().Espact_libre);
  EXPECT_EQ(BAEL().MN, 100);
  EXPECT_TRUE(OptionT().checked());
  EXPECT_TRUE(ChA_auto().checked());
  EXPECT_TRUE(OptionEcran().checked());
  EXPECT_TRUE(SemelleCoffree().checked());
  EXPECT_TRUE(SemelleRect().checked());
  EXPECT_EQ(tervane().PopupMenu3.listIndex(), 1);

  // Binary rubbish: four lines, of which three read as no number and take
  // their first-start values, and one empty (0); the rest missing.
  testsupport::resetProgramState();
  writePrefs(std::string("\x00\xff\x13garbage\r\x7f\x80\n\n\xfe", 17));
  start();
  EXPECT_EQ(BAEL().Fc28, 20);
  EXPECT_EQ(Module1().AD[1], 6);
  EXPECT_EQ(Module1().AD[2], 0);
  EXPECT_EQ(Module1().AD[5], 14);
  EXPECT_EQ(BAEL().MN, 100);

  // Pop-up selections outside their lists take their defaults.
  testsupport::resetProgramState();
  writePrefs(defaultsWith({{31, "9"}, {32, "-2"}, {33, "3"}}));
  start();
  EXPECT_EQ(tervane().PopupMenu1.listIndex(), 0);
  EXPECT_EQ(tervane().PopupMenu2.listIndex(), 0);
  EXPECT_EQ(tervane().PopupMenu3.listIndex(), 1);

  // A file that cannot be read as one: the defaults.
  testsupport::resetProgramState();
  std::filesystem::remove(prefPath());
  std::filesystem::create_directories(prefPath());
  start();
  EXPECT_EQ(BAEL().Fc28, 20);
  EXPECT_EQ(BAEL().MN, 100);
  EXPECT_TRUE(OptionT().checked());
}

TEST_F(AppTest, FailedWriteIsShownAndTheQuitCompletes) {
  std::filesystem::create_directories(prefPath());  // a folder in the way of the file
  start();
  quit();
  EXPECT_TRUE(App().HasShutDown());
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].message, "Les préférences n'ont pas pu être enregistrées.");
  EXPECT_TRUE(std::filesystem::is_directory(prefPath()));
}

TEST_F(AppTest, FailedWriteKeepsThePreviousFile) {
  const std::string previous = defaultsWith({{1, "30"}});
  writePrefs(previous);
  start();
  Menu().runEnablingPass();
  Beton25().choose();
  // The new text cannot be written beside the file: a folder holds the name
  // of the temporary file.
  std::filesystem::path blocker = prefPath();
  blocker += ".tmp";
  std::filesystem::create_directories(blocker);
  quit();
  EXPECT_EQ(testsupport::readFile(prefPath()), previous);
  EXPECT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_TRUE(App().HasShutDown());
}

TEST_F(AppTest, MissingPreferencesFolderIsMadeOrReplacedByHome) {
  std::filesystem::remove_all(hb->root() / "Preferences");
  EXPECT_EQ(PreferencesFile(), prefPath());
  EXPECT_TRUE(std::filesystem::is_directory(prefPath().parent_path()));
  // A configuration folder that cannot exist (a file holds its name).
  std::filesystem::remove_all(hb->root() / "Preferences");
  { std::ofstream(hb->root() / "Preferences") << "x"; }
  EXPECT_EQ(PreferencesFile(), hb->root() / "Home" / "SokraPref");
  hb->setFolder(platform::Folder::Preferences, "");
  EXPECT_EQ(PreferencesFile(), hb->root() / "Home" / "SokraPref");
}

// ---------------------------------------------------------------------- quit

TEST_F(AppTest, QuitClosesTheWindowsBeforeWritingThePreferences) {
  start();
  std::string log;
  // Unsaved rows: the take-off asks before the preferences are written.
  WMetre& m = wMetre();
  m.ListBox1.addRow({"S1", "1", "1.00", "1.00"});
  m.Est_Modifie = true;
  hb->expectModal("DMetre", [&](platform::Window& w) {
    log += std::filesystem::exists(prefPath()) ? "prefs-before-metre;" : "metre-question;";
    static_cast<DMetre&>(w).PushButton3.push();
  });
  // The pop-ups as they are when quitting, not as they were read.
  tervane().PopupMenu1.setListIndex(3);
  tervane().PopupMenu2.setListIndex(1);
  tervane().PopupMenu3.setListIndex(2);
  EXPECT_EQ(Module1().Sokra_PopupMenu_listIndex1, 0);
  quit();
  EXPECT_EQ(log, "metre-question;");
  EXPECT_TRUE(m.isClosed());
  const auto l = lines(prefPath());
  ASSERT_EQ(l.size(), 33u);
  EXPECT_EQ(l[30], "3");
  EXPECT_EQ(l[31], "1");
  EXPECT_EQ(l[32], "2");
  // A second end of the event loop does nothing more.
  std::filesystem::remove(prefPath());
  App().Shutdown();
  EXPECT_FALSE(std::filesystem::exists(prefPath()));
}

TEST_F(AppTest, QuitAsksAgainWhenTheTakeOffSaveIsCancelled) {
  start();
  WMetre& m = wMetre();
  m.ListBox1.addRow({"S1", "1", "1.00", "1.00"});
  m.Est_Modifie = true;
  const auto file = hb->root() / "Documents" / "metre.txt";
  std::filesystem::create_directories(file.parent_path());
  hb->saveDialogAnswers = {std::nullopt, file};
  std::string log;
  for (bool saveAs : {false, true}) {
    hb->expectModal("DMetre", [&log, saveAs, this](platform::Window& w) {
      log += std::filesystem::exists(prefPath()) ? "prefs-before-metre;" : "metre-question;";
      auto& question = static_cast<DMetre&>(w);
      (saveAs ? question.PushButton2 : question.PushButton1).push();
    });
  }
  quit();
  // Cancelling the save dialog of "L'enregistrer" asks again; "L'enregistrer
  // sous" then saves, and the preferences are written after.
  EXPECT_EQ(log, "metre-question;metre-question;");
  EXPECT_TRUE(m.isClosed());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(lines(prefPath()).size(), 33u);
}

TEST_F(AppTest, MainWindowCloseControlQuitsLikeQuitter) {
  start();
  tervane().userClose();
  EXPECT_TRUE(hb->quitRequested);
  EXPECT_TRUE(tervane().isVisible());  // it closes with the others, at the end
  App().Shutdown();
  EXPECT_TRUE(std::filesystem::exists(prefPath()));
}

TEST_F(AppTest, CrashReportThenOrderlyQuit) {
  start();
  const auto log = hb->root() / "Working" / "ERRORLOG";
  Error_Crash::Crash(Error_Crash::NilObjectException(), "WDessin:Add_Line");
  const std::string bytes = testsupport::readFile(log);
  EXPECT_EQ(bytes, "Crash!\r\rError Type 'NilObjectException' inMethod/Class 'WDessin:Add_Line'\rReport this to " +
                       std::string(Error_Crash::Contact) + "!\r\n");
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].message,
            "Crash!\rError Type 'NilObjectException' in Method/Class'WDessin:Add_Line'\rReport this to " +
                std::string(Error_Crash::Contact) + "!\r");
  EXPECT_TRUE(hb->quitRequested);
  // The event loop ends; the program then closes its windows and writes its
  // preferences as after "Quitter".
  App().Shutdown();
  EXPECT_EQ(lines(prefPath()).size(), 33u);
}
