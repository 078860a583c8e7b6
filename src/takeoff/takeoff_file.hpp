#pragma once
// What the take-off holds, as its window shows it, and the take-off file
// written from it.
#include <array>
#include <string>
#include <vector>

namespace takeoff {

// The rows of the take-off list (reference, count, steel mass of one footing
// in kg, concrete volume of one footing in m3, as the list shows them) and
// the texts of the steel total, the concrete total and the ratio labels.
struct Contents {
  std::vector<std::array<std::string, 4>> rows;
  std::string steel, concrete, ratio;
};

// The take-off file: one line per row (reference, count, steel, concrete),
// then "\tTotaux : \t" steel total "\t" concrete total, then
// "\tRatio : \t" ratio "\tkg/m3"; fields separated by tabs, every line ended
// by "\n", UTF-8. The numbers are read from their shown texts and written in
// platform::localeFixedText's form (a count or length as typed, "12.5"); an
// empty text (no ratio while there is no concrete) is written empty. A tab,
// CR or LF in a reference is written as a blank, so every line keeps its
// four fields.
std::string fileText(const Contents& c);

}  // namespace takeoff
