// Clipping the segment buffer against polygon and spline outlines, and the
// inside parts of single tile lines.
#include "drawing/edit/outline_clipping.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "drawing/edit/segment_clipping.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "edit_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kCrossingTolerance;
using testsupport::kRoundingTolerance;

struct Mode {
  bool removeInside;
  bool removeOutside;
};
constexpr Mode kHoles{true, false};
constexpr Mode kKeepInside{false, true};

const std::vector<Point> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
// A U open at the top: two prongs 0..10 and 20..30 wide joined below y = 10.
const std::vector<Point> kU{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 0}};

class OutlineTest : public EditTest {
 protected:
  Objet_Polygon& addPolygon(const std::vector<Point>& vertices) {
    auto polygon = std::make_unique<Objet_Polygon>();
    polygon->LPoints = vertices;
    polygon->Min_Max();
    return append(std::move(polygon));
  }
  // A spline whose computed curve is given outright, box included.
  Objet_Spline& addCurve(const std::vector<Point>& curve) {
    auto spline = std::make_unique<Objet_Spline>();
    spline->LPoints = {curve.front(), curve.back()};
    spline->LocalPoints = curve;
    spline->Min_x = spline->Max_x = curve.front().x;
    spline->Min_y = spline->Max_y = curve.front().y;
    for (const Point& p : curve) {
      spline->Min_x = std::min(spline->Min_x, p.x);
      spline->Max_x = std::max(spline->Max_x, p.x);
      spline->Min_y = std::min(spline->Min_y, p.y);
      spline->Max_y = std::max(spline->Max_y, p.y);
    }
    return append(std::move(spline));
  }

  void cutPolygon(const Objet_Polygon& polygon, Mode mode) {
    Construc_TabEquaDroite(polygon);
    CutTextureWithPolygon(*doc, polygon, mode.removeInside, mode.removeOutside);
  }
  void cutSpline(const Objet_Spline& spline, Mode mode) {
    Construc_TabEquaDroite(spline);
    CutTextureWithSpline(*doc, spline, mode.removeInside, mode.removeOutside);
  }
};

struct CutCase {
  const char* name;
  Mode mode;
  std::vector<Seg> before;
  std::vector<Seg> after;
};

TEST_F(OutlineTest, CutsTheBufferAgainstASquare) {
  const std::vector<CutCase> cases = {
      {"holes: the two outer pieces, reversed", kHoles, {{{-5, 5}, {15, 5}}}, {{{15, 5}, {10, 5}}, {{0, 5}, {-5, 5}}}},
      {"inside: the chord, reversed", kKeepInside, {{{-5, 5}, {15, 5}}}, {{{10, 5}, {0, 5}}}},
      {"holes: wholly inside goes", kHoles, {{{2, 2}, {8, 7}}}, {}},
      {"inside: wholly inside stays as it was", kKeepInside, {{{2, 2}, {8, 7}}}, {{{2, 2}, {8, 7}}}},
      {"holes: wholly outside stays", kHoles, {{{-5, -5}, {20, -1}}}, {{{-5, -5}, {20, -1}}}},
      {"inside: wholly outside goes", kKeepInside, {{{-5, -5}, {20, -1}}}, {}},
      {"holes: inside start, the outside piece", kHoles, {{{5, 5}, {15, 5}}}, {{{15, 5}, {10, 5}}}},
      {"inside: vertical, the inside piece", kKeepInside, {{{4, -3}, {4, 13}}}, {{{4, 10}, {4, 0}}}},
  };
  const Objet_Polygon& square = addPolygon(kSquare);
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    setBuffer(c.before);
    cutPolygon(square, c.mode);
    EXPECT_TRUE(bufferIs(c.after, kRoundingTolerance));
  }
  EXPECT_EQ(crashLocation(), "");
}

