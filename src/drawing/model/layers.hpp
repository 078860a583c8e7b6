#pragma once
// The layers and layouts of a drawing document and their lines in the
// drawing document file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.hpp"

// A layer: objects hold its index in the document's layer list. A layer
// made by the document is initialised at once by Init.
class Layer {
 public:
  std::string Name;
  bool Fl_Actif = false;     // the document's active layer
  bool Fl_Visible = false;   // its objects are drawn and can be selected
  double Scale = 0;          // drawing scale
  std::int64_t Couleur = 0;  // palette index, 0 to 255
  // 12 × 12 swatch of the layer colour; none until Init or Lit_Fichier.
  std::unique_ptr<platform::Picture> ColorPict;
  bool Fl_Color = false;  // objects added to the layer take its colour

  // Colour 7, visible, not active, no colour override, the scale and name
  // given, and a new swatch (replacing any earlier one). The index is not
  // used.
  void Init(std::int64_t index, double scale, const std::string& name);
  // "Name TAB Scale TAB Couleur TAB Fl_Actif TAB Fl_Visible TAB Fl_Color",
  // flags as "1" or "0", a CR, LF or TAB in the name as a space; empty text
  // after a failure.
  std::string Fichier_Texte() const;
  // Sets every field from a layer line written by a document of that file
  // version. Before version 2 the line has no colour (255 is taken) and its
  // flags are fields 6 to 8. An existing swatch is kept and drawn over.
  void Lit_Fichier(const std::string& line, double version);

 private:
  // The layer colour as a 10 × 10 square inside an outline of palette
  // colour 0. A colour outside the palette is a runtime error.
  void drawSwatch();
};

// A layout: a named set of layer numbers with an active layer.
class Layout {
 public:
  std::string Name;
  std::vector<std::int64_t> Tab_Num_Layers;
  std::int64_t Activ_Layer = 0;

  // "Name TAB Activ_Layer TAB last index TAB number ...": 3 + n fields for
  // n layer numbers (the last index is -1 when there are none), a CR, LF or
  // TAB in the name as a space; empty text after a failure.
  std::string Fichier_Texte() const;
  // Reads a layout line, appending its layer numbers after those already
  // held. Numbers are truncated toward zero. A last index beyond the fields
  // the line holds appends only the numbers present.
  void Lit_Fichier(const std::string& line);
};
