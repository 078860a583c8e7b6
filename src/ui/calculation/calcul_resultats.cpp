// Anchorage ratio, result display, plain-concrete check, price, edge
// thickness and the search of the economic height.
#include <cmath>

#include "design/arithmetic.hpp"
#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "ui/tervane.hpp"

void Tervane::Calcul_Ancrage(std::int64_t fe) {
  const std::int64_t fc = BAEL().Fc28;
  // Anchorage length over bar diameter, by steel grade, for Fc28 = 20, 25
  // and any other strength.
  auto byConcrete = [&](std::int64_t c20, std::int64_t c25, std::int64_t other) {
    Cla = fc == 20 ? c20 : fc == 25 ? c25 : other;
  };
  switch (fe) {
    case 215:
      byConcrete(49, 41, 38);
      break;
    case 235:
      byConcrete(53, 45, 42);
      break;
    case 400:
      byConcrete(42, 36, 31);
      break;
    case 500:
      byConcrete(52, 45, 39);
      break;
    default:
      break;
  }
}

void Tervane::Affiche_Resultats() {
  showNumber(StaticText19, Asem, 2);
  showNumber(StaticText29, Bsem, 2);
  showNumber(StaticText30, Hsem, 2);
}

Tervane::HeldLabel* Tervane::heldLabel(const platform::StaticText& label) {
  for (HeldLabel& h : heldLabels_)
    if (h.label == &label) return &h;
  return nullptr;
}

void Tervane::showNumber(platform::StaticText& label, double x, int decimals) {
  HeldLabel* h = holdingLabels_ ? heldLabel(label) : nullptr;
  if (!h) {
    label.setText(rtoa(x, decimals));
    return;
  }
  h->held = true;
  h->number = true;
  h->value = x;
  h->decimals = decimals;
}

void Tervane::showText(platform::StaticText& label, std::string text) {
  HeldLabel* h = holdingLabels_ ? heldLabel(label) : nullptr;
  if (!h) {
    label.setText(std::move(text));
    return;
  }
  h->held = true;
  h->number = false;
  h->text = std::move(text);
}

void Tervane::holdLabels() {
  platform::StaticText* labels[] = {&StaticText18, &StaticText20, &StaticText19,
                                    &StaticText29, &StaticText30, &StaticText21};
  for (std::size_t k = 0; k < heldLabels_.size(); ++k) {
    heldLabels_[k] = HeldLabel{};
    heldLabels_[k].label = labels[k];
  }
  holdingLabels_ = true;
}

// Writes what is held, in a fixed order: each label shows the last text it
// was given.
void Tervane::writeHeldLabels() {
  for (HeldLabel& h : heldLabels_) {
    if (!h.held) continue;
    h.label->setText(h.number ? rtoa(h.value, h.decimals) : std::move(h.text));
    h.held = false;
  }
}

void Tervane::Verif_contrainte_beton() {
  const double fc28 = static_cast<double>(BAEL().Fc28);
  // Resisting moment of the plain concrete, ft28 = 0.6 + 0.06 Fc28 (MN·m).
  const double Mr = (0.6 + 0.06 * fc28) * Hsem * Hsem / 6 * 3 / 7;
  if (Mr > (Asem - Ap) * N_elu / 8) StaticText32.setText("non arm\u00e9");
  if (Mr > (Bsem - Bp) * N_elu / 8) StaticText33.setText("non arm\u00e9");
}

double Tervane::Calcul_prix() {
  const Module1State& m = Module1();
  const double V = foundationKind() == FoundationKind::ThreePiles ? Ssem * Hsem : footingVolume(Hsem, e);
  return static_cast<double>(m.PrixB) * V + static_cast<double>(m.PrixA) * m.Pda;
}

// Under the column at full height H, the rest at the mean of H and the edge
// thickness, m³.
double Tervane::footingVolume(double H, double edge) const {
  const double ab = Ap * Bp;
  return (Asem * Bsem - ab) * (H + edge) / 2 + ab * H;
}

void Tervane::Calcul_e() { e = edgeThickness(SemellePyra().checked()); }

