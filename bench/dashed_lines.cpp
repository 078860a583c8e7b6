// Drawing a dashed line (pattern 10, 5, 3, 5) from (100, 100) straight down
// to y = 1,000, 10,000,000 or 1e12 on the recording context of a letter page
// (612 by 792), thin and thick, at zoom 1. Target: the same time whatever
// the far end, under 50 microseconds a line: only the dashes that reach the
// page are walked and drawn.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_line.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "platform/numbers.hpp"
#include "support/program_state.hpp"

namespace {

// range(0): the far end's y as a power of ten; range(1): 1 for a thick line
// (4 points), 0 for a thin one.
void BM_DashedLineRunningOffThePage(benchmark::State& state) {
  platform::HeadlessBackend& hb = platform::installHeadless();
  platform::setDecimalSeparator('.');
  testsupport::resetProgramState();
  WDModule1().SetPalStandart();
  double far = 1;
  for (std::int64_t k = 0; k < state.range(0); ++k) far *= 10;
  Objet_Line line;
  line.LPoints = {Point{100, 100}, Point{100, far}};
  line.Ep_Trait = state.range(1) == 1 ? 4 : 0.5;
  line.CLine = 7;
  line.Ech_Obj = 1;
  line.AISPointille(true, 10, 5, 3, 5);
  line.Min_Max();
  platform::RecordingGraphics g(612, 792);
  std::size_t records = 0;
  for (auto _ : state) {
    g.ops.clear();
    line.Dessine(g, 0, 0, 1);
    records = g.ops.size();
    benchmark::DoNotOptimize(records);
  }
  state.counters["records"] = static_cast<double>(records);
  if (!hb.messageBoxes.empty()) state.SkipWithError(hb.messageBoxes.front().message.c_str());
  testsupport::resetProgramState();
}
BENCHMARK(BM_DashedLineRunningOffThePage)->ArgsProduct({{3, 7, 12}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
