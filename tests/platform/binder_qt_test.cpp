// The Qt binder, offscreen: a window model shows as real widgets, user edits
// reach the model once, model changes reach the widgets without running the
// model's events again; a window destroyed without being closed takes its
// view with it; Qt's own texts are French.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "platform/window.hpp"

using namespace platform;

namespace {

class SmokeWindow : public Window {
 public:
  SmokeWindow() : Window("SmokeWindow") {
    setTitle("Tervane B.A. : ");
    setSize(300, 200);
    label = &add<StaticText>("StaticText1", 10, 10, 100, 20);
    label->setText("Semelle");
    field = &add<EditField>("EditField1", 10, 40, 80, 22);
    box = &add<CheckBox>("CheckBox1", 10, 70, 100, 20);
    box->setCaption("Fût");
    popup = &add<PopupMenu>("PopupMenu1", 10, 100, 120, 20);
    popup->setInitialItems("isolée\rfilante");
    field->onTextChange = [this] { ++textChanges; };
    box->onAction = [this] { ++boxActions; };
    popup->onChange = [this] { ++popupChanges; };
  }
  StaticText* label;
  EditField* field;
  CheckBox* box;
  PopupMenu* popup;
  int textChanges = 0, boxActions = 0, popupChanges = 0;
};

class Binder : public ::testing::Test {
 protected:
  void SetUp() override {
    auto b = std::make_unique<QtBackend>();
    qt = b.get();
    qt->setMenuBar(&bar);
    setBackend(std::move(b));
  }
  void TearDown() override { setBackend(nullptr); }
  QtBackend* qt = nullptr;
  MenuBar bar;
};

template <class W>
W* child(QWidget* top, const std::string& text = {}) {
  for (W* w : top->findChildren<W*>()) {
    if (text.empty()) return w;
    if constexpr (std::is_same_v<W, QLabel>) {
      if (w->text().toStdString() == text) return w;
    }
  }
  return nullptr;
}

}  // namespace

TEST_F(Binder, ShowsTheModelAndForwardsTypedValuesOnce) {
  bar.addMenu("FileMenu", "Fichier").append("FileQuit", "Quitter");
  SmokeWindow w;
  w.show();
  WindowView* view = qt->viewOf(w);
  ASSERT_NE(view, nullptr);
  QWidget* top = view->widget();
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->windowTitle().toStdString(), "Tervane B.A. : ");
  ASSERT_NE(child<QLabel>(top, "Semelle"), nullptr);
  auto* menu = static_cast<QMainWindow*>(top)->menuBar();
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Fichier");

  auto* edit = static_cast<QLineEdit*>(view->widgetOf(*w.field));
  EXPECT_EQ(edit->geometry(), QRect(10, 40, 80, 22));
  QTest::keyClicks(edit, "2.5");
  EXPECT_EQ(w.field->text(), "2.5");
  EXPECT_EQ(w.field->writer(), Writer::User);
  EXPECT_EQ(w.textChanges, 3);  // one per typed character, as the user typed them

  w.field->setText("7");  // the model's change shows without a second event
  EXPECT_EQ(edit->text().toStdString(), "7");
  EXPECT_EQ(w.field->writer(), Writer::Program);
  EXPECT_EQ(w.textChanges, 4);

  auto* check = static_cast<QCheckBox*>(view->widgetOf(*w.box));
  check->click();
  EXPECT_TRUE(w.box->value());
  EXPECT_EQ(w.boxActions, 1);
  w.box->setValue(false);
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(w.boxActions, 2);

  auto* combo = static_cast<QComboBox*>(view->widgetOf(*w.popup));
  w.popup->setListIndex(1);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(w.popupChanges, 1);
  // The user choosing the row already selected (the combo box reports it as
  // chosen all the same) changes nothing; another row is a change.
  emit combo->activated(1);
  EXPECT_EQ(w.popupChanges, 1);
  combo->setCurrentIndex(0);
  emit combo->activated(0);
  EXPECT_EQ(w.popup->listIndex(), 0);
  EXPECT_EQ(w.popupChanges, 2);

  w.label->setText("Semelle filante");
  EXPECT_EQ(static_cast<QLabel*>(view->widgetOf(*w.label))->text().toStdString(), "Semelle filante");
  w.field->setEnabled(false);
  EXPECT_FALSE(edit->isEnabled());
  w.close();
}

TEST_F(Binder, ModalDialogBlocksUntilTheModelHides) {
  Window d("Dialog");
  d.setKind(WindowKind::Modal);
  auto& ok = d.add<PushButton>("PushButton1", 10, 10, 80, 20);
  ok.setCaption("D'accord");
  ok.setDefault(true);
  bool pressed = false;
  ok.onAction = [&] {
    pressed = true;
    d.hide();
  };
  QTimer::singleShot(0, [&] {
    auto* b = static_cast<QWidget*>(qt->viewOf(d)->widgetOf(ok));
    QTest::mouseClick(b, Qt::LeftButton);
  });
  d.showModal();
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(d.isVisible());
}

TEST_F(Binder, SpaceBarIsHeldFromItsPressToItsRelease) {
  QWidget target;
  EXPECT_FALSE(qt->keyDown(Key::Space));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QCoreApplication::sendEvent(&target, &press);
  EXPECT_TRUE(qt->keyDown(Key::Space));
  // A repeated press while the key stays down changes nothing; its release ends it.
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
  QCoreApplication::sendEvent(&target, &repeat);
  EXPECT_TRUE(qt->keyDown(Key::Space));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QCoreApplication::sendEvent(&target, &release);
  EXPECT_FALSE(qt->keyDown(Key::Space));
  EXPECT_FALSE(qt->keyDown(Key::Alt));
}

// A window model destroyed without close() leaves no view behind: the next
// window made at the same address gets widgets of its own, and typing in
// them reaches the new model.
TEST_F(Binder, ANewWindowAtTheAddressOfADestroyedOneGetsItsOwnView) {
  std::optional<SmokeWindow> slot;
  slot.emplace();
  slot->show();
  const Window* first = &*slot;
  QPointer<QWidget> oldTop = qt->viewOf(*slot)->widget();
  slot.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(oldTop.isNull());

  slot.emplace();
  ASSERT_EQ(&*slot, first);
  slot->show();
  WindowView* view = qt->viewOf(*slot);
  ASSERT_NE(view, nullptr);
  auto* edit = dynamic_cast<QLineEdit*>(view->widgetOf(*slot->field));
  ASSERT_NE(edit, nullptr);
  QTest::keyClicks(edit, "4");
  EXPECT_EQ(slot->field->text(), "4");
  EXPECT_EQ(slot->textChanges, 1);
  slot->close();
}

TEST_F(Binder, QtOwnButtonsReadInFrench) {
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "Annuler");
  EXPECT_EQ(box.button(QMessageBox::Save)->text().toStdString(), "Enregistrer");
}
