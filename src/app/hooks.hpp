#pragma once
// Services of other parts of the program that the application shell calls
// but that are not built yet. Each is empty until its owner fills it in at
// start-up; an empty hook is skipped (a command without its target does
// nothing). When a service lands, the shell calls it directly and its hook
// goes away.
#include <functional>

struct ShellHooks {
  // Creates the five strip-footing and five isolated-footing rows of the
  // condensed schedules, each with its three bar lines, and initialises them.
  std::function<void()> createCondensedRows;
};

ShellHooks& shellHooks();
void resetShellHooks();
