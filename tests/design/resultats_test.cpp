/*
 * Checks the result steps of the calculation window through the CalculationTest fixture: the
 * anchorage ratio table, the result labels, the plain concrete check, the price, the edge
 * thickness and the search for the cheapest height. Each test writes inputs into w, BAEL() and
 * Module1(), calls one or more calculation methods and reads back fields or label texts. The
 * height search tests also watch hb, whose polls count the checks of the cancel key and whose
 * cancelOnPoll makes one of them cancel. The last test runs the search and a plain scan over every
 * height on the same random footings and requires identical end states.
 */
#include <random>

#include "calcul_fixture.hpp"

namespace {

using testsupport::kAccumulatedTolerance;
using testsupport::kRoundingTolerance;

// One row of the anchorage table: steel grade, concrete strength and the expected Cla, where -1
// means Cla is left as it was.
struct AnchorageCase {
  int fe, fc28, cla;
};

std::ostream& operator<<(std::ostream& os, const AnchorageCase& c) { return os << c.fe << "_" << c.fc28; }

class AnchorageRatio : public CalculationTest, public ::testing::WithParamInterface<AnchorageCase> {};

TEST_P(AnchorageRatio, RatioTable) {
  const AnchorageCase& c = GetParam();
  BAEL().Fc28 = c.fc28;
  // Cla is preset to -1 so that a grade the table lacks shows up as an unchanged value rather than
  // a stale one.
  w->Cla = -1;
  w->Calcul_Ancrage(c.fe);
  EXPECT_EQ(w->Cla, c.cla);
}

// fc28 = 27 with fe = 400 expects the same ratio as fc28 = 30, and fe = 300 expects Cla untouched.
INSTANTIATE_TEST_SUITE_P(Table, AnchorageRatio,
                         ::testing::Values(AnchorageCase{215, 20, 49}, AnchorageCase{215, 25, 41},
                                           AnchorageCase{215, 30, 38}, AnchorageCase{235, 20, 53},
                                           AnchorageCase{235, 25, 45}, AnchorageCase{235, 35, 42},
                                           AnchorageCase{400, 20, 42}, AnchorageCase{400, 25, 36},
                                           AnchorageCase{400, 30, 31}, AnchorageCase{400, 27, 31},
                                           AnchorageCase{500, 20, 52}, AnchorageCase{500, 25, 45},
                                           AnchorageCase{500, 40, 39}, AnchorageCase{300, 25, -1}));

// Labels 19, 29 and 30 show Asem, Bsem and Hsem rounded to two decimals, with no leading zero
// below one: 0.631 gives ".63".
TEST_F(CalculationTest, ResultLabelsShowTwoDecimals) {
  w->Asem = 2.7;
  w->Bsem = 0.65;
  w->Hsem = 0.631;
  w->Affiche_Resultats();
  EXPECT_EQ(w->StaticText19.text(), "2.70");
  EXPECT_EQ(w->StaticText29.text(), ".65");
  EXPECT_EQ(w->StaticText30.text(), ".63");
}

TEST_F(CalculationTest, PlainConcreteCheck) {
  BAEL().Fc28 = 20;
  w->Ap = 0.4;
  w->Bp = 0.4;
  w->Hsem = 0.5;
  w->N_elu = 0.5;
  // Mr = 1.8 × 0.25 / 6 × 3 / 7 = 0.032 MN·m against 0.1 MN·m: reinforced.
  w->Asem = 2;
  w->Bsem = 2;
  w->Verif_contrainte_beton();
  // Both labels stay empty when the footing needs reinforcement.
  EXPECT_EQ(w->StaticText32.text(), "");
  EXPECT_EQ(w->StaticText33.text(), "");
  // 0.2 m overhangs in one direction: 0.0125 MN·m, plain concrete carries it.
  w->Asem = 0.6;
  w->Verif_contrainte_beton();
  // Only StaticText32 changes when plain concrete suffices, and StaticText33 stays empty in both
  // cases.
  EXPECT_EQ(w->StaticText32.text(), "non arm\u00e9");
  EXPECT_EQ(w->StaticText33.text(), "");
}

TEST_F(CalculationTest, Price) {
  w->Asem = 2;
  w->Bsem = 1.5;
  w->Hsem = 0.4;
  w->e = 0.4;
  w->Ap = 0.3;
  w->Bp = 0.3;
  Module1().Pda = 85;
  // The fixture's prices give 600 per m³ of concrete plus 10 × Pda for the steel.
  EXPECT_NEAR(w->Calcul_prix(), 1570, kAccumulatedTolerance);  // 600 × 1.2 + 10 × 85
  // Pyramidal: the part outside the column at the mean height.
  w->e = 0.2;
  EXPECT_NEAR(w->Calcul_prix(), 600 * ((3 - 0.09) * 0.6 / 2 + 0.09 * 0.4) + 850, kAccumulatedTolerance);
  // A three-pile cap is priced with its plan area.
  w->PopupMenu1.setListIndex(4);
  w->Ssem = 3.3285;
  EXPECT_NEAR(w->Calcul_prix(), 600 * 3.3285 * 0.4 + 850, kAccumulatedTolerance);
}

TEST_F(CalculationTest, EdgeThickness) {
  w->Hsem = 0.6;
  Module1().AI[1][2] = 12;
  Module1().AI[2][2] = 10;
  w->Calcul_e();
  // Unless SemellePyra is checked, the edge thickness equals H.
  EXPECT_EQ(w->e, 0.6);
  SemellePyra().setChecked(true);
  w->Calcul_e();
  // When pyramidal, the thickness comes from the bar table entries and is rounded up to the next
  // centimetre.
  EXPECT_NEAR(w->e, 0.15, kRoundingTolerance);  // (⌊7 + 7.2⌋ + 1) / 100
}

TEST_F(CalculationTest, EconomicHeightWithoutRoomMakesNoStep) {
  // The larger overhang is max(0.6 − 0.4, 0.5 − 0.3) = 0.2 m, below H = 0.3 m, so the search loop
  // never starts, never polls, and still writes both labels.
  footing(0.4, 0.3, 0.1, 0.2);
  w->Asem = 0.6;
  w->Bsem = 0.5;
  w->Hsem = 0.3;
  w->Cla = 36;
  w->Recherche_H_eco();
  EXPECT_EQ(w->Hsem, 0.3);
  EXPECT_EQ(hb->polls, 0);
  EXPECT_EQ(w->StaticText30.text(), ".30");
  EXPECT_EQ(w->StaticText21.text(), rtoa(w->Calcul_prix(), 2));
}

TEST_F(CalculationTest, EconomicHeightStopsOnTheCancelKey) {
  footing(0.4, 0.3, 1.0, 0.2);
  w->Asem = 2.7;
  w->Bsem = 2.06;
  w->Hsem = 0.63;
  w->Cla = 36;
  // The first poll cancels, so the search polls once and leaves H at its starting value.
  hb->cancelOnPoll = 1;
  w->Recherche_H_eco();
  EXPECT_EQ(hb->polls, 1);
  EXPECT_EQ(w->Hsem, 0.63);
}

TEST_F(CalculationTest, EconomicHeightKeepsTheCheapest) {
  footing(0.4, 0.3, 1.0, 0.2);
  w->Asem = 2.7;
  w->Bsem = 2.06;
  w->Hsem = 0.63;
  w->Cla = 36;
  w->Recherche_H_eco();
  const double best = w->Calcul_prix();
  EXPECT_EQ(w->StaticText21.text(), rtoa(best, 2));
  // Every height tried up to the overhang costs at least as much.
  const double hBest = w->Hsem;
  // The larger overhang is max(2.7 − 0.4, 2.06 − 0.3) = 2.3 m, so this tries every centimetre the
  // search could reach.
  for (double h = 0.63; h < 2.3; h += 0.01) {
    w->Hsem = h;
    // The second load is the service load: 1.0 / ((1.5 + 1.35) / 2) = 1.0 / 1.425.
    w->Calcul_Acier(1.0, 1.0 / 1.425);
    w->Choixacier1();
    w->Calcul_e();
    EXPECT_GE(w->Calcul_prix() + kAccumulatedTolerance, best) << h;
  }
  EXPECT_GE(hBest, 0.63);
}

// The height scan stops once the concrete alone of the next height costs the
// best price found; against the scan over every height, on many random
// footings with a fixed seed, the search ends with the same height, edge
// thickness, steel areas, bar table, steel mass, labels and beeps.
class EconomicHeightScan : public CalculationTest {
 protected:
  // Every height up to the overhang, as the search went before it stopped
  // early; returns the number of heights tried.
  int scanEveryHeight() {
    // Redoes one height step: the edge thickness, the steel for the ultimate and the service load,
    // then the bars by free or user spacing as Espact_libre says.
    auto redesign = [this] {
      w->Calcul_e();
      w->Calcul_Acier(w->N_elu, w->N_elu / ((1.5 + w->coef_comb) / 2));
      if (Module1().Espact_libre)
        w->Choixacier1();
      else
        w->Choixacier2();
    };
    double best = w->Calcul_prix();
    double bestH = w->Hsem;
    const double L = std::max(w->Bsem - w->Bp, w->Asem - w->Ap);
    int heights = 0;
    // H rises by 0.01 m while it is below the larger overhang, and never past 20 m.
    while (L > w->Hsem && w->Hsem < 20) {
      w->Hsem = w->Hsem + 0.01;
      ++heights;
      redesign();
      const double price = w->Calcul_prix();
      // A strict comparison keeps the lowest height when two heights cost the same.
      if (price < best) {
        best = price;
        bestH = w->Hsem;
      }
    }
    // The design is redone at the best height so that every field, and not just H, matches the
    // best price before the labels are written.
    w->Hsem = bestH;
    redesign();
    w->StaticText30.setText(rtoa(w->Hsem, 2));
    w->StaticText21.setText(rtoa(w->Calcul_prix(), 2));
    return heights;
  }

