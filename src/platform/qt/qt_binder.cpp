#include "platform/qt/qt_binder.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/numbers.hpp"
#include "platform/pictures.hpp"
#include "platform/qt/qt_graphics.hpp"

namespace platform {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A label's text breaks its lines with carriage returns, as typed in the
// layouts; Qt breaks them on line feeds.
QString labelText(const std::string& s) {
  QString t = qs(s);
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// "Untitled" is the title a layout leaves on a window it never names (the
// modal dialogs, which have no title bar of their own). A window manager
// that frames them anyway shows the program's name instead.
QString windowTitle(const Window& w) { return w.title() == "Untitled" ? QString() : qs(w.title()); }

// Key names the models understand.
std::string keyName(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
      return "Return";
    case Qt::Key_Enter:
      return "Enter";
    case Qt::Key_Escape:
      return "Escape";
    case Qt::Key_Tab:
      return "Tab";
    case Qt::Key_Backspace:
      return "Backspace";
    case Qt::Key_Delete:
      return "Delete";
    case Qt::Key_Up:
      return "Up";
    case Qt::Key_Down:
      return "Down";
    case Qt::Key_Left:
      return "Left";
    case Qt::Key_Right:
      return "Right";
    default:
      return e->text().toStdString();
  }
}

// Ctrl+. is the cancel key as well as Escape.
bool isCancelKey(QKeyEvent* e) {
  return e->key() == Qt::Key_Escape || (e->key() == Qt::Key_Period && (e->modifiers() & Qt::ControlModifier));
}

// A widget that calls its model from its own event handlers. Once its view
// is gone the widget may still wait for its deferred deletion: it then
// leaves the model alone.
class ModelBound {
 public:
  virtual ~ModelBound() = default;
  void detach() { attached_ = false; }

 protected:
  bool attached_ = true;
};

// What every top-level view shares: the window manager's close control and
// the keys go to the model, which decides.
template <class Base>
class ModelTop : public Base, public ModelBound {
 public:
  explicit ModelTop(Window& m) : model_(m) {}

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (attached_) model_.userClose();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (attached_ && model_.keyDown(isCancelKey(e) ? "Escape" : keyName(e))) return;
    // A dialog's own Return and Escape handling would press its buttons a
    // second time: only the plain widget's handling remains.
    if constexpr (std::is_base_of_v<QDialog, Base>)
      QWidget::keyPressEvent(e);
    else
      Base::keyPressEvent(e);
  }

  Window& model_;
};

class ModelDialog : public ModelTop<QDialog> {
 public:
  using ModelTop::ModelTop;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (!attached_ || !model_.mouseDown(p.x(), p.y())) QDialog::mousePressEvent(e);
  }
  // Escape reaches the model's cancel button; a dialog without one stays.
  void reject() override {
    if (attached_) model_.keyDown("Escape");
  }
  void accept() override {}
};

using ModelMainWindow = ModelTop<QMainWindow>;

class FieldWidget : public QLineEdit, public ModelBound {
 public:
  FieldWidget(EditField& m, QWidget* parent) : QLineEdit(parent), model_(m) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (attached_ && model_.onKeyDown && model_.onKeyDown(keyName(e))) return;
    // Return and Escape belong to the window (default and cancel buttons).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
      e->ignore();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }

 private:
  EditField& model_;
};

// A list reports the pointer entering and leaving it, and hands the keys
// typed into it to its window first (Return presses the default button, the
// window may act on others); what the window leaves is the list's own.
class ListWidget : public QTreeWidget, public ModelBound {
 public:
  ListWidget(ListBox& m, QWidget* parent) : QTreeWidget(parent), model_(m) {}

 protected:
  void enterEvent(QEnterEvent* e) override {
    QTreeWidget::enterEvent(e);
    if (attached_) model_.mouseEnter();
  }
  void leaveEvent(QEvent* e) override {
    QTreeWidget::leaveEvent(e);
    if (attached_) model_.mouseExit();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (attached_ && model_.window().keyDown(isCancelKey(e) ? "Escape" : keyName(e))) return;
    QTreeWidget::keyPressEvent(e);
    // The window was asked already: the key goes no further.
    e->accept();
  }

 private:
  ListBox& model_;
};

