#include "takeoff/takeoff_file.hpp"

#include "platform/numbers.hpp"
#include "takeoff/expressions.hpp"

namespace takeoff {

namespace {

// An empty cell (the ratio while there is no concrete) stays empty rather
// than reading as 0.
std::string fileNumber(const std::string& shown) {
  return shown.empty() ? std::string() : platform::localeFixedText(readShownNumber(shown));
}

std::string fieldText(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

std::string fileText(const Contents& c) {
  std::string text;
  for (const auto& l : c.rows)
    text += fieldText(l[0]) + '\t' + fileNumber(l[1]) + '\t' + fileNumber(l[2]) + '\t' + fileNumber(l[3]) + '\n';
  text += "\tTotaux : \t" + fileNumber(c.steel) + '\t' + fileNumber(c.concrete) + '\n';
  text += "\tRatio : \t" + fileNumber(c.ratio) + "\tkg/m3\n";
  return text;
}

}  // namespace takeoff
