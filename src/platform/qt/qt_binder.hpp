#pragma once
// The generic binder: shows any window model as real Qt widgets at the
// model's coordinates, forwards user edits to the model setters (which run
// the model's events) and applies model changes to the widgets with their
// signals blocked, so nothing runs twice.
#include <QObject>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "platform/menu.hpp"
#include "platform/window.hpp"

class QMenuBar;

namespace platform {

class WindowView;

// Builds the view of a window model: a QDialog for modal kinds, a top-level
// widget otherwise (with the menu bar for document windows when one is given).
std::unique_ptr<WindowView> createWindowView(Window& model, MenuBar* menuBar);

class WindowView {
 public:
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;
  ~WindowView();

  Window& model() const { return model_; }
  QWidget* widget() const { return top_; }
  QWidget* widgetOf(const Control& c) const;
  // The model was hidden or closed: leave a modal loop, hide the widget.
  void modelHidden();
  void repaintControl(const Control& c);
  // Runs when the window model is destroyed, as the last thing the view does
  // for it: the owner of the view forgets (and destroys) it there.
  void setOnModelDestroyed(std::function<void()> forget) { onModelDestroyed_ = std::move(forget); }

 private:
  WindowView(Window& model, QWidget* top, QWidget* content);
  friend std::unique_ptr<WindowView> createWindowView(Window&, MenuBar*);

  // The phases of building the view, in their order.
  void applyWindowSettings();
  void followWindow();
  void addControls();
  void bindControl(Control& c, QWidget* w, std::function<void(ControlProp)> specific);
  void applyTabOrder();
  void buildMenuBar(QMenuBar* qbar, MenuBar& bar);

  Window& model_;
  QWidget* top_;
  QWidget* content_;
  // The receiver of every connection that reaches a model: destroyed first,
  // so no signal of a widget on its way out reaches a model again.
  std::unique_ptr<QObject> links_;
  std::map<const Control*, QWidget*> widgets_;
  MenuBar* menuBar_ = nullptr;
  bool modelAlive_ = true;
  std::function<void()> onModelDestroyed_;
};

}  // namespace platform
