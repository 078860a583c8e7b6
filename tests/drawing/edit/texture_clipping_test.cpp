// The parts of one tile segment kept inside a rectangle, an ellipse and an
// arc's sector.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/edit/texture_fill.hpp"
#include "drawing/model/wd_module1.hpp"
#include "edit_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kCrossingTolerance;

// A segment already in the buffer, which no clipper may touch.
const Seg kBefore{{-7, -7}, {-8, -8}};

class TextureClippingTest : public EditTest {
 protected:
  // Runs the clipper on the segment after kBefore and answers whether the
  // buffer is kBefore followed by `expected`.
  template <class Clipper>
  ::testing::AssertionResult clips(Clipper clip, const Objet_Dessin& shape, const Seg& segment,
                                   const std::vector<Seg>& expected, double tolerance) {
    setBuffer({kBefore});
    clip(*doc, shape, 1, segment.s.x, segment.s.y, segment.e.x, segment.e.y);
    std::vector<Seg> all{kBefore};
    all.insert(all.end(), expected.begin(), expected.end());
    return bufferIs(all, tolerance);
  }
};

struct BoxCase {
  const char* name;
  double box[4];
  Seg segment;
  std::vector<Seg> rect;  // what the rectangle clipper appends
  std::vector<Seg> oval;  // what the ellipse clipper appends
};

TEST_F(TextureClippingTest, RectangleAndEllipse) {
  const std::vector<BoxCase> cases = {
      {"inside", {0, 0, 100, 50}, {{10, 10}, {20, 20}}, {{{10, 10}, {20, 20}}}, {{{10, 10}, {20, 20}}}},
      {"along the left side", {0, 0, 100, 50}, {{0, 10}, {0, 40}}, {{{0, 10}, {0, 40}}}, {{{0, 25}, {0, 25}}}},
      {"leaving", {0, 0, 100, 50}, {{50, 25}, {150, 25}}, {{{50, 25}, {100, 25}}}, {{{50, 25}, {100, 25}}}},
      {"entering", {0, 0, 100, 50}, {{150, 25}, {50, 25}}, {{{100, 25}, {50, 25}}}, {{{50, 25}, {100, 25}}}},
      {"across", {0, 0, 100, 50}, {{-50, 25}, {150, 25}}, {{{0, 25}, {100, 25}}}, {{{100, 25}, {0, 25}}}},
      {"across backwards", {0, 0, 100, 50}, {{150, 25}, {-50, 25}}, {{{0, 25}, {100, 25}}}, {{{100, 25}, {0, 25}}}},
      {"vertical across", {0, 0, 100, 50}, {{50, -20}, {50, 80}}, {{{50, 0}, {50, 50}}}, {{{50, 0}, {50, 50}}}},
      {"line missing", {0, 0, 100, 50}, {{10, 60}, {90, 80}}, {}, {}},
      {"ellipse chord", {0, 0, 100, 50}, {{40, 25}, {60, 25}}, {{{40, 25}, {60, 25}}}, {{{40, 25}, {60, 25}}}},
      {"tangent along the top", {0, 0, 100, 50}, {{0, 0}, {100, 0}}, {{{0, 0}, {100, 0}}}, {}},
      {"vertical tangent", {0, 0, 100, 50}, {{0, -10}, {0, 60}}, {{{0, 0}, {0, 50}}}, {{{0, 25}, {0, 25}}}},
      {"zero length inside", {0, 0, 100, 50}, {{50, 25}, {50, 25}}, {{{50, 25}, {50, 25}}}, {{{50, 25}, {50, 25}}}},
      {"zero length outside the ellipse", {0, 0, 100, 50}, {{2, 1}, {2, 1}}, {{{2, 1}, {2, 1}}}, {}},
      {"zero length far", {0, 0, 100, 50}, {{200, 200}, {200, 200}}, {}, {}},
      {"negative coordinates",
       {-100, 0, 0, 50},
       {{-50, 25}, {-150, 25}},
       {{{-50, 25}, {-100, 25}}},
       {{{-50, 25}, {-100, 25}}}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Objet_Dessin& rect = addRect(c.box[0], c.box[1], c.box[2], c.box[3]);
    EXPECT_TRUE(clips(AddToTextureWithRect, rect, c.segment, c.rect, kCrossingTolerance)) << "rectangle";
    const Objet_Dessin& oval = addOval(c.box[0], c.box[1], c.box[2], c.box[3]);
    EXPECT_TRUE(clips(AddToTextureWithOval, oval, c.segment, c.oval, kCrossingTolerance)) << "ellipse";
  }
  EXPECT_EQ(crashLocation(), "");
}

struct ArcCase {
  const char* name;
  double start, sweep;  // degrees; centre (100, 100), radius 50
  Seg segment;
  std::vector<Seg> pieces;
};

// sqrt(50^2 - 10^2) and sqrt(50^2 - 20^2), half chords at 10 and 20 from the
// centre; 20 / tan(60 degrees), where y = 120 meets the radii at 60 and 120.
const double kChord10 = 48.98979485566356;
const double kChord20 = 45.8257569495584;
const double kRadius60 = 11.547005383792516;

TEST_F(TextureClippingTest, ArcSectorsOpenOrFilled) {
  const std::vector<ArcCase> cases = {
      {"both ends inside but no crossing (tangent)", 45, 90, {{99.999, 150}, {100.001, 150}}, {}},
      {"tangent within the sector", 45, 90, {{80, 150}, {120, 150}}, {}},
      {"both ends inside, a crossing on it", 0, 90, {{100, 115}, {120, 125}}, {{{100, 115}, {120, 125}}}},
      {"only the end inside", 0, 90, {{200, 110}, {120, 110}}, {{{120, 110}, {100 + kChord10, 110}}}},
      {"only the start inside", 0, 90, {{120, 110}, {200, 110}}, {{{120, 110}, {100 + kChord10, 110}}}},
      {"negative sweep", 90, -90, {{200, 110}, {120, 110}}, {{{120, 110}, {100 + kChord10, 110}}}},
      {"through, in list order", 0, 90, {{200, 110}, {0, 110}}, {{{100 + kChord10, 110}, {100, 110}}}},
      {"through backwards", 0, 90, {{0, 110}, {200, 110}}, {{{100 + kChord10, 110}, {100, 110}}}},
      {"missing the sector", 0, 90, {{0, 90}, {200, 90}}, {}},
      {"zero length inside", 0, 90, {{120, 110}, {120, 110}}, {{{120, 110}, {120, 110}}}},
      {"across the gap, ends inside",
       120,
       300,
       {{70, 120}, {130, 120}},
       {{{100 + kRadius60, 120}, {130, 120}}, {{70, 120}, {100 - kRadius60, 120}}}},
      {"across the gap backwards",
       120,
       300,
       {{130, 120}, {70, 120}},
       {{{100 - kRadius60, 120}, {70, 120}}, {{130, 120}, {100 + kRadius60, 120}}}},
      {"across the gap, ends outside",
       120,
       300,
       {{0, 120}, {200, 120}},
       {{{100 - kRadius60, 120}, {100 - kChord20, 120}}, {{100 + kChord20, 120}, {100 + kRadius60, 120}}}},
      // A whole turn is the disc: it has no radius to split on.
      {"whole turn, whole", 0, 360, {{120, 90}, {120, 110}}, {{{120, 90}, {120, 110}}}},
  };
  for (const ArcCase& c : cases) {
    for (bool pie : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (pie ? " (pie)" : " (open arc)"));
      doc->Add_Arc(100, 100, 50, c.start, c.sweep, 1, 7, 0, pie);
      EXPECT_TRUE(clips(AddToTextureWithArc, lastObject(), c.segment, c.pieces, kCrossingTolerance));
    }
  }
  EXPECT_EQ(crashLocation(), "");
}

