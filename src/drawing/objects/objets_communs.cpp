/*
 * Helpers shared by the drawing-object classes: a bounding box from a point list, the
 * one-value-a-line writers that object records are built from, the two-point move, the round-pen
 * lookup and the geometry of thick segments. A record is composed as writeRecordHead, then the
 * class's own fields, then writeRecordTail with the group block, end-mark block and layer. A thick
 * segment gets its corners from segmentBand. It is then filled as one quadrilateral or sent to the
 * dashed walk, and round caps come from the same Band.
 */
#include "drawing/objects/objets_communs.hpp"

#include <cmath>
#include <numbers>

#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/numbers.hpp"

void setBoundingBox(Objet_Dessin& object, std::span<const Point> points) {
  const Point& first = Element(points, 0);
  object.Min_x = object.Max_x = first.x;
  object.Min_y = object.Max_y = first.y;
  // Each later point may raise a maximum or lower a minimum on each axis.
  for (const Point& p : points.subspan(1)) {
    if (p.x > object.Max_x) object.Max_x = p.x;
    if (p.y > object.Max_y) object.Max_y = p.y;
    if (p.x < object.Min_x) object.Min_x = p.x;
    if (p.y < object.Min_y) object.Min_y = p.y;
  }
}

void writeDouble(platform::TextOutputStream& stream, double value) { stream.writeLine(platform::roundTripText(value)); }

void writeInteger(platform::TextOutputStream& stream, std::int64_t value) { stream.writeLine(std::to_string(value)); }

void writeBoolean(platform::TextOutputStream& stream, bool value) { stream.writeLine(value ? "1" : "0"); }

void writeDashBlock(platform::TextOutputStream& stream, bool dashed, const std::optional<TPointille>& pattern) {
  if (!dashed) {
    stream.writeLine("0");
    return;
  }
  stream.writeLine("1");
  if (!pattern) throw Error_Crash::NilObjectException("dashed object without a pattern");
  writeDouble(stream, pattern->dl1);
  writeDouble(stream, pattern->de1);
  writeDouble(stream, pattern->dl2);
  writeDouble(stream, pattern->de2);
}

void writeGroupBlock(platform::TextOutputStream& stream, const Objet_Dessin& object) {
  if (!object.IsGrouped) {
    stream.writeLine("0");
    return;
  }
  stream.writeLine("1");
  // Only the first group number is written, whatever else Num_Group holds.
  writeInteger(stream, Element(object.Num_Group, 0));
}

void writeEndMarkBlock(platform::TextOutputStream& stream, const std::optional<TFleche>& arrow) {
  if (!arrow) {
    stream.writeLine("0");
    return;
  }
  stream.writeLine("1");
  writeInteger(stream, arrow->Type);
  writeDouble(stream, arrow->Angle);
  writeInteger(stream, arrow->Longueur);
  writeBoolean(stream, arrow->A_gauche);
  writeBoolean(stream, arrow->A_droite);
}

void writeRecordHead(platform::TextOutputStream& stream, ObjectType type, double width, double scale,
                     std::int64_t colour) {
  writeInteger(stream, TypeCode(type));
  writeDouble(stream, width);
  writeDouble(stream, scale);
  writeInteger(stream, colour);
}

void writeBoxFields(platform::TextOutputStream& stream, const Objet_Dessin& object, std::int64_t fillColour,
                    bool filled) {
  // Four Double lines, x then y, LPoints[0] first, come before the fill colour and flag.
  for (std::int64_t k = 0; k <= 1; ++k) {
    writeDouble(stream, Element(object.LPoints, k).x);
    writeDouble(stream, Element(object.LPoints, k).y);
  }
  writeInteger(stream, fillColour);
  writeBoolean(stream, filled);
}

void writeRecordTail(platform::TextOutputStream& stream, const Objet_Dessin& object,
                     const std::optional<TFleche>& arrow) {
  writeGroupBlock(stream, object);
  writeEndMarkBlock(stream, arrow);
  writeInteger(stream, object.Num_Layer);
}

void moveTwoPointObject(Objet_Dessin& object, const char* location, double dx, double dy, platform::Graphics& g,
                        std::int64_t xoff, std::int64_t yoff, double zoom, bool redraw) {
  Error_Crash::Guard(location, [&] {
    for (int i = 0; i < 2; ++i) {
      Point& p = Element(object.LPoints, i);
      p.x = p.x + dx;
      p.y = p.y + dy;
    }
    // Min_Max runs after the points have moved, so each class takes its box again from its own
    // points.
    object.Min_Max();
    if (redraw) object.Dessine(g, xoff, yoff, zoom);
  });
}

bool activeRoundPen() {
  const DrawingDocumentBase* document = WDModule1().Activ_FDessin;
  // The null test comes first, so no active document means square caps.
  return document != nullptr && document->RoundPen;
}

