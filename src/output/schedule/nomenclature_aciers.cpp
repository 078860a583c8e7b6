// The bar schedule of the foundation in the main window: one cell per bar
// mark, the reinforcement groups first, then the starter bars, the frames
// and the pins of the starter cage. Marks are numbered in drawing order from
// 1; the bar marks of the reinforcement section follow the same order and
// conditions.
//
// Units: lengths in metres, bar diameters in millimetres; sketch dimensions
// are shown in centimetres. A side less 0.08 m is the bar between two covers
// of 4 cm.
#include "design/module1.hpp"
#include "output/schedule/subdessin.hpp"
#include "platform/numbers.hpp"
#include "ui/tervane.hpp"

namespace {

struct Group {
  double count = 0;
  double diameter = 0;  // mm
  double length = 0;    // m
};

Group group(int g) {
  const auto& row = Module1().AI[static_cast<std::size_t>(g)];
  return Group{row[1], row[2], row[3]};
}

std::string whole(double x) { return rtoa(x, 0); }

// The bar line of a group: count, diameter and cut length as they stand.
void standardLine(const Group& bars) { Nomenclature(whole(bars.count), whole(bars.diameter), rtoa(bars.length, 2)); }

// The standard hook for a bar of `diameter` mm, in cm: 15 cm for 10 mm,
// 1.5 cm more per millimetre.
double hookCm(double diameter) { return 15 + 1.5 * (diameter - 10); }

// A bar across `side` between covers, hooked at both ends.
void twoHooks(double side, double diameter) { Nomenclature_DessinAcier((side - 0.08) * 100, hookCm(diameter), true); }
void straight(double length) { Nomenclature_DessinAcier(length * 100, 0, false); }
void oneHook(double length) { Nomenclature_DessinAcier(length * 100, 10, false); }
void uBar(double width, double leg) { Nomenclature_DessinU(width, leg, true, false, true); }
void invertedU(double width, double leg) { Nomenclature_DessinU(width, leg, true, false, false); }
void cerces() { Nomenclature_Cote1("Cerces", "", 160, 15, 210, 15); }

class Schedule {
 public:
  explicit Schedule(const Tervane& w) : w_(w), kind_(w.foundationKind()) {}

  void footingCells() const {
    for (int g = 1; g <= 4; ++g) {
      const Group bars = group(g);
      if (bars.count == 0) continue;
      standardLine(bars);
      // Groups 1 and 3 run along A, 2 and 4 along B; a cut length beyond the
      // side means hooked bars.
      const double side = (g == 1 || g == 3) ? w_.Asem : w_.Bsem;
      if (g <= 2 && bars.length > side)
        twoHooks(side, bars.diameter);
      else
        straight(bars.length);
      close();
    }
  }

  void pileCapCells() const {
    const double A = w_.Asem, B = w_.Bsem, H = w_.Hsem;
    const Group g0 = group(0), g1 = group(1), g2 = group(2), g3 = group(3), g4 = group(4);
    switch (kind_) {
      case FoundationKind::OnePile: {
        const double d1 = g1.diameter / 1000;
        cell(g1, [&] { Nomenclature_Cadre(A - 0.08, H - 0.08); });
        cell(g2, [&] { Nomenclature_Cadre(A - 0.08 - 2 * d1, H - 0.08 - 2 * d1); });
        if (g3.count > 0)
          cell(g3, [&] { Nomenclature_Cadre(A - 0.08 - 2 * d1, B - 0.08 - 2 * (g2.diameter + g1.diameter) / 1000); });
        break;
      }
      case FoundationKind::TwoPiles: {
        if (w_.Nb_Lit > 1)
          Nomenclature(whole(static_cast<double>(w_.Nb_Lit)) + "x" + whole(g1.count), whole(g1.diameter),
                       rtoa(g1.length, 2));
        else
          standardLine(g1);
        twoHooks(A, g1.diameter);
        close();
        cell(g2, [&] { twoHooks(A, g2.diameter); });
        cell(g3, [&] { Nomenclature_Cadre(B - 0.08, H - 0.08); });
        cell(g4, [&] { Nomenclature_Epingle(platform::roundToInt((H - 0.08) * 100)); });
        if (g0.count > 0) cell(g0, [&] { Nomenclature_Cadre(A - 0.08, B - 0.1); });
        break;
      }
      case FoundationKind::ThreePiles:
        cell(g1, cerces);
        Nomenclature(whole(g2.count), whole(g2.diameter), "variables");
        uBar(0, 0.045 * g2.diameter);
        close();
        Nomenclature(whole(g3.count), whole(g3.diameter), "variables");
        invertedU(0, H - 0.1);
        close();
        if (g4.count > 0) cell(g4, cerces);
        break;
      case FoundationKind::FourPiles:
        cell(g1, [&] { Nomenclature_Cadre(A - 0.1, B - 0.1); });
        cell(g2, [&] { uBar(g2.length - 0.09 * g2.diameter, 0.045 * g2.diameter); });
        cell(g3, [&] { invertedU(g3.length - 2 * (H - 0.1), H - 0.1); });
        if (g4.count > 0) cell(g4, [&] { Nomenclature_Cadre(A - 0.08, B - 0.08); });
        break;
      default:
        break;
    }
  }

