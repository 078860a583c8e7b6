#pragma once
// The graphics context over a QPainter, in drawing units of 1/72 inch.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <memory>

#include "platform/graphics.hpp"

namespace platform {

class QtGraphics : public Graphics {
 public:
  // The painter's transformation maps drawing units to the device (one
  // unit per logical pixel on screens).
  QtGraphics(QPainter& painter, double width, double height);

  double width() const override { return width_; }
  double height() const override { return height_; }
  void setForeColor(Color c) override;
  Color foreColor() const override { return color_; }
  // Qt pens are round in section: a pen of w by h draws w wide when w = h,
  // and max(w, h) wide otherwise.
  void setPenSize(double w, double h) override;
  double penWidth() const override { return penW_; }
  double penHeight() const override { return penH_; }
  void drawLine(double x1, double y1, double x2, double y2) override;
  void drawPolygon(const std::vector<GPoint>& pts) override;
  void fillPolygon(const std::vector<GPoint>& pts) override;
  void drawRect(double x, double y, double w, double h) override;
  void fillRect(double x, double y, double w, double h) override;
  void drawOval(double x, double y, double w, double h) override;
  void fillOval(double x, double y, double w, double h) override;
  void drawRoundRect(double x, double y, double w, double h, double ow, double oh) override;
  void fillRoundRect(double x, double y, double w, double h, double ow, double oh) override;
  void drawArc(double x, double y, double w, double h, double startDeg, double sweepDeg) override;
  void fillPie(double x, double y, double w, double h, double startDeg, double sweepDeg) override;
  void drawPicture(const Picture& picture, double x, double y, double w, double h) override;
  // Within any clip the painter had before; clearClip() gives that back.
  void setClip(double x, double y, double w, double h) override;
  void clearClip() override;
  void setTextStyle(const TextStyle& style) override;
  TextStyle textStyle() const override { return style_; }
  void drawText(const std::string& text, double x, double y, double angleDeg) override;
  double textAscent() const override;
  double textHeight() const override;
  double stringWidth(const std::string& text) const override;

  // Fonts are laid out at this many times their size and the result scaled
  // back, so fractional sizes keep their exact proportions whatever the
  // device resolution is.
  static constexpr double kTextScale = 64.0;

 private:
  void applyPen(bool fill, bool closed = false);
  // The path whose stroke lies inside the box (x, y, w, h).
  QRectF inside(double x, double y, double w, double h) const;
  QPainter& p_;
  double width_, height_;
  Color color_;
  double penW_ = 1, penH_ = 1;
  TextStyle style_;
  QFont font_;  // at kTextScale times the size
  // The painter's own clip, kept while ours is set.
  bool clipSet_ = false, hadClip_ = false;
  QPainterPath painterClip_;
};

// An off-screen picture over a QImage.
class QtPicture : public Picture {
 public:
  QtPicture(int width, int height, int depth);
  ~QtPicture() override;
  int width() const override { return image_.width(); }
  int height() const override { return image_.height(); }
  int depth() const override { return depth_; }
  Graphics& graphics() override { return *graphics_; }
  std::string encodePNG() override;
  // The image as drawn so far.
  QImage image();

 private:
  QImage image_;
  int depth_;
  QPainter painter_;
  std::unique_ptr<QtGraphics> graphics_;
};

}  // namespace platform
