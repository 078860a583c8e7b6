// The area a preview shows and the zoom that fits its page.
#include "platform/preview.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/point_assertions.hpp"

using namespace platform;

namespace {

class StubDocument : public PreviewDocument {
 public:
  PageSetup setup;
  std::int64_t sheets = 1;
  PageSetup pageSetup() const override { return setup; }
  std::int64_t objectCount() const override { return 0; }
  std::int64_t sheetCount() const override { return sheets; }
  void drawSheet(Graphics&, double, std::int64_t) override {}
  void print() override {}
};

// A4 in points: 595.2756 by 841.8898, margins of 18.
constexpr double kA4Width = 210 / 25.4 * 72;
constexpr double kA4Height = 297 / 25.4 * 72;

TEST(PreviewScene, ThePaperAroundThePrintableArea) {
  StubDocument d;
  const PreviewScene s = previewScene(d);
  EXPECT_EQ(s.paper, (PreviewBox{-18, -18, kA4Width - 18, kA4Height - 18}));
  EXPECT_EQ(s.printable, (PreviewBox{0, 0, 559, 806}));
  EXPECT_EQ(s.left, -18);
  EXPECT_EQ(s.top, -18);
  EXPECT_EQ(s.right, 578);  // 577.28 widened to a whole point
  EXPECT_EQ(s.bottom, 824);
  EXPECT_EQ(s.width(), 596);
  EXPECT_EQ(s.height(), 842);
}

TEST(PreviewScene, LandscapeTurnsThePaper) {
  StubDocument d;
  d.setup.landscape = true;
  d.setup.marginLeft = 10;
  const PreviewScene s = previewScene(d);
  EXPECT_EQ(s.paper, (PreviewBox{-10, -18, kA4Height - 10, kA4Width - 18}));
  EXPECT_EQ(s.printable, (PreviewBox{0, 0, 814, 559}));
}

// The sheets of a print stand one under the other, a gap of grey between
// them; the scene holds them all (a document of no sheet shows its page).
TEST(PreviewScene, SheetsOneUnderTheOther) {
  StubDocument d;
  d.setup.landscape = true;
  d.sheets = 2;
  const PreviewScene s = previewScene(d);
  EXPECT_EQ(s.sheets, 2);
  EXPECT_DOUBLE_EQ(s.pitch, kA4Width + kPreviewSheetGap);
  EXPECT_DOUBLE_EQ(s.sheetTop(1), kA4Width + kPreviewSheetGap);
  EXPECT_EQ(s.left, -18);
  EXPECT_EQ(s.top, -18);
  EXPECT_EQ(s.right, 824);    // 823.89 widened
  EXPECT_EQ(s.bottom, 1191);  // the second paper's foot: 2 × 595.28, less its margin, plus the gap
  EXPECT_EQ(s.paper, (PreviewBox{-18, -18, kA4Height - 18, kA4Width - 18})) << "the first sheet's";
  d.sheets = 0;
  EXPECT_EQ(previewScene(d).sheets, 1);
}

TEST(PreviewZoom, FitsTheWholeScene) {
  StubDocument d;
  const PreviewScene s = previewScene(d);
  // The width decides in a narrow view, the height in a wide one; the scene
  // is the paper widened to whole points, 596 by 842.
  EXPECT_NEAR(fitZoom(s, 400, 600, 16), 368.0 / 596, testsupport::kRoundingTolerance);
  EXPECT_NEAR(fitZoom(s, 1000, 600, 16), 568.0 / 842, testsupport::kRoundingTolerance);
  // Every sheet is in view: two sheets make a scene of 596 by 1702.
  d.sheets = 2;
  EXPECT_NEAR(fitZoom(previewScene(d), 1000, 600, 16), 568.0 / 1702, testsupport::kRoundingTolerance);
  EXPECT_EQ(fitZoom(s, 10, 10, 16), kMinPreviewZoom);
  EXPECT_EQ(fitZoom(s, 100000, 100000, 16), kMaxPreviewZoom);
}

TEST(PreviewZoom, Limits) {
  EXPECT_EQ(clampPreviewZoom(0.001), kMinPreviewZoom);
  EXPECT_EQ(clampPreviewZoom(100), kMaxPreviewZoom);
  EXPECT_EQ(clampPreviewZoom(1.5), 1.5);
  EXPECT_EQ(clampPreviewZoom(std::numeric_limits<double>::quiet_NaN()), 1);
}

}  // namespace

