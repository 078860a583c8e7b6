#pragma once
// The spacing of a row of bars as every document prints it, so that the
// sheet's spacing labels and the condensed schedule give the same bars the
// same figure: whole centimetres, never wider than the bars stand. Bars set
// out on site at the printed spacing from one cover then never reach past
// the other one, as a spacing rounded up to the next centimetre would.
//
// Units: centimetres.
#include <cstdint>
#include <optional>

#include "design/calculated_foundation.hpp"

// The real spacing `cm` of the bars (the width they spread over divided by
// their gaps) rounded down to the whole centimetre; a spacing of a whole
// number of centimetres that binary arithmetic leaves just below it
// (0.24 m × 100 = 23.999...) stays that whole number. Under an imposed
// spacing `imposedCm`, the imposed figure, as the engineer asked for it,
// while the bars stand at least that far apart (the imposed count rule
// spreads them so); bars that stand closer (more of them, for the steel
// area or by hand) print their own spacing.
std::int64_t printedSpacing(double cm, std::optional<std::int64_t> imposedCm = std::nullopt);

// The spacing imposed on the bottom bars of a footing `f`; none under free
// spacing.
std::optional<std::int64_t> imposedSpacingOf(const CalculatedFoundation& f);
