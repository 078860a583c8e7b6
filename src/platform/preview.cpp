/*
 * Works out the geometry of a preview: the scene of stacked sheets, the zoom that fits it in a
 * view, and the screen frame of a new preview window. previewScene puts the first sheet's
 * printable top left at the origin and stacks the sheets one pitch apart; fitZoom uses its
 * whole-point bounds. placePreview picks a side of the main window or a cascade over it, then
 * steps past previews already shown, keeping the frame on the screen.
 */
#include "platform/preview.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/numbers.hpp"

namespace platform {

PreviewScene previewScene(const PreviewDocument& document) {
  const PageSetup setup = document.pageSetup();
  const double across = setup.landscape ? setup.paperHeight : setup.paperWidth;
  const double down = setup.landscape ? setup.paperWidth : setup.paperHeight;
  PreviewScene scene;
  // The paper reaches back from the origin by the left and top margins. For A4 portrait this gives
  // {-18, -18, 577.28, 823.89}, with a pitch of 859.89.
  scene.paper = {-setup.marginLeft, -setup.marginTop, across - setup.marginLeft, down - setup.marginTop};
  scene.printable = {0, 0, static_cast<double>(setup.printableWidth()), static_cast<double>(setup.printableHeight())};
  scene.sheets = std::max<std::int64_t>(1, document.sheetCount());
  scene.pitch = down + kPreviewSheetGap;
  PreviewBox all = scene.paper;
  // The box reaches down to the last sheet's paper, then widens outwards to whole points. Two A4
  // sheets give left -18, top -18, right 578 and bottom 1684.
  all.bottom += scene.sheetTop(scene.sheets - 1);
  scene.left = floorToInt(all.left);
  scene.top = floorToInt(all.top);
  scene.right = -floorToInt(-all.right);
  scene.bottom = -floorToInt(-all.bottom);
  return scene;
}

double clampPreviewZoom(double zoom) {
  // std::clamp would pass NaN through, so NaN and both infinities give 1.
  if (!std::isfinite(zoom)) return 1;
  return std::clamp(zoom, kMinPreviewZoom, kMaxPreviewZoom);
}

double fitZoom(const PreviewScene& scene, double width, double height, double gap) {
  // The test is negated so that a NaN size also gives 1, and the gap counts on both sides. A 596 ×
  // 842 scene in an 800 × 600 view with a gap of 10 gets min(780/596, 580/842) ≈ 0.689.
  if (!(scene.width() > 0) || !(scene.height() > 0)) return 1;
  return clampPreviewZoom(std::min((width - 2 * gap) / scene.width(), (height - 2 * gap) / scene.height()));
}

namespace {

// The rectangle moved, not resized, into the screen (its size never exceeds
// the screen's).
ScreenRect keptOnScreen(ScreenRect r, const ScreenRect& screen) {
  // The max keeps the upper bound at or above the lower one, which std::clamp needs, so a frame as
  // wide as the screen sits at its left edge.
  r.left = std::clamp(r.left, screen.left, std::max(screen.left, screen.right() - r.width));
  r.top = std::clamp(r.top, screen.top, std::max(screen.top, screen.bottom() - r.height));
  return r;
}

bool samePlace(const ScreenRect& a, const ScreenRect& b) {
  // Two frames count as one place when both their left and top offsets are under half a cascade
  // step.
  return std::abs(a.left - b.left) < kPreviewCascade / 2 && std::abs(a.top - b.top) < kPreviewCascade / 2;
}

}  // namespace

ScreenRect placePreview(const PreviewPlacement& p) {
  const ScreenRect& screen = p.screen;
  const ScreenRect& main = p.mainWindow;
  const int width = std::max(1, std::min(p.width, screen.width));
  const int height = std::max(1, std::min(p.height, screen.height));
  const int minimumWidth = std::clamp(p.minimumWidth, 1, width);
  ScreenRect place{0, 0, width, height};
  // The way a preview moves across to leave room for one already shown:
  // away from the main window.
  int away = 1;
  if (main.width <= 0 || main.height <= 0) {
    place.left = screen.left + (screen.width - width) / 2;
    place.top = screen.top + (screen.height - height) / 2;
  } else {
    const int rightRoom = screen.right() - (main.right() + kPreviewGap);
    const int leftRoom = main.left - kPreviewGap - screen.left;
    auto besideRight = [&](int w) {
      place.width = w;
      place.left = main.right() + kPreviewGap;
      place.top = main.top;
    };
    auto besideLeft = [&](int w) {
      place.width = w;
      place.left = main.left - kPreviewGap - w;
      place.top = main.top;
      away = -1;
    };
    if (rightRoom >= width) {
      besideRight(width);
    } else if (leftRoom >= width) {
      besideLeft(width);
    } else if (std::max(rightRoom, leftRoom) >= minimumWidth) {
      if (rightRoom >= leftRoom)
        besideRight(rightRoom);
      else
        besideLeft(leftRoom);
    } else {
      // Over the main window, its title bar and its buttons left clear.
      away = -1;
      place.top = main.top + kPreviewCascade;
      const int cascaded = main.left + kPreviewCascade;
      const int limit = p.buttons.left - kPreviewGap;
      if (p.buttons.width <= 0 || limit - cascaded >= width) {
        place.left = cascaded;
      } else {
        // The preview ends at the gap before the buttons, narrowed where the screen's left edge
        // cuts it. If that leaves it below its minimum, it returns to the cascade at full width,
        // over the buttons.
        place.left = std::max(screen.left, limit - width);
        place.width = std::min(width, limit - place.left);
        if (place.width < minimumWidth) {
          place.left = cascaded;
          place.width = width;
        }
      }
    }
  }
  // There is at most one step per shown preview, so the search ends even when keeping the frame on
  // screen holds it in one place. Each pass checks the moved frame against every shown preview.
  for (std::size_t shown = 0; shown < p.previews.size(); ++shown) {
    place = keptOnScreen(place, screen);
    const bool taken = std::any_of(p.previews.begin(), p.previews.end(),
                                   [&](const ScreenRect& other) { return samePlace(other, place); });
    if (!taken) break;
    place.left += away * kPreviewCascade;
    place.top += kPreviewCascade;
  }
  return keptOnScreen(place, screen);
}

}  // namespace platform
