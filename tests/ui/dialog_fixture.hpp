#pragma once
// Fixture of the dialog tests: a fresh program on the headless back end,
// with the design state and menu bar holding the values a first start
// without preferences sets.
#include <functional>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "support/layout.hpp"
#include "support/program_test.hpp"
#include "ui/dialog_adispo.hpp"
#include "ui/dialog_attentes.hpp"
#include "ui/dialog_choix_acier_manuel.hpp"
#include "ui/dialog_espact.hpp"
#include "ui/dialog_fc28.hpp"
#include "ui/dialog_mh.hpp"
#include "ui/dialog_prix.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

class DialogTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    auto& m = Module1();
    BAEL().Fc28 = 20;
    Beton20().setChecked(true);
    const std::int64_t slots[14] = {0, 6, 8, 10, 12, 14, 16, 0, 20, 0, 0, 0, 0, 0};
    for (int i = 0; i < 14; ++i) m.AD[i] = slots[i];
    m.Stmi = 10;
    m.PrixA = 10;
    m.PrixB = 600;
    m.Espact_utilisateur = 15;
    m.Coef_frot = 0.35;
    m.Espact_libre = true;
    m.Fl_Butee_sur_H = false;
    m.Fl_Cros = false;
    // Every error box a refused value shows is read and confirmed.
    hb->alwaysModal("DialErreur", [this](platform::Window& box) {
      errors.push_back(static_cast<DialErreur&>(box).StaticText1().text());
      static_cast<DialErreur&>(box).PushButton1().push();
    });
  }

  // Registers what the engineer does in the next modal showing of dialog D.
  template <class D>
  void answer(const std::string& className, std::function<void(D&)> script) {
    hb->expectModal(className, [script](platform::Window& w) { script(dynamic_cast<D&>(w)); });
  }

  // The messages of the error boxes shown, in order.
  std::vector<std::string> errors;
};
