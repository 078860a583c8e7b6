#pragma once
// Fixture of the output-run tests: a fresh program on the headless back end
// with the standard options and drawing styles, the main window open, every
// error box answered and recorded, the manual bar choice confirmed as
// proposed and the starter-bar dialog answered with `starters`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/objects/objet_string.hpp"
#include "support/output_dialogs.hpp"
#include "support/program_state.hpp"
#include "support/program_test.hpp"
#include "support/standard_job.hpp"
#include "takeoff/wmetre.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

class OutputRunTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    testsupport::useStandardOptions();
    Init_Defauts_PLDRX();  // the drawing styles start-up sets
    Module1().MyPSetup = hb->defaultPageSetup();
    testsupport::startCondensedSchedules();
    ChA_auto().setChecked(true);
    screenOutput();
    w = &tervane();
    testsupport::answerOutputDialogs(
        *hb, starters, [this](const std::string& message) { errors.push_back(message); },
        [] { ADD_FAILURE() << "the proposed bars were refused"; });
  }

  void screenOutput() {
    OptionEcran().setChecked(true);
    OptionImprimante().setChecked(false);
  }
  void printerOutput() {
    OptionEcran().setChecked(false);
    OptionImprimante().setChecked(true);
  }
  void noOutput() {
    OptionEcran().setChecked(false);
    OptionImprimante().setChecked(false);
  }

  // The standard isolated footing "S1", 2 footings.
  void typeFooting() {
    testsupport::typeJob(*w, testsupport::kStandardFooting);
    w->EditField23.type("2");
  }
  // A cap on `piles` piles of 0.50 m, 1.50 m apart, under a 0.40 m square column.
  void typeCap(int piles) {
    w->PopupMenu1.setListIndex(piles + 1);
    w->EditField1.type("P1");
    w->EditG(0).type(piles == 1 ? "0.8" : piles == 2 ? "0.8" : piles == 3 ? "1.2" : "1.6");
    w->EditField14.type("0.4");
    w->EditField15.type("0.4");
    w->EditField16.type(piles == 1 ? "0.6" : "0.5");
    if (piles > 1) w->EditField17.type(piles == 2 ? "1.8" : "1.5");
    w->EditField2.type("400");
    w->EditField3.type("0.2");
    w->EditField23.type("1");
  }
  // "Calculer", which enables the two output buttons.
  void pressCalculer() {
    w->PushButton1.push();
    ASSERT_TRUE(w->lastCalculationCompleted()) << "the calculation did not complete";
  }

  std::filesystem::path exported(const std::string& name) const {
    return hb->folder(platform::Folder::Documents) / "Plandrex" / name;
  }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The last object of the current document, a text.
  static const Objet_String& lastText() {
    const WDessin& d = *Module1().FDessin;
    return dynamic_cast<const Objet_String&>(*Element(d.Liste_Objet, d.Dim_Liste));
  }

  Tervane* w = nullptr;
  std::vector<std::string> errors;
  testsupport::StarterBars starters{"4", "12", "0.6", "3"};  // 4 HA 12, 0.60 m above, column 3.00 m
};
