#pragma once
// The back end of the real program, over Qt 6 Widgets.
#include <QElapsedTimer>
#include <functional>
#include <map>
#include <memory>

#include "platform/backend.hpp"
#include "platform/menu.hpp"

class QPrinter;

namespace platform {

class WindowView;
class KeyWatcher;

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
  bool openDocument(const std::filesystem::path& path) override;
  PageSetup defaultPageSetup() override;
  bool pageSetupDialog(PageSetup& setup) override;
  // Runs the printer dialog, or printerDialogScript in its place when set.
  std::unique_ptr<PrintJob> printerDialog(PageSetup& setup) override;
  // Stands in for the printer dialog (tests print to a file): it sets up the
  // printer and answers whether the job is confirmed.
  std::function<bool(QPrinter&)> printerDialogScript;
  std::optional<std::filesystem::path> saveFileDialog(const std::string& prompt,
                                                      const std::string& defaultName) override;
  void showWindow(Window& w) override;
  void hideWindow(Window& w) override;
  void closeWindow(Window& w) override;
  void runModal(Window& w) override;
  void setMouseCursor(MouseCursor cursor) override;
  void refreshNow(Control& c) override;
  void quit() override;
  std::unique_ptr<Picture> newPicture(int width, int height, int depth) override;

 private:
  WindowView& viewFor(Window& w);
  MenuBar* menuBar_ = nullptr;
  // A window's view lives until the window is closed or destroyed.
  std::map<const Window*, std::unique_ptr<WindowView>> views_;
  QElapsedTimer clock_;
  std::unique_ptr<KeyWatcher> keys_;
};

// True when the Qt platform plug-in can reach a display (or is offscreen).
bool displayAvailable();

// Qt's own texts (the buttons of its message boxes, its file, print and
// page-setup dialogs, the editing menu of a text field) in French, the
// language of the program. Needs the application object; done once.
void installFrenchTranslations();

}  // namespace platform
