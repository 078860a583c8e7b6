/*
 * Tests the program's menu bar: the tree of top-level menus and their items, each item's caption
 * and Ctrl shortcut, which items the enabling pass leaves on, lookup by name, exclusive check
 * marks within a group, and rebuilding on reset. Each test reaches the bar through the fixture's
 * Menu() and named accessors. Tests that must see every item flatten the tree with collect.
 */
#include "ui/menu_bar.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/program_test.hpp"

using platform::MenuItem;

namespace {

class MenuBarTest : public testsupport::StateOnlyTest {};

// Appends every descendant of parent depth first, each item before its own children. parent itself
// is never added, so the root passed in here is not among the results.
void collect(const MenuItem& parent, std::vector<const MenuItem*>& out) {
  for (const auto& it : parent.items()) {
    out.push_back(it.get());
    collect(*it, out);
  }
}

}  // namespace

// The 52 entries are the 8 menus plus their 44 items (6+9+12+2+5+4+6+0). Separators carry names
// too, so all 52 names must differ and none may be empty.
TEST_F(MenuBarTest, HoldsEightMenusAndFortyFourItemsWithUniqueNamesAndNoMark) {
  platform::MenuBar& bar = Menu();
  ASSERT_EQ(bar.root().count(), 8);
  std::vector<const MenuItem*> all;
  collect(bar.root(), all);
  EXPECT_EQ(all.size(), 52u);
  std::set<std::string> names;
  int separators = 0;
  for (const MenuItem* it : all) {
    EXPECT_FALSE(it->name().empty());
    names.insert(it->name());
    EXPECT_FALSE(it->checked()) << it->name();
    if (it->isSeparator()) ++separators;
  }
  EXPECT_EQ(names.size(), 52u);
  // Two separators are in Fichier, two in Edition, four in Options and one in Semelles. The item
  // with an empty caption in Métré is not one of them.
  EXPECT_EQ(separators, 9);

  const std::vector<std::string> captions = {"Fichier",  "Edition", "Options", "Fixer",
                                             "Semelles", "Béton",   "Métré",   ""};
  const std::vector<int> counts = {6, 9, 12, 2, 5, 4, 6, 0};
  for (int i = 0; i < 8; ++i) {
    const MenuItem& m = *bar.root().items()[i];
    EXPECT_EQ(m.caption(), captions[i]);
    EXPECT_EQ(m.count(), counts[i]) << m.caption();
    // Only the eighth menu is hidden; it has an empty caption and no items.
    EXPECT_EQ(m.visible(), i < 7);
  }
}

TEST_F(MenuBarTest, MenusListTheirItemsInOrderWithCaptions) {
  auto captionsOf = [](const char* menu) {
    std::vector<std::string> out;
    // Menus are looked up by name, which can differ from the caption: "UntitledMenu8" lists the
    // Fichier items.
    for (const auto& it : Menu().item(menu).items()) out.push_back(it->caption());
    return out;
  };
  EXPECT_EQ(captionsOf("UntitledMenu8"),
            (std::vector<std::string>{"Nouveau", "-", "Format d'impression", "Imprimer...", "-", "Quitter"}));
  EXPECT_EQ(captionsOf("UntitledMenu5"), (std::vector<std::string>{"Annuler", "-", "Couper", "Copier", "Coller",
                                                                   "Effacer", "-", "Dupliquer", "Tout sélectionner"}));
  EXPECT_EQ(captionsOf("Options"),
            (std::vector<std::string>{"Choix des aciers manuel", "Choix des aciers auto.", "-", "Prix béton-acier...",
                                      "-", "Charges en MégaNewtons", "Charges en Tonnes", "-",
                                      "De calcul si M et/ou H...", "-", "Dessin à l'imprimante", "Dessin à l'écran"}));
  EXPECT_EQ(captionsOf("Fixer"), (std::vector<std::string>{"Les diamètres disponibles...", "Les espacements..."}));
  EXPECT_EQ(captionsOf("Semelles"),
            (std::vector<std::string>{"Non coffrées", "Coffrées", "-", "Rectangulaires", "Pyramidales"}));
  EXPECT_EQ(captionsOf("Beton"), (std::vector<std::string>{"20", "25", "30", "Autre..."}));
  EXPECT_EQ(captionsOf("Metre"),
            (std::vector<std::string>{"Afficher le métré", "Enregistrer le métré...", "Imprimer le métré...",
                                      "Copier le métré", "", "A propos de Tervane B.A."}));
  EXPECT_FALSE(Menu().item("UntitledMenu14").visible());
}

