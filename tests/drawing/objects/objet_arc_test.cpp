#include "drawing/objects/objet_arc.hpp"

#include <cmath>
#include <numbers>

#include "objets_test_support.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kDegreeConversionTolerance;
using testsupport::kRoundingTolerance;

using platform::GPoint;

// An arc as the document makes one: centre, radius, start and sweep
// (degrees), then Min_Max.
Objet_Arc arc(double cx, double cy, double r, double start, double sweep, bool filled = false) {
  Objet_Arc a;
  a.LPoints = {{cx, cy}, {r, start}, {sweep, 0}};
  a.Rempli = filled;
  a.CLine = 5;
  a.CFond = 1;
  a.Ech_Obj = 1;
  a.Min_Max();
  return a;
}

std::vector<double> box(const Objet_Dessin& o) { return {o.Min_x, o.Min_y, o.Max_x, o.Max_y}; }

using ArcTest = ShapesTest;

TEST_F(ArcTest, BoxOfTheSampledArc) {
  const struct {
    double cx, cy, r, start, sweep;
    bool filled;
    std::vector<double> want;
  } cases[] = {
      {100, 100, 50, 0, 90, false, {100, 100, 150, 150}},
      {100, 100, 50, 90, -90, false, {100, 100, 150, 150}},
      {100, 100, 50, 0, 0, false, {150, 100, 150, 100}},  // the start point alone
      {100, 100, 50, 0, 0, true, {100, 100, 150, 100}},   // widened to the centre
      {100,
       100,
       10,
       45,
       45,
       false,
       {100, 100 + 10 * std::sin(std::numbers::pi / 4), 100 + 10 * std::cos(std::numbers::pi / 4), 110}},
      {-100, -100, 10, 0, 90, false, {-100, -100, -90, -90}},  // wholly negative
  };
  for (const auto& c : cases) {
    const Objet_Arc a = arc(c.cx, c.cy, c.r, c.start, c.sweep, c.filled);
    const auto b = box(a);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(b[i], c.want[i], kRoundingTolerance) << c.start << "/" << c.sweep << " #" << i;
  }
  // A pie whose centre lies outside the box of its curve takes it in; the
  // same arc unfilled does not.
  EXPECT_NEAR(arc(100, 100, 10, 30, 30, false).Min_x, 105, kRoundingTolerance);
  EXPECT_EQ(box(arc(100, 100, 10, 30, 30, true))[0], 100);
  EXPECT_EQ(box(arc(100, 100, 10, 30, 30, true))[1], 100);
}

TEST_F(ArcTest, FullCircleBoxIsThatOfTheSamples) {
  // Start, 62 samples 0.1 radian apart, end: the extremes are the samples
  // nearest the axes (1.6, 3.1 and 4.7 radians), not the circle's own.
  const Objet_Arc a = arc(100, 100, 50, 0, 360);
  EXPECT_EQ(a.Max_x, 150);
  EXPECT_NEAR(a.Max_y, 100 + 50 * std::sin(1.6), kAccumulatedTolerance);
  EXPECT_NEAR(a.Min_x, 100 + 50 * std::cos(3.1), kAccumulatedTolerance);
  EXPECT_NEAR(a.Min_y, 100 + 50 * std::sin(4.7), kAccumulatedTolerance);
}

TEST_F(ArcTest, ScaleRotateAndMirrors) {
  platform::RecordingGraphics g;
  Objet_Arc s = arc(100, 100, 50, 30, 60);
  s.Scale(g, 0, 0, 1, 2, 1, false);
  EXPECT_EQ(s.LPoints, (std::vector<Point>{{200, 100}, {75, 30}, {60, 0}}));
  EXPECT_FALSE(g.ops.empty());  // always redrawn

  Objet_Arc r = arc(100, 100, 50, 30, 60);
  r.Rotate(100, 100, std::numbers::pi / 2);
  EXPECT_EQ(r.LPoints[0], (Point{100, 100}));
  EXPECT_NEAR(r.LPoints[1].y - 30, 89.9999999951583, kRoundingTolerance);  // 57.29577951 degrees a radian
  EXPECT_LT(r.LPoints[1].y, 120);

  const struct {
    double start, sweep;
    bool vertical;
    double wantStart, wantSweep;
  } mirrors[] = {
      {30, 60, false, 330, -60},
      {30, 60, true, 150, -60},
      {200, 60, true, 340, -60},
  };
  for (const auto& m : mirrors) {
    Objet_Arc a = arc(100, 100, 50, m.start, m.sweep);
    if (m.vertical)
      a.MirrorH(10);
    else
      a.MirrorV(10);
    EXPECT_EQ(a.LPoints[1].y, m.wantStart);
    EXPECT_EQ(a.LPoints[2].x, m.wantSweep);
    EXPECT_EQ(a.LPoints[0], m.vertical ? (Point{-80, 100}) : (Point{100, -80}));
  }

  Objet_Arc d = arc(100, 100, 50, 0, 90);
  d.Deplace(-200, 0, g, 0, 0, 1, false);
  EXPECT_EQ(box(d), (std::vector<double>{-100, 100, -50, 150}));
  EXPECT_DOUBLE_EQ(d.Longueur_Objet(2), std::numbers::pi / 2 * 50 * 2);
}

