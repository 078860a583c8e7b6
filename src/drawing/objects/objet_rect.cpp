/*
 * Draws, saves, corner-snaps and hit-tests a rectangle with sides parallel to the page, whose
 * corners are LPoints[0] and LPoints[1] and whose box is Min/Max. Dessine fills the stored box,
 * then strokes the outline from the normalised corners. A thin pen gives four one-pixel lines or
 * four dashed chords, and a thick pen gives four mitred quadrilaterals. For dashing,
 * Init_Dessin_Pointille runs once before the first piece, so that the dash phase carries on round
 * all four edges.
 */
#include "drawing/objects/objet_rect.hpp"

#include <utility>

#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/contours.hpp"
#include "drawing/objects/objets_communs.hpp"
#include "drawing/render/dessine_pointille.hpp"

using platform::GPoint;

void Objet_Rect::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_Rect:Dessine", [&] {
    const double ox = static_cast<double>(xoff);
    const double oy = static_cast<double>(yoff);
    double w = zoom * Ep_Trait;
    // The clamp keeps a thin line visible when zoomed out: Ep_Trait 0.4 at zoom 1 gives w = 0.4,
    // raised to 1.
    if (w < 1) w = 1;
    if (Rempli) {
      g.setForeColor(PaletteColor(CFond));
      g.fillRect(roundToPixel((ox + Min_x) * zoom), roundToPixel((oy + Min_y) * zoom),
                 roundToPixel(zoom * (Max_x - Min_x)), roundToPixel(zoom * (Max_y - Min_y)));
    }
    g.setForeColor(PaletteColor(CLine));
    const bool dashed = dashedAt(zoom);
    if (dashed) Init_Dessin_Pointille(*SPointille);

    const Point& p0 = Element(LPoints, 0);
    const Point& p1 = Element(LPoints, 1);
    double L = (p0.x + ox) * zoom, T = (p0.y + oy) * zoom;
    double R = (p1.x + ox) * zoom, B = (p1.y + oy) * zoom;
    // The two corners may be stored in either diagonal order: p0 = (10, 0) and p1 = (0, 5) still
    // give L = 0 and R = 10.
    if (L > R) std::swap(L, R);
    if (T > B) std::swap(T, B);

    if (w < 2) {
      if (dashed) {
        const GPoint corners[5] = {{L, T}, {R, T}, {R, B}, {L, B}, {L, T}};
        for (int i = 0; i < 4; ++i) drawChord(g, corners[i], corners[i + 1], true, zoom);
      } else {
        // Each side is rounded once, so adjacent lines share their end pixels and the corners
        // close.
        const double l = roundToPixel(L), t = roundToPixel(T), r = roundToPixel(R), b = roundToPixel(B);
        g.drawLine(l, t, r, t);
        g.drawLine(r, t, r, b);
        g.drawLine(r, b, l, b);
        g.drawLine(l, b, l, t);
      }
      return;
    }
    // Each edge runs between the outer and inner outlines, cut along the
    // corner diagonals so that neighbouring edges neither overlap nor gap.
    const double q = w / 2;
    // With w = 4, q = 2: the top band runs from (L-2, T-2) to (R+2, T-2) outside and from (R-2,
    // T+2) back to (L+2, T+2) inside, a trapezoid whose slanted ends meet the neighbouring bands
    // on the corner diagonals.
    const Quadrilateral edges[4] = {
        {{L - q, T - q}, {R + q, T - q}, {R - q, T + q}, {L + q, T + q}},  // top
        {{R + q, T - q}, {R + q, B + q}, {R - q, B - q}, {R - q, T + q}},  // right
        {{R + q, B + q}, {L - q, B + q}, {L + q, B - q}, {R - q, B - q}},  // bottom
        {{L - q, B + q}, {L - q, T - q}, {L + q, T + q}, {L + q, B - q}},  // left
    };
    for (const Quadrilateral& edge : edges) drawQuadrilateral(g, edge, dashed, zoom, w);
  });
}

void Objet_Rect::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_Rect:Fichier_Texte2", [&] {
    writeRecordHead(stream, ObjectType::Rect, Ep_Trait, Ech_Obj, CLine);
    writeBoxFields(stream, *this, CFond, Rempli);
    writeDashBlock(stream, IsPointille, SPointille);
    writeRecordTail(stream, *this);
  });
}

bool Objet_Rect::DoExtremite_Near(double tol) {
  return Error_Crash::Guard("Objet_Rect:Extremite_Near", false, [&] { return box::cornerNear(*this, tol); });
}

bool Objet_Rect::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Rect:Clic_on", false, [&] {
    if (!Test_PtInObjet(x, y, tol)) return false;
    if (Rempli) return true;
    // Once the widened-box test passes, an unfilled rectangle needs a side closer than tol, and
    // the comparison is strict. With Min_x = 0 and tol = 2, x = 1.5 hits but x = 2 does not.
    // Points just outside the box give negative distances and so always hit.
    return tol > x - Min_x || tol > Max_x - x || tol > y - Min_y || tol > Max_y - y;
  });
}
