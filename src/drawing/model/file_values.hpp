#pragma once
// Texts written as values of the drawing document file. The file holds one
// value a line and TAB-separated fields in the layer and layout lines, so a
// line break inside a text would start a false line and a TAB inside a name a
// false field: they are written as spaces. The objects and layers keep their
// texts as they are.
#include <string>
#include <string_view>

// The text with every CR and LF written as a space.
inline std::string FileLineValue(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// The text with every CR, LF and TAB written as a space.
inline std::string FileFieldValue(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return out;
}
