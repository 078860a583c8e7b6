// The condensed sheet of the main window's footing: the fixed frame, then
// the kind's heads and legend, the footing stored into its row of the
// kind's table, and every row of that table drawn.
#include "output/condensed/condensed_frame.hpp"
#include "output/condensed/condensed_rows.hpp"
#include "ui/tervane.hpp"

void Tervane::drawCondensedFrame() {
  drawCondensedSheetFrame(calculated_.siteName, calculated_.siteNumber, calculated_.kind);
}

void Tervane::Dessine_Cond_I() {
  drawCondensedHeads(FoundationKind::Isolated);
  storeAndDrawIsolated(calculated_);
}

void Tervane::Dessine_Cond_F() {
  drawCondensedHeads(FoundationKind::Strip);
  storeAndDrawStrip(calculated_);
}