TEST_F(MenuBarTest, OnlyFileAndEditItemsHaveControlShortcuts) {
  std::vector<const MenuItem*> all;
  collect(Menu().root(), all);
  std::map<std::string, std::string> shortcuts;
  for (const MenuItem* it : all)
    if (!it->shortcut().empty()) shortcuts[it->name()] = it->shortcut();
  const std::map<std::string, std::string> expected = {
      {"FileNew", "Ctrl+N"},   {"FileImp", "Ctrl+P"},       {"FileQuit", "Ctrl+Q"},
      {"EditUndo", "Ctrl+Z"},  {"EditCut", "Ctrl+X"},       {"EditCopy", "Ctrl+C"},
      {"EditPaste", "Ctrl+V"}, {"EditDupliquer", "Ctrl+D"}, {"EditSelectAll", "Ctrl+A"}};
  EXPECT_EQ(shortcuts, expected);
}

// With no application state set up, the enabling pass leaves FileQuit on and turns off the others
// sampled, from every menu.
TEST_F(MenuBarTest, OnlyQuitIsEnabledWithoutTheApplication) {
  platform::MenuBar& bar = Menu();
  bar.runEnablingPass();
  EXPECT_TRUE(bar.item("FileQuit").enabled());
  for (const char* name : {"FileNew", "FileImp", "EditDupliquer", "EditCopy", "Beton20", "AppleAbout"})
    EXPECT_FALSE(bar.item(name).enabled()) << name;
}

TEST_F(MenuBarTest, GettersFindItemsByNameWhateverTheirCaption) {
  // Changing a caption must not break lookup: the accessor and item() by name still return the
  // same object.
  MAfficheMetre().setCaption("Fermer le métré");
  EXPECT_EQ(&MAfficheMetre(), &Menu().item("MAfficheMetre"));
  SemellePyra().setChecked(true);
  EXPECT_TRUE(Menu().item("SemellePyra").checked());
  std::vector<MenuItem*> got = {
      &AppleAbout(),  &FileNew(),        &FileFimp(),         &ChA_manuel(),        &ChA_auto(),
      &PrixBA(),      &OptionMN(),       &OptionT(),          &OptionCalcul(),      &OptionImprimante(),
      &OptionEcran(), &FixerDiamDispo(), &FixerEspac(),       &SemelleNonCoffree(), &SemelleCoffree(),
      &SemelleRect(), &SemellePyra(),    &Beton20(),          &Beton25(),           &Beton30(),
      &BetonAutre(),  &MAfficheMetre(),  &MEnregistreMetre(), &MImprimeMetre(),     &MCopieMetre()};
  // All 25 accessors return distinct items, so no two share one object.
  EXPECT_EQ(std::set<MenuItem*>(got.begin(), got.end()).size(), 25u);
}

TEST_F(MenuBarTest, CheckGroupsExcludeEachOther) {
  platform::MenuBar& bar = Menu();
  // Checking an item clears the other marks in its own group, so Beton25 loses its mark to
  // BetonAutre. The OptionMN/OptionT pair is a separate group.
  bar.checkExclusive(Beton25());
  bar.checkExclusive(BetonAutre());
  EXPECT_FALSE(Beton25().checked());
  EXPECT_TRUE(BetonAutre().checked());
  bar.checkExclusive(OptionMN());
  bar.checkExclusive(OptionT());
  EXPECT_FALSE(OptionMN().checked());
  EXPECT_TRUE(OptionT().checked());
  EXPECT_TRUE(BetonAutre().checked());  // other groups untouched
}

TEST_F(MenuBarTest, ResetBuildsAFreshBar) {
  Beton30().setChecked(true);
  // resetMenu builds a new bar, so no mark set before the reset survives.
  resetMenu();
  EXPECT_FALSE(Beton30().checked());
}
