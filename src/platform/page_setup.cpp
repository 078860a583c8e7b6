/*
 * Turns a page setup into a tagged text of key=value lines and back, and works out the printable
 * area from the paper and margins. setupString writes the tag line, then the paper, width, height,
 * orientation and margins, with numbers as round-trip text. setSetupString splits the text into
 * lines, collects the pairs and checks every value before it assigns any field. The printer
 * resolution is set on its own path, through setPrinterResolution, within the maximum fields.
 */
#include "platform/page_setup.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/numbers.hpp"

namespace platform {

namespace {

// The first line of a setup string must equal this exactly, or setSetupString refuses the text.
constexpr std::string_view kTag = "TervanePageSetup 1";

// The dimension across the page (the paper's own width in portrait) less
// the two margins along that dimension, rounded; never negative.
std::int64_t printable(double paper, double before, double after) {
  // Example: A4 portrait is about 595.28 points across, so margins of 18 leave 559.28, which
  // rounds to 559. Margins wider than the paper would give a negative count, which is raised to 0.
  const std::int64_t n = roundToInt(paper - before - after);
  return n < 0 ? 0 : n;
}

// Reads a whole field as a '.'-decimal number, the form roundTripText writes. Trailing text, an
// empty field (which is what a missing key gives) or a non-finite value gives nothing.
std::optional<double> number(std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    // An empty text gives one empty part, and two separators in a row give an empty part between
    // them. A doubled space in the margins therefore makes five parts and fails the count of four.
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

std::int64_t PageSetup::printableWidth() const {
  return landscape ? printable(paperHeight, marginLeft, marginRight) : printable(paperWidth, marginLeft, marginRight);
}

std::int64_t PageSetup::printableHeight() const {
  return landscape ? printable(paperWidth, marginTop, marginBottom) : printable(paperHeight, marginTop, marginBottom);
}

void PageSetup::setPrinterResolution(int horizontal, int vertical) {
  // A cap applies only when it is 1 or more. With a cap of 72, a 600 dpi printer gets 72; with a
  // cap of -1 it gets 600. Values under the cap pass unchanged.
  horizontalResolution_ =
      maxHorizontalResolution >= 1 && horizontal > maxHorizontalResolution ? maxHorizontalResolution : horizontal;
  verticalResolution_ =
      maxVerticalResolution >= 1 && vertical > maxVerticalResolution ? maxVerticalResolution : vertical;
}

std::string PageSetup::setupString() const {
  std::string name;
  // A line break in the name would end its line early, so each one becomes a space.
  for (char c : paperName) name += (c == '\n' || c == '\r') ? ' ' : c;
  std::string text(kTag);
  text += "\npaper=" + name;
  text += "\nwidth=" + roundTripText(paperWidth);
  text += "\nheight=" + roundTripText(paperHeight);
  text += landscape ? "\norientation=landscape" : "\norientation=portrait";
  text += "\nmargins=" + roundTripText(marginLeft) + ' ' + roundTripText(marginTop) + ' ' + roundTripText(marginRight) +
          ' ' + roundTripText(marginBottom);
  return text;
}

bool PageSetup::setSetupString(std::string_view text) {
  std::vector<std::string_view> lines = split(text, '\n');
  if (lines.empty() || lines[0] != kTag) return false;
  std::map<std::string_view, std::string_view> values;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t eq = lines[i].find('=');
    // A line without '=' is skipped, and a key given twice keeps its last value.
    if (eq != std::string_view::npos) values[lines[i].substr(0, eq)] = lines[i].substr(eq + 1);
  }
  auto width = number(values["width"]);
  auto height = number(values["height"]);
  if (!width || !height || *width <= 0 || *height <= 0) return false;
  const std::string_view orientation = values["orientation"];
  if (orientation != "portrait" && orientation != "landscape") return false;
  std::vector<std::string_view> margins = split(values["margins"], ' ');
  if (margins.size() != 4) return false;
  double m[4];
  for (std::size_t i = 0; i < 4; ++i) {
    auto v = number(margins[i]);
    if (!v || *v < 0) return false;
    m[i] = *v;
  }
  // Assignment starts only after every check has passed, so a refused text changes no field. A
  // missing paper line gives an empty name.
  paperName = std::string(values["paper"]);
  paperWidth = *width;
  paperHeight = *height;
  landscape = orientation == "landscape";
  marginLeft = m[0];
  marginTop = m[1];
  marginRight = m[2];
  marginBottom = m[3];
  return true;
}

}  // namespace platform
