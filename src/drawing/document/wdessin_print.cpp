// Printing: the page, kept in points and grown to whatever is drawn off it,
// is scaled to printer pixels and cut into tiles of the printable area, one
// sheet per tile, row by row from the top left. The left and top edges of a
// tile are whole points rounded down, so neighbouring tiles overlap by the
// fraction dropped and no strip is lost.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "drawing/document/dialog_impression.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "platform/printing.hpp"

namespace {

// Tiles needed to cover `page` pixels with tiles of `printable` pixels: the
// quotient rounded up, at least 1.
std::int64_t tileCount(std::int64_t page, std::int64_t printable) {
  if (page <= printable) return 1;
  std::int64_t n = platform::truncToInt(static_cast<double>(page) / static_cast<double>(printable));
  if (n * printable < page) ++n;
  return n;
}

// The cancel key, latched: once a test has seen it, every later test of the
// job reports it, so a stop ends the sheet being drawn and the whole job.
class CancelTest {
 public:
  bool operator()() {
    if (!cancelled_) cancelled_ = platform::backend().userCancelled();
    return cancelled_;
  }

 private:
  bool cancelled_ = false;
};

// Whether the object is drawn for the area right of -deltax and below
// -deltay up to the bounds: on a visible layer and with its box in the area.
bool printable(const WDessin& d, const Objet_Dessin& obj, double right, double bottom) {
  return Element(d.Tab_Layers, obj.Num_Layer).Fl_Visible && obj.ObjetADessiner(d.deltax, d.deltay, right, bottom);
}

void setNumber(platform::StaticText& label, std::int64_t n) {
  label.setText(std::to_string(n));
  label.refresh();
}

// A document drawn thousands of pages away from its own page is none that
// this program composes; its tiles stop there rather than print for ever.
constexpr std::int64_t kMostTilesAlong = 100;

// The sheets along one direction of the printed area: from `origin`, a
// whole number of points, over `extent` pixels, by tiles of `printable`
// pixels.
struct TileRun {
  std::int64_t origin = 0;
  std::int64_t count = 1;
};

TileRun tileRun(double from, double to, double zoom, std::int64_t printable) {
  TileRun run;
  run.origin = platform::floorToInt(from);
  const std::int64_t extent = platform::roundToInt((to - static_cast<double>(run.origin)) * zoom);
  run.count = std::min(tileCount(extent, printable), kMostTilesAlong);
  return run;
}

// The offset that puts the left (top) edge of tile `n` of a run at pixel 0.
std::int64_t tileOffset(const TileRun& run, std::int64_t n, std::int64_t printable, double zoom) {
  return -(run.origin + platform::floorToInt(static_cast<double>(printable * (n - 1)) / zoom));
}

// Prints the tiles within the job's range on printable areas of pw by ph
// pixels over the document's printed area, the document being in printer
// units.
void printTiles(WDessin& d, platform::PrintJob& job, DialogImpression& box, std::int64_t pw, std::int64_t ph) {
  const WDessin::PrintedArea area = d.printedArea();
  const TileRun columns = tileRun(area.left, area.right, d.Coef_Zoom, pw);
  const TileRun rows = tileRun(area.top, area.bottom, d.Coef_Zoom, ph);
  const std::int64_t across = columns.count, down = rows.count;
  const double width = job.graphics().width(), height = job.graphics().height();
  const int first = job.firstPage(), last = job.lastPage();
  setNumber(box.StaticText5(), across * down);
  CancelTest cancelled;
  bool started = false;
  for (std::int64_t row = 1; row <= down; ++row) {
    d.deltay = tileOffset(rows, row, ph, d.Coef_Zoom);
    for (std::int64_t column = 1; column <= across; ++column) {
      d.deltax = tileOffset(columns, column, pw, d.Coef_Zoom);
      const double right = width / d.Coef_Zoom - static_cast<double>(d.deltax);
      const double bottom = height / d.Coef_Zoom - static_cast<double>(d.deltay);
      const std::int64_t page = across * (row - 1) + column;
      setNumber(box.StaticText3(), page);
      if ((first <= page && page <= last) || (first == 0 && last == 0)) {
        if (started) job.newPage();
        platform::Graphics& g = job.graphics();  // the sheet just begun
        for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
          if (cancelled()) break;
          Objet_Dessin& obj = *Element(d.Liste_Objet, i);
          if (printable(d, obj, right, bottom)) obj.Dessine(g, d.deltax, d.deltay, d.Coef_Zoom);
        }
        started = true;
      }
      if (cancelled()) break;
    }
    if (cancelled()) break;
  }
}

}  // namespace

