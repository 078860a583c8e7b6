// Bar choice of the two bottom groups and the bar shapes, lengths and steel
// mass. Diameters in mm, spacings in cm, lengths in m, areas cm², mass kg.
#include <cmath>

#include "design/arithmetic.hpp"
#include "design/footing_bars.hpp"
#include "design/module1.hpp"
#include "ui/tervane.hpp"

using arithmetic::barSection;
using arithmetic::floorD;
using arithmetic::topUpBars;

namespace {

// Only the first ten diameter slots (6 to 25 mm) are tried.
constexpr int kLastDiameterSlot = 10;

struct Lightest {
  double mass = 1000000;
  double n1 = 0, d1 = 0, n2 = 0, d2 = 0;
};

// Keeps the trial that Tervane::CalLong just priced when it is strictly
// lighter: among equal masses the first found stays. A group's count is the
// whole group, its staggered shorter bars (rows 3 and 4) with it: the final
// CalLong splits it again, as the trial did.
void keepIfLighter(Lightest& m) {
  const Module1State& s = Module1();
  if (s.Pda < m.mass) {
    m.mass = s.Pda;
    m.n1 = s.AI[1][1] + s.AI[3][1];
    m.d1 = s.AI[1][2];
    m.n2 = s.AI[2][1] + s.AI[4][1];
    m.d2 = s.AI[2][2];
  }
}

}  // namespace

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

void Tervane::Choixacier1() {
  Module1State& s = Module1();
  FreeSpacingRule rule;
  rule.diameters = s.AD;
  rule.minSpacing = static_cast<double>(s.Stmi) / 100;
  if (!chooseFreeSpacing(s.AI, s.Pda, footingBarSite(), rule)) signalNoBarFits();
}

void Tervane::Choixacier2() {
  Module1State& s = Module1();
  auto& AI = s.AI;
  Lightest best;
  // A spacing of 0 or less gives no bar count: nothing is admissible.
  const double e = static_cast<double>(s.Espact_utilisateur);
  if (e > 0) {
    const FootingBarSite site = footingBarSite();
    double n1 = floorD((Bsem - 0.08) / e * 100) + 1;
    double n2 = floorD((Asem - 0.08) / e * 100) + 1;
    if (site.kind == FoundationKind::TwoPiles) n2 = n1;
    // A three- or four-pile cap's grid is counted per metre: the densest
    // one whose bars stand no closer than the spacing.
    if (site.kind == FoundationKind::ThreePiles || site.kind == FoundationKind::FourPiles)
      n2 = densestGrid(site.grid, e / 100);
    // Every trial lays the counts of the spacing: a trial that staggers a
    // group leaves only its full-length half in the row, and the next trial
    // would otherwise start from that half, which the area then tops up to
    // the fewest bars that carry it, standing far wider than the spacing.
    for (int i = 1; i <= kLastDiameterSlot; ++i) {
      if (s.AD[i] == 0) continue;
      AI[1][2] = static_cast<double>(s.AD[i]);
      if (!(n1 * barSection(AI[1][2]) > s.A[1])) continue;
      for (int j = 1; j <= kLastDiameterSlot; ++j) {
        if (s.AD[j] == 0) continue;
        AI[2][2] = static_cast<double>(s.AD[j]);
        if (!(n2 * barSection(AI[2][2]) > s.A[2])) continue;
        AI[1][1] = n1;
        AI[2][1] = n2;
        CalLong();
        keepIfLighter(best);
      }
    }
  }
  AI[1][1] = best.n1;
  AI[1][2] = best.d1;
  AI[2][1] = best.n2;
  AI[2][2] = best.d2;
  if (best.n1 == 0 || best.d1 == 0 || best.n2 == 0 || best.d2 == 0) {
    s.Pda = noFootingBars(AI);
    signalNoBarFits();
    return;
  }
  CalLong();
}

void Tervane::CalLong() {
  Module1State& s = Module1();
  s.Pda = workOutFootingBars(s.AI, footingBarSite());
}
