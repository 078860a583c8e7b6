#include "output/sheet/bar_schedule.hpp"

#include "design/arithmetic.hpp"
#include "design/module1.hpp"
#include "design/starter_bars.hpp"
#include "output/schedule/subdessin.hpp"
#include "platform/numbers.hpp"

namespace {

std::string whole(double x) { return rtoa(x, 0); }

// The standard hook for a bar of `diameter` mm, in cm: 15 cm for 10 mm,
// 1.5 cm more per millimetre.
double hookCm(double diameter) { return 15 + 1.5 * (diameter - 10); }

// The sketches.
void twoHooks(double side, double diameter) { Nomenclature_DessinAcier((side - 0.08) * 100, hookCm(diameter), true); }
void straight(double length) { Nomenclature_DessinAcier(length * 100, 0, false); }
void oneHook(double length) { Nomenclature_DessinAcier(length * 100, 10, false); }
void uBar(double width, double leg) { Nomenclature_DessinU(width, leg, true, false, true); }
void invertedU(double width, double leg) { Nomenclature_DessinU(width, leg, true, false, false); }
void hoopSketch() { Nomenclature_Cote1("Cerces", "", 160, 15, 210, 15); }
void continuousSketch() { Nomenclature_Cote1("Filants", "", 160, 15, 210, 15); }

// Steel at 0.00785 kg per mm² of section and metre of length; 6 mm bars at
// the mass per metre the starter cage's frames and pins are weighed at, so
// that a diameter has one mass per metre whatever its row.
double unitMassOf(double diameter) {
  if (diameter == 6) return kFrameMassPerMetre;
  return arithmetic::kPi * (diameter * diameter) / 4 * 0.00785;
}

// A length of metres as the schedule writes it, to the centimetre: the mass
// counts what the sheet shows.
double asWritten(double metres) { return platform::toDouble(rtoa(metres, 2)); }

// A bar line of `bars` bars of `diameter` mm cut at `metres`.
ScheduleRow barRow(double bars, double diameter, double metres, std::function<void()> sketch) {
  return {whole(bars), whole(diameter),   rtoa(metres, 2),     std::move(sketch),
          bars,        asWritten(metres), unitMassOf(diameter)};
}

// A group's bar line: count, diameter and cut length as they stand.
ScheduleRow groupRow(const std::array<double, 5>& g, std::function<void()> sketch) {
  return barRow(g[1], g[2], g[3], std::move(sketch));
}

// A row whose sketch is a U, an inverted U, an L or a frame, which begins
// at its left leg or side.
ScheduleRow shaped(ScheduleRow row) {
  row.sketchLeft = kShapeSketchLeft;
  return row;
}

// Footings: the groups that have bars, 1 to 4. Groups 1 and 3 run along A,
// 2 and 4 along B; a cut length beyond the side means hooked bars (groups 1
// and 2 only). Along a strip footing, whose schedule counts one metre of
// wall, the bars of groups 2 and 4 run on through the wall's length: they
// are named so, as its condensed row names them.
void footingRows(const CalculatedFoundation& f, std::vector<ScheduleRow>& rows) {
  for (std::size_t g = 1; g <= 4; ++g) {
    const auto& bars = f.AI[g];
    if (bars[1] == 0) continue;
    const double side = (g == 1 || g == 3) ? f.Asem : f.Bsem;
    const double diameter = bars[2], length = bars[3];
    if (f.kind == FoundationKind::Strip && (g == 2 || g == 4))
      rows.push_back(groupRow(bars, continuousSketch));
    else if (g <= 2 && length > side)
      rows.push_back(groupRow(bars, [side, diameter] { twoHooks(side, diameter); }));
    else
      rows.push_back(groupRow(bars, [length] { straight(length); }));
  }
}

// A cap on one pile: the frames of both directions, then the horizontal
// hoops when there are some.
void onePileRows(const CalculatedFoundation& f, std::vector<ScheduleRow>& rows) {
  const double A = f.Asem, B = f.Bsem, H = f.Hsem;
  const double D1 = f.AI[1][2], D2 = f.AI[2][2];  // mm
  const double d1 = D1 / 1000;
  rows.push_back(shaped(groupRow(f.AI[1], [=] { Nomenclature_Cadre(A - 0.08, H - 0.08); })));
  rows.push_back(shaped(groupRow(f.AI[2], [=] { Nomenclature_Cadre(A - 0.08 - 2 * d1, H - 0.08 - 2 * d1); })));
  if (f.AI[3][1] > 0)
    rows.push_back(
        shaped(groupRow(f.AI[3], [=] { Nomenclature_Cadre(A - 0.08 - 2 * d1, B - 0.08 - 2 * (D2 + D1) / 1000); })));
}

// A cap on two piles: the bottom bars (in layers), the top bars, the frames,
// the pins when the frames need some (frames of two legs have none), then
// the horizontal hoops when there are some.
void twoPilesRows(const CalculatedFoundation& f, std::vector<ScheduleRow>& rows) {
  const double A = f.Asem, B = f.Bsem, H = f.Hsem;
  const auto& g1 = f.AI[1];
  const double d1 = g1[2], d2 = f.AI[2][2];
  ScheduleRow bottom = groupRow(g1, [=] { twoHooks(A, d1); });
  if (f.Nb_Lit > 1) {
    bottom.count = whole(static_cast<double>(f.Nb_Lit)) + "x" + whole(g1[1]);
    bottom.bars = static_cast<double>(f.Nb_Lit) * g1[1];
  }
  rows.push_back(std::move(bottom));
  rows.push_back(groupRow(f.AI[2], [=] { twoHooks(A, d2); }));
  rows.push_back(shaped(groupRow(f.AI[3], [=] { Nomenclature_Cadre(B - 0.08, H - 0.08); })));
  if (f.AI[4][1] > 0)
    rows.push_back(groupRow(f.AI[4], [=] { Nomenclature_Epingle(platform::roundToInt((H - 0.08) * 100)); }));
  if (f.AI[0][1] > 0) rows.push_back(shaped(groupRow(f.AI[0], [=] { Nomenclature_Cadre(A - 0.08, B - 0.1); })));
}

// A cap on three piles: the main hoops, the two U grids of variable
// lengths, then the skin hoops when there are some.
void threePilesRows(const CalculatedFoundation& f, std::vector<ScheduleRow>& rows) {
  const double H = f.Hsem, d2 = f.AI[2][2];
  rows.push_back(groupRow(f.AI[1], hoopSketch));
  ScheduleRow bottom = shaped(groupRow(f.AI[2], [=] { uBar(0, 0.045 * d2); }));
  bottom.length = "variables";
  rows.push_back(std::move(bottom));
  ScheduleRow top = shaped(groupRow(f.AI[3], [=] { invertedU(0, H - 0.1); }));
  top.length = "variables";
  rows.push_back(std::move(top));
  if (f.AI[4][1] > 0) rows.push_back(groupRow(f.AI[4], hoopSketch));
}

// A cap on four piles: the main frames, the two U grids, then the skin
// frames when there are some.
void fourPilesRows(const CalculatedFoundation& f, std::vector<ScheduleRow>& rows) {
  const double A = f.Asem, B = f.Bsem, H = f.Hsem;
  const double l2 = f.AI[2][3], d2 = f.AI[2][2], l3 = f.AI[3][3];
  rows.push_back(shaped(groupRow(f.AI[1], [=] { Nomenclature_Cadre(A - 0.1, B - 0.1); })));
  rows.push_back(shaped(groupRow(f.AI[2], [=] { uBar(l2 - 0.09 * d2, 0.045 * d2); })));
  rows.push_back(shaped(groupRow(f.AI[3], [=] { invertedU(l3 - 2 * (H - 0.1), H - 0.1); })));
  if (f.AI[4][1] > 0) rows.push_back(shaped(groupRow(f.AI[4], [=] { Nomenclature_Cadre(A - 0.08, B - 0.08); })));
}

// The starter bars, as their one rule shapes them.
ScheduleRow starterRow(const StarterBars& s, bool hooked) {
  const double leg = s.leg, foot = s.foot;
  switch (s.shape) {
    case StarterShape::Footed:
      // A vertical leg and a foot anchored over Cla diameters.
      return shaped(
          barRow(s.count, s.diameter, s.cutLength, [=] { Nomenclature_DessinU(foot, leg, false, hooked, true); }));
    case StarterShape::UBar:
      // Paired into U-bars across the column side a.
      return shaped(
          barRow(s.count, s.diameter, s.cutLength, [=] { Nomenclature_DessinU(foot, leg, true, hooked, true); }));
    case StarterShape::Anchored:
    case StarterShape::Straight:
      break;
  }
  return barRow(s.count, s.diameter, s.cutLength, [=] { hooked ? oneHook(leg) : straight(leg); });
}

// A frame or pin line of the starter cage: 6 mm bars.
ScheduleRow cageRow(double count, double metres, std::function<void()> sketch) {
  return barRow(count, 6, metres, std::move(sketch));
}

// The bar an odd count of U-paired starters leaves over: straight, in a row
// of its own.
ScheduleRow unpairedRow(const StarterBars& s, bool hooked) {
  const double leg = s.leg;
  return barRow(s.unpaired, s.diameter, s.unpairedCutLength, [=] { hooked ? oneHook(leg) : straight(leg); });
}

// The starter bars (and the one an odd count of U-bars leaves over), then the
// frames and pins of their cage; nothing when the column has no starter bars.
void starterRows(const CalculatedFoundation& f, const DrawnQuantities& q, std::vector<ScheduleRow>& rows) {
  const std::optional<StarterBars> starters = starterBars(f);
  if (!starters) return;
  rows.push_back(starterRow(*starters, f.hooked));
  if (starters->unpaired > 0) rows.push_back(unpairedRow(*starters, f.hooked));
  const double frames = static_cast<double>(q.Nb_cadres);
  const double pins = static_cast<double>(q.Nb_epingles);
  const double a = f.Ap, b = f.Bp;
  if (!(frames > 0)) return;
  rows.push_back(shaped(cageRow(frames, 2 * (a + b) - 0.05, [=] { Nomenclature_Cadre(a - 0.05, b - 0.05); })));
  if (!(pins > 0)) return;
  rows.push_back(cageRow(pins, a - 0.05 + 0.18, [=] { Nomenclature_Epingle(platform::roundToInt((a - 0.05) * 100)); }));
}

}  // namespace

