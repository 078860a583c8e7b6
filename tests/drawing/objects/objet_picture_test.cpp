/*
 * Checks the picture object using FixedPicture, a 100 × 50 platform::Picture whose encodePNG
 * returns a set string and counts its calls. Drawing stretches the picture into the zoomed box
 * without rounding. Snaps go to the corners and hits to the widened box, while style setters and
 * rotation leave the object unchanged. The record carries the PNG as base64 between
 * "String_Picture" and "The_End", and PictureTextCache lets repeated records of one picture share
 * a single encoding.
 */
#include "drawing/objects/objet_picture.hpp"

#include <memory>

#include "objets_test_support.hpp"

namespace {

using platform::GPoint;

// A picture of a given size whose PNG is a fixed byte string.
class FixedPicture : public platform::Picture {
 public:
  FixedPicture(int w, int h, std::string png) : w_(w), h_(h), png_(std::move(png)) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  int depth() const override { return 32; }
  platform::Graphics& graphics() override { return g_; }
  std::string encodePNG() override {
    ++encodings;
    return png_;
  }
  int encodings = 0;

 private:
  int w_, h_;
  std::string png_;
  platform::RecordingGraphics g_;
};

// Every picture from this helper gets its own FixedPicture, while copies of an Objet_Picture share
// theirs.
Objet_Picture picture(double x1, double y1, double x2, double y2, std::string png = "PNG") {
  Objet_Picture p;
  p.MPict = std::make_shared<FixedPicture>(100, 50, std::move(png));
  p.LPoints = {{x1, y1}, {x2, y2}};
  p.Ech_Obj = 1;
  p.Min_Max();
  return p;
}

using PictureTest = ShapesTest;

// Offsets are added before the zoom and nothing is rounded: ((5.5 + 10) × 2, (7.25 + 20) × 2) =
// (31, 54.5), and the size is (9, 5.5). The last two arguments are the source's 100 × 50.
TEST_F(PictureTest, PictureIsStretchedIntoTheUnroundedBox) {
  const struct {
    Point p0, p1;
    std::int64_t xoff, yoff;
    double zoom;
    std::vector<double> want;
  } cases[] = {
      {{10, 20}, {110, 70}, 0, 0, 2, {20, 40, 200, 100, 100, 50}},
      {{5.5, 7.25}, {10, 10}, 10, 20, 2, {31, 54.5, 9, 5.5, 100, 50}},
      {{10, 20}, {10, 70}, 0, 0, 1, {10, 20, 0, 50, 100, 50}},  // zero width
  };
  for (const auto& c : cases) {
    platform::RecordingGraphics g;
    picture(c.p0.x, c.p0.y, c.p1.x, c.p1.y).Dessine(g, c.xoff, c.yoff, c.zoom);
    ASSERT_EQ(g.ops.size(), 1u);
    EXPECT_EQ(g.ops[0].op, "picture");
    EXPECT_EQ(g.ops[0].args, c.want);
  }
}

// The squared distance must not exceed tol. With Modif, x_modif 1 and y_modif 0 name the corner
// (10, 0), which is then skipped. Clic_On accepts the box widened by tol, edges included.
TEST_F(PictureTest, CornerSnapAndBoxHitTest) {
  Objet_Picture p = picture(0, 0, 10, 10);
  probe(9, 1);
  EXPECT_FALSE(p.Extremite_Near(1.9));
  EXPECT_EQ(probed(), (GPoint{9, 1}));
  EXPECT_TRUE(p.Extremite_Near(2));  // squared distances 82, 82, 162, 2
  EXPECT_EQ(probed(), (GPoint{10, 0}));
  p.Modif = true;
  p.x_modif = 1;
  p.y_modif = 0;
  probe(9, 1);
  EXPECT_FALSE(p.Extremite_Near(2));

  EXPECT_TRUE(p.Clic_On(5, 5, 0));
  EXPECT_TRUE(p.Clic_On(10, 10, 0));
  EXPECT_TRUE(p.Clic_On(10.5, 5, 0.5));
  EXPECT_FALSE(p.Clic_On(10.5, 5, 0.4));
}

// Dashing and line colour do not apply to a picture, and Rotate leaves its corners alone.
TEST_F(PictureTest, StyleSettersAndRotationChangeNothing) {
  Objet_Picture p = picture(0, 0, 10, 10);
  p.AISPointille(true, 1, 1, 1, 1);
  p.ACLine(3);
  p.Rotate(0, 0, 1);
  EXPECT_FALSE(p.RIsPointille());
  EXPECT_EQ(p.RSPointille(), nullptr);
  EXPECT_EQ(p.LPoints, (std::vector<Point>{{0, 0}, {10, 10}}));
  // A copy shares the picture.
  Objet_Picture copy = p;
  EXPECT_EQ(copy.MPict, p.MPict);
}

// Base64 turns every 3 bytes into 4 characters, broken every 76: 100 bytes give 136 (76 + 60), 114
// give 152 and 1 gives 4. The record is a 9-line head, k text lines and a 5-line tail ending with
// the layer.
TEST_F(PictureTest, RecordCarriesThePngInBase64LinesOfSeventySix) {
  const struct {
    std::size_t bytes;
    std::vector<std::size_t> lineLengths;
  } cases[] = {{100, {76, 60}}, {114, {76, 76}}, {1, {4}}};
  for (const auto& c : cases) {
    Objet_Picture p = picture(10, 20, 110.5, 70, std::string(c.bytes, '\x89'));
    p.Num_Layer = 4;
    platform::TextOutputStream out;
    p.Fichier_Texte2(out);
    const auto lines = recordLines(out);
    const std::size_t k = c.lineLengths.size();
    ASSERT_EQ(lines.size(), 15 + k - 1) << c.bytes;
    const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{"6", "1", "1", "1", "10", "20", "110.5", "70", "String_Picture"}));
    std::string text;
    for (std::size_t i = 0; i < k; ++i) {
      EXPECT_EQ(lines[9 + i].size(), c.lineLengths[i]);
      text += lines[9 + i];
    }
    EXPECT_EQ(platform::base64Decode(text), std::string(c.bytes, '\x89'));
    const std::vector<std::string> tail(lines.begin() + 9 + static_cast<std::ptrdiff_t>(k), lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"The_End", "0", "0", "0", "4"}));
  }
}

