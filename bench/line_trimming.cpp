// The trim command over 100,000 random lines of a 2,000-point square in the
// all-lines mode, cutting away or keeping the inside of a rectangle, an
// ellipse, a 270-degree arc and a 100-vertex polygon (regular, and a star).
// Targets, on one core: under 200 ms each for the rectangle, ellipse and
// arc, under 1 s for the regular polygon, under 300 ms for the star.
#include "drawing/edit/line_trimming.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "support/program_state.hpp"

namespace {

constexpr int kLines = 100000;

const std::vector<double>& coordinates() {
  static const std::vector<double> c = [] {
    std::vector<double> r;
    std::mt19937 random(2000);
    std::uniform_real_distribution<double> coordinate(0, 2000);
    for (int i = 0; i < 4 * kLines; ++i) r.push_back(coordinate(random));
    return r;
  }();
  return c;
}

// A new document holding the cutter (selected) and then the lines.
WDessin& trimDocument(int shape) {
  Module1().FDessin = std::make_unique<WDessin>();
  WDessin& d = *Module1().FDessin;
  d.MyPSetup.emplace();
  d.Init_Dessin();
  switch (shape) {
    case 1:
      d.Add_Rect(500, 600, 1500, 1400, 1, 7, 0, false);
      break;
    case 2:
      d.Add_Oval(500, 600, 1500, 1400, 1, 7, 0, false);
      break;
    case 3:
      d.Add_Arc(1000, 1000, 600, 0, 270, 1, 7, 0, false);
      break;
    default: {
      constexpr double pi = 3.141592653589793;
      d.Add_Polygon(1600, 1000, 1, 7, 0, false);
      for (int k = 1; k <= 100; ++k) {
        // Shape 5 draws every other vertex in: a star of 50 points, whose
        // spikes cut most lines into many pieces.
        const double r = shape == 5 && k % 2 == 1 ? 450 : 600;
        d.Add_PointToPolygon(1000 + r * std::cos(k * pi / 50), 1000 + r * std::sin(k * pi / 50));
      }
      break;
    }
  }
  d.Liste_Objet[1]->Selected = true;
  d.Liste_Selected.push_back(1);
  d.NbSelected = 1;
  const std::vector<double>& c = coordinates();
  for (int i = 0; i < kLines; ++i) d.Add_Line(c[4 * i], c[4 * i + 1], c[4 * i + 2], c[4 * i + 3], 1, 7, false, false);
  return d;
}

// range(0): the cutter (1 rectangle, 2 ellipse, 3 arc, 4 regular 100-gon,
// 5 100-vertex star); range(1):
// 1 to cut the inside away, 0 to keep it.
void BM_TrimAllLines(benchmark::State& state) {
  platform::installHeadless();
  platform::setDecimalSeparator('.');
  testsupport::resetProgramState();
  Init_Defauts_PLDRX();
  const int shape = static_cast<int>(state.range(0));
  const bool cutInside = state.range(1) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    WDessin& d = trimDocument(shape);
    state.ResumeTiming();
    CutLineswithRO(d, true, cutInside, false, false, 0);
    benchmark::DoNotOptimize(d.Dim_Liste);
    // What is left: the cutter and the lines and pieces kept.
    state.counters["objects"] = static_cast<double>(d.Dim_Liste);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  testsupport::resetProgramState();
}
BENCHMARK(BM_TrimAllLines)->ArgsProduct({{1, 2, 3, 4, 5}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
