#pragma once
// What the required steel areas A(1) and A(2) of the last design were worked
// out from: the force, the depth and the steel stress of the formula, and
// which rule settled each area. The calculation note prints these, so that
// each steel line can be checked from the values printed beside it.
//
// Units: forces MN, moments MN·m, lengths m, stresses MPa, areas cm².
#include <cstdint>

enum class AreaRule {
  StrutAndTie,       // N' (side - column side) / 8 / d / Sig S; one pile: N |C - a| / 8 / d / Sig S
  ServiceStress,     // one pile: the same with the service force and the limited stress
  QuarterOfOther,    // a quarter of an area of the other direction (the source)
  StripFloor,        // along a strip footing: 799 / Fe
  StripShare,        // along a strip footing: an A(1) (the source) times A' / 4
  Bending,           // the cantilever's section design
  PileMinimum,       // one pile: 4 A' (4 B')
  Tie,               // pile caps: the tie force over Sig S
  ServiceTie,        // pile caps: the service tie force over the limited stress
  OtherCombination,  // raised to the area that another combination needs on the same sizes
};

// Which design worked the areas out, and so what the rules' formulas are:
// a footing's (a pile cap under a moment or a horizontal force is
// reinforced by the footing's eccentric design too), a one-pile cap's, or
// the tie of a cap on two to four piles.
enum class SteelMethod { Footing, OnePile, Tie };

struct AreaBasis {
  AreaRule rule = AreaRule::StrutAndTie;
  std::int64_t combination = 0;  // the combination of OtherCombination
  // A share of the other direction's area (QuarterOfOther, StripShare): the
  // rule that gave that area and the area itself; `sourceReplaced` once the
  // design replaced it, so that the other direction's line no longer shows
  // the area this one was worked out from.
  AreaRule sourceRule = AreaRule::StrutAndTie;
  double sourceArea = 0;
  bool sourceReplaced = false;
};

struct SteelBasis {
  SteelMethod method = SteelMethod::Footing;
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
  // The moment of the Bending rule.
  double Mu = 0;
  AreaBasis a1, a2;

  // A(1) (A(2)) replaced by an area that `next` gives: an area of the other
  // direction worked out from the one replaced keeps it as its source.
  void replaceA1(AreaBasis next) {
    markSourceReplaced(a2);
    a1 = next;
  }
  void replaceA2(AreaBasis next) {
    markSourceReplaced(a1);
    a2 = next;
  }
  // A(1) (A(2)) set to a share `rule` of the other direction's area, which
  // is `other` as it stands now.
  void shareA1(AreaRule rule, double other) { replaceA1(AreaBasis{rule, 0, a2.rule, other, false}); }
  void shareA2(AreaRule rule, double other) { replaceA2(AreaBasis{rule, 0, a1.rule, other, false}); }

 private:
  static void markSourceReplaced(AreaBasis& share) {
    if (share.rule == AreaRule::QuarterOfOther || share.rule == AreaRule::StripShare) share.sourceReplaced = true;
  }
};
