#pragma once
// The services of the framework that reach the system's code through one
// narrow interface. The Qt back end serves the real program; the headless
// back end serves the tests.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/page_setup.hpp"
#include "platform/preview.hpp"
#include "platform/printing.hpp"

namespace platform {

class Window;
class Control;
class Picture;

// System: the folder of system-wide settings; an empty path when the
// platform has none. Any folder may come back empty when it does not exist.
enum class Folder { Preferences, Documents, Home, Working, System };

// Keys whose state is read at a given moment (not through key events): Alt
// stands for the Option key of the original keyboard.
enum class Key { Alt, Space };

struct MessageBoxRequest {
  std::string title;
  std::string message;
  std::string explanation;
  // Button captions; the first is the default button. An empty list shows
  // one "D'accord" button, the answer of every other box of the program.
  std::vector<std::string> buttons;
  int cancelButton = -1;  // index of the button Escape presses, -1 for none
};

// The captions of the buttons a message box shows, the default first.
std::vector<std::string> buttonCaptions(const MessageBoxRequest& request);

// The application's mouse cursor: the default one, the diagonal double arrow
// from north-west to south-east, or the wait cursor.
enum class MouseCursor { Default, ArrowNorthWestSouthEast, Wait };

class Backend {
 public:
  virtual ~Backend() = default;

  virtual void beep() = 0;
  // Shows a modal message box; returns the index of the button pressed.
  virtual int messageBox(const MessageBoxRequest& request) = 0;
  // Whether the user pressed the cancel key (Ctrl+. or Escape) since the last
  // call; processes pending paint events without letting other input in.
  virtual bool userCancelled() = 0;
  // Ticks of 1/60 second since the program started.
  virtual std::int64_t ticks() = 0;
  // Whether the key is held down at this moment.
  virtual bool keyDown(Key key) = 0;

  virtual std::string clipboardText() = 0;
  // Lines handed to other programs end with kTextLineEnd (platform/text.hpp).
  virtual void setClipboardText(const std::string& text) = 0;

  virtual std::filesystem::path folder(Folder which) = 0;
  // Asks the operating system to open a document with its application.
  // False when the desktop has no application for the document (then
  // nothing was started) or the request failed at once. A desktop that
  // starts the application itself, after the request has returned, may keep
  // the busy cursor for a few seconds, until the application takes the
  // focus; when that hand-over fails (its launcher reports failure, or the
  // application cannot be started), `failed` runs once, later, from the
  // event loop, with the reason in French.
  using HandOverFailed = std::function<void(const std::string& reason)>;
  virtual bool openDocument(const std::filesystem::path& path, HandOverFailed failed) = 0;
  // Shows the document of the request in the preview window of its key (see
  // platform/preview.hpp), made when there is none, and brings it to the
  // front.
  virtual void showPreview(PreviewRequest request) = 0;
  // The page setup a new printer setup starts from: the default printer's
  // paper, or A4.
  virtual PageSetup defaultPageSetup() = 0;
  // The page-setup dialog on `setup`: a confirmed dialog changes the paper,
  // orientation and margins of the setup and answers true; a cancelled one
  // leaves it as it was.
  virtual bool pageSetupDialog(PageSetup& setup) = 0;
  // The printer dialog on `setup`, attached to no window: the job the user
  // confirmed, or nullptr when he cancels. On confirmation the setup takes
  // the chosen printer's resolution within its caps (setPrinterResolution),
  // which is the resolution the job draws at.
  virtual std::unique_ptr<PrintJob> printerDialog(PageSetup& setup) = 0;
  // Save-file dialog opening in `folder` (in the nearest folder above it
  // that exists when it does not), suggesting `defaultName`; no value when
  // the user cancels.
  virtual std::optional<std::filesystem::path> saveFileDialog(const std::string& prompt, const std::string& defaultName,
                                                              const std::filesystem::path& folder) = 0;

  // Windows.
  virtual void showWindow(Window& w) = 0;
  virtual void hideWindow(Window& w) = 0;
  virtual void closeWindow(Window& w) = 0;
  // Blocks until the window is hidden or closed.
  virtual void runModal(Window& w) = 0;
  // Sets the application's mouse cursor, shown over every window until it is
  // set again; Default gives each widget its own cursor back.
  virtual void setMouseCursor(MouseCursor cursor) = 0;
  // Redraws a control at once (progress labels during a calculation).
  virtual void refreshNow(Control& c) = 0;
  // Ends the application's event loop.
  virtual void quit() = 0;

  // A new off-screen picture (see platform/graphics.hpp).
  virtual std::unique_ptr<Picture> newPicture(int width, int height, int depth) = 0;
};

// The back end in use; the program or the test harness installs one first.
Backend& backend();
void setBackend(std::unique_ptr<Backend> b);

// The wait cursor for the life of the object, the default one afterwards,
// also when what it covers fails.
class WaitCursor {
 public:
  WaitCursor() { backend().setMouseCursor(MouseCursor::Wait); }
  ~WaitCursor() { backend().setMouseCursor(MouseCursor::Default); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform
