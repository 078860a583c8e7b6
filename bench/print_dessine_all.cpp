// Drawing a whole document of mixed objects (every class, some thick, some
// dashed) at zoom 1: on the recording context, and into a Qt image of an A4
// page. Targets for 10,000 objects: under 50 ms on the recording context,
// and a time in proportion to the number of objects (1,000, 10,000 and
// 100,000 objects, the page growing to hold them all); under 100 ms into the
// Qt image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <memory>

#include "drawing/document/wdessin.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "support/program_state.hpp"

namespace {

// A texture of three short hatch segments at (x, y).
void addTexture(WDessin& d, double x, double y, double width) {
  auto t = std::make_unique<Objet_Texture>();
  t->Ep_Trait = width;
  for (int k = 0; k < 3; ++k) {
    t->Tabx.insert(t->Tabx.end(), {x + 3.0 * k, x + 3.0 * k + 6});
    t->Taby.insert(t->Taby.end(), {y, y + 6});
  }
  t->Min_Max();
  d.Liste_Objet.push_back(std::move(t));
  ++d.Dim_Liste;
}

// Rows of 25 groups of ten objects, 19.25 points apart, from y = 20.
double pageHeightFor(int groups) { return std::max(842.0, 40 + (groups + 24) / 25 * 19.25); }

// Ten object classes in turn, `groups` times (a thousand fill an A4 page);
// every third line and polygon dashed, every second object of a kind thick.
// The placed picture is one of the back end drawn into.
WDessin& composedDocument(std::shared_ptr<platform::Picture> logo, int groups = 1000) {
  platform::installHeadless();
  platform::setDecimalSeparator('.');
  WDessin& d = testsupport::newActiveDocument();
  for (int i = 0; i < groups; ++i) {
    const double x = 20 + (i % 25) * 21.5;
    const double y = 20 + (i / 25) * 19.25;
    const double w = i % 2 == 0 ? 2.5 : 0.35;
    d.Add_Line(x, y, x + 15.75, y + 3.5, w, 7, false, i % 3 == 0);
    if (i % 3 == 0) d.Pointille_Object(5, 5, 0, 0);
    d.Add_Rect(x, y, x + 12, y + 9, w, 7, 253, i % 2 == 0);
    d.Add_Oval(x, y, x + 12, y + 9, w, 7, 253, false);
    d.Add_RRect(x, y, x + 12, y + 9, 3, 2, w, 7, 253, false);
    d.Add_String("Ø12 e=15", x, y + 8, 9, i % 3, i % 2 == 0, false, false, 7, 0, "Helvetica", false, i % 4 * 30.0);
    d.Add_Polygon(x, y, w, 7, 0, i % 5 == 0);
    for (int k = 1; k <= 6; ++k) d.Add_PointToPolygon(x + k * 2.5, y + (k % 2) * 4.25);
    if (i % 3 == 1) d.Pointille_Object(4, 2, 1, 2);
    d.Add_Arc(x + 6, y + 6, 5.5, 30, -120, w, 7, 0, false);
    d.Add_Spline(x, y, x + 14, y + 7, w, 7, 0, false);
    d.Add_Pict(logo, platform::truncToInt(x), platform::truncToInt(y), platform::truncToInt(x) + 8,
               platform::truncToInt(y) + 8, "logo");
    addTexture(d, x, y, w);
  }
  d.Coef_Zoom = 1;
  return d;
}

// The argument is the number of objects.
void BM_Dessine_All_Recording(benchmark::State& state) {
  const int groups = static_cast<int>(state.range(0) / 10);
  WDessin& d = composedDocument(std::make_shared<platform::RecordingPicture>(16, 16, 32), groups);
  std::size_t ops = 0;
  // The first drawing pages in the memory its records take, which the next
  // ones reuse: a run of drawings is measured, the first one left out.
  {
    platform::RecordingGraphics g(595, pageHeightFor(groups));
    d.Dessine_All(g);
  }
  for (auto _ : state) {
    platform::RecordingGraphics g(595, pageHeightFor(groups));
    d.Dessine_All(g);
    ops = g.ops.size();
  }
  state.SetItemsProcessed(state.iterations() * d.Dim_Liste);
  state.counters["ops"] = static_cast<double>(ops);
  testsupport::resetProgramState();
}
BENCHMARK(BM_Dessine_All_Recording)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Dessine_All_QtImage(benchmark::State& state) {
  WDessin& d = composedDocument(std::make_shared<platform::QtPicture>(16, 16, 32));
  for (auto _ : state) {
    platform::QtPicture page(595, 842, 32);
    d.Dessine_All(page.graphics());
    benchmark::DoNotOptimize(&page);
  }
  state.SetItemsProcessed(state.iterations() * d.Dim_Liste);
  testsupport::resetProgramState();
}
BENCHMARK(BM_Dessine_All_QtImage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt images need an application object, never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