// The height, or for a pyramidal footing 6 times the larger bottom bar plus
// 7 cm, down to the centimetre, plus 1 cm.
double Tervane::edgeThickness(bool pyramidal) const {
  if (!pyramidal) return Hsem;
  return pyramidalEdge(std::max(Module1().AI[1][2], Module1().AI[2][2]));
}

double Tervane::pyramidalEdge(double phi) { return (arithmetic::floorD(7 + 0.6 * phi) + 1) / 100; }

void Tervane::Recherche_H_eco() {
  // The menu is read once: nothing changes it while the search runs.
  const bool pyramidal = SemellePyra().checked();
  const bool free = Module1().Espact_libre;
  auto chooseBars = [this, free] {
    if (free)
      Choixacier1();
    else
      Choixacier2();
  };
  auto redesign = [&] {
    e = edgeThickness(pyramidal);
    Calcul_Acier(N_elu, N_elu / ((1.5 + coef_comb) / 2));
    chooseBars();
  };

  double bestPrice = Calcul_prix();
  double bestH = Hsem;
  const double L = std::max(Bsem - Bp, Asem - Ap);
  // The overhang of a footing the sizing found is below the 20 m side
  // limit; the search goes no higher whatever the overhang, so that a huge
  // or infinite one cannot keep it going.
  constexpr double kHeightLimit = 20;
  const ConcreteFloor floor = concreteFloor(pyramidal);
  bool pruned = false;
  while (L > Hsem && Hsem < kHeightLimit) {
    // Once the concrete alone of the next height costs as much as the best
    // price, no height from there up is cheaper (steel costs no less than
    // nothing): the heights above are not tried. Under free spacing a bar
    // choice that found bars finds them at every greater height, whose
    // steel areas are smaller, so no beep is skipped either.
    if (floor.applies && free && !noBarChosen() && floor.price(*this, Hsem + 0.01) >= bestPrice) {
      pruned = true;
      break;
    }
    if (platform::backend().userCancelled()) break;
    Hsem = Hsem + 0.01;
    redesign();
    // A height at which no bar fits prices no steel: it is no footing to
    // keep, however cheap.
    const double trialPrice = Calcul_prix();
    if (!noBarChosen() && trialPrice < bestPrice) {
      bestPrice = trialPrice;
      bestH = Hsem;
    }
  }
  if (pruned) {
    // The last height the whole scan would have tried leaves its bars in
    // the table (the edge thickness below reads them, and its trials leave
    // the staggered rows).
    double hLast = Hsem;
    while (L > hLast && hLast < kHeightLimit) hLast = hLast + 0.01;
    if (hLast != Hsem) {
      Hsem = hLast;
      Calcul_Acier(N_elu, N_elu / ((1.5 + coef_comb) / 2));
      chooseBars();
    }
  }
  Hsem = bestH;
  redesign();
  showNumber(StaticText30, Hsem, 2);
  showNumber(StaticText21, Calcul_prix(), 2);
}

// The least price of the concrete of a footing at a height h: its volume
// grows with the height and the edge thickness, which is the height itself
// or, for a pyramidal footing, never below that of the thinnest bars (or of
// none). It bounds the price from below only with prices and a plan that
// are not negative.
Tervane::ConcreteFloor Tervane::concreteFloor(bool pyramidal) const {
  const Module1State& m = Module1();
  ConcreteFloor f;
  f.applies = m.PrixA >= 0 && m.PrixB >= 0 && Ap * Bp >= 0 && Asem * Bsem - Ap * Bp >= 0;
  f.pyramidal = pyramidal;
  if (pyramidal) {
    double phi = std::max(m.AI[1][2], m.AI[2][2]);
    f.leastEdge = std::min(pyramidalEdge(0), pyramidalEdge(phi));
    for (int k = 1; k <= 10; ++k) {
      if (m.AD[static_cast<std::size_t>(k)] < 0) f.applies = false;
      f.leastEdge = std::min(f.leastEdge, pyramidalEdge(static_cast<double>(m.AD[static_cast<std::size_t>(k)])));
    }
  }
  return f;
}

double Tervane::ConcreteFloor::price(const Tervane& w, double h) const {
  return static_cast<double>(Module1().PrixB) * w.footingVolume(h, pyramidal ? leastEdge : h);
}
