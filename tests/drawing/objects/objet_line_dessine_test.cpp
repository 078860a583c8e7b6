// Drawing a line on the recording context: thin strokes and thick bands,
// square and round caps, dashes handed to the walks, end marks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/render/print_spill.hpp"
#include "objets_fixture.hpp"

namespace {

using platform::GPoint;

using LineDrawingTest = ObjectsTest;

constexpr platform::Color kBlack{0, 0, 0};  // palette entry 7

// Quadrilaterals (x0, -2), (x1, -2), (x1, 2), (x0, 2) of a band 4 wide along y = 0.
std::vector<std::vector<GPoint>> bands(std::vector<std::pair<double, double>> xs) {
  std::vector<std::vector<GPoint>> out;
  for (auto [a, b] : xs) out.push_back({{a, -2}, {b, -2}, {b, 2}, {a, 2}});
  return out;
}

std::vector<std::vector<GPoint>> filled(const platform::RecordingGraphics& g) {
  std::vector<std::vector<GPoint>> out;
  for (const auto& op : g.opsOf("fillPolygon")) out.push_back(op.points);
  return out;
}

TEST_F(LineDrawingTest, ThinLineIsOneRoundedStrokeWithThePenAsItIs) {
  Objet_Line l = line(0.4, 1.6, 10.5, 2, 0.2, 5);
  g.setPenSize(3, 3);
  l.Dessine(g, 1, -1, 1);
  ASSERT_EQ(g.ops.size(), 1u);
  EXPECT_EQ(g.ops[0].op, "line");
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{1, 1, 12, 1}));  // halves away from zero
  EXPECT_EQ(g.ops[0].color, (platform::Color{0, 0, 255}));
  EXPECT_EQ(g.penWidth(), 3);
}

TEST_F(LineDrawingTest, PixelWidthTwoIsThick) {
  const struct {
    double width, zoom;
    const char* body;
  } cases[] = {
      {0.5, 4, "fillPolygon"},                                   // exactly 2 pixels
      {0.49, 4, "line"},       {0, 4, "line"}, {-3, 4, "line"},  // raised to one pixel
      {2, 1, "fillPolygon"},
  };
  for (const auto& c : cases) {
    g.ops.clear();
    line(0, 0, 10, 0, c.width).Dessine(g, 0, 0, c.zoom);
    ASSERT_EQ(g.ops.size(), 1u) << c.width;
    EXPECT_EQ(g.ops[0].op, c.body) << c.width;
  }
}

TEST_F(LineDrawingTest, SquareCapsLengthenTheBandByHalfTheWidth) {
  line(0, 0, 10, 0, 1).Dessine(g, 0, 0, 4);  // no active document: square caps
  EXPECT_EQ(filled(g), (std::vector<std::vector<GPoint>>{{{-2, -2}, {42, -2}, {42, 2}, {-2, 2}}}));
  g.ops.clear();
  activeDocument(false);
  line(0, 0, 10, 0, 1).Dessine(g, 0, 0, 4);
  EXPECT_EQ(filled(g), (std::vector<std::vector<GPoint>>{{{-2, -2}, {42, -2}, {42, 2}, {-2, 2}}}));
}

TEST_F(LineDrawingTest, RoundCapsAreHalfDiscsAfterTheBand) {
  activeDocument(true);
  line(0, 0, 10, 0, 1).Dessine(g, 0, 0, 4);
  const auto polys = filled(g);
  ASSERT_EQ(polys.size(), 3u);
  EXPECT_EQ(polys[0], (std::vector<GPoint>{{0, -2}, {40, -2}, {40, 2}, {0, 2}}));
  const auto& start = polys[1];
  ASSERT_EQ(start.size(), 21u);
  EXPECT_EQ(start.front(), (GPoint{0, 2}));
  EXPECT_EQ(start[10], (GPoint{-2, 0}));  // bulging backwards
  EXPECT_EQ(start.back(), (GPoint{0, -2}));
  const auto& end = polys[2];
  ASSERT_EQ(end.size(), 21u);
  EXPECT_EQ(end.front(), (GPoint{40, -2}));
  EXPECT_EQ(end[10], (GPoint{42, 0}));  // bulging forwards
  EXPECT_EQ(end.back(), (GPoint{40, 2}));
  for (const auto& poly : polys)
    for (const GPoint& p : poly) EXPECT_LE(std::hypot(p.x - (p.x > 20 ? 40 : 0), p.y), 2.5) << p.x << "," << p.y;
}

