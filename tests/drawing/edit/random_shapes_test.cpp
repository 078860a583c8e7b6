// Random shapes and segments on a whole-number grid, where ends land exactly
// on edges, corners and centres: every cutter of the segment buffer, every
// trim cutter, the hatch command and the texture fill keep each piece on the
// side it is kept for. The sides are told by plain formulas of their own,
// not by the geometry library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/edit/arc_trimming.hpp"
#include "drawing/edit/hatching.hpp"
#include "drawing/edit/line_crossings.hpp"
#include "drawing/edit/line_trimming.hpp"
#include "drawing/edit/outline_clipping.hpp"
#include "drawing/edit/outline_trimming.hpp"
#include "drawing/edit/segment_clipping.hpp"
#include "drawing/edit/texture_fill.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "edit_fixture.hpp"
#include "fill_command_fixture.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
// A piece's middle this near an outline may fall either way: the pieces end
// on crossings worked out from the lines' parametric form, some ulps off the
// outline, and a piece lying along an edge has its middle on it.
constexpr double kOnOutline = 1e-6;
// Shorter pieces are points on the outline: they have no side.
constexpr double kPointLength = 1e-9;

enum class Side { Inside, Outside, On };

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// One random closed shape: its kind, and what defines it.
struct Shape {
  enum Kind { Rect, Oval, Pie, Polygon, Spline } kind = Rect;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;               // box of a rectangle or ellipse
  double cx = 0, cy = 0, r = 0, start = 0, sweep = 0;  // pie, degrees
  std::vector<Point> outline;                          // polygon or spline curve

  std::string text() const {
    std::ostringstream t;
    switch (kind) {
      case Rect:
      case Oval:
        t << (kind == Rect ? "rectangle " : "ellipse ") << x1 << " " << y1 << " " << x2 << " " << y2;
        break;
      case Pie:
        t << "pie (" << cx << ", " << cy << ") r " << r << " from " << start << " over " << sweep;
        break;
      default:
        t << (kind == Polygon ? "polygon" : "spline");
        for (const Point& p : outline) t << " (" << p.x << ", " << p.y << ")";
    }
    return t.str();
  }

  Side side(const Point& p) const {
    switch (kind) {
      case Rect:
        if (p.x < x1 - kOnOutline || p.x > x2 + kOnOutline || p.y < y1 - kOnOutline || p.y > y2 + kOnOutline)
          return Side::Outside;
        if (p.x > x1 + kOnOutline && p.x < x2 - kOnOutline && p.y > y1 + kOnOutline && p.y < y2 - kOnOutline)
          return Side::Inside;
        return Side::On;
      case Oval: {
        const double a = (x2 - x1) / 2, b = (y2 - y1) / 2;
        const double u = (p.x - (x1 + a)) / a, w = (p.y - (y1 + b)) / b;
        // The distance to the ellipse is at least this much.
        const double off = (std::sqrt(u * u + w * w) - 1) * std::min(a, b);
        if (std::abs(off) < kOnOutline) return Side::On;
        return off < 0 ? Side::Inside : Side::Outside;
      }
      case Pie:
        return pieSide(p);
      default:
        return outlineSide(p);
    }
  }

  Side pieSide(const Point& p) const {
    const double d = std::hypot(p.x - cx, p.y - cy);
    if (std::abs(d - r) < kOnOutline) return Side::On;
    if (d > r) return Side::Outside;
    if (std::abs(sweep) >= 360) return Side::Inside;
    const Point c{cx, cy};
    for (double a : {start, start + sweep}) {
      const Point end{cx + r * std::cos(a / 180 * kPi), cy + r * std::sin(a / 180 * kPi)};
      if (distanceToSegment(p, c, end) < kOnOutline) return Side::On;
    }
    const double low = sweep > 0 ? start : start + sweep;
    double t = std::fmod(std::atan2(p.y - cy, p.x - cx) / kPi * 180 - low, 360.0);
    if (t < 0) t += 360;
    return t <= std::abs(sweep) ? Side::Inside : Side::Outside;
  }

