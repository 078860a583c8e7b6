// The main window on the Qt back end, offscreen: it shows at its size, the
// keyboard walks the fields in the form's order, what the engineer types
// reaches the window model, the result labels hide the fields under them,
// and its menu bar shows check boxes only where marks go and edits the
// focused field through "Edition".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <set>
#include <string>

#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "support/qt_program_test.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

class TervaneView : public testsupport::QtProgramTest {
 protected:
  void SetUp() override {
    testsupport::QtProgramTest::SetUp();
    qt->setMenuBar(&Menu());
  }
  QWidget* widgetOf(const platform::Control& c) { return qt->viewOf(tervane())->widgetOf(c); }
  QMenuBar* menuBar() { return static_cast<QMainWindow*>(qt->viewOf(tervane())->widget())->menuBar(); }
  // The menu of the bar with that caption, made ready to show as when the
  // engineer opens it.
  QMenu* openMenu(const std::string& caption) {
    for (QAction* a : menuBar()->actions())
      if (a->text().toStdString() == caption && a->menu()) {
        emit a->menu()->aboutToShow();
        return a->menu();
      }
    return nullptr;
  }
  static QAction* item(QMenu* menu, const std::string& caption) {
    for (QAction* a : menu->actions())
      if (a->text().toStdString() == caption) return a;
    return nullptr;
  }
};

TEST_F(TervaneView, ShowsAndForwardsATypedLoad) {
  Tervane& w = tervane();
  platform::WindowView* view = qt->viewOf(w);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->widget()->isVisible());
  EXPECT_EQ(view->widget()->windowTitle().toStdString(), "Tervane B.A. : ");
  EXPECT_FALSE(view->widget()->windowFlags() & Qt::WindowCloseButtonHint);

  auto* field = dynamic_cast<QLineEdit*>(widgetOf(w.EditG(0)));
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field, "1.25");
  EXPECT_EQ(w.EditG(0).text(), "1.25");
  EXPECT_FALSE(widgetOf(w.PushButton2)->isEnabled());

  w.Disable_M_H();
  EXPECT_FALSE(widgetOf(w.EditQ(1))->isEnabled());

  // The end of a run: the window closes and its view goes with it.
  w.close();
  EXPECT_EQ(qt->viewOf(w), nullptr);
}

// Choosing a pile cap in the pop-up reshapes the form on screen.
TEST_F(TervaneView, ChoosingAPileCapRelabelsTheForm) {
  Tervane& w = tervane();
  auto* type = dynamic_cast<QComboBox*>(widgetOf(w.PopupMenu1));
  ASSERT_NE(type, nullptr);
  type->setCurrentIndex(3);
  emit type->activated(3);
  EXPECT_EQ(w.PopupMenu1.listIndex(), 3);
  auto* caption = dynamic_cast<QLabel*>(widgetOf(w.StaticText8));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text().toStdString(), "Diamètre pieu (m) =");
  EXPECT_FALSE(widgetOf(w.PopupMenu2)->isEnabled());
  EXPECT_FALSE(widgetOf(w.EditG(1))->isEnabled());
}

// The text fields in the order the Tab key reaches them (buttons, pop-ups
// and boxes in between are skipped).
TEST_F(TervaneView, TabWalksTheFieldsInFormOrder) {
  Tervane& w = tervane();
  auto nextField = [](QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    while (next && next != from && !dynamic_cast<QLineEdit*>(next)) next = next->nextInFocusChain();
    return next;
  };
  const std::vector<const platform::EditField*> expected = {
      &w.EditField1, &w.EditG(0),    &w.EditQ(0),    &w.EditSn(0),   &w.EditWn(0),   &w.EditFa(0),   &w.EditG(1),
      &w.EditQ(1),   &w.EditSn(1),   &w.EditWn(1),   &w.EditFa(1),   &w.EditG(2),    &w.EditQ(2),    &w.EditSn(2),
      &w.EditWn(2),  &w.EditFa(2),   &w.EditField14, &w.EditField15, &w.EditField16, &w.EditField17, &w.EditField2,
      &w.EditField3, &w.EditField18, &w.EditField19, &w.EditField20, &w.EditField21, &w.EditField22, &w.EditField23};
  for (std::size_t i = 1; i < expected.size(); ++i)
    EXPECT_EQ(nextField(widgetOf(*expected[i - 1])), widgetOf(*expected[i])) << "after field " << i - 1;
}

}  // namespace

// A result label over a size field is opaque: while it shows a value the
// field's own digits do not show through it, whatever the field holds.
TEST_F(TervaneView, AResultLabelHidesTheFieldUnderIt) {
  Tervane& w = tervane();
  QWidget* label = widgetOf(w.StaticText19);
  ASSERT_NE(label, nullptr);
  const QRect box = label->geometry();
  QWidget* content = label->parentWidget();
  w.StaticText19.setVisible(true);
  w.StaticText19.setText("1.25");
  const QImage withEmptyField = content->grab(box).toImage();
  w.EditField18.setText("88888888");
  EXPECT_EQ(content->grab(box).toImage(), withEmptyField);
}

TEST_F(TervaneView, OnlyItemsThatCarryCheckMarksAreCheckable) {
  tervane();
  std::set<std::string> checkable;
  for (QAction* menu : menuBar()->actions())
    for (QAction* a : menu->menu()->actions())
      if (a->isCheckable()) checkable.insert(a->text().toStdString());
  const std::set<std::string> marked = {"Choix des aciers manuel",
                                        "Choix des aciers auto.",
                                        "Charges en MégaNewtons",
                                        "Charges en Tonnes",
                                        "Dessin à l'imprimante",
                                        "Dessin à l'écran",
                                        "Non coffrées",
                                        "Coffrées",
                                        "Rectangulaires",
                                        "Pyramidales",
                                        "20",
                                        "25",
                                        "30",
                                        "Autre..."};
  EXPECT_EQ(checkable, marked);
}

// "Edition" follows the focused text field: cut and copy while it has a
// selection, paste once the clipboard holds text; what they do reaches the
// field's model.
TEST_F(TervaneView, EditionItemsFollowTheFocusedField) {
  Tervane& w = tervane();
  QWidget* top = qt->viewOf(w)->widget();
  top->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  QGuiApplication::clipboard()->clear();
  w.EditField1.setText("S12");
  auto* field = static_cast<QLineEdit*>(widgetOf(w.EditField1));
  field->setFocus();
  field->selectAll();

  QMenu* edition = openMenu("Edition");
  ASSERT_NE(edition, nullptr);
  EXPECT_TRUE(item(edition, "Couper")->isEnabled());
  EXPECT_TRUE(item(edition, "Copier")->isEnabled());
  EXPECT_TRUE(item(edition, "Effacer")->isEnabled());
  EXPECT_FALSE(item(edition, "Coller")->isEnabled());
  EXPECT_FALSE(item(edition, "Dupliquer")->isEnabled());

  item(edition, "Couper")->trigger();
  EXPECT_EQ(w.EditField1.text(), "");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "S12");

  edition = openMenu("Edition");
  EXPECT_FALSE(item(edition, "Couper")->isEnabled());
  ASSERT_TRUE(item(edition, "Coller")->isEnabled());
  item(edition, "Coller")->trigger();
  EXPECT_EQ(w.EditField1.text(), "S12");

  // Without a text field in focus, nothing of "Edition" is enabled.
  widgetOf(w.PopupMenu1)->setFocus();
  edition = openMenu("Edition");
  for (QAction* a : edition->actions()) {
    if (!a->isSeparator()) {
      EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    }
  }
}
