#pragma once
// A graphics context that records every call, with deterministic text
// metrics, so tests can check exactly what a drawing routine produced.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.hpp"

namespace platform {

// One recorded call, as it is read back: its name, its arguments in call
// order, the points of a polygon, the text of a text (or the transcript of a
// picture), and the colour, pen and text style in force.
struct GraphicsOp {
  std::string op;            // "line", "polygon", "fillPolygon", "rect", "text", ...
  std::vector<double> args;  // coordinates and sizes, in call order
  std::vector<GPoint> points;
  std::string text;
  Color color;
  double penWidth = 1, penHeight = 1;
  TextStyle style;
};

// The recorded calls, kept flat: one small record per call (what was called,
// the colour, and where its arguments, points and text begin in arrays shared
// by all calls), the pens and text styles in tables of their own, each kept
// once while it stays in force. Read like a vector of GraphicsOp: each call
// is made up as a GraphicsOp when it is read.
class RecordedOps {
 public:
  enum class Code : std::uint8_t {
    Line,
    Polygon,
    FillPolygon,
    Rect,
    FillRect,
    Oval,
    FillOval,
    RoundRect,
    FillRoundRect,
    Arc,
    FillPie,
    Picture,
    Text,
  };
  // The name a call is read back with ("line", "fillPolygon", ...).
  static std::string_view name(Code code);

  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = GraphicsOp;
    using difference_type = std::ptrdiff_t;
    using reference = GraphicsOp;
    struct pointer {
      GraphicsOp op;
      const GraphicsOp* operator->() const { return &op; }
    };

    const_iterator() = default;
    const_iterator(const RecordedOps* ops, std::size_t i) : ops_(ops), i_(i) {}
    GraphicsOp operator*() const { return (*ops_)[i_]; }
    pointer operator->() const { return {**this}; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++i_;
      return before;
    }
    const_iterator operator+(difference_type n) const {
      return {ops_, static_cast<std::size_t>(static_cast<difference_type>(i_) + n)};
    }
    difference_type operator-(const const_iterator& other) const {
      return static_cast<difference_type>(i_) - static_cast<difference_type>(other.i_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }

   private:
    const RecordedOps* ops_ = nullptr;
    std::size_t i_ = 0;
  };
  using iterator = const_iterator;

  std::size_t size() const { return a_.records.size(); }
  bool empty() const { return a_.records.empty(); }
  GraphicsOp operator[](std::size_t i) const;
  GraphicsOp at(std::size_t i) const;  // throws std::out_of_range past the end
  GraphicsOp front() const { return (*this)[0]; }
  GraphicsOp back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  // Forgets the calls; the pen and the text style in force stay.
  void clear();

  // What call i was, without making up the whole GraphicsOp.
  Code code(std::size_t i) const { return a_.records[i].code; }
  // Every call, one line each, as RecordingGraphics::transcript() gives it.
  void appendTranscript(std::string& out) const;

  // ---- recording (RecordingGraphics) ----
  // The pen and the text style of the calls recorded from now on.
  void setPen(double width, double height);
  void setStyle(const TextStyle& style);
  const TextStyle& style() const { return styles_[style_]; }
  void add(Code code, std::span<const double> args, std::span<const GPoint> points, std::string_view text, Color color);

 private:
  // Offsets and counts are 32-bit: four thousand million arguments, points
  // or text bytes are far beyond any drawing a test records.
  struct Record {
    Code code;
    Color color;
    std::uint32_t args;  // the argument count is the code's
    std::uint32_t points, pointCount;
    std::uint32_t text, textLength;
    std::uint32_t pen, style;
  };
  struct Pen {
    double width = 1, height = 1;
  };
  // The shared arrays. A context that goes away hands them, emptied, to
  // the next one made: a run of drawings then writes into memory it already
  // has, where fresh arrays of a few megabytes would be paged in anew for
  // every drawing (the allocator gives blocks that large back to the system
  // when they are freed).
  struct Storage {
    std::vector<Record> records;
    std::vector<double> args;
    std::vector<GPoint> points;
    std::string text;