  // Even-odd over the outline closed by its last edge back to the first.
  Side outlineSide(const Point& p) const {
    const std::size_t n = outline.size();
    bool inside = false;
    for (std::size_t i = 0; i < n; ++i) {
      const Point& a = outline[i];
      const Point& b = outline[(i + 1) % n];
      if (distanceToSegment(p, a, b) < kOnOutline) return Side::On;
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside ? Side::Inside : Side::Outside;
  }

  // Appends the shape to the document.
  void addTo(WDessin& d) const {
    switch (kind) {
      case Rect:
        d.Add_Rect(x1, y1, x2, y2, 1, 7, 0, false);
        break;
      case Oval:
        d.Add_Oval(x1, y1, x2, y2, 1, 7, 0, false);
        break;
      case Pie:
        d.Add_Arc(cx, cy, r, start, sweep, 1, 7, 0, true);
        break;
      case Polygon:
        d.Add_Polygon(outline[0].x, outline[0].y, 1, 7, 0, false);
        for (std::size_t i = 1; i < outline.size(); ++i) d.Add_PointToPolygon(outline[i].x, outline[i].y);
        break;
      case Spline: {
        // The curve given outright, box included, as if just computed.
        auto spline = std::make_unique<Objet_Spline>();
        spline->LPoints = outline;
        spline->LocalPoints = outline;
        spline->LocalPoints.push_back(outline.front());
        spline->Min_x = spline->Max_x = outline[0].x;
        spline->Min_y = spline->Max_y = outline[0].y;
        for (const Point& p : outline) {
          spline->Min_x = std::min(spline->Min_x, p.x);
          spline->Max_x = std::max(spline->Max_x, p.x);
          spline->Min_y = std::min(spline->Min_y, p.y);
          spline->Max_y = std::max(spline->Max_y, p.y);
        }
        d.Liste_Objet.push_back(std::move(spline));
        ++d.Dim_Liste;
        break;
      }
    }
  }
};

// Shapes and segments with whole-number coordinates on a grid 0..40.
class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  Shape shape(int kinds = 5) {
    Shape s;
    s.kind = static_cast<Shape::Kind>(whole(0, kinds - 1));
    switch (s.kind) {
      case Shape::Rect:
      case Shape::Oval:
        s.x1 = whole(0, 30);
        s.y1 = whole(0, 30);
        s.x2 = s.x1 + whole(2, 20);
        s.y2 = s.y1 + whole(2, 20);
        break;
      case Shape::Pie:
        s.cx = whole(5, 35);
        s.cy = whole(5, 35);
        s.r = whole(3, 18);
        // Start angles made beyond one turn as well, sweeps either way.
        s.start = 15 * whole(-30, 60);
        s.sweep = whole(0, 9) == 0 ? 720 : 15 * whole(-24, 24);
        if (s.sweep == 0) s.sweep = 90;
        break;
      default: {
        const int n = whole(3, 7);
        for (int i = 0; i < n; ++i) s.outline.push_back({double(whole(0, 40)), double(whole(0, 40))});
        break;
      }
    }
    return s;
  }

  Seg segment() {
    return {{double(whole(-5, 45)), double(whole(-5, 45))}, {double(whole(-5, 45)), double(whole(-5, 45))}};
  }

 private:
  std::mt19937 random_;
};

std::string segText(const Seg& g) { return segmentsText({g}); }

class RandomShapesTest : public EditTest {
 protected:
  // The document holding only the shape, at index 1, with its edge table.
  const Objet_Dessin& documentWith(const Shape& shape) {
    doc = &newDocument();
    shape.addTo(*doc);
    const Objet_Dessin& object = *doc->Liste_Objet[1];
    if (shape.kind == Shape::Polygon) Construc_TabEquaDroite(object);
    if (shape.kind == Shape::Spline) Construc_TabEquaDroite(dynamic_cast<const Objet_Spline&>(object).LocalPoints);
    return object;
  }

