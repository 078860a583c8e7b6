#pragma once
// A print job confirmed in the printer dialog. Its graphics draw in the
// device pixels of the job's resolution (the chosen printer's, within the
// caps of the page setup the dialog ran on); their width and height are the
// printable area in those pixels, the origin its top left corner. Drawing
// goes to the current sheet; newPage() ends it and begins the next. The job
// is complete when it is destroyed.
#include "platform/graphics.hpp"

namespace platform {

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  virtual Graphics& graphics() = 0;
  virtual void newPage() = 0;
  // The page range chosen in the dialog, counting from 1; 0 to 0 when every
  // page is asked for.
  virtual int firstPage() const = 0;
  virtual int lastPage() const = 0;
};

}  // namespace platform
