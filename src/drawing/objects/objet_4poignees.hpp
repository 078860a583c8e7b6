#pragma once
// The common base of the objects defined by two opposite corners of an
// axis-parallel box and edited through its four corner handles: rectangle,
// oval and placed picture. LPoints(0) and LPoints(1) are the corners; after
// Min_Max, LPoints(0) is the top-left corner (Min_x, Min_y) and LPoints(1)
// the bottom-right one (Max_x, Max_y), and the box is the bounding box (no
// allowance for the line width). Drawing units, y growing downwards.
//
// The handles, in the order every handle test and corner snap tries them,
// each named by the corner point that gives its x and the one that gives its
// y (x_modif, y_modif): top-left (0, 0), bottom-right (1, 1), bottom-left
// (0, 1), top-right (1, 0).
//
// The box operations are also offered as functions over any object, for the
// rounded rectangle, which keeps the same corners without this base.
#include <array>
#include <cstdint>

#include "drawing/model/objet_dessin.hpp"

namespace box {

struct Handle {
  std::int64_t x_modif;
  std::int64_t y_modif;
};
inline constexpr std::array<Handle, 4> kHandles{{{0, 0}, {1, 1}, {0, 1}, {1, 0}}};

// Puts the corners in order and sets the box. On an axis whose corners come
// in reverse order (strictly) the two coordinates are exchanged and that
// axis's handle index toggles between 0 and 1 (any other value stays), so a
// grabbed handle keeps naming the same geometric corner.
void minMax(Objet_Dessin& o);
// The corners only; the caller then calls Min_Max.
void move(Objet_Dessin& o, double dx, double dy);
void scale(Objet_Dessin& o, double sx, double sy);  // about the origin
void mirrorH(Objet_Dessin& o, double x0);           // about the line x = x0
void mirrorV(Objet_Dessin& o, double y0);           // about the line y = y0
// The diagonal of the box times factor (not the perimeter).
double diagonal(const Objet_Dessin& o, double factor);
// The corner of handle k (kHandles order).
Point corner(const Objet_Dessin& o, std::size_t k);
// The first handle whose square of half side tol (edges included) holds
// (x, y), as an index into kHandles; -1 when none does.
int handleAt(const Objet_Dessin& o, double x, double y, double tol);
// Snap of Geometrie().M_x, M_y to the first corner whose squared distance
// is at most tol, the grabbed corner (Modif with its x_modif, y_modif)
// passed over; on a hit the corner replaces the probe.
bool cornerNear(const Objet_Dessin& o, double tol);
// Snap of Geometrie().M_x, M_y to the centre of the corners when its
// squared distance is at most tol.
bool centreNear(const Objet_Dessin& o, double tol);

}  // namespace box

class Objet_4Poignees : public Objet_Dessin {
 protected:
  Objet_4Poignees() = default;

  void DoMin_Max() override;
  // Moves the corners; draws the object at its new place when redraw is set
  // (nothing is erased at the old one).
  void DoDeplace(double dx, double dy, platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom,
                 bool redraw) override;
  // Scales the corners about the origin and always draws the object again
  // (the flag is not read).
  void DoScale(platform::Graphics& g, std::int64_t xoff, std::int64_t yoff, double zoom, double sx, double sy,
               bool redraw) override;
  void DoMirrorH(double x0) override;
  void DoMirrorV(double y0) override;
  double DoLongueur_Objet(double factor) const override;
  // Clears the handle state, then grabs the first handle within tol.
  bool DoClic_On_Poignees(double x, double y, double tol) override;
  bool DoClic_OnText(double x, double y) override;
  bool DoCentre_Near(double tol) override;
};
