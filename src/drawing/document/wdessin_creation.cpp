// The creation operations of the drawing document: each makes one object,
// fills it from its arguments, the document's scale and its active layer,
// has it compute its box and appends it to the display list.
#include <memory>

#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_arc.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_picture.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_rrect.hpp"
#include "drawing/objects/objet_spline.hpp"
#include "drawing/objects/objet_string.hpp"

namespace {

// The style fields shared by every class with an outline and a fill.
template <class T>
void setStyle(T& object, double thickness, std::int64_t lineColour, std::int64_t fillColour, bool filled) {
  // The line colour passed in has already gone through layerColour, so the layer rule is settled
  // before the field is written.
  object.Ep_Trait = thickness;
  object.CLine = lineColour;
  object.CFond = fillColour;
  object.Rempli = filled;
}

// A box shape (rectangle or oval) from two corners.
template <class T>
std::unique_ptr<T> boxShape(double x1, double y1, double x2, double y2) {
  auto box = std::make_unique<T>();
  // The two corners are stored exactly as given, in any order; Min_Max works out the box from
  // them.
  box->LPoints = {Point{x1, y1}, Point{x2, y2}};
  return box;
}

// The style code of a text: 2 for bold, 3 for italic, 4 for underlined,
// added (so no text gets 1 or 8).
std::int64_t styleCode(bool bold, bool italic, bool underline) {
  // Each combination gets its own code. For example, bold and italic give 5, bold and underline
  // give 6, italic and underline give 7, all three give 9, and none gives 0.
  return (bold ? 2 : 0) + (italic ? 3 : 0) + (underline ? 4 : 0);
}

}  // namespace

void WDessin::Add_Line(double x1, double y1, double x2, double y2, double thickness, std::int64_t lineColour,
                       bool arrowStart, bool arrowEnd) {
  Error_Crash::Guard("WDessin:Add_Line", [&] {
    auto line = std::make_unique<Objet_Line>();
    line->CLine = layerColour(lineColour);
    line->Ep_Trait = thickness;
    line->Ech_Obj = Echelle;
    line->LPoints = {Point{x1, y1}, Point{x2, y2}};
    // The arrow is only set up when at least one end is asked for; otherwise Fleche keeps the
    // value the new line starts with. The type, angle and length come from the current style in
    // DFleche, and the two ends come from the arguments. For example, with arrowEnd alone,
    // A_gauche is false and A_droite is true.
    if (arrowStart || arrowEnd) {
      const TFleche& style = WDModule1().DFleche;
      TFleche arrow;
      arrow.Type = style.Type;
      arrow.Angle = style.Angle;
      arrow.Longueur = style.Longueur;
      arrow.A_gauche = arrowStart;
      arrow.A_droite = arrowEnd;
      line->Fleche = arrow;
    }
    line->Num_Layer = Actif_Layer;
    // The box is computed before append. If Min_Max throws, the object never enters the list and
    // Dim_Liste is not raised; the other creation operations keep the same order.
    line->Min_Max();
    append(std::move(line));
  });
}

void WDessin::Add_Oval(double x1, double y1, double x2, double y2, double thickness, std::int64_t lineColour,
                       std::int64_t fillColour, bool filled) {
  Error_Crash::Guard("WDessin:Add_Oval", [&] {
    auto oval = boxShape<Objet_Oval>(x1, y1, x2, y2);
    setStyle(*oval, thickness, layerColour(lineColour), fillColour, filled);
    oval->Ech_Obj = Echelle;
    oval->Num_Layer = Actif_Layer;
    oval->Min_Max();
    append(std::move(oval));
  });
}

void WDessin::Add_Rect(double x1, double y1, double x2, double y2, double thickness, std::int64_t lineColour,
                       std::int64_t fillColour, bool filled) {
  Error_Crash::Guard("WDessin:Add_Rect", [&] {
    auto rect = boxShape<Objet_Rect>(x1, y1, x2, y2);
    setStyle(*rect, thickness, layerColour(lineColour), fillColour, filled);
    rect->Ech_Obj = Echelle;
    rect->Num_Layer = Actif_Layer;
    rect->Min_Max();
    append(std::move(rect));
  });
}

void WDessin::Add_RRect(double x1, double y1, double x2, double y2, double diam1, double diam2, double thickness,
                        std::int64_t lineColour, std::int64_t fillColour, bool filled) {
  Error_Crash::Guard("WDessin:Add_RRect", [&] {
    auto rrect = boxShape<Objet_RRect>(x1, y1, x2, y2);
    setStyle(*rrect, thickness, layerColour(lineColour), fillColour, filled);
    // Diam1 is the width of the corner ellipses and Diam2 their height.
    rrect->Diam1 = diam1;
    rrect->Diam2 = diam2;
    rrect->Ech_Obj = Echelle;
    rrect->Num_Layer = Actif_Layer;
    rrect->Min_Max();
    append(std::move(rrect));
  });
}

