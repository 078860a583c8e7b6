// Printing: the page, kept in points and grown to whatever is drawn off it
// (a few points' spill aside), is scaled to printer pixels and cut into
// sheets of the printable area, row by row from the top left, each sheet
// that holds something printed. Where a sheet's printable edge would cut
// a text, the sheet ends before the text and the next begins with it; a
// page footer is repeated on every sheet of such a print. The left and top
// edges of a sheet are whole points rounded down, so neighbouring sheets
// overlap by the fraction dropped and no strip is lost.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "drawing/document/dialog_impression.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/element.hpp"
#include "drawing/model/error_crash.hpp"
#include "drawing/objects/objet_string.hpp"
#include "drawing/render/print_spill.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "platform/printing.hpp"

namespace {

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
// this program composes; its sheets stop there rather than print for ever.
constexpr std::int64_t kMostTilesAlong = 100;

// What is drawn no further than this past the page, or past the sheets the
// rest needs, prints on the sheet it spills from (kPrintSpill, which the
// dashed walks draw to as well). A text counts only by its letters
// (printedDown): the blank that its face's ascent adds above them, more in
// one face than in another, never spills.
constexpr double kSpill = kPrintSpill;
// How far below its baseline a text's letters reach, in sizes.
constexpr double kDescent = 0.25;
// How far above it they reach, accented capitals included, in any face.
constexpr double kLetterHeight = 1;
// Between a repeated page footer and what a sheet prints above it.
constexpr double kOverTheFooter = 4;

// A stretch along one direction, points.
struct Interval {
  double from = 0, to = 0;
};

// What one direction of a print must cover: the page, and the objects that
// print (the repeated footer aside), and where texts lie along it.
struct Direction {
  double page = 0;
  bool any = false;
  Interval objects;
  std::vector<Interval> texts;
};

using Span = WDessin::SheetSpan;

// Where to cut short of `end`: before every text that `end` would cut,
// unless that leaves the sheet less than half of what it shows.
double cutBetweenTexts(double from, double end, const std::vector<Interval>& texts) {
  double cut = end;
  for (bool moved = true; moved;) {
    moved = false;
    for (const Interval& t : texts)
      if (t.from < cut && cut < t.to) {
        cut = t.from;
        moved = true;
      }
  }
  return cut > from + (end - from) / 2 ? cut : end;
}

// The sheets along a direction, for sheets of `printable` pixels of which
// at most `shown` points hold the document. Under a repeated `footer` the
// end of the page needs no sheet of its own.
std::vector<Span> spans(const Direction& dir, double zoom, std::int64_t printable, double shown, bool footer) {
  const double size = static_cast<double>(printable) / zoom;
  shown = std::min(shown, size);
  const auto more = [&](double end) {
    return (!footer && (dir.page - end) * zoom >= 0.5) || (dir.any && dir.objects.to - end > kSpill);
  };
  std::vector<Span> out;
  double from = dir.any && dir.objects.from < -kSpill ? static_cast<double>(platform::floorToInt(dir.objects.from)) : 0;
  bool cut = false;
  for (;;) {
    Span s;
    s.from = from;
    s.origin = platform::floorToInt(from);
    s.cutBefore = cut;
    s.first = out.empty();
    const double edge = static_cast<double>(s.origin) + size;
    const double end = static_cast<double>(s.origin) + shown;
    if (!more(end) || static_cast<std::int64_t>(out.size()) + 1 == kMostTilesAlong) {
      s.to = edge;
      s.last = true;
      out.push_back(s);
      return out;
    }
    s.to = cutBetweenTexts(from, end, dir.texts);
    s.cutAfter = s.to < edge;
    out.push_back(s);
    from = s.to;
    cut = s.cutAfter;
  }
}

// Whether the box from `lo` to `hi` along a direction is drawn on the sheet
// of `s`, whose printable area runs from `edgeFrom` to `edgeTo`: at a cut,
// only what lies after it goes on the later sheet; elsewhere whatever meets
// or touches the sheet's area.
bool along(double lo, double hi, const Span& s, double edgeFrom, double edgeTo) {
  if (s.cutBefore ? !(hi > s.from || lo >= s.from) : hi < edgeFrom) return false;
  return s.cutAfter ? lo < s.to : lo <= edgeTo;
}

// How far past the sheet's printable edge what is drawn still prints on it,
// in the paper's margin: the spill, past the first and the last sheet's
// outer edges that no cut ends; none elsewhere, what lies there being
// another sheet's.
double spillBefore(const Span& s) { return s.first && !s.cutBefore ? kSpill : 0; }
double spillAfter(const Span& s) { return s.last && !s.cutAfter ? kSpill : 0; }

// Object `i` when it counts in laying the sheets out: on a visible layer,
// and not the page `footer`, which prints apart; nullptr otherwise.
const Objet_Dessin* laidOut(const WDessin& d, std::int64_t i, std::int64_t footer) {
  if (i == footer) return nullptr;
  const Objet_Dessin& obj = *Element(d.Liste_Objet, i);
  return Element(d.Tab_Layers, obj.Num_Layer).Fl_Visible ? &obj : nullptr;
}

// Where an object prints down the page: its box, but an upright text only
// from the top of its letters to the foot of its descenders. Lines of text
// set closer than the font's line height have boxes that overlap by their
// blank foot: a cut under the descenders cuts nothing of a text, and the
// text stays wholly on the sheet above the cut.
Interval printedDown(const Objet_Dessin& obj) {
  Interval out{obj.Min_y, obj.Max_y};
  const auto* text = dynamic_cast<const Objet_String*>(&obj);
  if (text && text->RotAngle == 0 && text->LPoints.size() > 1) {
    const double baseline = Element(text->LPoints, 1).y;
    out.from = std::max(out.from, baseline - kLetterHeight * text->Ep_Trait);
    out.to = std::min(out.to, baseline + kDescent * text->Ep_Trait);
  }
  return out;
}

// Whether a sheet holds anything: part of the page, or an object that
// reaches into it further than it may spill from a neighbouring sheet.
bool holds(const WDessin& d, const Span& x, const Span& y, std::int64_t footer) {
  const auto within = [](const Span& s, double lo, double hi) {
    return hi >= s.from + (s.first ? 0 : kSpill) && lo <= s.to - (s.last ? 0 : kSpill);
  };
  const double w = static_cast<double>(d.Largeur_Dessin_initiale), h = static_cast<double>(d.Hauteur_Dessin_initiale);
  if (x.from < w && x.to > 0 && y.from < h && y.to > 0) return true;
  for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
    const Objet_Dessin* obj = laidOut(d, i, footer);
    if (!obj) continue;
    const Interval down = printedDown(*obj);
    if (within(x, obj->Min_x, obj->Max_x) && within(y, down.from, down.to)) return true;
  }
  return false;
}