class CanvasWidget : public QWidget, public ModelBound {
 public:
  CanvasWidget(Canvas& m, QWidget* parent) : QWidget(parent), model_(m) { setAttribute(Qt::WA_TranslucentBackground); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!attached_) return;
    QPainter painter(this);
    QtGraphics g(painter, width(), height());
    if (!model_.backdrop().empty()) drawPicture(model_.backdrop(), g, 0, 0, width(), height());
    model_.paint(g);
  }

 private:
  Canvas& model_;
};

void applyCommon(const Control& c, QWidget* w) {
  w->setGeometry(c.left(), c.top(), c.width(), c.height());
  w->setEnabled(c.enabled());
  w->setVisible(c.visible());
}

// The font a control's style asks for, on the given base font.
QFont styledFont(const Control& c, QFont f) {
  const TextStyle& s = c.style();
  if (s.size > 0)
    f.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(roundToInt(s.size), 1, std::numeric_limits<int>::max())));
  f.setBold(s.bold);
  f.setItalic(s.italic);
  f.setUnderline(s.underline);
  return f;
}

void applyFont(const Control& c, QWidget* w) { w->setFont(styledFont(c, w->font())); }

Qt::Alignment alignmentOf(TextAlign a) {
  switch (a) {
    case TextAlign::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// A label laid over the control it belongs to (the result labels over the
// size fields) paints its background, so the digits of the control do not
// show through it; while empty it paints nothing, which leaves the control
// readable until a calculation writes into the label. Other labels leave the
// ground under them as it is, such as a group box's or a list's edge.
void showLabelText(QLabel* l, const StaticText& s) {
  l->setText(labelText(s.text()));
  const bool overControl = s.parent() && s.parent()->kind() != ControlKind::GroupBox;
  l->setAutoFillBackground(overControl && !s.text().empty());
}

// A multi-line label breaks its lines at word boundaries within its width,
// from its top. When its lines need more height than its box has, the box
// grows about its middle, so that a caption stays level with its field.
// A text wider than the room it has (a total of four digits in the
// take-off's narrow result labels or columns, in a font wider than the one
// they were laid out for) takes a smaller font, down to three quarters of
// its own, rather than losing its last digits.
QFont fittedFont(const QFont& own, const QString& text, int room) {
  QFont f = own;
  const bool pixels = own.pixelSize() > 0;
  const double size = pixels ? own.pixelSize() : own.pointSizeF();
  for (int step = 0; step <= 5 && size > 0; ++step) {
    const double k = 1.0 - 0.05 * step;
    if (pixels)
      f.setPixelSize(std::max(1, static_cast<int>(size * k)));
    else
      f.setPointSizeF(size * k);
    if (QFontMetrics(f).horizontalAdvance(text) <= room) break;
  }
  return f;
}

void fitLabelFont(QLabel* l, const StaticText& s) {
  const QFont own = styledFont(s, l->parentWidget() ? l->parentWidget()->font() : l->font());
  l->setFont(fittedFont(own, l->text(), s.width()));
}

void placeLabel(QLabel* l, const StaticText& s) {
  QRect box(s.left(), s.top(), s.width(), s.height());
  Qt::Alignment a = alignmentOf(s.align());
  l->setWordWrap(s.multiline());
  if (!s.multiline()) fitLabelFont(l, s);
  if (s.multiline()) {
    a = (a & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    const int extra = l->heightForWidth(s.width()) - box.height();
    if (extra > 0) box.adjust(0, -extra / 2, 0, extra - extra / 2);
  }
  l->setAlignment(a);
  l->setGeometry(box);
}

void fillList(ListBox& m, QTreeWidget* t) {
  t->clear();
  t->setColumnCount(m.columnCount());
  if (!m.headings().empty()) {
    QStringList h;
    for (const auto& s : m.headings()) h << qs(s);
    t->setHeaderLabels(h);
    t->setHeaderHidden(false);
  } else {
    t->setHeaderHidden(true);
  }
  for (int i = 0; i < static_cast<int>(m.columnWidths().size()); ++i) t->setColumnWidth(i, m.columnWidths()[i]);
  // A cell's text has its column less the view's margins on both sides.
  const int margins = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
  for (int r = 0; r < m.listCount(); ++r) {
    auto* item = new QTreeWidgetItem(t);
    for (int c = 0; c < m.columnCount(); ++c) {
      const QString text = qs(m.cell(r, c));
      item->setText(c, text);
      QFont f = t->font();
      f.setItalic(m.cellItalic(r, c));
      f = fittedFont(f, text, t->columnWidth(c) - margins);
      if (f != t->font()) item->setFont(c, f);
    }
  }
  if (m.listIndex() >= 0) t->setCurrentItem(t->topLevelItem(m.listIndex()));
}

// A control's widget and what refreshes it after a change of its model
// (beyond what every control shares).
struct Made {
  QWidget* widget;
  std::function<void(ControlProp)> specific;
};

Made makeLabel(StaticText& s, QWidget* parent) {
  auto* l = new QLabel(parent);
  // Labels take no clicks: a label laid over a field must leave the field
  // usable.
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  showLabelText(l, s);
  return {l, [l, &s](ControlProp p) {
            if (p == ControlProp::Text) showLabelText(l, s);
            if (p == ControlProp::Text || p == ControlProp::Style || p == ControlProp::Bounds) placeLabel(l, s);
          }};
}

Made makeField(EditField& f, QWidget* parent, QObject* links) {
  auto* e = new FieldWidget(f, parent);
  e->setText(qs(f.text()));
  e->setReadOnly(f.readOnly());
  if (f.selLength() > 0) e->setSelection(0, std::min<int>(f.selLength(), static_cast<int>(e->text().size())));
  QObject::connect(e, &QLineEdit::textEdited, links, [&f](const QString& t) { f.type(t.toStdString()); });
  return {e, [e, &f](ControlProp p) {
            QSignalBlocker block(e);
            if (p == ControlProp::Text && e->text().toStdString() != f.text()) e->setText(qs(f.text()));
            if (p == ControlProp::Style) e->setReadOnly(f.readOnly());
            if (p == ControlProp::Focus) e->setFocus();
            if (p == ControlProp::Selection)
              e->setSelection(0, std::min<int>(f.selLength(), static_cast<int>(e->text().size())));
          }};
}

Made makeButton(PushButton& b, QWidget* parent, QObject* links) {
  auto* pb = new QPushButton(qs(b.caption()), parent);
  pb->setDefault(b.isDefault());
  pb->setAutoDefault(false);
  QObject::connect(pb, &QPushButton::clicked, links, [&b]() { b.push(); });
  return {pb, [pb, &b](ControlProp p) {
            if (p == ControlProp::Text) pb->setText(qs(b.caption()));
            if (p == ControlProp::Style) pb->setDefault(b.isDefault());
          }};
}

Made makeCheckBox(CheckBox& b, QWidget* parent, QObject* links) {
  auto* cb = new QCheckBox(qs(b.caption()), parent);
  cb->setChecked(b.value());
  QObject::connect(cb, &QCheckBox::clicked, links, [&b](bool on) { b.setValue(on); });
  return {cb, [cb, &b](ControlProp p) {
            QSignalBlocker block(cb);
            if (p == ControlProp::Text) cb->setText(qs(b.caption()));
            if (p == ControlProp::Value) cb->setChecked(b.value());
          }};
}

Made makeRadioButton(RadioButton& b, QWidget* parent, QObject* links) {
  auto* rb = new QRadioButton(qs(b.caption()), parent);
  rb->setAutoExclusive(false);
  rb->setChecked(b.value());
  QObject::connect(rb, &QRadioButton::clicked, links, [&b, rb](bool) {
    {
      QSignalBlocker block(rb);
      rb->setChecked(b.value());
    }
    b.setValue(true);
  });
  return {rb, [rb, &b](ControlProp p) {
            QSignalBlocker block(rb);
            if (p == ControlProp::Text) rb->setText(qs(b.caption()));
            if (p == ControlProp::Value) rb->setChecked(b.value());
          }};
}

Made makePopupMenu(PopupMenu& pm, QWidget* parent, QObject* links) {
  auto* cb = new QComboBox(parent);
  auto refill = [cb, &pm]() {
    QSignalBlocker block(cb);
    cb->clear();
    for (const auto& s : pm.items()) cb->addItem(qs(s));
    cb->setCurrentIndex(pm.listIndex());
  };
  refill();
  QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), links, [&pm](int i) { pm.pick(i); });
  return {cb, [cb, &pm, refill](ControlProp p) {
            if (p == ControlProp::Items) refill();
            if (p == ControlProp::ListIndex) {
              QSignalBlocker block(cb);
              cb->setCurrentIndex(pm.listIndex());
            }
          }};
}

Made makeGroupBox(GroupBox& g, QWidget* parent) {
  auto* gb = new QGroupBox(qs(g.caption()), parent);
  return {gb, [gb, &g](ControlProp p) {
            if (p == ControlProp::Text) gb->setTitle(qs(g.caption()));
          }};
}

Made makeListBox(ListBox& lb, QWidget* parent, QObject* links) {
  auto* t = new ListWidget(lb, parent);
  t->setRootIsDecorated(false);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  fillList(lb, t);
  QObject::connect(t, &QTreeWidget::currentItemChanged, links, [t, &lb](QTreeWidgetItem* cur, QTreeWidgetItem*) {
    lb.setListIndex(cur ? t->indexOfTopLevelItem(cur) : -1);
  });
  QObject::connect(t, &QTreeWidget::itemDoubleClicked, links,
                   [t, &lb](QTreeWidgetItem* item, int) { lb.doubleClick(t->indexOfTopLevelItem(item)); });
  return {t, [t, &lb](ControlProp p) {
            QSignalBlocker block(t);
            if (p == ControlProp::Items) fillList(lb, t);
            if (p == ControlProp::ListIndex) {
              t->setCurrentItem(lb.listIndex() >= 0 ? t->topLevelItem(lb.listIndex()) : nullptr);
              if (lb.listIndex() < 0) t->clearSelection();
            }
          }};
}

Made makeCanvas(Canvas& cv, QWidget* parent) {
  auto* cw = new CanvasWidget(cv, parent);
  return {cw, [cw](ControlProp p) {
            if (p == ControlProp::Repaint) cw->update();
          }};
}

Made makeWidget(Control& c, QWidget* parent, QObject* links) {
  switch (c.kind()) {
    case ControlKind::StaticText:
      return makeLabel(static_cast<StaticText&>(c), parent);
    case ControlKind::EditField:
      return makeField(static_cast<EditField&>(c), parent, links);
    case ControlKind::PushButton:
      return makeButton(static_cast<PushButton&>(c), parent, links);
    case ControlKind::CheckBox:
      return makeCheckBox(static_cast<CheckBox&>(c), parent, links);
    case ControlKind::RadioButton:
      return makeRadioButton(static_cast<RadioButton&>(c), parent, links);
    case ControlKind::PopupMenu:
      return makePopupMenu(static_cast<PopupMenu&>(c), parent, links);
    case ControlKind::GroupBox:
      return makeGroupBox(static_cast<GroupBox&>(c), parent);
    case ControlKind::ListBox:
      return makeListBox(static_cast<ListBox&>(c), parent, links);
    case ControlKind::Canvas:
      return makeCanvas(static_cast<Canvas&>(c), parent);
  }
  return {new QWidget(parent), nullptr};
}

// The standard editing items of the "Edition" menu, found by their names:
// they follow the text field that has the keyboard focus, enabled when the
// command can act on it, and act on it when chosen.
struct EditCommand {
  const char* item;
  bool (*possible)(const QLineEdit&);
  void (*run)(QLineEdit&);
};

const EditCommand kEditCommands[] = {
    {"EditUndo", [](const QLineEdit& e) { return !e.isReadOnly() && e.isUndoAvailable(); },
     [](QLineEdit& e) { e.undo(); }},
    {"EditCut", [](const QLineEdit& e) { return !e.isReadOnly() && e.hasSelectedText(); },
     [](QLineEdit& e) { e.cut(); }},
    {"EditCopy", [](const QLineEdit& e) { return e.hasSelectedText(); }, [](QLineEdit& e) { e.copy(); }},
    {"EditPaste", [](const QLineEdit& e) { return !e.isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty(); },
     [](QLineEdit& e) { e.paste(); }},
    {"EditClear", [](const QLineEdit& e) { return !e.isReadOnly() && e.hasSelectedText(); },
     [](QLineEdit& e) { e.del(); }},
    {"EditSelectAll", [](const QLineEdit& e) { return !e.text().isEmpty(); }, [](QLineEdit& e) { e.selectAll(); }},
};

QLineEdit* focusedField() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

// After the enabling pass: the editing items the focused field allows.
void enableEditItems(MenuBar& bar) {
  QLineEdit* field = focusedField();
  if (!field) return;
  for (const EditCommand& command : kEditCommands)
    if (MenuItem* item = bar.find(command.item); item && command.possible(*field)) item->setEnabled(true);
}

// Runs the editing command of an item on the focused field; false when the
// item is none of them or the field does not allow it.
bool runEditCommand(const MenuItem& item) {
  QLineEdit* field = focusedField();
  if (!field) return false;
  for (const EditCommand& command : kEditCommands) {
    if (item.name() != command.item) continue;
    if (!command.possible(*field)) return false;
    command.run(*field);
    return true;
  }
  return false;
}

}  // namespace

