// The formwork section: blinding or piles, outline, slab, level text and
// dimensions of each kind, at 100 points per metre so that positions read
// as metres.
#include "output/sheet/formwork_section.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/module1.hpp"
#include "output/sheet_fixture.hpp"
#include "support/tolerances.hpp"

namespace {

using testsupport::kAccumulatedTolerance;

class FormworkSectionTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    SubDessin().yo = 145;
  }
  // A foundation under a 0.3 x 0.4 column whose height is h (0: none);
  // its edge height H; piles of 0.4 m at 1.2 m under a cap.
  static FoundationBuilder foundation(FoundationKind k, double A, double B, double H, double h = 0) {
    FoundationBuilder f(k);
    f.sizes(A, B, H).column(0.3, 0.4).starters(0, 0, 0, h);
    if (isPileCap(k)) f.piles(0.4, 1.2);
    return f;
  }
  // The section of `f` at 100 points per metre under the sheet's cursor,
  // the edge height e.
  void section(const CalculatedFoundation& f, double e) {
    DrawnQuantities q;
    q.e = e;
    drawFormworkSection(fullSectionPlan(f, q, 100, 100, SubDessin().yo), doc());
  }
  void section(const CalculatedFoundation& f) { section(f, f.Hsem); }
  bool hasText(const std::string& s) {
    const std::vector<DrawnText> t = texts();
    return std::any_of(t.begin(), t.end(), [&](const DrawnText& d) { return d.text == s; });
  }
  // The vertical lines of the section's piles, as (x, length) pairs.
  std::vector<DrawnSegment> verticalsFrom(double y) {
    std::vector<DrawnSegment> out;
    for (const DrawnSegment& l : lines())
      if (l.x1 == l.x2 && l.y1 == y && l.y2 > y) out.push_back(l);
    return out;
  }
  std::int64_t dashedCount() {
    std::int64_t n = 0;
    for (std::size_t i = 1; i < doc().Liste_Objet.size(); ++i)
      if (doc().Liste_Objet[i]->RIsPointille()) ++n;
    return n;
  }
};

}  // namespace

