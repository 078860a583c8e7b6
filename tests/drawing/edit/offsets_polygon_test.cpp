// Offset copies of polygons and polylines. Drawing units, y growing
// downwards.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/edit/offsets.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "edit_fixture.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "support/point_assertions.hpp"

namespace {

using testsupport::kCrossingTolerance;

// Each test builds its polygons through addPolygon and passes g, a recording graphics target, to
// DoParallelePolygon.
class PolygonOffsetTest : public EditTest {
 protected:
  Objet_Polygon& addPolygon(std::vector<Point> vertices) {
    auto polygon = std::make_unique<Objet_Polygon>();
    polygon->LPoints = std::move(vertices);
    // Sets the source's box from its vertices before any copy is made; the unfinished-copy test
    // below expects a copy to carry this very box.
    polygon->Min_Max();
    return append(std::move(polygon));
  }

  platform::RecordingGraphics g;
};

TEST_F(PolygonOffsetTest, CopiesFollowEveryEdgeTheFirstSideInside) {
  const std::vector<Point> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  // Inner corner of the triangle's copy: the hypotenuse x + y = 100 moved 10 inward becomes x + y
  // = 100 − 10√2, which meets y = 10 at x = 90 − 10√2.
  const double t = 100 - 10 * (1 + std::sqrt(2.0));  // 75.858
  // count1 copies step dist1 apart on the first side, then count2 copies step dist2 apart on the
  // other; copies lists them in that order, so the square expects one inner copy, then outer
  // copies at 10 and 20.
  const struct {
    std::string name;
    std::vector<Point> source;
    bool noOrientation;
    std::int64_t count1;
    double dist1;
    std::int64_t count2;
    double dist2;
    std::vector<std::vector<Point>> copies;
  } cases[] = {
      {"square",
       square,
       false,
       1,
       10,
       2,
       10,
       {{{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}},
        {{-10, -10}, {110, -10}, {110, 110}, {-10, 110}, {-10, -10}},
        {{-20, -20}, {120, -20}, {120, 120}, {-20, 120}, {-20, -20}}}},
      {"square the other way round",
       {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}},
       false,
       1,
       10,
       1,
       10,
       {{{10, 10}, {10, 90}, {90, 90}, {90, 10}, {10, 10}},
        {{-10, -10}, {-10, 110}, {110, 110}, {110, -10}, {-10, -10}}}},
      {"square without the orientation test",
       square,
       true,
       1,
       10,
       0,
       0,
       {{{-10, -10}, {110, -10}, {110, 110}, {-10, 110}, {-10, -10}}}},
      {"triangle", {{0, 0}, {100, 0}, {0, 100}, {0, 0}}, false, 1, 10, 0, 0, {{{10, 10}, {t, 10}, {10, t}, {10, 10}}}},
      {"two vertices", {{0, 0}, {100, 0}}, false, 1, 10, 1, 10, {{{0, -10}, {100, -10}}, {{0, 10}, {100, 10}}}},
      {"open polyline",
       {{0, 0}, {100, 0}, {100, 100}},
       false,
       1,
       10,
       1,
       10,
       {{{0, 10}, {90, 10}, {90, 100}}, {{0, -10}, {110, -10}, {110, 100}}}},
      {"closing vertex in the middle of a side",
       {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}},
       false,
       1,
       10,
       0,
       0,
       {{{50, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}, {50, 10}}}},
      // The turning vertex's offset edges are parallel and share no end.
      {"turn-back",
       {{0, 0}, {100, 0}, {50, 0}, {50, 50}},
       false,
       0,
       0,
       1,
       10,
       {{{0, 10}, {100, 0}, {40, -10}, {40, 50}}}},
      {"negative step", square, false, 1, -10, 0, 0, {{{-10, -10}, {110, -10}, {110, 110}, {-10, 110}, {-10, -10}}}},
      {"no copies", square, false, 0, 10, -3, 10, {}},
  };
  // Init_Dessin empties the document for each case, so the source is object 1 and its copies
  // follow from 2 in the order they were made.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc->Init_Dessin();
    // With Fl_DoObjPara set, the orientation test is skipped and the square's first side falls
    // outside, as the third case expects.
    doc->Fl_DoObjPara = c.noOrientation;
    addPolygon(c.source).Selected = true;
    // Object 1 is offset; the final true finishes each copy, deselecting it and recomputing its
    // box, which the checks below rely on.
    DoParallelePolygon(*doc, g, 1, c.count1, c.dist1, c.count2, c.dist2, true);
    ASSERT_EQ(doc->Dim_Liste, 1 + static_cast<std::int64_t>(c.copies.size()));
    for (std::size_t k = 0; k < c.copies.size(); ++k) {
      const auto& copy = at<Objet_Polygon>(2 + static_cast<std::int64_t>(k));
      ASSERT_EQ(copy.LPoints.size(), c.copies[k].size());
      for (std::size_t i = 0; i < copy.LPoints.size(); ++i)
        EXPECT_POINT_NEAR(copy.LPoints[i], c.copies[k][i], kCrossingTolerance) << "copy " << k << " vertex " << i;
      EXPECT_FALSE(copy.Selected);
      // Min_x must match the copy's own smallest x, so a box left over from the source would fail;
      // 1e8 only starts the search above any vertex here.
      double minX = 1e8;
      for (const Point& v : copy.LPoints) minX = std::min(minX, v.x);
      EXPECT_EQ(copy.Min_x, minX);
    }
    EXPECT_EQ(at<Objet_Polygon>(1).LPoints, c.source);
  }
}

// Two copies on each side of the triangle give objects 2 to 5; first and last vertex must agree
// exactly, not within a tolerance.
TEST_F(PolygonOffsetTest, ClosedOutlinesStayExactlyClosed) {
  addPolygon({{0, 0}, {100, 0}, {0, 100}, {0, 0}});
  DoParallelePolygon(*doc, g, 1, 2, 7, 2, 3, true);
  for (std::int64_t k = 2; k <= 5; ++k)
    EXPECT_EQ(at<Objet_Polygon>(k).LPoints.front(), at<Objet_Polygon>(k).LPoints.back());
}

// With finishing turned off, the copy keeps Selected and the source's box of 0 to 100, although
// its first vertex has already moved to (10, 10).
TEST_F(PolygonOffsetTest, UnfinishedCopiesKeepTheSourcesFlagAndBox) {
  auto& source = addPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  source.Selected = true;
  DoParallelePolygon(*doc, g, 1, 1, 10, 0, 0, false);
  const auto& copy = at<Objet_Polygon>(2);
  EXPECT_TRUE(copy.Selected);
  EXPECT_EQ(copy.Min_x, 0);
  EXPECT_EQ(copy.Max_x, 100);
  EXPECT_EQ(copy.LPoints[0], (Point{10, 10}));
}

// A one-vertex polygon and an empty one, offset by index with copies asked on both sides, add
// nothing and record no crash.
TEST_F(PolygonOffsetTest, PolygonsWithoutAnEdgeGetNoCopy) {
  addPolygon({{5, 5}});
  addPolygon({});
  DoParallelePolygon(*doc, g, 1, 2, 10, 2, 10, true);
  DoParallelePolygon(*doc, g, 2, 2, 10, 2, 10, true);
  EXPECT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
