// Parallel copies of lines, arcs and box shapes, and the offset command over
// the selection. Drawing units, y growing downwards.
#include "drawing/edit/offsets.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "edit_fixture.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "support/point_assertions.hpp"

namespace {

using testsupport::kRoundingTolerance;

// Ends of an expected line copy, compared point by point with the copy's LPoints.
struct Segment {
  Point p0;
  Point p1;
};

class OffsetTest : public EditTest {
 protected:
  // Appends a line through Add_Line and returns it as the document's last object.
  Objet_Dessin& addLine(double x1, double y1, double x2, double y2) {
    doc->Add_Line(x1, y1, x2, y2, 1, 7, false, false);
    return lastObject();
  }

  // What a document holds: every object by identity and points.
  struct Snapshot {
    std::vector<const Objet_Dessin*> objects;
    std::vector<std::vector<Point>> points;
    bool operator==(const Snapshot&) const = default;
  };
  // Records each object's pointer and LPoints in list order, so equal snapshots mean no object was
  // added, removed, replaced or moved and no point changed; boxes and selection are not compared.
  Snapshot snapshot() const {
    Snapshot s;
    for (const auto& o : doc->Liste_Objet) {
      s.objects.push_back(o.get());
      s.points.push_back(o->LPoints);
    }
    return s;
  }

