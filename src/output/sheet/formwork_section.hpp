#pragma once
// The formwork section of the one-footing sheet: the outline of the
// foundation cut across one plan side, the column stub, the blinding layer or
// the piles (with the plan view of a pile cap), the slab meeting the top of
// the foundation, the level text and the dimensions.
//
// Points of the page, y growing downwards; the section is centred on
// kSectionAxis. It draws into `d`, reads nothing but the plan, and leaves the
// shared working coordinates of SubDessin() as the sheet's other drawings
// expect them (x1, x2, xp1, xp2, y1, y2, yp1, yp2).
#include <cstddef>

#include "output/sheet/section_plan.hpp"

class WDessin;

// Objects `from` to `to` (exclusive) of a document's list.
struct ObjectRange {
  std::size_t from = 0, to = 0;
};

// Draws the section; answers where in the list of `d` it drew a pile cap's
// plan view (an empty range for a footing).
ObjectRange drawFormworkSection(const SectionPlan& plan, WDessin& d);

// The least distance of a pile cap's plan view centre below the cap's
// underside at which the plan stays clear of the piles drawn in the section
// (0 for a footing).
double leastPlanBelow(const SectionPlan& plan);

// One vertical dimension of L metres at x = SubDessin().xp1, its lower end z
// metres below the foundation's underside (z negative: above it): the line,
// a tick at each end and the length `shown` in metres left of it (a cut
// column's dimension spans its drawn stub and reads its full height).
void drawHeightDimension(const SectionPlan& plan, double L, double z, double shown, WDessin& d);
