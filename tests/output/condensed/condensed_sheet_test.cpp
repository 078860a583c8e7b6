// The condensed sheet: its fixed frame, the kinds' heads, the two rings and
// the rows as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/module1.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "output/condensed/condensed_footing.hpp"
#include "output/condensed/condensed_frame.hpp"
#include "output/condensed/condensed_rows.hpp"
#include "output/sheet_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

class CondensedSheet : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    testsupport::startCondensedSchedules();
  }

  // The anchor of a text as it was placed (its justification undone).
  static double anchor(const Objet_String& s) {
    const double left = s.LPoints[0].x, right = s.LPoints[1].x;
    return s.Option2 == 1 ? (left + right) / 2 : s.Option2 == 2 ? right : left;
  }
  const Objet_String* findText(const std::string& s, std::int64_t from = 1) {
    for (std::size_t i = static_cast<std::size_t>(from); i < doc().Liste_Objet.size(); ++i)
      if (auto* t = dynamic_cast<Objet_String*>(doc().Liste_Objet[i].get()); t && t->Texte == s) return t;
    return nullptr;
  }
  // The baselines of the texts `s`, in drawing order, from object `from` on.
  std::vector<double> baselines(const std::string& s, std::int64_t from = 1) {
    std::vector<double> out;
    for (const DrawnText& t : texts(from))
      if (t.text == s) out.push_back(t.y);
    return out;
  }
  std::int64_t lineCount(std::int64_t from) { return static_cast<std::int64_t>(lines(from).size()); }
};

TEST_F(CondensedSheet, FrameIsTheSameSixtyFiveObjectsForBothKinds) {
  drawCondensedSheetFrame("", "", FoundationKind::Isolated);
  ASSERT_EQ(count(), 65);
  EXPECT_EQ(text("Chantier : ").y, 40);
  EXPECT_EQ(text("N° : ").y, 70);

  const std::vector<DrawnSegment> l = lines();
  ASSERT_GE(l.size(), 13u);
  EXPECT_EQ(l[11], (DrawnSegment{523, 216, 523, 512, 0.35}));  // grid line 12
  EXPECT_EQ(rects()[0], (DrawnSegment{30, 200, 729, 512, 0.35}));

  // The legend's circle of mark 3 and its number, the last two objects.
  const auto* circle = dynamic_cast<const Objet_Oval*>(doc().Liste_Objet[64].get());
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->LPoints[0].x, 707);
  EXPECT_EQ(circle->LPoints[0].y, 50);
  EXPECT_EQ(circle->LPoints[1].x, 729);
  EXPECT_EQ(circle->LPoints[1].y, 72);
  const auto* three = dynamic_cast<const Objet_String*>(doc().Liste_Objet[65].get());
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->Texte, "3");
  EXPECT_DOUBLE_EQ(anchor(*three), 719);
  EXPECT_EQ(three->LPoints[1].y, 68);
  EXPECT_EQ(three->Ep_Trait, 18);
}

TEST_F(CondensedSheet, HeadsOfEachKind) {
  drawCondensedHeads(FoundationKind::Isolated);
  EXPECT_EQ(text("A x B x H (cm)").y, 234);
  EXPECT_EQ(lines()[0], (DrawnSegment{247, 200, 247, 512, 0.35}));
  const std::int64_t isolated = count();
  drawCondensedHeads(FoundationKind::Strip);
  EXPECT_EQ(text("Longueur").y, 218);
  const std::vector<DrawnSegment> stripLines = lines(isolated + 1);
  EXPECT_EQ(stripLines[0], (DrawnSegment{196, 200, 196, 512, 0.35}));
  EXPECT_EQ(stripLines[1], (DrawnSegment{252, 200, 252, 512, 0.35}));
  const std::int64_t both = count();
  drawCondensedHeads(FoundationKind::TwoPiles);
  EXPECT_EQ(count(), both);
}

