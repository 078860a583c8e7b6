#pragma once
// Services of other parts of the program that the application shell calls
// but that are not built yet. Each is empty until its owner fills it in at
// start-up; an empty hook is skipped (a command without its target does
// nothing). When a service lands, the shell calls it directly and its hook
// goes away.
#include <functional>

namespace platform {
class Window;
}

struct ShellHooks {
  // Creates the five strip-footing and five isolated-footing rows of the
  // condensed schedules, each with its three bar lines, and initialises them.
  std::function<void()> createCondensedRows;
  // Makes the shared printer setup Module1().MyPSetup with the defaults.
  std::function<void()> newPrinterSetup;
  // The page-setup dialog on the shared printer setup ("Format d'impression").
  std::function<void()> pageSetupDialog;

  // The quantity take-off window. `metre` returns it, creating it hidden on
  // first use; `metreIfExists` returns it only when it was created. Its
  // controls are reached by name: ListBox1 (four columns), StaticText6,
  // StaticText7, StaticText9.
  std::function<platform::Window&()> metre;
  std::function<platform::Window*()> metreIfExists;
  std::function<bool()> metreEstModifie;
  std::function<void()> metreEnregistreFichier;
  std::function<void()> metreImprime;
};

ShellHooks& shellHooks();
void resetShellHooks();
