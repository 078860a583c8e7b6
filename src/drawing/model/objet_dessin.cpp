/*
 * Answers box queries from the Min_x..Max_y fields, turns each alignment into one move, and fills
 * thick segments. The box tests read whatever Min_Max last stored, so a caller that changes
 * LPoints runs Min_Max before testing. Each alignment computes one offset from the box and passes
 * it to Deplace with redraw on, so the move itself is left to the class's DoDeplace hook.
 */
#include "drawing/model/objet_dessin.hpp"

#include <cmath>
#include <numbers>

#include "drawing/model/error_crash.hpp"
#include "platform/numbers.hpp"

bool Objet_Dessin::Test_PtInObjet(double x, double y, double tol) const {
  return Error_Crash::Guard("Objet_Dessin:Test_PtInObjet", false, [&] {
    // Example: a box from 0 to 10 in x with tol 2 accepts x = -2 and x = 12 but rejects x = 12.1.
    return Min_x - tol <= x && x <= Max_x + tol && Min_y - tol <= y && y <= Max_y + tol;
  });
}

bool Objet_Dessin::ObjetADessiner(std::int64_t xoff, std::int64_t yoff, double right, double bottom) const {
  return Error_Crash::Guard("Objet_Dessin:ObjetADessiner", false, [&] {
    double left = -static_cast<double>(xoff);
    double top = -static_cast<double>(yoff);
    // With xoff 100 and yoff 50 the visible area starts at (-100, -50); a box whose Max_x is -120
    // lies wholly left of it, so the object is skipped.
    return !(Max_x < left || Max_y < top || Min_x > right || Min_y > bottom);
  });
}

bool Objet_Dessin::Taille_Nulle() const {
  return Error_Crash::Guard("Objet_Dessin:Taille_Nulle", false, [&] { return Max_x == Min_x && Max_y == Min_y; });
}

void Objet_Dessin::AlignLeft(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Deplace(value - Min_x, 0, g, xoff, yoff, zoom, true);
}

void Objet_Dessin::AlignRight(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Deplace(value - Max_x, 0, g, xoff, yoff, zoom, true);
}

void Objet_Dessin::AlignHcenter(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff,
                                double zoom) {
  // Example: a box from 0 to 20 aligned on 30 has centre 10 and so moves by 20.
  Deplace(value - (Min_x + Max_x) / 2, 0, g, xoff, yoff, zoom, true);
}

void Objet_Dessin::AlignTop(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Deplace(0, value - Min_y, g, xoff, yoff, zoom, true);
}

void Objet_Dessin::AlignBottom(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Deplace(0, value - Max_y, g, xoff, yoff, zoom, true);
}

void Objet_Dessin::AlignVcenter(double value, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff,
                                double zoom) {
  Deplace(0, value - (Min_y + Max_y) / 2, g, xoff, yoff, zoom, true);
}

void Objet_Dessin::Dessine(platform::Graphics&, std::int64_t, std::int64_t, double) {}

void Objet_Dessin::Dessine_Line(platform::Graphics& g, double x1, double y1, double x2, double y2, bool extendStart,
                                bool extendEnd) {
  Error_Crash::Guard("Objet_Dessin: Dessine_Line", [&] {
    const double w = g.penWidth();
    const double h = g.penHeight();
    // r is half the mean pen size: a pen of 2 × 4 gives thickness 3 and r = 1.5.
    const double r = (w + h) / 4;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double L = std::sqrt(dx * dx + dy * dy);
    // Returning here keeps the unit direction dx / L from dividing by zero.
    if (L == 0) return;
    double sx = x1, sy = y1, ex = x2, ey = y2;
    if (extendStart) {
      sx = x1 - (dx / L) * r;
      sy = y1 - (dy / L) * r;
    }
    if (extendEnd) {
      ex = x2 + (dx / L) * r;
      ey = y2 + (dy / L) * r;
    }
    const double DX = ex - sx;
    const double DY = ey - sy;
    constexpr double pi = std::numbers::pi;
    double a;
    // a is the direction of the extended segment, measured from +y toward +x, so (sin a, cos a)
    // points along it. atan covers only the half where DY > 0, and adding pi turns it round for DY
    // < 0: DX 0, DY -5 gives a = pi and direction (0, -1).
    if (DY != 0)
      a = std::atan(DX / DY);
    else
      a = DX > 0 ? pi / 2 : -pi / 2;
    if (DY < 0) a = a + pi;
    // u is perpendicular to the segment, which puts A and B at distance r on either side of the
    // start. For (0, 0)-(10, 0) with r 1.5: a = pi/2 and u = pi, so B = (0, -1.5), A = (0, 1.5), C
    // = (10, -1.5) and D = (10, 1.5).
    const double u = a + pi / 2;
    const double ax = sx + r * std::sin(u - pi), ay = sy + r * std::cos(u - pi);
    const double bx = sx + r * std::sin(u), by = sy + r * std::cos(u);
    const double cx = bx + DX, cy = by + DY;
    const double ddx = ax + DX, ddy = ay + DY;
    auto whole = [](double v) { return static_cast<double>(platform::truncToInt(v)); };
    std::vector<platform::GPoint> quad = {
        {whole(ax), whole(ay)}, {whole(bx), whole(by)}, {whole(cx), whole(cy)}, {whole(ddx), whole(ddy)}};
    g.setPenSize(1, 1);
    g.fillPolygon(quad);
    g.setPenSize(w, h);
  });
}
