#pragma once
// The generic binder: shows any window model as real Qt widgets at the
// model's coordinates, forwards user edits to the model setters (which run
// the model's events) and applies model changes to the widgets with their
// signals blocked, so nothing runs twice.
#include <QWidget>
#include <map>

#include "platform/menu.hpp"
#include "platform/window.hpp"

class QDialog;
class QMenuBar;

namespace platform {

class WindowView;

// Builds the view of a window model: a QDialog for modal kinds, a top-level
// widget otherwise (with the menu bar for document windows when one is given).
WindowView* createWindowView(Window& model, MenuBar* menuBar);

class WindowView {
 public:
  virtual ~WindowView();
  Window& model() const { return model_; }
  QWidget* widget() const { return top_; }
  QWidget* widgetOf(const Control& c) const;
  // The model was hidden or closed: leave a modal loop, hide the widget.
  void modelHidden();
  void repaintControl(const Control& c);

 protected:
  WindowView(Window& model, QWidget* top, QWidget* content);
  friend WindowView* createWindowView(Window&, MenuBar*);
  void build();
  void applyTabOrder();
  void buildMenuBar(QMenuBar* qbar, MenuBar& bar);

  Window& model_;
  QWidget* top_;
  QWidget* content_;
  std::map<const Control*, QWidget*> widgets_;
  MenuBar* menuBar_ = nullptr;
  bool modelAlive_ = true;
};

}  // namespace platform
