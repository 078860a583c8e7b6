/*
 * Checks the Objet_Dessin base class: its start values, the do-nothing defaults of hooks a
 * subclass leaves alone, the point test and the cull on the bounding box, and the alignments that
 * move through Deplace. Dessine_Line must draw a thick segment as one filled quadrilateral with a
 * 1 × 1 pen. BoxObject supplies the two hooks a box needs and logs each move, so the alignment
 * tests can read the shift asked for. The drawing tests run on a recording graphics context and
 * read back the fillPolygon operations it logged.
 */
#include "drawing/model/objet_dessin.hpp"

#include <cmath>
#include <filesystem>

#include "drawing/model/error_crash.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "support/headless_test.hpp"

namespace {

// An object class that handles only the move and the box, as the box-shaped
// classes do, and records the moves it is asked for.
class BoxObject : public Objet_Dessin {
 public:
  // Holds the arguments of one DoDeplace call, so a test can check the shift, offsets, zoom and
  // redraw flag passed down.
  struct Move {
    double dx, dy;
    std::int64_t xoff, yoff;
    double zoom;
    bool redraw;
  };
  std::vector<Move> moves;

 protected:
  // The box spans the two points in either order, so box(30, 40, 10, 20) gives the same bounds as
  // box(10, 20, 30, 40).
  void DoMin_Max() override {
    Min_x = std::min(LPoints[0].x, LPoints[1].x);
    Max_x = std::max(LPoints[0].x, LPoints[1].x);
    Min_y = std::min(LPoints[0].y, LPoints[1].y);
    Max_y = std::max(LPoints[0].y, LPoints[1].y);
  }
  // Shifts every point and recomputes the box, so later checks see the moved bounds; the graphics
  // context is not touched.
  void DoDeplace(double dx, double dy, platform::Graphics&, std::int64_t xoff, std::int64_t yoff, double zoom,
                 bool redraw) override {
    moves.push_back({dx, dy, xoff, yoff, zoom, redraw});
    for (auto& p : LPoints) {
      p.x += dx;
      p.y += dy;
    }
    Min_Max();
  }
};

// Builds a box from two corners and computes its bounds before returning it by value.
BoxObject box(double x1, double y1, double x2, double y2) {
  BoxObject b;
  b.LPoints = {{x1, y1}, {x2, y2}};
  b.Min_Max();
  return b;
}

TEST(DrawingObject, NewObjectHasTheStartValues) {
  Objet_Dessin o;
  EXPECT_EQ(o.Ech_Obj, 0);
  EXPECT_FALSE(o.IsGrouped);
  EXPECT_EQ(o.LPoints.size(), 2u);
  EXPECT_EQ(o.Num_Group, (std::vector<std::int64_t>{0}));
  EXPECT_EQ(o.Num_Layer, 0);
  EXPECT_FALSE(o.Selected);
  EXPECT_FALSE(o.Modif);
  EXPECT_EQ(o.x_modif, 0);
  EXPECT_EQ(o.y_modif, 0);
  EXPECT_EQ(o.Min_x, 0);
  EXPECT_EQ(o.Max_y, 0);
  // Both points sit at the origin, so the box has neither width nor height.
  EXPECT_TRUE(o.Taille_Nulle());
  // The origin in the visible area, then just outside it.
  EXPECT_TRUE(o.ObjetADessiner(0, 0, 100, 100));
  // An xoff of -1 starts the visible area at x = 1, past the object at 0; on the next line, a
  // right edge of -0.5 ends the area before 0.
  EXPECT_FALSE(o.ObjetADessiner(-1, 0, 100, 100));
  EXPECT_FALSE(o.ObjetADessiner(0, 0, -0.5, 100));
}

TEST(DrawingObject, HooksThatNoClassHandlesGiveTheirDefaults) {
  platform::RecordingGraphics g;
  struct Plain : Objet_Dessin {};
  Plain o;
  o.LPoints = {{1, 2}, {3, 4}};
  // A copy taken before the calls, to show that none of them moved a point.
  Plain before = o;
  EXPECT_FALSE(o.Centre_Near(5));
  EXPECT_FALSE(o.Extremite_Near(5));
  EXPECT_FALSE(o.Clic_On(1, 2, 5));
  EXPECT_FALSE(o.Clic_OnText(1, 2));
  EXPECT_FALSE(o.Clic_On_Poignees(1, 2, 5));
  EXPECT_FALSE(o.RIsPointille());
  EXPECT_EQ(o.RSPointille(), nullptr);
  EXPECT_EQ(o.Longueur_Objet(2), 0);
  o.Rotate(0, 0, 1.0);
  o.Deplace(5, 5, g, 0, 0, 1, true);
  o.MirrorH(10);
  o.MirrorV(10);
  o.Scale(g, 0, 0, 1, 2, 2, true);
  o.Min_Max();
  o.AEp_Trait(2);
  o.AFont("Helvetica");
  o.AOption1(1);
  o.AOption2(2);
  o.ACLine(3);
  o.ACFond(4);
  o.ARempli(true);
  o.AISPointille(true, 1, 2, 3, 4);
  o.Efface(g, 0, 0, 1);
  o.Efface_Poignees(g, 0, 0, 1);
  o.Dessine(g, 0, 0, 1);
  platform::TextOutputStream s;
  o.Fichier_Texte2(s);
  EXPECT_EQ(s.text(), "");
  EXPECT_TRUE(g.ops.empty());
  EXPECT_EQ(o.LPoints, before.LPoints);
  // Without a DoMin_Max override, Min_Max leaves the box at its start value, though the points
  // span 1 to 3.
  EXPECT_EQ(o.Max_x, 0);
}

TEST(DrawingObject, PointTestOnTheWidenedBox) {
  // The box is 10..30 by 20..40, and a tolerance t widens it to 10-t..30+t by 20-t..40+t with the
  // edges inside. With t = 5, (5, 15) is inside and (4.999, 30) is outside.
  BoxObject b = box(10, 20, 30, 40);
  const struct {
    double x, y, tol;
    bool in;
  } cases[] = {
      {10, 20, 0, true}, {30, 40, 0, true},     {9.999, 20, 0, false},  {5, 15, 5, true},
      {35, 45, 5, true}, {4.999, 30, 5, false}, {20, 45.001, 5, false}, {20, 30, 0, true},
  };
  for (const auto& c : cases) EXPECT_EQ(b.Test_PtInObjet(c.x, c.y, c.tol), c.in) << c.x << "," << c.y << " " << c.tol;
}

TEST(DrawingObject, CullTouchingAnEdgeIsDrawn) {
  // Each pair puts one side of the visible area exactly on a box edge, then just past it, so
  // touching counts as visible; for example, xoff -30 starts the area at x = 30, which is Max_x.
  BoxObject b = box(10, 20, 30, 40);
  // Visible area from (-xoff, -yoff) to (right, bottom).
  EXPECT_TRUE(b.ObjetADessiner(-30, 0, 500, 500));  // Max_x = -xoff
  EXPECT_FALSE(b.ObjetADessiner(-31, 0, 500, 500));
  EXPECT_TRUE(b.ObjetADessiner(0, -40, 500, 500));  // Max_y = -yoff
  EXPECT_FALSE(b.ObjetADessiner(0, -41, 500, 500));
  EXPECT_TRUE(b.ObjetADessiner(0, 0, 10, 500));  // Min_x = right
  EXPECT_FALSE(b.ObjetADessiner(0, 0, 9.999, 500));
  EXPECT_TRUE(b.ObjetADessiner(0, 0, 500, 20));  // Min_y = bottom
  EXPECT_FALSE(b.ObjetADessiner(0, 0, 500, 19.999));
}

TEST(DrawingObject, ZeroSizeOnlyForASinglePoint) {
  // A zero size needs both extents to be zero; width alone or height alone is not enough.
  EXPECT_TRUE(box(5, 5, 5, 5).Taille_Nulle());
  EXPECT_FALSE(box(5, 5, 9, 5).Taille_Nulle());  // horizontal segment
  EXPECT_FALSE(box(5, 5, 5, 9).Taille_Nulle());  // vertical segment
}

TEST(DrawingObject, AlignmentsMoveThroughDeplaceWithRedraw) {
  platform::RecordingGraphics g;
  const struct {
    void (Objet_Dessin::*align)(double, platform::Graphics&, std::int64_t, std::int64_t, double);
    double value, dx, dy;
  } cases[] = {
      {&Objet_Dessin::AlignLeft, 100, 90, 0},    {&Objet_Dessin::AlignRight, 100, 70, 0},
      {&Objet_Dessin::AlignHcenter, 100, 80, 0}, {&Objet_Dessin::AlignTop, 100, 0, 80},
      {&Objet_Dessin::AlignBottom, 100, 0, 60},  {&Objet_Dessin::AlignVcenter, 100, 0, 70},
      {&Objet_Dessin::AlignLeft, 10, 0, 0},  // already there: still moved (by 0) and redrawn
  };
  for (const auto& c : cases) {
    // A fresh box for each case, since the previous alignment moved the points.
    BoxObject b = box(10, 20, 30, 40);
    (b.*c.align)(c.value, g, 3, 4, 2.5);
    // Each alignment moves the box with exactly one Deplace call. With the box 10..30 by 20..40,
    // AlignRight to 100 shifts by 100 - 30 = 70, and AlignVcenter shifts by 100 - 30 = 70, the
    // centre being at 30.
    ASSERT_EQ(b.moves.size(), 1u);
    EXPECT_EQ(b.moves[0].dx, c.dx);
    EXPECT_EQ(b.moves[0].dy, c.dy);
    EXPECT_EQ(b.moves[0].xoff, 3);
    EXPECT_EQ(b.moves[0].yoff, 4);
    EXPECT_EQ(b.moves[0].zoom, 2.5);
    EXPECT_TRUE(b.moves[0].redraw);
  }
}

class DrawLineTest : public HeadlessTest {};

// Corners of the last filled polygon, or none when nothing was filled.
std::vector<platform::GPoint> quad(platform::RecordingGraphics& g) {
  auto fills = g.opsOf("fillPolygon");
  return fills.empty() ? std::vector<platform::GPoint>{} : fills.back().points;
}

TEST_F(DrawLineTest, WorkedExamples) {
  using P = std::vector<platform::GPoint>;
  const struct {
    double pen, x1, y1, x2, y2;
    bool s, e;
    P corners;
  } cases[] = {
      {3, 10, 20, 30, 20, false, false, P{{10, 21}, {10, 18}, {30, 18}, {30, 21}}},
      {3, 10, 20, 30, 20, true, true, P{{8, 21}, {8, 18}, {31, 18}, {31, 21}}},
      {4, 0, 0, 30, 40, false, true, P{{-1, 1}, {1, -1}, {32, 40}, {29, 42}}},
      // Pen 1 × 1: r = 0.5, the quadrilateral truncates to the segment's own
      // line; both ends extended it is L + 2r long before truncation.
      {1, 0, 10, 10, 10, true, true, P{{0, 10}, {0, 9}, {10, 9}, {10, 10}}},
  };
  // r is half the mean of pen width and height, and the corners lie r either side of the segment.
  // An end flagged true is pushed r further out, and each coordinate is truncated toward zero. In
  // the third case r = 2 and the direction is (0.6, 0.8), so the far end moves to (31.2, 41.6).
  // Its corners fall at (32.8, 40.4) and (29.6, 42.8), which truncate to (32, 40) and (29, 42).
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    g.setPenSize(c.pen, c.pen);
    Objet_Dessin o;
    o.Dessine_Line(g, c.x1, c.y1, c.x2, c.y2, c.s, c.e);
    auto fills = g.opsOf("fillPolygon");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].points, c.corners);
    EXPECT_EQ(fills[0].penWidth, 1);  // filled with a 1 × 1 pen
    EXPECT_EQ(g.penWidth(), c.pen);   // and the pen restored
    EXPECT_EQ(g.penHeight(), c.pen);
  }
}

