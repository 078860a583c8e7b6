// Full "Calculer" runs through the main window on the headless back end.
#include <benchmark/benchmark.h>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

struct Formulaire {
  int type;
  int regle;
  const char* G[3];
  const char* Q[3];
  const char* Wn[3];
  const char* a;
  const char* b;
  const char* fut;
  const char* terre;
  const char* q;
};

Tervane& preparer(const Formulaire& f) {
  platform::installHeadless();
  platform::setDecimalSeparator('.');
  resetModule1();
  resetBAEL();
  resetMenu();
  resetTervane();
  BAEL().MN = 1;
  BAEL().Fc28 = f.type >= 2 ? 25 : 20;
  const int diametres[14] = {0, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};
  for (int k = 1; k <= 13; ++k) Module1().AD[k] = diametres[k];
  Module1().Stmi = 10;
  Module1().Espact_libre = true;
  Module1().Coef_frot = 0.35;
  Module1().PrixA = 10;
  Module1().PrixB = 600;
  Tervane& w = tervane();
  w.PopupMenu1.setListIndex(f.type);
  w.PopupMenu2.setListIndex(f.regle);
  for (int c = 0; c < 3; ++c) {
    w.EditG(c).setText(f.G[c]);
    w.EditQ(c).setText(f.Q[c]);
    w.EditWn(c).setText(f.Wn[c]);
  }
  w.EditField14.setText(f.a);
  w.EditField15.setText(f.b);
  w.EditField16.setText(f.fut);
  w.EditField17.setText(f.terre);
  w.EditField2.setText("400");
  w.EditField3.setText(f.q);
  return w;
}

void courir(benchmark::State& state, const Formulaire& f) {
  Tervane& w = preparer(f);
  for (auto _ : state) {
    // Every run starts from the typed form: no imposed sizes (a strip
    // footing is designed per metre run, B = 1).
    w.EditField18.setText("");
    w.EditField19.setText(f.type == 1 ? "1" : "");
    w.EditField20.setText("");
    bool ok = w.Lance_Calcul();
    benchmark::DoNotOptimize(ok);
    if (!ok) state.SkipWithError("run did not complete");
  }
  resetTervane();
  resetMenu();
  platform::setBackend(nullptr);
}

void BM_SemelleIsoleeEconomiqueMH(benchmark::State& state) {
  courir(state, {0, 2, {"0.5", "0.05", ""}, {"0.2", "", ""}, {"", "0.08", "0.03"}, "0.4", "0.3", "", "", "0.2"});
}
BENCHMARK(BM_SemelleIsoleeEconomiqueMH)->Unit(benchmark::kMicrosecond);

void BM_SemelleFilante(benchmark::State& state) {
  courir(state, {1, 0, {"0.15", "", ""}, {"0.05", "", ""}, {"", "", ""}, "0.2", "1", "", "", "0.2"});
}
BENCHMARK(BM_SemelleFilante)->Unit(benchmark::kMicrosecond);

void BM_SemelleIsoleeCentree(benchmark::State& state) {
  courir(state, {0, 0, {"0.5", "", ""}, {"0.2", "", ""}, {"", "", ""}, "0.4", "0.3", "", "", "0.2"});
}
BENCHMARK(BM_SemelleIsoleeCentree)->Unit(benchmark::kMicrosecond);

void BM_Pieux1(benchmark::State& state) {
  courir(state, {2, 0, {"0.8", "", ""}, {"0.3", "", ""}, {"", "", ""}, "0.4", "0.4", "0.6", "", ""});
}
BENCHMARK(BM_Pieux1)->Unit(benchmark::kMicrosecond);

void BM_Pieux2(benchmark::State& state) {
  courir(state, {3, 0, {"0.8", "", ""}, {"0.3", "", ""}, {"", "", ""}, "0.4", "0.4", "0.5", "1.8", ""});
}
BENCHMARK(BM_Pieux2)->Unit(benchmark::kMicrosecond);

void BM_Pieux3(benchmark::State& state) {
  courir(state, {4, 0, {"1.2", "", ""}, {"0.4", "", ""}, {"", "", ""}, "0.4", "0.4", "0.5", "1.5", ""});
}
BENCHMARK(BM_Pieux3)->Unit(benchmark::kMicrosecond);

void BM_Pieux4(benchmark::State& state) {
  courir(state, {5, 0, {"1.6", "", ""}, {"0.5", "", ""}, {"", "", ""}, "0.4", "0.4", "0.5", "1.5", ""});
}
BENCHMARK(BM_Pieux4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
