// The section scale: the largest of 5 to 1 cm per metre at which a
// footing's side A and height H stay within 10 cm; 3 for every pile cap.
#include "output/sheet/section_scale.hpp"

#include <gtest/gtest.h>

TEST(SectionScale, FitsTheFootingWithinTenCentimetres) {
  const struct {
    FoundationKind kind;
    double A, H;
    std::int64_t ecc;
  } cases[] = {
      {FoundationKind::Isolated, 1.80, 0.40, 5},
      {FoundationKind::Isolated, 2.00, 0.50, 5},  // 5 x 2.00 = 10 is not above 10
      {FoundationKind::Isolated, 2.40, 0.50, 4},
      {FoundationKind::Isolated, 1.00, 2.50, 4},  // the height decides
      {FoundationKind::Strip, 3.40, 0.60, 2},
      {FoundationKind::Strip, 12, 0.50, 1},
      {FoundationKind::Isolated, 25, 12, 1},  // even 1 cm per metre is too big
      {FoundationKind::Isolated, 0, -1, 5},   // no size: no reduction
      {FoundationKind::OnePile, 0.5, 0.5, 3},
      {FoundationKind::FourPiles, 12, 3, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sectionScale(c.kind, c.A, c.H), c.ecc) << rowOf(c.kind) << " " << c.A << " x " << c.H;
}
