// The take-off on the real Qt back end: the window shows as a floating tool
// window of real widgets; typed entries, Return, double-click, Backspace and
// the pointer over the list reach the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "design/module1.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "platform/text.hpp"
#include "support/qt_program_test.hpp"
#include "takeoff/dmetre.hpp"
#include "takeoff/wmetre.hpp"

namespace {

// The lines of a text ended by the platform's line end.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(platform::kTextLineEnd, start)) != std::string::npos;
       start = end + platform::kTextLineEnd.size())
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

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
  EXPECT_EQ(list->geometry(), QRect(65, 20, 225, 200));
  EXPECT_EQ(list->columnWidth(2), 70);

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

// Whether a field shows the whole of its text, not scrolled: the room a line
// edit gives its text is its width less its frame, its text margins and the
// two pixels it keeps clear on each side.
bool showsWhole(QLineEdit* field) {
  const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
  const QMargins margins = field->textMargins();
  const int room = field->width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
  return field->fontMetrics().horizontalAdvance(field->text()) <= room;
}

// The values of a take-off of heavy footings, in the desktop's own face
// (wider than the one the window was first laid out for): the pre-filled
// steel mass with its three decimals, a four-figure one, the concrete and
// the count show whole in their fields at their own size, and the totals
// of six figures in their labels; the picture of the window is kept in the
// build folder for a look.
TEST_F(QtTakeOff, FieldsAndTotalsShowTheirWholeValues) {
  WMetre& w = wMetre();
  w.show();
  auto* steel = static_cast<QLineEdit*>(widget(w.EditField3));
  auto* concrete = static_cast<QLineEdit*>(widget(w.EditField4));
  auto* count = static_cast<QLineEdit*>(widget(w.EditField2));
  for (const char* value : {"178.728", "4268.425"}) {
    w.EditField3.setText(value);
    EXPECT_TRUE(showsWhole(steel)) << value;
  }
  w.EditField4.setText("12.541");
  EXPECT_TRUE(showsWhole(concrete));
  // A count of three figures, a strip footing's length with its decimals.
  for (const char* value : {"125", "12,5", "12,75"}) {
    w.EditField2.setText(value);
    EXPECT_TRUE(showsWhole(count)) << value;
  }

  w.EditField1.setText("S1");
  w.EditField2.setText("12");
  w.EditField3.setText("14130.87");
  w.EditField4.setText("4.5");
  w.PushButton1.push();
  w.EditField3.setText("178.728");
  ASSERT_EQ(w.StaticText6.text(), "169570.44");
  for (const platform::StaticText* total : {&w.StaticText6, &w.StaticText7, &w.StaticText9}) {
    auto* label = static_cast<QLabel*>(widget(*total));
    EXPECT_EQ(label->text().toStdString(), total->text());
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << total->text();
    EXPECT_EQ(label->fontInfo().pixelSize(), QFontInfo(label->parentWidget()->font()).pixelSize())
        << total->text() << " at the window's own size";
  }
  EXPECT_TRUE(showsWhole(steel));
  // A strip footing's length in the list's Nb column, whole at its own size.
  w.EditField1.setText("F1");
  w.EditField2.setText("12,75");
  w.EditField3.setText("26.47");
  w.EditField4.setText(".15");
  w.PushButton1.push();
  auto* list = static_cast<QTreeWidget*>(widget(w.ListBox1));
  const QTreeWidgetItem* length = list->topLevelItem(1);
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length->text(1).toStdString(), "12.75");
  EXPECT_LT(QFontMetrics(length->font(1)).horizontalAdvance(length->text(1)), list->columnWidth(1));
  EXPECT_EQ(QFontInfo(length->font(1)).pixelSize(), QFontInfo(list->font()).pixelSize()) << "at the list's own size";
  w.EditField3.setText("178.728");
  QWidget* top = qt->viewOf(w)->widget();
  const std::filesystem::path out = std::filesystem::path(TERVANE_TEST_OUT) / "takeoff";
  std::filesystem::create_directories(out);
  top->grab().save(QString::fromStdString((out / "metre_window.png").string()));
  w.hide();
}

// "Copier le métré" on the system clipboard: the text reads back as the
// program built it, a line per row with four tab-separated cells. Pasted
// into the take-off's own entry line and added as a row, it still leaves
// every line of the next copy its four cells.
TEST_F(QtTakeOff, CopiedTakeOffReadsBackFromTheClipboard) {
  WMetre& w = wMetre();
  w.show();
  auto add = [&](const char* reference, const char* count, const char* steel, const char* concrete) {
    w.EditField1.setText(reference);
    w.EditField2.setText(count);
    w.EditField3.setText(steel);
    w.EditField4.setText(concrete);
    w.PushButton1.push();
  };
  add("S1", "2", "45.3", "1.8");
  add("S2", "1", "12", "1.35");
  const std::string copied = MetreClipboardText();
  qt->setClipboardText(copied);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), copied);
  EXPECT_EQ(qt->clipboardText(), copied);
  const std::vector<std::string> lines = linesOf(copied);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "S1\t2\t45.30\t1.80");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[4], "\tRatio :\t" + w.StaticText9.text() + "\tkg/m3");

  auto* reference = static_cast<QLineEdit*>(widget(w.EditField1));
  reference->setFocus();
  reference->paste();
  EXPECT_EQ(w.EditField1.text(), copied) << "the field keeps what was pasted";
  add(w.EditField1.text().c_str(), "1", "1", "1");
  ASSERT_EQ(w.ListBox1.listCount(), 3);
  const std::vector<std::string> again = linesOf(MetreClipboardText());
  ASSERT_EQ(again.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(std::count(again[i].begin(), again[i].end(), '\t'), 3) << again[i];
  w.hide();
}

}  // namespace
