// Printing a drawing document over tiled sheets on the recording printer,
// and drawing it whole into a context.
#include <cmath>
#include <optional>
#include <vector>

#include "document_fixture.hpp"
#include "drawing/document/dialog_impression.hpp"
#include "platform/headless/recording_printer.hpp"
#include "platform/numbers.hpp"
#include "support/layout.hpp"
#include "support/tolerances.hpp"

using platform::GPoint;
using testsupport::kRoundingTolerance;

namespace {

class PrintTest : public DocumentTest {
 protected:
  void TearDown() override {
    EXPECT_EQ(crashLocation(), "");
    DocumentTest::TearDown();
  }
  // The start of a case of a table: no document, nothing printed yet.
  void fresh() {
    testsupport::resetProgramState();
    Init_Defauts_PLDRX();
    hb->printJobs.clear();
    hb->refreshedTexts.clear();
    hb->polls = 0;
  }
  // A document whose page is w × h points, at zoom 1, holding the marker: a
  // thin line from the page's origin to its far corner, drawn on every tile,
  // whose first pixel is (Round(deltax × zoom), Round(deltay × zoom)).
  WDessin& page(std::int64_t w, std::int64_t h) {
    WDessin& d = newDocument();
    d.Largeur_Dessin_initiale = d.Largeur_Dessin = w;
    d.Hauteur_Dessin_initiale = d.Hauteur_Dessin = h;
    d.Add_Line(0, 0, static_cast<double>(w), static_cast<double>(h), 0, 7, false, false);
    return d;
  }
  // The next printer dialog confirms a job of printable w × h pixels.
  void printer(double w, double h, int dpi = 72, int first = 0, int last = 0) {
    hb->printer.width = w;
    hb->printer.height = h;
    hb->printer.resolution = dpi;
    hb->printer.firstPage = first;
    hb->printer.lastPage = last;
  }
  const platform::PrintedJob& job() const { return *hb->printJobs.at(0); }
  // Where the marker starts on each sheet that shows something.
  std::vector<GPoint> origins() const {
    std::vector<GPoint> at;
    for (const auto& sheet : job().sheets)
      if (!sheet->ops.empty()) at.push_back({sheet->ops[0].args[0], sheet->ops[0].args[1]});
    return at;
  }
  // The x of every line drawn, sheet by sheet.
  std::vector<std::vector<double>> lineXs() const {
    std::vector<std::vector<double>> xs;
    for (const auto& sheet : job().sheets) {
      xs.emplace_back();
      for (const auto& op : sheet->ops) {
        EXPECT_EQ(op.op, "line");
        xs.back().push_back(op.args[0]);
      }
    }
    return xs;
  }
  // The box's numbers as shown: "sur" n first, then each page number.
  static std::vector<std::string> counting(int pages, int tiles) {
    std::vector<std::string> texts{"StaticText5=" + std::to_string(tiles)};
    for (int p = 1; p <= pages; ++p) texts.push_back("StaticText3=" + std::to_string(p));
    return texts;
  }
};

TEST_F(PrintTest, TilesCoverThePageRoundingUp) {
  struct Case {
    double width, height;
    std::vector<GPoint> origins;
  };
  const Case cases[] = {
      {600, 800, {{0, 0}}},                        // the page fits exactly
      {599, 800, {{0, 0}, {-599, 0}}},             // one pixel more than the printable width
      {300, 800, {{0, 0}, {-300, 0}}},             // exactly twice
      {600, 799, {{0, 0}, {0, -799}}},             // the same down the page
      {600, 400, {{0, 0}, {0, -400}}},             //
      {299, 800, {{0, 0}, {-299, 0}, {-598, 0}}},  //
  };
  for (const Case& c : cases) {
    fresh();
    page(600, 800);
    printer(c.width, c.height);
    Module1().FDessin->Imprime_Dessin();
    const int n = static_cast<int>(c.origins.size());
    EXPECT_EQ(origins(), c.origins) << c.width << " x " << c.height;
    EXPECT_EQ(job().newPages, n - 1);
    EXPECT_EQ(hb->refreshedTexts, counting(n, n));
    EXPECT_TRUE(job().ended);
  }
}

TEST_F(PrintTest, TilesAreNumberedRowByRow) {
  page(600, 800);
  printer(300, 267);  // 2 across, 3 down
  Module1().FDessin->Imprime_Dessin();
  EXPECT_EQ(origins(), (std::vector<GPoint>{{0, 0}, {-300, 0}, {0, -267}, {-300, -267}, {0, -534}, {-300, -534}}));
  EXPECT_EQ(hb->refreshedTexts, counting(6, 6));
}

TEST_F(PrintTest, OnlyTilesInTheRangePrint) {
  struct Case {
    int first, last;
    std::vector<GPoint> origins;
  };
  const Case cases[] = {
      {0, 0, {{0, 0}, {-300, 0}, {0, -400}, {-300, -400}}},
      {2, 3, {{-300, 0}, {0, -400}}},
      {4, 4, {{-300, -400}}},
      {5, 9, {}},
  };
  for (const Case& c : cases) {
    fresh();
    page(600, 800);
    printer(300, 400, 72, c.first, c.last);
    Module1().FDessin->Imprime_Dessin();
    const int n = static_cast<int>(c.origins.size());
    EXPECT_EQ(origins(), c.origins) << c.first << "-" << c.last;
    // A sheet per printed tile, the first one the job's own: no new page
    // before it, none at all when no tile prints.
    EXPECT_EQ(job().newPages, n > 0 ? n - 1 : 0);
    EXPECT_EQ(job().sheets.size(), n > 0 ? c.origins.size() : 1u);
    EXPECT_EQ(hb->refreshedTexts, counting(4, 4));
  }
}

TEST_F(PrintTest, EmptyDocumentGivesBlankSheets) {
  WDessin& d = newDocument();
  printer(300, 403);  // 2 × 2 on the A4 page of 559 × 806 points
  d.Imprime_Dessin();
  ASSERT_EQ(job().sheets.size(), 4u);
  for (const auto& sheet : job().sheets) EXPECT_TRUE(sheet->ops.empty());
}

TEST_F(PrintTest, HiddenLayersAndTheFrameNeverPrintAndEdgesTouchBothTiles) {
  WDessin& d = newDocument();
  d.Largeur_Dessin_initiale = 600;
  // The frame holds a box, as after a selection.
  d.Liste_Objet[0]->LPoints = {{10, 10}, {500, 500}};
  d.Liste_Objet[0]->Min_Max();
  d.Add_Line(300, 10, 300, 20, 0, 7, false, false);  // on the edge between the tiles
  d.Add_Line(299, 10, 299, 20, 0, 7, false, false);  // first tile only
  d.Add_Line(301, 10, 301, 20, 0, 7, false, false);  // second tile only
  d.New_Layer();
  d.Actif_Layer = 1;
  d.Add_Line(100, 10, 100, 20, 0, 7, false, false);
  d.Tab_Layers[1].Fl_Visible = false;
  printer(300, 806);
  d.Imprime_Dessin();
  EXPECT_EQ(lineXs(), (std::vector<std::vector<double>>{{300, 299}, {0, 1}}));
}

TEST_F(PrintTest, OffsetsAreWholePointsAtThePrinterResolution) {
  WDessin& d = page(1000, 800);
  printer(4760, 7000, 600);
  d.Imprime_Dessin();
  // 4760 pixels are 571.2 points: the second column starts at -571.
  const double zoom = 600 / 72.0;
  EXPECT_EQ(origins(), (std::vector<GPoint>{{0, 0}, {static_cast<double>(platform::roundToInt(-571 * zoom)), 0}}));
  EXPECT_EQ(d.MyPSetup->maxHorizontalResolution, -1);
  EXPECT_EQ(d.MyPSetup->maxVerticalResolution, -1);
  EXPECT_EQ(d.MyPSetup->horizontalResolution(), 600);
  EXPECT_EQ(d.Coef_Zoom, 1);
  EXPECT_EQ(d.Largeur_Dessin, 1000);
}

// Whatever is drawn off the page still reaches paper: the tiles cover the
// page and the box of every object of a visible layer, from the area's top
// left corner rounded down to whole points.
TEST_F(PrintTest, SheetsCoverWhatIsDrawnOffThePage) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;  // a line beside the marker
    bool hidden;            // on a hidden layer
    // Per sheet: the offsets of its tile, and whether it draws the line.
    std::vector<GPoint> offsets;
    std::vector<bool> lineOn;
  };
  const Case cases[] = {
      {"inside the page", 10, 10, 590, 790, false, {{0, 0}}, {true}},
      {"below the page", 10, 700, 20, 1300, false, {{0, 0}, {0, -800}}, {true, true}},
      {"right of the page", 500, 10, 1300, 20, false, {{0, 0}, {-600, 0}, {-1200, 0}}, {true, true, true}},
      {"above and left of it",
       -50,
       -30,
       10,
       10,
       false,
       {{50, 30}, {-550, 30}, {50, -770}, {-550, -770}},
       {true, false, false, false}},
      {"a fraction left of it", -20.5, 10, 10, 10, false, {{21, 0}, {-579, 0}}, {true, false}},
      {"on a hidden layer", 10, 700, 20, 5000, true, {{0, 0}}, {false}},
  };
  for (const Case& c : cases) {
    fresh();
    WDessin& d = page(600, 800);
    if (c.hidden) {
      d.New_Layer();
      d.Actif_Layer = 1;
      d.Tab_Layers[1].Fl_Visible = false;
    }
    d.Add_Line(c.x1, c.y1, c.x2, c.y2, 0, 7, false, false);
    printer(600, 800);
    d.Imprime_Dessin();
    SCOPED_TRACE(c.what);
    const int n = static_cast<int>(c.offsets.size());
    ASSERT_EQ(job().sheets.size(), c.offsets.size());
    EXPECT_EQ(hb->refreshedTexts, counting(n, n));
    // On each sheet the marker starts at the tile's offsets and the line,
    // where the sheet meets it, at its own place shifted alike.
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      const GPoint at = c.offsets[i];
      const GPoint lineStart{static_cast<double>(platform::roundToInt(c.x1 + at.x)),
                             static_cast<double>(platform::roundToInt(c.y1 + at.y))};
      bool line = false;
      for (const platform::GraphicsOp& op : job().sheets[i]->ops) {
        const GPoint start{op.args[0], op.args[1]};
        if (start == lineStart && !(lineStart == at)) {
          line = true;
          continue;
        }
        EXPECT_EQ(start, at) << "sheet " << i + 1;
      }
      EXPECT_EQ(line, c.lineOn[i]) << "sheet " << i + 1;
    }
    // The document's own page and offsets are as before.
    EXPECT_EQ(d.Largeur_Dessin, 600);
    EXPECT_EQ(d.Hauteur_Dessin, 800);
    EXPECT_EQ(d.deltax, 0);
    EXPECT_EQ(d.deltay, 0);
  }
}

