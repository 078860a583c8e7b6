// Shapes and textures exploded into line objects. Drawing units, y growing
// downwards.
#include <cmath>
#include <limits>
#include <vector>

#include "drawing/edit/conversions.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "edit_fixture.hpp"
#include "support/point_assertions.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kRoundingTolerance;
// Pi to double precision, for turning arc angles given in degrees into radians.
constexpr double kPi = 3.141592653589793;

// Helpers that place marker lines, read back line end points and append textures, so tests can see
// where exploded lines land among other objects.
class ExplodeTest : public EditTest {
 protected:
  // n lines standing for the objects around the shape, at x = 1001, 1002,
  // ... in the order made: their first x names them.
  void markers(int n) {
    // marker_ keeps counting across calls within one test, so markers made later always have a
    // larger x than earlier ones.
    for (int k = 1; k <= n; ++k, ++marker_) doc->Add_Line(marker_, 0, marker_, 10, 1, 7, false, false);
  }
  // The end points of the lines at first..last, in list order.
  std::vector<std::pair<Point, Point>> lines(std::int64_t first, std::int64_t last) {
    std::vector<std::pair<Point, Point>> out;
    for (std::int64_t i = first; i <= last; ++i) {
      // Every index in the range is read as an Objet_Line.
      const auto& l = at<Objet_Line>(i);
      out.push_back({l.LPoints[0], l.LPoints[1]});
    }
    return out;
  }
  Objet_Texture& texture(std::vector<double> xs, std::vector<double> ys) {
    auto t = std::make_unique<Objet_Texture>();
    t->Tabx = std::move(xs);
    t->Taby = std::move(ys);
    // Min_Max runs on the new texture from its Tabx and Taby before it is appended.
    t->Min_Max();
    return append(std::move(t));
  }

 private:
  double marker_ = 1001;
};

using Ends = std::vector<std::pair<Point, Point>>;

// The rectangle at index 2 is removed and the three markers close up to indexes 1 to 3 in their
// order. Its four sides are appended after them, running (10, 20), (110, 20), (110, 70), (10, 70)
// and back, which is clockwise on the page since y grows downwards.
TEST_F(ExplodeTest, RectangleGivesItsFourSidesAtTheEndOfTheList) {
  markers(1);
  doc->Add_Rect(10, 20, 110, 70, 1, 7, 0, false);
  markers(2);  // D = 4
  DoConvertObjectToLines(*doc, 2);
  EXPECT_EQ(doc->Dim_Liste, 7);
  for (std::int64_t i = 1; i <= 3; ++i) EXPECT_EQ(at<Objet_Line>(i).LPoints[0].x, 1000 + i);
  EXPECT_EQ(lines(4, 7),
            (Ends{{{10, 20}, {110, 20}}, {{110, 20}, {110, 70}}, {{110, 70}, {10, 70}}, {{10, 70}, {10, 20}}}));
}

// The corner radii 60 and 40 are ignored: the lines are the four sides of a plain rectangle with
// the same box.
TEST_F(ExplodeTest, RoundedRectangleGivesTheSquareSidesOfItsBox) {
  doc->Add_RRect(10, 20, 110, 70, 60, 40, 1, 7, 0, false);
  DoConvertObjectToLines(*doc, 1);
  EXPECT_EQ(lines(1, 4),
            (Ends{{{10, 20}, {110, 20}}, {{110, 20}, {110, 70}}, {{110, 70}, {10, 70}}, {{10, 70}, {10, 20}}}));
}

// The box 0..200 by 0..100 gives centre (100, 50) and radii 100 and 50. Sixty-three chords match
// tenth-radian steps round a full turn (2π / 0.1 ≈ 62.8, rounded up). The first chord starts
// exactly at the right-hand point, and each starts where the last ended. The last returns to the
// start within the accumulated tolerance, and every end point satisfies the ellipse equation
// within rounding.
TEST_F(ExplodeTest, EllipseGivesSixtyThreeChordsClockwiseFromTheRight) {
  doc->Add_Oval(0, 0, 200, 100, 1, 7, 0, false);
  DoConvertObjectToLines(*doc, 1);
  ASSERT_EQ(doc->Dim_Liste, 63);
  const Ends l = lines(1, 63);
  EXPECT_EQ(l[0].first, (Point{200, 50}));
  EXPECT_GT(l[0].second.y, 50);  // downwards first: clockwise on the page
  for (std::size_t i = 1; i < l.size(); ++i) EXPECT_EQ(l[i].first, l[i - 1].second);
  EXPECT_POINT_NEAR(l[62].second, (Point{200, 50}), kAccumulatedTolerance);
  for (const auto& [p, q] : l) {
    const double u = (q.x - 100) / 100, w = (q.y - 50) / 50;
    EXPECT_NEAR(u * u + w * w, 1, kRoundingTolerance);
  }
}

