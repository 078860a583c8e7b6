// The line and text objects drawn by Qt, offscreen: a thick dashed line with
// round caps and a rotated text over its box land where the recorded calls
// put them. The picture is written to the test output folder for a look.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_string.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "support/program_test.hpp"

namespace {

class Document : public DrawingDocumentBase {};

bool blue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; }
bool red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool white(QRgb c) { return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250; }

class ObjectsQt : public testsupport::StateOnlyTest {
 protected:
  void SetUp() override {
    testsupport::StateOnlyTest::SetUp();
    WDModule1().SetPalStandart();
  }
};

TEST_F(ObjectsQt, ThickDashedRoundCappedLineAndRotatedText) {
  Document document;
  document.RoundPen = true;
  setActiveDocument(document);

  platform::QtPicture picture(260, 200, 32);
  platform::Graphics& g = picture.graphics();

  Objet_Line line;
  line.LPoints = {{20, 40}, {220, 40}};
  line.Ep_Trait = 8;
  line.CLine = 5;  // blue
  line.AISPointille(true, 30, 15, 0, 0);
  line.Dessine(g, 0, 0, 1);

  // A text placed on the baseline y = 130 from x = 70, measured as the
  // document measures it, turned 30 degrees clockwise over a yellow box.
  Objet_String text;
  text.Texte = "Tervane";
  text.Font = "Helvetica";
  text.Ep_Trait = 24;
  text.CLine = 1;  // red
  text.CFond = 2;  // yellow
  text.Rempli = true;
  text.RotAngle = 30;
  platform::TextStyle style;
  style.font = text.Font;
  style.size = text.Ep_Trait;
  g.setTextStyle(style);
  const double ascent = g.textAscent();
  const double width = g.stringWidth(text.Texte);
  const double h = g.textHeight();
  text.LPoints = {{70, 130 - ascent}, {70 + width, 130}};
  text.Dessine(g, 0, 0, 1);

  QImage img = picture.image();
  const std::filesystem::path out = std::filesystem::path(TERVANE_TEST_OUT) / "objects_qt.png";
  std::filesystem::create_directories(out.parent_path());
  std::ofstream(out, std::ios::binary) << picture.encodePNG();

  // Dashes 20-50, 65-95, 110-140, 155-185, 200-220 across y 36 to 44, and a
  // half disc of radius 4 beyond each end.
  EXPECT_TRUE(blue(img.pixel(35, 40)));
  EXPECT_TRUE(blue(img.pixel(80, 37)));
  EXPECT_TRUE(blue(img.pixel(210, 42)));
  EXPECT_TRUE(white(img.pixel(57, 40)));
  EXPECT_TRUE(white(img.pixel(147, 40)));
  EXPECT_TRUE(white(img.pixel(80, 46)));
  EXPECT_TRUE(blue(img.pixel(17, 40)));
  EXPECT_TRUE(blue(img.pixel(222, 40)));
  EXPECT_TRUE(white(img.pixel(17, 35)));
  EXPECT_TRUE(white(img.pixel(226, 40)));

  // Below the line, everything drawn lies in the turned box; the red glyphs
  // are centred along the text on the middle of the baseline.
  const double r = 30 * std::acos(-1.0) / 180;
  const double xc = 70 + width / 2;
  const double bl = 130;
  int redPixels = 0, outside = 0;
  double sumU = 0;
  for (int y = 60; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      if (white(c)) continue;
      // Back into the text's own frame: u along the text, v down across it.
      const double dx = x + 0.5 - xc, dy = y + 0.5 - bl;
      const double u = dx * std::cos(r) + dy * std::sin(r);
      const double v = -dx * std::sin(r) + dy * std::cos(r);
      if (u < -width / 2 - 2 || u > width / 2 + 2 || v < -ascent - 2 || v > h - ascent + 2) ++outside;
      if (red(c)) {
        ++redPixels;
        sumU += u;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  ASSERT_GT(redPixels, 100);
  // Glyphs of unequal ink move the centre a little; a text drawn from its
  // start or its end would move it half a width.
  const double centredWithin = width / 10;
  EXPECT_NEAR(sumU / redPixels, 0, centredWithin);
  // The box itself is filled: below the baseline, where no glyph of this
  // text reaches, it is yellow.
  const double u = -width / 2 + 3, v = (h - ascent) * 0.6;
  const QRgb corner = img.pixel(static_cast<int>(xc + u * std::cos(r) - v * std::sin(r)),
                                static_cast<int>(bl + u * std::sin(r) + v * std::cos(r)));
  EXPECT_EQ(QColor(corner), QColor(255, 255, 0));
}

}  // namespace
