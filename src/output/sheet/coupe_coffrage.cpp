// The formwork section of the one-footing sheet: the outline of the
// foundation cut across one plan side, the column stub, the blinding layer or
// the piles (with the plan view of a pile cap), the slab meeting the top of
// the foundation, the level text and the dimensions.
//
// Points of the page, y growing downwards; the section is centred on x = 290.
#include <cmath>
#include <numbers>
#include <string>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/error_crash.hpp"
#include "output/schedule/subdessin.hpp"
#include "platform/numbers.hpp"
#include "ui/tervane.hpp"

namespace {

constexpr double kAxis = 290;
constexpr double kOutline = 0.75;
constexpr double kThin = 0.35;
constexpr std::int64_t kBlack = 7;
constexpr std::int64_t kGrey = 253;

WDessin& document() {
  WDessin* d = Module1().FDessin.get();
  if (d == nullptr) throw Error_Crash::NilObjectException();
  return *d;
}

void line(WDessin& d, double x1, double y1, double x2, double y2, double thickness) {
  d.Add_Line(x1, y1, x2, y2, thickness, kBlack, false, false);
}

void text(WDessin& d, const std::string& s, double x, double y, std::int64_t size, std::int64_t justification) {
  d.Add_String(s, x, y, size, justification, false, false, false, kBlack, 0, "Helvetica", false, 0);
}

void dashLast(WDessin& d) { d.Pointille_Object(5, 5, 0, 0); }

// A rectangle or ellipse centred on (cx, cy) with half-sizes given in metres.
void centredRect(WDessin& d, double cx, double cy, double hu, double hv, double kx, double ky, bool filled) {
  d.Add_Rect(cx - hu * kx, cy - hv * ky, cx + hu * kx, cy + hv * ky, kOutline, kBlack, filled ? kGrey : 0, filled);
}
void dashedPile(WDessin& d, double cx, double cy, double diameter, double kx, double ky) {
  d.Add_Oval(cx - diameter / 2 * kx, cy - diameter / 2 * ky, cx + diameter / 2 * kx, cy + diameter / 2 * ky, kOutline,
             kBlack, 0, false);
  dashLast(d);
}

// One pile seen in the section, open at the bottom: its two sides are not
// drawn to the same length so that the cut reads as a broken-off pile.
void pileSides(WDessin& d, double xl, double xr, double y1) {
  line(d, xl, y1, xl, y1 + 80, kOutline);
  line(d, xr, y1, xr, y1 + 70, kOutline);
}

double rounded(double x) { return static_cast<double>(platform::roundToInt(x)); }

}  // namespace

