#include "drawing/objects/objet_string.hpp"

#include <cmath>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/file_values.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objets_communs.hpp"

namespace {

// Radians per degree and degrees per radian as the text object has always
// used them: rounded to eleven and eight decimals, not the exact ratios, so
// that four quarter turns leave an angle just under 360.
constexpr double kRadiansPerDegree = 0.01745329252;
constexpr double kDegreesPerRadian = 57.29577951;

void applyStyle(std::int64_t option1, platform::TextStyle& style) {
  style.bold = option1 == 2 || option1 == 5 || option1 == 6 || option1 == 9;
  style.italic = option1 == 3 || option1 == 5 || option1 == 7 || option1 == 9;
  style.underline = option1 == 4 || option1 == 6 || option1 == 7 || option1 == 9;
}

}  // namespace

void Objet_String::DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx,
                           double sy, bool size) {
  Error_Crash::Guard("Objet_String:Scale", [&] {
    for (int i = 0; i < 2; ++i) {
      Point& p = Element(LPoints, i);
      p.x = p.x * sx;
      p.y = p.y * sy;
    }
    if (size) Ep_Trait = (sx + sy) * Ep_Trait / 2;
    Min_Max();
    Dessine(g, xoff, yoff, zoom);
  });
}

void Objet_String::DoRotate(double cx, double cy, double angle) {
  const double bx = (Min_x + Max_x) / 2;
  const double by = (Min_y + Max_y) / 2;
  Rotate_Point(cx, cy, bx, by, angle);
  const double dx = Geometrie().CX1 - bx;
  const double dy = Geometrie().CY1 - by;
  for (int i = 0; i < 2; ++i) {
    Point& p = Element(LPoints, i);
    p.x = p.x + dx;
    p.y = p.y + dy;
  }
  RotAngle = RotAngle + kDegreesPerRadian * angle;
}

void Objet_String::DoMirrorV(double y0) {
  Error_Crash::Guard("Objet_String:MirrorV", [&] {
    Point& p0 = Element(LPoints, 0);
    Point& p1 = Element(LPoints, 1);
    // The box, one line high, is what is mirrored: the flip of a selection
    // takes its axis from the objects' boxes, and a box that changed its
    // place would move that axis and everything with it at the next flip.
    Min_Max();
    const double ascent = p1.y - p0.y;
    p0.y = 2 * y0 - Max_y;
    p1.y = p0.y + ascent;
    Min_Max();
  });
}

void Objet_String::DoMirrorH(double x0) {
  Error_Crash::Guard("Objet_String:MirrorH", [&] {
    Point& p0 = Element(LPoints, 0);
    Point& p1 = Element(LPoints, 1);
    const double width = p1.x - p0.x;
    p0.x = 2 * x0 - p1.x;
    p1.x = p0.x + width;
    Min_Max();
  });
}

void Objet_String::DoMin_Max() {
  const Point& p0 = Element(LPoints, 0);
  const Point& p1 = Element(LPoints, 1);
  // Only the font's line height is needed; a scratch picture lends a context.
  auto picture = platform::newPicture(100, 100);
  platform::Graphics& g = picture->graphics();
  platform::TextStyle style;
  style.font = Font;
  style.size = Ep_Trait;
  g.setTextStyle(style);
  Max_x = p1.x;
  Max_y = p0.y + g.textHeight();
  Min_x = p0.x;
  Min_y = p0.y;
}

double Objet_String::DoLongueur_Objet(double factor) const {
  return Error_Crash::Guard("Objet_String:Longueur_Objet", 0.0, [&] {
    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    const double dx = (p1.x - p0.x) * factor;
    const double dy = (p1.y - p0.y) * factor;
    return std::sqrt(dx * dx + dy * dy);
  });
}

void Objet_String::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_String:Fichier_Texte2", [&] {
    writeRecordHead(stream, ObjectType::String, Ep_Trait, Ech_Obj, CLine);
    writeDouble(stream, Element(LPoints, 0).x);
    writeDouble(stream, Element(LPoints, 1).y);  // the baseline
    // A line break would start a false line: written as a space; the
    // object keeps its text.
    stream.writeLine(FileLineValue(Texte));
    stream.writeLine(FileLineValue(Font));
    writeInteger(stream, Option1);
    writeInteger(stream, Option2);
    writeInteger(stream, CFond);
    writeBoolean(stream, Rempli);
    writeDouble(stream, RotAngle);
    writeRecordTail(stream, *this);  // a text has no end marks
  });
}

bool Objet_String::DoExtremite_Near(double tol) {
  return Error_Crash::Guard("Objet_String:Extremite_Near", false, [&] {
    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    GeometrieState& geo = Geometrie();
    const double ax = (geo.M_x - p0.x) * (geo.M_x - p0.x);
    const double bx = (geo.M_x - p1.x) * (geo.M_x - p1.x);
    const double ay = (geo.M_y - p0.y) * (geo.M_y - p0.y);
    const double by = (geo.M_y - p1.y) * (geo.M_y - p1.y);
    const struct {
      double x, y;
      std::int64_t ix, iy;
      double d2;
    } corners[] = {
        {p0.x, p0.y, 0, 0, ax + ay},  // top left
        {p1.x, p1.y, 1, 1, bx + by},  // baseline right
        {p0.x, p1.y, 0, 1, ax + by},  // baseline left
        {p1.x, p0.y, 1, 0, bx + ay},  // top right
    };
    for (const auto& c : corners) {
      if (Modif && x_modif == c.ix && y_modif == c.iy) continue;  // the corner being dragged
      if (c.d2 <= tol) {
        geo.M_x = c.x;
        geo.M_y = c.y;
        return true;
      }
    }
    return false;
  });
}