void WDessin::Imprime_Dessin() {
  Error_Crash::Guard("WDessin:Imprime_Dessin", [&] {
    if (!MyPSetup) throw Error_Crash::NilObjectException();
    MyPSetup->maxHorizontalResolution = -1;
    MyPSetup->maxVerticalResolution = -1;
    std::unique_ptr<platform::PrintJob> job = platform::backend().printerDialog(*MyPSetup);
    if (!job) {
      platform::backend().beep();
      return;
    }
    clearSelection();
    DialogImpression& box = dialogImpression();
    box.show();

    const double zoom = Coef_Zoom;
    const std::int64_t width = Largeur_Dessin, height = Hauteur_Dessin;
    const std::int64_t xoff = deltax, yoff = deltay;
    // One factor for both axes: the horizontal resolution, read after the
    // dialog chose the printer.
    Coef_Zoom = MyPSetup->horizontalResolution() / 72.0;
    Largeur_Dessin = platform::roundToInt(static_cast<double>(Largeur_Dessin_initiale) * Coef_Zoom);
    Hauteur_Dessin = platform::roundToInt(static_cast<double>(Hauteur_Dessin_initiale) * Coef_Zoom);
    const std::int64_t pw = platform::truncToInt(job->graphics().width());
    const std::int64_t ph = platform::truncToInt(job->graphics().height());
    // A context without a printable area would give no tile size.
    if (pw > 0 && ph > 0) printTiles(*this, *job, box, pw, ph);

    Coef_Zoom = zoom;
    Largeur_Dessin = width;
    Hauteur_Dessin = height;
    deltax = xoff;
    deltay = yoff;
    box.close();
  });
}

WDessin::PrintedArea WDessin::printedArea() const {
  const PrintedArea page{0, 0, static_cast<double>(Largeur_Dessin_initiale),
                         static_cast<double>(Hauteur_Dessin_initiale)};
  return Error_Crash::Guard("WDessin:printedArea", page, [&] {
    PrintedArea area = page;
    for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
      const Objet_Dessin& obj = *Element(Liste_Objet, i);
      if (!Element(Tab_Layers, obj.Num_Layer).Fl_Visible) continue;
      // A box that is not a number places nothing on paper.
      if (!std::isfinite(obj.Min_x) || !std::isfinite(obj.Min_y) || !std::isfinite(obj.Max_x) ||
          !std::isfinite(obj.Max_y))
        continue;
      area.left = std::min(area.left, obj.Min_x);
      area.top = std::min(area.top, obj.Min_y);
      area.right = std::max(area.right, obj.Max_x);
      area.bottom = std::max(area.bottom, obj.Max_y);
    }
    return area;
  });
}

void WDessin::Dessine_All(platform::Graphics& g) {
  Error_Crash::Guard("WDessin:Dessine_All", [&] {
    const double right = g.width() / Coef_Zoom - static_cast<double>(deltax);
    const double bottom = g.height() / Coef_Zoom - static_cast<double>(deltay);
    for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
      Objet_Dessin& obj = *Element(Liste_Objet, i);
      if (printable(*this, obj, right, bottom)) obj.Dessine(g, deltax, deltay, Coef_Zoom);
    }
  });
}

void WDessin::clearSelection() {
  for (std::size_t i = 1; i < Liste_Objet.size(); ++i) Liste_Objet[i]->Selected = false;
  NbSelected = 0;
  Liste_Selected.assign(1, 0);
}
