#pragma once
// A window's controls against the table of its layout.
#include <span>

#include "platform/window.hpp"

namespace testsupport {

// One control as laid out: its name, place and size (points), and the text
// it shows, a label's or field's text or a button's or box's caption
// (nullptr: the text is not checked).
struct LayoutRow {
  const char* name;
  int left, top, width, height;
  const char* text = nullptr;
};

// The window holds exactly these controls, in this creation order, each
// with its position in the order as its tab index.
void expectLayout(const platform::Window& window, std::span<const LayoutRow> rows);

}  // namespace testsupport