// Successive references: the ring index after each run, and the baselines
// of the references drawn on the last sheet.
TEST_F(CondensedSheet, RingOfReferences) {
  struct Case {
    std::vector<std::string> references;
    std::int64_t index;
    std::vector<double> drawn;  // baselines of the rows drawn by the last run
  };
  const Case cases[] = {
      {{"S1"}, 0, {272}},
      {{"S1", "S1"}, 0, {272}},
      {{"S1", "S2"}, 1, {272, 326}},
      {{"A", "B", "A"}, 2, {272, 326, 380}},
      {{"S1", "S2", "S3", "S4", "S5"}, 4, {272, 326, 380, 434, 488}},
      {{"S1", "S2", "S3", "S4", "S5", "S6"}, 0, {272}},
      {{"S1", "S2", "S3", "S4", "S5", "S6", "S6"}, 0, {272}},
      {{"", ""}, 0, {272}},
      {{"S1", "S2", "S3", "S4", "S5", "S6", "S7"}, 1, {272, 326}},
  };
  for (const Case& c : cases) {
    testsupport::startCondensedSchedules();
    std::int64_t start = 1;
    for (const std::string& r : c.references) {
      newDocument();
      start = count() + 1;
      storeAndDrawIsolated(condensedFooting(r));
    }
    SCOPED_TRACE(c.references.size());
    EXPECT_EQ(Module1().Nb_Sem_I, c.index);
    EXPECT_EQ(Module1().Nb_Sem_F, -1);  // the other ring is untouched
    // The references are the row's only texts at x 45.
    std::vector<double> drawn;
    for (const DrawnText& t : texts(start))
      if (t.x == 45) drawn.push_back(t.y);
    EXPECT_EQ(drawn, c.drawn);
  }
  // After the wrap the rows beyond the index keep their older footings.
  EXPECT_EQ(Module1().MSem_I[1]->Rep, "S7");
  EXPECT_EQ(Module1().MSem_I[2]->Rep, "S3");
}

TEST_F(CondensedSheet, RingsAreIndependent) {
  CalculatedFoundation f = condensedFooting("S1");
  storeAndDrawStrip(f);
  f.reference = "S2";
  storeAndDrawStrip(f);
  storeAndDrawIsolated(f);
  EXPECT_EQ(Module1().Nb_Sem_F, 1);
  EXPECT_EQ(Module1().Nb_Sem_I, 0);
  EXPECT_EQ(Module1().MSem_I[0]->Rep, "S2");
  EXPECT_EQ(Module1().MSem_I[1]->Rep, "_YV_qoV_");
  EXPECT_EQ(Module1().MSem_F[0]->Rep, "S1");
}

TEST_F(CondensedSheet, IsolatedRowAsDrawn) {
  TSem_I row;
  row.Init();
  row.StockeDonneesI(condensedFooting("S1"));
  SubDessin().y1 = 272;
  row.Dessine();
  std::vector<std::string> all;
  for (const DrawnText& t : texts()) all.push_back(t.text);
  const std::vector<std::string> expected = {"S1",
                                             "3",
                                             "160x140x40",
                                             "30x25",
                                             "-0.60",
                                             "-0.20",  // left columns
                                             "9 HA 12 x 1.76",
                                             "E = 16",
                                             "152",
                                             "18",  // mark 1
                                             "10 HA 10 x 1.54",
                                             "E = 16",
                                             "132",
                                             "15",  // mark 2
                                             "2 HA 12 x 2.15",
                                             "25",
                                             "85"};  // mark 3, no spacing
  EXPECT_EQ(all, expected);
  EXPECT_DOUBLE_EQ(anchor(*findText("160x140x40")), 193);
  EXPECT_DOUBLE_EQ(anchor(*findText("-0.60")), 337);
  EXPECT_EQ(text("2 HA 12 x 2.15").x, 635);
  EXPECT_EQ(SubDessin().y1, 272);  // left for the caller to step
}

