#pragma once
// The drawing sheet of one foundation: the header, the bar schedule, the
// mass, volume and scale lines (and the concrete strength of a pile cap),
// then the formwork section, the reinforcement section and its bar marks at
// the section scale chosen here.
//
// Every object of the sheet stays inside the printable page, above the page
// footer: a column taller than the room it would take is drawn as a short
// stub ended by a break line (its dimension still reads its full height);
// the section scale is the largest whole one from 5 cm/m down at which the
// foundation stays within 10 cm on paper (3 cm/m for a pile cap), or the
// next smaller one (2, 1.5, 1, 0.75, 0.5, 0.25 cm/m) at which the sections
// fit between the closing block and the footer; a pile cap's sections move
// down off the closing block, and the bar marks move left until their
// labels clear the sections' lines. On a page wider than tall a pile cap's
// plan view stands beside its section, its top level with the cap's top
// face, and sections that would reach into the footer rise towards the
// closing block, so that the lower page does not make the scale fall.
//
// Units: points of the page, y growing downwards; the section scale ecc is
// in centimetres of drawing per metre, ecx and ecy in points per metre.
// The schedule routines draw into the current document Module1().FDessin,
// which `d` must be.
#include <cstdint>

#include "design/calculated_foundation.hpp"

class WDessin;

struct SheetScale {
  double ecc = 0;
  double ecx = 0, ecy = 0;
};

// Draws the body of the sheet of `f` into `d` and answers the section scale
// it chose; the document's scale and its layer 0's are set to 100 / ecc
// before the sections, so that what comes after them (the footer) carries it
// too. The bottom kFooterRoom points of the printable page are left to the
// footer.
inline constexpr double kFooterRoom = 34;
SheetScale drawOneFootingSheet(const CalculatedFoundation& f, WDessin& d);
