#include "platform/qt/qt_graphics.hpp"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/numbers.hpp"

namespace platform {

namespace {
QPolygonF toPolygon(const std::vector<GPoint>& pts) {
  QPolygonF poly;
  for (const auto& p : pts) poly << QPointF(p.x, p.y);
  return poly;
}

void setHints(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The outline of an arc of the ellipse in r; angles in degrees,
// counter-clockwise on screen, as QPainter counts them.
QPainterPath arcPath(const QRectF& r, double startDeg, double sweepDeg, bool pie) {
  QPainterPath path;
  if (pie) {
    path.moveTo(r.center());
    path.arcTo(r, startDeg, sweepDeg);
    path.closeSubpath();
  } else {
    path.arcMoveTo(r, startDeg);
    path.arcTo(r, startDeg, sweepDeg);
  }
  return path;
}
}  // namespace

QtGraphics::QtGraphics(QPainter& painter, double width, double height) : p_(painter), width_(width), height_(height) {
  setHints(p_);
  setTextStyle(style_);
}

void QtGraphics::setForeColor(Color c) { color_ = c; }

void QtGraphics::setPenSize(double w, double h) {
  penW_ = w;
  penH_ = h;
}

QRectF QtGraphics::inside(double x, double y, double w, double h) const {
  double pw = std::max(penW_, penH_);
  return QRectF(x + pw / 2, y + pw / 2, std::max(0.0, w - pw), std::max(0.0, h - pw));
}

void QtGraphics::applyPen(bool fill, bool closed) {
  QColor c(color_.r, color_.g, color_.b);
  if (fill) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(c);
  } else {
    QPen pen(c);
    pen.setWidthF(std::max(penW_, penH_));
    // A closed outline must not leave its starting corner open, which a
    // flat cap does when the stroker treats the seam as two ends.
    pen.setCapStyle(closed ? Qt::SquareCap : Qt::FlatCap);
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
  applyPen(false, true);
  p_.drawPolygon(toPolygon(pts));
}
void QtGraphics::fillPolygon(const std::vector<GPoint>& pts) {
  applyPen(true);
  p_.drawPolygon(toPolygon(pts));
}
void QtGraphics::drawRect(double x, double y, double w, double h) {
  // The outline as the ring between the box and the box less the pen: exact
  // corners, where a stroked rectangle leaves them partly open.
  double pw = std::max(penW_, penH_);
  QPainterPath ring;
  ring.setFillRule(Qt::OddEvenFill);
  ring.addRect(QRectF(x, y, w, h));
  if (w > 2 * pw && h > 2 * pw) ring.addRect(QRectF(x + pw, y + pw, w - 2 * pw, h - 2 * pw));
  applyPen(true);
  p_.drawPath(ring);
}
void QtGraphics::fillRect(double x, double y, double w, double h) {
  applyPen(true);
  p_.drawRect(QRectF(x, y, w, h));
}
void QtGraphics::drawOval(double x, double y, double w, double h) {
  applyPen(false);
  p_.drawEllipse(inside(x, y, w, h));
}
void QtGraphics::fillOval(double x, double y, double w, double h) {
  applyPen(true);
  p_.drawEllipse(QRectF(x, y, w, h));
}
void QtGraphics::drawRoundRect(double x, double y, double w, double h, double ow, double oh) {
  applyPen(false, true);
  p_.drawRoundedRect(inside(x, y, w, h), ow / 2, oh / 2);
}
void QtGraphics::fillRoundRect(double x, double y, double w, double h, double ow, double oh) {
  applyPen(true);
  p_.drawRoundedRect(QRectF(x, y, w, h), ow / 2, oh / 2);
}
void QtGraphics::drawArc(double x, double y, double w, double h, double startDeg, double sweepDeg) {
  applyPen(false);
  p_.drawPath(arcPath(inside(x, y, w, h), startDeg, sweepDeg, false));
}
void QtGraphics::fillPie(double x, double y, double w, double h, double startDeg, double sweepDeg) {
  applyPen(true);
  p_.drawPath(arcPath(QRectF(x, y, w, h), startDeg, sweepDeg, true));
}

void QtGraphics::setClip(double x, double y, double w, double h) {
  if (!clipSet_) {
    hadClip_ = p_.hasClipping();
    if (hadClip_) painterClip_ = p_.clipPath();
    clipSet_ = true;
  }
  if (hadClip_) {
    p_.setClipPath(painterClip_);
    p_.setClipRect(QRectF(x, y, w, h), Qt::IntersectClip);
  } else {
    p_.setClipRect(QRectF(x, y, w, h));
  }
}

void QtGraphics::clearClip() {
  if (!clipSet_) return;
  if (hadClip_)
    p_.setClipPath(painterClip_);
  else
    p_.setClipping(false);
  clipSet_ = false;
}

void QtGraphics::drawPicture(const Picture& picture, double x, double y, double w, double h) {
  QRectF target(x, y, w, h);
  if (auto* qp = dynamic_cast<const QtPicture*>(&picture)) {
    p_.drawImage(target, const_cast<QtPicture*>(qp)->image());
    return;
  }
  // A picture of another back end: decode its PNG.
  std::string png = const_cast<Picture&>(picture).encodePNG();
  QImage img;
  img.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
  p_.drawImage(target, img);
}

namespace {
// The font of a style, at kTextScale times its size.
QFont makeFont(const TextStyle& style) {
  QFont f = style.font.empty() || style.font == "System" ? QFont() : QFont(QString::fromStdString(style.font));
  // Text is laid out at 72 units per inch: a size of s is s drawing units
  // high. Pixel sizes are whole numbers, so the font is made kTextScale
  // times larger and every measure and drawing scaled back.
  double size = style.size > 0 ? style.size : 12.0;
  f.setPixelSize(static_cast<int>(
      std::clamp<std::int64_t>(roundToInt(size * QtGraphics::kTextScale), 1, std::numeric_limits<int>::max())));
  f.setBold(style.bold);
  f.setItalic(style.italic);
  f.setUnderline(style.underline);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Qt lets go of a font's engine, and of the glyphs it has rendered, as soon
// as no font uses it; at these large sizes an engine costs more to make than
// the text costs to draw. The fonts of the styles last used are kept, so a
// drawing that goes back and forth between a few styles (every sheet and
// note does) makes each engine once. Emptied when the application ends,
// while Qt's font cache still exists.
class RecentFonts {
 public:
  const QFont& fontFor(const TextStyle& style) {
    for (std::size_t k = 0; k < fonts_.size(); ++k) {
      if (fonts_[k].first == style) {
        if (k != 0)
          std::rotate(fonts_.begin(), fonts_.begin() + static_cast<std::ptrdiff_t>(k),
                      fonts_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        return fonts_.front().second;
      }
    }
    if (fonts_.empty()) qAddPostRoutine([] { recentFonts().fonts_.clear(); });
    if (fonts_.size() == kKept) fonts_.pop_back();
    fonts_.insert(fonts_.begin(), {style, makeFont(style)});
    return fonts_.front().second;
  }
  static RecentFonts& recentFonts() {
    static RecentFonts fonts;
    return fonts;
  }

 private:
  static constexpr std::size_t kKept = 16;
  std::vector<std::pair<TextStyle, QFont>> fonts_;
};
}  // namespace

void QtGraphics::setTextStyle(const TextStyle& style) {
  style_ = style;
  font_ = RecentFonts::recentFonts().fontFor(style);
}

void QtGraphics::drawText(const std::string& text, double x, double y, double angleDeg) {
  p_.save();
  p_.setPen(QColor(color_.r, color_.g, color_.b));
  p_.setFont(font_);
  p_.translate(x, y);
  if (angleDeg != 0) p_.rotate(-angleDeg);
  p_.scale(1 / kTextScale, 1 / kTextScale);
  p_.drawText(QPointF(0, 0), QString::fromStdString(text));
  p_.restore();
}

double QtGraphics::textAscent() const { return QFontMetricsF(font_).ascent() / kTextScale; }
double QtGraphics::textHeight() const { return QFontMetricsF(font_).height() / kTextScale; }
double QtGraphics::stringWidth(const std::string& text) const {
  return QFontMetricsF(font_).horizontalAdvance(QString::fromStdString(text)) / kTextScale;
}

QtPicture::QtPicture(int width, int height, int depth)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32), depth_(depth) {
  image_.fill(Qt::white);
  // 72 dots per inch: one pixel per drawing unit.
  image_.setDotsPerMeterX(2835);
  image_.setDotsPerMeterY(2835);
  painter_.begin(&image_);
  graphics_ = std::make_unique<QtGraphics>(painter_, image_.width(), image_.height());
}

QtPicture::~QtPicture() {
  graphics_.reset();
  if (painter_.isActive()) painter_.end();
}

QImage QtPicture::image() {
  // Pending drawing reaches the image when the painter ends; painting then
  // goes on where it was.
  painter_.end();
  QImage copy = image_.copy();
  painter_.begin(&image_);
  setHints(painter_);
  if (depth_ <= 8) copy = copy.convertToFormat(QImage::Format_Indexed8);
  return copy;
}

std::string QtPicture::encodePNG() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image().save(&buffer, "PNG");
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace platform
