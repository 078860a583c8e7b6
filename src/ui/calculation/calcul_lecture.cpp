// Reading and checking the input form, and the 26 load combinations.
#include <cmath>
#include <optional>
#include <string>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "platform/numbers.hpp"
#include "ui/dialog_common.hpp"
#include "ui/tervane.hpp"

namespace {

// The load-unit factor: loads are typed in MN (1) or tonnes (100). A factor
// that is not positive (before the preferences set it) counts as MN, so no
// load is ever divided by zero.
double loadUnitFactor() { return BAEL().MN > 0 ? static_cast<double>(BAEL().MN) : 1.0; }

// Every number is written back so that the next reading finds it again:
// with the usual decimals when they hold it, in full otherwise.
void writeBack(platform::EditField& field, double x, int decimals) { field.setText(rtoaExact(x, decimals)); }

// A field of the form read by the one reading of typed numbers. A text that
// is not wholly a finite number ("abc", "0,4S", "1e400") gives none: the
// field keeps exactly what was typed, so that the next press reads it again
// and refuses it again, and nothing is worked out from it.
struct Reading {
  double value = 0;  // 0 when refused
  bool refused = false;
};

// `accepts` tells the numbers the field takes; every other is refused too.
Reading readField(platform::EditField& field, int decimals, bool (*accepts)(double)) {
  const std::optional<double> x = platform::readTypedNumber(field.text());
  if (!x || !accepts(*x)) return Reading{0, true};
  writeBack(field, *x, decimals);
  return Reading{*x, false};
}

bool positive(double x) { return x > 0; }
bool steelGrade(double x) { return x == 215 || x == 235 || x == 400 || x == 500; }

// Shows the message that names a refused field of the form; false, so that
// a check can return it.
bool refuse(const std::string& name) {
  showErrorText(incorrectValueMessage(name));
  return false;
}

}  // namespace

