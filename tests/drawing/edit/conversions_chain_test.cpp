// The selection converted to polygons: shared end points of selected lines,
// and selected lines chained end to end into polygons. Drawing units, y
// growing downwards.
#include <string>
#include <vector>

#include "drawing/edit/conversions.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "edit_fixture.hpp"

namespace {

// A line's two end points in drawing order; the defaulted equality lets whole lists of them be
// compared with EXPECT_EQ.
struct Ends {
  Point from;
  Point to;
  friend bool operator==(const Ends&, const Ends&) = default;
};

// Named points of the cases.
constexpr Point a{0, 0}, b{10, 0}, c{10, 10}, d{0, 10}, P{20, 20}, x{-10, -10};

// Helpers that build selected lines and read back what a conversion left, walking the object list
// from index 1 to Dim_Liste.
class ChainTest : public EditTest {
 protected:
  // The lines, made in list order, then selected in `order` (list indexes;
  // empty: list order).
  void lines(const std::vector<Ends>& segs, std::vector<std::int64_t> order = {}) {
    // Every line gets width 1 and colour 7; after Init_Dessin they take indexes 1 to n, which is
    // what the default order assumes.
    for (const Ends& s : segs) doc->Add_Line(s.from.x, s.from.y, s.to.x, s.to.y, 1, 7, false, false);
    if (order.empty())
      for (std::int64_t i = 1; i <= static_cast<std::int64_t>(segs.size()); ++i) order.push_back(i);
    // Selecting one index per call makes each line's selection position equal its place in order,
    // so order {3, 2, 1} puts the third line at position 1.
    for (std::int64_t i : order) select({i});
  }
  std::vector<std::vector<Point>> polygons() {
    std::vector<std::vector<Point>> out;
    // Polygons are gathered in list order with their vertices as stored, so an expectation checks
    // which polygons exist, their vertex order and where they lie in the list.
    for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
      if (auto* p = dynamic_cast<Objet_Polygon*>(doc->Liste_Objet[i].get())) out.push_back(p->LPoints);
    return out;
  }
  std::vector<Ends> remainingLines() {
    std::vector<Ends> out;
    for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
      if (auto* l = dynamic_cast<Objet_Line*>(doc->Liste_Objet[i].get())) out.push_back({l->LPoints[0], l->LPoints[1]});
    return out;
  }
  void expectNothingSelected() {
    EXPECT_EQ(doc->NbSelected, 0);
    // An empty selection list still holds its slot 0.
    EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0}));
    for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i) EXPECT_FALSE(doc->Liste_Objet[i]->Selected) << i;
  }
};

// Each case selects its lines in list order and reads NbSommetsCommuns for every selection
// position. As the cases read, 0 means no end point meets another selected line, 10 means only the
// start meets one, and 11 means only the end does. 2 means more than one meeting, as for the
// middle of a chain, a fork or a repeated segment. In the case of {b, b} against {a, b}, both
// points of the zero-length line sit on the other line's end, giving 2.
TEST_F(ChainTest, SharedEndPointsOfTheObjectAtAPosition) {
  const struct {
    const char* name;
    std::vector<Ends> segs;
    std::vector<std::int64_t> results;  // by selection position
  } cases[] = {
      {"single line", {{a, b}}, {0}},
      {"corner", {{a, b}, {b, c}}, {11, 10}},
      {"corner selected the other way", {{b, c}, {a, b}}, {10, 11}},
      {"chain of three", {{a, b}, {b, c}, {c, d}}, {11, 2, 10}},
      {"fork at a start point", {{b, a}, {b, c}, {b, d}}, {2, 2, 2}},
      {"same segment twice", {{a, b}, {a, b}}, {2, 2}},
      {"same segment reversed", {{a, b}, {b, a}}, {2, 2}},
      {"zero length on an end", {{b, b}, {a, b}}, {2, 11}},
      {"zero length on the start only", {{a, b}, {a, a}}, {10, 2}},
      {"both ends and a third line", {{a, b}, {b, c}, {d, a}, {b, d}}, {2, 2, 2, 2}},
      // Near the origin, where 1e-7 is held exactly enough.
      {"1e-7 apart in x", {{b, a}, {{1e-7, 0}, d}}, {11, 10}},
      {"2e-7 apart in x", {{b, a}, {{2e-7, 0}, d}}, {0, 0}},
      {"1e-7 apart in y", {{b, a}, {{0, -1e-7}, d}}, {11, 10}},
  };
  for (const auto& k : cases) {
    // Init_Dessin empties the document, so each case numbers its lines from 1.
    doc->Init_Dessin();
    lines(k.segs);
    // End points 1e-7 apart still count as one, while 2e-7 apart do not. With the first line
    // ending on a and the second starting at x 1e-7, they meet, giving 11 then 10.
    for (std::int64_t n = 1; n <= doc->NbSelected; ++n)
      EXPECT_EQ(NbSommetsCommuns(*doc, n), k.results[n - 1]) << k.name << ", position " << n;
  }
}

