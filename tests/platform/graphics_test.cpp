// The recording graphics context and the pictures of the headless back end.
#include <gtest/gtest.h>

#include "platform/headless/recording_graphics.hpp"
#include "support/headless_test.hpp"

using namespace platform;

namespace {

// Derives from HeadlessTest, which supplies the hb member used by the folder test below.
class RecordingPictureTest : public HeadlessTest {};

TEST_F(RecordingPictureTest, NewPictureRecordsItsDrawingAndEncodesAPng) {
  // Under this fixture newPicture gives a RecordingPicture, which the static_cast further down
  // relies on.
  std::unique_ptr<Picture> pic = newPicture(12, 12, 8);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width(), 12);
  EXPECT_EQ(pic->height(), 12);
  EXPECT_EQ(pic->depth(), 8);
  Graphics& g = pic->graphics();
  g.setForeColor({255, 255, 255});
  g.drawRect(0, 0, 12, 12);
  g.setForeColor({0, 0, 0});
  g.setPenSize(0.5, 2);
  EXPECT_EQ(g.penWidth(), 0.5);
  EXPECT_EQ(g.penHeight(), 2);
  g.fillRect(1, 1, 10, 10);
  auto& rec = static_cast<RecordingPicture&>(*pic).recording();
  // Each drawing call records one line: the operation, its arguments, and the color and pen
  // current at that moment. The rect line therefore keeps white and the default pen 1,1, though
  // both changed before fillRect.
  EXPECT_EQ(rec.transcript(),
            "rect 0 0 12 12 color 255,255,255 pen 1,1\n"
            "fillRect 1 1 10 10 color 0,0,0 pen 0.5,2\n");
  std::string png = pic->encodePNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // The transcript is carried inside the PNG, so the recorded text can be found among its bytes.
  EXPECT_NE(png.find("fillRect 1 1 10 10"), std::string::npos);
  EXPECT_EQ(png, pic->encodePNG());  // deterministic
}

TEST_F(RecordingPictureTest, DrawingAPictureRecordsItsRectangleAndContent) {
  RecordingPicture swatch(4, 4, 32);
  swatch.graphics().fillOval(0, 0, 4, 4);
  RecordingGraphics g;
  // The one "picture" operation records the destination rectangle, then the source's width and
  // height (4, 4), and takes the source's transcript as its text.
  g.drawPicture(swatch, 10, 20, 8, 8);
  auto ops = g.opsOf("picture");
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].args, (std::vector<double>{10, 20, 8, 8, 4, 4}));
  EXPECT_EQ(ops[0].text, "fillOval 0 0 4 4 color 0,0,0 pen 1,1\n");
}

TEST_F(RecordingPictureTest, SystemFolderIsAvailableAndCanBeRemoved) {
  EXPECT_FALSE(hb->folder(Folder::System).empty());
  // Setting the folder to an empty value removes it, so later lookups return empty.
  hb->setFolder(Folder::System, {});
  EXPECT_TRUE(hb->folder(Folder::System).empty());
}

}  // namespace
