#pragma once
// The line and fill style of the rectangle, oval, rounded rectangle, arc,
// polygon and spline, with the seven operations that set and read it. They check no value (a
// palette index outside the palette fails only when the object is drawn),
// redraw nothing and leave the bounding box alone; like the other setters of
// the base they let errors pass to their caller.
#include <cstdint>
#include <optional>

#include "drawing/model/error_crash.hpp"
#include "drawing/model/objet_dessin.hpp"
#include "drawing/model/styles.hpp"

template <class Base>
class StyledObject : public Base {
 public:
  double Ep_Trait = 0;     // line width, drawing units
  bool Rempli = false;     // filled in CFond (the arc: a pie)
  std::int64_t CLine = 0;  // palette index of the line colour
  std::int64_t CFond = 0;  // palette index of the fill colour
  bool IsPointille = false;
  // The dash pattern: none until dashing is first turned on, then kept when
  // dashing is turned off again.
  std::optional<TPointille> SPointille;

 protected:
  void DoAEp_Trait(double width) override { Ep_Trait = width; }
  void DoACLine(std::int64_t colour) override { CLine = colour; }
  void DoACFond(std::int64_t colour) override { CFond = colour; }
  void DoARempli(bool filled) override { Rempli = filled; }
  void DoAISPointille(bool dashed, double dl1, double de1, double dl2, double de2) override {
    if (!dashed) {
      IsPointille = false;
      return;
    }
    if (!SPointille) SPointille.emplace();
    SPointille->dl1 = dl1;
    SPointille->de1 = de1;
    SPointille->dl2 = dl2;
    SPointille->de2 = de2;
    IsPointille = true;
  }
  bool DoRIsPointille() const override { return IsPointille; }
  TPointille* DoRSPointille() override { return SPointille ? &*SPointille : nullptr; }

  // Whether the outline is drawn dashed at this zoom: dashed, and the gaps
  // not both under one pixel. Dashed without a pattern raises
  // Error_Crash::NilObjectException.
  bool dashedAt(double zoom) const {
    if (!IsPointille) return false;
    if (!SPointille) throw Error_Crash::NilObjectException();
    return !SPointille->TropPetit(zoom);
  }
};
