#include "drawing/edit/hatching.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/line_crossings.hpp"
#include "drawing/edit/segment_clipping.hpp"
#include "drawing/edit/shape_fill.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/numbers.hpp"

namespace {

using fill_detail::deselectAlone;
using fill_detail::selectAlone;

constexpr double kPi = 3.141592653589793;
constexpr double kPi_2 = 1.5707963267948966;
// More lines than this only come from a spacing far too small for the box.
constexpr double kMaxLines = 1000000;

struct Box {
  double x1, y1, x2, y2;
};

// The steps of the two walkers for one spacing: A's and B's horizontal and
// vertical moves. A walker runs along one edge at a time, so at most one of
// its two steps is non-zero.
struct Steps {
  double ah = 0;
  double av = 0;
  double bh = 0;
  double bv = 0;

  bool none() const { return ah == 0 && av == 0 && bh == 0 && bv == 0; }
};

// The whole degrees of an angle's magnitude, truncated: 0 walks exactly
// horizontal lines and 90 exactly vertical ones.
std::int64_t wholeDegrees(double a) { return platform::truncToInt(std::abs(a / kPi * 180)); }

// Moves a walker's coordinate by a non-zero step; false when the step is too
// small to change it, which ends the family rather than repeating a line
// for ever.
bool advance(double& coordinate, double step) {
  const double moved = coordinate + step;
  if (moved == coordinate) return false;
  coordinate = moved;
  return true;
}

// The walk of one family. Two walkers start at one corner and go round the
// box in opposite directions, each moving by the distance along its edge
// that shifts a line of angle a by one spacing and turning at the next
// corner with the rest of the spacing; after each move the line through
// them is one hatch line. `emit` receives A then B.
class FamilyWalk {
 public:
  // clearBWithA: when A can go no further along its second edge in a space1
  // half of a rising family, B's horizontal steps stop with A's, so the
  // family ends only after that half has emitted its line once more.
  FamilyWalk(const Box& box, double space1, double space2, bool clearBWithA)
      : b_(box), sp_{space1, space2}, halves_(space2 > 0 ? 2 : 1), clearBWithA_(clearBWithA) {}

  // Lines rising to the right (a > 0), from the top-left corner to the
  // bottom-right one: A down the left edge then along the bottom, B along
  // the top edge then down the right one.
  template <class Emit>
  void rising(double a, Emit&& emit) {
    const std::int64_t d = wholeDegrees(a);
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    double xA = b_.x1, yA = b_.y1, xB = b_.x1, yB = b_.y1;
    Steps st[2];
    for (int i = 0; i < 2; ++i) {
      if (d == 90)
        st[i].ah = sp_[i] / sinA;
      else
        st[i].av = sp_[i] / cosA;
      if (d == 0)
        st[i].bv = sp_[i] / cosA;
      else
        st[i].bh = sp_[i] / sinA;
    }
    if (d == 90) yA = b_.y2;
    if (d == 0) xB = b_.x2;
    for (;;) {
      for (int h = 0; h < halves_; ++h) {
        Steps& k = st[h];
        const double s = sp_[h];
        if (k.ah > 0) {
          if (xA + k.ah < b_.x2) {
            if (!advance(xA, k.ah)) return;
          } else {
            st[0].ah = st[1].ah = 0;
            if (clearBWithA_ && h == 0) st[0].bh = st[1].bh = 0;
          }
        }
        if (k.av > 0) {
          if (yA + k.av < b_.y2) {
            if (!advance(yA, k.av)) return;
          } else {
            // At the bottom-left corner: onto the bottom edge.
            if (d == 0) return;
            st[0].ah = sp_[0] / sinA;
            st[1].ah = sp_[1] / sinA;
            xA = b_.x1 + (s - (b_.y2 - yA) * cosA) / sinA;
            if (xA > b_.x2) return;
            st[0].av = st[1].av = 0;
            yA = b_.y2;
          }
        }
        if (k.bv > 0) {
          if (yB + k.bv < b_.y2) {
            if (!advance(yB, k.bv)) return;
          } else {
            st[0].bv = st[1].bv = 0;
          }
        }
        if (k.bh > 0) {
          if (xB + k.bh < b_.x2) {
            if (!advance(xB, k.bh)) return;
          } else {
            // At the top-right corner: down the right edge.
            if (d == 90) return;
            st[0].bv = sp_[0] / cosA;
            st[1].bv = sp_[1] / cosA;
            yB = b_.y1 + (s - (b_.x2 - xB) * sinA) / cosA;
            if (yB > b_.y2) return;
            st[0].bh = st[1].bh = 0;
            xB = b_.x2;
          }
        }
        emit(xA, yA, xB, yB);
        if (k.none()) return;
      }
      if (st[0].none()) return;
    }
  }