WindowView::WindowView(Window& model, QWidget* top, QWidget* content)
    : model_(model), top_(top), content_(content), links_(std::make_unique<QObject>()) {}

// The widgets go once the current event is over: the view may end inside an
// event of its own window (its close control, a key that closes it).
WindowView::~WindowView() {
  links_.reset();
  if (auto* bound = dynamic_cast<ModelBound*>(top_)) bound->detach();
  for (const auto& [control, w] : widgets_)
    if (auto* bound = dynamic_cast<ModelBound*>(w)) bound->detach();
  if (modelAlive_) {
    model_.setViewListener(nullptr);
    for (const auto& c : model_.controls()) c->setViewListener(nullptr);
  }
  if (menuBar_) menuBar_->setViewListener(nullptr);
  top_->hide();
  top_->deleteLater();
}

QWidget* WindowView::widgetOf(const Control& c) const {
  auto it = widgets_.find(&c);
  return it == widgets_.end() ? nullptr : it->second;
}

void WindowView::modelHidden() {
  if (auto* d = dynamic_cast<QDialog*>(top_); d && d->isModal()) d->done(0);
  top_->hide();
}

void WindowView::repaintControl(const Control& c) {
  if (QWidget* w = widgetOf(c)) w->repaint();
}

std::unique_ptr<WindowView> createWindowView(Window& model, MenuBar* menuBar) {
  QWidget* top = nullptr;
  QWidget* content = nullptr;
  const bool modal = model.kind() == WindowKind::Modal || model.kind() == WindowKind::MovableModal;
  if (modal) {
    auto* d = new ModelDialog(model);
    d->setModal(true);
    top = content = d;
  } else {
    auto* mw = new ModelMainWindow(model);
    content = new QWidget(mw);
    mw->setCentralWidget(content);
    top = mw;
  }
  std::unique_ptr<WindowView> view(new WindowView(model, top, content));
  if (menuBar && !modal && model.kind() == WindowKind::Document) {
    view->menuBar_ = menuBar;
    view->buildMenuBar(static_cast<QMainWindow*>(top)->menuBar(), *menuBar);
  }
  view->applyWindowSettings();
  view->followWindow();
  view->addControls();
  view->applyTabOrder();
  return view;
}

