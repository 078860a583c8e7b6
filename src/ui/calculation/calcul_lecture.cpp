// Reading and checking the input form, and the 26 load combinations.
#include <cmath>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "platform/numbers.hpp"
#include "ui/tervane.hpp"

namespace {

// The load-unit factor: loads are typed in MN (1) or tonnes (100). A factor
// that is not positive (before the preferences set it) counts as MN, so no
// load is ever divided by zero.
double loadUnitFactor() { return BAEL().MN > 0 ? static_cast<double>(BAEL().MN) : 1.0; }

// Every number is written back so that the next reading finds it again:
// with the usual decimals when they hold it, in full otherwise. A number
// that is not finite (typed as "1e400") would be written as a word that
// reads back as no number: the field keeps what was typed, so that the next
// press reads it again and refuses it again.
void writeBack(platform::EditField& field, double x, int decimals) {
  if (std::isfinite(x)) field.setText(rtoaExact(x, decimals));
}

}  // namespace

bool Tervane::Lit_Donnees() {
  BAELState& bael = BAEL();
  const double fc28 = static_cast<double>(bael.Fc28);
  bael.Fbu = 0.85 * fc28 / 1.5;
  bael.SB = 0.6 * fc28;
  bael.Ft28 = 0.6 + 0.06 * fc28;

  Module1().NbSem = EditField1.text();

  // The grid is kept in MN and MN·m whatever the display unit.
  const double mn = loadUnitFactor();
  platform::ControlArray<platform::EditField>* grid[5] = {&EditG, &EditQ, &EditSn, &EditWn, &EditFa};
  bool finiteLoads = true;
  for (int c = 0; c <= 2; ++c) {
    for (int k = 0; k <= 4; ++k) {
      platform::EditField& field = (*grid[k])(c);
      const double typed = platform::toDouble(field.text());
      TabDUZ(k, c) = typed / mn;
      finiteLoads = finiteLoads && std::isfinite(typed);
      writeBack(field, typed, 2);
    }
  }

  Ap = platform::toDouble(EditField14.text());
  writeBack(EditField14, Ap, 2);
  Bp = platform::toDouble(EditField15.text());
  writeBack(EditField15, Bp, 2);

  // Both read before either is written back: writing the shaft field runs
  // its form rule.
  H_fut = platform::toDouble(EditField16.text());
  H_terresursemelle = platform::toDouble(EditField17.text());
  writeBack(EditField16, H_fut, 2);
  writeBack(EditField17, H_terresursemelle, 2);

  // A grade beyond the integers saturates, which check 4 refuses.
  const double typedFe = platform::toDouble(EditField2.text());
  bael.FeE = platform::truncToInt(typedFe);
  if (std::isfinite(typedFe)) EditField2.setText(rtoa(static_cast<double>(bael.FeE), 0));
  const double fe = static_cast<double>(bael.FeE);
  bael.SS = fe / 1.15;

  q = platform::toDouble(EditField3.text());
  writeBack(EditField3, q, 3);

  platform::EditField* sizeFields[3] = {&EditField18, &EditField19, &EditField20};
  double* sizes[3] = {&Asem, &Bsem, &Hsem};
  for (int i = 0; i < 3; ++i) {
    *sizes[i] = sizeFields[i]->text().empty() ? 0.0 : platform::toDouble(sizeFields[i]->text());
    writeBack(*sizeFields[i], *sizes[i], 2);
  }

  // 1.6: coefficient of high-bond bars; 0.06 Fc28 + 0.6: tensile strength.
  switch (PopupMenu3.listIndex()) {
    case 0:
      bael.Sigma_st_Ad = bael.SS;
      break;
    case 1:
      bael.Sigma_st_Ad = std::min(2 * fe / 3, 110 * std::sqrt(1.6 * (0.06 * fc28 + 0.6)));
      break;
    case 2:
      bael.Sigma_st_Ad = std::min(fe / 2, 90 * std::sqrt(1.6 * (0.06 * fc28 + 0.6)));
      break;
    default:
      break;
  }

  // The sums are whole numbers for every grade; formed in floating point
  // they cannot overflow on a saturated grade (which check 4 refuses).
  const double fe483 = fe + 483;
  const double fe805 = fe + 805;
  bael.Mul = 644 * (fe483 / fe805) / fe805;

  bool loaded = false;
  for (int k = 0; k <= 4; ++k)
    for (int c = 0; c <= 2; ++c)
      if (TabDUZ(k, c) != 0) loaded = true;
  // A load that is not a number a foundation can carry (typed as "1e400",
  // read as infinite) is no load either.
  if (!loaded || !finiteLoads) {
    Erreur(1);
    return false;
  }
  // A side that is not a positive length is as incomplete as an empty one.
  auto positiveLength = [](double x) { return x > 0 && std::isfinite(x); };
  if (!positiveLength(Ap) || !positiveLength(Bp)) {
    Erreur(3);
    return false;
  }
  if (bael.FeE == 0) {
    Erreur(7);
    return false;
  }
  if (bael.FeE != 215 && bael.FeE != 235 && bael.FeE != 400 && bael.FeE != 500) {
    Erreur(9);
    return false;
  }
  // A soil stress that is not a number the footing can be sized on (typed
  // as "1e400", read as infinite) is no soil stress either; nor, in the same
  // field, is such a number a pile cap's slab thickness.
  if (!std::isfinite(q) || (q == 0 && isSoilFooting(foundationKind()))) {
    Erreur(2);
    return false;
  }
  return true;
}

void Tervane::Calcul_Combinaison(std::int64_t i) {
  std::int64_t p;
  if (i < 13) {
    coef_comb = 1.35;
    p = i;
  } else {
    coef_comb = 1;
    p = i - 12;
  }
  double r[3];
  for (int c = 0; c <= 2; ++c) r[c] = coef_comb * TabDUZ(0, c);
  coef_vent = 1;
  for (int c = 0; c <= 2; ++c) {
    const double Q = TabDUZ(1, c), Sn = TabDUZ(2, c), Wn = TabDUZ(3, c), Fa = TabDUZ(4, c);
    double& x = r[c];
    if (i == 25) {
      x = x + 0.8 * Q + Fa;
    } else if (i == 26) {
      x = x + Fa;
    } else {
      switch (p) {
        case 1:
          x = x + 1.5 * Q;
          break;
        case 2:
          x = x + 1.5 * Q + 1 * Sn;
          break;
        case 3:
          x = x + 1.5 * Q + 1.2 * Wn;
          break;
        case 4:
          x = x + 1.5 * Q + 1 * Sn + 1.2 * Wn;
          break;
        case 5:
          x = x + 1.5 * Sn;
          break;
        case 6:
          x = x + 1 * Q + 1.5 * Sn;
          break;
        case 7:
          x = x + 1.5 * Sn + 1.2 * Wn;
          break;
        case 8:
          x = x + 1 * Q + 1.5 * Sn + 1.2 * Wn;
          break;
        case 9:
          x = x + 1.8 * Wn;
          break;
        case 10:
          x = x + 1 * Q + 1.8 * Wn;
          break;
        case 11:
          x = x + 1 * Sn + 1.8 * Wn;
          break;
        case 12:
          x = x + 1 * Q + 1 * Sn + 1.8 * Wn;
          break;
        default:
          break;
      }
    }
  }
  if (i != 25 && i != 26 && p >= 9 && p <= 12) coef_vent = 1.33;
  N_elu = r[0];
  M_elu = r[1];
  H_elu = r[2];
}
