#pragma once
// A fresh application for every test: headless back end, design state, menu
// bar, main window, take-off, and dialogs all reset; the site dialog answered by
// a script that types the next site identity of `sites`.
#include <deque>
#include <filesystem>
#include <string>

#include "app/about.hpp"
#include "app/app.hpp"
#include "app/nom.hpp"
#include "design/bael.hpp"
#include "design/module1.hpp"
#include "drawing/model/wd_module1.hpp"
#include "platform/controls.hpp"
#include "platform/window.hpp"
#include "support/program_state.hpp"
#include "support/program_test.hpp"
#include "takeoff/dmetre.hpp"
#include "takeoff/printout.hpp"
#include "takeoff/wmetre.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

struct Site {
  std::string name, number, heading;
};

class AppTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    hb->alwaysModal("Nom", [this](platform::Window& w) {
      auto& dlg = static_cast<Nom&>(w);
      Site s = sites.empty() ? Site{} : sites.front();
      if (!sites.empty()) sites.pop_front();
      dlg.EditField1.type(s.name);
      dlg.EditField2.type(s.number);
      dlg.EditField3.type(s.heading);
      dlg.PushButton1.push();
    });
  }

  // Early start-up and the open event, as the program entry runs them.
  App1& start() {
    App1& app = StartApplication();
    app.Event_Open();
    return app;
  }
  // "Quitter", then the end of the event loop.
  void quit() {
    EXPECT_TRUE(Menu().pressShortcut("Ctrl+Q"));
    EXPECT_TRUE(hb->quitRequested);
    App().Shutdown();
  }
  // A second run of the program on the same folders.
  App1& restart() {
    testsupport::resetProgramState();
    return start();
  }

  std::filesystem::path prefPath() const { return hb->root() / "Preferences" / "SokraPref"; }
  void writePrefs(const std::string& text) {
    std::filesystem::create_directories(prefPath().parent_path());
    FILE* f = std::fopen(prefPath().string().c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  // The default file with some lines (1-based) replaced.
  static std::string defaultsWith(std::initializer_list<std::pair<int, std::string>> changes) {
    std::vector<std::string> lines = {"20", "6", "8", "10", "12", "14",  "16",  "",   "20",  "",  "",
                                      "",   "",  "",  "10", "10", "600", "100", "15", ".35", "0", "0",
                                      "1",  "0", "0", "1",  "1",  "2",   "1",   "1",  "",    "",  "1"};
    for (const auto& [n, v] : changes) lines[static_cast<std::size_t>(n - 1)] = v;
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
  }

  std::deque<Site> sites;
};
