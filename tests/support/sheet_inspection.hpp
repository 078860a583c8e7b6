#pragma once
// What a one-footing sheet must hold to on paper, checked on its document as
// composed (footer included): every object inside the printable page and
// above the footer, no text crossed by a line or overlapping another text,
// no label running past the end of its leader, and the printed steel mass the sum of the printed schedule rows (count ×
// cut length × mass per metre of the diameter) to 0.01 kg. Each fault comes
// back as one line of text, for a test's message.
//
// Points of the page, y growing downwards. A text's box runs from the top of
// its ascent down to its baseline, as the document measured it; the lines
// are line objects and the edges of rectangles, rounded rectangles, ellipse
// boxes and polygons. A line touching a box's edge does not cross it.
#include <string>
#include <vector>

#include "design/calculated_foundation.hpp"

class WDessin;

namespace testsupport {

// The objects that leave the printable page (width × height) or reach below
// the top of the footer (the last object, a text). A text reaches up to the
// top of its letters, a size above its baseline at the most in any face:
// the blank that its face's ascent adds over them may stand off the page,
// as printing lets it.
std::vector<std::string> objectsOffThePage(const WDessin& d, double width, double height);

// The texts crossed by a line, and the pairs of texts that overlap.
std::vector<std::string> crossedTexts(const WDessin& d);
std::vector<std::string> overlappingTexts(const WDessin& d);

// The labels of a one-footing sheet's sections that run past the end of the
// leader they stand on: a text whose baseline stands at most 4 points above
// a level line that starts under or left of it and ends before the text
// does. (A condensed sheet's texts stand over the lines of its grid and its
// sketches, which are no leaders.)
std::vector<std::string> labelsPastTheirLeaders(const WDessin& d);

// The bar lines of the schedule whose words stand too close to read apart:
// the count, "HA", the diameter, the "x" and the length less than 2.5
// points from the next (so that "HA" and the diameter never read as "HA14",
// nor the "x" and the length as "x3.92"), and the length less than 2.5
// points from the sketch of its cell (the first line right of it within
// the height of its letters).
std::vector<std::string> crowdedBarLines(const WDessin& d);

// The printed mass against the sum of the printed schedule; the rows whose
// length reads "variables" take their group's length from `f`.
std::vector<std::string> massAgainstSchedule(const WDessin& d, const CalculatedFoundation& f);

// What any sheet holds to: its objects on the page, its texts neither
// crossed nor overlapping.
std::vector<std::string> pageFaults(const WDessin& d, double width, double height);

// All of the above.
std::vector<std::string> sheetFaults(const WDessin& d, const CalculatedFoundation& f, double width, double height);

}  // namespace testsupport
