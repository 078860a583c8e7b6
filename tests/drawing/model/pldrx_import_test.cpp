/*
 * Tests Lit_Pref_PLDRX, which reads a preference text file into the WDModule1 settings. Each test
 * starts from the built-in defaults and keeps a copy of them. It then installs a fixture under a
 * name the reader looks for, in the Preferences folder or, when none is set, the System folder.
 * The header line selects the format, and later formats add entries. Checks after reading reset
 * some settings whether or not a file was found. Damaged or unreadable files leave every setting
 * at its default, with no message.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/model/wd_module1.hpp"
#include "support/program_test.hpp"

namespace fs = std::filesystem;

namespace {

// Fixtures live in the drawing folder of the test data directory given at build time.
const fs::path kData = fs::path(TERVANE_TEST_DATA) / "drawing";

class PrefImportTest : public testsupport::ProgramTest {
 protected:
  // The defaults are installed before they are copied, so expectDefaults compares against the
  // built-in values rather than the start values.
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    Init_Defauts_PLDRX();
    defaults = WDModule1();
  }
  fs::path prefs() const { return hb->folder(platform::Folder::Preferences); }
  // Copies a fixture under the name the reader looks for; overwriting lets a test reinstall in a
  // loop.
  void install(const std::string& fixture, const fs::path& folder, const std::string& name) {
    fs::create_directories(folder);
    fs::copy_file(kData / fixture, folder / name, fs::copy_options::overwrite_existing);
  }
  void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Binary mode writes the newlines exactly as given, so the reader sees exactly the given
    // lines.
    std::ofstream(path, std::ios::binary) << text;
  }
  // Every setting as the built-in defaults left it.
  void expectDefaults() { EXPECT_TRUE(WDModule1() == defaults) << "a setting differs from its default"; }
  // Copy of the settings as Init_Defauts_PLDRX left them.
  WDModule1State defaults;
};

TEST_F(PrefImportTest, NoFileKeepsTheDefaults) {
  // With no file under any name, the reader keeps every default and shows no message.
  Lit_Pref_PLDRX();
  expectDefaults();
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(PrefImportTest, LaterFormatAboveThreePointZeroNineReadsEveryEntry) {
  // This is the fullest format, and its fixture differs from the defaults in almost every entry,
  // so each check shows that the entry was read.
  install("pref_v350.txt", prefs(), "PlandrexPrefV3.50");
  Lit_Pref_PLDRX();
  const WDModule1State& m = WDModule1();
  EXPECT_EQ(m.Cote_L1, 7);
  EXPECT_EQ(m.Cote_L2, 12);
  EXPECT_EQ(m.Cote_L3, 3);
  EXPECT_FALSE(m.Cote_L2Fixed);
  EXPECT_TRUE(m.Cote_AfficheU);
  EXPECT_EQ(m.Cote_Fleche, (TFleche{2, 30.5, 9, true, true}));  // 9.8 truncated; both heads on
  EXPECT_EQ(m.Cote_Nb_virgule, 2);
  EXPECT_EQ(m.Cote_Frac_Denominator, 32);
  EXPECT_EQ(m.Cote_Unite, 100);
  EXPECT_EQ(m.Cote_TextFont, "Times New Roman");
  EXPECT_EQ(m.Cote_TextSize, 9);
  EXPECT_EQ(m.Cote_LineSize, 0.5);
  EXPECT_TRUE(m.Cote_Flag_nozero);
  EXPECT_FALSE(m.Cote_Flag_Tournetexte);
  EXPECT_EQ(m.Cote_Tolerance, 2);
  EXPECT_EQ(m.Cote_Tolerance_String1, "+0.1 mm");
  EXPECT_EQ(m.Cote_Tolerance_String2, " -0.2");  // untrimmed
  EXPECT_EQ(m.G_Pas_Grille, 5.669);
  EXPECT_EQ(m.G_Unite, 100);
  EXPECT_EQ(m.G_Unite_Angle, 1);
  EXPECT_EQ(m.G_Nb_virgule, 3);
  EXPECT_EQ(m.G_Frac_Denominator, 16);
  EXPECT_TRUE(m.G_Fl_Affiche_Unite);
  EXPECT_FALSE(m.G_Fl_DessinePage);
  EXPECT_EQ(m.G_Echelle, 20);
  EXPECT_TRUE(m.G_RoundPen);
  EXPECT_EQ(m.PTTA_Type, 3);
  EXPECT_EQ(m.PTTA_Fleche, (TFleche{12, 20, 7, false, false}));  // its flags are kept
  EXPECT_EQ(m.PTTA_TextFont, "Geneva");
  EXPECT_EQ(m.PTTA_TextSize, 14);
  EXPECT_EQ(m.PTTA_LineSize, 0.75);
  EXPECT_EQ(m.Tab_ConstrainAngle, (std::vector<double>{0, 30, 60}));
  // The fixture holds a pattern for each library index k. For k = 2, the dash is 3, 4, 5, 6, the
  // arrow is 2, 11, 12, and the hatch is 20, 7, false, 2.
  for (std::size_t k = 0; k < 10; ++k) {
    const double d = static_cast<double>(k);
    EXPECT_EQ(m.Tab_Pointille[k], (TPointille{d + 1, d + 2, d + 3, d + 4})) << k;
    EXPECT_EQ(m.Tab_Fleche[k], (TFleche{static_cast<std::int64_t>(k), 5.5 * d, 10 + static_cast<std::int64_t>(k)}))
        << k;
    EXPECT_EQ(m.Tab_Hachure[k], (THachure{10 * d, 5 + d, k % 2 == 1, static_cast<double>(k % 3)})) << k;
  }
  EXPECT_EQ(m.Tab_Textures[0].Pasdeduplication, (Point{5, 6}));
  EXPECT_EQ(m.Tab_Textures[0].TabLines, (std::vector<TLine>{{{1, 2}, {3, 4}}}));
  EXPECT_EQ(m.Tab_Textures[1], defaults.Tab_Textures[1]);  // last index -1: kept
  EXPECT_EQ(m.Tab_Textures[2].Pasdeduplication, (Point{2, 2.5}));
  EXPECT_EQ(m.Tab_Textures[2].TabLines, (std::vector<TLine>{{{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}}));
  // Tiles after index 2 are left as they were.
  for (std::size_t k = 3; k < 10; ++k) EXPECT_EQ(m.Tab_Textures[k], defaults.Tab_Textures[k]) << k;
  // Never imported.
  EXPECT_EQ(m.DFleche, defaults.DFleche);
  EXPECT_EQ(m.mColors, defaults.mColors);
  EXPECT_EQ(m.Epaisseur_Hachure, 0.25);
}

TEST_F(PrefImportTest, VersionThreeHasNoExtraLinesAndSetsNozeroFalseWithoutALine) {
  // Set beforehand, so the check shows that format 3 clears the flag even though the file has no
  // line for it.
  WDModule1().Cote_Flag_nozero = true;
  install("pref_v300.txt", prefs(), "PlandrexPrefV3");
  Lit_Pref_PLDRX();
  const WDModule1State& m = WDModule1();
  EXPECT_EQ(m.Cote_L1, 7);
  EXPECT_FALSE(m.Cote_Flag_nozero);
  EXPECT_EQ(m.Cote_Frac_Denominator, 64);  // not read
  EXPECT_EQ(m.G_Frac_Denominator, 64);
  EXPECT_TRUE(m.Cote_Flag_Tournetexte);
  EXPECT_EQ(m.G_Pas_Grille, 5.669);
  EXPECT_EQ(m.G_Echelle, 20);
  EXPECT_EQ(m.PTTA_TextFont, "Geneva");
  EXPECT_EQ(m.Tab_ConstrainAngle, (std::vector<double>{0, 30, 60}));
  EXPECT_EQ(m.Tab_Textures[2].Pasdeduplication, (Point{2, 2.5}));
}

TEST_F(PrefImportTest, VersionThreePointZeroOneReadsNozeroOnly) {
  // Format 3.01 adds only the nozero flag; the tolerance, the text rotation flag and both fraction
  // denominators keep their defaults.
  install("pref_v301.txt", prefs(), "PlandrexPrefV3");
  Lit_Pref_PLDRX();
  const WDModule1State& m = WDModule1();
  EXPECT_TRUE(m.Cote_Flag_nozero);
  EXPECT_TRUE(m.Cote_Flag_Tournetexte);
  EXPECT_EQ(m.Cote_Tolerance, 0);
  EXPECT_EQ(m.Cote_Tolerance_String1, "");
  EXPECT_EQ(m.Cote_Frac_Denominator, 64);
  EXPECT_EQ(m.G_Frac_Denominator, 64);
  EXPECT_EQ(m.G_Pas_Grille, 5.669);
  EXPECT_TRUE(m.G_RoundPen);
  EXPECT_EQ(m.Tab_ConstrainAngle, (std::vector<double>{0, 30, 60}));
}

TEST_F(PrefImportTest, Format210WithRadiansFallbackAndGridReset) {
  install("pref_v210.txt", prefs(), "PlandrexPrefV3.50");  // the header decides, not the name
  Lit_Pref_PLDRX();
  const WDModule1State& m = WDModule1();
  // Lengths 0, 0, 0: the dimension fallback, with 6 decimals.
  EXPECT_EQ(m.Cote_L1, 5);
  EXPECT_EQ(m.Cote_L2, 15);
  EXPECT_EQ(m.Cote_L3, 0);
  EXPECT_TRUE(m.Cote_L2Fixed);
  EXPECT_FALSE(m.Cote_AfficheU);
  EXPECT_EQ(m.Cote_Unite, 1.0);
  EXPECT_EQ(m.Cote_Nb_virgule, 6);
  EXPECT_EQ(m.Cote_Fleche, (TFleche{4, 0.5, 5, true, true}));  // its angle as written
  // Unit 10 is unknown: grid reset; scale -3 becomes 1.
  EXPECT_EQ(m.G_Pas_Grille, 2.8346457);
  EXPECT_EQ(m.G_Unite, 1.0);
  EXPECT_EQ(m.G_Unite_Angle, 2.0);
  EXPECT_EQ(m.G_Nb_virgule, 4);
  EXPECT_EQ(m.G_Frac_Denominator, 64);
  EXPECT_FALSE(m.G_Fl_Affiche_Unite);
  EXPECT_FALSE(m.G_Fl_DessinePage);  // read, and not part of the reset
  EXPECT_EQ(m.G_Echelle, 1.0);
  EXPECT_EQ(m.Tab_Pointille[1], (TPointille{3, 1, 2, 0}));
  // In this format, library arrow and hatch angles come back as multiples of 57.295779513082, one
  // radian in degrees, while the dimension arrow's angle stays as written.
  EXPECT_EQ(m.Tab_Fleche[0], (TFleche{2, 57.295779513082, 8}));
  EXPECT_EQ(m.Tab_Hachure[0], (THachure{0.5 * 57.295779513082, 10, true, 0}));
  EXPECT_EQ(m.Tab_Hachure[2].Angle, 0.5 * 57.295779513082);
  // Not in this format.
  EXPECT_EQ(m.Cote_TextFont, "Helvetica");
  EXPECT_EQ(m.PTTA_Fleche, defaults.PTTA_Fleche);
  EXPECT_EQ(m.PTTA_TextSize, 12);
  EXPECT_FALSE(m.G_RoundPen);
  EXPECT_EQ(m.Tab_ConstrainAngle, defaults.Tab_ConstrainAngle);
  EXPECT_EQ(m.Tab_Textures, defaults.Tab_Textures);
}

TEST_F(PrefImportTest, Format250WithZeroSumLengthsAndEmptyAngleList) {
  // The bare file name, read like the others once its header selects a format.
  install("pref_v250.txt", prefs(), "PlandrexPref");
  Lit_Pref_PLDRX();
  const WDModule1State& m = WDModule1();
  EXPECT_EQ(m.Cote_L1, 5);  // 5 + -5 + 0 = 0: fallback
  EXPECT_EQ(m.Cote_L2, 15);
  EXPECT_EQ(m.Cote_Nb_virgule, 6);
  EXPECT_EQ(m.Cote_Fleche, (TFleche{3, 60, 4, true, true}));
  EXPECT_EQ(m.Cote_TextFont, "Courier");
  EXPECT_EQ(m.Cote_TextSize, 11);
  EXPECT_EQ(m.Cote_LineSize, 0.35);
  EXPECT_EQ(m.G_Pas_Grille, 1.5);
  EXPECT_EQ(m.G_Unite, 0.001);  // a known unit, kept
  EXPECT_EQ(m.G_Unite_Angle, 0);
  EXPECT_EQ(m.G_Nb_virgule, 5);
  EXPECT_EQ(m.G_Echelle, 25);
  EXPECT_FALSE(m.G_RoundPen);  // not in this format
  EXPECT_EQ(m.PTTA_Type, 4);
  EXPECT_EQ(m.PTTA_Fleche, (TFleche{1, 12.5, 6, false, false}));
  EXPECT_EQ(m.PTTA_TextFont, "Monaco");
  // A count of zero yields an empty list rather than the default four angles.
  EXPECT_TRUE(m.Tab_ConstrainAngle.empty());
  EXPECT_EQ(m.Tab_Fleche[3], (TFleche{3, 1.5, 3}));  // angle as written
  EXPECT_EQ(m.Tab_Hachure[0], (THachure{1.5, 3, true, 0}));
  EXPECT_EQ(m.Tab_Textures, defaults.Tab_Textures);
}

TEST_F(PrefImportTest, FirstNameFoundWins) {
  // With both names present, the V3.10 name is taken before the bare one, so the values of
  // pref_v250.txt are the ones read.
  install("pref_v250.txt", prefs(), "PlandrexPrefV3.10");
  install("pref_v210.txt", prefs(), "PlandrexPref");
  Lit_Pref_PLDRX();
  EXPECT_EQ(WDModule1().Cote_TextFont, "Courier");
  EXPECT_EQ(WDModule1().G_Echelle, 25);
}

TEST_F(PrefImportTest, SystemFolderOnlyWithoutAPreferencesFolder) {
  // The System folder is searched only when no Preferences folder is set. The first read finds the
  // Preferences folder without the file and keeps the defaults. The second read, with that folder
  // cleared, reads the file from System.
  install("pref_v250.txt", hb->folder(platform::Folder::System), "PlandrexPrefV3.50");
  Lit_Pref_PLDRX();  // the Preferences folder exists, without the file
  expectDefaults();
  hb->setFolder(platform::Folder::Preferences, {});
  Lit_Pref_PLDRX();
  EXPECT_EQ(WDModule1().Cote_TextFont, "Courier");
}

TEST_F(PrefImportTest, NeitherFolderLeavesTheDefaults) {
  // With both folders cleared there is nothing to search: the defaults are kept and no message
  // appears.
  hb->setFolder(platform::Folder::Preferences, {});
  hb->setFolder(platform::Folder::System, {});
  Lit_Pref_PLDRX();
  expectDefaults();
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(PrefImportTest, HeadersThatSelectNoFormat) {
  // Headers that come close to a valid one but select no format, so the file is ignored.
  for (const char* header : {"PlandrexPref V2.5", "PlandrexPref V2.20", "PlandrexPref V", "PlandrexPref", ""}) {
    // The file is overwritten on each pass, and the defaults must still hold after every read.
    writeFile(prefs() / "PlandrexPrefV3.50", std::string(header) + "\n1\n2\n3\n");
    Lit_Pref_PLDRX();
    expectDefaults();
  }
}

TEST_F(PrefImportTest, AnyFourteenCharactersThenVersionTruncatedAfterTheScale) {
  // Any 14 characters may come before the version in the header; here the version is 3.5, and the
  // file ends after the scale entry. Every entry past that end reads as zero or empty instead of
  // keeping its default. Each list gets one zero item, and each tile gets one zero segment.
  install("pref_any14_v35_truncated.txt", prefs(), "PlandrexPrefV3.50");
  Lit_Pref_PLDRX();
  const WDModule1State& m = WDModule1();
  EXPECT_EQ(m.Cote_L1, 7);
  EXPECT_EQ(m.G_Echelle, 20);
  EXPECT_EQ(m.G_Frac_Denominator, 16);  // 3.5 is above 3.01
  EXPECT_FALSE(m.G_RoundPen);
  EXPECT_EQ(m.PTTA_Type, 0);
  EXPECT_EQ(m.PTTA_Fleche, (TFleche{0, 0, 0, false, false}));
  EXPECT_EQ(m.PTTA_TextFont, "");
  EXPECT_EQ(m.PTTA_TextSize, 0);
  EXPECT_EQ(m.PTTA_LineSize, 0);
  EXPECT_EQ(m.Tab_ConstrainAngle, (std::vector<double>{0}));
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(m.Tab_Pointille[k], (TPointille{0, 0, 0, 0})) << k;
    EXPECT_EQ(m.Tab_Fleche[k], (TFleche{0, 0, 0, false, false})) << k;
    EXPECT_EQ(m.Tab_Hachure[k], (THachure{0, 0, false, 0})) << k;
    EXPECT_EQ(m.Tab_Textures[k].Pasdeduplication, (Point{0, 0})) << k;
    EXPECT_EQ(m.Tab_Textures[k].TabLines, (std::vector<TLine>{TLine{}})) << k;
  }
}

// Numbers beyond what their use takes (a text size that would reach a font,
// decimals that would reach a formatter, values no integer conversion holds)
// keep their built-in values; the rest of the file is imported.
TEST_F(PrefImportTest, ValuesOutOfTheirRangeKeepTheBuiltInValues) {
  std::vector<std::string> lines;
  {
    std::ifstream in(kData / "pref_v350.txt", std::ios::binary);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  const struct {
    int line;
    const char* text;
  } replaced[] = {{24, "9e18"},  {31, "1e300"}, {32, "1e9"},   {36, "9e18"},
                  {37, "1e400"}, {46, "-3"},    {50, "1e400"}, {57, "-12"}};
  // Fixture lines are counted from 1, hence the - 1.
  for (const auto& r : replaced) lines[static_cast<std::size_t>(r.line - 1)] = r.text;
  std::string text;
  // Rejoined with a newline after every line, the last one included.
  for (const auto& l : lines) text += l + "\n";
  writeFile(prefs() / "PlandrexPrefV3.50", text);
  Lit_Pref_PLDRX();
  const WDModule1State& m = WDModule1();
  // Each replaced entry keeps its default, while the rest of the file is still read.
  EXPECT_EQ(m.Cote_L1, defaults.Cote_L1);
  EXPECT_EQ(m.Cote_Fleche.Longueur, defaults.Cote_Fleche.Longueur);
  EXPECT_EQ(m.Cote_Nb_virgule, defaults.Cote_Nb_virgule);
  EXPECT_EQ(m.Cote_TextSize, defaults.Cote_TextSize);
  EXPECT_EQ(m.Cote_LineSize, defaults.Cote_LineSize);
  EXPECT_EQ(m.G_Nb_virgule, defaults.G_Nb_virgule);
  EXPECT_EQ(m.G_Echelle, defaults.G_Echelle);
  EXPECT_EQ(m.PTTA_TextSize, defaults.PTTA_TextSize);
  // What lies within its range is read.
  EXPECT_EQ(m.Cote_L2, 12);
  EXPECT_EQ(m.Cote_TextFont, "Times New Roman");
  EXPECT_EQ(m.G_Pas_Grille, 5.669);
  EXPECT_EQ(m.PTTA_TextFont, "Geneva");
}

TEST_F(PrefImportTest, HugeCountsMarkTheFileDamagedAndKeepTheDefaults) {
  // A count too large for its list marks the whole file as damaged. The settings stay exactly at
  // their defaults, with no message and no quit request.
  for (const char* fixture : {"pref_huge_angle_count.txt", "pref_huge_tile_count.txt"}) {
    install(fixture, prefs(), "PlandrexPrefV3.50");
    Lit_Pref_PLDRX();
    expectDefaults();
    EXPECT_EQ(WDModule1().Cote_L1, 5) << fixture;  // nothing of the file, not even its first entries
    EXPECT_TRUE(hb->messageBoxes.empty());
    EXPECT_FALSE(hb->quitRequested);
  }
}

TEST_F(PrefImportTest, ListCountBeyondTheEndOfTheFileStopsThere) {
  // The angle count runs past the end of the file: the three angles present are read, and
  // everything after them reads as zero.
  install("pref_short_angle_list.txt", prefs(), "PlandrexPrefV3.50");
  Lit_Pref_PLDRX();
  const WDModule1State& m = WDModule1();
  EXPECT_EQ(m.Tab_ConstrainAngle, (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(m.Tab_Pointille[0], (TPointille{0, 0, 0, 0}));
  EXPECT_EQ(m.Tab_Textures[9].TabLines, (std::vector<TLine>{TLine{}}));
}

TEST_F(PrefImportTest, UnreadableFileLetsTheProgramStartWithTheDefaults) {
  // A directory under the file's name cannot be opened as a file, so the read fails quietly and
  // the program goes on with the defaults.
  fs::create_directories(prefs() / "PlandrexPrefV3.50");  // exists, cannot be read as a file
  Lit_Pref_PLDRX();
  expectDefaults();
  EXPECT_TRUE(hb->messageBoxes.empty());
  EXPECT_FALSE(hb->quitRequested);
}

TEST_F(PrefImportTest, ChecksRunWithoutAFile) {
  // The checks run even with no file: a scale of 0 becomes 1, while -3 is a known unit and stays.
  WDModule1().G_Echelle = 0;
  WDModule1().G_Unite = -3;
  Lit_Pref_PLDRX();
  EXPECT_EQ(WDModule1().G_Echelle, 1.0);
  EXPECT_EQ(WDModule1().G_Unite, -3);  // a known unit
  // For each known unit, both the unit and the decimal count are kept as set.
  for (double unit : {0.001, 1.0, 100.0, 1000.0, -1.0, -2.0, -4.0, -5.0}) {
    WDModule1().G_Unite = unit;
    WDModule1().G_Nb_virgule = 9;
    Lit_Pref_PLDRX();
    EXPECT_EQ(WDModule1().G_Unite, unit);
    EXPECT_EQ(WDModule1().G_Nb_virgule, 9);
  }
  // Unit 0 is unknown, so the unit resets to 1 and the decimals to 4. The scale, page flag and
  // round pen are not part of that reset and keep their values.
  WDModule1().G_Unite = 0;
  WDModule1().G_Echelle = 7;
  WDModule1().G_Fl_DessinePage = false;
  WDModule1().G_RoundPen = true;
  Lit_Pref_PLDRX();
  EXPECT_EQ(WDModule1().G_Unite, 1.0);
  EXPECT_EQ(WDModule1().G_Nb_virgule, 4);
  EXPECT_EQ(WDModule1().G_Echelle, 7);
  EXPECT_FALSE(WDModule1().G_Fl_DessinePage);
  EXPECT_TRUE(WDModule1().G_RoundPen);
}

}  // namespace
