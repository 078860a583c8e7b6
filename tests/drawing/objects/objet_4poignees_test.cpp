/*
 * Tests the box base class through a subclass whose Dessine only records the box it is drawn with,
 * so each test can tell whether an operation redrew and with which bounds. Boxes are built from
 * two corner points, and Min_Max is called before most operations. x_modif and y_modif name the
 * grabbed corner on each axis: 0 for the low side, 1 for the high side, -1 for none. The tests
 * cover corner ordering, mirrors against a negative scale, moves, length, handle hits, the centre
 * snap, and reports to the crash handler when a corner is missing.
 */
#include "drawing/objects/objet_4poignees.hpp"

#include "objets_test_support.hpp"

namespace {

// A box object that records the boxes it is drawn with.
class BoxObject : public Objet_4Poignees {
 public:
  // One entry per Dessine call, in the order Min_x, Min_y, Max_x, Max_y.
  std::vector<std::vector<double>> drawn;
  void Dessine(platform::Graphics&, std::int64_t, std::int64_t, double) override {
    drawn.push_back({Min_x, Min_y, Max_x, Max_y});
  }
};

// Sets only the two corners; tests that need the bounds call Min_Max themselves.
BoxObject box(double x0, double y0, double x1, double y1) {
  BoxObject b;
  b.LPoints = {{x0, y0}, {x1, y1}};
  return b;
}

using BoxTest = ShapesTest;

// When an axis is exchanged, its handle index flips so it still names the same physical corner.
// For example, x 10 and 4 with x_modif 1 become 4 and 10 with x_modif 0. An axis that is already
// ordered or equal is left alone.
TEST_F(BoxTest, MinMaxOrdersEachAxisAndKeepsTheGrabbedCorner) {
  const struct {
    Point p0, p1;
    std::int64_t xm, ym;
    Point want0, want1;
    std::int64_t wantXm, wantYm;
  } cases[] = {
      {{10, 20}, {4, 30}, 1, 1, {4, 20}, {10, 30}, 0, 1},      // x exchanged, x_modif toggled
      {{4, 30}, {10, 20}, 0, 0, {4, 20}, {10, 30}, 0, 1},      // y only
      {{5, 20}, {5, 10}, 1, 0, {5, 10}, {5, 20}, 1, 1},        // equal x: no exchange, no toggle
      {{10, 20}, {4, 10}, -1, -1, {4, 10}, {10, 20}, -1, -1},  // no handle stays none
  };
  for (const auto& c : cases) {
    BoxObject b = box(c.p0.x, c.p0.y, c.p1.x, c.p1.y);
    b.x_modif = c.xm;
    b.y_modif = c.ym;
    b.Min_Max();
    EXPECT_EQ(b.LPoints[0], c.want0);
    EXPECT_EQ(b.LPoints[1], c.want1);
    EXPECT_EQ(std::vector<double>({b.Min_x, b.Min_y, b.Max_x, b.Max_y}),
              std::vector<double>({c.want0.x, c.want0.y, c.want1.x, c.want1.y}));
    EXPECT_EQ(b.x_modif, c.wantXm);
    EXPECT_EQ(b.y_modif, c.wantYm);
  }
}

// Reflecting x 1..3 about 0 gives -3..-1 with x_modif flipped and no drawing, while Scale reaches
// the same corners and draws once.
TEST_F(BoxTest, MirrorAndNegativeScaleGiveTheSameCornersOnlyScaleDraws) {
  platform::RecordingGraphics g;
  BoxObject m = box(1, 2, 3, 5);
  m.Min_Max();
  m.x_modif = 0;
  m.y_modif = 0;
  m.MirrorH(0);
  EXPECT_EQ(m.LPoints[0], (Point{-3, 2}));
  EXPECT_EQ(m.LPoints[1], (Point{-1, 5}));
  EXPECT_EQ(m.x_modif, 1);
  EXPECT_EQ(m.y_modif, 0);
  EXPECT_TRUE(m.drawn.empty());

  BoxObject s = box(1, 2, 3, 5);
  s.Min_Max();
  s.Scale(g, 0, 0, 1, -1, 1, false);
  EXPECT_EQ(s.LPoints, m.LPoints);
  EXPECT_EQ(s.drawn, (std::vector<std::vector<double>>{{-3, 2, -1, 5}}));

  BoxObject v = box(1, 2, 3, 5);
  v.Min_Max();
  // Reflecting y 2..5 about 10 gives 18..15, which is stored reordered as 15..18.
  v.MirrorV(10);
  EXPECT_EQ(v.LPoints[0], (Point{1, 15}));
  EXPECT_EQ(v.LPoints[1], (Point{3, 18}));
  expectNoCrash();
}

// The recorded box {10, -4, 20, 6} carries both moves of (5, -2): the first move changed the
// corners without drawing.
TEST_F(BoxTest, DeplaceDrawsOnlyWhenAskedAfterTheBoxMoved) {
  platform::RecordingGraphics g;
  BoxObject b = box(0, 0, 10, 10);
  b.Min_Max();
  b.Deplace(5, -2, g, 0, 0, 1, false);
  EXPECT_TRUE(b.drawn.empty());
  b.Deplace(5, -2, g, 0, 0, 1, true);
  EXPECT_EQ(b.drawn, (std::vector<std::vector<double>>{{10, -4, 20, 6}}));
}

// The diagonal of 30 by 40 is 50, doubled by the factor 2 to 100; a box of zero size gives 0.
TEST_F(BoxTest, LongueurIsTheDiagonalTimesTheFactor) {
  BoxObject b = box(0, 0, 30, 40);
  EXPECT_EQ(b.Longueur_Objet(1), 50);
  EXPECT_EQ(b.Longueur_Objet(2), 100);
  EXPECT_EQ(box(7, 7, 7, 7).Longueur_Objet(1), 0);
}

// A corner is hit when both |dx| and |dy| are at most tol, so the edge itself counts. A miss sets
// Modif to false and both handles to -1.
TEST_F(BoxTest, HandlesAreTriedInOrderEdgesIncluded) {
  const struct {
    double x, y, tol;
    bool hit;
    std::int64_t xm, ym;
  } cases[] = {
      {2, 2, 2, true, 0, 0},        // exactly tol from the top-left corner on both axes
      {100, 50, 1, true, 1, 1},     // bottom-right
      {-1, 51, 1, true, 0, 1},      // bottom-left
      {101, -1, 1, true, 1, 0},     // top-right
      {50, 25, 2, false, -1, -1},   // a miss clears the state
      {2.01, 0, 2, false, -1, -1},  // just outside the square
      {0, 0, -1, false, -1, -1},    // a negative tolerance never hits
  };
  for (const auto& c : cases) {
    BoxObject b = box(0, 0, 100, 50);
    b.Min_Max();
    b.Modif = true;
    b.x_modif = 1;
    b.y_modif = 0;
    EXPECT_EQ(b.Clic_On_Poignees(c.x, c.y, c.tol), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(b.Modif, c.hit);
    EXPECT_EQ(b.x_modif, c.xm);
    EXPECT_EQ(b.y_modif, c.ym);
  }
  // In a box smaller than twice the tolerance the first handle in order wins.
  BoxObject small = box(0, 0, 1, 1);
  small.Min_Max();
  EXPECT_TRUE(small.Clic_On_Poignees(0.5, 0.5, 1));
  EXPECT_EQ(small.x_modif, 0);
  EXPECT_EQ(small.y_modif, 0);
}

// The probe is 2 from the centre, and 2 squared is 4. So 3.9 fails, while 4 succeeds and moves the
// probe onto the centre.
TEST_F(BoxTest, CentreSnapComparesTheToleranceWithTheSquaredDistance) {
  BoxObject b = box(0, 0, 10, 20);
  probe(5, 12);  // 2 from the centre (5, 10)
  EXPECT_FALSE(b.Centre_Near(3.9));
  EXPECT_EQ(probed(), (platform::GPoint{5, 12}));
  EXPECT_TRUE(b.Centre_Near(4));
  EXPECT_EQ(probed(), (platform::GPoint{5, 10}));
  EXPECT_FALSE(b.Clic_OnText(5, 10));
}

// With a single corner, every call reads past the end and is reported under its own location.
TEST_F(BoxTest, MissingCornerGoesToTheCrashHandlerWithTheHandlersLocation) {
  const struct {
    void (*call)(BoxObject&);
    const char* location;
  } cases[] = {
      {[](BoxObject& b) { b.MirrorH(0); }, "Objet_4Poignees:MirrorH"},
      {[](BoxObject& b) { EXPECT_EQ(b.Longueur_Objet(1), 0); }, "Objet_4Poignees:Longueur_Objet"},
      {[](BoxObject& b) { EXPECT_FALSE(b.Clic_On_Poignees(50, 50, 1)); }, "Objet_4Poignees:Clic_on_Poignees"},
      {[](BoxObject& b) { EXPECT_FALSE(b.Centre_Near(1)); }, "Objet_4Poignees:Centre_Near"},
  };
  for (const auto& c : cases) {
    // The reports are emptied before each case so that earlier cases don't carry over.
    hb->messageBoxes.clear();
    BoxObject b;
    b.LPoints.resize(1);
    c.call(b);
    expectCrash("OutOfBoundsException", c.location);
  }
}

}  // namespace
