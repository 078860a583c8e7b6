#pragma once
// The printout of the take-off: a bold title, the rows in four left-aligned
// columns and, under them, the totals and the steel ratio. A layout narrower
// than the page is repeated side by side in blocks, each holding a run of
// consecutive rows; a layout as wide as the page or wider is printed in
// vertical strips of one page width each.
//
// Coordinates are those of the printer graphics: x to the right, y downwards,
// y being the baseline of the text; the page size is an integer in the same
// units.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/graphics.hpp"
#include "takeoff/takeoff_file.hpp"

namespace takeoff {

// One confirmed print job: the printable page of the shared page setup and
// the graphics of the page being drawn. Destroying the job ends it.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
  // The page being drawn; after nextPage() it may be another context, with
  // the text style of a new one.
  virtual platform::Graphics& page() = 0;
  // Ends the page and begins the next one.
  virtual void nextPage() = 0;
};

// The printer dialog on the shared page setup Module1().MyPSetup: the job the
// engineer confirmed, or nullptr when he cancels. It is the platform's
// printer dialog, whose job has the printable area of the setup as its page;
// tests may put another in its place. Empty, printing does nothing.
using PrinterDialog = std::function<std::unique_ptr<PrintJob>()>;
PrinterDialog& printerDialog();
// Puts the platform's printer dialog back.
void resetPrinterDialog();
// The platform's printer dialog on Module1().MyPSetup.
std::unique_ptr<PrintJob> platformPrinterDialog();

// Line height of the printout: 12-point text plus 3.
constexpr std::int64_t kLineHeight = 15;

// The four cells of row `row` at the block position (x, y), each at its
// column's offset: 0, w0 + 10, w0 + w1 + 20, w0 + w1 + w2 + 30.
void Dessine_ligne(platform::Graphics& g, const Contents& c, std::int64_t row, std::int64_t x, std::int64_t y,
                   std::int64_t w0, std::int64_t w1, std::int64_t w2, std::int64_t w3);
// The totals line at (x, y) and the ratio line 15 below, the numbers in the
// steel and concrete columns.
void Dessine_Totaux(platform::Graphics& g, const Contents& c, std::int64_t x, std::int64_t y, std::int64_t w0,
                    std::int64_t w1, std::int64_t w2, std::int64_t w3);
// The whole printout. `pageBreaks` begins a new page when the next line
// would pass the page height; `withTotals` adds the totals under the rows,
// each under its column, the columns widened to hold them (the steel
// column starting clear of the captions "Totaux :" and "Ratio :"). A page
// without a positive width and height prints nothing.
void Dessine_Liste(PrintJob& job, const Contents& c, bool pageBreaks, bool withTotals);

}  // namespace takeoff