// Every kind 2.00 by 1.50 under its 0.30 x 0.40 column: the three-pile cap
// of those sides is C3 = A + B = 3.50 wide and C2 = 3.50 √3/2 = 3.03 deep.
TEST_F(FormworkSectionTest, WidthTextsOfEachKind) {
  const struct {
    FoundationKind kind;
    const char* foundationText;
    const char* columnText;
  } cases[] = {
      {FoundationKind::Isolated, "2.00 x 1.50", ".30 x .40"},   {FoundationKind::Strip, "2.00", ".30"},
      {FoundationKind::OnePile, "1.50 x 2.00", ".40 x .30"},    {FoundationKind::TwoPiles, "1.50 x 2.00", ".40 x .30"},
      {FoundationKind::ThreePiles, "3.50 x 3.03", ".40 x .30"}, {FoundationKind::FourPiles, "2.00 x 1.50", ".40 x .30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.foundationText);
    newDocument();
    section(foundation(c.kind, 2, 1.5, 0.5));
    const DrawnText f = text(c.foundationText);
    const DrawnText col = text(c.columnText);
    // Centred on the section axis, 30 points over a 30-point column stub.
    EXPECT_NEAR((f.x + f.right) / 2, 290, kAccumulatedTolerance);
    EXPECT_EQ(col.size, 10);
    EXPECT_EQ(SubDessin().x2, 290);
  }
}

TEST_F(FormworkSectionTest, BlindingThicknessAndOverhang) {
  const struct {
    const char* AS;
    const char* FF;
    bool formed;
    double x1, x2, bottom;
  } cases[] = {
      {"10.00", "9.30", false, 190, 391, 350 + 20},  // 0.20 m: its own thickness
      {"10.00", "9.45", false, 190, 391, 350 + 5},   // exactly 0.05 m
      {"10.00", "9.48", true, 185, 395, 350 + 5},    // below 0.05 m: 0.05 m
      {"", "", true, 185, 395, 350 + 5},             // empty fields read 0
      {"abc", "x", false, 190, 391, 350 + 5},        // not numbers read 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.AS);
    newDocument();
    section(foundation(FoundationKind::Isolated, 2, 2, 0.5).levels(c.AS, c.FF).formed(c.formed));
    const DrawnSegment blinding = rects().at(0);
    EXPECT_DOUBLE_EQ(blinding.x1, c.x1);
    EXPECT_DOUBLE_EQ(blinding.x2, c.x2);
    EXPECT_DOUBLE_EQ(blinding.y1, 350);
    EXPECT_NEAR(blinding.y2, c.bottom, kAccumulatedTolerance);
    const DrawnText label = text("Béton de propreté");
    EXPECT_DOUBLE_EQ(label.x, c.x2 + 10);
    EXPECT_NEAR(label.y, c.bottom - 2 + 27, kAccumulatedTolerance);
    // The level text stands as typed at the top right corner, only when given.
    EXPECT_EQ(hasText(c.AS), std::string(c.AS) != "");
    if (std::string(c.AS) != "") {
      EXPECT_DOUBLE_EQ(text(c.AS).x, 390);
    }
  }
}

// The blinding's label stands 10 points right of the blinding on its
// leader, which runs 110 points (where Helvetica's label ends 5 points short
// of it) and on past the label's end by 5 points in a wider face, as
// "Béton de propreté" is in DejaVu Sans: the label never runs past it.
TEST_F(FormworkSectionTest, BlindingLeaderReachesPastItsLabel) {
  const struct {
    const char* face;
    double charWidth;  // of the size, for every character
    double leader;     // points from the blinding's right edge
  } cases[] = {
      {"as narrow as Helvetica", 0.45, 110},
      // 17 characters at 12 points: 122.4 points wide.
      {"wider", 0.6, 10 + 122.4 + 5},
      {"wider still", 0.75, 10 + 153 + 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    hb->textMetrics.charWidth = c.charWidth;
    newDocument();
    section(foundation(FoundationKind::Isolated, 2, 2, 0.5).levels("10.00", "9.30"));
    const DrawnSegment blinding = rects().at(0);
    const DrawnText label = text("Béton de propreté");
    std::vector<DrawnSegment> leader;
    for (const DrawnSegment& l : lines())
      if (l.y1 == l.y2 && l.x1 == blinding.x2 && l.thickness == 0.35) leader.push_back(l);
    ASSERT_EQ(leader.size(), 1u);
    EXPECT_NEAR(leader[0].y1, label.y + 3, kAccumulatedTolerance);
    EXPECT_NEAR(leader[0].x2 - leader[0].x1, c.leader, kAccumulatedTolerance);
    EXPECT_GE(leader[0].x2, label.right);
  }
}

TEST_F(FormworkSectionTest, ColumnStubAndDimensionsWithAndWithoutColumnHeight) {
  // No column height: a 30-point stub open at the top, the width 60 points
  // over the top, only H; pyramidal with a column: H and h at x2 + 100, e at
  // x2 + 50.
  section(foundation(FoundationKind::Isolated, 2, 2, 0.5));
  EXPECT_DOUBLE_EQ(text("2.00 x 2.00").y, 300 - 60 - 5);
  EXPECT_TRUE(hasText(".50"));
  EXPECT_EQ(texts().back().text, ".50");
  EXPECT_DOUBLE_EQ(texts().back().right, 390 + 50 - 2);
  std::vector<DrawnSegment> stub;
  for (const DrawnSegment& l : lines())
    if (l.x1 == l.x2 && l.y1 == 300 && l.thickness == 0.75) stub.push_back(l);
  ASSERT_EQ(stub.size(), 2u);
  EXPECT_DOUBLE_EQ(stub[0].y2, 270);
  const std::vector<DrawnSegment> all = lines();
  EXPECT_FALSE(std::any_of(all.begin(), all.end(),
                           [](const DrawnSegment& l) { return l.y1 == 270 && l.y2 == 270 && l.thickness == 0.75; }));

  newDocument();
  section(foundation(FoundationKind::Isolated, 2, 2, 0.5, 1.0).pyramidal(), 0.25);
  // Underside at 350 + h: 450; top at the column 400, column top 300.
  std::vector<DrawnText> heights;
  for (const DrawnText& t : texts())
    if (t.text == ".50" || t.text == "1.00" || t.text == ".25") heights.push_back(t);
  ASSERT_EQ(heights.size(), 3u);
  EXPECT_EQ(heights[0].text, ".50");
  EXPECT_DOUBLE_EQ(heights[0].right, 390 + 100 - 2);
  EXPECT_EQ(heights[1].text, "1.00");
  EXPECT_DOUBLE_EQ(heights[1].right, 390 + 100 - 2);
  // 25 points between its ticks cannot hold the text's height: it stands
  // right of the ticks.
  EXPECT_EQ(heights[2].text, ".25");
  EXPECT_DOUBLE_EQ(heights[2].x, 390 + 50 - 5 + 12);
  // The H dimension: ticks at the underside and the top, 5 points inside
  // the line's ends; the sloped top runs from the edge to the column face.
  const std::vector<DrawnSegment> l = lines();
  EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{490, 455, 490, 395, 0.35}), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{485, 450, 495, 450, 0.35}), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{485, 400, 495, 400, 0.35}), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{390, 425, 305, 400, 0.75}), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{275, 300, 305, 300, 0.75}), l.end());  // column top
  EXPECT_DOUBLE_EQ(text("2.00 x 2.00").y, 300 - 50 - 5);
}

