#include "output/condensed/condensed_rows.hpp"

#include <memory>
#include <optional>

#include "design/module1.hpp"
#include "design/starter_bars.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/error_crash.hpp"
#include "output/schedule/bar_spacing.hpp"
#include "output/schedule/output_drawing.hpp"
#include "output/schedule/subdessin.hpp"
#include "platform/numbers.hpp"

namespace {

constexpr std::int64_t kBlack = 7;
constexpr std::int64_t kWhite = 0;
constexpr std::int64_t kFieldSize = 14;
constexpr std::int64_t kBarSize = 12;
constexpr std::int64_t kDimensionSize = 10;
constexpr double kBarColumnStart = 429;  // first bar block, 9 right of its column line
constexpr double kBarColumnStep = 103;   // width of a bar column
constexpr double kFirstBaseline = 272;
constexpr double kRowStep = 54;
constexpr std::int64_t kRingSize = 5;

// Sizes that are whole centimetres in decimal notation can land just below
// the whole number once multiplied (2.30 × 100 = 229.99...); this is far
// below anything typed or computed to a meaningful digit.
constexpr double kFloorTolerance = 1e-9;

void text(const std::string& s, double x, double y, std::int64_t size, std::int64_t justification) {
  output::currentDocument().Add_String(s, x, y, size, justification, false, false, false, kBlack, kWhite, "Helvetica",
                                       false, 0);
}

void line(double x1, double y1, double x2, double y2) {
  output::currentDocument().Add_Line(x1, y1, x2, y2, 1, kBlack, false, false);
}

// The reference column runs from x 30 to 84; its text starts at 45 and keeps
// clear of the grid line by this much.
constexpr double kReferenceX = 45;
constexpr double kReferenceCellLeft = 30;
constexpr double kReferenceCellRight = 84;
using output::kGridClearance;
// Below this size a text that starts at 45 would rather start further left.
constexpr std::int64_t kSmallestShiftedSize = 7;

// The reference in its cell: at size 14 from x 45 when it fits there (as a
// short reference always does); a longer one (such as "S5-bis") takes the
// largest smaller size that fits, and one that needs less than 7 starts
// just inside the cell's left line instead, down to size 1, rather than
// crossing the grid line into the next column.
void reference(const std::string& s, double y) {
  const auto largestFitting = [&](double x, std::int64_t smallest) {
    return output::largestSizeWithin(s, kReferenceCellRight - kGridClearance - x, kFieldSize, smallest);
  };
  if (const std::int64_t size = largestFitting(kReferenceX, kSmallestShiftedSize); size > 0) {
    text(s, kReferenceX, y, size, 0);
    return;
  }
  const double x = kReferenceCellLeft + kGridClearance;
  const std::int64_t size = largestFitting(x, 1);
  text(s, x, y, size > 0 ? size : 1, 0);
}

// A text of a row inside its column, from `left` to `right`: at `size`
// when it fits there, as every text of a row does in Helvetica; in a wider
// face (or for a long typed text) at the largest smaller size that does.
void inColumn(const std::string& s, double x, double y, std::int64_t size, std::int64_t justification, double left,
              double right) {
  text(s, x, y, output::sizeInColumn(s, x, justification, left, right, size), justification);
}

// The columns of the table, by their grid lines: the fields of a strip row
// and of an isolated row, the levels and the three bar columns.
constexpr double kStripColumns[] = {84, 140, 196, 252, 308};
constexpr double kIsolatedColumns[] = {84, 140, 247, 308};
constexpr double kLevelColumns[] = {308, 364, 420};

// A field of a row, centred on x in the column between `lines[k]` and
// `lines[k + 1]`.
template <std::size_t N>
void field(const std::string& s, double x, double y, const double (&lines)[N], std::size_t k) {
  inColumn(s, x, y, kFieldSize, 1, lines[k], lines[k + 1]);
}

// The left line of the bar column whose block starts at x1.
double barColumnLeft(double x1) { return x1 - (kBarColumnStart - kLevelColumns[2]); }

// A text of the bar block that starts at x1, inside its bar column.
void barColumnText(const std::string& s, double x1, double y) {
  const double left = barColumnLeft(x1);
  inColumn(s, x1, y, kBarSize, 0, left, left + kBarColumnStep);
}

// The right leg of the starters' U, from the block's start; how far short
// of it the length of the U's bottom ends at the least.
constexpr double kStarterRightLeg = 75;
constexpr double kShortOfLeg = 0.1;

std::string whole(std::int64_t n) { return rtoa(static_cast<double>(n), 0); }

// The hook of a straight bar of d mm: 15 cm at 10 mm, 1.5 cm more per mm.
std::int64_t hookCm(std::int64_t d) { return floorWhole(15 + 1.5 * static_cast<double>(d - 10)); }

// Bars spread over `width` cm with n - 1 gaps; a single bar has no gap.
std::int64_t spreadSpacing(double width, std::int64_t n) {
  if (n <= 1) return 0;
  return printedSpacing(width / static_cast<double>(n - 1));
}

// Bars at 100 cm divided by their count.
std::int64_t perMetreSpacing(std::int64_t n) { return n > 0 ? printedSpacing(100 / static_cast<double>(n)) : 0; }

// The straight bar with a hook at each end, its two dimensions above.
void straightSketch(const TAcier& bar, double x1, double y1) {
  text(whole(bar.cote1), x1 + 25, y1 + 18, kDimensionSize, 0);
  text(whole(bar.cote2), x1 + 58, y1 + 16, kDimensionSize, 0);
  line(x1 + 10, y1 + 20, x1 + 60, y1 + 20);
  line(x1 + 60, y1 + 20, x1 + 53, y1 + 13);
  line(x1 + 10, y1 + 20, x1 + 17, y1 + 13);
}

// The starter bars, open upwards: one leg with its length (cote2) beside
// it, then the bottom of a U with its second leg, or the foot of a footed
// bar, with that length (cote1) inside; hooks at the top of the legs when
// hooked.
void starterSketch(const TAcier& bar, StarterShape shape, bool hooked, double x1, double y1) {
  const bool u = shape == StarterShape::UBar;
  const bool bottom = u || shape == StarterShape::Footed;
  if (bottom) {
    // Inside a U its bottom's length ends short of the right leg, as three
    // figures do in Helvetica; the foot of a footed bar keeps inside its bar
    // column like the block's texts. In a wider face a length that would
    // not takes the largest smaller size that does.
    const std::string foot = whole(bar.cote1);
    const double right = u ? x1 + kStarterRightLeg - kShortOfLeg : barColumnLeft(x1) + kBarColumnStep - kGridClearance;
    const std::int64_t fitting = output::largestSizeWithin(foot, right - (x1 + 58), kDimensionSize, 1);
    text(foot, x1 + 58, y1 + 20, fitting > 0 ? fitting : 1, 0);
  }
  text(whole(bar.cote2), x1 + 52, y1 + 16, kDimensionSize, 2);
  if (hooked) line(x1 + 60, y1 - 1, x1 + 55, y1 - 6);
  line(x1 + 55, y1 - 6, x1 + 55, y1 + 22);
  if (bottom) line(x1 + 55, y1 + 22, x1 + 75, y1 + 22);
  if (!u) return;
  line(x1 + kStarterRightLeg, y1 + 22, x1 + kStarterRightLeg, y1 - 6);
  if (hooked) line(x1 + kStarterRightLeg, y1 - 6, x1 + 70, y1 - 1);
}

std::string barText(const TAcier& bar, bool withCount) {
  return (withCount ? whole(bar.Nombre) + " " : std::string()) + "HA " + whole(bar.Diam) + " x " + rtoa(bar.L, 2);
}

void levels(const TSem_F& row, double y) {
  if (!row.FF.empty()) field(row.FF, 337, y, kLevelColumns, 0);
  if (!row.ArSup.empty()) field(row.ArSup, 394, y, kLevelColumns, 1);
}

template <class Row>
Row& rowAt(std::array<std::shared_ptr<Row>, 5>& ring, std::int64_t index) {
  if (index < 0 || index >= kRingSize) throw Error_Crash::OutOfBoundsException();
  Row* row = ring[static_cast<std::size_t>(index)].get();
  if (row == nullptr) throw Error_Crash::NilObjectException();
  return *row;
}

template <class Row>
void drawRows(std::array<std::shared_ptr<Row>, 5>& ring, std::int64_t last) {
  SubDessinState& c = SubDessin();
  c.y1 = kFirstBaseline;
  for (std::int64_t i = 0; i <= last; ++i) {
    rowAt(ring, i).Dessine();
    c.y1 += kRowStep;
  }
}

}  // namespace

