#include "takeoff/expressions.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "design/module1.hpp"
#include "platform/numbers.hpp"

namespace metre {

namespace {

bool isOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

// The characters an expression keeps.
bool isExpressionChar(char c) {
  return c != '\0' && std::string_view("+-*/.,0123456789()").find(c) != std::string_view::npos;
}

}  // namespace

std::string texteNombre(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  if (x == 0) return "0";  // also for -0
  // The longest fixed form of a Double (the smallest subnormal) has about
  // 330 characters.
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  std::string text(buf, r.ptr);
  for (char& c : text)
    if (c == '.') c = platform::decimalSeparator();
  return text;
}

double lireNombre(std::string_view text) {
  if (text == "INF") return HUGE_VAL;
  if (text == "-INF") return -HUGE_VAL;
  if (text == "NaN") return std::nan("");
  return platform::toDouble(text);
}

std::string Calc(std::string_view s) {
  // The guard prefix: the text always begins with the digit 0 and an
  // operator, so a leading sign adds to or subtracts from 0.
  std::string a = (!s.empty() && (s.front() == '+' || s.front() == '-')) ? "0" : "0+";
  a += s;
  // Positions count from 1, as the scan is told; a[p - 1] is position p.
  auto at = [&a](std::int64_t p) { return a[static_cast<std::size_t>(p - 1)]; };
  std::int64_t e = static_cast<std::int64_t>(a.size());
  double f = 1, sum = 0;
  while (e > 1) {
    // The character at e is never the operator, so an operand has at least
    // one character.
    std::int64_t g = 0;
    for (std::int64_t p = e - 1; p >= 1; --p)
      if (isOperator(at(p))) {
        g = p;
        break;
      }
    std::int64_t start = g + 1;
    char op = g >= 2 ? at(g) : '+';
    std::int64_t next = g - 1;
    if (g >= 3 && (op == '+' || op == '-') && (at(g - 1) == '*' || at(g - 1) == '/')) {
      start = g;
      op = at(g - 1);
      next = g - 2;
    }
    const double x = lireNombre(
        std::string_view(a).substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(e - start + 1)));
    switch (op) {
      case '*':
        f = f * x;
        break;
      case '/':
        f = f / x;
        break;
      case '-':
        sum = sum - f * x;
        f = 1;
        break;
      default:
        sum = sum + f * x;
        f = 1;
        break;
    }
    e = next;
  }
  return texteNombre(sum);
}

std::string Calcul(std::string_view s, int decimals) {
  std::string t;
  for (char c : s)
    if (isExpressionChar(c)) t += c;
  // One pass per ")": each removes it and adds none, the group's value
  // holding no parenthesis.
  for (std::size_t close = t.find(')'); close != std::string::npos; close = t.find(')')) {
    // Positions from 1: i is the ")", o the "(" found going left, never
    // looking at position 1, which is taken as the opening when no "(" is
    // found (0 when the ")" comes first).
    const std::size_t i = close + 1;
    std::size_t o = i >= 2 ? 1 : 0;
    for (std::size_t p = i - 1; p >= 2; --p)
      if (t[p - 1] == '(') {
        o = p;
        break;
      }
    const std::string inner = o + 1 <= i - 1 ? t.substr(o, i - 1 - o) : std::string();
    const std::string before = o >= 2 ? t.substr(0, o - 1) : std::string();
    t = before + Calc(inner) + t.substr(i);
  }
  return rtoa(lireNombre(Calc(t)), decimals);
}

}  // namespace metre