TEST_F(LineDrawingTest, BandCornerOneLiesLeftOfTheTravel) {
  activeDocument(true);
  line(10, 0, 0, 0, 1).Dessine(g, 0, 0, 4);  // right to left: C1 below the axis
  EXPECT_EQ(filled(g)[0], (std::vector<GPoint>{{40, 2}, {0, 2}, {0, -2}, {40, -2}}));
  g.ops.clear();
  line(0, 0, 0, 10, 1).Dessine(g, 0, 0, 4);  // down the page: C1 on the right
  EXPECT_EQ(filled(g)[0], (std::vector<GPoint>{{2, 0}, {2, 40}, {-2, 40}, {-2, 0}}));
}

TEST_F(LineDrawingTest, ZeroLengthLine) {
  Objet_Line thin = line(5, 5, 5, 5, 0.1, 7, true, true);
  thin.Dessine(g, 0, 0, 4);
  ASSERT_EQ(g.ops.size(), 1u);  // no end marks
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{20, 20, 20, 20}));

  g.ops.clear();
  line(5, 5, 5, 5, 1).Dessine(g, 0, 0, 4);  // a w × w square
  EXPECT_EQ(filled(g), (std::vector<std::vector<GPoint>>{{{22, 18}, {22, 22}, {18, 22}, {18, 18}}}));

  g.ops.clear();
  activeDocument(true);
  line(5, 5, 5, 5, 1).Dessine(g, 0, 0, 4);  // a disc from the two caps
  const auto polys = filled(g);
  ASSERT_EQ(polys.size(), 3u);
  EXPECT_EQ(polys[1][10], (GPoint{22, 20}));
  EXPECT_EQ(polys[2][10], (GPoint{18, 20}));
  EXPECT_EQ(polys[1].front(), polys[2].back());
  EXPECT_EQ(polys[2].front(), polys[1].back());
}

TEST_F(LineDrawingTest, ThinDashedLineStartsItsOwnPattern) {
  Dessine_Pointille().encours = 3;  // left by an earlier object
  Dessine_Pointille().L_Des = 1;
  Objet_Line l = line(0, 0, 100, 0, 0.5);
  l.AISPointille(true, 10, 5, 3, 5);
  l.Dessine(g, 0, 0, 1);
  std::vector<std::vector<double>> strokes;
  for (const auto& op : g.ops) strokes.push_back(op.args);
  std::vector<std::vector<double>> expected;
  for (auto [a, b] : std::vector<std::pair<double, double>>{
           {0, 10}, {15, 18}, {23, 33}, {38, 41}, {46, 56}, {61, 64}, {69, 79}, {84, 87}, {92, 100}})
    expected.push_back({a, 0, b, 0});
  EXPECT_EQ(strokes, expected);
  EXPECT_EQ(Dessine_Pointille().encours, 1);
  EXPECT_EQ(Dessine_Pointille().L_Des, 8);
}

// A dashed line from (100, 100) running far down off the page (612 by 792)
// draws what reaches the page and nothing more: the same records whether it
// ends at y = 1,000, 10,000,000 or 1e12, thin or thick, and not one per dash
// of its length (a million at 1e7).
TEST_F(LineDrawingTest, ADashedLineFarOffThePageDrawsWhatReachesThePage) {
  constexpr std::size_t kDashesOnThePage = 61;  // (792 - 100) / 23 periods of two dashes
  for (const double width : {0.5, 4.0}) {
    SCOPED_TRACE(width);
    auto draw = [&](double far) {
      platform::RecordingGraphics page(612, 792);
      Objet_Line l = line(100, 100, 100, far, width);
      l.AISPointille(true, 10, 5, 3, 5);
      l.Dessine(page, 0, 0, 1);
      EXPECT_EQ(page.ops.size(), kDashesOnThePage) << far;
      return page.transcript();
    };
    const std::string near = draw(1000);
    EXPECT_EQ(draw(1e7), near);
    EXPECT_EQ(draw(1e12), near);
  }
}