TEST_F(OutlineTest, UntouchedSegmentsStayInFrontAndPiecesFollowLastSegmentFirst) {
  const Objet_Polygon& square = addPolygon(kSquare);
  setBuffer({{{-5, -5}, {-1, -5}}, {{-5, 5}, {15, 5}}, {{-5, 20}, {15, 20}}, {{5, -5}, {5, 15}}});
  cutPolygon(square, kHoles);
  EXPECT_TRUE(bufferIs({{{-5, -5}, {-1, -5}},
                        {{-5, 20}, {15, 20}},
                        {{5, 15}, {5, 10}},
                        {{5, 0}, {5, -5}},
                        {{15, 5}, {10, 5}},
                        {{0, 5}, {-5, 5}}},
                       kRoundingTolerance));
}

TEST_F(OutlineTest, ALineThroughAVertexIsCutThereOnEachEdge) {
  // y = x - 10 touches the square at its corner (10, 0), found on the edge
  // that ends there and on the one that starts there.
  const Objet_Polygon& square = addPolygon(kSquare);
  Construc_TabEquaDroite(square);
  const bool cornerInside = Point_In_Polygon(10, 0, square);
  std::vector<Seg> expected{{{15, 5}, {10, 0}}};
  if (cornerInside) {
    // The zero-length piece is judged at the corner itself.
  } else {
    expected.push_back({{10, 0}, {10, 0}});
  }
  expected.push_back({{10, 0}, {5, -5}});
  setBuffer({{{5, -5}, {15, 5}}});
  cutPolygon(square, kHoles);
  EXPECT_TRUE(bufferIs(expected, kRoundingTolerance));
}

TEST_F(OutlineTest, AnOpenOutlineIsClosedByItsClosingEdge) {
  const Objet_Polygon& open = addPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  for (Mode mode : {kHoles, kKeepInside}) {
    setBuffer({{{-5, 5}, {15, 5}}});
    cutPolygon(open, mode);
    if (mode.removeInside)
      EXPECT_TRUE(bufferIs({{{15, 5}, {10, 5}}, {{0, 5}, {-5, 5}}}, kRoundingTolerance));
    else
      EXPECT_TRUE(bufferIs({{{10, 5}, {0, 5}}}, kRoundingTolerance));
  }
}

TEST_F(OutlineTest, ConcaveOutlineKeepsOrDropsEachPieceOnItsOwn) {
  const Objet_Polygon& u = addPolygon(kU);
  setBuffer({{{-5, 20}, {35, 20}}});
  cutPolygon(u, kKeepInside);
  EXPECT_TRUE(bufferIs({{{30, 20}, {20, 20}}, {{10, 20}, {0, 20}}}, kRoundingTolerance));
  setBuffer({{{-5, 20}, {35, 20}}});
  cutPolygon(u, kHoles);
  EXPECT_TRUE(bufferIs({{{35, 20}, {30, 20}}, {{20, 20}, {10, 20}}, {{0, 20}, {-5, 20}}}, kRoundingTolerance));
}

TEST_F(OutlineTest, ASplineCutsAlongItsComputedCurve) {
  const Objet_Spline& curve = addCurve(kSquare);
  setBuffer({{{-5, 5}, {15, 5}}});
  cutSpline(curve, kHoles);
  EXPECT_TRUE(bufferIs({{{15, 5}, {10, 5}}, {{0, 5}, {-5, 5}}}, kRoundingTolerance));
  setBuffer({{{-5, 5}, {15, 5}}});
  cutSpline(curve, kKeepInside);
  EXPECT_TRUE(bufferIs({{{10, 5}, {0, 5}}}, kRoundingTolerance));
  EXPECT_EQ(crashLocation(), "");
}

TEST_F(OutlineTest, TheDispatcherHandsPolygonsAndSplinesToTheirCutters) {
  addPolygon(kSquare);
  auto spline = std::make_unique<Objet_Spline>();
  spline->LPoints = {{20, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 0}};
  spline->Min_Max();
  append(std::move(spline));
  for (std::int64_t index : {1, 2}) {
    SCOPED_TRACE(index);
    doc->NbSelected = 0;
    doc->Liste_Selected.assign(1, 0);
    select({index});
    const double y = index == 1 ? 5 : 10;
    setBuffer({{{-5, y}, {50, y}}});
    CutTexturewithRO(*doc, false, true);
    const std::vector<Seg> kept = bufferSegments();
    ASSERT_EQ(kept.size(), 1u);
    const Objet_Dessin& shape = *doc->Liste_Objet[static_cast<std::size_t>(index)];
    // The chord across the outline, reversed, its ends on the outline's box
    // sides for the square and within the curve's box for the spline.
    EXPECT_GT(kept[0].s.x, kept[0].e.x);
    EXPECT_LE(kept[0].s.x, shape.Max_x);
    EXPECT_GE(kept[0].e.x, shape.Min_x);
    EXPECT_GT(kept[0].e.x, index == 1 ? -1 : 15);
    if (index == 1) {
      EXPECT_TRUE(bufferIs({{{10, 5}, {0, 5}}}, kRoundingTolerance));
    }
    // The table is emptied after the clipping.
    EXPECT_EQ(Geometrie().Tab_EquaDroite.ubound(), -1);
  }
  EXPECT_EQ(doc->NbSelected, 1);
}

