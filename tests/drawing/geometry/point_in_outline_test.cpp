// The crossing-number test shared by the point-in-polygon and
// point-in-spline tests: a ray from the point along the axis pointing away
// from the centre of the box, its crossings with the outline counted beyond
// the point. Drawing units, y growing downwards (+y is down the page).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "drawing/geometry/detail.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "support/program_test.hpp"
#include "support/tolerances.hpp"

namespace {

using geometrie_detail::buildEdgeTable;
using geometrie_detail::crossingTest;
using testsupport::kCrossingTolerance;

struct Box {
  double Min_x, Min_y, Max_x, Max_y;
};

Box boxOf(const std::vector<Point>& P) {
  Box b{P[0].x, P[0].y, P[0].x, P[0].y};
  for (const Point& p : P) {
    b.Min_x = std::min(b.Min_x, p.x);
    b.Min_y = std::min(b.Min_y, p.y);
    b.Max_x = std::max(b.Max_x, p.x);
    b.Max_y = std::max(b.Max_y, p.y);
  }
  return b;
}

class PointInOutlineTest : public testsupport::StateOnlyTest {
 protected:
  // Builds the table for the outline, then tests the point; the box is the outline's own.
  bool inside(const std::vector<Point>& P, double x, double y) {
    buildEdgeTable(P);
    Box b = boxOf(P);
    return crossingTest(x, y, P, b.Min_x, b.Min_y, b.Max_x, b.Max_y);
  }
  // The same with the point result preset, to show that a value left by an
  // earlier computation does not decide anything.
  bool insideWithStale(const std::vector<Point>& P, double x, double y, double stale) {
    Geometrie().CX1 = stale;
    Geometrie().CY1 = stale;
    return inside(P, x, y);
  }
  double cx() const { return Geometrie().CX1; }
  double cy() const { return Geometrie().CY1; }
};

const std::vector<Point> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

TEST_F(PointInOutlineTest, ClosedSquare) {
  // The point at the centre casts its ray towards +x and crosses the right edge at (10, 5).
  EXPECT_TRUE(inside(kSquare, 5, 5));
  EXPECT_EQ(cx(), 10);
  EXPECT_EQ(cy(), 5);
  // Beyond (15, 5) along +x nothing reaches: no crossing is computed, CX1, CY1 stay.
  Geometrie().CX1 = -1;
  Geometrie().CY1 = -2;
  EXPECT_FALSE(inside(kSquare, 15, 5));
  EXPECT_EQ(cx(), -1);
  EXPECT_EQ(cy(), -2);
  EXPECT_FALSE(inside(kSquare, 5, -3));
  EXPECT_TRUE(inside(kSquare, 0.5, 9.5));
}

TEST_F(PointInOutlineTest, RaySectorOnTheDiagonals) {
  // A point on a diagonal through the centre takes the sector below it; the
  // last crossing computed shows which way the ray went.
  struct Case {
    double x, y, crossX, crossY;
  };
  const Case cases[] = {
      {7, 7, 10, 7},  // below right (pi/4): towards +x
      {3, 7, 3, 10},  // below left (3pi/4): down the page
      {3, 3, 0, 3},   // above left (5pi/4): towards -x
      {7, 3, 7, 0},   // above right (7pi/4): up the page
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(inside(kSquare, c.x, c.y)) << c.x << ", " << c.y;
    EXPECT_EQ(cx(), c.crossX) << c.x << ", " << c.y;
    EXPECT_EQ(cy(), c.crossY) << c.x << ", " << c.y;
  }
}

TEST_F(PointInOutlineTest, OpenOutlineIsClosedByTheClosingEdge) {
  const std::vector<Point> open{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(inside(open, 5, 5));
  EXPECT_TRUE(inside(open, 2, 5));  // ray towards -x: only the closing edge lies there
  EXPECT_EQ(cx(), 0);
  EXPECT_FALSE(inside(open, -2, 5));
}

TEST_F(PointInOutlineTest, ConcaveOutline) {
  // A U open at the top: the notch x 4..6, y 0..6 is outside.
  const std::vector<Point> u{{0, 0}, {4, 0}, {4, 6}, {6, 6}, {6, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  EXPECT_TRUE(inside(u, 2, 3));
  EXPECT_TRUE(inside(u, 8, 3));
  EXPECT_FALSE(inside(u, 5, 3));
  EXPECT_FALSE(inside(u, 5, 5.9));
  EXPECT_TRUE(inside(u, 5, 6.1));
  EXPECT_TRUE(inside(u, 5, 9));
}

TEST_F(PointInOutlineTest, PointOnAnEdge) {
  // On a vertical edge with the ray along x, or a horizontal edge with the
  // ray along y, that edge adds nothing: only the far side is counted.
  EXPECT_FALSE(inside(kSquare, 10, 5));  // right edge, ray towards +x
  EXPECT_FALSE(inside(kSquare, 0, 5));   // left edge, ray towards -x
  EXPECT_FALSE(inside(kSquare, 5, 0));   // top edge, ray up the page
  EXPECT_FALSE(inside(kSquare, 5, 10));  // bottom edge, ray down the page
  // On a slanted edge whose crossing computes exactly to the point: not counted.
  const std::vector<Point> diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}};
  EXPECT_FALSE(inside(diamond, 7.5, 2.5));
}

TEST_F(PointInOutlineTest, VertexOnTheRay) {
  // Diamond: the ray from (2, 5) goes towards -x through the vertex (0, 5),
  // where the outline passes from one side of the ray's line to the other.
  const std::vector<Point> diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}};
  EXPECT_TRUE(inside(diamond, 2, 5));
  EXPECT_FALSE(inside(diamond, -1, 5));
  // A V notch from the bottom whose apex (7, 5) touches the ray from (6.5, 5)
  // towards +x: the outline turns back there, no crossing at the apex.
  const std::vector<Point> notch{{0, 0}, {10, 0}, {10, 10}, {8, 10}, {7, 5}, {6, 10}, {0, 10}, {0, 0}};
  EXPECT_TRUE(inside(notch, 6.5, 5));
  EXPECT_FALSE(inside(notch, 7, 7));
  // A V notch from the right whose apex (7, 5) lies on the ray from (6, 5):
  // the outline passes through it.
  const std::vector<Point> arrow{{0, 0}, {10, 0}, {7, 5}, {10, 10}, {0, 10}, {0, 0}};
  EXPECT_TRUE(inside(arrow, 6, 5));
  EXPECT_FALSE(inside(arrow, 8, 5));
}

