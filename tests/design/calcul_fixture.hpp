#pragma once
// Fixture of the calculation tests: a fresh program on the headless back
// end with the standard job's options and the main window open.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "platform/controls.hpp"
#include "support/program_test.hpp"
#include "support/standard_job.hpp"
#include "support/tolerances.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

// The numbered messages of the calculation, as the error box shows them.
inline const char* const kNoLoad = "Il faut des charges \u2026!";                                       // 1
inline const char* const kNoSoilStress = "Il faut une contrainte de sol \u2026!";                       // 2
inline const char* const kIncompleteColumn = "Les dimensions du poteau sont incompl\u00e8tes \u2026!";  // 3
inline const char* const kSidesTooSmall = "Dimensions semelle trop faibles \u2026!";                    // 6
inline const char* const kNoBarChosen =                                                                 // 8
    "Aucun acier n'a pu \u00eatre choisi : Modifier les aciers disponibles ou l'espacement minimum \u2026!";
inline const char* const kNoSteel = "Il faut une r\u00e9sistance d'acier \u2026!";  // 7
inline const char* const kFe = "Fe \u2260 215, 235, 400 ou 500 \u2026!";            // 9
inline const char* const kImpossible =
    "Impossible de calculer cette fondation ! V\u00e9rifier les donn\u00e9es...";  // 10

class CalculationTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    testsupport::useStandardOptions();
    w = &tervane();
  }

  // Answers every error box with "D'accord" and records its message.
  void recordErrors() {
    hb->alwaysModal("DialErreur", [this](platform::Window& box) {
      errors.push_back(static_cast<DialErreur&>(box).StaticText1().text());
      static_cast<DialErreur&>(box).PushButton1().push();
    });
  }

  // The window's calculation values of a footing under one centred load,
  // as the input reading would leave them (material values for FeE 400).
  void footing(double a, double b, double N, double q, double cc = 1.35, double coefVent = 1) {
    w->Ap = a;
    w->Bp = b;
    w->N_elu = N;
    w->q = q;
    w->coef_comb = cc;
    w->coef_vent = coefVent;
    w->H_fut = 0;
    w->H_terresursemelle = 0;
    w->Asem = w->Bsem = w->Hsem = 0;
    BAEL().FeE = 400;
  }

  // Everything the window shows, one control a line: name, visible,
  // enabled, then its text (or selected row).
  std::string windowState() const {
    std::ostringstream os;
    for (const auto& c : w->controls()) {
      os << c->name() << c->index() << (c->visible() ? " v" : " h") << (c->enabled() ? "e " : "d ");
      if (const auto* t = dynamic_cast<const platform::StaticText*>(c.get())) os << t->text();
      if (const auto* f = dynamic_cast<const platform::EditField*>(c.get())) os << f->text();
      if (const auto* p = dynamic_cast<const platform::PopupMenu*>(c.get())) os << p->listIndex();
      os << '\n';
    }
    return os.str();
  }

  // The calculation's own values the outputs read, to the last bit: the bar
  // table, the steel mass, the two main steel areas and the edge height.
  std::string tableState() const {
    std::ostringstream os;
    const Module1State& m = Module1();
    for (int r = 0; r <= 4; ++r)
      for (int c = 1; c <= 3; ++c) os << exact(m.AI[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) << ' ';
    os << exact(m.Pda) << ' ' << exact(m.A[1]) << ' ' << exact(m.A[2]) << ' ' << exact(w->e);
    return os.str();
  }

  static std::string exact(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
  }

  Tervane* w = nullptr;
  std::vector<std::string> errors;
};
