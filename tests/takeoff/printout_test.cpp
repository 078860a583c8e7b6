// The take-off printout on recording pages: blocks side by side, strips,
// page breaks and the totals. The recording context measures 7.2 points per
// character at 12 points, so "S1" is 14 wide, "2" 7, "45.30" 36, "1.80" 28,
// the totals "102.60" 43 and "4.95" 28, the captions "Totaux :" 57 and
// "Ratio :" 50. With the totals the steel column starts 67 in (the widest
// caption and a gap of 10), and is 43 wide, for its total: a block of these
// rows is 178 wide.
#include "takeoff/printout.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "takeoff_fixture.hpp"

namespace {

using platform::GraphicsOp;

// `n` rows "S1".."Sn" with a count, steel and concrete of fixed width.
takeoff::Contents rows(int n) {
  takeoff::Contents c;
  for (int i = 1; i <= n; ++i) c.rows.push_back({"S" + std::to_string(i), "2", "45.30", "1.80"});
  c.steel = "102.60";
  c.concrete = "4.95";
  c.ratio = "20.73";
  return c;
}

struct Placed {
  std::string text;
  double x, y;
  friend bool operator==(const Placed&, const Placed&) = default;
  friend void PrintTo(const Placed& p, std::ostream* os) { *os << '"' << p.text << "\" at " << p.x << ", " << p.y; }
};

std::vector<Placed> texts(const RecordingJob& job, std::size_t page) {
  std::vector<Placed> out;
  for (const GraphicsOp& op : job.pages.at(page)->opsOf("text")) out.push_back({op.text, op.args[0], op.args[1]});
  return out;
}

// Where the text `t` was drawn on `page`; (-1, -1) when it was not.
Placed find(const RecordingJob& job, std::size_t page, const std::string& t) {
  for (const Placed& p : texts(job, page))
    if (p.text == t) return p;
  return {t, -1, -1};
}

TEST(Printout, TwentyFiveRowsInThreeBlocksOfNineNineAndSeven) {
  // S10..S25 make the first column 21 wide and the second 26, to start the
  // steel at 67: a block is 21 + 26 + 43 + 28 + 60 = 178 wide and fits three
  // times in 560.
  RecordingJob job(560, 1000);
  takeoff::Dessine_Liste(job, rows(25), true, true);
  ASSERT_EQ(job.pages.size(), 1u);
  for (int r = 0; r < 25; ++r) {
    SCOPED_TRACE(r + 1);
    const Placed p = find(job, 0, "S" + std::to_string(r + 1));
    EXPECT_EQ(p.x, (r / 9) * 178);
    EXPECT_EQ(p.y, 41 + 15 * (r % 9));
  }
  // Nine lines of rows, an empty line, then the totals.
  EXPECT_EQ(find(job, 0, "Totaux :"), (Placed{"Totaux :", 0, 41 + 15 * 9 + 15}));
}

TEST(Printout, BlocksAreNotBalancedWhenTheyDivideTheRows) {
  // Four rows, a block 178 wide, two across 360: three lines per block.
  RecordingJob job(360, 1000);
  takeoff::Dessine_Liste(job, rows(4), true, true);
  const Placed expected[] = {{"S1", 0, 41}, {"S2", 0, 56}, {"S3", 0, 71}, {"S4", 178, 41}};
  for (const Placed& e : expected) EXPECT_EQ(find(job, 0, e.text), e);
}

TEST(Printout, OneRowWithItsTotals) {
  struct Case {
    int pageWidth;
    double totalsY;  // two blocks across: one line; one block only: two lines
  };
  for (const Case& c : {Case{400, 71}, Case{200, 86}}) {
    SCOPED_TRACE(c.pageWidth);
    RecordingJob job(c.pageWidth, 1000);
    takeoff::Contents one = rows(1);
    takeoff::Dessine_Liste(job, one, true, true);
    ASSERT_EQ(job.pages.size(), 1u);
    const std::vector<Placed> expected = {
        {"Métré", 0, 20},
        {"S1", 0, 41},
        {"2", 24, 41},      // 14 + 10
        {"45.30", 67, 41},  // 57 + 10: clear of "Totaux :"
        {"1.80", 120, 41},  // 67 + 43 + 10: clear of the steel total
        {"Totaux :", 0, c.totalsY},
        {"102.60", 67, c.totalsY},
        {"4.95", 120, c.totalsY},
        {"Ratio :", 0, c.totalsY + 15},
        {"20.73 kg/m3", 67, c.totalsY + 15},
    };
    EXPECT_EQ(texts(job, 0), expected);
  }
}

TEST(Printout, TitleBoldRowsPlainHelveticaTwelve) {
  RecordingJob job(400, 1000);
  takeoff::Dessine_Liste(job, rows(1), true, true);
  const auto ops = job.pages[0]->opsOf("text");
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].style, (platform::TextStyle{"helvetica", 12, true, false, false}));
  for (std::size_t i = 1; i < ops.size(); ++i)
    EXPECT_EQ(ops[i].style, (platform::TextStyle{"helvetica", 12, false, false, false})) << ops[i].text;
}

