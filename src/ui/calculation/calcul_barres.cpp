// Bar choice of the two bottom groups and the bar shapes, lengths and steel
// mass. Diameters in mm, spacings in cm, lengths in m, areas cm², mass kg.
#include "design/footing_bars.hpp"
#include "design/module1.hpp"
#include "ui/tervane.hpp"

FootingBarSite Tervane::footingBarSite() const {
  const Module1State& s = Module1();
  FootingBarSite site;
  site.kind = foundationKind();
  site.A = Asem;
  site.B = Bsem;
  site.cla = Cla;
  // Condensed drawing tabulates footings on soil only; a pile cap keeps the
  // anchorage of its own bars.
  site.condensed = s.Fl_Dessin_Cond && isSoilFooting(site.kind);
  site.required1 = s.A[1];
  site.required2 = s.A[2];
  if (site.kind == FoundationKind::ThreePiles)
    site.grid = GridExtent{C2_3_pieux, C3_3_pieux, Hsem};
  else if (site.kind == FoundationKind::FourPiles)
    site.grid = GridExtent{Asem, Bsem, Hsem};
  return site;
}

void Tervane::Choixacier1() { chooseBars(true); }

void Tervane::Choixacier2() { chooseBars(false); }

// Both spacing rules choose through one search; a choice that finds no pair
// leaves no bar and beeps.
void Tervane::chooseBars(bool freeSpacing) {
  Module1State& s = Module1();
  BarChoiceRule rule;
  rule.diameters = s.AD;
  rule.freeSpacing = freeSpacing;
  rule.minSpacing = static_cast<double>(s.Stmi) / 100;
  rule.typedSpacing = static_cast<double>(s.Espact_utilisateur);
  if (!chooseFootingBars(s.AI, s.Pda, footingBarSite(), rule)) signalNoBarFits();
}

void Tervane::CalLong() {
  Module1State& s = Module1();
  s.Pda = workOutFootingBars(s.AI, footingBarSite());
}
