// The drawing document's life: opening, reset, removal of objects, new
// layers, type tags and closing.
#include "drawing/document/wdessin.hpp"

#include <memory>
#include <vector>

#include "document_fixture.hpp"
#include "drawing/objects/objet_rect.hpp"

namespace {

// The x of the first point of every drawing object, in list order: the
// tests make object k at x = k, so this names the objects left.
std::vector<double> objectIds(const WDessin& d) {
  std::vector<double> ids;
  // Index 0 is the frame and is skipped; line k starts at x = k, so each value names one object.
  for (std::size_t i = 1; i < d.Liste_Objet.size(); ++i) ids.push_back(d.Liste_Objet[i]->LPoints[0].x);
  return ids;
}

// Objects 1 to n (lines at x = k), the listed ones selected in that order.
void fill(WDessin& d, int n, const std::vector<std::int64_t>& selected) {
  // Each line is vertical at x = k, giving object k the id k.
  for (int k = 1; k <= n; ++k) d.Add_Line(k, 0, k, 10, 1, 7, false, false);
  for (std::int64_t i : selected) {
    d.Liste_Objet[static_cast<std::size_t>(i)]->Selected = true;
    d.Liste_Selected.push_back(i);
  }
  // Element 0 is already in the list of a new document, so only the real entries are counted.
  d.NbSelected = static_cast<std::int64_t>(selected.size());
}

}  // namespace

