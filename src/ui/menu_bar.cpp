/*
 * Builds the menu bar on first use from a static table and hands out its items by name. Menu()
 * creates it: buildMenu adds each menu and appends its items with their caption, visibility and
 * shortcut. Each name list from menuCheckGroups then becomes a check group, so every name a group
 * lists must be in the table. resetMenu drops the bar and the next Menu() builds it again. Every
 * accessor goes through Menu(), so any of them builds the bar when there is none.
 */
#include "ui/menu_bar.hpp"

#include <memory>

namespace {

// One menu entry; visible is false only for the captionless entry of the Métré menu.
struct ItemDef {
  const char* name;
  const char* caption;
  const char* shortcut;  // empty: none
  bool visible = true;
};

// A menu and its entries in display order; visible is false only for the last, empty menu.
struct MenuDef {
  const char* name;
  const char* caption;
  bool visible;
  std::vector<ItemDef> items;
};

// The whole bar, menu by menu and item by item. Separators are items whose
// caption is "-"; they keep their own names so that every entry is unique.
const std::vector<MenuDef>& menuTable() {
  // Built once, on the first call; buildMenu is called for the menus in this order.
  static const std::vector<MenuDef> table = {
      {"UntitledMenu8",
       "Fichier",
       true,
       {{"FileNew", "Nouveau", "Ctrl+N"},
        {"UntitledMenu10", "-", ""},
        {"FileFimp", "Format d'impression", ""},
        {"FileImp", "Imprimer...", "Ctrl+P"},
        {"UntitledMenu9", "-", ""},
        {"FileQuit", "Quitter", "Ctrl+Q"}}},
      {"UntitledMenu5",
       "Edition",
       true,
       {{"EditUndo", "Annuler", "Ctrl+Z"},
        {"UntitledMenu7", "-", ""},
        {"EditCut", "Couper", "Ctrl+X"},
        {"EditCopy", "Copier", "Ctrl+C"},
        {"EditPaste", "Coller", "Ctrl+V"},
        {"EditClear", "Effacer", ""},
        {"UntitledMenu6", "-", ""},
        {"EditDupliquer", "Dupliquer", "Ctrl+D"},
        {"EditSelectAll", "Tout sélectionner", "Ctrl+A"}}},
      {"Options",
       "Options",
       true,
       {{"ChA_manuel", "Choix des aciers manuel", ""},
        {"ChA_auto", "Choix des aciers auto.", ""},
        {"UntitledMenu4", "-", ""},
        {"PrixBA", "Prix béton-acier...", ""},
        {"UntitledMenu3", "-", ""},
        {"OptionMN", "Charges en MégaNewtons", ""},
        {"OptionT", "Charges en Tonnes", ""},
        {"UntitledMenu2", "-", ""},
        {"OptionCalcul", "De calcul si M et/ou H...", ""},
        {"UntitledMenu1", "-", ""},
        {"OptionImprimante", "Dessin à l'imprimante", ""},
        {"OptionEcran", "Dessin à l'écran", ""}}},
      {"Fixer",
       "Fixer",
       true,
       {{"FixerDiamDispo", "Les diamètres disponibles...", ""}, {"FixerEspac", "Les espacements...", ""}}},
      {"Semelles",
       "Semelles",
       true,
       {{"SemelleNonCoffree", "Non coffrées", ""},
        {"SemelleCoffree", "Coffrées", ""},
        {"UntitledMenu0", "-", ""},
        {"SemelleRect", "Rectangulaires", ""},
        {"SemellePyra", "Pyramidales", ""}}},
      {"Beton",
       "Béton",
       true,
       {{"Beton20", "20", ""}, {"Beton25", "25", ""}, {"Beton30", "30", ""}, {"BetonAutre", "Autre...", ""}}},
      {"Metre",
       "Métré",
       true,
       {{"MAfficheMetre", "Afficher le métré", ""},
        {"MEnregistreMetre", "Enregistrer le métré...", ""},
        {"MImprimeMetre", "Imprimer le métré...", ""},
        {"MCopieMetre", "Copier le métré", ""},
        {"UntitledMenu14", "", "", false},
        // Placed last in this menu: this platform has no application menu.
        {"AppleAbout", "A propos de Tervane B.A.", ""}}},
      {"UntitledMenu12", "", false, {}},
  };
  return table;
}

std::unique_ptr<platform::MenuBar>& instance() {
  // Shared by Menu and resetMenu; empty until the first Menu() call and after each reset.
  static std::unique_ptr<platform::MenuBar> bar;
  return bar;
}

void buildMenu(platform::MenuBar& bar, const MenuDef& def) {
  platform::MenuItem& menu = bar.addMenu(def.name, def.caption);
  menu.setAutoEnable(false);
  menu.setVisible(def.visible);
  for (const ItemDef& it : def.items) {
    // The item is appended to the menu just added, found again by its name, so menu names must be
    // unique.
    platform::MenuItem& item = bar.item(def.name).append(it.name, it.caption);
    // Only "Quitter" is enabled without the application enabling it.
    const bool quit = std::string_view(it.name) == "FileQuit";
    item.setAutoEnable(quit);
    item.setVisible(it.visible);
    // Separators are disabled as soon as they are added.
    if (item.isSeparator()) item.setEnabled(false);
    // An empty shortcut is tested by its first character, so "" adds none.
    if (*it.shortcut) item.setShortcut(it.shortcut);
  }
}

// Goes through Menu(), so a lookup builds the bar if it is not built yet.
platform::MenuItem& get(std::string_view name) { return Menu().item(name); }

}  // namespace

