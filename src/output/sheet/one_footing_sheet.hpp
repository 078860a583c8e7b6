#pragma once
// The drawing sheet of one foundation: the header, the bar schedule, the
// mass, volume and scale lines (and the concrete strength of a pile cap),
// then the formwork section, the reinforcement section and its bar marks at
// the section scale chosen here.
//
// Units: points of the page, y growing downwards; the section scale ecc is
// in centimetres of drawing per metre, ecx and ecy in points per metre.
// The schedule routines draw into the current document Module1().FDessin,
// which `d` must be.
#include <cstdint>

#include "design/calculated_foundation.hpp"

class WDessin;

struct SheetScale {
  std::int64_t ecc = 0;
  double ecx = 0, ecy = 0;
};

// Draws the body of the sheet of `f` into `d` and answers the section scale
// it chose; the document's scale and its layer 0's are set to 100 / ecc
// before the sections, so that what comes after them (the footer) carries it
// too.
SheetScale drawOneFootingSheet(const CalculatedFoundation& f, WDessin& d);
