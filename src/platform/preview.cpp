#include "platform/preview.hpp"

#include <algorithm>
#include <cmath>

#include "platform/numbers.hpp"

namespace platform {

PreviewScene previewScene(const PreviewDocument& document) {
  const PageSetup setup = document.pageSetup();
  const double across = setup.landscape ? setup.paperHeight : setup.paperWidth;
  const double down = setup.landscape ? setup.paperWidth : setup.paperHeight;
  PreviewScene scene;
  scene.paper = {-setup.marginLeft, -setup.marginTop, across - setup.marginLeft, down - setup.marginTop};
  scene.printable = {0, 0, static_cast<double>(setup.printableWidth()), static_cast<double>(setup.printableHeight())};
  PreviewBox all = scene.paper;
  const PreviewBox printed = document.printedArea();
  all.left = std::min(all.left, printed.left);
  all.top = std::min(all.top, printed.top);
  all.right = std::max(all.right, printed.right);
  all.bottom = std::max(all.bottom, printed.bottom);
  scene.left = floorToInt(all.left);
  scene.top = floorToInt(all.top);
  scene.right = -floorToInt(-all.right);
  scene.bottom = -floorToInt(-all.bottom);
  return scene;
}

double clampPreviewZoom(double zoom) {
  if (!std::isfinite(zoom)) return 1;
  return std::clamp(zoom, kMinPreviewZoom, kMaxPreviewZoom);
}

double fitZoom(const PreviewScene& scene, double width, double height, double gap) {
  if (!(scene.width() > 0) || !(scene.height() > 0)) return 1;
  return clampPreviewZoom(std::min((width - 2 * gap) / scene.width(), (height - 2 * gap) / scene.height()));
}

}  // namespace platform