  // Each piece longer than a point has its middle on the wanted side (or on
  // the outline); returns the first that has not.
  static ::testing::AssertionResult onSide(const std::vector<Seg>& pieces, const Shape& shape, Side wanted) {
    for (const Seg& piece : pieces) {
      if (std::hypot(piece.e.x - piece.s.x, piece.e.y - piece.s.y) < kPointLength) continue;
      const Point middle{(piece.s.x + piece.e.x) / 2, (piece.s.y + piece.e.y) / 2};
      const Side side = shape.side(middle);
      if (side != Side::On && side != wanted)
        return ::testing::AssertionFailure() << "piece " << segText(piece) << " of " << shape.text() << " is on the "
                                             << (side == Side::Inside ? "inside" : "outside");
    }
    return ::testing::AssertionSuccess();
  }
};

void clipBuffer(WDessin& d, const Shape& shape, const Objet_Dessin& object, bool removeInside) {
  const bool removeOutside = !removeInside;
  const double tol = ZoomTolerance(d);
  switch (shape.kind) {
    case Shape::Rect:
      CutTextureWithRect(d, object, removeInside, removeOutside, tol);
      break;
    case Shape::Oval:
      CutTextureWithOval(d, object, removeInside, removeOutside, tol);
      break;
    case Shape::Pie:
      CutTextureWithArc(d, object, removeInside, removeOutside, tol);
      break;
    case Shape::Polygon:
      CutTextureWithPolygon(d, object, removeInside, removeOutside);
      break;
    case Shape::Spline:
      CutTextureWithSpline(d, dynamic_cast<const Objet_Spline&>(object), removeInside, removeOutside);
      break;
  }
}

void trimLine(WDessin& d, std::int64_t index, const Shape& shape, const Objet_Dessin& object, bool cutInside) {
  // Keeping the inside, a line whose carrier misses the shape goes too.
  const bool cutOutside = !cutInside;
  const double tol = ZoomTolerance(d);
  switch (shape.kind) {
    case Shape::Rect:
      CutLinesWithRect(d, index, object, cutInside, cutOutside, false, tol);
      break;
    case Shape::Oval:
      CutLinesWithOval(d, index, object, cutInside, cutOutside, false, tol);
      break;
    case Shape::Pie:
      CutLinesWithArc(d, index, object, cutInside, cutOutside, false, tol);
      break;
    case Shape::Polygon:
      CutLinesWithPolygon(d, index, object, cutInside, cutOutside, false);
      break;
    case Shape::Spline:
      CutLinesWithSpline(d, index, dynamic_cast<const Objet_Spline&>(object), cutInside, cutOutside, false);
      break;
  }
}

TEST_F(RandomShapesTest, EveryBufferCutterKeepsEachPieceOnItsSide) {
  Generator g(47);
  for (int k = 0; k < 1000; ++k) {
    const Shape shape = g.shape();
    const Objet_Dessin& object = documentWith(shape);
    for (int j = 0; j < 40; ++j) {
      const Seg seg = g.segment();
      for (const bool removeInside : {true, false}) {
        setBuffer({seg});
        clipBuffer(*doc, shape, object, removeInside);
        ASSERT_TRUE(onSide(bufferSegments(), shape, removeInside ? Side::Outside : Side::Inside))
            << (removeInside ? "holes" : "keeping the inside") << ", segment " << segText(seg);
      }
    }
  }
  EXPECT_EQ(crashLocation(), "");
}

TEST_F(RandomShapesTest, EveryTrimCutterKeepsEachPieceOnItsSide) {
  Generator g(4747);
  for (int k = 0; k < 1000; ++k) {
    const Shape shape = g.shape();
    const Objet_Dessin& object = documentWith(shape);
    for (int j = 0; j < 40; ++j) {
      const Seg seg = g.segment();
      for (const bool cutInside : {true, false}) {
        doc->Add_Line(seg.s.x, seg.s.y, seg.e.x, seg.e.y, 1, 7, false, false);
        trimLine(*doc, 2, shape, object, cutInside);
        std::vector<Seg> kept;
        for (std::int64_t i = 2; i <= doc->Dim_Liste; ++i) {
          const Objet_Dessin& line = *doc->Liste_Objet[static_cast<std::size_t>(i)];
          if (!line.Selected) kept.push_back({line.LPoints[0], line.LPoints[1]});
        }
        doc->Liste_Objet.resize(2);
        doc->Dim_Liste = 1;
        ASSERT_TRUE(onSide(kept, shape, cutInside ? Side::Outside : Side::Inside))
            << (cutInside ? "cutting away" : "trimming to") << " the line " << segText(seg);
      }
    }
  }
  EXPECT_EQ(crashLocation(), "");
}

