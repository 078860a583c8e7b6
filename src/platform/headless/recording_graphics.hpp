#pragma once
// A graphics context that records every call, with deterministic text
// metrics, so tests can check exactly what a drawing routine produced.
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.hpp"

namespace platform {

struct GraphicsOp {
  std::string op;            // "line", "polygon", "fillPolygon", "rect", "text", ...
  std::vector<double> args;  // coordinates and sizes, in call order
  std::vector<GPoint> points;
  std::string text;
  Color color;
  double penWidth = 1, penHeight = 1;
  TextStyle style;
};

// Text metrics of the recording context: with size s (12 when 0), the ascent
// is ascent × s, the line height height × s and every character charWidth ×
// s wide, whatever the font and style.
struct RecordingTextMetrics {
  double ascent = 0.8;
  double height = 1.2;
  double charWidth = 0.6;
};

class RecordingGraphics : public Graphics {
 public:
  using TextMetrics = RecordingTextMetrics;

  RecordingGraphics(double width = 612, double height = 792, TextMetrics metrics = TextMetrics())
      : width_(width), height_(height), metrics_(metrics) {}

  std::vector<GraphicsOp> ops;

  static double effectiveSize(const TextStyle& s) { return s.size > 0 ? s.size : 12.0; }

  double width() const override { return width_; }
  double height() const override { return height_; }
  void setForeColor(Color c) override { color_ = c; }
  Color foreColor() const override { return color_; }
  void setPenSize(double w, double h) override {
    penW_ = w;
    penH_ = h;
  }
  double penWidth() const override { return penW_; }
  double penHeight() const override { return penH_; }
  void drawLine(double x1, double y1, double x2, double y2) override { record("line", {x1, y1, x2, y2}); }
  void drawPolygon(const std::vector<GPoint>& pts) override { record("polygon", {}, pts); }
  void fillPolygon(const std::vector<GPoint>& pts) override { record("fillPolygon", {}, pts); }
  void drawRect(double x, double y, double w, double h) override { record("rect", {x, y, w, h}); }
  void fillRect(double x, double y, double w, double h) override { record("fillRect", {x, y, w, h}); }
  void drawOval(double x, double y, double w, double h) override { record("oval", {x, y, w, h}); }
  void fillOval(double x, double y, double w, double h) override { record("fillOval", {x, y, w, h}); }
  void drawRoundRect(double x, double y, double w, double h, double ow, double oh) override {
    record("roundRect", {x, y, w, h, ow, oh});
  }
  void fillRoundRect(double x, double y, double w, double h, double ow, double oh) override {
    record("fillRoundRect", {x, y, w, h, ow, oh});
  }
  void drawArc(double x, double y, double w, double h, double a, double s) override {
    record("arc", {x, y, w, h, a, s});
  }
  void fillPie(double x, double y, double w, double h, double a, double s) override {
    record("fillPie", {x, y, w, h, a, s});
  }
  // Recorded as "picture" with the rectangle, then the picture's width and
  // height; `text` holds the picture's own recorded operations.
  void drawPicture(const Picture& picture, double x, double y, double w, double h) override;
  void setTextStyle(const TextStyle& style) override { style_ = style; }
  TextStyle textStyle() const override { return style_; }
  void drawText(const std::string& text, double x, double y, double angleDeg) override {
    record("text", {x, y, angleDeg}, {}, text);
  }
  double textAscent() const override { return metrics_.ascent * effectiveSize(style_); }
  double textHeight() const override { return metrics_.height * effectiveSize(style_); }
  double stringWidth(const std::string& text) const override;

  // The recorded operations of one kind.
  std::vector<GraphicsOp> opsOf(const std::string& op) const;
  // Every recorded operation, one line each: the name, the arguments, the
  // points, the text in quotes, then the colour and the pen; numbers in their
  // shortest exact form.
  std::string transcript() const;

 private:
  void record(std::string op, std::vector<double> args, std::vector<GPoint> pts = {}, std::string text = {});

  double width_, height_;
  TextMetrics metrics_;
  Color color_;
  double penW_ = 1, penH_ = 1;
  TextStyle style_;
};

// The picture of the headless back end: it records what is drawn into it.
// Its PNG is a white raster of its size that carries the transcript of the
// drawing as a text chunk, so outputs that embed pictures stay deterministic.
class RecordingPicture : public Picture {
 public:
  RecordingPicture(int width, int height, int depth, RecordingTextMetrics metrics = RecordingTextMetrics())
      : width_(width), height_(height), depth_(depth), g_(width, height, metrics) {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  int depth() const override { return depth_; }
  Graphics& graphics() override { return g_; }
  std::string encodePNG() override;
  RecordingGraphics& recording() { return g_; }
  const RecordingGraphics& recording() const { return g_; }

 private:
  int width_, height_, depth_;
  RecordingGraphics g_;
};

}  // namespace platform
