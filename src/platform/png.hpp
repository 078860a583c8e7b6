#pragma once
// A small PNG writer: 8-bit RGB pixels, stored (uncompressed) deflate blocks.
// Enough for swatches and drawing-sheet pictures; no toolkit needed, so the
// headless back end encodes the same way on every machine.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// rgb holds width × height pixels, rows from the top, three bytes each.
// A non-empty `comment` is stored as a tEXt chunk with the keyword "Comment".
std::string encodePNG(int width, int height, const std::vector<std::uint8_t>& rgb, const std::string& comment = {});

}  // namespace platform
