#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/line_crossings.hpp"
#include "drawing/edit/texture_fill.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_line.hpp"

namespace {

void appendPiece(const Point& from, const Point& to) { appendBufferSegment(from.x, from.y, to.x, to.y); }

// Loads the segment into the intersection registers, start first.
void loadSegment(double x1, double y1, double x2, double y2) {
  GeometrieState& g = Geometrie();
  g.CX1 = x1;
  g.CY1 = y1;
  g.CX2 = x2;
  g.CY2 = y2;
}

// The crossings an arc clipping found, P0 to PN; one past N is absent: it
// lies on no segment and bounds no piece.
class ArcCrossings {
 public:
  ArcCrossings(const std::vector<Point>& found, std::int64_t last, double tol, const Objet_Dessin& arc)
      : tol_(tol), arc_(arc) {
    for (std::int64_t k = 0; k <= last && k < 4; ++k) p_[k] = Element(found, k);
  }

  const std::optional<Point>& operator[](int k) const { return p_[k]; }
  // Whether crossing k lies on the segment from u to v, up to the rounding
  // of the crossing (CrossingOnSegment).
  bool liesOn(int k, const Point& u, const Point& v) const {
    return p_[k] && CrossingOnSegment(*p_[k], u, v, tol_, arc_);
  }
  bool liesOn(int k, const Point& u, const std::optional<Point>& v) const { return v && liesOn(k, u, *v); }
  bool liesOn(int k, const std::optional<Point>& u, const std::optional<Point>& v) const {
    return u && liesOn(k, *u, v);
  }

 private:
  std::optional<Point> p_[4];
  double tol_;
  const Objet_Dessin& arc_;
};

void appendPiece(const std::optional<Point>& from, const std::optional<Point>& to) {
  if (from && to) appendPiece(*from, *to);
}

// The part in the box of the tile segment s-e in the registers, an end of
// which the exact box test puts outside (inS, inE say which). Out of line:
// most tiles lie wholly in the box, and inlined this path makes every call
// save and restore what only it uses.
[[gnu::noinline]] void appendPartInBox(WDessin& document, const Objet_Dessin& shape, double tol, const Point& s,
                                       const Point& e, bool inS, bool inE) {
  const BoxMeeting box(document, shape);
  if (!box.meets()) return;
  // An end on the outline up to rounding, outside the box by an ulp, counts
  // as inside too: both ends may be inside here.
  inS = inS || box.onOutline(s);
  if (inS && (inE || box.onOutline(e))) {
    appendPiece(s, e);
    return;
  }
  const Point& c1 = box.c1();
  const Point& c2 = box.c2();
  const bool on1 = Point_In_Line(c1.x, c1.y, s.x, s.y, e.x, e.y, tol);
  const bool on2 = Point_In_Line(c2.x, c2.y, s.x, s.y, e.x, e.y, tol);
  if (on1 && on2) {
    appendPiece(c1, c2);
  } else if (on1 || on2) {
    const Point& c = on1 ? c1 : c2;
    if (inS)
      appendPiece(s, c);
    else
      appendPiece(c, e);
  }
}

}  // namespace

void AddToTextureWithRect(WDessin& document, const Objet_Dessin& shape, double tol, double x1, double y1, double x2,
                          double y2) {
  Error_Crash::Guard("WDessin:AddToTextureWithRect", [&] {
    loadSegment(x1, y1, x2, y2);
    const bool inS = Point_In_Rect(x1, y1, shape);
    const bool inE = Point_In_Rect(x2, y2, shape);
    if (inS && inE) {
      appendBufferSegment(x1, y1, x2, y2);
      return;
    }
    appendPartInBox(document, shape, tol, {x1, y1}, {x2, y2}, inS, inE);
  });
}

