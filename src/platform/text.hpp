#pragma once
// Text file streams and Base64 of the framework layer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The line end of the text the program hands to other programs of this
// platform (the clipboard): CR LF on Windows, LF elsewhere.
#ifdef _WIN32
inline constexpr std::string_view kTextLineEnd = "\r\n";
#else
inline constexpr std::string_view kTextLineEnd = "\n";
#endif

// Reads a text file as lines (CR, LF or CR LF end a line). No value when the
// file cannot be opened.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

// Writes a whole text file through a temporary file in the same folder that
// is then renamed over the target, so a failed write never destroys the
// previous good file. Returns false and fills `error` (a message) and
// `errorNumber` (the system's error code, 0 when it gave none) when it fails.
bool writeTextFileAtomic(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr,
                         int* errorNumber = nullptr);

// The temporary file through which an atomic write of `path` goes, in the
// same folder: `path` followed by ".tmp".
std::filesystem::path temporaryFileFor(const std::filesystem::path& path);
// Renames the complete temporary file `temporary` over `path`. On failure the
// temporary file is removed and `error` and `errorNumber` are filled as by
// writeTextFileAtomic.
bool replaceWithTemporary(const std::filesystem::path& temporary, const std::filesystem::path& path,
                          std::string* error = nullptr, int* errorNumber = nullptr);

// `folder` when it is a folder, else the nearest folder above it that is
// one; empty when none is (a relative path whose every folder is missing).
std::filesystem::path nearestExistingFolder(const std::filesystem::path& folder);

// Whether a file could be written at `path` now: a file that does not exist
// yet, in a folder the program may write into, or an existing plain file the
// program may write.
bool canWriteFile(const std::filesystem::path& path);
// Why no file can be written at `path` now, as a system error number; 0 when
// one can. The folder missing gives ENOENT, a folder path through a plain
// file ENOTDIR, a folder at `path` EISDIR, and a folder or file the program
// may not write the system's answer (EACCES, EROFS, ...).
int fileWriteProblem(const std::filesystem::path& path);
// The system's reason for an error number, in French ("Permission non
// accordée"); for a number without a French text, the system's own text and
// the number.
std::string systemReasonInFrench(int errorNumber);

// Field n (from 1) of `text` split at `separator`; empty when the text has
// fewer fields or n < 1.
std::string nthField(std::string_view text, std::string_view separator, std::int64_t n);
// The number of fields of `text` split at `separator` (1 for an empty text).
std::int64_t countFields(std::string_view text, std::string_view separator);

// A text output stream held in memory, written line by line; its owner
// writes the whole text to a file once it is complete.
class TextOutputStream {
 public:
  explicit TextOutputStream(std::string lineEnd = "\n") : eol_(std::move(lineEnd)) {}
  void write(std::string_view text) { text_ += text; }
  // The text and then the stream's line end.
  void writeLine(std::string_view line) {
    text_ += line;
    text_ += eol_;
  }
  const std::string& text() const { return text_; }
  const std::string& lineEnd() const { return eol_; }
  // Room for a text of n bytes, so that a long text is not copied as it grows.
  void reserve(std::size_t n) { text_.reserve(n); }
  // The text, moved out: the stream is left empty.
  std::string takeText() { return std::move(text_); }

 private:
  std::string eol_;
  std::string text_;
};

// Base64 of the bytes of `data`; with lineLength > 0 a line end `eol` is put
// after every lineLength characters of output (not after the last line).
std::string base64Encode(std::string_view data, std::size_t lineLength = 0, std::string_view eol = "\r\n");
std::string base64Decode(std::string_view text);

}  // namespace platform
