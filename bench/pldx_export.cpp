// Exporting a drawing document of 10,000 mixed objects as a PLDX file: the
// text composed in memory (target: under 20 ms), and the whole export
// (folder, atomic write, open request) on the headless back end (target:
// under 100 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"
#include "support/program_state.hpp"

namespace {

// Ten object kinds in turn, a thousand times, on a page-sized area.
WDessin& composedDocument() {
  platform::installHeadless();
  platform::setDecimalSeparator('.');
  WDessin& d = testsupport::newActiveDocument();
  std::shared_ptr<platform::Picture> logo = platform::newPicture(16, 16);
  for (int i = 0; i < 1000; ++i) {
    const double x = 20 + (i % 25) * 21.5;
    const double y = 20 + (i / 25) * 19.25;
    d.Add_Line(x, y, x + 15.75, y + 3.5, 0.35, 7, false, i % 3 == 0);
    d.Pointille_Object(5, 5, 0, 0);
    d.Add_Rect(x, y, x + 12, y + 9, 0.75, 7, 253, i % 2 == 0);
    d.Add_Oval(x, y, x + 12, y + 9, 0.75, 7, 253, false);
    d.Add_RRect(x, y, x + 12, y + 9, 3, 2, 1.25, 7, 253, false);
    d.Add_String("Ø12 e=15", x, y + 8, 12, i % 3, i % 2 == 0, false, false, 7, 0, "Helvetica", false, 0);
    d.Add_String("As = 3,39 cm²", x, y + 16, 9, 0, false, true, false, 7, 0, "Times", false, 90);
    d.Add_Polygon(x, y, 0.75, 7, 0, false);
    for (int k = 1; k <= 6; ++k) d.Add_PointToPolygon(x + k * 2.5, y + (k % 2) * 4.25);
    d.Add_Arc(x + 6, y + 6, 5.5, 30, -120, 0.5, 7, 0, false);
    d.Add_Spline(x, y, x + 14, y + 7, 0.5, 7, 0, false);
    d.Add_Pict(logo, static_cast<std::int64_t>(x), static_cast<std::int64_t>(y), static_cast<std::int64_t>(x) + 8,
               static_cast<std::int64_t>(y) + 8, "logo");
  }
  return d;
}

void BM_PLDX_Text(benchmark::State& state) {
  WDessin& d = composedDocument();
  const std::string setup = Module1().MyPSetup.setupString();
  for (auto _ : state) benchmark::DoNotOptimize(pldxText(d, setup, false));
  state.SetItemsProcessed(state.iterations() * d.Dim_Liste);
  testsupport::resetProgramState();
}
BENCHMARK(BM_PLDX_Text)->Unit(benchmark::kMillisecond);

void BM_Enregistre_Fichier(benchmark::State& state) {
  WDessin& d = composedDocument();
  const std::string setup = Module1().MyPSetup.setupString();
  for (auto _ : state) d.Enregistre_Fichier("Temp_Dessin.PLDX", setup);
  state.SetItemsProcessed(state.iterations() * d.Dim_Liste);
  testsupport::resetProgramState();
}
BENCHMARK(BM_Enregistre_Fichier)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