void WindowView::buildMenuBar(QMenuBar* qbar, MenuBar& bar) {
  auto actions = std::make_shared<std::map<const MenuItem*, QAction*>>();
  std::function<void(QMenu*, MenuItem&)> addItems = [&](QMenu* menu, MenuItem& parent) {
    for (const auto& it : parent.items()) {
      MenuItem& item = *it;
      if (item.isSeparator()) {
        menu->addSeparator();
        continue;
      }
      if (!item.items().empty()) {
        QMenu* sub = menu->addMenu(qs(item.caption()));
        (*actions)[&item] = sub->menuAction();
        addItems(sub, item);
        continue;
      }
      QAction* a = menu->addAction(qs(item.caption()));
      // Only the items that carry check marks show a box for one.
      a->setCheckable(bar.isCheckable(item));
      a->setChecked(item.checked());
      a->setEnabled(item.enabled());
      a->setVisible(item.visible());
      if (!item.shortcut().empty()) a->setShortcut(QKeySequence(qs(item.shortcut())));
      MenuItem* ip = &item;
      QObject::connect(a, &QAction::triggered, links_.get(), [ip, a](bool) {
        {
          // The item's command sets its check mark, not Qt's toggle.
          QSignalBlocker block(a);
          a->setChecked(ip->checked());
        }
        if (!ip->choose()) runEditCommand(*ip);
      });
      (*actions)[&item] = a;
    }
  };
  for (const auto& m : bar.root().items()) {
    QMenu* menu = qbar->addMenu(qs(m->caption()));
    (*actions)[m.get()] = menu->menuAction();
    menu->menuAction()->setVisible(m->visible());
    QObject::connect(menu, &QMenu::aboutToShow, links_.get(), [&bar]() {
      bar.runEnablingPass();
      enableEditItems(bar);
    });
    addItems(menu, *m);
  }
  bar.setViewListener([actions, &bar](MenuItem& item, MenuProp p) {
    auto it = actions->find(&item);
    if (it == actions->end()) return;
    QAction* a = it->second;
    QSignalBlocker block(a);
    switch (p) {
      case MenuProp::Caption:
        a->setText(qs(item.caption()));
        break;
      case MenuProp::Checked:
        if (!a->menu()) a->setCheckable(bar.isCheckable(item));
        a->setChecked(item.checked());
        break;
      case MenuProp::Enabled:
        a->setEnabled(item.enabled());
        break;
      case MenuProp::Visible:
        a->setVisible(item.visible());
        break;
      case MenuProp::Shortcut:
        a->setShortcut(QKeySequence(qs(item.shortcut())));
        break;
      case MenuProp::Children:
        break;
    }
  });
}

