// Newton solvers for the foot of a perpendicular on an ellipse and for a
// tangent point of an ellipse. Drawing units, y growing downwards.
#include "drawing/geometry/ellipse_solvers.hpp"

#include <gtest/gtest.h>

#include "drawing/model/records.hpp"
#include "support/point_assertions.hpp"
#include "support/program_test.hpp"

namespace {

class EllipseSolversTest : public testsupport::ProgramTest {};

TEST_F(EllipseSolversTest, PerpendicularFootAtTheEndOfTheMajorAxis) {
  Perp_OvalState& po = Perp_Oval();
  po.a = 100;
  po.b = 50;
  po.cc = 7500;
  po.xc = 200;
  po.yc = 150;
  PO_Resolution(400, 150, 290, 160, 1e-13);
  EXPECT_POINT_NEAR((Point{po.PO_solx, po.PO_soly}), (Point{300, 150}), testsupport::kSolverTolerance);
  EXPECT_EQ(po.x1, 200);  // the given point, relative to the centre
  EXPECT_EQ(po.y1, 0);
  EXPECT_EQ(hb->beeps, 0);
}

TEST_F(EllipseSolversTest, TangentPointOfACircle) {
  Tang_OvalState& to = Tang_Oval();
  to.a = 50;
  to.b = 50;
  const Point tangent{25, 43.30127018922193};
  TO_Resolution(100, 0, 30, 40, 1e-13);
  EXPECT_POINT_NEAR((Point{to.TO_solx, to.TO_soly}), tangent, testsupport::kSolverTolerance);
  EXPECT_EQ(hb->beeps, 0);
  // The answer starts the next solve.
  TO_Resolution(100, 0, to.TO_solx, to.TO_soly, 1e-13);
  EXPECT_POINT_NEAR((Point{to.TO_solx, to.TO_soly}), tangent, testsupport::kSolverTolerance);
}

TEST_F(EllipseSolversTest, SingularFirstStepKeepsTheEntryValue) {
  // Tangent solver with the given point at the centre's x: df1x is 0.
  Tang_OvalState& to = Tang_Oval();
  to.a = 50;
  to.b = 50;
  to.TO_solx = 12;
  to.TO_soly = 34;
  TO_Resolution(0, 80, 30, 40, 1e-13);
  EXPECT_EQ(to.TO_solx, 12);
  EXPECT_EQ(to.TO_soly, 34);
  // Perpendicular solver with the given point and the start on the centre's y.
  Perp_OvalState& po = Perp_Oval();
  po.a = 100;
  po.b = 50;
  po.cc = 7500;
  po.xc = 200;
  po.yc = 150;
  po.PO_solx = 7;
  po.PO_soly = 9;
  PO_Resolution(400, 150, 290, 150, 1e-13);
  EXPECT_EQ(po.PO_solx, 7);
  EXPECT_EQ(po.PO_soly, 9);
  EXPECT_EQ(hb->beeps, 0);
}

TEST_F(EllipseSolversTest, NoTangentFromInsideBeepsAfterTheLastStep) {
  Tang_OvalState& to = Tang_Oval();
  to.a = 50;
  to.b = 50;
  to.TO_solx = 5;
  to.TO_soly = 6;
  TO_Resolution(10, 0, 30, 40, 1e-13);
  EXPECT_EQ(hb->beeps, 1);
  EXPECT_EQ(to.TO_solx, 5);
  EXPECT_EQ(to.TO_soly, 6);
}

TEST_F(EllipseSolversTest, AtMostOneHundredAndOneSteps) {
  // A stop test that can never be met: the solve ends after 101 steps with
  // the beep and the entry value, though the iterates have converged.
  Tang_OvalState& to = Tang_Oval();
  to.a = 50;
  to.b = 50;
  to.TO_solx = -7;
  to.TO_soly = 8;
  TO_Resolution(100, 0, 30, 40, -1);
  EXPECT_EQ(hb->beeps, 1);
  EXPECT_EQ(to.TO_solx, -7);
  EXPECT_EQ(to.TO_soly, 8);
}

TEST_F(EllipseSolversTest, UnsetEllipseEndsAtTheFirstStep) {
  // All ellipse values 0: D is not a number at once; no beep, entry value kept.
  Perp_Oval().PO_solx = 1;
  Perp_Oval().PO_soly = 2;
  PO_Resolution(400, 150, 290, 160, 1e-13);
  EXPECT_EQ(Perp_Oval().PO_solx, 1);
  EXPECT_EQ(Perp_Oval().PO_soly, 2);
  Tang_Oval().TO_solx = 3;
  Tang_Oval().TO_soly = 4;
  TO_Resolution(100, 0, 30, 40, 1e-13);
  EXPECT_EQ(Tang_Oval().TO_solx, 3);
  EXPECT_EQ(Tang_Oval().TO_soly, 4);
  EXPECT_EQ(hb->beeps, 0);
}

}  // namespace
