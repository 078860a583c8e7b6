#include "platform/qt/qt_graphics.hpp"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace platform {

namespace {
QPolygonF toPolygon(const std::vector<GPoint>& pts) {
  QPolygonF poly;
  for (const auto& p : pts) poly << QPointF(p.x, p.y);
  return poly;
}
}  // namespace

QtGraphics::QtGraphics(QPainter& painter, double width, double height) : p_(painter), width_(width), height_(height) {
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
  setTextStyle(style_);
}

void QtGraphics::setForeColor(Color c) { color_ = c; }

void QtGraphics::setPenSize(double w, double h) {
  penW_ = w;
  penH_ = h;
}

void QtGraphics::applyPen(bool fill) {
  QColor c(color_.r, color_.g, color_.b);
  if (fill) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(c);
  } else {
    QPen pen(c);
    pen.setWidthF(std::max(penW_, penH_));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
  }
}

void QtGraphics::drawLine(double x1, double y1, double x2, double y2) {
  applyPen(false);
  p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}
void QtGraphics::drawPolygon(const std::vector<GPoint>& pts) {
  applyPen(false);
  p_.drawPolygon(toPolygon(pts));
}
void QtGraphics::fillPolygon(const std::vector<GPoint>& pts) {
  applyPen(true);
  p_.drawPolygon(toPolygon(pts));
}
void QtGraphics::drawRect(double x, double y, double w, double h) {
  applyPen(false);
  p_.drawRect(QRectF(x, y, w, h));
}
void QtGraphics::fillRect(double x, double y, double w, double h) {
  applyPen(true);
  p_.drawRect(QRectF(x, y, w, h));
}
void QtGraphics::drawOval(double x, double y, double w, double h) {
  applyPen(false);
  p_.drawEllipse(QRectF(x, y, w, h));
}
void QtGraphics::fillOval(double x, double y, double w, double h) {
  applyPen(true);
  p_.drawEllipse(QRectF(x, y, w, h));
}
void QtGraphics::drawRoundRect(double x, double y, double w, double h, double ow, double oh) {
  applyPen(false);
  p_.drawRoundedRect(QRectF(x, y, w, h), ow / 2, oh / 2);
}
void QtGraphics::fillRoundRect(double x, double y, double w, double h, double ow, double oh) {
  applyPen(true);
  p_.drawRoundedRect(QRectF(x, y, w, h), ow / 2, oh / 2);
}
void QtGraphics::drawArc(double x, double y, double w, double h, double startDeg, double sweepDeg) {
  applyPen(false);
  p_.drawArc(QRectF(x, y, w, h), static_cast<int>(startDeg * 16), static_cast<int>(sweepDeg * 16));
}
void QtGraphics::fillPie(double x, double y, double w, double h, double startDeg, double sweepDeg) {
  applyPen(true);
  p_.drawPie(QRectF(x, y, w, h), static_cast<int>(startDeg * 16), static_cast<int>(sweepDeg * 16));
}

void QtGraphics::setTextStyle(const TextStyle& style) {
  style_ = style;
  QFont f = style.font.empty() || style.font == "System" ? QFont() : QFont(QString::fromStdString(style.font));
  // Text is laid out at 72 units per inch: a size of s is s drawing units high.
  double size = style.size > 0 ? style.size : 12.0;
  f.setPixelSize(std::max(1, static_cast<int>(size + 0.5)));
  f.setBold(style.bold);
  f.setItalic(style.italic);
  f.setUnderline(style.underline);
  font_ = f;
  p_.setFont(font_);
}

void QtGraphics::drawText(const std::string& text, double x, double y, double angleDeg) {
  p_.setPen(QColor(color_.r, color_.g, color_.b));
  p_.setFont(font_);
  if (angleDeg == 0) {
    p_.drawText(QPointF(x, y), QString::fromStdString(text));
    return;
  }
  p_.save();
  p_.translate(x, y);
  p_.rotate(-angleDeg);
  p_.drawText(QPointF(0, 0), QString::fromStdString(text));
  p_.restore();
}

double QtGraphics::textAscent() const { return QFontMetricsF(font_).ascent(); }
double QtGraphics::textHeight() const { return QFontMetricsF(font_).height(); }
double QtGraphics::stringWidth(const std::string& text) const {
  return QFontMetricsF(font_).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace platform
