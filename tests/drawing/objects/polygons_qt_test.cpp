// A filled thick dashed polygon and a thick spline drawn by Qt, offscreen:
// the calls the recording tests check give the expected picture. The PNG is
// left in the test output folder for a look.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "support/program_test.hpp"

namespace {

const QColor white(255, 255, 255), green(0, 255, 0), blue(0, 0, 255), red(255, 0, 0);

class PolygonsQt : public testsupport::StateOnlyTest {
 protected:
  void SetUp() override {
    testsupport::StateOnlyTest::SetUp();
    WDModule1().SetPalStandart();
  }
};

TEST_F(PolygonsQt, FilledThickDashedPolygonAndThickSpline) {
  platform::QtPicture picture(400, 320, 32);
  platform::Graphics& g = picture.graphics();

  Objet_Polygon p;
  p.LPoints = {{20, 20}, {120, 20}, {120, 100}, {20, 100}, {20, 20}};
  p.Ep_Trait = 3;
  p.CLine = 5;  // blue
  p.CFond = 3;  // green
  p.Rempli = true;
  p.AISPointille(true, 10, 5, 0, 0);
  p.Min_Max();
  p.Dessine(g, 0, 0, 2);

  Objet_Spline s;
  s.LPoints = {{30, 130}, {100, 110}, {180, 140}};
  s.Ep_Trait = 4;
  s.CLine = 1;  // red
  s.Min_Max();
  s.Dessine(g, 0, 0, 2);

  const std::string png = picture.encodePNG();
  std::filesystem::create_directories(TERVANE_TEST_OUT);
  std::ofstream(std::filesystem::path(TERVANE_TEST_OUT) / "polygons_qt.png", std::ios::binary) << png;

  QImage img = picture.image();
  // At zoom 2 the band is 6 pixels wide and the dashes 20 long every 30.
  EXPECT_EQ(QColor(img.pixel(140, 120)), green);  // the fill
  EXPECT_EQ(QColor(img.pixel(50, 40)), blue);     // the first dash of the top side
  EXPECT_EQ(QColor(img.pixel(65, 41)), green);    // its gap, over the fill
  EXPECT_EQ(QColor(img.pixel(65, 34)), white);    // outside the band
  EXPECT_EQ(QColor(img.pixel(241, 60)), blue);    // the pattern runs on down the right side
  EXPECT_EQ(QColor(img.pixel(200, 220)), red);    // the spline through its middle control point
  EXPECT_EQ(QColor(img.pixel(200, 210)), white);
  EXPECT_EQ(QColor(img.pixel(10, 10)), white);
}

}  // namespace