TEST_F(CondensedSheet, StripRowAsDrawn) {
  CalculatedFoundation f = condensedFooting("F1");
  f.countOrLength = "12.5";
  f.AI[2] = {0, 4, 8, 12.40, 0};
  f.bottomLevel = "";
  f.topLevel = " ";
  TSem_F row;
  row.StockeDonnees(f);
  SubDessin().y1 = 326;
  row.Dessine();
  std::vector<std::string> all;
  for (const DrawnText& t : texts()) all.push_back(t.text);
  const std::vector<std::string> expected = {"F1",           "160",    "40",  "12.50", "30",     " ",  // no F.F.
                                             "HA 12 x 1.76", "E = 11", "152", "18",    "4 HA 8", "Filants", "E = 50",
                                             "HA 12 x 2.15", "E = 50", "25",  "85"};
  EXPECT_EQ(all, expected);
  EXPECT_EQ(baselines("E = 50"), (std::vector<double>{326 + 12, 326 - 2}));
  EXPECT_EQ(text("Filants").x, 532);
}

TEST_F(CondensedSheet, ShortStripLengthIsNotWritten) {
  for (const char* length : {"0.01", "0", "-3"}) {
    newDocument();
    CalculatedFoundation f = condensedFooting("F1");
    f.countOrLength = length;
    TSem_F row;
    row.StockeDonnees(f);
    row.Dessine();
    for (std::size_t i = 1; i < doc().Liste_Objet.size(); ++i)
      if (auto* t = dynamic_cast<Objet_String*>(doc().Liste_Objet[i].get())) {
        EXPECT_GT(std::abs(anchor(*t) - 224), 1) << length << " " << t->Texte;
      }
  }
  newDocument();
  CalculatedFoundation f = condensedFooting("F1");
  f.countOrLength = "0.02";
  TSem_F row;
  row.StockeDonnees(f);
  row.Dessine();
  EXPECT_NE(findText(".02"), nullptr);
}

// The starters' U: legs and bottom, and a hook at each top when hooked; a
// lone starter one straight leg, hooked when asked; no starter bar leaves
// the third column empty.
TEST_F(CondensedSheet, StarterColumn) {
  struct Case {
    double starters;
    bool hooked;
    std::int64_t uLines;
  };
  for (const Case c : {Case{4, false, 3}, Case{4, true, 5}, Case{1, true, 2}, Case{-4, true, 0}}) {
    newDocument();
    CalculatedFoundation f = condensedFooting("S1");
    f.At[1] = c.starters;
    f.hooked = c.hooked;
    TSem_I row;
    row.StockeDonneesI(f);
    row.Dessine();
    const std::vector<DrawnSegment> l = lines();
    // Two straight sketches of three lines each come first.
    EXPECT_EQ(static_cast<std::int64_t>(l.size()) - 6, c.uLines) << c.starters << c.hooked;
    for (const DrawnText& t : texts()) EXPECT_LT(t.x, 626 + (c.uLines > 0 ? 103 : 0)) << t.text;
  }
}

// The length of the U's bottom stands inside the U, from 58 points right of
// the block's start, and ends short of the right leg at 75: three figures,
// 18 points wide at size 10 in the test metrics (0.6 of the size a
// character, wider than Helvetica's), take size 9 and end at 74.2; two
// figures keep size 10.
TEST_F(CondensedSheet, StarterUBottomEndsShortOfTheRightLeg) {
  const struct {
    double column;
    const char* bottom;
    std::int64_t size;
  } cases[] = {{0.30, "25", 10}, {1.17, "112", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bottom);
    newDocument();
    CalculatedFoundation f = condensedFooting("S1");
    f.Ap = c.column;
    TSem_I row;
    row.StockeDonneesI(f);
    SubDessin().y1 = 272;
    row.Dessine();
    const std::vector<DrawnText> drawn = texts();
    const auto bottom =
        std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& t) { return t.text == c.bottom; });
    ASSERT_NE(bottom, drawn.end());
    EXPECT_EQ(bottom->x, 635 + 58);
    EXPECT_EQ(bottom->y, 272 + 20);
    EXPECT_EQ(bottom->size, c.size);
    EXPECT_LT(bottom->right, 635 + 75);
  }
}

