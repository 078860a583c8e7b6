#pragma once
// The bar schedule's drawing routines and the sheet coordinates they share.
//
// The schedule of a one-footing sheet is a grid centred on the page: a header
// block 464 points wide and 39 high, then rows 20 points high of two cells
// 232 points wide, filled left cell first. In a cell the bar mark takes the
// first 24 points, the bar line (count "HA" diameter "x" length) follows, and
// the bar sketch with its dimensions in centimetres takes the part from 150
// points on.
//
// Units: points of the page (1/72 inch), y growing downwards; a text's y is
// its baseline. Bar lengths and sides are given in metres or centimetres as
// each routine says. Positions inside a cell are relative to the cursor
// (xo, yo), read when each object is added.
//
// Every routine draws into the document Module1().FDessin; with no document
// there, the first object raises Error_Crash::NilObjectException, which
// passes to the caller, as the errors of the document's operations do.
#include <cstdint>
#include <string>

#include "design/foundation_kind.hpp"

struct SubDessinState {
  // The schedule cursor: the left edge of the current cell and the top edge
  // of the current row; after the closing block, the baseline of its scale
  // line, from which the sections of a pile cap hang.
  double xo = 0;
  double yo = 0;
  // The mark the next cell carries; the sections reuse it afterwards.
  std::int64_t nbb = 0;
  // Cell width (232) and row height (20), set by the header block; the
  // sections reuse them afterwards.
  double dx = 0;
  double dy = 0;
  // Working coordinates of the sections and the condensed rows, each of
  // which sets them before use.
  double x1 = 0;
  double x2 = 0;
  double xp1 = 0;
  double xp2 = 0;
  double y1 = 0;
  double y2 = 0;
  double yp1 = 0;
  double yp2 = 0;
};

SubDessinState& SubDessin();
// Puts every value back to 0 (tests).
void resetSubDessin();

// Sets the cell size and places the cursor under the header block, which it
// draws: the block spans 464 points from Floor(W / 2) - 233 and y 11 to 50,
// and holds "Chantier : " + site name, "N° : " + site number, the title
// line, and label + reference. W is the printable width of the shared page
// setup Module1().MyPSetup, across which the document's points run, so the
// block and the grid under it are centred on what prints.
void Nomenclature_Entete(const std::string& siteName, const std::string& siteNumber, const std::string& titleLine,
                         const std::string& label, const std::string& reference);

// Where the sketch of a cell begins, from the cell's left edge: a straight
// or hooked bar (and a pin, from 151) at 150, a U, an inverted U, an L or a
// frame at 156 (its left leg or side).
inline constexpr double kBarSketchLeft = 150;
inline constexpr double kShapeSketchLeft = 156;

// The bar line of the current cell: count ending at 50, "HA" from 54,
// diameter ending at 88, "x" at 92, length from 100, all on the baseline 15
// below the row top. A word that would come within 2.5 points of the one
// before it (the count within 2 points of the mark's column line at 24)
// moves right until it is that far off, and the words after it as far as
// they must: in a face wider than Helvetica, and for the length, which
// Helvetica's "x" leaves 2 points before it, in any face. The length keeps
// 2.5 points from the cell's sketch, which begins `sketchLeft` from the
// cell's left edge, too: a length that would come closer (a long word in a
// wide face) takes the largest smaller size that keeps it there.
void Nomenclature(const std::string& count, const std::string& diameter, const std::string& length,
                  double sketchLeft = kBarSketchLeft);

// Two dimension texts, size 10, at (x1, y1) and (x2, y2) from the cursor;
// both are added, empty ones included.
void Nomenclature_Cote1(const std::string& text1, const std::string& text2, std::int64_t x1, std::int64_t y1,
                        std::int64_t x2, std::int64_t y2);

// A straight bar of `straightCm` with a hook of `hookCm` at its right end,
// and at its left end too when `bothEnds`; with a hook of 0 or less only the
// word "Droites".
void Nomenclature_DessinAcier(double straightCm, double hookCm, bool bothEnds);

// A U-shaped bar `width` wide with legs `legHeight` high (metres, shown in
// cm; a width of 0 shows "var."): the base at the bottom when `openTop`
// (a U), at the top otherwise (an inverted U); without `leftLeg` an L of the
// base and the right leg; `hooked` adds a short hook stroke at the top of
// each leg.
void Nomenclature_DessinU(double width, double legHeight, bool leftLeg, bool hooked, bool openTop);

// A closed frame of sides a and b (metres, any order): the larger side shown
// inside the sketch, the smaller beside it.
void Nomenclature_Cadre(double a, double b);

// A pin of `lengthCm` with both ends bent up and inwards.
void Nomenclature_Epingle(std::int64_t lengthCm);

// Writes the current cell's mark, counts it and moves the cursor to the next
// cell; the row frame is drawn when its left cell is marked. With the
// condensed-drawing flag Module1().Fl_Dessin_Cond set and a footing on soil
// (`kind`, the main window's foundation kind) the cursor only moves down one
// row less a point, with no frame.
void Nomenclature_DesRect(FoundationKind kind);

// Completes the grid with numbered empty cells (the last row's right cell
// when it is missing, and one more empty row), then writes "Masse aciers
// ... kg" and "Volume béton ... m3" 15 points below the grid (per metre of
// wall for a strip footing: "kg/ml", "m3/ml") and "Ech. coupe: ... cm/m" one
// row lower, where it leaves the cursor. mass kg, volume m³, scale cm of
// drawing per metre (1.5 written so, 2 without decimals).
void Nomenclature_PoidsVolume(double mass, double volume, double scale, FoundationKind kind);

// The numbered box of a bar mark at the absolute point (x, y): the number
// at (x + 3, y + 6) in the box (x, y - 6) to (x + 14, y + 8).
void Numerote(std::int64_t n, double x, double y);