// Title, size and frame. Dialogs get a plain frame: a title bar, a close
// box only when the model has one, never a minimise or maximise button.
void WindowView::applyWindowSettings() {
  Window& m = model_;
  top_->setWindowTitle(windowTitle(m));
  content_->setFixedSize(m.width(), m.height());
  if (auto* mw = dynamic_cast<QMainWindow*>(top_)) {
    mw->setFixedSize(
        m.width(),
        m.height() + (mw->menuBar() && !mw->menuBar()->actions().isEmpty() ? mw->menuBar()->sizeHint().height() : 0));
    Qt::WindowFlags f = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (m.minimizeBox()) f |= Qt::WindowMinimizeButtonHint;
    if (m.closeBox()) f |= Qt::WindowCloseButtonHint;
    if (m.kind() == WindowKind::Floating) f |= Qt::Tool;
    if (m.kind() == WindowKind::ShadowedBox) f = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    mw->setWindowFlags(f);
  } else {
    top_->setFixedSize(m.width(), m.height());
    Qt::WindowFlags f = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (m.closeBox()) f |= Qt::WindowCloseButtonHint;
    top_->setWindowFlags(f);
  }
}

// The window model's own changes.
void WindowView::followWindow() {
  model_.setViewListener([this](WindowProp p) {
    switch (p) {
      case WindowProp::Title:
        top_->setWindowTitle(windowTitle(model_));
        break;
      case WindowProp::Visible:
        if (!model_.isVisible()) modelHidden();
        break;
      case WindowProp::Size:
        content_->setFixedSize(model_.width(), model_.height());
        break;
      case WindowProp::Controls:
        break;
      case WindowProp::Destroyed: {
        modelAlive_ = false;
        top_->hide();
        // Forgetting the view destroys it: nothing of it may be used after.
        std::function<void()> forget = std::move(onModelDestroyed_);
        if (forget) forget();
        break;
      }
    }
  });
}

