#include "platform/qt/qt_binder.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEnterEvent>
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
#include <QTreeWidget>
#include <algorithm>
#include <type_traits>
#include <vector>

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

// What every top-level view shares: the window manager's close control and
// the keys go to the model, which decides.
template <class Base>
class ModelTop : public Base {
 public:
  explicit ModelTop(Window& m) : model_(m) {}
  void setAlive(bool on) { alive_ = on; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (alive_) model_.userClose();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (alive_ && model_.keyDown(isCancelKey(e) ? "Escape" : keyName(e))) return;
    // A dialog's own Return and Escape handling would press its buttons a
    // second time: only the plain widget's handling remains.
    if constexpr (std::is_base_of_v<QDialog, Base>)
      QWidget::keyPressEvent(e);
    else
      Base::keyPressEvent(e);
  }

  Window& model_;
  bool alive_ = true;
};

class ModelDialog : public ModelTop<QDialog> {
 public:
  using ModelTop::ModelTop;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (!alive_ || !model_.mouseDown(p.x(), p.y())) QDialog::mousePressEvent(e);
  }
  // Escape reaches the model's cancel button; a dialog without one stays.
  void reject() override {
    if (alive_) model_.keyDown("Escape");
  }
  void accept() override {}
};

using ModelMainWindow = ModelTop<QMainWindow>;

class FieldWidget : public QLineEdit {
 public:
  FieldWidget(EditField& m, QWidget* parent) : QLineEdit(parent), model_(m) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (model_.onKeyDown && model_.onKeyDown(keyName(e))) return;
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
class ListWidget : public QTreeWidget {
 public:
  ListWidget(ListBox& m, QWidget* parent) : QTreeWidget(parent), model_(m) {}

 protected:
  void enterEvent(QEnterEvent* e) override {
    QTreeWidget::enterEvent(e);
    model_.mouseEnter();
  }
  void leaveEvent(QEvent* e) override {
    QTreeWidget::leaveEvent(e);
    model_.mouseExit();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (model_.window().keyDown(isCancelKey(e) ? "Escape" : keyName(e))) return;
    QTreeWidget::keyPressEvent(e);
    // The window was asked already: the key goes no further.
    e->accept();
  }

 private:
  ListBox& model_;
};

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(Canvas& m, QWidget* parent) : QWidget(parent), model_(m) { setAttribute(Qt::WA_TranslucentBackground); }

 protected:
  void paintEvent(QPaintEvent*) override {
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

void applyFont(const Control& c, QWidget* w) {
  QFont f = w->font();
  const TextStyle& s = c.style();
  if (s.size > 0) f.setPixelSize(static_cast<int>(s.size + 0.5));
  f.setBold(s.bold);
  f.setItalic(s.italic);
  f.setUnderline(s.underline);
  w->setFont(f);
}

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
  for (int r = 0; r < m.listCount(); ++r) {
    auto* item = new QTreeWidgetItem(t);
    for (int c = 0; c < m.columnCount(); ++c) {
      item->setText(c, qs(m.cell(r, c)));
      if (m.cellItalic(r, c)) {
        QFont f = t->font();
        f.setItalic(true);
        item->setFont(c, f);
      }
    }
  }
  if (m.listIndex() >= 0) t->setCurrentItem(t->topLevelItem(m.listIndex()));
}

}  // namespace

WindowView::WindowView(Window& model, QWidget* top, QWidget* content) : model_(model), top_(top), content_(content) {}

