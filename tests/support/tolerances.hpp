#pragma once
// The tolerances of the tests that compare numbers, each with the reason it
// is the right one. A test takes the one that says why its numbers may
// differ, never a looser one to make a result pass.

namespace testsupport {

// A handful of operations on values of order 1 to 100: only rounding
// separates the result from the exact value, and a wrong formula misses by
// far more.
inline constexpr double kRoundingTolerance = 1e-12;
// A value reached through a loop of small steps (a side grown centimetre by
// centimetre, an angle stepped by a tenth of a radian) or a long chain of
// operations on values up to a few hundred: the rounding adds up, and stays
// far below a millimetre, a hundredth of a point or any digit shown.
inline constexpr double kAccumulatedTolerance = 1e-9;
// An object turned by an angle in radians keeps its angle in degrees through
// a factor of ten significant digits (57.29577951), and one drawn at an angle
// in degrees goes back through another (0.01745329252): an angle misses by
// some 5e-11 of itself, and a point a few hundred units from the centre of
// the turn lands some 1e-8 off.
inline constexpr double kDegreeConversionTolerance = 1e-6;
// A Newton solve stops once a step falls below its stop value, so its answer
// is near the exact root, not on it; 1e-9 points is still far below anything
// a drawing shows.
inline constexpr double kSolverTolerance = 1e-9;
// A crossing worked out from a line's parametric form carries the rounding
// of the coordinates it comes from, over the sine of the angle at which the
// lines meet, and the distance to a shape adds its own rounding.
inline constexpr double kCrossingTolerance = 1e-9;

// A worked number quoted to so many decimals (by a hand calculation, the
// window or the note) lies within half a unit of its last digit of the
// exact value.
inline constexpr double kQuotedTo1Decimal = 0.05;
inline constexpr double kQuotedTo2Decimals = 5e-3;
inline constexpr double kQuotedTo3Decimals = 5e-4;
inline constexpr double kQuotedTo4Decimals = 5e-5;
inline constexpr double kQuotedTo5Decimals = 5e-6;

}  // namespace testsupport