namespace {

constexpr double pi = std::numbers::pi;

double whole(double v) { return static_cast<double>(platform::roundToInt(v)); }

platform::GPoint wholePoint(const platform::GPoint& p) { return {whole(p.x), whole(p.y)}; }

// 19 points of a half disc of radius h around (mx, my), at angles
// start - k × pi/20 for k = 1 to 19, between the two band corners given.
std::vector<platform::GPoint> halfDisc(const platform::GPoint& from, const platform::GPoint& to, double mx, double my,
                                       double h, double start) {
  std::vector<platform::GPoint> cap;
  cap.reserve(21);
  cap.push_back(wholePoint(from));
  for (int k = 1; k <= 19; ++k) {
    // The angles step 9 degrees (pi/20) away from start. For example, with start 0 they run from
    // -9° to -171°, and the two band corners close the half turn at 0° and -180°.
    const double a = start - k * pi / 20;
    // Sine goes to x and cosine to y, following the band's convention, and each vertex is rounded.
    cap.push_back({whole(mx + h * std::sin(a)), whole(my + h * std::cos(a))});
  }
  cap.push_back(wholePoint(to));
  return cap;
}

}  // namespace

Band segmentBand(double ax, double ay, double bx, double by, double h) {
  const double Dx = bx - ax;
  const double Dy = by - ay;
  // (sin t, cos t) is the unit vector from A to B.
  double t;
  // atan(Dx/Dy) gives the travel angle in this convention up to a half turn, and adding pi when Dy
  // < 0 picks the right half. For example, A(0,0) to B(0,-10) gives t = 0 + pi, and (sin pi, cos
  // pi) = (0, -1) points from A to B.
  if (Dy != 0)
    t = std::atan(Dx / Dy);
  else
    t = Dx > 0 ? pi / 2 : -pi / 2;
  if (Dy < 0) t = t + pi;
  Band b;
  // C1 lies a quarter turn from the travel direction and C2 on the opposite side (phi − pi). C3
  // and C4 are C1 and C2 carried by the whole displacement.
  b.phi = t + pi / 2;
  b.C1 = {ax + h * std::sin(b.phi), ay + h * std::cos(b.phi)};
  b.C2 = {ax + h * std::sin(b.phi - pi), ay + h * std::cos(b.phi - pi)};
  b.C3 = {b.C1.x + Dx, b.C1.y + Dy};
  b.C4 = {b.C2.x + Dx, b.C2.y + Dy};
  return b;
}

std::vector<platform::GPoint> startCap(const Band& band, double ax, double ay, double h) {
  // The cap starts at phi − pi, C2's direction, and sweeps round the back of A to C1.
  return halfDisc(band.C2, band.C1, ax, ay, h, band.phi - pi);
}

std::vector<platform::GPoint> endCap(const Band& band, double bx, double by, double h) {
  return halfDisc(band.C3, band.C4, bx, by, h, band.phi);
}

void drawThickSegment(platform::Graphics& g, const Point& p0, const Point& p1, std::int64_t xoff, std::int64_t yoff,
                      double zoom, double w, bool roundCaps, bool dashed) {
  const double h = w / 2;
  const double ox = static_cast<double>(xoff);
  const double oy = static_cast<double>(yoff);
  double ax = (p0.x + ox) * zoom, ay = (p0.y + oy) * zoom;
  double bx = (p1.x + ox) * zoom, by = (p1.y + oy) * zoom;
  // Square caps come from moving both ends outward by h along the segment. The direction is taken
  // in drawing units, but the shift is added in pixels.
  if (!roundCaps) {
    // Lengthened along the segment, its direction taken in drawing units.
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    // The default (0, h) pushes a zero-length segment's ends apart along y, so segmentBand still
    // gets a direction.
    double ex = 0, ey = h;
    if (len > 0) {
      ex = dx / len * h;
      ey = dy / len * h;
    }
    ax -= ex;
    ay -= ey;
    bx += ex;
    by += ey;
  }
  const Band b = segmentBand(ax, ay, bx, by, h);
  if (dashed)
    Dessine_Ligne_epaisse_Pointille_Old(g, b.C1.x, b.C1.y, b.C2.x, b.C2.y, b.C3.x, b.C3.y, b.C4.x, b.C4.y, zoom, w);
  else
    g.fillPolygon({wholePoint(b.C1), wholePoint(b.C3), wholePoint(b.C4), wholePoint(b.C2)});
  // Here ax to by still hold the true end points, since they were only moved for square caps.
  if (roundCaps) {
    g.fillPolygon(startCap(b, ax, ay, h));
    g.fillPolygon(endCap(b, bx, by, h));
  }
}
