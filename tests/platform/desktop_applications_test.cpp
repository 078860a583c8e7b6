// Which applications a freedesktop.org desktop would open a file type with,
// from small trees of desktop entries and mimeapps.list files.
#include "platform/desktop_applications.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

namespace fs = std::filesystem;

// kPlandrex is a minimal application entry for this type, with a command and a MimeType line, so
// it qualifies unless a case appends keys such as Hidden or TryExec.
constexpr const char* kType = "application/x-pldx";

const char* kPlandrex =
    "[Desktop Entry]\nType=Application\nName=Plandrex\nExec=plandrex %f\nMimeType=application/x-pldx;\n";

class DesktopApplications : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the current test so the tests do not share files; it is removed
    // first to drop what an earlier run left behind.
    root = fs::temp_directory_path() /
           ("tervane-desktop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    // Each list puts the user's folder before the system's, which is why a user copy of an entry
    // hides the system's entry of the same name.
    env.configFolders = {root / "config-user", root / "config-system"};
    env.dataFolders = {root / "data-user", root / "data-system"};
    env.desktopNames = {"gnome"};
    env.executableFolders = {root / "bin"};
  }
  void TearDown() override { fs::remove_all(root); }

  // Takes a path relative to root and creates its parent folders, so a case can name any depth,
  // such as a vendor subfolder.
  void write(const fs::path& relative, const std::string& text) {
    const fs::path path = root / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  fs::path root;
  DesktopEnvironment env;
};

struct Case {
  const char* name;
  // Maps a path relative to root to the text of the file written there.
  std::map<std::string, std::string> files;  // path under the root -> text
  std::vector<std::string> types;
  std::vector<std::string> expected;
};

