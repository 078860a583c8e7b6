// Texture objects drawn by Qt, offscreen: thick dashed round-capped segments
// whose dash pattern runs on from one segment to the next, beside thin
// hatching. The picture is written to the test output folder for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "support/program_test.hpp"

namespace {

class Document : public DrawingDocumentBase {};

bool blue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; }
bool red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool white(QRgb c) { return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250; }

class TexturesQt : public testsupport::StateOnlyTest {
 protected:
  void SetUp() override {
    testsupport::StateOnlyTest::SetUp();
    WDModule1().SetPalStandart();
  }
};

TEST_F(TexturesQt, DashesRunOnAcrossSegmentsBesideThinHatching) {
  Document document;
  document.RoundPen = true;
  setActiveDocument(document);

  platform::QtPicture picture(260, 140, 32);
  platform::Graphics& g = picture.graphics();

  // Two segments 80 long, dash 20 gap 10: the first ends at the end of a
  // dash, so the second starts in a gap.
  Objet_Texture dashed;
  dashed.CLine = 5;  // blue
  dashed.Ep_Trait = 6;
  dashed.Tabx = {20, 100, 20, 100};
  dashed.Taby = {30, 30, 70, 70};
  dashed.AISPointille(true, 20, 10, 0, 0);
  dashed.Min_Max();
  dashed.Dessine(g, 0, 0, 1);

  // Hatching at 45 degrees, one pixel wide.
  Objet_Texture hatching;
  hatching.CLine = 1;  // red
  hatching.Ep_Trait = 0.25;
  for (int k = 0; k < 8; ++k) {
    hatching.Tabx.insert(hatching.Tabx.end(), {130.0 + 12 * k, 130.0 + 12 * k + 30});
    hatching.Taby.insert(hatching.Taby.end(), {20, 50});
  }
  hatching.Min_Max();
  hatching.Dessine(g, 0, 0, 1);

  QImage img = picture.image();
  const std::filesystem::path out = std::filesystem::path(TERVANE_TEST_OUT) / "textures_qt.png";
  std::filesystem::create_directories(out.parent_path());
  std::ofstream(out, std::ios::binary) << picture.encodePNG();

  // First segment: dashes 20-40, 50-70, 80-100 across y 27 to 33, caps
  // reaching 3 beyond x 20 and x 100.
  EXPECT_TRUE(blue(img.pixel(25, 30)));
  EXPECT_TRUE(white(img.pixel(45, 30)));
  EXPECT_TRUE(blue(img.pixel(90, 31)));
  EXPECT_TRUE(blue(img.pixel(18, 30)));
  EXPECT_TRUE(blue(img.pixel(101, 30)));
  // Second segment: gap 20-30, then dashes 30-50, 60-80, 90-100; the caps
  // are drawn even where the pattern is in a gap.
  EXPECT_TRUE(white(img.pixel(25, 70)));
  EXPECT_TRUE(blue(img.pixel(18, 70)));
  EXPECT_TRUE(blue(img.pixel(40, 70)));
  EXPECT_TRUE(white(img.pixel(55, 70)));
  EXPECT_TRUE(blue(img.pixel(95, 70)));

  // The hatching stays within its box and marks every line.
  int redPixels = 0, outside = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 110; x < img.width(); ++x) {
      if (!red(img.pixel(x, y))) continue;
      ++redPixels;
      if (x < 129 || x > 246 || y < 19 || y > 51) ++outside;
    }
  EXPECT_GT(redPixels, 8 * 25);
  EXPECT_EQ(outside, 0);
}

}  // namespace