TEST_F(OutlineTest, AnEmptyOutlineGoesToTheCrashHandlerKeepingTheBuffer) {
  const Objet_Polygon& empty = addPolygon({});
  setBuffer({{{0, 0}, {1, 1}}});
  CutTextureWithPolygon(*doc, empty, true, false);
  EXPECT_EQ(crashLocation(), "WDessin:CutTextureWithPolygon");
  EXPECT_TRUE(bufferIs({{{0, 0}, {1, 1}}}, 0));
}

// ---- tile lines ----

TEST_F(OutlineTest, TileLinesKeepTheirInsidePartsInTheirOwnDirection) {
  const Objet_Polygon& square = addPolygon(kSquare);
  const Objet_Polygon& u = addPolygon(kU);
  const Objet_Spline& curve = addCurve(kSquare);
  struct TileCase {
    const char* name;
    const Objet_Dessin* shape;
    Seg tile;
    std::vector<Seg> appended;
  };
  const std::vector<TileCase> cases = {
      {"polygon: across", &square, {{-5, 5}, {15, 5}}, {{{0, 5}, {10, 5}}}},
      {"spline: across", &curve, {{-5, 5}, {15, 5}}, {{{0, 5}, {10, 5}}}},
      {"polygon: inside to outside", &square, {{5, 5}, {15, 5}}, {{{5, 5}, {10, 5}}}},
      {"polygon: outside to inside", &square, {{15, 5}, {5, 5}}, {{{10, 5}, {5, 5}}}},
      {"polygon: wholly inside", &square, {{2, 3}, {8, 7}}, {{{2, 3}, {8, 7}}}},
      {"spline: wholly inside", &curve, {{2, 3}, {8, 7}}, {{{2, 3}, {8, 7}}}},
      {"polygon: wholly outside", &square, {{-5, -5}, {20, -1}}, {}},
      {"polygon: vertical", &square, {{4, 13}, {4, -3}}, {{{4, 10}, {4, 0}}}},
      {"concave: crossed four times", &u, {{-5, 20}, {35, 20}}, {{{0, 20}, {10, 20}}, {{20, 20}, {30, 20}}}},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.name);
    setBuffer({{{100, 100}, {101, 101}}});
    const Seg& t = c.tile;
    if (const auto* spline = dynamic_cast<const Objet_Spline*>(c.shape)) {
      Construc_TabEquaDroite(*spline);
      AddToTextureWithSpline(*doc, *spline, t.s.x, t.s.y, t.e.x, t.e.y);
    } else {
      Construc_TabEquaDroite(*c.shape);
      AddToTextureWithPolygon(*doc, *c.shape, t.s.x, t.s.y, t.e.x, t.e.y);
    }
    std::vector<Seg> expected{{{100, 100}, {101, 101}}};
    expected.insert(expected.end(), c.appended.begin(), c.appended.end());
    EXPECT_TRUE(bufferIs(expected, kRoundingTolerance));
  }
  EXPECT_EQ(crashLocation(), "");
}