std::int64_t floorWhole(double x, double scale) { return platform::floorToInt(x * scale + kFloorTolerance); }

void TAcier::Init() {
  Nombre = 0;
  Diam = 0;
  e = 0;
  cote1 = 0;
  cote2 = 0;
  L = 0.0;
}

void TSem_F::Init() {
  ArSup.clear();
  FF.clear();
  Rep = kNoFooting;
  Hauteur = 0;
  Largeur = 0;
  a = 0;
  Longueur = 0.0;
  L_Fl_cros = true;
  starterShape = StarterShape::UBar;
  for (TAcier& bar : Aciers) bar.Init();
}

void TSem_F::StockeDonnees(const CalculatedFoundation& f) {
  Largeur = floorWhole(f.Asem, 100);
  Hauteur = floorWhole(f.Hsem, 100);
  Rep = f.reference;
  Longueur = platform::toDouble(f.countOrLength);
  FF = f.bottomLevel;
  ArSup = f.topLevel;
  a = floorWhole(f.Ap, 100);
  L_Fl_cros = f.hooked;

  TAcier& m1 = Aciers[0];
  m1.Nombre = floorWhole(f.AI[1][1]);
  m1.Diam = floorWhole(f.AI[1][2]);
  m1.L = f.AI[1][3];
  m1.e = perMetreSpacing(m1.Nombre);
  m1.cote1 = Largeur - 8;
  m1.cote2 = hookCm(m1.Diam);

  TAcier& m2 = Aciers[1];
  m2.Nombre = floorWhole(f.AI[2][1]);
  m2.Diam = floorWhole(f.AI[2][2]);
  m2.L = f.AI[2][3];
  m2.e = spreadSpacing(static_cast<double>(Largeur - 8), m2.Nombre);
  m2.cote1 = floorWhole(Longueur, 100) - 8;
  m2.cote2 = hookCm(m2.Diam);

  // The starter bars as the schedule lists them (one rule shapes them for
  // every output): U-bars, two starter bars to one U, its legs from 5 cm
  // above the footing underside to the top of the starters and its bottom
  // across the column; or footed or straight bars.
  const std::optional<StarterBars> starters = starterBars(f);
  TAcier& m3 = Aciers[2];
  starterShape = starters ? starters->shape : StarterShape::UBar;
  m3.Nombre = starters ? floorWhole(starters->count) : 0;
  m3.Diam = floorWhole(f.At[2]);
  m3.L = starters ? starters->cutLength : 0;
  m3.e = perMetreSpacing(m3.Nombre);
  m3.cote1 = starters ? floorWhole(starters->foot, 100) : 0;
  m3.cote2 = starters ? floorWhole(starters->leg, 100) : 0;
}