  // Lines falling to the right (a <= 0), the mirror image top to bottom:
  // from the bottom-left corner to the top-right one, A up the left edge
  // then along the top, B along the bottom edge then up the right one.
  template <class Emit>
  void falling(double a, Emit&& emit) {
    const std::int64_t d = wholeDegrees(a);
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    double xA = b_.x1, yA = b_.y2, xB = b_.x1, yB = b_.y2;
    Steps st[2];
    for (int i = 0; i < 2; ++i) {
      if (d == 90)
        st[i].ah = std::abs(sp_[i] / sinA);
      else
        st[i].av = -sp_[i] / cosA;
      if (d == 0)
        st[i].bv = -sp_[i] / cosA;
      else
        st[i].bh = std::abs(sp_[i] / sinA);
    }
    if (d == 90) yA = b_.y1;
    if (d == 0) xB = b_.x2;
    for (;;) {
      for (int h = 0; h < halves_; ++h) {
        Steps& k = st[h];
        const double s = sp_[h];
        if (k.ah > 0) {
          if (xA + k.ah < b_.x2) {
            if (!advance(xA, k.ah)) return;
          } else {
            st[0].ah = st[1].ah = 0;
          }
        }
        if (k.av < 0) {
          if (yA + k.av > b_.y1) {
            if (!advance(yA, k.av)) return;
          } else {
            // At the top-left corner: onto the top edge.
            if (d == 0) return;
            st[0].ah = std::abs(sp_[0] / sinA);
            st[1].ah = std::abs(sp_[1] / sinA);
            xA = b_.x1 + (s - (yA - b_.y1) * cosA) / std::abs(sinA);
            if (xA > b_.x2) return;
            st[0].av = st[1].av = 0;
            yA = b_.y1;
          }
        }
        if (k.bv < 0) {
          if (yB + k.bv > b_.y1) {
            if (!advance(yB, k.bv)) return;
          } else {
            st[0].bv = st[1].bv = 0;
          }
        }
        if (k.bh > 0) {
          if (xB + k.bh < b_.x2) {
            if (!advance(xB, k.bh)) return;
          } else {
            // At the bottom-right corner: up the right edge.
            if (d == 90) return;
            st[0].bv = -sp_[0] / cosA;
            st[1].bv = -sp_[1] / cosA;
            yB = b_.y2 - (s - (b_.x2 - xB) * std::abs(sinA)) / cosA;
            if (yB < b_.y1) return;
            st[0].bh = st[1].bh = 0;
            xB = b_.x2;
          }
        }
        emit(xA, yA, xB, yB);
        if (k.none()) return;
      }
      if (st[0].none()) return;
    }
  }

 private:
  Box b_;
  double sp_[2];
  int halves_;
  bool clearBWithA_;
};

// The same lines, turned by a whole number of half turns into (-pi/2, pi/2].
double withinHalfTurn(double a) {
  double r = std::remainder(a, kPi);
  if (r <= -kPi_2) r += kPi;
  return r;
}

// About how many lines a family of angle a holds over the box.
double lineCount(const Box& b, double a, double space1, double space2) {
  const double across = (b.x2 - b.x1) * std::abs(std::sin(a)) + (b.y2 - b.y1) * std::abs(std::cos(a));
  const double spacing = space2 > 0 ? (space1 + space2) / 2 : space1;
  return across / spacing + 2;
}

// The families of one hatch call: their angles, which walk, and about how
// many lines they hold together; none for arguments that hatch nothing.
struct Families {
  bool rising = false;
  double risingAngle = 0;
  bool falling = false;
  double fallingAngle = 0;
  double lines = 0;
};

Families families(const Box& box, double angle, double space1, double space2, bool cross) {
  Families f;
  if (!(space1 > 0)) return f;
  for (double v : {angle, space1, space2, box.x1, box.y1, box.x2, box.y2})
    if (!std::isfinite(v)) return f;
  if (box.x1 > box.x2 || box.y1 > box.y2) return f;

  // A family walks only for angles within 91 degrees either way; beyond, a
  // walker whose step points the wrong way would never reach its corner.
  double a = angle;
  const bool outside = cross ? !(a > -kPi_2 && a <= kPi_2) : wholeDegrees(a) > 90;
  if (outside) a = withinHalfTurn(a);

  if (cross && !(a > 0)) a += kPi_2;
  f.rising = a > 0;
  f.risingAngle = a;
  if (cross && a >= 0) a -= kPi_2;
  f.falling = a <= 0;
  f.fallingAngle = a;

  if (f.rising) f.lines += lineCount(box, f.risingAngle, space1, space2);
  if (f.falling) f.lines += lineCount(box, f.fallingAngle, space1, space2);
  return f;
}

// The two families of a hatch call, walked in order, each emitting through
// `emit`.
template <class Emit>
void hatchBox(WDessin& document, const Box& box, double angle, double space1, double space2, bool cross,
              bool clearBWithA, Emit&& emit) {
  if (!(space1 > 0)) return;
  ++document.Nb_groupe;
  const Families f = families(box, angle, space1, space2, cross);
  if (!f.rising && !f.falling) return;
  if (!(f.lines <= kMaxLines)) return;

  FamilyWalk walk(box, space1, space2, clearBWithA);
  if (f.rising) walk.rising(f.risingAngle, emit);
  if (f.falling) walk.falling(f.fallingAngle, emit);
}

// The box each kind of shape is hatched over.
Box hatchedBox(const Objet_Dessin& s, const std::string& tag) {
  const double grow = tag == "O_Polygon" || tag == "O_Spline" ? 5 : 0;
  return {s.Min_x - grow, s.Min_y - grow, s.Max_x + grow, s.Max_y + grow};
}

// Hatches the box and keeps only what lies inside the shape at `index`.
void hatchInside(WDessin& d, const Box& box, double angle, double space1, double space2, bool cross,
                 std::int64_t index) {
  Hachure_Rect(d, box.x1, box.y1, box.x2, box.y2, angle, space1, space2, cross);
  selectAlone(d, index);
  CutTexturewithRO(d, false, true);
  deselectAlone(d, index);
}

// The clipped hatch of the shape s at `index`, by its kind.
void fill(WDessin& d, Objet_Dessin& s, std::int64_t index, const std::string& tag, double angle, double space1,
          double space2, bool cross) {
  const double x1 = s.Min_x, y1 = s.Min_y, x2 = s.Max_x, y2 = s.Max_y;
  if (tag == "O_Rect") {
    Hachure_Rect(d, x1, y1, x2, y2, angle, space1, space2, cross);
  } else if (tag == "O_Oval") {
    Hachure_Oval(d, x1, y1, x2, y2, angle, space1, space2, cross, s);
  } else if (tag == "O_Polygon") {
    Hachure_Polygon(d, x1, y1, x2, y2, angle, space1, space2, cross, index);
  } else if (tag == "O_Spline") {
    Hachure_Spline(d, x1, y1, x2, y2, angle, space1, space2, cross, index);
  } else if (tag == "O_Arc") {
    Hachure_Arc(d, x1, y1, x2, y2, angle, space1, space2, cross, index);
  }
}

}  // namespace

