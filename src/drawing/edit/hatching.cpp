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
constexpr double kHalfPi = 1.5707963267948966;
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

// The arithmetic that sets the two directions apart. The near edge is the
// horizontal edge of the corner a walk starts from, the far edge the other
// one; a walker's step along a horizontal edge is always to the right, and
// along a vertical edge towards the far edge.
//
// Lines rising to the right (a > 0) walk from the top-left corner to the
// bottom-right one: the near edge is the top, the far edge the bottom.
struct RisingLines {
  double sinA;
  double cosA;

  // Only a rising family stops B with A (FamilyWalk's stopBWithA).
  static constexpr bool kStopsBWithA = true;

  static double nearY(const Box& b) { return b.y1; }
  static double farY(const Box& b) { return b.y2; }
  double stepRight(double space) const { return space / sinA; }
  double stepToFarEdge(double space) const { return space / cosA; }
  static bool headsForFarEdge(double step) { return step > 0; }
  static bool shortOfFarEdge(const Box& b, double y) { return y < b.y2; }
  static bool beyondFarEdge(const Box& b, double y) { return y > b.y2; }
  // Where A lands on the far edge when it turns the bottom-left corner from
  // yA with spacing s, and B on the right edge when it turns the top-right
  // corner from xB.
  double xPastLeftCorner(const Box& b, double s, double yA) const { return b.x1 + (s - (b.y2 - yA) * cosA) / sinA; }
  double yPastRightCorner(const Box& b, double s, double xB) const { return b.y1 + (s - (b.x2 - xB) * sinA) / cosA; }
};

// Lines falling to the right (a <= 0), the mirror image top to bottom: from
// the bottom-left corner to the top-right one, the near edge the bottom and
// the far edge the top. sinA is negative or zero, so the steps right take
// magnitudes and the steps to the far edge are negative.
struct FallingLines {
  double sinA;
  double cosA;

  static constexpr bool kStopsBWithA = false;

  static double nearY(const Box& b) { return b.y2; }
  static double farY(const Box& b) { return b.y1; }
  double stepRight(double space) const { return std::abs(space / sinA); }
  double stepToFarEdge(double space) const { return -space / cosA; }
  static bool headsForFarEdge(double step) { return step < 0; }
  static bool shortOfFarEdge(const Box& b, double y) { return y > b.y1; }
  static bool beyondFarEdge(const Box& b, double y) { return y < b.y1; }
  double xPastLeftCorner(const Box& b, double s, double yA) const {
    return b.x1 + (s - (yA - b.y1) * cosA) / std::abs(sinA);
  }
  double yPastRightCorner(const Box& b, double s, double xB) const {
    return b.y2 - (s - (b.x2 - xB) * std::abs(sinA)) / cosA;
  }
};

// The walk of one family. Two walkers start at the near left corner and go
// round the box in opposite directions, each moving by the distance along
// its edge that shifts a line of angle a by one spacing and turning at the
// next corner with the rest of the spacing: A along the left edge, then
// along the far edge; B along the near edge, then along the right edge.
// After each move the line through them is one hatch line. `emit` receives
// A then B.
template <class Lines>
class FamilyWalk {
 public:
  // stopBWithA: when A can go no further along the far edge in a space1
  // half of a rising family, B's steps along the near edge stop with A's,
  // so the family ends only after that half has emitted its line once more.
  FamilyWalk(const Box& box, double a, double space1, double space2, bool stopBWithA)
      : b_(box),
        lines_{std::sin(a), std::cos(a)},
        d_(wholeDegrees(a)),
        sp_{space1, space2},
        halves_(space2 > 0 ? 2 : 1),
        stopBWithA_(Lines::kStopsBWithA && stopBWithA) {
    startWalkers();
  }

  template <class Emit>
  void run(Emit&& emit) {
    for (;;) {
      for (int h = 0; h < halves_; ++h) {
        if (!moveWalkers(h)) return;
        emit(xA_, yA_, xB_, yB_);
        if (st_[h].none()) return;
      }
      if (st_[0].none()) return;
    }
  }

 private:
  // Both walkers at the near left corner with their first steps; an exactly
  // vertical family starts A at the far left corner, an exactly horizontal
  // one B at the near right corner, each walking its second edge only.
  void startWalkers() {
    xA_ = b_.x1;
    yA_ = Lines::nearY(b_);
    xB_ = b_.x1;
    yB_ = Lines::nearY(b_);
    for (int i = 0; i < 2; ++i) {
      if (d_ == 90)
        st_[i].ah = lines_.stepRight(sp_[i]);
      else
        st_[i].av = lines_.stepToFarEdge(sp_[i]);
      if (d_ == 0)
        st_[i].bv = lines_.stepToFarEdge(sp_[i]);
      else
        st_[i].bh = lines_.stepRight(sp_[i]);
    }
    if (d_ == 90) yA_ = Lines::farY(b_);
    if (d_ == 0) xB_ = b_.x2;
  }

