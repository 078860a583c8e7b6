// Anchorage ratio, result display, plain-concrete check, price, edge
// thickness and the search of the economic height.
#include <cmath>

#include "design/bael.hpp"
#include "design/calcul_outils.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "ui/tervane.hpp"

void Tervane::Calcul_Ancrage(std::int64_t fe) {
  const std::int64_t fc = BAEL().Fc28;
  // Anchorage length over bar diameter, by steel grade, for Fc28 = 20, 25
  // and any other strength.
  auto choisir = [&](std::int64_t c20, std::int64_t c25, std::int64_t autre) {
    Cla = fc == 20 ? c20 : fc == 25 ? c25 : autre;
  };
  switch (fe) {
    case 215:
      choisir(49, 41, 38);
      break;
    case 235:
      choisir(53, 45, 42);
      break;
    case 400:
      choisir(42, 36, 31);
      break;
    case 500:
      choisir(52, 45, 39);
      break;
    default:
      break;
  }
}

void Tervane::Affiche_Resultats() {
  StaticText19.setText(rtoa(Asem, 2));
  StaticText29.setText(rtoa(Bsem, 2));
  StaticText30.setText(rtoa(Hsem, 2));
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
  double V;
  if (foundationKind() == FoundationKind::ThreePiles) {
    V = Ssem * Hsem;
  } else {
    const double ab = Ap * Bp;
    // Under the column at full height, the rest at the mean of the height
    // and the edge thickness.
    V = (Asem * Bsem - ab) * (Hsem + e) / 2 + ab * Hsem;
  }
  return static_cast<double>(m.PrixB) * V + static_cast<double>(m.PrixA) * m.Pda;
}

void Tervane::Calcul_e() {
  if (!SemellePyra().checked()) {
    e = Hsem;
    return;
  }
  const double phi = std::max(Module1().AI[1][2], Module1().AI[2][2]);
  e = (calcul::floorD(7 + 0.6 * phi) + 1) / 100;
}

void Tervane::Recherche_H_eco() {
  auto recalculer = [this] {
    Calcul_e();
    Calcul_Acier(N_elu, N_elu / ((1.5 + coef_comb) / 2));
    if (Module1().Espact_libre)
      Choixacier1();
    else
      Choixacier2();
  };

  double meilleurPrix = Calcul_prix();
  double meilleurH = Hsem;
  const double L = std::max(Bsem - Bp, Asem - Ap);
  // The overhang of a footing the sizing found is below the 20 m side
  // limit; the search goes no higher whatever the overhang, so that a huge
  // or infinite one cannot keep it going.
  constexpr double kHauteurLimite = 20;
  while (L > Hsem && Hsem < kHauteurLimite && !platform::backend().userCancelled()) {
    Hsem = Hsem + 0.01;
    recalculer();
    const double prix = Calcul_prix();
    StaticText30.setText(rtoa(Hsem, 2));
    StaticText21.setText(rtoa(prix, 2));
    StaticText21.refresh();
    if (prix < meilleurPrix) {
      meilleurPrix = prix;
      meilleurH = Hsem;
    }
  }
  Hsem = meilleurH;
  recalculer();
  StaticText30.setText(rtoa(Hsem, 2));
  StaticText21.setText(rtoa(Calcul_prix(), 2));
}
