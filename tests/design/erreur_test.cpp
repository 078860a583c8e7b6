/*
 * Tests the numbered error box on the headless back end. Each catalogue number from 1 to 10 shows
 * its text in a modal DialErreur titled "Erreur", beeps once and closes on Return. Numbers outside
 * the catalogue show nothing. Each call builds a new box, and a failure while showing leaves none
 * live. The hb back end runs scripts registered with expectModal or alwaysModal while a box is
 * modal.
 */
#include "design/erreur.hpp"

#include <gtest/gtest.h>

#include "platform/headless/recording_graphics.hpp"
#include "support/program_test.hpp"

namespace {

class ErreurTest : public testsupport::ProgramTest {};

struct MessageCase {
  int n;
  const char* text;
};

// Names a parameter in gtest output as "message n" instead of printing its bytes.
std::ostream& operator<<(std::ostream& os, const MessageCase& c) { return os << "message " << c.n; }

class ErreurMessages : public ErreurTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ErreurMessages, ShowsTheCatalogueTextAndBeepsOnce) {
  const MessageCase& c = GetParam();
  std::string shown;
  bool listVisible = true;
  // The script runs while the box is modal: it records the text, checks that one beep has already
  // sounded, then answers with Return.
  hb->expectModal("DialErreur", [&](platform::Window& w) {
    auto& box = static_cast<DialErreur&>(w);
    shown = box.StaticText1().text();
    // The catalogue list counts as hidden when its top lies at or below the box's height.
    listVisible = box.ListBox1().top() < box.height();
    EXPECT_EQ(box.title(), "Erreur");
    EXPECT_EQ(hb->beeps, 1);
    EXPECT_TRUE(w.keyDown("Return"));  // Return presses "D'accord"
  });
  Erreur(c.n);
  EXPECT_EQ(shown, c.text);
  EXPECT_FALSE(listVisible);
  EXPECT_EQ(hb->beeps, 1);
  EXPECT_EQ(hb->modalCount("DialErreur"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ErreurMessages,
    ::testing::Values(
        MessageCase{1, "Il faut des charges \u2026!"}, MessageCase{2, "Il faut une contrainte de sol \u2026!"},
        MessageCase{3, "Les dimensions du poteau sont incompl\u00e8tes \u2026!"},
        MessageCase{4, "Aciers // \u00e0 a insuffisants \u2026!"},
        MessageCase{5, "Aciers // \u00e0 b insuffisants \u2026!"},
        MessageCase{6, "Dimensions semelle trop faibles \u2026!"},
        MessageCase{7, "Il faut une r\u00e9sistance d'acier \u2026!"},
        MessageCase{8,
                    "Aucun acier n'a pu \u00eatre choisi : Modifier les aciers disponibles ou l'espacement minimum "
                    "\u2026!"},
        MessageCase{9, "Fe \u2260 215, 235, 400 ou 500 \u2026!"},
        MessageCase{10, "Impossible de calculer cette fondation ! V\u00e9rifier les donn\u00e9es..."}));

TEST_F(ErreurTest, EachMessageHasItsOwnNewBox) {
  int confirmed = 0;
  // alwaysModal answers every showing, so three calls give three confirmations and three beeps.
  hb->alwaysModal("DialErreur", [&](platform::Window& w) {
    static_cast<DialErreur&>(w).PushButton1().push();
    ++confirmed;
  });
  Erreur(1);
  Erreur(6);
  Erreur(10);
  EXPECT_EQ(confirmed, 3);
  EXPECT_EQ(hb->beeps, 3);
  // No box is live between messages: the accessor makes a new one (and beeps).
  DialErreur& fresh = dialErreur();
  EXPECT_EQ(fresh.StaticText1().text(), "");
  EXPECT_EQ(hb->beeps, 4);
}

TEST_F(ErreurTest, NumbersOutsideTheCatalogueShowNothing) {
  // 0 and -1 lie below the catalogue, 11 is just past message 10, and 1000 is far beyond it.
  for (int n : {0, -1, 11, 1000}) Erreur(n);
  EXPECT_EQ(hb->modalCount("DialErreur"), 0);
  EXPECT_EQ(hb->beeps, 0);
}

TEST_F(ErreurTest, CatalogueRowsAreTheMessages) {
  DialErreur& box = dialErreur();
  // Eleven rows, with row 0 holding the heading.
  ASSERT_EQ(box.ListBox1().listCount(), 11);
  EXPECT_EQ(box.ListBox1().cell(0, 0), "Liste d'erreurs");
  EXPECT_FALSE(box.ListBox1().enabled());
  EXPECT_TRUE(box.PushButton1().isDefault());
  EXPECT_FALSE(box.PushButton1().isCancel());
}

TEST_F(ErreurTest, AFailureInsideTheBoxLeavesNoLiveBox) {
  // No script registered: the headless back end refuses the modal display.
  EXPECT_THROW(Erreur(2), std::logic_error);
  // The new box has empty text, so the box that failed was not kept.
  DialErreur& fresh = dialErreur();
  EXPECT_EQ(fresh.StaticText1().text(), "");
}

TEST_F(ErreurTest, StopIconIsDrawnInTheCanvas) {
  // A 38 × 49 recording surface, whose first recorded operation must be a filled polygon.
  platform::RecordingGraphics g(38, 49);
  dialErreur().Canvas1().paint(g);
  ASSERT_FALSE(g.ops.empty());
  EXPECT_EQ(g.ops.front().op, "fillPolygon");
}

}  // namespace