std::vector<ScheduleRow> scheduleRows(const CalculatedFoundation& f, const DrawnQuantities& q) {
  std::vector<ScheduleRow> rows;
  switch (f.kind) {
    case FoundationKind::Isolated:
    case FoundationKind::Strip:
      footingRows(f, rows);
      break;
    case FoundationKind::OnePile:
      onePileRows(f, rows);
      break;
    case FoundationKind::TwoPiles:
      twoPilesRows(f, rows);
      break;
    case FoundationKind::ThreePiles:
      threePilesRows(f, rows);
      break;
    case FoundationKind::FourPiles:
      fourPilesRows(f, rows);
      break;
    default:
      break;
  }
  starterRows(f, q, rows);
  return rows;
}

double scheduleMass(const std::vector<ScheduleRow>& rows) {
  double m = 0;
  for (const ScheduleRow& row : rows) m = m + row.bars * row.unitMass * row.metres;
  return m;
}

void drawBarSchedule(const CalculatedFoundation& f, const DrawnQuantities& q) {
  SubDessin().nbb = 1;
  for (const ScheduleRow& row : scheduleRows(f, q)) {
    Nomenclature(row.count, row.diameter, row.length, row.sketchLeft);
    row.sketch();
    Nomenclature_DesRect(f.kind);
  }
}
