#pragma once
// How far past the page, in points, what is drawn still prints on the
// sheet it spills from, in the paper's margin, instead of starting a sheet
// of its own (and likewise past the sheets the rest needs): a text's box
// reaches above its letters (a 14-point letter with its baseline 14 points
// down the page starts a point above it). Printing lays its sheets out by
// it, and the dashed walks draw whatever it lets show past the page of the
// context they draw on: one number for both, so a dashed line prints where
// the same line solid does.
inline constexpr double kPrintSpill = 4;