// The start angle stays within one turn however often the arc is turned,
// mirrored or grabbed by its start; the arc is the same one.
TEST_F(ArcTest, ChangedStartAnglesStayWithinOneTurn) {
  Objet_Arc turned = arc(0, 0, 100, 200, 90, true);
  for (int i = 0; i < 4; ++i) turned.Rotate(0, 0, std::numbers::pi / 2);
  EXPECT_GE(turned.LPoints[1].y, 0);
  EXPECT_LT(turned.LPoints[1].y, 360);
  EXPECT_NEAR(turned.LPoints[1].y, 200, kDegreeConversionTolerance);  // four quarter turns, as the turn converts them
  Objet_Arc back = arc(0, 0, 100, 30, 90);
  back.Rotate(0, 0, -std::numbers::pi);
  EXPECT_NEAR(back.LPoints[1].y, 210, kDegreeConversionTolerance);

  const struct {
    const char* name;
    double start, sweep;
    bool vertical;
    double wantStart;
  } mirrors[] = {
      {"level mirror of 0", 0, 90, false, 0},         // not 360
      {"upright mirror of 180", 180, 90, true, 0},    // not 360
      {"level mirror of 400", 400, 90, false, 320},   // a start made beyond a turn
      {"upright mirror of 720", 720, 90, true, 180},  // 540 - 720 = -180
  };
  for (const auto& m : mirrors) {
    Objet_Arc a = arc(100, 100, 50, m.start, m.sweep);
    if (m.vertical)
      a.MirrorH(10);
    else
      a.MirrorV(10);
    EXPECT_EQ(a.LPoints[1].y, m.wantStart) << m.name;
    EXPECT_EQ(a.LPoints[2].x, -m.sweep) << m.name;
  }

  // Grabbing the start of an arc from 300 over 100 makes it run from 40 back.
  Objet_Arc grabbed = arc(0, 0, 100, 300, 100);
  const Point start{100 * std::cos(300 * std::numbers::pi / 180), 100 * std::sin(300 * std::numbers::pi / 180)};
  EXPECT_TRUE(grabbed.Clic_On_Poignees(start.x, start.y, 1));
  EXPECT_EQ(grabbed.LPoints[1].y, 40);
  EXPECT_EQ(grabbed.LPoints[2].x, -100);
}

TEST_F(ArcTest, HandleOnTheStartReversesTheArc) {
  Objet_Arc a = arc(0, 0, 100, 30, 60);
  const Point start{100 * std::cos(std::numbers::pi / 6), 100 * std::sin(std::numbers::pi / 6)};
  EXPECT_TRUE(a.Clic_On_Poignees(start.x + 0.5, start.y - 0.5, 1));
  EXPECT_EQ(a.LPoints[1].y, 90);
  EXPECT_EQ(a.LPoints[2].x, -60);
  EXPECT_TRUE(a.Modif);
  EXPECT_EQ(a.x_modif, 2);
  EXPECT_EQ(a.y_modif, -1);
  // Now the same point is the end point: a grab without reversal.
  EXPECT_TRUE(a.Clic_On_Poignees(start.x, start.y, 1));
  EXPECT_EQ(a.LPoints[1].y, 90);
  EXPECT_FALSE(a.Clic_On_Poignees(0, 0, 1));
  EXPECT_FALSE(a.Modif);
  EXPECT_EQ(a.x_modif, -1);
  EXPECT_EQ(a.y_modif, -1);
  EXPECT_FALSE(a.Clic_OnText(0, 0));
}

