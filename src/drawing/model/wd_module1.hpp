#pragma once
// The drawing settings of the process: the 256-colour palette, the
// dimension style, the grid, scale and unit values that new drawing
// documents copy, the text-with-arrow tool, the arrow styles and the four
// ten-entry style libraries, the segment buffer of hatching and texture
// filling, and the active drawing document.
//
// Start-up gives them their built-in values (Init_Defauts_PLDRX) and then
// imports the drawing preferences file (Lit_Pref_PLDRX); nothing writes them
// back to any file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/model/styles.hpp"
#include "drawing/model/wdessin_base.hpp"
#include "platform/graphics.hpp"

struct WDModule1State {
  // ---- palette and shared work areas ----
  // 256 entries once SetPalStandart has run; one black entry before.
  std::vector<platform::Color> mColors{platform::Color{0, 0, 0}};
  // The segment buffer: segment k is (GTabx[2k], GTaby[2k]) to
  // (GTabx[2k+1], GTaby[2k+1]). Both lists always have the same, even length
  // between operations, and are empty between shapes.
  std::vector<double> GTabx;
  std::vector<double> GTaby;
  // The drawing document opened or activated last; not owned. Set through
  // setActiveDocument, unset through releaseActiveDocument.
  DrawingDocumentBase* Activ_FDessin = nullptr;
  // Points per centimetre, 72/2.54, once the calculation note assigns it.
  double rex = 0;

  // ---- dimension style ----
  std::int64_t Cote_L1 = 0;
  std::int64_t Cote_L2 = 0;
  std::int64_t Cote_L3 = 0;
  bool Cote_L2Fixed = false;
  bool Cote_AfficheU = false;
  TFleche Cote_Fleche;
  double Cote_Unite = 0;
  std::int64_t Cote_Nb_virgule = 0;
  std::int64_t Cote_Frac_Denominator = 0;
  std::string Cote_TextFont;
  std::int64_t Cote_TextSize = 0;
  double Cote_LineSize = 0;
  std::int64_t Cote_Tolerance = 0;
  std::string Cote_Tolerance_String1;
  std::string Cote_Tolerance_String2;
  bool Cote_Flag_Tournetexte = false;
  bool Cote_Flag_nozero = false;

  // ---- grid, scale and units copied by each new drawing document ----
  double G_Pas_Grille = 0;  // points
  double G_Echelle = 0;
  double G_Unite = 0;
  double G_Unite_Angle = 0;  // the document keeps its whole part
  std::int64_t G_Nb_virgule = 0;
  std::int64_t G_Frac_Denominator = 0;
  bool G_Fl_Affiche_Unite = false;
  bool G_Fl_DessinePage = false;
  bool G_RoundPen = false;

  // ---- tool settings and style libraries ----
  std::int64_t PTTA_Type = 0;
  std::string PTTA_TextFont;
  std::int64_t PTTA_TextSize = 0;
  double PTTA_LineSize = 0;
  TFleche PTTA_Fleche;
  TFleche DFleche;  // the current arrow style
  std::array<TPointille, 10> Tab_Pointille{};
  std::array<TFleche, 10> Tab_Fleche{};
  std::array<THachure, 10> Tab_Hachure{};
  std::array<TTexture, 10> Tab_Textures{};
  std::vector<double> Tab_ConstrainAngle;  // degrees
  double Epaisseur_Hachure = 0;            // line width of new texture objects

  // Fills mColors with the 256 entries of the standard palette.
  void SetPalStandart();

  friend bool operator==(const WDModule1State&, const WDModule1State&) = default;
};

WDModule1State& WDModule1();
// Back to the values the program starts with (tests).
void resetWDModule1();

// The palette entry of a colour index; an index outside the palette raises
// Error_Crash::OutOfBoundsException (the palette has no fallback colour).
platform::Color PaletteColor(std::int64_t index);

// The active drawing document. A document stores itself when it opens and
// when it is activated; when it closes it releases the reference, which is
// unset only when it names that document, so closing a document that was
// replaced never unsets the current one.
void setActiveDocument(DrawingDocumentBase& document);
void releaseActiveDocument(const DrawingDocumentBase& document);

// The steps every user of the segment buffer follows (hatching, texture
// filling, clipping); each changes GTabx and GTaby together.
// Appends the segment (x1, y1)-(x2, y2) at the end of the buffer.
void appendBufferSegment(double x1, double y1, double x2, double y2);
// Removes the segment walked at index n (its end; its start is n - 1):
// index n, then index n - 1, from both lists. An index outside the buffer
// raises Error_Crash::OutOfBoundsException.
void removeBufferSegment(std::int64_t n);
// Takes the buffer for a texture object and empties it: when the buffer
// holds at least one whole segment (last index 1 or more) its coordinates are
// copied into xs and ys and the answer is true; the buffer is emptied in
// every case.
bool takeSegmentBuffer(std::vector<double>& xs, std::vector<double>& ys);

// The standard palette colour of entry `index` (0 to 255), computed by the
// palette's rule.
platform::Color StandardPaletteColor(int index);
