/*
 * Keeps the declared file types in a function-local list that Declare fills with the single text
 * type.
 */
#include "app/file_types.hpp"

namespace FileTypes {

namespace {
std::vector<FileType>& all() {
  static std::vector<FileType> types;
  return types;
}
const FileType& textType() {
  static const FileType t{"text", "TEXT", "R*ch", "", "", "", true};
  return t;
}
}  // namespace

void Declare() {
  // Only an empty list is filled, so repeated calls add nothing.
  if (all().empty()) all().push_back(textType());
}

const FileType& Text() { return textType(); }

const std::vector<FileType>& All() { return all(); }

}  // namespace FileTypes
