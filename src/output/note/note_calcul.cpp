#include "output/note/note_calcul.hpp"

#include <cmath>
#include <numbers>
#include <span>
#include <string_view>
#include <utility>

#include "design/module1.hpp"
#include "platform/numbers.hpp"

namespace note {
namespace {

constexpr double kLeft = 20;        // every line of the note starts here
constexpr std::int64_t kLine = 17;  // the usual line advance

const std::array<const char*, 26> kCombinationNames{
    "",
    "1,35G + 1,5Q",
    "1,35G + 1,5Q + Sn",
    "1,35G + 1,5Q + 1,2W",
    "1,35G + 1,5Q + 1,2W + Sn",
    "1,35G + 1,5Sn",
    "1,35G + 1,5Sn + Q",
    "1,35G + 1,5Sn + 1,2W",
    "1,35G + 1,5Sn + 1,2W + Q",
    "1,35G + 1,8W",
    "1,35G + 1,8W + Q",
    "1,35G + 1,8W + Sn",
    "1,35G + 1,8W + Q + Sn",
    "G + 1,5Q",
    "G + 1,5Q + Sn",
    "G + 1,5Q + 1,2W",
    "G + 1,5Q + 1,2W + Sn",
    "G + 1,5Sn",
    "G + 1,5Sn + Q",
    "G + 1,5Sn + 1,2W",
    "G + 1,5Sn + 1,2W + Q",
    "G + 1,8W",
    "G + 1,8W + Q",
    "G + 1,8W + Sn",
    "G + 1,8W + Q + Sn",
    "G + 0,8Q + Fa",
};

// A line of a verification block: the label, then, when it has decimals,
// the value so written and the unit.
struct LineTemplate {
  std::string_view label;
  double value = 0;
  int decimals = -1;  // below 0: the label alone
  std::string_view unit = "";
};

// One text placed at x on the current line.
struct Piece {
  double x;
  std::string text;
};

// A line of the head: its texts, then the advance to the next line.
struct HeadRow {
  std::vector<Piece> pieces;
  std::int64_t advance;
};

// The texts written so far and the baseline of the next line.
class Page {
 public:
  void put(double x, std::string text, std::int64_t size = 12, std::int64_t justification = 0,
           bool boldUnderlined = false) {
    texts.push_back(NoteText{std::move(text), x, y, size, justification, boldUnderlined});
  }
  void advance(std::int64_t dy) { y += dy; }
  void line(std::string text) {
    put(kLeft, std::move(text));
    advance(kLine);
  }
  void lines(std::span<const LineTemplate> block) {
    for (const LineTemplate& t : block) {
      std::string text(t.label);
      if (t.decimals >= 0) {
        text += rtoa(t.value, t.decimals);
        text += t.unit;
      }
      line(std::move(text));
    }
  }

