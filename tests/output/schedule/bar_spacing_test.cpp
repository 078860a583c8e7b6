// The bar spacing every document prints: the real spacing rounded down to
// the whole centimetre, never wider than the bars stand; an imposed spacing
// as imposed while the bars keep it.
#include "output/schedule/bar_spacing.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "support/foundation_builder.hpp"

namespace {

struct SpacingCase {
  const char* name;
  double cm;
  std::optional<std::int64_t> imposed;
  std::int64_t printed;
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class PrintedSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(PrintedSpacing, RoundsDownToTheWholeCentimetre) {
  const SpacingCase& c = GetParam();
  EXPECT_EQ(printedSpacing(c.cm, c.imposed), c.printed);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedSpacing,
                         ::testing::Values(
                             // 1.27 m less the covers over 11 gaps: 10.8 cm; 1.52 m over 12: 12.7.
                             SpacingCase{"10.8 cm", 100 * (1.27 - 0.08) / 11, std::nullopt, 10},
                             SpacingCase{"12.7 cm", 100 * (1.60 - 0.08) / 12, std::nullopt, 12},
                             // A metre of wall with 8 bars: 12.5 cm, not 13.
                             SpacingCase{"12.5 cm", 100.0 / 8, std::nullopt, 12},
                             // 1.92 m over 8 gaps is 24 cm, which binary arithmetic leaves just
                             // below 24: still 24.
                             SpacingCase{"24 cm", 100 * (2.00 - 0.08) / 8, std::nullopt, 24},
                             SpacingCase{"just under 24 cm", 23.999, std::nullopt, 23},
                             // An imposed 15 cm that the bars keep (16.5 cm apart) prints as
                             // imposed; bars standing closer (13.2 cm) print their own spacing.
                             SpacingCase{"imposed, kept", 16.5, 15, 15},
                             SpacingCase{"imposed, exactly", 100 * (1.58 - 0.08) / 10, 15, 15},
                             SpacingCase{"imposed, closer bars", 13.2, 15, 13}));

TEST(PrintedSpacingOf, ImposedOnlyUnderAnImposedSpacing) {
  EXPECT_EQ(imposedSpacingOf(testsupport::FoundationBuilder(FoundationKind::Isolated)), std::nullopt);
  EXPECT_EQ(imposedSpacingOf(testsupport::FoundationBuilder(FoundationKind::Isolated).imposedSpacing(20)), 20);
}

}  // namespace
