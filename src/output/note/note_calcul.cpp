#include "output/note/note_calcul.hpp"

#include <algorithm>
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

// The load table: the names from x 30, the three value columns ending at
// these x.
constexpr double kLoadName = 30;
constexpr std::array<double, 3> kLoadColumns{140, 220, 300};
// Between a load's name and its first value, at the least.
constexpr double kNameGap = 3;

// How far right the load table's value columns and heads must move, in
// whole points, for every first value to stand kNameGap clear of its name
// in the face `width` measures in: 0 where they already do, as in
// Helvetica.
double loadColumnsShift(const std::array<std::string, 5>& names,
                        const std::array<std::array<std::string, 3>, 5>& values, const TextWidth& width) {
  double shift = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const double nameEnd = kLoadName + width(names[i], 12);
    const double valueStart = kLoadColumns[0] - width(values[i][0], 12);
    shift = std::max(shift, std::ceil(nameEnd + kNameGap - valueStart));
  }
  return shift;
}

void head(Page& page, const NoteInput& in, const TextWidth& width) {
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
  // The load table: a row per load case, its name, then its three values
  // ending at their columns, under the heads.
  std::array<std::string, 5> names;
  std::array<std::array<std::string, 3>, 5> values;
  for (std::size_t i = 0; i < 5; ++i) {
    names[i] = in.loadNames[i] + " " + in.loadUnits[i];
    for (std::size_t c = 0; c < 3; ++c) values[i][c] = rtoa(in.loads[i][c] * mn, 3);
  }
  const double shift = loadColumnsShift(names, values, width);
  rows.push_back({{{kLeft, "Charges"}, {120 + shift, "V"}, {200 + shift, "M"}, {280 + shift, "H"}}, 0});
  for (const HeadRow& row : rows) {
    for (const Piece& piece : row.pieces) page.put(piece.x, piece.text);
    page.advance(row.advance);
  }

  // The load rows: each advances first.
  for (std::size_t i = 0; i < 5; ++i) {
    page.advance(kLine);
    page.put(kLoadName, names[i]);
    for (std::size_t c = 0; c < 3; ++c) page.put(kLoadColumns[c] + shift, values[i][c], 12, 2);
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

std::string areaText(double area) { return " = " + rtoa(area, 2) + " cm2"; }

// How a section of the note shows its steel lines: the names of the two
// directions' areas ("Aa", "Ab"; "Asx", "Asy"; the tie's "Aciers de tirant"
// and the other direction it never prints), whether the other direction's
// line stands beside each, whether the note shows the bending moment
// elsewhere ("Soit Mu = "), and the load unit factor.
struct SteelLines {
  std::array<std::string, 2> names;
  bool otherShown = true;
  bool momentShown = false;
  double mn = 1;
};

// The formula of a rule that has one of its own, for the area of direction
// `dir` (0 along a, 1 along b) under the design `b.method`; empty for the
// rules that have none (bending, the shares, another combination).
std::string ruleFormula(const SteelBasis& b, AreaRule rule, std::size_t dir) {
  const bool pile = b.method == SteelMethod::OnePile;
  const char* overhang = pile ? (dir == 0 ? "Abs(C-a)" : "Abs(C-b)") : (dir == 0 ? "(a'-a)" : "(b'-b)");
  switch (rule) {
    case AreaRule::StrutAndTie:
      return std::string(pile ? "Nu*" : "N'*") + overhang + "/8/d/Sig S";
    case AreaRule::ServiceStress:
      return std::string("Ns*") + overhang + "/8/d/Sig s";
    case AreaRule::StripFloor:
      return "799/Fe";
    case AreaRule::PileMinimum:
      return dir == 0 ? "4*a'" : "4*b'";
    case AreaRule::Tie:
      return "T/Sig S";
    case AreaRule::ServiceTie:
      return "Ts/Sig s";
    default:
      return "";
  }
}

// What a rule's formula needs that no other line of the note shows, written
// after the area: the service force and stress, the tie's stress, the
// bending moment.
std::string ruleValues(const SteelBasis& b, AreaRule rule, const SteelLines& lines) {
  switch (rule) {
    case AreaRule::ServiceStress:
      return "     Ns = " + rtoa(b.Ns * lines.mn, 3) + "     Sig s = " + rtoa(b.sigmaService, 2) + " MPa";
    case AreaRule::ServiceTie:
      return "     Ts = " + rtoa(b.Ns * lines.mn, 3) + "     Sig s = " + rtoa(b.sigmaService, 2) + " MPa";
    case AreaRule::Tie:
      return "     " + sigmaSText(b);
    case AreaRule::Bending:
      return lines.momentShown ? "" : "     Mu = " + rtoa(b.Mu * lines.mn, 3);
    default:
      return "";
  }
}

// Whether the note shows, beside a share, the area it was worked from: the
// other direction's line stands beside it and still shows that area.
bool sourceShown(const AreaBasis& r, const SteelLines& lines) { return lines.otherShown && !r.sourceReplaced; }

// The rule whose force, depth and stress the area's formula uses: a share
// printed through the area it was worked from uses that area's rule.
AreaRule formulaRule(const AreaBasis& r, const SteelLines& lines) {
  const bool share = r.rule == AreaRule::QuarterOfOther || r.rule == AreaRule::StripShare;
  return share && !sourceShown(r, lines) ? r.sourceRule : r.rule;
}

// How a steel line reads between its head and its area, and after its
// area: " = " and the formula of the rule that gave the area (" (en
// flexion)" for a section design); the area it names as its source, with
// that area's own formula; then what the formulas need besides the values
// printed elsewhere.
struct Expression {
  std::string formula;
  std::string source;
  std::string values;
};

// The expression of area `r` of direction `dir` (0 along a, 1 along b).
Expression expression(const SteelBasis& b, const AreaBasis& r, std::size_t dir, const SteelLines& lines) {
  const std::size_t otherDir = 1 - dir;
  const std::string& other = lines.names[otherDir];
  if (r.rule == AreaRule::Bending) return {" (en flexion)", "", ruleValues(b, r.rule, lines)};
  if (r.rule != AreaRule::QuarterOfOther && r.rule != AreaRule::StripShare)
    return {" = " + ruleFormula(b, r.rule, dir), "", ruleValues(b, r.rule, lines)};

  const std::string share = r.rule == AreaRule::QuarterOfOther ? "/4" : "*a'/4";
  if (sourceShown(r, lines)) return {" = " + other + share, "", ""};
  // The area it was worked from shows nowhere: a quarter of a formula reads
  // as that formula over 4; a strip's share, or a share of the cantilever's
  // bending steel, names that area and gives it after its own.
  const std::string formula = ruleFormula(b, r.sourceRule, otherDir);
  if (r.rule == AreaRule::QuarterOfOther && !formula.empty())
    return {" = " + formula + "/4", "", ruleValues(b, r.sourceRule, lines)};
  const char* qualifier = r.sourceRule == AreaRule::StrutAndTie ? " (bielles)"
                          : r.sourceRule == AreaRule::Bending   ? " (en flexion)"
                                                                : nullptr;
  // (The design shares no other area.)
  if (!qualifier) return {" = " + other + share, "", ""};
  const std::string source = other + qualifier;
  return {" = " + source + share, "     " + source + (formula.empty() ? "" : " = " + formula) + areaText(r.sourceArea),
          ruleValues(b, r.sourceRule, lines)};
}

// A steel line: `head` (the area's name, or its name and the combination
// whose area it takes), the expression of `r` and the area.
std::string steelLine(const std::string& head, double area, const SteelBasis& b, const AreaBasis& r, std::size_t dir,
                      const SteelLines& lines) {
  const Expression e = expression(b, r, dir, lines);
  return head + e.formula + areaText(area) + e.source + e.values;
}

// The force, the depth and the stress that the formula of `rule` uses,
// for the line of another combination; empty when it uses none of them.
std::string basisValues(const SteelBasis& b, AreaRule rule, double mn) {
  switch (rule) {
    case AreaRule::StrutAndTie:
      return (b.method == SteelMethod::OnePile ? "Nu = " : "N' = ") + rtoa(b.N * mn, 3) + "     d = " + rtoa(b.d, 2) +
             " m     " + sigmaSText(b);
    case AreaRule::ServiceStress:
      return "d = " + rtoa(b.d, 2) + " m";
    case AreaRule::Tie:
      return "T = " + rtoa(b.N * mn, 3);
    default:
      return "";
  }
}

// The steel line of area `r` when it was raised to the area of another
// combination, on a section that prints no results table: a line with the
// values that combination's formula uses (its force, depth and stress),
// then the line "<name> = <taken> combinaison <k>" with the formula of the
// rule that gave the area there. `other` is what that combination worked
// the area out from.
void otherCombinationLines(Page& page, const std::string& name, const std::string& taken, const AreaBasis& r,
                           double area, const SteelBasis& other, std::size_t dir, const SteelLines& lines) {
  const std::string k = rtoa(static_cast<double>(r.combination), 0);
  const std::string head = name + " = " + taken + " combinaison " + k;
  const AreaBasis& there = dir == 0 ? other.a1 : other.a2;
  // (What a combination leaves is never itself another combination's.)
  if (there.rule == AreaRule::OtherCombination) {
    page.line(head + areaText(area));
    return;
  }
  // The other direction's line shows this combination's area, not that one's.
  SteelLines alone = lines;
  alone.otherShown = false;
  alone.momentShown = false;
  const Expression e = expression(other, there, dir, alone);
  std::string values = basisValues(other, formulaRule(there, alone), lines.mn) + e.values;
  // The values after the area stand five spaces apart from what precedes them.
  if (values.starts_with("     ")) values.erase(0, 5);
  if (!values.empty()) page.line("Combinaison " + k + " : " + values);
  page.line(head + e.formula + areaText(area) + e.source);
}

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

  // The steel lines print what the design worked each area out from; an
  // area of another combination is in the results table below.
  const SteelBasis& steel = in.steel;
  const SteelLines lines{{"Aa", "Ab"}, true, true, mn};
  const auto steelText = [&](const AreaBasis& r, double area, std::size_t dir) {
    const std::string& name = lines.names[dir];
    if (r.rule == AreaRule::OtherCombination)
      return name + " = " + name + " combinaison " + rtoa(static_cast<double>(r.combination), 0) + areaText(area);
    return steelLine(name, area, steel, r, dir, lines);
  };
  const std::string aa = steelText(steel.a1, in.Aa, 0);
  const std::string ab = steelText(steel.a2, in.Ab, 1);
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
// A three-pile cap weighs its plan area, as its sizing counts it.
double capNe(const NoteInput& in) {
  const CalculatedFoundation& f = in.foundation;
  const double plan = f.kind == FoundationKind::ThreePiles ? f.Ssem : f.Asem * f.Bsem;
  return plan * f.Hsem * 0.025 * in.coefComb + f.N_elu;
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
  // The height the hoops need, where it is the cap's: no depth above gives it.
  if (in.hoopHeight > 0 && !(in.hoopHeight < f.Hsem))
    page.lines(std::array{LineTemplate{"H mini pour les cerces = ", in.hoopHeight, 2, " m"}});
  // The force, the depth and the stress of the steel formulas follow the
  // height: those of the pile's, or those of a footing's when the footing's
  // eccentric design reinforced the cap under a moment or a horizontal force.
  const SteelBasis& steel = in.steel;
  const double mn = static_cast<double>(in.mn);
  if (steel.method == SteelMethod::Footing) {
    page.line("d'où H dé = " + rtoa(f.Hsem, 2) + " m");
    page.line(footingBasisLine(steel, mn));
  } else {
    page.line("d'où H dé = " + rtoa(f.Hsem, 2) + " m     d = " + rtoa(steel.d, 2) +
              " m     Nu = " + rtoa(steel.N * mn, 3) + "     " + sigmaSText(steel));
  }
  const SteelLines lines{{"Asx", "Asy"}, true, false, mn};
  const std::array<const AreaBasis*, 2> rules{&steel.a1, &steel.a2};
  const std::array<double, 2> areas{in.Aa, in.Ab};
  for (std::size_t dir = 0; dir < 2; ++dir) {
    const std::string& name = lines.names[dir];
    if (rules[dir]->rule == AreaRule::OtherCombination)
      otherCombinationLines(page, name, name, *rules[dir], areas[dir], in.otherCombinationSteel[dir], dir, lines);
    else
      page.line(steelLine(name, areas[dir], steel, *rules[dir], dir, lines));
  }
  page.lines(std::array{
      LineTemplate{"% mini vertical = ", 4 * f.Asem, 2, " cm2"},
      LineTemplate{"% mini horizontal = ", 2 * f.Hsem, 2, " cm2"},
  });
}

// The tie steel of a cap on two to four piles, with what it was worked out
// from: the tie force over Fe / 1.15, the service tie force over the limited
// stress, another combination's area, or, under a moment or a horizontal
// force, the footing's formulas (their force, depth and stress on a line
// before it).
void tieSteelLines(Page& page, const NoteInput& in) {
  const SteelBasis& steel = in.steel;
  const SteelLines lines{{"Aciers de tirant", "Ab"}, false, false, static_cast<double>(in.mn)};
  if (steel.a1.rule == AreaRule::OtherCombination) {
    otherCombinationLines(page, lines.names[0], "aciers", steel.a1, in.Aa, in.otherCombinationSteel[0], 0, lines);
    return;
  }
  if (steel.method == SteelMethod::Footing && formulaRule(steel.a1, lines) == AreaRule::StrutAndTie)
    page.line(footingBasisLine(steel, lines.mn));
  page.line(steelLine(lines.names[0], in.Aa, steel, steel.a1, 0, lines));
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
  tieSteelLines(page, in);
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

std::vector<NoteText> composeNote(const NoteInput& in, const TextWidth& width) {
  const CalculatedFoundation& f = in.foundation;
  Page page;
  head(page, in, width);
  if (isSoilFooting(f.kind))
    soilSection(page, in);
  else if (f.kind == FoundationKind::OnePile)
    onePileSection(page, in);
  else if (isPileCap(f.kind))
    pilesSection(page, in);
  return std::move(page.texts);
}

}  // namespace note
