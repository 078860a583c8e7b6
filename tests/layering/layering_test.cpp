// The layering rules: the checker on small cases, then the whole tree
// against src/layering.txt.
#include "layering/layering.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace layering;

namespace {

// A small rule set that covers each form the parser reads: a comment line, a trailing comment, a
// folder with no dependencies, <Qt> allowed only to platform/qt, and the "+" shorthand. With "+",
// for example, ui gets design and also the folders design allows.
const char* const kRules =
    "# comment\n"
    "platform:\n"
    "platform/qt:      platform <Qt>   # Qt only here\n"
    "drawing/model:    platform\n"
    "drawing/geometry: drawing/model+\n"
    "design:           drawing/geometry\n"
    "ui:               design+\n";

// Parses kRules and fails the current test, without stopping it, on any parse error; the rules are
// returned either way so the remaining checks still run.
Rules rules() {
  std::vector<std::string> errors;
  Rules r = parseRules(kRules, errors);
  EXPECT_TRUE(errors.empty());
  return r;
}

// Ending every message with a newline makes an empty list compare equal to "" and shows every
// message in one string when a test fails.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(Layering, IncludesAgainstTheRules) {
  struct Case {
    const char* path;
    const char* folder;  // whose rules the file follows
    const char* text;
    const char* message;  // "" when the includes follow the rules
  };
  const Case cases[] = {
      {"drawing/geometry/a.cpp", "drawing/geometry",
       "#include \"drawing/geometry/a.hpp\"\n#include <vector>\n#include \"drawing/model/x.hpp\"\n"
       "  #  include \"platform/numbers.hpp\"\n",
       ""},
      {"platform/window.cpp", "platform", "#include \"drawing/model/x.hpp\"\n",
       "src/platform/window.cpp:1: platform may not include \"drawing/model/x.hpp\""},
      // Without "+" only the folder itself is allowed, not what it includes.
      {"design/a.cpp", "design", "\n#include \"platform/numbers.hpp\"\n",
       "src/design/a.cpp:2: design may not include \"platform/numbers.hpp\""},
      {"ui/b.cpp", "ui", "#include \"drawing/geometry/g.hpp\"\n#include \"design/a.hpp\"\n", ""},
      // A source compiled into the window's target follows the window's rules.
      {"design/calcul.cpp", "ui", "#include \"ui/tervane.hpp\"\n", ""},
      {"design/calcul.cpp", "ui", "#include <QWidget>\n",
       "src/design/calcul.cpp:1: ui (compiled into the target of ui) may not include <QWidget>"},
      {"design/bael.cpp", "design", "#include \"ui/tervane.hpp\"\n",
       "src/design/bael.cpp:1: design may not include \"ui/tervane.hpp\""},
      {"platform/qt/b.cpp", "platform/qt", "#include <QWidget>\n#include <QtWidgets/QLabel>\n#include <queue>\n", ""},
      {"drawing/model/c.cpp", "drawing/model", "#include <QString>\n",
       "src/drawing/model/c.cpp:1: drawing/model may not include <QString>"},
      {"ui/d.cpp", "ui", "#include \"tervane.hpp\"\n",
       "src/ui/d.cpp:1: \"tervane.hpp\" is not spelled from src/ or lies in an undeclared folder"},
      {"ui/e.cpp", "ui", "#include \"design/sub/f.hpp\"\n",
       "src/ui/e.cpp:1: \"design/sub/f.hpp\" is not spelled from src/ or lies in an undeclared folder"},
      {"output/g.cpp", "output", "", "src/output/g.cpp: its folder output is not declared in layering.txt"},
  };
  // Each case is checked as a lone source, so its expected text is either empty or exactly one
  // message.
  const Rules r = rules();
  for (const Case& c : cases) {
    const std::vector<std::string> messages = checkIncludes(r, {{c.path, c.folder, c.text}});
    // A non-empty expected message gets the trailing newline that joined adds.
    EXPECT_EQ(joined(messages), *c.message ? std::string(c.message) + "\n" : "") << c.path << " as " << c.folder;
  }
}

TEST(Layering, LinksAgainstTheRules) {
  const Rules r = rules();
  // These links are all allowed: ui to design and drawing/geometry through design+, and
  // platform/qt to Qt.
  EXPECT_EQ(joined(checkLinks(r, {{"ui", "design"}, {"ui", "drawing/geometry"}, {"platform/qt", kQt}})), "");
  // A link from an undeclared folder gets its own message rather than a rule breach; messages come
  // in the order of the links.
  EXPECT_EQ(joined(checkLinks(r, {{"design", "ui"}, {"platform", kQt}, {"app", "ui"}})),
            "the target of design may not link to the target of ui\n"
            "the target of platform may not link to the target of <Qt>\n"
            "the target of app: its folder is not declared in layering.txt\n");
}

TEST(Layering, RulesThatCannotHold) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"a: b\nb: c+\nc: a\n", "the rules form a cycle: a -> b -> c -> a"},
      {"a: a\n", "the rules form a cycle: a -> a"},
      {"a: b\n", "a names b, which is not declared"},
      {"a b\n", "layering.txt:1: expected \"folder: folders\""},
      {"a:\n\na:\n", "layering.txt:3: a is declared twice"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    parseRules(c.text, errors);
    EXPECT_EQ(joined(errors), std::string(c.error) + "\n") << c.text;
  }
}

// Opened in binary so line endings reach the include scan unchanged.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Layering, TheTreeFollowsTheRules) {
  const fs::path src = fs::path(TERVANE_SOURCE_DIR) / "src";
  std::vector<std::string> errors;
  const Rules r = parseRules(readText(src / "layering.txt"), errors);
  // Asserted so the tree is never checked against rules that failed to parse.
  ASSERT_EQ(joined(errors), "");

  // The build's account of the targets: which folder's target compiles each
  // source, and which folders' targets each target links to.
  std::map<std::string, std::string> compiledInto;
  std::vector<Link> links;
  // The targets file is whitespace-separated triples. "source ui design/calcul.cpp" makes that
  // source follow ui's rules, and "link ui design" records a link. Triples of any other kind are
  // read and skipped.
  std::istringstream targets(readText(TERVANE_LAYERING_TARGETS));
  for (std::string kind, a, b; targets >> kind >> a >> b;) {
    if (kind == "source") compiledInto[b] = a;
    if (kind == "link") links.push_back({a, b});
  }
  // An empty map means no source line was read, and every source would then be silently checked
  // under its own folder.
  ASSERT_FALSE(compiledInto.empty());

  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    // Only C and C++ sources and headers are scanned; other files under src/ are skipped.
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".h")) continue;
    // A path from src/ with forward slashes, the form the compiledInto keys and folderOf take.
    const std::string path = entry.path().lexically_relative(src).generic_string();
    auto target = compiledInto.find(path);
    // A source no target claims follows its own folder's rules.
    sources.push_back({path, target == compiledInto.end() ? folderOf(path) : target->second, readText(entry.path())});
  }
  // Every finding of the whole tree is reported at once, so one run lists all breaches.
  EXPECT_EQ(joined(checkIncludes(r, sources)), "");
  EXPECT_EQ(joined(checkLinks(r, links)), "");
}

}  // namespace
