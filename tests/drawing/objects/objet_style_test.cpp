// The style family shared by the rectangle, oval, rounded rectangle, arc,
// polygon and spline, and the drawing failures every box-shaped class
// reports.
#include <functional>
#include <memory>

#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_picture.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "objets_test_support.hpp"

namespace {

// StyleTest adds nothing to ShapesTest; the typed suite runs each test below once for each of the
// six classes in StyledClasses, so every style claim is checked on all of them.
template <class T>
class StyleTest : public ShapesTest {};
using StyledClasses = ::testing::Types<Objet_Rect, Objet_Oval, Objet_RRect, Objet_Arc, Objet_Polygon, Objet_Spline>;
TYPED_TEST_SUITE(StyleTest, StyledClasses);

// The setters do no range checks: a negative width and palette index 300 are stored unchanged, and
// a colour beyond the palette is only reported when the object is drawn, as DrawingFailures shows
// with 256.
TYPED_TEST(StyleTest, SettersStoreTheirValueAsGiven) {
  TypeParam o;
  EXPECT_EQ(o.RSPointille(), nullptr);
  EXPECT_FALSE(o.RIsPointille());
  o.AEp_Trait(-2.5);
  o.ACLine(300);  // not checked here: drawing reports it
  o.ACFond(7);
  o.ARempli(true);
  EXPECT_EQ(o.Ep_Trait, -2.5);
  EXPECT_EQ(o.CLine, 300);
  EXPECT_EQ(o.CFond, 7);
  EXPECT_TRUE(o.Rempli);
}

// Turning dashes off only clears the flag: the pattern made while on keeps its lengths 10, 5, 2, 5
// rather than taking 1, 2, 3, 4, and off on an object without a pattern creates none.
TYPED_TEST(StyleTest, TurningDashesOffKeepsThePattern) {
  TypeParam o;
  o.AISPointille(false, 1, 2, 3, 4);
  EXPECT_EQ(o.RSPointille(), nullptr);  // off on a new object makes no pattern
  o.AISPointille(true, 10, 5, 2, 5);
  ASSERT_NE(o.RSPointille(), nullptr);
  EXPECT_TRUE(o.RIsPointille());
  o.AISPointille(false, 1, 2, 3, 4);
  EXPECT_FALSE(o.RIsPointille());
  EXPECT_EQ(*o.RSPointille(), (TPointille{10, 5, 2, 5}));
  // The object's own record: changing it changes the object's dashes.
  o.RSPointille()->dl1 = 20;
  EXPECT_EQ(o.SPointille->dl1, 20);
}

// Each case builds an object in a failing state and draws it once. It expects exactly one message
// box naming the exception kind and that class's Dessine: colour 256 lies beyond the palette, the
// dash flag without a pattern record gives NilObjectException, and so does a new picture.
TEST(DrawingFailures, ObjectClassesReportWhereTheyFailed) {
  using Make = std::function<std::unique_ptr<Objet_Dessin>()>;
  // Both helpers take ownership, call Min_Max so the box exists before drawing, and hand the
  // object back as the base pointer the loop draws through.
  auto badColour = [](auto o) {
    o->CLine = 256;
    o->Min_Max();
    return std::unique_ptr<Objet_Dessin>(std::move(o));
  };
  auto noPattern = [](auto o) {
    // The flag is set directly instead of through AISPointille, so no pattern record is made and
    // SPointille stays null.
    o->IsPointille = true;
    o->Min_Max();
    return std::unique_ptr<Objet_Dessin>(std::move(o));
  };
  const struct {
    Make make;
    const char* kind;
    const char* location;
  } cases[] = {
      {[&] { return badColour(std::make_unique<Objet_Rect>()); }, "OutOfBoundsException", "Objet_Rect:Dessine"},
      {[&] { return badColour(std::make_unique<Objet_Oval>()); }, "OutOfBoundsException", "Objet_Oval:Dessine"},
      {[&] { return badColour(std::make_unique<Objet_RRect>()); }, "OutOfBoundsException", "Objet_RRect:Dessine"},
      {[&] { return badColour(std::make_unique<Objet_Arc>()); }, "OutOfBoundsException", "Objet_Arc:Dessine"},
      {[&] { return noPattern(std::make_unique<Objet_Oval>()); }, "NilObjectException", "Objet_Oval:Dessine"},
      {[&] { return noPattern(std::make_unique<Objet_Arc>()); }, "NilObjectException", "Objet_Arc:Dessine"},
      {[] { return std::unique_ptr<Objet_Dessin>(std::make_unique<Objet_Picture>()); }, "NilObjectException",
       "Objet_Picture:Dessine"},
  };
  for (const auto& c : cases) {
    // A fresh headless backend, module state and palette for each case keep messageBoxes down to
    // this case's single report; the backend is set back to null at the end of the iteration.
    platform::HeadlessBackend& hb = platform::installHeadless();
    resetWDModule1();
    WDModule1().SetPalStandart();
    platform::RecordingGraphics g;
    c.make()->Dessine(g, 0, 0, 1);
    ASSERT_EQ(hb.messageBoxes.size(), 1u) << c.location;
    EXPECT_EQ(hb.messageBoxes[0].message, Error_Crash::BoxText(c.kind, c.location));
    platform::setBackend(nullptr);
  }
}

}  // namespace
