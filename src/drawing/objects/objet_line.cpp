/*
 * Implements the straight segment's editing, hit testing, snapping, saving and drawing, all on the
 * two ends held in LPoints. Scale and the mirrors move both ends in place and then call Min_Max so
 * the stored box follows; DoRotate moves them but does not call Min_Max here. DoClic_On_Poignees
 * records the grabbed end in Modif and x_modif, which DoExtremite_Near then skips. Dessine draws
 * the body as a thin stroke or a band, then hands each end mark to drawEndMark. Most methods run
 * inside Error_Crash::Guard, which is given a fallback result when the method returns a value.
 */
#include "drawing/objects/objet_line.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objets_communs.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/numbers.hpp"

namespace {

constexpr double pi = std::numbers::pi;

// Rounds through platform::roundToInt and returns the result as a double, so pixel values are
// rounded only at the last step.
double whole(double v) { return static_cast<double>(platform::roundToInt(v)); }

}  // namespace

void Objet_Line::DoAISPointille(bool dashed, double dl1, double de1, double dl2, double de2) {
  if (!dashed) {
    IsPointille = false;
    return;
  }
  // The pattern has to exist before Affecte: Dessine throws when IsPointille is set but SPointille
  // is empty.
  if (!SPointille) SPointille.emplace();
  SPointille->Affecte(dl1, de1, dl2, de2);
  IsPointille = true;
}

void Objet_Line::DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
                         bool) {
  Error_Crash::Guard("Objet_Line:Scale", [&] {
    // Scales about the origin, not about the box: with sx = 2, an end at x = 3 moves to x = 6.
    for (int i = 0; i < 2; ++i) {
      Point& p = Element(LPoints, i);
      p.x = p.x * sx;
      p.y = p.y * sy;
    }
    // Min_Max runs before Dessine so that the stored box, which the box-based hit tests read,
    // matches the new ends.
    Min_Max();
    Dessine(g, xoff, yoff, zoom);
  });
}

void Objet_Line::DoRotate(double cx, double cy, double angle) {
  Error_Crash::Guard("Objet_Line:DoRotate", [&] {
    for (int i = 0; i < 2; ++i) {
      Point& p = Element(LPoints, i);
      // Rotate_Point leaves its result in Geometrie().CX1, CY1, so each end must be read back
      // before the next call overwrites them.
      Rotate_Point(cx, cy, p.x, p.y, angle);
      p.x = Geometrie().CX1;
      p.y = Geometrie().CY1;
    }
  });
}

void Objet_Line::DoMirrorV(double y0) {
  Error_Crash::Guard("Objet_Line:MirrorV", [&] {
    for (int i = 0; i < 2; ++i) {
      Point& p = Element(LPoints, i);
      // Reflection y' = 2·y0 − y: with y0 = 10, an end at y = 4 goes to 16.
      p.y = y0 + (y0 - p.y);
    }
    Min_Max();
  });
}

void Objet_Line::DoMirrorH(double x0) {
  Error_Crash::Guard("Objet_Line:MirrorH", [&] {
    for (int i = 0; i < 2; ++i) {
      Point& p = Element(LPoints, i);
      p.x = x0 + (x0 - p.x);
    }
    Min_Max();
  });
}

void Objet_Line::DoMin_Max() {
  const std::array<Point, 2> ends{Element(LPoints, 0), Element(LPoints, 1)};
  setBoundingBox(*this, ends);
}

double Objet_Line::DoLongueur_Objet(double factor) const {
  return Error_Crash::Guard("Objet_Line:Longueur_Objet", 0.0, [&] {
    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    // Both differences are scaled by factor before the root: ends (0,0) and (3,4) with factor 2
    // give 10.
    const double dx = (p1.x - p0.x) * factor;
    const double dy = (p1.y - p0.y) * factor;
    return std::sqrt(dx * dx + dy * dy);
  });
}

void Objet_Line::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_Line:Fichier_Texte2", [&] {
    // The record is the head, then start x, start y, end x, end y, then the dash block, then the
    // tail carrying the end-mark style.
    writeRecordHead(stream, ObjectType::Line, Ep_Trait, Ech_Obj, CLine);
    const Point& p0 = Element(LPoints, 0);
    writeDouble(stream, p0.x);
    writeDouble(stream, p0.y);
    const Point& p1 = Element(LPoints, 1);
    writeDouble(stream, p1.x);
    writeDouble(stream, p1.y);
    writeDashBlock(stream, IsPointille, SPointille);
    writeRecordTail(stream, *this, Fleche);
  });
}