void Objet_String::DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff,
                             double zoom, bool redraw) {
  moveTwoPointObject(*this, "Objet_String:Deplace", dx, dy, g, xoff, yoff, zoom, redraw);
}

bool Objet_String::touches(double x, double y, double tol) const {
  if (RotAngle == 0) return Test_PtInObjet(x, y, tol);
  const Point& p0 = Element(LPoints, 0);
  const Point& p1 = Element(LPoints, 1);
  const double a = RotAngle * kRadiansPerDegree;
  const double c = std::cos(a);
  const double s = std::sin(a);
  // Along the text (u) and across it, downwards from the baseline (w).
  const double mx = (p0.x + p1.x) / 2;
  const double yb = p1.y;
  const double hw = (p1.x - p0.x) / 2;
  const double h = p1.y - p0.y;
  const double uR = mx * c + yb * s;
  const double uP = x * c + y * s;
  const double wR = yb * c - mx * s;
  const double wP = y * c - x * s;
  return uR - hw - tol <= uP && uP <= uR + hw + tol && wR - h - tol <= wP && wP <= wR + tol;
}

bool Objet_String::DoClic_OnText(double x, double y) {
  return Error_Crash::Guard("Objet_String:Clic_onText", false, [&] {
    const bool hit = touches(x, y, 3);
    if (hit) Selected = true;
    return hit;
  });
}

bool Objet_String::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_String:Clic_on", false, [&] { return touches(x, y, tol); });
}

bool Objet_String::DoCentre_Near(double tol) {
  return Error_Crash::Guard("Objet_String:Centre_Near", false, [&] {
    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    const double cx = (p0.x + p1.x) / 2;
    const double cy = (p0.y + p1.y) / 2;
    GeometrieState& geo = Geometrie();
    const double dx = geo.M_x - cx;
    const double dy = geo.M_y - cy;
    if (!(dx * dx + dy * dy <= tol)) return false;
    geo.M_x = cx;
    geo.M_y = cy;
    return true;
  });
}

void Objet_String::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_String:Dessine", [&] {
    const double s = Ep_Trait * zoom;
    // Brought back below 360 at once: subtracting 360 one turn at a time
    // never ends for a huge angle.
    if (RotAngle >= 360 && std::isfinite(RotAngle)) RotAngle = std::fmod(RotAngle, 360);
    const double r = RotAngle * kRadiansPerDegree;

    // The box height is the line height of the font at the device size,
    // measured in g's own bold, italic and underline, not the text's.
    platform::TextStyle plain = g.textStyle();
    plain.font = Font;
    plain.size = s;
    g.setTextStyle(plain);
    const double h = g.textHeight();

    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    const double ox = static_cast<double>(xoff);
    const double oy = static_cast<double>(yoff);
    const double L = (p0.x + ox) * zoom;
    const double R = (p1.x + ox) * zoom;
    const double T = (p0.y + oy) * zoom;
    const double Bl = (p1.y + oy) * zoom;
    const double Xc = ((p0.x + p1.x) / 2 + ox) * zoom;

    std::vector<platform::GPoint> box;
    if (RotAngle == 0) {
      box = {{L, T}, {R, T}, {R, T + h}, {L, T + h}};
    } else {
      // Turned clockwise on the page about the middle of the baseline.
      for (const platform::GPoint& q : {platform::GPoint{L, T}, {L, T + h}, {R, T + h}, {R, T}}) {
        const double a = Angle2Pt(Xc, Bl, q.x, q.y) + r;
        const double d = Distance(Xc, Bl, q.x, q.y);
        box.push_back({Xc + d * std::cos(a), Bl + d * std::sin(a)});
      }
    }
    auto fillBox = [&](platform::Color colour) {
      g.setForeColor(colour);
      g.fillPolygon(box);
      g.drawPolygon(box);
    };

    if (!(s > 5)) {
      fillBox(Grey);  // too small to letter
      return;
    }
    if (Rempli) fillBox(PaletteColor(CFond));
    g.setForeColor(PaletteColor(CLine));
    platform::TextStyle lettered = plain;
    applyStyle(Option1, lettered);
    g.setTextStyle(lettered);
    // Centred on (Xc, Bl): the baseline starts half the styled width back
    // along the text's direction; the context turns text counter-clockwise.
    const double half = g.stringWidth(Texte) / 2;
    g.drawText(Texte, Xc - half * std::cos(r), Bl - half * std::sin(r), RotAngle == 0 ? 0.0 : -RotAngle);
    g.setTextStyle(plain);
  });
}
