#pragma once
// The back end of the tests: no screen. Beeps are counted, message boxes and
// modal dialogs are answered by scripts the test registers, the clipboard is
// a string, the tick counter, the cancel key and the keys held down are
// under the test's control, and the folders live in a temporary directory.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "platform/headless/recording_printer.hpp"

namespace platform {

// One preview asked for, with what its window would show: the scene (the
// paper, its printable area, the sheets) and each sheet as the window draws
// it at 100 %, its printable top left at the origin.
struct RecordedPreview {
  std::string key;
  std::string title;
  std::string pdfName;
  std::filesystem::path pdfFolder;
  std::shared_ptr<PreviewDocument> document;
  PreviewScene scene;
  std::int64_t objectCount = 0;
  std::vector<RecordingGraphics> sheets;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  // ---- what tests set and read ----
  int beeps = 0;
  // Answers for the next message boxes, in order; without one the default
  // button (0) is pressed.
  std::deque<int> messageBoxAnswers;
  std::vector<MessageBoxRequest> messageBoxes;  // every box shown
  // userCancelled() answers true on this poll (1 = the first), then false.
  int cancelOnPoll = 0;
  int polls = 0;
  // ticks() returns tickCount and then adds tickStep.
  std::int64_t tickCount = 0;
  std::int64_t tickStep = 0;
  // The keys keyDown() reports as held down.
  bool altDown = false;
  bool spaceDown = false;
  std::string clipboard;
  std::vector<std::filesystem::path> openedDocuments;
  // The cursor shown while each open request ran.
  std::vector<MouseCursor> cursorsWhileOpening;
  bool openDocumentSucceeds = true;
  // The failure actions of the hand-overs that succeeded, in order, until
  // failHandOvers() runs them: the desktop's launcher failing after the
  // request returned.
  std::vector<HandOverFailed> pendingHandOvers;
  void failHandOvers(const std::string& reason);
  // Every preview asked for, in order; the window of a key shows the last.
  std::vector<RecordedPreview> previews;
  // The preview window of the key as it stands; nullptr when none was shown.
  const RecordedPreview* previewOf(const std::string& key) const;
  // Text metrics of the pictures made from now on.
  RecordingTextMetrics textMetrics;
  // What defaultPageSetup() answers: A4 portrait unless the test sets it.
  PageSetup pageSetupDefault;
  // Answers of the next page-setup dialogs, in order: the page the user
  // sets, or none when he cancels; without one the dialog is cancelled.
  std::deque<std::optional<PageSetup>> pageSetupAnswers;
  int pageSetupDialogs = 0;
  // What the printer dialog answers, how often it was shown, and every job
  // it confirmed, in order.
  HeadlessPrinter printer;
  int printerDialogs = 0;
  std::vector<std::shared_ptr<PrintedJob>> printJobs;
  // Answers of the next save dialogs, in order; none means cancelled.
  std::deque<std::optional<std::filesystem::path>> saveDialogAnswers;
  std::vector<std::string> saveDialogNames;              // the suggested name of every save dialog shown
  std::vector<std::filesystem::path> saveDialogFolders;  // and the folder it opened in
  std::vector<std::string> refreshed;                    // names of controls redrawn at once
  std::vector<std::string> refreshedTexts;               // "name=text" of every label redrawn at once
  bool quitRequested = false;
  std::vector<std::string> shownWindows;  // class names, in order
  MouseCursor mouseCursor = MouseCursor::Default;
  std::vector<MouseCursor> cursorChanges;  // every cursor set, in order

  // A script run when a modal dialog of the class opens; it must hide or
  // close the dialog (press a button). One-shot scripts are used in order;
  // a persistent one answers every time after the one-shot ones.
  using ModalScript = std::function<void(Window&)>;
  void expectModal(const std::string& className, ModalScript script);
  void alwaysModal(const std::string& className, ModalScript script);
  int modalCount(const std::string& className) const;

  std::filesystem::path root() const { return root_; }
  void setFolder(Folder which, std::filesystem::path path);

  // ---- Backend ----
  void beep() override { ++beeps; }
  int messageBox(const MessageBoxRequest& request) override;
  bool userCancelled() override;
  std::int64_t ticks() override;
  bool keyDown(Key key) override { return key == Key::Alt ? altDown : spaceDown; }
  std::string clipboardText() override { return clipboard; }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  std::filesystem::path folder(Folder which) override;
  bool openDocument(const std::filesystem::path& path, HandOverFailed failed) override;
  void showPreview(PreviewRequest request) override;
  PageSetup defaultPageSetup() override { return pageSetupDefault; }
  bool pageSetupDialog(PageSetup& setup) override;
  std::unique_ptr<PrintJob> printerDialog(PageSetup& setup) override;
  std::optional<std::filesystem::path> saveFileDialog(const std::string& prompt, const std::string& defaultName,
                                                      const std::filesystem::path& folder) override;
  void showWindow(Window& w) override;
  void hideWindow(Window&) override {}
  void closeWindow(Window&) override {}
  void runModal(Window& w) override;
  void setMouseCursor(MouseCursor cursor) override {
    mouseCursor = cursor;
    cursorChanges.push_back(cursor);
  }
  void refreshNow(Control& c) override;
  void quit() override { quitRequested = true; }
  std::unique_ptr<Picture> newPicture(int width, int height, int depth) override;

 private:
  std::filesystem::path root_;
  std::map<Folder, std::filesystem::path> folders_;
  std::map<std::string, std::deque<ModalScript>> oneShot_;
  std::map<std::string, ModalScript> persistent_;
  std::map<std::string, int> modalCounts_;
};

// Installs a fresh headless back end and returns it.
HeadlessBackend& installHeadless();

}  // namespace platform
