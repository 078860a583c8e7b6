/*
 * Draws, bounds, saves, hit-tests and midpoint-snaps a polyline whose vertices are LPoints.
 * Dessine drops each vertex equal to its predecessor, then hands the rest to drawOutline.
 * DoClic_On passes LPoints to hitOutline with a callback that first builds the edge table and then
 * runs Point_In_Polygon. DoCentre_Near reads and moves the shared Geometrie probe point. Every
 * method except DoMin_Max runs inside Error_Crash::Guard.
 */
#include "drawing/objects/objet_polygon.hpp"

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"

void Objet_Polygon::Dessine(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom) {
  Error_Crash::Guard("Objet_Polygon:Dessine", [&] {
    // Each vertex is compared with its predecessor in LPoints, not with the
    // last one kept, so a slow drift is dropped step after step.
    std::vector<Point> kept{Element(LPoints, 0)};
    // Writing j + 1 < size, rather than j < size - 1, keeps the unsigned subtraction from wrapping
    // when LPoints is empty.
    for (std::size_t j = 0; j + 1 < LPoints.size(); ++j) {
      const Point& p = LPoints[j];
      const Point& q = LPoints[j + 1];
      if (!Points_egal(q.x, q.y, p.x, p.y)) kept.push_back(q);
    }
    drawOutline(g, kept, xoff, yoff, zoom);
  });
}

void Objet_Polygon::DoMin_Max() { setBoxFromPoints(LPoints); }

void Objet_Polygon::DoFichier_Texte2(platform::TextOutputStream& stream) {
  Error_Crash::Guard("Objet_Dessin:Fichier_Texte2", [&] { writeRecord(stream); });
}

bool Objet_Polygon::DoClic_On(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_Polygon:Clic_on", false, [&] {
    return hitOutline(LPoints, x, y, tol, [&] {
      Construc_TabEquaDroite(*this);
      return Point_In_Polygon(x, y, *this);
    });
  });
}

bool Objet_Polygon::DoCentre_Near(double tol) {
  return Error_Crash::Guard("Objet_Dessin:Centre_Near", false, [&] {
    GeometrieState& geo = Geometrie();
    // Starting at 1 walks only the stored edges: one vertex gives no edge and false, and no edge
    // joins the last vertex back to the first.
    for (std::size_t i = 1; i < LPoints.size(); ++i) {
      const double mx = (LPoints[i - 1].x + LPoints[i].x) / 2;
      const double my = (LPoints[i - 1].y + LPoints[i].y) / 2;
      const double dx = geo.M_x - mx;
      const double dy = geo.M_y - my;
      // tol is compared with a squared distance: a probe 3 units from a midpoint snaps only when
      // tol is at least 9.
      if (dx * dx + dy * dy <= tol) {
        geo.M_x = mx;
        geo.M_y = my;
        return true;
      }
    }
    return false;
  });
}
