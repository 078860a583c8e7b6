#pragma once
// The program's single menu bar: eight top-level menus built in code, found
// by item name. Options chosen in the menus live only as the check marks of
// their items, so every reader goes through this bar.
#include "platform/menu.hpp"

// The shared bar, built on the first call. Start-up installs it as the
// application's bar and the main window takes the same instance.
platform::MenuBar& Menu();
// Drops the bar so that the next call of Menu() builds a fresh one (tests).
void resetMenu();

// Names of the items that exclude each other, one list per check group, in
// the order: bar choice, load unit, drawing output, formwork, footing shape,
// concrete strength.
const std::vector<std::vector<std::string>>& menuCheckGroups();

// Item getters, each named exactly as the item it returns; they look the
// item up by name in the current bar, so a changed caption does not matter.
platform::MenuItem& AppleAbout();
platform::MenuItem& FileNew();
platform::MenuItem& FileFimp();
platform::MenuItem& ChA_manuel();
platform::MenuItem& ChA_auto();
platform::MenuItem& PrixBA();
platform::MenuItem& OptionMN();
platform::MenuItem& OptionT();
platform::MenuItem& OptionCalcul();
platform::MenuItem& OptionImprimante();
platform::MenuItem& OptionEcran();
platform::MenuItem& FixerDiamDispo();
platform::MenuItem& FixerEspac();
platform::MenuItem& SemelleNonCoffree();
platform::MenuItem& SemelleCoffree();
platform::MenuItem& SemelleRect();
platform::MenuItem& SemellePyra();
platform::MenuItem& Beton20();
platform::MenuItem& Beton25();
platform::MenuItem& Beton30();
platform::MenuItem& BetonAutre();
platform::MenuItem& MAfficheMetre();
platform::MenuItem& MEnregistreMetre();
platform::MenuItem& MImprimeMetre();
platform::MenuItem& MCopieMetre();
