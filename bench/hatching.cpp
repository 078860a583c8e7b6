// Hatching a closed 1,000-vertex polygon about 2,000 points across at
// spacing 2 with cross-hatching, through the hatch command: about 2,800
// lines, each clipped against the 1,000 edges. Target: under 200 ms on one
// core. And the walk alone: the same lines over the polygon's box into the
// segment buffer, which the command's time hides (target: under 100 us).
#include "drawing/edit/hatching.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "drawing/document/wdessin.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "support/program_state.hpp"

namespace {

// A wavy ring: 999 vertices at radius 1000 ± 20, the first repeated last.
WDessin& hatchDocument() {
  platform::installHeadless();
  platform::setDecimalSeparator('.');
  WDessin& d = testsupport::newActiveDocument();
  constexpr int kVertices = 999;
  auto vertex = [](int i) {
    const double t = 2 * 3.141592653589793 * i / kVertices;
    const double r = 1000 + 20 * std::sin(7 * t);
    return std::pair{1100 + r * std::cos(t), 1100 + r * std::sin(t)};
  };
  d.Add_Polygon(vertex(0).first, vertex(0).second, 1, 7, 0, false);
  for (int i = 1; i < kVertices; ++i) d.Add_PointToPolygon(vertex(i).first, vertex(i).second);
  d.Add_PointToPolygon(vertex(0).first, vertex(0).second);
  return d;
}

void BM_DoHachure(benchmark::State& state) {
  WDessin& d = hatchDocument();
  for (auto _ : state) {
    state.PauseTiming();
    while (d.Dim_Liste > 1) d.Delete_Objet(d.Dim_Liste);
    d.Liste_Objet[1]->Selected = true;
    d.Liste_Selected.assign({0, 1});
    d.NbSelected = 1;
    state.ResumeTiming();
    DoHachure(d, 0.5, 2, 0, true);
    benchmark::DoNotOptimize(d.Dim_Liste);
  }
  testsupport::resetProgramState();
}
BENCHMARK(BM_DoHachure)->Unit(benchmark::kMillisecond);

void BM_HachureRect(benchmark::State& state) {
  WDessin& d = hatchDocument();
  const Objet_Dessin& ring = *d.Liste_Objet[1];
  for (auto _ : state) {
    WDModule1().GTabx.clear();
    WDModule1().GTaby.clear();
    Hachure_Rect(d, ring.Min_x - 5, ring.Min_y - 5, ring.Max_x + 5, ring.Max_y + 5, 0.5, 2, 0, true);
    benchmark::DoNotOptimize(WDModule1().GTabx.data());
  }
  testsupport::resetProgramState();
}
BENCHMARK(BM_HachureRect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