TEST_F(ArcTest, HitTestBoundsAreStrict) {
  const double s45 = std::sin(std::numbers::pi / 4);
  auto polar = [](double r, double a) { return Point{r * std::cos(a), r * std::sin(a)}; };
  const Point inSlack = polar(100, std::numbers::pi / 4 - 0.016);   // within tol / r = 0.02
  const Point outSlack = polar(100, std::numbers::pi / 4 - 0.024);  // in the widened box, past the slack
  const struct {
    double x, y;
    bool filled, hit;
  } cases[] = {
      {0, 52, false, false},  // |r - d| = tol exactly
      {0, 51.9, false, true},
      {0, 52, true, false},  // d = r + tol exactly
      {10, 40, true, true},  // inside the pie
      {10, 40, false, false},
      {inSlack.x, inSlack.y, false, true},
      {outSlack.x, outSlack.y, false, false},
  };
  for (const auto& c : cases) {
    const double r = c.x > 50 ? 100 : 50;
    Objet_Arc a = arc(0, 0, r, 45, 45, c.filled);
    EXPECT_EQ(a.Clic_On(c.x, c.y, 2), c.hit) << c.x << "," << c.y;
  }
  EXPECT_GT(outSlack.x, 0);
  EXPECT_LE(outSlack.x, 100 * s45 + 2);  // inside the widened box
  // A pie's centre has the direction 0: hit when 0 lies in the range.
  EXPECT_TRUE(arc(0, 0, 50, -10, 100, true).Clic_On(0, 0, 1));
  EXPECT_FALSE(arc(0, 0, 50, 45, 45, true).Clic_On(0, 0, 1));
}

TEST_F(ArcTest, SnapsUseSquaresForTheEndsAndADiscForTheCentre) {
  Objet_Arc a = arc(0, 0, 50, 0, 90);  // start (50, 0), end (0, 50)
  probe(52, 2);
  EXPECT_TRUE(a.Extremite_Near(4));  // h = 2: the corner of the square
  EXPECT_EQ(probed(), (GPoint{50, 0}));
  probe(52.01, 2);
  EXPECT_FALSE(a.Extremite_Near(4));
  EXPECT_FALSE(a.Extremite_Near(-4));

  // While the end is grabbed only the start answers.
  a.Modif = true;
  a.x_modif = 2;
  probe(1, 49);
  EXPECT_FALSE(a.Extremite_Near(4));
  probe(51, 1);
  EXPECT_TRUE(a.Extremite_Near(4));

  probe(3, 4);
  EXPECT_FALSE(a.Centre_Near(24.99));
  EXPECT_TRUE(a.Centre_Near(25));
  EXPECT_EQ(probed(), (GPoint{0, 0}));
}

TEST_F(ArcTest, RecordsOfFifteenAndTwentyLines) {
  Objet_Arc a = arc(100, 100.5, 50, 30, -60);
  a.Ep_Trait = 0.5;
  platform::TextOutputStream plain;
  a.Fichier_Texte2(plain);
  EXPECT_EQ(recordLines(plain), (std::vector<std::string>{"8", "0.5", "1", "5", "100", "100.5", "50", "30", "-60", "1",
                                                          "0", "0", "0", "0", "0"}));
  a.AISPointille(true, 4, 2, 1, 2);
  a.IsGrouped = true;
  a.Num_Group = {12};
  a.Rempli = true;
  a.Num_Layer = 1;
  platform::TextOutputStream full;
  a.Fichier_Texte2(full);
  EXPECT_EQ(recordLines(full),
            (std::vector<std::string>{"8", "0.5", "1", "5", "100", "100.5", "50", "30", "-60", "1",
                                      "1", "1",   "4", "2", "1",   "2",     "1",  "12", "0",   "1"}));
}

TEST_F(ArcTest, MissingPointGoesToTheCrashHandler) {
  Objet_Arc a = arc(0, 0, 50, 0, 90);
  a.LPoints.resize(2);
  platform::RecordingGraphics g;
  a.Deplace(1, 1, g, 0, 0, 1, false);
  expectCrash("OutOfBoundsException", "Objet_Arc:Deplace");
  EXPECT_THROW(a.Min_Max(), Error_Crash::OutOfBoundsException);  // the caller reports it
}

}  // namespace
