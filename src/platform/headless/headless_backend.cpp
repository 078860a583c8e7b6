/*
 * Implements the test back end: each Backend call is appended to a public list the test reads, and
 * answers come from queues the test fills, taken front first, with a default when a queue is
 * empty. The constructor builds a temporary root with one subfolder per folder kind, and the
 * destructor deletes it. Modal dialogs run a registered script at once instead of an event loop:
 * queued one-shot scripts first, then the persistent one, else an exception. Previews and print
 * jobs draw into recording contexts built with the back end's textMetrics.
 */
#include "platform/headless/headless_backend.hpp"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "platform/controls.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "platform/window.hpp"

namespace platform {

HeadlessBackend::HeadlessBackend() {
  // The process id keeps concurrent test processes apart and the counter keeps several back ends
  // of one process apart, so names run "-<pid>-0", "-<pid>-1" and so on.
  static std::atomic<int> counter{0};
  root_ = std::filesystem::temp_directory_path() /
          ("tervane-headless-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::error_code ec;
  // Clears anything an earlier process with the same id left behind; the error is ignored because
  // usually nothing is there.
  std::filesystem::remove_all(root_, ec);
  // This overload throws on failure, so a back end is never built without its root.
  std::filesystem::create_directories(root_);
  folders_[Folder::Preferences] = root_ / "Preferences";
  folders_[Folder::Documents] = root_ / "Documents";
  folders_[Folder::Home] = root_ / "Home";
  folders_[Folder::Working] = root_ / "Working";
  folders_[Folder::System] = root_ / "System";
  // Only these defaults are created; a path given later to setFolder is not.
  for (auto& [k, p] : folders_) std::filesystem::create_directories(p);
}

HeadlessBackend::~HeadlessBackend() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing; a failed removal just leaves the
  // directory.
  std::filesystem::remove_all(root_, ec);
}

void HeadlessBackend::expectModal(const std::string& className, ModalScript script) {
  // Queued per class name; runModal consumes them from the front.
  oneShot_[className].push_back(std::move(script));
}

void HeadlessBackend::alwaysModal(const std::string& className, ModalScript script) {
  // Replaces any earlier persistent script of the class.
  persistent_[className] = std::move(script);
}

int HeadlessBackend::modalCount(const std::string& className) const {
  auto it = modalCounts_.find(className);
  return it == modalCounts_.end() ? 0 : it->second;
}

void HeadlessBackend::setFolder(Folder which, std::filesystem::path path) { folders_[which] = std::move(path); }

int HeadlessBackend::messageBox(const MessageBoxRequest& request) {
  messageBoxes.push_back(request);
  // The box is recorded before the answer, so it is listed even when the default button 0 answers
  // it.
  if (messageBoxAnswers.empty()) return 0;
  int a = messageBoxAnswers.front();
  messageBoxAnswers.pop_front();
  return a;
}

bool HeadlessBackend::userCancelled() {
  ++polls;
  // polls is counted first, so only one poll matches: with cancelOnPoll 3, polls 1 and 2 answer
  // false, 3 true, and 4 onwards false; 0 never cancels.
  return cancelOnPoll > 0 && polls == cancelOnPoll;
}

std::int64_t HeadlessBackend::ticks() {
  // Answers the value before the step: tickCount 0 and tickStep 5 give 0, 5, 10.
  std::int64_t t = tickCount;
  tickCount += tickStep;
  return t;
}

// at() throws out_of_range for a folder kind neither the constructor nor setFolder set.
std::filesystem::path HeadlessBackend::folder(Folder which) { return folders_.at(which); }

bool HeadlessBackend::openDocument(const std::filesystem::path& path, HandOverFailed failed) {
  openedDocuments.push_back(path);
  cursorsWhileOpening.push_back(mouseCursor);
  // The failure action is kept only for a request that succeeded; a failed request reports false
  // directly and its action is never run.
  if (openDocumentSucceeds && failed) pendingHandOvers.push_back(std::move(failed));
  return openDocumentSucceeds;
}

void HeadlessBackend::failHandOvers(const std::string& reason) {
  std::vector<HandOverFailed> pending;
  // Emptying the list before running the actions means an action that opens another document
  // queues it for the next failHandOvers, not for this loop.
  pending.swap(pendingHandOvers);
  for (HandOverFailed& failed : pending) failed(reason);
}

void HeadlessBackend::showPreview(PreviewRequest request) {
  RecordedPreview shown;
  shown.key = std::move(request.key);
  shown.title = std::move(request.title);
  shown.pdfName = std::move(request.pdfName);
  shown.pdfFolder = std::move(request.pdfFolder);
  shown.document = std::move(request.document);
  if (shown.document) {
    shown.scene = previewScene(*shown.document);
    shown.objectCount = shown.document->objectCount();
    // Each sheet k is drawn at scale 1 into a context as large as the printable area's right and
    // bottom edges.
    for (std::int64_t k = 0; k < shown.scene.sheets; ++k) {
      RecordingGraphics& sheet =
          shown.sheets.emplace_back(shown.scene.printable.right, shown.scene.printable.bottom, textMetrics);
      shown.document->drawSheet(sheet, 1, k);
    }
  }
  previews.push_back(std::move(shown));
}

const RecordedPreview* HeadlessBackend::previewOf(const std::string& key) const {
  // Searching from the end makes the latest preview of a key win, as its window would show.
  for (auto it = previews.rbegin(); it != previews.rend(); ++it)
    if (it->key == key) return &*it;
  return nullptr;
}

std::optional<std::filesystem::path> HeadlessBackend::saveFileDialog(const std::string&, const std::string& defaultName,
                                                                     const std::filesystem::path& folder) {
  saveDialogNames.push_back(defaultName);
  saveDialogFolders.push_back(folder);
  if (saveDialogAnswers.empty()) return std::nullopt;
  auto a = saveDialogAnswers.front();
  saveDialogAnswers.pop_front();
  return a;
}

bool HeadlessBackend::pageSetupDialog(PageSetup& setup) {
  ++pageSetupDialogs;
  if (pageSetupAnswers.empty()) return false;
  // An empty optional is a cancel and answers false; otherwise the caller's setup takes the
  // answer's setup string, and the result is whether it was accepted.
  std::optional<PageSetup> answer = std::move(pageSetupAnswers.front());
  pageSetupAnswers.pop_front();
  return answer && setup.setSetupString(answer->setupString());
}

std::unique_ptr<PrintJob> HeadlessBackend::printerDialog(PageSetup& setup) {
  ++printerDialogs;
  // Without confirmation the setup is left as it was.
  if (!printer.confirm) return nullptr;
  // Set first because the size below reads these resolutions: 540 points at 300 dpi give 540 × 300
  // / 72 = 2250 pixels, 541 points give 2254.17, rounded up to 2255.
  setup.setPrinterResolution(printer.resolution, printer.resolution);
  auto job = std::make_shared<PrintedJob>();
  // The setup's printable area, its whole points rounded up to whole pixels
  // as the Qt printer gives it.
  job->width = printer.width.value_or(
      std::ceil(static_cast<double>(setup.printableWidth()) * setup.horizontalResolution() / 72));
  job->height = printer.height.value_or(
      std::ceil(static_cast<double>(setup.printableHeight()) * setup.verticalResolution() / 72));
  job->firstPage = printer.firstPage;
  job->lastPage = printer.lastPage;
  // The job is shared, so the test still sees its pages after the caller drops the returned job.
  printJobs.push_back(job);
  return std::make_unique<RecordingPrintJob>(std::move(job), textMetrics);
}

void HeadlessBackend::showWindow(Window& w) { shownWindows.push_back(w.className()); }

void HeadlessBackend::runModal(Window& w) {
  const std::string& cls = w.className();
  ModalScript script;
  if (auto it = oneShot_.find(cls); it != oneShot_.end() && !it->second.empty()) {
    script = std::move(it->second.front());
    it->second.pop_front();
  } else if (auto p = persistent_.find(cls); p != persistent_.end()) {
    script = p->second;
  } else {
    // Throwing makes an unscripted dialog fail the test instead of blocking it.
    throw std::logic_error("unexpected modal dialog '" + cls + "': no script was registered for it");
  }
  // Counted before the script runs, so a script that throws still counts.
  ++modalCounts_[cls];
  script(w);
  // The script must have hidden or closed the window, as a button press would.
  if (w.isVisible() && !w.isClosed()) throw std::logic_error("modal dialog '" + cls + "' was left open by its script");
}

void HeadlessBackend::refreshNow(Control& c) {
  refreshed.push_back(c.name());
  if (c.kind() != ControlKind::StaticText) return;
  // Composed in place: a long calculation repaints its counter at every step.
  const std::string& text = static_cast<StaticText&>(c).text();
  std::string& entry = refreshedTexts.emplace_back();
  entry.reserve(c.name().size() + 1 + text.size());
  // A label "progress" showing "3 of 10" gives "progress=3 of 10".
  entry.append(c.name()).append(1, '=').append(text);
}

HeadlessBackend& installHeadless() {
  auto b = std::make_unique<HeadlessBackend>();
  HeadlessBackend& ref = *b;
  // The installed back end owns the object; the reference stays valid while it remains installed.
  setBackend(std::move(b));
  return ref;
}

}  // namespace platform

namespace platform {

std::unique_ptr<Picture> HeadlessBackend::newPicture(int width, int height, int depth) {
  return std::make_unique<RecordingPicture>(width, height, depth, textMetrics);
}

}  // namespace platform
