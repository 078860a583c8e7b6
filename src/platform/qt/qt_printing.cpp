#include "platform/qt/qt_printing.hpp"

#include <QPageSetupDialog>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_page_setup.hpp"

namespace platform {

namespace {

// The printable size in device pixels of `resolution`: the true area, or
// the area in the whole points a page setup counts, rounded up, when that is
// more. A document made on the setup is as large as those whole points, so
// it never needs a tile more for the fraction of a point that rounding added
// (the printer clips that fraction).
double printableSize(double points, std::int64_t wholePoints, int resolution) {
  return std::max(points * resolution / 72, std::ceil(static_cast<double>(wholePoints) * resolution / 72));
}

class QtPrintJob : public PrintJob {
 public:
  QtPrintJob(std::unique_ptr<QPrinter> printer, int first, int last)
      : printer_(std::move(printer)), first_(first), last_(last) {}
  ~QtPrintJob() override {
    graphics_.reset();
    if (painter_.isActive()) painter_.end();
  }

  // Begins the job; false when the printer refuses it.
  bool begin(const PageSetup& setup) {
    if (!painter_.begin(printer_.get())) return false;
    const double device = printer_->resolution();
    const int horizontal = setup.horizontalResolution(), vertical = setup.verticalResolution();
    painter_.scale(device / horizontal, device / vertical);
    const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Point);
    const PageSetup page = fromQPageLayout(printer_->pageLayout(), setup);
    graphics_ = std::make_unique<QtGraphics>(painter_, printableSize(area.width(), page.printableWidth(), horizontal),
                                             printableSize(area.height(), page.printableHeight(), vertical));
    return true;
  }

  Graphics& graphics() override { return *graphics_; }
  // The graphics set their pen and font before each call; the scale to the
  // device is put back in case the new sheet resets it.
  void newPage() override {
    const QTransform scale = painter_.worldTransform();
    printer_->newPage();
    painter_.setWorldTransform(scale);
  }
  int firstPage() const override { return first_; }
  int lastPage() const override { return last_; }

 private:
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  std::unique_ptr<QtGraphics> graphics_;
  int first_, last_;
};

}  // namespace

std::unique_ptr<QPrinter> newPrinterFor(const PageSetup& setup) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageLayout(toQPageLayout(setup));
  return printer;
}

std::unique_ptr<PrintJob> startPrintJob(std::unique_ptr<QPrinter> printer, PageSetup& setup) {
  const int device = printer->resolution();
  setup.setPrinterResolution(device, device);
  const bool range = printer->printRange() == QPrinter::PageRange;
  const int first = range ? printer->fromPage() : 0;
  const int last = range ? printer->toPage() : 0;
  auto job = std::make_unique<QtPrintJob>(std::move(printer), first, last);
  if (!job->begin(setup)) return nullptr;
  return job;
}

bool runPageSetupDialog(PageSetup& setup) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(toQPageLayout(setup));
  QPageSetupDialog dialog(&printer);
  if (dialog.exec() != QDialog::Accepted) return false;
  setup = fromQPageLayout(printer.pageLayout(), setup);
  return true;
}

}  // namespace platform
