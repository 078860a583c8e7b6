#pragma once
// What the required steel areas A(1) and A(2) of the last design were worked
// out from: the force, the depth and the steel stress of the formula, and
// which rule settled each area. The calculation note prints these, so that
// each steel line can be checked from the values printed beside it.
//
// Units: forces MN, lengths m, stresses MPa.
#include <cstdint>

enum class AreaRule {
  StrutAndTie,       // N' (side - column side) / 8 / d / Sig S; one pile: N |C - a| / 8 / d / Sig S
  ServiceStress,     // one pile: the same with the service force and the limited stress
  QuarterOfOther,    // a quarter of the other direction's area
  QuarterOfFormula,  // a quarter of the strut-and-tie area of the other direction, raised since
  StripFloor,        // along a strip footing: 799 / Fe
  StripShare,        // along a strip footing: A(1) A' / 4
  Bending,           // the cantilever's section design
  PileMinimum,       // one pile: 4 A' (4 B')
  Tie,               // pile caps: the tie force over Sig S
  ServiceTie,        // pile caps: the service tie force over the limited stress
  OtherCombination,  // raised to the area that another combination needs on the same sizes
};

struct AreaBasis {
  AreaRule rule = AreaRule::StrutAndTie;
  std::int64_t combination = 0;  // the combination of OtherCombination
};

struct SteelBasis {
  // The force of the formula: Nu, or Ne (1 + 3 e / A') when the weight and
  // the eccentricity are counted (`eccentric`); the service force (one pile)
  // or the tie force (pile caps) for the rules that use them.
  double N = 0;
  bool eccentric = false;
  double d = 0;
  // The steel stress: Fe / 1.15 over the cracking factor (1, 1.1 or 1.5), or
  // the limited stress of the service rules.
  double sigmaS = 0;
  double crackFactor = 1;
  // The service rules' force (a pile cap's service tie force) and limited
  // steel stress.
  double Ns = 0, sigmaService = 0;
  AreaBasis a1, a2;

  // A(1) replaced by an area found by `next`: an A(2) that was a quarter of
  // the strut-and-tie A(1) stays that quarter.
  void replaceA1(AreaBasis next) {
    if (a2.rule == AreaRule::QuarterOfOther && a1.rule == AreaRule::StrutAndTie) a2.rule = AreaRule::QuarterOfFormula;
    a1 = next;
  }
};