// A document drawn absurdly far from its page prints a bounded number of
// sheets instead of running on.
TEST_F(PrintTest, TilesAlongADirectionAreBounded) {
  WDessin& d = page(600, 800);
  d.Add_Line(0, 0, 1e12, 10, 0, 7, false, false);
  printer(600, 800);
  d.Imprime_Dessin();
  EXPECT_EQ(job().sheets.size(), 100u);
}

// The document's page is the printable area of its setup: one sheet at any
// resolution, also where the page in printer pixels rounds up.
TEST_F(PrintTest, PageOfTheSetupFitsOneSheet) {
  for (int dpi : {72, 300, 600, 1200}) {
    fresh();
    WDessin& d = newDocument();
    hb->printer = platform::HeadlessPrinter{};
    hb->printer.resolution = dpi;
    d.Imprime_Dessin();
    EXPECT_EQ(job().sheets.size(), 1u) << dpi;
    EXPECT_EQ(hb->refreshedTexts, counting(1, 1)) << dpi;
  }
}

TEST_F(PrintTest, StoppedOrCompletedTheDocumentComesBackAsBefore) {
  struct Case {
    const char* what;
    int cancelOnPoll;
    std::size_t sheets;
    std::size_t ops;  // drawn on all sheets
    int polls;
  };
  // Three objects, the marker on every tile and one line on tile 1 and on
  // tile 4 each: the cancel test runs before each object of a tile, then
  // after the tile, then after the row.
  const Case cases[] = {
      {"cancel at the first object of tile 1", 1, 1, 0, 1},
      {"cancel between tiles 2 and 3", 8, 2, 3, 8},
      {"not cancelled", 0, 4, 6, 4 * 4 + 2},
  };
  for (const Case& c : cases) {
    fresh();
    hb->cancelOnPoll = c.cancelOnPoll;
    WDessin& d = page(600, 800);
    d.Add_Line(10, 10, 20, 20, 0, 7, false, false);
    d.Add_Line(310, 410, 320, 420, 0, 7, false, false);
    for (std::int64_t i : {1, 3}) {
      d.Liste_Objet[static_cast<std::size_t>(i)]->Selected = true;
      d.Liste_Selected.push_back(i);
    }
    d.NbSelected = 2;
    d.Coef_Zoom = 1.5;
    d.deltax = -7;
    d.deltay = -3;
    printer(300, 400);
    d.Imprime_Dessin();
    SCOPED_TRACE(c.what);
    ASSERT_EQ(job().sheets.size(), c.sheets);
    std::size_t ops = 0;
    for (const auto& sheet : job().sheets) ops += sheet->ops.size();
    EXPECT_EQ(ops, c.ops);
    EXPECT_EQ(hb->polls, c.polls);
    EXPECT_TRUE(job().ended);
    EXPECT_EQ(d.Coef_Zoom, 1.5);
    EXPECT_EQ(d.Largeur_Dessin, 600);
    EXPECT_EQ(d.Hauteur_Dessin, 800);
    EXPECT_EQ(d.deltax, -7);
    EXPECT_EQ(d.deltay, -3);
    EXPECT_EQ(d.NbSelected, 0);
    EXPECT_EQ(d.Liste_Selected, std::vector<std::int64_t>{0});
    for (const auto& obj : d.Liste_Objet) EXPECT_FALSE(obj->Selected);
    EXPECT_FALSE(dialogImpressionOpen());
  }
}