// A width of zero still gives 63 chords, each with both ends on x = 40, starting downwards from
// the middle of the axis.
TEST_F(ExplodeTest, EllipseOfZeroWidthGivesChordsOnItsAxis) {
  doc->Add_Oval(40, 0, 40, 100, 1, 7, 0, false);
  DoConvertObjectToLines(*doc, 1);
  ASSERT_EQ(doc->Dim_Liste, 63);
  for (const auto& [p, q] : lines(1, 63)) {
    EXPECT_EQ(p.x, 40);
    EXPECT_EQ(q.x, 40);
  }
  EXPECT_GT(at<Objet_Line>(1).LPoints[1].y, 50);
}

// The count is the sweep in radians over 0.1, rounded up, with at least one. For example, 90
// degrees is 1.571 rad, giving 16, and 720 degrees is 125.7, giving 126. Five degrees gives 1, and
// 0 still gives 1. Neither the sign of the sweep nor the pie flag changes the count.
TEST_F(ExplodeTest, ArcLineCountsFollowTheSweep) {
  const struct {
    double sweep;
    std::int64_t lines;
  } cases[] = {{90, 16}, {-90, 16}, {180, 32}, {360, 63}, {720, 126}, {5, 1}, {0, 1}};
  for (const auto& c : cases) {
    for (bool pie : {false, true}) {
      doc->Init_Dessin();
      doc->Add_Arc(50, 60, 20, 30, c.sweep, 1, 7, 3, pie);
      DoConvertObjectToLines(*doc, 1);
      EXPECT_EQ(doc->Dim_Liste, c.lines) << "sweep " << c.sweep << (pie ? " pie" : " open");
    }
  }
}

// With centre (50, 60), radius 20 and a start of 30 degrees, fifteen chords step 0.1 rad each in
// the sweep's direction. The sixteenth then ends exactly at start plus sweep, so for 90 degrees it
// covers only 1.571 − 1.5 = 0.071 rad.
TEST_F(ExplodeTest, ArcChordsStepATenthOfARadianThenReachTheEnd) {
  const double theta0 = 30.0 / 180 * kPi;
  auto onCircle = [](double a) { return Point{50 + 20 * std::cos(a), 60 + 20 * std::sin(a)}; };
  for (double sweep : {90.0, -90.0}) {
    doc->Init_Dessin();
    doc->Add_Arc(50, 60, 20, 30, sweep, 1, 7, 3, false);
    DoConvertObjectToLines(*doc, 1);
    const Ends l = lines(1, 16);
    const double s = sweep > 0 ? 0.1 : -0.1;
    EXPECT_POINT_NEAR(l[0].first, onCircle(theta0), kRoundingTolerance);
    for (std::size_t k = 0; k < 15; ++k)
      EXPECT_POINT_NEAR(l[k].second, onCircle(theta0 + s * static_cast<double>(k + 1)), kRoundingTolerance);
    EXPECT_POINT_NEAR(l[15].second, onCircle((sweep + 30) / 180 * kPi), kRoundingTolerance);
  }
  // A zero sweep: one line of zero length at the start point.
  doc->Init_Dessin();
  // A start angle of 0 on radius 20 puts the start at (50 + 20, 60) = (70, 60).
  doc->Add_Arc(50, 60, 20, 0, 0, 1, 7, 3, false);
  DoConvertObjectToLines(*doc, 1);
  EXPECT_EQ(lines(1, 1), (Ends{{{70, 60}, {70, 60}}}));
}