void TSem_I::StockeDonneesI(const CalculatedFoundation& f) {
  StockeDonnees(f);
  b = floorWhole(f.Bp, 100);
  Nombre = platform::truncToInt(platform::toDouble(f.countOrLength));
  Longueur = static_cast<double>(floorWhole(f.Bsem, 100));
  Aciers[0].e = spreadSpacing(Longueur - 8.0, Aciers[0].Nombre);
  Aciers[1].cote1 = platform::truncToInt(Longueur - 8.0);
}

void TSem_F::Dessine() {
  SubDessinState& c = SubDessin();
  const double y = c.y1;
  reference(Rep, y);
  field(whole(Largeur), 112, y, kStripColumns, 0);
  field(whole(Hauteur), 168, y, kStripColumns, 1);
  if (Longueur > 0.01) field(rtoa(Longueur, 2), 224, y, kStripColumns, 2);
  field(whole(a), 280, y, kStripColumns, 3);
  levels(*this, y);

  c.x1 = kBarColumnStart;
  const TAcier& m1 = Aciers[0];
  barColumnText(barText(m1, false), c.x1, y - 16);
  barColumnText("E = " + whole(m1.e), c.x1, y - 2);
  straightSketch(m1, c.x1, y);

  c.x1 += kBarColumnStep;
  const TAcier& m2 = Aciers[1];
  barColumnText(whole(m2.Nombre) + " HA " + whole(m2.Diam), c.x1, y - 16);
  barColumnText("Filants", c.x1, y - 2);
  barColumnText("E = " + whole(m2.e), c.x1, y + 12);

  const TAcier& m3 = Aciers[2];
  if (m3.Nombre > 0) {
    c.x1 += kBarColumnStep;
    barColumnText(barText(m3, false), c.x1, y - 16);
    barColumnText("E = " + whole(m3.e), c.x1, y - 2);
    starterSketch(m3, starterShape, L_Fl_cros, c.x1, y);
  }
}