  // Everything the search leaves behind, compared field by field by the defaulted ==, including
  // the beep count.
  struct Outcome {
    double H, e, Pda;
    std::array<double, 4> A;
    BarTable AI;
    std::string shownH, price, Aa, Ab;
    int beeps;
    bool operator==(const Outcome&) const = default;
    // Gives readable failure output, with rows 0 to 4 of the bar table in columns 1 to 3.
    friend void PrintTo(const Outcome& o, std::ostream* os) {
      *os << "H " << o.H << " e " << o.e << " Pda " << o.Pda << " A " << o.A[1] << "/" << o.A[2] << " shown "
          << o.shownH << " price " << o.price << " Aa " << o.Aa << " Ab " << o.Ab << " beeps " << o.beeps << " bars";
      for (int r = 0; r <= 4; ++r) *os << " " << o.AI[r][1] << "/" << o.AI[r][2] << "/" << o.AI[r][3];
    }
  };
  Outcome outcome() const {
    return Outcome{w->Hsem,
                   w->e,
                   Module1().Pda,
                   Module1().A,
                   Module1().AI,
                   w->StaticText30.text(),
                   w->StaticText21.text(),
                   w->StaticText18.text(),
                   w->StaticText20.text(),
                   hb->beeps};
  }
};

TEST_F(EconomicHeightScan, EndsAsTheScanOverEveryHeight) {
  // The fixed seed makes every run draw the same 400 footings.
  std::mt19937_64 rng(4848);
  std::uniform_real_distribution<double> u(0, 1);
  // Draws a value in [lo, hi] rounded to whole centimetres: lo = 0.2, hi = 0.6, u = 0.5 gives
  // 0.40.
  auto cm = [&](double lo, double hi) { return std::round((lo + (hi - lo) * u(rng)) * 100) / 100; };
  const std::array<std::int64_t, 14> standardDiameters = Module1().AD;
  int shorter = 0;
  for (int n = 0; n < 400; ++n) {
    // One random footing, set up twice alike.
    const int kind = u(rng) < 0.75 ? 0 : 1;
    const double a = cm(0.2, 0.6), b = kind == 1 ? 1 : cm(0.2, 0.6);
    const double A = cm(a + 0.1, 6), B = kind == 1 ? 1 : cm(b + 0.1, 6), H = cm(0.2, 1);
    const double N = 0.1 + 4 * u(rng), cc = u(rng) < 0.5 ? 1.35 : 1;
    const std::int64_t fe = u(rng) < 0.7 ? 400 : 500;
    const int crack = static_cast<int>(rng() % 3);
    const bool pyramidal = u(rng) < 0.4, condensed = u(rng) < 0.15, free = u(rng) < 0.75;
    const std::int64_t stmi = 8 + static_cast<std::int64_t>(rng() % 12),
                       spacing = 10 + static_cast<std::int64_t>(rng() % 20);
    std::array<std::int64_t, 14> diameters = standardDiameters;
    // Each of diameter entries 1 to 10 is set to 0 with probability 1/4.
    for (int k = 1; k <= 10; ++k)
      if (u(rng) < 0.25) diameters[static_cast<std::size_t>(k)] = 0;
    // A tenth of the draws use a zero steel price and a twentieth a concrete price of -100.
    const std::int64_t steelPrice = u(rng) < 0.1 ? 0 : static_cast<std::int64_t>(rng() % 20),
                       concretePrice = u(rng) < 0.05 ? -100 : static_cast<std::int64_t>(rng() % 900);
    // The bar table starts filled with random values, and both runs start from the same table.
    BarTable start{};
    for (auto& row : start)
      for (double& cell : row) cell = static_cast<double>(rng() % 20);
    // Resets every input and counter both runs read, so the search and the scan start from
    // identical states.
    auto setUp = [&] {
      hb->beeps = 0;
      hb->polls = 0;
      w->PopupMenu1.setListIndex(kind);
      w->PopupMenu3.setListIndex(crack);
      SemellePyra().setChecked(pyramidal);
      Module1().Fl_Dessin_Cond = condensed;
      Module1().Espact_libre = free;
      Module1().Stmi = stmi;
      Module1().Espact_utilisateur = spacing;
      Module1().AD = diameters;
      Module1().PrixA = steelPrice;
      Module1().PrixB = concretePrice;
      Module1().AI = start;
      Module1().Pda = 0;
      BAEL().FeE = fe;
      w->Calcul_Ancrage(fe);
      footing(a, b, N, 0.2, cc);
      BAEL().FeE = fe;
      w->Asem = A;
      w->Bsem = B;
      w->Hsem = H;
      w->Calcul_Acier(N, N / ((1.5 + cc) / 2));
      if (free)
        w->Choixacier1();
      else
        w->Choixacier2();
      w->Calcul_e();
    };
    setUp();
    const int heights = scanEveryHeight();
    const Outcome full = outcome();
    setUp();
    w->Recherche_H_eco();
    const Outcome search = outcome();
    // Stops at the first differing draw and prints the inputs that produced it.
    ASSERT_EQ(search, full) << "draw " << n << " prices " << steelPrice << " " << concretePrice << " pyramidal "
                            << pyramidal << " free " << free << " kind " << kind << " A " << A << " B " << B << " a "
                            << a << " b " << b << " H " << H << " N " << N;
    // A draw counts as stopped early when the search polled fewer times than the scan tried
    // heights.
    shorter += hb->polls < heights;
  }
  // The scan stops early on most of them.
  EXPECT_GT(shorter, 200);
}

}  // namespace
