#pragma once
// Whole outputs compared as text with a golden file under tests/data.
#include <filesystem>
#include <string>

namespace testsupport {

std::string readFile(const std::filesystem::path& path);
// Writes `actual` under the build's test-out folder and compares it with the
// golden file; returns an empty string when equal, else a line diff.
std::string compareWithGolden(const std::filesystem::path& golden, const std::string& actual,
                              const std::filesystem::path& outFolder);

}  // namespace testsupport
