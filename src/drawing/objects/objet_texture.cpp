/*
 * Implements the texture object, a list of unjoined segments. Every override changes Tabx and Taby
 * together and runs inside Error_Crash::Guard under its own location name. Min_Max and the two
 * mirrors take the box from extentOf and copy its corners into LPoints. A move shifts the stored
 * box instead, and a rotation leaves the box to the caller. Drawing and hit testing walk the lists
 * two entries at a time. The file record is built from the shared record writers in
 * objets_communs.
 */
#include "drawing/objects/objet_texture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objets_communs.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/numbers.hpp"

namespace {

// Rounds to the nearest whole device unit; it is used only for the end points of the thin solid
// stroke.
double whole(double v) { return static_cast<double>(platform::roundToInt(v)); }

// The extent of the first n values, starting from the first one; minimum 1e8
// and maximum 0 when n is 0 (a box that holds no point). Fewer than n values
// raise Error_Crash::OutOfBoundsException.
struct Extent {
  double min = 1e8;
  double max = 0;
};

// The length is checked before anything is read, so a list shorter than n throws rather than
// reading past its end. For example, values {3, -2, 5} with n = 3 give min -2 and max 5.
Extent extentOf(const std::vector<double>& values, std::size_t n) {
  if (values.size() < n) throw Error_Crash::OutOfBoundsException();
  Extent e;
  if (n == 0) return e;
  // Both bounds start from the first value rather than from 1e8 and 0, so a box lying wholly at
  // negative coordinates still comes out true.
  e.min = e.max = values[0];
  for (std::size_t i = 1; i < n; ++i) {
    if (values[i] > e.max) e.max = values[i];
    if (values[i] < e.min) e.min = values[i];
  }
  return e;
}

// The events of the base that the class handles.
constexpr std::array<std::string_view, 15> kEvents = {
    "DoFichier_Texte2", "DoRSPointille", "DoRIsPointille", "DoAISPointille", "DoACLine",
    "DoAEp_Trait",      "DoScale",       "DoRotate",       "DoMirrorV",      "DoMirrorH",
    "DoMin_Max",        "DoDeplace",     "DoClic_On",      "DoClic_OnText",  "DoCentre_Near",
};

}  // namespace

Objet_Texture::Objet_Texture() {
  Element(LPoints, 0) = Point{};
  Element(LPoints, 1) = Point{};
  // The width is read once, when the object is made; a later change of Epaisseur_Hachure leaves
  // existing textures as they are.
  Ep_Trait = WDModule1().Epaisseur_Hachure;
}

bool Objet_Texture::IsEventImplemented(const std::string& event) {
  // A linear search over the 15 names, matching the exact string only.
  return std::find(kEvents.begin(), kEvents.end(), event) != kEvents.end();
}

void Objet_Texture::DoAISPointille(bool dashed, double dl1, double de1, double dl2, double de2) {
  // Turning dashes off only clears the flag. Turning them on creates the pattern the first time,
  // then loads the four lengths into it.
  if (!dashed) {
    IsPointille = false;
    return;
  }
  if (!SPointille) SPointille.emplace();
  SPointille->Affecte(dl1, de1, dl2, de2);
  IsPointille = true;
}

void Objet_Texture::DoMin_Max() {
  Error_Crash::Guard("Objet_Texture:Min_Max", [&] {
    // Taby is read with the indexes of Tabx.
    const Extent ex = extentOf(Tabx, Tabx.size());
    const Extent ey = extentOf(Taby, Tabx.size());
    Point& corner0 = Element(LPoints, 0);
    Point& corner1 = Element(LPoints, 1);
    Min_x = ex.min;
    Max_x = ex.max;
    Min_y = ey.min;
    Max_y = ey.max;
    // LPoints[0] becomes the top-left and LPoints[1] the bottom-right corner of the box.
    corner0 = {Min_x, Min_y};
    corner1 = {Max_x, Max_y};
  });
}

