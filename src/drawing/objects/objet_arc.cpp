/*
 * Draws, hit-tests, transforms and writes out an arc whose centre, radius, start angle and sweep
 * are read from its three LPoints through geometry(). Drawing converts the angles to radians and
 * walks the sweep in chord steps, building a pie polygon, thin chords or a filled ring band,
 * always finishing on the exact end angle. Moving, scaling and mirroring edit the points in place
 * and then call Min_Max, which resamples the box every 0.1 radian; rotation leaves that call to
 * its caller. Grabbing the start handle reverses the arc, so a drag always acts on the sweep and
 * x_modif is 2, and DoExtremite_Near skips the grabbed end while Modif holds.
 */
#include "drawing/objects/objet_arc.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/contours.hpp"
#include "drawing/objects/objets_communs.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/numbers.hpp"

using platform::GPoint;

namespace {

constexpr double pi = std::numbers::pi;

// Degrees to radians as the drawing converts them.
constexpr double kDegreesPerRadian = 57.29577951308232;
// The factors the hit test and the rotation convert with.
constexpr double kRadiansPerDegreeHit = 0.01745329;
constexpr double kDegreesPerRadianRotate = 57.29577951;

struct ArcGeometry {
  double cx, cy, r, start, sweep;
};

// Reads the three points the constructor creates: point 1 carries two values, the radius in x and
// the start angle in y, and only x of point 2, the sweep, is used.
ArcGeometry geometry(const Objet_Dessin& o) {
  const Point& c = Element(o.LPoints, 0);
  const Point& p1 = Element(o.LPoints, 1);
  const Point& p2 = Element(o.LPoints, 2);
  return {c.x, c.y, p1.x, p1.y, p2.x};
}

// The point of the circle at `degrees`.
Point pointAt(const ArcGeometry& a, double degrees) {
  // Example: 90 degrees gives t = π/2 and the point (cx, cy + r), below the centre on the page
  // since y grows downwards.
  const double t = degrees / 180 * pi;
  return {a.cx + a.r * std::cos(t), a.cy + a.r * std::sin(t)};
}

// An angle in degrees brought into [0, 360) by whole turns, so that an arc
// turned or mirrored many times keeps a start angle of one turn; one that is
// already there, or is not finite, stays as it is.
double withinOneTurn(double degrees) {
  // Example: -30 leaves fmod as -30, and adding 360 gives 330; 725 gives 5.
  if (!std::isfinite(degrees) || (degrees >= 0 && degrees < 360)) return degrees;
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360;
  // A remainder a hair below 0 comes back as 360 itself.
  return r < 360 ? r : 0;
}

// Whether (x, y) lies in the square of half side h around p, edges
// included; a half side that is not a number holds no point.
bool inSquare(double x, double y, const Point& p, double h) {
  return p.x - h <= x && x <= p.x + h && p.y - h <= y && y <= p.y + h;
}

}  // namespace

