#include "drawing/edit/arc_trimming.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

#include "drawing/document/wdessin.hpp"
#include "drawing/edit/cloning.hpp"
#include "drawing/edit/line_crossings.hpp"
#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/model/objet_dessin.hpp"

namespace {

Objet_Dessin& objectAt(WDessin& d, std::int64_t index) {
  Objet_Dessin* object = d.Liste_Objet.at(static_cast<std::size_t>(index)).get();
  if (object == nullptr) throw std::runtime_error("empty list entry");
  return *object;
}

// One call of the cutter. The crossings are copied once from Pts_Sol; the
// line and its pieces are always tested as they stand after the last move.
class ArcCut {
 public:
  ArcCut(WDessin& d, std::int64_t index, const Objet_Dessin& arc, bool extendLines)
      : d_(d), index_(index), arc_(arc), extend_(extendLines) {}

  void run(bool cutInside, bool cutOutside, double tol) {
    Objet_Dessin& line = this->line();
    const Point& p0 = line.LPoints.at(0);
    const Point& p1 = line.LPoints.at(1);
    GeometrieState& g = Geometrie();
    g.CX1 = p0.x;
    g.CY1 = p0.y;
    g.CX2 = p1.x;
    g.CY2 = p1.y;
    const std::int64_t found = Intersection_Ligne_Arc(d_, arc_, true);
    n_ = std::min({found, static_cast<std::int64_t>(d_.Pts_Sol.size()) - 1, std::int64_t{3}});
    for (std::int64_t i = 0; i <= n_; ++i)
      solutions_[static_cast<std::size_t>(i)] = d_.Pts_Sol[static_cast<std::size_t>(i)];
    if (n_ < 0) {
      if (cutOutside) line.Selected = true;
      return;
    }
    t_ = cutInside ? tol : ZoomTolerance(d_);
    if (cutBySides(!cutInside)) return;
    if (cutInside)
      cutAway();
    else
      keepInside();
  }

 private:
  Objet_Dessin& line() { return objectAt(d_, index_); }
  bool has(std::int64_t i) const { return i >= 0 && i <= n_; }
  const Point& solution(std::int64_t i) const { return solutions_[static_cast<std::size_t>(i)]; }
  // A position past the end of the list is no crossing: never on a piece.
  bool on(std::int64_t i, const Objet_Dessin& piece) const {
    return has(i) && Point_In_Line(solution(i).x, solution(i).y, piece, t_);
  }
  bool on(std::int64_t i) { return on(i, line()); }
  bool inside(const Point& p) const { return Point_In_Arc(p, arc_); }
  // A line whose contact with the outline the rules cannot judge (see
  // ArcContactUnclear), not to be extended, keeps its pieces on the kept
  // side as ArcSidePieces finds them: the first in the line, the
  // others in copies appended in order; none marks the line. False, with
  // nothing done, for any other line.
  bool cutBySides(bool inside) {
    if (extend_) return false;
    std::array<Point, 4> onLine{};
    std::size_t n = 0;
    for (std::int64_t i = 0; i <= n_; ++i)
      if (on(i)) onLine[n++] = solution(i);
    const std::span<const Point> crossings(onLine.data(), n);
    const Point p0 = line().LPoints.at(0);
    const Point p1 = line().LPoints.at(1);
    if (!ArcContactUnclear(arc_, p0, p1, crossings)) return false;
    const auto pieces = ArcSidePieces(arc_, p0, p1, crossings, inside);
    if (pieces.empty()) {
      line().Selected = true;
      return true;
    }
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      Objet_Dessin* piece = k == 0 ? &line() : copyOfLine();
      if (piece == nullptr) return true;
      piece->LPoints.at(0) = pieces[k].first;
      piece->LPoints.at(1) = pieces[k].second;
      piece->Min_Max();
    }
    return true;
  }
  // End `end` of the piece takes the crossing's coordinates; an absent
  // crossing leaves it where it is. The caller follows with Min_Max.
  void moveEnd(Objet_Dessin& piece, std::size_t end, std::int64_t i) {
    if (!has(i)) return;
    Point& p = piece.LPoints.at(end);
    p.x = solution(i).x;
    p.y = solution(i).y;
  }
  // A copy of the line as it stands, appended last; null when the copy
  // failed (the crash handler has had it), which ends the cut.
  Objet_Dessin* copyOfLine() {
    const std::int64_t before = d_.Dim_Liste;
    Clone_Objet(d_, index_, false);
    if (d_.Dim_Liste != before + 1) return nullptr;
    return &objectAt(d_, d_.Dim_Liste);
  }

