#pragma once
// The one document file type the program declares: plain text, used when the
// quantity take-off is saved.
#include <string>
#include <vector>

struct FileType {
  std::string Name;
  std::string MacType;
  std::string MacCreator;
  std::string Extensions;
  std::string MIMEType;
  std::string UTI;
  bool Imported = false;
};

namespace FileTypes {
// Declares the file types once (start-up); later calls do nothing.
void Declare();
// The "text" type.
const FileType& Text();
// Every declared type.
const std::vector<FileType>& All();
}  // namespace FileTypes
