// Clipping the segment buffer against a rectangle, an ellipse and a pie, and
// the choice of the shape from the selection.
#include "drawing/edit/segment_clipping.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/edit/texture_fill.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/wd_module1.hpp"
#include "edit_fixture.hpp"
#include "inside_length.hpp"
#include "platform/numbers.hpp"
#include "support/point_assertions.hpp"

namespace {

using insidelength::insideLength;
using insidelength::keptLength;
using testsupport::kCrossingTolerance;

// The two ways the callers clip: cutting holes (the outside parts stay) and
// keeping only the inside parts.
struct Mode {
  bool removeInside;
  bool removeOutside;
};
constexpr Mode kHoles{true, false};
constexpr Mode kKeepInside{false, true};
constexpr Mode kRemoveBoth{true, true};
constexpr Mode kRemoveNone{false, false};

using Cutter = void (*)(WDessin&, const Objet_Dessin&, bool, bool, double);

struct ClipCase {
  const char* name;
  Mode mode;
  std::vector<Seg> before;
  std::vector<Seg> after;
};

class ClippingTest : public EditTest {
 protected:
  void expectCases(Cutter cutter, const Objet_Dessin& shape, const std::vector<ClipCase>& cases) {
    for (const ClipCase& c : cases) {
      SCOPED_TRACE(c.name);
      setBuffer(c.before);
      cutter(*doc, shape, c.mode.removeInside, c.mode.removeOutside, 3);
      EXPECT_TRUE(bufferIs(c.after, kCrossingTolerance));
    }
    EXPECT_EQ(crashLocation(), "");
  }
};

// The line y = x - 50 and the pie of radius 100 about the origin from 0 to
// 270 degrees: two curve crossings, the start radius and the end radius.
const double kRoot = std::sqrt(4375.0);
const Point P0{25 + kRoot, -25 + kRoot};  // (91.14, 41.14)
const Point P1{25 - kRoot, -25 - kRoot};  // (-41.14, -91.14)
const Point P2{50, 0};
const Point P3{0, -50};
const double kChord = 50 * std::sqrt(3.0);  // 86.60: y = 50 on the circle of radius 100

TEST_F(ClippingTest, Rectangle) {
  const Objet_Dessin& rect = addRect(0, 0, 100, 50);
  const std::vector<ClipCase> cases = {
      {"holes: split, the start's piece appended reversed",
       kHoles,
       {{{-50, 25}, {150, 25}}},
       {{{100, 25}, {150, 25}}, {{0, 25}, {-50, 25}}}},
      {"inside: the chord", kKeepInside, {{{-50, 25}, {150, 25}}}, {{{100, 25}, {0, 25}}}},
      {"holes: inside start moved", kHoles, {{{50, 25}, {150, 25}}}, {{{100, 25}, {150, 25}}}},
      {"inside: outside end moved", kKeepInside, {{{50, 25}, {150, 25}}}, {{{50, 25}, {100, 25}}}},
      {"holes: vertical", kHoles, {{{50, -20}, {50, 80}}}, {{{50, 50}, {50, 80}}, {{50, 0}, {50, -20}}}},
      {"holes: wholly inside", kHoles, {{{10, 10}, {90, 40}}}, {}},
      {"inside: wholly inside", kKeepInside, {{{10, 10}, {90, 40}}}, {{{10, 10}, {90, 40}}}},
      {"line missing, holes", kHoles, {{{-50, 60}, {150, 60}}}, {{{-50, 60}, {150, 60}}}},
      {"line missing, removeOutside", kRemoveBoth, {{{-50, 60}, {150, 60}}}, {}},
      {"line missing, inside", kKeepInside, {{{-50, 60}, {150, 60}}}, {}},
      {"crossings beyond the segment, inside without removeOutside", kRemoveNone, {{{120, 25}, {150, 25}}}, {}},
      {"crossings beyond the segment, holes", kHoles, {{{120, 25}, {150, 25}}}, {{{120, 25}, {150, 25}}}},
      {"holes: touching a corner", kHoles, {{{150, 0}, {90, 60}}}, {{{100, 50}, {90, 60}}, {{100, 50}, {150, 0}}}},
      {"inside: touching a corner", kKeepInside, {{{150, 0}, {90, 60}}}, {{{100, 50}, {100, 50}}}},
      // The line enters at the corner (0, 50) and leaves at (50, 0): the
      // corner's second report must not hide the way out.
      {"holes: through a corner", kHoles, {{{-20, 70}, {70, -20}}}, {{{50, 0}, {70, -20}}, {{0, 50}, {-20, 70}}}},
      {"inside: through a corner", kKeepInside, {{{-20, 70}, {70, -20}}}, {{{50, 0}, {0, 50}}}},
      {"holes: untouched segments keep their order",
       kHoles,
       {{{-50, 60}, {150, 60}}, {{10, 10}, {90, 40}}, {{-50, -10}, {150, -10}}},
       {{{-50, 60}, {150, 60}}, {{-50, -10}, {150, -10}}}},
      {"holes: pieces appended from the last segment to the first",
       kHoles,
       {{{-50, 10}, {150, 10}}, {{-50, 30}, {150, 30}}},
       {{{100, 10}, {150, 10}}, {{100, 30}, {150, 30}}, {{0, 30}, {-50, 30}}, {{0, 10}, {-50, 10}}}},
      // Along a side but for rounding, an end an ulp outside the box, and on
      // past the corner: the stretch along the side is on the outline, so
      // inside; what runs on past the corner is outside.
      {"inside: along the left side past its corner",
       kKeepInside,
       {{{0, 80}, {-1e-15, 10}}},
       {{{0, 50}, {-1e-15, 10}}}},
      {"holes: along the left side past its corner", kHoles, {{{0, 80}, {-1e-15, 10}}}, {{{0, 80}, {0, 50}}}},
      {"inside: along the top past its corner", kKeepInside, {{{130, 0}, {10, -1e-15}}}, {{{100, 0}, {10, -1e-15}}}},
      {"holes: along the top past its corner", kHoles, {{{130, 0}, {10, -1e-15}}}, {{{130, 0}, {100, 0}}}},
      // Ending on a side up to rounding: nothing of it inside but that end.
      {"inside: to the left side an ulp outside it",
       kKeepInside,
       {{{-50, 25}, {-1e-15, 25}}},
       {{{-1e-15, 25}, {-1e-15, 25}}}},
      {"holes: to the left side an ulp outside it", kHoles, {{{-50, 25}, {-1e-15, 25}}}, {{{-50, 25}, {-1e-15, 25}}}},
      {"empty buffer", kHoles, {}, {}},
  };
  expectCases(CutTextureWithRect, rect, cases);

  // A rounded rectangle is clipped as its box, whatever its rounding.
  doc->Add_RRect(0, 0, 100, 50, 40, 30, 1, 7, 0, false);
  expectCases(CutTextureWithRect, lastObject(), cases);
}

// An end lying on the box is found first among the crossings when it is on
// the left side (or, on an upright line, the top): the end must still go to
// the other crossing. Hole (0, 40)-(30, 60) and the same box at x = 1.
TEST_F(ClippingTest, AnEndOnTheBoxMovesToTheOtherCrossing) {
  const std::vector<ClipCase> onTheLeftSide = {
      {"start on the left side", kHoles, {{{0, 50}, {100, 50}}}, {{{30, 50}, {100, 50}}}},
      {"end on the left side", kHoles, {{{100, 50}, {0, 50}}}, {{{100, 50}, {30, 50}}}},
      {"corner start", kHoles, {{{0, 40}, {100, 40}}}, {{{30, 40}, {100, 40}}}},
      {"start on the right side", kHoles, {{{30, 50}, {100, 50}}}, {{{30, 50}, {100, 50}}}},
      {"start on the top", kHoles, {{{15, 40}, {15, 100}}}, {{{15, 60}, {15, 100}}}},
      {"end on the bottom", kHoles, {{{15, 0}, {15, 60}}}, {{{15, 0}, {15, 40}}}},
      {"inside: start on the left side", kKeepInside, {{{0, 50}, {100, 50}}}, {{{30, 50}, {0, 50}}}},
  };
  expectCases(CutTextureWithRect, addRect(0, 40, 30, 60), onTheLeftSide);
  doc->Add_RRect(0, 40, 30, 60, 10, 10, 1, 7, 0, false);
  expectCases(CutTextureWithRect, lastObject(), onTheLeftSide);
  // A box clear of the start cuts the same stretch out of the line.
  expectCases(
      CutTextureWithRect, addRect(1, 40, 31, 60),
      {{"box clear of the start", kHoles, {{{0, 50}, {100, 50}}}, {{{31, 50}, {100, 50}}, {{1, 50}, {0, 50}}}}});
}

TEST_F(ClippingTest, Ellipse) {
  const Objet_Dessin& oval = addOval(0, 0, 100, 50);
  const double x30 = 50 + std::sqrt(2400.0);  // y = 30 on the ellipse: 98.99 and 1.01
  const std::vector<ClipCase> cases = {
      {"holes: split", kHoles, {{{-50, 25}, {150, 25}}}, {{{100, 25}, {150, 25}}, {{0, 25}, {-50, 25}}}},
      {"inside: the chord", kKeepInside, {{{-50, 25}, {150, 25}}}, {{{0, 25}, {100, 25}}}},
      {"inside: the chord runs left to right", kKeepInside, {{{150, 25}, {-50, 25}}}, {{{0, 25}, {100, 25}}}},
      {"holes: inside start moved", kHoles, {{{50, 25}, {150, 25}}}, {{{100, 25}, {150, 25}}}},
      {"inside: outside end moved", kKeepInside, {{{50, 25}, {150, 25}}}, {{{50, 25}, {100, 25}}}},
      {"holes: vertical", kHoles, {{{50, -20}, {50, 80}}}, {{{50, 50}, {50, 80}}, {{50, 0}, {50, -20}}}},
      {"holes: wholly inside", kHoles, {{{40, 20}, {60, 30}}}, {}},
      {"inside: wholly inside", kKeepInside, {{{40, 20}, {60, 30}}}, {{{40, 20}, {60, 30}}}},
      {"missing and tangent lines, holes",
       kHoles,
       {{{-50, 60}, {150, 60}}, {{-50, 0}, {150, 0}}},
       {{{-50, 60}, {150, 60}}, {{-50, 0}, {150, 0}}}},
      {"missing and tangent lines, removeOutside", kRemoveBoth, {{{-50, 60}, {150, 60}}, {{-50, 0}, {150, 0}}}, {}},
      {"crossings beyond the segment, inside without removeOutside", kRemoveNone, {{{120, 25}, {150, 25}}}, {}},
      {"crossings beyond the segment, holes", kHoles, {{{120, 25}, {150, 25}}}, {{{120, 25}, {150, 25}}}},
      {"holes: start on the ellipse", kHoles, {{{100, 25}, {150, 25}}}, {{{100, 25}, {150, 25}}}},
      {"inside: start on the ellipse", kKeepInside, {{{100, 25}, {150, 25}}}, {{{100, 25}, {100, 25}}}},
      {"holes: pieces appended from the last segment to the first",
       kHoles,
       {{{-50, 10}, {150, 10}}, {{-50, 30}, {150, 30}}},
       {{{90, 10}, {150, 10}}, {{x30, 30}, {150, 30}}, {{100 - x30, 30}, {-50, 30}}, {{10, 10}, {-50, 10}}}},
      {"empty buffer", kHoles, {}, {}},
  };
  expectCases(CutTextureWithOval, oval, cases);
}

TEST_F(ClippingTest, FlatEllipseCutsNothing) {
  const Objet_Dessin& flat = addOval(0, 25, 100, 25);
  expectCases(CutTextureWithOval, flat,
              {{"holes", kHoles, {{{-50, 25}, {150, 25}}}, {{{-50, 25}, {150, 25}}}},
               {"inside", kKeepInside, {{{-50, 25}, {150, 25}}, {{50, -20}, {50, 80}}}, {}}});
}

TEST_F(ClippingTest, PieRemovingInside) {
  const Objet_Dessin& w = addArc(0, 0, 100, 0, 270);
  expectCases(
      CutTextureWithArc, w,
      {
          {"line missing, holes", kHoles, {{{-50, 150}, {150, 150}}}, {{{-50, 150}, {150, 150}}}},
          {"line missing, removeOutside", kRemoveBoth, {{{-50, 150}, {150, 150}}}, {}},
          {"four crossings: three pieces",
           kHoles,
           {{{-60, -110}, {110, 60}}},
           {{P0, {110, 60}}, {P1, {-60, -110}}, {P2, P3}}},
          {"both ends inside across the wedge: the wedge stretch stays", kHoles, {{{-20, -70}, {70, 20}}}, {{P3, P2}}},
          {"end in the wedge", kHoles, {{{110, 60}, {25, -25}}}, {{P2, {25, -25}}, {P0, {110, 60}}}},
          {"end inside", kHoles, {{{-60, -110}, {70, 20}}}, {{{-60, -110}, P1}, {P2, P3}}},
          {"crossings beyond the segment stay whole even with removeOutside",
           kRemoveBoth,
           {{{150, 100}, {200, 150}}},
           {{{150, 100}, {200, 150}}}},
          {"pieces appended from the last segment to the first",
           kHoles,
           {{{-60, -110}, {110, 60}}, {{-150, 50}, {150, 50}}},
           {{P0, {110, 60}}, {{kChord, 50}, {150, 50}}, {{-kChord, 50}, {-150, 50}}, {P1, {-60, -110}}, {P2, P3}}},
      });
  // The crossing list is left with the crossings of segment 0, visited last.
  ASSERT_EQ(doc->Pts_Sol.size(), 4u);
  EXPECT_POINT_NEAR(doc->Pts_Sol[0], P0, kCrossingTolerance);
  EXPECT_POINT_NEAR(doc->Pts_Sol[3], P3, kCrossingTolerance);

  const Objet_Dessin& quarter = addArc(0, 0, 100, 0, 90);
  expectCases(
      CutTextureWithArc, quarter,
      {
          {"curve and end radius", kHoles, {{{-50, 50}, {150, 50}}}, {{{kChord, 50}, {150, 50}}, {{0, 50}, {-50, 50}}}},
          {"wholly inside", kHoles, {{{20, 20}, {60, 30}}}, {}},
      });
}

TEST_F(ClippingTest, PieKeepingInside) {
  const Objet_Dessin& w = addArc(0, 0, 100, 0, 270);
  const Objet_Dessin& quarter = addArc(0, 0, 100, 0, 90);
  const std::vector<ClipCase> wCases = {
      {"both ends inside across the wedge", kKeepInside, {{{-20, -70}, {70, 20}}}, {{P2, {70, 20}}, {P3, {-20, -70}}}},
      {"end inside, out through the curve across the wedge",
       kKeepInside,
       {{{-60, -110}, {70, 20}}},
       {{P2, {70, 20}}, {P3, P1}}},
      {"both ends outside: the chord split at the wedge",
       kKeepInside,
       {{{-60, -110}, {110, 60}}},
       {{P2, P0}, {P3, P1}}},
      {"end in the wedge", kKeepInside, {{{110, 60}, {25, -25}}}, {{P2, P0}}},
      {"crossings beyond the segment", kKeepInside, {{{150, 100}, {200, 150}}}, {}},
      // The segment only touches the pie where its curve begins: nothing of
      // it is inside.
      {"start at the start of the curve", kKeepInside, {{{100, 0}, {150, 50}}}, {}},
  };
  const std::vector<ClipCase> quarterCases = {
      {"chord", kKeepInside, {{{-50, 50}, {150, 50}}}, {{{0, 50}, {kChord, 50}}}},
      {"chord of the reversed segment", kKeepInside, {{{150, 50}, {-50, 50}}}, {{{0, 50}, {kChord, 50}}}},
      {"start inside", kKeepInside, {{{50, 50}, {150, 50}}}, {{{50, 50}, {kChord, 50}}}},
      {"wholly inside", kKeepInside, {{{20, 20}, {60, 30}}}, {{{20, 20}, {60, 30}}}},
  };
  expectCases(CutTextureWithArc, w, wCases);
  expectCases(CutTextureWithArc, quarter, quarterCases);
  // removeOutside only acts on lines missing the outline.
  for (auto [shape, cases] : {std::pair{&w, wCases}, std::pair{&quarter, quarterCases}}) {
    for (ClipCase& c : cases) c.mode = kRemoveNone;
    expectCases(CutTextureWithArc, *shape, cases);
  }
}

// A segment from the pie's centre meets both radii at its own end: its
// direction says whether it runs inside the sector, up to the curve. The
// quarter pie holds the directions 0 to 90 degrees, the centre among them;
// the pie from 90 degrees does not hold its centre.
// A level segment whose crossing with the circle comes out a few ulps off
// its height, the whole height of its box (a hatch line at 0 degrees, a
// level stroke of a tile): the pie about (96, 9.4) of radius 53 from 188.3
// degrees over 40 still cuts it at the curve, both ways.
TEST_F(ClippingTest, ALevelSegmentIsCutAtTheCurveThoughItsCrossingIsRoundedOffItsHeight) {
  doc->Add_Arc(96, 9.4, 53, 188.3, 40, 1, 7, 0, true);
  const double y = -14.171823661125757;
  const Point curve{96 - std::sqrt(53.0 * 53.0 - (y - 9.4) * (y - 9.4)), y};
  const Point s{43.555133179344622, y};
  const Point e{55.555133179344622, y};
  expectCases(CutTextureWithArc, lastObject(),
              {{"keeping the inside", kKeepInside, {{s, e}}, {{curve, e}}},
               {"cutting a hole", kHoles, {{s, e}}, {{s, curve}}}});
}

TEST_F(ClippingTest, SegmentsFromThePiesCentre) {
  const double d = 100 / std::sqrt(2.0);  // 70.71: the curve at 45 degrees
  expectCases(CutTextureWithArc, addArc(0, 0, 100, 0, 90),
              {
                  {"inside: out through the curve", kKeepInside, {{{0, 0}, {100, 100}}}, {{{0, 0}, {d, d}}}},
                  {"inside: in from beyond the curve", kKeepInside, {{{100, 100}, {0, 0}}}, {{{d, d}, {0, 0}}}},
                  {"inside: wholly within", kKeepInside, {{{0, 0}, {50, 50}}}, {{{0, 0}, {50, 50}}}},
                  {"inside: away from the sector", kKeepInside, {{{0, 0}, {-50, -50}}}, {}},
                  {"holes: out through the curve", kHoles, {{{0, 0}, {100, 100}}}, {{{d, d}, {100, 100}}}},
                  {"holes: in from beyond the curve", kHoles, {{{100, 100}, {0, 0}}}, {{{100, 100}, {d, d}}}},
                  {"holes: wholly within", kHoles, {{{0, 0}, {50, 50}}}, {}},
                  {"holes: away from the sector", kHoles, {{{0, 0}, {-50, -50}}}, {{{0, 0}, {-50, -50}}}},
              });
  expectCases(
      CutTextureWithArc, addArc(0, 0, 100, 90, 90),
      {
          {"inside: centre outside by its direction", kKeepInside, {{{0, 0}, {-100, 100}}}, {{{0, 0}, {-d, d}}}},
          {"holes: centre outside by its direction", kHoles, {{{0, 0}, {-100, 100}}}, {{{-d, d}, {-100, 100}}}},
      });
}

// Segments at negative coordinates whose lines cross the shape only beyond
// their ends: nothing is cut from them.
TEST_F(ClippingTest, NoCrossingBeyondTheEndsAtNegativeCoordinates) {
  const std::vector<Seg> left = {{{-400, -150}, {-350, -150}}};
  const std::vector<ClipCase> cases = {{"holes", kHoles, left, left}, {"inside", kKeepInside, left, {}}};
  expectCases(CutTextureWithOval, addOval(-200, -200, -100, -100), cases);
  expectCases(CutTextureWithArc, addArc(-200, -200, 100, 0, 90), cases);
}

// Contacts where crossings coincide or the line runs along a radius: the
// buffer keeps whole, finite segments, each a part of the one it came from.
TEST_F(ClippingTest, DegenerateArcContactsKeepWholeSegments) {
  const Objet_Dessin& w = addArc(0, 0, 100, 0, 270);
  const Objet_Dessin& quarter = addArc(0, 0, 100, 0, 90);
  const double d = 100 / std::sqrt(2.0);
  const std::vector<Seg> segments = {
      {{-50, 0}, {150, 0}},    // along the start radius
      {{20, 0}, {80, 0}},      // on the start radius
      {{0, -150}, {0, 150}},   // along the end radius of the quarter
      {{-50, -50}, {50, 50}},  // through the centre
      {{-50, 50}, {50, -50}},  // through the centre, across
      {{d, d}, {150, 150}},    // an end on the curve
      {{100, 0}, {150, 50}},   // an end at the start of the curve
      {{0, 100}, {-50, 150}},  // an end at the end of the quarter's curve
  };
  for (const Objet_Dessin* shape : {&w, &quarter}) {
    for (const Mode mode : {kHoles, kKeepInside}) {
      for (const Seg& seg : segments) {
        SCOPED_TRACE(segmentsText({seg}));
        setBuffer({seg});
        CutTextureWithArc(*doc, *shape, mode.removeInside, mode.removeOutside, 3);
        const WDModule1State& m = WDModule1();
        ASSERT_EQ(m.GTabx.size(), m.GTaby.size());
        ASSERT_EQ(m.GTabx.size() % 2, 0u);
        const testsupport::Shape original = testsupport::segment(seg.s.x, seg.s.y, seg.e.x, seg.e.y);
        for (const Seg& piece : bufferSegments()) {
          EXPECT_CROSSINGS_ON_BOTH((std::vector<Point>{piece.s, piece.e}), original, original, kCrossingTolerance);
        }
      }
    }
  }
  EXPECT_EQ(crashLocation(), "");
}

// An independent check of the cutters on random segments: every piece left
// lies wholly on the kept side.
TEST_F(ClippingTest, RandomSegmentsKeepOnlyTheChosenSide) {
  const Objet_Dessin& rect = addRect(20, 30, 140, 90);
  const Objet_Dessin& oval = addOval(20, 30, 140, 90);
  const std::function<bool(const Point&)> insideRect = [](const Point& p) {
    return p.x >= 20 - kCrossingTolerance && p.x <= 140 + kCrossingTolerance && p.y >= 30 - kCrossingTolerance &&
           p.y <= 90 + kCrossingTolerance;
  };
  const std::function<bool(const Point&)> insideOval = [](const Point& p) {
    return std::pow((p.x - 80) / 60, 2) + std::pow((p.y - 60) / 30, 2) <= 1 + kCrossingTolerance;
  };
  const Objet_Dessin& pie = addArc(80, 60, 55, 20, 250);
  const std::function<bool(const Point&)> insidePie = [](const Point& p) {
    double degrees = std::atan2(p.y - 60, p.x - 80) * 180 / std::numbers::pi;
    if (degrees < 0) degrees += 360;
    return std::hypot(p.x - 80, p.y - 60) <= 55 + kCrossingTolerance && degrees >= 20 - kCrossingTolerance &&
           degrees <= 270 + kCrossingTolerance;
  };
  std::mt19937 random(33);
  std::uniform_real_distribution<double> coordinate(-20, 180);
  std::vector<Seg> segments(2000);
  for (Seg& s : segments) s = {{coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)}};
  struct Subject {
    Cutter cutter;
    const Objet_Dessin* shape;
    const std::function<bool(const Point&)>* inside;
  };
  for (const Subject& subject :
       {Subject{CutTextureWithRect, &rect, &insideRect}, Subject{CutTextureWithOval, &oval, &insideOval},
        Subject{CutTextureWithArc, &pie, &insidePie}}) {
    for (const Mode mode : {kHoles, kKeepInside}) {
      setBuffer(segments);
      subject.cutter(*doc, *subject.shape, mode.removeInside, mode.removeOutside, 3);
      for (const Seg& piece : bufferSegments()) {
        // The middle of a piece of length zero is its own end, on the outline.
        const Point middle{(piece.s.x + piece.e.x) / 2, (piece.s.y + piece.e.y) / 2};
        if (std::hypot(piece.e.x - piece.s.x, piece.e.y - piece.s.y) < kCrossingTolerance) continue;
        EXPECT_EQ((*subject.inside)(middle), !mode.removeInside) << segmentsText({piece});
      }
    }
  }
}

