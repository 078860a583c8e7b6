#pragma once
// What a composed sheet looks like on paper, read back from its document:
// the boxes of its texts, the strokes of its lines and outlines, and the
// extent of a run of objects; with the two tests the layout of a sheet keeps
// to: a text crossed by a stroke, and two texts overlapping.
//
// Points of the page, y growing downwards. A text's box runs from the top of
// its ascent down to its baseline, as the document measured it; a stroke is
// a line, or one edge of a rectangle, a rounded rectangle, an ellipse's box
// or a polygon (closed).
#include <cstddef>
#include <string>
#include <vector>

class WDessin;

namespace sheet {

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct TextBox {
  std::size_t object = 0;  // index in the document's list
  std::string text;
  Box box;
  double size = 0;  // points
};

struct Stroke {
  std::size_t object = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Objects `from` to `to` (exclusive) of the document's list; `to` past the
// end stands for the end.
std::vector<TextBox> textBoxes(const WDessin& d, std::size_t from, std::size_t to);
std::vector<Stroke> strokes(const WDessin& d, std::size_t from, std::size_t to);

// The smallest box holding both.
Box united(const Box& a, const Box& b);

// The union of the boxes of objects `from` to `to`; false when there are
// none.
bool extent(const WDessin& d, std::size_t from, std::size_t to, Box& out);

// The stroke passes through the inside of the box (touching its edge does
// not count): a label standing on its leader is not crossed by it.
bool crosses(const Stroke& s, const Box& b);

// The two boxes share some inside.
bool overlap(const Box& a, const Box& b);

}  // namespace sheet
