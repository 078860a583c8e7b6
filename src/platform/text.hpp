#pragma once
// Text file streams and Base64 of the framework layer.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads a text file as lines (CR, LF or CR LF end a line). No value when the
// file cannot be opened.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

// Writes a whole text file through a temporary file in the same folder that
// is then renamed over the target, so a failed write never destroys the
// previous good file. Returns false and fills `error` when it fails.
bool writeTextFileAtomic(const std::filesystem::path& path, std::string_view content,
                         std::string* error = nullptr);

// Base64 of the bytes of `data`; with lineLength > 0 a line end `eol` is put
// after every lineLength characters of output (not after the last line).
std::string base64Encode(std::string_view data, std::size_t lineLength = 0,
                         std::string_view eol = "\r\n");
std::string base64Decode(std::string_view text);

}  // namespace platform
