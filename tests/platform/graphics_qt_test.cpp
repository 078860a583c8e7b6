// The QPainter graphics context and its pictures, offscreen: drawing units
// are pixels of the picture, text keeps fractional sizes, PNG encoding gives
// files Qt reads back; the headless PNG writer is checked against Qt's reader.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/headless/recording_graphics.hpp"
#include "platform/png.hpp"
#include "platform/qt/qt_graphics.hpp"

using namespace platform;

namespace {

// Text is laid out at 64 times its size: a metric is exact to 1/64 of a unit.
constexpr double kLayoutUnit = 1.0 / 64;

QImage decode(const std::string& png) {
  QImage img;
  img.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
  return img;
}

TEST(QtGraphics, PictureFillsAndOutlinesAtWholeUnits) {
  QtPicture pic(12, 12, 8);
  Graphics& g = pic.graphics();
  g.setForeColor({0, 0, 0});
  g.setPenSize(1, 1);
  g.drawRect(0, 0, 12, 12);  // the outer ring of pixels
  g.setForeColor({255, 0, 0});
  g.fillRect(1, 1, 10, 10);
  QImage img = decode(pic.encodePNG());
  ASSERT_EQ(img.width(), 12);
  ASSERT_EQ(img.height(), 12);
  EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(0, 0, 0));
  EXPECT_EQ(QColor(img.pixel(11, 6)), QColor(0, 0, 0));
  EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(255, 0, 0));
  EXPECT_EQ(pic.depth(), 8);
}

TEST(QtGraphics, PenSizeIsKeptAndArcsDraw) {
  QtPicture pic(40, 40, 32);
  Graphics& g = pic.graphics();
  g.setPenSize(2.5, 3);
  EXPECT_EQ(g.penWidth(), 2.5);
  EXPECT_EQ(g.penHeight(), 3);
  g.setForeColor({0, 0, 255});
  // A quarter arc from 0 to 90 degrees: counter-clockwise on screen, so it
  // runs from the right end of the circle to its top.
  g.setPenSize(2, 2);
  g.drawArc(0, 0, 40, 40, 0, 90);
  QImage img = pic.image();
  EXPECT_EQ(QColor(img.pixel(39, 20)).blue(), 255);
  EXPECT_EQ(QColor(img.pixel(20, 0)).blue(), 255);
  EXPECT_EQ(QColor(img.pixel(0, 20)), QColor(255, 255, 255));  // the left end is not drawn
  g.fillPie(0, 0, 40, 40, 180, 90);                            // lower-left quarter
  img = pic.image();
  EXPECT_EQ(QColor(img.pixel(10, 30)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(img.pixel(30, 30)), QColor(255, 255, 255));
}

TEST(QtGraphics, TextMetricsScaleWithFractionalSizes) {
  QtPicture pic(10, 10, 32);
  Graphics& g = pic.graphics();
  TextStyle s;
  s.font = "Helvetica";
  s.size = 10;
  g.setTextStyle(s);
  double w10 = g.stringWidth("Semelle");
  double a10 = g.textAscent();
  double h10 = g.textHeight();
  ASSERT_GT(w10, 0);
  s.size = 10.5;
  g.setTextStyle(s);
  // Laid out at 64 times the size, widths stay proportional to the size to
  // within a layout unit per character (7 in "Semelle"), and the ascent and
  // the height, rounded to a layout unit at both sizes, to within two.
  EXPECT_NEAR(g.stringWidth("Semelle"), w10 * 1.05, 7 * kLayoutUnit);
  EXPECT_NEAR(g.textAscent(), a10 * 1.05, 2 * kLayoutUnit);
  EXPECT_NEAR(g.textHeight(), h10 * 1.05, 2 * kLayoutUnit);
  EXPECT_GE(h10, a10);
  EXPECT_EQ(g.textStyle().size, 10.5);
  EXPECT_EQ(g.stringWidth(""), 0);
}

TEST(QtGraphics, BoldTextIsWiderAndRotatedTextDrawsUpwards) {
  QtPicture pic(60, 60, 32);
  Graphics& g = pic.graphics();
  TextStyle s;
  s.size = 12;
  g.setTextStyle(s);
  double plain = g.stringWidth("WWWW");
  s.bold = true;
  g.setTextStyle(s);
  EXPECT_GT(g.stringWidth("WWWW"), plain);
  g.setForeColor({0, 0, 0});
  // Rotated by 90 degrees (counter-clockwise) about (30, 58): the text runs
  // up from there, so ink lies above the point and none right of it.
  g.drawText("IIII", 30, 58, 90);
  QImage img = pic.image();
  int inkAbove = 0, inkRight = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      bool ink = qGray(img.pixel(x, y)) < 128;
      if (ink && y < 58 && x <= 31) ++inkAbove;
      if (ink && x > 40) ++inkRight;
    }
  EXPECT_GT(inkAbove, 0);
  EXPECT_EQ(inkRight, 0);
}

TEST(QtGraphics, HeadlessPngIsReadByQtWithItsComment) {
  std::vector<std::uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
  std::string png = encodePNG(2, 2, rgb, "hello");
  QImage img = decode(png);
  ASSERT_EQ(img.size(), QSize(2, 2));
  EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(img.pixel(1, 0)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(img.pixel(0, 1)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(img.pixel(1, 1)), QColor(10, 20, 30));
  EXPECT_EQ(img.text("Comment"), "hello");
}

TEST(QtGraphics, LargeHeadlessPngSpansSeveralStoredBlocks) {
  RecordingPicture pic(200, 150, 32);  // 200*3+1 bytes a row, 150 rows: > 65535
  pic.graphics().fillRect(1, 2, 3, 4);
  QImage img = decode(pic.encodePNG());
  ASSERT_EQ(img.size(), QSize(200, 150));
  EXPECT_EQ(QColor(img.pixel(199, 149)), QColor(255, 255, 255));
  EXPECT_TRUE(img.text("Comment").startsWith("fillRect 1 2 3 4 color 0,0,0 pen 1,1"));
}

TEST(QtGraphics, PictureDrawnIntoAnotherPicture) {
  QtPicture swatch(4, 4, 32);
  swatch.graphics().setForeColor({0, 128, 0});
  swatch.graphics().fillRect(0, 0, 4, 4);
  QtPicture sheet(20, 20, 32);
  sheet.graphics().drawPicture(swatch, 8, 8, 8, 8);
  QImage img = sheet.image();
  EXPECT_EQ(QColor(img.pixel(12, 12)), QColor(0, 128, 0));
  EXPECT_EQ(QColor(img.pixel(2, 2)), QColor(255, 255, 255));
}

}  // namespace
