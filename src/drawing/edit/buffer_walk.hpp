#pragma once
// The walk of the segment buffer (WDModule1().GTabx, GTaby) that every
// clipping routine makes: from the last segment down to the first, each
// segment deleted, moved or split in turn, the pieces split off appended
// after every other segment. Shared by the cutters of this folder only.
#include <cstdint>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/records.hpp"
#include "drawing/model/wd_module1.hpp"

namespace clipping_detail {

// The segment buffer as one cutter walks it. The current segment is entries
// n - 1 (start S) and n (end E). Deleting it only marks its two entries, and
// appended pieces wait aside; both are settled once when the walk ends. So a
// walk stays linear however many segments it deletes, and the buffer ends as
// deleting and appending in place would leave it: the surviving entries in
// their order, then the pieces in the order they were cut.
class BufferWalk {
 public:
  BufferWalk() : x_(WDModule1().GTabx), y_(WDModule1().GTaby) {
    // The lists describe segments only together.
    if (x_.size() != y_.size()) throw Error_Crash::OutOfBoundsException("segment buffer lists of different lengths");
    n_ = static_cast<std::int64_t>(x_.size()) - 1;
  }

  bool atSegment() const { return n_ >= 1; }
  void next() { n_ -= 2; }

  Point end() const { return {x_[at(n_)], y_[at(n_)]}; }
  Point start() const { return {x_[at(n_ - 1)], y_[at(n_ - 1)]}; }
  void moveEnd(const Point& p) { set(n_, p); }
  void moveStart(const Point& p) { set(n_ - 1, p); }
  void remove() {
    if (gone_.empty()) gone_.assign(x_.size(), false);
    gone_[at(n_)] = true;
    gone_[at(n_ - 1)] = true;
  }
  // Appends the segment from a to b after every other one.
  void append(const Point& a, const Point& b) {
    addedX_.insert(addedX_.end(), {a.x, b.x});
    addedY_.insert(addedY_.end(), {a.y, b.y});
  }

  // Settles the deletions and the appended pieces. Runs also when a
  // segment's turn fails, so that the changes made before stay.
  void finish() {
    if (!gone_.empty()) {
      std::size_t kept = 0;
      for (std::size_t i = 0; i < x_.size(); ++i) {
        if (gone_[i]) continue;
        x_[kept] = x_[i];
        y_[kept] = y_[i];
        ++kept;
      }
      x_.resize(kept);
      y_.resize(kept);
      gone_.clear();
    }
    x_.insert(x_.end(), addedX_.begin(), addedX_.end());
    y_.insert(y_.end(), addedY_.begin(), addedY_.end());
    addedX_.clear();
    addedY_.clear();
  }

 private:
  static std::size_t at(std::int64_t i) { return static_cast<std::size_t>(i); }
  void set(std::int64_t i, const Point& p) {
    x_[at(i)] = p.x;
    y_[at(i)] = p.y;
  }

  std::vector<double>& x_;
  std::vector<double>& y_;
  std::int64_t n_ = -1;
  std::vector<bool> gone_;
  std::vector<double> addedX_;
  std::vector<double> addedY_;
};

// Walks the buffer from the last segment to the first, giving each turn the
// walk positioned on its segment, already loaded into the registers end
// first.
template <class Turn>
void walkBuffer(Turn&& turn) {
  BufferWalk walk;
  try {
    for (; walk.atSegment(); walk.next()) {
      const Point e = walk.end();
      const Point s = walk.start();
      GeometrieState& g = Geometrie();
      g.CX1 = e.x;
      g.CY1 = e.y;
      g.CX2 = s.x;
      g.CY2 = s.y;
      turn(walk, e, s);
    }
  } catch (...) {
    walk.finish();
    throw;
  }
  walk.finish();
}

}  // namespace clipping_detail