TEST_F(ExplodeTest, CurveThatCannotBeSampledIsLeftAsItIs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // A sweep of NaN, infinity or 1e9 degrees leaves the arc untouched; below, a NaN radius and an
  // infinite width do the same, and no message box appears.
  for (double sweep : {nan, inf, 1e9}) {
    doc->Init_Dessin();
    doc->Add_Arc(50, 60, 20, 0, sweep, 1, 7, 3, false);
    DoConvertObjectToLines(*doc, 1);
    EXPECT_EQ(doc->Dim_Liste, 1);
    EXPECT_EQ(tag(1), "O_Arc");
  }
  doc->Init_Dessin();
  doc->Add_Arc(50, 60, nan, 0, 90, 1, 7, 3, false);
  doc->Add_Oval(0, 0, inf, 10, 1, 7, 0, false);
  DoConvertObjectToLines(*doc, 1);
  DoConvertObjectToLines(*doc, 2);
  EXPECT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(tag(1), "O_Arc");
  EXPECT_EQ(tag(2), "O_Oval");
  EXPECT_TRUE(hb->messageBoxes.empty());
}

// The vertices are set directly, and each consecutive pair gives one line. The closed square gives
// a fourth, returning line only because its last vertex repeats the first.
TEST_F(ExplodeTest, PolygonGivesOneLinePerStoredEdge) {
  const std::vector<std::vector<Point>> cases = {
      {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},  // closed: the fourth line returns to the start
      {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}},  // open: no closing line
      {{0, 0}, {10, 0}},
      {{0, 0}, {10, 0}, {10, 0}},  // a repeated vertex gives a line of zero length
  };
  for (const auto& vertices : cases) {
    doc->Init_Dessin();
    doc->Add_Polygon(0, 0, 1, 7, 0, true);
    at<Objet_Polygon>(1).LPoints = vertices;
    DoConvertObjectToLines(*doc, 1);
    Ends expected;
    for (std::size_t i = 1; i < vertices.size(); ++i) expected.push_back({vertices[i - 1], vertices[i]});
    EXPECT_EQ(lines(1, doc->Dim_Liste), expected);
  }
}

TEST_F(ExplodeTest, PolygonWithoutAnEdgeGivesNoLineAndGoes) {
  markers(1);
  // The single-vertex polygon at index 2 is removed with no line in its place, leaving only the
  // marker.
  doc->Add_Polygon(5, 5, 1, 7, 0, false);  // a single vertex
  DoConvertObjectToLines(*doc, 2);
  EXPECT_EQ(doc->Dim_Liste, 1);
  EXPECT_EQ(tag(1), "O_Line");
  EXPECT_TRUE(hb->messageBoxes.empty());
}

// A two-point spline gives two lines meeting at (97.5, 48.75); the first starts exactly on (0, 0)
// and the second ends exactly on (100, 50).
TEST_F(ExplodeTest, SplineGivesTheEdgesOfItsCurve) {
  auto spline = std::make_unique<Objet_Spline>();
  spline->LPoints = {{0, 0}, {100, 50}};
  append(std::move(spline));
  DoConvertObjectToLines(*doc, 1);
  ASSERT_EQ(doc->Dim_Liste, 2);
  const Ends l = lines(1, 2);
  EXPECT_EQ(l[0].first, (Point{0, 0}));
  EXPECT_POINT_NEAR(l[0].second, (Point{97.5, 48.75}), kRoundingTolerance);
  EXPECT_EQ(l[1].first, l[0].second);
  EXPECT_EQ(l[1].second, (Point{100, 50}));
}

// The texture holds its segments as consecutive pairs of entries: (0, 0)–(10, 0), (30, 7)–(20, 7)
// and (5, 9)–(5, 9). Each becomes a line in its stored direction, the zero-length one included.
// The lines are appended after the four markers, which close up over the texture's index.
TEST_F(ExplodeTest, TextureGivesOneLinePerSegmentInStoredDirection) {
  markers(1);
  texture({0, 10, 30, 20, 5, 5}, {0, 0, 7, 7, 9, 9});
  markers(3);  // D = 5
  DoConvertObjectToLines(*doc, 2);
  EXPECT_EQ(doc->Dim_Liste, 7);
  for (std::int64_t i = 1; i <= 4; ++i) EXPECT_EQ(at<Objet_Line>(i).LPoints[0].x, 1000 + i);
  EXPECT_EQ(lines(5, 7), (Ends{{{0, 0}, {10, 0}}, {{30, 7}, {20, 7}}, {{5, 9}, {5, 9}}}));
}

