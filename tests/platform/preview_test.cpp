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
  PreviewBox printed{0, 0, 559, 806};
  PageSetup pageSetup() const override { return setup; }
  std::int64_t objectCount() const override { return 0; }
  PreviewBox printedArea() const override { return printed; }
  void draw(Graphics&, double, std::int64_t, std::int64_t) override {}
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

// What prints beyond the paper (a portrait note on a landscape page) is
// shown too, so the scene takes it in.
TEST(PreviewScene, ObjectsBeyondThePaperWidenIt) {
  StubDocument d;
  d.printed = PreviewBox{-30.5, 10, 900.2, 1200};
  const PreviewScene s = previewScene(d);
  EXPECT_EQ(s.left, -31);
  EXPECT_EQ(s.top, -18);
  EXPECT_EQ(s.right, 901);
  EXPECT_EQ(s.bottom, 1200);
  d.printed = PreviewBox{10, 10, 20, 20};
  EXPECT_EQ(previewScene(d).right, 578) << "objects inside the paper change nothing";
}

TEST(PreviewZoom, FitsTheWholeScene) {
  StubDocument d;
  const PreviewScene s = previewScene(d);
  // The width decides in a narrow view, the height in a wide one; the scene
  // is the paper widened to whole points, 596 by 842.
  EXPECT_NEAR(fitZoom(s, 400, 600, 16), 368.0 / 596, testsupport::kRoundingTolerance);
  EXPECT_NEAR(fitZoom(s, 1000, 600, 16), 568.0 / 842, testsupport::kRoundingTolerance);
  // Objects beyond the paper are in view too.
  d.printed = PreviewBox{0, 0, 500, 1666};
  EXPECT_NEAR(fitZoom(previewScene(d), 1000, 600, 16), 568.0 / 1684, testsupport::kRoundingTolerance);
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
