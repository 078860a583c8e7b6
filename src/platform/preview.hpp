#pragma once
// The preview: a window of the program's own that shows a composed drawing
// document on its pages when the desktop has no application for the
// drawing file (Backend::showPreview): each sheet its printing gives, one
// under the other, as it prints. The window zooms and scrolls over the
// pages, prints the document through its own printing and saves it as a
// PDF file.
//
// Units: points (1/72 inch), y growing downwards. The top left corner of
// the first sheet's printable area is the scene's (0, 0); the paper reaches
// out from it by the margins of the page setup, and each further sheet
// stands one pitch lower.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.hpp"
#include "platform/page_setup.hpp"

namespace platform {

struct PreviewBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const PreviewBox&, const PreviewBox&) = default;
};

// What a preview shows and does. The preview keeps it alive while it shows
// it, so it must own (or share) what it draws.
class PreviewDocument {
 public:
  virtual ~PreviewDocument() = default;
  // The page setup the document was composed on: its paper, orientation and
  // margins.
  virtual PageSetup pageSetup() const = 0;
  // The number of drawing objects.
  virtual std::int64_t objectCount() const = 0;
  // The number of sheets the document prints on (at least 1).
  virtual std::int64_t sheetCount() const = 0;
  // Draws sheet `sheet` (from 0) into `g` at `zoom` pixels per point, as
  // printing draws it: the context's origin at the sheet's printable top
  // left, its size the printable area at the zoom. Changes nothing in the
  // document.
  virtual void drawSheet(Graphics& g, double zoom, std::int64_t sheet) = 0;
  // Prints the document through its own printing, printer dialog first.
  virtual void print() = 0;
};

// One preview window per key: a new request with the key of a shown preview
// puts its document and title in that window.
struct PreviewRequest {
  std::string key;
  std::string title;
  // The name the save dialog of "Enregistrer en PDF..." suggests, and the
  // folder it opens in.
  std::string pdfName;
  std::filesystem::path pdfFolder;
  std::shared_ptr<PreviewDocument> document;
};

// The area a preview shows, in points: the papers of the sheets, one under
// the other, widened to whole points. `paper` is the first sheet as
// oriented, `printable` the area the printer reaches on it (from (0, 0));
// sheet k stands k × `pitch` lower.
struct PreviewScene {
  PreviewBox paper;
  PreviewBox printable;
  std::int64_t sheets = 1;
  double pitch = 0;
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return static_cast<double>(right - left); }
  double height() const { return static_cast<double>(bottom - top); }
  // The top of sheet k's printable area.
  double sheetTop(std::int64_t k) const { return static_cast<double>(k) * pitch; }
};
// Points of grey between two sheets.
inline constexpr double kPreviewSheetGap = 18;
PreviewScene previewScene(const PreviewDocument& document);

// The zoom, pixels per point, that shows the whole scene (every sheet) with
// `gap` pixels around it in a view of width by height pixels, within the
// zoom limits.
double fitZoom(const PreviewScene& scene, double width, double height, double gap);
// The zoom limits of the preview (5 % to 800 %) and its step.
inline constexpr double kMinPreviewZoom = 0.05;
inline constexpr double kMaxPreviewZoom = 8.0;
inline constexpr double kPreviewZoomStep = 1.25;
double clampPreviewZoom(double zoom);

// Where a new preview window opens. Screen pixels, x to the right and y
// down; a rectangle is a window's frame or a screen's available area.
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct PreviewPlacement {
  // The available area of the screen of the main window.
  ScreenRect screen;
  // The main window's frame (empty when no main window shows) and the
  // rectangle around its push buttons, which the preview leaves visible.
  ScreenRect mainWindow;
  ScreenRect buttons;
  // The frame the preview would take, and the smallest one it can take.
  int width = 0, height = 0;
  int minimumWidth = 0;
  // The frames of the previews already shown.
  std::vector<ScreenRect> previews;
};

// Pixels between the preview and the main window, and the step of a cascade.
inline constexpr int kPreviewGap = 8;
inline constexpr int kPreviewCascade = 32;

// The frame of a new preview window, within the screen:
// - beside the main window, on the side that holds the whole preview (the
//   right first), its top at the main window's top; when neither side holds
//   it, on the wider side if that holds its smallest width;
// - otherwise cascaded over the main window, one step below its top and
//   clear of its buttons, on their left (the form's side), where its
//   smallest width fits there; only a screen too small for that lets the
//   preview cover the buttons;
// - centred on the screen when no main window shows;
// - one cascade step further down (and away from the main window) for each
//   preview already shown at that place.
ScreenRect placePreview(const PreviewPlacement& placement);

}  // namespace platform
