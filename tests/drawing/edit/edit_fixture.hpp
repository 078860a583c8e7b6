#pragma once
// Shared set-up of the editing tests: a fresh document (zoom 1) in which the
// tests add the shapes they edit against, select them and read them back,
// and the segment buffer as a list of segments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "drawing/document/document_fixture.hpp"
#include "drawing/model/records.hpp"
#include "drawing/model/wd_module1.hpp"

// A segment of the buffer, from its start to its end.
struct Seg {
  Point s;
  Point e;
};

// Fills the segment buffer with the segments, in their order.
inline void setBuffer(const std::vector<Seg>& segments) {
  WDModule1State& m = WDModule1();
  m.GTabx.clear();
  m.GTaby.clear();
  for (const Seg& g : segments) appendBufferSegment(g.s.x, g.s.y, g.e.x, g.e.y);
}

// The whole segments of the buffer.
inline std::vector<Seg> bufferSegments() {
  const WDModule1State& m = WDModule1();
  std::vector<Seg> out;
  for (std::size_t i = 0; i + 1 < m.GTabx.size() && i + 1 < m.GTaby.size(); i += 2)
    out.push_back({{m.GTabx[i], m.GTaby[i]}, {m.GTabx[i + 1], m.GTaby[i + 1]}});
  return out;
}

class EditTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    doc = &newDocument();
  }

  // The last object added to the document.
  Objet_Dessin& lastObject() { return *doc->Liste_Objet.back(); }
  Objet_Dessin& addRect(double x1, double y1, double x2, double y2) {
    doc->Add_Rect(x1, y1, x2, y2, 1, 7, 0, false);
    return lastObject();
  }
  Objet_Dessin& addOval(double x1, double y1, double x2, double y2) {
    doc->Add_Oval(x1, y1, x2, y2, 1, 7, 0, false);
    return lastObject();
  }
  Objet_Dessin& addArc(double cx, double cy, double r, double start, double sweep) {
    doc->Add_Arc(cx, cy, r, start, sweep, 1, 7, 0, false);
    return lastObject();
  }

  // Selects the objects at these indexes, in this order, as a click does.
  void select(std::initializer_list<std::int64_t> indexes) {
    for (std::int64_t i : indexes) {
      doc->Liste_Objet[static_cast<std::size_t>(i)]->Selected = true;
      doc->Liste_Selected.push_back(i);
      ++doc->NbSelected;
    }
  }

  // Appends an object made here.
  template <class T>
  T& append(std::unique_ptr<T> object) {
    T& ref = *object;
    doc->Liste_Objet.push_back(std::move(object));
    ++doc->Dim_Liste;
    return ref;
  }

  // The object at index as class T; fails the test when it is another.
  template <class T>
  T& at(std::int64_t index) {
    auto* object = dynamic_cast<T*>(doc->Liste_Objet.at(static_cast<std::size_t>(index)).get());
    EXPECT_NE(object, nullptr) << "object " << index << " is not of the expected class";
    if (object == nullptr) throw std::runtime_error("wrong class");
    return *object;
  }

  std::string tag(std::int64_t index) { return doc->Return_Type_Objet(*doc->Liste_Objet.at(index)); }

  WDessin* doc = nullptr;
};

inline std::string segmentsText(const std::vector<Seg>& segments) {
  std::ostringstream t;
  t.precision(10);
  for (const Seg& g : segments) t << "(" << g.s.x << ", " << g.s.y << ") -> (" << g.e.x << ", " << g.e.y << ")  ";
  return segments.empty() ? std::string("(none)") : t.str();
}

// The buffer holds exactly the expected segments, in their order, each
// coordinate within `tolerance`; the lists have the same, even length.
inline ::testing::AssertionResult bufferIs(const std::vector<Seg>& expected, double tolerance) {
  const WDModule1State& m = WDModule1();
  if (m.GTabx.size() != m.GTaby.size() || m.GTabx.size() % 2 != 0)
    return ::testing::AssertionFailure() << "the buffer lists hold " << m.GTabx.size() << " and " << m.GTaby.size()
                                         << " entries";
  const std::vector<Seg> actual = bufferSegments();
  bool same = actual.size() == expected.size();
  for (std::size_t i = 0; same && i < actual.size(); ++i) {
    for (const auto& [a, b] : {std::pair{actual[i].s, expected[i].s}, std::pair{actual[i].e, expected[i].e}})
      same = same && std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the buffer is " << segmentsText(actual) << "\n  expected "
                                       << segmentsText(expected);
}