TEST_F(DocumentTest, NewDocumentHoldsTheFrameAloneOnLayerZero) {
  WDessin& d = newDocument();
  // A document made by newDocument becomes the active one.
  EXPECT_EQ(WDModule1().Activ_FDessin, &d);
  EXPECT_EQ(d.Dim_Liste, 0);
  ASSERT_EQ(d.Liste_Objet.size(), 1u);
  auto* frame = dynamic_cast<Objet_Rect*>(d.Liste_Objet[0].get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(d.Return_Type_Objet(*frame), "O_Rect");
  EXPECT_EQ(frame->CLine, 250);
  EXPECT_EQ(frame->CFond, 0);
  EXPECT_FALSE(frame->Rempli);
  EXPECT_EQ(frame->Ep_Trait, 0);
  EXPECT_TRUE(frame->IsPointille);
  ASSERT_TRUE(frame->SPointille);
  // The frame is drawn dashed, with this dash pattern, in colour 250, with no fill and pen width
  // 0.
  EXPECT_EQ(*frame->SPointille, (TPointille{10, 10, 0, 0}));
  EXPECT_EQ(frame->LPoints, (std::vector<Point>{{0, 0}, {0, 0}}));
  EXPECT_EQ(frame->Ech_Obj, 50);
  ASSERT_EQ(d.Tab_Layers.size(), 1u);
  const Layer& layer = d.Tab_Layers[0];
  EXPECT_EQ(layer.Name, "Layer0");
  EXPECT_TRUE(layer.Fl_Actif);
  EXPECT_TRUE(layer.Fl_Visible);
  EXPECT_FALSE(layer.Fl_Color);
  EXPECT_EQ(layer.Couleur, 7);
  EXPECT_EQ(layer.Scale, 50);
  EXPECT_EQ(d.Actif_Layer, 0);
  EXPECT_TRUE(d.Layers_Layout.empty());
  EXPECT_EQ(d.Activ_Layout, -1);
  EXPECT_EQ(d.NbSelected, 0);
  // An empty selection still holds the placeholder at element 0.
  EXPECT_EQ(d.Liste_Selected, (std::vector<std::int64_t>{0}));
  EXPECT_EQ(d.deltax, 0);
  EXPECT_EQ(d.deltay, 0);
  EXPECT_EQ(d.Coef_Zoom, 1.0);
  // The shared setup's page: A4 less 18-point margins.
  EXPECT_EQ(d.Largeur_Dessin, 559);
  EXPECT_EQ(d.Hauteur_Dessin, 806);
  EXPECT_EQ(d.Largeur_Dessin_initiale, 559);
  EXPECT_EQ(d.Hauteur_Dessin_initiale, 806);
  EXPECT_TRUE(d.Fl_SelectWALayers);
  EXPECT_TRUE(d.Fl_AttirWALayers);
  // The canvas size comes from the shared setup, not from the page.
  EXPECT_EQ(d.Canvas1().width(), 708);
  EXPECT_EQ(d.Canvas1().height(), 546);
}

TEST_F(DocumentTest, OpeningCopiesTheDrawingSettings) {
  WDModule1State& s = WDModule1();
  s.G_Echelle = 20;
  s.G_Pas_Grille = 5.5;
  s.G_Unite = 2.54;
  s.G_Nb_virgule = 2;
  s.G_Frac_Denominator = 16;
  s.G_Fl_Affiche_Unite = true;
  s.G_Fl_DessinePage = false;
  s.G_RoundPen = true;
  // A plain construction copies the global settings but does not run the reset, so no frame exists
  // yet.
  WDessin d;
  EXPECT_EQ(d.Echelle, 20);
  EXPECT_EQ(d.Tab_Layers.at(0).Scale, 20);
  EXPECT_EQ(d.Pas_Grille, 5.5);
  EXPECT_EQ(d.Unite, 2.54);
  EXPECT_EQ(d.Nb_virgule, 2);
  EXPECT_EQ(d.Frac_Denominator, 16);
  EXPECT_TRUE(d.Fl_Affiche_Unite);
  EXPECT_FALSE(d.Fl_DessinePage);
  EXPECT_TRUE(d.RoundPen);
  // Before the reset the document holds nothing.
  EXPECT_EQ(d.Dim_Liste, 0);
  EXPECT_TRUE(d.Liste_Objet.empty());
}

TEST_F(DocumentTest, AngleUnitKeepsTheWholePart) {
  // The setting is cut toward zero: -2.9 gives -2, not -3.
  for (auto [setting, unit] : {std::pair{2.0, 2}, {2.9, 2}, {0.5, 0}, {-2.9, -2}}) {
    WDModule1().G_Unite_Angle = setting;
    WDessin d;
    EXPECT_EQ(d.Unite_Angle, unit) << setting;
  }
}

TEST_F(DocumentTest, ReplacingTheCurrentDocumentClosesTheOldOne) {
  WDessin& first = newDocument();
  first.Add_Line(1, 1, 2, 2, 1, 7, false, false);
  WDessin& second = newDocument();  // made before the first goes
  EXPECT_EQ(WDModule1().Activ_FDessin, &second);
  // Making any document makes it the active one, even while another is held by Module1.
  WDessin other;
  EXPECT_EQ(WDModule1().Activ_FDessin, &other);
  second.Activate();
  EXPECT_EQ(WDModule1().Activ_FDessin, &second);
  // Destroying the held document clears the active pointer, because that document is the active
  // one at this point.
  Module1().FDessin.reset();
  EXPECT_EQ(WDModule1().Activ_FDessin, nullptr);
}

TEST_F(DocumentTest, ResetEmptiesAComposedDocumentAndKeepsLayerZero) {
  WDessin& d = newDocument();
  fill(d, 3, {1, 3});
  d.Tab_Layers[0].Scale = 20;
  d.Tab_Layers[0].Couleur = 12;
  d.New_Layer();
  d.New_Layer();
  d.Actif_Layer = 2;
  d.Nb_groupe = 4;
  d.deltax = -571;
  d.deltay = -300;
  d.Echelle = 20;
  // The reset brings back the frame alone, the empty selection and layer 0 only, with that layer's
  // scale and colour kept; the active layer, the group count and the offsets go back to 0.
  d.Init_Dessin();
  EXPECT_EQ(d.Dim_Liste, 0);
  ASSERT_EQ(d.Liste_Objet.size(), 1u);
  EXPECT_EQ(d.Liste_Objet[0]->Ech_Obj, 20);
  EXPECT_EQ(d.NbSelected, 0);
  EXPECT_EQ(d.Liste_Selected, (std::vector<std::int64_t>{0}));
  ASSERT_EQ(d.Tab_Layers.size(), 1u);
  EXPECT_EQ(d.Tab_Layers[0].Name, "Layer0");
  EXPECT_EQ(d.Tab_Layers[0].Scale, 20);
  EXPECT_EQ(d.Tab_Layers[0].Couleur, 12);
  EXPECT_EQ(d.Actif_Layer, 0);
  EXPECT_EQ(d.Nb_groupe, 0);
  EXPECT_EQ(d.deltax, 0);
  EXPECT_EQ(d.deltay, 0);
  EXPECT_EQ(d.Echelle, 20);  // not reset
}

TEST_F(DocumentTest, ResetWithoutPageSetupGoesToTheCrashHandler) {
  WDessin d;
  // A document made directly has no page setup, so the reset reports to the crash handler and asks
  // the program to quit.
  d.Init_Dessin();
  EXPECT_EQ(crashLocation(), "WDessin:Init_Dessin");
  EXPECT_TRUE(hb->quitRequested);
}

TEST_F(DocumentTest, PageComesFromTheDocumentsOwnSetup) {
  // Landscape swaps the page, giving 806 wide by 559 high.
  Module1().MyPSetup.landscape = true;
  WDessin& d = newDocument();
  EXPECT_EQ(d.Largeur_Dessin, 806);
  EXPECT_EQ(d.Hauteur_Dessin, 559);
}

TEST_F(DocumentTest, RemovalMovesLaterObjectsDownAndRebuildsTheSelection) {
  struct Case {
    const char* name;
    int objects;
    std::vector<std::int64_t> selected;
    std::int64_t index;
    std::vector<double> left;
    std::vector<std::int64_t> selection;  // with element 0
  } cases[] = {
      {"the only selected object", 5, {3}, 3, {1, 2, 4, 5}, {0}},
      {"2 and 5 selected, 2 removed", 5, {2, 5}, 2, {1, 3, 4, 5}, {0, 4}},
      {"unselected before a selected one", 5, {4}, 2, {1, 3, 4, 5}, {0, 3}},
      {"unselected after a selected one", 5, {2}, 4, {1, 2, 3, 5}, {0, 2}},
      {"selection out of order comes back ascending", 5, {5, 1}, 3, {1, 2, 4, 5}, {0, 1, 4}},
      {"the last and only object", 1, {1}, 1, {}, {0}},
      {"index 0: the frame stays", 3, {2}, 0, {1, 2, 3}, {0, 2}},
      {"index -1", 3, {2}, -1, {1, 2, 3}, {0, 2}},
      {"index one past the end", 3, {2}, 4, {1, 2, 3}, {0, 2}},
  };
  for (const Case& c : cases) {
    WDessin& d = newDocument();
    fill(d, c.objects, c.selected);
    d.Delete_Objet(c.index);
    EXPECT_EQ(objectIds(d), c.left) << c.name;
    EXPECT_EQ(d.Dim_Liste, static_cast<std::int64_t>(c.left.size())) << c.name;
    EXPECT_EQ(d.Liste_Selected, c.selection) << c.name;
    EXPECT_EQ(d.NbSelected, static_cast<std::int64_t>(c.selection.size()) - 1) << c.name;
    EXPECT_TRUE(hb->messageBoxes.empty()) << c.name;
  }
}

TEST_F(DocumentTest, NewLayerTakesTheFirstFreeNumberFromItsIndex) {
  struct Case {
    std::vector<std::string> names;  // layers after layer 0 before the call
    std::string added;
  } cases[] = {
      {{}, "Layer1"},
      {{"Layer2"}, "Layer3"},            // "Layer2" is taken at index 2
      {{"Layer3", "Layer4"}, "Layer5"},  // taken twice over
      {{"Layer1", "Plan"}, "Layer3"},
      {{"layer2"}, "Layer2"},  // names compare with their case
  };
  for (const Case& c : cases) {
    WDessin& d = newDocument();
    d.Echelle = 25;
    for (const std::string& name : c.names) {
      d.New_Layer();
      d.Tab_Layers.back().Name = name;
    }
    d.New_Layer();
    ASSERT_EQ(d.Tab_Layers.size(), c.names.size() + 2);
    const Layer& added = d.Tab_Layers.back();
    EXPECT_EQ(added.Name, c.added);
    // A new layer takes the document's scale, 25 here; it is not active, and layer 0 keeps the
    // active role.
    EXPECT_EQ(added.Scale, 25);
    EXPECT_FALSE(added.Fl_Actif);
    EXPECT_FALSE(added.Fl_Color);
    EXPECT_TRUE(added.Fl_Visible);
    EXPECT_EQ(added.Couleur, 7);
    EXPECT_EQ(d.Actif_Layer, 0);
    EXPECT_TRUE(d.Tab_Layers[0].Fl_Actif);
  }
}