TEST_F(ClippingTest, SelectionChoosesTheFirstClosedShape) {
  const std::vector<Seg> segment = {{{-50, 5}, {150, 5}}};
  // y = 5 meets the box at x = 0 and 100, the ellipse at x = 20 and 80.
  const std::vector<Seg> byRect = {{{100, 5}, {150, 5}}, {{0, 5}, {-50, 5}}};
  const std::vector<Seg> byOval = {{{80, 5}, {150, 5}}, {{20, 5}, {-50, 5}}};

  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);                                              // 1
  doc->Add_String("Semelle", 10, 40, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);  // 2
  addRect(0, 0, 100, 50);                                                                       // 3
  addOval(0, 0, 100, 50);                                                                       // 4
  doc->Add_RRect(0, 0, 100, 50, 20, 20, 1, 7, 0, false);                                        // 5
  auto select = [&](std::vector<std::int64_t> indexes) {
    doc->Liste_Selected.assign(1, 0);
    for (std::int64_t i : indexes) doc->Liste_Selected.push_back(i);
    doc->NbSelected = static_cast<std::int64_t>(indexes.size());
    for (std::size_t i = 1; i < doc->Liste_Objet.size(); ++i) doc->Liste_Objet[i]->Selected = false;
    for (std::int64_t i : indexes) doc->Liste_Objet[static_cast<std::size_t>(i)]->Selected = true;
  };
  struct Case {
    const char* name;
    std::vector<std::int64_t> selection;
    std::vector<Seg> after;
  };
  const Case cases[] = {
      {"nothing selected", {}, segment},
      {"only a line and a text", {1, 2}, segment},
      {"a line, then a rectangle, then an ellipse", {1, 3, 4}, byRect},
      {"an ellipse first", {2, 4, 3}, byOval},
      {"a rounded rectangle", {5}, byRect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    select(c.selection);
    setBuffer(segment);
    CutTexturewithRO(*doc, true, false);
    EXPECT_TRUE(bufferIs(c.after, kCrossingTolerance));
    EXPECT_EQ(doc->NbSelected, static_cast<std::int64_t>(c.selection.size()));
  }
  EXPECT_EQ(doc->Dim_Liste, 5);

  // At zoom 2 the cutters get 1.5 drawing units, the same three pixels.
  doc->Coef_Zoom = 2;
  select({4});
  setBuffer(segment);
  CutTexturewithRO(*doc, false, true);
  EXPECT_TRUE(bufferIs({{{20, 5}, {80, 5}}}, kCrossingTolerance));
  EXPECT_EQ(crashLocation(), "");
}