bool Objet_Line::DoExtremite_Near(double tol) {
  return Error_Crash::Guard("Objet_Line:Extremite_Near", false, [&] {
    GeometrieState& geo = Geometrie();
    for (int i = 0; i < 2; ++i) {
      // Skipping the end being dragged keeps it from snapping back onto its own old position.
      if (Modif && x_modif == i) continue;  // the end being dragged
      const Point& p = Element(LPoints, i);
      const double dx = geo.M_x - p.x;
      const double dy = geo.M_y - p.y;
      // tol is a squared distance (25 snaps within 5 units); the start is tested first, so it wins
      // when both ends are close.
      if (tol >= dx * dx + dy * dy) {
        geo.M_x = p.x;
        geo.M_y = p.y;
        return true;
      }
    }
    return false;
  });
}

void Objet_Line::DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff,
                           double zoom, bool redraw) {
  moveTwoPointObject(*this, "Objet_Line:Deplace", dx, dy, g, xoff, yoff, zoom, redraw);
}

bool Objet_Line::DoClic_On_Poignees(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Line:Clic_on_Poignees", false, [&] {
    // Cleared first, so a click that misses both handles leaves no end marked for dragging.
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    for (int i = 0; i < 2; ++i) {
      const Point& p = Element(LPoints, i);
      // Both x_modif and y_modif receive the end index, 0 for the start and 1 for the end.
      if (Test_PtInRect(x, y, p.x - tol, p.y - tol, p.x + tol, p.y + tol)) {
        Modif = true;
        x_modif = i;
        y_modif = i;
        return true;
      }
    }
    return false;
  });
}

bool Objet_Line::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Line:Clic_on", false, [&] {
    // The box test comes first; a vertical line has no slope, so every point that passes the box
    // test counts as a hit.
    if (!Test_PtInObjet(x, y, tol)) return false;
    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    if (p0.x == p1.x) return true;
    // Distance to y = a·x + b is |y − a·x − b| / √(a² + 1): ends (0,0) and (4,3) give a = 0.75, b
    // = 0, so point (4,0) lies 3 / 1.25 = 2.4 away and hits only when tol > 2.4.
    const double a = (p1.y - p0.y) / (p1.x - p0.x);
    const double b = p0.y - a * p0.x;
    return tol > std::abs(y - a * x - b) / std::sqrt(a * a + 1);
  });
}

bool Objet_Line::DoCentre_Near(double tol) {
  return Error_Crash::Guard("Objet_Line:Centre_Near", false, [&] {
    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    // Midpoint snap, with the same squared tolerance as the end snap.
    const double mx = (p1.x + p0.x) / 2;
    const double my = (p1.y + p0.y) / 2;
    GeometrieState& geo = Geometrie();
    const double dx = geo.M_x - mx;
    const double dy = geo.M_y - my;
    if (!(tol >= dx * dx + dy * dy)) return false;
    geo.M_x = mx;
    geo.M_y = my;
    return true;
  });
}

