#pragma once
// The abstract graphics context every drawing goes through. Coordinates are
// drawing units of 1/72 inch (points), y growing downwards. Back ends: the Qt
// painter (screen, pictures, printers) and the recording context of tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

struct GPoint {
  double x = 0, y = 0;
  friend bool operator==(const GPoint&, const GPoint&) = default;
};

struct TextStyle {
  std::string font = "System";
  double size = 0;  // 0: the system's default size
  bool bold = false, italic = false, underline = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class Picture;

class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual double width() const = 0;
  virtual double height() const = 0;

  virtual void setForeColor(Color c) = 0;
  virtual Color foreColor() const = 0;
  // Pen width and height of lines and outlines, in points.
  virtual void setPenSize(double width, double height) = 0;
  virtual double penWidth() const = 0;
  virtual double penHeight() const = 0;

  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void drawPolygon(const std::vector<GPoint>& points) = 0;  // outline, closed
  virtual void fillPolygon(const std::vector<GPoint>& points) = 0;
  // Outlines of rectangles, ovals, rounded rectangles and arcs lie inside
  // their box (x, y, w, h): the pen runs along the inner side of the edge, so
  // a 1-unit outline of (0, 0, 12, 12) covers the outer ring of a 12 × 12
  // picture. Lines and polygon outlines are centred on their path.
  virtual void drawRect(double x, double y, double w, double h) = 0;
  virtual void fillRect(double x, double y, double w, double h) = 0;
  virtual void drawOval(double x, double y, double w, double h) = 0;
  virtual void fillOval(double x, double y, double w, double h) = 0;
  // Corner ovals of ow by oh.
  virtual void drawRoundRect(double x, double y, double w, double h, double ow, double oh) = 0;
  virtual void fillRoundRect(double x, double y, double w, double h, double ow, double oh) = 0;
  // Arc of the ellipse inscribed in (x, y, w, h), from startDeg sweeping
  // sweepDeg degrees, counter-clockwise on screen for positive sweeps.
  virtual void drawArc(double x, double y, double w, double h, double startDeg, double sweepDeg) = 0;
  virtual void fillPie(double x, double y, double w, double h, double startDeg, double sweepDeg) = 0;
  // Draws an off-screen picture scaled into the rectangle (x, y, w, h).
  virtual void drawPicture(const Picture& picture, double x, double y, double w, double h) = 0;

  // Until clearClip(), nothing is drawn outside the rectangle (x, y, w, h).
  virtual void setClip(double x, double y, double w, double h) = 0;
  virtual void clearClip() = 0;

  virtual void setTextStyle(const TextStyle& style) = 0;
  virtual TextStyle textStyle() const = 0;
  // Text is measured as set at 72 units per inch: a size of s is s drawing
  // units, fractional sizes included (10.5 is not rounded to 10 or 11).
  // Draws text with its baseline starting at (x, y); rotated by angleDeg
  // (counter-clockwise on screen) about that point.
  virtual void drawText(const std::string& text, double x, double y, double angleDeg = 0) = 0;
  virtual double textAscent() const = 0;
  virtual double textHeight() const = 0;  // line height
  virtual double stringWidth(const std::string& text) const = 0;
};

// An off-screen picture: a width by height raster (one pixel per drawing
// unit) with its own graphics context, that can be encoded as a PNG file.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // The colour depth asked for at creation (8 for a 256-colour swatch, 32 for
  // full colour); back ends may store more.
  virtual int depth() const = 0;
  // The context that draws into the picture; it lives as long as the picture.
  virtual Graphics& graphics() = 0;
  // The bytes of a PNG file of the picture as drawn so far.
  virtual std::string encodePNG() = 0;
};

// A new picture of the back end in use, white, of width by height pixels.
std::unique_ptr<Picture> newPicture(int width, int height, int depth = 32);

}  // namespace platform