void Objet_Texture::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_Texture:Fichier_Texte2", [&] {
    writeRecordHead(stream, ObjectType::Texture, Ep_Trait, Ech_Obj, CLine);
    // The count of values less one is written. For example, two segments give four values, so the
    // line reads 3 and eight point lines follow; an empty texture writes -1 and no point lines.
    const std::int64_t last = static_cast<std::int64_t>(Tabx.size()) - 1;
    writeInteger(stream, last);
    stream.writeLine("0");
    for (std::int64_t i = 0; i <= last; ++i) {
      writeDouble(stream, Element(Tabx, i));
      writeDouble(stream, Element(Taby, i));
    }
    writeDashBlock(stream, IsPointille, SPointille);
    writeRecordTail(stream, *this);  // a texture has no end marks
  });
}

void Objet_Texture::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_Texture:Dessine", [&] {
    g.setForeColor(PaletteColor(CLine));
    // Width in device pixels, held at 1 or more so that a very thin texture still shows at small
    // zooms.
    double w = Ep_Trait * zoom;
    if (w < 1) w = 1;
    bool dashed = false;
    if (IsPointille) {
      if (!SPointille) throw Error_Crash::NilObjectException("dashed texture without a pattern");
      // A pattern too small at this zoom leaves the texture drawn solid.
      dashed = !SPointille->TropPetit(zoom);
    }
    // Once for the whole object: each segment takes the phase up where the
    // one before left it.
    if (dashed) Init_Dessin_Pointille(*SPointille);

    const std::int64_t last = static_cast<std::int64_t>(Tabx.size()) - 1;
    const double ox = static_cast<double>(xoff);
    const double oy = static_cast<double>(yoff);
    // From 2 pixels each segment is a filled band; below that it is a stroke.
    const bool thick = w >= 2;
    const bool roundCaps = thick && activeRoundPen();
    // The step of 2 relies on the lists having an even length, so that i + 1 stays inside them.
    for (std::int64_t i = 0; i <= last; i += 2) {
      const Point p0{Element(Tabx, i), Element(Taby, i)};
      const Point p1{Element(Tabx, i + 1), Element(Taby, i + 1)};
      if (thick) {
        drawThickSegment(g, p0, p1, xoff, yoff, zoom, w, roundCaps, dashed);
        continue;
      }
      // Thin segments are turned into device positions here. The dashed walk gets them unrounded;
      // the solid stroke gets them rounded.
      const double x0 = (p0.x + ox) * zoom, y0 = (p0.y + oy) * zoom;
      const double x1 = (p1.x + ox) * zoom, y1 = (p1.y + oy) * zoom;
      if (dashed)
        Dessine_Ligne_fine_Pointille_Old(g, x0, y0, x1, y1, zoom);
      else
        g.drawLine(whole(x0), whole(y0), whole(x1), whole(y1));
    }
  });
}

void Objet_Texture::DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx,
                            double sy, bool) {
  Error_Crash::Guard("Objet_Texture:Scale", [&] {
    // The third flag is not read. Only the coordinates are multiplied, about the origin.
    const std::int64_t last = static_cast<std::int64_t>(Tabx.size()) - 1;
    for (std::int64_t i = 0; i <= last; ++i) {
      Tabx[static_cast<std::size_t>(i)] = Tabx[static_cast<std::size_t>(i)] * sx;
      double& y = Element(Taby, i);
      y = y * sy;
    }
    // The box and corners are taken again before drawing, so that they match the scaled points.
    Min_Max();
    Dessine(g, xoff, yoff, zoom);
  });
}

void Objet_Texture::DoRotate(double cx, double cy, double angle) {
  Error_Crash::Guard("Objet_Texture:DoRotate", [&] {
    const std::int64_t last = static_cast<std::int64_t>(Tabx.size()) - 1;
    for (std::int64_t i = 0; i <= last; ++i) {
      double& x = Tabx[static_cast<std::size_t>(i)];
      double& y = Element(Taby, i);
      // Rotate_Point leaves its result in Geometrie().CX1 and CY1. These are copied back at once,
      // before the next point overwrites them.
      Rotate_Point(cx, cy, x, y, angle);
      x = Geometrie().CX1;
      y = Geometrie().CY1;
    }
  });
}

