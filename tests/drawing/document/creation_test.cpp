// The creation operations of the drawing document and the dashing of
// objects.
#include <memory>
#include <stdexcept>
#include <vector>

#include "document_fixture.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_picture.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_string.hpp"
#include "drawing/objects/objet_texture.hpp"

namespace {

// Returns the newest object as class T; because a new document's list always starts with the frame
// at index 0, back() is the frame until something is added. A failed cast throws logic_error, so a
// test that expected the wrong class stops with an error rather than dereferencing a null pointer.
template <class T>
T& last(WDessin& d) {
  auto* object = dynamic_cast<T*>(d.Liste_Objet.back().get());
  if (object == nullptr) throw std::logic_error("the last object is not of the expected class");
  return *object;
}

// One object of every class the document creates, in this order.
void addOneOfEach(WDessin& d) {
  // The tests below index the list by this order: 1 line, 2 rectangle, 3 oval, 4 rounded box, 5
  // text, 6 arc, 7 polygon, 8 spline, 9 picture. Index 0 is the document's own frame. Changing the
  // order breaks those indices.
  d.Add_Line(10, 20, 30, 40, 0.35, 7, false, false);
  d.Add_Rect(10, 20, 30, 40, 0.75, 7, 253, false);
  d.Add_Oval(10, 20, 30, 40, 0.75, 7, 253, true);
  d.Add_RRect(10, 20, 30, 40, 4, 6, 1.25, 7, 253, false);
  d.Add_String("Semelle", 10, 40, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  d.Add_Arc(50, 50, 20, 0, 90, 1, 7, 253, false);
  d.Add_Polygon(10, 10, 1, 7, 253, false);
  d.Add_Spline(10, 10, 40, 30, 1, 7, 253, false);
  d.Add_Pict(platform::newPicture(8, 8), 10, 10, 20, 20, "logo");
}

}  // namespace

TEST_F(DocumentTest, ObjectsStandInCallOrderWithTheirTypeTags) {
  WDessin& d = newDocument();
  addOneOfEach(d);
  // Dim_Liste counts only the added objects, so it is 9 while the list holds 10: the frame at
  // index 0 is not counted.
  EXPECT_EQ(d.Dim_Liste, 9);
  ASSERT_EQ(d.Liste_Objet.size(), 10u);
  std::vector<std::string> tags;
  // The frame answers "O_Rect" too, so the first tag comes from the frame, not from the first
  // call.
  for (const auto& object : d.Liste_Objet) tags.push_back(d.Return_Type_Objet(*object));
  EXPECT_EQ(tags, (std::vector<std::string>{"O_Rect", "O_Line", "O_Rect", "O_Oval", "O_RRect", "O_String", "O_Arc",
                                            "O_Polygon", "O_Spline", "O_Picture"}));
  EXPECT_EQ(d.Return_Type_Objet(Objet_Texture()), "O_Texture");
  // The base class matches none of the tested classes, and its tag is the empty string.
  EXPECT_EQ(d.Return_Type_Objet(Objet_Dessin()), "");  // of none of the ten classes
  // Starts at 1 so the frame, which is not made by an Add_ call, is not held to these defaults.
  // Scale 50 and layer 0 are what Init_Defauts_PLDRX leaves in force.
  for (std::size_t i = 1; i < d.Liste_Objet.size(); ++i) {
    const Objet_Dessin& object = *d.Liste_Objet[i];
    EXPECT_EQ(object.Ech_Obj, 50);
    EXPECT_EQ(object.Num_Layer, 0);
    EXPECT_FALSE(object.Selected);
    EXPECT_FALSE(object.IsGrouped);
    EXPECT_FALSE(object.RIsPointille());
  }
  EXPECT_EQ(d.NbSelected, 0);
  // With nothing selected, the selection list still holds one entry, 0, next to a count of 0.
  EXPECT_EQ(d.Liste_Selected, (std::vector<std::int64_t>{0}));
}

TEST_F(DocumentTest, ScaleAndLayerAreThoseInForceAtTheCall) {
  WDessin& d = newDocument();
  // New_Layer makes layer 1, so setting Actif_Layer to 1 names a real layer. A layer number with
  // no layer goes to the crash handler, as the last test shows.
  d.New_Layer();
  d.Actif_Layer = 1;
  d.Echelle = 20;
  d.Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  // Changing the scale after the call leaves the object at 20, so each object keeps its own copy
  // of the scale.
  d.Echelle = 100;
  EXPECT_EQ(d.Liste_Objet[1]->Ech_Obj, 20);
  EXPECT_EQ(d.Liste_Objet[1]->Num_Layer, 1);
}

TEST_F(DocumentTest, LayerColourReplacesTheLineColourOnly) {
  for (bool coloured : {true, false}) {
    WDessin& d = newDocument();
    // When Fl_Color is on, every object takes the layer's colour 3 as its line colour in place of
    // the 7 passed in. The fill colours passed in (253, or 0 for the text) stay as given either
    // way.
    d.Tab_Layers[0].Fl_Color = coloured;
    d.Tab_Layers[0].Couleur = 3;
    addOneOfEach(d);
    d.Add_PointToPolygon(0, 0);  // grows nothing: the last object is a picture
    const std::int64_t line = coloured ? 3 : 7;
    EXPECT_EQ(dynamic_cast<Objet_Line&>(*d.Liste_Objet[1]).CLine, line);
    EXPECT_EQ(dynamic_cast<Objet_Rect&>(*d.Liste_Objet[2]).CLine, line);
    EXPECT_EQ(dynamic_cast<Objet_Rect&>(*d.Liste_Objet[2]).CFond, 253);
    EXPECT_EQ(dynamic_cast<Objet_Oval&>(*d.Liste_Objet[3]).CLine, line);
    EXPECT_EQ(dynamic_cast<Objet_Oval&>(*d.Liste_Objet[3]).CFond, 253);
    EXPECT_EQ(dynamic_cast<Objet_RRect&>(*d.Liste_Objet[4]).CLine, line);
    EXPECT_EQ(dynamic_cast<Objet_String&>(*d.Liste_Objet[5]).CLine, line);
    EXPECT_EQ(dynamic_cast<Objet_String&>(*d.Liste_Objet[5]).CFond, 0);
    EXPECT_EQ(dynamic_cast<Objet_Arc&>(*d.Liste_Objet[6]).CLine, line);
    EXPECT_EQ(dynamic_cast<Objet_Arc&>(*d.Liste_Objet[6]).CFond, 253);
    EXPECT_EQ(dynamic_cast<Objet_Polygon&>(*d.Liste_Objet[7]).CLine, line);
    EXPECT_EQ(dynamic_cast<Objet_Polygon&>(*d.Liste_Objet[7]).CFond, 253);
    EXPECT_EQ(dynamic_cast<Objet_Spline&>(*d.Liste_Objet[8]).CLine, line);
  }
}

TEST_F(DocumentTest, LineArrowHeadsCopyTheCurrentArrowStyle) {
  // The arrow style is set before the document is made, and each line with an arrow copies type,
  // angle and length from it at the call.
  WDModule1().DFleche.Type = 4;
  WDModule1().DFleche.Angle = 30;
  WDModule1().DFleche.Longueur = 7;
  WDessin& d = newDocument();
  d.Add_Line(0, 0, 10, 0, 0.35, 7, false, false);
  // With neither end asked for, the line gets no arrow record at all, so Fleche tests false.
  EXPECT_FALSE(last<Objet_Line>(d).Fleche);
  EXPECT_EQ(last<Objet_Line>(d).Ep_Trait, 0.35);
  struct Case {
    bool start, end;
  } cases[] = {{false, true}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    d.Add_Line(0, 0, 10, 0, 0.35, 7, c.start, c.end);
    ASSERT_TRUE(last<Objet_Line>(d).Fleche);
    const TFleche& arrow = *last<Objet_Line>(d).Fleche;
    EXPECT_EQ(arrow.A_gauche, c.start);
    EXPECT_EQ(arrow.A_droite, c.end);
    EXPECT_EQ(arrow.Type, 4);
    EXPECT_EQ(arrow.Angle, 30);
    EXPECT_EQ(arrow.Longueur, 7);
  }
}

TEST_F(DocumentTest, BoxCornersComeInMinimumAndMaximumOrder) {
  WDessin& d = newDocument();
  // Corners given as (100,50) then (20,10) are stored as minimum (20,10) then maximum (100,50),
  // and the bounds follow, so Max_x is 100.
  d.Add_Rect(100, 50, 20, 10, 1, 7, 0, false);
  EXPECT_EQ(last<Objet_Rect>(d).LPoints, (std::vector<Point>{{20, 10}, {100, 50}}));
  EXPECT_EQ(d.Liste_Objet.back()->Max_x, 100);
  // Here x falls and y rises from the first corner to the second, and each axis is still sorted on
  // its own into (20,10) and (100,50).
  d.Add_Oval(100, 10, 20, 50, 1, 7, 0, false);
  EXPECT_EQ(last<Objet_Oval>(d).LPoints, (std::vector<Point>{{20, 10}, {100, 50}}));
  d.Add_Pict(platform::newPicture(4, 4), 100, 50, 20, 10, "x");
  EXPECT_EQ(last<Objet_Picture>(d).LPoints, (std::vector<Point>{{20, 10}, {100, 50}}));
}

TEST_F(DocumentTest, RoundedBoxTakesItsDiametersThenItsThickness) {
  WDessin& d = newDocument();
  // After the two corners come the diameters 4 and 6, then the thickness 1.25, the line colour,
  // the fill colour and the filled flag.
  d.Add_RRect(0, 0, 50, 30, 4, 6, 1.25, 7, 253, true);
  const Objet_RRect& r = last<Objet_RRect>(d);
  EXPECT_EQ(r.Diam1, 4);
  EXPECT_EQ(r.Diam2, 6);
  EXPECT_EQ(r.Ep_Trait, 1.25);
  EXPECT_EQ(r.CFond, 253);
  EXPECT_TRUE(r.Rempli);
}

TEST_F(DocumentTest, TextBoxIsMeasuredAndJustified) {
  // Size 10 with these metrics: ascent 9, each character 10 wide.
  hb->textMetrics.ascent = 0.9;
  hb->textMetrics.charWidth = 1.0;
  struct Case {
    std::int64_t justification;
    double left, right;
  } cases[] = {{0, 100, 140}, {1, 80, 120}, {2, 60, 100}, {3, 100, 140}, {-1, 100, 140}};
  WDessin& d = newDocument();
  for (const Case& c : cases) {
    d.Add_String("Pieu", 100, 200, 10, c.justification, false, false, false, 7, 0, "Helvetica", false, 30);
    const Objet_String& t = last<Objet_String>(d);
    EXPECT_EQ(t.LPoints[0], (Point{c.left, 191})) << c.justification;
    EXPECT_EQ(t.LPoints[1], (Point{c.right, 200})) << c.justification;
    EXPECT_EQ(t.Option2, c.justification);
    EXPECT_EQ(t.RotAngle, 30);
    // For a text, Ep_Trait holds the type size, not a line thickness.
    EXPECT_EQ(t.Ep_Trait, 10);
    EXPECT_EQ(t.Texte, "Pieu");
    EXPECT_EQ(t.Font, "Helvetica");
  }
}

TEST_F(DocumentTest, TextStyleCodesAddUp) {
  struct Case {
    bool bold, italic, underline;
    std::int64_t code;
  } cases[] = {{false, false, false, 0}, {true, false, false, 2}, {false, true, false, 3}, {false, false, true, 4},
               {true, true, false, 5},   {true, false, true, 6},  {false, true, true, 7},  {true, true, true, 9}};
  WDessin& d = newDocument();
  for (const Case& c : cases) {
    d.Add_String("a", 0, 20, 12, 0, c.bold, c.italic, c.underline, 7, 0, "Helvetica", true, 0);
    EXPECT_EQ(last<Objet_String>(d).Option1, c.code);
    // Rempli follows the last flag but two, passed true here.
    EXPECT_TRUE(last<Objet_String>(d).Rempli);
  }
}

TEST_F(DocumentTest, DashingReachesOnlyTheDrawingObjects) {
  WDessin& d = newDocument();
  // The four-argument call dashes the newest object. With only the frame present it changes
  // nothing, and the frame keeps its own pattern {10, 10, 0, 0}.
  d.Pointille_Object(5, 5, 0, 0);  // only the frame: nothing
  EXPECT_EQ(*dynamic_cast<Objet_Rect&>(*d.Liste_Objet[0]).SPointille, (TPointille{10, 10, 0, 0}));
  d.Add_Line(0, 0, 10, 0, 1, 7, false, false);
  // Index 0 (the frame), −1 and 2 (past the end) each leave the line plain and the frame's pattern
  // as it was.
  for (std::int64_t index : {0, -1, 2}) {
    d.Pointille_Object(index, 5, 5, 0, 0);
    EXPECT_FALSE(d.Liste_Objet[1]->RIsPointille()) << index;
    EXPECT_EQ(*dynamic_cast<Objet_Rect&>(*d.Liste_Objet[0]).SPointille, (TPointille{10, 10, 0, 0})) << index;
  }
  d.Pointille_Object(5, 5, 0, 0);
  Objet_Line& line = last<Objet_Line>(d);
  EXPECT_TRUE(line.IsPointille);
  const TPointille* pattern = line.RSPointille();
  EXPECT_EQ(*pattern, (TPointille{5, 5, 0, 0}));
  // Dashing an already dashed object rewrites its existing record in place, so a pointer taken
  // earlier sees the new lengths.
  d.Pointille_Object(1, 8, 2, 1, 2);
  EXPECT_EQ(line.RSPointille(), pattern);  // the same record, new lengths
  EXPECT_EQ(*pattern, (TPointille{8, 2, 1, 2}));
  d.Add_String("a", 0, 20, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  // A text is never dashed, even when it is the newest object, and no message box is shown.
  d.Pointille_Object(5, 5, 0, 0);
  EXPECT_FALSE(d.Liste_Objet.back()->RIsPointille());
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(DocumentTest, PolygonGrowsOnlyWhileItIsTheLastObject) {
  WDessin& d = newDocument();
  // The frame's two corner points stay as they are: only a polygon that is last in the list takes
  // points.
  d.Add_PointToPolygon(5, 5);  // only the frame
  EXPECT_EQ(d.Liste_Objet[0]->LPoints.size(), 2u);
  d.Add_Polygon(10, 10, 0.75, 7, 0, false);
  EXPECT_EQ(last<Objet_Polygon>(d).LPoints, (std::vector<Point>{{10, 10}}));
  d.Add_PointToPolygon(50, 10);
  d.Add_PointToPolygon(50, 40);
  d.Add_PointToPolygon(10, 10);
  const Objet_Polygon& polygon = last<Objet_Polygon>(d);
  EXPECT_EQ(polygon.LPoints, (std::vector<Point>{{10, 10}, {50, 10}, {50, 40}, {10, 10}}));
  // The bounds are recomputed as points arrive: x runs from 10 to 50 and y from 10 to 40.
  EXPECT_EQ(polygon.Min_x, 10);
  EXPECT_EQ(polygon.Min_y, 10);
  EXPECT_EQ(polygon.Max_x, 50);
  EXPECT_EQ(polygon.Max_y, 40);
  // The unary plus turns each lambda into a plain function pointer, so both share one type in the
  // list.
  for (auto add : {+[](WDessin& w) { w.Add_Spline(0, 0, 10, 10, 1, 7, 0, false); },
                   +[](WDessin& w) { w.Add_Line(0, 0, 10, 10, 1, 7, false, false); }}) {
    add(d);
    const std::vector<Point> before = d.Liste_Objet.back()->LPoints;
    d.Add_PointToPolygon(99, 99);
    EXPECT_EQ(d.Liste_Objet.back()->LPoints, before);
  }
  // The earlier polygon, no longer last, kept its four points through both refused calls.
  EXPECT_EQ(polygon.LPoints.size(), 4u);
}

TEST_F(DocumentTest, ArcAndSplinePoints) {
  WDessin& d = newDocument();
  d.Add_Arc(50, 60, 20, 45, -90, 1, 7, 253, true);
  const Objet_Arc& arc = last<Objet_Arc>(d);
  // The five numbers are stored in pairs: (50, 60), then (20, 45), then (−90, 0) with the missing
  // half set to 0.
  EXPECT_EQ(arc.LPoints, (std::vector<Point>{{50, 60}, {20, 45}, {-90, 0}}));
  EXPECT_TRUE(arc.Rempli);
  EXPECT_EQ(arc.Ep_Trait, 1);
  d.Add_Spline(10, 20, 40, 30, 1, 7, 253, false);
  const Objet_Spline& spline = last<Objet_Spline>(d);
  // The second point is stored twice, giving three points from two.
  EXPECT_EQ(spline.LPoints, (std::vector<Point>{{10, 20}, {40, 30}, {40, 30}}));
  EXPECT_FALSE(spline.LocalPoints.empty());  // sampled by its box
}

TEST_F(DocumentTest, PictureIsSharedWithTheCallerAndNeededToAppend) {
  WDessin& d = newDocument();
  std::shared_ptr<platform::Picture> logo = platform::newPicture(16, 16);
  d.Add_Pict(logo, 10, 20, 26, 36, "logo");
  // The document holds the same shared picture the caller made, not a new one.
  EXPECT_EQ(last<Objet_Picture>(d).MPict, logo);
  EXPECT_EQ(last<Objet_Picture>(d).Texte, "logo");
  // A null picture appends nothing: the count stays at 1 and no message box appears.
  d.Add_Pict(nullptr, 0, 0, 10, 10, "none");
  EXPECT_EQ(d.Dim_Liste, 1);
  EXPECT_TRUE(hb->messageBoxes.empty());
}

TEST_F(DocumentTest, ActiveLayerNamingNoLayerGoesToTheCrashHandler) {
  WDessin& d = newDocument();
  // Only layer 0 exists, so layer 3 names none.
  d.Actif_Layer = 3;
  d.Add_Oval(0, 0, 10, 10, 1, 7, 0, false);
  // The crash report names the class and method, and the list keeps just the frame.
  EXPECT_EQ(crashLocation(), "WDessin:Add_Oval");
  EXPECT_EQ(d.Dim_Liste, 0);
  EXPECT_EQ(d.Liste_Objet.size(), 1u);
}