  platform::RecordingGraphics g;
};

// Copies on the first side each step dist1 further, then come those of the other side: in the
// first case, 2 copies at 5 lie at y = −5 and −10, and 1 copy at 3 lies at y = 3.
TEST_F(OffsetTest, LinesMoveAtRightAnglesFirstSideOnTheLeft) {
  const struct {
    Segment source;
    std::int64_t count1;
    double dist1;
    std::int64_t count2;
    double dist2;
    // An empty list, as for counts 0 and −1, means no copy may be made.
    std::vector<Segment> copies;
  } cases[] = {
      {{{0, 0}, {10, 0}}, 2, 5, 1, 3, {{{0, -5}, {10, -5}}, {{0, -10}, {10, -10}}, {{0, 3}, {10, 3}}}},
      // Drawn right to left: its left is below it on the page.
      {{{10, 0}, {0, 0}}, 1, 5, 0, 0, {{{10, 5}, {0, 5}}}},
      {{{5, 0}, {5, 10}}, 1, 2, 1, 2, {{{7, 0}, {7, 10}}, {{3, 0}, {3, 10}}}},
      {{{5, 10}, {5, 0}}, 1, 2, 0, 0, {{{3, 10}, {3, 0}}}},
      // A slanted line moves by 5 along its left normal (0.8, -0.6).
      {{{0, 0}, {30, 40}}, 1, 5, 0, 0, {{{4, -3}, {34, 37}}}},
      // A negative step crosses to the other side; a zero-length line and
      // a zero step give copies on the source.
      {{{0, 0}, {10, 0}}, 1, -4, 0, 0, {{{0, 4}, {10, 4}}}},
      {{{3, 3}, {3, 3}}, 1, 5, 1, 5, {{{3, 3}, {3, 3}}, {{3, 3}, {3, 3}}}},
      {{{0, 0}, {10, 0}}, 1, 0, 0, 0, {{{0, 0}, {10, 0}}}},
      {{{0, 0}, {10, 0}}, 0, 5, -1, 3, {}},
  };
  for (const auto& c : cases) {
    doc->Init_Dessin();
    addLine(c.source.p0.x, c.source.p0.y, c.source.p1.x, c.source.p1.y);
    DoParalleleLine(*doc, g, 1, c.count1, c.dist1, c.count2, c.dist2);
    ASSERT_EQ(doc->Dim_Liste, 1 + static_cast<std::int64_t>(c.copies.size()));
    for (std::size_t k = 0; k < c.copies.size(); ++k) {
      const auto& copy = at<Objet_Line>(2 + static_cast<std::int64_t>(k));
      EXPECT_POINT_NEAR(copy.LPoints[0], c.copies[k].p0, kRoundingTolerance) << "copy " << k;
      EXPECT_POINT_NEAR(copy.LPoints[1], c.copies[k].p1, kRoundingTolerance) << "copy " << k;
    }
    EXPECT_EQ(at<Objet_Line>(1).LPoints, (std::vector<Point>{c.source.p0, c.source.p1}));
  }
}

// Exact equality here, not a tolerance: moving an upright line sideways must leave its y ends
// untouched by rounding.
TEST_F(OffsetTest, VerticalLinesKeepTheirYExactly) {
  addLine(5, 0, 5, 10);
  DoParalleleLine(*doc, g, 1, 1, 2, 1, 2);
  for (std::int64_t k : {2, 3}) {
    EXPECT_EQ(at<Objet_Line>(k).LPoints[0].y, 0);
    EXPECT_EQ(at<Objet_Line>(k).LPoints[1].y, 10);
  }
}

TEST_F(OffsetTest, LineCopiesAreDeselectedBoxedAndKeepTheStyle) {
  addLine(10, 20, 50, 20);
  // Gives the source a dash pattern, which the copy must carry as IsPointille.
  doc->Pointille_Object(4, 2, 4, 2);
  select({1});
  DoParalleleLine(*doc, g, 1, 1, 5, 0, 0);
  const auto& copy = at<Objet_Line>(2);
  EXPECT_FALSE(copy.Selected);
  EXPECT_TRUE(at<Objet_Line>(1).Selected);
  EXPECT_TRUE(copy.IsPointille);
  // The line at y = 20, moved 5 to its left, which is up the page, boxes to 10–50 by 15–15; the
  // copy stays out of the selection, so NbSelected remains 1.
  EXPECT_EQ(copy.Min_y, 15);
  EXPECT_EQ(copy.Max_y, 15);
  EXPECT_EQ(copy.Min_x, 10);
  EXPECT_EQ(copy.Max_x, 50);
  EXPECT_EQ(doc->NbSelected, 1);
}

// The arc has centre (50, 60) and radius 10; copies step the radius inward first, and any copy
// whose radius would fall below zero is left out: 5 copies at 4 give only 6 and 2; a radius of 0
// is kept; 1 copy at −3 and 1 at −15 give 13 alone, since 10 − 15 is negative.
TEST_F(OffsetTest, ArcsGetConcentricCopiesWithoutNegativeRadii) {
  const struct {
    std::int64_t count1;
    double dist1;
    std::int64_t count2;
    double dist2;
    std::vector<double> radii;
  } cases[] = {
      {5, 4, 0, 0, {6, 2}},  {3, 5, 0, 0, {5, 0}},   {1, 3, 2, 2.5, {7, 12.5, 15}},
      {1, -3, 1, -15, {13}}, {2, 0, 0, 0, {10, 10}},
  };
  for (const auto& c : cases) {
    doc->Init_Dessin();
    addArc(50, 60, 10, 0, 90);
    DoParalleleArc(*doc, g, 1, c.count1, c.dist1, c.count2, c.dist2);
    ASSERT_EQ(doc->Dim_Liste, 1 + static_cast<std::int64_t>(c.radii.size()));
    for (std::size_t k = 0; k < c.radii.size(); ++k) {
      const auto& copy = at<Objet_Arc>(2 + static_cast<std::int64_t>(k));
      // LPoints[1].x holds the radius, while the centre and the values 0 and 90 passed to addArc
      // must carry over unchanged.
      EXPECT_EQ(copy.LPoints[1].x, c.radii[k]) << "copy " << k;
      EXPECT_EQ(copy.LPoints[0], (Point{50, 60}));
      EXPECT_EQ(copy.LPoints[1].y, 0);
      EXPECT_EQ(copy.LPoints[2].x, 90);
      EXPECT_FALSE(copy.Selected);
      // The arc's end, its lowest point at 90 degrees, is sampled exactly.
      EXPECT_NEAR(copy.Max_y, 60 + c.radii[k], kRoundingTolerance);
    }
  }
}

// Box half-widths and half-heights of the copies about the source's centre.
struct Half {
  double hx;
  double hy;
};

// For each copy from object 2 on, checks its type, a box centred on the source's centre with the
// given half sizes, LPoints[0] at the box's top-left corner, and that it is deselected.
template <class Box>
void expectBoxes(WDessin& doc, Point centre, const std::vector<Half>& halves) {
  ASSERT_EQ(doc.Dim_Liste, 1 + static_cast<std::int64_t>(halves.size()));
  for (std::size_t k = 0; k < halves.size(); ++k) {
    const auto* copy = dynamic_cast<const Box*>(doc.Liste_Objet.at(2 + k).get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->Min_x, centre.x - halves[k].hx, kRoundingTolerance) << "copy " << k;
    EXPECT_NEAR(copy->Max_x, centre.x + halves[k].hx, kRoundingTolerance) << "copy " << k;
    EXPECT_NEAR(copy->Min_y, centre.y - halves[k].hy, kRoundingTolerance) << "copy " << k;
    EXPECT_NEAR(copy->Max_y, centre.y + halves[k].hy, kRoundingTolerance) << "copy " << k;
    EXPECT_EQ(copy->LPoints[0], (Point{copy->Min_x, copy->Min_y}));
    EXPECT_FALSE(copy->Selected);
  }
}

TEST_F(OffsetTest, RectanglesShrinkAndGrowAboutTheirCentre) {
  const struct {
    Point c0, c1;
    std::int64_t count1;
    double dist1;
    std::int64_t count2;
    double dist2;
    // Each copy moves every side by the step, so width and height change by twice the step: 20 ×
    // 50 inset by 10 gives 0 × 30, and outset by 10 gives 40 × 70; a negative step swaps the
    // directions, so 100 × 10 gives 104 × 14 and 96 × 6.
    std::vector<Half> halves;
  } cases[] = {
      // 84 × 6, then 68 × 22: the height passes through zero and grows again.
      {{0, 0}, {100, 10}, 2, 8, 0, 0, {{42, 3}, {34, 11}}},
      {{0, 0}, {20, 50}, 1, 10, 1, 10, {{0, 15}, {20, 35}}},
      // A box of width 0 gets width 2s on both sides.
      {{10, 0}, {10, 50}, 1, 5, 1, 5, {{5, 20}, {5, 30}}},
      {{0, 0}, {100, 10}, 1, -2, 1, -2, {{52, 7}, {48, 3}}},
      {{0, 0}, {100, 10}, 1, 0, 0, 0, {{50, 5}}},
  };
  for (const auto& c : cases) {
    doc->Init_Dessin();
    addRect(c.c0.x, c.c0.y, c.c1.x, c.c1.y);
    DoParalleleRect(*doc, g, 1, c.count1, c.dist1, c.count2, c.dist2);
    expectBoxes<Objet_Rect>(*doc, {(c.c0.x + c.c1.x) / 2, (c.c0.y + c.c1.y) / 2}, c.halves);
  }
}

TEST_F(OffsetTest, EllipsesGetConcentricEllipsesOfShorterAxes) {
  addOval(0, 0, 100, 40);
  // The 100 × 40 ellipse inset by 10 twice gives 80 × 20 and then 60 × 0, the flat one still kept,
  // and outset by 5 it gives 110 × 50.
  DoParalleleOval(*doc, g, 1, 2, 10, 1, 5);
  expectBoxes<Objet_Oval>(*doc, {50, 20}, {{40, 10}, {30, 0}, {55, 25}});
}

TEST_F(OffsetTest, RoundedRectanglesKeepTheirCornerDiameters) {
  doc->Add_RRect(0, 0, 100, 60, 30, 20, 1, 7, 0, false);
  // Inset and outset by 20, the 100 × 60 box becomes 60 × 20 and 140 × 100, while the corner
  // diameters 30 and 20 stay as given, even where 30 exceeds the new height.
  DoParalleleRRect(*doc, g, 1, 1, 20, 1, 20);
  expectBoxes<Objet_RRect>(*doc, {50, 30}, {{30, 10}, {70, 50}});
  for (std::int64_t k : {2, 3}) {
    EXPECT_EQ(at<Objet_RRect>(k).Diam1, 30);
    EXPECT_EQ(at<Objet_RRect>(k).Diam2, 20);
  }
}

// Each typed routine, pointed at object 1, which is a line, must record its own name as the crash
// location and add nothing; DoParalleleLine is then pointed at object 2, past the end of the list.
TEST_F(OffsetTest, AnObjectOfAnotherKindGoesToTheCrashHandler) {
  addLine(0, 0, 10, 0);
  const std::vector<std::pair<std::function<void(std::int64_t)>, std::string>> operations = {
      {[&](std::int64_t i) { DoParalleleArc(*doc, g, i, 1, 1, 1, 1); }, "WDessin:DoParalleleArc"},
      {[&](std::int64_t i) { DoParalleleRect(*doc, g, i, 1, 1, 1, 1); }, "WDessin:DoParalleleRect"},
      {[&](std::int64_t i) { DoParalleleRRect(*doc, g, i, 1, 1, 1, 1); }, "WDessin:DoParalleleRRect"},
      {[&](std::int64_t i) { DoParalleleOval(*doc, g, i, 1, 1, 1, 1); }, "WDessin:DoParalleleOval"},
      {[&](std::int64_t i) { DoParallelePolygon(*doc, g, i, 1, 1, 1, 1, true); }, "WDessin:DoParallelePolygon"},
  };
  for (const auto& [operation, location] : operations) {
    operation(1);
    EXPECT_EQ(crashLocation(), location);
    EXPECT_EQ(doc->Dim_Liste, 1);
  }
  DoParalleleLine(*doc, g, 2, 1, 1, 1, 1);
  EXPECT_EQ(crashLocation(), "WDessin:DoParalleleLine");
  EXPECT_EQ(doc->Dim_Liste, 1);
}

// ---- the command over the selection ----

TEST_F(OffsetTest, CommandOffsetsTheSelectionInOrderAndLeavesItAlone) {
  // Objects 1 to 5 are oval, arc, line, oval and rectangle; only the line and the rectangle get
  // selected.
  addOval(0, 0, 10, 10);
  addArc(50, 50, 10, 0, 90);
  addLine(0, 0, 10, 0);
  addOval(0, 0, 20, 20);
  addRect(0, 0, 100, 10);
  select({3, 5});
  // Without an object index the command walks the selection, making one copy at 2 and one at 3 of
  // each selected object, appended in selection order: the line's copies become 6 and 7, and the
  // rectangle's, inset and outset, become 8 and 9.
  DoParallele(*doc, g, 1, 2, 1, 3);
  ASSERT_EQ(doc->Dim_Liste, 9);
  EXPECT_EQ(at<Objet_Line>(6).LPoints, (std::vector<Point>{{0, -2}, {10, -2}}));
  EXPECT_EQ(at<Objet_Line>(7).LPoints, (std::vector<Point>{{0, 3}, {10, 3}}));
  EXPECT_EQ(at<Objet_Rect>(8).LPoints, (std::vector<Point>{{2, 2}, {98, 8}}));
  EXPECT_EQ(at<Objet_Rect>(9).LPoints, (std::vector<Point>{{-3, -3}, {103, 13}}));
  for (std::int64_t k = 6; k <= 9; ++k) EXPECT_FALSE(doc->Liste_Objet[k]->Selected) << "object " << k;
  EXPECT_EQ(doc->NbSelected, 2);
  EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0, 3, 5}));
}

