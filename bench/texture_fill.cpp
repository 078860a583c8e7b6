// Filling shapes about 2,000 by 1,400 points with the first built-in
// texture (a short stroke every 4 points, about 176,000 tiles), through the
// texture fill command: a rectangle and the ellipse in its box (target
// under 100 ms each), and closed polygons of 50, 200 and 800 points (target
// under 60 ms each), on one core.
#include "drawing/edit/texture_fill.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "drawing/document/wdessin.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "support/program_state.hpp"

namespace {

WDessin& emptyDocument() {
  platform::installHeadless();
  platform::setDecimalSeparator('.');
  WDessin& d = testsupport::newActiveDocument();
  return d;
}

void fillFirstObject(benchmark::State& state, WDessin& d) {
  for (auto _ : state) {
    state.PauseTiming();
    while (d.Dim_Liste > 1) d.Delete_Objet(d.Dim_Liste);
    d.Liste_Objet[1]->Selected = true;
    d.Liste_Selected.assign({0, 1});
    d.NbSelected = 1;
    state.ResumeTiming();
    DoTextures(d, 0);
    benchmark::DoNotOptimize(d.Dim_Liste);
  }
  testsupport::resetProgramState();
}

void BM_DoTextures_Rectangle(benchmark::State& state) {
  WDessin& d = emptyDocument();
  d.Add_Rect(100, 100, 2100, 1500, 1, 7, 0, false);
  fillFirstObject(state, d);
}
BENCHMARK(BM_DoTextures_Rectangle)->Unit(benchmark::kMillisecond);

// The ellipse inscribed in the same box, for comparison.
void BM_DoTextures_Ellipse(benchmark::State& state) {
  WDessin& d = emptyDocument();
  d.Add_Oval(100, 100, 2100, 1500, 1, 7, 0, false);
  fillFirstObject(state, d);
}
BENCHMARK(BM_DoTextures_Ellipse)->Unit(benchmark::kMillisecond);

// A wavy ring: range(0) points round an ellipse 2,000 by 1,400 points, the
// first repeated last (200: 199 vertices and the first again). Target: under
// 60 ms, about the same for 50, 200 and 800: a tile away from the outline
// costs nothing per edge.
void BM_DoTextures_Polygon(benchmark::State& state) {
  WDessin& d = emptyDocument();
  const int vertices = static_cast<int>(state.range(0)) - 1;
  auto vertex = [&](int i, double& x, double& y) {
    const double t = 2 * 3.141592653589793 * i / vertices;
    const double r = 1 - 0.02 * (1 + std::sin(9 * t));
    x = 1100 + 1000 * r * std::cos(t);
    y = 800 + 700 * r * std::sin(t);
  };
  double x = 0, y = 0;
  vertex(0, x, y);
  d.Add_Polygon(x, y, 1, 7, 0, false);
  for (int i = 1; i < vertices; ++i) {
    vertex(i, x, y);
    d.Add_PointToPolygon(x, y);
  }
  vertex(0, x, y);
  d.Add_PointToPolygon(x, y);
  fillFirstObject(state, d);
}
BENCHMARK(BM_DoTextures_Polygon)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
