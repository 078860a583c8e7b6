#include "ui/tervane_pictures.hpp"

#include <cmath>
#include <vector>

#include "platform/graphics.hpp"
#include "platform/pictures.hpp"

namespace {

using platform::GPoint;
using platform::Graphics;

// A filled arrow head with its tip at (x, y), pointing along (dx, dy).
void arrowHead(Graphics& g, double x, double y, double dx, double dy, double size) {
  const double len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len;
  const double bx = x - ux * size, by = y - uy * size;
  const double half = size * 0.5;
  g.fillPolygon({GPoint{x, y}, GPoint{bx - uy * half, by + ux * half}, GPoint{bx + uy * half, by - ux * half}});
}

// The sign convention of the loads, drawn in a 40 x 42 box scaled into
// (x, y, w, h), y down: a column on a footing, V pressing down on the column
// head, H pushing to the right at the head, M turning clockwise round it.
void paintDuz(Graphics& g, double x, double y, double w, double h) {
  const double sx = w / kDuzWidth, sy = h / kDuzHeight;
  auto P = [&](double px, double py) { return GPoint{x + px * sx, y + py * sy}; };
  const platform::Color black{0, 0, 0}, grey{150, 150, 150}, red{200, 0, 0}, blue{0, 70, 200};

  // Footing and column, as a section.
  g.setForeColor(grey);
  g.fillPolygon({P(4, 34), P(36, 34), P(36, 40), P(4, 40)});
  g.fillPolygon({P(16, 18), P(24, 18), P(24, 34), P(16, 34)});
  g.setForeColor(black);
  g.setPenSize(1, 1);
  g.drawPolygon({P(4, 34), P(16, 34), P(16, 18), P(24, 18), P(24, 34), P(36, 34), P(36, 40), P(4, 40)});

  // V: vertical force, down onto the column head.
  g.setForeColor(red);
  g.drawLine(P(20, 3).x, P(20, 3).y, P(20, 14).x, P(20, 14).y);
  arrowHead(g, P(20, 17).x, P(20, 17).y, 0, 1, 4 * sy);

  // H: horizontal force at the head, to the right.
  g.setForeColor(blue);
  g.drawLine(P(26, 21).x, P(26, 21).y, P(35, 21).x, P(35, 21).y);
  arrowHead(g, P(39, 21).x, P(39, 21).y, 1, 0, 4 * sx);

  // M: moment, a clockwise arc round the head.
  g.setForeColor(black);
  g.drawArc(P(8, 6).x, P(8, 6).y, 24 * sx, 20 * sy, 160, -110);
  // End of the arc at 50 degrees (counter-clockwise from the right), going clockwise.
  const double a = 50.0 * 3.14159265358979323846 / 180.0;
  const double ex = 20 + 12 * std::cos(a), ey = 16 - 10 * std::sin(a);
  arrowHead(g, P(ex, ey).x, P(ex, ey).y, std::sin(a) * sx, std::cos(a) * sy, 3.5 * sx);

  g.setTextStyle(platform::TextStyle{"System", 7, true, false, false});
  g.setForeColor(red);
  g.drawText("V", P(12, 9).x, P(12, 9).y);
  g.setForeColor(blue);
  g.drawText("H", P(30, 31).x, P(30, 31).y);
  g.setForeColor(black);
  g.drawText("M", P(1, 18).x, P(1, 18).y);
}

// The program's mark, 18 x 10: a column on a stepped footing.
void paintMark(Graphics& g, double x, double y, double w, double h) {
  const double sx = w / 18, sy = h / 10;
  auto P = [&](double px, double py) { return GPoint{x + px * sx, y + py * sy}; };
  g.setForeColor(platform::Color{90, 90, 90});
  g.fillPolygon({P(1, 7), P(17, 7), P(17, 10), P(1, 10)});
  g.fillPolygon({P(5, 5), P(13, 5), P(13, 7), P(5, 7)});
  g.setForeColor(platform::Color{200, 0, 0});
  g.fillPolygon({P(7.5, 0), P(10.5, 0), P(10.5, 5), P(7.5, 5)});
}

}  // namespace

void registerTervanePictures() {
  static const bool done = [] {
    platform::registerPicture("DUZ_jpg", paintDuz);
    platform::registerPicture("YV_png", paintMark);
    return true;
  }();
  (void)done;
}
