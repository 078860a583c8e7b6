// Clipping 100,000 random segments over a 2,000-point square against a
// rectangle, an ellipse and a 270-degree pie, cutting holes and keeping the
// inside. Target: under 50 ms each on one core.
#include "drawing/edit/segment_clipping.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "support/program_state.hpp"

namespace {

WDessin& clippingDocument() {
  platform::installHeadless();
  platform::setDecimalSeparator('.');
  WDessin& d = testsupport::newActiveDocument();
  d.Add_Rect(500, 600, 1500, 1400, 1, 7, 0, false);
  d.Add_Oval(500, 600, 1500, 1400, 1, 7, 0, false);
  d.Add_Arc(1000, 1000, 600, 0, 270, 1, 7, 0, false);
  return d;
}

struct RandomSegments {
  std::vector<double> x;
  std::vector<double> y;
};

const RandomSegments& segments() {
  static const RandomSegments s = [] {
    RandomSegments r;
    std::mt19937 random(2000);
    std::uniform_real_distribution<double> coordinate(0, 2000);
    for (int i = 0; i < 200000; ++i) {
      r.x.push_back(coordinate(random));
      r.y.push_back(coordinate(random));
    }
    return r;
  }();
  return s;
}

// range(0): the shape (1 rectangle, 2 ellipse, 3 pie); range(1): 1 to cut
// holes, 0 to keep the inside.
void BM_CutTexture(benchmark::State& state) {
  WDessin& d = clippingDocument();
  const Objet_Dessin& shape = *d.Liste_Objet[static_cast<std::size_t>(state.range(0))];
  const bool holes = state.range(1) == 1;
  const RandomSegments& s = segments();
  for (auto _ : state) {
    state.PauseTiming();
    WDModule1().GTabx = s.x;
    WDModule1().GTaby = s.y;
    state.ResumeTiming();
    switch (state.range(0)) {
      case 1:
        CutTextureWithRect(d, shape, holes, !holes, 3);
        break;
      case 2:
        CutTextureWithOval(d, shape, holes, !holes, 3);
        break;
      default:
        CutTextureWithArc(d, shape, holes, !holes, 3);
        break;
    }
    benchmark::DoNotOptimize(WDModule1().GTabx.data());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
  testsupport::resetProgramState();
}
BENCHMARK(BM_CutTexture)->ArgsProduct({{1, 2, 3}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
