// The selection of a drawing document: single objects and groups, all at
// once, the selection's frame, by the box of an object and by a lasso.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "document_fixture.hpp"
#include "drawing/document/wdessin.hpp"

namespace {

// Tests how a drawing document keeps its selection. Two records are kept in step: each object's
// Selected flag and the selection list, whose element 0 is a placeholder ahead of the real
// entries, with NbSelected counting the entries after it. The fixture builds a fresh document per
// test and appends short lines to it. It marks groups and presets a selection by writing those
// fields directly, then reads back both the list and the flags so each test can check that they
// agree. Object 0 is the frame: frameBox sets the box that box selection uses, and the lasso is
// appended as the last object.
class SelectionTest : public DocumentTest {
 protected:
  void SetUp() override {
    // The base setup runs first, because newDocument relies on what it prepares; d then points at
    // a document the fixture owns.
    DocumentTest::SetUp();
    d = &newDocument();
  }

  // A line from (x1, y1) to (x2, y2) on the active layer; its index.
  std::int64_t line(double x1, double y1, double x2, double y2) {
    d->Add_Line(x1, y1, x2, y2, 1, 7, false, false);
    // The frame sits at index 0, so Dim_Liste is also the index of the line just added; the first
    // line a test adds is object 1.
    return d->Dim_Liste;
  }
  // A short line inside the box (0, 0)-(100, 100), or far outside it.
  std::int64_t inside() { return line(10, 10, 20, 20); }
  // Both corners lie beyond 100, so this line's box misses the (0, 0)-(100, 100) box entirely.
  std::int64_t outside() { return line(200, 200, 210, 210); }

  // There is no bounds check here, so i must be below Liste_Objet.size().
  Objet_Dessin& obj(std::int64_t i) { return *d->Liste_Objet[static_cast<std::size_t>(i)]; }
  void group(std::int64_t i, std::int64_t number, bool grouped = true) {
    obj(i).IsGrouped = grouped;
    // The group number is stored as a one-element collection.
    obj(i).Num_Group = {number};
  }
  // Marks the objects selected and lists them in the order given.
  void select(const std::vector<std::int64_t>& list) {
    // Entries are appended after whatever is already listed, and NbSelected is then set to this
    // call's count, so it assumes only element 0 is listed beforehand.
    for (std::int64_t i : list) {
      obj(i).Selected = true;
      d->Liste_Selected.push_back(i);
    }
    d->NbSelected = static_cast<std::int64_t>(list.size());
  }
  // Positions 1 to NbSelected of the list, which must have exactly those.
  std::vector<std::int64_t> listed() const {
    // This is EXPECT and not ASSERT, so a size mismatch is reported and the entries are still
    // returned for the caller's comparison.
    EXPECT_EQ(static_cast<std::int64_t>(d->Liste_Selected.size()), d->NbSelected + 1);
    return {d->Liste_Selected.begin() + 1, d->Liste_Selected.end()};
  }
  // The objects (frame included) whose flag is set.
  std::vector<std::int64_t> flagged() const {
    std::vector<std::int64_t> out;
    // The scan starts at 0, so a frame wrongly flagged shows up in the result.
    for (std::size_t i = 0; i < d->Liste_Objet.size(); ++i)
      if (d->Liste_Objet[i]->Selected) out.push_back(static_cast<std::int64_t>(i));
    return out;
  }
  // A new layer with these flags; its index.
  std::int64_t layer(bool active, bool visible) {
    d->New_Layer();
    // The tests take the new layer to be the one appended last.
    Layer& l = d->Tab_Layers.back();
    l.Fl_Actif = active;
    l.Fl_Visible = visible;
    return static_cast<std::int64_t>(d->Tab_Layers.size()) - 1;
  }
  // Sets the frame's box, as the user's drag leaves it.
  void frameBox(double x1, double y1, double x2, double y2) {
    obj(0).LPoints = {{x1, y1}, {x2, y2}};
    // Min_Max is run after the points change, so the frame's stored bounds are worked out again
    // from the new corners.
    obj(0).Min_Max();
  }
  // A closed lasso through the points, appended last.
  void lasso(const std::vector<Point>& pts) {
    d->Add_Polygon(pts[0].x, pts[0].y, 1, 7, 0, false);
    // The first point is added once more at the end to close the outline; the lasso ends up as
    // object Dim_Liste.
    for (std::size_t k = 1; k < pts.size(); ++k) d->Add_PointToPolygon(pts[k].x, pts[k].y);
    d->Add_PointToPolygon(pts[0].x, pts[0].y);
  }

