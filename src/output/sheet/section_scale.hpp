#pragma once
// The scale of the sections of a one-footing sheet.
#include <cstdint>

#include "design/foundation_kind.hpp"

// Centimetres of drawing per metre of foundation, 1 to 5. Pile caps are
// always drawn at 3. A footing takes the largest scale from 5 down at which
// its plan side A and its height H (m) each stay within 10 cm on paper, and
// 1 when none does; the other plan side plays no part. Sizes that are not
// positive (or not numbers) leave it at 5.
std::int64_t sectionScale(FoundationKind kind, double A, double H);
