#pragma once
// A fresh take-off for every test on the headless back end, with helpers that
// type an entry line and press the button, and a print job that records its
// pages.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "support/program_test.hpp"
#include "takeoff/dmetre.hpp"
#include "takeoff/printout.hpp"
#include "takeoff/wmetre.hpp"

// A print job whose pages are recording contexts.
class RecordingJob : public takeoff::PrintJob {
 public:
  RecordingJob(int width, int height) : width_(width), height_(height) { nextPage(); }
  int pageWidth() const override { return width_; }
  int pageHeight() const override { return height_; }
  platform::Graphics& page() override { return *pages.back(); }
  void nextPage() override { pages.push_back(std::make_unique<platform::RecordingGraphics>(width_, height_)); }

  std::vector<std::unique_ptr<platform::RecordingGraphics>> pages;
  bool ended = false;
  platform::MouseCursor cursorWhileDrawing = platform::MouseCursor::Default;

 private:
  int width_, height_;
};

// What the printer dialog hands out: a job that draws into a recording job
// the test keeps, and marks it ended when the printout lets it go.
class ForwardingJob : public takeoff::PrintJob {
 public:
  explicit ForwardingJob(std::shared_ptr<RecordingJob> job) : job_(std::move(job)) {}
  ~ForwardingJob() override { job_->ended = true; }
  int pageWidth() const override { return job_->pageWidth(); }
  int pageHeight() const override { return job_->pageHeight(); }
  platform::Graphics& page() override {
    job_->cursorWhileDrawing = static_cast<platform::HeadlessBackend&>(platform::backend()).mouseCursor;
    return job_->page();
  }
  void nextPage() override { job_->nextPage(); }

 private:
  std::shared_ptr<RecordingJob> job_;
};

class TakeOffTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    // Every error box an entry refused shows is read and confirmed.
    hb->alwaysModal("DialErreur", [this](platform::Window& box) {
      errors.push_back(static_cast<DialErreur&>(box).StaticText1().text());
      static_cast<DialErreur&>(box).PushButton1().push();
    });
  }
  // The messages of the error boxes shown, in order.
  std::vector<std::string> errors;

  // Types the entry line and presses the button.
  void enter(const std::string& reference, const std::string& count, const std::string& steel,
             const std::string& concrete) {
    WMetre& w = wMetre();
    w.EditField1.type(reference);
    w.EditField2.type(count);
    w.EditField3.type(steel);
    w.EditField4.type(concrete);
    w.PushButton1.push();
  }
  std::array<std::string, 4> row(int i) const {
    const auto& l = wMetre().ListBox1;
    return {l.cell(i, 0), l.cell(i, 1), l.cell(i, 2), l.cell(i, 3)};
  }
  std::array<std::string, 4> fields() const {
    const WMetre& w = wMetre();
    return {w.EditField1.text(), w.EditField2.text(), w.EditField3.text(), w.EditField4.text()};
  }
  std::array<std::string, 3> totals() const {
    const WMetre& w = wMetre();
    return {w.StaticText6.text(), w.StaticText7.text(), w.StaticText9.text()};
  }
  // A printer whose dialog is confirmed (or cancelled); every job it prints
  // is kept in `jobs`. `printerAnswers`, while it holds any, answers the next
  // dialogs in its place.
  void installPrinter(int width, int height, bool confirm = true) {
    takeoff::printerDialog() = [this, width, height, confirm]() -> std::unique_ptr<takeoff::PrintJob> {
      ++printerDialogs;
      bool confirmed = confirm;
      if (!printerAnswers.empty()) {
        confirmed = printerAnswers.front();
        printerAnswers.pop_front();
      }
      if (!confirmed) return nullptr;
      jobs.push_back(std::make_shared<RecordingJob>(width, height));
      return std::make_unique<ForwardingJob>(jobs.back());
    };
  }
  int printerDialogs = 0;
  std::deque<bool> printerAnswers;
  std::vector<std::shared_ptr<RecordingJob>> jobs;
};