// The rectangle at position 1 and the polygon at position 3 are judged only by their first two
// points, and only against selected lines. The rectangle's second point (10, 10) starts the line,
// giving 11. The polygon's first point (20, 20) ends the line, giving 10. The line finds no
// partner, since neither other object is a line.
TEST_F(ChainTest, OnlyLinesArePartnersButAnyObjectIsJudgedByItsFirstTwoPoints) {
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);  // corners a and c
  doc->Add_Line(10, 10, 20, 20, 1, 7, false, false);
  doc->Add_Polygon(20, 20, 1, 7, 0, false);
  doc->Add_PointToPolygon(30, 30);
  select({1, 2, 3});
  EXPECT_EQ(NbSommetsCommuns(*doc, 1), 11);  // its second corner meets the line
  EXPECT_EQ(NbSommetsCommuns(*doc, 2), 0);   // the rectangle and the polygon never count
  EXPECT_EQ(NbSommetsCommuns(*doc, 3), 10);
}

// Each case selects lines in the given order, converts, then checks the polygons built and the
// lines left unjoined. It also checks that the selection is cleared and that no message box was
// raised.
TEST_F(ChainTest, SelectedLinesAreChainedIntoPolygons) {
  const struct {
    const char* name;
    std::vector<Ends> segs;
    std::vector<std::int64_t> order;
    std::vector<std::vector<Point>> polygons;
    std::vector<Ends> left;
  } cases[] = {
      {"chain in order", {{a, b}, {b, c}, {c, d}}, {}, {{a, b, c, d}}, {}},
      {"chain selected backwards", {{a, b}, {b, c}, {c, d}}, {3, 2, 1}, {{d, c, b, a}}, {}},
      {"triangle", {{a, b}, {b, c}, {c, a}}, {}, {{c, a, b, c}}, {}},
      {"there and back", {{a, b}, {b, a}}, {}, {{b, a, b}}, {}},
      {"fork", {{a, P}, {P, b}, {P, c}}, {}, {{P, c}, {a, P, b}}, {}},
      {"fork after a chain", {{x, a}, {a, P}, {P, b}, {P, c}}, {}, {{x, a, P, b}}, {{P, c}}},
      {"single line", {{a, b}}, {}, {}, {{a, b}}},
      {"lines apart", {{a, b}, {c, d}}, {}, {}, {{a, b}, {c, d}}},
      {"ends 1e-6 apart", {{a, b}, {{10 + 1e-6, 0}, c}}, {}, {}, {{a, b}, {{10 + 1e-6, 0}, c}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    doc->Init_Dessin();
    lines(k.segs, k.order);
    DoConverttoPolygon(*doc);
    EXPECT_EQ(polygons(), k.polygons);
    EXPECT_EQ(remainingLines(), k.left);
    expectNothingSelected();
    EXPECT_TRUE(hb->messageBoxes.empty());
  }
}

// A polygon of one vertex (the document can leave one) has no second point:
// it meets nothing and stays as it is, while the selected lines chain.
TEST_F(ChainTest, APolygonOfOneVertexIsPassedOver) {
  const struct {
    const char* name;
    std::vector<Ends> segs;
    std::vector<std::vector<Point>> polygons;  // the lone vertex first
  } cases[] = {
      {"alone", {}, {{b}}},
      {"with a single line", {{a, b}}, {{b}}},
      {"with a chain through its vertex", {{a, b}, {b, c}, {c, a}}, {{b}, {c, a, b, c}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    doc->Init_Dessin();
    // The one-vertex polygon takes index 1 and selection position 1, and each line then joins the
    // selection after it. So position 1 measures the polygon, and any chain is appended after it
    // in the list.
    doc->Add_Polygon(b.x, b.y, 1, 7, 0, false);
    select({1});
    for (const Ends& s : k.segs) {
      doc->Add_Line(s.from.x, s.from.y, s.to.x, s.to.y, 1, 7, false, false);
      select({doc->Dim_Liste});
    }
    EXPECT_EQ(NbSommetsCommuns(*doc, 1), 0);
    DoConverttoPolygon(*doc);
    EXPECT_EQ(polygons(), k.polygons);
    expectNothingSelected();
    EXPECT_EQ(crashLocation(), "");
  }
}

// The rectangle becomes a closed five-point polygon at its own index 1. The line whose start
// touches the corner (10, 10) is not chained to it and stays a line at index 2.
TEST_F(ChainTest, ShapesBecomePolygonsInPlaceAndAreNotJoined) {
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  doc->Add_Line(10, 10, 20, 20, 1, 7, false, false);
  select({1, 2});
  DoConverttoPolygon(*doc);
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(at<Objet_Polygon>(1).LPoints, (std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
  EXPECT_EQ(at<Objet_Line>(2).LPoints, (std::vector<Point>{{10, 10}, {20, 20}}));
  expectNothingSelected();
}

// The three lines form one chain. Only the first carries width 0.5, colour 3 and a dash pattern,
// while the others differ in width, colour and layer, so the polygon's values show which line it
// copied.
TEST_F(ChainTest, ChainTakesItsStyleFromTheStartLineAndGoesOnTheActiveLayer) {
  doc->New_Layer();
  lines({{a, b}, {b, c}, {c, d}});
  auto& start = at<Objet_Line>(1);
  start.Ep_Trait = 0.5;
  start.CLine = 3;
  start.AISPointille(true, 4, 2, 1, 2);
  for (std::int64_t i : {2, 3}) {
    at<Objet_Line>(i).Ep_Trait = 2;
    at<Objet_Line>(i).CLine = 5 + i;
    at<Objet_Line>(i).Num_Layer = 0;
  }
  // The polygon goes on the active layer 1 and takes the document's Echelle 20 as its scale,
  // whatever the lines hold.
  doc->Actif_Layer = 1;
  doc->Echelle = 20;
  DoConverttoPolygon(*doc);
  ASSERT_EQ(doc->Dim_Liste, 1);
  auto& p = at<Objet_Polygon>(1);
  EXPECT_EQ(p.LPoints, (std::vector<Point>{a, b, c, d}));
  EXPECT_EQ(p.Ep_Trait, 0.5);
  EXPECT_EQ(p.CLine, 3);
  EXPECT_FALSE(p.Rempli);
  EXPECT_EQ(p.CFond, 0);
  EXPECT_EQ(p.Num_Layer, 1);
  EXPECT_EQ(p.Ech_Obj, 20);
  EXPECT_FALSE(p.IsGrouped);
  EXPECT_TRUE(p.IsPointille);
  ASSERT_TRUE(p.SPointille);
  EXPECT_EQ(*p.SPointille, (TPointille{4, 2, 1, 2}));
  // Bounds come from the vertices a to d: x from 0 to 10, y up to 10.
  EXPECT_EQ(p.Min_x, 0);
  EXPECT_EQ(p.Max_x, 10);
  EXPECT_EQ(p.Max_y, 10);
}

TEST_F(ChainTest, ChainOnALayerThatColoursNewObjectsTakesTheLayerColour) {
  lines({{a, b}, {b, c}});
  // With layer 0 flagged to colour new objects, the chain takes colour 12 from the layer instead
  // of the lines' 7.
  doc->Tab_Layers[0].Fl_Color = true;
  doc->Tab_Layers[0].Couleur = 12;
  DoConverttoPolygon(*doc);
  EXPECT_EQ(at<Objet_Polygon>(1).CLine, 12);
}

TEST_F(ChainTest, PruningSkipsPositionsAGroupDeselectionRemoved) {
  // Two isolated grouped lines at the top of the selection: deselecting the
  // last takes the other out too, below the position visited next.
  lines({{a, b}, {b, c}, {P, {30, 30}}, {{40, 40}, {50, 50}}});
  for (std::int64_t i : {3, 4}) {
    doc->Liste_Objet[i]->IsGrouped = true;
    doc->Liste_Objet[i]->Num_Group = {5};
  }
  DoConverttoPolygon(*doc);
  EXPECT_EQ(polygons(), (std::vector<std::vector<Point>>{{a, b, c}}));
  EXPECT_EQ(remainingLines(), (std::vector<Ends>{{P, {30, 30}}, {{40, 40}, {50, 50}}}));
  expectNothingSelected();
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(ChainTest, EmptySelectionOnlyClearsTheFlags) {
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  // The flag is cleared although the selection list never held it, and the rectangle is left
  // unconverted.
  doc->Liste_Objet[1]->Selected = true;  // a flag the selection list does not hold
  DoConverttoPolygon(*doc);
  EXPECT_EQ(tag(1), "O_Rect");
  expectNothingSelected();
}

}  // namespace
