/*
 * Checks that source files include, and targets link to, only what a layering rules text allows.
 * parseRules turns that text into, for each folder, the set of folders it may use, expanding "+"
 * references and refusing rules with undeclared names or cycles. checkIncludes reads each source's
 * include lines, maps a quoted include to its declared folder and a Qt angled include to kQt, and
 * tests it against that set. checkLinks applies the same sets to link edges. Both checks return
 * messages, empty when everything is allowed.
 */
#include "layering/layering.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>

namespace layering {

namespace {

struct Reference {
  std::string name;
  // A trailing "+" also grants everything the named folder may itself use.
  bool andBelow = false;  // written with "+"
};

std::string trim(const std::string& s) {
  // Carriage returns are stripped too, so lines ending in "\r\n" parse the same; an all-blank
  // string gives "".
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool isQtHeader(const std::string& name) {
  // Matches names such as "QtCore/QObject" or "QImage".
  return name.rfind("Qt", 0) == 0 ||
         (name.size() > 1 && name[0] == 'Q' && std::isupper(static_cast<unsigned char>(name[1])));
}

// The include of one line: its name and whether it is written <...>. False
// when the line is no include.
bool readInclude(const std::string& line, std::string& name, bool& angled) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return false;
  i = line.find_first_not_of(" \t", i + 1);
  // Blanks may sit between '#' and "include", as in "#  include <x>".
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return false;
  angled = line[i] == '<';
  const std::size_t end = line.find(angled ? '>' : '"', i + 1);
  // An unclosed name counts as no include.
  if (end == std::string::npos) return false;
  name = line.substr(i + 1, end - i - 1);
  return true;
}

// The declared folder a quoted include lies in: the longest declared folder
// that holds the file directly; "" when there is none.
std::string includedFolder(const Rules& rules, const std::string& name) {
  std::string best;
  for (const auto& [folder, allowed] : rules.allowed) {
    // Only a file directly in the folder matches: "drawing/render/a.hpp" fails for "drawing",
    // because another slash follows "drawing/", and matches "drawing/render".
    if (name.size() > folder.size() && name.compare(0, folder.size(), folder) == 0 && name[folder.size()] == '/' &&
        name.find('/', folder.size() + 1) == std::string::npos && folder.size() > best.size())
      best = folder;
  }
  return best;
}

}  // namespace

Rules parseRules(const std::string& text, std::vector<std::string>& errors) {
  std::map<std::string, std::vector<Reference>> declared;
  std::vector<std::string> order;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Everything after '#' is a comment, and lines left blank are skipped; line numbers in
    // messages count from 1.
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::size_t colon = line.find(':');
    const std::string folder = colon == std::string::npos ? "" : trim(line.substr(0, colon));
    // A missing colon leaves folder empty and so gives this same error.
    if (folder.empty() || folder.find_first_of(" \t") != std::string::npos) {
      errors.push_back("layering.txt:" + std::to_string(number) + ": expected \"folder: folders\"");
      continue;
    }
    // The first declaration wins, and the repeat's names are ignored.
    if (declared.count(folder)) {
      errors.push_back("layering.txt:" + std::to_string(number) + ": " + folder + " is declared twice");
      continue;
    }
    std::vector<Reference>& refs = declared[folder];
    order.push_back(folder);
    std::istringstream names(line.substr(colon + 1));
    for (std::string name; names >> name;) {
      // A lone "+" stays a plain name.
      const bool andBelow = name.size() > 1 && name.back() == '+';
      refs.push_back({andBelow ? name.substr(0, name.size() - 1) : name, andBelow});
    }
  }
  // kQt is declared with no references, so rules may name it and it gets an empty allowed set
  // below.
  declared[kQt];