TEST_F(PointInOutlineTest, EdgeAlongTheRayPassingThrough) {
  // A step: the outline runs along the ray's line y = 5 from (6, 5) to (8, 5)
  // and crosses it there. Whatever an earlier computation left in CX1, CY1,
  // the run counts once.
  const std::vector<Point> step{{0, 0}, {6, 0}, {6, 5}, {8, 5}, {8, 10}, {0, 10}, {0, 0}};
  for (double stale : {0.0, 100.0, -100.0}) {
    EXPECT_TRUE(insideWithStale(step, 5, 5, stale)) << stale;
    EXPECT_FALSE(insideWithStale(step, 7, 2, stale)) << stale;
  }
  // The same step turned a quarter: the run lies along a vertical ray.
  const std::vector<Point> stepT{{0, 0}, {0, 6}, {5, 6}, {5, 8}, {10, 8}, {10, 0}, {0, 0}};
  for (double stale : {0.0, 100.0, -100.0}) EXPECT_TRUE(insideWithStale(stepT, 5, 5, stale)) << stale;
}

TEST_F(PointInOutlineTest, EdgeAlongTheRayTouching) {
  // A rectangular notch from the bottom whose top (8, 5)-(6, 5) lies on the
  // ray from the centre (5, 5) towards +x: the outline touches the line and
  // turns back, no crossing there; the right edge gives the one crossing.
  const std::vector<Point> notch{{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 5}, {6, 5}, {6, 10}, {0, 10}, {0, 0}};
  for (double stale : {0.0, 100.0, -100.0}) {
    EXPECT_TRUE(insideWithStale(notch, 5, 5, stale)) << stale;
    EXPECT_FALSE(insideWithStale(notch, 7, 8, stale)) << stale;
  }
}

