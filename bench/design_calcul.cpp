// Full "Calculer" runs through the main window on the headless back end.
// Targets, on one core: 50 us a run for every kind, 100 us for the isolated
// footing "économique" with M and H.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "support/program_state.hpp"
#include "support/standard_job.hpp"
#include "ui/tervane.hpp"

namespace {

// A foundation of the given type (0 isolated footing, 1 strip footing, 2 to
// 5 pile cap on 1 to 4 piles) and plan-shape rule, as typed into the form.
struct Form {
  int type;
  int rule;
  testsupport::TypedJob job;
};

Tervane& prepare(const Form& f) {
  platform::installHeadless();
  platform::setDecimalSeparator('.');
  testsupport::resetProgramState();
  testsupport::useStandardOptions(f.type >= 2 ? 25 : 20);
  Tervane& w = tervane();
  w.PopupMenu1.setListIndex(f.type);
  w.PopupMenu2.setListIndex(f.rule);
  testsupport::typeJob(w, f.job);
  return w;
}

void run(benchmark::State& state, const Form& f) {
  Tervane& w = prepare(f);
  auto& recorder = static_cast<platform::HeadlessBackend&>(platform::backend());
  for (auto _ : state) {
    // Every run starts from the typed form: no imposed sizes (a strip
    // footing is designed per metre run, B = 1).
    w.EditField18.setText("");
    w.EditField19.setText(f.type == 1 ? "1" : "");
    w.EditField20.setText("");
    bool ok = w.Lance_Calcul();
    benchmark::DoNotOptimize(ok);
    // The test back end keeps a record of every repaint; a real window
    // keeps none, so the record is emptied rather than grown run after run.
    recorder.refreshed.clear();
    recorder.refreshedTexts.clear();
    if (!ok) state.SkipWithError("run did not complete");
  }
  testsupport::resetProgramState();
  platform::setBackend(nullptr);
}

void BM_SemelleIsoleeEconomiqueMH(benchmark::State& state) {
  run(state, {0,
              2,
              {.G = {"0.5", "0.05", ""},
               .Q = {"0.2", "", ""},
               .Wn = {"", "0.08", "0.03"},
               .a = "0.4",
               .b = "0.3",
               .feE = "400",
               .q = "0.2"}});
}
BENCHMARK(BM_SemelleIsoleeEconomiqueMH)->Unit(benchmark::kMicrosecond);

void BM_SemelleFilante(benchmark::State& state) {
  run(state, {1, 0, {.G = {"0.15", "", ""}, .Q = {"0.05", "", ""}, .a = "0.2", .b = "1", .feE = "400", .q = "0.2"}});
}
BENCHMARK(BM_SemelleFilante)->Unit(benchmark::kMicrosecond);

void BM_SemelleIsoleeCentree(benchmark::State& state) { run(state, {0, 0, testsupport::kStandardFooting}); }
BENCHMARK(BM_SemelleIsoleeCentree)->Unit(benchmark::kMicrosecond);

void BM_Pieux1(benchmark::State& state) {
  run(state,
      {2, 0, {.G = {"0.8", "", ""}, .Q = {"0.3", "", ""}, .a = "0.4", .b = "0.4", .shaft = "0.6", .feE = "400"}});
}
BENCHMARK(BM_Pieux1)->Unit(benchmark::kMicrosecond);

void BM_Pieux2(benchmark::State& state) {
  run(state, {3,
              0,
              {.G = {"0.8", "", ""},
               .Q = {"0.3", "", ""},
               .a = "0.4",
               .b = "0.4",
               .shaft = "0.5",
               .soil = "1.8",
               .feE = "400"}});
}
BENCHMARK(BM_Pieux2)->Unit(benchmark::kMicrosecond);

void BM_Pieux3(benchmark::State& state) {
  run(state, {4,
              0,
              {.G = {"1.2", "", ""},
               .Q = {"0.4", "", ""},
               .a = "0.4",
               .b = "0.4",
               .shaft = "0.5",
               .soil = "1.5",
               .feE = "400"}});
}
BENCHMARK(BM_Pieux3)->Unit(benchmark::kMicrosecond);

void BM_Pieux4(benchmark::State& state) {
  run(state, {5,
              0,
              {.G = {"1.6", "", ""},
               .Q = {"0.5", "", ""},
               .a = "0.4",
               .b = "0.4",
               .shaft = "0.5",
               .soil = "1.5",
               .feE = "400"}});
}
BENCHMARK(BM_Pieux4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