TEST_F(FormworkSectionTest, SlabGivesOneDashedUnderside) {
  CalculatedFoundation f = foundation(FoundationKind::FourPiles, 2, 2, 0.5);
  section(f);
  const std::int64_t withoutSlab = dashedCount();
  EXPECT_EQ(withoutSlab, 4);  // the four piles of the plan
  newDocument();
  f.Epaisseur_dalle = 0.2;
  section(f);
  EXPECT_EQ(dashedCount(), withoutSlab + 1);
  // Top of the cap y1 - H = 145 + 90; slab underside 20 points lower.
  const std::vector<DrawnSegment> l = lines();
  EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{190, 255, 390, 255, 0.75}), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{410, 235, 310, 235, 0.75}), l.end());
}

// A cap's level text stands on the slab's top from the right edge on: the
// slab's top runs 20 points beyond the edge, and on past the text's end by
// 5 points where the text is wider (as "-0.47" is in Helvetica, 2.8 points
// past the 20 in Nimbus Sans, 5.9 in DejaVu Sans). The slab's underside and
// its left side run on 20 points whatever the text.
TEST_F(FormworkSectionTest, LevelLineReachesPastItsText) {
  const struct {
    const char* level;
    double charWidth;  // of the size, for every character
    double topRunOn;   // points beyond the right edge
  } cases[] = {
      {"", 0.45, 20},
      // 5 characters at 10 points: 15 points wide, 20 reach past it.
      {"-0.47", 0.3, 20},
      {"-0.47", 0.45, 22.5 + 5},
      {"-0.47", 0.6, 30 + 5},
      {"+152.35", 0.6, 42 + 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " at " + std::to_string(c.charWidth));
    hb->textMetrics.charWidth = c.charWidth;
    newDocument();
    CalculatedFoundation f = foundation(FoundationKind::TwoPiles, 2, 1.5, 0.5).levels(c.level, "");
    f.Epaisseur_dalle = 0.2;
    section(f);
    // The cap 1.50 wide from 215 to 365, its top at 145 + 90, the slab's
    // underside 20 points lower.
    const std::vector<DrawnSegment> l = lines();
    const auto top = std::find_if(l.begin(), l.end(), [](const DrawnSegment& s) {
      return s.x2 == 310 && s.y1 == 235 && s.y2 == 235 && s.thickness == 0.75;
    });
    ASSERT_NE(top, l.end());
    EXPECT_NEAR(top->x1, 365 + c.topRunOn, kAccumulatedTolerance);
    EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{385, 255, 365, 255, 0.75}), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{195, 235, 270, 235, 0.75}), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), DrawnSegment{195, 255, 215, 255, 0.75}), l.end());
    if (*c.level == 0) continue;
    const DrawnText label = text(c.level);
    EXPECT_DOUBLE_EQ(label.x, 365);
    EXPECT_DOUBLE_EQ(label.y, 235 - 3);
    EXPECT_GE(top->x1, label.right + 5 - kAccumulatedTolerance);
  }
}