// Segments ending at the centre of a quarter sector meet both radii there:
// the list holds three crossings, and the rows that would end a piece at a
// fourth keep only the piece they can make.
TEST_F(TextureClippingTest, ArcRowsNamingAMissingCrossingKeepTheOtherPiece) {
  const std::vector<ArcCase> cases = {
      {"both ends inside", 0, 90, {{110, 110}, {100, 100}}, {{{110, 110}, {100, 100}}}},
      {"start inside", 0, 90, {{110, 110}, {90, 90}}, {{{110, 110}, {100, 100}}}},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.name);
    doc->Add_Arc(100, 100, 50, c.start, c.sweep, 1, 7, 0, true);
    EXPECT_TRUE(clips(AddToTextureWithArc, lastObject(), c.segment, c.pieces, kCrossingTolerance));
    EXPECT_EQ(doc->Pts_Sol.size(), 3u) << "crossings listed";
  }
  EXPECT_EQ(crashLocation(), "");
}

// Texture 4 lays level strokes at these heights over the pie about
// (96, 9.4) of radius 53 from 188.3 degrees over 40. Their crossings with the
// circle come out a few ulps off the strokes' height, which is the whole
// height of their boxes: each stroke is still cut at the curve, from its
// inside end, and runs no further.
TEST_F(TextureClippingTest, ALevelStrokeIsCutAtTheCurveThoughItsCrossingIsRoundedOffItsHeight) {
  doc->Add_Arc(96, 9.4, 53, 188.3, 40, 1, 7, 0, true);
  const Objet_Dessin& pie = lastObject();
  for (const double y : {-14.171823661125757, -10.171823661125757}) {
    SCOPED_TRACE(y);
    const double curve = 96 - std::sqrt(53.0 * 53.0 - (y - 9.4) * (y - 9.4));
    const Seg stroke{{43.555133179344622, y}, {55.555133179344622, y}};
    EXPECT_TRUE(clips(AddToTextureWithArc, pie, stroke, {{stroke.e, {curve, y}}}, kCrossingTolerance));
  }
  EXPECT_EQ(crashLocation(), "");
}

}  // namespace
