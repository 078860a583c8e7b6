/*
 * Text and file helpers. readTextLines splits a file on any line end, and nthField and countFields
 * split text on a separator. writeTextFileAtomic writes to a path with ".tmp" appended, then lets
 * replaceWithTemporary rename it over the target, removing the temporary if a write or the rename
 * fails. fileWriteProblem answers an errno-style code for whether a file could be written, and
 * systemReasonInFrench words such codes. It ends with base64 encoding and decoding over one
 * alphabet.
 */
#include "platform/text.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

// Binary mode keeps '\r' visible, so "\r", "\n" and "\r\n" each end one line: "a\r\nb\n\nc" gives
// "a", "b", "", "c". A final line end adds no empty line, an empty file gives no lines, and only
// an unreadable file gives nullopt.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  const std::string all = buf.str();
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < all.size(); ++i) {
    char c = all[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// Fields are counted from 1 and the last runs to the end of the text. nthField("a,b,,c", ",", 3)
// is "". A number past the last field, or below 1, gives "". An empty separator makes the whole
// text field 1.
std::string nthField(std::string_view text, std::string_view separator, std::int64_t n) {
  if (n < 1 || separator.empty()) return n == 1 ? std::string(text) : std::string{};
  std::size_t start = 0;
  for (std::int64_t k = 1; k < n; ++k) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) return {};
    start = at + separator.size();
  }
  std::size_t end = text.find(separator, start);
  return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// Non-overlapping separators plus one, matching nthField: "a,,b" has 3 fields, and empty text or
// an empty separator has 1.
std::int64_t countFields(std::string_view text, std::string_view separator) {
  if (separator.empty()) return 1;
  std::int64_t n = 1;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, at + separator.size()))
    ++n;
  return n;
}

// "plan.txt" becomes "plan.txt.tmp", beside the target in the same folder.
std::filesystem::path temporaryFileFor(const std::filesystem::path& path) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  return tmp;
}

// On failure the temporary is removed, and the message and code are those of the rename.
bool replaceWithTemporary(const std::filesystem::path& temporary, const std::filesystem::path& path, std::string* error,
                          int* errorNumber) {
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (!ec) return true;
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  if (error) *error = "cannot replace " + path.string() + ": " + ec.message();
  if (errorNumber) *errorNumber = ec.value();
  return false;
}

bool writeTextFileAtomic(const std::filesystem::path& path, std::string_view content, std::string* error,
                         int* errorNumber) {
  auto fail = [&](const std::string& what, int number) {
    if (error) *error = what;
    if (errorNumber) *errorNumber = number;
    return false;
  };
  const std::filesystem::path tmp = temporaryFileFor(path);
  {
    // errno is cleared before each step, so a stale value is never reported; a stream failure that
    // sets no errno reports 0.
    errno = 0;
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      const int number = errno;
      return fail("cannot create " + tmp.string() + ": " + std::strerror(number), number);
    }
    errno = 0;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushed before the check, so a failure writing the buffer shows here; the closing brace
    // closes the file before the rename.
    out.flush();
    if (!out) {
      const int number = errno;
      std::error_code ignored;
      std::filesystem::remove(tmp, ignored);
      return fail("cannot write " + tmp.string(), number);
    }
  }
  return replaceWithTemporary(tmp, path, error, errorNumber);
}

// Walks up through the parents to the first existing folder and stops at the root, whose parent is
// itself. A relative "a/b" with neither existing gives an empty path, not ".".
std::filesystem::path nearestExistingFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::path p = folder; !p.empty(); p = p.parent_path()) {
    if (std::filesystem::is_directory(p, ec)) return p;
    if (p == p.parent_path()) break;
  }
  return {};
}

bool canWriteFile(const std::filesystem::path& path) { return fileWriteProblem(path) == 0; }

