#pragma once
// The style records of the drawing engine: dash patterns, arrow heads,
// hatches and texture tiles. Lengths are drawing units (points of 1/72 inch),
// y growing downwards; angles are degrees.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/model/records.hpp"
#include "platform/text.hpp"

// A dash pattern: dash dl1, gap de1, dash dl2, gap de2, repeated along an
// outline. dl2 = de2 = 0 is a single-dash pattern. A new pattern is all 0.
struct TPointille {
  double dl1 = 0;
  double de1 = 0;
  double dl2 = 0;
  double de2 = 0;

  void Affecte(double dl1, double de1, double dl2, double de2);
  // "dl1 TAB de1 TAB dl2 TAB de2".
  std::string Fichier_Texte() const;
  // Whether both gaps are narrower than one device pixel at this zoom
  // (pixels per drawing unit): then the outline is drawn solid. Strict
  // comparisons; a product that is not a number answers false.
  bool TropPetit(double zoom) const;

  friend bool operator==(const TPointille&, const TPointille&) = default;
};

// An arrow-head style and the two flags that put heads on a line.
struct TFleche {
  std::int64_t Type = 11;  // shape code of the end mark
  double Angle = 45.0;     // degrees between the line and each side of the head
  std::int64_t Longueur = 3;
  bool A_gauche = false;  // a head at the start of the line
  bool A_droite = false;  // a head at the end of the line

  // Sets the shape, length and angle (this argument order); the head flags
  // keep their values.
  void Affecte(std::int64_t Type, std::int64_t Longueur, double Angle);
  // "Type TAB Longueur TAB Angle"; the flags are not written.
  std::string Fichier_Texte() const;

  friend bool operator==(const TFleche&, const TFleche&) = default;
};

// A hatch style: lines at Angle spaced Space1 (alternating with Space2 when
// that is above 0), crossed at right angles when Fl_double.
struct THachure {
  double Angle = 0;
  double Space1 = 0;
  bool Fl_double = false;
  double Space2 = 0;

  // Space2 comes before Fl_double here, unlike the field order.
  void Affecte(double Angle, double Space1, double Space2, bool Fl_double);
  // "Angle TAB Space1 TAB Space2 TAB 1|0"; empty text after a failure.
  std::string Fichier_Texte() const;

  friend bool operator==(const THachure&, const THachure&) = default;
};

// A texture tile: segments in tile coordinates (origin at the tile's
// top-left corner) that a fill repeats every Pasdeduplication.x across and
// Pasdeduplication.y down.
struct TTexture {
  Point Pasdeduplication;
  std::vector<TLine> TabLines;

  // Appends the segment (x1, y1)-(x2, y2), also when an equal one is there.
  void New_Line(double x1, double y1, double x2, double y2);
  // Writes, one value a line: the last index of TabLines (-1 for none), the
  // step x and y, then x1, y1, x2, y2 of each segment in order.
  void Fichier_Texte(platform::TextOutputStream& stream) const;

  friend bool operator==(const TTexture&, const TTexture&) = default;
};
