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
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "design/module1.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "platform/text.hpp"
#include "support/qt_program_test.hpp"
#include "support/text_face.hpp"
#include "takeoff/dmetre.hpp"
#include "takeoff/printout.hpp"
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
  EXPECT_EQ(list->topLevelItem(0)->text(3).toStdString(), ".500");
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
  // The row's steel mass and concrete volume with their three decimals in
  // their columns too.
  auto* list = static_cast<QTreeWidget*>(widget(w.ListBox1));
  const QTreeWidgetItem* row = list->topLevelItem(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text(2).toStdString(), "1268.400");
  EXPECT_EQ(row->text(3).toStdString(), "4.500");
  for (int column : {2, 3})
    EXPECT_LT(QFontMetrics(row->font(column)).horizontalAdvance(row->text(column)), list->columnWidth(column))
        << row->text(column).toStdString();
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
// the count show whole in their fields at their own size, the totals of
// six figures in their labels, and the rows' count, steel and concrete in
// their columns; the picture of the window is kept in the build folder for
// a look.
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
  // A strip footing's length in the list's Nb column, its steel and
  // concrete of a metre with their three decimals in theirs, and a steel
  // mass of thousands of kg, each whole at its own size; the one of tens of
  // thousands whole too, in a font no smaller than three quarters of the
  // list's.
  w.EditField1.setText("F1");
  w.EditField2.setText("12,75");
  w.EditField3.setText("26.472");
  w.EditField4.setText(".154");
  w.PushButton1.push();
  w.EditField1.setText("S2");
  w.EditField2.setText("1");
  w.EditField3.setText("4268.425");
  w.EditField4.setText("12.541");
  w.PushButton1.push();
  auto* list = static_cast<QTreeWidget*>(widget(w.ListBox1));
  const QTreeWidgetItem* length = list->topLevelItem(1);
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length->text(1).toStdString(), "12.75");
  EXPECT_EQ(length->text(2).toStdString(), "26.472");
  EXPECT_EQ(length->text(3).toStdString(), ".154");
  EXPECT_EQ(list->topLevelItem(0)->text(2).toStdString(), "14130.870");
  const int own = QFontInfo(list->font()).pixelSize();
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    const QTreeWidgetItem* row = list->topLevelItem(r);
    for (int column : {1, 2, 3}) {
      SCOPED_TRACE(row->text(column).toStdString());
      EXPECT_LT(QFontMetrics(row->font(column)).horizontalAdvance(row->text(column)), list->columnWidth(column));
      if (r == 0 && column == 2) {
        EXPECT_GE(QFontInfo(row->font(column)).pixelSize() * 4, own * 3);
      } else {
        EXPECT_EQ(QFontInfo(row->font(column)).pixelSize(), own) << "at the list's own size";
      }
    }
  }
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
  EXPECT_EQ(lines[0], "S1\t2\t45.300\t1.800");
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

// A page of the printout drawn by the program's Qt graphics into a picture
// at twice its size, noting where each text stands and how wide it is.
class PicturePage : public platform::QtGraphics {
 public:
  PicturePage(QPainter& painter, double width, double height) : QtGraphics(painter, width, height) {}
  void drawText(const std::string& text, double x, double y, double angleDeg) override {
    placed.push_back({text, x, y, stringWidth(text)});
    QtGraphics::drawText(text, x, y, angleDeg);
  }
  struct Placed {
    std::string text;
    double x, y, width;
  };
  std::vector<Placed> placed;
};

class PictureJob : public takeoff::PrintJob {
 public:
  static constexpr int kZoom = 2;
  PictureJob(int width, int height)
      : width_(width), height_(height), image_(width * kZoom, height * kZoom, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.scale(kZoom, kZoom);
    page_ = std::make_unique<PicturePage>(painter_, width, height);
  }
  int pageWidth() const override { return width_; }
  int pageHeight() const override { return height_; }
  platform::Graphics& page() override { return *page_; }
  void nextPage() override { ++pagesBegun; }
  const PicturePage& drawn() const { return *page_; }
  void save(const std::filesystem::path& file) {
    painter_.end();
    image_.save(QString::fromStdString(file.string()));
  }
  int pagesBegun = 0;

 private:
  int width_, height_;
  QImage image_;
  QPainter painter_;
  std::unique_ptr<PicturePage> page_;
};

// Between two texts of a printed line: the gap of 10 between the columns,
// less the unit a column's width loses to its truncation to whole units.
constexpr double kLeastPrintedGap = 9;

// The take-off printed in the run's face, rows with their steel and concrete
// to three decimals and more, a long reference and the totals: each column
// as wide as its widest cell, so that on every line each text ends clear of
// the next one, and every text within the page; the picture of the page is
// kept in the build folder for a look.
TEST_F(QtTakeOff, PrintedColumnsHoldTheirWidestCells) {
  ASSERT_TRUE(testsupport::drawsHelveticaInTheRunsFace());
  WMetre& w = wMetre();
  const std::array<std::array<const char*, 4>, 5> typed = {{{"F1", "12,5", "3,263", ",154"},
                                                            {"S1", "2", "1268,4", "4,5"},
                                                            {"Semelle filante axe B", "12,75", "4268,425", "12,541"},
                                                            {"S3", "1", "10/3", "1/3"},
                                                            {"S4", "3", "12,3456", "0,1537"}}};
  for (const auto& t : typed) {
    w.EditField1.setText(t[0]);
    w.EditField2.setText(t[1]);
    w.EditField3.setText(t[2]);
    w.EditField4.setText(t[3]);
    w.PushButton1.push();
  }
  ASSERT_EQ(w.ListBox1.listCount(), 5);
  PictureJob job(595, 842);
  takeoff::Dessine_Liste(job, w.Contents(), true, true);
  EXPECT_EQ(job.pagesBegun, 0);
  std::map<double, std::vector<PicturePage::Placed>> lines;
  for (const PicturePage::Placed& p : job.drawn().placed) lines[p.y].push_back(p);
  for (auto& [y, line] : lines) {
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < line.size(); ++i) {
      SCOPED_TRACE(line[i].text);
      EXPECT_GE(line[i].x, 0);
      EXPECT_LE(line[i].x + line[i].width, job.pageWidth());
      if (i + 1 < line.size()) {
        EXPECT_LE(line[i].x + line[i].width + kLeastPrintedGap, line[i + 1].x);
      }
    }
  }
  for (const char* cell : {"3.263", ".154", "1268.400", "4268.425", "12.541", "3.33333333333333", "12.3456"})
    EXPECT_TRUE(std::any_of(job.drawn().placed.begin(), job.drawn().placed.end(), [&](const auto& p) {
      return p.text == cell;
    })) << cell;
  const std::filesystem::path out = std::filesystem::path(TERVANE_TEST_OUT) / "takeoff";
  std::filesystem::create_directories(out);
  job.save(out / ("metre_printout" + testsupport::textFaceSuffix() + ".png"));
}

}  // namespace
