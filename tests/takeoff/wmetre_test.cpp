// The take-off window: entry line, rows, edit mode, deletion, totals and the
// pre-fill after a drawing.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "takeoff/takeoff_file.hpp"
#include "takeoff_fixture.hpp"

using Row = std::array<std::string, 4>;
using Totals = std::array<std::string, 3>;

TEST_F(TakeOffTest, FirstUseCreatesAnEmptyHiddenFloatingWindow) {
  EXPECT_EQ(wMetreIfExists(), nullptr);
  WMetre& w = wMetre();
  EXPECT_EQ(wMetreIfExists(), &w);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.isOpen());
  EXPECT_EQ(w.title(), "Métré Aciers-Béton");
  EXPECT_EQ(w.kind(), platform::WindowKind::Floating);
  EXPECT_EQ(w.width(), 290);
  EXPECT_EQ(w.height(), 300);
  EXPECT_FALSE(w.resizable());
  EXPECT_FALSE(w.closeBox());
  EXPECT_EQ(w.controls().size(), 18u);
  EXPECT_EQ(w.PushButton1.caption(), "Ajouter");
  EXPECT_EQ(w.defaultButton(), &w.PushButton1);
  EXPECT_EQ(w.ListBox1.columnWidths(), (std::vector<int>{35, 45, 70, 60}));
  EXPECT_EQ(totals(), (Totals{"", "", ""}));
  EXPECT_FALSE(w.Est_Modifie);
  EXPECT_FALSE(w.Myfile.has_value());
  // Its title-bar close control does nothing.
  w.userClose();
  EXPECT_FALSE(w.isClosed());
}

TEST_F(TakeOffTest, EntryLineBecomesARowWithTotals) {
  enter("S1", "2*3", "10", "0.5");
  ASSERT_EQ(wMetre().ListBox1.listCount(), 1);
  EXPECT_EQ(row(0), (Row{"S1", "6", "10.000", ".500"}));
  EXPECT_EQ(totals(), (Totals{"60.00", "3.00", "20.00"}));
  EXPECT_EQ(fields(), (Row{"", "", "", ""}));
  EXPECT_TRUE(wMetre().Est_Modifie);
  EXPECT_EQ(wMetre().PAcier, 60);
  EXPECT_EQ(wMetre().VBeton, 3);
  EXPECT_EQ(hb->beeps, 0);
}

TEST_F(TakeOffTest, TotalsSumCountTimesValue) {
  enter("A", "2", "10", "1");
  enter("B", "3", "20", "2");
  EXPECT_EQ(totals(), (Totals{"80.00", "8.00", "10.00"}));
}

// An entry line the take-off does not take: a count (or a strip footing's
// length) that is not a number above 0, typed or worked out, and steel or
// concrete that is not a number or an expression of finite value. A message
// names the field and says what it takes, the field is selected, no row is
// added and every field keeps what was typed, at the first press and at the
// second.
struct RefusedEntry {
  const char* count;
  const char* steel;
  const char* concrete;
  const char* field;  // as the message names it
  int selected;       // the entry field selected
};

