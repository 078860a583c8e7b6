#include "platform/headless/recording_graphics.hpp"

namespace platform {

double RecordingGraphics::stringWidth(const std::string& text) const {
  std::size_t chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;  // count UTF-8 code points
  return 0.6 * effectiveSize(style_) * static_cast<double>(chars);
}

std::vector<GraphicsOp> RecordingGraphics::opsOf(const std::string& op) const {
  std::vector<GraphicsOp> out;
  for (const auto& o : ops)
    if (o.op == op) out.push_back(o);
  return out;
}

void RecordingGraphics::record(std::string op, std::vector<double> args, std::vector<GPoint> pts, std::string text) {
  ops.push_back(GraphicsOp{std::move(op), std::move(args), std::move(pts), std::move(text), color_, penW_, penH_, style_});
}

}  // namespace platform