  WDessin* d = nullptr;
};

using V = std::vector<std::int64_t>;

}  // namespace

// ---- single objects, groups, all, the frame ----

TEST_F(SelectionTest, DeselectAllResetsTheScaleOnlyWhenSomethingWasSelected) {
  // Echelle is set apart from the layer's scale so that any reset of it is visible.
  d->Echelle = 20;  // the active layer's scale is 50
  d->Deselect_All();
  EXPECT_EQ(d->Echelle, 20);
  inside();
  inside();
  // The order is reversed so that Deselect_All has to clear entries whatever their order.
  select({2, 1});
  d->Deselect_All();
  EXPECT_EQ(listed(), V{});
  EXPECT_EQ(flagged(), V{});
  EXPECT_EQ(d->Echelle, 50);
}

TEST_F(SelectionTest, SelectingAGroupedObjectTakesEveryObjectOfItsNumber) {
  for (int k = 0; k < 5; ++k) inside();
  group(2, 7);
  group(4, 7);
  // The selection still takes 5 because its number matches; objects 1 and 3 keep their default
  // number and stay out, and the list comes out ascending.
  group(5, 7, false);  // carries the number without the grouped flag
  d->Selectionne_Objet(4, true);
  EXPECT_EQ(listed(), (V{2, 4, 5}));
  EXPECT_EQ(flagged(), (V{2, 4, 5}));
  d->Deselect_All();
  d->Selectionne_Objet(5, false);  // ungrouped: alone
  EXPECT_EQ(listed(), V{5});
}

TEST_F(SelectionTest, SelectingAgainAppendsADuplicateButTheLastObjectFormDoesNot) {
  inside();
  inside();
  d->Selectionne_Objet(2, false);
  // Selecting the same index twice appends it twice.
  d->Selectionne_Objet(2, false);
  EXPECT_EQ(listed(), (V{2, 2}));
  // The form without an argument works on the last object, index 2 here, and adds nothing while
  // that object is already selected.
  d->Selectionne_Objet();
  EXPECT_EQ(listed(), (V{2, 2}));
  d->Deselect_All();
  d->Selectionne_Objet();
  EXPECT_EQ(listed(), V{2});
}

TEST_F(SelectionTest, DeselectingAPositionClosesUpTheList) {
  for (int k = 0; k < 9; ++k) inside();
  select({5, 8, 9});
  // The argument is a list position, not an object index: position 2 holds object 8, so object 8
  // goes and 9 moves up.
  d->Deselectionne_Objet(2);
  EXPECT_EQ(listed(), (V{5, 9}));
  EXPECT_EQ(flagged(), (V{5, 9}));
}

TEST_F(SelectionTest, DeselectingAGroupedEntryRemovesEveryListedMember) {
  for (int k = 0; k < 6; ++k) inside();
  group(2, 1);
  group(3, 1);
  group(4, 1);
  group(6, 1, false);
  select({2, 5, 6, 3});
  obj(4).Selected = true;  // a member set but not listed is not the list's business
  // Position 4 holds object 3 of group 1, so the listed members 2, 3 and 6 all go, 6 by its number
  // alone; object 4 keeps its flag because it was never listed.
  d->Deselectionne_Objet(4);
  EXPECT_EQ(listed(), V{5});
  EXPECT_EQ(flagged(), (V{4, 5}));
}