TEST_F(DrawLineTest, CornersTruncateTowardZero) {
  platform::RecordingGraphics g;
  g.setPenSize(3.2, 3.2);  // r = 1.6
  Objet_Dessin o;
  o.Dessine_Line(g, 0, 0, 10, 0, false, false);
  // Across the segment at y = +1.6 and -1.6: -1.6 becomes -1, not -2.
  EXPECT_EQ(quad(g), (std::vector<platform::GPoint>{{0, 1}, {0, -1}, {10, -1}, {10, 1}}));
  EXPECT_EQ(g.penWidth(), 3.2);
}

TEST_F(DrawLineTest, UnevenPenUsesTheMeanAndZeroLengthDrawsNothing) {
  platform::RecordingGraphics g;
  g.setPenSize(2, 6);  // r = 2
  Objet_Dessin o;
  o.Dessine_Line(g, 0, 0, 0, 10, false, false);
  EXPECT_EQ(quad(g), (std::vector<platform::GPoint>{{-2, 0}, {2, 0}, {2, 10}, {-2, 10}}));
  g.ops.clear();
  // A zero-length segment has no direction to widen along: nothing is drawn, the pen keeps its 2 ×
  // 6 size, and no error box appears.
  o.Dessine_Line(g, 5, 5, 5, 5, true, true);
  EXPECT_TRUE(g.ops.empty());
  EXPECT_EQ(g.penWidth(), 2);
  EXPECT_EQ(g.penHeight(), 6);
  EXPECT_TRUE(hb->messageBoxes.empty());
}

// A graphics context that fails when asked to fill.
class FailingGraphics : public platform::RecordingGraphics {
 public:
  // Throws from the fill, the step of Dessine_Line that runs with the 1 × 1 pen.
  void fillPolygon(const std::vector<platform::GPoint>&) override { throw Error_Crash::NilObjectException(); }
};

TEST_F(DrawLineTest, ErrorGoesToTheCrashHandlerAndThePenStaysOneByOne) {
  FailingGraphics g;
  g.setPenSize(3, 3);
  Objet_Dessin o;
  o.Dessine_Line(g, 0, 0, 10, 0, false, false);
  // Dessine_Line catches the exception itself: one message box names the exception and the method,
  // and the program is asked to quit.
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_NE(hb->messageBoxes[0].message.find("'NilObjectException' in Method/Class'Objet_Dessin: Dessine_Line'"),
            std::string::npos);
  // The throw skips the pen restore after the fill, so the pen keeps the 1 × 1 size set for
  // filling.
  EXPECT_EQ(g.penWidth(), 1);
  EXPECT_TRUE(hb->quitRequested);
}

}  // namespace