// A line a little above the page, within what printing lets spill onto
// the paper's margin, drawn as printing draws it at 600 dpi onto a sheet of
// 5000 by 6667 pixels: from (100, -0.6) to (400, -0.6), 5 pixels above the
// sheet, or as far above as the spill reaches. Solid, it is drawn; dashed
// 10 on, 5 off, so are its 20 dashes (one every 125 pixels), and thick its
// 21 (its square caps lengthen it by half its width at each end, 300.5
// points), as they were before the walks kept to the dashes that could
// reach the sheet alone.
TEST_F(LineDrawingTest, ADashedLineInThePrintSpillIsDrawnAsTheSolidOneIs) {
  const double zoom = 600 / 72.0;
  for (const double y : {-0.6, -kPrintSpill}) {
    for (const double width : {0.1, 0.5}) {  // 0.8 and 4.2 pixels: thin, then thick
      for (const bool dashed : {false, true}) {
        SCOPED_TRACE(::testing::Message() << y << (dashed ? ", dashed " : ", solid ") << width);
        platform::RecordingGraphics sheet(5000, 6667);
        Objet_Line l = line(100, y, 400, y, width);
        if (dashed) l.AISPointille(true, 10, 5, 0, 0);
        l.Dessine(sheet, 0, 0, zoom);
        ASSERT_EQ(sheet.ops.size(), dashed ? (width * zoom < 2 ? 20u : 21u) : 1u);
        for (std::size_t k = 0; k < sheet.ops.size(); ++k) {
          const platform::GraphicsOp& op = sheet.ops[k];
          double top = op.op == "line" ? std::min(op.args[1], op.args[3]) : op.points.at(0).y;
          double left = op.op == "line" ? std::min(op.args[0], op.args[2]) : op.points.at(0).x;
          for (const GPoint& p : op.points) {
            top = std::min(top, p.y);
            left = std::min(left, p.x);
          }
          EXPECT_LE(top, std::round(y * zoom)) << k;
          // Thick bands reach half the width beyond the ends, square caps.
          const double from = (100 + 15 * static_cast<double>(k)) * zoom;
          EXPECT_NEAR(left, from, width * zoom / 2 + 1) << k;
        }
      }
    }
  }
}

TEST_F(LineDrawingTest, PatternTooSmallAtTheZoomIsDrawnSolid) {
  Dessine_Pointille().encours = 3;
  Objet_Line l = line(0, 0, 100, 0, 0.5);
  l.AISPointille(true, 2, 0.9, 2, 0.9);
  l.Dessine(g, 0, 0, 1);
  ASSERT_EQ(g.ops.size(), 1u);
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{0, 0, 100, 0}));
  EXPECT_EQ(Dessine_Pointille().encours, 3);  // no pattern started
  g.ops.clear();
  l.Dessine(g, 0, 0, 1.2);  // gap 1.08 pixels: dashed
  EXPECT_GT(g.ops.size(), 1u);
}

TEST_F(LineDrawingTest, ThickDashesWithSquareCapsReachBeyondTheEnds) {
  Objet_Line l = line(0, 0, 100, 0, 4);
  l.AISPointille(true, 10, 5, 3, 5);
  l.Dessine(g, 0, 0, 1);
  // The band runs from -2 to 102: four whole periods, then a cut dash 1.
  EXPECT_EQ(filled(g),
            bands({{-2, 8}, {13, 16}, {21, 31}, {36, 39}, {44, 54}, {59, 62}, {67, 77}, {82, 85}, {90, 100}}));
  EXPECT_EQ(Dessine_Pointille().encours, 2);
}

TEST_F(LineDrawingTest, ThickDashesWithRoundCapsStopAtTheEndsAndTheCapsAreSolid) {
  activeDocument(true);
  Objet_Line l = line(0, 0, 100, 0, 4);
  l.AISPointille(true, 10, 5, 3, 5);
  l.Dessine(g, 0, 0, 1);
  auto polys = filled(g);
  ASSERT_EQ(polys.size(), 11u);
  EXPECT_EQ(std::vector<std::vector<GPoint>>(polys.begin(), polys.begin() + 9),
            bands({{0, 10}, {15, 18}, {23, 33}, {38, 41}, {46, 56}, {61, 64}, {69, 79}, {84, 87}, {92, 100}}));
  EXPECT_EQ(polys[9].size(), 21u);
  EXPECT_EQ(polys[9][10], (GPoint{-2, 0}));
  EXPECT_EQ(polys[10][10], (GPoint{102, 0}));
}

TEST_F(LineDrawingTest, OpenArrowsPointBackAlongTheLine) {
  // Wings of 8 at 25 degrees: from (0, 0) towards (7.25, ±3.38), from
  // (100, 0) towards (92.75, ±3.38). Seen at offsets (10, 20), zoom 1, width
  // 2: each stroke end is shifted up and left by 1 before rounding.
  Objet_Line l = line(0, 0, 100, 0, 2, 7, true, true);
  l.Fleche->Type = 2;
  l.Fleche->Angle = 25;
  l.Fleche->Longueur = 8;
  l.Dessine(g, 10, 20, 1);
  const auto strokes = g.opsOf("line");
  ASSERT_EQ(strokes.size(), 4u);
  EXPECT_EQ(strokes[0].args, (std::vector<double>{9, 19, 16, 22}));
  EXPECT_EQ(strokes[1].args, (std::vector<double>{9, 19, 16, 16}));
  EXPECT_EQ(strokes[2].args, (std::vector<double>{109, 19, 102, 16}));
  EXPECT_EQ(strokes[3].args, (std::vector<double>{109, 19, 102, 22}));
  for (const auto& s : strokes) {
    EXPECT_EQ(s.penWidth, 2);
    EXPECT_EQ(s.penHeight, 2);
    EXPECT_EQ(s.color, kBlack);
  }
  EXPECT_EQ(g.ops.front().op, "fillPolygon");  // the body comes first
  EXPECT_EQ(g.penWidth(), 1);
  EXPECT_EQ(g.penHeight(), 1);
}