TEST_F(PrintTest, PrintableAreaOfZeroPrintsNothing) {
  for (const auto& [width, height] : {std::pair{0.9, 800.0}, std::pair{300.0, 0.0}}) {
    fresh();
    WDessin& d = page(600, 800);
    printer(width, height);
    d.Imprime_Dessin();
    ASSERT_EQ(job().sheets.size(), 1u);
    EXPECT_TRUE(job().sheets[0]->ops.empty());
    EXPECT_TRUE(hb->refreshedTexts.empty());
    EXPECT_EQ(d.Coef_Zoom, 1);
    EXPECT_EQ(d.Largeur_Dessin, 600);
    EXPECT_FALSE(dialogImpressionOpen());
  }
}

TEST_F(PrintTest, CancelledDialogBeepsAndChangesNothing) {
  WDessin& d = page(600, 800);
  d.Liste_Objet[1]->Selected = true;
  d.Liste_Selected.push_back(1);
  d.NbSelected = 1;
  hb->printer.confirm = false;
  d.Imprime_Dessin();
  EXPECT_EQ(hb->printerDialogs, 1);
  EXPECT_EQ(hb->beeps, 1);
  EXPECT_TRUE(hb->printJobs.empty());
  EXPECT_TRUE(hb->shownWindows.empty());
  EXPECT_EQ(d.NbSelected, 1);
  EXPECT_TRUE(d.Liste_Objet[1]->Selected);
  // The caps stay lifted.
  EXPECT_EQ(d.MyPSetup->maxHorizontalResolution, -1);
  EXPECT_EQ(d.MyPSetup->maxVerticalResolution, -1);
}

