// The main window's drawing operations: each draws the foundation the
// window kept after its last completed calculation, whatever its fields
// hold since, and the one-footing sheet leaves its section scale with the
// window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/objects/objet_string.hpp"
#include "output/condensed/condensed_rows.hpp"
#include "output/sheet/one_footing_sheet.hpp"
#include "support/program_test.hpp"
#include "support/standard_job.hpp"
#include "ui/tervane.hpp"

namespace {

class TervaneOutputsTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    Init_Defauts_PLDRX();
    testsupport::useStandardOptions();
    w = &tervane();
  }
  // The standard footing, typed and calculated; the window's fields then
  // changed as a later form would, without a calculation.
  void calculateThenRetype() {
    testsupport::typeJob(*w, testsupport::kStandardFooting);
    w->EditField23.type("3");
    w->PushButton1.push();
    // A fatal assertion here returns only from this helper, so the calling test keeps running
    // after a failed calculation.
    ASSERT_TRUE(w->lastCalculationCompleted());
    // These values differ from the calculated ones, so any drawing that reads the live fields
    // instead of the kept foundation would show a different side or count.
    w->Asem = 9;
    w->EditField23.setText("7");
  }
  static bool hasText(const std::string& text) {
    const WDessin& d = *Module1().FDessin;
    // Indices run from 1 through Dim_Liste inclusive, so the object at slot 0 is never checked.
    for (std::int64_t i = 1; i <= d.Dim_Liste; ++i)
      if (auto* s = dynamic_cast<const Objet_String*>(d.Liste_Objet[static_cast<std::size_t>(i)].get());
          s && s->Texte == text)
        return true;
    return false;
  }

  Tervane* w = nullptr;
};

TEST_F(TervaneOutputsTest, OneFootingSheetOfTheKeptFoundationLeavesItsScaleWithTheWindow) {
  calculateThenRetype();
  // The foundation is copied before the document is replaced, so the reference sheet uses exactly
  // what the window kept.
  const CalculatedFoundation kept = w->calculatedFoundation();
  testsupport::newDocument();
  const SheetScale scale = drawOneFootingSheet(kept, *Module1().FDessin);
  const std::int64_t objects = Module1().FDessin->Dim_Liste;

  testsupport::newDocument();
  // A matching object count shows the window drew the kept foundation rather than the retyped
  // fields.
  w->Dessine_Pas_Cond();
  EXPECT_EQ(Module1().FDessin->Dim_Liste, objects);
  EXPECT_TRUE(hasText("Semelle n° : S1"));
  EXPECT_EQ(w->ecc, scale.ecc);
  EXPECT_EQ(w->ecx, scale.ecx);
  EXPECT_EQ(w->ecy, scale.ecy);
}

TEST_F(TervaneOutputsTest, CondensedSheetRoutinesDrawTheKeptFoundation) {
  testsupport::startCondensedSchedules();
  Module1().Nom_chantier = "Les Tilleuls";
  calculateThenRetype();
  const double side = w->calculatedFoundation().Asem;
  testsupport::newDocument();
  w->drawCondensedFrame();
  EXPECT_EQ(Module1().FDessin->Dim_Liste, 65);
  EXPECT_TRUE(hasText("Chantier : Les Tilleuls"));
  w->Dessine_Cond_I();
  EXPECT_TRUE(hasText("Semelles isolées"));
  // After one isolated row at index 0, Nb_Sem_I reads 0, while Nb_Sem_F stays -1 because no strip
  // row has been drawn yet.
  EXPECT_EQ(Module1().Nb_Sem_I, 0);
  // For example, a side of 1.234 gives lround(123.4) = 123.
  EXPECT_EQ(Module1().MSem_I[0]->Largeur, std::lround(side * 100));  // whole centimetres
  // 3 is the count typed before the calculation, not the 7 set afterwards.
  EXPECT_EQ(Module1().MSem_I[0]->Nombre, 3);
  EXPECT_EQ(Module1().Nb_Sem_F, -1);

  testsupport::newDocument();
  w->drawCondensedFrame();
  w->Dessine_Cond_F();
  EXPECT_TRUE(hasText("Semelles filantes"));
  EXPECT_EQ(Module1().Nb_Sem_F, 0);
  EXPECT_EQ(Module1().MSem_F[0]->Longueur, 3.0);
  // The isolated-footing count set above survives the new document.
  EXPECT_EQ(Module1().Nb_Sem_I, 0);
}

}  // namespace
