#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "drawing/geometry/detail.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/geometry/line_meetings.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"

namespace geometrie_detail {
namespace {

const Point& at(std::span<const Point> P, std::int64_t i) { return Element(P, i); }

// Sector bounds: pi/4, 3*pi/4, 5*pi/4, 7*pi/4.
constexpr double kPi_4 = 0.7853981633974483;
constexpr double k3Pi_4 = 2.356194490192345;
constexpr double k5Pi_4 = 3.9269908169872414;
constexpr double k7Pi_4 = 5.497787143782138;

// One ray cast from the point (x, y) along an axis: sector 0 towards +x,
// 1 towards +y (down the page), 2 towards -x, 3 towards -y (up the page).
struct Ray {
  int sector;
  double x, y;

  bool horizontal() const { return sector == 0 || sector == 2; }
  // The coordinate across which an edge must reach the ray's line.
  double u(const Point& v) const { return horizontal() ? v.y : v.x; }
  double u() const { return horizontal() ? y : x; }
  // Whether a position lies strictly beyond the point along the ray.
  bool beyond(double px, double py) const {
    switch (sector) {
      case 0:
        return px > x;
      case 1:
        return py > y;
      case 2:
        return px < x;
      default:
        return py < y;
    }
  }
  // The ray's line, from the point its way, so that a crossing beyond the
  // point lies at a place along it above 0. Every crossing of the engine is
  // worked out so, parametrically, never through an edge's slope, which for
  // an edge level or upright but for rounding is mostly rounding and would
  // put the crossing anywhere along it. The second point lies as far off as
  // the point's own size, so that it stays apart from the point however
  // large its coordinates.
  Point direction() const {
    static constexpr Point kDirections[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return kDirections[sector];
  }
  LineCarrier line() const {
    const double reach = std::max(1.0, std::abs(x) + std::abs(y));
    return LineCarrier({x, y}, {x + reach * direction().x, y + reach * direction().y});
  }
  // Which side of the ray's line v lies on: the sign of the carrier's cross
  // product, taken exactly (no rounding counts as on the line), so that the
  // edges met are those the comparisons with u below take as straddling it.
  double side(const Point& v) const { return direction().x * (v.y - y) - direction().y * (v.x - x); }
};

int sectorOf(double a) {
  if (kPi_4 < a && a <= k3Pi_4) return 1;
  if (k3Pi_4 < a && a <= k5Pi_4) return 2;
  if (k5Pi_4 < a && a <= k7Pi_4) return 3;
  return 0;
}

}  // namespace

void buildEdgeTable(std::span<const Point> P) {
  std::int64_t n = static_cast<std::int64_t>(P.size()) - 1;
  TabEquaDroite& tab = Geometrie().Tab_EquaDroite;
  tab.redim(n);
  for (std::int64_t i = 1; i <= n; ++i) {
    const Point& p0 = at(P, i - 1);
    const Point& p1 = at(P, i);
    EquationDroite e;
    if (p0.x != p1.x) {
      e.ad = (p1.y - p0.y) / (p1.x - p0.x);
      // The intercept is taken through the edge's first point.
      e.bd = p0.y - p0.x * e.ad;
      e.dd = true;
    } else {
      e.ad = p0.x;
      e.bd = 0;
      e.dd = false;
    }
    tab.set(i, e);
  }
}

bool crossingTest(double x, double y, std::span<const Point> P, double Min_x, double Min_y, double Max_x, double Max_y,
                  const OutlineBands* bands) {
  GeometrieState& g = Geometrie();
  const std::int64_t n = static_cast<std::int64_t>(P.size()) - 1;
  const double cx = (Min_x + Max_x) / 2;
  const double cy = (Min_y + Max_y) / 2;
  // The ray points away from the centre of the box, along the nearest axis.
  const Ray ray{sectorOf(Angle2Pt(cx, cy, x, y)), x, y};
  const double u = ray.u();

  // Closed when the last point repeats the first: no closing edge then, and
  // the first vertex is preceded by P(n - 1). An empty list has no P(0):
  // that is the runtime error of the test.
  const bool closed = at(P, 0).x == at(P, n).x && at(P, 0).y == at(P, n).y;
  const std::int64_t vertexCount = closed ? n : n + 1;

  // The vertex rule: when the ray's line passes through the start vertex of a
  // crossing edge, the outline crosses the line there only if the last
  // vertex before it that lies off the line and the edge's end lie on
  // opposite sides. Looking back past vertices on the line makes a run of
  // edges along the ray's line count as one vertex.
  auto crossesAtVertex = [&](std::int64_t start, const Point& B) {
    std::int64_t k = start;
    for (std::int64_t steps = 1; steps < vertexCount; ++steps) {
      k = k == 0 ? vertexCount - 1 : k - 1;
      const Point& pk = at(P, k);
      if (ray.u(pk) != u) {
        bool sameSide = (ray.u(pk) >= u && ray.u(B) > u) || (ray.u(pk) <= u && ray.u(B) < u);
        return !sameSide;
      }
    }
    return false;  // the whole outline lies on the ray's line
  };

  // Straddle and reach: whether edge A->B can cross the ray beyond the point.
  // An edge whose end alone lies on the line is left to the next edge, whose
  // start vertex it is; an edge lying on the line itself adds nothing, its
  // run being judged where the outline leaves the line.
  auto candidate = [&](const Point& A, const Point& B) {
    double au = ray.u(A), bu = ray.u(B);
    if ((au < u && bu <= u) || (au > u && bu >= u)) return false;
    if (au == u && bu == u) return false;
    return ray.beyond(A.x, A.y) || ray.beyond(B.x, B.y);
  };

  // Where a candidate edge meets the ray's line, left in CX1, CY1 as the
  // last crossing worked out: beyond the point or not.
  const LineCarrier line = ray.line();
  auto crossesBeyond = [&](const Point& A, const Point& B) {
    const std::optional<EdgeCrossing> c = CrossEdge(line, A, B, ray.side(A), ray.side(B));
    if (!c) return false;
    g.CX1 = c->at.x;
    g.CY1 = c->at.y;
    return c->along > 0;
  };

  std::int64_t count = 0;
  auto edge = [&](std::int64_t j) {
    const Point& A = at(P, j - 1);
    const Point& B = at(P, j);
    if (!candidate(A, B)) return;
    // The table must hold the outline: an entry missing is the test's
    // runtime error.
    static_cast<void>(g.Tab_EquaDroite[j]);
    if (!crossesBeyond(A, B)) return;
    if (ray.u(A) != u || crossesAtVertex(j - 1, B)) ++count;
  };
  // The edges the bands leave out are no candidates: they add nothing.
  const auto filed = bands ? bands->edgesAt(ray.horizontal(), u) : std::nullopt;
  if (filed) {
    for (const std::int32_t j : *filed) edge(j);
  } else {
    for (std::int64_t j = 1; j <= n; ++j) edge(j);
  }

  if (!closed) {
    // The closing edge from P(n) back to P(0), its line formed on the spot.
    const Point& A = at(P, n);
    const Point& B = at(P, 0);
    if (candidate(A, B) && crossesBeyond(A, B) && (ray.u(A) != u || crossesAtVertex(n, B))) ++count;
  }
  return count % 2 == 1;
}

}  // namespace geometrie_detail

namespace {

// Bands per axis: about one per edge, few enough to stay small for long
// outlines; an outline whose edges span so many bands that filing them
// would cost more than it saves is left unfiled.
constexpr std::int64_t kMaxBands = 4096;
constexpr std::int64_t kFilingsPerEdge = 16;

double across(const Point& p, bool acrossY) { return acrossY ? p.y : p.x; }

}  // namespace

// Non-decreasing in u, so an edge spanning u is filed in u's band.
std::int64_t OutlineBands::Axis::band(double u) const {
  const double k = (u - low) * scale;
  if (!(k < static_cast<double>(bands))) return bands - 1;
  if (!(k > 0)) return 0;
  return static_cast<std::int64_t>(k);
}

bool OutlineBands::Axis::build(std::span<const Point> outline, bool acrossY) {
  const auto n = static_cast<std::int64_t>(outline.size()) - 1;
  low = high = across(outline[0], acrossY);
  for (const Point& p : outline) {
    low = std::min(low, across(p, acrossY));
    high = std::max(high, across(p, acrossY));
  }
  bands = std::clamp<std::int64_t>(n, 1, kMaxBands);
  scale = std::isfinite(high - low) && high > low ? static_cast<double>(bands) / (high - low) : 0;
  if (scale == 0) bands = 1;
  std::vector<std::int64_t> count(static_cast<std::size_t>(bands) + 1, 0);
  std::int64_t filings = 0;
  auto span = [&](std::int64_t j) {
    const double a = across(outline[static_cast<std::size_t>(j - 1)], acrossY);
    const double b = across(outline[static_cast<std::size_t>(j)], acrossY);
    return std::pair{band(std::min(a, b)), band(std::max(a, b))};
  };
  for (std::int64_t j = 1; j <= n; ++j) {
    const auto [b0, b1] = span(j);
    filings += b1 - b0 + 1;
    if (filings > kFilingsPerEdge * n + kMaxBands) return false;
    for (std::int64_t b = b0; b <= b1; ++b) ++count[static_cast<std::size_t>(b) + 1];
  }
  first.assign(static_cast<std::size_t>(bands) + 1, 0);
  for (std::int64_t b = 0; b < bands; ++b)
    first[static_cast<std::size_t>(b) + 1] =
        first[static_cast<std::size_t>(b)] + static_cast<std::int32_t>(count[static_cast<std::size_t>(b) + 1]);
  edges.assign(static_cast<std::size_t>(filings), 0);
  std::vector<std::int32_t> next(first.begin(), first.end() - 1);
  for (std::int64_t j = 1; j <= n; ++j) {
    const auto [b0, b1] = span(j);
    for (std::int64_t b = b0; b <= b1; ++b)
      edges[static_cast<std::size_t>(next[static_cast<std::size_t>(b)]++)] = static_cast<std::int32_t>(j);
  }
  return true;
}

OutlineBands::OutlineBands(std::span<const Point> outline) {
  const auto n = static_cast<std::int64_t>(outline.size()) - 1;
  if (n < 1 || n > std::numeric_limits<std::int32_t>::max() / kFilingsPerEdge - kMaxBands) return;
  for (const Point& p : outline)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  filed_ = acrossY_.build(outline, true) && acrossX_.build(outline, false);
}

std::optional<std::span<const std::int32_t>> OutlineBands::edgesAt(bool acrossY, double u) const {
  if (!filed_ || std::isnan(u)) return std::nullopt;
  const Axis& a = acrossY ? acrossY_ : acrossX_;
  // Beyond the outline no edge reaches the line.
  if (u < a.low || u > a.high) return std::span<const std::int32_t>{};
  const auto b = static_cast<std::size_t>(a.band(u));
  return std::span<const std::int32_t>(a.edges).subspan(static_cast<std::size_t>(a.first[b]),
                                                        static_cast<std::size_t>(a.first[b + 1] - a.first[b]));
}
