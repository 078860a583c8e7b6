#include "drawing/model/error_crash.hpp"

#include <fstream>
#include <typeinfo>

#include "platform/backend.hpp"

namespace Error_Crash {

// No address of our own: the report goes to whoever supplied the program.
const char* const Contact = "the supplier of this program";

std::string KindName(const std::exception* error) {
  if (error == nullptr) return "UnknownException";
  if (dynamic_cast<const NilObjectException*>(error)) return "NilObjectException";
  if (dynamic_cast<const IllegalCastException*>(error) || dynamic_cast<const std::bad_cast*>(error))
    return "IllegalCastException";
  if (dynamic_cast<const StackOverflowException*>(error)) return "stackOverflowException";
  if (dynamic_cast<const TypeMismatchException*>(error)) return "typeMismatchException";
  if (dynamic_cast<const OutOfBoundsException*>(error) || dynamic_cast<const std::out_of_range*>(error))
    return "OutOfBoundsException";
  if (dynamic_cast<const EndException*>(error)) return "EndException";
  return "RuntimeException";
}

std::string LogText(const std::string& kind, const std::string& location) {
  return "Crash!\r\rError Type '" + kind + "' inMethod/Class '" + location + "'\rReport this to " + Contact + "!\r";
}

std::string BoxText(const std::string& kind, const std::string& location) {
  return "Crash!\rError Type '" + kind + "' in Method/Class'" + location + "'\rReport this to " + Contact + "!\r";
}

namespace {

void report(const std::string& kind, const std::string& location) {
  // The log is written in place (not through a temporary file): a report
  // must replace the previous one even when the folder refuses new names.
  try {
    std::filesystem::path path = platform::backend().folder(platform::Folder::Working) / "ERRORLOG";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << LogText(kind, location) << '\n';
  } catch (const std::exception&) {
    // The box and the quit below are what matter; a log that cannot be
    // written is given up silently.
  }
  platform::MessageBoxRequest box;
  box.message = BoxText(kind, location);
  platform::backend().messageBox(box);
  platform::backend().quit();
}

}  // namespace

void Crash(const std::exception& error, const std::string& location) { report(KindName(&error), location); }

void Crash(const std::string& location) { report(KindName(nullptr), location); }

}  // namespace Error_Crash
