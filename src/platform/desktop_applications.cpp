/*
 * Finds the desktop applications that can open a file of the given MIME types, following the
 * freedesktop base-directory, desktop-entry and MIME-association rules. desktopEnvironment builds
 * the folder lists from an injected variable lookup. applicationsFor then builds a Lookup, which
 * scans the installed .desktop entries once, reads the mimeapps.list files of the config folders,
 * and then, level by level, the association files and entries of each data folder. The found ids
 * keep their first-seen order, and a removal only blocks ids added after it.
 */
#include "platform/desktop_applications.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "platform/text.hpp"

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string trimmed(std::string_view s) {
  // Only spaces and tabs are trimmed; an all-blank string gives an empty string.
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// The fields of a ";"-separated list, empty ones left out.
std::vector<std::string> listItems(std::string_view value) {
  std::vector<std::string> items;
  std::size_t start = 0;
  // The condition is <= so the field after the last ';' is also read: "a;;b;" gives "a" and "b".
  while (start <= value.size()) {
    std::size_t end = value.find(';', start);
    if (end == std::string_view::npos) end = value.size();
    std::string item = trimmed(value.substr(start, end - start));
    if (!item.empty()) items.push_back(std::move(item));
    start = end + 1;
  }
  return items;
}

std::vector<fs::path> folderList(const std::string& value) {
  std::vector<fs::path> folders;
  std::size_t start = 0;
  // Empty and relative entries are dropped: "/a::b:/c" gives /a and /c.
  while (start <= value.size()) {
    std::size_t end = value.find(':', start);
    if (end == std::string::npos) end = value.size();
    // Relative entries are ignored, as the base directory rules say.
    const fs::path folder = value.substr(start, end - start);
    if (folder.is_absolute()) folders.push_back(folder);
    start = end + 1;
  }
  return folders;
}

// An INI-style file of the desktop: group name -> key -> value. Comments,
// blank lines and lines without "=" are skipped; a key seen twice in a group
// keeps its first value.
using KeyFile = std::map<std::string, std::map<std::string, std::string>>;

std::optional<KeyFile> readKeyFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto lines = readTextLines(path);
  if (!lines) return std::nullopt;
  KeyFile file;
  std::string group;
  for (const std::string& raw : *lines) {
    const std::string line = trimmed(raw);
    if (line.empty() || line[0] == '#') continue;
    // A header sets the group until the next header; key lines before any header are skipped
    // below.
    if (line.front() == '[' && line.back() == ']') {
      group = line.substr(1, line.size() - 2);
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos || group.empty()) continue;
    // emplace does not overwrite, so a repeated key keeps its first value.
    file[group].emplace(trimmed(std::string_view(line).substr(0, eq)), trimmed(std::string_view(line).substr(eq + 1)));
  }
  return file;
}

std::string valueOf(const KeyFile& file, const std::string& group, const std::string& key) {
  const auto g = file.find(group);
  if (g == file.end()) return {};
  const auto k = g->second.find(key);
  return k == g->second.end() ? std::string{} : k->second;
}

