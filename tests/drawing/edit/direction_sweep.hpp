#pragma once
// The random lines and outlines of the seeded sweeps: lines of every
// direction, exactly upright or level, a hair off, one ulp off, or upright
// or level but for rounding as the rotate command leaves a line it turns a
// quarter turn; and star-shaped outlines. Drawing units, y growing
// downwards.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "edit_fixture.hpp"

namespace directionsweep {

// The directions of the sweeps' lines.
enum Direction {
  anyWay,
  upright,
  level,
  leaningOffUpright,
  leaningOffLevel,
  oneUlpOffUpright,
  turnedByTheRotateCommand,
  kDirections
};

// The random numbers of a seeded sweep, and the lines it cuts.
class Sweep {
 public:
  explicit Sweep(unsigned seed) : random_(seed) {}

  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  Direction anyDirection() { return static_cast<Direction>(whole(0, kDirections - 1)); }

  // A unit direction of that kind: of any direction; upright or level
  // (either way); or leaning off upright or level by 1e-15 to 1e-6 of its
  // length. One ulp off and turned by the rotate command start upright, or
  // upright or level, and are made so by `finish`.
  Point unit(Direction direction) {
    const double lean = (whole(0, 1) == 0 ? 1 : -1) * std::pow(10.0, real(-15, -6));
    const double sign = whole(0, 1) == 0 ? 1 : -1;
    switch (direction) {
      case anyWay: {
        const double a = real(0, 2 * std::numbers::pi);
        return {std::cos(a), std::sin(a)};
      }
      case upright:
      case oneUlpOffUpright:
        return {0, sign};
      case level:
        return {sign, 0};
      case leaningOffUpright:
        return {lean, sign};
      case leaningOffLevel:
        return {sign, lean};
      case turnedByTheRotateCommand:
        return whole(0, 1) == 0 ? Point{0, sign} : Point{sign, 0};
      default:
        return {1, 0};
    }
  }

  // The segment laid along the unit u of that direction made so: one ulp
  // off upright (its second end's x the next double after its first's, on
  // the side u points down the page to), or upright or level but for
  // rounding, as `turn`, the rotate command, makes the image of the segment
  // turned back a quarter turn about its middle.
  template <class Turn>
  static Seg finish(Seg seg, Direction direction, const Point& u, Turn turn) {
    if (direction == oneUlpOffUpright) seg.e.x = std::nextafter(seg.s.x, u.y * 1e300);
    if (direction == turnedByTheRotateCommand) {
      const Point middle{(seg.s.x + seg.e.x) / 2, (seg.s.y + seg.e.y) / 2};
      const Point half{(seg.e.x - seg.s.x) / 2, (seg.e.y - seg.s.y) / 2};
      seg = turn(Seg{{middle.x - half.y, middle.y + half.x}, {middle.x + half.y, middle.y - half.x}});
    }
    return seg;
  }

  // A segment of any of the directions, passing at any distance up to 1.2
  // reach from (cx, cy), through it one time in eight, its ends anywhere up
  // to 2.5 reach along its line either side.
  template <class Turn>
  Seg segment(double cx, double cy, double reach, Turn turn) {
    const Direction direction = anyDirection();
    const Point u = unit(direction);
    const double off = whole(0, 7) == 0 ? 0 : real(-1.2, 1.2) * reach;
    const Point foot{cx - u.y * off, cy + u.x * off};
    const double t1 = real(-2.5, 2.5) * reach, t2 = real(-2.5, 2.5) * reach;
    return finish(Seg{{foot.x + t1 * u.x, foot.y + t1 * u.y}, {foot.x + t2 * u.x, foot.y + t2 * u.y}}, direction, u,
                  turn);
  }

 private:
  std::mt19937 random_;
};

// A star-shaped outline of n points about (cx, cy): at rising angles, each
// from 0.2 to 1 of the size away, so that its edges never cross.
inline std::vector<Point> starAbout(Sweep& sweep, double cx, double cy, double size, int n) {
  std::vector<double> angles;
  for (int i = 0; i < n; ++i) angles.push_back(sweep.real(0, 2 * std::numbers::pi));
  std::sort(angles.begin(), angles.end());
  std::vector<Point> points;
  for (const double a : angles) {
    const double r = sweep.real(0.2, 1) * size;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return points;
}

}  // namespace directionsweep