void WindowView::addControls() {
  for (const auto& owned : model_.controls()) {
    Control& c = *owned;
    Made made = makeWidget(c, content_, links_.get());
    bindControl(c, made.widget, std::move(made.specific));
  }
}

// Shows a control's state on its widget and keeps the widget following it.
void WindowView::bindControl(Control& c, QWidget* w, std::function<void(ControlProp)> specific) {
  applyFont(c, w);
  applyCommon(c, w);
  if (specific) specific(ControlProp::Bounds);
  widgets_[&c] = w;
  c.setViewListener([&c, w, specific = std::move(specific)](ControlProp p) {
    switch (p) {
      case ControlProp::Enabled:
        w->setEnabled(c.enabled());
        break;
      case ControlProp::Visible:
        w->setVisible(c.visible());
        break;
      case ControlProp::Bounds:
        w->setGeometry(c.left(), c.top(), c.width(), c.height());
        break;
      case ControlProp::Style:
        applyFont(c, w);
        break;
      default:
        break;
    }
    if (specific) specific(p);
  });
}

// Keyboard focus follows the models' tab indexes: a control's place is the
// chain of tab indexes from its outermost container down to itself, so the
// members of a group box come, in their own order, at the group box's place.
// Equal places keep the creation order.
void WindowView::applyTabOrder() {
  std::vector<std::pair<std::vector<int>, QWidget*>> order;
  for (const auto& owned : model_.controls()) {
    std::vector<int> place;
    for (const Control* c = owned.get(); c; c = c->parent()) place.insert(place.begin(), c->tabIndex());
    order.emplace_back(std::move(place), widgetOf(*owned));
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QWidget* previous = nullptr;
  for (const auto& entry : order) {
    QWidget* w = entry.second;
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

}  // namespace platform