TEST_F(PrintTest, ProgressBoxLayout) {
  DialogImpression& box = dialogImpression();
  EXPECT_EQ(hb->shownWindows, std::vector<std::string>{"DialogImpression"});
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.kind(), platform::WindowKind::ShadowedBox);
  EXPECT_EQ(box.width(), 252);
  EXPECT_EQ(box.height(), 65);
  EXPECT_FALSE(box.closeBox());
  const testsupport::LayoutRow rows[] = {
      {"StaticText1", 13, 13, 226, 16, "Pour stopper l'impression : Ctrl+. ou Échap"},
      {"StaticText2", 13, 39, 90, 16, "Impression page :"},
      {"StaticText3", 109, 39, 30, 16, ""},
      {"StaticText4", 145, 39, 20, 16, "sur"},
      {"StaticText5", 171, 39, 30, 16, ""},
  };
  testsupport::expectLayout(box, rows);
  EXPECT_EQ(&dialogImpression(), &box);
  box.close();
  EXPECT_FALSE(dialogImpressionOpen());
  EXPECT_TRUE(dialogImpression().isVisible());  // a new box
}

TEST_F(PrintTest, DrawingEverythingUsesTheDocumentsZoomAndOffsets) {
  WDessin& d = newDocument();
  d.Add_Line(150, 60, 160, 70, 0, 7, false, false);    // inside
  d.Add_Line(350, 60, 360, 70, 0, 7, false, false);    // right of the area
  d.Add_Line(40, 60, 50, 70, 0, 7, false, false);      // left of it
  d.Add_Line(150, 260, 160, 270, 0, 7, false, false);  // below it
  d.Add_Line(100, 50, 100, 50, 0, 7, false, false);    // on its top left corner
  d.New_Layer();
  d.Tab_Layers[1].Fl_Visible = false;
  d.Actif_Layer = 1;
  d.Add_Line(150, 60, 160, 70, 0, 7, false, false);
  d.Coef_Zoom = 2;
  d.deltax = -100;
  d.deltay = -50;
  // The area runs from (100, 50) to (300, 200) points.
  platform::RecordingGraphics g(400, 300);
  d.Dessine_All(g);
  ASSERT_EQ(g.ops.size(), 2u);
  EXPECT_EQ(g.ops[0].args, (std::vector<double>{100, 20, 120, 40}));
  EXPECT_EQ(g.ops[1].args, (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(d.Coef_Zoom, 2);
  EXPECT_EQ(d.deltax, -100);
}

// What spills a few points past the page, or past the sheets the rest
// needs, prints in the margin of the sheet it spills from: a text whose box
// starts a point above the page, as a 14-point letter with its baseline 14
// points down does in Helvetica, starts no sheet of its own.
TEST_F(PrintTest, WhatSpillsAFewPointsStartsNoSheet) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;  // a line, or the baseline start of a text when x2 < 0
    std::size_t sheets;
  };
  // The recording metrics put a text's box 0.8 of its size above its
  // baseline.
  const Case cases[] = {
      {"a letter a point above the page", 376, 14 * 0.8 - 1, -1, 0, 1},
      {"a line 3 points right of it", 500, 10, 603, 10, 1},
      {"a line 2 points below it", 10, 700, 10, 802, 1},
      {"a line 2 points left of it", -2, 10, 10, 10, 1},
      {"a line 10 points below it", 10, 700, 10, 810, 2},
      {"a line 2 points past a second sheet", 10, 700, 10, 1602, 2},
      {"a line 5 points past a second sheet", 10, 700, 10, 1605, 3},
  };
  for (const Case& c : cases) {
    fresh();
    WDessin& d = page(600, 800);
    if (c.x2 < 0)
      d.Add_String("B", c.x1, c.y1, 14, 1, false, false, false, 7, 0, "Helvetica", false, 0);
    else
      d.Add_Line(c.x1, c.y1, c.x2, c.y2, 0, 7, false, false);
    printer(600, 800);
    d.Imprime_Dessin();
    SCOPED_TRACE(c.what);
    ASSERT_EQ(job().sheets.size(), c.sheets);
    const int n = static_cast<int>(c.sheets);
    EXPECT_EQ(hb->refreshedTexts, counting(n, n));
    // The first sheet is the page's own, and draws both objects.
    EXPECT_EQ(origins().at(0), (GPoint{0, 0}));
    EXPECT_EQ(job().sheets[0]->ops.size(), 2u);
  }
  fresh();
  WDessin& d = page(600, 800);
  d.Add_String("B", 376, 14 * 0.8 - 1, 14, 1, false, false, false, 7, 0, "Helvetica", false, 0);
  ASSERT_LT(d.Liste_Objet.back()->Min_y, 0) << "the letter starts above the page";
}