const std::vector<std::vector<std::string>>& menuCheckGroups() {
  // Six groups, each of items from one menu; the concrete group lists all four Béton items, whose
  // marks DialogFc28 also sets directly.
  static const std::vector<std::vector<std::string>> groups = {
      {"ChA_manuel", "ChA_auto"},          {"OptionMN", "OptionT"},
      {"OptionImprimante", "OptionEcran"}, {"SemelleNonCoffree", "SemelleCoffree"},
      {"SemelleRect", "SemellePyra"},      {"Beton20", "Beton25", "Beton30", "BetonAutre"},
  };
  return groups;
}

platform::MenuBar& Menu() {
  auto& bar = instance();
  if (!bar) {
    bar = std::make_unique<platform::MenuBar>();
    for (const MenuDef& def : menuTable()) buildMenu(*bar, def);
    // Groups are made after every menu, so each name they list already exists.
    for (const auto& group : menuCheckGroups()) bar->makeCheckGroup(group);
  }
  return *bar;
}

// Destroys the bar; references returned earlier by Menu() or the accessors must not be used after
// it.
void resetMenu() { instance().reset(); }

// The about item, which the table places last in the Métré menu.
platform::MenuItem& AppleAbout() { return get("AppleAbout"); }
platform::MenuItem& FileNew() { return get("FileNew"); }
platform::MenuItem& FileFimp() { return get("FileFimp"); }
platform::MenuItem& ChA_manuel() { return get("ChA_manuel"); }
platform::MenuItem& ChA_auto() { return get("ChA_auto"); }
platform::MenuItem& PrixBA() { return get("PrixBA"); }
platform::MenuItem& OptionMN() { return get("OptionMN"); }
platform::MenuItem& OptionT() { return get("OptionT"); }
platform::MenuItem& OptionCalcul() { return get("OptionCalcul"); }
platform::MenuItem& OptionImprimante() { return get("OptionImprimante"); }
platform::MenuItem& OptionEcran() { return get("OptionEcran"); }
platform::MenuItem& FixerDiamDispo() { return get("FixerDiamDispo"); }
platform::MenuItem& FixerEspac() { return get("FixerEspac"); }
platform::MenuItem& SemelleNonCoffree() { return get("SemelleNonCoffree"); }
platform::MenuItem& SemelleCoffree() { return get("SemelleCoffree"); }
platform::MenuItem& SemelleRect() { return get("SemelleRect"); }
platform::MenuItem& SemellePyra() { return get("SemellePyra"); }
// The four concrete items; DialogFc28 unchecks the first three and checks BetonAutre after storing
// a strength.
platform::MenuItem& Beton20() { return get("Beton20"); }
platform::MenuItem& Beton25() { return get("Beton25"); }
platform::MenuItem& Beton30() { return get("Beton30"); }
platform::MenuItem& BetonAutre() { return get("BetonAutre"); }
platform::MenuItem& MAfficheMetre() { return get("MAfficheMetre"); }
platform::MenuItem& MEnregistreMetre() { return get("MEnregistreMetre"); }
platform::MenuItem& MImprimeMetre() { return get("MImprimeMetre"); }
platform::MenuItem& MCopieMetre() { return get("MCopieMetre"); }