void Objet_Arc::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_Arc:Dessine", [&] {
    const double ox = static_cast<double>(xoff);
    const double oy = static_cast<double>(yoff);
    g.setForeColor(PaletteColor(CLine));
    // The pen width in pixels, never under one pixel, so a hairline still shows at any zoom.
    double w = Ep_Trait * zoom;
    if (w < 1) w = 1;
    const ArcGeometry arc = geometry(*this);
    const double a0 = arc.start / kDegreesPerRadian;
    const double s = arc.sweep / kDegreesPerRadian;
    const double a1 = a0 + s;
    // The chord step of the radius in pixels, or the fixed one for a circle
    // under 0.05 pixel; it runs the way of the sweep (backwards for none).
    double delta = chordStep(arc.r * zoom).value_or(0.132);
    // A zero, negative or NaN sweep steps backwards.
    if (!(s > 0)) delta = -delta;
    const BoundedSteps steps = boundedSteps(s, delta);
    const std::int64_t n = steps.n;
    delta = steps.step;

    // Example: cx 10, rho 5, angle 0, xoff 2 and zoom 2 give x = (10 + 5 + 2) × 2 = 34.
    auto at = [&](double rho, double angle) {
      return GPoint{(arc.cx + rho * std::cos(angle) + ox) * zoom, (arc.cy + rho * std::sin(angle) + oy) * zoom};
    };
    auto whole = [](GPoint p) { return GPoint{roundToPixel(p.x), roundToPixel(p.y)}; };

    // The pie is the centre, the start point, n intermediate points and the exact end: n + 3
    // points, as reserved. The colour goes back to CLine for the outline.
    if (Rempli) {
      std::vector<GPoint> pie;
      pie.reserve(static_cast<std::size_t>(n) + 3);
      pie.push_back({roundToPixel((arc.cx + ox) * zoom), roundToPixel((arc.cy + oy) * zoom)});
      double angle = a0;
      pie.push_back(whole(at(arc.r, angle)));
      for (std::int64_t j = 1; j <= n; ++j) {
        angle += delta;
        pie.push_back(whole(at(arc.r, angle)));
      }
      pie.push_back(whole(at(arc.r, a1)));
      g.setForeColor(PaletteColor(CFond));
      g.fillPolygon(pie);
      g.setForeColor(PaletteColor(CLine));
    }

    const bool dashed = dashedAt(zoom);
    // The dash pattern is set up before any chord so each dashed piece starts from the pattern's
    // beginning.
    if (dashed) Init_Dessin_Pointille(*SPointille);

    if (w < 2) {
      double angle = a0;
      GPoint P = at(arc.r, angle);
      for (std::int64_t j = 1; j <= n; ++j) {
        angle += delta;
        const GPoint Q = at(arc.r, angle);
        drawChord(g, P, Q, dashed, zoom);
        P = Q;
      }
      // The last chord ends at a1 itself, so stepping never leaves the arc short or long of its
      // end.
      drawChord(g, P, at(arc.r, a1), dashed, zoom);
      return;
    }

    // The band from radius r - h to r + h (h in drawing units): solid, one
    // polygon along the inner arc and back along the outer one; dashed, the
    // thick walk over each segment of the band.
    const double h = Ep_Trait / 2;
    const double inner = arc.r - h;
    const double outer = arc.r + h;
    std::vector<GPoint> ring;
    // Inner points fill slots 0 to n + 1 forwards and outer points fill slots last down to n + 2.
    // Example: n = 2 gives 8 slots, inner 0..3 and outer 7..4, one closed outline.
    if (!dashed) ring.resize(2 * static_cast<std::size_t>(n) + 4);
    const std::size_t last = 2 * static_cast<std::size_t>(n) + 3;
    GPoint innerStart = at(inner, a0), outerStart = at(outer, a0);
    if (!dashed) {
      ring[0] = whole(innerStart);
      ring[last] = whole(outerStart);
    }
    double angle = a0;
    // The pass with k = n + 1 uses a1 exactly rather than one more step.
    for (std::int64_t k = 1; k <= n + 1; ++k) {
      if (k <= n)
        angle += delta;
      else
        angle = a1;
      const double c = std::cos(angle), sn = std::sin(angle);
      const GPoint innerEnd{(arc.cx + inner * c + ox) * zoom, (arc.cy + inner * sn + oy) * zoom};
      const GPoint outerEnd{(arc.cx + outer * c + ox) * zoom, (arc.cy + outer * sn + oy) * zoom};
      if (dashed) {
        // Dashed, each quadrilateral between consecutive angles is drawn at once and no ring is
        // kept.
        Dessine_Ligne_epaisse_Pointille_Old(g, innerStart.x, innerStart.y, outerStart.x, outerStart.y, innerEnd.x,
                                            innerEnd.y, outerEnd.x, outerEnd.y, zoom, w);
      } else {
        ring[static_cast<std::size_t>(k)] = whole(innerEnd);
        ring[last - static_cast<std::size_t>(k)] = whole(outerEnd);
      }
      // This segment's far edge becomes the next segment's near edge, so neighbouring segments
      // share corners.
      innerStart = innerEnd;
      outerStart = outerEnd;
    }
    if (!dashed) g.fillPolygon(ring);
  });
}

