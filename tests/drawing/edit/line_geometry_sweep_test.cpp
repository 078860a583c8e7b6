// Seeded sweeps of every operation of the drawing engine that meets two
// lines, against the same geometry worked out in long double: the
// perpendicular and tangent construction lines, the extending of a line to
// a line or a polygon edge, polygon offsets, the trimming and clipping of
// lines and segments, the tile clipper, the hatch command and the texture
// fill. The lines are exactly upright or level, a hair off, one ulp off, or
// upright or level but for rounding as the rotate command leaves them, and
// are placed through vertices and along edges, of shapes from a thousandth
// to a million units across.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "direction_sweep.hpp"
#include "drawing/edit/construction_lines.hpp"
#include "drawing/edit/hatching.hpp"
#include "drawing/edit/line_crossings.hpp"
#include "drawing/edit/line_extending.hpp"
#include "drawing/edit/line_trimming.hpp"
#include "drawing/edit/offsets.hpp"
#include "drawing/edit/outline_clipping.hpp"
#include "drawing/edit/outline_trimming.hpp"
#include "drawing/edit/segment_clipping.hpp"
#include "drawing/edit/selection_transforms.hpp"
#include "drawing/edit/texture_fill.hpp"
#include "drawing/geometry/ellipse_solvers.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "edit_fixture.hpp"
#include "fill_command_fixture.hpp"
#include "inside_length.hpp"
#include "platform/headless/recording_graphics.hpp"

namespace {

using directionsweep::Direction;
using directionsweep::Sweep;
using Real = long double;

constexpr double kPi = std::numbers::pi;

// How far a point an operation works out may lie from the long double one,
// as a share of the size of the coordinates it comes from: rounding puts it
// some ulps of them off (divided by the sine of the angle of two lines that
// meet there); the faults these sweeps catch put it a share of the lines'
// lengths off.
constexpr double kPointShare = 1e-9;
// How much of a segment a cutter may keep or drop wrongly, as a share of
// the shape's size, as in the other sweeps; and the band about the outline
// within which a stretch lies on it and may count either way: a line within
// rounding of an edge lies along it.
constexpr double kLengthShare = 1e-6;
constexpr double kOnOutlineShare = 1e-9;
// How near an end of a line or an edge a meeting or a foot may lie and be
// taken for that end or not, as rounding has it: such cases are left out.
constexpr double kNearAnEnd = 1e-6;

struct RealPoint {
  Real x, y;
};

Real coordinateSize(std::initializer_list<Point> points) {
  Real size = 0;
  for (const Point& p : points) size += std::abs(Real{p.x}) + std::abs(Real{p.y});
  return size;
}

// The place of the foot of v along the line from a to b (0 at a, 1 at b),
// and the foot itself.
Real placeOf(const Point& a, const Point& b, const Point& v) {
  const Real dx = Real{b.x} - a.x, dy = Real{b.y} - a.y;
  return ((Real{v.x} - a.x) * dx + (Real{v.y} - a.y) * dy) / (dx * dx + dy * dy);
}
RealPoint pointAt(const Point& a, const Point& b, Real t) {
  return {a.x + t * (Real{b.x} - a.x), a.y + t * (Real{b.y} - a.y)};
}

// Where the lines through p-q and a-b meet: the point, its places along
// each line, and the sine of the angle between them.
struct RealMeeting {
  RealPoint at;
  Real t, s, sine;
};
std::optional<RealMeeting> meetingOf(const Point& p, const Point& q, const Point& a, const Point& b) {
  const Real dx = Real{q.x} - p.x, dy = Real{q.y} - p.y, ex = Real{b.x} - a.x, ey = Real{b.y} - a.y;
  const Real across = dx * ey - dy * ex;
  if (across == 0) return std::nullopt;
  const Real wx = Real{a.x} - p.x, wy = Real{a.y} - p.y;
  const Real t = (wx * ey - wy * ex) / across;
  return RealMeeting{pointAt(p, q, t), t, (wx * dy - wy * dx) / across,
                     std::abs(across) / std::sqrt((dx * dx + dy * dy) * (ex * ex + ey * ey))};
}

::testing::AssertionResult near(const char* what, const Point& actual, const RealPoint& expected, Real room) {
  const Real off = std::hypot(actual.x - expected.x, actual.y - expected.y);
  if (off <= room) return ::testing::AssertionSuccess();
  std::ostringstream t;
  t.precision(17);
  t << what << " (" << actual.x << ", " << actual.y << ") lies " << static_cast<double>(off) << " from ("
    << static_cast<double>(expected.x) << ", " << static_cast<double>(expected.y) << "), more than "
    << static_cast<double>(room);
  return ::testing::AssertionFailure() << t.str();
}

std::string pointsText(const std::vector<Point>& points) {
  std::ostringstream t;
  t.precision(17);
  for (const Point& p : points) t << " (" << p.x << ", " << p.y << ")";
  return t.str();
}
std::string segmentText(const Seg& g) { return pointsText({g.s, g.e}); }

double lengthOf(const Seg& g) { return std::hypot(g.e.x - g.s.x, g.e.y - g.s.y); }

// An L of width w and height h whose notch, of width nw and height nh, is
// cut from its top-right corner, its top-left corner at (x, y).
std::vector<Point> lShape(double x, double y, double w, double h, double nw, double nh) {
  return {{x, y}, {x + w - nw, y}, {x + w - nw, y + nh}, {x + w, y + nh}, {x + w, y + h}, {x, y + h}};
}

class LineGeometrySweepTest : public FillCommandTest<EditTest> {
 protected:
  // The segment turned a quarter turn about its middle by the rotate
  // command, as a line of a document of its own.
  Seg quarterTurned(const Seg& segment) {
    doc = &newDocument();
    addLine(segment.s.x, segment.s.y, segment.e.x, segment.e.y);
    select({1});
    DoRotate(*doc, kPi / 2, false, true);
    return {lastObject().LPoints[0], lastObject().LPoints[1]};
  }
  Seg segment(Sweep& sweep, double cx, double cy, double reach) {
    return sweep.segment(cx, cy, reach, [&](const Seg& s) { return quarterTurned(s); });
  }

