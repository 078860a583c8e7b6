#pragma once
// The preview window of the Qt back end: the page of a composed drawing
// document, white on grey with its printable area, the objects drawn by the
// same graphics back end as printing; zoom (buttons, Ctrl+wheel, Ctrl++ and
// Ctrl+-), fit to page, scrolling, "Imprimer..." and "Enregistrer en
// PDF...". It fits the page first, and keeps fitting it as the window is
// resized until the user chooses a zoom.
#include <QByteArray>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.hpp"
#include "platform/preview.hpp"

class QLabel;
class QScrollArea;
class QPushButton;

namespace platform {

class PreviewPage;

class PreviewWindow : public QWidget {
 public:
  // `savePdf` writes the document as a PDF file at a path; it answers the
  // message box to show, none when the file was written or the export was
  // stopped.
  using PdfWriter = std::function<std::optional<MessageBoxRequest>(PreviewDocument&, const std::filesystem::path&)>;
  explicit PreviewWindow(PdfWriter savePdf);
  ~PreviewWindow() override;

  // Shows the document of the request under its title, fitted to the
  // window.
  void setDocument(const PreviewRequest& request);
  // The document shown; none once the window was closed.
  PreviewDocument* document() const { return document_.get(); }
  // A size that shows the whole page at a readable zoom on a screen whose
  // available area is `area`.
  void sizeToScreen(const QRect& area);
  // Where the user last left the window, kept when it is closed; none until
  // it was first closed.
  const std::optional<QByteArray>& lastPlace() const { return lastPlace_; }

  // Pixels per point.
  double zoom() const { return zoom_; }
  bool fitting() const { return fitting_; }
  void zoomIn();
  void zoomOut();
  void fitToPage();
  // The zoom `zoom` (within the limits), the document's point under the
  // view's pixel `anchor` staying there.
  void setZoom(double zoom, QPointF anchor);

  // "Imprimer...": the document's own printing.
  void print();
  // "Enregistrer en PDF...": the save dialog, then the PDF file; a failure
  // is shown in a message box.
  void saveAsPdf();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyZoom(double zoom, QPointF anchor);
  void showZoom();
  QPointF viewCentre() const;

  PdfWriter savePdf_;
  std::shared_ptr<PreviewDocument> document_;
  std::string pdfName_;
  std::filesystem::path pdfFolder_;
  std::optional<QByteArray> lastPlace_;
  PreviewScene scene_;
  double zoom_ = 1;
  bool fitting_ = true;
  QScrollArea* scroll_;
  PreviewPage* page_;
  QLabel* zoomLabel_;
};

// The page of a preview: the scene at the window's zoom, on grey.
class PreviewPage : public QWidget {
 public:
  // Grey around the paper, pixels.
  static constexpr double kGap = 16;
  explicit PreviewPage(QWidget* parent) : QWidget(parent) {}
  void setScene(PreviewDocument* document, const PreviewScene& scene, double zoom);
  // The view's pixel of the document's point p, and back.
  QPointF pixelOf(QPointF p) const;
  QPointF pointAt(QPointF pixel) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PreviewDocument* document_ = nullptr;
  PreviewScene scene_;
  double zoom_ = 1;
};

}  // namespace platform
