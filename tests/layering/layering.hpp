#pragma once
// The layering rules of src/layering.txt and their check: which folder of
// src/ may include (and link to) which. Every finding is one message naming
// the file and line, or the rule, at fault.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

// Stands for Qt's headers and libraries in the rules.
inline const std::string kQt = "<Qt>";

// The folders each declared folder may include, "+" shorthands expanded
// (a folder's own files are always allowed and not listed).
struct Rules {
  std::map<std::string, std::set<std::string>> allowed;
};

// Reads the rules text. A line that cannot be read, a name used but not
// declared, a folder declared twice or rules that form a cycle each add a
// message to `errors`.
Rules parseRules(const std::string& text, std::vector<std::string>& errors);

// A source of the tree: its path from src/, the folder whose rules it
// follows (its own folder, or the folder of the target it is compiled into)
// and its text.
struct Source {
  std::string path;
  std::string folder;
  std::string text;
};

// The folder holding a path from src/ ("design/bael.cpp" gives "design").
std::string folderOf(const std::string& path);

// One message per include against the rules, per include not spelled from
// src/, and per source whose folder the rules do not declare.
std::vector<std::string> checkIncludes(const Rules& rules, const std::vector<Source>& sources);

// A link of the target of folder `from` to the target of folder `to`.
struct Link {
  std::string from;
  std::string to;
};

// One message per link against the rules.
std::vector<std::string> checkLinks(const Rules& rules, const std::vector<Link>& links);

}  // namespace layering
