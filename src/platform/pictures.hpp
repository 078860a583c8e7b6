#pragma once
// Pictures of the program, drawn in code: each is registered under the name
// the windows use (a canvas backdrop names one) and paints itself into a
// rectangle of a graphics context.
#include <functional>
#include <string>

#include "platform/graphics.hpp"

namespace platform {

using PicturePainter = std::function<void(Graphics& g, double x, double y, double w, double h)>;

void registerPicture(const std::string& name, PicturePainter painter);
// Paints the named picture; returns false when no picture has that name.
bool drawPicture(const std::string& name, Graphics& g, double x, double y, double w, double h);

}  // namespace platform
