/*
 * Checks a window's controls, in creation order, against a table of expected names, tab indexes,
 * places, sizes and shown texts, reading each control's text according to its kind.
 */
#include "support/layout.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/controls.hpp"

namespace testsupport {

namespace {

std::string shownText(const platform::Control& c) {
  using platform::ControlKind;
  // The cast follows the kind the control reports, and kinds not listed give an empty text.
  switch (c.kind()) {
    case ControlKind::StaticText:
      return static_cast<const platform::StaticText&>(c).text();
    case ControlKind::EditField:
      return static_cast<const platform::EditField&>(c).text();
    case ControlKind::PushButton:
      return static_cast<const platform::PushButton&>(c).caption();
    case ControlKind::CheckBox:
      return static_cast<const platform::CheckBox&>(c).caption();
    case ControlKind::RadioButton:
      return static_cast<const platform::RadioButton&>(c).caption();
    case ControlKind::GroupBox:
      return static_cast<const platform::GroupBox&>(c).caption();
    default:
      return "";
  }
}

}  // namespace

void expectLayout(const platform::Window& window, std::span<const LayoutRow> rows) {
  const auto& controls = window.controls();
  // ASSERT ends the check when the counts differ, since the rows would then be set against the
  // wrong controls; the window's title names it in the message.
  ASSERT_EQ(controls.size(), rows.size()) << window.title();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const platform::Control& c = *controls[i];
    const LayoutRow& row = rows[i];
    EXPECT_EQ(c.name(), row.name) << "control " << i;
    // The tab index must equal the control's place in the list, so creation order is also tab
    // order.
    EXPECT_EQ(c.tabIndex(), static_cast<int>(i)) << c.name();
    EXPECT_EQ(c.left(), row.left) << c.name();
    EXPECT_EQ(c.top(), row.top) << c.name();
    EXPECT_EQ(c.width(), row.width) << c.name();
    EXPECT_EQ(c.height(), row.height) << c.name();
    // A row whose text is nullptr skips the text check.
    if (row.text) {
      EXPECT_EQ(shownText(c), row.text) << c.name();
    }
  }
}

}  // namespace testsupport