WindowView::~WindowView() {
  if (modelAlive_) {
    model_.setViewListener(nullptr);
    for (const auto& c : model_.controls()) c->setViewListener(nullptr);
  }
  if (menuBar_ && modelAlive_) menuBar_->setViewListener(nullptr);
  delete top_;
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

WindowView* createWindowView(Window& model, MenuBar* menuBar) {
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
    if (model.kind() == WindowKind::Floating) mw->setWindowFlag(Qt::Tool, true);
  }
  auto* view = new WindowView(model, top, content);
  if (menuBar && !modal && model.kind() == WindowKind::Document) {
    view->menuBar_ = menuBar;
    view->buildMenuBar(static_cast<QMainWindow*>(top)->menuBar(), *menuBar);
  }
  view->build();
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
      a->setCheckable(true);
      a->setChecked(item.checked());
      a->setEnabled(item.enabled());
      a->setVisible(item.visible());
      if (!item.shortcut().empty()) a->setShortcut(QKeySequence(qs(item.shortcut())));
      MenuItem* ip = &item;
      QObject::connect(a, &QAction::triggered, a, [ip, a](bool) {
        {
          QSignalBlocker block(a);
          a->setChecked(ip->checked());
        }
        ip->choose();
      });
      (*actions)[&item] = a;
    }
  };
  for (const auto& m : bar.root().items()) {
    QMenu* menu = qbar->addMenu(qs(m->caption()));
    (*actions)[m.get()] = menu->menuAction();
    menu->menuAction()->setVisible(m->visible());
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&bar]() { bar.runEnablingPass(); });
    addItems(menu, *m);
  }
  bar.setViewListener([actions](MenuItem& item, MenuProp p) {
    auto it = actions->find(&item);
    if (it == actions->end()) return;
    QAction* a = it->second;
    QSignalBlocker block(a);
    switch (p) {
      case MenuProp::Caption:
        a->setText(qs(item.caption()));
        break;
      case MenuProp::Checked:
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

void WindowView::build() {
  Window& m = model_;
  top_->setWindowTitle(qs(m.title()));
  content_->setFixedSize(m.width(), m.height());
  if (!m.resizable()) top_->setFixedSize(top_->sizeHint().expandedTo(QSize(m.width(), m.height())));
  if (auto* mw = dynamic_cast<QMainWindow*>(top_)) {
    mw->setFixedSize(
        m.width(),
        m.height() + (mw->menuBar() && !mw->menuBar()->actions().isEmpty() ? mw->menuBar()->sizeHint().height() : 0));
    Qt::WindowFlags f = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (m.minimizeBox()) f |= Qt::WindowMinimizeButtonHint;
    if (m.closeBox()) f |= Qt::WindowCloseButtonHint;
    if (m.kind() == WindowKind::Floating) f |= Qt::Tool;
    mw->setWindowFlags(f);
  } else {
    top_->setFixedSize(m.width(), m.height());
  }

  m.setViewListener([this](WindowProp p) {
    switch (p) {
      case WindowProp::Title:
        top_->setWindowTitle(qs(model_.title()));
        break;
      case WindowProp::Visible:
        if (!model_.isVisible()) modelHidden();
        break;
      case WindowProp::Size:
        content_->setFixedSize(model_.width(), model_.height());
        break;
      case WindowProp::Controls:
        break;
      case WindowProp::Destroyed:
        modelAlive_ = false;
        if (auto* d = dynamic_cast<ModelTop<QDialog>*>(top_)) d->setAlive(false);
        if (auto* w = dynamic_cast<ModelMainWindow*>(top_)) w->setAlive(false);
        top_->hide();
        break;
    }
  });

  for (const auto& owned : m.controls()) {
    Control& c = *owned;
    QWidget* w = nullptr;
    std::function<void(ControlProp)> specific;
    switch (c.kind()) {
      case ControlKind::StaticText: {
        auto& s = static_cast<StaticText&>(c);
        auto* l = new QLabel(labelText(s.text()), content_);
        l->setAlignment(alignmentOf(s.align()));
        // Labels take no clicks: a label laid over a field must leave the
        // field usable.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = l;
        specific = ([l, &s](ControlProp p) {
          if (p == ControlProp::Text) l->setText(labelText(s.text()));
          if (p == ControlProp::Style) l->setAlignment(alignmentOf(s.align()));
        });
        break;
      }
      case ControlKind::EditField: {
        auto& f = static_cast<EditField&>(c);
        auto* e = new FieldWidget(f, content_);
        e->setText(qs(f.text()));
        e->setReadOnly(f.readOnly());
        if (f.selLength() > 0) e->setSelection(0, std::min<int>(f.selLength(), static_cast<int>(e->text().size())));
        QObject::connect(e, &QLineEdit::textEdited, e, [&f](const QString& t) { f.setText(t.toStdString()); });
        specific = ([e, &f](ControlProp p) {
          QSignalBlocker block(e);
          if (p == ControlProp::Text && e->text().toStdString() != f.text()) e->setText(qs(f.text()));
          if (p == ControlProp::Style) e->setReadOnly(f.readOnly());
          if (p == ControlProp::Focus) e->setFocus();
          if (p == ControlProp::Selection)
            e->setSelection(0, std::min<int>(f.selLength(), static_cast<int>(e->text().size())));
        });
        w = e;
        break;
      }
      case ControlKind::PushButton: {
        auto& b = static_cast<PushButton&>(c);
        auto* pb = new QPushButton(qs(b.caption()), content_);
        pb->setDefault(b.isDefault());
        pb->setAutoDefault(false);
        QObject::connect(pb, &QPushButton::clicked, pb, [&b]() { b.push(); });
        specific = ([pb, &b](ControlProp p) {
          if (p == ControlProp::Text) pb->setText(qs(b.caption()));
          if (p == ControlProp::Style) pb->setDefault(b.isDefault());
        });
        w = pb;
        break;
      }
      case ControlKind::CheckBox: {
        auto& b = static_cast<CheckBox&>(c);
        auto* cb = new QCheckBox(qs(b.caption()), content_);
        cb->setChecked(b.value());
        QObject::connect(cb, &QCheckBox::clicked, cb, [&b](bool on) { b.setValue(on); });
        specific = ([cb, &b](ControlProp p) {
          QSignalBlocker block(cb);
          if (p == ControlProp::Text) cb->setText(qs(b.caption()));
          if (p == ControlProp::Value) cb->setChecked(b.value());
        });
        w = cb;
        break;
      }
      case ControlKind::RadioButton: {
        auto& b = static_cast<RadioButton&>(c);
        auto* rb = new QRadioButton(qs(b.caption()), content_);
        rb->setAutoExclusive(false);
        rb->setChecked(b.value());
        QObject::connect(rb, &QRadioButton::clicked, rb, [&b, rb](bool) {
          {
            QSignalBlocker block(rb);
            rb->setChecked(b.value());
          }
          b.setValue(true);
        });
        specific = ([rb, &b](ControlProp p) {
          QSignalBlocker block(rb);
          if (p == ControlProp::Text) rb->setText(qs(b.caption()));
          if (p == ControlProp::Value) rb->setChecked(b.value());
        });
        w = rb;
        break;
      }
      case ControlKind::PopupMenu: {
        auto& pm = static_cast<PopupMenu&>(c);
        auto* cb = new QComboBox(content_);
        auto refill = [cb, &pm]() {
          QSignalBlocker block(cb);
          cb->clear();
          for (const auto& s : pm.items()) cb->addItem(qs(s));
          cb->setCurrentIndex(pm.listIndex());
        };
        refill();
        QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb, [&pm](int i) { pm.setListIndex(i); });
        specific = ([cb, &pm, refill](ControlProp p) {
          if (p == ControlProp::Items) refill();
          if (p == ControlProp::ListIndex) {
            QSignalBlocker block(cb);
            cb->setCurrentIndex(pm.listIndex());
          }
        });
        w = cb;
        break;
      }
      case ControlKind::GroupBox: {
        auto& g = static_cast<GroupBox&>(c);
        auto* gb = new QGroupBox(qs(g.caption()), content_);
        specific = ([gb, &g](ControlProp p) {
          if (p == ControlProp::Text) gb->setTitle(qs(g.caption()));
        });
        w = gb;
        break;
      }
      case ControlKind::ListBox: {
        auto& lb = static_cast<ListBox&>(c);
        auto* t = new ListWidget(lb, content_);
        t->setRootIsDecorated(false);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        fillList(lb, t);
        QObject::connect(t, &QTreeWidget::currentItemChanged, t, [t, &lb](QTreeWidgetItem* cur, QTreeWidgetItem*) {
          lb.setListIndex(cur ? t->indexOfTopLevelItem(cur) : -1);
        });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, t,
                         [t, &lb](QTreeWidgetItem* item, int) { lb.doubleClick(t->indexOfTopLevelItem(item)); });
        specific = ([t, &lb](ControlProp p) {
          QSignalBlocker block(t);
          if (p == ControlProp::Items) fillList(lb, t);
          if (p == ControlProp::ListIndex) {
            t->setCurrentItem(lb.listIndex() >= 0 ? t->topLevelItem(lb.listIndex()) : nullptr);
            if (lb.listIndex() < 0) t->clearSelection();
          }
        });
        w = t;
        break;
      }
      case ControlKind::Canvas: {
        auto& cv = static_cast<Canvas&>(c);
        auto* cw = new CanvasWidget(cv, content_);
        specific = ([cw](ControlProp p) {
          if (p == ControlProp::Repaint) cw->update();
        });
        w = cw;
        break;
      }
    }
    applyFont(c, w);
    applyCommon(c, w);
    widgets_[&c] = w;
    c.setViewListener([&c, w, specific](ControlProp p) {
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
  applyTabOrder();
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
