/*
 * Loads the built-in preferences into the shared WDModule1 state. It resets the three arrow
 * settings and the palette, then sets the dimension, grid and pointer-arrow values. It then fills
 * the dash, arrow, hatch and texture slots from the constant tables in the unnamed namespace, row
 * i into slot i. Textures are built from tiles, whose chains of points become segments through
 * TTexture::New_Line. All of it runs inside one Error_Crash::Guard.
 */
#include "drawing/model/error_crash.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/model/wd_module1.hpp"

namespace {

// Four numbers handed, in this order, to TPointille::Affecte for the dash slot with the row's
// index.
struct DashRow {
  double dl1, de1, dl2, de2;
};
constexpr DashRow kDashes[10] = {{30, 15, 5, 15}, {40, 5, 5, 5},  {40, 10, 1, 10}, {40, 40, 0, 0}, {40, 20, 0, 0},
                                 {20, 20, 0, 0},  {10, 10, 0, 0}, {5, 5, 0, 0},    {2, 3, 0, 0},   {1, 20, 0, 0}};

// Handed to TFleche::Affecte as Type, Longueur, Angle for the arrow slot with the row's index.
struct ArrowRow {
  std::int64_t Type, Longueur;
  double Angle;
};
constexpr ArrowRow kArrows[10] = {{1, 2, 0.0},  {1, 3, 3.0},  {11, 2, 0.0},  {11, 3, 0.0},  {2, 8, 25.0},
                                  {2, 8, 45.0}, {2, 6, 15.0}, {12, 8, 25.0}, {12, 8, 45.0}, {3, 6, -45.0}};

// Handed to THachure::Affecte as Angle, Space1, Space2, Fl_double for the hatch slot with the
// row's index.
struct HatchRow {
  double Angle, Space1, Space2;
  bool Fl_double;
};
constexpr HatchRow kHatches[10] = {{45.0, 10.0, 0.0, false}, {45.0, 10.0, 0.0, true},  {45.0, 15.0, 5.0, false},
                                   {45.0, 15.0, 0.0, true},  {0.0, 10.0, 0.0, false},  {0.0, 10.0, 4.0, true},
                                   {90.0, 10.0, 0.0, false}, {22.5, 10.0, 0.0, false}, {22.5, 10.0, 0.0, true},
                                   {22.5, 15.0, 0.0, true}};

// A tile: its steps and its chains of points; each chain of n + 1 points
// gives n segments, in order.
struct Tile {
  // Copied into the texture's Pasdeduplication x and y.
  double stepX, stepY;
  std::vector<std::vector<Point>> chains;
};

// Built once on the first call and shared afterwards. It holds ten tiles, one per texture slot, so
// tiles()[i] stays in range for each i below 10.
const std::vector<Tile>& tiles() {
  static const std::vector<Tile> t = {
      {4, 4, {{{2, 2}, {2.5, 2.5}}}},
      {8, 8, {{{0, 2.5}, {2.5, 0}}, {{4, 4}, {6.5, 6.5}}}},
      {8, 8, {{{0, 2.5}, {2.5, 0}}, {{0, 6.5}, {2.5, 4}}, {{4, 2.5}, {6.5, 0}}, {{4, 6.5}, {6.5, 4}}}},
      {8,
       8,
       {{{4, 4}, {4, 6}, {2, 8}},
        {{0, 8}, {2, 8}},
        {{4, 6}, {6, 8}, {8, 8}},
        {{0, 2}, {2, 4}},
        {{0, 0}, {0, 2}},
        {{2, 4}, {6, 4}, {8, 2}}}},
      {12, 8, {{{0, 0}, {12, 0}}, {{0, 0}, {0, 4}, {12, 4}}, {{6, 4}, {6, 8}}}},
      {8, 8, {{{0, 0}, {2, 2}}, {{8, 0}, {6, 2}}, {{4, 4}, {2, 6}}, {{4, 4}, {6, 6}}}},
      {16, 12, {{{0, 6}, {2, 6}, {8, 0}, {10, 0}, {16, 6}}, {{0, 12}, {2, 12}, {8, 6}, {10, 6}, {16, 12}}}},
      {8,
       8,
       {{{0, 0}, {2, 2}},
        {{0, 2}, {2, 0}},
        {{4, 1}, {6, 3}},
        {{4, 3}, {6, 1}},
        {{1, 4}, {3, 6}},
        {{1, 6}, {3, 4}},
        {{5, 5}, {7, 7}},
        {{5, 7}, {7, 5}}}},
      {16,
       16,
       {{{2, 3}, {6, 1}},
        {{9, 4}, {14, 2}},
        {{5, 4}, {9, 6}},
        {{14, 4}, {12, 8}},
        {{1, 6}, {3, 9}},
        {{6, 7}, {4, 11}},
        {{9, 10}, {15, 9}},
        {{7, 11}, {12, 14}},
        {{14, 11}, {16, 16}},
        {{2, 16}, {8, 14}}}},
      {30,
       30,
       {{{2, 1}, {2, 2}},
        {{6.3, 0}, {7, 1}, {9, 2}, {11.8, 0}},
        {{12, 2}, {13, 1}},
        {{17.8, 0}, {19, 2}, {22, 3}, {25, 1}, {24.3, 0}},
        {{26, 2}, {27, 2}},
        {{0, 4.6}, {1, 5}, {1, 8}, {0, 8.3}},
        {{5, 4}, {4, 6}, {6, 8}, {8, 8}, {9, 6}, {8, 4}, {5, 4}},
        {{14, 3}, {12, 5}, {12, 7}, {15, 9}, {19, 7}, {19, 4}, {16, 3}, {14, 3}},
        {{30, 4.6}, {29, 4}, {27, 4}, {26, 7}, {28, 9}, {30, 8.3}},
        {{21, 8}, {23, 8}},
        {{3, 9}, {4, 10}},
        {{10, 10}, {11, 11}},
        {{19, 10}, {19, 11}},
        {{28, 11}, {29, 11}},
        {{6, 11}, {7, 14}, {7, 16}, {5, 17}, {2, 16}, {2, 13}, {3, 12}, {6, 11}},
        {{12, 13}, {12, 14}, {14, 17}, {17, 16}, {18, 14}, {17, 12}, {14, 11}, {12, 13}},
        {{22, 13}, {22, 15}, {24, 17}, {27, 17}, {28, 14}, {27, 12}, {24, 11}, {22, 13}},
        {{29, 15}, {30, 15}},
        {{9, 17}, {10, 16}},
        {{17, 19}, {18, 18}},
        {{25, 19}, {27, 20}},
        {{2, 19}, {4, 21}},
        {{9, 19}, {7, 21}, {8, 23}, {10, 24}, {12, 23}, {13, 20}, {11, 18}, {9, 19}},
        {{20, 20}, {17, 22}, {17, 24}, {21, 25}, {24, 23}, {23, 21}, {20, 20}},
        {{0, 22.3}, {1, 22}, {3, 24}, {3, 26}, {1, 28}, {0, 27.6}},
        {{30, 22.3}, {28, 23}, {28, 25}, {29, 27}, {30, 27.6}},
        {{3, 28}, {4, 28}},
        {{14, 26}, {15, 27}},
        {{24, 26}, {25, 26}},
        {{6.3, 30}, {6, 29}, {8, 27}, {11, 27}, {11.8, 30}},
        {{17.8, 30}, {19, 28}, {22, 28}, {24, 29}, {24.3, 30}}}},
  };
  return t;
}

}  // namespace

