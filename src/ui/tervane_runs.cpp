// The note run and the drawing-sheet run of the main window: a new document,
// its body, the page footer, then printing and/or the drawing file; the
// sheet run first works out what the sheet states of the foundation and
// last pre-fills the take-off.
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "output/condensed/condensed_frame.hpp"
#include "output/runs/run_document.hpp"
#include "output/sheet/sheet_quantities.hpp"
#include "takeoff/wmetre.hpp"
#include "ui/tervane.hpp"

void Tervane::Lance_Note_Calcul(bool screen, bool printer) {
  const double titleWidth = footerTitleWidth();
  WDessin& document = newOutputDocument();
  Note_Calcul();
  const platform::PageSetup& page = Module1().MyPSetup;
  addNoteFooter(document, page.printableWidth(), page.printableHeight(), titleWidth);
  outputTail(Module1().FDessin, kNoteFileName, screen, printer);
}

void Tervane::Lance_Dessin(bool screen, bool printer) {
  WDessin& document = newOutputDocument();
  // Before anything is drawn: the sheet prints these values.
  workOutDrawnQuantities();
  const FoundationKind kind = calculated_.kind;
  if (CheckBox1.value() && isSoilFooting(kind)) {
    useLandscapePage(document);
    drawCondensedFrame();
    if (kind == FoundationKind::Isolated)
      Dessine_Cond_I();
    else
      Dessine_Cond_F();
    addCondensedFooter(document);
  } else {
    Dessine_Pas_Cond();
    const platform::PageSetup& page = Module1().MyPSetup;
    addSheetFooter(document, page.printableWidth(), page.printableHeight());
  }
  outputTail(Module1().FDessin, kSheetFileName, screen, printer);
  wMetre().AjouteAuto(calculated_.countOrLength);
}

void Tervane::workOutDrawnQuantities() {
  Module1State& m = Module1();
  const DrawnQuantities q = drawnQuantities(calculated_);
  e = q.e;
  Esp_cadres = q.Esp_cadres;
  Nb_cadres = q.Nb_cadres;
  Nb_epingles = q.Nb_epingles;
  m.Vb = q.Vb;
  m.Pda = q.Pda;
}
