#pragma once
// A printer page setup: the paper, its orientation and margins, and the
// resolution of the printer last chosen for it. Sizes are points (1/72
// inch); resolutions are dots per inch.
//
// The setup string is our own serialisation of the paper, the orientation
// and the margins; the resolution belongs to the printer chosen when a job
// starts, so it is not carried. A page setup made from the setup string of
// another describes the same page.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class PageSetup {
 public:
  // A4 portrait with margins of 18 points, 72 dots per inch, capped at 72.
  PageSetup() = default;

  // The paper as named by the back ends ("A4", "Letter", ... or "Custom"),
  // and its size in portrait, points.
  std::string paperName = "A4";
  double paperWidth = 210 / 25.4 * 72;
  double paperHeight = 297 / 25.4 * 72;
  bool landscape = false;
  double marginLeft = 18;
  double marginTop = 18;
  double marginRight = 18;
  double marginBottom = 18;

  // The printable area: the paper as oriented less the margins, rounded to
  // whole points (never negative).
  std::int64_t printableWidth() const;
  std::int64_t printableHeight() const;

  // The largest resolution a job may use; -1 (or any value below 1) lifts
  // the cap, so the printer's own resolution is used.
  int maxHorizontalResolution = 72;
  int maxVerticalResolution = 72;
  // The resolution of the printer last chosen, within the caps in force
  // then: 72 until a printer is chosen.
  int horizontalResolution() const { return horizontalResolution_; }
  int verticalResolution() const { return verticalResolution_; }
  // What the printer dialog calls with the chosen printer's resolution.
  void setPrinterResolution(int horizontal, int vertical);

  // Our serialisation of the paper, the orientation and the margins.
  std::string setupString() const;
  // Takes the page from a setup string; a text that is not one (the empty
  // text included) or holds an impossible page leaves the setup unchanged
  // and answers false. Resolutions and caps are kept.
  bool setSetupString(std::string_view text);

  friend bool operator==(const PageSetup&, const PageSetup&) = default;

 private:
  int horizontalResolution_ = 72;
  int verticalResolution_ = 72;
};

}  // namespace platform
