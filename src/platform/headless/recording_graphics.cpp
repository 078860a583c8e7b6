/*
 * Stores drawing calls compactly: each call becomes a fixed-size Record holding offsets into
 * shared arrays of arguments, points and text, plus indices into tables of pens and text styles
 * that grow only when the pen or style changes. Records are expanded into GraphicsOp values on
 * demand, or written as a transcript of one line per call. The arrays' allocated room is handed
 * from a destroyed context to the next one through a single process-wide spare guarded by a mutex.
 * A recording picture drawn into another context nests its own transcript as that call's text, and
 * its PNG is a plain white image carrying the transcript.
 */
#include "platform/headless/recording_graphics.hpp"

#include <array>
#include <mutex>
#include <stdexcept>

#include "platform/numbers.hpp"
#include "platform/png.hpp"

namespace platform {

namespace {

struct CodeInfo {
  std::string_view name;
  std::uint32_t argCount;
};

// Indexed by the numeric value of each Code, so the order must follow the enumeration; polygons
// take no arguments, their corners go in points, and picture's last two arguments are the
// picture's own width and height.
constexpr std::array<CodeInfo, 13> kCodes = {{
    {"line", 4},
    {"polygon", 0},
    {"fillPolygon", 0},
    {"rect", 4},
    {"fillRect", 4},
    {"oval", 4},
    {"fillOval", 4},
    {"roundRect", 6},
    {"fillRoundRect", 6},
    {"arc", 6},
    {"fillPie", 6},
    {"picture", 6},
    {"text", 3},
}};

const CodeInfo& info(RecordedOps::Code code) { return kCodes[static_cast<std::size_t>(code)]; }

std::uint32_t offset(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

std::string_view RecordedOps::name(Code code) { return info(code).name; }

GraphicsOp RecordedOps::operator[](std::size_t i) const {
  const Record& r = a_.records[i];
  GraphicsOp op;
  op.op = std::string(name(r.code));
  // Each part is sliced from its array at the record's offset: argCount arguments, pointCount
  // points and textLength characters.
  op.args.assign(a_.args.begin() + r.args, a_.args.begin() + r.args + info(r.code).argCount);
  op.points.assign(a_.points.begin() + r.points, a_.points.begin() + r.points + r.pointCount);
  op.text = a_.text.substr(r.text, r.textLength);
  op.color = r.color;
  op.penWidth = pens_[r.pen].width;
  op.penHeight = pens_[r.pen].height;
  op.style = styles_[r.style];
  return op;
}

GraphicsOp RecordedOps::at(std::size_t i) const {
  // operator[] does no bounds check; at() adds it.
  if (i >= size()) throw std::out_of_range("RecordedOps::at");
  return (*this)[i];
}

// The pen and style tables stay, so the current pen and style indices remain valid for the next
// records.
void RecordedOps::clear() { a_.clear(); }

namespace {

// The arrays of the last context that went away, kept while they hold at
// most this much.
constexpr std::size_t kSpareBytes = std::size_t{256} << 20;

}  // namespace

void RecordedOps::Storage::clear() {
  records.clear();
  args.clear();
  points.clear();
  text.clear();
}

std::size_t RecordedOps::Storage::capacityBytes() const {
  // Capacity rather than size, because what is handed on is allocated room, not contents.
  return records.capacity() * sizeof(Record) + args.capacity() * sizeof(double) + points.capacity() * sizeof(GPoint) +
         text.capacity();
}

void RecordedOps::Storage::swap(Storage& other) noexcept {
  records.swap(other.records);
  args.swap(other.args);
  points.swap(other.points);
  text.swap(other.text);
}

namespace {

// Never destroyed, so a context destroyed at the end of the program still
// finds it.
template <class Storage>
struct Spare {
  std::mutex mutex;
  Storage storage;
};

template <class Storage>
Spare<Storage>& spare() {
  static auto* s = new Spare<Storage>;
  return *s;
}

}  // namespace

RecordedOps::Arrays::Arrays() {
  auto& s = spare<Storage>();
  const std::lock_guard lock(s.mutex);
  // Takes the spare's buffers and leaves it empty, so only one new context reuses them.
  swap(s.storage);
}

RecordedOps::Arrays::~Arrays() {
  // Cleared first so only capacity passes on. The larger of the two is kept: 10 MiB arrays meeting
  // a 4 MiB spare are swapped in and the 4 MiB go with this object, while arrays above 256 MiB are
  // freed.
  clear();
  auto& s = spare<Storage>();
  const std::lock_guard lock(s.mutex);
  const std::size_t bytes = capacityBytes();
  if (bytes > s.storage.capacityBytes() && bytes <= kSpareBytes) swap(s.storage);
}

void RecordedOps::setPen(double width, double height) {
  // Only the current pen is compared, so returning to an earlier pen appends a new entry.
  if (pens_[pen_].width == width && pens_[pen_].height == height) return;
  pen_ = offset(pens_.size());
  pens_.push_back({width, height});
}

void RecordedOps::setStyle(const TextStyle& style) {
  if (styles_[style_] == style) return;
  style_ = offset(styles_.size());
  styles_.push_back(style);
}

void RecordedOps::add(Code code, std::span<const double> args, std::span<const GPoint> points, std::string_view text,
                      Color color) {
  // Offsets are taken before the inserts, so they point at the start of this call's data.
  a_.records.push_back({code, color, offset(a_.args.size()), offset(a_.points.size()), offset(points.size()),
                        offset(a_.text.size()), offset(text.size()), pen_, style_});
  a_.args.insert(a_.args.end(), args.begin(), args.end());
  a_.points.insert(a_.points.end(), points.begin(), points.end());
  a_.text += text;
}

void RecordedOps::appendTranscript(std::string& out) const {
  for (const Record& r : a_.records) {
    out += name(r.code);
    for (std::uint32_t k = 0; k < info(r.code).argCount; ++k) {
      out += ' ';
      // Round-trip digits make a transcript reproduce each double exactly, so transcripts can be
      // compared as strings.
      appendRoundTripDigits(out, a_.args[r.args + k]);
    }
    for (std::uint32_t k = 0; k < r.pointCount; ++k) {
      const GPoint& p = a_.points[r.points + k];
      out += " (";
      appendRoundTripDigits(out, p.x);
      out += ',';
      appendRoundTripDigits(out, p.y);
      out += ')';
    }
    // Each line holds the name, the arguments, the points as "(x,y)", any text in quotes, then
    // "color r,g,b" and "pen width,height".
    if (r.textLength > 0) {
      out += " \"";
      out.append(a_.text, r.text, r.textLength);
      out += '"';
    }
    out += " color ";
    out += std::to_string(r.color.r);
    out += ',';
    out += std::to_string(r.color.g);
    out += ',';
    out += std::to_string(r.color.b);
    out += " pen ";
    appendRoundTripDigits(out, pens_[r.pen].width);
    out += ',';
    appendRoundTripDigits(out, pens_[r.pen].height);
    out += '\n';
  }
}

double RecordingGraphics::stringWidth(const std::string& text) const {
  std::size_t chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;  // count UTF-8 code points
  return metrics_.charWidth * effectiveSize(ops.style()) * static_cast<double>(chars);
}

std::vector<GraphicsOp> RecordingGraphics::opsOf(const std::string& op) const {
  std::vector<GraphicsOp> out;
  for (std::size_t i = 0; i < ops.size(); ++i)
    if (RecordedOps::name(ops.code(i)) == op) out.push_back(ops[i]);
  return out;
}

void RecordingGraphics::drawPicture(const Picture& picture, double x, double y, double w, double h) {
  std::string inner;
  // Only recording pictures contribute a nested transcript; another picture is recorded with empty
  // text.
  if (auto* rp = dynamic_cast<const RecordingPicture*>(&picture)) inner = rp->recording().transcript();
  record(Code::Picture, {x, y, w, h, static_cast<double>(picture.width()), static_cast<double>(picture.height())}, {},
         inner);
}

std::string RecordingGraphics::transcript() const {
  std::string out;
  ops.appendTranscript(out);
  return out;
}

std::string RecordingPicture::encodePNG() {
  // Three bytes per pixel, all 255: the pixels are always white and the drawing travels only as
  // the transcript handed to the encoder.
  std::vector<std::uint8_t> white(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 255);
  return platform::encodePNG(width_, height_, white, g_.transcript());
}

}  // namespace platform
