#pragma once
// Fixture of the calculation tests: a fresh program on the headless back
// end with the standard job's options and the main window open.
#include <gtest/gtest.h>

#include <string>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "support/program_test.hpp"
#include "support/standard_job.hpp"
#include "support/tolerances.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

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

  Tervane* w = nullptr;
  std::vector<std::string> errors;
};