void Objet_Arc::DoMin_Max() {
  const ArcGeometry arc = geometry(*this);
  const double a0 = arc.start / 180 * pi;
  const double s = arc.sweep / 180 * pi;
  const double step = arc.sweep > 0 ? 0.1 : -0.1;
  // Past the bound the samples have gone round the circle many times over.
  const std::int64_t n = std::min(platform::truncToInt(std::fabs(s / 0.1)), kMaxSteps);
  std::vector<Point> points;
  points.reserve(static_cast<std::size_t>(n) + 3);
  // A pie's box must hold its centre, which can lie outside the curve's own extent.
  if (Rempli) points.push_back({arc.cx, arc.cy});
  points.push_back({arc.cx + arc.r * std::cos(a0), arc.cy + arc.r * std::sin(a0)});
  double angle = a0;
  for (std::int64_t i = 1; i <= n; ++i) {
    angle += step;
    points.push_back({arc.cx + arc.r * std::cos(angle), arc.cy + arc.r * std::sin(angle)});
  }
  points.push_back({arc.cx + arc.r * std::cos(a0 + s), arc.cy + arc.r * std::sin(a0 + s)});
  setBoundingBox(*this, points);
}

void Objet_Arc::DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
                        bool) {
  Error_Crash::Guard("Objet_Arc:Scale", [&] {
    Point& c = Element(LPoints, 0);
    Point& p1 = Element(LPoints, 1);
    // The centre scales about the origin while the radius takes the mean factor, e.g. sx 2 and sy
    // 1 give 1.5, so the arc stays circular and its angles are unchanged. The redraw flag is
    // ignored.
    c.x = c.x * sx;
    c.y = c.y * sy;
    p1.x = p1.x * (sx + sy) / 2;
    Min_Max();
    Dessine(g, xoff, yoff, zoom);
  });
}

void Objet_Arc::DoRotate(double px, double py, double angle) {
  Point& c = Element(LPoints, 0);
  Point& p1 = Element(LPoints, 1);
  // Rotate_Point leaves its result in Geometrie().CX1 and CY1, read straight after the call.
  Rotate_Point(px, py, c.x, c.y, angle);
  c.x = Geometrie().CX1;
  c.y = Geometrie().CY1;
  // The angle is turned into degrees; example: π/2 adds 90, so a start of 300 becomes 390 and then
  // 30.
  p1.y = withinOneTurn(p1.y + angle * kDegreesPerRadianRotate);
}

void Objet_Arc::DoMirrorV(double y0) {
  Error_Crash::Guard("Objet_Arc:MirrorV", [&] {
    Point& c = Element(LPoints, 0);
    Point& p1 = Element(LPoints, 1);
    Point& p2 = Element(LPoints, 2);
    c.y = y0 + (y0 - c.y);
    // Reflecting across a horizontal line sends θ to -θ. Example: start 30 and sweep 60 (30 to 90)
    // become start 330 and sweep -60 (330 to 270).
    p1.y = withinOneTurn(360 - p1.y);
    p2.x = -p2.x;
    Min_Max();
  });
}

void Objet_Arc::DoMirrorH(double x0) {
  Error_Crash::Guard("Objet_Arc:MirrorH", [&] {
    Point& c = Element(LPoints, 0);
    Point& p1 = Element(LPoints, 1);
    Point& p2 = Element(LPoints, 2);
    c.x = x0 + (x0 - c.x);
    // θ goes to 180 - θ, and 540 - θ (one more turn) for θ of 180 or more. Example: start 30 and
    // sweep 60 become start 150 and sweep -60, which is 150 down to 90.
    p1.y = withinOneTurn(p1.y < 180 ? 180 - p1.y : 540 - p1.y);
    p2.x = -p2.x;
    Min_Max();
  });
}

double Objet_Arc::DoLongueur_Objet(double factor) const {
  return Error_Crash::Guard("Objet_Arc:Longueur_Objet", 0.0, [&] {
    const ArcGeometry arc = geometry(*this);
    // Example: r 10, sweep 180 and factor 1 give π × 10 ≈ 31.416; any error returns 0.
    return std::fabs(arc.sweep / 180 * pi) * arc.r * factor;
  });
}

void Objet_Arc::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_Arc:Fichier_Texte2", [&] {
    writeRecordHead(stream, ObjectType::Arc, Ep_Trait, Ech_Obj, CLine);
    writeDouble(stream, Element(LPoints, 0).x);
    writeDouble(stream, Element(LPoints, 0).y);
    writeDouble(stream, Element(LPoints, 1).x);
    writeDouble(stream, Element(LPoints, 1).y);
    // Only x of point 2 is written, since its y is unused.
    writeDouble(stream, Element(LPoints, 2).x);
    writeInteger(stream, CFond);
    writeBoolean(stream, Rempli);
    writeDashBlock(stream, IsPointille, SPointille);
    writeRecordTail(stream, *this);
  });
}