bool Tervane::Lit_Donnees() {
  using ui_dialogs::anyNumber, ui_dialogs::nonNegative;
  BAELState& bael = BAEL();
  const double fc28 = static_cast<double>(bael.Fc28);
  bael.Fbu = 0.85 * fc28 / 1.5;
  bael.SB = 0.6 * fc28;
  bael.Ft28 = 0.6 + 0.06 * fc28;

  Module1().NbSem = EditField1.text();

  // The grid is kept in MN and MN·m whatever the display unit. Moments,
  // horizontal forces and the variable loads keep their sign; the
  // permanent vertical load presses the foundation down, and a negative one
  // is a typing slip that no foundation can carry.
  const double mn = loadUnitFactor();
  const auto grid = loadRows();
  bool refusedLoad[5][3] = {};
  for (int c = 0; c <= 2; ++c) {
    for (int k = 0; k <= 4; ++k) {
      const Reading r = readField((*grid[k])(c), 2, k == 0 && c == 0 ? nonNegative : anyNumber);
      TabDUZ(k, c) = r.value / mn;
      refusedLoad[k][c] = r.refused;
    }
  }

  // A side that is not a positive length is as incomplete as an empty one:
  // refused, it keeps what was typed.
  const Reading a = readField(EditField14, 2, positive);
  Ap = a.value;
  const Reading b = readField(EditField15, 2, positive);
  Bp = b.value;

  // Both read before either is written back. Writing them back changes no
  // value: the pile-diameter rule finds the spacing it would show, and a
  // spacing it raised still stands in for the one given. A pile diameter
  // whose three diameters of spacing are beyond the doubles is refused, so
  // that its rule never has to write one.
  const std::optional<double> shaft = platform::readTypedNumber(EditField16.text());
  const std::optional<double> soilOver = platform::readTypedNumber(EditField17.text());
  const bool shaftRefused =
      !shaft || !nonNegative(*shaft) || (!isSoilFooting(foundationKind()) && !std::isfinite(3 * *shaft));
  const bool soilOverRefused = !soilOver || !nonNegative(*soilOver);
  H_fut = shaftRefused ? 0 : *shaft;
  H_terresursemelle = soilOverRefused ? 0 : *soilOver;
  if (!shaftRefused) writeBack(EditField16, H_fut, 2);
  if (!soilOverRefused) writeBack(EditField17, H_terresursemelle, 2);

  // Only the four grades are taken, exactly as typed ("500.7" is no grade);
  // any other text stays as typed and reads as no steel.
  const std::optional<double> typedFe = platform::readTypedNumber(EditField2.text());
  const bool gradeTaken = typedFe && steelGrade(*typedFe);
  bael.FeE = gradeTaken ? platform::truncToInt(*typedFe) : 0;
  if (gradeTaken) EditField2.setText(rtoa(static_cast<double>(bael.FeE), 0));
  const double fe = static_cast<double>(bael.FeE);
  bael.SS = fe / 1.15;

  // A soil stress, or a pile cap's slab thickness, is never negative.
  const Reading soil = readField(EditField3, 3, nonNegative);
  q = soil.value;

  platform::EditField* sizeFields[3] = {&EditField18, &EditField19, &EditField20};
  double* sizes[3] = {&Asem, &Bsem, &Hsem};
  bool sizeRefused[3];
  for (int i = 0; i < 3; ++i) {
    const Reading r = readField(*sizeFields[i], 2, nonNegative);
    *sizes[i] = r.value;
    sizeRefused[i] = r.refused;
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

  // The checks, in order; a refused load is named before the grid is found
  // empty, each field with a message of its own gets it, and the fields
  // without one are named after the checks, in the order of the form.
  const char* const columns[3] = {"V", "M", "H"};
  for (int k = 0; k <= 4; ++k)
    for (int c = 0; c <= 2; ++c)
      if (refusedLoad[k][c]) return refuse(Charge(k).text() + " (" + columns[c] + ")");
  bool loaded = false;
  for (int k = 0; k <= 4; ++k)
    for (int c = 0; c <= 2; ++c)
      if (TabDUZ(k, c) != 0) loaded = true;
  if (!loaded) {
    Erreur(1);
    return false;
  }
  if (a.refused || b.refused) {
    Erreur(3);
    return false;
  }
  // No steel strength at all (empty, or 0) is message 7; any other grade
  // not taken, message 9.
  if (typedFe && *typedFe == 0) {
    Erreur(7);
    return false;
  }
  if (!gradeTaken) {
    Erreur(9);
    return false;
  }
  // Message 2 speaks of the soil stress: a pile cap's slab thickness,
  // which the same field holds, is named instead.
  using ui_dialogs::captionName;
  if (soil.refused && !isSoilFooting(foundationKind())) return refuse(captionName(StaticText5));
  if (soil.refused || (q == 0 && isSoilFooting(foundationKind()))) {
    Erreur(2);
    return false;
  }
  if (shaftRefused) return refuse(captionName(StaticText8));
  if (soilOverRefused) return refuse(captionName(StaticText9));
  platform::StaticText* sizeCaptions[3] = {&StaticText11, &StaticText12, &StaticText14};
  for (int i = 0; i < 3; ++i)
    if (sizeRefused[i]) return refuse(captionName(*sizeCaptions[i]));
  // The levels are printed as typed, and read as numbers; the count (a
  // number of footings) is whole, as its message says, the length of a
  // strip footing not.
  if (!platform::readTypedNumber(EditField21.text())) return refuse(captionName(StaticText22));
  if (!platform::readTypedNumber(EditField22.text())) return refuse(captionName(StaticText23));
  const std::optional<double> countOrLength = platform::readTypedNumber(EditField23.text());
  if (foundationKind() == FoundationKind::Strip) {
    if (!countOrLength || !nonNegative(*countOrLength)) return refuse(captionName(StaticText24));
  } else if (!countOrLength || !ui_dialogs::kCount.accepts(*countOrLength)) {
    showErrorText(ui_dialogs::refusalMessage(captionName(StaticText24), ui_dialogs::kCount, countOrLength));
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
