// Moving, mirroring and rotating the selection in place.
#include "drawing/edit/selection_transforms.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "edit_fixture.hpp"
#include "platform/graphics.hpp"
#include "support/point_assertions.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kRoundingTolerance;

// Non-finite values that Liste_Move and DoRotate must reject outright, leaving every point
// unchanged.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Bounds in the same min-then-max order as an object's Min_x, Min_y, Max_x and Max_y fields.
struct Box {
  double minX, minY, maxX, maxY;
};

// Each builder adds one object to the document and returns Dim_Liste, the last index, which is the
// object just added. Index 0 holds the selection frame, which selectionBox reads.
class TransformTest : public EditTest {
 protected:
  // at() throws on an index past the list instead of reading beyond it.
  Objet_Dessin& obj(std::int64_t index) { return *doc->Liste_Objet.at(static_cast<std::size_t>(index)); }
  std::int64_t line(double x1, double y1, double x2, double y2) {
    doc->Add_Line(x1, y1, x2, y2, 1, 7, false, false);
    return doc->Dim_Liste;
  }
  // The first point opens the polygon and each later point is appended to it. An empty vector
  // throws at at(0).
  std::int64_t polygon(std::vector<Point> points) {
    doc->Add_Polygon(points.at(0).x, points.at(0).y, 1, 7, 0, false);
    for (std::size_t i = 1; i < points.size(); ++i) doc->Add_PointToPolygon(points[i].x, points[i].y);
    return doc->Dim_Liste;
  }
  std::int64_t picture(double x1, double y1, double x2, double y2) {
    // A 2 × 2 picture is stretched to the given corners.
    doc->Add_Pict(std::shared_ptr<platform::Picture>(platform::newPicture(2, 2)), x1, y1, x2, y2, "");
    return doc->Dim_Liste;
  }
  // Every listed object becomes a member of the single group `number`.
  void group(std::initializer_list<std::int64_t> indexes, std::int64_t number) {
    for (std::int64_t i : indexes) {
      obj(i).IsGrouped = true;
      obj(i).Num_Group = {number};
    }
  }
  Box box(std::int64_t index) {
    const Objet_Dessin& o = obj(index);
    return {o.Min_x, o.Min_y, o.Max_x, o.Max_y};
  }
  // Recomputes the selection rectangle first, then reads its min and max corners from the frame
  // object's two points.
  Box selectionBox() {
    doc->Calcul_RectSelect();
    const auto& p = obj(0).LPoints;
    return {p.at(0).x, p.at(0).y, p.at(1).x, p.at(1).y};
  }
  // The snapshot covers indexes 0..Dim_Liste, so it includes the frame object.
  std::vector<std::vector<Point>> allPoints() {
    std::vector<std::vector<Point>> all;
    for (std::int64_t i = 0; i <= doc->Dim_Liste; ++i) all.push_back(obj(i).LPoints);
    return all;
  }
  // ASSERT_EQ on the sizes stops the check before the loop can index past the actual points.
  void expectPoints(std::int64_t index, const std::vector<Point>& expected, double tolerance = kRoundingTolerance) {
    const std::vector<Point>& actual = obj(index).LPoints;
    ASSERT_EQ(actual.size(), expected.size()) << "object " << index;
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_POINT_NEAR(actual[i], expected[i], tolerance);
  }
};

void expectBoxNear(const Box& a, const Box& b, double tolerance) {
  EXPECT_POINT_NEAR((Point{a.minX, a.minY}), (Point{b.minX, b.minY}), tolerance);
  EXPECT_POINT_NEAR((Point{a.maxX, a.maxY}), (Point{b.maxX, b.maxY}), tolerance);
}

// The selection holds a line, a rectangle, a polygon and a texture. The loose line is left out, so
// it must stay where it is.
TEST_F(TransformTest, MoveShiftsEverySelectedObjectWithOrWithoutRedraw) {
  const std::int64_t l = line(10, 20, 50, 60);
  addRect(0, 0, 30, 40);
  const std::int64_t p = polygon({{0, 0}, {10, 5}, {20, 0}});
  auto t = std::make_unique<Objet_Texture>();
  t->Tabx = {0, 10};
  t->Taby = {0, 20};
  t->Min_Max();
  append(std::move(t));
  const std::int64_t loose = line(0, 0, 1, 1);
  select({l, 2, p, 4});
  for (bool redraw : {true, false}) {
    SCOPED_TRACE(redraw);
    // Each pass shifts by (5, -3), so the two passes move the selection by (10, -6). For example,
    // the line's (10, 20) becomes (20, 14).
    Liste_Move(*doc, 5, -3, redraw);
  }
  expectPoints(l, {{20, 14}, {60, 54}});
  expectPoints(2, {{10, -6}, {40, 34}});
  expectPoints(p, {{10, -6}, {20, -1}, {30, -6}});
  // A texture moves through its Tabx and Taby arrays, not through LPoints.
  EXPECT_EQ(at<Objet_Texture>(4).Tabx, (std::vector<double>{10, 20}));
  EXPECT_EQ(at<Objet_Texture>(4).Taby, (std::vector<double>{-6, 14}));
  expectPoints(loose, {{0, 0}, {1, 1}});
  expectBoxNear(box(2), {10, -6, 40, 34}, 0);
  EXPECT_EQ(doc->NbSelected, 4);
  EXPECT_EQ(crashLocation(), "");
}