TEST_F(SelectionTest, LineInSelectionGivesAListPosition) {
  d->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  inside();
  inside();
  select({1, 2, 3});
  EXPECT_EQ(d->LineInSelection(1), 2);
  EXPECT_EQ(d->LineInSelection(3), 3);
  // Index 4 is past the last object, and the result is 0.
  EXPECT_EQ(d->LineInSelection(4), 0);
}

TEST_F(SelectionTest, SelectAllFollowsTheLayers) {
  const std::int64_t onlyVisible = layer(false, true);
  const std::int64_t hiddenActive = layer(true, false);
  inside();  // layer 0: active and visible
  obj(inside()).Num_Layer = onlyVisible;
  obj(inside()).Num_Layer = hiddenActive;
  // A selection is preset so the test shows that Select_All replaces it rather than adding to it.
  select({3, 2});

  d->Fl_SelectWALayers = false;
  d->Select_All();
  // Layer 1 is inactive and layer 2 is hidden, so with the flag off only the object on layer 0 is
  // taken, and 2 and 3 lose their flags.
  EXPECT_EQ(listed(), V{1});
  EXPECT_EQ(flagged(), V{1});  // flags and list agree

  d->Fl_SelectWALayers = true;
  d->Select_All();
  // With the flag on, the object on the visible layer 1 joins; object 3 on the hidden layer stays
  // out.
  EXPECT_EQ(listed(), (V{1, 2}));
  EXPECT_EQ(flagged(), (V{1, 2}));
}

struct FrameCase {
  // Two points per line: its start and its end.
  std::vector<Point> boxes;  // top-left, bottom-right per selected line
  Point expectedMin, expectedMax;
};

// Google Test prints the parameter with this when a case fails.
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.boxes.size() / 2 << " selected lines, frame (" << c.expectedMin.x << ", " << c.expectedMin.y << ")-("
      << c.expectedMax.x << ", " << c.expectedMax.y << ")";
}

class RectSelectTest : public SelectionTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(RectSelectTest, TheFrameTakesTheTrueBoxOfTheSelection) {
  const FrameCase& c = GetParam();
  // Each line is selected as soon as it is made, using the index returned by line.
  for (std::size_t k = 0; k < c.boxes.size(); k += 2)
    d->Selectionne_Objet(line(c.boxes[k].x, c.boxes[k].y, c.boxes[k + 1].x, c.boxes[k + 1].y), false);
  // The frame is first given an unrelated box, so a frame that was not recomputed fails every
  // case.
  frameBox(1, 2, 3, 4);
  d->Calcul_RectSelect();
  // The frame becomes the minimum and maximum corners over all points of the selected lines.
  EXPECT_EQ(obj(0).LPoints, (std::vector<Point>{c.expectedMin, c.expectedMax}));
}

// The cases are: nothing selected, which gives (0, 0)-(0, 0); negative coordinates, showing the
// bounds do not start from 0; large coordinates; and lines whose corners come from different
// points, such as (10, 40)-(30, 20) and (5, 60)-(25, 50), giving min (5, 20) and max (30, 60).
INSTANTIATE_TEST_SUITE_P(Cases, RectSelectTest,
                         ::testing::Values(FrameCase{{}, {0, 0}, {0, 0}},
                                           FrameCase{
                                               {{-50, -40}, {-10, -20}, {-30, -60}, {-5, -30}}, {-50, -60}, {-5, -20}},
                                           FrameCase{{{2e6, 3e6}, {2.5e6, 3.5e6}}, {2e6, 3e6}, {2.5e6, 3.5e6}},
                                           FrameCase{{{10, 40}, {30, 20}, {5, 60}, {25, 50}}, {5, 20}, {30, 60}}));

