// The hatch lines of a table of boxes, angles and spacings, bit for bit.
// Every row is hatched at each angle of the list, without and with cross,
// over its box (Hachure_Rect) and over the ellipse in it (Hachure_Oval),
// and keeps the number of segments and a digest of every coordinate's bits
// as the walk gave them when the row was recorded. A change to the walk's
// arithmetic (an operation reordered, a step folded into another) shows up
// here even when the lines stay within every tolerance of the other tests.
#include <bit>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <vector>

#include "drawing/edit/hatching.hpp"
#include "drawing/model/wd_module1.hpp"
#include "edit_fixture.hpp"

namespace {

constexpr double kPi = std::numbers::pi;

double degrees(double d) { return d / 180 * kPi; }

// Horizontal, vertical and diagonal lines, both walks on either side of
// their whole-degree limits, and angles taken back by half turns.
const std::vector<double> kAngles = {0,
                                     kPi / 2,
                                     kPi / 4,
                                     3 * kPi / 4,
                                     -kPi / 4,
                                     -kPi / 2,
                                     kPi / 6,
                                     -kPi / 3,
                                     degrees(45),
                                     degrees(0.5),
                                     degrees(-0.5),
                                     degrees(89.5),
                                     degrees(90.5),
                                     degrees(90.9),
                                     degrees(-90.9),
                                     degrees(91),
                                     degrees(179),
                                     kPi,
                                     1e-12,
                                     -1e-12,
                                     7,
                                     -4};

// FNV-1a over the bytes of each word.
class Digest {
 public:
  void add(std::uint64_t word) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (word >> (8 * i)) & 0xff;
      hash_ *= 0x100000001b3u;
    }
  }
  void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325u;
};

struct Recorded {
  std::uint64_t segments;
  std::uint64_t digest;

  friend bool operator==(const Recorded&, const Recorded&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Recorded& r) {
    return out << "{" << r.segments << ", 0x" << std::hex << r.digest << std::dec << "u}";
  }
};

struct Row {
  const char* name;
  double box[4];
  double space1;
  double space2;
  Recorded recorded;
};

// x1, y1, x2, y2 of the boxes of a 100 by 40 rectangle turned 30 and 100
// degrees.
constexpr double kTurned30[4] = {66.69872981077806, 37.67949192431122, 173.30127018922195, 122.32050807568878};
constexpr double kTurned100[4] = {-43.37856394359068, -12.713351203949006, 13.378563943590674, 92.713351203949};

