// The bar spacing every document prints: the real spacing rounded down to
// the whole centimetre (to the tenth for a label with one decimal), never
// wider than the bars stand, under an imposed spacing too.
#include "output/schedule/bar_spacing.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SpacingCase {
  const char* name;
  double cm;
  std::int64_t printed;
  double printedToTheTenth;
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class PrintedSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(PrintedSpacing, RoundsDown) {
  const SpacingCase& c = GetParam();
  EXPECT_EQ(printedSpacing(c.cm), c.printed);
  EXPECT_DOUBLE_EQ(printedSpacingToTheTenth(c.cm), c.printedToTheTenth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedSpacing,
    ::testing::Values(
        // 1.27 m less the covers over 11 gaps: 10.8 cm; 1.52 m over 12: 12.7.
        SpacingCase{"10.8 cm", 100 * (1.27 - 0.08) / 11, 10, 10.8},
        SpacingCase{"12.7 cm", 100 * (1.60 - 0.08) / 12, 12, 12.6},
        // A metre of wall with 8 bars: 12.5 cm, not 13.
        SpacingCase{"12.5 cm", 100.0 / 8, 12, 12.5},
        // 1.92 m over 8 gaps is 24 cm, which binary arithmetic leaves just
        // below 24: still 24.
        SpacingCase{"24 cm", 100 * (2.00 - 0.08) / 8, 24, 24}, SpacingCase{"just under 24 cm", 23.999, 23, 23.9},
        // A cap on one pile, 8 bars over 1.42 m: 17.75 cm, not 18.
        SpacingCase{"17.75 cm", 100 * 1.42 / 8, 17, 17.7},
        // A cap on two piles: frames 1.90 m over 6 gaps, 31.67 cm, not 32;
        // side bars 0.80 m over 3 gaps, 26.67 cm, not 27.
        SpacingCase{"31.67 cm", 100 * 1.90 / 6, 31, 31.6}, SpacingCase{"26.67 cm", 100 * 0.80 / 3, 26, 26.6},
        // Six U-bars a metre of wall: 16.67 cm, not 17.
        SpacingCase{"16.67 cm", 100.0 / 6, 16, 16.6},
        // The grid of a four-pile cap, 1.90 m over 11 gaps: 17.27 cm, 17.2
        // with one decimal, not 17.3.
        SpacingCase{"17.27 cm", 100 * 1.90 / 11, 17, 17.2},
        // Bars laid from an imposed spacing stand at least that far apart,
        // and print where they stand: 3 over 1.39 m, 69.5 cm (imposed 50);
        // 105 over 8.38 m, 8.06 cm (imposed 8).
        SpacingCase{"69.5 cm", 100 * 1.39 / 2, 69, 69.5}, SpacingCase{"8.06 cm", 100 * 8.38 / 104, 8, 8}));

}  // namespace