TEST_F(DesktopApplications, Cases) {
  const std::vector<std::string> pldx{kType};
  // The gnome-mimeapps.list case counts only because env.desktopNames holds "gnome". A Default
  // Applications entry puts viewer first even though viewer does not list the type. A Removed
  // Associations entry in a system folder leaves the user's own entry listed. An entry in a
  // subfolder gets an id joined by a dash.
  const Case cases[] = {
      {"nothing installed", {}, pldx, {}},
      {"an entry of the system lists the type",
       {{"data-system/applications/plandrex.desktop", kPlandrex}},
       pldx,
       {"plandrex.desktop"}},
      {"a text editor for text/plain does not open the type",
       {{"data-system/applications/vim.desktop",
         "[Desktop Entry]\nType=Application\nExec=vim %F\nMimeType=text/plain;\n"}},
       pldx,
       {}},
      {"an entry listing an alias of the type",
       {{"data-system/applications/plandrex.desktop",
         "[Desktop Entry]\nType=Application\nExec=plandrex\nMimeType=application/vnd.pldx;\n"}},
       {kType, "application/vnd.pldx"},
       {"plandrex.desktop"}},
      {"a hidden entry",
       {{"data-system/applications/plandrex.desktop", std::string(kPlandrex) + "Hidden=true\n"}},
       pldx,
       {}},
      {"the user's hidden copy hides the system's",
       {{"data-system/applications/plandrex.desktop", kPlandrex},
        {"data-user/applications/plandrex.desktop", "[Desktop Entry]\nHidden=true\n"}},
       pldx,
       {}},
      {"an entry without a command",
       {{"data-system/applications/plandrex.desktop",
         "[Desktop Entry]\nType=Application\nMimeType=application/x-pldx;\n"}},
       pldx,
       {}},
      {"a link is no application",
       {{"data-system/applications/plandrex.desktop",
         "[Desktop Entry]\nType=Link\nURL=https://example.org\nMimeType=application/x-pldx;\n"}},
       pldx,
       {}},
      {"a TryExec program that is not installed",
       {{"data-system/applications/plandrex.desktop", std::string(kPlandrex) + "TryExec=plandrex\n"}},
       pldx,
       {}},
      {"an association the user removed",
       {{"data-system/applications/plandrex.desktop", kPlandrex},
        {"config-user/mimeapps.list", "[Removed Associations]\napplication/x-pldx=plandrex.desktop;\n"}},
       pldx,
       {}},
      {"an association the desktop's own list removes",
       {{"data-system/applications/plandrex.desktop", kPlandrex},
        {"config-user/gnome-mimeapps.list", "[Removed Associations]\napplication/x-pldx=plandrex.desktop\n"}},
       pldx,
       {}},
      {"a removal of the system does not reach the user's own entry",
       {{"data-user/applications/plandrex.desktop", kPlandrex},
        {"data-system/applications/mimeapps.list", "[Removed Associations]\napplication/x-pldx=plandrex.desktop;\n"}},
       pldx,
       {"plandrex.desktop"}},
      {"an association the user added to an entry that does not list the type",
       {{"data-system/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nExec=viewer %f\n"},
        {"config-user/mimeapps.list", "[Added Associations]\napplication/x-pldx=viewer.desktop;\n"}},
       pldx,
       {"viewer.desktop"}},
      {"a default application that is not installed",
       {{"config-user/mimeapps.list", "[Default Applications]\napplication/x-pldx=plandrex.desktop\n"}},
       pldx,
       {}},
      {"the default first, then the others",
       {{"data-system/applications/plandrex.desktop", kPlandrex},
        {"data-system/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nExec=viewer %f\n"},
        {"config-user/mimeapps.list", "[Default Applications]\napplication/x-pldx=viewer.desktop;\n"}},
       pldx,
       {"viewer.desktop", "plandrex.desktop"}},
      {"an entry in a vendor subfolder has a dashed id",
       {{"data-system/applications/vendor/plandrex.desktop", kPlandrex}},
       pldx,
       {"vendor-plandrex.desktop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty root, so no file from an earlier case carries over.
    fs::remove_all(root);
    for (const auto& [path, text] : c.files) write(path, text);
    EXPECT_EQ(applicationsFor(c.types, env), c.expected);
  }
}

TEST_F(DesktopApplications, TryExecFoundOnThePath) {
  // The TryExec program lies in env.executableFolders but has no execute permission at first, so
  // it does not count. Adding owner permissions makes the entry qualify.
  write("data-system/applications/plandrex.desktop", std::string(kPlandrex) + "TryExec=plandrex\n");
  write("bin/plandrex", "#!/bin/sh\n");
  EXPECT_TRUE(applicationsFor({kType}, env).empty()) << "a program that cannot run";
  fs::permissions(root / "bin" / "plandrex", fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(applicationsFor({kType}, env), std::vector<std::string>{"plandrex.desktop"});
}

TEST_F(DesktopApplications, NoTypeNoApplication) {
  write("data-system/applications/plandrex.desktop", kPlandrex);
  // An empty list of types yields no application, even with a matching entry installed.
  EXPECT_TRUE(applicationsFor({}, env).empty());
}

TEST(DesktopEnvironmentOf, DefaultsOfTheBaseDirectoryRules) {
  // The getter returns an empty string for every variable, so only the home folder and the fixed
  // system defaults remain. Without XDG_CURRENT_DESKTOP or PATH, the desktop and executable lists
  // stay empty.
  const DesktopEnvironment env = desktopEnvironment([](const char*) { return std::string(); }, "/home/u");
  EXPECT_EQ(env.configFolders, (std::vector<fs::path>{"/home/u/.config", "/etc/xdg"}));
  EXPECT_EQ(env.dataFolders, (std::vector<fs::path>{"/home/u/.local/share", "/usr/local/share", "/usr/share"}));
  EXPECT_TRUE(env.desktopNames.empty());
  EXPECT_TRUE(env.executableFolders.empty());
}

TEST(DesktopEnvironmentOf, TheVariablesWhenSet) {
  // "/c1:relative:/c2" keeps only /c1 and /c2, and "/d1::/d2" drops the empty element between its
  // colons. A relative XDG_DATA_HOME gives way to "/home/u/.local/share".
  const std::map<std::string, std::string> variables{
      {"XDG_CONFIG_HOME", "/c"},     {"XDG_CONFIG_DIRS", "/c1:relative:/c2"}, {"XDG_DATA_HOME", "relative"},
      {"XDG_DATA_DIRS", "/d1::/d2"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}, {"PATH", "/usr/bin:/bin"},
  };
  const DesktopEnvironment env = desktopEnvironment(
      [&](const char* name) {
        auto it = variables.find(name);
        return it == variables.end() ? std::string() : it->second;
      },
      "/home/u");
  // Relative folders are ignored, as the rules say: a relative data home
  // falls back on the default.
  EXPECT_EQ(env.configFolders, (std::vector<fs::path>{"/c", "/c1", "/c2"}));
  EXPECT_EQ(env.dataFolders, (std::vector<fs::path>{"/home/u/.local/share", "/d1", "/d2"}));
  // XDG_CURRENT_DESKTOP is split on ':' and each name lowercased, so "GNOME" becomes "gnome".
  EXPECT_EQ(env.desktopNames, (std::vector<std::string>{"ubuntu", "gnome"}));
  EXPECT_EQ(env.executableFolders, (std::vector<fs::path>{"/usr/bin", "/bin"}));
}

}  // namespace
