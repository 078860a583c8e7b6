// What the Qt back end reads of the desktop before it asks it to open a
// file: the file's types by name, and no request at all for a name whose
// type nobody registered; and the busy cursor while the desktop starts the
// application.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/qt_backend.hpp"
#include "support/fake_launcher.hpp"
#include "support/qt_program_test.hpp"

namespace {

bool holds(const std::vector<std::string>& types, const std::string& type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

TEST(DesktopTypes, ByTheFileNameOnly) {
  EXPECT_TRUE(holds(platform::mimeTypesOfFileName("plan.pdf"), "application/pdf"));
  EXPECT_TRUE(holds(platform::mimeTypesOfFileName("PLAN.PDF"), "application/pdf")) << "globs ignore the case";
  // A drawing file is text, but its content is not what the desktop's
  // application is chosen by.
  EXPECT_TRUE(platform::mimeTypesOfFileName("plan.tervane-unregistered").empty());
}

TEST(DesktopTypes, NoApplicationNoRequest) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "tervane-desktop-qt-test.tervane-unregistered";
  std::ofstream(file) << "PLDX\n";
  EXPECT_FALSE(platform::desktopHasApplicationFor(file));
  platform::QtBackend backend;
  EXPECT_FALSE(backend.openDocument(file, {}));
  std::filesystem::remove(file);
}

// A desktop that has an application for every file and starts it later,
// on its own, as the desktop's launcher does.
class LaunchingDesktop : public platform::QtBackend {
 public:
  std::vector<std::filesystem::path> asked;
  bool answer = true;

 protected:
  bool askDesktopToOpen(const std::filesystem::path& path, HandOverFailed) override {
    asked.push_back(path);
    return answer;
  }
};

Qt::CursorShape shownCursor() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// The busy cursor outlasts the request, and the program's own cursors (the
// wait cursor around the request included) do not end it; it goes at the
// latest once the feedback's time has passed. A refused request shows
// nothing.
using DesktopLaunch = testsupport::QtBackendTestOf<LaunchingDesktop>;

TEST_F(DesktopLaunch, BusyCursorUntilTheApplicationIsUp) {
  qt->launchFeedbackMilliseconds = 50;
  {
    const platform::WaitCursor handingOver;
    EXPECT_TRUE(qt->openDocument("Temp_NC.PLDX", {}));
  }
  EXPECT_TRUE(qt->launching());
  EXPECT_EQ(shownCursor(), Qt::WaitCursor);
  qt->setMouseCursor(platform::MouseCursor::ArrowNorthWestSouthEast);
  EXPECT_EQ(shownCursor(), Qt::WaitCursor);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !qt->launching(); }));
  EXPECT_EQ(shownCursor(), Qt::SizeFDiagCursor) << "the program's cursor comes back";
  qt->setMouseCursor(platform::MouseCursor::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  qt->answer = false;
  EXPECT_FALSE(qt->openDocument("Temp_NC.PLDX", {}));
  EXPECT_FALSE(qt->launching());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(qt->asked.size(), 2u);
}

// A desktop with an application registered for every file, whose launcher
// is found on PATH.
class RegisteredDesktop : public platform::QtBackend {
 protected:
  bool desktopHasApplication(const std::filesystem::path&) const override { return true; }
};

using DesktopHandOver = testsupport::QtBackendTestOf<RegisteredDesktop>;

// The launcher ends in failure after the request returned: the busy
// cursor ends with it and the failure is reported once, with why, from the
// event loop; a launcher that cannot even start is reported too.
TEST_F(DesktopHandOver, LauncherFailureIsReportedWithWhy) {
  struct Case {
    const char* name;
    std::string script;
    std::string reason;
  };
  const Case cases[] = {
      {"launcher fails", testsupport::kLauncherWithoutTerminal, "le lanceur « xdg-open » a échoué (code de sortie 3)"},
      {"launcher cannot start", "#!/nonexistent/interpreter\n", "le lanceur « xdg-open » n'a pas pu être lancé"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testsupport::FakeLauncher launcher(c.script);
    std::vector<std::string> reasons;
    EXPECT_TRUE(qt->openDocument("Temp_NC.PLDX", [&](const std::string& why) { reasons.push_back(why); }));
    EXPECT_TRUE(qt->launching());
    EXPECT_TRUE(reasons.empty()) << "never inside the request";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reasons.empty(); }));
    EXPECT_EQ(reasons, std::vector<std::string>{c.reason});
    EXPECT_FALSE(qt->launching());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

// A launcher that hands the file over reports nothing.
TEST_F(DesktopHandOver, LauncherThatSucceedsReportsNothing) {
  const testsupport::FakeLauncher launcher("#!/bin/sh\ntouch \"$(dirname \"$0\")/done\"\nexit 0\n");
  int reports = 0;
  EXPECT_TRUE(qt->openDocument("Temp_NC.PLDX", [&](const std::string&) { ++reports; }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(launcher.folder() / "done"); }));
  // A failing hand-over after it, reported alone: a new launcher put in
  // place of the first, which may still be reading its own.
  const std::filesystem::path failing = launcher.folder() / "failing";
  std::ofstream(failing) << testsupport::kLauncherWithoutTerminal;
  std::filesystem::permissions(failing, std::filesystem::perms::owner_all);
  std::filesystem::rename(failing, launcher.folder() / "xdg-open");
  std::vector<std::string> reasons;
  EXPECT_TRUE(qt->openDocument("Temp_NC.PLDX", [&](const std::string& why) { reasons.push_back(why); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !reasons.empty(); }));
  EXPECT_EQ(reports, 0);
}

}  // namespace