// Lines are made only for whole pairs present in both lists. Empty lists give none, three points
// give one, and four x values with two y values give one.
TEST_F(ExplodeTest, TextureReadsOnlyTheSegmentsBothListsHold) {
  const struct {
    std::vector<double> xs, ys;
    std::int64_t lines;
  } cases[] = {{{}, {}, 0}, {{0, 10}, {0, 0}, 1}, {{0, 10, 20}, {0, 0, 0}, 1}, {{0, 10, 20, 30}, {0, 0}, 1}};
  for (const auto& c : cases) {
    doc->Init_Dessin();
    markers(1);
    texture(c.xs, c.ys);
    DoConvertObjectToLines(*doc, 2);
    // The texture always goes; its box corners give no line.
    EXPECT_EQ(doc->Dim_Liste, 1 + c.lines);
    EXPECT_EQ(tag(1), "O_Line");
  }
}

// Five shapes share width 1.5, colour 4, layer 2, scale 99, group path {7, 3} and a dash pattern,
// and each is exploded in turn from index 1. Their lines must keep width, colour, layer and
// dashes, and take the document's scale 20. The group path drops its last level to {7}, and each
// line has no arrow and is not selected.
TEST_F(ExplodeTest, LinesKeepTheShapesWidthColourLayerGroupAndDashes) {
  doc->New_Layer();
  doc->New_Layer();
  doc->Tab_Layers[1].Fl_Color = true;  // the active layer would impose colour 7
  doc->Tab_Layers[1].Couleur = 7;
  doc->Actif_Layer = 1;
  doc->Echelle = 20;
  doc->Add_Rect(0, 0, 10, 10, 1.5, 4, 9, true);
  doc->Add_Oval(0, 0, 10, 10, 1.5, 4, 9, true);
  doc->Add_Arc(0, 0, 10, 0, 90, 1.5, 4, 9, true);
  doc->Add_Spline(0, 0, 10, 10, 1.5, 4, 9, true);
  auto& t = texture({0, 1, 2, 3}, {0, 1, 2, 3});
  t.Ep_Trait = 1.5;
  for (std::int64_t i = 1; i <= 5; ++i) {
    Objet_Dessin& shape = *doc->Liste_Objet[static_cast<std::size_t>(i)];
    shape.ACLine(4);
    shape.Num_Layer = 2;
    shape.Ech_Obj = 99;
    shape.IsGrouped = true;
    shape.Num_Group = {7, 3};
    shape.AISPointille(true, 4, 2, 1, 2);
  }
  for (int n = 0; n < 5; ++n) {
    const std::string kind = tag(1);
    // Removing the shape at index 1 shifts the list down by one, so the first new line lands at
    // the old length, before.
    const std::int64_t before = doc->Dim_Liste;
    DoConvertObjectToLines(*doc, 1);
    SCOPED_TRACE(kind);
    ASSERT_GE(doc->Dim_Liste, before);
    for (std::int64_t i = before; i <= doc->Dim_Liste; ++i) {
      auto& l = at<Objet_Line>(i);
      EXPECT_EQ(l.Ep_Trait, 1.5);
      EXPECT_EQ(l.CLine, 4);
      EXPECT_EQ(l.Num_Layer, 2);
      EXPECT_EQ(l.Ech_Obj, 20);
      EXPECT_TRUE(l.IsGrouped);
      EXPECT_EQ(l.Num_Group, std::vector<std::int64_t>{7});
      EXPECT_TRUE(l.IsPointille);
      ASSERT_TRUE(l.SPointille);
      EXPECT_EQ(*l.SPointille, (TPointille{4, 2, 1, 2}));
      EXPECT_FALSE(l.Fleche);
      EXPECT_FALSE(l.Selected);
    }
    // Each line owns its pattern.
    at<Objet_Line>(before).SPointille->dl1 = 8;
    EXPECT_EQ(at<Objet_Line>(doc->Dim_Liste).SPointille->dl1, 4);
  }
}

// A shape that is neither grouped nor dashed gives lines that are neither.
TEST_F(ExplodeTest, UngroupedSolidShapeGivesUngroupedSolidLines) {
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  DoConvertObjectToLines(*doc, 1);
  for (std::int64_t i = 1; i <= 4; ++i) {
    EXPECT_FALSE(at<Objet_Line>(i).IsGrouped);
    EXPECT_FALSE(at<Objet_Line>(i).IsPointille);
  }
}

