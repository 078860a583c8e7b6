#pragma once
// The printer of the headless back end: what its printer dialog answers is
// set by the test, and every confirmed job keeps each sheet's drawing calls
// for the test to read after the job has ended.
#include <memory>
#include <optional>
#include <vector>

#include "platform/headless/recording_graphics.hpp"
#include "platform/printing.hpp"

namespace platform {

// What the next printer dialogs answer.
struct HeadlessPrinter {
  bool confirm = true;  // false: the user cancels
  int resolution = 72;  // the printer's dots per inch, both axes
  // The printable area in device pixels; unset, the printable area of the
  // page setup at the resolution the job takes, rounded up to whole pixels.
  std::optional<double> width, height;
  int firstPage = 0, lastPage = 0;
};

// One confirmed job as printed so far.
struct PrintedJob {
  double width = 0, height = 0;
  int firstPage = 0, lastPage = 0;
  // The sheets begun: the first when the job starts, one more per new page.
  std::vector<std::unique_ptr<RecordingGraphics>> sheets;
  int newPages = 0;
  bool ended = false;
};

class RecordingPrintJob : public PrintJob {
 public:
  RecordingPrintJob(std::shared_ptr<PrintedJob> job, RecordingTextMetrics metrics);
  ~RecordingPrintJob() override { job_->ended = true; }
  Graphics& graphics() override { return *job_->sheets.back(); }
  void newPage() override;
  int firstPage() const override { return job_->firstPage; }
  int lastPage() const override { return job_->lastPage; }

 private:
  std::shared_ptr<PrintedJob> job_;
  RecordingTextMetrics metrics_;
};

}  // namespace platform