// Grid vertices and whole-number tiles put tile ends exactly on edges, where
// slopes and intercepts lost the crossing to rounding. The tile line meets
// the outline at that end: the rest of it is judged by its own point, never
// by the end, and the end, a piece of no length, by the inside test of
// itself, as a tile line ending on an upright or level edge always was.
TEST_F(OutlineTest, TileLinesEndingOnAnEdgeAreCutAtThatEnd) {
  const Objet_Polygon& thin = addPolygon({{13, 13}, {9, 11}, {3, 5}, {13, 13}});
  const Objet_Polygon& wide = addPolygon({{13, 4}, {17, 4}, {9, 10}, {13, 4}});
  const Objet_Spline& curve = addCurve({{13, 4}, {17, 4}, {9, 10}, {13, 4}});
  struct TileCase {
    const char* name;
    const Objet_Dessin* shape;
    Seg tile;
    bool startOnEdge;       // which end lies on the edge
    std::vector<Seg> rest;  // the parts of some length appended
  };
  const std::vector<TileCase> cases = {
      {"outward from the middle of an edge", &thin, {{11, 12}, {8, 16}}, true, {}},
      {"inward onto the middle of an edge", &thin, {{8, 16}, {11, 12}}, false, {}},
      {"outward from a point of an edge", &wide, {{11, 8.5}, {6, 12.5}}, true, {}},
      {"inward onto a point of an edge", &wide, {{6, 12.5}, {11, 8.5}}, false, {}},
      {"spline: outward from a point of its curve", &curve, {{11, 8.5}, {6, 12.5}}, true, {}},
      {"from a point of an edge into the shape", &wide, {{11, 8.5}, {14, 5}}, true, {{{11, 8.5}, {14, 5}}}},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.name);
    setBuffer({});
    const Seg& t = c.tile;
    const Point end = c.startOnEdge ? t.s : t.e;
    bool endInside = false;
    if (const auto* spline = dynamic_cast<const Objet_Spline*>(c.shape)) {
      Construc_TabEquaDroite(*spline);
      endInside = Point_In_Spline(end.x, end.y, *spline);
      AddToTextureWithSpline(*doc, *spline, t.s.x, t.s.y, t.e.x, t.e.y);
    } else {
      Construc_TabEquaDroite(*c.shape);
      endInside = Point_In_Polygon(end.x, end.y, *c.shape);
      AddToTextureWithPolygon(*doc, *c.shape, t.s.x, t.s.y, t.e.x, t.e.y);
    }
    std::vector<Seg> expected = c.rest;
    if (endInside) expected.insert(c.startOnEdge ? expected.begin() : expected.end(), Seg{end, end});
    EXPECT_TRUE(bufferIs(expected, kRoundingTolerance));
  }
  EXPECT_EQ(crashLocation(), "");
}

// A four-point outline whose left side is one bit off upright, as a rounded
// rectangle's polygon had it: the crossing with that side, worked out
// through its huge slope, comes out some ulps off the side's box, a few ulps
// wide, and must still cut the line there.
const std::vector<Point> kLeaningSide{{-63.537936641493459, 20}, {-63.537936641493452, -20}, {0, -20}, {0, 20}};
const Seg kAcrossTheSide{{-68.54, 6.36}, {-26.10, -15.03}};

// Where kAcrossTheSide crosses the side, from the line's own equation.
Point sideCrossing() {
  const Seg& g = kAcrossTheSide;
  const double x = -63.537936641493455;
  return {x, g.s.y + (x - g.s.x) * (g.e.y - g.s.y) / (g.e.x - g.s.x)};
}

TEST_F(OutlineTest, ASideOneBitOffUprightStillCutsTheLinesCrossingIt) {
  const Objet_Polygon& polygon = addPolygon(kLeaningSide);
  const Point c = sideCrossing();
  const Seg& g = kAcrossTheSide;
  setBuffer({g});
  cutPolygon(polygon, kKeepInside);
  EXPECT_TRUE(bufferIs({{g.e, c}}, kCrossingTolerance)) << "keeping the inside";
  setBuffer({g});
  cutPolygon(polygon, kHoles);
  EXPECT_TRUE(bufferIs({{c, g.s}}, kCrossingTolerance)) << "cutting a hole";
  setBuffer({});
  Construc_TabEquaDroite(polygon);
  AddToTextureWithPolygon(*doc, polygon, g.s.x, g.s.y, g.e.x, g.e.y);
  EXPECT_TRUE(bufferIs({{c, g.e}}, kCrossingTolerance)) << "a tile line";
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