// 0 when writable, otherwise an errno value. An existing path must be a regular writable file. A
// new one needs its folder, or "." for a bare name, to be a directory that can be written and
// entered.
int fileWriteProblem(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status)) {
    if (std::filesystem::is_directory(status)) return EISDIR;
    if (!std::filesystem::is_regular_file(status)) return EINVAL;
    return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
  }
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  const auto folderStatus = std::filesystem::status(folder, ec);
  if (!std::filesystem::exists(folderStatus)) {
    // A plain file on the way to the folder: the system answers ENOTDIR.
    return ec && ec.value() == ENOTDIR ? ENOTDIR : ENOENT;
  }
  if (!std::filesystem::is_directory(folderStatus)) return ENOTDIR;
  return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

// Fixed French for common codes; any other code gives the system's own text with its number.
std::string systemReasonInFrench(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return "Aucun fichier ou dossier de ce type";
    case EACCES:
      return "Permission non accordée";
    case EPERM:
      return "Opération non permise";
    case EROFS:
      return "Système de fichiers accessible en lecture seulement";
    case ENOSPC:
      return "Aucun espace disponible sur le périphérique";
    case EDQUOT:
      return "Quota de disque dépassé";
    case ENOTDIR:
      return "N'est pas un dossier";
    case EISDIR:
      return "Est un dossier";
    case EEXIST:
      return "Le fichier existe";
    case ENAMETOOLONG:
      return "Nom de fichier trop long";
    case ELOOP:
      return "Trop de niveaux de liens symboliques";
    case EIO:
      return "Erreur d'entrée/sortie";
    case EINVAL:
      return "Argument invalide";
    case EBUSY:
      return "Périphérique ou ressource occupé";
    case ETXTBSY:
      return "Fichier texte occupé";
    default:
      return std::string(std::strerror(errorNumber)) + " (erreur système " + std::to_string(errorNumber) + ")";
  }
}

namespace {
// The standard base64 alphabet; the decoder looks characters up in it.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

// Three bytes make four characters. One leftover byte makes two characters and "==", two leftover
// bytes three and "=": "Ma" is "TWE=". A lineLength of 0 gives one line; otherwise eol goes
// between lines, never after the last.
std::string base64Encode(std::string_view data, std::size_t lineLength, std::string_view eol) {
  std::string raw;
  raw.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    unsigned v = (static_cast<unsigned char>(data[i]) << 16) | (static_cast<unsigned char>(data[i + 1]) << 8) |
                 static_cast<unsigned char>(data[i + 2]);
    raw += kAlphabet[(v >> 18) & 63];
    raw += kAlphabet[(v >> 12) & 63];
    raw += kAlphabet[(v >> 6) & 63];
    raw += kAlphabet[v & 63];
  }
  if (i < data.size()) {
    unsigned v = static_cast<unsigned char>(data[i]) << 16;
    if (i + 1 < data.size()) v |= static_cast<unsigned char>(data[i + 1]) << 8;
    raw += kAlphabet[(v >> 18) & 63];
    raw += kAlphabet[(v >> 12) & 63];
    raw += i + 1 < data.size() ? kAlphabet[(v >> 6) & 63] : '=';
    raw += '=';
  }
  if (lineLength == 0) return raw;
  std::string out;
  for (std::size_t p = 0; p < raw.size(); p += lineLength) {
    if (p > 0) out += eol;
    out += raw.substr(p, lineLength);
  }
  return out;
}

std::string base64Decode(std::string_view text) {
  std::string out;
  unsigned buf = 0;
  int bits = 0;
  for (char c : text) {
    // strchr also finds the terminating '\0', hence the explicit test. Anything outside the
    // alphabet, such as line ends, '=' or spaces, is skipped.
    const char* p = std::strchr(kAlphabet, c);
    if (c == '\0' || p == nullptr) continue;  // line ends, padding
    buf = (buf << 6) | static_cast<unsigned>(p - kAlphabet);
    bits += 6;
    // Each character adds 6 bits and a byte is written once 8 are held; leftover bits under 8 at
    // the end are dropped.
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buf >> bits) & 0xFF);
    }
  }
  return out;
}

}  // namespace platform