// Both moves and both rotation modes are tried, and none may touch a point. The rectangle's tag
// shows that the rotations did not convert it either.
TEST_F(TransformTest, AnOffsetOrAngleThatIsNotFiniteChangesNothing) {
  line(10, 20, 50, 60);
  addRect(0, 0, 30, 40);
  select({1, 2});
  const auto before = allPoints();
  Liste_Move(*doc, kNaN, 0, true);
  Liste_Move(*doc, 0, kInf, false);
  DoRotate(*doc, kNaN, false, true);
  DoRotate(*doc, -kInf, false, false);
  EXPECT_EQ(allPoints(), before);
  EXPECT_EQ(tag(2), "O_Rect");
  EXPECT_EQ(crashLocation(), "");
}

// Each mirror and whole-selection rotation resets the frame to two origin points and leaves every
// object alone.
TEST_F(TransformTest, WithNothingSelectedTheFrameGoesToTheOriginAndNothingMoves) {
  line(10, 20, 50, 60);
  addRect(0, 0, 30, 40);
  using Op = void (*)(WDessin&);
  for (Op op : {Op{DoMirrorH}, Op{DoMirrorV}, Op{[](WDessin& d) { DoRotate(d, 1, false, true); }}}) {
    // The frame is set away from the origin so that its reset to (0, 0) can be seen.
    obj(0).LPoints = {{3, 4}, {5, 6}};
    const auto objects = allPoints();
    op(*doc);
    EXPECT_EQ(obj(0).LPoints, (std::vector<Point>{{0, 0}, {0, 0}}));
    for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i) EXPECT_EQ(obj(i).LPoints, objects.at(i));
  }
  obj(0).LPoints = {{3, 4}, {5, 6}};
  const auto all = allPoints();
  // The per-object rotation and the move leave even the frame as it was set.
  DoRotate(*doc, 1, false, false);
  Liste_Move(*doc, 5, 5, true);
  EXPECT_EQ(allPoints(), all);
  EXPECT_EQ(tag(2), "O_Rect");
  EXPECT_EQ(crashLocation(), "");
}

// The selection spans x 0..40 and y 0..40, so each mirror axis sits at 20.
TEST_F(TransformTest, MirroringSwapsAboutTheSelectionCentreKeepsTheBoxAndTwiceRestores) {
  const std::int64_t l = line(0, 0, 10, 5);
  addRect(20, 10, 40, 30);
  const std::int64_t p = polygon({{5, 30}, {15, 40}, {0, 35}});
  select({l, 2, p});
  const Box selection = selectionBox();  // x 0..40 (axis 20), y 0..40 (axis 20)
  const auto before = allPoints();

  // x becomes 40 - x. The line's (0, 0) and (10, 5) go to (40, 0) and (30, 5). The rectangle's box
  // stays min-first: x 20..40 becomes 0..20.
  DoMirrorH(*doc);
  expectPoints(l, {{40, 0}, {30, 5}});
  expectPoints(2, {{0, 10}, {20, 30}});
  expectPoints(p, {{35, 30}, {25, 40}, {40, 35}});
  expectBoxNear(selectionBox(), selection, kRoundingTolerance);
  DoMirrorH(*doc);
  EXPECT_EQ(allPoints(), before);

  // y becomes 40 - y, so the line's (0, 0) goes to (0, 40).
  DoMirrorV(*doc);
  expectPoints(l, {{0, 40}, {10, 35}});
  expectPoints(2, {{20, 10}, {40, 30}});
  expectBoxNear(selectionBox(), selection, kRoundingTolerance);
  DoMirrorV(*doc);
  EXPECT_EQ(allPoints(), before);
  EXPECT_EQ(crashLocation(), "");
}

