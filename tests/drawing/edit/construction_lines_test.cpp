// Construction lines perpendicular or tangent to a reference object: the
// line being drawn, its box and its drawing, for each kind of reference.
#include "drawing/edit/construction_lines.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "drawing/document/document_fixture.hpp"
#include "drawing/geometry/ellipse_solvers.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "platform/graphics.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "support/point_assertions.hpp"

namespace {

using testsupport::kRoundingTolerance;
using testsupport::kSolverTolerance;

constexpr double kPi = std::numbers::pi;

double rad(double degrees) { return degrees * kPi / 180; }

// A line being drawn that records what the operations ask of it.
class SpyLine : public Objet_Dessin {
 public:
  struct View {
    std::int64_t xoff, yoff;
    double zoom;
    bool operator==(const View&) const = default;
  };
  std::vector<std::string> calls;
  std::vector<View> views;
  void Dessine(platform::Graphics&, std::int64_t xoff, std::int64_t yoff, double zoom) override {
    calls.push_back("Dessine");
    views.push_back({xoff, yoff, zoom});
  }

 protected:
  void DoMin_Max() override { calls.push_back("Min_Max"); }
};

// The solvers' ellipse as the circle of an arc, or any axis-aligned ellipse.
void perpEllipse(double a, double b, double xc, double yc, Point stored) {
  Perp_Oval().a = a;
  Perp_Oval().b = b;
  Perp_Oval().cc = a * a - b * b;
  Perp_Oval().xc = xc;
  Perp_Oval().yc = yc;
  Perp_Oval().PO_solx = stored.x;
  Perp_Oval().PO_soly = stored.y;
}

void tangEllipse(double a, double b, double xc, double yc, Point stored) {
  Tang_Oval().a = a;
  Tang_Oval().b = b;
  Tang_Oval().xc = xc;
  Tang_Oval().yc = yc;
  Tang_Oval().TO_solx = stored.x;
  Tang_Oval().TO_soly = stored.y;
}

struct ArcSpec {
  double cx, cy, r, start, sweep;
};

class ConstructionLineTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    d = &newDocument();
  }

  // The line being drawn, a hairline from (-1, -1) to (-2, -2) until an
  // operation rewrites it.
  std::int64_t addLine() {
    d->Add_Line(-1, -1, -2, -2, 0, 7, false, false);
    return d->Dim_Liste;
  }
  Objet_Dessin& object(std::int64_t i) { return *d->Liste_Objet[static_cast<std::size_t>(i)]; }

  // Appends a reference object and makes it the reference.
  void reference(const std::function<void(WDessin&)>& add) {
    add(*d);
    d->Ref_Perp = d->Dim_Liste;
  }
  void referenceLine(Point p0, Point p1) {
    reference([&](WDessin& w) { w.Add_Line(p0.x, p0.y, p1.x, p1.y, 1, 7, false, false); });
  }
  void referencePolygon(const std::vector<Point>& vertices) {
    reference([&](WDessin& w) {
      w.Add_Polygon(vertices[0].x, vertices[0].y, 1, 7, 0, false);
      for (std::size_t k = 1; k < vertices.size(); ++k) w.Add_PointToPolygon(vertices[k].x, vertices[k].y);
    });
  }
  void referenceArc(const ArcSpec& a) {
    reference([&](WDessin& w) { w.Add_Arc(a.cx, a.cy, a.r, a.start, a.sweep, 1, 7, 0, false); });
  }
  // A rectangle whose first two points are set as given, in that order.
  void referenceBox(Point c0, Point c1) {
    reference([](WDessin& w) { w.Add_Rect(0, 0, 1, 1, 1, 7, 0, false); });
    object(d->Ref_Perp).LPoints[0] = c0;
    object(d->Ref_Perp).LPoints[1] = c1;
  }

  // The line holds these two points and a box recomputed from them.
  void expectLine(std::int64_t index, Point p0, Point p1, double tolerance) {
    const Objet_Dessin& line = object(index);
    EXPECT_POINT_NEAR(line.LPoints[0], p0, tolerance);
    EXPECT_POINT_NEAR(line.LPoints[1], p1, tolerance);
    EXPECT_EQ(line.Min_x, std::min(line.LPoints[0].x, line.LPoints[1].x));
    EXPECT_EQ(line.Max_x, std::max(line.LPoints[0].x, line.LPoints[1].x));
    EXPECT_EQ(line.Min_y, std::min(line.LPoints[0].y, line.LPoints[1].y));
    EXPECT_EQ(line.Max_y, std::max(line.LPoints[0].y, line.LPoints[1].y));
  }

  WDessin* d = nullptr;
  platform::RecordingGraphics g;
};

}  // namespace