void Objet_Line::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_Line:Dessine", [&] {
    g.setForeColor(PaletteColor(CLine));
    double w = Ep_Trait * zoom;
    // The pixel width never drops below 1: Ep_Trait 0.5 at zoom 1 still draws 1 pixel wide.
    if (w < 1) w = 1;
    const double h = w / 2;
    bool solid = true;
    if (IsPointille) {
      if (!SPointille) throw Error_Crash::NilObjectException("dashed line without a pattern");
      // A dashed line is drawn solid whenever TropPetit reports true for this zoom.
      solid = SPointille->TropPetit(zoom);
    }
    if (!solid) Init_Dessin_Pointille(*SPointille);

    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    const double ox = static_cast<double>(xoff);
    const double oy = static_cast<double>(yoff);
    // Below 2 pixels the ends are offset, then scaled, and rounded only when a solid line is
    // drawn; the dashed thin path receives them unrounded.
    if (w < 2) {
      const double x0 = (p0.x + ox) * zoom, y0 = (p0.y + oy) * zoom;
      const double x1 = (p1.x + ox) * zoom, y1 = (p1.y + oy) * zoom;
      if (solid)
        g.drawLine(whole(x0), whole(y0), whole(x1), whole(y1));
      else
        Dessine_Ligne_fine_Pointille_Old(g, x0, y0, x1, y1, zoom);
    } else {
      drawThickSegment(g, p0, p1, xoff, yoff, zoom, w, activeRoundPen(), !solid);
    }

    // A zero-length line has no direction, so it gets no end marks.
    if (!Fleche || !(Longueur_Objet(1) > 0)) return;
    g.setPenSize(whole(w), whole(w));
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    // Direction of the line from its start to its end, in drawing units.
    double c;
    // atan only covers −π/2..π/2, so adding π handles lines that run leftwards: dx = −1, dy = 1
    // gives −π/4 + π = 3π/4. dx and dy cannot both be 0 here, because the length check has already
    // returned.
    if (dx != 0) {
      c = std::atan(dy / dx);
      if (dx < 0) c = c + pi;
    } else {
      c = dy < 0 ? -pi / 2 : pi / 2;
    }
    // With s = +1 the wings at the start point along c, into the line; with s = −1 at the end they
    // point back towards the start.
    if (Fleche->A_gauche) drawEndMark(g, p0, 1, c, xoff, yoff, zoom, h);
    if (Fleche->A_droite) drawEndMark(g, p1, -1, c, xoff, yoff, zoom, h);
    // The pen is reset to 1 so that drawing done afterwards is not widened.
    g.setPenSize(1, 1);
  });
}

// The end mark of Fleche->Type at p; sense s is +1 at the start and -1 at the
// end, so that arrow wings run from the tip back along the line. Stroked and
// polygon marks are shifted up and left by h (half the pixel width) before
// rounding; circles are not.
void Objet_Line::drawEndMark(platform::Graphics& g, const Point& p, double s, double c, std::int64_t xoff,
                             std::int64_t yoff, double zoom, double h) {
  const double ox = static_cast<double>(xoff);
  const double oy = static_cast<double>(yoff);
  auto pixel = [&](double x, double y) -> platform::GPoint {
    // Subtracting h centres a stroke of pen width w on the true point; pixel positions are rounded
    // only after this shift.
    return {whole((x + ox) * zoom - h), whole((y + oy) * zoom - h)};
  };
  // Angle is stored in degrees: 30 becomes π/6, the half-opening of each wing from the line.
  const double a = Fleche->Angle * pi / 180;
  const double L = static_cast<double>(Fleche->Longueur);
  const platform::GPoint T = pixel(p.x, p.y);
  auto wing = [&](double b) { return pixel(p.x + s * L * std::cos(b), p.y + s * L * std::sin(b)); };
  auto circleBox = [&](auto draw) {
    // The box is centred on p with side 2L and, unlike the other marks, is not shifted by h.
    draw(whole((p.x - L + ox) * zoom), whole((p.y - L + oy) * zoom), whole(2 * L * zoom), whole(2 * L * zoom));
  };
  switch (Fleche->Type) {
    case 1:
      circleBox([&](double x, double y, double wd, double ht) { g.drawOval(x, y, wd, ht); });
      break;
    case 2: {
      const platform::GPoint q1 = wing(c + a), q2 = wing(c - a);
      g.drawLine(T.x, T.y, q1.x, q1.y);
      g.drawLine(T.x, T.y, q2.x, q2.y);
      break;
    }
    case 3: {
      // A tick through the end, running L either side of it at angle c + a; Angle 90 makes it
      // square to the line.
      const double tx = L * std::cos(c + a), ty = L * std::sin(c + a);
      const platform::GPoint back = pixel(p.x - tx, p.y - ty), ahead = pixel(p.x + tx, p.y + ty);
      g.drawLine(T.x, T.y, back.x, back.y);
      g.drawLine(T.x, T.y, ahead.x, ahead.y);
      break;
    }
    case 11:
      g.setForeColor(PaletteColor(CLine));
      circleBox([&](double x, double y, double wd, double ht) {
        g.fillOval(x, y, wd, ht);
        g.drawOval(x, y, wd, ht);
      });
      break;
    case 12: {
      // T is repeated to close the triangle, which is filled and then outlined.
      const std::vector<platform::GPoint> triangle = {T, wing(c + a), wing(c - a), T};
      g.fillPolygon(triangle);
      g.drawPolygon(triangle);
      break;
    }
    // Any other Type value draws no mark.
    default:
      break;
  }
}
