#include "design/module1.hpp"

#include "platform/numbers.hpp"

namespace {
Module1State g_module1;
}

Module1State& Module1() { return g_module1; }

void resetModule1() { g_module1 = Module1State{}; }

std::string rtoa(double x, int n) {
  std::string mask = "-#";
  if (n > 0) {
    mask += '.';
    mask.append(static_cast<std::size_t>(n), '0');
  }
  return platform::formatMask(x, mask);
}
