#include "platform/headless/recording_graphics.hpp"

#include <charconv>

#include "platform/png.hpp"

namespace platform {

double RecordingGraphics::stringWidth(const std::string& text) const {
  std::size_t chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;  // count UTF-8 code points
  return metrics_.charWidth * effectiveSize(style_) * static_cast<double>(chars);
}

std::vector<GraphicsOp> RecordingGraphics::opsOf(const std::string& op) const {
  std::vector<GraphicsOp> out;
  for (const auto& o : ops)
    if (o.op == op) out.push_back(o);
  return out;
}

namespace {
std::string num(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

void RecordingGraphics::drawPicture(const Picture& picture, double x, double y, double w, double h) {
  std::string inner;
  if (auto* rp = dynamic_cast<const RecordingPicture*>(&picture)) inner = rp->recording().transcript();
  record("picture", {x, y, w, h, static_cast<double>(picture.width()), static_cast<double>(picture.height())}, {},
         inner);
}

std::string RecordingGraphics::transcript() const {
  std::string out;
  for (const auto& o : ops) {
    out += o.op;
    // Appended piece by piece: GCC 12 warns falsely on `" " + std::string&&` at -O3.
    for (double a : o.args) {
      out += ' ';
      out += num(a);
    }
    for (const auto& p : o.points) {
      out += " (";
      out += num(p.x);
      out += ',';
      out += num(p.y);
      out += ')';
    }
    if (!o.text.empty()) out += " \"" + o.text + "\"";
    out += " color " + std::to_string(o.color.r) + "," + std::to_string(o.color.g) + "," + std::to_string(o.color.b);
    out += " pen " + num(o.penWidth) + "," + num(o.penHeight) + "\n";
  }
  return out;
}

std::string RecordingPicture::encodePNG() {
  std::vector<std::uint8_t> white(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 255);
  return platform::encodePNG(width_, height_, white, g_.transcript());
}

void RecordingGraphics::record(std::string op, std::vector<double> args, std::vector<GPoint> pts, std::string text) {
  ops.push_back(
      GraphicsOp{std::move(op), std::move(args), std::move(pts), std::move(text), color_, penW_, penH_, style_});
}

}  // namespace platform
