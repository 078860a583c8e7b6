// The selection turned into polygons: shapes replaced in place, then the
// selected lines that meet end to end chained into new polygons.
//
// The selection is walked by position while objects are deselected and
// deleted. Deselecting keeps the order of the rest; deleting a selected
// object rebuilds the selection in ascending list order. The walks below
// rely on both.
#include "drawing/document/wdessin.hpp"
#include "drawing/edit/conversions.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_polygon.hpp"

namespace {

Objet_Dessin& selectedAt(WDessin& d, std::int64_t position) {
  Objet_Dessin* object = Element(d.Liste_Objet, Element(d.Liste_Selected, position)).get();
  if (object == nullptr) throw Error_Crash::NilObjectException();
  return *object;
}

bool meets(const Point& p, const Point& q) { return Points_egal(p.x, p.y, q.x, q.y); }

bool hasTwoPoints(const Objet_Dessin& o) { return o.LPoints.size() >= 2; }

// A selected line that meets one end of its chain partner the other end
// free: its result is 10 (met at its first end) or 11 (at its second).
constexpr std::int64_t kMetAtFirst = 10;
constexpr std::int64_t kMetAtSecond = 11;
constexpr std::int64_t kMetTwice = 2;

// The first line of a chain found by one scan, with its shared-end result.
struct StartLine {
  std::int64_t position = 0;
  std::int64_t result = 0;
};

// Looks for the line a chain starts from: the first line met with a single
// meeting, or else the line at the last position when it meets twice (a
// closed loop). Objects that are not lines, and lines that meet nothing,
// leave the selection on the way; the object that moves up into a vacated
// position is first looked at by the next scan.
StartLine findStartLine(WDessin& d) {
  for (std::int64_t i = 1; i <= d.NbSelected; ++i) {
    if (selectedAt(d, i).Type() != ObjectType::Line) {
      d.Deselectionne_Objet(i);
      continue;
    }
    const std::int64_t r = NbSommetsCommuns(d, i);
    if (r == kMetAtFirst || r == kMetAtSecond || (r == kMetTwice && i == d.NbSelected)) return {i, r};
    if (r == 0) d.Deselectionne_Objet(i);
  }
  return {};
}

// Grows the chain polygon from `end` through the selected lines that meet
// it, the first met in selection order at a branch, deleting each line
// taken; stops when no line meets the open end or the line just taken met
// no other selected line.
void walkChain(WDessin& d, Objet_Polygon& chain, Point end) {
  for (std::int64_t last = 1; last != 0;) {
    last = 0;
    for (std::int64_t j = 1; j <= d.NbSelected; ++j) {
      Objet_Dessin& m = selectedAt(d, j);
      if (m.Type() != ObjectType::Line) continue;
      const Point first = Element(m.LPoints, 0);
      const Point second = Element(m.LPoints, 1);
      if (meets(first, end))
        end = second;
      else if (meets(second, end))
        end = first;
      else
        continue;
      chain.LPoints.push_back(end);
      last = NbSommetsCommuns(d, j);
      d.Delete_Objet(Element(d.Liste_Selected, j));
      break;
    }
  }
}

// Makes the chain polygon that starts from the line at `start`, styled
// after that line, and deletes the lines it takes.
void makeChain(WDessin& d, StartLine start) {
  auto& line = dynamic_cast<Objet_Line&>(selectedAt(d, start.position));
  // With a single meeting the chain begins at the free end; meeting twice,
  // at the first end.
  const std::int64_t s = start.result == kMetAtFirst ? 1 : 0;
  const Point origin = Element(line.LPoints, s);
  const Point end = Element(line.LPoints, 1 - s);
  d.Add_Polygon(origin.x, origin.y, line.Ep_Trait, line.CLine, 0, false);
  auto& chain = dynamic_cast<Objet_Polygon&>(*Element(d.Liste_Objet, d.Dim_Liste));
  if (line.IsPointille) {
    if (!line.SPointille) throw Error_Crash::NilObjectException();
    const TPointille& p = *line.SPointille;
    chain.AISPointille(true, p.dl1, p.de1, p.dl2, p.de2);
  }
  chain.LPoints.push_back(end);
  d.Delete_Objet(Element(d.Liste_Selected, start.position));
  walkChain(d, chain, end);
  chain.Min_Max();
}

}  // namespace

std::int64_t NbSommetsCommuns(WDessin& d, std::int64_t k) {
  return Error_Crash::Guard("WDessin:NbSommetsCommuns", std::int64_t{0}, [&]() -> std::int64_t {
    const Objet_Dessin& o = selectedAt(d, k);
    // A polygon left with a single vertex has no second point to meet with.
    if (!hasTwoPoints(o)) return 0;
    const Point start = Element(o.LPoints, 0);
    const Point end = Element(o.LPoints, 1);
    std::int64_t r = 0;
    for (std::int64_t i = 1; i <= d.NbSelected; ++i) {
      if (i == k) continue;
      const Objet_Dessin& m = selectedAt(d, i);
      if (m.Type() != ObjectType::Line || !hasTwoPoints(m)) continue;
      const Point& m0 = Element(m.LPoints, 0);
      const Point& m1 = Element(m.LPoints, 1);
      // Each end counts once against one partner line.
      if (meets(start, m0) || meets(start, m1)) {
        if (r != 0) return kMetTwice;
        r = kMetAtFirst;
      }
      if (meets(end, m0) || meets(end, m1)) {
        if (r != 0) return kMetTwice;
        r = kMetAtSecond;
      }
    }
    return r;
  });
}

void DoConverttoPolygon(WDessin& d) {
  Error_Crash::Guard("WDessin:DoConverttoPolygon", [&] {
    // Shapes become polygons in their own slots, Selected flag copied, so
    // the selection keeps its positions and count.
    for (std::int64_t n = d.NbSelected; n >= 1; --n) DoConvertObjectToPolygon(d, Element(d.Liste_Selected, n));
    // Objects that touch no selected line leave the selection. Deselecting a
    // grouped object takes its whole group out, which can shorten the list
    // below positions still to be visited: those are skipped.
    for (std::int64_t n = d.NbSelected; n >= 1; --n) {
      if (n > d.NbSelected) continue;
      if (NbSommetsCommuns(d, n) == 0) d.Deselectionne_Objet(n);
    }
    // One chain a pass. Every pass deletes a line or deselects an object;
    // one that does neither would repeat itself, so it ends the chaining.
    while (d.NbSelected > 0) {
      const std::int64_t before = d.NbSelected;
      const StartLine start = findStartLine(d);
      if (start.position != 0)
        makeChain(d, start);
      else if (d.NbSelected == before)
        break;
    }
    for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) Element(d.Liste_Objet, i)->Selected = false;
    d.NbSelected = 0;
    d.Liste_Selected.assign(1, 0);
  });
}