// An outer shape and one or two others, overlapping it, inside it or apart,
// all selected: each filled piece lies inside exactly one of them, its own.
class RandomFillTest : public RandomShapesTest {
 protected:
  template <class Fill>
  void fillEach(unsigned seed, int runs, Fill&& fill) {
    Generator g(seed);
    for (int k = 0; k < runs; ++k) {
      doc = &newDocument();
      std::vector<Shape> shapes;
      const int count = g.whole(1, 3);
      for (int i = 0; i < count; ++i) {
        shapes.push_back(g.shape());
        shapes.back().addTo(*doc);
        select({doc->Dim_Liste});
      }
      const std::int64_t before = doc->Dim_Liste;
      const std::string what = fill(g);
      for (std::int64_t i = before + 1; i <= doc->Dim_Liste; ++i) {
        const auto& t = dynamic_cast<const Objet_Texture&>(*doc->Liste_Objet[static_cast<std::size_t>(i)]);
        for (std::size_t n = 0; n + 1 < t.Tabx.size(); n += 2) {
          const Seg piece{{t.Tabx[n], t.Taby[n]}, {t.Tabx[n + 1], t.Taby[n + 1]}};
          if (std::hypot(piece.e.x - piece.s.x, piece.e.y - piece.s.y) < kPointLength) continue;
          const Point middle{(piece.s.x + piece.e.x) / 2, (piece.s.y + piece.e.y) / 2};
          int inside = 0;
          bool on = false;
          for (const Shape& s : shapes) {
            const Side side = s.side(middle);
            on = on || side == Side::On;
            inside += side == Side::Inside ? 1 : 0;
          }
          if (on) continue;
          std::string all;
          for (const Shape& s : shapes) all += "\n  " + s.text();
          ASSERT_EQ(inside, 1) << what << ": piece " << segText(piece) << " among" << all;
        }
      }
    }
    EXPECT_EQ(crashLocation(), "");
  }
};

TEST_F(RandomFillTest, HatchingKeepsEachPieceInItsShapeAndOutOfTheOthers) {
  fillEach(4700, 500, [&](Generator& g) {
    const double angle = 15 * g.whole(-12, 12);
    const double space = 0.5 * g.whole(4, 12);
    const bool cross = g.whole(0, 1) == 1;
    DoHachure(*doc, angle / 180 * kPi, space, 0, cross);
    std::ostringstream t;
    t << "hatching at " << angle << " every " << space << (cross ? ", crossed" : "");
    return t.str();
  });
}

TEST_F(RandomFillTest, TextureFillKeepsEachPieceInItsShapeAndOutOfTheOthers) {
  fillEach(4701, 500, [&](Generator& g) {
    const int entry = g.whole(0, 9);
    DoTextures(*doc, entry);
    return "texture " + std::to_string(entry);
  });
}

// Pies and rounded rectangles placed and turned off any grid, half the
// rounded rectangles with the narrow corners 1.647 by 26.787, each filled
// alone with every texture in turn and hatched level, upright, at 45
// degrees either way and at other angles: every point of every kept piece
// lies in its shape, up to the crossings' rounding. A crossing rounded off
// the flat box of a level stroke, or off a side one bit off upright, or just
// past an edge's end, would let a piece run on to the tiled or hatched box.
class RandomPieAndRoundedBoxTest : public RandomShapesTest {
 protected:
  struct Run {
    std::mt19937 random;
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
  };

