#include "drawing/objects/objet_basepolygon.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/contours.hpp"
#include "drawing/objects/objets_communs.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/backend.hpp"

namespace {

using Pix = platform::GPoint;  // a real (unrounded) pixel position

// One side of an edge's band: the edge's two ends moved half the width to
// the left (side +1) or to the right (side -1) as seen on the page when
// travelling from the edge's start to its end (y down).
struct Side {
  Pix a;  // moved start
  Pix b;  // moved end
};

// The outline being drawn: the view, the pixel width and the points.
class OutlinePainter {
 public:
  OutlinePainter(platform::Graphics& g, std::span<const Point> pts, std::int64_t xoff, std::int64_t yoff, double zoom,
                 double w, bool dashed)
      : g_(g),
        pts_(pts),
        xo_(static_cast<double>(xoff)),
        yo_(static_cast<double>(yoff)),
        zoom_(zoom),
        w_(w),
        h_(w / 2),
        dashed_(dashed) {}

  Pix pixel(std::size_t i) const { return {(pts_[i].x + xo_) * zoom_, (pts_[i].y + yo_) * zoom_}; }

  void thin() {
    for (std::size_t k = 1; k < pts_.size(); ++k) drawChord(g_, pixel(k - 1), pixel(k), dashed_, zoom_);
  }

  void thick() {
    const std::size_t c = pts_.size() - 1;
    const bool closed = pts_[c].x == pts_[0].x && pts_[c].y == pts_[0].y;
    Pix sl, sr, lastEl, lastEr;
    if (closed) {
      // Mitred at the closing vertex like at any other.
      join(side(c - 1, +1), side(0, +1), lastEl, sl);
      join(side(c - 1, -1), side(0, -1), lastEr, sr);
    } else {
      squareEnd(0, 1, -1, sl, sr);
      squareEnd(c, c - 1, +1, lastEl, lastEr);
    }
    for (std::size_t i = 1; i < c; ++i) {
      Pix el, er, nextSl, nextSr;
      join(side(i - 1, +1), side(i, +1), el, nextSl);
      join(side(i - 1, -1), side(i, -1), er, nextSr);
      band(sl, el, er, sr);
      sl = nextSl;
      sr = nextSr;
    }
    band(sl, lastEl, lastEr, sr);
  }

 private:
  // The side of edge i (points i to i + 1). An edge that is vertical in
  // drawing units moves in x only.
  Side side(std::size_t i, int s) const {
    const Point& P = pts_[i];
    const Point& Q = pts_[i + 1];
    const double a = Angle2Pt(P, Q);
    const double dx = s * h_ * std::sin(a);
    const double dy = std::fabs(P.x - Q.x) < 1e-6 ? 0 : -s * h_ * std::cos(a);
    const Pix p = pixel(i);
    const Pix q = pixel(i + 1);
    return {{p.x + dx, p.y + dy}, {q.x + dx, q.y + dy}};
  }

  // The corner where the arriving side meets the leaving side, with no mitre
  // limit. Sides that never meet (the outline turns straight back) give a
  // butt join: the arriving band ends at its own moved end and the leaving
  // band starts at its own moved start, two points that the turn makes
  // coincide with the arriving band's end corners.
  static void join(const Side& in, const Side& out, Pix& arrivingEnd, Pix& leavingStart) {
    if (Intersection_Ligne_Ligne(in.a.x, in.a.y, in.b.x, in.b.y, out.a.x, out.a.y, out.b.x, out.b.y)) {
      arrivingEnd = leavingStart = {Geometrie().CX1, Geometrie().CY1};
    } else {
      arrivingEnd = in.b;
      leavingStart = out.a;
    }
  }