void Init_Defauts_PLDRX() {
  Error_Crash::Guard("App1:Init_Defaut", [] {
    // A reference to the shared state, so every assignment below changes the live settings
    // directly.
    WDModule1State& m = WDModule1();
    m.DFleche = TFleche{};
    m.Cote_Fleche = TFleche{};
    m.PTTA_Fleche = TFleche{};
    m.SetPalStandart();

    m.Cote_L1 = 5;
    m.Cote_L2 = 15;
    m.Cote_L3 = 0;
    m.Cote_L2Fixed = true;
    m.Cote_AfficheU = false;
    // Set after Cote_Fleche was reset to TFleche{} above; that reset has to come first, or it
    // would clear these two flags.
    m.Cote_Fleche.A_gauche = true;
    m.Cote_Fleche.A_droite = true;
    m.Cote_Unite = 1.0;
    m.Cote_Nb_virgule = 4;
    m.Cote_Frac_Denominator = 64;
    m.Cote_TextFont = "Helvetica";
    m.Cote_TextSize = 10;
    m.Cote_LineSize = 0.25;
    m.Cote_Tolerance = 0;
    m.Cote_Tolerance_String1 = "";
    m.Cote_Tolerance_String2 = "";
    m.Cote_Flag_Tournetexte = true;
    // One millimetre in points rounded to seven decimals, as the CAD
    // application stores it (not 72/25.4 itself).
    m.G_Pas_Grille = 2.8346457;
    m.G_Echelle = 50.0;
    m.G_Unite = 1.0;
    m.G_Unite_Angle = 2.0;
    m.G_Nb_virgule = 4;
    m.G_Frac_Denominator = 64;
    m.G_Fl_Affiche_Unite = false;
    m.G_Fl_DessinePage = true;
    m.G_RoundPen = false;
    m.PTTA_Fleche.Type = 2;
    m.PTTA_LineSize = 0.25;
    m.PTTA_Type = 1;
    m.PTTA_TextFont = "Helvetica";
    m.PTTA_TextSize = 12;

    // Constraint angles in degrees, appended in this order.
    for (double a : {0.0, 45.0, 90.0, 135.0}) m.Tab_ConstrainAngle.push_back(a);

    // Every slot is reset first, so a slot with no table row keeps a default TPointille; the first
    // ten slots then take rows 0 to 9.
    for (auto& p : m.Tab_Pointille) p = TPointille{};
    for (std::size_t i = 0; i < 10; ++i)
      m.Tab_Pointille[i].Affecte(kDashes[i].dl1, kDashes[i].de1, kDashes[i].dl2, kDashes[i].de2);
    for (auto& f : m.Tab_Fleche) f = TFleche{};
    for (std::size_t i = 0; i < 10; ++i)
      m.Tab_Fleche[i].Affecte(kArrows[i].Type, kArrows[i].Longueur, kArrows[i].Angle);
    for (auto& h : m.Tab_Hachure) h = THachure{};
    for (std::size_t i = 0; i < 10; ++i)
      m.Tab_Hachure[i].Affecte(kHatches[i].Angle, kHatches[i].Space1, kHatches[i].Space2, kHatches[i].Fl_double);
    for (auto& t : m.Tab_Textures) t = TTexture{};
    for (std::size_t i = 0; i < 10; ++i) {
      const Tile& tile = tiles()[i];
      TTexture& t = m.Tab_Textures[i];
      t.Pasdeduplication.x = tile.stepX;
      t.Pasdeduplication.y = tile.stepY;
      // k starts at 1 so that each segment joins chain[k - 1] to chain[k]. For example, tile 5's
      // chain (0, 0), (0, 4), (12, 4) adds (0, 0)-(0, 4) and then (0, 4)-(12, 4).
      for (const auto& chain : tile.chains)
        for (std::size_t k = 1; k < chain.size(); ++k)
          t.New_Line(chain[k - 1].x, chain[k - 1].y, chain[k].x, chain[k].y);
    }

    m.Epaisseur_Hachure = 0.25;
  });
}