// A line from (100, -0.6) to (400, -0.6) a little above the page, alone or
// as the top side of a rectangle down to y = 50, within what printing lets
// spill onto the paper's margin: printed at 600 dpi, 5 pixels above the
// sheet's printable top. Solid, it prints; dashed 10 on, 5 off, it prints
// its 20 dashes of 83 pixels (one every 125), as it did before the walk kept
// to the dashes that could reach the sheet alone.
TEST_F(PrintTest, ADashedLineInTheSpillAboveThePagePrintsAsTheSolidOneDoes) {
  for (const bool alone : {true, false})
    for (const bool dashed : {false, true}) {
      SCOPED_TRACE(std::string(alone ? "line" : "rectangle") + (dashed ? ", dashed" : ", solid"));
      fresh();
      WDessin& d = page(600, 800);
      if (alone)
        d.Add_Line(100, -0.6, 400, -0.6, 0, 7, false, false);
      else
        d.Add_Rect(100, -0.6, 400, 50, 0, 7, 0, false);
      if (dashed) d.Pointille_Object(d.Dim_Liste, 10, 5, 0, 0);
      printer(5000, 6667, 600);
      d.Imprime_Dessin();
      ASSERT_EQ(job().sheets.size(), 1u);
      std::vector<std::vector<double>> above;
      for (const auto& op : job().sheets[0]->ops)
        if (op.op == "line" && op.args[1] == -5 && op.args[3] == -5) above.push_back(op.args);
      ASSERT_FALSE(above.empty());
      EXPECT_EQ(above.front()[0], 833);
      if (!dashed) {
        EXPECT_EQ(above.size(), 1u);
        EXPECT_EQ(above.back()[2], 3333);
        continue;
      }
      std::vector<std::vector<double>> dashes;
      for (const auto& a : above)
        if (a[0] != a[2]) dashes.push_back(a);
      ASSERT_EQ(dashes.size(), 20u);
      for (std::size_t k = 0; k < dashes.size(); ++k) {
        const double from = (100 + 15 * static_cast<double>(k)) * 600 / 72;
        EXPECT_EQ(dashes[k][0], platform::roundToInt(from)) << k;
        EXPECT_EQ(dashes[k][2], platform::roundToInt(from + 10 * 600 / 72.0)) << k;
      }
    }
}