// The group flag after The_End's first "0" becomes "1", followed by the first group number.
TEST_F(PictureTest, GroupedRecordEndsWithTheGroup) {
  Objet_Picture p = picture(0, 0, 1, 1);
  p.IsGrouped = true;
  p.Num_Group = {3};
  platform::TextOutputStream out;
  p.Fichier_Texte2(out);
  const auto lines = recordLines(out);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
            (std::vector<std::string>{"The_End", "0", "1", "3", "0", "0"}));
}

// With empty PNG text the record ends at "String_Picture" and a RuntimeException goes to the crash
// handler.
TEST_F(PictureTest, PictureWithoutPngDataStopsTheRecordAfterItsHead) {
  Objet_Picture p = picture(0, 0, 1, 1, "");
  platform::TextOutputStream out;
  p.Fichier_Texte2(out);
  EXPECT_EQ(recordLines(out).size(), 9u);
  expectCrash("RuntimeException", "Objet_Picture:Fichier_Texte2");
}

// Copies b and c share a's MPict, so under the cache their three records cost one encoding even
// though c has other corners. Without a cache a, b and c each encode again, giving 2 + 3 = 5.
TEST_F(PictureTest, APictureIsEncodedOnceWhileACacheLives) {
  Objet_Picture a = picture(0, 0, 1, 1, std::string(200, 'a'));
  Objet_Picture other = picture(0, 0, 1, 1, std::string(90, 'b'));
  auto& shared = static_cast<FixedPicture&>(*a.MPict);
  const auto& second = static_cast<FixedPicture&>(*other.MPict);
  platform::TextOutputStream alone;
  a.Fichier_Texte2(alone);
  EXPECT_EQ(shared.encodings, 1);

  // Three records of one picture and one of another, written while a cache
  // lives: each picture encoded once, every record as written without it.
  Objet_Picture b = a, c = a;
  c.LPoints = {{5, 5}, {6, 8}};
  c.Min_Max();
  platform::TextOutputStream cached;
  {
    const PictureTextCache cache;
    for (Objet_Picture* p : {&a, &other, &b, &c}) p->Fichier_Texte2(cached);
  }
  EXPECT_EQ(shared.encodings, 2);
  EXPECT_EQ(second.encodings, 1);
  platform::TextOutputStream plain;
  for (Objet_Picture* p : {&a, &other, &b, &c}) p->Fichier_Texte2(plain);
  EXPECT_EQ(cached.text(), plain.text());
  EXPECT_EQ(shared.encodings, 5);  // without a cache every record encodes

  // A stream with another line end gets the text with its own line ends.
  {
    const PictureTextCache cache;
    platform::TextOutputStream lf, crlf("\r\n");
    a.Fichier_Texte2(lf);
    a.Fichier_Texte2(crlf);
    EXPECT_NE(crlf.text().find("\r\n", 30), std::string::npos);
    EXPECT_EQ(lf.text(), alone.text());
  }
}

}  // namespace