  // Every point of the texture object at index 2 (ends and samples between)
  // lies within the crossings' rounding of the shape, as `outside` measures.
  template <class Outside>
  static ::testing::AssertionResult keptInside(const WDessin& d, Outside&& outside) {
    if (d.Dim_Liste < 2) return ::testing::AssertionSuccess();
    const auto& t = dynamic_cast<const Objet_Texture&>(*d.Liste_Objet[2]);
    for (std::size_t n = 0; n + 1 < t.Tabx.size(); n += 2) {
      const Seg piece{{t.Tabx[n], t.Taby[n]}, {t.Tabx[n + 1], t.Taby[n + 1]}};
      for (int k = 0; k <= 20; ++k) {
        const Point p{piece.s.x + (piece.e.x - piece.s.x) * k / 20, piece.s.y + (piece.e.y - piece.s.y) * k / 20};
        const double off = outside(p);
        if (off > filltest::kSlack)
          return ::testing::AssertionFailure() << "piece " << segText(piece) << " runs " << off << " outside";
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Fills the shape just added as the only object with the run's k-th
  // filling: a texture, or a hatch, in turn. Returns what was done.
  std::string fill(Run& run, int k) {
    select({1});
    if (k % 2 == 0) {
      const int entry = k / 2 % 10;
      DoTextures(*doc, entry);
      return "texture " + std::to_string(entry);
    }
    const double angles[] = {0, 90, 45, -45, run.real(-90, 90)};
    const double angle = angles[k / 2 % 5];
    const double space = run.real(1, 8);
    const bool cross = k % 3 == 0;
    DoHachure(*doc, angle / 180 * kPi, space, 0, cross);
    std::ostringstream t;
    t.precision(17);
    t << "hatching at " << angle << " every " << space << (cross ? ", crossed" : "");
    return t.str();
  }
};

TEST_F(RandomPieAndRoundedBoxTest, PiesKeepEveryFilledPieceInside) {
  Run run{std::mt19937(5601)};
  for (int k = 0; k < 1500; ++k) {
    const filltest::Pie pie{run.real(-100, 200), run.real(-100, 200), run.real(3, 70), run.real(-360, 720),
                            run.real(-400, 400)};
    doc = &newDocument();
    doc->Add_Arc(pie.cx, pie.cy, pie.r, pie.start, pie.sweep, 1, 7, 0, true);
    const std::string what = fill(run, k);
    std::ostringstream shape;
    shape.precision(17);
    shape << "pie (" << pie.cx << ", " << pie.cy << ") r " << pie.r << " from " << pie.start << " over " << pie.sweep;
    ASSERT_TRUE(keptInside(*doc, [&](const Point& p) { return filltest::outside(p, pie); }))
        << what << " of the " << shape.str();
  }
  EXPECT_EQ(crashLocation(), "");
}

TEST_F(RandomPieAndRoundedBoxTest, RoundedRectanglesKeepEveryFilledPieceInside) {
  Run run{std::mt19937(5602)};
  for (int k = 0; k < 1500; ++k) {
    const double x1 = run.real(-100, 200), y1 = run.real(-100, 200);
    const double x2 = x1 + run.real(2, 120), y2 = y1 + run.real(2, 120);
    const bool narrow = k % 4 < 2;
    const bool across = k % 8 < 4;
    const double d1 = narrow ? (across ? 26.787 : 1.647) : run.real(0, 1.5 * (x2 - x1));
    const double d2 = narrow ? (across ? 1.647 : 26.787) : run.real(0, 1.5 * (y2 - y1));
    const filltest::RoundedBox box{x1, y1, x2, y2, d1, d2};
    doc = &newDocument();
    doc->Add_RRect(box.x1, box.y1, box.x2, box.y2, box.d1, box.d2, 1, 7, 0, false);
    const std::string what = fill(run, k);
    std::ostringstream shape;
    shape.precision(17);
    shape << "rounded rectangle " << box.x1 << " " << box.y1 << " " << box.x2 << " " << box.y2 << " corners " << box.d1
          << " by " << box.d2;
    ASSERT_TRUE(keptInside(*doc, [&](const Point& p) { return filltest::outside(p, box); }))
        << what << " of the " << shape.str();
  }
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
