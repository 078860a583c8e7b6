#pragma once
// The preview: a window of the program's own that shows a composed drawing
// document on its page when the desktop has no application for the drawing
// file (Backend::showPreview). The window zooms and scrolls over the page,
// prints the document through its own printing and saves it as a PDF file.
//
// Units: points (1/72 inch), y growing downwards. The document's point
// (0, 0) is the top left corner of the printable area, as in printing; the
// paper reaches out from it by the margins of the page setup.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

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
  // What printing covers: the document's page grown to the boxes of the
  // objects that print.
  virtual PreviewBox printedArea() const = 0;
  // Draws the objects that print into `g` at `zoom` pixels per point, the
  // document's point (left, top), whole points, at the context's origin,
  // as printing draws a sheet. Changes nothing in the document.
  virtual void draw(Graphics& g, double zoom, std::int64_t left, std::int64_t top) = 0;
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

// The area a preview shows, in the document's points: the paper and what
// printing covers, widened to whole points. `paper` is the sheet as
// oriented, `printable` the area the printer reaches on it (from (0, 0)).
struct PreviewScene {
  PreviewBox paper;
  PreviewBox printable;
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return static_cast<double>(right - left); }
  double height() const { return static_cast<double>(bottom - top); }
};
PreviewScene previewScene(const PreviewDocument& document);

// The zoom, pixels per point, that shows the whole scene (the page, and
// whatever prints beyond it) with `gap` pixels around it in a view of width
// by height pixels, within the zoom limits.
double fitZoom(const PreviewScene& scene, double width, double height, double gap);
// The zoom limits of the preview (5 % to 800 %) and its step.
inline constexpr double kMinPreviewZoom = 0.05;
inline constexpr double kMaxPreviewZoom = 8.0;
inline constexpr double kPreviewZoomStep = 1.25;
double clampPreviewZoom(double zoom);

}  // namespace platform
