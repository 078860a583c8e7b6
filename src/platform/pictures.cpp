/*
 * Keeps named picture painters in one process-wide map and paints one by name; registering a name
 * again replaces its painter.
 */
#include "platform/pictures.hpp"

#include <map>

namespace platform {
namespace {
std::map<std::string, PicturePainter>& registry() {
  // As a function-local static, the map is built at its first use, whatever order start-up code
  // registers in.
  static std::map<std::string, PicturePainter> pictures;
  return pictures;
}
}  // namespace

void registerPicture(const std::string& name, PicturePainter painter) { registry()[name] = std::move(painter); }

bool drawPicture(const std::string& name, Graphics& g, double x, double y, double w, double h) {
  auto it = registry().find(name);
  if (it == registry().end()) return false;
  it->second(g, x, y, w, h);
  return true;
}

}  // namespace platform
