/*
 * Builds a PNG file in memory: the signature, an IHDR chunk for 8-bit RGB, an optional tEXt
 * comment, one IDAT chunk and IEND. encodePNG puts a filter byte of none before each pixel row and
 * wraps the rows in a zlib stream of uncompressed deflate blocks. chunk frames every piece with
 * its length and CRC.
 */
#include "platform/png.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {
namespace {

// Computes the CRC-32 that PNG requires, from byte `from` to the end of `bytes`. The table is
// built once, on the first call.
std::uint32_t crc32(const std::string& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i)
    c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void put32(std::string& out, std::uint32_t v) {
  out += static_cast<char>((v >> 24) & 0xFF);
  out += static_cast<char>((v >> 16) & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so it starts after the length just
  // written.
  std::size_t start = out.size();
  out += type;
  out += data;
  put32(out, crc32(out, start));
}

// A zlib stream of stored deflate blocks.
std::string zlibStored(const std::string& raw) {
  std::string z = "\x78\x01";
  std::size_t pos = 0;
  do {
    // A stored block carries at most 65535 bytes. Its length is written low byte first, then its
    // ones' complement. The do-while writes at least one block and flags the last one as final.
    std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>((n >> 8) & 0xFF);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  // This is the Adler-32 of the raw bytes, which ends the zlib stream, written most significant
  // byte first.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);
  return z;
}

}  // namespace

std::string encodePNG(int width, int height, const std::vector<std::uint8_t>& rgb, const std::string& comment) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a PNG needs at least one pixel");
  std::size_t row = static_cast<std::size_t>(width) * 3;
  // Exactly three bytes per pixel are needed: 2 × 2 pixels need 12 bytes.
  if (rgb.size() != row * static_cast<std::size_t>(height)) throw std::invalid_argument("pixel count mismatch");
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  put32(ihdr, static_cast<std::uint32_t>(width));
  put32(ihdr, static_cast<std::uint32_t>(height));
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  chunk(out, "IHDR", ihdr);
  if (!comment.empty()) chunk(out, "tEXt", std::string("Comment") + '\0' + comment);
  std::string raw;
  raw.reserve((row + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw += '\0';  // filter: none
    raw.append(reinterpret_cast<const char*>(rgb.data()) + row * static_cast<std::size_t>(y), row);
  }
  chunk(out, "IDAT", zlibStored(raw));
  chunk(out, "IEND", "");
  return out;
}

}  // namespace platform