// The two directions of the document's print: its page, and its visible
// objects but `footer` with its texts.
void directions(const WDessin& d, std::int64_t footer, Direction& across, Direction& down) {
  across.page = static_cast<double>(d.Largeur_Dessin_initiale);
  down.page = static_cast<double>(d.Hauteur_Dessin_initiale);
  for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) {
    const Objet_Dessin* laid = laidOut(d, i, footer);
    if (!laid) continue;
    const Objet_Dessin& obj = *laid;
    // A box that is not a number places nothing on paper.
    if (!std::isfinite(obj.Min_x) || !std::isfinite(obj.Min_y) || !std::isfinite(obj.Max_x) ||
        !std::isfinite(obj.Max_y))
      continue;
    const Interval printed = printedDown(obj);
    for (auto [dir, lo, hi] :
         {std::tuple{&across, obj.Min_x, obj.Max_x}, std::tuple{&down, printed.from, printed.to}}) {
      dir->objects =
          dir->any ? Interval{std::min(dir->objects.from, lo), std::max(dir->objects.to, hi)} : Interval{lo, hi};
      dir->any = true;
    }
    if (dynamic_cast<const Objet_String*>(&obj)) {
      across.texts.push_back({obj.Min_x, obj.Max_x});
      down.texts.push_back({obj.Min_y, printed.to});
    }
  }
}

// The page footer when it prints: on a visible layer, with a box.
const Objet_Dessin* printedFooter(const WDessin& d) {
  if (d.pageFooter < 1 || d.pageFooter > d.Dim_Liste) return nullptr;
  const Objet_Dessin& footer = *Element(d.Liste_Objet, d.pageFooter);
  if (!Element(d.Tab_Layers, footer.Num_Layer).Fl_Visible || !std::isfinite(footer.Min_y)) return nullptr;
  return &footer;
}

