/*
 * Switches one arrow head of every selected line on or off. Each entry point hands
 * forEachSelectedLine a setter for its own head, inside a crash guard. The walk goes through the
 * selection from 1 to NbSelected and passes over objects that are not lines.
 */
#include "drawing/edit/arrow_heads.hpp"

#include <cstdint>

#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_line.hpp"

namespace {

// Calls set on the arrow record of every selected line, after giving a line
// without one a record in the current style.
template <class Set>
void forEachSelectedLine(WDessin& d, Set set) {
  for (std::int64_t i = 1; i <= d.NbSelected; ++i) {
    // Each selection entry is a position in Liste_Objet; dynamic_cast gives null for any other
    // class.
    auto* line = dynamic_cast<Objet_Line*>(Element(d.Liste_Objet, Element(d.Liste_Selected, i)).get());
    if (line == nullptr) continue;
    const bool fresh = !line->Fleche;
    if (fresh) line->Fleche.emplace();
    set(*line->Fleche);
    if (fresh) {
      // Copying the style after set keeps the head just chosen, since the style copy leaves
      // A_droite and A_gauche alone.
      const TFleche& style = WDModule1().DFleche;
      line->Fleche->Type = style.Type;
      line->Fleche->Angle = style.Angle;
      line->Fleche->Longueur = style.Longueur;
    }
  }
}

}  // namespace

void ArrowRight_Change(WDessin& d, bool headOn) {
  Error_Crash::Guard("WDessin:ArrowRight_Change",
                     [&] { forEachSelectedLine(d, [&](TFleche& f) { f.A_droite = headOn; }); });
}

void ArrowLeft_Change(WDessin& d, bool headOn) {
  Error_Crash::Guard("WDessin:ArrowLeft_Change",
                     [&] { forEachSelectedLine(d, [&](TFleche& f) { f.A_gauche = headOn; }); });
}
