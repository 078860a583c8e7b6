#include "output/sheet/one_footing_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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
#include "output/sheet/sheet_check.hpp"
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
void giveTheScale(WDessin& d, double ecc) {
  const double scale = 100 / ecc;
  Element(d.Tab_Layers, 0).Scale = scale;
  d.Echelle = scale;
}

// The closing block (the grid's last cells, mass, volume and scale lines, a
// cap's concrete strength), then the scale given to the document.
void closingBlock(const CalculatedFoundation& f, const DrawnQuantities& q, double ecc, WDessin& d) {
  Nomenclature_PoidsVolume(q.Pda, q.Vb, ecc, f.kind);
  concreteLine(f, d);
  giveTheScale(d, ecc);
}

// The three sections, hanging from the cursor the closing block left.
void sections(SectionPlan plan, WDessin& d) {
  plan.yo = SubDessin().yo;
  drawFormworkSection(plan, d);
  const BarAnchors anchors = drawReinforcementSection(plan, d);
  drawBarMarks(plan, anchors, d);
}

// A page wider than tall leaves little height under the schedule and much
// width beside the sections: there a cap's plan view stands beside its
// section instead of under it, and sections that would reach into the
// footer rise towards the closing block, so that the scale does not fall
// for want of height.
bool wide(const WDessin& d) { return d.Largeur_Dessin_initiale > d.Hauteur_Dessin_initiale; }

// A column drawn in full no taller than this; a taller one is cut to it.
constexpr double kColumnStub = 100;
// Between the closing block's baselines and the sections: room for the
// descenders of its texts.
constexpr double kUnderClosing = 4;
// Between a label and a section line it is moved clear of.
constexpr double kLabelClearance = 2;

// The scales tried: the first choice, then every smaller step.
std::vector<double> scalesFrom(double first) {
  std::vector<double> out{first};
  for (const double ecc : {5.0, 4.0, 3.0, 2.0, 1.5, 1.0, 0.75, 0.5, 0.25})
    if (ecc < first) out.push_back(ecc);
  return out;
}

SectionPlan planAt(const CalculatedFoundation& f, const DrawnQuantities& q, double ecc) {
  const double k = ecc * WDModule1().rex;
  SectionPlan plan = fullSectionPlan(f, q, k, k, 0);
  if (f.At[4] * k > kColumnStub) {
    plan.column = kColumnStub / k;
    plan.columnCut = true;
  }
  // A cap's plan view so long down the page that, centred at its usual
  // depth, it would reach up to the piles (and across their label) stands
  // lower, its top clear under them.
  plan.planBelow = std::max(plan.planBelow, leastPlanBelow(plan));
  return plan;
}

// What a trial of a plan showed: the closing block's box and the sections'
// box, and how far a cap must move down and the marks left; for a cap, the
// box of its plan view, the box of everything else the sections drew, and
// the level of its top face.
struct Trial {
  sheet::Box closing, sections;
  double down = 0, up = 0, planUp = 0, left = 0, pileLabel = 0;
  bool hasPlanView = false;
  sheet::Box planView, besidePlanView;
  double capTopFace = 0;
};