TEST_F(SelectionTest, BadIndexesAndPositionsGoToTheCrashHandler) {
  inside();
  select({1});
  // With only object 1 present, index 2 is past the end, and the frame at index 0 is refused as
  // well.
  d->Selectionne_Objet(2, false);
  EXPECT_EQ(crashLocation(), "WDessin:Selectionne_Objet");
  d->Selectionne_Objet(0, false);  // the frame is never selected
  EXPECT_EQ(crashLocation(), "WDessin:Selectionne_Objet");
  // NbSelected is 1, so positions 0 and 2 both lie outside the list.
  d->Deselectionne_Objet(0);
  EXPECT_EQ(crashLocation(), "WDessin:Deselectionne_Objet");
  d->Deselectionne_Objet(2);
  EXPECT_EQ(crashLocation(), "WDessin:Deselectionne_Objet");
  EXPECT_EQ(d->LineInSelection(-1), 0);
  EXPECT_EQ(crashLocation(), "WDessin:LineInSelection");
  d->Select_In_Rect(5);
  EXPECT_EQ(crashLocation(), "WDessin:Select_In_Rect");
  // None of the refused calls changed the list or the flags.
  EXPECT_EQ(listed(), V{1});
  EXPECT_EQ(flagged(), V{1});
}

// ---- by the box of an object ----