void AddToTextureWithOval(WDessin& document, const Objet_Dessin& shape, double tol, double x1, double y1, double x2,
                          double y2) {
  Error_Crash::Guard("WDessin:AddToTextureWithOval", [&] {
    // The crossings are judged against the box a line object gives the
    // segment.
    Objet_Line line;
    line.LPoints = {Point{x1, y1}, Point{x2, y2}};
    line.Min_Max();
    loadSegment(x1, y1, x2, y2);
    if (!Intersection_Ligne_Oval(document, shape)) return;
    const Point s{x1, y1};
    const Point e{x2, y2};
    const bool inS = Point_In_Oval(s, shape);
    const bool inE = Point_In_Oval(e, shape);
    if (inS && inE) {
      appendPiece(s, e);
      return;
    }
    const GeometrieState& g = Geometrie();
    const Point c1{g.CX1, g.CY1};
    const Point c2{g.CX2, g.CY2};
    const bool on1 = Point_In_Line(c1.x, c1.y, line, tol);
    const bool on2 = Point_In_Line(c2.x, c2.y, line, tol);
    if (on1 && on2) {
      appendPiece(c1, c2);
    } else if (on1 || on2) {
      const Point& c = on1 ? c1 : c2;
      appendPiece(inS ? s : e, c);
    }
  });
}

void AddToTextureWithArc(WDessin& document, const Objet_Dessin& arc, double tol, double x1, double y1, double x2,
                         double y2) {
  Error_Crash::Guard("WDessin:AddToTextureWithArc", [&] {
    loadSegment(x1, y1, x2, y2);
    const std::int64_t last = Intersection_Ligne_Arc(document, arc, true);
    if (last < 0) return;
    const ArcCrossings p(document.Pts_Sol, last, tol, arc);
    const Point s{x1, y1};
    const Point e{x2, y2};
    auto on = [&](int k) { return p.liesOn(k, s, e); };
    std::array<Point, 4> onSegment{};
    std::size_t n = 0;
    for (int k = 0; k < 4; ++k)
      if (on(k)) onSegment[n++] = *p[k];
    if (ArcContactUnclear(arc, s, e, std::span(onSegment.data(), n))) {
      for (const auto& [from, to] : ArcSidePieces(arc, s, e, std::span(onSegment.data(), n), true))
        appendPiece(from, to);
      return;
    }
    const bool inS = Point_In_Arc(s, arc);
    const bool inE = Point_In_Arc(e, arc);

    if (inS && inE) {
      if (last <= 1 || !on(2)) {
        appendPiece(s, e);
      } else if (p.liesOn(3, s, p[2])) {
        appendPiece(p[2], e);
        appendPiece(s, p[3]);
      } else {
        appendPiece(p[3], e);
        appendPiece(s, p[2]);
      }
      return;
    }

    if (inS || inE) {
      const Point a = inS ? s : e;
      const bool on0 = on(0);
      if (last <= 1) {
        appendPiece(a, on0 ? p[0] : p[1]);
        return;
      }
      const bool on1 = on(1);
      const bool on2 = on(2);
      if (!on0 && !on1) {
        appendPiece(a, on2 ? p[2] : p[3]);
      } else {
        const std::optional<Point>& q = on0 ? p[0] : p[1];
        if (!on2) {
          appendPiece(a, q);
        } else if (p.liesOn(3, a, p[2])) {
          appendPiece(p[2], q);
          appendPiece(a, p[3]);
        } else {
          appendPiece(p[3], q);
          appendPiece(a, p[2]);
        }
      }
      return;
    }

    const bool on0 = on(0);
    const bool on1 = on(1);
    const bool on3 = on(3);
    if (!on0 && !on1 && !on(2) && !on3) return;
    if (on0 && on1) {
      if (last == 3 && p.liesOn(3, p[0], p[2])) {
        appendPiece(p[2], p[1]);
        appendPiece(p[0], p[3]);
      } else if (last == 3) {
        appendPiece(p[3], p[1]);
        appendPiece(p[0], p[2]);
      } else {
        appendPiece(p[0], p[1]);
      }
    } else if (on0) {
      appendPiece(p[0], on3 ? p[3] : p[2]);
    } else {
      appendPiece(p[1], on3 ? p[3] : p[2]);
    }
  });
}
