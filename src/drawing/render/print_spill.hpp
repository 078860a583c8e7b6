#pragma once
// How far past the page, in points, what is drawn still prints on the
// sheet it spills from, in the paper's margin, instead of starting a sheet
// of its own (and likewise past the sheets the rest needs): a pen's width
// or a rounding that carries a stroke a little over the page's edge. Printing
// lays its sheets out by it, and the dashed walks draw whatever it lets show
// past the page of the context they draw on: one number for both, so a
// dashed line prints where the same line solid does.
inline constexpr double kPrintSpill = 4;
