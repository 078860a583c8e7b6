/*
 * Starts each print job with one recording sheet and adds another on each new page, so graphics()
 * always draws on the newest sheet.
 */
#include "platform/headless/recording_printer.hpp"

namespace platform {

RecordingPrintJob::RecordingPrintJob(std::shared_ptr<PrintedJob> job, RecordingTextMetrics metrics)
    : job_(std::move(job)), metrics_(metrics) {
  job_->sheets.push_back(std::make_unique<RecordingGraphics>(job_->width, job_->height, metrics_));
}

void RecordingPrintJob::newPage() {
  ++job_->newPages;
  job_->sheets.push_back(std::make_unique<RecordingGraphics>(job_->width, job_->height, metrics_));
}

}  // namespace platform
