#pragma once
// Printing over Qt: a high-resolution QPrinter for a page setup, and the
// print job that draws on it at the resolution the page setup allows.
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/page_setup.hpp"
#include "platform/printing.hpp"
#include "platform/qt/qt_graphics.hpp"

namespace platform {

// A printer at its own full resolution with the page of the setup.
std::unique_ptr<QPrinter> newPrinterFor(const PageSetup& setup);

// The job on a printer whose dialog was confirmed: the setup takes the
// printer's resolution within its caps, and the job's graphics draw in
// device pixels of that resolution over the printable area. Nullptr when the
// printer cannot begin a job.
std::unique_ptr<PrintJob> startPrintJob(std::unique_ptr<QPrinter> printer, PageSetup& setup);

// The page-setup dialog on the setup; true when confirmed, the setup then
// holding the page chosen.
bool runPageSetupDialog(PageSetup& setup);

}  // namespace platform
