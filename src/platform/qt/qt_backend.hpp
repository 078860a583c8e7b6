#pragma once
// The back end of the real program, over Qt 6 Widgets.
#include <QElapsedTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.hpp"
#include "platform/menu.hpp"

class QObject;
class QPrinter;
class QRect;
class QTimer;
class QWidget;

namespace platform {

class WindowView;
class KeyWatcher;
class PreviewWindow;

class QtBackend : public Backend {
 public:
  QtBackend();
  ~QtBackend() override;

  // The menu bar shown in document windows.
  void setMenuBar(MenuBar* bar) { menuBar_ = bar; }
  // The view of a window model, when it has one.
  WindowView* viewOf(const Window& w) const;

  void beep() override;
  int messageBox(const MessageBoxRequest& request) override;
  bool userCancelled() override;
  std::int64_t ticks() override;
  // Alt from the keyboard state Qt keeps; Space from the key events the
  // application has seen since the back end was made.
  bool keyDown(Key key) override;
  std::string clipboardText() override;
  void setClipboardText(const std::string& text) override;
  std::filesystem::path folder(Folder which) override;
  // Once the desktop was asked to open the document, the busy cursor shows
  // until the program loses the focus (to the application's window) or
  // launchFeedbackMilliseconds have passed: the desktop's launcher starts
  // the application on its own, seconds after the request returned. A
  // launcher that ends in failure before the program lost the focus (it
  // found no way to start an application, or the application's program
  // could not be run) ends the busy cursor and runs `failed`.
  bool openDocument(const std::filesystem::path& path, HandOverFailed failed) override;
  int launchFeedbackMilliseconds = 5000;
  bool launching() const { return launching_; }
  PageSetup defaultPageSetup() override;
  bool pageSetupDialog(PageSetup& setup) override;
  // Runs the printer dialog, or printerDialogScript in its place when set.
  std::unique_ptr<PrintJob> printerDialog(PageSetup& setup) override;
  // Stands in for the printer dialog (tests print to a file): it sets up the
  // printer and answers whether the job is confirmed.
  std::function<bool(QPrinter&)> printerDialogScript;
  // Runs the save dialog, or saveFileDialogScript in its place when set.
  std::optional<std::filesystem::path> saveFileDialog(const std::string& prompt, const std::string& defaultName,
                                                      const std::filesystem::path& folder) override;
  // Stands in for the save dialog (tests): it answers the path chosen.
  std::function<std::optional<std::filesystem::path>(const std::string& prompt, const std::string& defaultName,
                                                     const std::filesystem::path& folder)>
      saveFileDialogScript;
  // A preview shown for the first time is placed beside the main window
  // (platform::placePreview); one shown again comes back where the user
  // left it.
  void showPreview(PreviewRequest request) override;
  // The preview window of the key; nullptr when none was shown.
  PreviewWindow* previewWindow(const std::string& key) const;
  // Writes the document as a PDF file at `target` through its own printing,
  // Qt's PDF output standing in for the printer dialog, on the document's
  // page setup: one PDF page per printed sheet. The file is written under a
  // temporary name and renamed over the target once complete, so a failed
  // or stopped export leaves the previous file as it was. Answers the
  // message box to show when it could not be written; none when it was, or
  // when the cancel key stopped it.
  std::optional<MessageBoxRequest> printToPdf(PreviewDocument& document, const std::filesystem::path& target);
  void showWindow(Window& w) override;
  void hideWindow(Window& w) override;
  void closeWindow(Window& w) override;
  void runModal(Window& w) override;
  // The cursor the program sets; the busy cursor of an application being
  // started shows over it while it lasts.
  void setMouseCursor(MouseCursor cursor) override;
  void refreshNow(Control& c) override;
  void quit() override;
  std::unique_ptr<Picture> newPicture(int width, int height, int depth) override;

 protected:
  // The available area of the screen of `window` (the primary screen's
  // when there is no window): where a preview is placed.
  virtual QRect availableScreenArea(const QWidget* window) const;
  // Whether the desktop has an application for the document and was asked
  // to open it with it; `failed` runs when the launcher fails afterwards.
  virtual bool askDesktopToOpen(const std::filesystem::path& path, HandOverFailed failed);
  // Whether the desktop has an application that opens the file (see
  // desktopHasApplicationFor).
  virtual bool desktopHasApplication(const std::filesystem::path& path) const;

 private:
  WindowView& viewFor(Window& w);
  void placePreview(PreviewWindow& window);
  void endLaunchFeedback();
  // Starts the freedesktop.org launcher on the file and watches it: its
  // failure, until the program loses the focus, runs `failed`.
  void startLauncher(const QString& launcher, const std::filesystem::path& path, HandOverFailed failed);
  void showCursor();
  // Preview windows by key, destroyed before anything else of the back end.
  std::map<std::string, std::unique_ptr<PreviewWindow>> previews_;
  // While printToPdf runs: the file the next print job writes, whether a job
  // began and whether the cancel key was seen.
  std::optional<std::filesystem::path> pdfOutput_;
  bool pdfJobBegun_ = false;
  bool pdfCancelled_ = false;
  MenuBar* menuBar_ = nullptr;
  // A window's view lives until the window is closed or destroyed.
  std::map<const Window*, std::unique_ptr<WindowView>> views_;
  QElapsedTimer clock_;
  std::unique_ptr<KeyWatcher> keys_;
  MouseCursor cursor_ = MouseCursor::Default;
  bool launching_ = false;
  // Ends the launch feedback; also the context of the connections to the
  // application's signals, which go with it.
  std::unique_ptr<QTimer> launchTimer_;
  // The launchers still running, each watched until it ends or the program
  // loses the focus to an application; their parent.
  std::unique_ptr<QObject> launchers_;
};

// True when the Qt platform plug-in can reach a display (or is offscreen).
bool displayAvailable();

// The MIME types the desktop's MIME database gives a file by its name, with
// their aliases; none when no type is registered for the name.
std::vector<std::string> mimeTypesOfFileName(const std::filesystem::path& path);
// Whether the desktop has an application that opens the file (see
// QtBackend::openDocument).
bool desktopHasApplicationFor(const std::filesystem::path& path);

// Qt's own texts (the buttons of its message boxes, its file, print and
// page-setup dialogs, the editing menu of a text field) in French, the
// language of the program: Qt's French catalogue, the texts of those
// dialogs that it leaves in English, and French as the default locale, in
// which the file dialog names file types. Needs the application object; the
// translators are installed once. Answers whether Qt's catalogue was found.
bool installFrenchTranslations();

}  // namespace platform
