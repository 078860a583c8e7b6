// Bar choice of the two bottom groups and the bar shapes, lengths and steel
// mass. Diameters in mm, spacings in cm, lengths in m, areas cm², mass kg.
#include <cmath>

#include "design/calcul_outils.hpp"
#include "design/module1.hpp"
#include "ui/tervane.hpp"

using calcul::completeBarres;
using calcul::floorD;
using calcul::sectionBarre;

namespace {

// Only the first ten diameter slots (6 to 25 mm) are tried.
constexpr int kDernierDiametre = 10;

struct Meilleur {
  double masse = 1000000;
  double n1 = 0, d1 = 0, n2 = 0, d2 = 0;
};

// Keeps the trial that Tervane::CalLong just priced when it is strictly
// lighter: among equal masses the first found stays.
void retenir(Meilleur& m) {
  const Module1State& s = Module1();
  if (s.Pda < m.masse) {
    m.masse = s.Pda;
    m.n1 = s.AI[1][1];
    m.d1 = s.AI[1][2];
    m.n2 = s.AI[2][1];
    m.d2 = s.AI[2][2];
  }
}

}  // namespace

void Tervane::Choixacier1() {
  Module1State& s = Module1();
  auto& AI = s.AI;
  const bool deuxPieux = foundationKind() == FoundationKind::TwoPiles;
  const double stmi = static_cast<double>(s.Stmi) / 100;
  Meilleur best;
  for (int i = 1; i <= kDernierDiametre; ++i) {
    if (s.AD[i] == 0) continue;
    AI[1][2] = static_cast<double>(s.AD[i]);
    const double a1 = sectionBarre(AI[1][2]);
    AI[1][1] = floorD(s.A[1] / a1);
    if (AI[1][1] <= 1) AI[1][1] = 2;
    completeBarres(AI[1][1], a1, s.A[1]);
    if ((Bsem - 0.08) / (AI[1][1] - 1) < stmi) continue;
    for (int j = 1; j <= kDernierDiametre; ++j) {
      if (s.AD[j] == 0) continue;
      AI[2][2] = static_cast<double>(s.AD[j]);
      const double a2 = sectionBarre(AI[2][2]);
      AI[2][1] = floorD(s.A[2] / a2);
      if (AI[2][1] <= 1) AI[2][1] = 2;
      if (deuxPieux)
        AI[2][1] = AI[1][1];
      else
        completeBarres(AI[2][1], a2, s.A[2]);
      if (AI[2][1] * a2 >= s.A[2] && (Asem - 0.08) / (AI[2][1] - 1) >= stmi) {
        CalLong();
        retenir(best);
      }
    }
  }
  AI[1][1] = best.n1;
  AI[1][2] = best.d1;
  AI[2][1] = best.n2;
  AI[2][2] = best.d2;
  if (best.n1 == 0 || best.d1 == 0 || best.n2 == 0 || best.d2 == 0) {
    signalNoBarFits();
    return;
  }
  CalLong();
}

void Tervane::Choixacier2() {
  Module1State& s = Module1();
  auto& AI = s.AI;
  Meilleur best;
  // A spacing of 0 or less gives no bar count: nothing is admissible.
  const double e = static_cast<double>(s.Espact_utilisateur);
  if (e > 0) {
    AI[1][1] = floorD((Bsem - 0.08) / e * 100) + 1;
    AI[2][1] = floorD((Asem - 0.08) / e * 100) + 1;
    if (foundationKind() == FoundationKind::TwoPiles) AI[2][1] = AI[1][1];
    for (int i = 1; i <= kDernierDiametre; ++i) {
      if (s.AD[i] == 0) continue;
      AI[1][2] = static_cast<double>(s.AD[i]);
      if (!(AI[1][1] * sectionBarre(AI[1][2]) > s.A[1])) continue;
      for (int j = 1; j <= kDernierDiametre; ++j) {
        if (s.AD[j] == 0) continue;
        AI[2][2] = static_cast<double>(s.AD[j]);
        if (!(AI[2][1] * sectionBarre(AI[2][2]) > s.A[2])) continue;
        CalLong();
        retenir(best);
      }
    }
  }
  AI[1][1] = best.n1;
  AI[1][2] = best.d1;
  AI[2][1] = best.n2;
  AI[2][2] = best.d2;
  if (best.n1 == 0 || best.d1 == 0 || best.n2 == 0 || best.d2 == 0) {
    signalNoBarFits();
    return;
  }
  CalLong();
}

void Tervane::CalLong() {
  Module1State& s = Module1();
  auto& AI = s.AI;
  const FoundationKind kind = foundationKind();
  // Condensed drawing tabulates footings on soil only; a pile cap keeps the
  // anchorage of its own bars.
  const bool condense = s.Fl_Dessin_Cond && isSoilFooting(kind);
  AI[3][1] = 0;
  AI[4][1] = 0;
  completeBarres(AI[1][1], sectionBarre(AI[1][2]), s.A[1]);
  completeBarres(AI[2][1], sectionBarre(AI[2][2]), s.A[2]);

  for (int i = 1; i <= 2; ++i) {
    const double L = i == 1 ? Asem : Bsem;
    const double d = AI[i][2];
    const double ls = static_cast<double>(Cla) * d / 1000;
    if (ls > L / 4 || condense) {
      AI[i][3] = L - 0.08 + 0.30 + 0.03 * (d - 10);  // hooked
    } else if (ls > L / 8) {
      AI[i][3] = L - 0.08;  // straight over the full width
    } else if (isPileCap(kind)) {
      // A pile cap keeps every bar of a group at full length in its own
      // row: rows 3 and 4 hold the cap's other bars.
      AI[i][3] = L - 0.08;
    } else {
      // Staggered: every other bar stops short at 0.71 of the side. The
      // halves are worked out on the whole count in floating point, which
      // holds every count exactly and cannot overflow.
      const double n = std::trunc(AI[i][1]);
      const bool pair = std::fmod(n, 2) == 0;
      AI[i][1] = pair ? n / 2 : (n + 1) / 2;
      AI[i + 2][1] = pair ? n / 2 : (n - 1) / 2;
      AI[i + 2][2] = d;
      AI[i][3] = L - 0.08;
      AI[i + 2][3] = 0.71 * L;
    }
  }

  if (kind != FoundationKind::Isolated) {
    AI[2][1] = AI[2][1] + AI[4][1];
    AI[2][3] = 1;
    AI[4][1] = 0;
  }

  double pda = 0;
  for (int r = 1; r <= 4; ++r)
    if (AI[r][1] != 0) pda = pda + calcul::masseBarres(AI[r][1], AI[r][2], AI[r][3]);
  s.Pda = pda;
}
