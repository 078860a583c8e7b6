// The deep copy of a drawing object appended to its document.
#include "drawing/edit/cloning.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_picture.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "edit_fixture.hpp"
#include "platform/graphics.hpp"

namespace {

// An object of none of the ten classes.
class UnknownObject : public Objet_Dessin {};

class CloningTest : public EditTest {
 protected:
  // vector::at throws on a bad index instead of reading past the list; entry 0 is the list's first
  // slot, not an added object.
  Objet_Dessin& at(std::int64_t index) { return *doc->Liste_Objet.at(static_cast<std::size_t>(index)); }
  std::int64_t last() const { return doc->Dim_Liste; }

  // The box is computed before the object goes in. The list keeps one entry more than Dim_Liste,
  // because of slot 0, so the returned Dim_Liste is the new object's index.
  std::int64_t append(std::unique_ptr<Objet_Dessin> object) {
    object->Min_Max();
    doc->Liste_Objet.push_back(std::move(object));
    return ++doc->Dim_Liste;
  }
  // The x and y coordinates are held as two parallel lists.
  std::int64_t addTexture(std::vector<double> x, std::vector<double> y) {
    auto t = std::make_unique<Objet_Texture>();
    t->Tabx = std::move(x);
    t->Taby = std::move(y);
    return append(std::move(t));
  }
  // A 4 by 3 picture placed from (10, 20) to (50, 80) with the text "logo".
  std::int64_t addPicture() {
    doc->Add_Pict(std::shared_ptr<platform::Picture>(platform::newPicture(4, 3)), 10, 20, 50, 80, "logo");
    return last();
  }
  // Sets all three pieces of selection state together: the object's flag, the list entry and the
  // count.
  void select(std::int64_t index) {
    at(index).Selected = true;
    doc->Liste_Selected.push_back(index);
    ++doc->NbSelected;
  }

