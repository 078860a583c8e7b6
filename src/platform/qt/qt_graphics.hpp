#pragma once
// The graphics context over a QPainter, in drawing units of 1/72 inch.
#include <QFont>
#include <QPainter>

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
  void setPenSize(double w, double h) override;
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
  void setTextStyle(const TextStyle& style) override;
  TextStyle textStyle() const override { return style_; }
  void drawText(const std::string& text, double x, double y, double angleDeg) override;
  double textAscent() const override;
  double textHeight() const override;
  double stringWidth(const std::string& text) const override;

 private:
  void applyPen(bool fill);
  QPainter& p_;
  double width_, height_;
  Color color_;
  double penW_ = 1, penH_ = 1;
  TextStyle style_;
  QFont font_;
};

}  // namespace platform
