#pragma once
// The reinforcement section of the one-footing sheet, drawn into the
// formwork section at the same scale and on the same axis: the bars lying in
// the plane as thick lines with their hooks or legs, the bars crossing it as
// small filled ellipses, the hoop of a cap on one or two piles as a rounded
// rectangle, then the column starters and the frames of the starter cage.
// It writes no text.
//
// Points of the page, y growing downwards; the section is centred on
// kSectionAxis. Bars lie 0.04 m inside the foundation's faces, starters 0.03 m
// inside the column's.
//
// The section of a cap on one or two piles runs across its side B (the
// column's side b), of a three-pile cap across C3_3_pieux, of a four-pile
// cap across A with the column's side b.
#include <optional>

#include "output/sheet/section_plan.hpp"

class WDessin;

// Draws the section into `d` and answers where its bars lie, for the bar
// marks drawn next (levels that a kind has no bars for are 0).
BarAnchors drawReinforcementSection(const SectionPlan& plan, WDessin& d);

// How high the starter bars reach as this section draws them (the smallest
// y of their lines); none without starter bars.
std::optional<double> startersTop(const SectionPlan& plan);