  // The square end at point `end` of the edge to or from point `other`,
  // pushed out by half the width (dir -1 at the start, +1 at the finish); the
  // left and right corners as seen travelling along the outline. A
  // zero-length edge has no direction to push along and gets no extension.
  void squareEnd(std::size_t end, std::size_t other, int dir, Pix& left, Pix& right) const {
    const std::size_t from = dir < 0 ? end : other;
    const std::size_t to = dir < 0 ? other : end;
    const Pix e = pixel(end);
    const Pix p = pixel(from);
    const Pix q = pixel(to);
    const double a = Angle2Pt(pts_[from], pts_[to]);
    const double L = Distance(pts_[from], pts_[to]) * zoom_;
    double bx = e.x;
    double by = e.y;
    if (L > 0) {
      bx = e.x + dir * h_ * (q.x - p.x) / L;
      by = e.y + dir * h_ * (q.y - p.y) / L;
    }
    left = {bx + h_ * std::sin(a), by - h_ * std::cos(a)};
    right = {bx - h_ * std::sin(a), by + h_ * std::cos(a)};
  }

  // One segment's band: the left side outside, the right side inside.
  void band(Pix sl, Pix el, Pix er, Pix sr) { drawQuadrilateral(g_, {sl, el, er, sr}, dashed_, zoom_, w_); }

  platform::Graphics& g_;
  std::span<const Point> pts_;
  double xo_, yo_, zoom_, w_, h_;
  bool dashed_;
};

}  // namespace

void Objet_BasePolygon::Test_Points() {
  Error_Crash::Guard("Objet_BasePolygon:Test_Points", [&] {
    for (std::int64_t k = static_cast<std::int64_t>(LPoints.size()) - 1; k >= 1; --k) {
      const Point& p = Element(LPoints, k);
      const Point& q = Element(LPoints, k - 1);
      if (Points_egal(p.x, p.y, q.x, q.y)) LPoints.erase(LPoints.begin() + k);
    }
  });
}

void Objet_BasePolygon::drawOutline(platform::Graphics& g, std::span<const Point> pts, std::int64_t xoff,
                                    std::int64_t yoff, double zoom) {
  double w = Ep_Trait * zoom;
  if (w < 1) w = 1;
  if (pts.size() < 2) return;
  if (Rempli) {
    std::vector<platform::GPoint> fill;
    fill.reserve(pts.size());
    for (const Point& p : pts)
      fill.push_back({roundToPixel((p.x + static_cast<double>(xoff)) * zoom),
                      roundToPixel((p.y + static_cast<double>(yoff)) * zoom)});
    g.setForeColor(PaletteColor(CFond));
    g.fillPolygon(fill);
  }
  g.setForeColor(PaletteColor(CLine));
  const bool dashed = dashedAt(zoom);
  if (dashed) Init_Dessin_Pointille(*SPointille);
  OutlinePainter painter(g, pts, xoff, yoff, zoom, w, dashed);
  if (w < 2)
    painter.thin();
  else
    painter.thick();
}

void Objet_BasePolygon::setBoxFromPoints(std::span<const Point> pts) {
  if (pts.empty()) {
    Max_x = 0;
    Max_y = 0;
    Min_x = 1e8;
    Min_y = 1e8;
    return;
  }
  setBoundingBox(*this, pts);
}

std::int64_t Objet_BasePolygon::firstSegmentWithin(std::span<const Point> pts, double x, double y, double tol) {
  for (std::size_t k = 1; k < pts.size(); ++k) {
    const Point& P = pts[k - 1];
    const Point& Q = pts[k];
    if (x < std::min(P.x, Q.x) - tol || x > std::max(P.x, Q.x) + tol || y < std::min(P.y, Q.y) - tol ||
        y > std::max(P.y, Q.y) + tol)
      continue;
    // A vertical edge, or one of zero length, is hit anywhere in its widened box.
    if (P.x == Q.x) return static_cast<std::int64_t>(k);
    const double m = (Q.y - P.y) / (Q.x - P.x);
    const double d = std::fabs(y - m * x - (P.y - m * P.x)) / std::sqrt(m * m + 1);
    if (d < tol) return static_cast<std::int64_t>(k);
  }
  return 0;
}

void Objet_BasePolygon::noteHitSegment(std::int64_t k) {
  // Only an open document records the edge; without one the answer is the same.
  if (DrawingDocumentBase* document = WDModule1().Activ_FDessin) document->Ref_Perp_Poly = k;
}