// The fifth row keeps its lowest object, the bottom of the U, inside the frame.
TEST_F(CondensedSheet, FifthRowStaysInsideTheFrame) {
  for (const char* r : {"S1", "S2", "S3", "S4", "S5"}) {
    newDocument();
    storeAndDrawIsolated(condensedFooting(r));
  }
  double lowest = 0;
  for (const DrawnSegment& l : lines()) lowest = std::max({lowest, l.y1, l.y2});
  EXPECT_EQ(lowest, 510);
}

// A reference wider than its cell (x 30 to 84) shrinks to stay clear of the
// grid line, rather than crossing it into the next column. With the test
// metrics every character is 0.6 of the size wide.
TEST_F(CondensedSheet, ReferenceShrinksToFitItsCell) {
  struct Case {
    const char* reference;
    double x;
    std::int64_t size;
  };
  const Case cases[] = {
      {"S1", 45, 14},              // fits as it is
      {"S5-b", 45, 14},            // 33.6 wide: still fits
      {"S5-bis", 45, 10},          // 50.4 at 14; 36 at 10 ends at 81
      {"SEMELLE-NORD-12", 32, 5},  // would need less than 7 from 45
      {"SEMELLE-NORD-OUEST-12345678901234567890", 32, 2},
  };
  for (const Case& c : cases) {
    newDocument();
    for (const bool strip : {false, true}) {
      const std::int64_t from = count() + 1;
      SubDessin().y1 = 272;
      if (strip) {
        TSem_F row;
        row.Init();
        row.StockeDonnees(condensedFooting(c.reference));
        row.Dessine();
      } else {
        TSem_I row;
        row.Init();
        row.StockeDonneesI(condensedFooting(c.reference));
        row.Dessine();
      }
      const DrawnText reference = texts(from).at(0);
      SCOPED_TRACE(std::string(c.reference) + (strip ? " strip" : " isolated"));
      EXPECT_EQ(reference.text, c.reference);
      EXPECT_EQ(reference.x, c.x);
      EXPECT_EQ(reference.y, 272);
      EXPECT_EQ(reference.size, c.size);
      EXPECT_LE(reference.right, 82);
    }
  }
}

// The grid lines of the table of each kind, left to right.
const std::vector<double> kIsolatedGrid{30, 84, 140, 247, 308, 364, 420, 523, 626, 729};
const std::vector<double> kStripGrid{30, 84, 140, 196, 252, 308, 364, 420, 523, 626, 729};

// The texts from object `from` on that leave their column of `grid` (the
// column their anchor lies in), or keep less than 2 points inside its lines.
std::vector<std::string> outsideTheirColumns(const std::vector<DrawnText>& drawn, const std::vector<double>& grid) {
  std::vector<std::string> out;
  for (const DrawnText& t : drawn) {
    const double middle = (t.x + t.right) / 2;
    for (std::size_t k = 0; k + 1 < grid.size(); ++k)
      if (grid[k] <= middle && middle < grid[k + 1] &&
          (t.x < grid[k] + 2 - testsupport::kRoundingTolerance ||
           t.right > grid[k + 1] - 2 + testsupport::kRoundingTolerance))
        out.push_back(t.text);
  }
  return out;
}

