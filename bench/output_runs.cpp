// "Dessiner" from a filled form to a written drawing file, through the main
// window on the headless back end: calculation, bar choice, starter bars,
// quantities, sheet, export and take-off entry (target: under 20 ms). "Note
// calcul" from a completed calculation to its written file: the note
// composed and exported (target: under 20 ms).
#include <benchmark/benchmark.h>

#include "design/module1.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "support/output_dialogs.hpp"
#include "support/program_state.hpp"
#include "support/standard_job.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

Tervane& prepare(int type, const testsupport::TypedJob& job) {
  platform::HeadlessBackend& hb = platform::installHeadless();
  platform::setDecimalSeparator('.');
  testsupport::resetProgramState();
  testsupport::useStandardOptions();
  Init_Defauts_PLDRX();
  Module1().MyPSetup = hb.defaultPageSetup();
  OptionEcran().setChecked(true);
  OptionImprimante().setChecked(false);
  ChA_auto().setChecked(true);
  static const testsupport::StarterBars starters{"4", "12", "0.6", ""};
  testsupport::answerOutputDialogs(hb, starters);
  Tervane& w = tervane();
  w.PopupMenu1.setListIndex(type);
  testsupport::typeJob(w, job);
  w.EditField23.setText("1");
  return w;
}

void run(benchmark::State& state, int type, const testsupport::TypedJob& job) {
  Tervane& w = prepare(type, job);
  for (auto _ : state) {
    w.EditField18.setText("");
    w.EditField19.setText("");
    w.EditField20.setText("");
    w.PushButton2_Action();
    if (!w.lastCalculationCompleted()) state.SkipWithError("the calculation did not complete");
  }
  testsupport::resetProgramState();
  platform::setBackend(nullptr);
}

// "Calculer" once, then "Note calcul" again and again.
void runNote(benchmark::State& state, int type, const testsupport::TypedJob& job) {
  Tervane& w = prepare(type, job);
  w.PushButton1_Action();
  if (!w.lastCalculationCompleted()) state.SkipWithError("the calculation did not complete");
  for (auto _ : state) w.PushButton4_Action();
  testsupport::resetProgramState();
  platform::setBackend(nullptr);
}

const testsupport::TypedJob kFourPileCap = {.reference = "P4",
                                            .G = {"1.6", "", ""},
                                            .a = "0.4",
                                            .b = "0.4",
                                            .shaft = "0.5",
                                            .soil = "1.5",
                                            .feE = "400",
                                            .q = "0.2"};

void BM_DessinerSemelleIsolee(benchmark::State& state) { run(state, 0, testsupport::kStandardFooting); }
BENCHMARK(BM_DessinerSemelleIsolee)->Unit(benchmark::kMillisecond);

void BM_DessinerMassif4Pieux(benchmark::State& state) { run(state, 5, kFourPileCap); }
BENCHMARK(BM_DessinerMassif4Pieux)->Unit(benchmark::kMillisecond);

void BM_NoteCalculSemelleIsolee(benchmark::State& state) { runNote(state, 0, testsupport::kStandardFooting); }
BENCHMARK(BM_NoteCalculSemelleIsolee)->Unit(benchmark::kMillisecond);

void BM_NoteCalculMassif4Pieux(benchmark::State& state) { runNote(state, 5, kFourPileCap); }
BENCHMARK(BM_NoteCalculMassif4Pieux)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
