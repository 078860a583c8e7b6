#pragma once
// What the tests of the two fill commands (hatching and texture fill) share:
// adding lines, reading a texture object's segments, checking every point of
// them against the region it must stay in, and the commands' common end
// state (nothing selected, an empty buffer, no crash).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "drawing/objects/objet_texture.hpp"
#include "edit_fixture.hpp"
#include "support/tolerances.hpp"

template <class Base>
class FillCommandTest : public Base {
 protected:
  Objet_Dessin& addLine(double x1, double y1, double x2, double y2) {
    this->doc->Add_Line(x1, y1, x2, y2, 1, 7, false, false);
    return this->lastObject();
  }
  // Every segment of the texture at index.
  std::vector<Seg> segments(std::int64_t index) {
    const auto& t = this->template at<Objet_Texture>(index);
    std::vector<Seg> out;
    for (std::size_t i = 0; i + 1 < t.Tabx.size(); i += 2)
      out.push_back({{t.Tabx[i], t.Taby[i]}, {t.Tabx[i + 1], t.Taby[i + 1]}});
    return out;
  }
  // Whether the texture holds segments and every point of them (sampled)
  // satisfies `keep`.
  template <class Keep>
  ::testing::AssertionResult everywhere(std::int64_t index, Keep keep) {
    const std::vector<Seg> all = segments(index);
    if (all.empty()) return ::testing::AssertionFailure() << "no segment";
    for (const Seg& g : all) {
      for (int k = 0; k <= 20; ++k) {
        const Point p{g.s.x + (g.e.x - g.s.x) * k / 20, g.s.y + (g.e.y - g.s.y) * k / 20};
        if (!keep(p)) return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") on " << segmentsText({g});
      }
    }
    return ::testing::AssertionSuccess();
  }
  void expectNothingSelected() {
    EXPECT_EQ(this->doc->NbSelected, 0);
    EXPECT_EQ(this->doc->Liste_Selected, std::vector<std::int64_t>{0});
    for (std::int64_t i = 1; i <= this->doc->Dim_Liste; ++i) EXPECT_FALSE(this->doc->Liste_Objet[i]->Selected) << i;
    EXPECT_TRUE(bufferIs({}, 0));
    EXPECT_EQ(this->crashLocation(), "");
  }
  // A spline one of whose points is not a number, as the only object: (-27.35,
  // 44.58), (97.20, 431305.23), (97.20, -45.93), (33.32, 61.07), (-78.45,
  // 60.92), (52.02, NaN) and back to the first. It has no inside: `fill`,
  // the command over the selection, passes it over at once and makes
  // nothing (tiled over its box, texture 5 took some 110 s to make nothing
  // the same), and a square selected with it is filled as when alone (cut
  // by it, its pieces turned into points that are not numbers).
  template <class Fill>
  void expectASplineNotANumberPassedOver(Fill fill) {
    WDessin& d = *this->doc;
    d.Add_Spline(0, 0, 10, 10, 1, 7, 0, false);
    Objet_Dessin& spline = *d.Liste_Objet.back();
    spline.LPoints = {{-27.35, 44.58}, {97.20, 431305.23}, {97.20, -45.93},
                      {33.32, 61.07},  {-78.45, 60.92},    {52.02, std::numeric_limits<double>::quiet_NaN()},
                      {-27.35, 44.58}};
    spline.Min_Max();
    this->select({1});
    fill();
    EXPECT_EQ(d.Dim_Liste, 1);
    expectNothingSelected();

    this->addRect(200, 0, 300, 100);
    this->select({1, 2});
    fill();
    ASSERT_EQ(d.Dim_Liste, 3);
    const std::vector<Seg> withTheSpline = segments(3);
    d.Delete_Objet(3);
    this->select({2});
    fill();
    ASSERT_EQ(d.Dim_Liste, 3);
    EXPECT_FALSE(withTheSpline.empty());
    EXPECT_EQ(segmentsText(segments(3)), segmentsText(withTheSpline));
    expectNothingSelected();
  }
};

namespace filltest {

// A clipped end lies on the outline it was cut against up to the crossing's
// rounding.
constexpr double kSlack = testsupport::kCrossingTolerance;

inline bool within(const Point& p, double x1, double y1, double x2, double y2) {
  return p.x >= x1 - kSlack && p.x <= x2 + kSlack && p.y >= y1 - kSlack && p.y <= y2 + kSlack;
}
inline bool strictlyWithin(const Point& p, double x1, double y1, double x2, double y2) {
  return p.x > x1 + kSlack && p.x < x2 - kSlack && p.y > y1 + kSlack && p.y < y2 - kSlack;
}

// A pie about (cx, cy) of radius r from `start` over `sweep` degrees
// (either way; a whole turn or more is the disc), y downwards.
struct Pie {
  double cx, cy, r, start, sweep;
};

// How far p lies outside the pie: 0 inside it or on its outline, else the
// distance to the nearer radius when p's direction lies outside the sweep,
// or beyond the radius when it lies within.
inline double outside(const Point& p, const Pie& pie) {
  constexpr double pi = 3.141592653589793;
  const double d = std::hypot(p.x - pie.cx, p.y - pie.cy);
  const double low = pie.sweep > 0 ? pie.start : pie.start + pie.sweep;
  double turn = std::fmod(std::atan2(p.y - pie.cy, p.x - pie.cx) / pi * 180 - low, 360.0);
  if (turn < 0) turn += 360;
  if (std::abs(pie.sweep) >= 360 || turn <= std::abs(pie.sweep)) return std::max(0.0, d - pie.r);
  double nearest = d;
  for (const double a : {pie.start, pie.start + pie.sweep}) {
    const double ux = std::cos(a / 180 * pi), uy = std::sin(a / 180 * pi);
    const double along = std::clamp((p.x - pie.cx) * ux + (p.y - pie.cy) * uy, 0.0, pie.r);
    nearest = std::min(nearest, std::hypot(p.x - pie.cx - along * ux, p.y - pie.cy - along * uy));
  }
  return nearest;
}

// A box from (x1, y1) to (x2, y2) whose corners are rounded by quarter
// ellipses of diameters d1 along x and d2 along y, none beyond the box's
// side, as a rounded rectangle is drawn.
struct RoundedBox {
  double x1, y1, x2, y2, d1, d2;
};

// At least how far p lies outside the rounded box (0 inside it or on it):
// the distance to the box, or in a corner the amount the corner's ellipse
// must grow to reach p times its smaller radius, which the true distance
// never falls short of.
inline double outside(const Point& p, const RoundedBox& b) {
  const double dx = std::max({b.x1 - p.x, p.x - b.x2, 0.0});
  const double dy = std::max({b.y1 - p.y, p.y - b.y2, 0.0});
  if (dx > 0 || dy > 0) return std::hypot(dx, dy);
  const double rx = std::min(b.d1, b.x2 - b.x1) / 2, ry = std::min(b.d2, b.y2 - b.y1) / 2;
  const double cx = std::clamp(p.x, b.x1 + rx, b.x2 - rx), cy = std::clamp(p.y, b.y1 + ry, b.y2 - ry);
  if (cx == p.x || cy == p.y) return 0;
  const double u = (p.x - cx) / rx, w = (p.y - cy) / ry;
  return std::max(0.0, std::sqrt(u * u + w * w) - 1) * std::min(rx, ry);
}

}  // namespace filltest