TEST_F(PointInOutlineTest, ClosedOutlineStartingOnTheRay) {
  // The ray from (2, 5) towards -x passes through P(0) = P(n) = (0, 5); the
  // vertex before it is P(n - 1) = (5, 10), on the other side from P(1).
  const std::vector<Point> diamond{{0, 5}, {5, 0}, {10, 5}, {5, 10}, {0, 5}};
  EXPECT_TRUE(inside(diamond, 2, 5));
  EXPECT_FALSE(inside(diamond, -2, 5));
  // Open form of the same outline: P(n) = (5, 10) precedes P(0).
  const std::vector<Point> open{{0, 5}, {5, 0}, {10, 5}, {5, 10}};
  EXPECT_TRUE(inside(open, 2, 5));
}

TEST_F(PointInOutlineTest, OpenOutlineEndingOnTheRay) {
  // The last point P(n) = (7, 5), apex of a V notch, lies on the ray from
  // (6.5, 5) towards +x; its neighbours P(n - 1) and P(0) lie on the same
  // side: the closing edge adds nothing there.
  const std::vector<Point> open{{6, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {8, 10}, {7, 5}};
  EXPECT_TRUE(inside(open, 6.5, 5));
  // Neighbours on opposite sides: one crossing at P(n).
  const std::vector<Point> diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
  EXPECT_TRUE(inside(diamond, 2, 5));
}

TEST_F(PointInOutlineTest, DegenerateOutlines) {
  const std::vector<Point> one{{5, 5}};
  EXPECT_FALSE(inside(one, 5, 5));
  // Everything on the ray's line: nothing is crossed.
  const std::vector<Point> flat{{0, 5}, {4, 5}, {10, 5}, {0, 5}};
  EXPECT_FALSE(inside(flat, 2, 5));
}

// ---------------------------------------------------------------------------
// Randomized comparison with an independent winding number, on simple
// outlines and points away from their boundary.

// Twice the signed area of (a, b, p): > 0 when p lies to the left of a->b
// with y up (to the right on the page, y down).
double side(const Point& a, const Point& b, const Point& p) {
  return (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
}

// Winding number of the closed polygon P(0)..P(m-1) around p (Sunday's
// upward/downward crossing rule with orientation tests).
int windingNumber(const std::vector<Point>& P, const Point& p) {
  int wn = 0;
  std::size_t m = P.size();
  for (std::size_t i = 0; i < m; ++i) {
    const Point& a = P[i];
    const Point& b = P[(i + 1) % m];
    if (a.y <= p.y) {
      if (b.y > p.y && side(a, b, p) > 0) ++wn;
    } else {
      if (b.y <= p.y && side(a, b, p) < 0) --wn;
    }
  }
  return wn;
}

// Distance from p to the segment a-b.
double segmentDistance(const Point& a, const Point& b, const Point& p) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  double t = len2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
  double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

double boundaryDistance(const std::vector<Point>& P, const Point& p) {
  double d = 1e300;
  for (std::size_t i = 0; i < P.size(); ++i) d = std::min(d, segmentDistance(P[i], P[(i + 1) % P.size()], p));
  return d;
}

// Exact on integer coordinates.
bool segmentsCross(const Point& a, const Point& b, const Point& c, const Point& d) {
  auto sgn = [](double v) { return (v > 0) - (v < 0); };
  int d1 = sgn(side(a, b, c)), d2 = sgn(side(a, b, d)), d3 = sgn(side(c, d, a)), d4 = sgn(side(c, d, b));
  if (d1 != d2 && d3 != d4 && d1 * d2 <= 0 && d3 * d4 <= 0) return true;
  auto onSeg = [](const Point& s, const Point& e, const Point& q) {
    return std::min(s.x, e.x) <= q.x && q.x <= std::max(s.x, e.x) && std::min(s.y, e.y) <= q.y &&
           q.y <= std::max(s.y, e.y);
  };
  return (d1 == 0 && onSeg(a, b, c)) || (d2 == 0 && onSeg(a, b, d)) || (d3 == 0 && onSeg(c, d, a)) ||
         (d4 == 0 && onSeg(c, d, b));
}

// Whether the closed polygon through the distinct vertices P is simple:
// only neighbouring edges meet, at their shared vertex alone.
bool isSimple(const std::vector<Point>& P) {
  std::size_t m = P.size();
  if (m < 3) return false;
  for (std::size_t i = 0; i < m; ++i) {
    if (P[i] == P[(i + 1) % m]) return false;
    for (std::size_t j = i + 1; j < m; ++j) {
      const Point &a = P[i], &b = P[(i + 1) % m], &c = P[j], &d = P[(j + 1) % m];
      bool neighbours = j == i + 1 || (i == 0 && j == m - 1);
      if (!neighbours) {
        if (segmentsCross(a, b, c, d)) return false;
      } else {
        // Neighbours must not fold back onto each other.
        const Point& shared = j == i + 1 ? b : a;
        const Point& far1 = j == i + 1 ? a : b;
        const Point& far2 = j == i + 1 ? d : c;
        if (side(far1, shared, far2) == 0 &&
            (far2.x - shared.x) * (far1.x - shared.x) + (far2.y - shared.y) * (far1.y - shared.y) > 0)
          return false;
      }
    }
  }
  return true;
}

class Rng {
 public:
  explicit Rng(std::uint32_t seed) : gen_(seed) {}
  double uniform(double lo, double hi) { return lo + (hi - lo) * (gen_() / 4294967296.0); }
  int integer(int lo, int hi) { return lo + static_cast<int>(gen_() % static_cast<std::uint32_t>(hi - lo + 1)); }

 private:
  std::mt19937 gen_;
};

// Runs the test on the outline in its closed form (first point repeated) and
// its open form, starting at every vertex, against the winding number.
void compareOnOutline(const std::vector<Point>& ring, const std::vector<Point>& probes, int& compared) {
  for (std::size_t start = 0; start < ring.size(); ++start) {
    std::vector<Point> open(ring.begin() + start, ring.end());
    open.insert(open.end(), ring.begin(), ring.begin() + start);
    std::vector<Point> closed = open;
    closed.push_back(open.front());
    for (const auto* P : {&open, &closed}) {
      buildEdgeTable(*P);
      Box b = boxOf(*P);
      for (const Point& p : probes) {
        bool expected = windingNumber(ring, p) != 0;
        bool got = crossingTest(p.x, p.y, *P, b.Min_x, b.Min_y, b.Max_x, b.Max_y);
        ASSERT_EQ(got, expected) << "point (" << p.x << ", " << p.y << ") start " << start
                                 << (P == &open ? " open" : " closed");
        ++compared;
      }
    }
  }
}

// A probe this near a sloped edge may fall either way: the crossing test
// places its crossings by division, the oracle judges by the signs of
// cross products, and the two round differently.
constexpr double kEitherSide = 1e-6;

TEST_F(PointInOutlineTest, AgreesWithWindingNumberOnStarShapedOutlines) {
  Rng rng(20261214);
  int compared = 0;
  for (int shape = 0; shape < 150; ++shape) {
    int m = rng.integer(3, 24);
    std::vector<double> angles;
    for (int i = 0; i < m; ++i) angles.push_back(rng.uniform(0, 6.283185307179586));
    std::sort(angles.begin(), angles.end());
    Point c{rng.uniform(-500, 500), rng.uniform(-500, 500)};
    std::vector<Point> ring;
    for (double a : angles) {
      double r = rng.uniform(5, 200);
      ring.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    if (!isSimple(ring)) continue;
    std::vector<Point> probes;
    Box b = boxOf(ring);
    while (probes.size() < 40) {
      Point p{rng.uniform(b.Min_x - 20, b.Max_x + 20), rng.uniform(b.Min_y - 20, b.Max_y + 20)};
      if (boundaryDistance(ring, p) > kEitherSide) probes.push_back(p);
    }
    compareOnOutline(ring, probes, compared);
  }
  EXPECT_GT(compared, 10000);
}

// Outlines on an integer grid with integer probes: rays run through vertices
// and along edges all the time, which is where the vertex rule matters.
TEST_F(PointInOutlineTest, AgreesWithWindingNumberOnGridOutlines) {
  Rng rng(4242);
  int compared = 0, shapes = 0;
  for (int attempt = 0; attempt < 2000 && shapes < 120; ++attempt) {
    std::vector<Point> ring;
    if (attempt % 2 == 0) {
      // A skyline: columns of random heights over a flat base, with the
      // tops of equal neighbouring columns forming runs of collinear vertices.
      int w = rng.integer(2, 8);
      ring.push_back({0, 0});
      ring.push_back({double(w), 0});
      for (int i = w - 1; i >= 0; --i) {
        double h = rng.integer(1, 6);
        if (ring.back().x != i + 1 || ring.back().y != h) ring.push_back({double(i + 1), h});
        ring.push_back({double(i), h});
      }
      ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
      if (attempt % 4 == 0)
        for (Point& p : ring) std::swap(p.x, p.y);  // columns hanging from the left side
      if (attempt % 8 < 4)
        for (Point& p : ring) p.y = -p.y;  // upside down
    } else {
      // A star-shaped outline rounded to the grid.
      int m = rng.integer(3, 12);
      std::vector<double> angles;
      for (int i = 0; i < m; ++i) angles.push_back(rng.uniform(0, 6.283185307179586));
      std::sort(angles.begin(), angles.end());
      for (double a : angles) {
        double r = rng.uniform(1, 8);
        ring.push_back({std::round(r * std::cos(a)), std::round(r * std::sin(a))});
      }
      ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
      while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    }
    if (!isSimple(ring)) continue;
    ++shapes;
    Box b = boxOf(ring);
    std::vector<Point> probes;
    for (double x = b.Min_x - 2; x <= b.Max_x + 2; ++x)
      for (double y = b.Min_y - 2; y <= b.Max_y + 2; ++y)
        if (boundaryDistance(ring, {x, y}) > kCrossingTolerance) probes.push_back({x, y});
    compareOnOutline(ring, probes, compared);
  }
  EXPECT_GE(shapes, 100);
  EXPECT_GT(compared, 10000);
}

// Filing the edges by bands leaves out only edges that cannot count: on
// grid outlines, self-crossing and open ones included, and points on every
// vertex, edge and half step around them, the test gives the same answer
// and leaves the same point result with the bands as without.
TEST_F(PointInOutlineTest, FiledEdgesGiveTheSameAnswerEverywhere) {
  Rng rng(4848);
  int differing = 0, compared = 0;
  for (int shape = 0; shape < 200; ++shape) {
    std::vector<Point> P;
    const int m = rng.integer(1, 40);
    for (int i = 0; i < m; ++i) P.push_back({double(rng.integer(-6, 6)), double(rng.integer(-6, 6))});
    if (shape % 2 == 0) P.push_back(P.front());
    buildEdgeTable(P);
    const OutlineBands bands(P);
    const Box b = boxOf(P);
    for (double x = b.Min_x - 1; x <= b.Max_x + 1; x += 0.5) {
      for (double y = b.Min_y - 1; y <= b.Max_y + 1; y += 0.5) {
        Geometrie().CX1 = Geometrie().CY1 = 0.25;
        const bool plain = crossingTest(x, y, P, b.Min_x, b.Min_y, b.Max_x, b.Max_y);
        const Point left{cx(), cy()};
        Geometrie().CX1 = Geometrie().CY1 = 0.25;
        const bool filed = crossingTest(x, y, P, b.Min_x, b.Min_y, b.Max_x, b.Max_y, &bands);
        if (plain != filed || !(left == Point{cx(), cy()})) ++differing;
        ++compared;
      }
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(compared, 10000);
}

// An outline with a coordinate that is not finite is not filed, and a point
// that is not a number looks at every edge: the answers stay the plain ones.
TEST_F(PointInOutlineTest, UnfiledOutlinesAndPointsGiveThePlainAnswer) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::vector<Point>> outlines{
      {{0, 0}, {10, 0}, {inf, 10}, {0, 10}, {0, 0}}, {{0, 0}, {10, 0}, {10, nan}, {0, 10}}, kSquare};
  for (const std::vector<Point>& P : outlines) {
    buildEdgeTable(P);
    const OutlineBands bands(P);
    for (const Point& p : {Point{5, 5}, Point{nan, 5}, Point{5, nan}, Point{-inf, 5}, Point{20, 5}}) {
      const bool plain = crossingTest(p.x, p.y, P, 0, 0, 10, 10);
      EXPECT_EQ(crossingTest(p.x, p.y, P, 0, 0, 10, 10, &bands), plain) << p.x << ", " << p.y;
    }
  }
}

}  // namespace
