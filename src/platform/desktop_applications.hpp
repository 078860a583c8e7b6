#pragma once
// Which applications a freedesktop.org desktop (Linux, BSD) would open a
// file type with, read from the desktop's own files: the desktop entries
// (`*.desktop`) of the application folders and the `mimeapps.list` files of
// the configuration and application folders, in their order of precedence.
//
// Why read them ourselves: the launcher the toolkit starts (xdg-open)
// answers "started" as soon as it runs, whether it then finds an
// application or not, so its answer cannot tell a desktop that opens a
// drawing file from one that silently drops it.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The folders and names the lookup reads, each list most important first.
struct DesktopEnvironment {
  // $XDG_CONFIG_HOME, then the folders of $XDG_CONFIG_DIRS.
  std::vector<std::filesystem::path> configFolders;
  // $XDG_DATA_HOME, then the folders of $XDG_DATA_DIRS; the desktop entries
  // are in their "applications" subfolders.
  std::vector<std::filesystem::path> dataFolders;
  // The names of $XDG_CURRENT_DESKTOP, lower case ("gnome"), whose own
  // "<name>-mimeapps.list" files come before the plain ones.
  std::vector<std::string> desktopNames;
  // $PATH, where a desktop entry's TryExec program is looked for.
  std::vector<std::filesystem::path> executableFolders;
};

// The environment as the variables describe it, with the defaults of the
// XDG base directory rules for the unset ones (~/.config, /etc/xdg,
// ~/.local/share, /usr/local/share and /usr/share). `variable` answers the
// value of an environment variable, empty when unset.
DesktopEnvironment desktopEnvironment(const std::function<std::string(const char* name)>& variable,
                                      const std::filesystem::path& home);

// The desktop entry ids (such as "org.gnome.gedit.desktop") of the installed
// applications associated with one of `mimeTypes` (a type and its aliases),
// most important first, each once: defaults and added associations of the
// mimeapps.list files, and the entries whose MimeType lists the type, less
// the removed associations of the same or a more important level. An entry
// counts only when it is an application that can start: not hidden, with a
// command, and with its TryExec program present when it names one.
std::vector<std::string> applicationsFor(const std::vector<std::string>& mimeTypes, const DesktopEnvironment& env);

}  // namespace platform
