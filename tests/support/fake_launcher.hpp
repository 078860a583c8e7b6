#pragma once
// A desktop's launcher played by a shell script: for the life of the
// object, the folder holding it comes first on PATH, so that the program
// finds the script when it looks for xdg-open there.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

class FakeLauncher {
 public:
  // `script` is the whole file, its "#!" line included.
  explicit FakeLauncher(const std::string& script)
      // One folder a process: CTest runs the tests that use it side by side.
      : folder_(std::filesystem::temp_directory_path() /
                ("tervane-fake-launcher-" + std::to_string(static_cast<long>(::getpid())))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const std::filesystem::path program = folder_ / "xdg-open";
    std::ofstream(program) << script;
    ::chmod(program.c_str(), 0755);
    const char* path = std::getenv("PATH");
    hadPath_ = path != nullptr;
    if (path) path_ = path;
    ::setenv("PATH", (folder_.string() + (path ? ":" + path_ : std::string())).c_str(), 1);
  }
  ~FakeLauncher() {
    if (hadPath_)
      ::setenv("PATH", path_.c_str(), 1);
    else
      ::unsetenv("PATH");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  FakeLauncher(const FakeLauncher&) = delete;
  FakeLauncher& operator=(const FakeLauncher&) = delete;

  // The folder the script may leave files in.
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
  bool hadPath_ = false;
};

// The launcher of the freedesktop.org desktop without a desktop of its own
// (no XDG_CURRENT_DESKTOP): it types the drawing file by its content as
// text, picks a terminal editor and cannot start it.
inline constexpr const char* kLauncherWithoutTerminal =
    "#!/bin/sh\n"
    "echo '/usr/bin/xdg-open: 882: x-terminal-emulator: not found' >&2\n"
    "exit 3\n";

}  // namespace testsupport
