// Every completed design can be built as shown, and a second "Calculer" on
// the form the first one leaves shows the same: a table of forms with what
// each gives on the first and the second press, and the same checks over
// many random forms of every kind drawn with a fixed seed.
//
// What "built as shown" means here: each bar group keeps to the spacing
// rule in force (no closer than the minimum spacing, or than the typed
// spacing, and under a typed spacing a footing's groups as many bars as keep
// to it), the plan holds its column and a pile cap's holds its piles, and
// a three-pile cap's plan view, as the sheet draws it, is a simple polygon
// with every pile's circle and the column inside it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calcul_fixture.hpp"
#include "design/arithmetic.hpp"
#include "design/cap_bars.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/objects/objet_oval.hpp"
#include "drawing/objects/objet_polygon.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "output/sheet/formwork_section.hpp"
#include "output/sheet/sheet_quantities.hpp"
#include "support/output_dialogs.hpp"
#include "support/standard_job.hpp"
#include "ui/menu_bar.hpp"

namespace {

// Spacings are worked out from sizes of a few metres: a spacing a few units
// of the last digit under its limit still keeps to it.
constexpr double kSpacingRounding = 1e-9;
// The plan view is drawn at this many points per metre.
constexpr double kPointsPerMetre = 100;
// Points on the page are sums of a few products of metres and the scale:
// a pile's circle touching its outline is inside it.
constexpr double kPageRounding = 1e-6;

// ------------------------------------------------------------ spacing

// The spacing rule in force, m: at least the minimum spacing, or, under a
// typed spacing, at least that spacing.
double leastSpacing() {
  const Module1State& m = Module1();
  return static_cast<double>(m.Espact_libre ? m.Stmi : m.Espact_utilisateur) / 100;
}

// `count` bars spread over `width` m: none is apart from another with one
// bar or none.
std::optional<double> spreadOver(double width, double count) {
  if (!(count > 1)) return std::nullopt;
  return width / (count - 1);
}

// The spacings of a completed design's bar groups, each with its limit and
// a name, as the rules that chose them space them; and where a typed
// spacing lays a footing's bars, the spacing one bar more would give, which
// is closer than the typed one.
struct Spacing {
  std::string group;
  double spacing = 0, least = 0;
  std::optional<double> withOneMore = std::nullopt;
};

std::vector<Spacing> spacings(const Tervane& w) {
  const Module1State& m = Module1();
  const auto& AI = m.AI;
  const FoundationKind kind = w.foundationKind();
  const double A = w.Asem, B = w.Bsem, H = w.Hsem, least = leastSpacing();
  const double ownLeast = static_cast<double>(m.Stmi) / 100;  // a cap's own searches
  std::vector<Spacing> out;
  auto add = [&](const char* group, std::optional<double> s, double limit) {
    if (s) out.push_back({group, *s, limit});
  };
  switch (kind) {
    case FoundationKind::Isolated:
    case FoundationKind::Strip:
      // Rows 1 and 3 across B, rows 2 and 4 across A, every other bar
      // staggered into the row two below.
      add("bars along A", spreadOver(B - 0.08, AI[1][1] + AI[3][1]), least);
      add("bars along B", spreadOver(A - 0.08, AI[2][1] + AI[4][1]), least);
      if (!m.Espact_libre && out.size() == 2) {
        out[0].withOneMore = (B - 0.08) / (AI[1][1] + AI[3][1]);
        out[1].withOneMore = (A - 0.08) / (AI[2][1] + AI[4][1]);
      }
      break;
    case FoundationKind::OnePile:
      add("bars along A", spreadOver(B - 0.08, AI[1][1]), least);
      add("bars along B", spreadOver(A - 0.08, AI[2][1]), least);
      if (AI[3][1] > 0) add("hoops", (H - 0.08) / (AI[3][1] + 1), ownLeast);
      break;
    case FoundationKind::TwoPiles:
      add("bottom bars", spreadOver(B - 0.08, AI[1][1]), least);
      add("top bars", spreadOver(B - 0.08, AI[2][1]), least);
      if (AI[3][2] > 0 && m.A[3] > 0)
        add("frames", (AI[4][1] + 2) * arithmetic::barSection(AI[3][2]) / m.A[3], ownLeast);
      // The horizontal frames, chosen a metre, as the sheet lays them over
      // the height.
      if (AI[0][1] > 0) {
        const double h = twoPileFrameHeight(H);
        add("side frames", laidSpacing(laidOverHeight(AI[0][1], h), h), ownLeast);
      }
      break;
    case FoundationKind::ThreePiles:
    case FoundationKind::FourPiles: {
      add("main hoops", spreadOver(B - 0.08, AI[1][1]), least);
      // The grid of Nb_quadrillage bars per metre, as the section draws it
      // across each plan dimension, and the intermediate hoops laid over
      // the height, which keep the minimum spacing.
      const bool three = kind == FoundationKind::ThreePiles;
      const double nq = static_cast<double>(w.Nb_quadrillage);
      if (!(nq > 0)) break;
      for (const double x : {three ? w.C2_3_pieux : A, three ? w.C3_3_pieux : B})
        add("grid", (x - 0.1) / (std::floor(nq * x) + 1), least);
      if (AI[4][1] >= 1) add("intermediate hoops", (H - 0.08) / (AI[4][1] + 1), ownLeast);
      break;
    }
    case FoundationKind::None:
      break;
  }
  return out;
}

void expectSpacingsKept(const Tervane& w, const std::string& form) {
  for (const Spacing& s : spacings(w)) {
    EXPECT_GE(s.spacing, s.least - kSpacingRounding) << form << ": " << s.group << " at " << s.spacing << " m";
    if (s.withOneMore) {
      EXPECT_LT(*s.withOneMore, s.least + kSpacingRounding)
          << form << ": " << s.group << " at " << s.spacing << " m, wider than a typed " << s.least << " m lays them";
    }
  }
}

// ------------------------------------------------ the plan as drawn

struct Pt {
  double x = 0, y = 0;
  bool operator==(const Pt&) const = default;
};

double cross(Pt o, Pt a, Pt b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The closed segments ab and cd have a point in common.
bool meet(Pt a, Pt b, Pt c, Pt d) {
  const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto on = [](Pt p, Pt q, Pt r) {  // r on pq, knowing the three are in line
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && on(c, d, a)) || (d2 == 0 && on(c, d, b)) || (d3 == 0 && on(a, b, c)) || (d4 == 0 && on(a, b, d));
}

// The corners of a closed outline, a corner repeated next to itself (the
// closing point on the first one) counted once.
std::vector<Pt> corners(const std::vector<Pt>& points) {
  std::vector<Pt> c;
  for (const Pt& p : points)
    if (c.empty() || !(p == c.back())) c.push_back(p);
  if (c.size() > 1 && c.front() == c.back()) c.pop_back();
  return c;
}

// No side of the outline meets another but its two neighbours, at their
// common corner.
bool simple(const std::vector<Pt>& c) {
  const std::size_t n = c.size();
  if (n < 3) return false;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;
      if (meet(c[i], c[(i + 1) % n], c[j], c[(j + 1) % n])) return false;
    }
  return true;
}

double distanceToSide(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The point lies inside the outline (crossing count of a ray to the right),
// at least `margin` from every side.
bool insideBy(Pt p, const std::vector<Pt>& c, double margin) {
  bool in = false;
  for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
    if ((c[i].y > p.y) != (c[j].y > p.y) && p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
      in = !in;
    if (distanceToSide(p, c[j], c[i]) < margin - kPageRounding) return false;
  }
  return in || margin <= 0;
}

// A three-pile cap's plan view as the sheet draws it from the calculated
// foundation: its outline is a simple polygon holding each pile's circle
// and the column.
void expectThreePilePlanHolds(const CalculatedFoundation& f, const std::string& form) {
  WDessin& d = testsupport::newDocument();
  const DrawnQuantities q = drawnQuantities(f);
  drawFormworkSection(fullSectionPlan(f, q, kPointsPerMetre, kPointsPerMetre, 0), d);
  std::vector<Pt> outline;
  std::vector<std::pair<Pt, double>> piles;
  std::vector<Pt> column;
  for (std::size_t i = 1; i < d.Liste_Objet.size(); ++i) {
    const Objet_Dessin* o = d.Liste_Objet[i].get();
    if (dynamic_cast<const Objet_Polygon*>(o)) {
      outline.clear();
      for (const Point& p : o->LPoints) outline.push_back({p.x, p.y});
    } else if (dynamic_cast<const Objet_Oval*>(o)) {
      const Point& a = o->LPoints[0];
      const Point& b = o->LPoints[1];
      piles.push_back({Pt{(a.x + b.x) / 2, (a.y + b.y) / 2}, std::abs(b.x - a.x) / 2});
    } else if (const auto* r = dynamic_cast<const Objet_Rect*>(o); r && r->Rempli) {
      const Point& a = o->LPoints[0];
      const Point& b = o->LPoints[1];
      column = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    }
  }
  const std::vector<Pt> c = corners(outline);
  ASSERT_EQ(c.size(), 6u) << form;
  EXPECT_TRUE(simple(c)) << form << ": the cap's outline crosses itself";
  ASSERT_EQ(piles.size(), 3u) << form;
  for (const auto& [centre, radius] : piles)
    EXPECT_TRUE(insideBy(centre, c, radius))
        << form << ": a pile at (" << centre.x << ", " << centre.y << ") is not inside the cap";
  ASSERT_EQ(column.size(), 4u) << form;
  for (const Pt& corner : column) EXPECT_TRUE(insideBy(corner, c, 0)) << form << ": the column is not inside the cap";
}

// The plan holds the column along both sides; a rectangular cap's its piles
// with 15 cm of concrete round each.
void expectPlanHolds(const CalculatedFoundation& f, const std::string& form) {
  const double D = f.D_pieu, e = f.e_pieux, fit = kSpacingRounding;
  const double pile = D + 0.3;
  switch (f.kind) {
    case FoundationKind::Strip:
      EXPECT_GE(f.Asem, f.Ap - fit) << form;
      break;
    case FoundationKind::ThreePiles:
      expectThreePilePlanHolds(f, form);
      break;
    default: {
      // What the piles need along A and across B.
      double alongA = 0, acrossB = 0;
      if (f.kind == FoundationKind::OnePile) alongA = acrossB = pile;
      if (f.kind == FoundationKind::TwoPiles) alongA = e + pile, acrossB = pile;
      if (f.kind == FoundationKind::FourPiles) alongA = acrossB = e + pile;
      EXPECT_GE(f.Asem, std::max(f.Ap, alongA) - fit) << form;
      EXPECT_GE(f.Bsem, std::max(f.Bp, acrossB) - fit) << form;
      break;
    }
  }
}

// -------------------------------------------------------- the presses

class CompletedDesigns : public CalculationTest {
 protected:
  void SetUp() override {
    CalculationTest::SetUp();
    recordErrors();
  }

  // The bar table, steel mass, areas and edge height as the outputs read
  // them: a row of no bar is no bar, whatever diameter and length the bar
  // choice's trials left in it.
  std::string barsAsRead() const {
    Module1State& m = Module1();
    const auto kept = m.AI;
    for (auto& row : m.AI)
      if (row[1] == 0) row[2] = row[3] = 0;
    const std::string table = tableState();
    m.AI = kept;
    return table;
  }

  // What one press shows and leaves.
  struct Press {
    bool completed = false;
    std::string window, table;
    std::vector<std::string> messages, boxes;
    int beeps = 0;
  };
  Press press() {
    errors.clear();
    hb->messageBoxes.clear();
    hb->beeps = 0;
    Press p;
    p.completed = w->Lance_Calcul();
    p.window = windowState();
    p.table = barsAsRead();
    p.messages = errors;
    for (const auto& box : hb->messageBoxes) p.boxes.push_back(box.message);
    p.beeps = hb->beeps;
    return p;
  }

  // The second press on what the first left: a completed design says the
  // same, without message 6 (the sizes it shows hold); and the completed
  // design keeps to its spacings and holds its column and piles.
  void expectBuiltAsShown(const Press& first, const std::string& form) {
    if (!first.completed) return;
    expectSpacingsKept(*w, form);
    const CalculatedFoundation f = w->calculatedFoundation();
    expectPlanHolds(f, form);
    const Press second = press();
    EXPECT_TRUE(second.completed) << form;
    EXPECT_EQ(second.window, first.window) << form;
    EXPECT_EQ(second.table, first.table) << form;
    EXPECT_EQ(std::count(second.messages.begin(), second.messages.end(), kSidesTooSmall), 0) << form;
  }
};

// ------------------------------------------------------ the forms

struct Form {
  const char* name;
  int kind = 0;  // row of the foundation-type pop-up
  int rule = 0;  // plan-shape rule
  int crackClass = 0;
  std::int64_t fc28 = 25;
  // The concrete strength chosen before the foundation type, whose rules
  // raise it to 25 MPa for a pile cap (else after them).
  bool fc28BeforeKind = false;
  bool tonnes = false;
  std::vector<int> diameters = {};  // available diameters, mm (empty: all)
  std::int64_t minSpacing = 10;
  std::int64_t typedSpacing = 0;  // cm; 0: free spacing
  double friction = 0.35;         // soil/footing friction coefficient
  testsupport::TypedJob job = {};
  std::array<const char*, 3> accidental = {"", "", ""};  // Fa: V, M, H
  std::array<const char*, 3> imposed = {"", "", ""};     // A, B, H
  // What the first press gives; the second gives the same.
  bool completed = true;
  std::array<const char*, 3> shown = {"", "", ""};  // A, B, H after the press
  std::vector<std::string> messages = {};
  std::int64_t gridDensity = -1;  // a three- or four-pile cap's bars per metre (-1: not checked)
  bool sheet = true;              // "Dessiner" draws a sheet of it
};

void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }

class CompletedForm : public CompletedDesigns, public ::testing::WithParamInterface<Form> {};

TEST_P(CompletedForm, FirstAndSecondPress) {
  const Form& c = GetParam();
  if (c.fc28BeforeKind) BAEL().Fc28 = c.fc28;
  w->PopupMenu1.setListIndex(c.kind);
  if (!c.fc28BeforeKind) BAEL().Fc28 = c.fc28;
  w->PopupMenu2.setListIndex(c.rule);
  w->PopupMenu3.setListIndex(c.crackClass);
  if (c.tonnes) BAEL().MN = 100;
  Module1State& m = Module1();
  if (!c.diameters.empty())
    for (int k = 1; k <= 13; ++k)
      if (std::find(c.diameters.begin(), c.diameters.end(), m.AD[k]) == c.diameters.end()) m.AD[k] = 0;
  m.Stmi = c.minSpacing;
  m.Espact_libre = c.typedSpacing == 0;
  if (c.typedSpacing != 0) m.Espact_utilisateur = c.typedSpacing;
  m.Coef_frot = c.friction;
  testsupport::typeJob(*w, c.job);
  // Typed as the form was given, whatever the type's rules left enabled.
  for (int k = 0; k < 3; ++k) w->EditFa(k).setText(c.accidental[static_cast<std::size_t>(k)]);
  w->EditField18.setText(c.imposed[0]);
  w->EditField19.setText(c.imposed[1]);
  w->EditField20.setText(c.imposed[2]);

  const Press first = press();
  EXPECT_EQ(first.completed, c.completed);
  EXPECT_EQ(first.messages, c.messages);
  EXPECT_EQ(w->EditField18.text(), c.shown[0]);
  EXPECT_EQ(w->EditField19.text(), c.shown[1]);
  EXPECT_EQ(w->EditField20.text(), c.shown[2]);
  if (c.gridDensity >= 0) {
    EXPECT_EQ(w->Nb_quadrillage, c.gridDensity);
  }
  if (!c.completed) {
    // No design: nothing priced, the typed sizes given back, and the second
    // press says the same.
    EXPECT_EQ(w->StaticText21.text(), "");
    const Press second = press();
    EXPECT_FALSE(second.completed);
    EXPECT_EQ(second.messages, c.messages);
    EXPECT_EQ(second.window, first.window);
    return;
  }
  expectBuiltAsShown(first, c.name);

  // "Dessiner", the bars confirmed as proposed, no starter bars: a sheet,
  // and a three-pile cap's plan view holds its piles.
  const testsupport::StarterBars noStarters{"0", "", "", ""};
  testsupport::answerOutputDialogs(*hb, noStarters, [this](const std::string& message) { errors.push_back(message); });
  OptionEcran().setChecked(false);
  OptionImprimante().setChecked(false);
  m.FDessin.reset();
  w->PushButton2.push();
  EXPECT_EQ(m.FDessin != nullptr, c.sheet);
  if (c.sheet && c.kind == rowOf(FoundationKind::ThreePiles))
    expectThreePilePlanHolds(w->calculatedFoundation(), c.name);
}

// A footing: FeE 400, loads in MN.
testsupport::TypedJob footingJob(const char* G, const char* Q, const char* a, const char* b, const char* q) {
  return testsupport::TypedJob{
      .reference = "S1", .G = {G, "", ""}, .Q = {Q, "", ""}, .a = a, .b = b, .feE = "400", .q = q};
}

// A pile cap: FeE 400, loads in MN, no slab.
testsupport::TypedJob capJob(const char* G, const char* Q, const char* a, const char* b, const char* D, const char* e) {
  return testsupport::TypedJob{
      .reference = "P1", .G = {G, "", ""}, .Q = {Q, "", ""}, .a = a, .b = b, .shaft = D, .soil = e, .feE = "400"};
}

// The three-pile cap of imposed sizes whose plan view was two crossing
// triangles with the three piles outside them: loads in tonnes, an
// accidental horizontal force that lengthens side A.
constexpr testsupport::TypedJob kThreePilesImposed{.reference = "P3",
                                                   .G = {"162.390", "", ""},
                                                   .Q = {"67.587", "", ""},
                                                   .a = "0.45",
                                                   .b = "0.73",
                                                   .shaft = "0.41",
                                                   .soil = "1.32",
                                                   .feE = "500",
                                                   .q = "0.25"};

INSTANTIATE_TEST_SUITE_P(Forms, CompletedForm,
                         ::testing::Values(
                             // The cap rules raise the concrete to 25 MPa; the horizontal force
                             // lengthens A to 7.66 m: the cap is the triangle of sides 7.66 and
                             // 1.78 m (C3 = 9.44 m across), its piles 1.32 m apart in its middle.
                             Form{.name = "three_piles_imposed_sizes",
                                  .kind = 4,
                                  .rule = 1,
                                  .crackClass = 1,
                                  .fc28 = 22,
                                  .fc28BeforeKind = true,
                                  .tonnes = true,
                                  .job = kThreePilesImposed,
                                  .accidental = {"31.154", "", "5.029"},
                                  .imposed = {"2.06", "1.78", "0.34"},
                                  .shown = {"7.66", "1.78", "1.85"}},
                             // The same at 22 MPa: on the lengthened cap no depth passes the strut
                             // checks.
                             Form{.name = "three_piles_imposed_sizes_at_22_MPa",
                                  .kind = 4,
                                  .rule = 1,
                                  .crackClass = 1,
                                  .fc28 = 22,
                                  .tonnes = true,
                                  .job = kThreePilesImposed,
                                  .accidental = {"31.154", "", "5.029"},
                                  .imposed = {"2.06", "1.78", "0.34"},
                                  .completed = false,
                                  .shown = {"2.06", "1.78", ".34"},
                                  .messages = {kImpossible}},
                             // Once 6.74 × 6.74 × 1.63 m, its depth from sides of 6.739 m: on
                             // 6.74 m sides the depth is 1.59 m, and the heavier footing needs
                             // 6.75 m.
                             Form{.name = "footing_height_from_the_sides_shown",
                                  .rule = 1,
                                  .job = footingJob("0.415", "1.031", "0.40", "0.40", "0.095"),
                                  .shown = {"6.75", "6.75", "1.64"}},
                             // Once 11.51 m, which the completion of the governing combination
                             // changed after the combinations were designed on it, and 11.54 m on
                             // the second press. The sizes every combination and the completion
                             // hold on: 11.52 m.
                             Form{.name = "strip_raised_by_its_eccentric_design",
                                  .kind = 1,
                                  .fc28 = 20,
                                  .minSpacing = 8,
                                  .friction = 0.24,
                                  .job = {.reference = "F1",
                                          .G = {"0.77", "", ""},
                                          .Q = {"0.57", "", ""},
                                          .a = "0.33",
                                          .shaft = "0.91",
                                          .feE = "400",
                                          .q = "0.25"},
                                  .accidental = {"0.05", "0.07", "0.27"},
                                  .imposed = {"", "1", ""},
                                  .shown = {"11.52", "1.00", "2.85"}},
                             // Once 14 bars per metre (the count across A at 15 cm, read as a
                             // density): 6.8 cm apart. Under a typed spacing of 15 cm the grid's
                             // bars stand at least 15 cm apart: at 6 per metre 1.97 / 13 = 15.2 cm
                             // across 2.07 m, 1.80 / 12 = 15.0 cm across 1.90 m, and 5
                             // intermediate hoops 0.93 / 6 = 15.5 cm apart over 1.01 m; at 7 per
                             // metre 1.97 / 15 = 13.1 cm.
                             Form{.name = "four_piles_grid_under_a_typed_spacing",
                                  .kind = 5,
                                  .typedSpacing = 15,
                                  .job = capJob("1.2", "0.3", "0.40", "0.40", "0.40", "1.20"),
                                  .imposed = {"2.07", "1.90", ""},
                                  .shown = {"2.07", "1.90", "1.01"},
                                  .gridDensity = 6},
                             // The fewest grid bars, 2 per metre, stand 1.80 / 4 = 45 cm apart
                             // across the 1.90 m cap, under a minimum of 50 cm: no diameter fits,
                             // message 8, and no sheet.
                             Form{.name = "four_piles_no_grid_fits",
                                  .kind = 5,
                                  .minSpacing = 50,
                                  .job = capJob("1.2", "0.3", "0.40", "0.40", "0.40", "1.20"),
                                  .shown = {"1.90", "1.90", "1.01"},
                                  .messages = {kNoBarChosen},
                                  .sheet = false},
                             // Under a typed 8 cm, 95 bars across B and 105 across A, each group
                             // staggered, whole: every trial of the bar choice lays the counts of
                             // the spacing, not the full-length half of an earlier trial's group.
                             Form{.name = "footing_staggered_under_a_typed_spacing",
                                  .crackClass = 1,
                                  .fc28 = 22,
                                  .typedSpacing = 8,
                                  .job = testsupport::kWideFooting,
                                  .shown = {"8.46", "7.67", "2.05"}},
                             // A 0.70 m cap under a 0.90 m column.
                             Form{.name = "one_pile_narrower_than_its_column",
                                  .kind = 2,
                                  .job = capJob("1.5", "0.3", "0.90", "0.90", "0.40", ""),
                                  .completed = false,
                                  .shown = {".00", ".00", ".00"},
                                  .messages = {kSidesTooSmall}},
                             Form{.name = "one_pile_imposed_as_wide_as_its_column",
                                  .kind = 2,
                                  .job = capJob("1.5", "0.3", "0.90", "0.90", "0.40", ""),
                                  .imposed = {"0.90", "0.90", ""},
                                  .shown = {".90", ".90", ".41"}},
                             // The least cap on piles 0.90 m apart is 1.95 m across: a 1.20 m
                             // square column stands out of its sloped sides.
                             Form{.name = "three_piles_column_outside_the_cap",
                                  .kind = 4,
                                  .job = capJob("1.5", "0.3", "1.20", "1.20", "0.30", "0.90"),
                                  .completed = false,
                                  .shown = {".00", ".00", ".00"},
                                  .messages = {kSidesTooSmall}}),
                         [](const ::testing::TestParamInfo<Form>& i) { return std::string(i.param.name); });

// Random forms of every kind and option, imposed sizes among them (pile
// caps' included), pressed twice.
constexpr int kRandomForms = 600;

TEST_F(CompletedDesigns, RandomFormsOfEveryKind) {
  std::mt19937_64 rng(5402);
  std::uniform_real_distribution<double> u(0, 1);
  auto number = [&](double lo, double hi) { return rtoa(lo + (hi - lo) * u(rng), 2); };
  std::array<int, 6> completed{};
  for (int n = 0; n < kRandomForms; ++n) {
    testsupport::resetProgramState();
    testsupport::useStandardOptions(u(rng) < 0.5 ? 25 : 30);
    w = &tervane();
    const int kind = n % 6;
    const bool cap = kind >= 2;
    Module1State& m = Module1();
    m.Espact_libre = u(rng) < 0.6;
    m.Stmi = 8 + static_cast<std::int64_t>(rng() % 12);
    m.Espact_utilisateur = 10 + static_cast<std::int64_t>(rng() % 20);
    m.Coef_frot = 0.2 + 0.4 * u(rng);
    m.Fl_Butee_sur_H = u(rng) < 0.3;
    if (u(rng) < 0.3)
      for (int k = 1; k <= 13; ++k)
        if (u(rng) < 0.4) m.AD[static_cast<std::size_t>(k)] = 0;
    SemellePyra().setChecked(!cap && u(rng) < 0.3);
    w->PopupMenu1.setListIndex(kind);
    w->PopupMenu2.setListIndex(cap ? 0 : static_cast<int>(rng() % 3));
    w->PopupMenu3.setListIndex(static_cast<int>(rng() % 3));

    std::string G = number(0.05, cap ? 0.9 * kind : 1.5), Q = number(0, cap ? 0.3 * kind : 0.6);
    std::string a = number(0.2, cap ? 0.9 : 0.7), b = kind == 1 ? "1" : number(0.2, cap ? 0.9 : 0.7);
    std::string D = cap ? number(0.3, 0.8) : (u(rng) < 0.3 ? number(0, 2) : "");
    std::string e = cap ? number(1.0, 2.6) : (u(rng) < 0.3 ? number(0, 1) : "");
    std::string q = cap ? (u(rng) < 0.5 ? "" : number(0.1, 0.3)) : number(0.08, 0.5);
    // Moments and horizontal forces on footings only, as the form allows.
    const bool eccentric = !cap && u(rng) < 0.4;
    std::string M = eccentric ? number(0, 0.15) : "", Hf = eccentric && u(rng) < 0.5 ? number(0, 0.1) : "";
    const bool wind = !cap && u(rng) < 0.3, accidental = !cap && u(rng) < 0.3;
    std::array<std::string, 3> Wn{number(-0.2, 0.5), number(0, 0.3), number(0, 0.2)};
    std::array<std::string, 3> Fa{number(0, 0.5), number(0, 0.3), number(0, 0.3)};
    if (!wind) Wn = {"", "", ""};
    if (!accidental) Fa = {"", "", ""};
    // Imposed sizes about the ones a design would find, sometimes smaller.
    // A strip footing is designed on one metre of wall: B is 1.
    std::array<std::string, 3> imposed{"", kind == 1 ? "1" : "", ""};
    if (u(rng) < (cap ? 0.35 : 0.15)) {
      imposed[0] = number(cap ? 0.5 : 0.8, cap ? 4 : 3);
      if (kind != 1 && u(rng) < 0.8) imposed[1] = number(cap ? 0.3 : 0.8, cap ? 3.5 : 3);
      imposed[2] = u(rng) < 0.3 ? number(0.3, 1.5) : "";
    }
    testsupport::TypedJob job{.reference = "F", .G = {G.c_str(), M.c_str(), Hf.c_str()}, .Q = {Q.c_str(), "", ""}};
    job.a = a.c_str();
    job.b = b.c_str();
    job.shaft = D.c_str();
    job.soil = e.c_str();
    job.feE = u(rng) < 0.6 ? "400" : "500";
    job.q = q.c_str();
    job.Wn = {Wn[0].c_str(), Wn[1].c_str(), Wn[2].c_str()};
    testsupport::typeJob(*w, job);
    for (int k = 0; k < 3; ++k) w->EditFa(k).setText(Fa[static_cast<std::size_t>(k)]);
    w->EditField18.setText(imposed[0]);
    w->EditField19.setText(imposed[1]);
    w->EditField20.setText(imposed[2]);

    const std::string form = "form " + std::to_string(n) + ", kind " + std::to_string(kind) + ": G " + G + " Q " + Q +
                             " M " + M + " H " + Hf + ", Wn " + Wn[0] + " " + Wn[1] + " " + Wn[2] + ", Fa " + Fa[0] +
                             " " + Fa[1] + " " + Fa[2] + ", column " + a + " x " + b + ", " + D + " / " + e + ", q " +
                             q + ", imposed " + imposed[0] + " x " + imposed[1] + " x " + imposed[2];
    const Press first = press();
    if (first.completed) ++completed[static_cast<std::size_t>(kind)];
    expectBuiltAsShown(first, form);
  }
  // Enough of each kind complete for the checks to mean something.
  for (int kind = 0; kind < 6; ++kind)
    EXPECT_GT(completed[static_cast<std::size_t>(kind)], kRandomForms / 6 / 2) << "kind " << kind;
}

}  // namespace
