#pragma once
// The calculated foundation as one plain value: what a completed design
// leaves of the foundation, its bars and its starter bars, with the job it
// belongs to and the options it was designed under. The main window fills
// it right after a completed run, and again once the drawing command has
// had the bars and the starter bars chosen; the drawing sheet, its
// quantities and the condensed rows draw from this value. The calculation
// note reads the copy kept when the calculation completed, with what that
// calculation read of the form besides (the crack class, the soil stress,
// the loads, the options), all gathered from the window at that moment.
//
// Units: lengths m, bar diameters mm, forces MN, moments MN·m, strengths
// MPa. Names that the window and the design state give these values are
// kept, so that a value reads as the field it was copied from.
#include <array>
#include <cstdint>
#include <string>

#include "design/cap_bars.hpp"
#include "design/foundation_kind.hpp"

struct CalculatedFoundation {
  FoundationKind kind = FoundationKind::Isolated;

  // The job: the footing reference, the site lines and the materials.
  std::string reference;
  std::string siteName, siteNumber, siteTitle;
  std::int64_t Fc28 = 0, FeE = 0;

  // The foundation: plan sides and height; a three- or four-pile cap's plan
  // area (m²), and a three-pile cap's depth C2 and width across C3.
  double Asem = 0, Bsem = 0, Hsem = 0;
  double Ssem = 0;
  double C2_3_pieux = 0, C3_3_pieux = 0;
  // The column (strip footing: the wall, a its thickness).
  double Ap = 0, Bp = 0;
  // A pile cap's piles (diameter, centre spacing) and the slab over it.
  double D_pieu = 0, e_pieux = 0, Epaisseur_dalle = 0;

  // The levels "A.S." (top) and "F.F." (excavation bottom) as typed, and as
  // numbers through the form's text-to-number conversion.
  std::string topLevel, bottomLevel;
  double AS = 0, FF = 0;
  // The count field as typed: identical footings (isolated) or the strip
  // length in m (strip), and as a number.
  std::string countOrLength;
  double countOrLengthValue = 0;

  // The governing combination's factored forces.
  double N_elu = 0, M_elu = 0, H_elu = 0;

  // The bar table, row g a bar group: column 1 count, 2 diameter, 3 length
  // of one bar (see Module1().AI for what each row holds per kind).
  BarTable AI{};
  // The starter bars: 1 count, 2 diameter, 3 length above the foundation,
  // 4 column height; hooked when they end in hooks.
  std::array<double, 5> At{};
  bool hooked = false;
  std::int64_t Cla = 0;             // anchorage length in bar diameters
  std::int64_t Nb_Lit = 1;          // layers of a two-pile cap's main bars
  std::int64_t Nb_quadrillage = 0;  // grid bars per metre of a three- or four-pile cap

  // Options: sloped top ("Pyramidales"), cast in formwork ("Coffrées"), and
  // the bar spacing, free or imposed (cm).
  bool pyramidal = false;
  bool formed = false;
  bool freeSpacing = true;
  std::int64_t imposedSpacing = 0;
};
