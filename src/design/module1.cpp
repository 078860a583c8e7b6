/*
 * Holds the one program-wide Module1State, which Module1() hands out and resetModule1() puts back
 * to its defaults, and turns numbers into text through the platform formatter.
 */
#include "design/module1.hpp"

#include <cmath>

#include "drawing/document/wdessin.hpp"
#include "platform/numbers.hpp"

namespace {
Module1State g_module1;
}

Module1State& Module1() { return g_module1; }

void resetModule1() { g_module1 = Module1State{}; }

std::string rtoa(double x, int n) { return platform::formatDecimals(x, n); }

std::string rtoaExact(double x, int n) {
  // A value that rounds to itself at n decimals, or is not finite, keeps rtoa's text.
  if (!std::isfinite(x) || platform::roundAsFormatted(x, n) == x) return rtoa(x, n);
  std::string text = platform::roundTripText(x);
  for (char& c : text)
    if (c == '.') c = platform::decimalSeparator();
  // "0.004" is written as rtoa writes it, ".004".
  const std::size_t zero = text[0] == '-' ? 1 : 0;
  if (text.size() > zero + 1 && text[zero] == '0' && text[zero + 1] == platform::decimalSeparator())
    text.erase(zero, 1);
  return text;
}
