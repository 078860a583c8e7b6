/*
 * Keeps the one installed back end in a function-local static slot. backend() hands it out, and
 * throws logic_error until setBackend has installed one, so newPicture and every other caller need
 * that installation first.
 */
#include "platform/backend.hpp"

#include <stdexcept>

#include "platform/graphics.hpp"

namespace platform {
namespace {
std::unique_ptr<Backend>& slot() {
  static std::unique_ptr<Backend> instance;
  return instance;
}
}  // namespace

Backend& backend() {
  if (!slot()) throw std::logic_error("no platform back end installed");
  return *slot();
}

void setBackend(std::unique_ptr<Backend> b) { slot() = std::move(b); }

std::vector<std::string> buttonCaptions(const MessageBoxRequest& request) {
  if (request.buttons.empty()) return {"D'accord"};
  return request.buttons;
}

std::unique_ptr<Picture> newPicture(int width, int height, int depth) {
  return backend().newPicture(width, height, depth);
}

}  // namespace platform
