/*
 * Holds the single process-wide drawing settings object and the helpers that act on it: palette
 * lookup, the active-document pointer, the segment buffer and the standard palette. WDModule1
 * returns a function-local static created on its first call, and every other function here reaches
 * the state through it. The segment buffer keeps x and y in two parallel lists that each helper
 * changes together; takeSegmentBuffer hands them over and empties them.
 */
#include "drawing/model/wd_module1.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/model/error_crash.hpp"
#include "platform/numbers.hpp"

WDModule1State& WDModule1() {
  static WDModule1State state;
  return state;
}

// Assigns a fresh default object, so the palette goes back to its single black entry and
// Activ_FDessin back to null.
void resetWDModule1() { WDModule1() = WDModule1State{}; }

platform::Color PaletteColor(std::int64_t index) {
  const auto& colors = WDModule1().mColors;
  if (index < 0 || index >= static_cast<std::int64_t>(colors.size()))
    throw Error_Crash::OutOfBoundsException("palette index " + std::to_string(index));
  return colors[static_cast<std::size_t>(index)];
}

void setActiveDocument(DrawingDocumentBase& document) { WDModule1().Activ_FDessin = &document; }

void releaseActiveDocument(const DrawingDocumentBase& document) {
  if (WDModule1().Activ_FDessin == &document) WDModule1().Activ_FDessin = nullptr;
}

void appendBufferSegment(double x1, double y1, double x2, double y2) {
  WDModule1State& m = WDModule1();
  m.GTabx.push_back(x1);
  m.GTaby.push_back(y1);
  m.GTabx.push_back(x2);
  m.GTaby.push_back(y2);
}

void removeBufferSegment(std::int64_t n) {
  WDModule1State& m = WDModule1();
  // Bounded by the shorter list; n must be at least 1 because n - 1 is erased too.
  const auto size = static_cast<std::int64_t>(std::min(m.GTabx.size(), m.GTaby.size()));
  if (n < 1 || n >= size) throw Error_Crash::OutOfBoundsException("segment buffer index " + std::to_string(n));
  // The higher index is erased first so that n - 1 still names the same element. With x = [a, b,
  // c, d] and n = 1, erasing 1 and then 0 leaves [c, d].
  for (std::int64_t i : {n, n - 1}) {
    m.GTabx.erase(m.GTabx.begin() + i);
    m.GTaby.erase(m.GTaby.begin() + i);
  }
}

bool takeSegmentBuffer(std::vector<double>& xs, std::vector<double>& ys) {
  WDModule1State& m = WDModule1();
  const bool taken = m.GTabx.size() >= 2;
  if (taken) {
    xs = m.GTabx;
    ys = m.GTaby;
  }
  m.GTabx.clear();
  m.GTaby.clear();
  return taken;
}

namespace {

// 255 × v, to the nearest integer, halves to the even neighbour (the two
// halfway cases of the palette, 127.5 and 76.5, give 128 and 76).
std::uint8_t component(double v) {
  // Clamped to 0–255 before the byte cast, so a value outside 0 to 1 cannot wrap.
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(platform::truncToInt(std::nearbyint(255 * v)), 0, 255));
}

platform::Color hsv(double h, double s, double v) {
  // The sector of the hue wheel, 0 to 5 for hues from 0 below 360; any other sector falls to the
  // default case. f is the position inside the sector, so h = 75 gives i = 1 and f = 0.25.
  const std::int64_t i = platform::floorToInt(h / 60);
  double f = h / 60 - i;
  double p = v * (1 - s);
  double q = v * (1 - s * f);
  double t = v * (1 - s * (1 - f));
  double r = 0, g = 0, b = 0;
  switch (i) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    default:
      r = v, g = p, b = q;
      break;
  }
  return {component(r), component(g), component(b)};
}

}  // namespace

platform::Color StandardPaletteColor(int index) {
  static const platform::Color fixed[10] = {{255, 255, 255}, {255, 0, 0},    {255, 255, 0}, {0, 255, 0},
                                            {0, 255, 255},   {0, 0, 255},    {255, 0, 255}, {0, 0, 0},
                                            {152, 152, 152}, {192, 192, 192}};
  static const std::uint8_t greys[6] = {84, 118, 152, 187, 221, 255};
  if (index < 0 || index > 255) throw Error_Crash::OutOfBoundsException("palette index " + std::to_string(index));
  if (index < 10) return fixed[index];
  if (index >= 250) {
    // Entries 250 to 255 are the six greys, in order.
    std::uint8_t g = greys[index - 250];
    return {g, g, g};
  }
  static const double levels[5] = {1, 0.65, 0.5, 0.3, 0.15};
  // Entries 10 to 249 form ten entries per hue group, with hue 15·k degrees for k from 0 to 23.
  // Even entries have saturation 1 and odd entries 0.5, and each pair shares one brightness level.
  // For example, index 23 gives k = 1 and within = 3, so hue 15, saturation 0.5 and brightness
  // 0.65.
  int k = (index - 10) / 10;
  int within = (index - 10) % 10;
  double saturation = within % 2 == 0 ? 1.0 : 0.5;
  return hsv(15.0 * k, saturation, levels[within / 2]);
}

void WDModule1State::SetPalStandart() {
  Error_Crash::Guard("Module1:SetPalStandart", [&] {
    // Resizing first gives all 256 slots; each is then overwritten by the rule.
    mColors.resize(256);
    for (int i = 0; i < 256; ++i) mColors[static_cast<std::size_t>(i)] = StandardPaletteColor(i);
  });
}
