#pragma once
// The engineer's answers to the dialogs that "Calculer", "Dessiner" and
// "Note calcul" open, for the output tests, benchmarks and the picture
// program.
#include <functional>
#include <string>

namespace platform {
class HeadlessBackend;
}

namespace testsupport {

// What is typed in "Attentes poteau"; an empty text leaves the field as the
// dialog shows it (the column height is typed only where it is enabled).
struct StarterBars {
  std::string count, diameter, length, height;
  bool hooked = false;
};

// From now on, on `hb`: every error box is confirmed, its message handed to
// `onError`; the manual bar choice is confirmed as proposed (`onRefused` is
// called when it stays open, and it is then closed); the starter-bar dialog
// gets `starters`, read at each showing (the caller keeps it alive).
void answerOutputDialogs(platform::HeadlessBackend& hb, const StarterBars& starters,
                         std::function<void(const std::string&)> onError = {}, std::function<void()> onRefused = {});

}  // namespace testsupport
