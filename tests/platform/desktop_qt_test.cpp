// What the Qt back end reads of the desktop before it asks it to open a
// file: the file's types by name, and no request at all for a name whose
// type nobody registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/qt/qt_backend.hpp"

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
  EXPECT_FALSE(backend.openDocument(file));
  std::filesystem::remove(file);
}

}  // namespace