bool Objet_Arc::DoExtremite_Near(double tol) {
  return Error_Crash::Guard("Objet_Arc:Extremite_Near", false, [&] {
    GeometrieState& geo = Geometrie();
    const ArcGeometry arc = geometry(*this);
    // tol is compared as a squared distance, so tol 16 gives a square of ±4 around each end.
    const double h = std::sqrt(tol);
    const Point start = pointAt(arc, arc.start);
    const Point end = pointAt(arc, arc.start + arc.sweep);
    // The start is tried first. The point being dragged, start as x_modif 1 or end as 2, is
    // skipped so it cannot snap to itself.
    for (const auto& [p, grabbed] : {std::pair{start, Modif && x_modif == 1}, std::pair{end, Modif && x_modif == 2}}) {
      if (!grabbed && inSquare(geo.M_x, geo.M_y, p, h)) {
        geo.M_x = p.x;
        geo.M_y = p.y;
        return true;
      }
    }
    return false;
  });
}

void Objet_Arc::DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff,
                          double zoom, bool redraw) {
  Error_Crash::Guard("Objet_Arc:Deplace", [&] {
    Point& c = Element(LPoints, 0);
    // Only the centre moves; radius and angles carry the whole shape with it.
    c.x = c.x + dx;
    c.y = c.y + dy;
    Min_Max();
    if (redraw) Dessine(g, xoff, yoff, zoom);
  });
}

bool Objet_Arc::DoClic_On_Poignees(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Arc:Clic_on_Poignees", false, [&] {
    // Cleared before testing, so a miss leaves no grab from an earlier click.
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    const ArcGeometry arc = geometry(*this);
    const Point start = pointAt(arc, arc.start);
    if (Test_PtInRect(x, y, start.x - tol, start.y - tol, start.x + tol, start.y + tol)) {
      // The grabbed handle becomes the end point: same points, other sense.
      Modif = true;
      // Example: start 30 and sweep 60 become start 90 and sweep -60, the same curve whose end now
      // lies on the clicked point.
      Element(LPoints, 1).y = withinOneTurn(arc.start + arc.sweep);
      Element(LPoints, 2).x = -arc.sweep;
      x_modif = 2;
      return true;
    }
    // Tested only after the start, so on a short arc where both squares hold the click the start
    // wins.
    const Point end = pointAt(arc, arc.start + arc.sweep);
    if (Test_PtInRect(x, y, end.x - tol, end.y - tol, end.x + tol, end.y + tol)) {
      Modif = true;
      x_modif = 2;
      return true;
    }
    return false;
  });
}

bool Objet_Arc::DoClic_OnText(double, double) {
  // An arc has no text, so no click ever hits it.
  return Error_Crash::Guard("Objet_Arc:Clic_onText", false, [&] { return false; });
}

bool Objet_Arc::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Arc:Clic_on", false, [&] {
    // The cheap box test first rules out far clicks before any trigonometry.
    if (!Test_PtInObjet(x, y, tol)) return false;
    const ArcGeometry arc = geometry(*this);
    const double d = Distance(x, y, arc.cx, arc.cy);
    // Example: r 40, tol 2 and a click 41 from the centre give |40 - 41| = 1 < 2, so it is near
    // the curve.
    const bool nearCurve = tol > std::fabs(arc.r - d);
    const bool inDisc = Rempli && d < arc.r + tol;
    if (!nearCurve && !inDisc) return false;
    const double a = Angle2Pt(arc.cx, arc.cy, x, y);
    // The tolerance turned into the angle it spans on the circle.
    const double slack = arc.r > 0 ? tol / arc.r : 0;
    return Angle_In_Two_Other(a, arc.start * kRadiansPerDegreeHit, (arc.sweep + arc.start) * kRadiansPerDegreeHit,
                              slack);
  });
}

bool Objet_Arc::DoCentre_Near(double tol) {
  return Error_Crash::Guard("Objet_Arc:Centre_Near", false, [&] {
    GeometrieState& geo = Geometrie();
    const Point& c = Element(LPoints, 0);
    // tol is a squared distance: tol 9 reaches 3 units from the centre, and a hit snaps the probe
    // onto the centre.
    if (tol >= std::pow(geo.M_x - c.x, 2) + std::pow(geo.M_y - c.y, 2)) {
      geo.M_x = c.x;
      geo.M_y = c.y;
      return true;
    }
    return false;
  });
}
