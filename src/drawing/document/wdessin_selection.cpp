// The selection of a drawing document: single objects and groups, all at
// once, by the bounding box of an object and by a lasso polygon.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/objects/objet_in_region.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_polygon.hpp"

namespace {

Objet_Dessin& objectAt(WDessin& d, std::int64_t index) { return *Element(d.Liste_Objet, index); }

// The object at list position `position` (1 to NbSelected).
Objet_Dessin& listedObject(WDessin& d, std::int64_t position) {
  // Position 0 holds no entry: taking it would name the frame.
  if (position < 1 || position > d.NbSelected) throw Error_Crash::OutOfBoundsException();
  return objectAt(d, Element(d.Liste_Selected, position));
}

// An object index that a caller may select: the frame never is.
void checkSelectable(const WDessin& d, std::int64_t index) {
  if (index < 1 || index > d.Dim_Liste) throw Error_Crash::OutOfBoundsException();
}

std::int64_t firstGroup(const Objet_Dessin& o) { return Element(o.Num_Group, 0); }

void listIndex(WDessin& d, std::int64_t index) {
  d.NbSelected = d.NbSelected + 1;
  d.Liste_Selected.push_back(index);
}

// Removes list position n; the later entries move down one place.
void unlistAt(WDessin& d, std::int64_t n) {
  if (n < 1 || n >= static_cast<std::int64_t>(d.Liste_Selected.size())) throw Error_Crash::OutOfBoundsException();
  d.Liste_Selected.erase(d.Liste_Selected.begin() + n);
  d.NbSelected = d.NbSelected - 1;
}

void clearList(WDessin& d) {
  d.NbSelected = 0;
  d.Liste_Selected.assign(1, 0);
}

// Deselects every listed grouped object of a group that is not wholly
// selected (members: grouped, same first number, on any layer), so that each
// group ends wholly selected or wholly unselected. Walking the list from its
// end keeps the positions still to visit in place; each object dropped
// leaves one more member unselected, so the rest of its group follows. The
// groups found wholly selected are remembered to spare a scan per member.
void dropPartialGroups(WDessin& d) {
  std::vector<std::int64_t> wholeGroups;
  for (std::int64_t k = d.NbSelected; k >= 1; --k) {
    Objet_Dessin& o = listedObject(d, k);
    if (!o.IsGrouped) continue;
    const std::int64_t g = firstGroup(o);
    if (std::find(wholeGroups.begin(), wholeGroups.end(), g) != wholeGroups.end()) continue;
    bool partial = false;
    for (std::int64_t j = 1; j <= d.Dim_Liste && !partial; ++j) {
      const Objet_Dessin& m = objectAt(d, j);
      partial = m.IsGrouped && firstGroup(m) == g && !m.Selected;
    }
    if (partial) {
      o.Selected = false;
      unlistAt(d, k);
    } else {
      wholeGroups.push_back(g);
    }
  }
}

}  // namespace

void WDessin::Deselect_All() {
  Error_Crash::Guard("WDessin:Deselect_All", [&] {
    if (NbSelected <= 0) return;
    for (std::int64_t n = NbSelected; n >= 1; --n) listedObject(*this, n).Selected = false;
    clearList(*this);
    Echelle = Element(Tab_Layers, Actif_Layer).Scale;
  });
}

void WDessin::Calcul_RectSelect() {
  Error_Crash::Guard("WDessin:Calcul_RectSelect", [&] {
    Point topLeft;
    Point bottomRight;
    // From the first object's own box, so that objects at negative
    // coordinates (or beyond any chosen bound) get their true frame.
    for (std::int64_t k = 1; k <= NbSelected; ++k) {
      const Objet_Dessin& o = listedObject(*this, k);
      if (k == 1) {
        topLeft = {o.Min_x, o.Min_y};
        bottomRight = {o.Max_x, o.Max_y};
        continue;
      }
      topLeft.x = std::min(topLeft.x, o.Min_x);
      topLeft.y = std::min(topLeft.y, o.Min_y);
      bottomRight.x = std::max(bottomRight.x, o.Max_x);
      bottomRight.y = std::max(bottomRight.y, o.Max_y);
    }
    Objet_Dessin& frame = objectAt(*this, 0);
    Element(frame.LPoints, 0) = topLeft;
    Element(frame.LPoints, 1) = bottomRight;
  });
}