// A text of a row wider than its column at its size, as a face wider than
// Helvetica makes it, takes the largest smaller size that keeps it 2 points
// inside the column's lines; the others keep theirs. With the test metrics
// every character is 0.6 of the size wide.
TEST_F(CondensedSheet, TextsOfARowShrinkToTheirColumns) {
  CalculatedFoundation f = condensedFooting("S5");
  f.Asem = f.Bsem = 3.33;
  f.bottomLevel = "-12.50";
  f.AI[1] = {0, 27, 14, 3.67, 0};
  for (const bool strip : {false, true}) {
    newDocument();
    SubDessin().y1 = 272;
    if (strip) {
      TSem_F row;
      row.StockeDonnees(f);
      row.Dessine();
    } else {
      TSem_I row;
      row.StockeDonneesI(f);
      row.Dessine();
    }
    SCOPED_TRACE(strip ? "strip" : "isolated");
    const std::vector<DrawnText> drawn = texts();
    EXPECT_EQ(outsideTheirColumns(drawn, strip ? kStripGrid : kIsolatedGrid), std::vector<std::string>{});
    const auto sizeOf = [&](const std::string& text) {
      for (const DrawnText& t : drawn)
        if (t.text == text) return t.size;
      ADD_FAILURE() << "no " << text;
      return std::int64_t{0};
    };
    // 15 characters: 108 points at 12 in the 92 the bar column leaves from
    // x 429, 90 at 10.
    EXPECT_EQ(sizeOf(strip ? "HA 14 x 3.67" : "27 HA 14 x 3.67"), strip ? 12 : 10);
    // 50.4 at 14 centred on 337, 27 points from one line and 25 from the
    // other: 46.8 at 13.
    EXPECT_EQ(sizeOf("-12.50"), 13);
    EXPECT_EQ(sizeOf("-0.20"), 14);
    for (const DrawnText& t : drawn) {
      if (t.text.starts_with("E = ")) {
        EXPECT_EQ(t.size, 12) << t.text;
      }
    }
  }
}

// The heads of both kinds keep inside their columns; the site lines, size
// 18, keep clear of the legend of the sheet's kind (the plan of an isolated
// footing from x 330, the common section from 498).
TEST_F(CondensedSheet, HeadsAndSiteLinesKeepClearOfTheLines) {
  const std::string site = "Résidence des Tilleuls, bâtiment B";
  for (const FoundationKind kind : {FoundationKind::Isolated, FoundationKind::Strip}) {
    newDocument();
    drawCondensedSheetFrame(site, "2026-114", kind);
    drawCondensedHeads(kind);
    const bool isolated = kind == FoundationKind::Isolated;
    SCOPED_TRACE(isolated ? "isolated" : "strip");
    // Over the head band of the steel columns (y 200 to 216) one head spans
    // the three of them.
    std::vector<DrawnText> heads, steelHead;
    for (const DrawnText& t : texts())
      if (t.y > 200 && t.y < 241 && t.size <= 12) (t.y < 216 ? steelHead : heads).push_back(t);
    EXPECT_EQ(outsideTheirColumns(heads, isolated ? kIsolatedGrid : kStripGrid), std::vector<std::string>{});
    ASSERT_EQ(steelHead.size(), 1u);
    EXPECT_EQ(outsideTheirColumns(steelHead, {420, 729}), std::vector<std::string>{});
    const DrawnText siteLine = texts().at(0);
    EXPECT_EQ(siteLine.text, "Chantier : " + site);
    EXPECT_EQ(siteLine.x, 50);
    // 45 characters with "Chantier : ": 486 points at 18; at 10, 270 of
    // the 278 left of the plan; at 16, 432 of the 446 left of the section.
    EXPECT_EQ(siteLine.size, isolated ? 10 : 16);
    EXPECT_LE(siteLine.right, (isolated ? 330 : 498) - 2);
    EXPECT_EQ(texts().at(1).size, 18);  // "N° : 2026-114"
  }
}

TEST_F(CondensedSheet, NoDocumentIsANilObject) {
  Module1().FDessin.reset();
  EXPECT_THROW(drawCondensedSheetFrame("", "", FoundationKind::Isolated), Error_Crash::NilObjectException);
  EXPECT_THROW(storeAndDrawIsolated(condensedFooting("S1")), Error_Crash::NilObjectException);
  EXPECT_EQ(Module1().Nb_Sem_I, 0);  // stepped and stored before the drawing failed
  EXPECT_EQ(Module1().MSem_I[0]->Rep, "S1");
}

}  // namespace
