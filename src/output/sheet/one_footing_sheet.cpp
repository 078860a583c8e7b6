#include "output/sheet/one_footing_sheet.hpp"

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/wd_module1.hpp"
#include "output/schedule/output_drawing.hpp"
#include "output/schedule/subdessin.hpp"
#include "output/sheet/bar_marks.hpp"
#include "output/sheet/bar_schedule.hpp"
#include "output/sheet/formwork_section.hpp"
#include "output/sheet/reinforcement_section.hpp"
#include "output/sheet/section_scale.hpp"
#include "output/sheet/sheet_quantities.hpp"

namespace {

// The header block, labelled for a footing or a pile cap.
void header(const CalculatedFoundation& f) {
  Nomenclature_Entete(f.siteName, f.siteNumber, f.siteTitle,
                      isPileCap(f.kind) ? "Massif n° : " : "Semelle n° : ", f.reference);
}

// A pile cap's concrete strength, beside the section-scale line, under the
// concrete volume.
void concreteLine(const CalculatedFoundation& f, WDessin& d) {
  if (!isPileCap(f.kind)) return;
  const SubDessinState& cursor = SubDessin();
  output::text(d, "Béton : Fc28 = " + rtoa(static_cast<double>(f.Fc28), 0) + " MPa", cursor.xo + 240, cursor.yo, 12);
}

// Objects take the document scale in force when they are added: what is
// above keeps the initial scale, the sections and the footer carry this one.
void giveTheScale(WDessin& d, std::int64_t ecc) {
  const double scale = 100 / static_cast<double>(ecc);
  Element(d.Tab_Layers, 0).Scale = scale;
  d.Echelle = scale;
}

}  // namespace

SheetScale drawOneFootingSheet(const CalculatedFoundation& f, WDessin& d) {
  WDModule1().rex = 72 / 2.54;
  const DrawnQuantities q = drawnQuantities(f);
  header(f);
  drawBarSchedule(f, q);

  SheetScale scale;
  scale.ecc = sectionScale(f.kind, f.Asem, f.Hsem);
  Nomenclature_PoidsVolume(q.Pda, q.Vb, static_cast<double>(scale.ecc), f.kind);
  concreteLine(f, d);
  scale.ecx = static_cast<double>(scale.ecc) * WDModule1().rex;
  scale.ecy = static_cast<double>(scale.ecc) * WDModule1().rex;
  giveTheScale(d, scale.ecc);

  const SectionPlan plan{f, q, scale.ecx, scale.ecy, SubDessin().yo};
  drawFormworkSection(plan, d);
  const BarAnchors anchors = drawReinforcementSection(plan, d);
  drawBarMarks(plan, anchors, d);
  return scale;
}
