#pragma once
// Pieces of the outlines of the box shapes and the arc: whole-pixel
// rounding, the chord step of curved outlines and its bound, and one piece
// of an outline drawn thin or thick, solid or dashed.
//
// Units: device positions are ((coordinate + offset) × zoom) pixels, y
// growing downwards.
#include <cstdint>
#include <optional>

#include "platform/graphics.hpp"

// A device position rounded to the nearest whole pixel, as solid lines,
// polygon fills and shape fills receive it.
double roundToPixel(double v);

// The most steps one curved outline is cut into. The step rules grow the
// count without limit with the radius, the zoom or the sweep; past this bound
// the step is widened (drawing) or the sampling stops (boxes), so no input
// makes an outline endless. Far beyond any page: a circle reaches it at a
// radius of about 2e8 pixels.
inline constexpr std::int64_t kMaxSteps = 100000;

// The angle (radians) whose chord lies within 0.1 pixel of a circle of
// `radiusPixels` pixels: 2·acos((r − 0.1) / r). None when that quotient lies
// outside −1 to 1 (a radius below 0.05 pixel, zero, negative or not a
// number); the caller then uses its fixed step.
std::optional<double> chordStep(double radiusPixels);

// The number of steps of `step` that fit in `span` (whole part of
// |span / step|) and the step itself, widened when the count would pass
// kMaxSteps so that the steps still cover the span. A quotient that is not a
// number gives no steps.
struct BoundedSteps {
  std::int64_t n = 0;
  double step = 0;
};
BoundedSteps boundedSteps(double span, double step);

// One piece of a thin outline between two device positions (unrounded):
// solid, a one-pixel line between the rounded ends; dashed, handed on to the
// thin dash walk, which carries the phase on.
void drawChord(platform::Graphics& g, platform::GPoint from, platform::GPoint to, bool dashed, double zoom);

// One piece of a thick outline: the quadrilateral between its outer and
// inner side, from its start to its end (device positions, unrounded).
// Solid, it is filled with the corners outer start, outer end, inner end,
// inner start, rounded to whole pixels; dashed, the thick dash walk runs
// along its axis (start middle to end middle) `width` pixels wide.
struct Quadrilateral {
  platform::GPoint outerFrom, outerTo, innerTo, innerFrom;
};
void drawQuadrilateral(platform::Graphics& g, const Quadrilateral& q, bool dashed, double zoom, double width);