void Hachure_Rect(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                  double space2, bool cross) {
  Error_Crash::Guard("WDessin:Hachure_Rect", [&] {
    hatchBox(document, {x1, y1, x2, y2}, angle, space1, space2, cross, true,
             [](double xA, double yA, double xB, double yB) { appendBufferSegment(xA, yA, xB, yB); });
  });
}

void Hachure_Oval(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                  double space2, bool cross, const Objet_Dessin& shape) {
  Error_Crash::Guard("WDessin:Hachure_Oval", [&] {
    hatchBox(document, {x1, y1, x2, y2}, angle, space1, space2, cross, false,
             [&](double xA, double yA, double xB, double yB) {
               GeometrieState& g = Geometrie();
               g.CX1 = xA;
               g.CY1 = yA;
               g.CX2 = xB;
               g.CY2 = yB;
               if (!Intersection_Ligne_Oval(document, shape)) return;
               appendBufferSegment(g.CX1, g.CY1, g.CX2, g.CY2);
             });
  });
}

void Hachure_Arc(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                 double space2, bool cross, std::int64_t index) {
  Error_Crash::Guard("WDessin:Hachure_Arc", [&] {
    hatchInside(document, {x1, y1, x2, y2}, angle, space1, space2, cross, index);
  });
}

void Hachure_Polygon(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                     double space2, bool cross, std::int64_t index) {
  Error_Crash::Guard("WDessin:Hachure_Polygon", [&] {
    hatchInside(document, {x1 - 5, y1 - 5, x2 + 5, y2 + 5}, angle, space1, space2, cross, index);
  });
}

void Hachure_Spline(WDessin& document, double x1, double y1, double x2, double y2, double angle, double space1,
                    double space2, bool cross, std::int64_t index) {
  Error_Crash::Guard("WDessin:Hachure_Spline", [&] {
    hatchInside(document, {x1 - 5, y1 - 5, x2 + 5, y2 + 5}, angle, space1, space2, cross, index);
  });
}

void DoHachure(WDessin& document, double angle, double space1, double space2, bool cross) {
  Error_Crash::Guard("WDessin:DoHachure", [&] {
    fill_detail::FillSelectedShapes(
        document,
        [&](Objet_Dessin& s, std::int64_t index, const std::string& tag) {
          fill(document, s, index, tag, angle, space1, space2, cross);
        },
        [&](const Objet_Dessin& s, const std::string& tag) {
          // Every line is clipped against the shape's whole outline.
          const double lines = families(hatchedBox(s, tag), angle, space1, space2, cross).lines;
          return fill_detail::FillCount{lines, lines * fill_detail::ClipEdges(s, tag)};
        });
  });
}