void Objet_Texture::DoMirrorV(double y0) {
  Error_Crash::Guard("Objet_Texture:MirrorV", [&] {
    // Reflection y' = 2·y0 − y; for example, y0 = 10 and y = 4 give 16. Only the y extent and the
    // corners' y change.
    for (double& y : Taby) y = y0 + (y0 - y);
    const Extent e = extentOf(Taby, Taby.size());
    Point& corner0 = Element(LPoints, 0);
    Point& corner1 = Element(LPoints, 1);
    Min_y = e.min;
    Max_y = e.max;
    corner0.y = Min_y;
    corner1.y = Max_y;
  });
}

void Objet_Texture::DoMirrorH(double x0) {
  Error_Crash::Guard("Objet_Texture:MirrorH", [&] {
    // The same reflection along x; the y extent and the corners' y are left as they were.
    for (double& x : Tabx) x = x0 + (x0 - x);
    const Extent e = extentOf(Tabx, Tabx.size());
    Point& corner0 = Element(LPoints, 0);
    Point& corner1 = Element(LPoints, 1);
    Min_x = e.min;
    Max_x = e.max;
    corner0.x = Min_x;
    corner1.x = Max_x;
  });
}

void Objet_Texture::DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff,
                              double zoom, bool redraw) {
  Error_Crash::Guard("Objet_Texture:Deplace", [&] {
    const std::int64_t last = static_cast<std::int64_t>(Tabx.size()) - 1;
    for (std::int64_t i = 0; i <= last; ++i) {
      Tabx[static_cast<std::size_t>(i)] = Tabx[static_cast<std::size_t>(i)] + dx;
      double& y = Element(Taby, i);
      y = y + dy;
    }
    // The corners and the box are shifted rather than recomputed. A shift keeps them equal to what
    // Min_Max would give, provided they were current before the move.
    for (int k = 0; k < 2; ++k) {
      Point& p = Element(LPoints, k);
      p.x = p.x + dx;
      p.y = p.y + dy;
    }
    Max_x = Max_x + dx;
    Max_y = Max_y + dy;
    Min_x = Min_x + dx;
    Min_y = Min_y + dy;
    if (redraw) Dessine(g, xoff, yoff, zoom);
  });
}

bool Objet_Texture::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Texture:Clic_on", false, [&] {
    // The object's widened box rejects most clicks first. The segments are then tested in stored
    // order, and the first hit returns.
    if (!Test_PtInObjet(x, y, tol)) return false;
    const std::int64_t last = static_cast<std::int64_t>(Tabx.size()) - 1;
    for (std::int64_t i = 0; i <= last; i += 2) {
      const double x1 = Element(Tabx, i), y1 = Element(Taby, i);
      const double x2 = Element(Tabx, i + 1), y2 = Element(Taby, i + 1);
      // More than tol beyond both ends on one side: not this segment.
      if (x < x1 - tol && x < x2 - tol) continue;
      if (x > x1 + tol && x > x2 + tol) continue;
      if (y < y1 - tol && y < y2 - tol) continue;
      if (y > y1 + tol && y > y2 + tol) continue;
      // A vertical segment has no slope, so passing the box tests counts as a hit.
      if (x1 == x2) return true;
      // The distance to the line y = a·x + b is |y − a·x − b| / √(a² + 1). For example, segment
      // (0,0)-(4,4) and point (2,3) give a = 1, b = 0 and a distance of 1/√2 ≈ 0.71: a hit for tol
      // 1.
      const double a = (y2 - y1) / (x2 - x1);
      const double b = y1 - a * x1;
      if (tol > std::abs(y - a * x - b) / std::sqrt(a * a + 1)) return true;
    }
    return false;
  });
}