TEST_F(ExplodeTest, LinesTextsPicturesAndOtherIndexesAreLeftAlone) {
  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  doc->Add_String("Semelle", 10, 40, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  doc->Add_Pict(platform::newPicture(8, 8), 10, 10, 20, 20, "logo");
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  select({4});
  // A line, a text, a picture, index 0, a negative index and an index past the end are all passed
  // over. Nothing is removed, added or deselected, and no message box appears.
  for (std::int64_t index : {-1, 0, 1, 2, 3, 5}) DoConvertObjectToLines(*doc, index);
  EXPECT_EQ(doc->Dim_Liste, 4);
  EXPECT_EQ(tag(0), "O_Rect");
  EXPECT_EQ(tag(1), "O_Line");
  EXPECT_EQ(tag(2), "O_String");
  EXPECT_EQ(tag(3), "O_Picture");
  EXPECT_EQ(tag(4), "O_Rect");
  EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0, 4}));
  EXPECT_TRUE(hb->messageBoxes.empty());
}

// Each two-vertex polygon explodes into one line appended at the end, so the final x order records
// the order of explosion. The last selected, 3, comes first, then 4, 2 and 1 from the highest
// index down.
TEST_F(ExplodeTest, SelectionExplodesLastSelectedFirstThenFromTheHighestIndexDown) {
  // Polygons of two vertices, one line each, named by their first x.
  for (int k = 1; k <= 4; ++k) {
    doc->Add_Polygon(k, 0, 1, 7, 0, false);
    doc->Add_PointToPolygon(k, 10);
  }
  select({2, 4, 1, 3});
  DoConverttoLines(*doc);
  ASSERT_EQ(doc->Dim_Liste, 4);
  std::vector<double> order;
  for (std::int64_t i = 1; i <= 4; ++i) order.push_back(at<Objet_Line>(i).LPoints[0].x);
  EXPECT_EQ(order, (std::vector<double>{3, 4, 2, 1}));
  EXPECT_EQ(doc->NbSelected, 0);
  EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0}));
}

TEST_F(ExplodeTest, MixedSelectionExplodesEveryShapeOnce) {
  // Lines first in the list and last in the selection: each deletion
  // renumbers the selection around them.
  doc->Add_Line(100, 0, 100, 10, 1, 7, false, false);                                    // 1
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);                                           // 2: 4 lines
  doc->Add_Line(200, 0, 200, 10, 1, 7, false, false);                                    // 3
  doc->Add_Oval(0, 0, 10, 10, 1, 7, 0, false);                                           // 4: 63 lines
  doc->Add_String("a", 0, 20, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);  // 5
  doc->Add_Arc(0, 0, 10, 0, 90, 1, 7, 0, false);                                         // 6: 16 lines
  // The lines and the text in the selection are kept. The rectangle, ellipse and arc are each
  // replaced once by their 4, 63 and 16 lines, and the three kept objects close up to indexes 1 to
  // 3.
  select({6, 2, 4, 1, 5, 3});
  DoConverttoLines(*doc);
  EXPECT_EQ(doc->Dim_Liste, 3 + 4 + 63 + 16);
  EXPECT_EQ(tag(1), "O_Line");
  EXPECT_EQ(tag(2), "O_Line");
  EXPECT_EQ(tag(3), "O_String");
  for (std::int64_t i = 4; i <= doc->Dim_Liste; ++i) EXPECT_EQ(tag(i), "O_Line") << i;
  for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i) EXPECT_FALSE(doc->Liste_Objet[i]->Selected);
  EXPECT_EQ(doc->NbSelected, 0);
  EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0}));
}

TEST_F(ExplodeTest, EmptySelectionOnlyClearsTheFlags) {
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  // The flag is cleared although the selection list never held it, and the rectangle is not
  // exploded.
  doc->Liste_Objet[1]->Selected = true;  // a flag the selection list does not hold
  DoConverttoLines(*doc);
  EXPECT_EQ(tag(1), "O_Rect");
  EXPECT_FALSE(doc->Liste_Objet[1]->Selected);
  EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0}));
}

}  // namespace
