#pragma once
// Dashed outlines. A dash pattern (TPointille) is dash 1, gap 1, dash 2,
// gap 2, repeated; its phase carries over from one segment of an outline to
// the next, so a dash cut short by the end of one side goes on at the start
// of the next (rectangle sides, polygon edges, chords of ellipses, arcs and
// splines, texture segments).
//
// For each dashed object the caller: (1) draws solid when the pattern is too
// small at the zoom (TPointille::TropPetit); otherwise (2) calls
// Init_Dessin_Pointille once, then (3) passes every segment in drawing order
// to the thin walk (pixel width below 2) or the thick walk (2 or more).
//
// Units: segment coordinates reach the walks in device pixels, unrounded
// ((drawing coordinate + offset) × zoom); pattern lengths are drawing units,
// turned into pixels by the zoom the walks receive. y grows downwards.
// Colour and pen are the caller's: the walks set neither.
//
// The walks draw only the dashes that can reach the context's page, (0, 0)
// to its width and height, or the spill past it that printing puts on the
// paper's margin (kPrintSpill points on every side), and carry the phase as
// if they had drawn every one: what shows is the same wherever the
// segment's ends lie, and a segment running far off the page costs no more
// than what shows of it.
#include <cstdint>
#include <vector>

#include "drawing/model/styles.hpp"
#include "platform/graphics.hpp"

// The one phase state of the process (not re-entrant: one outline at a time).
struct Dessine_PointilleState {
  // The piece the walk is in: 0 start of a period, 1 dash 1, 2 gap 1,
  // 3 dash 2, 4 gap 2.
  std::int64_t encours = 0;
  // Pixels of the current piece already covered.
  double L_Des = 0;
  // Copies of the pattern's lengths (drawing units) and their sum, the period.
  double LPointilleDP_dl1 = 0;
  double LPointilleDP_de1 = 0;
  double LPointilleDP_dl2 = 0;
  double LPointilleDP_de2 = 0;
  double Pas = 0;
  // The quadrilateral of the thick walk, positions 1 to 8 (x1, y1, ... x4,
  // y4); empty outside a call.
  std::vector<double> MPointsdou;
  std::vector<std::int64_t> MPointsint;
};

Dessine_PointilleState& Dessine_Pointille();
// Back to the start values (tests).
void resetDessine_Pointille();

// Starts a dashed outline with this pattern: phase at the start of dash 1.
void Init_Dessin_Pointille(const TPointille& pattern);

// Walks the thin segment (x1, y1)-(x2, y2) in pixels, drawing the visible
// pieces as strokes whose ends are rounded to whole pixels, and carries the
// phase on. A period that is not positive at this zoom, or a length that is
// not finite, draws the segment solid and leaves the phase as it was.
void Dessine_Ligne_fine_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2, double y2, double zoom);

// Walks one thick segment given as its band: corners 1 and 2 at the start
// (sides A and B), corners 3 and 4 at the end (sides A and B), in pixels;
// width is the band's pixel width. Each visible piece is filled as a
// quadrilateral with whole-pixel vertices. Same guard as the thin walk (the
// band is then filled whole).
void Dessine_Ligne_epaisse_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2, double y2, double x3,
                                         double y3, double x4, double y4, double zoom, double width);

// Pulls back the vertices of the quadrilateral in MPointsdou that fall
// outside the span of their side of the band (corners as for the thick walk),
// keeping the midpoint of each start and end pair.
void TestMPoints(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