const std::vector<Row> kRows = {
    {"a square", {0, 0, 10, 10}, 4, 0, {361, 0x379242490d1869fbu}},
    {"a square, two spacings", {0, 0, 10, 10}, 3, 1.5, {631, 0x419277f1948de7ddu}},
    {"a square, a second spacing wider than the first", {0, 0, 10, 10}, 2.5, 7, {361, 0x7fe11a27acd2a29du}},
    {"a square, a tiny spacing", {0, 0, 10, 10}, 0.01, 0, {141779, 0xf8fa43377f9277b4u}},
    {"a square, a spacing just under its diagonal", {0, 0, 10, 10}, 14.1, 0, {43, 0x2348ec3efea58499u}},
    {"a square, a spacing wider than the box", {0, 0, 10, 10}, 1e4, 0, {7, 0xddebe3488b772de1u}},
    {"wide, off the origin", {-37.5, 12.25, 412.8, 96.3}, 4, 0, {9788, 0x5b53221d1242cc97u}},
    {"wide, two spacings", {-37.5, 12.25, 412.8, 96.3}, 3.3, 0.45, {20840, 0x3d6636f3542a7a21u}},
    {"tall", {3, -200, 17.5, 260}, 4, 0, {8898, 0x7e822fb7af74aee8u}},
    {"tall, two spacings", {3, -200, 17.5, 260}, 1.25, 6.5, {9263, 0xb4fc6859cb7e2619u}},
    {"a rectangle turned 30 degrees",
     {kTurned30[0], kTurned30[1], kTurned30[2], kTurned30[3]},
     4,
     0,
     {3383, 0xacf5dc5103cc88fcu}},
    {"a rectangle turned 30 degrees, two spacings",
     {kTurned30[0], kTurned30[1], kTurned30[2], kTurned30[3]},
     2,
     3,
     {5424, 0xb7436794ae1598d8u}},
    {"a rectangle turned 100 degrees",
     {kTurned100[0], kTurned100[1], kTurned100[2], kTurned100[3]},
     5,
     0,
     {2305, 0xff71a0c98011c80eu}},
    {"a rectangle turned 100 degrees, equal spacings",
     {kTurned100[0], kTurned100[1], kTurned100[2], kTurned100[3]},
     0.3,
     0.3,
     {38587, 0x3bb3e7fc174cceu}},
    {"zero width", {5, 0, 5, 10}, 4, 0, {76, 0x5aaa84694c058f8du}},
    {"zero width, a tiny spacing", {5, 0, 5, 10}, 1e-3, 0, {379378, 0x427af2d0c49bfd51u}},
    {"zero height, two spacings", {0, 5, 10, 5}, 4, 1, {123, 0x2938aca7d0d90441u}},
    {"a point", {2, 2, 2, 2}, 4, 0, {7, 0x8154f4026726e865u}},
    {"far from the origin", {1000000.1, 2000000.3, 1000250.7, 2000090.9}, 4, 0, {6121, 0xc3c0a68da7cf8939u}},
    {"far from the origin, two spacings",
     {1000000.1, 2000000.3, 1000250.7, 2000090.9},
     0.75,
     2.25,
     {16390, 0x44ca98876ad23057u}},
    {"huge coordinates", {1e15, 1e15, 1e15 + 10, 1e15 + 10}, 4, 0, {361, 0x2379cb777e8c90bau}},
    {"huge coordinates, a spacing near their precision",
     {1e15, 1e15, 1e15 + 10, 1e15 + 10},
     0.2,
     0,
     {6490, 0x2894b761472c913cu}},
    {"huge coordinates, a tiny spacing", {1e15, 1e15, 1e15 + 10, 1e15 + 10}, 1e-3, 0, {0, 0x5135e870d9d4d125u}},
    {"huge coordinates, a tiny second spacing",
     {1e15, 1e15, 1e15 + 10, 1e15 + 10},
     4,
     1e-9,
     {132, 0xa92e1be8e4e7334du}},
    {"over the line cap", {0, 0, 1000, 1000}, 1e-3, 0, {0, 0x5135e870d9d4d125u}},
    {"a tiny box, a tiny spacing", {0.5, 0.25, 0.5000001, 0.2500003}, 1e-8, 0, {2895, 0xd9c643b27fdebca0u}},
    {"a huge box, huge spacings", {-1e5, -1e5, 1e5, 1e5}, 1e4, 3e3, {4291, 0x13b20c8cb6920eacu}},
};

class HatchWalkRecordTest : public EditTest {
 protected:
  // Every angle, without and with cross, over the box and its ellipse.
  Recorded hatchRow(const Row& row) {
    const auto [x1, y1, x2, y2] = row.box;
    const Objet_Dessin& oval = addOval(x1, y1, x2, y2);
    Digest digest;
    std::uint64_t segments = 0;
    const auto record = [&] {
      const WDModule1State& m = WDModule1();
      digest.add(static_cast<std::uint64_t>(m.GTabx.size()));
      digest.add(static_cast<std::uint64_t>(m.GTaby.size()));
      for (double x : m.GTabx) digest.add(x);
      for (double y : m.GTaby) digest.add(y);
      segments += m.GTabx.size() / 2;
    };
    for (double angle : kAngles) {
      for (bool cross : {false, true}) {
        setBuffer({});
        Hachure_Rect(*doc, x1, y1, x2, y2, angle, row.space1, row.space2, cross);
        record();
        setBuffer({});
        Hachure_Oval(*doc, x1, y1, x2, y2, angle, row.space1, row.space2, cross, oval);
        record();
      }
    }
    setBuffer({});
    return {segments, digest.value()};
  }
};

TEST_F(HatchWalkRecordTest, EveryCoordinateKeepsItsBits) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(hatchRow(row), row.recorded);
  }
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