// Prints the sheets of `layout` within the job's range, the document being
// in printer units, row by row, numbering only the sheets that hold
// something.
void printTiles(WDessin& d, const WDessin::PrintLayout& layout, platform::PrintJob& job, DialogImpression& box) {
  const int first = job.firstPage(), last = job.lastPage();
  setNumber(box.StaticText5(), static_cast<std::int64_t>(layout.sheets.size()));
  CancelTest cancelled;
  bool started = false;
  std::size_t next = 0;  // the next sheet that holds something
  for (std::size_t r = 0; r < layout.rows.size(); ++r) {
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
      if (next < layout.sheets.size() && layout.sheets[next].row == r && layout.sheets[next].column == c) {
        const auto page = static_cast<std::int64_t>(++next);
        setNumber(box.StaticText3(), page);
        if ((first <= page && page <= last) || (first == 0 && last == 0)) {
          if (started) job.newPage();
          // On the sheet just begun; a stop seen there ends the job.
          d.drawSheet(job.graphics(), layout, next - 1, [&cancelled] { return cancelled(); });
          started = true;
        }
      }
      if (cancelled()) break;
    }
    if (cancelled()) break;
  }
}

}  // namespace

// The sheets that hold something of the page and of what is drawn off it,
// row by row. A document that needs more than one sheet is cut between
// texts, never across one, and its page footer is repeated on each sheet at
// its place on the page, the rest kept above it.
WDessin::PrintLayout WDessin::printLayout(double zoom, std::int64_t width, std::int64_t height) const {
  PrintLayout layout;
  const Objet_Dessin* footer = printedFooter(*this);
  layout.footer = footer ? pageFooter : 0;
  Direction across, down;
  directions(*this, layout.footer, across, down);
  layout.columns = spans(across, zoom, width, static_cast<double>(width) / zoom, false);
  layout.rows = spans(down, zoom, height, static_cast<double>(height) / zoom, false);
  // Down the sheets of a footed document, the footer's height holds nothing
  // but the footer.
  if (footer && layout.rows.size() > 1) {
    const double shown = footer->Min_y - kOverTheFooter;
    if (shown > static_cast<double>(height) / zoom / 2) layout.rows = spans(down, zoom, height, shown, true);
  }
  for (std::size_t r = 0; r < layout.rows.size(); ++r)
    for (std::size_t c = 0; c < layout.columns.size(); ++c)
      if (holds(*this, layout.columns[c], layout.rows[r], layout.footer)) layout.sheets.push_back({r, c});
  layout.repeatFooter = footer && layout.sheets.size() > 1;
  return layout;
}

bool WDessin::drawSheet(platform::Graphics& g, const PrintLayout& layout, std::size_t index,
                        const std::function<bool()>& cancelled) {
  const Span& x = layout.columns.at(layout.sheets.at(index).column);
  const Span& y = layout.rows.at(layout.sheets.at(index).row);
  const double zoom = Coef_Zoom;
  deltax = -x.origin;
  deltay = -y.origin;
  const double width = g.width(), height = g.height();
  const double left = -static_cast<double>(deltax), top = -static_cast<double>(deltay);
  const double right = width / zoom + left, bottom = height / zoom + top;
  // At a cut the sheet shows nothing past it.
  const bool clipped = x.cutBefore || x.cutAfter || y.cutBefore || y.cutAfter;
  if (clipped) {
    // Where the sheet is not cut, what spills past its edge keeps the
    // margin of the paper.
    const double x0 = x.cutBefore ? (x.from - left) * zoom : -width;
    const double y0 = y.cutBefore ? (y.from - top) * zoom : -height;
    const double x1 = x.cutAfter ? (x.to - left) * zoom : 2 * width;
    const double y1 = y.cutAfter ? (y.to - top) * zoom : 2 * height;
    g.setClip(x0, y0, x1 - x0, y1 - y0);
  }
  bool stopped = false;
  for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
    if (cancelled()) {
      stopped = true;
      break;
    }
    if (layout.repeatFooter && i == layout.footer) continue;
    Objet_Dessin& obj = *Element(Liste_Objet, i);
    // Below a cut, a text whose letters end above it is the sheet
    // above's alone.
    if (Element(Tab_Layers, obj.Num_Layer).Fl_Visible &&
        along(obj.Min_x, obj.Max_x, x, left - spillBefore(x), right + spillAfter(x)) &&
        along(obj.Min_y, y.cutBefore ? printedDown(obj).to : obj.Max_y, y, top - spillBefore(y),
              bottom + spillAfter(y)))
      obj.Dessine(g, deltax, deltay, zoom);
  }
  if (clipped) g.clearClip();
  // The footer at its place on the page, whatever part of the document the
  // sheet shows.
  if (layout.repeatFooter && !stopped) Element(Liste_Objet, layout.footer)->Dessine(g, 0, 0, zoom);
  return !stopped;
}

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
    if (pw > 0 && ph > 0) printTiles(*this, printLayout(Coef_Zoom, pw, ph), *job, box);

    Coef_Zoom = zoom;
    Largeur_Dessin = width;
    Hauteur_Dessin = height;
    deltax = xoff;
    deltay = yoff;
    box.close();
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
