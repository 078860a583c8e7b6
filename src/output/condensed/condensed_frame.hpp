#pragma once
// The fixed parts of the condensed schedule sheet: the frame common to both
// kinds (site lines, table grid, common heads, the circled bar marks and the
// section legend with mark 3) and, per kind, the title, the heads and
// separators of the span x 84 to 308 and the legend of marks 1 and 2.
//
// Positions are fixed points of the page, y growing downwards, a text's y
// its baseline; they do not depend on the page size. Everything is drawn
// into Module1().FDessin; with no document there the first object raises
// Error_Crash::NilObjectException.
#include <string>

#include "design/foundation_kind.hpp"

class WDessin;

// The frame is 729 points wide, more than the printable width of a portrait
// page: the condensed sheet's document takes its own copy of the page setup
// turned to landscape, and its page from it, so that the whole frame prints
// on one sheet. The shared setup Module1().MyPSetup is left as it is. To be
// called on a new document that holds nothing yet: the page is set anew.
void useLandscapePage(WDessin& document);

// 65 objects, the same for both kinds. The two site lines, size 18 from x
// 50, take a smaller size where a long name, or a face wider than
// Helvetica, would carry them into the legend of the sheet of `kind`,
// drawn next (from x 330 for isolated footings, 498 for strip footings).
void drawCondensedSheetFrame(const std::string& siteName, const std::string& siteNumber, FoundationKind kind);

// The title, heads, separators and legend of `kind` (Isolated or Strip;
// any other kind draws nothing).
void drawCondensedHeads(FoundationKind kind);