  // Writing an object to text lets one string comparison cover every value it writes.
  static std::string record(Objet_Dessin& o) {
    platform::TextOutputStream s;
    o.Fichier_Texte2(s);
    return s.text();
  }
};

// Changes the copyable values a copy must own: its first point, its dash
// lengths, its arrow style and its segments.
void change(Objet_Dessin& o) {
  // Each step changes a value the object must own. If a copy shared one with its source, the other
  // object's record would change too.
  o.LPoints.at(0).x += 1000;
  if (TPointille* p = o.RSPointille()) p->dl1 += 7;
  if (auto* line = dynamic_cast<Objet_Line*>(&o); line && line->Fleche) line->Fleche->Type += 1;
  if (auto* texture = dynamic_cast<Objet_Texture*>(&o)) texture->Tabx.at(0) += 1000;
}

// For all ten classes the source is given dashes, two group numbers, layer 1 and scale 0.5. Two
// clones must then write the same text as the source and stay independent of it both ways.
TEST_F(CloningTest, EachClassCopiesItsStyleLayerAndGroupIntoValuesOfItsOwn) {
  // Adds a layer so that Num_Layer 1, set below, is a layer that exists.
  doc->New_Layer();
  struct Case {
    const char* name;
    std::function<std::int64_t()> make;
  };
  const std::vector<Case> cases{
      {"line",
       [&] {
         doc->Add_Line(10, 20, 110, 70, 2, 3, true, false);
         return last();
       }},
      {"rectangle",
       [&] {
         doc->Add_Rect(10, 20, 110, 70, 2, 3, 4, true);
         return last();
       }},
      {"rounded rectangle",
       [&] {
         doc->Add_RRect(10, 20, 110, 70, 12, 8, 2, 3, 4, true);
         return last();
       }},
      {"oval",
       [&] {
         doc->Add_Oval(10, 20, 110, 70, 2, 3, 4, true);
         return last();
       }},
      {"text",
       [&] {
         doc->Add_String("Semelle", 10, 40, 12, 1, true, false, true, 3, 4, "Helvetica", true, 30);
         return last();
       }},
      {"arc",
       [&] {
         doc->Add_Arc(50, 60, 30, 15, 200, 2, 3, 4, true);
         return last();
       }},
      {"polygon",
       [&] {
         doc->Add_Polygon(10, 20, 2, 3, 4, true);
         // The last vertex repeats the first and closes the outline.
         for (auto [x, y] : {std::pair{110.0, 20.0}, {110.0, 70.0}, {10.0, 20.0}}) doc->Add_PointToPolygon(x, y);
         return last();
       }},
      {"spline",
       [&] {
         doc->Add_Spline(10, 20, 110, 70, 2, 3, 4, true);
         // The extra point needs Min_Max again so the box includes (150, 10).
         at(last()).LPoints.push_back({150, 10});
         at(last()).Min_Max();
         return last();
       }},
      {"texture",
       [&] {
         const std::int64_t k = addTexture({0, 10, 5, 25}, {0, 10, 30, -4});
         dynamic_cast<Objet_Texture&>(at(k)).CLine = 9;
         return k;
       }},
      {"picture", [&] { return addPicture(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int64_t k = c.make();
    Objet_Dessin& source = at(k);
    source.AISPointille(true, 4, 2, 1, 2);
    source.IsGrouped = true;
    source.Num_Group = {5, 9};
    source.Num_Layer = 1;
    source.Ech_Obj = 0.5;
    // Recorded before cloning so that later compares show the source unchanged.
    const std::string before = record(source);
    const std::int64_t count = doc->Dim_Liste;

    Clone_Objet(*doc, k, false);
    Clone_Objet(*doc, k, true);  // the flag changes nothing

    ASSERT_EQ(doc->Dim_Liste, count + 2);
    // Each clone adds one entry, so the list keeps its size of Dim_Liste plus one.
    ASSERT_EQ(doc->Liste_Objet.size(), static_cast<std::size_t>(count + 3));
    Objet_Dessin& copy = at(count + 1);
    EXPECT_EQ(copy.Type(), source.Type());
    EXPECT_EQ(record(copy), before);
    EXPECT_EQ(record(at(count + 2)), before);
    EXPECT_EQ(copy.Ech_Obj, 0.5);
    // Only the first group number carries over: {5, 9} becomes {5}.
    EXPECT_EQ(copy.Num_Group, std::vector<std::int64_t>{5});
    EXPECT_EQ(copy.Min_x, source.Min_x);
    EXPECT_EQ(copy.Max_y, source.Max_y);

    change(copy);
    // The copy's first point, dashes, arrow and segments were changed, yet the source writes as
    // before. The check is then repeated the other way round.
    EXPECT_EQ(record(source), before);
    const std::string copied = record(copy);
    change(source);
    EXPECT_EQ(record(copy), copied);
  }
  EXPECT_EQ(crashLocation(), "");
}

// Undashing keeps the old pattern on the source, as the ASSERT shows, but the copy gets no pattern
// at all.
TEST_F(CloningTest, AnUndashedSourceKeepingAnOldPatternGivesACopyWithoutOne) {
  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  for (std::int64_t k : {1, 2}) {
    at(k).AISPointille(true, 4, 2, 0, 0);
    at(k).AISPointille(false, 0, 0, 0, 0);
    ASSERT_NE(at(k).RSPointille(), nullptr);
    Clone_Objet(*doc, k, false);
    EXPECT_FALSE(at(last()).RIsPointille());
    EXPECT_EQ(at(last()).RSPointille(), nullptr);
  }
}

// An ungrouped source gives group number {0} and no arrow record when it had none.
TEST_F(CloningTest, ALineWithoutArrowStyleAndAnUngroupedSourceCopyAsSuch) {
  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  Clone_Objet(*doc, 1, false);
  const auto& copy = dynamic_cast<const Objet_Line&>(at(2));
  EXPECT_FALSE(copy.Fleche.has_value());
  EXPECT_FALSE(copy.IsGrouped);
  EXPECT_EQ(copy.Num_Group, std::vector<std::int64_t>{0});
}

// Drag state is not copied: the copy gets Modif false and handle -1, -1, while the source keeps
// its own.
TEST_F(CloningTest, ADraggedSourceGivesACopyWithNoGrabbedHandle) {
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  at(1).Modif = true;
  at(1).x_modif = 1;
  at(1).y_modif = 0;
  Clone_Objet(*doc, 1, false);
  EXPECT_FALSE(at(2).Modif);
  EXPECT_EQ(at(2).x_modif, -1);
  EXPECT_EQ(at(2).y_modif, -1);
  EXPECT_TRUE(at(1).Modif);
  EXPECT_EQ(at(1).x_modif, 1);
}

// Only the first three points are copied, so the pushed (99, 99) is dropped; Option1 comes back as
// 0, not 6.
TEST_F(CloningTest, AnArcCopiesItsThreePointsButNotOption1) {
  doc->Add_Arc(50, 60, 30, 15, 200, 1, 7, 0, false);
  auto& source = dynamic_cast<Objet_Arc&>(at(1));
  source.Option1 = 6;
  source.LPoints.push_back({99, 99});  // beyond what an arc reads
  Clone_Objet(*doc, 1, false);
  const auto& copy = dynamic_cast<const Objet_Arc&>(at(2));
  EXPECT_EQ(copy.LPoints, (std::vector<Point>{{50, 60}, {30, 15}, {200, 0}}));
  EXPECT_EQ(copy.Option1, 0);
}

// The first polygon has five vertices, its start plus four added, and all are copied. The emptied
// one copies as empty with the empty box, min 100000000 and max 0.
TEST_F(CloningTest, PolygonsCopyEveryVertexOrNone) {
  doc->Add_Polygon(0, 0, 1, 7, 0, false);
  for (double x : {10.0, 20.0, 30.0, 0.0}) doc->Add_PointToPolygon(x, x / 2);
  doc->Add_Polygon(0, 0, 1, 7, 0, false);
  at(2).LPoints.clear();
  Clone_Objet(*doc, 1, false);
  Clone_Objet(*doc, 2, false);
  EXPECT_EQ(at(3).LPoints, at(1).LPoints);
  EXPECT_EQ(at(3).LPoints.size(), 5u);
  EXPECT_TRUE(at(4).LPoints.empty());
  EXPECT_EQ(at(4).Min_x, 100000000);
  EXPECT_EQ(at(4).Max_x, 0);
}

// The copy's curve already equals what CalculSpline(1) gives for its four points, and Max_x 200
// shows its box includes (200, 0). The source keeps its stale curve.
TEST_F(CloningTest, AStaleSplineGivesACopyWhoseCurveMatchesItsPoints) {
  doc->Add_Spline(0, 0, 100, 50, 1, 7, 0, false);
  auto& source = dynamic_cast<Objet_Spline&>(at(1));
  source.LPoints.push_back({200, 0});  // the curve is not recomputed
  const std::vector<Point> stale = source.LocalPoints;
  Clone_Objet(*doc, 1, false);
  auto& copy = dynamic_cast<Objet_Spline&>(at(2));
  const std::vector<Point> copied = copy.LocalPoints;
  copy.CalculSpline(1);
  EXPECT_EQ(copied, copy.LocalPoints);
  EXPECT_EQ(copy.Max_x, 200);
  EXPECT_EQ(source.LocalPoints, stale);
}

TEST_F(CloningTest, AnEmptyTextureGivesAnEmptyCopyWithTheEmptyBox) {
  addTexture({}, {});
  Clone_Objet(*doc, 1, false);
  const auto& copy = dynamic_cast<const Objet_Texture&>(at(2));
  EXPECT_TRUE(copy.Tabx.empty());
  EXPECT_TRUE(copy.Taby.empty());
  EXPECT_EQ(copy.Min_x, 100000000);
  EXPECT_EQ(copy.Min_y, 100000000);
  EXPECT_EQ(copy.Max_x, 0);
  EXPECT_EQ(copy.Max_y, 0);
}

TEST_F(CloningTest, APictureCopySharesThePictureOrHasNone) {
  addPicture();
  Clone_Objet(*doc, 1, false);
  const auto& source = dynamic_cast<const Objet_Picture&>(at(1));
  const auto& copy = dynamic_cast<const Objet_Picture&>(at(2));
  // The copy points at the same picture as the source. A source with none gives a copy with none.
  EXPECT_EQ(copy.MPict.get(), source.MPict.get());
  EXPECT_EQ(copy.Texte, "logo");

  dynamic_cast<Objet_Picture&>(at(1)).MPict.reset();
  Clone_Objet(*doc, 1, false);
  EXPECT_EQ(dynamic_cast<const Objet_Picture&>(at(3)).MPict, nullptr);
}

// Slot 0 is copied as an ordinary rectangle with its two points. It is appended at index 2, after
// the one line.
TEST_F(CloningTest, IndexZeroCopiesTheFrameAsAnOrdinaryRectangle) {
  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  at(0).LPoints = {{5, 6}, {50, 60}};
  Clone_Objet(*doc, 0, false);
  ASSERT_EQ(doc->Dim_Liste, 2);
  EXPECT_EQ(at(2).Type(), ObjectType::Rect);
  EXPECT_EQ(at(2).LPoints, (std::vector<Point>{{5, 6}, {50, 60}}));
  EXPECT_EQ(at(2).Max_x, 50);
}

TEST_F(CloningTest, ASelectedSourceGivesASelectedCopyOutsideTheSelectionList) {
  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  select(1);
  Clone_Objet(*doc, 1, false);
  EXPECT_TRUE(at(2).Selected);
  EXPECT_EQ(doc->NbSelected, 1);
  // The copy carries the Selected flag, but the count and list stay as they were; the list's
  // leading 0 is there before select(1) adds 1.
  EXPECT_EQ(doc->Liste_Selected, (std::vector<std::int64_t>{0, 1}));
}

// Indices -1, 5 and 6 lie outside, 2 is an empty slot, 3 is of no known class, and 4 is a line
// with one point. Each case reports under the function's name and leaves the count and list
// unchanged.
TEST_F(CloningTest, ABadSourceGoesToTheCrashHandlerAndLeavesTheListAsItWas) {
  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  doc->Liste_Objet.push_back(nullptr);  // an empty entry
  doc->Liste_Objet.push_back(std::make_unique<UnknownObject>());
  doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
  at(4).LPoints.resize(1);  // a line missing its end
  // Four objects sit in slots 1 to 4, so index 5 is already past the list.
  doc->Dim_Liste = 4;
  for (std::int64_t index : {-1, 5, 6, 2, 3, 4}) {
    SCOPED_TRACE(index);
    hb->messageBoxes.clear();
    Clone_Objet(*doc, index, false);
    EXPECT_EQ(crashLocation(), "WDessin:Clone_Objet");
    EXPECT_EQ(doc->Dim_Liste, 4);
    EXPECT_EQ(doc->Liste_Objet.size(), 5u);
  }
}

}  // namespace
