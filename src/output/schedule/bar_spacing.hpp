#pragma once
// The spacing of a row of bars as every document prints it, so that the
// sheet's spacing labels and the condensed schedule give the same bars the
// same figure: the spacing the bars stand at, rounded down, never wider.
// Bars set out on site at the printed spacing from one cover then never
// reach past the other one, as a spacing rounded up would; and a label
// never reads a spacing the bars do not stand at, whatever spacing the bar
// choice started from (an imposed spacing gives the least spacing of the
// bars, which stand wider where the side does not hold a whole number of
// them).
//
// Units: centimetres.
#include <cstdint>

// The real spacing `cm` of the bars (the width they spread over divided by
// their gaps) rounded down to the whole centimetre; a spacing of a whole
// number of centimetres that binary arithmetic leaves just below it
// (0.24 m × 100 = 23.999...) stays that whole number.
std::int64_t printedSpacing(double cm);

// The same, to the tenth of a centimetre, for the labels written with one
// decimal (a pile cap's grid): 15.71 cm prints 15.7, 17.27 cm 17.2.
double printedSpacingToTheTenth(double cm);
