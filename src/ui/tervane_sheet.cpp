// The main window's operations of the one-footing sheet: each draws, into
// the current document, from the foundation the window kept after its last
// completed run, at the scale and cursor the sheet set, and with the edge
// height and starter cage the sheet run worked out.
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "output/schedule/output_drawing.hpp"
#include "output/schedule/subdessin.hpp"
#include "output/sheet/bar_marks.hpp"
#include "output/sheet/bar_schedule.hpp"
#include "output/sheet/formwork_section.hpp"
#include "output/sheet/one_footing_sheet.hpp"
#include "output/sheet/reinforcement_section.hpp"
#include "ui/tervane.hpp"

DrawnQuantities Tervane::drawnQuantitiesAsSet() const {
  DrawnQuantities q;
  q.e = e;
  q.Esp_cadres = Esp_cadres;
  q.Nb_cadres = Nb_cadres;
  q.Nb_epingles = Nb_epingles;
  q.Vb = Module1().Vb;
  q.Pda = Module1().Pda;
  return q;
}

SectionPlan Tervane::sectionPlan() const {
  return fullSectionPlan(calculated_, drawnQuantitiesAsSet(), ecx, ecy, SubDessin().yo);
}

void Tervane::Dessine_Pas_Cond() {
  const SheetScale scale = drawOneFootingSheet(calculated_, output::currentDocument());
  ecc = scale.ecc;
  ecx = scale.ecx;
  ecy = scale.ecy;
}

void Tervane::Nomenclature_Aciers() { drawBarSchedule(calculated_, drawnQuantitiesAsSet()); }

void Tervane::Coupe_Coffrage() { drawFormworkSection(sectionPlan(), output::currentDocument()); }

void Tervane::Cote(double L, double z) { drawHeightDimension(sectionPlan(), L, z, L, output::currentDocument()); }

void Tervane::Coupe_Acier() {
  const BarAnchors anchors = drawReinforcementSection(sectionPlan(), output::currentDocument());
  y_ni = anchors.y_ni;
  y_ns = anchors.y_ns;
  y_ch = anchors.y_ch;
  SubDessin().dx = anchors.dx;
}

void Tervane::Coupe_RepBarres() {
  drawBarMarks(sectionPlan(), BarAnchors{y_ni, y_ns, y_ch, SubDessin().dx}, output::currentDocument());
}

void Tervane::Espa(std::int64_t n, std::int64_t x, std::int64_t y) {
  drawFootingSpacing(calculated_, n, x, y, output::currentDocument());
}