TEST(Printout, PageBreaksKeepTheTotalsWithTheRatio) {
  // One row, two blocks across: after the row y is 56.
  struct Case {
    int pageHeight;
    std::size_t pages;
    double totalsY;
  };
  const Case cases[] = {
      {1000, 1, 71},
      {86, 1, 71},  // the ratio line ends at the page height
      {85, 2, 35},  // the ratio line would pass it: the totals begin a page
      {70, 2, 35},  // the line test after the rows begins the page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageHeight);
    RecordingJob job(400, c.pageHeight);
    takeoff::Dessine_Liste(job, rows(1), true, true);
    ASSERT_EQ(job.pages.size(), c.pages);
    const std::size_t last = c.pages - 1;
    EXPECT_EQ(find(job, last, "Totaux :").y, c.totalsY);
    EXPECT_EQ(find(job, last, "Ratio :").y, c.totalsY + 15);
    if (c.pages == 2) {
      // The totals stand alone on the new page; the title only on the first.
      EXPECT_EQ(texts(job, 1).size(), 5u);
      EXPECT_EQ(find(job, 0, "S1").y, 41);
      EXPECT_EQ(find(job, 1, "Métré").y, -1);
    }
  }
}

TEST(Printout, RowsGoOnTheNextPageWhenTheLineWouldPassThePage) {
  // One block across (rows 5, lines 6): lines at 41, 56, 71, then a page at
  // 20, 35, 50; no break without the page-break flag.
  RecordingJob job(200, 100);
  takeoff::Dessine_Liste(job, rows(5), true, false);
  ASSERT_EQ(job.pages.size(), 2u);
  const Placed first[] = {{"S1", 0, 41}, {"S2", 0, 56}, {"S3", 0, 71}};
  for (const Placed& e : first) EXPECT_EQ(find(job, 0, e.text), e);
  const Placed second[] = {{"S4", 0, 20}, {"S5", 0, 35}};
  for (const Placed& e : second) EXPECT_EQ(find(job, 1, e.text), e);
  EXPECT_EQ(find(job, 1, "Totaux :").y, -1);

  RecordingJob unbroken(200, 100);
  takeoff::Dessine_Liste(unbroken, rows(5), false, false);
  EXPECT_EQ(unbroken.pages.size(), 1u);
  EXPECT_EQ(find(unbroken, 0, "S5").y, 101);
}

TEST(Printout, WideLayoutsPrintInStripsThatRepeatTheTotals) {
  struct Case {
    int pageWidth;
    std::size_t strips;
  };
  // Block 178 wide: a page of 100 takes two strips; a page exactly as wide
  // as the block prints in strips too, the second showing no row.
  for (const Case& c : {Case{100, 2}, Case{178, 2}, Case{60, 3}}) {
    SCOPED_TRACE(c.pageWidth);
    RecordingJob job(c.pageWidth, 1000);
    takeoff::Dessine_Liste(job, rows(2), true, true);
    ASSERT_EQ(job.pages.size(), c.strips);
    for (std::size_t s = 0; s < c.strips; ++s) {
      const double x = -static_cast<double>(s) * c.pageWidth;
      EXPECT_EQ(find(job, s, "S1"), (Placed{"S1", x, 41}));
      EXPECT_EQ(find(job, s, "S2"), (Placed{"S2", x, 56}));
      EXPECT_EQ(find(job, s, "Totaux :"), (Placed{"Totaux :", x, 86}));
      EXPECT_EQ(find(job, s, "20.73 kg/m3"), (Placed{"20.73 kg/m3", x + 67, 101}));
    }
    EXPECT_EQ(find(job, 0, "Métré").y, 20);
    EXPECT_EQ(find(job, 1, "Métré").y, -1);
  }
}