  // The starter bars, then the frames and pins of their cage; nothing when
  // the column has no starter bars.
  void starterCells() const {
    const auto& at = Module1().At;
    const double n = at[1], d = at[2], l = at[3], h = at[4];
    if (!(n > 0)) return;
    const bool hooked = Module1().Fl_Cros;
    const double H = w_.Hsem, a = w_.Ap;
    // From the column top down to 5 cm above the foundation underside.
    const double v = h + l + H - 0.05;
    const std::string diameter = whole(d);
    if (w_.M_elu > 0 || w_.H_elu > 0) {
      // A vertical leg and a foot anchored over Cla diameters.
      const double foot = static_cast<double>(w_.Cla) * d / 1000;
      Nomenclature(whole(n), diameter, rtoa(v + foot + (hooked ? 0.1 : 0), 2));
      Nomenclature_DessinU(foot, v, false, hooked, true);
    } else if (isPileCap(kind_) && H > 0.055 * d) {
      // Straight bars anchored over 55 diameters in a deep cap.
      const double length = h + l + 0.055 * d;
      Nomenclature(whole(n), diameter, rtoa(length + (hooked ? 0.1 : 0), 2));
      hooked ? oneHook(length) : straight(length);
    } else if (0.045 * d > H) {
      // Too shallow to anchor: the starters are paired into U-bars across
      // the column side a.
      const double pairs = static_cast<double>(platform::floorToInt(n / 2));
      Nomenclature(whole(pairs), diameter, rtoa(2 * v + a - 0.05 + (hooked ? 0.2 : 0), 2));
      Nomenclature_DessinU(a - 0.05, v, true, hooked, true);
    } else {
      Nomenclature(whole(n), diameter, rtoa(v + (hooked ? 0.1 : 0), 2));
      hooked ? oneHook(v) : straight(v);
    }
    close();

    const double frames = static_cast<double>(w_.Nb_cadres);
    const double pins = static_cast<double>(w_.Nb_epingles);
    const double b = w_.Bp;
    if (!(frames > 0)) return;
    Nomenclature(whole(frames), "6", rtoa(2 * (a + b) - 0.05, 2));
    Nomenclature_Cadre(a - 0.05, b - 0.05);
    close();
    if (!(pins > 0)) return;
    Nomenclature(whole(pins), "6", rtoa(a - 0.05 + 0.18, 2));
    Nomenclature_Epingle(platform::roundToInt((a - 0.05) * 100));
    close();
  }

 private:
  void close() const { Nomenclature_DesRect(kind_); }

  template <class Sketch>
  void cell(const Group& bars, Sketch sketch) const {
    standardLine(bars);
    sketch();
    close();
  }

  const Tervane& w_;
  FoundationKind kind_;
};

}  // namespace

void Tervane::Nomenclature_Aciers() {
  SubDessin().nbb = 1;
  const Schedule schedule(*this);
  if (isSoilFooting(foundationKind()))
    schedule.footingCells();
  else
    schedule.pileCapCells();
  schedule.starterCells();
}