// ------------------------------------------------------------- placement

namespace {

// The main window as the program shows it: 596 by 440 pixels with its
// frame, its four buttons in a column 85 pixels wide, 490 pixels in.
constexpr int kMainWidth = 596;
constexpr int kMainHeight = 440;
ScreenRect mainAt(int left, int top) { return {left, top, kMainWidth, kMainHeight}; }
ScreenRect buttonsOf(const ScreenRect& main) { return {main.left + 490, main.top + 200, 85, 106}; }

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

struct PlacementCase {
  const char* name;
  ScreenRect screen;
  ScreenRect main;  // empty: no main window
  int width, height, minimumWidth;
  std::vector<ScreenRect> previews;
  ScreenRect expected;
  bool mainClear;     // the preview leaves the whole main window visible
  bool buttonsClear;  // ... or at least its buttons
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

const ScreenRect kFullHd{0, 0, 1920, 1040};
const ScreenRect kLaptop{0, 0, 1280, 800};

// Worked placements. A full-HD screen with the main window near its left:
// the preview's whole frame beside it, on the right, its top moved up so
// that it fits on the screen (1040 - 972 = 68). The main window at the right
// edge: on the left, ending 8 pixels before it. Centred on that screen, the
// right side holds 1920 - 1258 - 8 = 654 pixels: the preview takes them,
// above its smallest 640. On a laptop screen, centred, neither side holds
// 640: the preview cascades over the form, its right edge 8 pixels before
// the buttons (342 + 490 - 8 = 824), its top one step down (212) and moved
// up to fit (800 - 720 = 80). On a screen too small for that the preview
// cascades one step from the main window's corner, over its buttons.
const PlacementCase kPlacements[] = {
    {"BesideOnTheRight", kFullHd, mainAt(100, 100), 727, 972, 640, {}, {704, 68, 727, 972}, true, true},
    {"BesideOnTheLeft", kFullHd, mainAt(1304, 100), 727, 972, 640, {}, {569, 68, 727, 972}, true, true},
    {"NarrowerBeside", kFullHd, mainAt(662, 300), 727, 972, 640, {}, {1266, 68, 654, 972}, true, true},
    {"OnASecondScreen", {1920, 0, 1920, 1080}, mainAt(2020, 200), 727, 972, 640, {}, {2624, 108, 727, 972}, true, true},
    {"CascadedLeftOfTheButtons", kLaptop, mainAt(342, 180), 640, 720, 640, {}, {184, 80, 640, 720}, false, true},
    {"ScreenTooSmall", {0, 0, 800, 600}, mainAt(0, 0), 640, 540, 640, {}, {32, 32, 640, 540}, false, false},
    {"NoMainWindow", kLaptop, {}, 640, 720, 640, {}, {320, 40, 640, 720}, true, true},
    // A second preview moves one step away from the first, which holds its
    // place; its top stays on the screen.
    {"SecondPreviewCascades",
     kFullHd,
     mainAt(100, 100),
     727,
     972,
     640,
     {{704, 68, 727, 972}},
     {736, 68, 727, 972},
     true,
     true},
    {"ThirdPreviewCascadesAgain",
     kLaptop,
     mainAt(342, 180),
     640,
     720,
     640,
     {{184, 80, 640, 720}, {152, 80, 640, 720}},
     {120, 80, 640, 720},
     false,
     true},
};

class PreviewPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PreviewPlacementTest, OpensWhereTheMainWindowStaysUsable) {
  const PlacementCase& c = GetParam();
  PreviewPlacement p;
  p.screen = c.screen;
  p.mainWindow = c.main;
  if (c.main.width > 0) p.buttons = buttonsOf(c.main);
  p.width = c.width;
  p.height = c.height;
  p.minimumWidth = c.minimumWidth;
  p.previews = c.previews;
  const ScreenRect place = placePreview(p);
  EXPECT_EQ(place, c.expected);
  EXPECT_GE(place.left, c.screen.left);
  EXPECT_GE(place.top, c.screen.top);
  EXPECT_LE(place.right(), c.screen.right());
  EXPECT_LE(place.bottom(), c.screen.bottom());
  if (c.mainClear) {
    EXPECT_FALSE(overlap(place, c.main));
  }
  if (c.buttonsClear && c.main.width > 0) {
    EXPECT_FALSE(overlap(place, p.buttons));
  }
}

INSTANTIATE_TEST_SUITE_P(Worked, PreviewPlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

}  // namespace