class OffsetSplineTest : public OffsetTest {
 protected:
  void SetUp() override {
    OffsetTest::SetUp();
    addRect(0, 0, 10, 10);
    auto spline = std::make_unique<Objet_Spline>();
    spline->LPoints = {{0, 0}, {40, 80}, {100, 50}, {0, 0}};
    spline->Min_Max();
    append(std::move(spline));
    addOval(0, 0, 10, 10);
    addLine(0, 0, 10, 0);
    select({2});
  }
};

TEST_F(OffsetSplineTest, SplinesLeaveOnlyTheirPolygonCopies) {
  const Snapshot before = snapshot();
  const std::vector<Point> control = at<Objet_Spline>(2).LPoints;
  // Two copies and one copy give three new objects, 5 to 7, while objects 1 to 4 keep their
  // identity and the spline keeps its control points.
  DoParallele(*doc, g, 2, 3, 1, 4);
  ASSERT_EQ(doc->Dim_Liste, 7);
  for (std::int64_t k = 1; k <= 4; ++k) EXPECT_EQ(doc->Liste_Objet[k].get(), before.objects[k]) << "object " << k;
  EXPECT_EQ(at<Objet_Spline>(2).LPoints, control);

  // The copies are those of a polygon through the spline's curve.
  auto reference = std::make_unique<Objet_Polygon>();
  // The spline's LocalPoints, its computed curve, become a polygon at object 8; offsetting that
  // polygon with the same arguments must reproduce copies 5 to 7 as objects 9 to 11.
  reference->LPoints = at<Objet_Spline>(2).LocalPoints;
  reference->Min_Max();
  append(std::move(reference));
  DoParallelePolygon(*doc, g, 8, 2, 3, 1, 4, true);
  ASSERT_EQ(doc->Dim_Liste, 11);
  for (std::int64_t k = 5; k <= 7; ++k) {
    EXPECT_EQ(at<Objet_Polygon>(k).LPoints, at<Objet_Polygon>(k + 4).LPoints) << "object " << k;
    EXPECT_FALSE(at<Objet_Polygon>(k).Selected);
  }
  EXPECT_EQ(doc->NbSelected, 1);
}

