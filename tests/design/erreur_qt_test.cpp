// The error box on the Qt back end, offscreen: the longer messages break at
// word boundaries and show all their lines within the message's box; the
// frame keeps its close box and has no minimise or maximise button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "design/erreur.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "support/qt_program_test.hpp"

namespace {

class QtErrorBox : public testsupport::QtProgramTest, public ::testing::WithParamInterface<int> {};

struct Shown {
  bool wraps = false;
  int width = 0, height = 0, needed = 0, line = 0;
  Qt::WindowFlags flags;
};

// Messages 3, 8 and 10 are longer than one line of the box.
TEST_P(QtErrorBox, TheMessageWrapsWithinItsBox) {
  Shown shown;
  QTimer::singleShot(0, [&] {
    DialErreur& box = dialErreur();
    platform::WindowView* view = qt->viewOf(box);
    auto* label = static_cast<QLabel*>(view->widgetOf(box.StaticText1()));
    shown = {label->wordWrap(),
             label->width(),
             label->height(),
             label->heightForWidth(label->width()),
             label->fontMetrics().lineSpacing(),
             view->widget()->windowFlags()};
    QTest::keyClick(view->widget(), Qt::Key_Return);
  });
  Erreur(GetParam());
  EXPECT_TRUE(shown.wraps);
  EXPECT_EQ(shown.width, 218);
  EXPECT_GT(shown.needed, shown.line);    // more than one line
  EXPECT_LE(shown.needed, shown.height);  // all of them inside the box
  EXPECT_TRUE(shown.flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(shown.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

INSTANTIATE_TEST_SUITE_P(LongMessages, QtErrorBox, ::testing::Values(3, 8, 10));

}  // namespace