void WDessin::Add_String(const std::string& text, double x, double y, std::int64_t size, std::int64_t justification,
                         bool bold, bool italic, bool underline, std::int64_t textColour, std::int64_t backColour,
                         const std::string& font, bool opaque, double angle) {
  Error_Crash::Guard("WDessin:Add_String", [&] {
    auto label = std::make_unique<Objet_String>();
    label->CLine = layerColour(textColour);
    label->Texte = text;
    label->Font = font;
    // For a text, Ep_Trait holds the font size, Option1 the style code and Option2 the
    // justification. CFond and Rempli hold the background colour and whether the text is opaque.
    label->Ep_Trait = static_cast<double>(size);
    label->Option1 = styleCode(bold, italic, underline);
    label->Option2 = justification;
    label->CFond = backColour;
    label->Rempli = opaque;
    label->RotAngle = angle;
    label->Ech_Obj = Echelle;

    // Measured unrotated, in the style it is drawn with: the box runs from
    // the top of the ascent down to the baseline y.
    std::unique_ptr<platform::Picture> scratch = platform::newPicture(100, 100);
    // The scratch picture only supplies a graphics context set to the text's style for measuring,
    // and nothing drawn into it is kept.
    platform::Graphics& g = scratch->graphics();
    platform::TextStyle style;
    style.font = font;
    style.size = static_cast<double>(size);
    style.bold = bold;
    style.italic = italic;
    style.underline = underline;
    g.setTextStyle(style);
    const double ascent = g.textAscent();
    const double width = g.stringWidth(text);
    Point& topLeft = Element(label->LPoints, 0);
    Point& baselineEnd = Element(label->LPoints, 1);
    topLeft = Point{x, y - ascent};
    baselineEnd = Point{x + width, y};
    // For example, with x at 100 and a width of 40, justification 1 gives a box from 80 to 120,
    // justification 2 from 60 to 100, and any other value from 100 to 140.
    if (justification == 1)
      topLeft.x = x - (baselineEnd.x - x) / 2;
    else if (justification == 2)
      topLeft.x = x - (baselineEnd.x - x);
    baselineEnd.x = topLeft.x + width;

    label->Num_Layer = Actif_Layer;
    label->Min_Max();
    append(std::move(label));
  });
}

void WDessin::Add_Polygon(double x, double y, double thickness, std::int64_t lineColour, std::int64_t fillColour,
                          bool filled) {
  Error_Crash::Guard("WDessin:Add_Polygon", [&] {
    auto polygon = std::make_unique<Objet_Polygon>();
    setStyle(*polygon, thickness, layerColour(lineColour), fillColour, filled);
    polygon->Ech_Obj = Echelle;
    polygon->LPoints = {Point{x, y}};
    polygon->Num_Layer = Actif_Layer;
    polygon->Min_Max();
    append(std::move(polygon));
  });
}

void WDessin::Add_PointToPolygon(double x, double y) {
  // A document not yet reset holds no object at all: nothing to grow.
  if (Liste_Objet.empty()) return;
  // The last object is the one at index Dim_Liste. Right after Init_Dessin that is the frame, a
  // rectangle, so the cast yields null and nothing is added. This step is not guarded, so errors
  // reach the caller.
  auto* polygon = dynamic_cast<Objet_Polygon*>(Element(Liste_Objet, Dim_Liste).get());
  if (polygon == nullptr) return;
  polygon->LPoints.push_back(Point{x, y});
  // The box is recomputed after each added vertex, so it always covers every vertex.
  polygon->Min_Max();
}

void WDessin::Add_Arc(double cx, double cy, double radius, double startAngle, double sweep, double thickness,
                      std::int64_t lineColour, std::int64_t fillColour, bool filled) {
  Error_Crash::Guard("WDessin:Add_Arc", [&] {
    auto arc = std::make_unique<Objet_Arc>();
    setStyle(*arc, thickness, layerColour(lineColour), fillColour, filled);
    arc->Ech_Obj = Echelle;
    // Only the first point is a position. For example, Add_Arc(50, 50, 20, 0, 90, ...) stores (50,
    // 50), (20, 0) and (90, 0): the centre, then the radius and start angle, then the sweep.
    arc->LPoints = {Point{cx, cy}, Point{radius, startAngle}, Point{sweep, 0}};
    arc->Num_Layer = Actif_Layer;
    arc->Min_Max();
    append(std::move(arc));
  });
}

void WDessin::Add_Spline(double x1, double y1, double x2, double y2, double thickness, std::int64_t lineColour,
                         std::int64_t fillColour, bool filled) {
  Error_Crash::Guard("WDessin:Add_Spline", [&] {
    auto spline = std::make_unique<Objet_Spline>();
    setStyle(*spline, thickness, layerColour(lineColour), fillColour, filled);
    spline->Ech_Obj = Echelle;
    // The end point is stored twice, giving the three control points the spline is built from.
    spline->LPoints = {Point{x1, y1}, Point{x2, y2}, Point{x2, y2}};
    spline->Num_Layer = Actif_Layer;
    spline->Min_Max();  // also samples the curve
    append(std::move(spline));
  });
}

void WDessin::Add_Pict(std::shared_ptr<platform::Picture> picture, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                       std::int64_t y2, const std::string& text) {
  Error_Crash::Guard("WDessin:Add_Pict", [&] {
    // An object without a picture would fail in every later drawing.
    if (!picture) return;
    auto placed = std::make_unique<Objet_Picture>();
    placed->MPict = std::move(picture);
    placed->Texte = text;
    placed->Ech_Obj = Echelle;
    // The whole-point corners are stored as doubles, like every other object's points.
    placed->LPoints = {Point{static_cast<double>(x1), static_cast<double>(y1)},
                       Point{static_cast<double>(x2), static_cast<double>(y2)}};
    placed->Num_Layer = Actif_Layer;
    placed->Min_Max();
    append(std::move(placed));
  });
}

void WDessin::Pointille_Object(std::int64_t index, double dl1, double de1, double dl2, double de2) {
  Error_Crash::Guard("WDessin:Pointille_Object", [&] {
    // Index 0, the frame, is ignored, as is any index past Dim_Liste.
    if (index > 0 && index <= Dim_Liste) Element(Liste_Objet, index)->AISPointille(true, dl1, de1, dl2, de2);
  });
}

void WDessin::Pointille_Object(double dl1, double de1, double dl2, double de2) {
  // This form is not guarded itself. After Init_Dessin, Dim_Liste is 0, so the call is ignored by
  // the index check above.
  Pointille_Object(Dim_Liste, dl1, de1, dl2, de2);
}
