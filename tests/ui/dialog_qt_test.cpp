// The dialogs on the Qt back end, offscreen: Escape reaches "Annuler" only
// where there is one, the close control never dismisses a dialog, the first
// field comes up selected, multi-line labels break their lines and show all
// of them, and the frames carry no minimise or maximise button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <vector>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "support/qt_program_test.hpp"
#include "ui/dialog_adispo.hpp"
#include "ui/dialog_attentes.hpp"
#include "ui/dialog_espact.hpp"
#include "ui/dialog_fc28.hpp"
#include "ui/dialog_mh.hpp"
#include "ui/dialog_prix.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

using namespace platform;

namespace {

class QtDialogs : public testsupport::QtProgramTest {
 protected:
  void SetUp() override {
    testsupport::QtProgramTest::SetUp();
    Module1().PrixB = 600;
    Module1().PrixA = 10;
    Module1().Stmi = 10;
    Module1().Espact_utilisateur = 15;
  }
  QWidget* widget(Window& w, const Control& c) { return qt->viewOf(w)->widgetOf(c); }
  QWidget* top(Window& w) { return qt->viewOf(w)->widget(); }
  // Should a step fail to end the modal showing, this ends it so the run
  // goes on and the failure is reported. The timer dies with the test.
  std::unique_ptr<QTimer> guard(Window& w) {
    auto t = std::make_unique<QTimer>();
    t->setSingleShot(true);
    QObject::connect(t.get(), &QTimer::timeout, [&w] {
      if (w.isVisible()) {
        ADD_FAILURE() << w.className() << " was still shown";
        w.hide();
      }
    });
    t->start(3000);
    return t;
  }
};

TEST_F(QtDialogs, EscapePressesAnnulerAndTheFirstFieldComesUpSelected) {
  DialogPrix& d = dialogPrix();
  std::string selected, typed;
  QTimer::singleShot(0, [&] {
    selected = static_cast<QLineEdit*>(widget(d, d.EditField1()))->selectedText().toStdString();
    // Typing replaces the selected text.
    QTest::keyClicks(widget(d, d.EditField1()), "999");
    typed = d.EditField1().text();
    QTest::keyClick(top(d), Qt::Key_Escape);
  });
  auto guarded = guard(d);
  d.showModal();
  d.close();
  EXPECT_EQ(selected, "600");
  EXPECT_EQ(typed, "999");
  EXPECT_EQ(Module1().PrixB, 600);
}

TEST_F(QtDialogs, MultiLineLabelsBreakTheirLines) {
  DialogEspact& d = dialogEspact();
  std::string shown;
  QTimer::singleShot(0, [&] {
    shown = static_cast<QLabel*>(widget(d, d.StaticText1()))->text().toStdString();
    QTest::keyClick(top(d), Qt::Key_Return);
  });
  auto guarded = guard(d);
  d.showModal();
  d.close();
  EXPECT_EQ(shown, "Espacement\ndes aciers");
}

// A two-line caption and a warning of several lines: broken at word
// boundaries within the label's width, and every line inside the label.
TEST_F(QtDialogs, MultiLineLabelsShowAllTheirLines) {
  DialogMH& d = dialogMH();
  d.show();
  for (const StaticText* text : {&d.StaticText1(), &d.StaticText2()}) {
    auto* label = static_cast<QLabel*>(widget(d, *text));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->width(), text->width());
    EXPECT_GT(label->heightForWidth(label->width()), label->fontMetrics().lineSpacing()) << text->name();
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << text->name();
  }
  // The caption stays level with its field.
  const QRect caption = widget(d, d.StaticText1())->geometry();
  const QRect field = widget(d, d.EditField1())->geometry();
  EXPECT_LE(std::abs(caption.center().y() - field.center().y()), 2);
  d.close();
}

// The frames of the dialogs: no minimise or maximise button, no close box
// (none of them has one), and no "Untitled" in the title bar.
TEST_F(QtDialogs, DialogFramesArePlain) {
  tervane();
  const std::vector<Window* (*)()> dialogs = {
      []() -> Window* { return &dialogPrix(); }, []() -> Window* { return &dialogEspact(); },
      []() -> Window* { return &dialogMH(); },   []() -> Window* { return &dialogADispo(); },
      []() -> Window* { return &dialogFc28(); }, []() -> Window* { return &dialogAttentes(); },
  };
  for (auto open : dialogs) {
    Window& d = *open();
    d.show();
    const Qt::WindowFlags flags = top(d)->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << d.className();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << d.className();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint) << d.className();
    EXPECT_NE(top(d)->windowTitle().toStdString(), "Untitled") << d.className();
    d.close();
  }
}

TEST_F(QtDialogs, ADialogWithoutAnnulerIgnoresEscapeAndTheCloseControl) {
  tervane();
  DialogAttentes& d = dialogAttentes();
  bool shownAfterEscape = false, shownAfterClose = false;
  QTimer::singleShot(0, [&] {
    QTest::keyClick(top(d), Qt::Key_Escape);
    shownAfterEscape = d.isVisible() && top(d)->isVisible();
    top(d)->close();
    shownAfterClose = d.isVisible() && top(d)->isVisible();
    QTest::keyClicks(widget(d, d.EditField1()), "4");
    QTest::mouseClick(widget(d, d.PushButton1()), Qt::LeftButton);
  });
  auto guarded = guard(d);
  d.showModal();
  d.close();
  EXPECT_TRUE(shownAfterEscape);
  EXPECT_TRUE(shownAfterClose);
  EXPECT_DOUBLE_EQ(Module1().At[1], 4);
}

}  // namespace