void WDessin::Select_All() {
  Error_Crash::Guard("WDessin:Select_All", [&] {
    clearList(*this);
    for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
      Objet_Dessin& o = objectAt(*this, i);
      const Layer& layer = Element(Tab_Layers, o.Num_Layer);
      // An object not taken loses its flag too: the flags and the list must
      // agree, since removing an object rebuilds the list from the flags.
      o.Selected = layer.Fl_Visible && (Fl_SelectWALayers || layer.Fl_Actif);
      if (o.Selected) listIndex(*this, i);
    }
  });
}

void WDessin::Selectionne_Objet(std::int64_t index, bool) {
  Error_Crash::Guard("WDessin:Selectionne_Objet", [&] {
    checkSelectable(*this, index);
    Objet_Dessin& o = objectAt(*this, index);
    if (!o.IsGrouped) {
      o.Selected = true;
      listIndex(*this, index);
      return;
    }
    const std::int64_t g = firstGroup(o);
    for (std::int64_t j = 1; j <= Dim_Liste; ++j) {
      Objet_Dessin& m = objectAt(*this, j);
      if (firstGroup(m) != g) continue;
      m.Selected = true;
      listIndex(*this, j);
    }
  });
}

void WDessin::Selectionne_Objet() {
  Error_Crash::Guard("WDessin:Selectionne_Objet", [&] {
    checkSelectable(*this, Dim_Liste);
    Objet_Dessin& o = objectAt(*this, Dim_Liste);
    if (o.Selected) return;
    o.Selected = true;
    listIndex(*this, Dim_Liste);
  });
}

void WDessin::Deselectionne_Objet(std::int64_t position) {
  Error_Crash::Guard("WDessin:Deselectionne_Objet", [&] {
    Objet_Dessin& o = listedObject(*this, position);
    if (!o.IsGrouped) {
      o.Selected = false;
      unlistAt(*this, position);
      return;
    }
    const std::int64_t g = firstGroup(o);
    for (std::int64_t n = NbSelected; n >= 1; --n) {
      Objet_Dessin& m = listedObject(*this, n);
      if (firstGroup(m) != g) continue;
      m.Selected = false;
      unlistAt(*this, n);
    }
  });
}

std::int64_t WDessin::LineInSelection(std::int64_t start) {
  return Error_Crash::Guard("WDessin:LineInSelection", 0, [&]() -> std::int64_t {
    for (std::int64_t k = start; k <= NbSelected; ++k)
      if (dynamic_cast<const Objet_Line*>(&objectAt(*this, Element(Liste_Selected, k))) != nullptr) return k;
    return 0;
  });
}

void WDessin::Select_In_Rect(std::int64_t frameIndex) {
  Error_Crash::Guard("WDessin:Select_In_Rect", [&] {
    const Objet_Dessin& frame = objectAt(*this, frameIndex);
    clearList(*this);
    for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
      Objet_Dessin& o = objectAt(*this, i);
      const Layer& layer = Element(Tab_Layers, o.Num_Layer);
      // A layer marked active is always open to the frame, even hidden.
      const bool selectable = layer.Fl_Actif || (layer.Fl_Visible && Fl_SelectWALayers);
      if (selectable && Objet_In_Rect(o, frame)) o.Selected = !o.Selected;
      if (o.Selected) listIndex(*this, i);
    }
    dropPartialGroups(*this);
  });
}

void WDessin::Select_In_Polygon() {
  Error_Crash::Guard("WDessin:Select_In_Polygon", [&] {
    // Only a lasso just drawn can be taken and removed; anything else stays.
    if (Dim_Liste < 1) return;
    const auto* lasso = dynamic_cast<const Objet_Polygon*>(&objectAt(*this, Dim_Liste));
    if (lasso == nullptr) return;
    clearList(*this);
    Objet_Dessin& frame = objectAt(*this, 0);
    Element(frame.LPoints, 0) = Point{lasso->Min_x, lasso->Min_y};
    Element(frame.LPoints, 1) = Point{lasso->Max_x, lasso->Max_y};
    frame.Min_Max();
    for (std::int64_t i = 1; i <= Dim_Liste - 1; ++i) {
      Objet_Dessin& o = objectAt(*this, i);
      const Layer& layer = Element(Tab_Layers, o.Num_Layer);
      const bool eligible = layer.Fl_Actif || (layer.Fl_Visible && Fl_AttirWALayers);
      // The cheap box test first: only objects within the lasso's box reach
      // the crossing count against its edges.
      if (eligible && Objet_In_Rect(o, frame) && Objet_In_Polygon(o, *lasso)) o.Selected = !o.Selected;
      if (o.Selected) listIndex(*this, i);
    }
    dropPartialGroups(*this);
    Liste_Objet.pop_back();
    Dim_Liste = Dim_Liste - 1;
  });
}