// Swaps a scratch document on the sheet's page in for the current one, and
// puts the current one, the schedule cursor and the active document back
// when it ends.
class Scratch {
 public:
  explicit Scratch(WDessin& sheet) : sheet_(sheet), cursor_(SubDessin()) {
    auto scratch = std::make_shared<WDessin>();
    if (sheet.MyPSetup)
      scratch->MyPSetup = *sheet.MyPSetup;
    else
      scratch->MyPSetup.emplace();
    scratch->Init_Dessin();
    held_ = std::move(Module1().FDessin);
    Module1().FDessin = std::move(scratch);
  }
  ~Scratch() {
    Module1().FDessin = std::move(held_);
    SubDessin() = cursor_;
    sheet_.Activate();
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  WDessin& document() { return *Module1().FDessin; }

 private:
  WDessin& sheet_;
  SubDessinState cursor_;
  std::shared_ptr<WDessin> held_;
};

// How far left a label must move to clear the lines of the sections that
// cross it: its right end to left of the leftmost point of each crossing
// line within its height.
double leftOfLines(const sheet::TextBox& label, const std::vector<sheet::Stroke>& lines) {
  double shift = 0;
  for (const sheet::Stroke& s : lines) {
    if (!sheet::crosses(s, label.box)) continue;
    // The line's ends, or where it enters and leaves the label's height.
    double u0 = 0, u1 = 1;
    if (s.y1 != s.y2) {
      const double a = (label.box.top - s.y1) / (s.y2 - s.y1), b = (label.box.bottom - s.y1) / (s.y2 - s.y1);
      u0 = std::max(u0, std::min(a, b));
      u1 = std::min(u1, std::max(a, b));
    }
    const double x = std::min(s.x1 + u0 * (s.x2 - s.x1), s.x1 + u1 * (s.x2 - s.x1));
    shift = std::max(shift, label.box.right - x + kLabelClearance);
  }
  return shift;
}

Trial tryPlan(const CalculatedFoundation& f, const DrawnQuantities& q, double ecc, const SectionPlan& plan,
              WDessin& sheetDocument) {
  Scratch scratch(sheetDocument);
  WDessin& d = scratch.document();
  const auto count = [&] { return d.Liste_Objet.size(); };
  const std::size_t closingFrom = count();
  closingBlock(f, q, ecc, d);
  const std::size_t sectionsFrom = count();
  SectionPlan p = plan;
  p.yo = SubDessin().yo;
  const ObjectRange planView = drawFormworkSection(p, d);
  const BarAnchors anchors = drawReinforcementSection(p, d);
  const std::size_t marksFrom = count();
  drawBarMarks(p, anchors, d);

  Trial t;
  sheet::extent(d, closingFrom, sectionsFrom, t.closing);
  sheet::extent(d, sectionsFrom, count(), t.sections);
  t.hasPlanView = sheet::extent(d, planView.from, planView.to, t.planView);
  if (t.hasPlanView) {
    sheet::Box before, after;
    const bool hasBefore = sheet::extent(d, sectionsFrom, planView.from, before);
    const bool hasAfter = sheet::extent(d, planView.to, count(), after);
    t.besidePlanView = hasBefore && hasAfter ? sheet::united(before, after) : hasBefore ? before : after;
    t.capTopFace = columnTop(p) + p.column * p.ky;
  }
  const double under = t.closing.bottom + kUnderClosing;
  if (isPileCap(f.kind) && t.sections.top < under) t.down = std::ceil(under - t.sections.top);
  // On a page wider than tall, sections that reach into the footer rise
  // towards the closing block, as far as they need and it leaves room; then
  // a plan view beside the section that still reaches into it rises alone.
  if (wide(sheetDocument)) {
    const double footer = static_cast<double>(sheetDocument.Hauteur_Dessin_initiale) - kFooterRoom;
    const auto rise = [&](const sheet::Box& b) {
      const double room = std::floor(b.top - under), over = std::ceil(b.bottom - footer);
      return room > 0 && over > 0 ? std::min(room, over) : 0.0;
    };
    t.up = rise(t.sections);
    if (t.up == 0 && t.hasPlanView && plan.planAcross > 0) t.planUp = rise(t.planView);
  }
  // The labels move left off the sections' lines and off the leaders that
  // turn down to their marks; the piles' label moves down under any leader
  // that crosses it.
  std::vector<sheet::Stroke> lines = sheet::strokes(d, sectionsFrom, marksFrom);
  const std::vector<sheet::Stroke> leaders = sheet::strokes(d, marksFrom, count());
  for (const sheet::Stroke& s : leaders)
    if (s.x1 == s.x2) lines.push_back(s);
  for (const sheet::TextBox& label : sheet::textBoxes(d, marksFrom, count()))
    t.left = std::max(t.left, std::ceil(leftOfLines(label, lines)));
  for (const sheet::TextBox& text : sheet::textBoxes(d, sectionsFrom, marksFrom)) {
    if (!text.text.starts_with("Pieu")) continue;
    for (const sheet::Stroke& s : leaders)
      if (sheet::crosses(s, text.box))
        t.pileLabel = std::max(t.pileLabel, std::ceil(std::max(s.y1, s.y2) + kLabelClearance - text.box.top));
  }
  return t;
}

// The sections inside the page: left of 0 nothing, right of its printable
// width nothing, under the closing block and over the footer.
bool fits(const Trial& t, const WDessin& d) {
  const double width = static_cast<double>(d.Largeur_Dessin_initiale);
  const double height = static_cast<double>(d.Hauteur_Dessin_initiale);
  return t.sections.left >= 0 && t.sections.right <= width && t.sections.top >= t.closing.bottom + kUnderClosing &&
         t.sections.bottom <= height - kFooterRoom;
}

// A plan and scale at which the sections fit, or, when none does, the plan
// at the smallest scale.
struct SectionLayout {
  double ecc = 0;
  SectionPlan plan;
};

// The plan settled: a cap moved down off the closing block and the marks
// moved left off the sections' lines, as far as a few moves take them.
Trial settle(const CalculatedFoundation& f, const DrawnQuantities& q, double ecc, SectionPlan& plan, WDessin& d) {
  // A few moves settle a plan; more would only chase a label no move clears.
  constexpr int kMoves = 8;
  Trial t = tryPlan(f, q, ecc, plan, d);
  for (int move = 0; move < kMoves && (t.down > 0 || t.up > 0 || t.planUp > 0 || t.left > 0 || t.pileLabel > 0);
       ++move) {
    plan.capTop += t.down;
    (isPileCap(f.kind) ? plan.capTop : plan.footingFrame) -= t.up;
    plan.planBelow -= t.planUp;
    plan.markShift += t.left;
    plan.pileLabelDrop += t.pileLabel;
    t = tryPlan(f, q, ecc, plan, d);
  }
  return t;
}

// Between a cap's plan view standing beside its section and the rest of the
// sections.
constexpr double kBesideGap = 40;

// The plan with a cap's plan view beside the section: its left edge
// kBesideGap points right of everything else the sections draw, its top
// level with the cap's top face.
SectionPlan planBeside(const CalculatedFoundation& f, const DrawnQuantities& q, double ecc, WDessin& d) {
  SectionPlan plan = planAt(f, q, ecc);
  plan.planBelow = 0;
  const Trial t = tryPlan(f, q, ecc, plan, d);
  if (!t.hasPlanView) return plan;
  plan.planAcross = t.besidePlanView.right + kBesideGap - t.planView.left;
  plan.planBelow = t.capTopFace - t.planView.top;
  return plan;
}

SectionLayout layOut(const CalculatedFoundation& f, const DrawnQuantities& q, WDessin& d) {
  SectionLayout out;
  for (const double ecc : scalesFrom(static_cast<double>(sectionScale(f.kind, f.Asem, f.Hsem)))) {
    if (wide(d) && isPileCap(f.kind)) {
      out = {ecc, planBeside(f, q, ecc, d)};
      if (fits(settle(f, q, ecc, out.plan, d), d)) break;
    }
    out = {ecc, planAt(f, q, ecc)};
    if (fits(settle(f, q, ecc, out.plan, d), d)) break;
    // A cap's plan view may come up to the piles drawn over it.
    const double least = leastPlanBelow(out.plan);
    if (!isPileCap(f.kind) || least >= out.plan.planBelow) continue;
    out = {ecc, planAt(f, q, ecc)};
    out.plan.planBelow = least;
    if (fits(settle(f, q, ecc, out.plan, d), d)) break;
  }
  return out;
}

}  // namespace

SheetScale drawOneFootingSheet(const CalculatedFoundation& f, WDessin& d) {
  WDModule1().rex = 72 / 2.54;
  const DrawnQuantities q = drawnQuantities(f);
  header(f);
  drawBarSchedule(f, q);
  const SectionLayout layout = layOut(f, q, d);
  closingBlock(f, q, layout.ecc, d);
  sections(layout.plan, d);
  return SheetScale{layout.ecc, layout.plan.kx, layout.plan.ky};
}