TEST_F(TakeOffTest, AnEntryNotTakenIsNamedAndAddsNothing) {
  enter("A", "2", "10", "1");
  const std::string count =
      "Valeur incorrecte : Nb\rIl faut un nombre sup\u00e9rieur \u00e0 0, ou un calcul avec + - * / et des "
      "parenth\u00e8ses.";
  const std::string steel =
      "Valeur incorrecte : Acier\rIl faut un nombre, ou un calcul avec + - * / et des parenth\u00e8ses.";
  const std::string concrete =
      "Valeur incorrecte : B\u00e9ton\rIl faut un nombre, ou un calcul avec + - * / et des parenth\u00e8ses.";
  const RefusedEntry cases[] = {
      {"0", "12.5", "3", "Nb", 2},
      {"-2", "12.5", "3", "Nb", 2},
      {"-12.5", "12.5", "3", "Nb", 2},
      {"", "12.5", "3", "Nb", 2},
      {"1-3", "12.5", "3", "Nb", 2},
      {"abc", "12.5", "3", "Nb", 2},
      {"1e400", "12.5", "3", "Nb", 2},
      {"3 x 4", "12.5", "3", "Nb", 2},
      {"2(3+4)", "12.5", "3", "Nb", 2},
      {"(2", "12.5", "3", "Nb", 2},
      {"1 000", "12.5", "3", "Nb", 2},
      {"0/0", "12.5", "3", "Nb", 2},
      {"10*+(1/0)", "12.5", "3", "Nb", 2},
      {"2", "abc", "3", "Acier", 3},
      {"2", "12,5 kg 3", "3", "Acier", 3},
      {"2", "1/0", "3", "Acier", 3},
      {"2", "5+", "3", "Acier", 3},
      {"2", "5--3", "3", "Acier", 3},
      {"2", "1.2.3", "3", "Acier", 3},
      {"2", "10*+(1/0)", "3", "Acier", 3},
      {"2", "1/+(1/0)", "3", "Acier", 3},
      {"2", "1/(1/0)", "3", "Acier", 3},
      {"2", "1 000", "3", "Acier", 3},
      {"2", "12.5", "0,5 m3 2", "B\u00e9ton", 4},
      {"2", "12.5", "0/0", "B\u00e9ton", 4},
      {"2", "12.5", "10*-(0/0)", "B\u00e9ton", 4},
      {"2", "12.5", "kg", "B\u00e9ton", 4},
      {"3x2", "12.5", "3", "Nb", 2},
      {"2", "12.5", "0,4S", "B\u00e9ton", 4},
  };
  WMetre& w = wMetre();
  for (const RefusedEntry& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " | " + c.steel + " | " + c.concrete);
    errors.clear();
    hb->beeps = 0;
    enter("B", c.count, c.steel, c.concrete);
    const std::string field = c.field;
    const std::string& message = field == "Nb" ? count : field == "Acier" ? steel : concrete;
    for (int press = 1; press <= 2; ++press) {
      SCOPED_TRACE(press);
      if (press == 2) w.PushButton1.push();
      EXPECT_EQ(errors, std::vector<std::string>(static_cast<std::size_t>(press), message));
      EXPECT_EQ(hb->beeps, press);
      EXPECT_EQ(w.ListBox1.listCount(), 1);
      EXPECT_EQ(fields(), (Row{"B", c.count, c.steel, c.concrete}));
      EXPECT_EQ(totals(), (Totals{"20.00", "2.00", "10.00"}));
      EXPECT_EQ(w.focusedControl(), w.find("EditField" + std::to_string(c.selected)));
      EXPECT_EQ(static_cast<platform::EditField*>(w.focusedControl())->selLength(), 255);
    }
  }
}

