/*
 * One shared hook set; reset restores every hook to empty.
 */
#include "app/hooks.hpp"

ShellHooks& shellHooks() {
  static ShellHooks hooks;
  return hooks;
}

void resetShellHooks() { shellHooks() = ShellHooks{}; }
