#pragma once
// Window and dialog models. A window owns its controls; its framework events
// are virtual methods (Event_Open, Event_Close, Event_KeyDown) that a window
// class overrides.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.hpp"

namespace platform {

// ShadowedBox: a plain box without title bar or close box, shown without
// being modal (a progress box).
enum class WindowKind { Document, Floating, Modal, MovableModal, ShadowedBox };

enum class WindowProp { Title, Visible, Size, Controls, Destroyed };

class Window {
 public:
  // `className` identifies the window class (headless modal scripts are
  // registered by it).
  explicit Window(std::string className);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  const std::string& className() const { return className_; }

  const std::string& title() const { return title_; }
  void setTitle(std::string t);
  WindowKind kind() const { return kind_; }
  void setKind(WindowKind k) { kind_ = k; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setSize(int width, int height);
  bool resizable() const { return resizable_; }
  void setResizable(bool on) { resizable_ = on; }
  bool closeBox() const { return closeBox_; }
  void setCloseBox(bool on) { closeBox_ = on; }
  bool minimizeBox() const { return minimizeBox_; }
  void setMinimizeBox(bool on) { minimizeBox_ = on; }

  // Creates a control owned by the window, in creation order.
  template <class T>
  T& add(std::string name, int left, int top, int width, int height, int index = -1) {
    auto owned = std::make_unique<T>(*this, std::move(name), index);
    T& ref = *owned;
    ref.setBounds(left, top, width, height);
    controls_.push_back(std::move(owned));
    return ref;
  }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  // The control that code last gave the keyboard focus (setFocus), if any.
  Control* focusedControl() const { return focused_; }
  // A control by name (and index for a member of a control array).
  Control* find(std::string_view name, int index = -1) const;

  // Lifecycle. open() runs the controls' Open events then Event_Open, once.
  void open();
  bool isOpen() const { return opened_ && !closed_; }
  bool isClosed() const { return closed_; }
  void show();       // opens if needed and shows
  void showModal();  // opens, shows and blocks until the window is hidden or closed
  void hide();
  bool isVisible() const { return visible_; }
  // Closes the window: Event_Close runs once.
  void close();
  // The window manager's close control.
  void userClose();

  // Keyboard: Return presses the default button, Escape the cancel button;
  // other keys go to Event_KeyDown. Returns whether the key was handled.
  bool keyDown(const std::string& key);
  // A mouse press on the window itself (not taken by a control); returns
  // whether the window handled it.
  bool mouseDown(int x, int y) { return Event_MouseDown(x, y); }
  PushButton* defaultButton() const;
  PushButton* cancelButton() const;

  // The view's listener; one view at a time.
  void setViewListener(std::function<void(WindowProp)> listener) { view_ = std::move(listener); }

 protected:
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  // Runs when the user asks to close the window with the window manager's
  // close control; return true to keep it open. A window without a close box
  // stays open unless its class decides otherwise.
  virtual bool cancelClose() { return !closeBox_; }
  virtual bool Event_KeyDown(const std::string& /*key*/) { return false; }
  virtual bool Event_MouseDown(int /*x*/, int /*y*/) { return false; }

 private:
  void notifyView(WindowProp p) {
    if (view_) view_(p);
  }

  std::string className_;
  std::string title_;
  WindowKind kind_ = WindowKind::Document;
  int width_ = 300, height_ = 200;
  bool resizable_ = false, closeBox_ = true, minimizeBox_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  bool opened_ = false, closed_ = false, visible_ = false;
  std::function<void(WindowProp)> view_;
  Control* focused_ = nullptr;

  friend class Control;  // records the focus it is given
};

}  // namespace platform