  void cutAway();
  void keepInside();
  void radiusSplit();
  void nearestExtension();

  WDessin& d_;
  std::int64_t index_;
  const Objet_Dessin& arc_;
  bool extend_;
  std::array<Point, 4> solutions_{};
  std::int64_t n_ = -1;
  double t_ = 0;
};

// The part of the line inside the sector goes.
void ArcCut::cutAway() {
  Objet_Dessin& line = this->line();
  const bool in0 = inside(line.LPoints.at(0));
  const bool in1 = inside(line.LPoints.at(1));
  if (in0 && in1) {
    // Wholly inside, unless the line runs through the notch of a sector wider
    // than a half turn, across both radii: then the stretch between them
    // stays. One radius met on the line is only touched, at an end.
    if (n_ < 3 || !on(2) || !on(3)) {
      line.Selected = true;
      return;
    }
    moveEnd(line, 0, 2);
    moveEnd(line, 1, 3);
    line.Min_Max();
    return;
  }
  std::array<std::int64_t, 4> hits{};
  std::size_t j = 0;
  for (std::int64_t i = 0; i <= n_; ++i)
    if (on(i)) hits[j++] = i;
  if (in0 || in1) {
    const std::size_t inner = in0 ? 0 : 1;
    if (j < 2) {
      moveEnd(line, inner, hits[0]);
      line.Min_Max();
      return;
    }
    if (on(2) && on(3)) {
      Objet_Dessin* notch = copyOfLine();
      if (notch == nullptr) return;
      moveEnd(*notch, 0, 2);
      moveEnd(*notch, 1, 3);
      notch->Min_Max();
    }
    // The second pass sees the line already cut back to the first crossing.
    for (std::int64_t i : {0, 1}) {
      if (!on(i)) continue;
      moveEnd(line, inner, i);
      line.Min_Max();
    }
    return;
  }
  if (j == 0) {
    if (extend_) nearestExtension();
    return;
  }
  // Both ends outside: split at the first two crossings on the line, or at
  // the only one, so that the pieces meet there; a line that meets the
  // outline only at one of its ends is outside as it stands.
  for (const Point& end : line.LPoints) {
    std::size_t atEnd = 0;
    while (atEnd < j && Points_egal(solution(hits[atEnd]).x, solution(hits[atEnd]).y, end.x, end.y)) ++atEnd;
    if (atEnd == j) return;
  }
  const std::int64_t a = hits[0];
  const std::int64_t b = j >= 2 ? hits[1] : hits[0];
  Objet_Dessin* far = copyOfLine();
  if (far == nullptr) return;
  moveEnd(line, 1, b);
  line.Min_Max();
  if (on(a)) {
    moveEnd(line, 1, a);
    moveEnd(*far, 0, b);
    far->Min_Max();
    line.Min_Max();
  } else {
    moveEnd(*far, 0, a);
    far->Min_Max();
  }
  if (n_ == 3 && j == 4) {
    Objet_Dessin* notch = copyOfLine();
    if (notch == nullptr) return;
    moveEnd(*notch, 0, 2);
    moveEnd(*notch, 1, 3);
    notch->Min_Max();
  }
}