  std::vector<NoteText> texts;
  std::int64_t y = 20;
};

std::string crackSuffix(std::int64_t crackClass) {
  switch (crackClass) {
    case 0:
      return " PP";
    case 1:
      return " P";
    case 2:
      return " TP";
    default:
      return "";
  }
}

// The pile diameter in whole millimetres.
std::string millimetres(double metres) { return rtoa(static_cast<double>(platform::roundToInt(1000 * metres)), 0); }

void head(Page& page, const NoteInput& in) {
  const CalculatedFoundation& f = in.foundation;
  const bool soil = isSoilFooting(f.kind);
  const bool strip = f.kind == FoundationKind::Strip;
  const double mn = static_cast<double>(in.mn);

  std::string materials = "Fc28 (MPa) = " + rtoa(static_cast<double>(f.Fc28), 0) +
                          "     Fe (MPa) = " + rtoa(static_cast<double>(f.FeE), 0) +
                          "     Fissuration :" + crackSuffix(in.crackClass);
  if (soil) materials += "     Sigma sol (MPa) =   " + in.soilStressText;

  std::vector<HeadRow> rows;
  rows.push_back({{{kLeft, "Chantier: " + f.siteName + "     N° " + f.siteNumber + "     " + f.siteTitle}}, 17});
  rows.push_back({{{kLeft, std::move(materials)}}, 22});
  rows.push_back({{{kLeft, "Semelle n° : " + f.reference}}, 17});
  if (f.kind == FoundationKind::OnePile)
    rows.push_back({{{kLeft, "Semelle sur un pieu : Ø pieu = " + millimetres(f.D_pieu) + "mm"}}, 17});
  if (isPileCap(f.kind) && f.kind != FoundationKind::OnePile) {
    const int piles = rowOf(f.kind) - 1;
    rows.push_back({{{kLeft, "Semelle sur " + std::to_string(piles) + " pieux : Ø pieux = " + millimetres(f.D_pieu) +
                                 "mm - Entraxe pieux = " + rtoa(f.e_pieux, 2) + "m"}},
                    17});
  }
  const char* support = strip ? "voile" : "poteau";
  rows.push_back({{{kLeft, std::string("a ") + support + " (m) = " + rtoa(f.Ap, 2)},
                   {180, std::string("b ") + support + " (m) = " + rtoa(f.Bp, 2)}},
                  17});
  rows.push_back({{{kLeft, "a semelle (m) = " + rtoa(f.Asem, 2)},
                   {180, "b semelle (m) = " + rtoa(f.Bsem, 2)},
                   {340, "h semelle (m) = " + rtoa(f.Hsem, 2)}},
                  20});
  rows.push_back({{{kLeft, "Charges"}, {120, "V"}, {200, "M"}, {280, "H"}}, 0});
  for (const HeadRow& row : rows) {
    for (const Piece& piece : row.pieces) page.put(piece.x, piece.text);
    page.advance(row.advance);
  }

  // The load rows: each advances first; the values end at their column.
  for (std::size_t i = 0; i < 5; ++i) {
    page.advance(kLine);
    page.put(30, in.loadNames[i] + " " + in.loadUnits[i]);
    const std::array<double, 3> right{140, 220, 300};
    for (std::size_t c = 0; c < 3; ++c) page.put(right[c], rtoa(in.loads[i][c] * mn, 3), 12, 2);
  }

  page.advance(25);
  const std::string number = in.mi == 0 ? "0" : rtoa(static_cast<double>(in.mi), 0);
  page.put(kLeft, "Vérification (Combinaison " + number + " : " + combinationName(in.mi) + ")", 12, 0, true);
  page.advance(kLine);
}

// The steel stress as the formulas use it: Fe / 1.15 over the cracking
// factor.
std::string sigmaSText(const SteelBasis& b) {
  const char* factor = b.crackFactor == 1.1 ? "/1.1" : b.crackFactor == 1.5 ? "/1.5" : "";
  return "Sig S = Fe/1.15" + std::string(factor) + " = " + rtoa(b.sigmaS, 2) + " MPa";
}

// The force, the depth and the stress of the footing's steel formulas, on
// the line of the force: N' is the factored force Nu alone when the design
// had no moment and no horizontal force, else Ne (1 + 3 e / a').
std::string footingBasisLine(const SteelBasis& b, double mn) {
  return std::string(b.eccentric ? "N' = N*(1+3*e/a') =  " : "N' = Nu =  ") + rtoa(b.N * mn, 3) +
         "     d = " + rtoa(b.d, 2) + " m     " + sigmaSText(b);
}

// The formula of a steel line by the rule that gave its area: `name` the
// line's area, `force` the force of its strut-and-tie formula ("N'" for a
// footing, "Nu" for a pile), `overhang` its own overhang and `other`,
// `otherOverhang` the other direction's, `side` the plan side of a pile's
// minimum.
std::string areaFormula(const std::string& name, const AreaBasis& r, const std::string& force, const char* overhang,
                        const char* other, const char* otherOverhang, const char* side) {
  switch (r.rule) {
    case AreaRule::QuarterOfOther:
      return name + " = " + other + "/4";
    case AreaRule::QuarterOfFormula:
      return name + " = " + force + "*" + otherOverhang + "/8/d/Sig S/4";
    case AreaRule::StripFloor:
      return name + " = 799/Fe";
    case AreaRule::StripShare:
      return name + " = " + other + "*a'/4";
    case AreaRule::Bending:
      return name + " (en flexion)";
    case AreaRule::PileMinimum:
      return name + " = 4*" + side;
    case AreaRule::ServiceStress:
      return name + " = Ns*" + overhang + "/8/d/Sig s";
    case AreaRule::OtherCombination:
      return name + " = " + name + " combinaison " + rtoa(static_cast<double>(r.combination), 0);
    default:
      return name + " = " + force + "*" + overhang + "/8/d/Sig S";
  }
}

std::string areaText(double area) { return " = " + rtoa(area, 2) + " cm2"; }

void soilSection(Page& page, const NoteInput& in) {
  const CalculatedFoundation& f = in.foundation;
  const double mn = static_cast<double>(in.mn);
  const SoilCheck s = soilCheck(in);
  const double A = f.Asem, B = f.Bsem;
  const bool withinSixth = s.e <= A / 6;

  if (in.coefVent > 1.1) page.line("W action variable de base, donc vérification avec 1,33q");
  page.line("Ne = Nu + PP semelle = " + rtoa(s.Ne * mn, 3) +
            (s.Mb > 0 ? "     Me = Mu + Hu x H semelle - Mbutée =" : "     Me = Mu + Hu x H semelle =") + " " +
            rtoa(s.Me * mn, 3));
  page.line("e = " + rtoa(s.e, 3) + " " + (withinSixth ? " ≤ a'/6" : " > a'/6"));
  if (withinSixth)
    page.line("Sigma = N/a'/b'*(1+3*e/a') =  " + rtoa(s.Ne / A / B * (1 + 3 * s.e / A), 3));
  else
    page.line("Sigma = 2*N/3/b'/(a'/2-e) =  " + rtoa((2 * s.Ne / 3) / B / (A / 2 - s.e), 3));
  page.lines(std::array{LineTemplate{"Coef. frottement = ", (std::abs(f.H_elu) - s.Fb) / std::abs(s.Ne), 2}});

  // The steel lines print what the design worked each area out from.
  const SteelBasis& steel = in.steel;
  const std::string aa = areaFormula("Aa", steel.a1, "N'", "(a'-a)", "Ab", "(b'-b)", "a'") + areaText(in.Aa);
  const std::string ab = areaFormula("Ab", steel.a2, "N'", "(b'-b)", "Aa", "(a'-a)", "b'") + areaText(in.Ab);
  if (s.e <= f.Ap / 6 && s.e <= A / 24) {
    page.line("e ≤ a/6 et e ≤ a'/24");
    page.line("Calcul des aciers avec :");
    page.line(footingBasisLine(steel, mn));
    page.line(aa);
    page.line(ab);
  } else {
    // The stress at the edge and at 0.35 a from the footing axis.
    double sigmaM, sigma1;
    if (withinSixth) {
      sigmaM = s.Ne / A / B * (1 + 6 * s.e / A);
      sigma1 = s.Ne / A / B * (1 + 4.2 * s.e * f.Ap / A / A);
    } else {
      sigmaM = (2 * s.Ne / 3) / B / (A / 2 - s.e);
      sigma1 = sigmaM / (3 * (A / 2 - s.e)) * (0.35 * f.Ap + A - 3 * s.e);
    }
    page.lines(std::array{
        LineTemplate{"e > a/6 ou e > a'/24"},
        LineTemplate{"Calcul des aciers suivant a en console à 0.35a avec :"},
        LineTemplate{"Sigma M =  ", sigmaM, 3},
        LineTemplate{"Sigma 1 =  ", sigma1, 3},
        LineTemplate{"Soit Mu = ", in.Mfu * mn, 3},
    });
    page.line(aa);
    page.line("Calcul des aciers suivant b avec :");
    page.line(footingBasisLine(steel, mn));
    page.line(ab);
  }

  // Combinations 1 to 24, no headings: forces and moments in the user's
  // unit, then sizes and steel areas as they stand.
  for (std::size_t i = 1; i <= 24; ++i) {
    page.advance(12);
    for (std::size_t j = 1; j <= 8; ++j) {
      const double value = j <= 3 ? in.results[i][j] * mn : in.results[i][j];
      page.put(60.0 * static_cast<double>(j), rtoa(value, j <= 3 ? 3 : 2), 9, 2);
    }
  }
}

// The vertical force on the piles: the cap's own weight and the column's.
double capNe(const NoteInput& in) {
  const CalculatedFoundation& f = in.foundation;
  return f.Asem * f.Bsem * f.Hsem * 0.025 * in.coefComb + f.N_elu;
}

void onePileSection(Page& page, const NoteInput& in) {
  const CalculatedFoundation& f = in.foundation;
  // The side of the square of the pile's cross-section area.
  const double C = std::sqrt(std::numbers::pi * f.D_pieu * f.D_pieu / 4);
  page.lines(std::array{
      LineTemplate{"Ne = Nu + PP semelle = ", capNe(in) * static_cast<double>(in.mn), 3},
      LineTemplate{"Côté pieu carré équivalent = ", C, 2, " m"},
      LineTemplate{"Abs( C - a ) / 4 = ", std::abs(C - f.Ap) / 4, 2, " m"},
      LineTemplate{"Abs( C - b ) / 4 = ", std::abs(C - f.Bp) / 4, 2, " m"},
      LineTemplate{"0.9 x Ø pieu = ", 0.9 * f.D_pieu, 2, " m"},
  });
  // The force, the depth and the stress of the steel formulas follow the
  // height.
  const SteelBasis& steel = in.steel;
  const double mn = static_cast<double>(in.mn);
  page.line("d'où H dé = " + rtoa(f.Hsem, 2) + " m     d = " + rtoa(steel.d, 2) +
            " m     Nu = " + rtoa(steel.N * mn, 3) + "     " + sigmaSText(steel));
  // A line that took the service force gives it and its stress.
  const auto area = [&](const AreaBasis& r, std::string text, double value) {
    text += areaText(value);
    if (r.rule == AreaRule::ServiceStress)
      text += "     Ns = " + rtoa(steel.Ns * mn, 3) + "     Sig s = " + rtoa(steel.sigmaService, 2) + " MPa";
    return text;
  };
  page.line(area(steel.a1, areaFormula("Asx", steel.a1, "Nu", "Abs(C-a)", "Asy", "Abs(C-b)", "a'"), in.Aa));
  page.line(area(steel.a2, areaFormula("Asy", steel.a2, "Nu", "Abs(C-b)", "Asx", "Abs(C-a)", "b'"), in.Ab));
  page.lines(std::array{
      LineTemplate{"% mini vertical = ", 4 * f.Asem, 2, " cm2"},
      LineTemplate{"% mini horizontal = ", 2 * f.Hsem, 2, " cm2"},
  });
}

// The tie steel of a cap on two to four piles, with the stress it was
// worked out with: the tie force over Fe / 1.15, or the service tie force
// over the limited stress.
std::string tieSteelLine(const NoteInput& in) {
  const SteelBasis& steel = in.steel;
  const std::string area = rtoa(in.Aa, 2) + " cm2";
  switch (steel.a1.rule) {
    case AreaRule::ServiceTie:
      return "Aciers de tirant = Ts/Sig s = " + area + "     Ts = " + rtoa(steel.Ns * static_cast<double>(in.mn), 3) +
             "     Sig s = " + rtoa(steel.sigmaService, 2) + " MPa";
    case AreaRule::OtherCombination:
      return "Aciers de tirant = aciers combinaison " + rtoa(static_cast<double>(steel.a1.combination), 0) + " = " +
             area;
    default:
      return "Aciers de tirant = T/Sig S = " + area + "     " + sigmaSText(steel);
  }
}

void pilesSection(Page& page, const NoteInput& in) {
  const CalculatedFoundation& f = in.foundation;
  const bool two = f.kind == FoundationKind::TwoPiles;
  const double fc28 = static_cast<double>(f.Fc28);
  page.lines(std::array{
      LineTemplate{"Ne = Nu + PP semelle = ", capNe(in) * static_cast<double>(in.mn), 3},
      LineTemplate{two ? "Effort dans le tirant = " : "Effort de traction dans cerce = ",
                   in.tie * static_cast<double>(in.mn), 3},
  });
  page.line(tieSteelLine(in));
  page.lines(std::array{
      LineTemplate{"Angle inclinaison bielles = ", 180 * in.strutAngle / std::numbers::pi, 2, " °"},
  });

  // The strut limit of three and four piles is not divided by 1.5.
  const double strutLimit = two ? 0.8 * fc28 / 1.5 : (f.kind == FoundationKind::ThreePiles ? 0.75 : 0.9) * fc28;
  const double shearLimit = two ? (in.crackClass == 0 ? 0.2 : 0.15) * fc28 / 1.5 : 0.045 * fc28 / 1.5;
  const double bearingLimit = 1.3 * fc28 / 1.5;
  struct Check {
    const char* label;
    double stress, limit;
  };
  const std::array checks{
      Check{"Vérification bielle sous poteau : Sigma = ", in.sigmaStrutColumn, strutLimit},
      Check{"Vérification bielles sous poteau : Sigma = ", in.sumSigmaStrutColumn, bearingLimit},
      Check{"Vérification bielles sur pieux : Sigma = ", in.sigmaStrutPile, strutLimit},
      Check{two ? "Vérification du cisaillement : Tauu = " : "Vérification du poinçonnement : Tauu = ", in.sigmaShear,
            shearLimit},
      Check{"Contrainte sous poteau : Sigma = ", in.sigmaUnderColumn, bearingLimit},
  };
  for (const Check& c : checks) page.line(c.label + rtoa(c.stress, 2) + " MPa   (Maxi = " + rtoa(c.limit, 2) + " MPa)");
}

}  // namespace

std::string combinationName(std::int64_t mi) {
  if (mi < 0 || mi >= static_cast<std::int64_t>(kCombinationNames.size())) return "";
  return kCombinationNames[static_cast<std::size_t>(mi)];
}

SoilCheck soilCheck(const NoteInput& in) {
  const CalculatedFoundation& f = in.foundation;
  const double A = f.Asem, B = f.Bsem, H = f.Hsem, a = f.Ap, b = f.Bp, Hf = in.Hf, Ht = in.Ht, g = in.coefComb;
  SoilCheck s;
  const double phi = std::atan(in.mu) / 0.667;
  const double Kp = std::pow(std::sin(std::numbers::pi / 4 + phi / 2) / std::cos(std::numbers::pi / 4 + phi / 2), 2);
  if (in.passiveOnH && f.H_elu != 0) {
    s.Fb = 0.018 * H * Kp * H / 2 * B;
    if (s.Fb > std::abs(f.H_elu)) s.Fb = std::abs(f.H_elu);
    s.Mb = s.Fb * H / 3;
  }
  s.Me = std::abs((H + Hf) * f.H_elu + f.M_elu) - s.Mb;
  // Unit weights, MN/m³: 0.022 footing, 0.025 shaft, 0.018 soil.
  const double soil =
      0 < Hf && Hf < Ht ? ((A * B - a * b) * Hf + A * B * (Ht - Hf)) * 0.018 * g : (A * B - a * b) * Ht * 0.018 * g;
  s.Ne = A * B * H * 0.022 * g + f.N_elu + a * b * Hf * 0.025 * g + soil;
  s.e = std::abs(s.Me / s.Ne);
  return s;
}

std::vector<NoteText> composeNote(const NoteInput& in) {
  const CalculatedFoundation& f = in.foundation;
  Page page;
  head(page, in);
  if (isSoilFooting(f.kind))
    soilSection(page, in);
  else if (f.kind == FoundationKind::OnePile)
    onePileSection(page, in);
  else if (isPileCap(f.kind))
    pilesSection(page, in);
  return std::move(page.texts);
}

}  // namespace note
