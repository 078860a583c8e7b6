/*
 * Checks a foundation's plan sides against its column and its piles, each kind by its own layout;
 * None never holds.
 */
#include "design/plan_holds.hpp"

#include "design/three_pile_cap.hpp"

namespace {

// A side that falls short by no more than kPlanFit still holds, so least sizes from arithmetic
// pass.
bool atLeast(double side, double needed) { return side >= needed - kPlanFit; }

}  // namespace

bool planHolds(const PlanSizes& p) {
  const double edge = p.D + 2 * kPileEdgeDistance;  // a pile with its edge distance either side
  switch (p.kind) {
    case FoundationKind::Isolated:
      return atLeast(p.A, p.a) && atLeast(p.B, p.b);
    case FoundationKind::Strip:
      return atLeast(p.A, p.a);
    case FoundationKind::OnePile:
      return atLeast(p.A, p.a) && atLeast(p.B, p.b) && atLeast(p.A, edge) && atLeast(p.B, edge);
    case FoundationKind::TwoPiles:
      // Two piles at ±e/2 along A: with D 0.6 and e 1.8, A must reach 1.8 + 0.9 = 2.7.
      return atLeast(p.A, p.a) && atLeast(p.B, p.b) && atLeast(p.A, p.e + edge) && atLeast(p.B, edge);
    case FoundationKind::ThreePiles: {
      const ThreePileCap cap = threePileCap(p.A, p.B, p.D, p.e);
      // Column side b runs across the cap (x) and a up and down (y).
      return holdsPiles(cap, p.D) && holdsRectangle(cap, p.b / 2, p.a / 2);
    }
    case FoundationKind::FourPiles:
      return atLeast(p.A, p.a) && atLeast(p.B, p.b) && atLeast(p.A, p.e + edge) && atLeast(p.B, p.e + edge);
    case FoundationKind::None:
      break;
  }
  return false;
}
