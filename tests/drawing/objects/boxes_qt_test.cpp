// The box-shaped objects and the pie drawn by the Qt painter offscreen: the
// same calls the recording context checks, rendered. The picture is written
// to the test output folder to be looked at.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "support/program_state.hpp"

namespace {

QColor at(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }

TEST(BoxesQt, ThickDashedOvalAndPie) {
  testsupport::resetProgramState();
  WDModule1().SetPalStandart();
  platform::QtPicture pic(240, 300, 32);
  platform::Graphics& g = pic.graphics();

  // An oval 180 × 100 with a 4-unit outline dashed 12, gap 6, 3, gap 6.
  Objet_Oval oval;
  oval.LPoints = {{10, 10}, {190, 110}};
  oval.Ep_Trait = 4;
  oval.CLine = 5;  // blue
  oval.AISPointille(true, 12, 6, 3, 6);
  oval.Min_Max();
  oval.Dessine(g, 0, 0, 1);

  // A pie of 120 degrees clockwise from +x, filled red under a black arc.
  Objet_Arc pie;
  pie.LPoints = {{100, 200}, {60, 0}, {120, 0}};
  pie.Rempli = true;
  pie.CFond = 1;  // red
  pie.CLine = 7;  // black
  pie.Ep_Trait = 3;
  pie.Min_Max();
  pie.Dessine(g, 0, 0, 1);

  // A thin rounded rectangle around the pie.
  Objet_RRect frame;
  frame.LPoints = {{20, 130}, {220, 290}};
  frame.Diam1 = 40;
  frame.Diam2 = 30;
  frame.CLine = 3;  // green
  frame.Min_Max();
  frame.Dessine(g, 0, 0, 1);

  const QImage img = pic.image();
  const std::filesystem::path out = std::filesystem::path(TERVANE_TEST_OUT) / "boxes_qt.png";
  std::filesystem::create_directories(out.parent_path());
  std::ofstream(out, std::ios::binary) << pic.encodePNG();

  const QColor blue(0, 0, 255), red(255, 0, 0), black(0, 0, 0), white(255, 255, 255);
  // The first dash starts at the rightmost point and runs down 12 units:
  // the band is 4 wide across the outline.
  EXPECT_EQ(at(img, 190, 62), blue);
  EXPECT_EQ(at(img, 188, 64), blue);
  EXPECT_EQ(at(img, 191, 64), blue);
  // The first gap, 6 units after 12 of dash (the outline runs almost
  // straight down there).
  EXPECT_EQ(at(img, 190, 75), white);
  // Inside and outside the oval: no fill.
  EXPECT_EQ(at(img, 100, 60), white);
  // The pie: red inside its 120 degrees, the arc in black, nothing on the
  // other side of the centre.
  EXPECT_EQ(at(img, 115, 226), red);    // 60 degrees, radius 30
  EXPECT_EQ(at(img, 160, 200), black);  // on the arc at 0 degrees
  EXPECT_EQ(at(img, 70, 190), white);   // 198 degrees
  EXPECT_EQ(at(img, 130, 200), red);    // on the unstroked radius at 0 degrees
  // The frame's straight top edge (a one-pixel line on a whole coordinate,
  // which the painter spreads over two rows) and its rounded-off corner.
  EXPECT_EQ(at(img, 120, 130).green(), 255);
  EXPECT_LT(at(img, 120, 130).red(), 200);
  EXPECT_EQ(at(img, 20, 130), white);
}

}  // namespace
