#pragma once
// Fixture of the calculation tests: a fresh main window and menu bar on the
// headless back end, loads in MN, concrete at 25 MPa, every bar diameter
// available, free spacing of at least 10 cm.
#include <gtest/gtest.h>

#include <string>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "support/headless_test.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

class CalculTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resetModule1();
    resetBAEL();
    resetMenu();
    resetTervane();
    BAEL().MN = 1;
    BAEL().Fc28 = 25;
    const int diametres[14] = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};
    for (int k = 1; k <= 13; ++k) Module1().AD[k] = diametres[k];
    Module1().Stmi = 10;
    Module1().Espact_libre = true;
    Module1().Espact_utilisateur = 15;
    Module1().Coef_frot = 0.35;
    Module1().PrixA = 10;
    Module1().PrixB = 600;
    w = &tervane();
  }
  void TearDown() override {
    resetTervane();
    resetMenu();
    resetDialErreur();
    HeadlessTest::TearDown();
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