void Tervane::Coupe_Coffrage() {
  const double FF = platform::toDouble(EditField22.text());
  const double AS = platform::toDouble(EditField21.text());
  const FoundationKind kind = foundationKind();
  const Module1State& m = Module1();
  WDessin& d = document();
  SubDessinState& s = SubDessin();

  const double A = Asem, B = Bsem, H = Hsem, a = Ap, b = Bp;
  const double h = m.At[4];
  const double D = m.D_pieu, sp = m.e_pieux;
  const double C3 = C3_3_pieux, C2 = C2_3_pieux;
  const double td = Epaisseur_dalle;
  const double kx = ecx, ky = ecy;
  const double yo = s.yo;
  auto two = [](double v) { return rtoa(v, 2); };
  const std::string diameter = rtoa(1000 * D, 0);

  double W = A, w = a;
  std::string foundationText, columnText;
  switch (kind) {
    case FoundationKind::Strip:
      foundationText = two(A);
      columnText = two(a);
      break;
    case FoundationKind::OnePile:
    case FoundationKind::TwoPiles:
      W = B;
      w = b;
      foundationText = two(B) + " x " + two(A);
      columnText = two(b) + " x " + two(a);
      break;
    case FoundationKind::ThreePiles:
      W = C3;
      w = b;
      foundationText = two(C3) + " x " + two(C2);
      columnText = two(b) + " x " + two(a);
      break;
    case FoundationKind::FourPiles:
      w = b;
      foundationText = two(A) + " x " + two(B);
      columnText = two(b) + " x " + two(a);
      break;
    default:
      foundationText = two(A) + " x " + two(B);
      columnText = two(a) + " x " + two(b);
      break;
  }

  const double x1 = kAxis - W / 2 * kx;
  const double y1 = isSoilFooting(kind) ? 350 + h * ky : yo + 90 + (h + H) * ky;
  s.x1 = x1;
  s.y1 = y1;

  if (isSoilFooting(kind)) {
    // The blinding: it overhangs a formed footing by 5 cm each side.
    const bool formed = SemelleCoffree().checked();
    const double xb1 = formed ? x1 - 0.05 * kx : x1;
    const double xb2 = formed ? x1 + (0.05 + A) * kx : x1 + 1 + A * kx;
    double t = AS - FF - H;
    if (0.05 > t) t = 0.05;
    d.Add_Rect(xb1, y1, xb2, y1 + t * ky, kOutline, kBlack, 0, false);
    const double yl = y1 + t * ky - 0.02 * ky;
    text(d, "Béton de propreté", xb2 + 10, yl + 27, 12, 0);
    line(d, xb2 - 30, yl, xb2, yl + 30, kThin);
    line(d, xb2, yl + 30, xb2 + 110, yl + 30, kThin);
  } else if (kind == FoundationKind::OnePile || kind == FoundationKind::TwoPiles) {
    const double xr = x1 + (B + D) / 2 * kx;
    pileSides(d, x1 + (B - D) / 2 * kx, xr, y1);
    text(d, (kind == FoundationKind::OnePile ? "Pieu Ø " : "Pieux Ø ") + diameter, xr + 10, y1 + 50, 12, 0);
    const double yc = y1 + 200;
    if (kind == FoundationKind::OnePile) {
      centredRect(d, kAxis, yc, B / 2, A / 2, kx, ky, false);
      centredRect(d, kAxis, yc, b / 2, a / 2, kx, ky, true);
      dashedPile(d, kAxis, yc, D, kx, ky);
    } else {
      centredRect(d, kAxis, yc, A / 2, B / 2, kx, ky, false);
      centredRect(d, kAxis, yc, a / 2, b / 2, kx, ky, true);
      dashedPile(d, kAxis - sp / 2 * kx, yc, D, kx, ky);
      dashedPile(d, kAxis + sp / 2 * kx, yc, D, kx, ky);
    }
  } else {
    // Two piles cut by the section, 15 cm in from each edge of the cap.
    pileSides(d, x1 + 0.15 * kx, x1 + (0.15 + D) * kx, y1);
    pileSides(d, x1 + (W - 0.15 - D) * kx, x1 + (W - 0.15) * kx, y1);
    text(d, "Pieux Ø " + diameter, x1 + (W - 0.15) * kx + 10, y1 + 50, 12, 0);
    const double yc = y1 + 240;
    if (kind == FoundationKind::ThreePiles) {
      const double angle = std::numbers::pi / 6;
      const double r = sp / (2 * std::cos(angle));
      const double dd = sp * std::sqrt(3.0) / 2 - r;
      centredRect(d, kAxis, yc, b / 2, a / 2, kx, ky, true);
      dashedPile(d, kAxis - sp / 2 * kx, yc - dd * ky, D, kx, ky);
      dashedPile(d, kAxis + sp / 2 * kx, yc - dd * ky, D, kx, ky);
      dashedPile(d, kAxis, yc + r * ky, D, kx, ky);
      // The cap outline: the long side under the lower pile, the two sloped
      // sides and the short side over the two upper piles.
      const double p0x = kAxis - B / 2 * kx, p0y = yc + (D / 2 + r + 0.15) * ky;
      const double p1x = p0x + B * kx, p1y = p0y;
      const double p2x = p1x + A * std::sin(angle) * kx, p2y = p1y - A * std::cos(angle) * ky;
      const double p3x = p2x - (C3 - A) / 2 * kx, p3y = yc - (dd + D / 2 + 0.15) * ky;
      const double p4x = p3x - A * kx, p4y = p3y;
      const double p5x = p4x - (C3 - A) / 2 * kx, p5y = p2y;
      const double p6x = p5x + A * std::sin(angle) * kx, p6y = p5y + A * std::cos(angle) * ky;
      d.Add_Polygon(p0x, p0y, kOutline, kBlack, 0, false);
      d.Add_PointToPolygon(p1x, p1y);
      d.Add_PointToPolygon(p2x, p2y);
      d.Add_PointToPolygon(p3x, p3y);
      d.Add_PointToPolygon(p4x, p4y);
      d.Add_PointToPolygon(p5x, p5y);
      d.Add_PointToPolygon(p6x, p6y);
    } else {
      centredRect(d, kAxis, yc, b / 2, a / 2, kx, ky, true);
      centredRect(d, kAxis, yc, B / 2, A / 2, kx, ky, false);
      for (const double u : {-sp / 2, sp / 2})
        for (const double v : {-sp / 2, sp / 2}) dashedPile(d, kAxis + u * kx, yc + v * ky, D, kx, ky);
    }
  }

  // The outline and the column stub.
  const double x2 = x1 + W * kx;
  const double yE = y1 - e * ky;
  const double yT = y1 - H * ky;
  const double c = (W - w) / 2;
  const double xR = x2 - c * kx, xL = x1 + c * kx;
  const bool slab = td != 0;
  const double yS = yE + td * ky;  // the slab's underside
  line(d, x1, y1, x2, y1, kOutline);
  line(d, x2, y1, x2, slab ? yS : yE, kOutline);
  if (slab) {
    line(d, x2 + 20, yE, xR, yT, kOutline);
    line(d, x2 + 20, yS, x2, yS, kOutline);
    line(d, x1, yS, x2, yS, kOutline);
    dashLast(d);
  } else {
    line(d, x2, yE, xR, yT, kOutline);
  }
  if (!EditField21.text().empty()) text(d, EditField21.text(), x2, yE - 3, 10, 0);
  const double yC = h > 0 ? yT - h * ky : yT - 30;
  line(d, xR, yT, xR, yC, kOutline);
  line(d, x1, y1, x1, slab ? yS : yE, kOutline);
  if (slab) {
    line(d, x1 - 20, yE, xL, yT, kOutline);
    line(d, x1 - 20, yS, x1, yS, kOutline);
  } else {
    line(d, x1, yE, xL, yT, kOutline);
  }
  line(d, xL, yT, xL, yC, kOutline);
  if (h > 0) line(d, xL, yC, xL + rounded(w * kx), yC, kOutline);

  // Width of the column, then of the foundation.
  const double xc = xL - 5 + w * kx + 80;
  line(d, xL - 5, yC + 10, xc, yC + 10, kThin);
  text(d, columnText, xc, yC + 7, 10, 2);
  const double yD = h > 0 ? yC - 50 : yC - 30;
  line(d, x1 - 5, yD, x2 + 5, yD, kThin);
  line(d, x1, yD - 5, x1, yD + 5, kThin);
  line(d, x2, yD - 5, x2, yD + 5, kThin);
  text(d, foundationText, x1 + W / 2 * kx, yD - 5, 10, 1);
  s.x2 = x1 + W / 2 * kx;
  s.y2 = yC + 10;
  s.xp2 = x2;

  // Heights on the right: a pyramidal footing's edge thickness goes on the
  // inner line, its full height and the column height on an outer one.
  s.xp1 = SemellePyra().checked() ? x2 + 100 : x2 + 50;
  Cote(H, 0);
  if (h > 0) Cote(h, -H);
  if (SemellePyra().checked()) {
    s.xp1 = x2 + 50;
    Cote(e, 0);
  }
}

void Tervane::Cote(double L, double z) {
  const FoundationKind kind = foundationKind();
  WDessin& d = document();
  SubDessinState& s = SubDessin();
  const double h = Module1().At[4];
  const double ky = ecy;
  const double xd = s.xp1;
  const double yb = isSoilFooting(kind) ? 355 + rounded(h * ky + z * ky) : s.yo + 95 + (h + Hsem + z) * ky;
  const double yt = rounded(yb - 10 - L * ky);
  line(d, xd, yb, xd, yt, kThin);
  const double xt = rounded(xd - 5);
  const double ybt = rounded(yb - 5);
  line(d, xt, ybt, xt + 10, ybt, kThin);
  line(d, xt, yt + 5, xt + 10, yt + 5, kThin);
  const double yText = ybt - 5 - rounded(L / 2 * ky);
  text(d, rtoa(L, 2), xd - 2, yText, 10, 2);
  s.x1 = xd - 2;
  s.yp1 = yText;
  s.yp2 = yt + 5;
}