    void clear();
    std::size_t capacityBytes() const;
    void swap(Storage& other) noexcept;
  };
  struct Arrays : Storage {
    Arrays();
    Arrays(const Arrays&) = default;
    Arrays(Arrays&&) = default;
    Arrays& operator=(const Arrays&) = default;
    Arrays& operator=(Arrays&&) = default;
    ~Arrays();
  };
  Arrays a_;
  std::vector<Pen> pens_{Pen{}};
  std::vector<TextStyle> styles_{TextStyle{}};
  std::uint32_t pen_ = 0, style_ = 0;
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
  using Code = RecordedOps::Code;

  RecordingGraphics(double width = 612, double height = 792, TextMetrics metrics = TextMetrics())
      : width_(width), height_(height), metrics_(metrics) {}

  RecordedOps ops;

  static double effectiveSize(const TextStyle& s) { return s.size > 0 ? s.size : 12.0; }

  double width() const override { return width_; }
  double height() const override { return height_; }
  void setForeColor(Color c) override { color_ = c; }
  Color foreColor() const override { return color_; }
  void setPenSize(double w, double h) override {
    penW_ = w;
    penH_ = h;
    ops.setPen(w, h);
  }
  double penWidth() const override { return penW_; }
  double penHeight() const override { return penH_; }
  void drawLine(double x1, double y1, double x2, double y2) override { record(Code::Line, {x1, y1, x2, y2}); }
  void drawPolygon(const std::vector<GPoint>& pts) override { record(Code::Polygon, {}, pts); }
  void fillPolygon(const std::vector<GPoint>& pts) override { record(Code::FillPolygon, {}, pts); }
  void drawRect(double x, double y, double w, double h) override { record(Code::Rect, {x, y, w, h}); }
  void fillRect(double x, double y, double w, double h) override { record(Code::FillRect, {x, y, w, h}); }
  void drawOval(double x, double y, double w, double h) override { record(Code::Oval, {x, y, w, h}); }
  void fillOval(double x, double y, double w, double h) override { record(Code::FillOval, {x, y, w, h}); }
  void drawRoundRect(double x, double y, double w, double h, double ow, double oh) override {
    record(Code::RoundRect, {x, y, w, h, ow, oh});
  }
  void fillRoundRect(double x, double y, double w, double h, double ow, double oh) override {
    record(Code::FillRoundRect, {x, y, w, h, ow, oh});
  }
  void drawArc(double x, double y, double w, double h, double a, double s) override {
    record(Code::Arc, {x, y, w, h, a, s});
  }
  void fillPie(double x, double y, double w, double h, double a, double s) override {
    record(Code::FillPie, {x, y, w, h, a, s});
  }
  // Recorded as "picture" with the rectangle, then the picture's width and
  // height; `text` holds the picture's own recorded operations.
  void drawPicture(const Picture& picture, double x, double y, double w, double h) override;
  // A clip is not an operation: each change is kept in `clips` with the
  // number of operations recorded before it, nothing when cleared.
  void setClip(double x, double y, double w, double h) override { clips.push_back({ops.size(), {{x, y, w, h}}}); }
  void clearClip() override { clips.push_back({ops.size(), std::nullopt}); }
  struct ClipChange {
    std::size_t from = 0;  // the first operation it applies to
    std::optional<std::array<double, 4>> rect;
  };
  std::vector<ClipChange> clips;

  void setTextStyle(const TextStyle& style) override { ops.setStyle(style); }
  TextStyle textStyle() const override { return ops.style(); }
  void drawText(const std::string& text, double x, double y, double angleDeg) override {
    record(Code::Text, {x, y, angleDeg}, {}, text);
  }
  double textAscent() const override { return metrics_.ascent * effectiveSize(ops.style()); }
  double textHeight() const override { return metrics_.height * effectiveSize(ops.style()); }
  double stringWidth(const std::string& text) const override;

  // The recorded operations of one kind.
  std::vector<GraphicsOp> opsOf(const std::string& op) const;
  // Every recorded operation, one line each: the name, the arguments, the
  // points, the text in quotes, then the colour and the pen; numbers in their
  // shortest exact form.
  std::string transcript() const;

 private:
  void record(Code code, std::initializer_list<double> args, std::span<const GPoint> pts = {},
              std::string_view text = {}) {
    ops.add(code, std::span<const double>(args.begin(), args.size()), pts, text, color_);
  }

  double width_, height_;
  TextMetrics metrics_;
  Color color_;
  double penW_ = 1, penH_ = 1;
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
