/*
 * Tests of the application shell on the headless back end, each starting from the fresh state the
 * AppTest fixture builds. Most tests call start(), which runs start-up and the open event; the
 * scripted site dialog answers from the queued `sites` and types empty fields once the queue runs
 * out. Menu commands are always chosen after an enabling pass, and tests that check persistence
 * end with quit(), which writes the preferences, then restart(), which resets program state and
 * reads them back. Covered are start-up defaults and order, the title rule, the site dialog,
 * command results, enabling, the take-off window and its clipboard text, the About box and shared
 * menu items.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/file_types.hpp"
#include "app_fixture.hpp"
#include "drawing/model/wd_module1.hpp"
#include "output/condensed/condensed_rows.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "platform/text.hpp"
#include "support/golden.hpp"
#include "support/standard_job.hpp"
#include "ui/dialog_fc28.hpp"

namespace {

// Walks the check groups in their declared order and, inside each group, its items in order, so
// the result lists checked names in group order; tests that compare whole lists or take back()
// depend on that order.
std::vector<std::string> checkedItems() {
  std::vector<std::string> out;
  for (const auto& group : menuCheckGroups())
    for (const auto& name : group)
      if (Menu().item(name).checked()) out.push_back(name);
  return out;
}

}  // namespace

// ------------------------------------------------------------------ start-up

TEST_F(AppTest, StartWithoutPreferencesTakesTheDefaults) {
  // One queued site: the open event asks for it once, and the fixture's script pops it into the
  // three fields.
  sites = {{"Les Tilleuls", "12", "Bâtiment B"}};
  start();
  EXPECT_EQ(BAEL().Fc28, 20);
  EXPECT_EQ(BAEL().MN, 100);
  // Slot 0 and the slots with no default diameter are expected as 0.
  const std::array<std::int64_t, 14> ad = {0, 6, 8, 10, 12, 14, 16, 0, 20, 0, 0, 0, 0, 0};
  EXPECT_EQ(Module1().AD, ad);
  EXPECT_EQ(Module1().Stmi, 10);
  EXPECT_EQ(Module1().PrixA, 10);
  EXPECT_EQ(Module1().PrixB, 600);
  EXPECT_EQ(Module1().Espact_utilisateur, 15);
  EXPECT_DOUBLE_EQ(Module1().Coef_frot, 0.35);
  EXPECT_TRUE(Module1().Espact_libre);
  EXPECT_FALSE(Module1().Norme_Din);
  EXPECT_FALSE(Module1().Fl_Dessin_Cond);
  EXPECT_FALSE(Module1().Fl_Butee_sur_H);
  EXPECT_FALSE(Module1().Fl_Cros);
  // Both condensed counts are -1 while their tables hold no used row.
  EXPECT_EQ(Module1().Nb_Sem_F, -1);
  EXPECT_EQ(Module1().Nb_Sem_I, -1);
  // Both condensed tables start empty: ten distinct rows, each reset.
  std::set<const TSem_F*> rows;
  // Five rows in each table; the set collects their addresses so the final size check proves no
  // row object is shared within or between the two tables.
  for (std::size_t i = 0; i < 5; ++i) {
    const TSem_F* strip = Module1().MSem_F[i].get();
    const TSem_I* isolated = Module1().MSem_I[i].get();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(isolated, nullptr);
    rows.insert(strip);
    rows.insert(isolated);
    // The upcast of the isolated row to TSem_F lets one loop check the fields both row kinds
    // share.
    for (const TSem_F* row : {strip, static_cast<const TSem_F*>(isolated)}) {
      EXPECT_EQ(row->Rep, "_YV_qoV_");
      EXPECT_EQ(row->FF, "");
      EXPECT_EQ(row->ArSup, "");
      // Qualified because the isolated row declares its own Longueur, which hides the base member;
      // that one is checked separately below.
      EXPECT_EQ(row->TSem_F::Longueur, 0.0);
      EXPECT_EQ(row->Largeur + row->Hauteur + row->a, 0);
      EXPECT_TRUE(row->L_Fl_cros);
      for (const TAcier& bar : row->Aciers) {
        EXPECT_EQ(bar.Nombre + bar.Diam + bar.e + bar.cote1 + bar.cote2, 0);
        EXPECT_EQ(bar.L, 0.0);
      }
    }
    EXPECT_EQ(isolated->Longueur, 0.0);
    EXPECT_EQ(isolated->Nombre + isolated->b, 0);
  }
  EXPECT_EQ(rows.size(), 10u);
  // Expected in group order: one mark per group that has a checked item.
  EXPECT_EQ(checkedItems(), (std::vector<std::string>{"ChA_auto", "OptionT", "OptionEcran", "SemelleCoffree",
                                                      "SemelleRect", "Beton20"}));
  Tervane& w = tervane();
  EXPECT_EQ(w.PopupMenu1.listIndex(), 0);
  EXPECT_EQ(w.PopupMenu2.listIndex(), 0);
  EXPECT_EQ(w.PopupMenu3.listIndex(), 1);
  EXPECT_EQ(Module1().Nom_chantier, "Les Tilleuls");
  EXPECT_EQ(Module1().Num_chantier, "12");
  EXPECT_EQ(Module1().Int_chantier, "Bâtiment B");
  EXPECT_EQ(w.title(), "Tervane B.A. : Les Tilleuls");
  EXPECT_EQ(Module1().grey, (platform::Color{126, 126, 126}));
  EXPECT_EQ(Module1().white, (platform::Color{255, 255, 255}));
  // Exactly one site dialog during start-up.
  EXPECT_EQ(hb->modalCount("Nom"), 1);
  // The preferences file exists only after a quit, never after start-up alone.
  EXPECT_FALSE(std::filesystem::exists(prefPath()));  // nothing written before the quit
}

TEST_F(AppTest, StartUpRunsItsStepsInOrder) {
  std::string log;
  // Set before start so the log shows whether the shared page setup was filled from the back end's
  // default before the site was asked.
  hb->pageSetupDefault.paperName = "Letter";
  // The site is asked once the condensed rows, the preferences and the
  // drawing settings are in.
  hb->expectModal("Nom", [&](platform::Window& w) {
    // Runs when the dialog appears, so it records the state at that moment: the last condensed row
    // of each table, the paper name, the concrete strength and the palette size.
    const bool rows = Module1().MSem_F[4] != nullptr && Module1().MSem_I[4] != nullptr;
    log += "site(" + std::string(rows ? "rows," : "") + Module1().MyPSetup.paperName + "," +
           std::to_string(BAEL().Fc28) + "," + std::to_string(WDModule1().mColors.size()) + ");";
    static_cast<Nom&>(w).PushButton1.push();
  });
  start();
  EXPECT_EQ(log, "site(rows,Letter,20,256);");
  // Palette entries can be read once start-up has finished.
  EXPECT_EQ(PaletteColor(14), (platform::Color{128, 0, 0}));
}

TEST_F(AppTest, VersionAndFileType) {
  App1& app = StartApplication();
  EXPECT_EQ(app.ShortVersion, "3.34");
  EXPECT_EQ(app.LongVersion, "3.34");
  // Digits 3, 3 and 4 give 300 + 30 + 4 = 334.
  EXPECT_EQ(app.MajorVersion * 100 + app.MinorVersion * 10 + app.BugVersion, 334);
  EXPECT_EQ(app.StageCode, 3);
  // The file type list is filled by Declare; a single text type is expected afterwards.
  FileTypes::Declare();
  ASSERT_EQ(FileTypes::All().size(), 1u);
  EXPECT_EQ(FileTypes::Text().Name, "text");
  EXPECT_EQ(FileTypes::Text().MacType, "TEXT");
  EXPECT_EQ(FileTypes::Text().MacCreator, "R*ch");
}

// ---------------------------------------------------------------------- title

TEST_F(AppTest, TitleRule) {
  // The title keeps its prefix and replaces whatever site name follows it: "Ancien" becomes
  // "Neuf", an empty name leaves the bare prefix, and blanks around the name are kept as typed.
  EXPECT_EQ(TitleWithSite("Tervane B.A. : ", ""), "Tervane B.A. : ");
  EXPECT_EQ(TitleWithSite("Tervane B.A. : Ancien", "Neuf"), "Tervane B.A. : Neuf");
  EXPECT_EQ(TitleWithSite("Tervane B.A. : ", "  Quai 3 "), "Tervane B.A. :   Quai 3 ");
}

TEST_F(AppTest, EmptySiteNameLeavesThePrefixAlone) {
  sites = {{"", "", ""}};
  start();
  EXPECT_EQ(tervane().title(), "Tervane B.A. : ");
  EXPECT_EQ(Module1().Num_chantier, "");
}

TEST_F(AppTest, NewJobsNeverAccumulateSiteNames) {
  // Three sites: the first for start-up, the second for the menu's "Nouveau", the third for its
  // shortcut.
  sites = {{"Départ", "1", "x"}, {"A", "2", "y"}, {"B", "3", ""}};
  start();
  // Options changed directly on the design state and the menu marks before the new jobs, to show
  // both survive.
  BAEL().Fc28 = 30;
  Beton30().setChecked(true);
  Beton20().setChecked(false);
  tervane().EditField1.type("S1");
  tervane().EditG(0).type("1.5");
  Menu().runEnablingPass();
  EXPECT_FALSE(FileNew().choose());
  EXPECT_EQ(tervane().title(), "Tervane B.A. : A");
  EXPECT_EQ(tervane().EditField1.text(), "");  // the form was cleared
  EXPECT_EQ(tervane().EditG(0).text(), "");
  // The shortcut returns the command's own result, false, even though the new job ran.
  EXPECT_FALSE(Menu().pressShortcut("Ctrl+N"));  // ran; the command answers "not handled"
  EXPECT_EQ(tervane().title(), "Tervane B.A. : B");
  EXPECT_EQ(Module1().Num_chantier, "3");
  EXPECT_EQ(Module1().Int_chantier, "");
  // A new job keeps the options.
  EXPECT_EQ(BAEL().Fc28, 30);
  EXPECT_TRUE(Beton30().checked());
  EXPECT_TRUE(ChA_auto().checked());
}

// "Note calcul" printed the previous site's note after "Nouveau", beside
// its combination number and price: a new job leaves no result of the last
// one, and "Dessiner" and "Note calcul" wait for its first completed
// calculation, as on a fresh window.
TEST_F(AppTest, ANewJobLeavesNoResultOfTheLastOne) {
  // Two sites, so the new job below gets its own name.
  sites = {{"Départ", "1", ""}, {"Suivant", "2", ""}};
  start();
  testsupport::useStandardOptions();
  Tervane& w = tervane();
  testsupport::typeJob(w, testsupport::kStandardFooting);
  w.PushButton1.push();
  // Preconditions: a completed calculation with a shown result and enabled buttons, so the checks
  // after the new job show what it cleared.
  ASSERT_TRUE(w.lastCalculationCompleted());
  ASSERT_NE(w.StaticText21.text(), "");
  ASSERT_TRUE(w.PushButton4.enabled());
  EXPECT_FALSE(FileNew().choose());
  EXPECT_EQ(w.title(), "Tervane B.A. : Suivant");
  // Each result text must be empty; the stream names the failing text.
  for (const platform::StaticText* t : {&w.StaticText13, &w.StaticText18, &w.StaticText20, &w.StaticText21})
    EXPECT_EQ(t->text(), "") << t->name();
  EXPECT_FALSE(w.lastCalculationCompleted());
  EXPECT_FALSE(w.PushButton2.enabled());
  EXPECT_FALSE(w.PushButton4.enabled());
  // The same job typed again re-enables both buttons after its calculation.
  testsupport::typeJob(w, testsupport::kStandardFooting);
  w.PushButton1.push();
  EXPECT_TRUE(w.PushButton2.enabled());
  EXPECT_TRUE(w.PushButton4.enabled());
}

// ------------------------------------------------------------- site dialog

TEST_F(AppTest, SiteDialogLayoutAndFreshFieldsEachTime) {
  // The dialog is built here without start-up; resetNom below drops it so askSiteIdentity works on
  // a new instance.
  Nom& d = nom();
  EXPECT_EQ(d.title(), "Nom");
  EXPECT_EQ(d.kind(), platform::WindowKind::Modal);
  EXPECT_EQ(d.width(), 322);
  EXPECT_EQ(d.height(), 163);
  EXPECT_FALSE(d.closeBox());
  EXPECT_EQ(d.StaticText1.text(), "Nom du chantier :");
  EXPECT_EQ(d.StaticText2.text(), "N° du chantier :");
  EXPECT_EQ(d.StaticText3.text(), "Intitulé :");
  EXPECT_EQ(d.PushButton1.caption(), "D'accord");
  // No cancel button: the dialog can only be confirmed.
  EXPECT_EQ(d.cancelButton(), nullptr);
  resetNom();

  std::vector<std::string> seen;
  // First showing: types a name with blanks and confirms by Return.
  hb->expectModal("Nom", [&](platform::Window& w) {
    auto& n = static_cast<Nom&>(w);
    seen.push_back(n.EditField1.text());
    n.EditField1.type(" Gare ");
    n.EditField2.type("7");
    EXPECT_TRUE(n.keyDown("Return"));  // Return confirms like the button
  });
  // Second showing: a close request is refused, then the button confirms without typing.
  hb->expectModal("Nom", [&](platform::Window& w) {
    auto& n = static_cast<Nom&>(w);
    seen.push_back(n.EditField1.text());
    n.userClose();  // no close box: the dialog stays
    EXPECT_TRUE(n.isVisible());
    n.PushButton1.push();
  });
  askSiteIdentity();
  EXPECT_EQ(Module1().Nom_chantier, " Gare ");
  EXPECT_EQ(Module1().Num_chantier, "7");
  askSiteIdentity();
  // Both showings opened with an empty name field, so typed text does not carry over to the next
  // dialog.
  EXPECT_EQ(seen, (std::vector<std::string>{"", ""}));
  // Confirming empty fields overwrites the previous site; blanks in " Gare " were kept as typed
  // above.
  EXPECT_EQ(Module1().Nom_chantier, "");
  EXPECT_EQ(Module1().Num_chantier, "");
}

// --------------------------------------------------------------- commands

TEST_F(AppTest, TwoItemGroupCommandsAndTheirResults) {
  start();
  struct Case {
    const char* item;
    const char* other;
    bool result;
  };
  // Choosing an item of a two-item group checks it and clears the other; only the two output items
  // return true.
  const Case cases[] = {{"ChA_manuel", "ChA_auto", false},
                        {"ChA_auto", "ChA_manuel", false},
                        {"OptionImprimante", "OptionEcran", true},
                        {"OptionEcran", "OptionImprimante", true},
                        {"SemelleNonCoffree", "SemelleCoffree", false},
                        {"SemelleCoffree", "SemelleNonCoffree", false},
                        {"SemellePyra", "SemelleRect", false},
                        {"SemelleRect", "SemellePyra", false}};
  for (const Case& c : cases) {
    // The second pass chooses an already checked item and must leave both marks unchanged.
    for (int twice = 0; twice < 2; ++twice) {  // choosing the checked item again changes nothing
      Menu().runEnablingPass();
      EXPECT_EQ(Menu().item(c.item).choose(), c.result) << c.item;
      EXPECT_TRUE(Menu().item(c.item).checked()) << c.item;
      EXPECT_FALSE(Menu().item(c.other).checked()) << c.item;
    }
  }
}

TEST_F(AppTest, ConcreteStrengthCommands) {
  start();
  // Starts from the "Autre..." mark with a value no fixed item holds, so every case must move both
  // value and mark.
  Menu().checkExclusive(BetonAutre());
  BAEL().Fc28 = 27;
  const std::pair<const char*, std::int64_t> cases[] = {{"Beton30", 30}, {"Beton25", 25}, {"Beton20", 20}};
  for (const auto& [name, value] : cases) {
    Menu().runEnablingPass();
    EXPECT_FALSE(Menu().item(name).choose());
    EXPECT_EQ(BAEL().Fc28, value);
    // The concrete group holds the last checked item in group order, hence back().
    EXPECT_EQ(checkedItems().back(), name);
    EXPECT_FALSE(BetonAutre().checked());
  }
  // "Autre..." itself changes neither the value nor the marks.
  hb->expectModal("DialogFc28", [](platform::Window& w) { w.keyDown("Escape"); });
  Menu().runEnablingPass();
  EXPECT_FALSE(BetonAutre().choose());
  // Still 20 from the last fixed case, and its mark is kept.
  EXPECT_EQ(BAEL().Fc28, 20);
  EXPECT_TRUE(Beton20().checked());
}

TEST_F(AppTest, OptionDialogCommandsOpenTheirDialogs) {
  start();
  const std::pair<const char*, const char*> cases[] = {{"BetonAutre", "DialogFc28"},
                                                       {"PrixBA", "DialogPrix"},
                                                       {"FixerDiamDispo", "DialogADispo"},
                                                       {"FixerEspac", "DialogEspact"},
                                                       {"OptionCalcul", "DialogMH"}};
  for (const auto& [item, dialog] : cases) {
    // Each choice opens its own dialog, so two choices give two showings, checked per dialog after
    // the loop.
    for (int time = 0; time < 2; ++time) {  // a fresh dialog each time
      hb->expectModal(dialog, [](platform::Window& w) { ASSERT_TRUE(w.keyDown("Escape")); });
      Menu().runEnablingPass();
      EXPECT_FALSE(Menu().item(item).choose()) << item;
    }
    EXPECT_EQ(hb->modalCount(dialog), 2) << dialog;
  }
}

TEST_F(AppTest, PageSetupCommandEditsTheSharedSetup) {
  start();
  platform::PageSetup letter;
  letter.paperName = "Letter";
  letter.paperWidth = 612;
  letter.paperHeight = 792;
  letter.landscape = true;
  // An odd value set before the dialogs; both the cancel and the confirm leave it as it is.
  Module1().MyPSetup.maxHorizontalResolution = -1;
  // Cancelled, then confirmed with a Letter page in landscape.
  hb->pageSetupAnswers = {std::nullopt, letter};
  for (int time = 0; time < 2; ++time) {
    Menu().runEnablingPass();
    EXPECT_FALSE(FileFimp().choose());
    EXPECT_EQ(hb->pageSetupDialogs, time + 1);
    // After the cancel the setup still matches a default PageSetup; after the confirm it matches
    // the Letter page.
    EXPECT_EQ(Module1().MyPSetup.setupString(), (time == 0 ? platform::PageSetup{} : letter).setupString());
    EXPECT_EQ(Module1().MyPSetup.maxHorizontalResolution, -1);
  }
}

TEST_F(AppTest, OtherConcreteStrength) {
  start();
  Menu().runEnablingPass();
  Beton30().choose();
  // "Annuler" leaves value and marks.
  hb->expectModal("DialogFc28", [](platform::Window& w) {
    // "Annuler" is PushButton2; the typed 27 must not reach the design state.
    auto& d = static_cast<DialogFc28&>(w);
    d.EditField1().type("27");
    d.PushButton2().push();
  });
  Menu().runEnablingPass();
  BetonAutre().choose();
  EXPECT_EQ(BAEL().Fc28, 30);
  EXPECT_TRUE(Beton30().checked());
  EXPECT_FALSE(BetonAutre().checked());
  // 25 typed and confirmed: "Autre..." carries the mark, not "25".
  hb->expectModal("DialogFc28", [](platform::Window& w) {
    auto& d = static_cast<DialogFc28&>(w);
    d.EditField1().type("25");
    // PushButton1 confirms the typed value.
    d.PushButton1().push();
  });
  Menu().runEnablingPass();
  BetonAutre().choose();
  EXPECT_EQ(BAEL().Fc28, 25);
  EXPECT_TRUE(BetonAutre().checked());
  // A typed 25 marks "Autre..." even though a fixed item has the same value.
  EXPECT_FALSE(Beton25().checked());
  EXPECT_FALSE(Beton30().checked());
  // A pile cap keeps 25 through its form rule; the next start checks "25".
  tervane().PopupMenu1.setListIndex(3);
  quit();
  restart();
  // Read back from the preferences, 25 is matched to its fixed item at start-up.
  EXPECT_EQ(BAEL().Fc28, 25);
  EXPECT_TRUE(Beton25().checked());
  EXPECT_FALSE(BetonAutre().checked());
}

TEST_F(AppTest, TheApplicationBindsItsTwentyThreeCommandsAndQuitByName) {
  StartApplication();
  // Twenty-three commands plus "Quitter", looked up by name in the menu bar's handlers.
  for (const char* name :
       {"AppleAbout",        "OptionImprimante", "OptionEcran",      "FileFimp",      "ChA_manuel",     "ChA_auto",
        "SemelleNonCoffree", "SemelleCoffree",   "SemelleRect",      "SemellePyra",   "Beton20",        "Beton25",
        "Beton30",           "BetonAutre",       "FileNew",          "PrixBA",        "FixerDiamDispo", "FixerEspac",
        "OptionCalcul",      "MAfficheMetre",    "MEnregistreMetre", "MImprimeMetre", "MCopieMetre",    "FileQuit"})
    EXPECT_TRUE(Menu().hasHandler(name)) << name;
  // The load unit belongs to the main window; the edit items to the fields.
  for (const char* name : {"OptionMN", "OptionT", "FileImp", "EditCopy", "EditDupliquer"})
    EXPECT_FALSE(Menu().hasHandler(name)) << name;
}

// ------------------------------------------------------------------ enabling

TEST_F(AppTest, EnablingTable) {
  // Save, print and copy of the take-off are checked as one three-letter code per case.
  start();
  WMetre& m = wMetre();
  platform::MenuBar& bar = Menu();
  auto states = [&] {
    bar.runEnablingPass();
    return std::string(MEnregistreMetre().enabled() ? "S" : "-") + (MImprimeMetre().enabled() ? "P" : "-") +
           (MCopieMetre().enabled() ? "C" : "-");
  };
  struct Case {
    bool visible, modified;
    int rows;
    const char* expected;
  };
  // From the cases: print and copy need a visible take-off with rows; save needs those and unsaved
  // changes. For example visible, unmodified, two rows gives "-PC".
  const Case cases[] = {
      {false, true, 2, "---"}, {false, false, 0, "---"}, {true, true, 2, "SPC"},
      {true, false, 2, "-PC"}, {true, true, 0, "---"},   {true, false, 0, "---"},
  };
  for (const Case& c : cases) {
    // Rows, modified flag and visibility are all reset per case so cases do not leak into each
    // other.
    m.ListBox1.deleteAllRows();
    for (int r = 0; r < c.rows; ++r) m.ListBox1.addRow({"S" + std::to_string(r), "1", "1.00", "1.00"});
    m.Est_Modifie = c.modified;
    if (c.visible)
      m.show();
    else
      m.hide();
    EXPECT_EQ(states(), c.expected) << c.visible << c.modified << c.rows;
  }
  // Whatever the take-off's state, the 22 others are enabled, "Imprimer..."
  // and "Dupliquer" never, "Quitter" always.
  for (const char* name :
       {"AppleAbout", "FileNew",           "FileFimp",       "ChA_manuel",       "ChA_auto",    "PrixBA",
        "OptionMN",   "OptionT",           "OptionCalcul",   "OptionImprimante", "OptionEcran", "FixerDiamDispo",
        "FixerEspac", "SemelleNonCoffree", "SemelleCoffree", "SemelleRect",      "SemellePyra", "Beton20",
        "Beton25",    "Beton30",           "BetonAutre",     "MAfficheMetre",    "FileQuit"})
    EXPECT_TRUE(bar.item(name).enabled()) << name;
  for (const char* name : {"FileImp", "EditDupliquer"}) EXPECT_FALSE(bar.item(name).enabled()) << name;
  // Shortcuts of disabled items return false.
  EXPECT_FALSE(bar.pressShortcut("Ctrl+P"));
  EXPECT_FALSE(bar.pressShortcut("Ctrl+D"));

  // A successful save disables "Enregistrer" at the next pass.
  m.ListBox1.addRow({"S9", "1", "1.00", "1.00"});
  m.Est_Modifie = true;
  m.show();
  EXPECT_EQ(states(), "SPC");
  // The queued path answers the save dialog, so the save writes there without a prompt to the
  // user.
  hb->saveDialogAnswers.push_back(hb->root() / "Documents" / "metre");
  EXPECT_FALSE(MEnregistreMetre().choose());
  EXPECT_TRUE(std::filesystem::exists(hb->root() / "Documents" / "metre"));
  // After the save, the pass gives the same code as a visible, unmodified take-off with rows.
  EXPECT_EQ(states(), "-PC");
}

TEST_F(AppTest, TheFirstEnablingPassCreatesTheTakeOffHidden) {
  StartApplication();
  // Start-up alone creates no take-off window.
  EXPECT_EQ(wMetreIfExists(), nullptr);
  Menu().runEnablingPass();
  WMetre* m = wMetreIfExists();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->isVisible());
  // Created hidden: no window was shown by the pass.
  EXPECT_TRUE(hb->shownWindows.empty());
  EXPECT_FALSE(MAfficheMetre().choose());
  EXPECT_TRUE(m->isVisible());
  EXPECT_EQ(m->ListBox1.listCount(), 0);
  EXPECT_EQ(m->StaticText6.text(), "");
  EXPECT_EQ(m->PushButton1.caption(), "Ajouter");
}

TEST_F(AppTest, ShowAndHideTheTakeOff) {
  start();
  WMetre& m = wMetre();
  EXPECT_FALSE(m.isVisible());
  Menu().runEnablingPass();
  EXPECT_FALSE(MAfficheMetre().choose());
  EXPECT_TRUE(m.isVisible());
  // The caption toggles with the visibility, naming the next action.
  EXPECT_EQ(MAfficheMetre().caption(), "Fermer le métré");
  Menu().runEnablingPass();
  MAfficheMetre().choose();
  EXPECT_FALSE(m.isVisible());
  EXPECT_EQ(MAfficheMetre().caption(), "Afficher le métré");
}

// The take-off pastes as a table into a spreadsheet or an editor of this
// desktop: one line per row, the platform's line end, one tab between cells
// and no trailing blanks.
TEST_F(AppTest, ClipboardTextOfTheTakeOff) {
  start();
  WMetre& m = wMetre();
  m.ListBox1.addRow({"S1", "2", "45.30", "1.80"});
  m.ListBox1.addRow({"S2", "1", "12.00", "1.35"});
  m.StaticText6.setText("102.60");
  m.StaticText7.setText("4.95");
  m.StaticText9.setText("20.73");
  m.show();
  // An earlier clipboard text is replaced entirely, not appended to.
  hb->clipboard = "old";
  Menu().runEnablingPass();
  EXPECT_FALSE(MCopieMetre().choose());
  const std::string end(platform::kTextLineEnd);
  // Rows, an empty line, then totals and ratio lines that start with an empty first cell; the last
  // line has no line end.
  EXPECT_EQ(hb->clipboard, "S1\t2\t45.30\t1.80" + end + "S2\t1\t12.00\t1.35" + end + end + "\tTotaux :\t102.60\t4.95" +
                               end + "\tRatio :\t20.73\tkg/m3");
}

// A reference holding a tab, a line break or trailing blanks (pasted into
// the entry line) keeps its row on one line of four cells.
TEST_F(AppTest, ClipboardCellsKeepTheirColumns) {
  start();
  WMetre& m = wMetre();
  m.ListBox1.addRow({"S1\tbis\nA ", "2", "45.30", "1.80"});
  m.StaticText6.setText("90.60");
  m.StaticText7.setText("3.60");
  m.StaticText9.setText("25.17");
  // Built directly, without the menu or a visible window.
  const std::string text = MetreClipboardText();
  const std::string firstLine = text.substr(0, text.find(platform::kTextLineEnd));
  // The tab and line break become single spaces and the trailing blank is dropped, so "S1\tbis\nA
  // " gives "S1 bis A" in the first cell.
  EXPECT_EQ(firstLine, "S1 bis A\t2\t45.30\t1.80");
}

// ------------------------------------------------------------------ About box

TEST_F(AppTest, AboutBoxOpensFreshAndClosesOnAnyKeyOrClick) {
  start();
  Menu().runEnablingPass();
  EXPECT_FALSE(AppleAbout().choose());
  About* first = currentAbout();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->title(), "A propos de Tervane B.A.");
  EXPECT_EQ(first->kind(), platform::WindowKind::MovableModal);
  EXPECT_EQ(first->width(), 300);
  EXPECT_EQ(first->height(), 300);
  EXPECT_EQ(first->StaticText1.text(),
            "Programme de calcul et de dessin de fondations B.A. centrées suivant les règles B.A.E.L. 91");
  // rfind at position 0 tests that the text starts with the version.
  EXPECT_EQ(first->StaticText2.text().rfind("Version 3.34", 0), 0u);
  EXPECT_FALSE(first->StaticText6.text().empty());
  EXPECT_EQ(first->Canvas2.backdrop(), "YV_png");
  // A fresh box for each key; every key handled closes it.
  for (const char* key : {"Escape", "Return", "a"}) {
    About& box = openAbout();
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(box.keyDown(key));
    EXPECT_FALSE(box.isVisible()) << key;
  }
  About& box = openAbout();
  EXPECT_TRUE(box.mouseDown(150, 280));
  EXPECT_FALSE(box.isVisible());
}

TEST_F(AppTest, AboutLogoFillsItsCanvas) {
  About& box = openAbout();
  // The recording context is sized to the logo canvas, 103 by 135.
  platform::RecordingGraphics g(103, 135);
  box.Canvas1.paint(g);
  ASSERT_FALSE(g.ops.empty());
  double maxX = 0, maxY = 0;
  for (const auto& op : g.ops)
    for (const auto& p : op.points) {
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  EXPECT_LE(maxX, 103.0);
  EXPECT_LE(maxY, 135.0);
  // A drawing whose points stay near one corner would pass the bounds but not this.
  EXPECT_GT(maxX, 80.0);  // drawn over the width, not in a corner
}

// ------------------------------------------------------- shared menu items

TEST_F(AppTest, WindowAccessorsAndGettersShareTheItems) {
  start();
  // Same addresses: the window's accessors return the menu bar's own items, so a mark set through
  // one is seen through the other.
  EXPECT_EQ(&tervane().SemellePyra(), &SemellePyra());
  EXPECT_EQ(&tervane().OptionMN(), &OptionMN());
  Menu().runEnablingPass();
  SemellePyra().choose();
  EXPECT_TRUE(tervane().SemellePyra().checked());
}

TEST_F(AppTest, LoadUnitItemsRunTheMainWindowsCommands) {
  start();
  Menu().runEnablingPass();
  OptionMN().choose();
  // The MN item sets the unit to 1, the T item back to 100.
  EXPECT_EQ(BAEL().MN, 1);
  EXPECT_TRUE(OptionMN().checked());
  EXPECT_FALSE(OptionT().checked());
  Menu().runEnablingPass();
  OptionT().choose();
  EXPECT_EQ(BAEL().MN, 100);
  EXPECT_TRUE(OptionT().checked());
  // Written at quit and read back at the next start.
  Menu().runEnablingPass();
  OptionMN().choose();
  quit();
  restart();
  EXPECT_EQ(BAEL().MN, 1);
  EXPECT_TRUE(OptionMN().checked());
}
