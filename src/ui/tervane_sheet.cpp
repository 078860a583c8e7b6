// The main window's one-footing sheet: drawn into the current document from
// the foundation the window kept after its last completed run, its section
// scale left with the window.
#include "output/schedule/output_drawing.hpp"
#include "output/sheet/one_footing_sheet.hpp"
#include "ui/tervane.hpp"

void Tervane::Dessine_Pas_Cond() {
  const SheetScale scale = drawOneFootingSheet(calculated_, output::currentDocument());
  ecc = scale.ecc;
  ecx = scale.ecx;
  ecy = scale.ecy;
}
