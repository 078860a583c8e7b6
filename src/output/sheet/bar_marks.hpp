#pragma once
// The bar marks of the reinforcement section: for each bar group a thin
// leader from its bars to a column of marks left of the section, the group's
// mark (the number of its schedule cell) and beside it the bar spacing
// "E = ..." in centimetres or, for a cap on three or four piles, the group's
// name; then the marks of the starter bars, of the frames of the starter cage
// and of its pins.
//
// Marks are numbered from 1 in the schedule's order and under its
// conditions, so that a number in the section names the cell of its bars.
// Points of the page, y growing downwards; the section is centred on
// kSectionAxis. The leaders of one section all end at the same x2, 90 points
// left of its bars; a label stands 5 points right of that end, 1 point above
// the leader. A spacing that cannot be worked out (one bar or none, or a
// spacing that shows as 0) leaves the label empty: nothing is written. The
// marks stand one under the other with at least 4 points between their
// boxes: a mark that would come closer moves down, its leader turning just
// left of the section (or running on from the bars, when it leaves them
// downwards) to reach it.
//
// The marks' boxes are drawn by Numerote into the current document
// Module1().FDessin, which `d` must be.
#include <cstdint>
#include <string>

#include "output/sheet/section_plan.hpp"

class WDessin;

// Draws the leaders, marks and labels of the bars the reinforcement section
// left at `anchors`.
void drawBarMarks(const SectionPlan& plan, const BarAnchors& anchors, WDessin& d);

// The spacing label "E = ... cm" of a footing's row n (1 or 2) with its
// alternate row n + 2 (" alternés" when it has bars), from the bar counts
// and the side they spread over, as every document prints it
// (bar_spacing.hpp: whole centimetres, never wider than the bars stand,
// under an imposed spacing too); empty when the rows have no spacing (one
// bar or none). Drawn beside the leader whose left end is (x, y), points.
// Every other spacing label of the section (a pile cap's bars, frames and
// side bars, the frames of the starter cage, a strip footing's starters per
// metre of wall) prints its spacing the same way.
std::string footingSpacingText(const CalculatedFoundation& f, std::int64_t n);
void drawFootingSpacing(const CalculatedFoundation& f, std::int64_t n, std::int64_t x, std::int64_t y, WDessin& d);

// The spacing label of a strip footing's starter bars, given per metre of
// wall: the spacing along the wall of the bars their schedule cell counts
// (U-bars, each pairing two starters across the wall, or single bars), at
// which a site sets them out and as their condensed row prints it; empty
// for any other kind, without starters, or when it shows as 0.
std::string starterSpacingText(const CalculatedFoundation& f);
