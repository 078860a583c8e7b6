// The one-foundation sheet: header label, schedule, closing lines, the
// concrete line of pile caps, and the section scale given to the document
// after the schedule.
#include "output/sheet/one_footing_sheet.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "design/module1.hpp"
#include "drawing/model/wd_module1.hpp"
#include "output/sheet_fixture.hpp"

namespace {

using Texts = std::vector<std::string>;

// An outline's box takes in half its 0.75-point width.
constexpr double kPlanTolerance = 0.5;

class OneFootingSheetTest : public SheetTest {
 protected:
  // A foundation of the job "Les Tilleuls", footing S1, under a 0.30 column;
  // a three-pile cap of sides A and B stands on piles of 0.40 at 1.20.
  static FoundationBuilder foundation(FoundationKind k, double A, double B, double H) {
    FoundationBuilder f(k);
    f.site("Les Tilleuls", "42", "Bâtiment B").reference("S1").sizes(A, B, H).column(0.3, 0.3);
    if (k == FoundationKind::ThreePiles) f.piles(0.4, 1.2);
    return f;
  }
};

}  // namespace

// Isolated footing 2.00 x 2.00 x 0.50 under a 0.30 column, 10 HA 12 x 1.92
// each way, four starter bars of 12 mm standing 0.60 m out, no column height,
// no moment: the values the run has set before the sheet is drawn.
TEST_F(OneFootingSheetTest, IsolatedFootingSheet) {
  const SheetScale scale = drawOneFootingSheet(foundation(FoundationKind::Isolated, 2, 2, 0.5)
                                                   .bars(1, 10, 12, 1.92)
                                                   .bars(2, 10, 12, 1.92)
                                                   .starters(4, 12, 0.6, 0),
                                               doc());

  EXPECT_EQ(text("Chantier : Les Tilleuls").x, 61);
  EXPECT_EQ(text("Semelle n° : S1").x, 291);
  const std::vector<ScheduleCell> c = cells(1);
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].texts, (Texts{"Chantier : Les Tilleuls", "N° : 42", "Bâtiment B", "Semelle n° : S1", "HA", "10", "12",
                               "x", "1.92", "Droites", ""}));
  EXPECT_EQ(c[1].texts, (Texts{"HA", "10", "12", "x", "1.92", "Droites", ""}));
  EXPECT_EQ(c[2].texts, (Texts{"HA", "2", "12", "x", "2.35", "25", "105"}));  // U-bars
  for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].mark, std::to_string(i + 1));
  EXPECT_TRUE(c[3].texts.empty() && c[4].texts.empty() && c[5].texts.empty());

  const DrawnText mass = text("Masse aciers 38.26 kg");
  EXPECT_EQ(mass.x, 55);
  EXPECT_EQ(mass.y, 125);
  const DrawnText volume = text("Volume béton 2.00 m3");
  EXPECT_EQ(volume.x, 295);
  EXPECT_EQ(volume.y, 125);
  const DrawnText scaleLine = text("Ech. coupe: 5 cm/m");
  EXPECT_EQ(scaleLine.x, 55);
  EXPECT_EQ(scaleLine.y, 145);
  for (const DrawnText& t : texts()) EXPECT_NE(t.text.rfind("Béton : ", 0), 0u);  // no concrete line on a footing
  EXPECT_EQ(scale.ecc, 5);
}

TEST_F(OneFootingSheetTest, SectionScaleGoesToTheCallerTheDocumentAndLayerZero) {
  const struct {
    FoundationKind kind;
    double A, B, H;
    double ecc;
  } cases[] = {
      {FoundationKind::Isolated, 1.80, 1.80, 0.40, 5},
      {FoundationKind::Isolated, 2.40, 2.40, 0.50, 4},
      {FoundationKind::Strip, 8, 8, 0.50, 1},
      // At 1 cm/m the blinding's label would end past the printable width:
      // the next smaller scale.
      {FoundationKind::Strip, 12, 12, 0.50, 0.75},
      // A cap on three piles, of sides 1.80 and 0.50 (2.30 across), at the
      // scale of every pile cap.
      {FoundationKind::ThreePiles, 1.80, 0.50, 0.8, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.A);
    WDessin& d = newDocument();
    const double initial = d.Echelle;
    const SheetScale scale = drawOneFootingSheet(foundation(c.kind, c.A, c.B, c.H), d);
    EXPECT_EQ(scale.ecc, c.ecc);
    EXPECT_DOUBLE_EQ(WDModule1().rex, 72 / 2.54);
    EXPECT_EQ(scale.ecx, c.ecc * (72 / 2.54));
    EXPECT_EQ(scale.ecy, scale.ecx);
    EXPECT_EQ(d.Echelle, 100 / c.ecc);
    EXPECT_EQ(d.Tab_Layers[0].Scale, 100 / c.ecc);
    // What the sheet drew up to its closing block keeps the initial scale;
    // what follows (sections, footer) takes the new one.
    std::size_t i = 1;
    while (i < d.Liste_Objet.size() && d.Liste_Objet[i]->Ech_Obj == initial) ++i;
    const auto* last = dynamic_cast<const Objet_String*>(d.Liste_Objet[i - 1].get());
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->Texte.starts_with(isPileCap(c.kind) ? "Béton : Fc28" : "Ech. coupe"));
    for (; i < d.Liste_Objet.size(); ++i) EXPECT_EQ(d.Liste_Objet[i]->Ech_Obj, 100 / c.ecc);
    d.Add_String("Tervane B.A.", 500, 700, 9, 2, false, false, false, 7, 0, "Helvetica", false, 0);
    EXPECT_EQ(d.Liste_Objet.back()->Ech_Obj, 100 / c.ecc);
  }
  EXPECT_EQ(newDocument().Echelle, 50);
  EXPECT_EQ(drawOneFootingSheet(foundation(FoundationKind::Isolated, 1.8, 1.8, 0.4), doc()).ecx, 141.73228346456693);
  EXPECT_EQ(doc().Echelle, 20);
}

