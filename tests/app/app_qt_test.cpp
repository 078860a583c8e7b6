// The shell on the real Qt back end: start-up through the site dialog (a
// plain frame without close box), the About box closed by a key and by a
// click, and the quit that writes the preferences.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "app/about.hpp"
#include "app/app.hpp"
#include "app/nom.hpp"
#include "design/bael.hpp"
#include "design/module1.hpp"
#include "platform/backend.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "platform/text.hpp"
#include "support/qt_program_test.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

class QtShell : public testsupport::QtProgramTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    testsupport::QtProgramTest::SetUp();
  }

  QTemporaryDir config;
};

TEST_F(QtShell, StartsAsksTheSiteShowsAboutAndQuits) {
  App1& app = StartApplication();
  qt->setMenuBar(&Menu());
  tervane();
  Qt::WindowFlags siteDialogFrame;
  std::string siteDialogTitle;
  QTimer::singleShot(0, [&] {
    Nom& d = nom();
    siteDialogFrame = qt->viewOf(d)->widget()->windowFlags();
    siteDialogTitle = qt->viewOf(d)->widget()->windowTitle().toStdString();
    d.EditField1.type("Port Est");
    QTest::keyClick(qt->viewOf(d)->widgetOf(d.EditField1), Qt::Key_Return);
  });
  app.Event_Open();
  // The site dialog's frame: its title, and no close, minimise or maximise
  // button.
  EXPECT_EQ(siteDialogTitle, "Nom");
  EXPECT_FALSE(siteDialogFrame &
               (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(tervane().title(), "Tervane B.A. : Port Est");
  QWidget* main = qt->viewOf(tervane())->widget();
  EXPECT_EQ(main->windowTitle().toStdString(), "Tervane B.A. : Port Est");

  Menu().runEnablingPass();
  ASSERT_FALSE(AppleAbout().choose());
  About* box = currentAbout();
  ASSERT_NE(box, nullptr);
  QWidget* w = qt->viewOf(*box)->widget();
  ASSERT_TRUE(w->isVisible());
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(w->isVisible());

  Menu().runEnablingPass();
  AppleAbout().choose();
  box = currentAbout();
  w = qt->viewOf(*box)->widget();
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(150, 250));
  EXPECT_FALSE(box->isVisible());

  EXPECT_TRUE(Menu().item("FileQuit").choose());
  app.Shutdown();
  const auto lines = platform::readTextLines(std::filesystem::path(config.path().toStdString()) / "SokraPref");
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(lines->size(), 33u);
}

}  // namespace