// A text counts on paper by its letters, which reach a size above its
// baseline at the most, not by the blank its face's ascent adds over them:
// a 14-point letter with its baseline 14 points down the page prints on the
// page's one sheet in a face whose ascent is 1.5 of the size (its box starts
// 7 points above the page, past what may spill), as in one of 0.8; letters
// drawn above the page still have a sheet of their own.
TEST_F(PrintTest, TextsCountByTheirLettersWhateverTheFacesAscent) {
  const struct {
    double ascent;  // of the face, in sizes
    double baseline;
    std::size_t sheets;
  } cases[] = {{0.8, 14, 1}, {1.5, 14, 1}, {1.5, -10, 2}};
  for (const auto& c : cases) {
    fresh();
    hb->textMetrics.ascent = c.ascent;
    WDessin& d = page(600, 800);
    d.Add_String("B", 376, c.baseline, 14, 1, false, false, false, 7, 0, "Helvetica", false, 0);
    printer(600, 800);
    d.Imprime_Dessin();
    SCOPED_TRACE(testing::Message() << "ascent " << c.ascent << ", baseline " << c.baseline);
    EXPECT_EQ(job().sheets.size(), c.sheets);
    EXPECT_EQ(origins().at(0).y, c.sheets == 1 ? 0 : -std::floor(c.baseline - 14));
  }
}