TEST_F(ConstructionLineTest, PerpendicularToALineRunsFromTheFootOnItsCarrierToThePointer) {
  struct Case {
    Point p0, p1, pointer, foot;
  };
  const Case cases[] = {
      {{0, 0}, {10, 10}, {10, 0}, {5, 5}},
      {{10, 10}, {0, 0}, {10, 0}, {5, 5}},
      {{0, 0}, {2, 1}, {0, 10}, {4, 2}},   // beyond the end: not clamped
      {{0, 0}, {10, 10}, {4, 4}, {4, 4}},  // on the line: zero length
      {{3, 0}, {3, 8}, {10, 5}, {3, 5}},   // vertical
      {{0, 4}, {9, 4}, {2, 7}, {2, 4}},    // horizontal
      {{3, 3}, {3, 3}, {7, 9}, {3, 9}},    // zero length: taken as vertical
      // upright but for rounding, as the rotate command leaves a line: the
      // foot at the pointer's height, not 31 units off through a slope of 6e15
      {{71.035343478033283, -107.774}, {71.035343478033298, -22.842}, {106.96, -95.95}, {71.03534347803329, -95.95}},
      // level but for rounding
      {{-107.774, 71.035343478033283}, {-22.842, 71.035343478033298}, {-95.95, 106.96}, {-95.95, 71.03534347803329}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testsupport::pointText(c.p0) + "-" + testsupport::pointText(c.p1) + " pointer " +
                 testsupport::pointText(c.pointer));
    referenceLine(c.p0, c.p1);
    const std::int64_t line = addLine();
    Ligne_Perpendiculaire(*d, line, c.pointer.x, c.pointer.y, g);
    expectLine(line, c.foot, c.pointer, kRoundingTolerance);
  }
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(ConstructionLineTest, PerpendicularToAPolygonEdgeMovesToTheNearerEndBeyondIt) {
  struct Case {
    std::vector<Point> vertices;
    std::int64_t edge;
    Point pointer, p0, p1;
  };
  const std::vector<Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  const std::vector<Point> turned{{71.035343478033283, -107.774}, {71.035343478033298, -22.842}, {0, -50}};
  const Case cases[] = {
      // edge 2, vertical from (10, 0) to (10, 10)
      {square, 2, {15, 4}, {10, 4}, {15, 4}},
      {square, 2, {15, 12}, {10, 10}, {15, 10}},
      {square, 2, {15, -2}, {10, 0}, {15, 0}},
      // edge 1, horizontal from (0, 0) to (10, 0)
      {square, 1, {4, -5}, {4, 0}, {4, -5}},
      {square, 1, {15, 5}, {10, 0}, {10, 5}},
      {square, 1, {-4, 5}, {0, 0}, {0, 5}},
      {square, 1, {10, 5}, {10, 0}, {10, 5}},  // the foot is the end itself
      {square, 1, {4, 0}, {4, 0}, {4, 0}},     // pointer on the edge
      // a slanted edge from (0, 0) to (10, 10), then the same one reversed
      {{{0, 0}, {10, 10}, {10, 0}}, 1, {10, 0}, {5, 5}, {10, 0}},
      {{{0, 0}, {10, 10}, {10, 0}}, 1, {14, 12}, {10, 10}, {11, 9}},
      {{{0, 0}, {10, 10}, {10, 0}}, 1, {14, 10}, {10, 10}, {12, 8}},
      {{{0, 0}, {10, 10}, {10, 0}}, 1, {-2, -6}, {0, 0}, {2, -2}},
      {{{10, 0}, {10, 10}, {0, 0}}, 2, {14, 12}, {10, 10}, {11, 9}},
      // a repeated vertex: always the horizontal line to it
      {{{0, 0}, {3, 4}, {3, 4}}, 2, {7, 9}, {3, 4}, {7, 4}},
      // an edge upright but for rounding, as the rotate command leaves one:
      // the foot at the pointer's height on it, or its nearer end beyond it
      {turned, 1, {106.96, -95.95}, {71.03534347803329, -95.95}, {106.96, -95.95}},
      {turned, 1, {106.96, 0}, {71.035343478033298, -22.842}, {106.96, -22.842}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("edge " + std::to_string(c.edge) + " pointer " + testsupport::pointText(c.pointer));
    referencePolygon(c.vertices);
    d->Ref_Perp_Poly = c.edge;
    const std::int64_t line = addLine();
    Ligne_Perpendiculaire(*d, line, c.pointer.x, c.pointer.y, g);
    expectLine(line, c.p0, c.p1, kRoundingTolerance);
  }
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(ConstructionLineTest, PerpendicularToAnEllipseStartsFromTheSolversStoredPoint) {
  struct Case {
    double a, b, xc, yc;
    Point stored, pointer, foot;
  };
  const Case cases[] = {
      {100, 50, 0, 0, {90, 20}, {200, 0}, {100, 0}},
      {100, 50, 0, 0, {-90, 20}, {200, 0}, {-100, 0}},  // the other normal through the pointer
      {100, 50, 0, 0, {50, 45}, {60, 40}, {60, 40}},    // pointer on the ellipse
      {100, 50, 0, 0, {100, 0}, {200, 0}, {100, 0}},    // singular first step: stored point kept
      {50, 50, 100, 100, {120, 60}, {100, 20}, {100, 50}},
      {50, 50, 100, 100, {140, 130}, {200, 100}, {140, 130}},  // singular: kept though off the circle
      {0, 0, 0, 0, {0, 0}, {30, 40}, {0, 0}},                  // ellipse never set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pointer " + testsupport::pointText(c.pointer) + " stored " + testsupport::pointText(c.stored));
    perpEllipse(c.a, c.b, c.xc, c.yc, c.stored);
    reference([](WDessin& w) { w.Add_Oval(-1, -1, 1, 1, 1, 7, 0, false); });
    const std::int64_t line = addLine();
    Ligne_Perpendiculaire(*d, line, c.pointer.x, c.pointer.y, g);
    expectLine(line, c.foot, c.pointer, kSolverTolerance);
    EXPECT_POINT_NEAR((Point{Perp_Oval().PO_solx, Perp_Oval().PO_soly}), c.foot, kSolverTolerance);
  }
  EXPECT_EQ(hb->beeps, 0);
}

TEST_F(ConstructionLineTest, PerpendicularToAnArcLiesOnTheRadiusThroughTheNearerEndOutsideTheSweep) {
  struct Case {
    ArcSpec arc;
    Point stored, pointer, p0, p1;
  };
  const double s10 = std::sin(rad(10)), c10 = std::cos(rad(10));
  const Case cases[] = {
      // the foot (0, 10) at the end of the sweep counts as within
      {{0, 0, 10, 0, 90}, {0, 5}, {0, 20}, {0, 10}, {0, 20}},
      // foot (-10, 0): the far end is nearer to it
      {{0, 0, 10, 0, 90}, {-9, 1}, {-20, 0}, {0, 10}, {0, 20}},
      // foot (4.472, -8.944): the start end is nearer; the pointer turned onto its radius
      {{0, 0, 10, 0, 90}, {4, -8}, {10, -20}, {10, 0}, {std::sqrt(500.0), 0}},
      // negative sweep from 90 to 0, foot at 45
      {{0, 0, 10, 90, -90}, {7, 7}, {20, 20}, {std::sqrt(50.0), std::sqrt(50.0)}, {20, 20}},
      // an arc across the direction 0, from 300 to 420, foot at 10
      {{0, 0, 10, 300, 120}, {9, 2}, {20 * c10, 20 * s10}, {10 * c10, 10 * s10}, {20 * c10, 20 * s10}},
      // pointer at the centre: no step, the stored foot (-10, 0) stands; line to the centre
      {{0, 0, 10, 0, 90}, {-10, 0}, {0, 0}, {0, 10}, {0, 0}},
      // centre away from the origin
      {{50, 20, 10, 0, 90}, {55, 12}, {60, 0}, {60, 20}, {50 + std::sqrt(500.0), 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("start " + std::to_string(c.arc.start) + " sweep " + std::to_string(c.arc.sweep) + " pointer " +
                 testsupport::pointText(c.pointer));
    perpEllipse(c.arc.r, c.arc.r, c.arc.cx, c.arc.cy, c.stored);
    referenceArc(c.arc);
    const std::int64_t line = addLine();
    Ligne_Perpendiculaire(*d, line, c.pointer.x, c.pointer.y, g);
    expectLine(line, c.p0, c.p1, kSolverTolerance);
  }
  EXPECT_EQ(hb->beeps, 0);
}

TEST_F(ConstructionLineTest, PerpendicularToAnArcKeepsTheFootNotTheEndForTheNextCall) {
  perpEllipse(10, 10, 0, 0, {4, -8});
  referenceArc({0, 0, 10, 0, 90});
  const std::int64_t line = addLine();
  Ligne_Perpendiculaire(*d, line, 10, -20, g);
  expectLine(line, {10, 0}, {std::sqrt(500.0), 0}, kSolverTolerance);
  EXPECT_POINT_NEAR((Point{Perp_Oval().PO_solx, Perp_Oval().PO_soly}), (Point{std::sqrt(20.0), -std::sqrt(80.0)}),
                    kSolverTolerance);
}

TEST_F(ConstructionLineTest, TangentRunsFromTheContactPointOrAlongTheTangentAtTheNearerArcEnd) {
  struct Case {
    std::optional<ArcSpec> arc;  // none: an ellipse reference
    double a, b;                 // the solver's ellipse, centred on the arc's centre or the origin
    Point stored, pointer, p0, p1;
    int beeps;
  };
  const double r2 = std::sqrt(50.0);
  const auto onCircle = [](double degrees) { return Point{10 * std::cos(rad(degrees)), 10 * std::sin(rad(degrees))}; };
  const auto towards = [](double degrees) { return Point{10 / std::cos(rad(degrees)), 0}; };
  const Case cases[] = {
      // an ellipse: contact (50, 43.30) of the tangent from (200, 0)
      {std::nullopt, 100, 50, {40, 40}, {200, 0}, {50, std::sqrt(1875.0)}, {200, 0}, 0},
      // pointer inside the ellipse: no contact, the solver gives up with a beep
      {std::nullopt, 100, 50, {0, 50}, {10, 10}, {0, 50}, {10, 10}, 1},
      // pointer straight below the centre: singular step, no beep
      {std::nullopt, 100, 50, {30, 40}, {0, 80}, {30, 40}, {0, 80}, 0},
      // arc 0 to 90, contact at 45 within the sweep
      {ArcSpec{0, 0, 10, 0, 90}, 10, 10, {7, 7}, {std::sqrt(200.0), 0}, {r2, r2}, {std::sqrt(200.0), 0}, 0},
      // contact (-4.114, -9.114) outside: the start end (10, 0) is nearer to the pointer
      {ArcSpec{0, 0, 10, 0, 90}, 10, 10, {-5, -8}, {20, -20}, {10, 0}, {10, -20}, 0},
      // contact (5, -8.660) outside: tangent at the start end (7.071, 7.071)
      {ArcSpec{0, 0, 10, 45, 90}, 10, 10, {5, -8}, {20, 0}, {r2, r2}, {20 - (10 - r2), -(10 - r2)}, 0},
      // from 30 back to -30, contact at 350
      {ArcSpec{0, 0, 10, 30, -60}, 10, 10, onCircle(-9), towards(10), onCircle(-10), towards(10), 0},
      // from 300 to 420, across the direction 0, contact at 20
      {ArcSpec{0, 0, 10, 300, 120}, 10, 10, onCircle(19), towards(20), onCircle(20), towards(20), 0},
      // about (71.035, -50.3), from 90 over 30: the start radius upright but
      // for rounding, its end's x some ulps off the centre's. The contacts
      // from (1355, -346.6), at -54.5 and 28.5 degrees, lie outside the
      // sweep: the tangent at the start end (71.035, 937.354) runs as far as
      // the pointer's height on the radius lies from it, to (1355, 937.354);
      // a slope of some 1e16 put that height units off
      {ArcSpec{71.035343478033283, -50.3, 987.654, 90, 30},
       987.654,
       987.654,
       {940, 420},
       {1355, -346.6},
       {71.035343478033283, 937.354},
       {1355, 937.354},
       0},
  };
  int beeps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("pointer " + testsupport::pointText(c.pointer) + " stored " + testsupport::pointText(c.stored));
    tangEllipse(c.a, c.b, c.arc ? c.arc->cx : 0, c.arc ? c.arc->cy : 0, c.stored);
    if (c.arc)
      referenceArc(*c.arc);
    else
      reference([](WDessin& w) { w.Add_Oval(-100, -50, 100, 50, 1, 7, 0, false); });
    const std::int64_t line = addLine();
    Ligne_Tangente(*d, line, c.pointer.x, c.pointer.y, g);
    expectLine(line, c.p0, c.p1, kSolverTolerance);
    beeps += c.beeps;
    EXPECT_EQ(hb->beeps, beeps);
  }
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(ConstructionLineTest, PerpendicularToABoxDropsOnItsNearerSide) {
  struct Case {
    Point c0, c1, pointer;
    std::optional<Point> foot;  // none: the line keeps its points
  };
  const Point b0{0, 0}, b1{10, 6};
  const Case cases[] = {
      // inside
      {b0, b1, {2, 3}, Point{0, 3}},
      {b0, b1, {8, 3}, Point{10, 3}},
      {b0, b1, {5, 1}, Point{5, 0}},
      {b0, b1, {5, 5}, Point{5, 6}},
      {b0, b1, {3, 3}, Point{3, 6}},             // left, top and bottom as near: the bottom
      {{0, 0}, {4, 20}, {2, 10}, Point{4, 10}},  // left and right as near: the right
      // in the row or the column only
      {b0, b1, {-4, 3}, Point{0, 3}},
      {b0, b1, {14, 3}, Point{10, 3}},
      {b0, b1, {4, -3}, Point{4, 0}},
      {b0, b1, {4, 9}, Point{4, 6}},
      {b0, b1, {0, -3}, Point{0, 0}},
      // on the outline
      {b0, b1, {4, 0}, Point{4, 0}},
      {b0, b1, {0, 0}, Point{0, 0}},
      // corner regions
      {b0, b1, {-2, -2}, std::nullopt},
      {b0, b1, {12, 9}, std::nullopt},
      // degenerate and unordered boxes
      {{5, 5}, {5, 5}, {5, 8}, Point{5, 5}},
      {{0, 4}, {10, 4}, {3, 1}, Point{3, 4}},
      {{0, 6}, {10, 0}, {4, 3}, Point{4, 0}},  // never in the row
      {{10, 0}, {0, 6}, {4, 3}, Point{0, 3}},  // never in the column
      {{10, 6}, {0, 0}, {4, 3}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testsupport::pointText(c.c0) + "-" + testsupport::pointText(c.c1) + " pointer " +
                 testsupport::pointText(c.pointer));
    referenceBox(c.c0, c.c1);
    const std::int64_t line = addLine();
    Ligne_Perpendiculaire(*d, line, c.pointer.x, c.pointer.y, g);
    if (c.foot)
      expectLine(line, *c.foot, c.pointer, 0);
    else
      expectLine(line, {-1, -1}, {-2, -2}, 0);
  }
}

TEST_F(ConstructionLineTest, EveryOtherKindOfReferenceIsTakenAsTheBoxOfItsFirstTwoPoints) {
  const std::function<void(WDessin&)> kinds[] = {
      [](WDessin& w) { w.Add_RRect(0, 0, 1, 1, 1, 1, 1, 7, 0, false); },
      [](WDessin& w) { w.Add_String("a", 0, 0, 12, 0, false, false, false, 7, 0, "Geneva", false, 0); },
      [](WDessin& w) { w.Add_Spline(0, 0, 1, 1, 1, 7, 0, false); },
      [](WDessin& w) { w.Add_Pict(platform::newPicture(4, 4), 0, 0, 1, 1, "x"); },
      [](WDessin& w) {
        w.Liste_Objet.push_back(std::make_unique<Objet_Texture>());
        w.Dim_Liste = w.Dim_Liste + 1;
      },
  };
  for (const auto& add : kinds) {
    reference(add);
    SCOPED_TRACE(d->Return_Type_Objet(object(d->Ref_Perp)));
    object(d->Ref_Perp).LPoints[0] = {0, 0};
    object(d->Ref_Perp).LPoints[1] = {10, 6};
    const std::int64_t line = addLine();
    Ligne_Perpendiculaire(*d, line, 2, 3, g);
    expectLine(line, {0, 3}, {2, 3}, 0);
  }
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(ConstructionLineTest, EveryOutcomeRefreshesTheBoxThenDrawsOnceAtTheDocumentsView) {
  struct Case {
    std::string name;
    std::function<void()> setUp;
    Point pointer;
    bool tangent;
  };
  const Case cases[] = {
      {"line",
       [&] {
         referenceLine({0, 0}, {10, 10});
       },
       {10, 0},
       false},
      {"box corner region",
       [&] {
         referenceBox({0, 0}, {10, 6});
       },
       {-2, -2},
       false},
      {"arc foot within the sweep",
       [&] {
         perpEllipse(10, 10, 0, 0, {7, 7});
         referenceArc({0, 0, 10, 0, 90});
       },
       {20, 20},
       false},
      {"arc contact within the sweep",
       [&] {
         tangEllipse(10, 10, 0, 0, {7, 7});
         referenceArc({0, 0, 10, 0, 90});
       },
       {std::sqrt(200.0), 0},
       true},
      {"arc contact outside the sweep",
       [&] {
         tangEllipse(10, 10, 0, 0, {-5, -8});
         referenceArc({0, 0, 10, 0, 90});
       },
       {20, -20},
       true},
  };
  d->deltax = 10;
  d->deltay = -5;
  d->Coef_Zoom = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    auto spy = std::make_unique<SpyLine>();
    SpyLine& line = *spy;
    d->Liste_Objet.push_back(std::move(spy));
    d->Dim_Liste = d->Dim_Liste + 1;
    if (c.tangent)
      Ligne_Tangente(*d, d->Dim_Liste, c.pointer.x, c.pointer.y, g);
    else
      Ligne_Perpendiculaire(*d, d->Dim_Liste, c.pointer.x, c.pointer.y, g);
    EXPECT_EQ(line.calls, (std::vector<std::string>{"Min_Max", "Dessine"}));
    EXPECT_EQ(line.views, (std::vector<SpyLine::View>{{10, -5, 2}}));
  }
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(ConstructionLineTest, ARealLineIsDrawnAtItsNewPlace) {
  referenceLine({0, 0}, {10, 10});
  const std::int64_t line = addLine();
  d->deltax = 10;
  d->deltay = 5;
  d->Coef_Zoom = 2;
  Ligne_Perpendiculaire(*d, line, 10, 0, g);
  const auto lines = g.opsOf("line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args, (std::vector<double>{30, 20, 40, 10}));
}

TEST_F(ConstructionLineTest, RuntimeErrorsGoToTheCrashHandlerAndLeaveTheLineUndrawn) {
  struct Case {
    std::string name;
    std::function<void(std::int64_t line)> run;
    std::string kind, location;
  };
  const Case cases[] = {
      {"empty place as the reference",
       [&](std::int64_t line) {
         d->Liste_Objet.push_back(nullptr);
         d->Dim_Liste = d->Dim_Liste + 1;
         d->Ref_Perp = d->Dim_Liste;
         Ligne_Perpendiculaire(*d, line, 2, 3, g);
       },
       "NilObjectException", "WDessin:Ligne_Perpendiculaire"},
      {"reference one past the list",
       [&](std::int64_t line) {
         d->Ref_Perp = d->Dim_Liste + 1;
         Ligne_Perpendiculaire(*d, line, 2, 3, g);
       },
       "OutOfBoundsException", "WDessin:Ligne_Perpendiculaire"},
      {"edge number 0",
       [&](std::int64_t line) {
         referencePolygon({{0, 0}, {10, 0}});
         d->Ref_Perp_Poly = 0;
         Ligne_Perpendiculaire(*d, line, 2, 3, g);
       },
       "OutOfBoundsException", "WDessin:Ligne_Perpendiculaire"},
      {"edge number one past the last vertex",
       [&](std::int64_t line) {
         referencePolygon({{0, 0}, {10, 0}});
         d->Ref_Perp_Poly = 2;
         Ligne_Perpendiculaire(*d, line, 2, 3, g);
       },
       "OutOfBoundsException", "WDessin:Ligne_Perpendiculaire"},
      {"tangent, reference outside the list",
       [&](std::int64_t line) {
         d->Ref_Perp = -1;
         Ligne_Tangente(*d, line, 2, 3, g);
       },
       "OutOfBoundsException", "WDessin:Ligne_Tangente"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t boxes = hb->messageBoxes.size();
    const std::int64_t line = addLine();
    g.ops.clear();
    c.run(line);
    ASSERT_EQ(hb->messageBoxes.size(), boxes + 1);
    EXPECT_NE(hb->messageBoxes.back().message.find("'" + c.kind + "'"), std::string::npos);
    EXPECT_EQ(crashLocation(), c.location);
    EXPECT_TRUE(g.ops.empty());
    if (c.name.starts_with("tangent")) {
      // The points were written before the reference was reached.
      EXPECT_EQ(object(line).LPoints, (std::vector<Point>{{0, 0}, {2, 3}}));
    } else {
      EXPECT_EQ(object(line).LPoints, (std::vector<Point>{{-1, -1}, {-2, -2}}));
    }
  }
}
