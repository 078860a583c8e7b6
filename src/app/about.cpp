#include "app/about.hpp"

#include <memory>

#include "platform/graphics.hpp"
#include "platform/pictures.hpp"

namespace {

using platform::GPoint;
using platform::Graphics;

std::unique_ptr<About>& instance() {
  static std::unique_ptr<About> w;
  return w;
}

// The logo, drawn in a 103 x 135 box scaled into (x, y, w, h): a column
// standing on a stepped footing with its reinforcement, over the letters
// "B.A.".
void paintLogo(Graphics& g, double x, double y, double w, double h) {
  const double sx = w / kLogoWidth, sy = h / kLogoHeight;
  auto P = [&](double px, double py) { return GPoint{x + px * sx, y + py * sy}; };
  const platform::Color concrete{190, 190, 185}, steel{170, 30, 30}, ink{20, 40, 90};

  // Soil line.
  g.setForeColor(ink);
  g.setPenSize(1, 1);
  g.drawLine(P(4, 62).x, P(4, 62).y, P(99, 62).x, P(99, 62).y);
  // Footing (pyramidal) and column.
  const std::vector<GPoint> footing = {P(14, 96), P(89, 96), P(89, 86), P(62, 74), P(41, 74), P(14, 86)};
  const std::vector<GPoint> column = {P(41, 74), P(62, 74), P(62, 10), P(41, 10)};
  g.setForeColor(concrete);
  g.fillPolygon(footing);
  g.fillPolygon(column);
  g.setForeColor(ink);
  g.drawPolygon(footing);
  g.drawPolygon(column);
  // Bars: the bottom mat and the column starters.
  g.setForeColor(steel);
  g.setPenSize(1.5 * sx, 1.5 * sy);
  g.drawLine(P(18, 92).x, P(18, 92).y, P(85, 92).x, P(85, 92).y);
  g.drawLine(P(18, 92).x, P(18, 92).y, P(18, 86).x, P(18, 86).y);
  g.drawLine(P(85, 92).x, P(85, 92).y, P(85, 86).x, P(85, 86).y);
  for (double bx : {45.0, 58.0}) g.drawLine(P(bx, 90).x, P(bx, 90).y, P(bx, 14).x, P(bx, 14).y);
  for (double dx = 22; dx <= 82; dx += 10) g.fillOval(P(dx, 88.5).x, P(dx, 88.5).y, 2.5 * sx, 2.5 * sy);
  // Lettering.
  g.setForeColor(ink);
  g.setPenSize(1, 1);
  g.setTextStyle(platform::TextStyle{"System", 22 * sy, true, false, false});
  const std::string word = "B.A.";
  g.drawText(word, x + (w - g.stringWidth(word)) / 2, P(0, 126).y);
}

}  // namespace

void registerAboutPictures() {
  static bool done = false;
  if (done) return;
  done = true;
  platform::registerPicture(kLogoPicture, paintLogo);
}

About::About()
    : platform::Window("About"),
      Canvas1(add<platform::Canvas>("Canvas1", 98, 0, 103, 135)),
      Canvas2(add<platform::Canvas>("Canvas2", 5, 285, 18, 10)),
      StaticText1(add<platform::StaticText>("StaticText1", 20, 145, 260, 55)),
      StaticText2(add<platform::StaticText>("StaticText2", 20, 212, 260, 20)),
      StaticText6(add<platform::StaticText>("StaticText6", 20, 258, 260, 20)) {
  registerAboutPictures();
  setKind(platform::WindowKind::MovableModal);
  setTitle("A propos de Tervane B.A.");
  setSize(300, 300);
  setResizable(false);
  setCloseBox(false);
  setMinimizeBox(false);
  Canvas1.onPaint = [this](platform::Graphics& g) { Canvas1_Paint(g); };
  Canvas2.setBackdrop("YV_png");
  StaticText1.setMultiline(true);
  StaticText1.setText("Programme de calcul et de dessin de fondations B.A. centrées suivant les règles B.A.E.L. 91");
  StaticText2.setText("Version 3.34 \u2013 l'atelier Tervane");
  StaticText6.setText("Assistance : le fournisseur du programme");
  for (platform::StaticText* t : {&StaticText1, &StaticText2, &StaticText6}) t->setAlign(platform::TextAlign::Center);
}

// The whole logo into the whole canvas, whatever its proportions.
void About::Canvas1_Paint(platform::Graphics& g) {
  platform::drawPicture(kLogoPicture, g, 0, 0, Canvas1.width(), Canvas1.height());
}

// The box leaves the screen at once; it is destroyed when the next one is
// made or the program ends, never from inside its own event.
bool About::Event_MouseDown(int, int) {
  hide();
  return true;
}

bool About::Event_KeyDown(const std::string&) {
  hide();
  return true;
}

About& openAbout() {
  auto& w = instance();
  if (w) w->close();
  w = std::make_unique<About>();
  w->show();
  return *w;
}

About* currentAbout() { return instance().get(); }

void resetAbout() { instance().reset(); }