TEST_F(OffsetSplineTest, NoCopyLeavesTheListAsItWas) {
  const Snapshot before = snapshot();
  // With zero counts on both sides, the list must match the snapshot object for object.
  DoParallele(*doc, g, 0, 3, 0, 4);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(OffsetTest, UnusableArgumentsOrNothingToOffsetChangeNothing) {
  // Object 1 is a text, 2 a line, 3 a texture and 4 an arc.
  doc->Add_String("Semelle", 10, 40, 12, 1, false, false, false, 3, 4, "Helvetica", false, 0);
  addLine(0, 0, 10, 0);
  auto texture = std::make_unique<Objet_Texture>();
  texture->Tabx = {0, 10};
  texture->Taby = {0, 10};
  append(std::move(texture));
  addArc(50, 50, 10, 0, 90);
  const Snapshot empty = snapshot();
  // Nothing is selected yet, so the command finds nothing to offset.
  DoParallele(*doc, g, 1, 2, 1, 2);
  EXPECT_EQ(snapshot(), empty);

  // The text and the texture are selected: kinds the command makes no copy of.
  select({1, 3});
  DoParallele(*doc, g, 1, 2, 1, 2);
  EXPECT_EQ(snapshot(), empty);

  // With the line and the arc selected too, each set of arguments must be refused: zero counts, a
  // count of 10001 on either side, a NaN or infinite step, and a negative first count with no
  // second.
  select({2, 4});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::int64_t count1;
    double dist1;
    std::int64_t count2;
    double dist2;
  } cases[] = {{0, 2, 0, 2}, {10001, 2, 1, 2}, {1, 2, 10001, 2}, {1, nan, 1, 2}, {1, 2, 1, inf}, {-5, 2, 0, 2}};
  for (const auto& c : cases) {
    DoParallele(*doc, g, c.count1, c.dist1, c.count2, c.dist2);
    EXPECT_EQ(snapshot(), empty) << c.count1 << " " << c.dist1 << " " << c.count2 << " " << c.dist2;
    // The typed routines, called directly on the line and the arc, must refuse the same arguments.
    DoParalleleLine(*doc, g, 2, c.count1, c.dist1, c.count2, c.dist2);
    DoParalleleArc(*doc, g, 4, c.count1, c.dist1, c.count2, c.dist2);
    EXPECT_EQ(snapshot(), empty);
  }
  // None of these refusals goes through the crash handler.
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