TEST_F(FormworkSectionTest, PileSidesAndLabels) {
  const struct {
    FoundationKind kind;
    std::size_t sides;
    const char* label;
    std::size_t piles;
  } cases[] = {
      {FoundationKind::OnePile, 2, "Pieu Ø 400", 1},
      {FoundationKind::TwoPiles, 2, "Pieux Ø 400", 2},
      {FoundationKind::ThreePiles, 4, "Pieux Ø 400", 3},
      {FoundationKind::FourPiles, 4, "Pieux Ø 400", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    newDocument();
    section(foundation(c.kind, 2, 2, 0.5));
    const double y1 = 145 + 90 + 50;
    std::vector<DrawnSegment> sides;
    for (const DrawnSegment& l : verticalsFrom(y1))
      if (l.y2 - l.y1 == 80 || l.y2 - l.y1 == 70) sides.push_back(l);
    ASSERT_EQ(sides.size(), c.sides);
    for (std::size_t i = 0; i < sides.size(); ++i) EXPECT_EQ(sides[i].y2 - sides[i].y1, i % 2 == 0 ? 80 : 70);
    EXPECT_DOUBLE_EQ(text(c.label).x, sides.back().x1 + 10);
    EXPECT_EQ(dashedCount(), static_cast<std::int64_t>(c.piles));
    EXPECT_EQ(SubDessin().yo, 145);
  }
}

// The plan of a three-pile cap is the cap's own outline: its three long
// sides A and three cut sides B in turn from the cut side under the lower
// pile, closed on its first corner, as wide as the cap's C3 and as deep as
// its C2.
TEST_F(FormworkSectionTest, ThreePileOutlineIsTheCapsOwn) {
  // The least cap on 0.40 m piles 1.20 m apart (B = c = 0.70 / √3, A = e + c)
  // and a larger one.
  const double c = 0.7 / std::sqrt(3.0);
  for (const auto& [A, B] : {std::pair{1.2 + c, c}, std::pair{2.6, 0.9}}) {
    newDocument();
    const CalculatedFoundation f = foundation(FoundationKind::ThreePiles, A, B, 0.5);
    section(f);
    const Objet_Dessin* polygon = nullptr;
    for (std::size_t i = 1; i < doc().Liste_Objet.size(); ++i)
      if (doc().Return_Type_Objet(*doc().Liste_Objet[i]) == "O_Polygon") polygon = doc().Liste_Objet[i].get();
    ASSERT_NE(polygon, nullptr);
    const auto& p = polygon->LPoints;
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[6].x, p[0].x);
    EXPECT_EQ(p[6].y, p[0].y);
    for (std::size_t i = 0; i < 6; ++i)
      EXPECT_NEAR(std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y), 100 * (i % 2 == 0 ? B : A),
                  kAccumulatedTolerance)
          << "side " << i;
    // The cut side under the lower pile is level, centred on the axis.
    EXPECT_NEAR(p[0].y, p[1].y, kAccumulatedTolerance);
    EXPECT_NEAR((p[0].x + p[1].x) / 2, 290, kAccumulatedTolerance);
    EXPECT_NEAR(polygon->Max_x - polygon->Min_x, 100 * f.C3_3_pieux, kAccumulatedTolerance);
    EXPECT_NEAR(polygon->Max_y - polygon->Min_y, 100 * f.C2_3_pieux, kAccumulatedTolerance);
  }
}