  // The moves of the half h (its spacing sp_[h]), A's then B's; false when
  // the family ends.
  bool moveWalkers(int h) {
    return moveAAlongFarEdge(h) && moveAAlongLeftEdge(h) && moveBAlongRightEdge(h) && moveBAlongNearEdge(h);
  }

  // At the far right corner A stops, and every A step with it (and B's
  // along the near edge, when A stops B).
  bool moveAAlongFarEdge(int h) {
    const double step = st_[h].ah;
    if (!(step > 0)) return true;
    if (xA_ + step < b_.x2) return advance(xA_, step);
    st_[0].ah = st_[1].ah = 0;
    if (stopBWithA_ && h == 0) st_[0].bh = st_[1].bh = 0;
    return true;
  }

  bool moveAAlongLeftEdge(int h) {
    const double step = st_[h].av;
    if (!Lines::headsForFarEdge(step)) return true;
    if (Lines::shortOfFarEdge(b_, yA_ + step)) return advance(yA_, step);
    return turnAOntoFarEdge(sp_[h]);
  }

  // At the far left corner: onto the far edge with the rest of spacing s.
  // Horizontal lines never leave the left edge, and a line past the far
  // right corner ends the family. Out of line, like turnBOntoRightEdge: a
  // corner is turned once a family, and inlined the turns make the compiler
  // keep the whole walk in registers and spill them around every emitted
  // line (bench_hatching's BM_HachureRect).
  [[gnu::noinline]] bool turnAOntoFarEdge(double s) {
    if (d_ == 0) return false;
    st_[0].ah = lines_.stepRight(sp_[0]);
    st_[1].ah = lines_.stepRight(sp_[1]);
    xA_ = lines_.xPastLeftCorner(b_, s, yA_);
    if (xA_ > b_.x2) return false;
    st_[0].av = st_[1].av = 0;
    yA_ = Lines::farY(b_);
    return true;
  }

  // At the far right corner B stops, and every B step along the right edge
  // with it.
  bool moveBAlongRightEdge(int h) {
    const double step = st_[h].bv;
    if (!Lines::headsForFarEdge(step)) return true;
    if (Lines::shortOfFarEdge(b_, yB_ + step)) return advance(yB_, step);
    st_[0].bv = st_[1].bv = 0;
    return true;
  }

  bool moveBAlongNearEdge(int h) {
    const double step = st_[h].bh;
    if (!(step > 0)) return true;
    if (xB_ + step < b_.x2) return advance(xB_, step);
    return turnBOntoRightEdge(sp_[h]);
  }

  // At the near right corner: onto the right edge with the rest of spacing
  // s. Vertical lines never leave the near edge, and a line past the far
  // right corner ends the family.
  [[gnu::noinline]] bool turnBOntoRightEdge(double s) {
    if (d_ == 90) return false;
    st_[0].bv = lines_.stepToFarEdge(sp_[0]);
    st_[1].bv = lines_.stepToFarEdge(sp_[1]);
    yB_ = lines_.yPastRightCorner(b_, s, xB_);
    if (Lines::beyondFarEdge(b_, yB_)) return false;
    st_[0].bh = st_[1].bh = 0;
    xB_ = b_.x2;
    return true;
  }

  Box b_;
  Lines lines_;
  std::int64_t d_;  // wholeDegrees(a)
  double sp_[2];
  int halves_;
  bool stopBWithA_;
  double xA_ = 0, yA_ = 0, xB_ = 0, yB_ = 0;
  Steps st_[2];
};

// The same lines, turned by a whole number of half turns into (-pi/2, pi/2].
double withinHalfTurn(double a) {
  double r = std::remainder(a, kPi);
  if (r <= -kHalfPi) r += kPi;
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
  const bool outside = cross ? !(a > -kHalfPi && a <= kHalfPi) : wholeDegrees(a) > 90;
  if (outside) a = withinHalfTurn(a);

  if (cross && !(a > 0)) a += kHalfPi;
  f.rising = a > 0;
  f.risingAngle = a;
  if (cross && a >= 0) a -= kHalfPi;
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
              bool stopBWithA, Emit&& emit) {
  if (!(space1 > 0)) return;
  ++document.Nb_groupe;
  const Families f = families(box, angle, space1, space2, cross);
  if (!f.rising && !f.falling) return;
  if (!(f.lines <= kMaxLines)) return;

  if (f.rising) FamilyWalk<RisingLines>(box, f.risingAngle, space1, space2, stopBWithA).run(emit);
  if (f.falling) FamilyWalk<FallingLines>(box, f.fallingAngle, space1, space2, stopBWithA).run(emit);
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
