#pragma once
// The two start-up steps of the drawing settings. The application object's
// start-up handler calls them once per run, in this order, right after the
// program's own preferences: App1.Init_Defauts_PLDRX and App1.Lit_Pref_PLDRX
// are these functions.

// Gives every drawing setting of WDModule1() its built-in value: the three
// arrow styles, the palette, the dimension style, grid and units, the
// text-with-arrow tool, the constrained angles, the four ten-entry style
// libraries and the line width of texture objects. A runtime error goes to
// the crash handler ("App1:Init_Defaut").
void Init_Defauts_PLDRX();

// Imports the drawing preferences of the CAD application from the first of
// "PlandrexPrefV3.50", "PlandrexPrefV3.10", "PlandrexPrefV3" and
// "PlandrexPref" found in the Preferences folder (the System folder when
// there is none), then checks the scale and the unit. Settings the file does
// not hold keep their values. A file that cannot be read or is damaged (a
// list count beyond all reason) changes nothing, so the program starts with
// the built-in values; only the checks run then.
void Lit_Pref_PLDRX();

// The largest list the import accepts: constrained angles, or segments of
// one texture tile. A larger count marks the file as damaged.
inline constexpr long long kMaxPrefListEntries = 100000;