// One group (number 1) and ungrouped objects; each object inside the box
// (0, 0)-(100, 100) or not, selected before or not.
struct Member {
  // The fields say whether the object joins group 1, whether it lies in the box, whether it is
  // selected before the call, and whether it is expected to be selected after it.
  bool grouped, inBox, before, after;
};
struct RectCase {
  const char* name;
  std::vector<Member> members;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class SelectInRectTest : public SelectionTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(SelectInRectTest, OutcomeByCase) {
  const RectCase& c = GetParam();
  frameBox(0, 0, 100, 100);
  V before, after;
  for (const Member& m : c.members) {
    // Objects are made in member order, so member k gets index k + 1 and the expected list is
    // already ascending.
    const std::int64_t i = m.inBox ? inside() : outside();
    if (m.grouped) group(i, 1);
    if (m.before) before.push_back(i);
    if (m.after) after.push_back(i);
  }
  select(before);
  // Index 0 makes the frame's own box the test box.
  d->Select_In_Rect(0);
  EXPECT_EQ(listed(), after) << c.name;
  EXPECT_EQ(flagged(), after) << c.name;
}

// The cases show, among others, that an unselected group is taken only when every member lies in
// the box, and that a wholly selected group with any member in the box is dropped whole. The names
// hold spaces and commas, which test names cannot contain, so each case is named by its index.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectInRectTest,
    ::testing::Values(
        RectCase{"ungrouped unselected, toggled", {{false, true, false, true}}},
        RectCase{"ungrouped selected, toggled", {{false, true, true, false}}},
        RectCase{"ungrouped, not toggled", {{false, false, false, false}, {false, false, true, true}}},
        RectCase{"unselected group, every member toggled", {{true, true, false, true}, {true, true, false, true}}},
        RectCase{"unselected group, some toggled", {{true, true, false, false}, {true, false, false, false}}},
        RectCase{"unselected group, none toggled", {{true, false, false, false}, {true, false, false, false}}},
        RectCase{"selected group, none toggled", {{true, false, true, true}, {true, false, true, true}}},
        RectCase{"selected group, some toggled", {{true, true, true, false}, {true, false, true, false}}},
        RectCase{"selected group, all toggled", {{true, true, true, false}, {true, true, true, false}}},
        RectCase{"partly selected group, all toggled", {{true, true, true, false}, {true, true, false, false}}},
        RectCase{"partly selected group, its unselected part toggled",
                 {{true, false, true, true}, {true, true, false, true}}},
        RectCase{"group and ungrouped objects together",
                 {{false, true, false, true},
                  {true, true, false, false},
                  {false, false, true, true},
                  {true, false, false, false}}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(SelectionTest, SelectInRectBoundsAreIncluded) {
  frameBox(10, 10, 90, 90);
  // This line's corners lie exactly on the box edges and it is taken; the next one ends 0.001 past
  // the bottom edge and is not.
  line(10, 10, 90, 90);
  line(10, 10, 90, 90.001);
  d->Select_In_Rect(0);
  EXPECT_EQ(listed(), V{1});
}

TEST_F(SelectionTest, SelectInRectWithAnObjectAsFrame) {
  const std::int64_t frame = line(0, 0, 100, 100);
  const std::int64_t in = inside();
  outside();
  // A non-zero argument makes that object's box the test box.
  d->Select_In_Rect(frame);
  EXPECT_EQ(listed(), (V{frame, in}));  // the frame object lies in its own box
  EXPECT_FALSE(obj(0).Selected);
  frameBox(0, 0, 1000, 1000);
  // The box now covers all three lines, so 1 and 2 flip off and 3 flips on.
  d->Select_In_Rect(0);  // the frame itself is never toggled or listed
  EXPECT_EQ(listed(), V{3});
  EXPECT_EQ(flagged(), V{3});
}

struct LayerCase {
  bool active, visible, allLayers, toggled;
};

void PrintTo(const LayerCase& c, std::ostream* os) {
  *os << (c.active ? "active" : "inactive") << (c.visible ? " visible" : " hidden") << " layer, "
      << (c.allLayers ? "every layer" : "active layer only") << " selectable";
}

class SelectInRectLayerTest : public SelectionTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(SelectInRectLayerTest, WhichLayersTheFrameTouches) {
  const LayerCase& c = GetParam();
  frameBox(0, 0, 100, 100);
  // Layer 0 stays active, so the case flags apply only to the layer that the line is moved to.
  obj(inside()).Num_Layer = layer(c.active, c.visible);
  d->Fl_SelectWALayers = c.allLayers;
  d->Select_In_Rect(0);
  EXPECT_EQ(listed(), c.toggled ? V{1} : V{});
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectInRectLayerTest,
                         ::testing::Values(LayerCase{true, false, false, true},  // active though hidden
                                           LayerCase{false, true, false, false}, LayerCase{false, true, true, true},
                                           LayerCase{false, false, true, false}));

TEST_F(SelectionTest, SelectInRectTwiceRestoresUngroupedObjectsAndWhollyToggledGroups) {
  frameBox(0, 0, 100, 100);
  inside();            // 1 ungrouped, unselected
  inside();            // 2 ungrouped, selected
  group(inside(), 1);  // 3, 4: unselected group wholly inside
  group(inside(), 1);
  group(inside(), 2);  // 5, 6: selected group partly inside
  group(outside(), 2);
  select({2, 5, 6});
  // The first call switches 1 on and 2 off, takes group 1 because it lies wholly in the box, and
  // drops group 2 because it was selected and one of its members is in the box.
  d->Select_In_Rect(0);
  EXPECT_EQ(listed(), (V{1, 3, 4}));
  // The second call restores 1 and 2 and drops group 1 again, but group 2 is unselected and not
  // wholly inside, so it stays off.
  d->Select_In_Rect(0);
  EXPECT_EQ(listed(), V{2});
  EXPECT_EQ(flagged(), V{2});
}

TEST_F(SelectionTest, SelectInRectListsInAscendingOrder) {
  frameBox(0, 0, 100, 100);
  for (int k = 0; k < 4; ++k) outside();
  inside();
  // The preset order 4, 1, 3 is out of order; objects 1 to 4 lie outside and keep their state,
  // while 5 flips on, and the list is rebuilt ascending.
  select({4, 1, 3});
  d->Select_In_Rect(0);
  EXPECT_EQ(listed(), (V{1, 3, 4, 5}));
}

// ---- by lasso ----

TEST_F(SelectionTest, TheLassoTogglesWhatLiesInsideAndIsRemoved) {
  inside();                           // 1 in the triangle
  // Points of this line have x + y above 100, beyond the triangle's long side.
  line(80, 30, 90, 40);               // 2 in its box, not in it
  obj(outside()).Selected = true;     // 3 selected, outside
  const std::int64_t was = inside();  // 4 selected, inside
  select({3, was});
  lasso({{0, 0}, {100, 0}, {0, 100}});
  // The lasso is flagged as well, to show that removing it leaves no trace in the selection.
  obj(d->Dim_Liste).Selected = true;
  d->Select_In_Polygon();
  // The lasso has been removed, leaving the frame and the four lines.
  EXPECT_EQ(d->Dim_Liste, 4);
  EXPECT_EQ(d->Liste_Objet.size(), 5u);
  EXPECT_EQ(listed(), (V{1, 3}));
  EXPECT_EQ(flagged(), (V{1, 3}));
  // The frame takes the lasso's bounding box, (0, 0)-(100, 100), and its stored bounds follow.
  EXPECT_EQ(obj(0).LPoints, (std::vector<Point>{{0, 0}, {100, 100}}));
  EXPECT_EQ(obj(0).Min_x, 0);
  EXPECT_EQ(obj(0).Min_y, 0);
  EXPECT_EQ(obj(0).Max_x, 100);
  EXPECT_EQ(obj(0).Max_y, 100);
}

TEST_F(SelectionTest, TheLassoSelectsAGroupOnlyWhenItEnclosesEveryMember) {
  group(inside(), 1);
  group(inside(), 1);
  group(outside(), 1);
  lasso({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  d->Select_In_Polygon();
  // The 100 square misses object 3, so the group is not taken at all.
  EXPECT_EQ(listed(), V{});
  EXPECT_EQ(flagged(), V{});
  // The first lasso was already removed, so this one is again the last object; at 300 it encloses
  // all three members.
  lasso({{0, 0}, {300, 0}, {300, 300}, {0, 300}});
  d->Select_In_Polygon();
  EXPECT_EQ(listed(), (V{1, 2, 3}));
}

TEST_F(SelectionTest, TheLassoFollowsItsOwnLayerFlag) {
  // Object 1 goes on an inactive visible layer, object 2 on an active hidden layer, object 3 on an
  // inactive hidden layer; layer 0 stays active.
  obj(inside()).Num_Layer = layer(false, true);
  obj(inside()).Num_Layer = layer(true, false);
  obj(inside()).Num_Layer = layer(false, false);
  d->Fl_AttirWALayers = false;
  d->Fl_SelectWALayers = true;  // not the lasso's flag
  lasso({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  d->Select_In_Polygon();
  // With its own flag off, the lasso takes only the object on an active layer.
  EXPECT_EQ(listed(), V{2});
  d->Fl_AttirWALayers = true;
  lasso({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  d->Select_In_Polygon();
  EXPECT_EQ(listed(), V{1});  // 1 toggled on, 2 toggled off again
}

TEST_F(SelectionTest, WithoutALassoNothingChanges) {
  // A new document holds only the frame, and that case must also leave everything as it was.
  d->Select_In_Polygon();
  EXPECT_EQ(d->Dim_Liste, 0);
  EXPECT_EQ(d->Liste_Objet.size(), 1u);
  inside();
  select({1});
  frameBox(1, 2, 3, 4);
  d->Select_In_Polygon();  // the last object is a line
  EXPECT_EQ(d->Dim_Liste, 1);
  EXPECT_EQ(listed(), V{1});
  EXPECT_EQ(obj(0).LPoints, (std::vector<Point>{{1, 2}, {3, 4}}));
  // The case without a lasso raises no message box.
  EXPECT_TRUE(hb->messageBoxes.empty());
}
