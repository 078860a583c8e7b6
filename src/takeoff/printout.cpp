#include "takeoff/printout.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "platform/numbers.hpp"

namespace takeoff {

namespace {

// A job of the platform: its page is the printable area of its graphics in
// whole device pixels, which are points while the setup's caps stand at 72.
class PlatformJob : public PrintJob {
 public:
  explicit PlatformJob(std::unique_ptr<platform::PrintJob> job) : job_(std::move(job)) {}
  int pageWidth() const override { return size(job_->graphics().width()); }
  int pageHeight() const override { return size(job_->graphics().height()); }
  platform::Graphics& page() override { return job_->graphics(); }
  void nextPage() override { job_->newPage(); }

 private:
  static int size(double pixels) {
    return static_cast<int>(std::clamp<std::int64_t>(platform::truncToInt(pixels), 0, INT_MAX));
  }
  std::unique_ptr<platform::PrintJob> job_;
};

}  // namespace

std::unique_ptr<PrintJob> platformPrinterDialog() {
  std::unique_ptr<platform::PrintJob> job = platform::backend().printerDialog(Module1().MyPSetup);
  if (!job) return nullptr;
  return std::make_unique<PlatformJob>(std::move(job));
}

PrinterDialog& printerDialog() {
  static PrinterDialog dialog = platformPrinterDialog;
  return dialog;
}

void resetPrinterDialog() { printerDialog() = platformPrinterDialog; }

namespace {

constexpr const char* kFont = "helvetica";
constexpr const char* kTotalsCaption = "Totaux :";
constexpr const char* kRatioCaption = "Ratio :";
// Between two columns of the layout.
constexpr std::int64_t kColumnGap = 10;

platform::TextStyle plain() { return platform::TextStyle{kFont, 12, false, false, false}; }

void text(platform::Graphics& g, const std::string& s, std::int64_t x, std::int64_t y) {
  g.drawText(s, static_cast<double>(x), static_cast<double>(y));
}

// The pages of the printout, with the running line position.
class Pages {
 public:
  Pages(PrintJob& job, bool breaks) : job_(job), breaks_(breaks), g_(&job.page()) {}
  platform::Graphics& g() { return *g_; }
  std::int64_t y = 0;

  void newPage() {
    job_.nextPage();
    g_ = &job_.page();
    g_->setTextStyle(plain());
    y = 20;
    fresh_ = true;
  }
  // After a line of rows: a new page when the next line would pass the
  // page height.
  void lineDone() {
    y += kLineHeight;
    fresh_ = false;
    if (breaks_ && job_.pageHeight() < y + kLineHeight) newPage();
  }
  // Before the totals: they and the ratio line under them stay on one page.
  void roomForTotals() {
    if (breaks_ && !fresh_ && y + 2 * kLineHeight > job_.pageHeight()) newPage();
  }

 private:
  PrintJob& job_;
  bool breaks_;
  platform::Graphics* g_;
  bool fresh_ = false;
};

}  // namespace

void Dessine_ligne(platform::Graphics& g, const Contents& c, std::int64_t row, std::int64_t x, std::int64_t y,
                   std::int64_t w0, std::int64_t w1, std::int64_t w2, std::int64_t /*w3*/) {
  const auto& l = c.rows.at(static_cast<std::size_t>(row));
  text(g, l[0], x, y);
  text(g, l[1], x + w0 + 10, y);
  text(g, l[2], x + w0 + w1 + 20, y);
  text(g, l[3], x + w0 + w1 + w2 + 30, y);
}

void Dessine_Totaux(platform::Graphics& g, const Contents& c, std::int64_t x, std::int64_t y, std::int64_t w0,
                    std::int64_t w1, std::int64_t w2, std::int64_t /*w3*/) {
  text(g, kTotalsCaption, x, y);
  text(g, c.steel, x + w0 + w1 + 20, y);
  text(g, c.concrete, x + w0 + w1 + w2 + 30, y);
  text(g, kRatioCaption, x, y + kLineHeight);
  text(g, c.ratio + " kg/m3", x + w0 + w1 + 20, y + kLineHeight);
}

void Dessine_Liste(PrintJob& job, const Contents& c, bool pageBreaks, bool withTotals) {
  const std::int64_t pw = job.pageWidth(), ph = job.pageHeight();
  if (pw <= 0 || ph <= 0) return;
  Pages pages(job, pageBreaks);
  platform::TextStyle style = plain();
  style.bold = true;
  pages.g().setTextStyle(style);
  text(pages.g(), "Métré", 0, 20);
  pages.g().setTextStyle(plain());

  // Each column as wide as its widest cell, on every page.
  std::int64_t w[4] = {0, 0, 0, 0};
  const auto width = [&](const std::string& s) { return platform::truncToInt(pages.g().stringWidth(s)); };
  for (const auto& l : c.rows)
    for (std::size_t k = 0; k < 4; ++k) w[k] = std::max(w[k], width(l[k]));
  if (withTotals) {
    // The totals stand under their columns: the steel and concrete columns
    // as wide as their totals too, and the steel column starting clear of
    // the captions "Totaux :" and "Ratio :".
    w[2] = std::max(w[2], width(c.steel));
    w[3] = std::max(w[3], width(c.concrete));
    const std::int64_t captions = std::max(width(kTotalsCaption), width(kRatioCaption)) + kColumnGap;
    w[1] = std::max(w[1], captions - w[0] - 2 * kColumnGap);
  }
  const std::int64_t bw = w[0] + w[1] + w[2] + w[3] + 60;
  const std::int64_t n = static_cast<std::int64_t>(c.rows.size());

  if (bw < pw) {
    // Blocks side by side, filled top to bottom, then left to right. The
    // lines per block are one more than the whole quotient, also when the
    // blocks divide the rows.
    const std::int64_t blocksAcross = std::max<std::int64_t>(1, pw / bw);
    const std::int64_t rowsPerBlock = n / blocksAcross + 1;
    pages.y = 41;
    for (std::int64_t j = 0; j < rowsPerBlock; ++j) {
      for (std::int64_t k = 0; k < blocksAcross; ++k)
        if (const std::int64_t row = j + rowsPerBlock * k; row < n)
          Dessine_ligne(pages.g(), c, row, k * bw, pages.y, w[0], w[1], w[2], w[3]);
      pages.lineDone();
    }
    if (withTotals) {
      pages.roomForTotals();
      pages.y += kLineHeight;
      Dessine_Totaux(pages.g(), c, 0, pages.y, w[0], w[1], w[2], w[3]);
    }
    return;
  }

  // Strips of one page width; the last one may show nothing but the totals.
  const std::int64_t ns = bw / pw;
  for (std::int64_t s = 0; s <= ns; ++s) {
    if (s > 0) pages.newPage();
    const std::int64_t x = -(s * pw);
    pages.y = 41;
    for (std::int64_t row = 0; row < n; ++row) {
      Dessine_ligne(pages.g(), c, row, x, pages.y, w[0], w[1], w[2], w[3]);
      pages.lineDone();
    }
    if (withTotals) {
      pages.roomForTotals();
      pages.y += kLineHeight;
      Dessine_Totaux(pages.g(), c, x, pages.y, w[0], w[1], w[2], w[3]);
    }
  }
}

}  // namespace takeoff
