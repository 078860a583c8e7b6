#pragma once
// The cutter cases of the trimming tests: a line before, the flags, and the
// pieces after (the line object first, then the copies appended in order)
// with whether the line ends marked; and a fixture that runs and checks them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "edit_fixture.hpp"
#include "support/point_assertions.hpp"

namespace trimcases {

using testsupport::pointText;

struct Piece {
  Point a;
  Point b;
};

inline bool samePoint(const Point& p, const Point& q) {
  return std::abs(p.x - q.x) <= testsupport::kCrossingTolerance &&
         std::abs(p.y - q.y) <= testsupport::kCrossingTolerance;
}

inline std::string piecesText(const std::vector<Piece>& pieces) {
  std::string t;
  for (const Piece& p : pieces) t += pointText(p.a) + "-" + pointText(p.b) + " ";
  return pieces.empty() ? "(none)" : t;
}

struct Flags {
  bool cutInside;
  bool cutOutside;
  bool extendLines;
};

// One cutter case: the line, the flags, the pieces after (the line object
// first, then an appended copy) and whether the line ends marked.
struct CutCase {
  const char* name;
  Piece line;
  Flags flags;
  std::vector<Piece> after;
  bool marked;
};

constexpr Flags kCut{true, false, false};
constexpr Flags kCutOut{true, true, false};
constexpr Flags kCutExtend{true, false, true};
constexpr Flags kTrim{false, false, false};
constexpr Flags kTrimOut{false, true, false};
constexpr Flags kTrimExtend{false, false, true};

class LineTrimmingTest : public EditTest {
 protected:
  std::int64_t addLine(const Piece& p) {
    doc->Add_Line(p.a.x, p.a.y, p.b.x, p.b.y, 1, 7, false, false);
    return doc->Dim_Liste;
  }
  Piece piece(std::int64_t index) {
    const Objet_Dessin& o = *doc->Liste_Objet.at(static_cast<std::size_t>(index));
    return {o.LPoints[0], o.LPoints[1]};
  }
  // The lines from `index` on, as pieces.
  std::vector<Piece> piecesFrom(std::int64_t index) {
    std::vector<Piece> out;
    for (std::int64_t i = index; i <= doc->Dim_Liste; ++i) out.push_back(piece(i));
    return out;
  }
  // The line objects of the document, left to right by their first point.
  std::vector<Piece> linesLeftToRight() {
    std::vector<Piece> out;
    for (std::int64_t i = 1; i <= doc->Dim_Liste; ++i)
      if (tag(i) == "O_Line") out.push_back(piece(i));
    std::sort(out.begin(), out.end(), [](const Piece& p, const Piece& q) { return p.a.x < q.a.x; });
    return out;
  }
  void expectCase(const CutCase& c, std::int64_t index) {
    const std::vector<Piece> actual = piecesFrom(index);
    bool same = actual.size() == c.after.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i)
      same = samePoint(actual[i].a, c.after[i].a) && samePoint(actual[i].b, c.after[i].b);
    EXPECT_TRUE(same) << c.name << ": " << piecesText(actual) << "\n  expected " << piecesText(c.after);
    EXPECT_EQ(doc->Liste_Objet[static_cast<std::size_t>(index)]->Selected, c.marked) << c.name;
    for (std::int64_t i = index; i <= doc->Dim_Liste; ++i) {
      const Objet_Dessin& o = *doc->Liste_Objet[static_cast<std::size_t>(i)];
      EXPECT_EQ(o.Min_x, std::min(o.LPoints[0].x, o.LPoints[1].x)) << c.name << " box of " << i;
      EXPECT_EQ(o.Max_y, std::max(o.LPoints[0].y, o.LPoints[1].y)) << c.name << " box of " << i;
    }
  }
};

}  // namespace trimcases