// A text's box is one line high while its points reach only down to the
// baseline: flipped as its box, the selection keeps its axis, and two flips
// (or ten) give every object back, to the rounding of the additions (a text
// 9.6 above its baseline, 14.4 high, is not held exactly in binary).
TEST_F(TransformTest, FlippingASelectionHoldingATextTwiceRestoresEveryObject) {
  // Each case adds a line, a rectangle, or both beside the text.
  struct Case {
    const char* name;
    bool withLine, withRect;
  };
  for (const Case& c : {Case{"a text alone", false, false}, Case{"a line and a text", true, false},
                        Case{"a text, a line and a rectangle", true, true}}) {
    SCOPED_TRACE(c.name);
    // A fresh document per case keeps the indexes of the earlier cases out.
    doc = &newDocument();
    doc->Add_String("Semelle", 10, 40, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    std::vector<std::int64_t> selected{doc->Dim_Liste};
    if (c.withLine) selected.push_back(line(0, 0, 100, 0));
    if (c.withRect) {
      addRect(20, 60, 80, 90);
      selected.push_back(doc->Dim_Liste);
    }
    // Objects are selected one call at a time.
    for (std::int64_t i : selected) select({i});
    const Box selection = selectionBox();
    const auto before = allPoints();
    DoMirrorV(*doc);
    expectBoxNear(selectionBox(), selection, kRoundingTolerance);
    DoMirrorV(*doc);
    for (std::int64_t i = 0; i <= doc->Dim_Liste; ++i) expectPoints(i, before[static_cast<std::size_t>(i)]);
    // An even number of flips must give every point back.
    for (int i = 0; i < 10; ++i) DoMirrorV(*doc);
    for (std::int64_t i = 0; i <= doc->Dim_Liste; ++i) expectPoints(i, before[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(crashLocation(), "");
}

// With the third argument true, a zero-angle rotation turns the rectangle, the rounded rectangle
// and the 100 × 60 oval into polygons. The 100 × 100 oval and the line keep their kinds. Boxes,
// selected flags and Liste_Selected survive this in both modes.
TEST_F(TransformTest, RotationByZeroReplacesTheShapesWithoutATurnedFormInPlace) {
  for (bool whole : {true, false}) {
    SCOPED_TRACE(whole);
    doc->Init_Dessin();
    addRect(0, 0, 100, 60);
    doc->Add_RRect(200, 0, 300, 60, 20, 10, 1, 7, 0, false);
    addOval(0, 100, 100, 160);    // 100 × 60
    addOval(200, 100, 300, 200);  // 100 × 100
    line(0, 300, 50, 350);
    select({1, 2, 3, 4, 5});
    std::vector<Box> boxes;
    for (std::int64_t i = 1; i <= 5; ++i) boxes.push_back(box(i));

    // The last argument chooses whole-selection mode or object-by-object mode. The loop runs both.
    DoRotate(*doc, 0, true, whole);

    const std::vector<std::string> tags{"O_Polygon", "O_Polygon", "O_Polygon", "O_Oval", "O_Line"};
    for (std::int64_t i = 1; i <= 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(tag(i), tags.at(i - 1));
      EXPECT_TRUE(obj(i).Selected);
      expectBoxNear(box(i), boxes.at(i - 1),
                    kAccumulatedTolerance);  // the sampled ellipse's extremes are computed points
    }
    // Liste_Selected keeps its leading 0 and lists the five objects in their original order.
    EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5}));
  }
  EXPECT_EQ(crashLocation(), "");
}

// A rotation by π/2 sends (x, y) about (cx, cy) to (cx - (y - cy), cy + (x - cx)).
TEST_F(TransformTest, ObjectByObjectAGroupTurnsRigidlyAboutItsJointCentreAndKeepsItsBoxMembers) {
  // The rectangle and the line share group 4. The loose line is turned on its own.
  addRect(0, 0, 100, 40);
  line(100, 0, 140, 0);
  const std::int64_t loose = line(200, 100, 260, 100);
  group({1, 2}, 4);
  select({1, loose, 2});

  DoRotate(*doc, std::numbers::pi / 2, false, false);

  // The group's joint box is x 0..140, y 0..40: centre (70, 20).
  EXPECT_EQ(tag(1), "O_Polygon");
  // Corner (0, 0) about (70, 20) goes to (70 - (0 - 20), 20 + (0 - 70)) = (90, -50). The rectangle
  // comes back as a closed five-point polygon.
  expectPoints(1, {{90, -50}, {90, 50}, {50, 50}, {50, -50}, {90, -50}}, kRoundingTolerance);
  // The line's (100, 0) goes to (70 - (0 - 20), 20 + (100 - 70)) = (90, 50).
  expectPoints(2, {{90, 50}, {90, 90}}, kRoundingTolerance);
  for (std::int64_t i : {1, 2}) {
    EXPECT_TRUE(obj(i).IsGrouped);
    EXPECT_EQ(obj(i).Num_Group, std::vector<std::int64_t>{4});
  }
  // The loose line about its own centre (230, 100).
  expectPoints(loose, {{230, 70}, {230, 130}}, kRoundingTolerance);
  EXPECT_FALSE(obj(loose).IsGrouped);
  EXPECT_EQ(crashLocation(), "");
}

// Group 1 spans x -100..-60 and y -50..-10, so its centre is (-80, -30). A turn of π sends (x, y)
// to (2cx - x, 2cy - y).
TEST_F(TransformTest, EachGroupTurnsAboutTheCentreItHadWhenItsFirstMemberWasMet) {
  // Group 1 left of the origin and above it; group 2 elsewhere. The second
  // member of group 1 comes after group 2's first member and after its own
  // first member has turned: it must still use the first centre.
  const std::int64_t a1 = line(-100, -50, -60, -50);
  const std::int64_t b1 = line(0, 0, 20, 0);
  const std::int64_t a2 = line(-100, -10, -60, -10);
  const std::int64_t b2 = line(0, 20, 20, 20);
  group({a1, a2}, 1);
  group({b1, b2}, 2);
  select({a1, b1, a2, b2});

  // a1's (-100, -50) goes to (-60, -10), which is where a2 started.
  DoRotate(*doc, std::numbers::pi, false, false);

  // Group 1 about (-80, -30): its two lines swap places. Group 2 about (10, 10).
  expectPoints(a1, {{-60, -10}, {-100, -10}}, kRoundingTolerance);
  expectPoints(a2, {{-60, -50}, {-100, -50}}, kRoundingTolerance);
  expectPoints(b1, {{20, 20}, {0, 20}}, kRoundingTolerance);
  expectPoints(b2, {{20, 0}, {0, 0}}, kRoundingTolerance);
}

// About (20, 20), a's (0, 0) goes to (20 - (0 - 20), 20 + (0 - 20)) = (40, 0), and its (40, 0)
// goes to (40, 40).
TEST_F(TransformTest, AsOneBlockEveryObjectTurnsAboutTheSelectionCentre) {
  const std::int64_t a = line(0, 0, 40, 0);
  const std::int64_t b = line(40, 20, 40, 40);
  select({a, b});
  DoRotate(*doc, std::numbers::pi / 2, false, true);
  // Selection box x 0..40, y 0..40: centre (20, 20).
  expectPoints(a, {{40, 0}, {40, 40}}, kRoundingTolerance);
  expectPoints(b, {{20, 40}, {0, 40}}, kRoundingTolerance);
}

// Rotation in either mode leaves the picture's corners exactly in place, while a move and a mirror
// do reach it.
TEST_F(TransformTest, APictureKeepsItsCornersUnderRotationButMovesAndMirrors) {
  const std::int64_t p = picture(10, 20, 50, 80);
  const std::int64_t l = line(60, 0, 100, 0);
  select({p, l});
  DoRotate(*doc, 1.0, false, true);
  DoRotate(*doc, 1.0, false, false);
  expectPoints(p, {{10, 20}, {50, 80}}, 0);
  expectBoxNear(box(p), {10, 20, 50, 80}, 0);
  Liste_Move(*doc, 5, 5, false);
  expectPoints(p, {{15, 25}, {55, 85}}, 0);
  const Box selection = selectionBox();
  // x mirrors to twice - x. The corners swap, so x stays min-first.
  const double twice = selection.minX + selection.maxX;  // twice the axis
  DoMirrorH(*doc);
  expectPoints(p, {{twice - 55, 25}, {twice - 15, 85}}, kRoundingTolerance);
  EXPECT_EQ(crashLocation(), "");
}

// A selection entry that names no object makes each operation fail. The failure is reported under
// the operation's name.
TEST_F(TransformTest, ARuntimeErrorStopsTheOperationUnderItsNameAndKeepsWhatWasDone) {
  const std::int64_t l = line(0, 0, 10, 0);
  select({l});
  // NbSelected is raised to match the extra entry, so that entry gets visited.
  doc->Liste_Selected.push_back(99);  // names no object
  ++doc->NbSelected;
  using Op = void (*)(WDessin&);
  const std::vector<std::pair<const char*, Op>> cases{
      {"WDessin:Liste_move", [](WDessin& d) { Liste_Move(d, 5, 0, false); }},
      {"WDessin:DoMirrorH", [](WDessin& d) { DoMirrorH(d); }},
      {"WDessin:DoMirrorV", [](WDessin& d) { DoMirrorV(d); }},
      {"WDessin:DoRotate", [](WDessin& d) { DoRotate(d, 0, false, false); }},
  };
  for (const auto& [location, op] : cases) {
    // The earlier case's report is cleared, so crashLocation reflects only this operation.
    hb->messageBoxes.clear();
    op(*doc);
    EXPECT_EQ(crashLocation(), location);
    // Only the move is checked here: it shifted the line before it reached the bad entry.
    if (op == cases.front().second) expectPoints(l, {{5, 0}, {15, 0}}, 0);  // moved before the error
  }
}

}  // namespace