// The end nearest to a crossing moves onto it; ties go to P0 before P1 and to
// the lower list position. A distance that is not a number wins nothing.
void ArcCut::nearestExtension() {
  Objet_Dessin& line = this->line();
  double best = 1e10;
  std::size_t bestEnd = 0;
  std::int64_t bestCrossing = 0;
  for (std::size_t e : {0, 1}) {
    const Point& end = line.LPoints.at(e);
    for (std::int64_t i = 0; i <= n_; ++i) {
      const double dx = end.x - solution(i).x;
      const double dy = end.y - solution(i).y;
      const double d = dx * dx + dy * dy;
      if (d < best) {
        best = d;
        bestEnd = e;
        bestCrossing = i;
      }
    }
  }
  moveEnd(line, bestEnd, bestCrossing);
  line.Min_Max();
}

// Cuts the stretch between the two radius crossings out of the line: the
// line keeps its start up to the nearer one, a copy runs from the other to
// the line's end. Without both radius crossings there is nothing to cut out.
void ArcCut::radiusSplit() {
  if (!has(3)) return;
  Objet_Dessin* rest = copyOfLine();
  if (rest == nullptr) return;
  Objet_Dessin& line = this->line();
  moveEnd(line, 1, 2);
  line.Min_Max();
  if (on(3, line)) {
    moveEnd(line, 1, 3);
    moveEnd(*rest, 0, 2);
    rest->Min_Max();
    line.Min_Max();
  } else {
    moveEnd(*rest, 0, 3);
    rest->Min_Max();
  }
}

// Only the part inside the sector stays.
void ArcCut::keepInside() {
  Objet_Dessin& line = this->line();
  const bool in0 = inside(line.LPoints.at(0));
  const bool in1 = inside(line.LPoints.at(1));
  if (in0 && in1) {
    if (extend_) {
      // Over the whole chord, by list position: the direction may turn.
      moveEnd(line, 0, 0);
      moveEnd(line, 1, 1);
      line.Min_Max();
      if (n_ >= 2) radiusSplit();
    } else if (n_ >= 2 && on(3)) {
      radiusSplit();
    }
    return;
  }
  if (!in0 && !in1) {
    // With both ends outside, a line meeting the outline only once merely
    // touches it (a tangent, a corner): nothing of it lies inside.
    int meets = 0;
    for (std::int64_t i = 0; i <= n_; ++i) meets += on(i) ? 1 : 0;
    if (meets < 2) {
      line.Selected = true;
      return;
    }
    if (on(0) && on(1)) {
      moveEnd(line, 0, 0);
      moveEnd(line, 1, 1);
      line.Min_Max();
      if (n_ == 3) radiusSplit();
      return;
    }
    // In through the arc, out through a radius: both ends are chosen on the
    // line as it stands, then moved together.
    const std::int64_t start = on(0) ? 0 : 1;
    const std::int64_t end = on(3) ? 3 : 2;
    moveEnd(line, 0, start);
    moveEnd(line, 1, end);
    line.Min_Max();
    return;
  }
  const std::size_t outer = in0 ? 1 : 0;
  if (extend_) {
    moveEnd(line, 0, 0);
    moveEnd(line, 1, 1);
    line.Min_Max();
    if (n_ >= 2) radiusSplit();
    return;
  }
  if (n_ < 2) {
    // The second pass sees the line already cut back: the outside end ends
    // on the crossing nearer the inside end.
    for (std::int64_t i : {0, 1}) {
      if (!on(i)) continue;
      moveEnd(line, outer, i);
      line.Min_Max();
    }
    return;
  }
  const bool c0 = on(0);
  if (c0 || on(1)) {
    const bool throughNotch = on(2);
    moveEnd(line, outer, c0 ? 0 : 1);
    line.Min_Max();
    if (throughNotch) radiusSplit();
    return;
  }
  moveEnd(line, outer, on(2) ? 2 : 3);
  line.Min_Max();
}

}  // namespace

void CutLinesWithArc(WDessin& document, std::int64_t index, const Objet_Dessin& arc, bool cutInside, bool cutOutside,
                     bool extendLines, double tol) {
  Error_Crash::Guard("WDessin:CutLinesWithArc",
                     [&] { ArcCut(document, index, arc, extendLines).run(cutInside, cutOutside, tol); });
}