void Objet_BasePolygon::writeRecord(platform::TextOutputStream& stream) const {
  writeRecordHead(stream, Type(), Ep_Trait, Ech_Obj, CLine);
  writeInteger(stream, CFond);
  writeBoolean(stream, Rempli);
  writeInteger(stream, static_cast<std::int64_t>(LPoints.size()) - 1);
  for (const Point& p : LPoints) {
    writeDouble(stream, p.x);
    writeDouble(stream, p.y);
  }
  writeDashBlock(stream, IsPointille, SPointille);
  writeRecordTail(stream, *this);  // vertex-list objects carry no end marks
}

void Objet_BasePolygon::DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx,
                                double sy, bool) {
  Error_Crash::Guard("Objet_BasePolygon:Scale", [&] {
    for (Point& p : LPoints) {
      p.x = p.x * sx;
      p.y = p.y * sy;
    }
    Min_Max();
    Dessine(g, xoff, yoff, zoom);
  });
}

void Objet_BasePolygon::DoRotate(double cx, double cy, double angle) {
  for (Point& p : LPoints) {
    Rotate_Point(cx, cy, p.x, p.y, angle);
    p.x = Geometrie().CX1;
    p.y = Geometrie().CY1;
  }
}

void Objet_BasePolygon::DoMirrorV(double y0) {
  Error_Crash::Guard("Objet_BasePolygon:MirrorV", [&] {
    for (Point& p : LPoints) p.y = y0 + (y0 - p.y);
    Min_Max();
  });
}

void Objet_BasePolygon::DoMirrorH(double x0) {
  Error_Crash::Guard("Objet_BasePolygon:MirrorH", [&] {
    for (Point& p : LPoints) p.x = x0 + (x0 - p.x);
    Min_Max();
  });
}

void Objet_BasePolygon::DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff,
                                  double zoom, bool redraw) {
  Error_Crash::Guard("Objet_BasePolygon:Deplace", [&] {
    for (Point& p : LPoints) {
      p.x = p.x + dx;
      p.y = p.y + dy;
    }
    Min_Max();
    if (redraw) Dessine(g, xoff, yoff, zoom);
  });
}

bool Objet_BasePolygon::DoExtremite_Near(double tol) {
  return Error_Crash::Guard("Objet_BasePolygon:Extremite_Near", false, [&] {
    GeometrieState& geo = Geometrie();
    for (std::size_t i = 0; i < LPoints.size(); ++i) {
      if (Modif && static_cast<std::int64_t>(i) == x_modif) continue;  // the dragged vertex
      const double dx = geo.M_x - LPoints[i].x;
      const double dy = geo.M_y - LPoints[i].y;
      if (dx * dx + dy * dy <= tol) {
        geo.M_x = LPoints[i].x;
        geo.M_y = LPoints[i].y;
        return true;
      }
    }
    return false;
  });
}

bool Objet_BasePolygon::DoClic_On_Poignees(double x, double y, double tol) {
  return Error_Crash::Guard("Objet_BasePolygon:Clic_on_Poignees", false, [&] {
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    for (std::size_t i = 0; i < LPoints.size(); ++i) {
      const Point p = LPoints[i];
      if (!Test_PtInRect(x, y, p.x - tol, p.y - tol, p.x + tol, p.y + tol)) continue;
      Modif = true;
      x_modif = static_cast<std::int64_t>(i);
      y_modif = static_cast<std::int64_t>(i);
      // The key state at this moment: a new vertex to drag away, the grabbed
      // handle staying on the first of the two.
      platform::Backend& keys = platform::backend();
      if (keys.keyDown(platform::Key::Alt) || keys.keyDown(platform::Key::Space))
        LPoints.insert(LPoints.begin() + static_cast<std::ptrdiff_t>(i) + 1, p);
      return true;
    }
    return false;
  });
}

bool Objet_BasePolygon::DoClic_OnText(double, double) {
  return Error_Crash::Guard("Objet_BasePolygon:Clic_onText", false, [] { return false; });
}
