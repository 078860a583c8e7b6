/*
 * Checks InlineVector against std::vector. It keeps up to its inline count of elements inside the
 * object and moves them to a separate block once more are added. Each parameterized test starts
 * from one of three lists: an empty one, one that exactly fills the two inline places, and one of
 * nine points. It applies the same changes to a std::vector and to the list and compares the two,
 * so both storage modes and the switch between them are covered.
 */
#include "drawing/model/inline_vector.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "drawing/model/records.hpp"

namespace {

using Points = InlineVector<Point, 2>;

// Every operation on a list that fits inside and on one that has grown past
// it, against std::vector doing the same.
struct Start {
  const char* name;
  std::vector<Point> points;
};

// Lets GoogleTest print a parameter by its name in failure messages instead of by its raw bytes.
void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

// Point i is (i, 10 i), so firstPoints(3) gives (0, 0), (1, 10), (2, 20). Distinct values make a
// shifted or lost element show up.
std::vector<Point> firstPoints(std::size_t n) {
  std::vector<Point> v;
  for (std::size_t i = 0; i < n; ++i) v.push_back({static_cast<double>(i), static_cast<double>(10 * i)});
  return v;
}

class InlineVectorTest : public ::testing::TestWithParam<Start> {};

TEST_P(InlineVectorTest, ChangesLikeAStdVector) {
  std::vector<Point> expected = GetParam().points;
  Points list = expected;
  ASSERT_EQ(list, expected);

  const auto both = [&](auto change) {
    change(expected);
    change(list);
    ASSERT_EQ(list, expected);
    ASSERT_EQ(list.size(), expected.size());
  };
  // From the empty start, two points exist before insert at begin() + 1 runs, so that position is
  // valid. From the two-point start, this first push_back already leaves the inline places.
  both([](auto& v) { v.push_back({7, 8}); });
  both([](auto& v) { v.emplace_back(9, 9); });
  both([](auto& v) { v.insert(v.begin() + 1, Point{-1, -1}); });
  both([](auto& v) { v.insert(v.begin(), 3, v.back()); });  // the value lies in the list
  both([](auto& v) { v.push_back(v.front()); });            // and again
  both([](auto& v) { v.erase(v.begin() + 2); });
  both([](auto& v) { v.erase(v.begin(), v.begin() + 2); });
  both([](auto& v) { v.resize(v.size() + 3); });  // new points are (0, 0)
  both([](auto& v) { v.resize(v.size() + 1, Point{5, 5}); });
  both([](auto& v) { v.pop_back(); });
  both([](auto& v) { v.resize(1); });
  both([](auto& v) { v.assign(4, Point{2, 3}); });
  both([](auto& v) { v.clear(); });
  EXPECT_TRUE(list.empty());
}

TEST_P(InlineVectorTest, CopiesAndMovesKeepTheElements) {
  const std::vector<Point> expected = GetParam().points;
  const Points source = expected;

  Points copy = source;
  EXPECT_EQ(copy, source);
  copy.push_back({1, 1});
  EXPECT_EQ(source, expected);  // the copy is its own

  Points moved = std::move(copy);
  copy = source;  // a moved-from list can be used again
  EXPECT_EQ(copy, expected);
  EXPECT_EQ(moved.size(), expected.size() + 1);
  EXPECT_EQ(moved.back(), (Point{1, 1}));

  Points assigned = firstPoints(5);
  assigned = std::move(moved);
  EXPECT_EQ(assigned.size(), expected.size() + 1);
  assigned = source;
  EXPECT_EQ(assigned, expected);
  const Points& same = assigned;
  assigned = same;  // assigning a list to itself leaves it
  EXPECT_EQ(assigned, expected);

  Points swapped = firstPoints(3);
  swapped.swap(assigned);
  EXPECT_EQ(swapped, expected);
  EXPECT_EQ(assigned, firstPoints(3));

  const std::vector<Point> back = source;
  EXPECT_EQ(back, expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, InlineVectorTest,
                         ::testing::Values(Start{"empty", {}}, Start{"inside", firstPoints(2)},
                                           Start{"grown", firstPoints(9)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Points(2) fills both inline places with default (0, 0) points. The third point moves the data to
// another block. A copy of the list after it shrinks to one point goes back to inline storage with
// capacity 2.
TEST(InlineVector, HoldsUpToItsInlineCountWithoutABlockOfItsOwn) {
  Points list(2);
  const Point* inside = list.data();
  EXPECT_EQ(list.capacity(), 2u);
  EXPECT_EQ(list, (std::vector<Point>{{0, 0}, {0, 0}}));
  list.push_back({1, 2});
  EXPECT_NE(list.data(), inside);
  EXPECT_GE(list.capacity(), 3u);
  list.resize(1);
  Points small = list;  // a copy of a short list lives inside
  EXPECT_EQ(small.capacity(), 2u);
}

TEST(InlineVector, AtRaisesOutOfRangeAsStdVectorDoes) {
  Points list{{1, 2}};
  EXPECT_EQ(list.at(0), (Point{1, 2}));
  EXPECT_THROW(list.at(1), std::out_of_range);
  const Points& constant = list;
  EXPECT_THROW(constant.at(5), std::out_of_range);
}

// The count-and-value constructor gives a single zero, and assigning a brace list of two grows
// past the one inline place.
TEST(InlineVector, GroupNumbersStartAsOneZero) {
  const InlineVector<std::int64_t, 1> groups(1, 0);
  EXPECT_EQ(groups, std::vector<std::int64_t>{0});
  InlineVector<std::int64_t, 1> more = groups;
  more = {4, 9};
  EXPECT_EQ(more, (std::vector<std::int64_t>{4, 9}));
  EXPECT_NE(more, groups);
}

}  // namespace