bool isExecutable(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// One installed desktop entry: the data folder level it comes from and what
// the lookup needs of it.
struct Entry {
  std::size_t level = 0;
  bool usable = false;
  std::vector<std::string> mimeTypes;
};

bool canStart(const KeyFile& file, const DesktopEnvironment& env) {
  const std::string group = "Desktop Entry";
  // An entry is startable only when its Type is Application, it is not Hidden, and it has an Exec
  // line or is D-Bus activatable. A TryExec, when present, must name an executable file, either
  // absolute or found in a PATH folder.
  if (valueOf(file, group, "Type") != "Application") return false;
  if (valueOf(file, group, "Hidden") == "true") return false;
  if (valueOf(file, group, "Exec").empty() && valueOf(file, group, "DBusActivatable") != "true") return false;
  const std::string tryExec = valueOf(file, group, "TryExec");
  if (tryExec.empty()) return true;
  if (fs::path(tryExec).is_absolute()) return isExecutable(tryExec);
  return std::any_of(env.executableFolders.begin(), env.executableFolders.end(),
                     [&](const fs::path& folder) { return isExecutable(folder / tryExec); });
}

// Every installed entry by id, the first data folder holding an id winning
// (a user's hidden copy hides the system's). The id is the path under
// "applications" with "/" turned into "-".
std::map<std::string, Entry> installedEntries(const DesktopEnvironment& env) {
  std::map<std::string, Entry> entries;
  for (std::size_t level = 0; level < env.dataFolders.size(); ++level) {
    const fs::path applications = env.dataFolders[level] / "applications";
    std::error_code ec;
    if (!fs::is_directory(applications, ec)) continue;
    // Permission-denied folders are skipped, and any other error code ends this folder's scan
    // instead of throwing.
    for (auto it = fs::recursive_directory_iterator(applications, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const fs::path& path = it->path();
      if (path.extension() != ".desktop") continue;
      // For example, applications/kde/foo.desktop gets the id kde-foo.desktop.
      std::string id = path.lexically_relative(applications).generic_string();
      std::replace(id.begin(), id.end(), '/', '-');
      // An id already seen at an earlier level keeps that entry, even when that entry is unusable.
      if (entries.count(id)) continue;
      Entry entry;
      entry.level = level;
      // An unreadable file still records its id as unusable, so it still hides same-named entries
      // in later folders.
      if (const auto file = readKeyFile(path)) {
        entry.usable = canStart(*file, env);
        entry.mimeTypes = listItems(valueOf(*file, "Desktop Entry", "MimeType"));
      }
      entries.emplace(std::move(id), std::move(entry));
    }
  }
  return entries;
}

// The mimeapps.list files of one folder, the desktop's own first.
std::vector<fs::path> associationFiles(const fs::path& folder, const DesktopEnvironment& env) {
  std::vector<fs::path> files;
  // With desktop names {gnome}, this gives gnome-mimeapps.list and then mimeapps.list.
  for (const std::string& name : env.desktopNames) files.push_back(folder / (name + "-mimeapps.list"));
  files.push_back(folder / "mimeapps.list");
  return files;
}

class Lookup {
 public:
  Lookup(const std::vector<std::string>& types, const DesktopEnvironment& env)
      : types_(types), entries_(installedEntries(env)) {}

  // The associations of one mimeapps.list: defaults and additions count
  // unless an earlier level removed them; its removals hold for this level
  // and the less important ones.
  void readAssociations(const fs::path& path) {
    const auto file = readKeyFile(path);
    if (!file) return;
    // A file's additions are made before its removals are recorded, so its removals block only ids
    // that later files and entries would add.
    for (const char* group : {"Default Applications", "Added Associations"})
      for (const std::string& type : types_)
        for (const std::string& id : listItems(valueOf(*file, group, type))) add(id);
    for (const std::string& type : types_)
      for (const std::string& id : listItems(valueOf(*file, "Removed Associations", type))) removed_.insert(id);
  }

  // The entries of data folder `level` that list one of the types.
  void readEntries(std::size_t level) {
    // entries_ is a map ordered by id, so the entries of one level are added in id order.
    for (const auto& [id, entry] : entries_) {
      if (entry.level != level) continue;
      const bool lists = std::any_of(entry.mimeTypes.begin(), entry.mimeTypes.end(), [&](const std::string& t) {
        return std::find(types_.begin(), types_.end(), t) != types_.end();
      });
      if (lists) add(id);
    }
  }

  std::vector<std::string> result() const { return found_; }

 private:
  void add(const std::string& id) {
    // Ids already removed or found are skipped; ids that are not installed or not usable are
    // ignored.
    if (removed_.count(id) || std::find(found_.begin(), found_.end(), id) != found_.end()) return;
    const auto it = entries_.find(id);
    if (it != entries_.end() && it->second.usable) found_.push_back(id);
  }

  // This is a reference, so the types vector must outlive the Lookup; applicationsFor passes its
  // caller's vector.
  const std::vector<std::string>& types_;
  std::map<std::string, Entry> entries_;
  std::set<std::string> removed_;
  std::vector<std::string> found_;
};

}  // namespace

DesktopEnvironment desktopEnvironment(const std::function<std::string(const char* name)>& variable,
                                      const fs::path& home) {
  // A relative or empty variable falls back to the default folder.
  auto folderOr = [&](const char* name, const fs::path& fallback) {
    const fs::path value = variable(name);
    return value.is_absolute() ? value : fallback;
  };
  auto foldersOr = [&](const char* name, std::vector<fs::path> fallback) {
    std::vector<fs::path> folders = folderList(variable(name));
    return folders.empty() ? fallback : folders;
  };
  DesktopEnvironment env;
  env.configFolders.push_back(folderOr("XDG_CONFIG_HOME", home / ".config"));
  for (const fs::path& f : foldersOr("XDG_CONFIG_DIRS", {"/etc/xdg"})) env.configFolders.push_back(f);
  env.dataFolders.push_back(folderOr("XDG_DATA_HOME", home / ".local" / "share"));
  for (const fs::path& f : foldersOr("XDG_DATA_DIRS", {"/usr/local/share", "/usr/share"})) env.dataFolders.push_back(f);
  // The value is lowercased and its ':' separators turned into ';' for listItems: "GNOME:Unity"
  // gives gnome and unity.
  std::string desktops = variable("XDG_CURRENT_DESKTOP");
  std::transform(desktops.begin(), desktops.end(), desktops.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::replace(desktops.begin(), desktops.end(), ':', ';');
  env.desktopNames = listItems(desktops);
  env.executableFolders = folderList(variable("PATH"));
  return env;
}

std::vector<std::string> applicationsFor(const std::vector<std::string>& mimeTypes, const DesktopEnvironment& env) {
  // No types gives an empty list without scanning any folder.
  if (mimeTypes.empty()) return {};
  Lookup lookup(mimeTypes, env);
  // User config comes before system config, and then each data level reads its association files
  // before its own entries; the earlier an id is added, the earlier it stands in the result.
  for (const fs::path& folder : env.configFolders)
    for (const fs::path& file : associationFiles(folder, env)) lookup.readAssociations(file);
  for (std::size_t level = 0; level < env.dataFolders.size(); ++level) {
    for (const fs::path& file : associationFiles(env.dataFolders[level] / "applications", env))
      lookup.readAssociations(file);
    lookup.readEntries(level);
  }
  return lookup.result();
}

}  // namespace platform