  // Set false by an undeclared name or a cycle, in which case an empty Rules is returned.
  bool sound = true;
  for (const std::string& folder : order) {
    for (const Reference& r : declared[folder]) {
      if (!declared.count(r.name)) {
        errors.push_back(folder + " names " + r.name + ", which is not declared");
        sound = false;
      }
    }
  }
  // A cycle would let two folders include each other.
  std::map<std::string, int> state;  // 1 on the current path, 2 done
  std::vector<std::string> path;
  // Depth-first walk: reaching a folder still on path closes a cycle, reported from that folder
  // round to itself, as in "a -> b -> a".
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    for (const Reference& r : declared[folder]) {
      // Undeclared names were reported in the loop above.
      if (!declared.count(r.name)) continue;
      if (state[r.name] == 1) {
        std::string cycle;
        for (auto it = std::find(path.begin(), path.end(), r.name); it != path.end(); ++it) cycle += *it + " -> ";
        errors.push_back("the rules form a cycle: " + cycle + r.name);
        sound = false;
      } else if (state[r.name] == 0) {
        visit(r.name);
      }
    }
    path.pop_back();
    state[folder] = 2;
  };
  for (const std::string& folder : order)
    if (state[folder] == 0) visit(folder);

  Rules rules;
  // The expansion below recurses through "+" references and would never end on a cycle, so it runs
  // only on sound rules.
  if (!sound) return rules;
  // Results are kept in rules.allowed. With "a: b+", "b: c" and "c:", expand("a") gives {b, c}.
  std::function<const std::set<std::string>&(const std::string&)> expand =
      [&](const std::string& folder) -> const std::set<std::string>& {
    auto found = rules.allowed.find(folder);
    if (found != rules.allowed.end()) return found->second;
    std::set<std::string> allowed;
    for (const Reference& r : declared[folder]) {
      allowed.insert(r.name);
      if (r.andBelow) {
        const std::set<std::string>& below = expand(r.name);
        allowed.insert(below.begin(), below.end());
      }
    }
    return rules.allowed[folder] = std::move(allowed);
  };
  for (const std::string& folder : order) expand(folder);
  expand(kQt);
  return rules;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "drawing/render/x.cpp" gives "drawing/render"; a path with no slash gives "".
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::vector<std::string> checkIncludes(const Rules& rules, const std::vector<Source>& sources) {
  std::vector<std::string> messages;
  for (const Source& source : sources) {
    const std::string at = "src/" + source.path;
    auto rule = rules.allowed.find(source.folder);
    // kQt holds no sources, so a source assigned to it is reported like one in an undeclared
    // folder.
    if (rule == rules.allowed.end() || source.folder == kQt) {
      messages.push_back(at + ": its folder " + source.folder + " is not declared in layering.txt");
      continue;
    }
    // Set only when the source is built into another folder's target than its own directory, so
    // the message names the rule that applied.
    const std::string whose =
        source.folder == folderOf(source.path) ? "" : " (compiled into the target of " + source.folder + ")";
    std::istringstream in(source.text);
    std::string line, name;
    bool angled = false;
    for (int number = 1; std::getline(in, line); ++number) {
      if (!readInclude(line, name, angled)) continue;
      std::string target;
      if (angled) {
        // Angled includes other than Qt headers, such as <vector>, are not checked.
        if (!isQtHeader(name)) continue;
        target = kQt;
      } else {
        target = includedFolder(rules, name);
        if (target.empty()) {
          messages.push_back(at + ":" + std::to_string(number) + ": \"" + name +
                             "\" is not spelled from src/ or lies in an undeclared folder");
          continue;
        }
      }
      // A folder may always include its own files.
      if (target == source.folder || rule->second.count(target)) continue;
      messages.push_back(at + ":" + std::to_string(number) + ": " + source.folder + whose + " may not include " +
                         (angled ? "<" + name + ">" : "\"" + name + "\""));
    }
  }
  return messages;
}

std::vector<std::string> checkLinks(const Rules& rules, const std::vector<Link>& links) {
  std::vector<std::string> messages;
  for (const Link& link : links) {
    auto rule = rules.allowed.find(link.from);
    if (rule == rules.allowed.end()) {
      messages.push_back("the target of " + link.from + ": its folder is not declared in layering.txt");
    } else if (link.to != link.from && !rule->second.count(link.to)) {
      messages.push_back("the target of " + link.from + " may not link to the target of " + link.to);
    }
  }
  return messages;
}

}  // namespace layering
