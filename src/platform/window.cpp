/*
 * Implements the window lifecycle and keyboard routing. open() runs each control's onOpen and then
 * Event_Open, once per window. show() and showModal() open first, and hide() and close() update
 * the window's state and then tell the backend. Each change of visibility is reported to the view
 * listener. userClose() asks cancelClose() before closing. keyDown() gives Event_KeyDown the first
 * look, then sends Return or Enter to the first default button and Escape to the first cancel
 * button in creation order, and presses that button only if it is enabled.
 */
#include "platform/window.hpp"

#include "platform/backend.hpp"

namespace platform {

Window::Window(std::string className) : className_(std::move(className)) {}

// The view hears Destroyed while the window's members and controls still exist.
Window::~Window() { notifyView(WindowProp::Destroyed); }

void Window::setTitle(std::string t) {
  // An unchanged title sends no notification, whereas setSize always notifies.
  if (t == title_) return;
  title_ = std::move(t);
  notifyView(WindowProp::Title);
}

void Window::setSize(int width, int height) {
  width_ = width;
  height_ = height;
  notifyView(WindowProp::Size);
}

Control* Window::find(std::string_view name, int index) const {
  for (const auto& c : controls_)
    if (c->name() == name && c->index() == index) return c.get();
  return nullptr;
}

void Window::open() {
  if (opened_) return;
  opened_ = true;
  closed_ = false;
  for (const auto& c : controls_)
    if (c->onOpen) c->onOpen();
  Event_Open();
}

void Window::show() {
  open();
  visible_ = true;
  backend().showWindow(*this);
  notifyView(WindowProp::Visible);
}

void Window::showModal() {
  open();
  visible_ = true;
  // Visible is reported before runModal, because runModal blocks until the window is hidden or
  // closed.
  notifyView(WindowProp::Visible);
  backend().runModal(*this);
}

void Window::hide() {
  if (!visible_) return;
  visible_ = false;
  backend().hideWindow(*this);
  notifyView(WindowProp::Visible);
}

void Window::close() {
  if (closed_) return;
  // Event_Close runs before closed_ is set, so while it runs isClosed() is still false.
  Event_Close();
  closed_ = true;
  visible_ = false;
  backend().closeWindow(*this);
  notifyView(WindowProp::Visible);
}

void Window::userClose() {
  // By default cancelClose returns !closeBox_, so a window without a close box ignores the window
  // manager's close control.
  if (closed_ || cancelClose()) return;
  close();
}

PushButton* Window::defaultButton() const {
  for (const auto& c : controls_)
    if (c->kind() == ControlKind::PushButton && static_cast<PushButton*>(c.get())->isDefault())
      return static_cast<PushButton*>(c.get());
  return nullptr;
}

PushButton* Window::cancelButton() const {
  for (const auto& c : controls_)
    if (c->kind() == ControlKind::PushButton && static_cast<PushButton*>(c.get())->isCancel())
      return static_cast<PushButton*>(c.get());
  return nullptr;
}

bool Window::keyDown(const std::string& key) {
  if (Event_KeyDown(key)) return true;
  if (key == "Return" || key == "Enter") {
    if (PushButton* b = defaultButton(); b && b->enabled()) {
      b->push();
      return true;
    }
  } else if (key == "Escape") {
    if (PushButton* b = cancelButton(); b && b->enabled()) {
      b->push();
      return true;
    }
  }
  return false;
}

}  // namespace platform