TEST_F(OneFootingSheetTest, PileCapSheetHasTheMassifLabelAndTheConcreteLine) {
  for (FoundationKind k : {FoundationKind::OnePile, FoundationKind::FourPiles}) {
    newDocument();
    drawOneFootingSheet(foundation(k, 0.6, 0.6, 0.5).materials(25, 400), doc());
    EXPECT_EQ(text("Massif n° : S1").x, 291);
    const DrawnText scale = text("Ech. coupe: 3 cm/m");
    const DrawnText concrete = text("Béton : Fc28 = 25 MPa");
    EXPECT_EQ(concrete.x, 55 + 240);
    EXPECT_EQ(concrete.y, scale.y);
    EXPECT_EQ(concrete.size, 12);
    EXPECT_EQ(SubDessin().yo, scale.y);  // the sections of a cap hang from the scale line
    EXPECT_DOUBLE_EQ(doc().Echelle, 100.0 / 3);
  }
}

TEST_F(OneFootingSheetTest, StripFootingSheetIsLabelledSemelle) {
  drawOneFootingSheet(foundation(FoundationKind::Strip, 1.2, 1, 0.4), doc());
  EXPECT_EQ(text("Semelle n° : S1").y, 46);
}

// A cap's plan view stands under the section, its centre 200 points under
// the cap's underside on one pile (240 on four), unless it is long enough
// down the page to reach up there to the piles and their label: then its top
// stands 12 points under the piles' longer sides (80 points long).
TEST_F(OneFootingSheetTest, CapPlanViewStandsUnderThePilesAndTheirLabel) {
  const struct {
    const char* name;
    FoundationKind kind;
    double A, B;
    double below;  // of the plan's centre under the cap's underside, or 0: clear of the piles
  } cases[] = {
      {"one pile, square", FoundationKind::OnePile, 1, 1, 200},
      // 4.12 m down the page, 350 points at 3 cm/m: centred 200 points down,
      // it would come up 25 points under the cap, across the piles.
      {"one pile, long", FoundationKind::OnePile, 4.12, 0.77, 0},
      {"four piles, square", FoundationKind::FourPiles, 2.4, 2.4, 240},
      {"four piles, long", FoundationKind::FourPiles, 3.7, 2.16, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    drawOneFootingSheet(foundation(c.kind, c.A, c.B, 0.9).piles(0.5, 1.5), doc());
    // The piles' sides in the section, then their label, then the plan
    // view's outlines up to the first line after them.
    const auto& objects = doc().Liste_Objet;
    std::size_t label = 0;
    for (std::size_t i = 1; i < objects.size() && label == 0; ++i)
      if (const auto* s = dynamic_cast<const Objet_String*>(objects[i].get()); s && s->Texte.starts_with("Pieu"))
        label = i;
    ASSERT_NE(label, 0u);
    double underside = 0, sidesBottom = 0;
    for (std::size_t i = 1; i < label; ++i)
      if (const auto* l = dynamic_cast<const Objet_Line*>(objects[i].get());
          l && l->LPoints[0].x == l->LPoints[1].x && l->LPoints[1].y - l->LPoints[0].y == 80) {
        underside = l->LPoints[0].y;
        sidesBottom = l->LPoints[1].y;
      }
    ASSERT_NE(sidesBottom, 0);
    double top = 0, bottom = 0;
    for (std::size_t i = label + 1; i < objects.size() && !dynamic_cast<const Objet_Line*>(objects[i].get()); ++i) {
      top = i == label + 1 ? objects[i]->Min_y : std::min(top, objects[i]->Min_y);
      bottom = std::max(bottom, objects[i]->Max_y);
    }
    ASSERT_NE(bottom, 0);
    if (c.below > 0)
      EXPECT_NEAR((top + bottom) / 2 - underside, c.below, kPlanTolerance);
    else
      EXPECT_NEAR(top, sidesBottom + 12, kPlanTolerance);
    EXPECT_GT(top, objects[label]->Max_y);
  }
}
