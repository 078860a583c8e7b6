/*
 * Reads whole files as bytes and compares an output with its golden file. The actual output is
 * first written to the given output folder, so a failed comparison leaves it there to look at.
 */
#include "support/golden.hpp"

#include <fstream>
#include <sstream>
#include <vector>

namespace testsupport {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}
}  // namespace

std::string compareWithGolden(const std::filesystem::path& golden, const std::string& actual,
                              const std::filesystem::path& outFolder) {
  std::filesystem::create_directories(outFolder);
  std::filesystem::path out = outFolder / golden.filename();
  // Written before the comparison, so the actual file exists whether or not it matches.
  std::ofstream(out, std::ios::binary) << actual;
  const std::string expected = readFile(golden);
  if (expected == actual) return {};
  auto e = lines(expected), a = lines(actual);
  std::ostringstream diff;
  diff << "differs from " << golden << " (actual written to " << out << ")\n";
  std::size_t n = std::max(e.size(), a.size()), shown = 0;
  for (std::size_t i = 0; i < n && shown < 20; ++i) {
    const std::string* el = i < e.size() ? &e[i] : nullptr;
    const std::string* al = i < a.size() ? &a[i] : nullptr;
    if (el && al && *el == *al) continue;
    diff << "line " << i + 1 << ":\n  - " << (el ? *el : "<none>") << "\n  + " << (al ? *al : "<none>") << "\n";
    ++shown;
  }
  // Splitting on "\n" drops the line ends, so a text and the same text without its final "\n" give
  // equal lines; this note marks that case.
  if (e.size() == a.size() && shown == 0) diff << "(line ends or trailing bytes differ)\n";
  return diff.str();
}

}  // namespace testsupport