TEST_F(LineDrawingTest, EndMarkShapes) {
  const struct {
    std::int64_t type;
    std::vector<std::string> ops;  // after the body, at the start then the end
  } cases[] = {
      {1, {"oval", "oval"}},
      {3, {"line", "line", "line", "line"}},
      {11, {"fillOval", "oval", "fillOval", "oval"}},
      {12, {"fillPolygon", "polygon", "fillPolygon", "polygon"}},
      {4, {}},
  };
  for (const auto& c : cases) {
    g.ops.clear();
    g.setPenSize(3, 3);
    Objet_Line l = line(0, 0, 100, 0, 1, 7, true, true);
    l.Fleche->Type = c.type;
    l.Fleche->Angle = 45;
    l.Fleche->Longueur = 8;
    l.Dessine(g, 10, 20, 2);
    std::vector<std::string> ops;
    for (std::size_t i = 1; i < g.ops.size(); ++i) ops.push_back(g.ops[i].op);
    EXPECT_EQ(ops, c.ops) << c.type;
    EXPECT_EQ(g.penWidth(), 1) << c.type;
  }
}

TEST_F(LineDrawingTest, EndMarkGeometry) {
  auto draw = [&](std::int64_t type) {
    g.ops.clear();
    Objet_Line l = line(0, 0, 100, 0, 2, 7, true, true);
    l.Fleche->Type = type;
    l.Fleche->Angle = 45;
    l.Fleche->Longueur = 8;
    l.Dessine(g, 10, 20, 1);
    return std::vector<platform::GraphicsOp>(g.ops.begin() + 1, g.ops.end());
  };
  // Circles round each end, not shifted: the box from P - 8, 16 wide.
  auto ops = draw(1);
  EXPECT_EQ(ops[0].args, (std::vector<double>{2, 12, 16, 16}));
  EXPECT_EQ(ops[1].args, (std::vector<double>{102, 12, 16, 16}));
  // A tick of 2 × 8 through each end, tilted 45 degrees, the same at both ends.
  ops = draw(3);
  EXPECT_EQ(ops[0].args, (std::vector<double>{9, 19, 3, 13}));
  EXPECT_EQ(ops[1].args, (std::vector<double>{9, 19, 15, 25}));
  EXPECT_EQ(ops[2].args, (std::vector<double>{109, 19, 103, 13}));
  EXPECT_EQ(ops[3].args, (std::vector<double>{109, 19, 115, 25}));
  // A filled triangle closed on its tip.
  ops = draw(12);
  EXPECT_EQ(ops[0].points, (std::vector<GPoint>{{9, 19}, {15, 25}, {15, 13}, {9, 19}}));
  EXPECT_EQ(ops[1].points, ops[0].points);
  EXPECT_EQ(ops[2].points, (std::vector<GPoint>{{109, 19}, {103, 13}, {103, 25}, {109, 19}}));
}

TEST_F(LineDrawingTest, MarksOnlyWhenTheLineHasLength) {
  Objet_Line l = line(0, 0, 100, 0, 1);
  l.Fleche = TFleche{};  // both flags off
  g.setPenSize(3, 3);
  l.Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.ops.size(), 1u);
  EXPECT_EQ(g.penWidth(), 1);  // the pen is still reset

  g.setPenSize(3, 3);
  Objet_Line point = line(5, 5, 5, 5, 1, 7, true, true);
  point.Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.penWidth(), 3);  // marks not considered: pen untouched
}

TEST_F(LineDrawingTest, BadInputGoesToTheCrashHandler) {
  Objet_Line dashed = line(0, 0, 100, 0);
  dashed.IsPointille = true;
  dashed.Dessine(g, 0, 0, 1);
  EXPECT_TRUE(crashed("NilObjectException", "Objet_Line:Dessine"));
  EXPECT_TRUE(g.ops.empty());

  hb->messageBoxes.clear();
  line(0, 0, 100, 0, 1, 256).Dessine(g, 0, 0, 1);
  EXPECT_TRUE(crashed("OutOfBoundsException", "Objet_Line:Dessine"));
  EXPECT_TRUE(g.ops.empty());
}

}  // namespace
