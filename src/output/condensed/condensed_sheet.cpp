// The condensed sheet of the main window's footing: the fixed frame, then
// the kind's heads and legend, the footing stored into its row of the
// kind's table, and every row of that table drawn.
#include "design/module1.hpp"
#include "output/condensed/condensed_frame.hpp"
#include "output/condensed/condensed_rows.hpp"
#include "ui/tervane.hpp"

namespace {

CondensedFooting footingOf(const Tervane& w) {
  const Module1State& m = Module1();
  CondensedFooting f;
  f.Asem = w.Asem;
  f.Bsem = w.Bsem;
  f.Hsem = w.Hsem;
  f.Ap = w.Ap;
  f.Bp = w.Bp;
  f.topLevel = w.EditField21.text();
  f.bottomLevel = w.EditField22.text();
  f.countOrLength = w.EditField23.text();
  f.reference = m.NbSem;
  f.AI = m.AI;
  f.At = m.At;
  f.hooked = m.Fl_Cros;
  return f;
}

}  // namespace

void Tervane::drawCondensedFrame() { drawCondensedSheetFrame(Module1().Nom_chantier, Module1().Num_chantier); }

void Tervane::Dessine_Cond_I() {
  drawCondensedHeads(FoundationKind::Isolated);
  storeAndDrawIsolated(footingOf(*this));
}

void Tervane::Dessine_Cond_F() {
  drawCondensedHeads(FoundationKind::Strip);
  storeAndDrawStrip(footingOf(*this));
}
