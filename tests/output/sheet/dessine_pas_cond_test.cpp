// The one-foundation sheet: header label, schedule, closing lines, the
// concrete line of pile caps, and the section scale given to the document
// after the schedule.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "drawing/model/wd_module1.hpp"
#include "output/sheet_fixture.hpp"

namespace {

using Texts = std::vector<std::string>;

class OneFootingSheetTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    Module1().Nom_chantier = "Les Tilleuls";
    Module1().Num_chantier = "42";
    Module1().Int_chantier = "Bâtiment B";
    Module1().NbSem = "S1";
  }
  void foundation(FoundationKind k, double A, double B, double H) {
    w->PopupMenu1.setListIndex(rowOf(k));
    w->Asem = A;
    w->Bsem = B;
    w->Hsem = H;
    w->Ap = 0.3;
    w->Bp = 0.3;
  }
};

}  // namespace

// Isolated footing 2.00 x 2.00 x 0.50 under a 0.30 column, 10 HA 12 x 1.92
// each way, four starter bars of 12 mm standing 0.60 m out, no column height,
// no moment: the values the run has set before the sheet is drawn.
TEST_F(OneFootingSheetTest, IsolatedFootingSheet) {
  foundation(FoundationKind::Isolated, 2, 2, 0.5);
  Module1().AI[1] = {0, 10, 12, 1.92, 0};
  Module1().AI[2] = {0, 10, 12, 1.92, 0};
  Module1().At = {0, 4, 12, 0.6, 0};
  const double bar = std::numbers::pi * 144 / 4 * 0.00785;
  Module1().Pda = 2 * 10 * bar * 1.92 + 4.172726194351035;
  Module1().Vb = 2;
  draw(&Tervane::Dessine_Pas_Cond);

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
  const DrawnText scale = text("Ech. coupe: 5 cm/m");
  EXPECT_EQ(scale.x, 55);
  EXPECT_EQ(scale.y, 145);
  for (const DrawnText& t : texts()) EXPECT_NE(t.text.rfind("Béton : ", 0), 0u);  // no concrete line on a footing
  EXPECT_EQ(w->ecc, 5);
}

TEST_F(OneFootingSheetTest, SectionScaleGoesToTheWindowTheDocumentAndLayerZero) {
  const struct {
    FoundationKind kind;
    double A, H;
    double ecc;
  } cases[] = {
      {FoundationKind::Isolated, 1.80, 0.40, 5},
      {FoundationKind::Isolated, 2.40, 0.50, 4},
      {FoundationKind::Strip, 8, 0.50, 1},
      // At 1 cm/m the blinding's label would end past the printable width:
      // the next smaller scale.
      {FoundationKind::Strip, 12, 0.50, 0.75},
      {FoundationKind::ThreePiles, 2, 0.8, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.A);
    WDessin& d = newDocument();
    const double initial = d.Echelle;
    foundation(c.kind, c.A, c.A, c.H);
    draw(&Tervane::Dessine_Pas_Cond);
    EXPECT_EQ(w->ecc, c.ecc);
    EXPECT_DOUBLE_EQ(WDModule1().rex, 72 / 2.54);
    EXPECT_EQ(w->ecx, c.ecc * (72 / 2.54));
    EXPECT_EQ(w->ecy, w->ecx);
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
  foundation(FoundationKind::Isolated, 1.8, 1.8, 0.4);
  draw(&Tervane::Dessine_Pas_Cond);
  EXPECT_EQ(w->ecx, 141.73228346456693);
  EXPECT_EQ(doc().Echelle, 20);
}

TEST_F(OneFootingSheetTest, PileCapSheetHasTheMassifLabelAndTheConcreteLine) {
  for (FoundationKind k : {FoundationKind::OnePile, FoundationKind::FourPiles}) {
    newDocument();
    foundation(k, 0.6, 0.6, 0.5);
    BAEL().Fc28 = 25;
    draw(&Tervane::Dessine_Pas_Cond);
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
  foundation(FoundationKind::Strip, 1.2, 1, 0.4);
  draw(&Tervane::Dessine_Pas_Cond);
  EXPECT_EQ(text("Semelle n° : S1").y, 46);
}
