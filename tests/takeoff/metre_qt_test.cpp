// The take-off on the real Qt back end: the window shows as a floating tool
// window of real widgets; typed entries, Return, double-click, Backspace and
// the pointer over the list reach the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "design/module1.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "support/qt_program_test.hpp"
#include "takeoff/dmetre.hpp"
#include "takeoff/wmetre.hpp"

namespace {

class QtTakeOff : public testsupport::QtProgramTest {
 protected:
  QWidget* widget(const platform::Control& c) { return qt->viewOf(c.window())->widgetOf(c); }
};

TEST_F(QtTakeOff, TypedRowsEditsAndDeletionGoThroughTheWidgets) {
  WMetre& w = wMetre();
  w.show();
  platform::WindowView* view = qt->viewOf(w);
  ASSERT_NE(view, nullptr);
  QWidget* top = view->widget();
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->windowTitle().toStdString(), "Métré Aciers-Béton");
  EXPECT_TRUE(top->windowFlags() & Qt::Tool);
  EXPECT_FALSE(top->windowFlags() & Qt::WindowCloseButtonHint);

  auto* reference = static_cast<QLineEdit*>(widget(w.EditField1));
  auto* count = static_cast<QLineEdit*>(widget(w.EditField2));
  auto* steel = static_cast<QLineEdit*>(widget(w.EditField3));
  auto* concrete = static_cast<QLineEdit*>(widget(w.EditField4));
  auto* list = static_cast<QTreeWidget*>(widget(w.ListBox1));
  auto* button = static_cast<QPushButton*>(widget(w.PushButton1));
  EXPECT_EQ(list->geometry(), QRect(65, 20, 175, 200));
  EXPECT_EQ(list->columnWidth(2), 50);

  QTest::keyClicks(reference, "S1");
  QTest::keyClicks(count, "2*3");
  QTest::keyClicks(steel, "10");
  QTest::keyClicks(concrete, "0.5");
  QTest::keyClick(concrete, Qt::Key_Return);  // the default button
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(1).toStdString(), "6");
  EXPECT_EQ(list->topLevelItem(0)->text(3).toStdString(), ".50");
  EXPECT_TRUE(count->text().isEmpty());
  EXPECT_EQ(w.StaticText9.text(), "20.00");

  w.AjouteAuto("1");  // a second row through the pre-fill
  button->click();
  ASSERT_EQ(list->topLevelItemCount(), 2);

  // Double-click: the row's first cell italic, the button "Modifier".
  QTreeWidgetItem* first = list->topLevelItem(0);
  const QPoint at = list->visualItemRect(first).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(w.Modif_en_cours);
  EXPECT_TRUE(list->topLevelItem(0)->font(0).italic());
  EXPECT_FALSE(list->topLevelItem(0)->font(1).italic());
  EXPECT_EQ(button->text().toStdString(), "Modifier");
  EXPECT_EQ(reference->text().toStdString(), "S1");

  // Backspace typed into a field edits the field; in the list it deletes
  // the selected row and ends edit mode.
  QTest::keyClick(reference, Qt::Key_Backspace);
  EXPECT_EQ(reference->text().toStdString(), "S");
  EXPECT_EQ(list->topLevelItemCount(), 2);
  QTest::keyClick(list, Qt::Key_Backspace);
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(button->text().toStdString(), "Ajouter");
  EXPECT_FALSE(list->topLevelItem(0)->font(0).italic());
  EXPECT_EQ(w.StaticText6.text(), ".00");

  // The pointer over the list: the diagonal double arrow, then the default.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(list, &enter);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(list, &leave);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  w.hide();
  EXPECT_FALSE(top->isVisible());
}

// Totals of four digits and more in the narrow result labels, and the
// steel mass in its column: every digit shows, in a font no smaller than
// three quarters of the label's own.
TEST_F(QtTakeOff, LongTotalsShowAllTheirDigits) {
  WMetre& w = wMetre();
  w.show();
  w.EditField1.setText("S1");
  w.EditField2.setText("1");
  w.EditField3.setText("1268.4");
  w.EditField4.setText("4.5");
  w.PushButton1.push();
  ASSERT_EQ(w.StaticText6.text(), "1268.40");
  const int own = static_cast<QLabel*>(widget(w.StaticText5))->fontInfo().pixelSize();
  for (const platform::StaticText* total : {&w.StaticText6, &w.StaticText7, &w.StaticText9}) {
    auto* label = static_cast<QLabel*>(widget(*total));
    EXPECT_EQ(label->text().toStdString(), total->text());
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << total->text();
    EXPECT_GE(label->fontInfo().pixelSize() * 4, own * 3) << total->text();
  }
  // The row's steel mass in its column of 50 too.
  auto* list = static_cast<QTreeWidget*>(widget(w.ListBox1));
  const QTreeWidgetItem* row = list->topLevelItem(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text(2).toStdString(), "1268.40");
  EXPECT_LT(QFontMetrics(row->font(2)).horizontalAdvance(row->text(2)), list->columnWidth(2));
  EXPECT_FALSE(row->font(2).italic());
  w.hide();
}

}  // namespace
