#pragma once
// What the tests of the box shapes and the arc add to the shared object
// fixture: the snap probe, the crash report a guarded operation leaves, the
// lines of a written record and the names of the recorded operations.
#include <string>
#include <vector>

#include "objets_fixture.hpp"

class ShapesTest : public ObjectsTest {
 protected:
  void expectCrash(const std::string& kind, const std::string& location) const { EXPECT_TRUE(crashed(kind, location)); }
  void expectNoCrash() const { EXPECT_TRUE(hb->messageBoxes.empty()); }

  // Sets the snap probe, as the editing operations do before a snap.
  static void probe(double x, double y) {
    Geometrie().M_x = x;
    Geometrie().M_y = y;
  }
  static platform::GPoint probed() { return {Geometrie().M_x, Geometrie().M_y}; }
};

// The lines of a written record (the stream's line end is LF).
inline std::vector<std::string> recordLines(const platform::TextOutputStream& stream) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : stream.text()) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}

// The recorded operations' names, in order.
inline std::vector<std::string> opNames(const platform::RecordingGraphics& g) {
  std::vector<std::string> names;
  for (const auto& op : g.ops) names.push_back(op.op);
  return names;
}