// Well-formed entries are taken as they read: expressions, a unit after the
// number (one with a digit too), a number with an exponent, a sign after an
// operator or before a group; a count (or a strip footing's length) with
// decimals is kept with them. A row keeps the count as typed, the steel as
// confirmed (three decimals, and every further one typed) and the concrete
// to the litre, and the totals count what the row shows. The strip F1 of
// 12,5 m pre-filled "12,5 | 3,263 | ,154": 12,5 × 3,263 = 40,7875 kg and
// 12,5 × 0,154 = 1,925 m3, 21,19 kg/m3.
TEST_F(TakeOffTest, WellFormedEntriesAreTaken) {
  const struct {
    Row typed, row;
    Totals totals;
  } cases[] = {
      {{"A", "2*3", "12 kg", "0,5 m\u00b3"}, {"A", "6", "12.000", ".500"}, {"72.00", "3.00", "24.00"}},
      {{"B", "1e3", "5-(0-3)", "(1+2)/4"}, {"B", "1000", "8.000", ".750"}, {"8000.00", "750.00", "10.67"}},
      {{"C", "+4", "2*-3", ",25"}, {"C", "4", "-6.000", ".250"}, {"-24.00", "1.00", "-24.00"}},
      {{"D", "12,5", "10*+(2)", "2,5 m3"}, {"D", "12.5", "20.000", "2.500"}, {"250.00", "31.25", "8.00"}},
      {{"E", "3*4.2", "1,5e2 kg", "0,5m3"}, {"E", "12.6", "150.000", ".500"}, {"1890.00", "6.30", "300.00"}},
      {{"F", "5/2", "-(1+2)*2", "12 m2"}, {"F", "2.5", "-6.000", "12.000"}, {"-15.00", "30.00", "-.50"}},
      {{"G", "0.4", "1.255", "0"}, {"G", "0.4", "1.255", ".000"}, {".50", ".00", ""}},
      {{"F1", "12,5", "3,263", ",154"}, {"F1", "12.5", "3.263", ".154"}, {"40.79", "1.93", "21.19"}},
      {{"H", "3", "12,3456", "0,1537"}, {"H", "3", "12.3456", ".154"}, {"37.04", ".46", "80.17"}},
      {{"I", "2", "10/3", "1/3"}, {"I", "2", "3.33333333333333", ".333"}, {"6.67", ".67", "10.01"}},
      {{"J", "1", "3*4.2", "0.1+0.2"}, {"J", "1", "12.600", ".300"}, {"12.60", ".30", "42.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed[0]);
    resetWMetre();
    enter(c.typed[0], c.typed[1], c.typed[2], c.typed[3]);
    EXPECT_EQ(row(0), c.row);
    EXPECT_EQ(totals(), c.totals);
    // Taken back, the row gives the entry line what it holds, and confirmed
    // again it keeps it.
    wMetre().ListBox1.doubleClick(0);
    EXPECT_EQ(fields(), c.row);
    wMetre().PushButton1.push();
    EXPECT_EQ(row(0), c.row);
    EXPECT_EQ(totals(), c.totals);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(TakeOffTest, ReturnActsAsTheButton) {
  WMetre& w = wMetre();
  w.EditField2.type("1");
  w.EditField3.type("5");
  w.EditField4.type("1");
  EXPECT_TRUE(w.keyDown("Return"));
  EXPECT_EQ(w.ListBox1.listCount(), 1);
}

TEST_F(TakeOffTest, EditThenReplaceKeepsTheRowInPlace) {
  enter("A", "2", "10", "1");
  enter("B", "3", "20", "2");
  enter("C", "1", "5", "1");
  WMetre& w = wMetre();
  w.ListBox1.doubleClick(1);
  EXPECT_TRUE(w.Modif_en_cours);
  EXPECT_EQ(w.Row_Modif, 1);
  EXPECT_TRUE(w.ListBox1.cellItalic(1, 0));
  EXPECT_FALSE(w.ListBox1.cellItalic(1, 1));
  EXPECT_EQ(w.PushButton1.caption(), "Modifier");
  EXPECT_EQ(fields(), (Row{"B", "3", "20.000", "2.000"}));

  w.EditField3.type("30");
  w.PushButton1.push();
  EXPECT_EQ(w.ListBox1.listCount(), 3);
  EXPECT_EQ(row(1), (Row{"B", "3", "30.000", "2.000"}));
  EXPECT_FALSE(w.ListBox1.cellItalic(1, 0));
  EXPECT_FALSE(w.Modif_en_cours);
  EXPECT_EQ(w.ListBox1.listIndex(), -1);
  EXPECT_EQ(w.PushButton1.caption(), "Ajouter");
  EXPECT_EQ(fields(), (Row{"", "", "", ""}));
  EXPECT_EQ(totals(), (Totals{"115.00", "9.00", "12.78"}));
}

TEST_F(TakeOffTest, SelectingAnotherRowLeavesEditModeWithTheFieldsKept) {
  enter("A", "2", "10", "1");
  enter("B", "3", "20", "2");
  WMetre& w = wMetre();
  w.ListBox1.doubleClick(0);
  w.ListBox1.setListIndex(1);
  EXPECT_FALSE(w.Modif_en_cours);
  EXPECT_FALSE(w.ListBox1.cellItalic(0, 0));
  EXPECT_EQ(w.PushButton1.caption(), "Ajouter");
  EXPECT_EQ(fields(), (Row{"A", "2", "10.000", "1.000"}));
  w.PushButton1.push();
  ASSERT_EQ(w.ListBox1.listCount(), 3);
  EXPECT_EQ(row(2), (Row{"A", "2", "10.000", "1.000"}));
  EXPECT_EQ(row(0), (Row{"A", "2", "10.000", "1.000"}));
}

TEST_F(TakeOffTest, BackspaceRemovesTheSelectedRowOnly) {
  enter("A", "2", "10", "1");
  enter("B", "3", "20", "2");
  enter("C", "1", "5", "1");
  WMetre& w = wMetre();
  w.Est_Modifie = false;
  EXPECT_FALSE(w.keyDown("Backspace"));  // nothing selected
  EXPECT_EQ(w.ListBox1.listCount(), 3);
  EXPECT_FALSE(w.Est_Modifie);
  w.ListBox1.setListIndex(2);
  EXPECT_FALSE(w.keyDown("Backspace"));  // acted on, never consumed
  ASSERT_EQ(w.ListBox1.listCount(), 2);
  EXPECT_EQ(row(1)[0], "B");
  EXPECT_TRUE(w.Est_Modifie);
  EXPECT_EQ(totals(), (Totals{"80.00", "8.00", "10.00"}));
  // Other keys leave the rows alone.
  w.ListBox1.setListIndex(0);
  EXPECT_FALSE(w.keyDown("a"));
  EXPECT_EQ(w.ListBox1.listCount(), 2);
  // The last rows gone: totals 0 and the ratio 0 / 0.
  w.keyDown("Backspace");
  w.ListBox1.setListIndex(0);
  w.keyDown("Backspace");
  EXPECT_EQ(w.ListBox1.listCount(), 0);
  EXPECT_EQ(totals(), (Totals{".00", ".00", ""}));
}

TEST_F(TakeOffTest, DeletingTheRowUnderEditEndsEditMode) {
  // The row under edit in the middle and at the end of the list.
  for (int edited : {1, 2}) {
    SCOPED_TRACE(edited);
    resetWMetre();
    enter("A", "2", "10", "1");
    enter("B", "3", "20", "2");
    enter("C", "1", "5", "1");
    WMetre& w = wMetre();
    w.ListBox1.doubleClick(edited);
    const Row kept = fields();
    w.keyDown("Backspace");
    ASSERT_EQ(w.ListBox1.listCount(), 2);
    EXPECT_FALSE(w.Modif_en_cours);
    EXPECT_EQ(w.PushButton1.caption(), "Ajouter");
    EXPECT_EQ(fields(), kept);
    for (int r = 0; r < 2; ++r) EXPECT_FALSE(w.ListBox1.cellItalic(r, 0));
    // The next press adds a row; it replaces none.
    w.PushButton1.push();
    ASSERT_EQ(w.ListBox1.listCount(), 3);
    EXPECT_EQ(row(2), kept);
    EXPECT_EQ(row(0)[0], "A");
  }
}

TEST_F(TakeOffTest, PointerOverTheListShowsTheDiagonalArrow) {
  WMetre& w = wMetre();
  w.ListBox1.mouseEnter();
  EXPECT_EQ(hb->mouseCursor, platform::MouseCursor::ArrowNorthWestSouthEast);
  w.ListBox1.mouseExit();
  EXPECT_EQ(hb->mouseCursor, platform::MouseCursor::Default);
}

TEST_F(TakeOffTest, PreFillWaitsInTheHiddenWindow) {
  enter("A", "2", "10", "1");
  Module1().NbSem = "S3";
  Module1().Pda = 45.3;
  Module1().Vb = 1.8;
  WMetre& w = wMetre();
  w.EditField1.type("old");
  w.Est_Modifie = false;
  w.AjouteAuto("2");
  EXPECT_EQ(fields(), (Row{"S3", "2", "45.300", "1.800"}));
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(hb->shownWindows.empty());
  EXPECT_EQ(w.ListBox1.listCount(), 1);
  EXPECT_FALSE(w.Est_Modifie);
  EXPECT_EQ(totals(), (Totals{"20.00", "2.00", "10.00"}));
  // A second drawing replaces the first pre-fill.
  Module1().NbSem = "S4";
  w.AjouteAuto("");
  EXPECT_EQ(fields(), (Row{"S4", "", "45.300", "1.800"}));
  // An empty count cannot be confirmed.
  w.PushButton1.push();
  EXPECT_EQ(hb->beeps, 1);
  EXPECT_EQ(errors.size(), 1u);
  w.EditField2.type("2");
  w.PushButton1.push();
  EXPECT_EQ(row(1), (Row{"S4", "2", "45.300", "1.800"}));
}

TEST_F(TakeOffTest, PreFillInEditModeReplacesTheEditedRow) {
  enter("A", "2", "10", "1");
  enter("B", "3", "20", "2");
  WMetre& w = wMetre();
  w.ListBox1.doubleClick(0);
  Module1().NbSem = "S9";
  Module1().Pda = 12;
  Module1().Vb = 1.35;
  w.AjouteAuto("1");
  EXPECT_TRUE(w.Modif_en_cours);
  EXPECT_EQ(w.PushButton1.caption(), "Modifier");
  w.PushButton1.push();
  EXPECT_EQ(row(0), (Row{"S9", "1", "12.000", "1.350"}));
  EXPECT_EQ(w.ListBox1.listCount(), 2);
}

// A strip footing's length pre-filled after a drawing is its row's Nb, and
// the steel and concrete of a metre as the entry line shows them are what
// the row keeps: the strip F1 of 12,5 m, 3,26318 kg and 0,15372 m3 a metre,
// pre-filled "12,5 | 3,263 | ,154". The totals count 12,5 times what the
// row shows: 12,5 × 3,263 = 40,7875 kg and 12,5 × 0,154 = 1,925 m3,
// 21,19 kg/m3; with a row of 2 × 10 kg and 2 × 1 m3, 60,7875 kg, 3,925 m3
// and 15,49 kg/m3. The list, the printout, the file and the clipboard show
// the row so, and so does the entry line when the row is taken back to be
// replaced.
TEST_F(TakeOffTest, AStripFootingLengthCountsWithItsDecimals) {
  Module1().NbSem = "F1";
  Module1().Pda = 3.26318;
  Module1().Vb = 0.15372;
  WMetre& w = wMetre();
  w.AjouteAuto("12,5");
  EXPECT_EQ(fields(), (Row{"F1", "12,5", "3.263", ".154"}));
  w.PushButton1.push();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(row(0), (Row{"F1", "12.5", "3.263", ".154"}));
  EXPECT_EQ(totals(), (Totals{"40.79", "1.93", "21.19"}));
  enter("S1", "2", "10", "1");
  EXPECT_EQ(totals(), (Totals{"60.79", "3.93", "15.49"}));
  EXPECT_EQ(w.PAcier, 12.5 * 3.263 + 20);
  EXPECT_EQ(w.VBeton, 12.5 * 0.154 + 2);

  EXPECT_EQ(takeoff::fileText(w.Contents()),
            "F1\t12.5\t3.263\t0.154\n"
            "S1\t2\t10\t1\n"
            "\tTotaux : \t60.79\t3.93\n"
            "\tRatio : \t15.49\tkg/m3\n");
  const std::string end(platform::kTextLineEnd);
  EXPECT_EQ(MetreClipboardText(), "F1\t12.5\t3.263\t.154" + end + "S1\t2\t10.000\t1.000" + end + end +
                                      "\tTotaux :\t60.79\t3.93" + end + "\tRatio :\t15.49\tkg/m3");
  RecordingJob job(1000, 1000);
  takeoff::Dessine_Liste(job, w.Contents(), true, true);
  std::vector<std::string> printed;
  for (const platform::GraphicsOp& op : job.pages.at(0)->opsOf("text")) printed.push_back(op.text);
  for (const char* cell : {"12.5", "3.263", ".154", "10.000", "1.000", "60.79", "3.93"})
    EXPECT_NE(std::find(printed.begin(), printed.end(), cell), printed.end()) << cell;

  // Taken back and replaced unchanged.
  w.ListBox1.doubleClick(0);
  EXPECT_EQ(fields(), (Row{"F1", "12.5", "3.263", ".154"}));
  w.PushButton1.push();
  EXPECT_EQ(row(0), (Row{"F1", "12.5", "3.263", ".154"}));
  EXPECT_EQ(totals(), (Totals{"60.79", "3.93", "15.49"}));
  EXPECT_TRUE(errors.empty());

  // In a French locale the length and the values show with their comma.
  platform::setDecimalSeparator(',');
  w.AjouteAuto("12,5");
  EXPECT_EQ(fields(), (Row{"F1", "12,5", "3,263", ",154"}));
  w.PushButton1.push();
  EXPECT_EQ(row(2), (Row{"F1", "12,5", "3,263", ",154"}));
  EXPECT_EQ(totals(), (Totals{"101,58", "5,85", "17,36"}));
  platform::setDecimalSeparator('.');
}

// An isolated footing's count, pre-filled, stays a whole count.
TEST_F(TakeOffTest, AFootingCountStaysWhole) {
  Module1().NbSem = "S1";
  Module1().Pda = 12;
  Module1().Vb = 1.35;
  wMetre().AjouteAuto("3");
  EXPECT_EQ(fields()[1], "3");
  wMetre().PushButton1.push();
  EXPECT_EQ(row(0), (Row{"S1", "3", "12.000", "1.350"}));
  EXPECT_EQ(totals(), (Totals{"36.00", "4.05", "8.89"}));
}

// While there is no concrete, no ratio is shown; once there is, it comes
// back. A count as large as a double holds every whole number of is shown
// in full.
TEST_F(TakeOffTest, NoRatioWhileThereIsNoConcreteAndLargeCountsInFull) {
  enter("A", "2", "10", "0");
  EXPECT_EQ(totals(), (Totals{"20.00", ".00", ""}));
  // Nor in the file, on the clipboard or on paper: the ratio's cell is empty.
  const std::string file = takeoff::fileText(wMetre().Contents());
  EXPECT_EQ(file.substr(file.rfind("\tRatio")), "\tRatio : \t\tkg/m3\n");
  const std::string copied = MetreClipboardText();
  EXPECT_EQ(copied.substr(copied.rfind("\tRatio")), "\tRatio :\t\tkg/m3");
  RecordingJob job(1000, 1000);
  takeoff::Dessine_Liste(job, wMetre().Contents(), true, true);
  for (const platform::GraphicsOp& op : job.pages.at(0)->opsOf("text")) {
    EXPECT_EQ(op.text.find("INF"), std::string::npos);
    EXPECT_EQ(op.text.find("NaN"), std::string::npos);
  }
  enter("B", "1", "5", "0,5");
  EXPECT_EQ(totals(), (Totals{"25.00", ".50", "50.00"}));
  resetWMetre();
  enter("C", "9007199254740992", "1", "1");
  EXPECT_EQ(row(0)[1], "9007199254740992");
  EXPECT_EQ(totals()[0], "9007199254740992.00");
}

// The entry line takes no value that is not finite, not even one a row's
// cell shows: taken back, such a row is refused until the value is
// corrected, and then kept as confirmed.
TEST_F(TakeOffTest, ANonFiniteRowTakenBackIsRefusedUntilCorrected) {
  WMetre& w = wMetre();
  w.ListBox1.addRow({"A", "1", "INF", "1.000"});
  w.ListBox1.doubleClick(0);
  w.PushButton1.push();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(row(0), (Row{"A", "1", "INF", "1.000"}));
  EXPECT_TRUE(w.Modif_en_cours);
  w.EditField3.type("12");
  w.PushButton1.push();
  EXPECT_EQ(row(0), (Row{"A", "1", "12.000", "1.000"}));
  EXPECT_EQ(totals(), (Totals{"12.00", "1.00", "12.00"}));
}