void TSem_I::Dessine() {
  SubDessinState& c = SubDessin();
  const double y = c.y1;
  reference(Rep, y);
  field(whole(Nombre), 112, y, kIsolatedColumns, 0);
  field(whole(Largeur) + "x" + rtoa(Longueur, 0) + "x" + whole(Hauteur), 193, y, kIsolatedColumns, 1);
  field(whole(a) + "x" + whole(b), 277, y, kIsolatedColumns, 2);
  levels(*this, y);

  c.x1 = kBarColumnStart;
  for (std::size_t k = 0; k < 2; ++k) {
    const TAcier& bar = Aciers[k];
    barColumnText(barText(bar, true), c.x1, y - 16);
    barColumnText("E = " + whole(bar.e), c.x1, y - 2);
    straightSketch(bar, c.x1, y);
    c.x1 += kBarColumnStep;
  }
  const TAcier& m3 = Aciers[2];
  if (m3.Nombre > 0) {
    barColumnText(barText(m3, true), c.x1, y - 16);
    starterSketch(m3, starterShape, L_Fl_cros, c.x1, y);
  }
}

void createCondensedRows() {
  Module1State& m = Module1();
  for (std::size_t i = 0; i < 5; ++i) {
    m.MSem_F[i] = std::make_shared<TSem_F>();
    m.MSem_I[i] = std::make_shared<TSem_I>();
    m.MSem_F[i]->Init();
    m.MSem_I[i]->Init();
  }
}

std::int64_t stepRing(std::int64_t index, const std::string& repAtIndex, const std::string& reference) {
  if (index == -1) return 0;
  if (reference != repAtIndex) ++index;
  return index == kRingSize ? 0 : index;
}

namespace {

// The ring's index after a run with `reference` (an empty ring holds no row
// to compare with).
template <class Row>
std::int64_t steppedIndex(std::array<std::shared_ptr<Row>, 5>& ring, std::int64_t index, const std::string& reference) {
  return stepRing(index, index == -1 ? std::string() : rowAt(ring, index).Rep, reference);
}

}  // namespace

void storeAndDrawIsolated(const CalculatedFoundation& f) {
  Module1State& m = Module1();
  m.Nb_Sem_I = steppedIndex(m.MSem_I, m.Nb_Sem_I, f.reference);
  rowAt(m.MSem_I, m.Nb_Sem_I).StockeDonneesI(f);
  drawRows(m.MSem_I, m.Nb_Sem_I);
}

void storeAndDrawStrip(const CalculatedFoundation& f) {
  Module1State& m = Module1();
  m.Nb_Sem_F = steppedIndex(m.MSem_F, m.Nb_Sem_F, f.reference);
  rowAt(m.MSem_F, m.Nb_Sem_F).StockeDonnees(f);
  drawRows(m.MSem_F, m.Nb_Sem_F);
}
