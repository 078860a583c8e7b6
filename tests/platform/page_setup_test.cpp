/*
 * Checks the page setup's printable area, its text form and its resolution caps, mostly on a
 * landscape Letter page with uneven fractional margins. The printable size is the paper minus its
 * margins, with width and height swapped by orientation and rounded to whole points, never below
 * zero. setupString and setSetupString carry the paper, orientation and margins but not the
 * printer resolution. A string that fails to parse leaves every field as it was.
 */
#include "platform/page_setup.hpp"

#include <gtest/gtest.h>

using platform::PageSetup;

namespace {

// Fractional margins such as 10.5 and 0.25 exercise the rounding of the printable area and the
// text round trip of non-whole values.
PageSetup letterLandscape() {
  PageSetup p;
  p.paperName = "Letter";
  p.paperWidth = 612;
  p.paperHeight = 792;
  p.landscape = true;
  p.marginLeft = 10.5;
  p.marginTop = 20;
  p.marginRight = 30;
  p.marginBottom = 0.25;
  return p;
}

}  // namespace

TEST(PageSetup, DefaultIsA4PortraitAt72Dpi) {
  PageSetup p;
  EXPECT_EQ(p.paperName, "A4");
  // 210 × 297 mm is 595.28 × 841.89 points; 18-point margins all round.
  EXPECT_EQ(p.printableWidth(), 559);
  // The height is 841.89 − 36 = 805.89, rounded to 806, just as the width 559.28 rounds to 559.
  EXPECT_EQ(p.printableHeight(), 806);
  // The resolution caps a new setup has hold it at 72 however fine the printer.
  EXPECT_EQ(p.horizontalResolution(), 72);
  EXPECT_EQ(p.verticalResolution(), 72);
}

TEST(PageSetup, PrintableAreaFollowsTheOrientation) {
  PageSetup p = letterLandscape();
  EXPECT_EQ(p.printableWidth(), 752);   // 792 − 10.5 − 30 = 751.5, rounded
  EXPECT_EQ(p.printableHeight(), 592);  // 612 − 20 − 0.25 = 591.75
  p.landscape = false;
  EXPECT_EQ(p.printableWidth(), 572);   // 612 − 40.5 = 571.5
  EXPECT_EQ(p.printableHeight(), 772);  // 792 − 20.25 = 771.75
  // The left margin of 700 plus the right margin of 30 exceeds the 612-point paper, so the width
  // is clamped to 0 rather than going negative.
  p.marginLeft = 700;
  EXPECT_EQ(p.printableWidth(), 0);  // margins wider than the paper
}

TEST(PageSetup, SetupStringCarriesThePageAndNotTheResolution) {
  PageSetup source = letterLandscape();
  source.maxHorizontalResolution = -1;
  // The cap is lifted so the source really holds 600, which the copy must not inherit.
  source.setPrinterResolution(600, 600);
  PageSetup copy;
  ASSERT_TRUE(copy.setSetupString(source.setupString()));
  EXPECT_EQ(copy.paperName, "Letter");
  EXPECT_EQ(copy.paperWidth, 612);
  EXPECT_EQ(copy.paperHeight, 792);
  EXPECT_TRUE(copy.landscape);
  EXPECT_EQ(copy.marginLeft, 10.5);
  EXPECT_EQ(copy.marginBottom, 0.25);
  EXPECT_EQ(copy.printableWidth(), source.printableWidth());
  // The copy comes back at 72 with its cap at 72: resolution is not carried by the string.
  EXPECT_EQ(copy.horizontalResolution(), 72);
  EXPECT_EQ(copy.maxHorizontalResolution, 72);
  // The default page survives the trip exactly.
  PageSetup a4;
  ASSERT_TRUE(copy.setSetupString(PageSetup{}.setupString()));
  // Whole-struct equality, so every field of the default A4 page must survive the string exactly.
  EXPECT_EQ(copy, a4);
}

TEST(PageSetup, TextThatIsNoSetupStringChangesNothing) {
  const PageSetup before = letterLandscape();
  const std::string good = before.setupString();
  // Replaces the first occurrence of one field in the good string, which assumes the text being
  // replaced is present there.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // Bad strings cover empty text, unrelated text, a dropped first character, a negative or
  // trailing-junk width, a NaN height, an unknown orientation word, and a margin removed or made
  // negative.
  for (const std::string& bad : {std::string{}, std::string{"PLDX"}, good.substr(1), replace("width=612", "width=-612"),
                                 replace("width=612", "width=612x"), replace("height=792", "height=NaN"),
                                 replace("=landscape", "=sideways"), replace(" 0.25", ""), replace(" 0.25", " -1")}) {
    PageSetup p = before;
    EXPECT_FALSE(p.setSetupString(bad)) << bad;
    // The whole setup is compared, so a failed parse must not have changed any field along the
    // way.
    EXPECT_EQ(p, before) << bad;
  }
}

TEST(PageSetup, PrinterResolutionStaysWithinTheCaps) {
  struct Case {
    int maxH, maxV, printerH, printerV, h, v;
  } cases[] = {
      {72, 72, 600, 600, 72, 72},      // the caps a new setup has
      {-1, -1, 600, 1200, 600, 1200},  // lifted: the printer's own
      {300, 0, 600, 600, 300, 600},    // 0 lifts a cap too
      {720, 720, 360, 180, 360, 180},  // below the caps
  };
  // Each resolution is the printer's value capped by its maximum, where -1 or 0 lifts the cap. For
  // example {300, 0, 600, 600} gives 300 horizontally and 600 vertically.
  for (const Case& c : cases) {
    PageSetup p;
    p.maxHorizontalResolution = c.maxH;
    p.maxVerticalResolution = c.maxV;
    p.setPrinterResolution(c.printerH, c.printerV);
    EXPECT_EQ(p.horizontalResolution(), c.h);
    EXPECT_EQ(p.verticalResolution(), c.v);
  }
}