  // Appends a polygon through the points, not closed.
  Objet_Dessin& addPolygon(const std::vector<Point>& points) {
    doc->Add_Polygon(points[0].x, points[0].y, 1, 7, 0, false);
    for (std::size_t i = 1; i < points.size(); ++i) doc->Add_PointToPolygon(points[i].x, points[i].y);
    return lastObject();
  }

  // Turns the objects at these indexes together by the rotate command,
  // then leaves nothing selected.
  void turnTogether(std::initializer_list<std::int64_t> indexes, double angle) {
    select(indexes);
    DoRotate(*doc, angle, false, true);
    for (const std::int64_t i : indexes) doc->Liste_Objet[static_cast<std::size_t>(i)]->Selected = false;
    doc->NbSelected = 0;
    doc->Liste_Selected.resize(1);
  }

  platform::RecordingGraphics g;
};

// Perpendiculars to a line and to a polygon edge of every direction, from
// pointers anywhere about them: the line runs from the foot on the line's
// carrier to the pointer, or, for an edge whose foot falls beyond it, from
// the nearer end, moved along with it. A line the rotate command made
// upright, its ends' x an ulp apart, put the foot tens to hundreds of units
// off through a slope of some 1e16.
TEST_F(LineGeometrySweepTest, PerpendicularsToLinesAndEdgesOfEveryDirectionStartAtTheirFoot) {
  Sweep sweep(7601);
  int checked = 0;
  for (int k = 0; k < 3000; ++k) {
    const double size = std::pow(10.0, sweep.real(-3, 6));
    const double cx = sweep.real(-1, 1) * size, cy = sweep.real(-1, 1) * size;
    const Seg ref = segment(sweep, cx, cy, size);
    const Point pointer{cx + sweep.real(-2, 2) * size, cy + sweep.real(-2, 2) * size};
    const bool edge = k % 2 == 1;
    if (!(lengthOf(ref) > 1e-3 * size)) continue;
    const Real t = placeOf(ref.s, ref.e, pointer);
    const RealPoint foot = pointAt(ref.s, ref.e, t);
    RealPoint start = foot;
    RealPoint end{pointer.x, pointer.y};
    if (edge && !(t > kNearAnEnd && t < 1 - kNearAnEnd)) {
      if (std::abs(t) <= kNearAnEnd || std::abs(t - 1) <= kNearAnEnd) continue;
      // Beyond the edge: from its nearer end, the line moved with it.
      const Point& nearer = t < 0 ? ref.s : ref.e;
      start = {nearer.x, nearer.y};
      end = {pointer.x + (nearer.x - foot.x), pointer.y + (nearer.y - foot.y)};
    }
    ++checked;

    doc = &newDocument();
    if (edge) {
      const Point middle{(ref.s.x + ref.e.x) / 2, (ref.s.y + ref.e.y) / 2};
      addPolygon({ref.s, ref.e, {middle.x - (ref.e.y - ref.s.y), middle.y + (ref.e.x - ref.s.x)}});
      doc->Ref_Perp_Poly = 1;
    } else {
      addLine(ref.s.x, ref.s.y, ref.e.x, ref.e.y);
    }
    doc->Ref_Perp = 1;
    const Objet_Dessin& line = addLine(0, 0, 1, 1);
    Ligne_Perpendiculaire(*doc, 2, pointer.x, pointer.y, g);
    const Real room = kPointShare * coordinateSize({ref.s, ref.e, pointer});
    SCOPED_TRACE((edge ? "edge" : "line") + segmentText(ref) + ", pointer" + pointsText({pointer}));
    ASSERT_TRUE(near("the start", line.LPoints[0], start, room));
    ASSERT_TRUE(near("the end", line.LPoints[1], end, room));
  }
  EXPECT_GT(checked, 2500);
  EXPECT_EQ(crashLocation(), "");
}

// Tangents to arcs whose radii lie in every direction, upright or level
// but for the rounding of their ends included: where the contact point lies
// outside the sweep, the line runs from the arc's end nearer to the pointer
// along the tangent there, as far as the pointer's foot on the radius's line
// lies from that end, which a slope through the two x of an upright radius,
// apart by rounding alone, put anywhere along it.
TEST_F(LineGeometrySweepTest, TangentsAtAnArcsEndRunAlongTheTangentThere) {
  Sweep sweep(7602);
  int checked = 0;
  for (int k = 0; k < 2000; ++k) {
    const double size = std::pow(10.0, sweep.real(-3, 6));
    const double cx = sweep.real(-1, 1) * size, cy = sweep.real(-1, 1) * size;
    const double r = sweep.real(0.2, 1) * size;
    // Radii upright or level, or a hair off, or anywhere.
    const int kind = sweep.whole(0, 2);
    const double start = kind == 0   ? 90.0 * sweep.whole(-4, 4)
                         : kind == 1 ? 90.0 * sweep.whole(-4, 4) + sweep.real(-1e-9, 1e-9)
                                     : sweep.real(-360, 360);
    const double sweepAngle = (sweep.whole(0, 1) == 0 ? 1 : -1) * sweep.real(5, 90);
    // The pointer and the solver's start on the far side of the circle.
    const double away = (start + sweepAngle / 2 + 180 + sweep.real(-60, 60)) / 180 * kPi;
    const double distance = r * sweep.real(1.2, 3);
    const Point pointer{cx + distance * std::cos(away), cy + distance * std::sin(away)};
    const double opposite = (start + sweepAngle / 2 + 180) / 180 * kPi;

    doc = &newDocument();
    doc->Add_Arc(cx, cy, r, start, sweepAngle, 1, 7, 0, false);
    doc->Ref_Perp = 1;
    Tang_Oval().a = r;
    Tang_Oval().b = r;
    Tang_Oval().xc = cx;
    Tang_Oval().yc = cy;
    Tang_Oval().TO_solx = cx + r * std::cos(opposite);
    Tang_Oval().TO_soly = cy + r * std::sin(opposite);
    const Objet_Dessin& line = addLine(0, 0, 1, 1);
    Ligne_Tangente(*doc, 2, pointer.x, pointer.y, g);
    const Point contact{Tang_Oval().TO_solx, Tang_Oval().TO_soly};
    // A contact within the sweep starts the line itself.
    if (line.LPoints[0] == contact) continue;
    const auto endAt = [&](double degrees) {
      return Point{cx + std::cos(degrees * kPi / 180) * r, cy + std::sin(degrees * kPi / 180) * r};
    };
    const Point first = endAt(start), last = endAt(start + sweepAngle);
    const double toFirst = Distance(pointer, first), toLast = Distance(pointer, last);
    if (std::abs(toFirst - toLast) <= kNearAnEnd * r) continue;
    const Point end = toFirst < toLast ? first : last;
    const RealPoint foot = pointAt(end, {cx, cy}, placeOf(end, {cx, cy}, pointer));
    ++checked;
    const Real room = kPointShare * coordinateSize({{cx, cy}, end, pointer});
    SCOPED_TRACE("arc about" + pointsText({{cx, cy}}) + " of radius " + std::to_string(r) + " from " +
                 std::to_string(start) + " over " + std::to_string(sweepAngle) + ", pointer" + pointsText({pointer}));
    ASSERT_TRUE(near("the start", line.LPoints[0], {end.x, end.y}, room));
    ASSERT_TRUE(near("the end", line.LPoints[1], {pointer.x - (foot.x - end.x), pointer.y - (foot.y - end.y)}, room));
  }
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(crashLocation(), "");
}

// A line of every direction extended or cut to meet a line or a polygon
// edge of every direction: both lines of a pair end where their carriers
// meet, the part holding the click staying, or the nearer end carried out
// to it. Lines a hair off upright, or nearly level, met through slopes and
// intercepts, with a vertical test of a millionth of a unit, were met far
// from where they cross.
TEST_F(LineGeometrySweepTest, LinesOfEveryDirectionExtendedToALineOrAnEdgeEndWhereTheyMeet) {
  Sweep sweep(7603);
  int checked = 0;
  for (int k = 0; k < 3000; ++k) {
    const double size = std::pow(10.0, sweep.real(-3, 6));
    const double cx = sweep.real(-1, 1) * size, cy = sweep.real(-1, 1) * size;
    const Seg line = segment(sweep, cx, cy, size);
    const Seg target = segment(sweep, cx, cy, size);
    const bool toEdge = k % 2 == 1;
    if (!(lengthOf(line) > 0.05 * size && lengthOf(target) > 0.05 * size)) continue;
    const std::optional<RealMeeting> m = meetingOf(line.s, line.e, target.s, target.e);
    // Lines nearly parallel meet where rounding alone puts them.
    if (!m || m->sine < 1e-3 || std::abs(m->t) > 20 || std::abs(m->s) > 20) continue;
    const auto nearAnEnd = [](Real t) { return std::abs(t) <= kNearAnEnd || std::abs(t - 1) <= kNearAnEnd; };
    if (nearAnEnd(m->t) || (!toEdge && nearAnEnd(m->s))) continue;
    ++checked;

    doc = &newDocument();
    // A click tolerance of a millionth of the size, so that a click on the
    // target's first edge picks it.
    doc->Coef_Zoom = 3 / (1e-6 * size);
    addLine(line.s.x, line.s.y, line.e.x, line.e.y);
    if (toEdge) {
      const Point middle{(target.s.x + target.e.x) / 2, (target.s.y + target.e.y) / 2};
      addPolygon({target.s, target.e, {middle.x - (target.e.y - target.s.y), middle.y + (target.e.x - target.s.x)}});
    } else {
      addLine(target.s.x, target.s.y, target.e.x, target.e.y);
    }
    // Each clicked at its first end: that part stays, or the nearer end
    // moves out.
    const Point click2 = toEdge ? Point{(target.s.x + target.e.x) / 2, (target.s.y + target.e.y) / 2} : target.s;
    ProlongAndCutLines(*doc, line.s.x, line.s.y, click2.x, click2.y, 1, 2);
    const Real room = kPointShare * coordinateSize({line.s, line.e, target.s, target.e}) / m->sine;
    const auto expected = [&](const Seg& g, Real t) {
      return t < 0 ? std::pair{m->at, RealPoint{g.e.x, g.e.y}} : std::pair{RealPoint{g.s.x, g.s.y}, m->at};
    };
    SCOPED_TRACE("line" + segmentText(line) + (toEdge ? " to the edge" : " to the line") + segmentText(target));
    const auto [s1, e1] = expected(line, m->t);
    ASSERT_TRUE(near("the line's start", doc->Liste_Objet[1]->LPoints[0], s1, room));
    ASSERT_TRUE(near("the line's end", doc->Liste_Objet[1]->LPoints[1], e1, room));
    if (!toEdge) {
      const auto [s2, e2] = expected(target, m->s);
      ASSERT_TRUE(near("the target's start", doc->Liste_Objet[2]->LPoints[0], s2, room));
      ASSERT_TRUE(near("the target's end", doc->Liste_Objet[2]->LPoints[1], e2, room));
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(crashLocation(), "");
}

// The outlines of the offset and cutting sweeps: Ls and rectangles, drawn
// with upright and level sides, leaning a hair off, or turned by the rotate
// command a quarter turn or by any angle, and stars.
struct SweepOutline {
  std::vector<Point> points;
  std::string kind;
};

class OutlineSweepTest : public LineGeometrySweepTest {
 protected:
  // The cutters of one shape, each run on a segment: the buffer holding it
  // cut for holes or to the inside, the tile clipper appending its inside
  // parts to the empty buffer, and the trim command, cutting the inside
  // away or keeping it, on the line at `index`.
  struct SegmentCutters {
    std::function<void(bool holes)> clip;
    std::function<void(const Seg& seg)> tile;
    std::function<void(std::int64_t index, bool cutInside)> trim;
  };

  // A segment laid along the edge from a to b of a shape of that size, from
  // and to anywhere before, on or past it, one time in three a hair beside
  // it (along), or through b in any direction (otherwise); `placed` tells
  // which.
  Seg alongOrThrough(Sweep& sweep, bool along, const Point& a, const Point& b, double size, std::string& placed);
  // Cutting holes and the trim command cutting the inside away keep what
  // lies outside the shape, keeping the inside (the buffer, the tile
  // clipper, the trim command) what lies inside, as the oracle measures it:
  // between least and most inside, up to room.
  void expectTheOraclesSide(const SegmentCutters& cutters, const Seg& seg, double least, double most, double room);

  // A new document holding the outline as polygon 1, made from `sweep`:
  // an L, a rectangle or a star about (cx, cy) of that size, as drawn, a
  // hair off, or turned by the rotate command.
  SweepOutline outline(Sweep& sweep, double cx, double cy, double size) {
    SweepOutline o;
    const int shape = sweep.whole(0, 2);
    const double w = sweep.real(0.5, 1) * size, h = sweep.real(0.5, 1) * size;
    if (shape == 0) {
      o.points = lShape(cx - w, cy - h, 2 * w, 2 * h, sweep.real(0.2, 0.8) * 2 * w, sweep.real(0.2, 0.8) * 2 * h);
      o.kind = "L";
    } else if (shape == 1) {
      o.points = {{cx - w, cy - h}, {cx + w, cy - h}, {cx + w, cy + h}, {cx - w, cy + h}};
      o.kind = "rectangle";
    } else {
      o.points = directionsweep::starAbout(sweep, cx, cy, size, sweep.whole(3, 8));
      o.kind = "star";
    }
    const int how = sweep.whole(0, 3);
    if (how == 1) {
      // Each vertex moved a hair, up to a millionth of the size.
      for (Point& p : o.points) {
        p.x += sweep.real(-1, 1) * std::pow(10.0, sweep.real(-15, -6)) * size;
        p.y += sweep.real(-1, 1) * std::pow(10.0, sweep.real(-15, -6)) * size;
      }
      o.kind += " a hair off";
    }
    if (sweep.whole(0, 1) == 1) o.points.push_back(o.points.front());
    doc = &newDocument();
    addPolygon(o.points);
    if (how >= 2) {
      const double angle = how == 2 ? kPi / 2 * sweep.whole(1, 3) : sweep.real(0, 2 * kPi);
      turnTogether({1}, angle);
      const Objet_Dessin& turned = *doc->Liste_Objet[1];
      o.points.assign(turned.LPoints.begin(), turned.LPoints.end());
      o.kind += " turned";
    }
    return o;
  }
};

// The offset copies of polygon p at distance s (on the left of each edge as
// the drawing is seen for a positive s): each vertex where its two moved
// edges meet, an open outline's ends moved straight off their own edge.
std::vector<RealPoint> offsetOf(const std::vector<Point>& p, Real s) {
  const std::size_t n = p.size() - 1;
  const auto moved = [&](std::size_t i, std::size_t j, const Point& v) {
    const Real dx = Real{p[j].x} - p[i].x, dy = Real{p[j].y} - p[i].y, length = std::sqrt(dx * dx + dy * dy);
    return RealPoint{v.x + s * dy / length, v.y - s * dx / length};
  };
  const auto corner = [&](std::size_t a, std::size_t b, std::size_t c) {
    const RealPoint a1 = moved(a, b, p[a]), b1 = moved(a, b, p[b]), b2 = moved(b, c, p[b]), c2 = moved(b, c, p[c]);
    const Real dx = b1.x - a1.x, dy = b1.y - a1.y, ex = c2.x - b2.x, ey = c2.y - b2.y;
    const Real t = ((b2.x - a1.x) * ey - (b2.y - a1.y) * ex) / (dx * ey - dy * ex);
    return RealPoint{a1.x + t * dx, a1.y + t * dy};
  };
  std::vector<RealPoint> out(p.size());
  const bool closed = p[0].x == p[n].x && p[0].y == p[n].y;
  if (closed) {
    out[0] = out[n] = corner(n - 1, n, 1);
  } else {
    out[0] = moved(0, 1, p[0]);
    out[n] = moved(n - 1, n, p[n]);
  }
  for (std::size_t i = 1; i < n; ++i) out[i] = corner(i - 1, i, i + 1);
  return out;
}

// Polygons whose edges lie in every direction offset on both sides: every
// vertex of a copy lies where the two moved edges meet.
TEST_F(OutlineSweepTest, PolygonOffsetsMeetTheirMovedEdgesWhereverTheyLie) {
  Sweep sweep(7604);
  int checked = 0;
  for (int k = 0; k < 1500; ++k) {
    const double size = std::pow(10.0, sweep.real(-3, 6));
    const double cx = sweep.real(-1, 1) * size, cy = sweep.real(-1, 1) * size;
    const SweepOutline o = outline(sweep, cx, cy, size);
    const double d1 = sweep.real(0.01, 0.2) * size, d2 = sweep.real(0.01, 0.2) * size;
    // Edges turning by less than a degree meet where rounding puts them.
    bool sharp = true;
    const std::size_t n = o.points.size();
    const auto turnsSharply = [&](const Point& a, const Point& b, const Point& c) {
      const std::optional<RealMeeting> m = meetingOf(a, b, b, c);
      return m && m->sine > 0.02;
    };
    for (std::size_t i = 1; i + 1 < n; ++i)
      sharp = sharp && turnsSharply(o.points[i - 1], o.points[i], o.points[i + 1]);
    const bool closed = o.points.front() == o.points.back();
    if (closed) sharp = sharp && turnsSharply(o.points[n - 2], o.points[0], o.points[1]);
    if (!sharp) continue;
    ++checked;
    DoParallelePolygon(*doc, g, 1, 1, d1, 1, d2, true);
    ASSERT_EQ(doc->Dim_Liste, 3);
    const Real room = kPointShare * (coordinateSize({{cx, cy}}) + 4 * size) / 0.02;
    SCOPED_TRACE(o.kind + pointsText(o.points) + ", at " + std::to_string(d1) + " and " + std::to_string(d2));
    // The first side inside or outside as the outline's inside test finds
    // it: the copies at d1 and -d2, or at -d1 and d2.
    for (const double sign : {1.0, -1.0}) {
      const std::vector<RealPoint> first = offsetOf(o.points, sign * d1), second = offsetOf(o.points, -sign * d2);
      bool same = true;
      for (std::size_t i = 0; i < n; ++i) {
        same = same && near("", doc->Liste_Objet[2]->LPoints[i], first[i], room) &&
               near("", doc->Liste_Objet[3]->LPoints[i], second[i], room);
      }
      if (same) break;
      ASSERT_EQ(sign, 1.0) << "the copies" << pointsText(doc->Liste_Objet[2]->LPoints)
                           << pointsText(doc->Liste_Objet[3]->LPoints) << " are no offsets of the outline";
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(crashLocation(), "");
}

// Whether a cutter kept a length between low and high, the oracle's
// readings, up to room.
::testing::AssertionResult keptWithin(const char* what, double kept, double low, double high, double room) {
  if (kept >= low - room && kept <= high + room) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " kept " << kept << ", not within " << low << " to " << high;
}

// The length of the lines from `index` on left unmarked by a trim cutter.
double keptLines(const WDessin& d, std::int64_t index) {
  double kept = 0;
  for (std::int64_t i = index; i <= d.Dim_Liste; ++i) {
    const Objet_Dessin& piece = *d.Liste_Objet[static_cast<std::size_t>(i)];
    if (!piece.Selected) kept += Distance(piece.LPoints[0], piece.LPoints[1]);
  }
  return kept;
}

Seg OutlineSweepTest::alongOrThrough(Sweep& sweep, bool along, const Point& a, const Point& b, double size,
                                     std::string& placed) {
  if (along) {
    const double t1 = sweep.real(-1, 2), t2 = sweep.real(-1, 2);
    Seg seg{{a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y)}, {a.x + t2 * (b.x - a.x), a.y + t2 * (b.y - a.y)}};
    placed = "along the edge";
    if (sweep.whole(0, 2) == 0) {
      const double off = sweep.real(-1, 1) * std::pow(10.0, sweep.real(-15, -6));
      seg.s = {seg.s.x - off * (b.y - a.y), seg.s.y + off * (b.x - a.x)};
      seg.e = {seg.e.x - off * (b.y - a.y), seg.e.y + off * (b.x - a.x)};
      placed += ", a hair beside it";
    }
    return seg;
  }
  const Direction direction = sweep.anyDirection();
  const Point u = sweep.unit(direction);
  const double t1 = -sweep.real(0.1, 2) * size, t2 = sweep.real(0.1, 2) * size;
  placed = "through the vertex";
  return Sweep::finish({{b.x + t1 * u.x, b.y + t1 * u.y}, {b.x + t2 * u.x, b.y + t2 * u.y}}, direction, u,
                       [&](const Seg& s) { return quarterTurned(s); });
}

void OutlineSweepTest::expectTheOraclesSide(const SegmentCutters& cutters, const Seg& seg, double least, double most,
                                            double room) {
  const double length = lengthOf(seg);
  for (const bool holes : {true, false}) {
    setBuffer({seg});
    cutters.clip(holes);
    const double kept = insidelength::keptLength();
    setBuffer({});
    ASSERT_TRUE(holes ? keptWithin("cutting holes", kept, length - most, length - least, room)
                      : keptWithin("keeping the inside", kept, least, most, room));
  }
  cutters.tile(seg);
  ASSERT_TRUE(keptWithin("the tile clipper", insidelength::keptLength(), least, most, room));
  setBuffer({});
  for (const bool cutInside : {true, false}) {
    const std::int64_t index = doc->Dim_Liste + 1;
    addLine(seg.s.x, seg.s.y, seg.e.x, seg.e.y);
    cutters.trim(index, cutInside);
    const double kept = keptLines(*doc, index);
    ASSERT_TRUE(cutInside
                    ? keptWithin("the trim command cutting the inside away", kept, length - most, length - least, room)
                    : keptWithin("the trim command keeping the inside", kept, least, most, room));
  }
}

// Segments laid along an edge of an outline, running past one of its ends
// or both, or a hair beside it, and segments through a vertex in every
// direction, all of them turned with the outline by the rotate command one
// time in three: cutting holes and the trim command cutting the inside away
// keep what lies outside, keeping the inside (the buffer, the tile clipper,
// the trim command) what lies inside, as the long double oracle measures
// them; a stretch along an edge lies on the outline and may count either
// way. A segment along an edge was judged by one point on it, so its part
// past the corner went with it.
TEST_F(OutlineSweepTest, SegmentsAlongEdgesAndThroughVerticesKeepTheSideTheOracleMeasures) {
  Sweep sweep(7605);
  int checked = 0;
  for (int k = 0; k < 4000; ++k) {
    const double size = std::pow(10.0, sweep.real(-3, 6));
    const double cx = sweep.real(-1, 1) * size, cy = sweep.real(-1, 1) * size;
    const SweepOutline o = outline(sweep, cx, cy, size);
    const std::size_t n = o.points.size();
    const std::size_t i = static_cast<std::size_t>(sweep.whole(0, static_cast<int>(n) - 2));
    std::string placed;
    Seg seg = alongOrThrough(sweep, k % 2 == 0, o.points[i], o.points[i + 1], size, placed);
    placed += " " + std::to_string(i + 1);
    if (!(lengthOf(seg) > 0.01 * size)) continue;
    ++checked;

    // Turned with the outline, the segment as a line object turned with it.
    std::vector<Point> points = o.points;
    doc = &newDocument();
    addPolygon(points);
    if (sweep.whole(0, 2) == 0) {
      addLine(seg.s.x, seg.s.y, seg.e.x, seg.e.y);
      turnTogether({1, 2}, sweep.whole(0, 1) == 0 ? kPi / 2 : sweep.real(0, 2 * kPi));
      points.assign(doc->Liste_Objet[1]->LPoints.begin(), doc->Liste_Objet[1]->LPoints.end());
      seg = {doc->Liste_Objet[2]->LPoints[0], doc->Liste_Objet[2]->LPoints[1]};
      doc->Delete_Objet(2);
      placed += ", turned with it";
    }
    const Objet_Dessin& shape = *doc->Liste_Objet[1];
    Construc_TabEquaDroite(shape);
    const auto [least, most] = insidelength::insideOutlineRange(seg.s, seg.e, points, kOnOutlineShare * size);
    SCOPED_TRACE(o.kind + pointsText(points) + ", segment " + placed + segmentText(seg));
    const SegmentCutters polygon{
        [&](bool holes) { CutTextureWithPolygon(*doc, shape, holes, !holes); },
        [&](const Seg& g) { AddToTextureWithPolygon(*doc, shape, g.s.x, g.s.y, g.e.x, g.e.y); },
        [&](std::int64_t index, bool cutInside) {
          CutLinesWithPolygon(*doc, index, shape, cutInside, !cutInside, false);
        }};
    ASSERT_NO_FATAL_FAILURE(
        expectTheOraclesSide(polygon, seg, least, most, kLengthShare * (std::abs(cx) + std::abs(cy) + size)));
    Geometrie().Tab_EquaDroite.redim(-1);
  }
  EXPECT_GT(checked, 3000);
  EXPECT_EQ(crashLocation(), "");
}

// Rectangles and rounded rectangles (cut as their box, whatever their
// corners) from a thousandth to a million units across, and segments laid
// along a side, from and to anywhere before, on or past it, as drawn, a hair
// beside it, leaning a hair off it, or turned by the rotate command (upright
// or level but for rounding), segments through a corner and segments from
// a point of a side, in every direction, as drawn or turned: the rectangle
// cutters keep the side the long double oracle measures, a stretch along a
// side lying on the outline and counting either way. A line along a side
// but for rounding, its end an ulp outside the box, kept the part past the
// corner when keeping the inside, as its only crossing on it was taken for
// the way out of the box; so did a segment from a side outwards, its end
// on the side an ulp outside the box.
TEST_F(OutlineSweepTest, SegmentsAlongRectangleSidesAndThroughCornersKeepTheSideTheOracleMeasures) {
  Sweep sweep(7607);
  int checked = 0;
  for (int k = 0; k < 4000; ++k) {
    const double size = std::pow(10.0, sweep.real(-3, 6));
    const double cx = sweep.real(-1, 1) * size, cy = sweep.real(-1, 1) * size;
    const double w = sweep.real(0.5, 1) * size, h = sweep.real(0.5, 1) * size;
    const std::vector<Point> box{{cx - w, cy - h}, {cx + w, cy - h}, {cx + w, cy + h}, {cx - w, cy + h}};
    const std::size_t i = static_cast<std::size_t>(sweep.whole(0, 3));
    const Point a = box[i], b = box[(i + 1) % 4];
    // Along the side, through its corner b, or from a point of it.
    const int placement = k % 3;
    const bool along = placement == 0;
    std::string placed;
    Seg seg;
    if (placement < 2) {
      seg = alongOrThrough(sweep, along, a, b, size, placed);
    } else {
      // From the corner b one time in four, either end first.
      const double t = sweep.whole(0, 3) == 0 ? 1 : sweep.real(0, 1);
      const Point m{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
      const Direction direction = sweep.anyDirection();
      const Point u = sweep.unit(direction);
      const double reach = sweep.real(0.1, 2) * size;
      seg = Sweep::finish({m, {m.x + reach * u.x, m.y + reach * u.y}}, direction, u,
                          [&](const Seg& g) { return quarterTurned(g); });
      if (sweep.whole(0, 1) == 1) std::swap(seg.s, seg.e);
      placed = "from a point of the side";
    }
    const int how = sweep.whole(0, 2);
    if (along && how == 1) {
      // The second end a hair off the side's line, across it.
      const double off = sweep.real(-1, 1) * std::pow(10.0, sweep.real(-15, -6));
      seg.e = {seg.e.x - off * (b.y - a.y), seg.e.y + off * (b.x - a.x)};
      placed += ", leaning a hair off it";
    } else if (along && how == 2) {
      seg = Sweep::finish(seg, directionsweep::turnedByTheRotateCommand, {},
                          [&](const Seg& s) { return quarterTurned(s); });
      placed += ", turned by the rotate command";
    }
    placed += " " + std::to_string(i + 1);
    if (!(lengthOf(seg) > 0.01 * size)) continue;
    ++checked;

    doc = &newDocument();
    const bool rounded = sweep.whole(0, 1) == 1;
    if (rounded)
      doc->Add_RRect(cx - w, cy - h, cx + w, cy + h, sweep.real(0, 2 * w), sweep.real(0, 2 * h), 1, 7, 0, false);
    else
      addRect(cx - w, cy - h, cx + w, cy + h);
    const Objet_Dessin& shape = *doc->Liste_Objet[1];
    const auto [least, most] = insidelength::insideOutlineRange(seg.s, seg.e, box, kOnOutlineShare * size);
    SCOPED_TRACE((rounded ? "rounded rectangle" : "rectangle") + pointsText(box) + ", segment " + placed +
                 segmentText(seg));
    const double tol = ZoomTolerance(*doc);
    const SegmentCutters rectangle{
        [&](bool holes) { CutTextureWithRect(*doc, shape, holes, !holes, tol); },
        [&](const Seg& g) { AddToTextureWithRect(*doc, shape, tol, g.s.x, g.s.y, g.e.x, g.e.y); },
        [&](std::int64_t index, bool cutInside) {
          CutLinesWithRect(*doc, index, shape, cutInside, !cutInside, false, tol);
        }};
    ASSERT_NO_FATAL_FAILURE(
        expectTheOraclesSide(rectangle, seg, least, most, kLengthShare * (std::abs(cx) + std::abs(cy) + size)));
  }
  EXPECT_GT(checked, 3000);
  EXPECT_EQ(crashLocation(), "");
}

// Ls and rectangles on a whole-number grid, as drawn or turned a quarter
// turn by the rotate command, hatched level, upright or at 45 degrees with
// a spacing of 1 or 0.5, so that hatch lines run along their edges and
// through their vertices, or filled with a texture: every stroke kept lies
// inside or on the outline, and along each hatch line as much is kept as
// lies inside, the stretches along an edge counting either way.
TEST_F(OutlineSweepTest, HatchesAndTilesAlongEdgesAndThroughVerticesStayInside) {
  // How far rounding puts a point of these shapes, some tens of units
  // across: the band within which a stroke lies on the outline, and what a
  // stroke or a hatch line may keep beyond the oracle's reading.
  constexpr double kGridRounding = 1e-7;
  Sweep sweep(7606);
  for (int k = 0; k < 600; ++k) {
    const double x = sweep.whole(-20, 20), y = sweep.whole(-20, 20);
    const int w = sweep.whole(4, 30), h = sweep.whole(4, 30);
    std::vector<Point> points = sweep.whole(0, 1) == 0
                                    ? lShape(x, y, w, h, sweep.whole(1, w - 1), sweep.whole(1, h - 1))
                                    : std::vector<Point>{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    doc = &newDocument();
    addPolygon(points);
    std::string what = "outline";
    if (sweep.whole(0, 1) == 1) {
      turnTogether({1}, kPi / 2 * sweep.whole(1, 3));
      what = "turned outline";
      points.assign(doc->Liste_Objet[1]->LPoints.begin(), doc->Liste_Objet[1]->LPoints.end());
    }
    select({1});
    const bool hatch = k % 3 != 0;
    const double angle = 45.0 * sweep.whole(-2, 2);
    const double space = sweep.whole(0, 1) == 0 ? 1 : 0.5;
    const int texture = sweep.whole(0, 9);
    if (hatch)
      DoHachure(*doc, angle / 180 * kPi, space, 0, false);
    else
      DoTextures(*doc, texture);
    SCOPED_TRACE(what + pointsText(points) +
                 (hatch ? ", hatched at " + std::to_string(angle) + " every " + std::to_string(space)
                        : ", texture " + std::to_string(texture)));
    ASSERT_EQ(doc->Dim_Liste, 2);
    // Along each hatch line, the strokes of one carrier, by its distance
    // from the origin in millionths: the length kept and a stroke on it.
    std::map<long long, std::pair<double, Seg>> lines;
    for (const Seg& stroke : segments(2)) {
      const double length = lengthOf(stroke);
      const auto [least, most] = insidelength::insideOutlineRange(stroke.s, stroke.e, points, kGridRounding);
      ASSERT_TRUE(keptWithin("a stroke", length, least, most, kGridRounding)) << segmentText(stroke);
      if (!hatch || length < kGridRounding) continue;
      Point u{(stroke.e.x - stroke.s.x) / length, (stroke.e.y - stroke.s.y) / length};
      if (u.x < 0 || (u.x == 0 && u.y < 0)) u = {-u.x, -u.y};
      auto& line = lines[std::llround((stroke.s.y * u.x - stroke.s.x * u.y) * 1e6)];
      line.first += length;
      line.second = {{stroke.s.x - 1000 * u.x, stroke.s.y - 1000 * u.y},
                     {stroke.s.x + 1000 * u.x, stroke.s.y + 1000 * u.y}};
    }
    for (const auto& [place, line] : lines) {
      const auto [least, most] = insidelength::insideOutlineRange(line.second.s, line.second.e, points, kGridRounding);
      ASSERT_TRUE(keptWithin("a hatch line", line.first, least, most, kGridRounding * 1000))
          << segmentText(line.second);
    }
  }
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
