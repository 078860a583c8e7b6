#include "takeoff/takeoff_file.hpp"

#include "platform/numbers.hpp"
#include "takeoff/expressions.hpp"

namespace takeoff {

namespace {

std::string nombre(const std::string& shown) { return platform::localeFixedText(readShownNumber(shown)); }

std::string champ(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

std::string fileText(const Contents& c) {
  std::string text;
  for (const auto& l : c.rows)
    text += champ(l[0]) + '\t' + nombre(l[1]) + '\t' + nombre(l[2]) + '\t' + nombre(l[3]) + '\n';
  text += "\tTotaux : \t" + nombre(c.steel) + '\t' + nombre(c.concrete) + '\n';
  text += "\tRatio : \t" + nombre(c.ratio) + "\tkg/m3\n";
  return text;
}

}  // namespace takeoff
