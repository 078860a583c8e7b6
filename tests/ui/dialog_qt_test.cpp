// The dialogs on the Qt back end, offscreen: Escape reaches "Annuler", and
// Escape and the close control cancel a dialog without one, a refused value
// is named in the error box and its field comes back focused and selected,
// the first field comes up selected, multi-line labels break their lines and
// show all of them, and the frames carry no minimise or maximise button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/erreur.hpp"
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

// With a value refused in it, Escape and the close control still cancel a
// dialog that has no "Annuler": nothing is stored.
TEST_F(QtDialogs, EscapeAndTheCloseControlCancelADialogWithoutAnnuler) {
  tervane();
  for (bool escape : {true, false}) {
    Module1().At = {0, 4, 12, 0.6, 2.85};
    DialogAttentes& d = dialogAttentes();
    bool shownAfterCancel = true;
    QTimer::singleShot(0, [&] {
      QTest::keyClicks(widget(d, d.EditField1()), "6");
      static_cast<QLineEdit*>(widget(d, d.EditField4()))->clear();
      QTest::keyClicks(widget(d, d.EditField4()), "1e400");
      if (escape)
        QTest::keyClick(top(d), Qt::Key_Escape);
      else
        top(d)->close();
      shownAfterCancel = d.isVisible() || top(d)->isVisible();
    });
    auto guarded = guard(d);
    d.showModal();
    const bool confirmed = !d.cancelled();
    d.close();
    EXPECT_FALSE(shownAfterCancel) << escape;
    EXPECT_FALSE(confirmed) << escape;
    EXPECT_EQ(Module1().At, (std::array<double, 5>{0, 4, 12, 0.6, 2.85})) << escape;
  }
}

// "D'accord" on a value refused: the error box names the field, and once it
// is confirmed the field has the focus with its text selected, ready to be
// typed over; the dialog is still shown.
TEST_F(QtDialogs, ARefusedValueIsNamedAndItsFieldComesBackSelected) {
  tervane();
  Module1().AD = {0, 6, 8, 10, 12, 14, 16, 0, 20, 0, 0, 0, 0, 0};
  Module1().At = {0, 4, 12, 0.6, 2.85};
  DialogAttentes& d = dialogAttentes();
  std::string message, selected;
  bool focused = false, stillShown = false;
  QTimer::singleShot(0, [&] {
    static_cast<QLineEdit*>(widget(d, d.EditField2()))->clear();
    QTest::keyClicks(widget(d, d.EditField2()), "13");
    QTimer::singleShot(0, [&] {
      DialErreur& box = dialErreur();
      if (platform::WindowView* view = qt->viewOf(box)) {
        message = static_cast<QLabel*>(view->widgetOf(box.StaticText1()))->text().toStdString();
        QTest::keyClick(view->widget(), Qt::Key_Return);
      }
      box.hide();
    });
    QTest::keyClick(top(d), Qt::Key_Return);
    auto* field = static_cast<QLineEdit*>(widget(d, d.EditField2()));
    focused = top(d)->focusWidget() == field;
    selected = field->selectedText().toStdString();
    stillShown = d.isVisible() && top(d)->isVisible();
    d.EditField2().setText("14");
    QTest::keyClick(top(d), Qt::Key_Return);
  });
  auto guarded = guard(d);
  d.showModal();
  d.close();
  EXPECT_EQ(message, "Valeur incorrecte : Diamètre\nIl faut un des diamètres disponibles.");
  EXPECT_TRUE(focused);
  EXPECT_EQ(selected, "13");
  EXPECT_TRUE(stillShown);
  EXPECT_DOUBLE_EQ(Module1().At[2], 14);
}

}  // namespace