TEST_F(ClippingTest, ShortOrMismatchedBuffersAreHandled) {
  const Objet_Dessin& rect = addRect(0, 0, 100, 50);
  WDModule1State& m = WDModule1();
  // A lone entry is no segment.
  m.GTabx = {5};
  m.GTaby = {5};
  for (Cutter cutter : {CutTextureWithRect, CutTextureWithOval, CutTextureWithArc}) cutter(*doc, rect, true, true, 3);
  EXPECT_EQ(m.GTabx, std::vector<double>{5});
  EXPECT_EQ(crashLocation(), "");

  // Lists of different lengths describe no segments: a runtime error.
  m.GTabx = {-50, 150};
  m.GTaby = {25};
  CutTextureWithRect(*doc, rect, true, false, 3);
  EXPECT_EQ(crashLocation(), "WDessin:CutTextureWithRect");
}

// How much of a segment a clipping may keep or drop wrongly, as a share
// of the pie's size (its centre's coordinates and its radius): a crossing
// worked out from a steep line's slope and intercept is off by some 1e-10
// of that size, and the faults this catches keep or drop the whole segment.
constexpr double kPieSizeShare = 1e-6;

// The pie of a clipping found wrong at large coordinates: about
// (-28524012377.5, 521725403458.9) of radius 523997787232.3, from 308.676
// degrees over -9.934. A chord from a hundredth or half a unit inside one
// corner of it to as far inside the other lies in it. Its line meets the
// radii some ulps beyond its ends, which a crossing was allowed to be off
// the segment, and it was taken for a chord across the missing wedge:
// cutting holes kept it whole, keeping the inside kept 1e-13 of it.
TEST_F(ClippingTest, AChordJustInsideTheCornersOfALargePieLiesInIt) {
  const double cx = -28524012377.5, cy = 521725403458.9, r = 523997787232.3, start = 308.676, sweep = -9.934;
  const Objet_Dessin& pie = addArc(cx, cy, r, start, sweep);
  const auto corner = [&](double degrees) {
    const double a = degrees / 180 * std::numbers::pi;
    return Point{cx + r * std::cos(a), cy + r * std::sin(a)};
  };
  const Point a = corner(start + sweep), b = corner(start);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
  const double room = kPieSizeShare * (std::abs(cx) + std::abs(cy) + r);
  for (const double in : {0.01, 0.5}) {
    SCOPED_TRACE(in);
    const Seg chord{{a.x + in * ux, a.y + in * uy}, {b.x - in * ux, b.y - in * uy}};
    setBuffer({chord});
    CutTextureWithArc(*doc, pie, kHoles.removeInside, kHoles.removeOutside, 3);
    EXPECT_LT(keptLength(), room) << segmentsText(bufferSegments());
    setBuffer({chord});
    CutTextureWithArc(*doc, pie, kKeepInside.removeInside, kKeepInside.removeOutside, 3);
    EXPECT_NEAR(keptLength(), length - 2 * in, room) << segmentsText(bufferSegments());
  }
  EXPECT_EQ(crashLocation(), "");
}

