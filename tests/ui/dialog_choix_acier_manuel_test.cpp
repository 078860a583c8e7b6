// The manual reinforcement dialog: its window, its opening per foundation
// kind, the provided areas and the confirmation.
#include <cmath>

#include "dialog_fixture.hpp"

using namespace platform;

namespace {

enum Kind { Isolated = 0, Strip = 1, OnePile = 2, TwoPiles = 3, ThreePiles = 4, FourPiles = 5 };

class ManualBarsTest : public DialogTest {
 protected:
  using Dialog = DialogChoixAcierManuel;

  // Selects the foundation kind in the main window, then opens the dialog
  // modally and closes it, as its opener does.
  void run(int kind, std::function<void(Dialog&)> script) {
    tervane().PopupMenu1.setListIndex(kind);
    answer<Dialog>("DialogChoixAcierManuel", std::move(script));
    dialogChoixAcierManuel().showModal();
    dialogChoixAcierManuel().close();
  }
  static void set(Dialog& d, int field, const char* text) { d.EditField(field).type(text); }
  static std::string label(Dialog& d, int n) { return d.StaticText(n).text(); }
  static void ok(Dialog& d) { d.PushButton1().push(); }
};

// ------------------------------------------------------------------ window

TEST_F(ManualBarsTest, FortyNineControlsInCreationAndTabOrder) {
  const testsupport::LayoutRow rows[] = {
      {"StaticText1", 13, 6, 142, 20, "Aciers parallèlles à a"},
      {"StaticText2", 13, 29, 133, 20, "Section nécessaire :"},
      {"StaticText3", 145, 29, 43, 20, ""},
      {"StaticText4", 198, 29, 31, 20, "cm2"},
      {"StaticText5", 13, 58, 60, 20, "Nombre ="},
      {"EditField1", 82, 57, 40, 22, ""},
      {"StaticText6", 132, 58, 71, 20, "diamètre ="},
      {"EditField2", 206, 57, 40, 22, ""},
      {"EditField9", 308, 57, 40, 22, "1"},
      {"StaticText7", 13, 85, 133, 20, "Mis en oeuvre :"},
      {"StaticText8", 145, 85, 43, 20, ""},
      {"StaticText9", 198, 85, 31, 20, "cm2"},
      {"StaticText10", 13, 116, 201, 20, "Aciers parallèlles à b"},
      {"StaticText11", 13, 139, 133, 20, "Section nécessaire :"},
      {"StaticText12", 145, 139, 43, 20, ""},
      {"StaticText13", 198, 139, 56, 20, "cm2"},
      {"StaticText14", 13, 168, 60, 20, "Nombre ="},
      {"EditField3", 82, 167, 40, 22, ""},
      {"StaticText15", 132, 168, 71, 20, "diamètre ="},
      {"EditField4", 206, 167, 40, 22, ""},
      {"StaticText16", 13, 195, 133, 20, "Mis en oeuvre :"},
      {"StaticText17", 145, 195, 43, 20, ""},
      {"StaticText18", 198, 195, 56, 20, "cm2"},
      {"PushButton1", 283, 108, 75, 20, "D'accord"},
      {"StaticText19", 13, 223, 270, 20, "Cadres ou cerces horizontaux intermédiaires"},
      {"StaticText20", 13, 246, 133, 20, "Section nécessaire :"},
      {"StaticText21", 145, 246, 43, 20, ""},
      {"StaticText22", 198, 246, 56, 20, "cm2/ml"},
      {"StaticText23", 13, 275, 60, 20, "Nombre ="},
      {"EditField5", 82, 274, 40, 22, ""},
      {"StaticText24", 132, 275, 71, 20, "diamètre ="},
      {"EditField6", 206, 274, 40, 22, ""},
      {"StaticText25", 13, 302, 133, 20, "Mis en oeuvre :"},
      {"StaticText26", 145, 302, 43, 20, ""},
      {"StaticText27", 198, 302, 56, 20, "cm2"},
      {"StaticText28", 13, 330, 270, 20, "Aciers verticaux : Cadres et épingles "},
      {"StaticText29", 13, 353, 133, 20, "Section nécessaire :"},
      {"StaticText30", 145, 353, 43, 20, ""},
      {"StaticText31", 198, 353, 56, 20, "cm2/ml"},
      {"StaticText32", 13, 382, 60, 20, "Nombre ="},
      {"EditField7", 82, 381, 40, 22, ""},
      {"StaticText33", 132, 382, 71, 20, "diamètre ="},
      {"EditField8", 206, 381, 40, 22, ""},
      {"StaticText34", 13, 409, 133, 20, "Mis en oeuvre :"},
      {"StaticText35", 145, 409, 43, 20, ""},
      {"StaticText36", 198, 409, 56, 20, "cm2/ml"},
      {"StaticText37", 258, 275, 25, 20, ""},
      {"StaticText38", 283, 275, 35, 20, ""},
      {"StaticText39", 251, 58, 51, 20, "Nb lits ="},
  };
  Dialog d;  // as created, before its Open handler
  EXPECT_EQ(d.kind(), WindowKind::MovableModal);
  EXPECT_EQ(d.title(), "Choix des aciers manuel");
  EXPECT_EQ(d.width(), 371);
  EXPECT_EQ(d.height(), 441);
  EXPECT_FALSE(d.resizable());
  EXPECT_FALSE(d.closeBox());
  testsupport::expectLayout(d, rows);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(d.EditField(n).enabled(), n <= 4) << n;
  EXPECT_FALSE(d.EditField(9).visible());
  EXPECT_FALSE(d.StaticText(39).visible());
  EXPECT_EQ(d.defaultButton(), &d.PushButton1());
  EXPECT_EQ(d.cancelButton(), nullptr);
  EXPECT_EQ(&d.StaticText39(), d.find("StaticText39"));
  EXPECT_EQ(&d.StaticText(17), &d.StaticText17());
  EXPECT_EQ(&d.EditField9(), d.find("EditField9"));
  EXPECT_EQ(&d.EditField(5), &d.EditField5());
  EXPECT_THROW(d.EditField(0), std::out_of_range);
  EXPECT_THROW(d.StaticText(40), std::out_of_range);
}

// Escape and the window manager's close control cancel the dialog,
// whatever its fields hold: the bar table stays as it was and the opener is
// told, so that no sheet is drawn.
TEST_F(ManualBarsTest, EscapeAndTheCloseControlCancel) {
  for (bool escape : {true, false}) {
    Module1().AI[1] = {0, 4, 12, 0, 0};
    Module1().AI[2] = {0, 4, 12, 0, 0};
    tervane().PopupMenu1.setListIndex(TwoPiles);
    answer<Dialog>("DialogChoixAcierManuel", [&](Dialog& d) {
      set(d, 1, "6");
      set(d, 2, "1e400");
      if (escape)
        EXPECT_TRUE(d.keyDown("Escape"));
      else
        d.userClose();
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(tervane().Choix_Aciers_Manuel()) << escape;
    EXPECT_DOUBLE_EQ(Module1().AI[1][1], 4);
    EXPECT_DOUBLE_EQ(Module1().AI[1][2], 12);
    EXPECT_TRUE(errors.empty());
  }
}

// ----------------------------------------------------------------- opening

TEST_F(ManualBarsTest, FootingShowsTheWholeCountOfEachDirection) {
  for (int kind : {Isolated, Strip}) {
    Module1().A = {0, 4.1, 3.3333, 0};
    Module1().AI[1] = {0, 5, 12, 1.5, 0};
    Module1().AI[3] = {0, 4, 12, 1.2, 0};
    Module1().AI[2] = {0, 6, 10, 1.5, 0};
    Module1().AI[4] = {0, 1, 10, 1.2, 0};
    run(kind, [](Dialog& d) {
      EXPECT_EQ(d.height(), 221);
      EXPECT_EQ(d.width(), 371);
      EXPECT_EQ(label(d, 1), "Aciers parallèlles à a");
      EXPECT_EQ(label(d, 10), "Aciers parallèlles à b");
      EXPECT_EQ(label(d, 3), "4.10");
      EXPECT_EQ(label(d, 12), "3.33");
      EXPECT_EQ(d.EditField(1).text(), "9");
      EXPECT_EQ(d.EditField(1).selLength(), 255);
      EXPECT_EQ(d.EditField(2).text(), "12");
      EXPECT_EQ(d.EditField(3).text(), "7");
      EXPECT_EQ(d.EditField(4).text(), "10");
      EXPECT_EQ(d.EditField(5).text(), "");
      for (int n = 5; n <= 9; ++n) EXPECT_FALSE(d.EditField(n).enabled());
      EXPECT_FALSE(d.EditField(9).visible());
      EXPECT_EQ(label(d, 37), "");
      EXPECT_EQ(label(d, 8), "10.18");  // 9 bars of 12 mm
      ok(d);
    });
  }
}

TEST_F(ManualBarsTest, TwoPileCapOpensWithAllFourGroupsAndTheLayerCount) {
  Module1().A = {1.5, 8, 3, 4.5};
  Module1().AI[0] = {0, 3, 8, 0, 0};
  Module1().AI[1] = {0, 5, 16, 0, 0};
  Module1().AI[2] = {0, 4, 12, 0, 0};
  Module1().AI[3] = {0, 1, 8, 0, 0};
  Module1().AI[4] = {0, 3, 8, 0, 0};
  run(TwoPiles, [](Dialog& d) {
    EXPECT_EQ(d.height(), 441);
    EXPECT_EQ(label(d, 1), "Aciers inférieurs");
    EXPECT_EQ(label(d, 10), "Aciers supérieurs");
    EXPECT_EQ(label(d, 19), "Aciers verticaux : Cadres et épingles ");
    EXPECT_EQ(label(d, 28), "Cadres ou cerces horizontaux intermédiaires");
    EXPECT_EQ(label(d, 37), "e = ");
    EXPECT_TRUE(d.StaticText(39).visible());
    EXPECT_TRUE(d.EditField(9).visible());
    for (int n = 5; n <= 9; ++n) EXPECT_TRUE(d.EditField(n).enabled()) << n;
    EXPECT_EQ(d.EditField(9).text(), "1");
    EXPECT_EQ(label(d, 3), "8.00");
    EXPECT_EQ(label(d, 12), "3.00");
    EXPECT_EQ(label(d, 21), "4.50");
    EXPECT_EQ(label(d, 30), "1.50");
    EXPECT_EQ(d.EditField(1).text(), "5");
    EXPECT_EQ(d.EditField(3).text(), "4");
    EXPECT_EQ(d.EditField(5).text(), "5");  // row 4 plus the two legs of the frame
    EXPECT_EQ(d.EditField(6).text(), "8");
    EXPECT_EQ(d.EditField(7).text(), "3");
    EXPECT_EQ(d.EditField(8).text(), "8");
    EXPECT_EQ(label(d, 26), "2.51");
    EXPECT_EQ(label(d, 38), "56");  // 2.513 / 4.5 x 100
    EXPECT_EQ(label(d, 35), "1.51");
    ok(d);
  });
  // The layer count is never filled from the bar table: 1 again.
  run(TwoPiles, [](Dialog& d) {
    EXPECT_EQ(d.EditField(9).text(), "1");
    ok(d);
  });
}

TEST_F(ManualBarsTest, ThreeAndFourPileCapsProposeTheGridDensityPerMetre) {
  for (int kind : {ThreePiles, FourPiles}) {
    Module1().A = {0, 10, 2.5, 1};
    Module1().AI[1] = {0, 6, 16, 0, 0};
    Module1().AI[2] = {0, 20, 10, 0, 0};  // counts over the whole cap
    Module1().AI[3] = {0, 24, 10, 0, 0};
    Module1().AI[4] = {0, 7, 8, 0, 0};
    tervane().Nb_quadrillage = 5;
    run(kind, [](Dialog& d) {
      EXPECT_EQ(d.height(), 329);
      EXPECT_EQ(label(d, 1), "Cerces principales");
      EXPECT_EQ(label(d, 10), "Quadrillages inf. et sup.");
      EXPECT_EQ(label(d, 19), "Cadres ou cerces horizontaux intermédiaires");
      EXPECT_EQ(label(d, 4), "cm2");
      EXPECT_EQ(label(d, 9), "cm2");
      EXPECT_EQ(label(d, 13), "cm2/ml");
      EXPECT_EQ(label(d, 18), "cm2/ml");
      EXPECT_EQ(d.EditField(3).text(), "5");
      EXPECT_EQ(d.EditField(5).text(), "5");
      EXPECT_EQ(d.EditField(6).text(), "8");  // row 4's diameter
      EXPECT_TRUE(d.EditField(5).enabled());
      EXPECT_TRUE(d.EditField(6).enabled());
      EXPECT_FALSE(d.EditField(7).enabled());
      EXPECT_FALSE(d.EditField(9).visible());
      EXPECT_EQ(label(d, 37), "");
      EXPECT_EQ(label(d, 17), "3.93");  // 5 bars of 10 mm per metre
      ok(d);
    });
  }
}

TEST_F(ManualBarsTest, OnePileCapShowsRowThreeUnderItsOwnTitle) {
  Module1().A = {0, 2, 1, 0.5};
  Module1().AI[1] = {0, 4, 10, 0, 0};
  Module1().AI[2] = {0, 3, 10, 0, 0};
  Module1().AI[3] = {0, 2, 6, 0, 0};
  run(OnePile, [](Dialog& d) {
    EXPECT_EQ(d.height(), 329);
    EXPECT_EQ(label(d, 1), "Aciers inférieurs");
    EXPECT_EQ(label(d, 10), "Aciers supérieurs");
    EXPECT_EQ(label(d, 19), "Cadres ou cerces horizontaux intermédiaires");
    EXPECT_EQ(label(d, 21), ".50");
    EXPECT_EQ(d.EditField(5).text(), "2");
    EXPECT_EQ(d.EditField(6).text(), "6");
    EXPECT_TRUE(d.EditField(5).enabled());
    EXPECT_FALSE(d.EditField(7).enabled());
    EXPECT_FALSE(d.EditField(9).visible());
    ok(d);
  });
}

TEST_F(ManualBarsTest, NothingCarriesOverFromOneOpeningToTheNext) {
  Module1().AI[1] = {0, 4, 12, 0, 0};
  Module1().AI[2] = {0, 4, 12, 0, 0};
  Module1().AI[3] = {0, 1, 8, 0, 0};
  Module1().AI[4] = {0, 2, 8, 0, 0};
  Module1().A = {0, 1, 1, 1};
  run(TwoPiles, ok);
  Module1().AI[4] = {0, 0, 8, 0, 0};
  run(Isolated, [](Dialog& d) {
    EXPECT_EQ(label(d, 19), "Cadres ou cerces horizontaux intermédiaires");
    EXPECT_EQ(label(d, 37), "");
    EXPECT_FALSE(d.EditField(9).visible());
    EXPECT_FALSE(d.EditField(5).enabled());
    ok(d);
  });
}

// ---------------------------------------------------------- provided areas

struct AreaCase {
  int kind;
  const char* count;
  const char* diameter;
  const char* layers;
  const char* shown;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " " << c.count << " x " << c.diameter << " x " << c.layers;
}

class ManualBarsArea : public ManualBarsTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(ManualBarsArea, GroupOneArea) {
  const AreaCase& c = GetParam();
  run(c.kind, [&](Dialog& d) {
    set(d, 1, c.count);
    set(d, 2, c.diameter);
    if (c.kind == TwoPiles) set(d, 9, c.layers);
    EXPECT_EQ(label(d, 8), c.shown);
    // A choice the dialog takes, to close it.
    set(d, 1, "2");
    set(d, 2, "12");
    set(d, 3, "2");
    set(d, 4, "12");
    set(d, 6, "8");
    set(d, 9, "1");
    ok(d);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManualBarsArea,
    ::testing::Values(AreaCase{Isolated, "4", "12", "1", "4.52"}, AreaCase{Isolated, "4.9", "12", "1", "4.52"},
                      AreaCase{Isolated, "4", "12.5", "1", "4.91"}, AreaCase{Isolated, "-4", "12", "1", "-4.52"},
                      AreaCase{Isolated, "4", "-12", "1", "4.52"}, AreaCase{Isolated, "0.9", "12", "1", ".00"},
                      AreaCase{Isolated, "", "12", "1", ".00"}, AreaCase{TwoPiles, "4", "16", "3", "24.13"},
                      AreaCase{TwoPiles, "4", "16", "0", ".00"}, AreaCase{TwoPiles, "4", "16", "2.7", "16.08"}));

struct SpacingCase {
  double required;  // A(3)
  const char* shown;
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << "A3 " << c.required; }

class ManualBarsSpacing : public ManualBarsTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(ManualBarsSpacing, TwoPileLegsSpacing) {
  Module1().A = {0, 0, 0, GetParam().required};
  run(TwoPiles, [](Dialog& d) {
    set(d, 5, "4");
    set(d, 6, "8");
    EXPECT_EQ(label(d, 26), "2.01");
    EXPECT_EQ(label(d, 38), GetParam().shown);
    set(d, 2, "12");
    set(d, 4, "12");
    set(d, 1, "4");  // the copy puts 4 legs back
    ok(d);
  });
}

// Without a required area there is no spacing to show.
INSTANTIATE_TEST_SUITE_P(Cases, ManualBarsSpacing,
                         ::testing::Values(SpacingCase{4.5, "45"}, SpacingCase{5, "40"}, SpacingCase{0, ""}));

TEST_F(ManualBarsTest, TwoPileGroupOneCountIsCopiedIntoGroupsTwoAndThree) {
  Module1().A = {0, 0, 0, 5};
  run(TwoPiles, [](Dialog& d) {
    set(d, 2, "12");
    set(d, 4, "10");
    set(d, 6, "8");
    set(d, 1, "6");
    EXPECT_EQ(d.EditField(3).text(), "6");
    EXPECT_EQ(d.EditField(5).text(), "6");
    EXPECT_EQ(label(d, 8), "6.79");
    EXPECT_EQ(label(d, 17), "4.71");
    EXPECT_EQ(label(d, 26), "3.02");
    EXPECT_EQ(label(d, 38), "60");
    // Overtyping the copies touches nothing else.
    set(d, 3, "5");
    EXPECT_EQ(d.EditField(1).text(), "6");
    EXPECT_EQ(d.EditField(5).text(), "6");
    ok(d);
  });
}

TEST_F(ManualBarsTest, OtherKindsNeverCopyTheCount) {
  for (int kind : {Isolated, OnePile, ThreePiles}) {
    run(kind, [](Dialog& d) {
      d.EditField(3).setText("2");
      d.EditField(5).setText("3");
      set(d, 1, "6");
      EXPECT_EQ(d.EditField(3).text(), "2");
      EXPECT_EQ(d.EditField(5).text(), "3");
      EXPECT_EQ(label(d, 38), "");
      set(d, 2, "10");
      EXPECT_EQ(d.EditField(1).text(), "6");
      set(d, 4, "10");
      set(d, 6, "8");
      ok(d);
    });
  }
}

// ------------------------------------------------------------ confirmation

struct CheckCase {
  const char* what;
  double a1, a2;
  const char *count1, *diameter1, *count2, *diameter2;
  bool accepted;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class ManualBarsCheck : public ManualBarsTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ManualBarsCheck, ProvidedAreasAgainstTheRequiredOnes) {
  const CheckCase& c = GetParam();
  Module1().A = {0, c.a1, c.a2, 0};
  Module1().AI[1] = {0, 3, 8, 1.1, 0};
  Module1().AI[2] = {0, 3, 8, 1.2, 0};
  tervane().Nb_Lit = 4;
  bool refused = false;
  run(Isolated, [&](Dialog& d) {
    set(d, 1, c.count1);
    set(d, 2, c.diameter1);
    set(d, 3, c.count2);
    set(d, 4, c.diameter2);
    ok(d);
    refused = d.isVisible();
    if (refused) {
      EXPECT_EQ(hb->beeps, 1);
      EXPECT_EQ(tervane().Nb_Lit, 1);
      EXPECT_EQ(d.EditField(1).text(), c.count1);  // nothing else changes
      EXPECT_DOUBLE_EQ(Module1().AI[1][1], 3);
      EXPECT_DOUBLE_EQ(Module1().AI[2][1], 3);
      set(d, 1, "40");
      set(d, 2, "12");
      set(d, 3, "40");
      set(d, 4, "12");
      ok(d);
    }
  });
  EXPECT_EQ(!refused, c.accepted) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ManualBarsCheck,
                         ::testing::Values(CheckCase{"equal to the shown area", 4.52, 0, "4", "12", "4", "10", true},
                                           // The provided area itself is compared, not its rounded label:
                                           // 4 HA12 give 4.5239 (shown 4.52), 5 HA10 give 3.9270 (shown 3.93).
                                           CheckCase{"area above, shown below", 4.522, 0, "4", "12", "4", "10", true},
                                           CheckCase{"area below, shown at", 3.928, 0, "5", "10", "4", "10", false},
                                           CheckCase{"group two short", 1, 3.2, "4", "12", "4", "10", false},
                                           CheckCase{"both met", 4.5, 3.1, "4", "12", "4", "10", true}));

TEST_F(ManualBarsTest, OnePileStoresRowsOneToThree) {
  Module1().A = {0, 1, 1, 0};
  Module1().AI[0] = {0, 9, 9, 9, 0};
  Module1().AI[4] = {0, 8, 8, 8, 0};
  tervane().Nb_Lit = 3;
  run(OnePile, [](Dialog& d) {
    set(d, 1, "4");
    set(d, 2, "12");
    set(d, 3, "3");
    set(d, 4, "10");
    set(d, 5, "2");
    set(d, 6, "6");
    ok(d);
  });
  const auto& ai = Module1().AI;
  EXPECT_DOUBLE_EQ(ai[1][1], 4);
  EXPECT_DOUBLE_EQ(ai[1][2], 12);
  EXPECT_DOUBLE_EQ(ai[2][1], 3);
  EXPECT_DOUBLE_EQ(ai[2][2], 10);
  EXPECT_DOUBLE_EQ(ai[3][1], 2);
  EXPECT_DOUBLE_EQ(ai[3][2], 6);
  EXPECT_EQ(ai[0], (std::array<double, 5>{0, 9, 9, 9, 0}));
  EXPECT_EQ(ai[4], (std::array<double, 5>{0, 8, 8, 8, 0}));
  EXPECT_EQ(tervane().Nb_Lit, 1);
}

TEST_F(ManualBarsTest, TwoPileStoresFramePinsAndLayers) {
  Module1().A = {0, 1, 1, 1};
  run(TwoPiles, [](Dialog& d) {
    set(d, 1, "5");
    set(d, 2, "16");
    set(d, 3, "4");
    set(d, 4, "12");
    set(d, 5, "5");
    set(d, 6, "8");
    set(d, 7, "3");
    set(d, 8, "6");
    set(d, 9, "2");
    ok(d);
  });
  const auto& ai = Module1().AI;
  EXPECT_DOUBLE_EQ(ai[1][1], 5);
  EXPECT_DOUBLE_EQ(ai[1][2], 16);
  EXPECT_DOUBLE_EQ(ai[2][1], 4);
  EXPECT_DOUBLE_EQ(ai[2][2], 12);
  EXPECT_DOUBLE_EQ(ai[3][1], 1);  // the frame of a cross-section
  EXPECT_DOUBLE_EQ(ai[3][2], 8);
  EXPECT_DOUBLE_EQ(ai[4][1], 3);  // the pins: five legs less the frame's two
  EXPECT_DOUBLE_EQ(ai[4][2], 8);
  EXPECT_DOUBLE_EQ(ai[0][1], 3);
  EXPECT_DOUBLE_EQ(ai[0][2], 6);
  EXPECT_EQ(tervane().Nb_Lit, 2);
  EXPECT_EQ(hb->beeps, 0);
}

// As many legs as bottom bars are taken as typed, with no beep.
TEST_F(ManualBarsTest, TwoPileEqualCountsAreTaken) {
  Module1().A = {0, 1, 0, 1};
  hb->tickStep = 1;
  run(TwoPiles, [](Dialog& d) {
    set(d, 1, "2");
    set(d, 2, "16");
    set(d, 4, "12");
    set(d, 6, "8");
    ok(d);
  });
  EXPECT_EQ(hb->beeps, 0);
  EXPECT_TRUE(hb->refreshed.empty());
  EXPECT_DOUBLE_EQ(Module1().AI[4][1], 0);  // two legs: the frame alone
}

// The vertical bars of a two-pile cap's cross-section are tied to the
// bottom bars of a layer, one to a bar. More of them than bottom bars (8
// with 6) are refused with the reason, never lowered to the bottom count,
// as fewer than two legs are (they would store a negative number of pins),
// naming the field that holds too few (the legs, or the bottom bars they
// may not outnumber). The field is selected and keeps its text, nothing is
// stored, nothing pauses, and a second press says the same. An empty group
// of legs is refused as every empty group is.
TEST_F(ManualBarsTest, TwoPileLegsAreRefusedByName) {
  constexpr const char* kTwoLegs = "au moins 2 barres, pour les deux branches du cadre";
  struct Case {
    const char *bottom, *legs;
    int field;          // the field named, 0 for the empty group
    const char* takes;  // what the message says it takes
  };
  const Case cases[] = {
      {"6", "8", 5, "au plus 6 barres : les aciers verticaux sont liés aux 6 aciers inférieurs d'un lit"},
      {"2", "3", 5, "au plus 2 barres : les aciers verticaux sont liés aux 2 aciers inférieurs d'un lit"},
      {"4", "1", 5, kTwoLegs},
      {"1", "4", 1, kTwoLegs},
      {"4", "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bottom) + "/" + c.legs);
    Module1().A = {0, 0, 0, 1};
    Module1().AI[4] = {0, 7, 7, 7, 0};
    hb->tickStep = 1;
    run(TwoPiles, [&](Dialog& d) {
      set(d, 4, "12");
      set(d, 1, c.bottom);
      set(d, 2, "16");
      set(d, 6, "8");
      set(d, 5, c.legs);
      for (int pressNo = 0; pressNo < 2; ++pressNo) {
        hb->beeps = 0;
        errors.clear();
        hb->messageBoxes.clear();
        d.PushButton1().setFocus();
        const std::int64_t ticksBefore = hb->tickCount;
        ok(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(hb->beeps, 1);
        EXPECT_LE(hb->tickCount - ticksBefore, 1);  // no pause
        EXPECT_TRUE(hb->refreshed.empty());
        EXPECT_EQ(d.EditField(5).text(), c.legs);
        EXPECT_EQ(d.EditField(1).text(), c.bottom);
        EXPECT_DOUBLE_EQ(Module1().AI[4][1], 7);
        if (c.field == 0) {
          ASSERT_EQ(hb->messageBoxes.size(), 1u);
          continue;
        }
        const std::string name = c.field == 1 ? "Aciers inférieurs" : "Aciers verticaux : Cadres et épingles";
        EXPECT_EQ(errors,
                  std::vector<std::string>{"Valeur incorrecte : " + name + ", Nombre\rIl faut " + c.takes + "."});
        EXPECT_EQ(d.focusedControl(), &d.EditField(c.field));
        EXPECT_EQ(d.EditField(c.field).selLength(), 255);
      }
      set(d, 1, "3");
      set(d, 5, "3");
      ok(d);
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_DOUBLE_EQ(Module1().AI[4][1], 1);
  }
}

// A choice whose group provides less than it needs: the first or second
// group (2 HA 8 under a two-pile cap, 1,01 cm2 where 17,72 are needed), or
// the intermediate horizontal frames or hoops of a pile cap (none, where
// the dialog shows .92 cm2/ml needed under two piles or 4.00 under four,
// which would leave the four-pile sheet without hoops). The message names
// the bars that fall short, with the area they provide against the area
// needed, in the labels' decimals or as many more as tell them apart; their
// count is selected, nothing is stored, the dialog stays open, and a second
// press says the same.
struct ShortfallCase {
  const char* what;
  int kind;
  double a1, a2;
  const char *count1, *diameter1, *layers, *count2, *diameter2;
  int field;  // the count selected
  const char* message;
  // The intermediate frames or hoops: A(3) and group 3 under one, three or
  // four piles, A(0) and group 4 under two; a group left as proposed where
  // its count is null.
  double a3 = 0, a0 = 0;
  const char *count3 = nullptr, *diameter3 = nullptr, *count4 = nullptr, *diameter4 = nullptr;
};

void PrintTo(const ShortfallCase& c, std::ostream* os) { *os << c.what; }

class ManualBarsShortfall : public ManualBarsTest, public ::testing::WithParamInterface<ShortfallCase> {};

TEST_P(ManualBarsShortfall, NamesTheBarsAndBothAreas) {
  const ShortfallCase& c = GetParam();
  Module1().A = {c.a0, c.a1, c.a2, c.a3};
  Module1().AI[1] = {0, 3, 8, 1.1, 0};
  Module1().AI[2] = {0, 3, 8, 1.2, 0};
  Module1().AI[3] = {0, 1, 8, 1.2, 0};
  Module1().AI[4] = {0, 2, 8, 1.2, 0};
  Module1().AI[0] = {0, 2, 8, 1.2, 0};
  const auto ai = Module1().AI;
  tervane().Nb_quadrillage = 5;
  tervane().C2_3_pieux = tervane().C3_3_pieux = 2;
  tervane().Hsem = 0.8;  // high enough for the hoops of one pile at 10 cm
  run(c.kind, [&](Dialog& d) {
    set(d, 1, c.count1);
    set(d, 2, c.diameter1);
    if (c.kind == TwoPiles) set(d, 9, c.layers);
    set(d, 3, c.count2);
    set(d, 4, c.diameter2);
    if (c.count3) set(d, 5, c.count3);
    if (c.diameter3) set(d, 6, c.diameter3);
    if (c.count4) set(d, 7, c.count4);
    if (c.diameter4) set(d, 8, c.diameter4);
    for (int pressNo = 0; pressNo < 2; ++pressNo) {
      errors.clear();
      hb->beeps = 0;
      d.PushButton1().setFocus();
      ok(d);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(hb->beeps, 1);
      EXPECT_EQ(errors, std::vector<std::string>{c.message});
      EXPECT_EQ(d.focusedControl(), &d.EditField(c.field));
      EXPECT_EQ(d.EditField(c.field).selLength(), 255);
      EXPECT_EQ(d.EditField(1).text(), c.count1);
      EXPECT_EQ(d.EditField(3).text(), c.count2);
      EXPECT_EQ(Module1().AI, ai);
    }
    // Enough bars are taken (a field the kind leaves disabled takes no
    // typing).
    set(d, 1, "40");
    set(d, 2, "16");
    set(d, 9, "1");
    set(d, 3, "40");
    set(d, 4, "16");
    set(d, 5, "40");
    set(d, 6, "16");
    set(d, 7, "40");
    set(d, 8, "16");
    ok(d);
    EXPECT_FALSE(d.isVisible());
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManualBarsShortfall,
    ::testing::Values(
        // 2 × π × 0.8² / 4 = 1.0053 cm2.
        ShortfallCase{"two_piles_bottom_bars", TwoPiles, 17.72, 0, "2", "8", "1", "2", "8", 1,
                      "Aciers inférieurs : section insuffisante\rMis en oeuvre : 1.01 cm2\rSection nécessaire : "
                      "17.72 cm2"},
        // Two layers of them: 2.0106 cm2.
        ShortfallCase{"two_piles_two_layers", TwoPiles, 17.72, 0, "2", "8", "2", "2", "8", 1,
                      "Aciers inférieurs : section insuffisante\rMis en oeuvre : 2.01 cm2\rSection nécessaire : "
                      "17.72 cm2"},
        // 4 HA 10: 3.1416 cm2.
        ShortfallCase{"footing_side_b", Isolated, 1, 3.2, "4", "12", "1", "4", "10", 3,
                      "Aciers parallèlles à b : section insuffisante\rMis en oeuvre : 3.14 cm2\rSection "
                      "nécessaire : 3.20 cm2"},
        // 5 HA 10: 3.92699 cm2, shown 3.93 as 3.928 is.
        ShortfallCase{"footing_shown_alike", Strip, 3.928, 0, "5", "10", "1", "4", "10", 1,
                      "Aciers parallèlles à a : section insuffisante\rMis en oeuvre : 3.927 cm2\rSection "
                      "nécessaire : 3.928 cm2"},
        // 5 HA 10 per metre: 3.93 cm2/ml.
        ShortfallCase{"three_piles_grid", ThreePiles, 1, 5, "6", "16", "1", "5", "10", 3,
                      "Quadrillages inf. et sup. : section insuffisante\rMis en oeuvre : 3.93 cm2/ml\rSection "
                      "nécessaire : 5.00 cm2/ml"},
        ShortfallCase{"one_pile_top_bars", OnePile, 1, 2, "4", "12", "1", "2", "8", 3,
                      "Aciers supérieurs : section insuffisante\rMis en oeuvre : 1.01 cm2\rSection nécessaire : "
                      "2.00 cm2"},
        // No horizontal frame where .92 cm2/ml are needed.
        ShortfallCase{"two_piles_no_horizontal_frame", TwoPiles, 1, 1, "4", "12", "1", "4", "12", 7,
                      "Cadres ou cerces horizontaux intermédiaires : section insuffisante\rMis en oeuvre : .00 "
                      "cm2/ml\rSection nécessaire : .92 cm2/ml",
                      0, 0.92, nullptr, nullptr, "0", "8"},
        // 4 HA 6 per metre: 1.1310 cm2/ml.
        ShortfallCase{"two_piles_horizontal_frames_short", TwoPiles, 1, 1, "4", "12", "1", "4", "12", 7,
                      "Cadres ou cerces horizontaux intermédiaires : section insuffisante\rMis en oeuvre : 1.13 "
                      "cm2/ml\rSection nécessaire : 1.50 cm2/ml",
                      0, 1.5, nullptr, nullptr, "4", "6"},
        // No hoop where 4.00 cm2/ml are needed.
        ShortfallCase{"four_piles_no_hoop", FourPiles, 1, 1, "6", "16", "1", "5", "10", 5,
                      "Cadres ou cerces horizontaux intermédiaires : section insuffisante\rMis en oeuvre : .00 "
                      "cm2\rSection nécessaire : 4.00 cm2/ml",
                      4, 0, "0", "10"},
        // 2 HA 10 per metre: 1.5708 cm2.
        ShortfallCase{"three_piles_hoops_short", ThreePiles, 1, 1, "6", "16", "1", "5", "10", 5,
                      "Cadres ou cerces horizontaux intermédiaires : section insuffisante\rMis en oeuvre : 1.57 "
                      "cm2\rSection nécessaire : 4.00 cm2/ml",
                      4, 0, "2", "10"},
        // 2 HA 8: 1.0053 cm2, against 2 H for a cap 0.80 high.
        ShortfallCase{"one_pile_hoops_short", OnePile, 1, 1, "4", "12", "1", "4", "12", 5,
                      "Cadres ou cerces horizontaux intermédiaires : section insuffisante\rMis en oeuvre : 1.01 "
                      "cm2\rSection nécessaire : 1.60 cm2/ml",
                      1.6, 0, "2", "8"}),
    [](const ::testing::TestParamInfo<ShortfallCase>& i) { return std::string(i.param.what); });

// A group that the sheet always shows cannot be confirmed empty: the beep,
// a message naming the group as titled, nothing stored, the dialog open. The
// groups a kind may leave without bars are still taken with a count of 0.
TEST_F(ManualBarsTest, AnEmptyGroupThatTheSheetShowsIsRefusedByName) {
  struct Case {
    int kind;
    int count, diameter;  // the fields emptied
    const char* countText;
    const char* diameterText;
    const char* group;  // "" when the empty group is taken
  };
  const Case cases[] = {
      {Isolated, 1, 2, "0", "0", "Aciers parallèlles à a"},
      {Isolated, 3, 4, "", "", "Aciers parallèlles à b"},
      {Strip, 3, 4, "0", "12", "Aciers parallèlles à b"},
      {OnePile, 1, 2, "0", "", "Aciers inférieurs"},
      {OnePile, 3, 4, "0", "0", "Aciers supérieurs"},
      {OnePile, 5, 6, "0", "0", ""},
      {TwoPiles, 3, 4, "0", "0", "Aciers supérieurs"},
      {TwoPiles, 5, 6, "0", "", "Aciers verticaux : Cadres et épingles"},
      {TwoPiles, 7, 8, "0", "0", ""},
      {ThreePiles, 1, 2, "0", "0", "Cerces principales"},
      {ThreePiles, 3, 4, "0", "10", "Quadrillages inf. et sup."},
      {FourPiles, 3, 4, "0", "", "Quadrillages inf. et sup."},
      {FourPiles, 5, 6, "0", "0", ""},
  };
  for (const Case& c : cases) {
    hb->beeps = 0;
    hb->messageBoxes.clear();
    Tervane& t = tervane();
    t.C2_3_pieux = t.C3_3_pieux = t.Asem = t.Bsem = 2;
    Module1().A = {0, 0, 0, 0};  // no area to meet: only the empty group can refuse
    Module1().AI[1] = {0, 4, 12, 2.5, 0};
    Module1().AI[2] = {0, 4, 12, 2.5, 0};
    Module1().AI[3] = {0, 1, 8, 2.5, 0};
    Module1().AI[4] = {0, 2, 8, 2.5, 0};
    Module1().AI[0] = {0, 2, 8, 2.5, 0};
    t.Nb_quadrillage = 4;
    SCOPED_TRACE(std::to_string(c.kind) + " group of field " + std::to_string(c.count));
    const bool refused = *c.group != 0;
    run(c.kind, [&](Dialog& d) {
      set(d, c.count, c.countText);
      set(d, c.diameter, c.diameterText);
      ok(d);
      EXPECT_EQ(d.isVisible(), refused);
      if (!refused) return;
      EXPECT_EQ(hb->beeps, 1);
      ASSERT_EQ(hb->messageBoxes.size(), 1u);
      EXPECT_EQ(hb->messageBoxes[0].message, std::string(c.group) + " : il faut un nombre de barres et un diamètre !");
      EXPECT_DOUBLE_EQ(Module1().AI[1][1], 4);
      EXPECT_DOUBLE_EQ(Module1().AI[2][1], 4);
      // With bars typed in it, the group is taken.
      set(d, c.count, "4");
      set(d, c.diameter, "12");
      ok(d);
      EXPECT_FALSE(d.isVisible());
    });
    if (!refused) {
      EXPECT_TRUE(hb->messageBoxes.empty());
      EXPECT_EQ(hb->beeps, 0);
    }
  }
}

// The hoops of a one-pile cap are always needed: a cap without them is
// refused, whether it is high enough for two hoops at the minimum spacing of
// 10 cm (0.80 high: 24 cm apart, 1.60 cm2 needed) or too low for them (0.34
// high: 8.7 cm apart, 0.68 cm2 needed), whose calculation ends with message
// 6 rather than proposing none.
TEST_F(ManualBarsTest, OnePileHoopsAreAlwaysNeeded) {
  struct Case {
    double H;
    const char* needed;
  };
  for (const Case c : {Case{0.8, "1.60"}, Case{0.34, ".68"}}) {
    errors.clear();
    Module1().A = {0, 1, 1, 2 * c.H};
    Module1().AI[1] = {0, 4, 12, 0, 0};
    Module1().AI[2] = {0, 4, 12, 0, 0};
    Module1().AI[3] = {0, 0, 0, 0, 0};
    tervane().Hsem = c.H;
    run(OnePile, [&](Dialog& d) {
      ok(d);
      EXPECT_TRUE(d.isVisible()) << c.H;
      EXPECT_EQ(errors, std::vector<std::string>{std::string("Cadres ou cerces horizontaux intermédiaires : section "
                                                             "insuffisante\rMis en oeuvre : .00 cm2\rSection "
                                                             "nécessaire : ") +
                                                 c.needed + " cm2/ml"});
      EXPECT_EQ(d.focusedControl(), &d.EditField(5));
      set(d, 5, "2");
      set(d, 6, "12");
      ok(d);
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_DOUBLE_EQ(Module1().AI[3][1], 2) << c.H;
  }
}

// A field that holds no number a bar can have (letters, a diameter of 400
// digits, one whose area is beyond the doubles) shows no provided area, nor
// a spacing: never "INF" or "NaN".
TEST_F(ManualBarsTest, AFieldThatHoldsNoNumberShowsNoArea) {
  Module1().A = {0, 1, 1, 4.5};
  Module1().AI[1] = {0, 4, 12, 0, 0};
  Module1().AI[2] = {0, 4, 12, 0, 0};
  Module1().AI[4] = {0, 2, 8, 0, 0};
  const std::string fourHundredDigits = "1" + std::string(400, '0');
  run(TwoPiles, [&](Dialog& d) {
    EXPECT_EQ(label(d, 8), "4.52");
    set(d, 2, fourHundredDigits.c_str());
    EXPECT_EQ(label(d, 8), "");
    set(d, 2, "1e200");
    EXPECT_EQ(label(d, 8), "");
    set(d, 2, "12");
    set(d, 9, "abc");
    EXPECT_EQ(label(d, 8), "");
    set(d, 9, "1");
    EXPECT_EQ(label(d, 8), "4.52");
    set(d, 5, "4");
    set(d, 6, fourHundredDigits.c_str());
    EXPECT_EQ(label(d, 26), "");
    EXPECT_EQ(label(d, 38), "");
    set(d, 6, "8");
    EXPECT_EQ(label(d, 26), "2.01");
    EXPECT_EQ(label(d, 38), "45");
    set(d, 7, "x");
    EXPECT_EQ(label(d, 35), "");
    set(d, 7, "0");
    ok(d);
  });
}

// What the dialog refuses besides a short area: a count that is not a whole
// number of bars in a sane range, a diameter that is not available (the
// fixture offers 6, 8, 10, 12, 14, 16 and 20 mm), a text that is not a
// number. A message names the field by its group and caption and says what
// it takes, the field is selected, the dialog stays open, nothing is stored.
struct RefusalCase {
  const char* what;
  int kind;
  int field;
  const char* text;
  const char* proposed;  // what the dialog proposed in that field
  const char* name;      // the field as the message names it
  const char* takes;
};

constexpr const char* kCountTakes = "un nombre entier positif ou nul, 100\u00a0000 au plus";
constexpr const char* kLayersTakes = "un nombre entier supérieur ou égal à 1, 100\u00a0000 au plus";
constexpr const char* kDiameterTakes = "un des diamètres disponibles";

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class ManualBarsRefusal : public ManualBarsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ManualBarsRefusal, TypedValueIsRefusedByName) {
  const RefusalCase& c = GetParam();
  Module1().A = {0.5, 1, 1, 1};
  Module1().AI[1] = {0, 4, 12, 2.5, 0};
  Module1().AI[2] = {0, 4, 12, 2.5, 0};
  Module1().AI[3] = {0, 2, 8, 2.5, 0};  // under one pile, 1.01 cm2 of hoops for 1
  Module1().AI[4] = {0, 2, 8, 2.5, 0};
  Module1().AI[0] = {0, 2, 8, 2.5, 0};
  tervane().Nb_quadrillage = 4;  // grid bars per metre of a three- or four-pile cap
  run(c.kind, [&](Dialog& d) {
    set(d, c.field, c.text);
    d.PushButton1().setFocus();
    ok(d);
    EXPECT_TRUE(d.isVisible()) << c.what;
    EXPECT_EQ(hb->beeps, 1) << c.what;
    EXPECT_EQ(errors,
              std::vector<std::string>{"Valeur incorrecte : " + std::string(c.name) + "\rIl faut " + c.takes + "."});
    EXPECT_EQ(d.focusedControl(), &d.EditField(c.field));
    EXPECT_EQ(d.EditField(c.field).selLength(), 255);
    EXPECT_EQ(d.EditField(c.field).text(), c.text);
    EXPECT_DOUBLE_EQ(Module1().AI[1][1], 4);
    EXPECT_DOUBLE_EQ(Module1().AI[1][2], 12);
    // The proposal put back is taken.
    set(d, c.field, c.proposed);
    ok(d);
    EXPECT_FALSE(d.isVisible()) << c.what;
  });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManualBarsRefusal,
    ::testing::Values(
        RefusalCase{"negative diameter", Isolated, 2, "-12", "12", "Aciers parallèlles à a, diamètre", kDiameterTakes},
        RefusalCase{"diameter not available", Isolated, 4, "18", "12", "Aciers parallèlles à b, diamètre",
                    kDiameterTakes},
        RefusalCase{"diameter not a bar size", Strip, 2, "12.5", "12", "Aciers parallèlles à a, diamètre",
                    kDiameterTakes},
        RefusalCase{"no diameter for bars", Isolated, 4, "", "12", "Aciers parallèlles à b, diamètre", kDiameterTakes},
        RefusalCase{"diameter with a letter", Isolated, 2, "12x", "12", "Aciers parallèlles à a, diamètre",
                    kDiameterTakes},
        RefusalCase{"diameter beyond the doubles", OnePile, 4, "1e400", "12", "Aciers supérieurs, diamètre",
                    kDiameterTakes},
        RefusalCase{"huge count", Isolated, 1, "1e300", "5", "Aciers parallèlles à a, Nombre", kCountTakes},
        RefusalCase{"count not whole", Isolated, 3, "4.5", "6", "Aciers parallèlles à b, Nombre", kCountTakes},
        RefusalCase{"count of letters", Strip, 1, "abc", "4", "Aciers parallèlles à a, Nombre", kCountTakes},
        RefusalCase{"negative count", OnePile, 5, "-2", "2", "Cadres ou cerces horizontaux intermédiaires, Nombre",
                    kCountTakes},
        RefusalCase{"hoop diameter not available", OnePile, 6, "7", "8",
                    "Cadres ou cerces horizontaux intermédiaires, diamètre", kDiameterTakes},
        RefusalCase{"layers not whole", TwoPiles, 9, "1.5", "1", "Aciers inférieurs, Nb lits", kLayersTakes},
        // Once taken, then "D'accord" failed without a word.
        RefusalCase{"no layer", TwoPiles, 9, "0", "1", "Aciers inférieurs, Nb lits", kLayersTakes},
        RefusalCase{"layers huge", TwoPiles, 9, "1e6", "2", "Aciers inférieurs, Nb lits", kLayersTakes},
        RefusalCase{"frames per metre huge", TwoPiles, 7, "1e18", "2",
                    "Cadres ou cerces horizontaux intermédiaires, Nombre", kCountTakes},
        RefusalCase{"frame diameter negative", TwoPiles, 8, "-8", "8",
                    "Cadres ou cerces horizontaux intermédiaires, diamètre", kDiameterTakes},
        RefusalCase{"grid density huge", ThreePiles, 3, "1e300", "4", "Quadrillages inf. et sup., Nombre", kCountTakes},
        RefusalCase{"hoops per metre not whole", FourPiles, 5, "2.5", "4",
                    "Cadres ou cerces horizontaux intermédiaires, Nombre", kCountTakes}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) {
      std::string n = i.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

struct GridCase {
  int kind;
  double x, y;
  const char* density;
  std::int64_t nq;
  double row2, row3;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << "kind " << c.kind << " density " << c.density; }

class ManualBarsGrid : public ManualBarsTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ManualBarsGrid, GridCountsFollowTheDensity) {
  const GridCase& c = GetParam();
  Tervane& t = tervane();
  t.C2_3_pieux = t.Asem = c.x;
  t.C3_3_pieux = t.Bsem = c.y;
  Module1().A = {0, 1, 1, 0};
  run(c.kind, [&](Dialog& d) {
    set(d, 1, "6");
    set(d, 2, "16");
    set(d, 3, c.density);
    set(d, 4, "10");
    set(d, 5, "3");
    set(d, 6, "8");
    ok(d);
  });
  const auto& ai = Module1().AI;
  EXPECT_EQ(t.Nb_quadrillage, c.nq);
  EXPECT_DOUBLE_EQ(ai[2][1], c.row2);
  EXPECT_DOUBLE_EQ(ai[3][1], c.row3);
  EXPECT_DOUBLE_EQ(ai[2][2], 10);
  EXPECT_DOUBLE_EQ(ai[3][2], 10);
  EXPECT_DOUBLE_EQ(ai[4][1], 3);
  EXPECT_DOUBLE_EQ(ai[4][2], 8);
  EXPECT_EQ(t.Nb_Lit, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ManualBarsGrid,
                         ::testing::Values(GridCase{ThreePiles, 2.3, 2.0, "5", 5, 19, 23},
                                           GridCase{FourPiles, 2.5, 2.6, "4", 4, 18, 22}));

TEST_F(ManualBarsTest, FootingStoresTheTypedCountsWhole) {
  Module1().A = {0, 1, 1, 0};
  Module1().AI[1] = {0, 5, 12, 1.5, 0};
  Module1().AI[3] = {0, 4, 12, 1.2, 0};
  Module1().AI[2] = {0, 3, 10, 1.5, 0};
  Module1().AI[4] = {0, 0, 10, 0, 0};
  run(Isolated, [](Dialog& d) {
    set(d, 1, "7");
    set(d, 2, "14");
    set(d, 3, "4");
    set(d, 4, "10");
    ok(d);
  });
  const auto& ai = Module1().AI;
  EXPECT_DOUBLE_EQ(ai[1][1], 7);  // not split with row 3
  EXPECT_DOUBLE_EQ(ai[3][1], 0);
  EXPECT_DOUBLE_EQ(ai[1][2], 14);
  EXPECT_DOUBLE_EQ(ai[3][2], 12);  // diameters of rows 3 and 4 are kept
  EXPECT_DOUBLE_EQ(ai[2][1], 4);
  EXPECT_DOUBLE_EQ(ai[4][1], 0);
  EXPECT_DOUBLE_EQ(ai[2][2], 10);
  EXPECT_DOUBLE_EQ(ai[1][3], 1.5);  // lengths are not written here
}

// The opener leaves a pile cap's table to the drawing command: no bar
// lengths are worked out, so rows 3 and 4 keep what the dialog stored.
TEST_F(ManualBarsTest, OpenerLeavesAPileCapTableAsStored) {
  tervane().PopupMenu1.setListIndex(TwoPiles);
  Module1().A = {0, 1, 0, 1};
  Module1().AI[1] = {0, 4, 16, 2.5, 0};
  Module1().AI[2] = {0, 4, 12, 2.5, 0};
  answer<Dialog>("DialogChoixAcierManuel", [](Dialog& d) {
    set(d, 5, "4");
    set(d, 6, "8");
    ok(d);
  });
  tervane().Choix_Aciers_Manuel();
  EXPECT_DOUBLE_EQ(Module1().AI[1][3], 2.5);
  EXPECT_DOUBLE_EQ(Module1().AI[3][1], 1);
  EXPECT_DOUBLE_EQ(Module1().AI[4][1], 2);
  EXPECT_TRUE(dialogChoixAcierManuel().isOpen());  // a fresh instance: the shown one was closed
}

}  // namespace
