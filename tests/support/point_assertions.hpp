#pragma once
// Point assertions of the geometry tests; their tolerances, each with its
// reason, are in tolerances.hpp. Drawing units (points), y growing
// downwards. A point is anything with members x and y.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "support/tolerances.hpp"

namespace testsupport {

template <class P>
std::string pointText(const P& p) {
  std::ostringstream s;
  s.precision(17);
  s << "(" << p.x << ", " << p.y << ")";
  return s.str();
}

// Both coordinates within `tolerance` of the expected point's (NaN never is).
template <class P, class Q>
::testing::AssertionResult pointNear(const char* actualText, const char* expectedText, const char*, const P& actual,
                                     const Q& expected, double tolerance) {
  if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actualText << " is " << pointText(actual) << ", " << expectedText << " is "
                                       << pointText(expected) << ": more than " << tolerance << " apart";
}

#define EXPECT_POINT_NEAR(actual, expected, tolerance) \
  EXPECT_PRED_FORMAT3(::testsupport::pointNear, actual, expected, tolerance)

// A shape as the distance from a point to it.
using Shape = std::function<double(double x, double y)>;

// The whole line through two distinct points.
inline Shape lineThrough(double x1, double y1, double x2, double y2) {
  return [=](double x, double y) {
    return std::abs((x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)) / std::hypot(x2 - x1, y2 - y1);
  };
}

// The segment between two points, ends included.
inline Shape segment(double x1, double y1, double x2, double y2) {
  return [=](double x, double y) {
    const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / length2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
  };
}

// The circle of centre (cx, cy) and radius r.
inline Shape circle(double cx, double cy, double r) {
  return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r); };
}

// Every reported crossing lies within `tolerance` of both shapes.
template <class Points>
::testing::AssertionResult crossingsOnBoth(const char* crossingsText, const char* firstText, const char* secondText,
                                           const char*, const Points& crossings, const Shape& first,
                                           const Shape& second, double tolerance) {
  for (const auto& p : crossings) {
    for (auto [shape, text] : {std::pair{&first, firstText}, std::pair{&second, secondText}}) {
      const double d = (*shape)(p.x, p.y);
      if (!(d <= tolerance))
        return ::testing::AssertionFailure() << "crossing " << pointText(p) << " of " << crossingsText << " is " << d
                                             << " from " << text << ", more than " << tolerance;
    }
  }
  return ::testing::AssertionSuccess();
}

#define EXPECT_CROSSINGS_ON_BOTH(crossings, first, second, tolerance) \
  EXPECT_PRED_FORMAT4(::testsupport::crossingsOnBoth, crossings, first, second, tolerance)

}  // namespace testsupport