// Totals wider than every cell of their columns, as a take-off of many
// footings sums them: each stands under its column, clear of the captions
// and of the next total, and the rows follow the columns so widened.
TEST(Printout, TotalsStandUnderTheirColumns) {
  takeoff::Contents c = rows(2);
  c.steel = "169570.40";   // 9 characters: 64 wide
  c.concrete = "4512.75";  // 50 wide
  RecordingJob job(400, 1000);
  takeoff::Dessine_Liste(job, c, true, true);
  const Placed steel = find(job, 0, c.steel), concrete = find(job, 0, c.concrete);
  EXPECT_EQ(steel.x, find(job, 0, "45.30").x) << "under the steel column";
  EXPECT_EQ(concrete.x, find(job, 0, "1.80").x) << "under the concrete column";
  EXPECT_GE(steel.x, 57 + 10) << "clear of \"Totaux :\"";
  EXPECT_EQ(concrete.x, steel.x + 64 + 10) << "clear of the steel total";
  EXPECT_EQ(find(job, 0, "20.73 kg/m3").x, steel.x);
}

TEST(Printout, APageWithoutPositiveSizePrintsNothing) {
  for (auto [w, h] : {std::pair{0, 800}, std::pair{600, 0}, std::pair{-5, 800}, std::pair{600, -1}}) {
    RecordingJob job(w, h);
    takeoff::Dessine_Liste(job, rows(3), true, true);
    EXPECT_EQ(job.pages.size(), 1u);
    EXPECT_TRUE(job.pages[0]->ops.empty());
  }
}

TEST(Printout, TheLongestCellSetsItsColumnEverywhere) {
  takeoff::Contents c = rows(3);
  c.rows[2][0] = "Semelle filante axe B";  // 21 characters: 151 wide
  RecordingJob job(400, 1000);             // one block of 289 across
  takeoff::Dessine_Liste(job, c, true, true);
  EXPECT_EQ(find(job, 0, "S1").x, 0);
  const double countX = 151 + 10;
  int counts = 0;
  for (const auto& p : texts(job, 0)) {
    if (p.text != "2") continue;
    ++counts;
    EXPECT_EQ(p.x, countX);
  }
  EXPECT_EQ(counts, 3);
  EXPECT_EQ(find(job, 0, "102.60").x, 151 + 7 + 20);
}

// The print command: the printer dialog, the wait cursor while the pages are
// drawn, nothing at all without a printer.
TEST_F(TakeOffTest, PrintingAsksThePrinterAndShowsTheWaitCursor) {
  enter("S1", "2", "45.30", "1.80");
  takeoff::printerDialog() = nullptr;
  wMetre().Imprime_Metre();  // no printer: nothing happens
  EXPECT_TRUE(hb->cursorChanges.empty());

  installPrinter(600, 800, false);
  wMetre().Imprime_Metre();
  EXPECT_EQ(printerDialogs, 1);
  EXPECT_TRUE(hb->cursorChanges.empty());

  installPrinter(600, 800);
  wMetre().Imprime_Metre();
  ASSERT_EQ(jobs.size(), 1u);
  const RecordingJob& job = *jobs[0];
  EXPECT_TRUE(job.ended);
  EXPECT_EQ(job.cursorWhileDrawing, platform::MouseCursor::Wait);
  EXPECT_EQ(hb->mouseCursor, platform::MouseCursor::Default);
  EXPECT_EQ(find(job, 0, "S1"), (Placed{"S1", 0, 41}));
  EXPECT_EQ(find(job, 0, "90.60").y, 71);
  EXPECT_EQ(find(job, 0, "25.17 kg/m3").y, 86);
}

// The platform's printer dialog on the shared page setup: the page is the
// setup's printable area, in points while its caps stand at 72.
TEST_F(TakeOffTest, PrintingGoesThroughThePlatformPrinter) {
  enter("S1", "2", "45.30", "1.80");
  hb->printer.confirm = false;
  wMetre().Imprime_Metre();
  EXPECT_EQ(hb->printerDialogs, 1);
  EXPECT_TRUE(hb->printJobs.empty());
  EXPECT_TRUE(hb->cursorChanges.empty());

  hb->printer.confirm = true;
  wMetre().Imprime_Metre();
  ASSERT_EQ(hb->printJobs.size(), 1u);
  const platform::PrintedJob& job = *hb->printJobs[0];
  EXPECT_TRUE(job.ended);
  EXPECT_EQ(job.width, Module1().MyPSetup.printableWidth());
  EXPECT_EQ(job.height, Module1().MyPSetup.printableHeight());
  ASSERT_EQ(job.sheets.size(), 1u);
  std::vector<std::string> texts;
  for (const auto& op : job.sheets[0]->opsOf("text")) texts.push_back(op.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Métré", "S1", "2", "45.300", "1.800", "Totaux :", "90.60", "3.60",
                                             "Ratio :", "25.17 kg/m3"}));
}

}  // namespace