// Sheets off the page that hold nothing are passed over, and the sheets that
// print are numbered among themselves.
TEST_F(PrintTest, SheetsThatHoldNothingArePassedOver) {
  WDessin& d = page(600, 800);
  d.Add_Line(500, 10, 1300, 10, 0, 7, false, false);  // right of the page
  d.Add_Line(10, 700, 10, 1300, 0, 7, false, false);  // below it
  printer(600, 800);
  d.Imprime_Dessin();
  // Where the first object each sheet draws starts: the marker on the page's
  // sheets, the line right of the page on the third.
  EXPECT_EQ(origins(), (std::vector<GPoint>{{0, 0}, {-600, 0}, {500 - 1200, 10}, {0, -800}}));
  EXPECT_EQ(job().newPages, 3);
  EXPECT_EQ(hb->refreshedTexts, counting(4, 4));
}

// A document longer than a sheet, with a page footer: lines of text every 17
// points (or `spacing`) down past the page, a frame line down their side.
class FootedPrintTest : public PrintTest {
 protected:
  static constexpr double kFooterBaseline = 379;
  static constexpr double kTextSize = 12;
  WDessin& footedDocument(double lastBaseline, double spacing = 17) {
    WDessin& d = newDocument();
    d.Largeur_Dessin_initiale = d.Largeur_Dessin = 500;
    d.Hauteur_Dessin_initiale = d.Hauteur_Dessin = 400;
    for (int k = 0; 20 + spacing * k <= lastBaseline; ++k)
      d.Add_String("line " + std::to_string(k), 20, 20 + spacing * k, 12, 0, false, false, false, 7, 0, "Helvetica",
                   false, 0);
    d.Add_Line(300, 10, 300, lastBaseline, 0, 7, false, false);
    d.Add_String("Tervane B.A.", 400, kFooterBaseline, 9, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    d.pageFooter = d.Dim_Liste;
    return d;
  }
  // The texts drawn on a sheet.
  static std::vector<platform::GraphicsOp> textsOn(const platform::RecordingGraphics& sheet) {
    return sheet.opsOf("text");
  }
};

// Printed on several sheets, the document is cut between lines of text, each
// line whole on one sheet inside its printable area and above the footer,
// which every sheet repeats at its place; a line crossing the cut is clipped
// there on both sheets.
TEST_F(FootedPrintTest, SheetsAreCutBetweenTextsAndRepeatTheFooter) {
  WDessin& d = footedDocument(700);
  const double footerTop = d.Liste_Objet.back()->Min_y;
  printer(500, 400);
  d.Imprime_Dessin();
  ASSERT_EQ(job().sheets.size(), 2u);
  EXPECT_EQ(hb->refreshedTexts, counting(2, 2));
  std::vector<std::string> printed;
  for (const auto& sheet : job().sheets) {
    std::vector<platform::GraphicsOp> texts = textsOn(*sheet);
    ASSERT_FALSE(texts.empty());
    // The footer last, where the page has it.
    EXPECT_EQ(texts.back().text, "Tervane B.A.");
    EXPECT_EQ(texts.back().args[0], 400);
    EXPECT_EQ(texts.back().args[1], kFooterBaseline);
    texts.pop_back();
    for (const platform::GraphicsOp& t : texts) {
      const double top = t.args[1] - 0.8 * kTextSize, bottom = t.args[1] + 0.4 * kTextSize;
      EXPECT_GE(top, 0) << t.text;
      EXPECT_LE(bottom, footerTop) << t.text;
      printed.push_back(t.text);
    }
    // The side line on every sheet, clipped at the cut.
    EXPECT_EQ(sheet->opsOf("line").size(), 1u);
    ASSERT_EQ(sheet->clips.size(), 2u);
    EXPECT_TRUE(sheet->clips[0].rect.has_value());
    EXPECT_FALSE(sheet->clips[1].rect.has_value());
  }
  // Every line once, in order: the first on the second sheet is the one the
  // sheet's footer band would have cut (line 21, baseline 377).
  ASSERT_EQ(printed.size(), 41u);
  for (std::size_t k = 0; k < printed.size(); ++k) EXPECT_EQ(printed[k], "line " + std::to_string(k));
  const std::vector<platform::GraphicsOp> second = textsOn(*job().sheets[1]);
  EXPECT_EQ(second.front().text, "line 21");
  // Its box starts at 377 - 9.6 = 367.4: the sheet begins at 367 and
  // clips there, the first sheet ends there.
  EXPECT_EQ(second.front().args[1], 10);
  const auto bottomOf = [](const platform::RecordingGraphics::ClipChange& c) { return (*c.rect)[1] + (*c.rect)[3]; };
  EXPECT_NEAR(bottomOf(job().sheets[0]->clips[0]), 367.4, kRoundingTolerance);
  EXPECT_NEAR((*job().sheets[1]->clips[0].rect)[1], 0.4, kRoundingTolerance);
}

// Lines set closer than their boxes are high (every 13 points, a box of
// 14.4) overlap by their blank foot: the cut under a line's letters leaves
// the line to the sheet above alone, and no sheet draws it again, clipped
// away, in its margin.
TEST_F(FootedPrintTest, LinesSetCloseAreEachOnOneSheetOnly) {
  WDessin& d = footedDocument(700, 13);
  printer(500, 400);
  d.Imprime_Dessin();
  ASSERT_EQ(job().sheets.size(), 2u);
  std::vector<std::string> printed;
  for (const auto& sheet : job().sheets)
    for (const platform::GraphicsOp& t : textsOn(*sheet))
      if (t.text != "Tervane B.A.") printed.push_back(t.text);
  ASSERT_EQ(printed.size(), 53u);
  for (std::size_t k = 0; k < printed.size(); ++k) EXPECT_EQ(printed[k], "line " + std::to_string(k));
}

// A footed document that fits its sheet prints as it stands: one sheet, the
// footer drawn once in its place in the list, nothing clipped.
TEST_F(FootedPrintTest, OneSheetPrintsAsItStands) {
  WDessin& d = footedDocument(340);
  printer(500, 400);
  d.Imprime_Dessin();
  ASSERT_EQ(job().sheets.size(), 1u);
  const std::vector<platform::GraphicsOp> texts = textsOn(*job().sheets[0]);
  ASSERT_EQ(texts.size(), 20u);
  EXPECT_EQ(texts.back().text, "Tervane B.A.");
  EXPECT_TRUE(job().sheets[0]->clips.empty());
}

// The footer's index follows the objects removed before it, and is gone
// with it.
TEST_F(FootedPrintTest, RemovingObjectsKeepsTheFooter) {
  WDessin& d = footedDocument(54);  // lines 0 to 2, the side line, the footer
  ASSERT_EQ(d.pageFooter, 5);
  d.Delete_Objet(1);
  EXPECT_EQ(d.pageFooter, 4);
  d.Delete_Objet(4);
  EXPECT_EQ(d.pageFooter, 0);
  footedDocument(54).Init_Dessin();
  EXPECT_EQ(Module1().FDessin->pageFooter, 0);
}

}  // namespace