// Pies from 1 to 1e12 units across, anywhere about the origin up to their
// size away, turning either way by up to a whole turn, and segments whose
// ends are picked among the pie's corners, points of its curve, its
// centre, points inside it and points anywhere about it (but no segment
// along a radius, which both ways keep whole): cutting holes keeps the part
// outside the pie, keeping the inside (and the tile clipper) the part
// inside it, as the long double oracle measures them, within a millionth
// of the pie's size. Large pies lost crossings on their curve, took ends
// and corners for apart by their rounding, and took chords for crossings
// of the missing wedge.
TEST_F(ClippingTest, RandomSegmentsOverPiesOfEverySizeKeepTheSideTheOracleMeasures) {
  std::mt19937 random(6208);
  const auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  enum End { Anywhere, StartCorner, EndCorner, OnTheCurve, Centre, Inside, kEnds };
  int cases = 0;
  for (int k = 0; k < 5000; ++k) {
    const double size = std::pow(10.0, real(0, 12));
    const double cx = real(-1, 1) * size, cy = real(-1, 1) * size, r = real(0.05, 1) * size;
    const double start = real(-360, 360), sweep = real(-360, 360);
    const auto pick = [&](End end) {
      if (end == Anywhere) return Point{cx + real(-2, 2) * r, cy + real(-2, 2) * r};
      const double degrees = end == StartCorner ? start : end == EndCorner ? start + sweep : start + sweep * real(0, 1);
      const double f = end == Centre ? 0 : end == Inside ? real(0, 1) : 1;
      const double a = degrees / 180 * std::numbers::pi;
      return Point{cx + f * r * std::cos(a), cy + f * r * std::sin(a)};
    };
    const auto e1 = static_cast<End>(platform::truncToInt(real(0, kEnds))),
               e2 = static_cast<End>(platform::truncToInt(real(0, kEnds)));
    const auto corner = [](End e) { return e == StartCorner || e == EndCorner; };
    if ((e1 == Centre && corner(e2)) || (e2 == Centre && corner(e1)) || (e1 == e2 && (corner(e1) || e1 == Centre)))
      continue;
    const Seg seg{pick(e1), pick(e2)};
    const double length = std::hypot(seg.e.x - seg.s.x, seg.e.y - seg.s.y);
    if (!(length > kPieSizeShare * r)) continue;
    ++cases;
    doc = &newDocument();
    const Objet_Dessin& pie = addArc(cx, cy, r, start, sweep);
    const double inside = insideLength(seg.s, seg.e, cx, cy, r, start, sweep);
    const double room = kPieSizeShare * (std::abs(cx) + std::abs(cy) + r);
    std::ostringstream what;
    what.precision(17);
    what << "pie (" << cx << ", " << cy << ") r " << r << " from " << start << " over " << sweep << ", segment ("
         << seg.s.x << ", " << seg.s.y << ") -> (" << seg.e.x << ", " << seg.e.y << ")";
    SCOPED_TRACE(what.str());
    setBuffer({seg});
    CutTextureWithArc(*doc, pie, kHoles.removeInside, kHoles.removeOutside, 3);
    ASSERT_NEAR(keptLength(), length - inside, room) << "cutting holes";
    setBuffer({seg});
    CutTextureWithArc(*doc, pie, kKeepInside.removeInside, kKeepInside.removeOutside, 3);
    ASSERT_NEAR(keptLength(), inside, room) << "keeping the inside";
    setBuffer({});
    AddToTextureWithArc(*doc, pie, 3, seg.s.x, seg.s.y, seg.e.x, seg.e.y);
    ASSERT_NEAR(keptLength(), inside, room) << "the tile clipper";
  }
  EXPECT_GT(cases, 3000);
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
