#pragma once
// The document the outputs draw into, and the few ways they add objects to
// a document: texts in Helvetica,
// black, without a background box, upright; lines in black without arrow
// heads; and the line weights the sheets use.
//
// Units: points of the page, y growing downwards; a text's y is its
// baseline. Justification 0 starts the text at x, 1 centres it on x, 2 ends
// it at x.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/error_crash.hpp"
#include "platform/graphics.hpp"

namespace output {

inline constexpr std::int64_t kBlack = 7;
inline constexpr std::int64_t kNoFill = 0;
inline constexpr double kThin = 0.35;     // grids, frames of tables, dimension lines, leaders
inline constexpr double kOutline = 0.75;  // outlines and bar sketches
inline constexpr double kBar = 1.25;      // bars in section

// The current document (Module1().FDessin); without one, the nil-object
// error that any creation on a missing document raises.
inline WDessin& currentDocument() {
  WDessin* d = Module1().FDessin.get();
  if (d == nullptr) throw Error_Crash::NilObjectException();
  return *d;
}

inline void text(WDessin& d, const std::string& s, double x, double y, std::int64_t size,
                 std::int64_t justification = 0) {
  d.Add_String(s, x, y, size, justification, false, false, false, kBlack, kNoFill, "Helvetica", false, 0);
}

inline void line(WDessin& d, double x1, double y1, double x2, double y2, double thickness) {
  d.Add_Line(x1, y1, x2, y2, thickness, kBlack, false, false);
}

// How a text in Helvetica of `size` measures, as the document measures the
// texts added to it: its width, and the height of its box above the
// baseline.
inline double textWidth(const std::string& s, std::int64_t size) {
  const std::unique_ptr<platform::Picture> scratch = platform::newPicture(100, 100);
  platform::Graphics& g = scratch->graphics();
  platform::TextStyle style;
  style.font = "Helvetica";
  style.size = static_cast<double>(size);
  g.setTextStyle(style);
  return g.stringWidth(s);
}
// The largest size from `size` down to `smallest` at which `s` is no wider
// than `room` points; 0 when it is wider even at `smallest`.
inline std::int64_t largestSizeWithin(const std::string& s, double room, std::int64_t size, std::int64_t smallest) {
  for (; size >= smallest; --size)
    if (textWidth(s, size) <= room) return size;
  return 0;
}
// How far inside the lines of its column a text of a table keeps.
inline constexpr double kGridClearance = 2;

// The size a text of a table takes in its column, between the lines `left`
// and `right`: the largest from `size` down to 1 at which it keeps
// kGridClearance inside both, placed at x starting there (justification 0)
// or centred there (1); 1 when none does.
inline std::int64_t sizeInColumn(const std::string& s, double x, std::int64_t justification, double left, double right,
                                 std::int64_t size) {
  const double toRight = right - kGridClearance - x, toLeft = x - left - kGridClearance;
  const double room = justification == 1 ? 2 * std::min(toLeft, toRight) : toRight;
  const std::int64_t fitting = largestSizeWithin(s, room, size, 1);
  return fitting > 0 ? fitting : 1;
}
inline double textAscent(std::int64_t size) {
  const std::unique_ptr<platform::Picture> scratch = platform::newPicture(100, 100);
  platform::Graphics& g = scratch->graphics();
  platform::TextStyle style;
  style.font = "Helvetica";
  style.size = static_cast<double>(size);
  g.setTextStyle(style);
  return g.textAscent();
}

}  // namespace output
