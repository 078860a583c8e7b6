/*
 * Shows a composed document as sheets of paper on a grey desk, inside a scroll area, at a zoom
 * that the window controls. Every zoom change goes through applyZoom. It clamps the zoom, notes
 * the document point under an anchor pixel, resizes the page and scrolls so that point stays put.
 * fitToPage sets fitting_ and setZoom clears it. While fitting_ is set, the viewport's event
 * filter refits the page on each resize, and it turns Ctrl+wheel into setZoom at the cursor.
 * Closing drops the document but keeps the window and its geometry.
 */
#include "platform/qt/qt_preview.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/numbers.hpp"
#include "platform/qt/qt_graphics.hpp"

namespace platform {

namespace {

// Desk behind the sheets and in the viewport's palette, shadow painted 3 px down and right of each
// sheet, dashed edge of the printable area.
const QColor kDesk(0x8c, 0x8c, 0x8c);
const QColor kShadow(0x5a, 0x5a, 0x5a);
const QColor kPrintableEdge(0xb4, 0xc8, 0xdc);

// Corner to corner, so the width is right - left and the height is bottom - top.
QRectF rectOf(const PreviewBox& box) { return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)); }

// The buttons never take keyboard focus, so a click leaves focus where it was; the object name
// lets the button be found by name.
QPushButton* button(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption, const QString& tip) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(tip);
  b->setFocusPolicy(Qt::NoFocus);
  row->addWidget(b);
  return b;
}

// One action for several key sequences, active anywhere in the window; the window parents the
// shortcut and the connection.
void shortcut(QWidget* window, QList<QKeySequence> keys, std::function<void()> action) {
  auto* s = new QShortcut(window);
  s->setKeys(keys);
  s->setContext(Qt::WindowShortcut);
  QObject::connect(s, &QShortcut::activated, window, std::move(action));
}

}  // namespace

// The document is borrowed, not owned, and null draws paper only. For example, a scene 612 wide at
// zoom 1.25 makes a page 765 + 32 = 797 px wide.
void PreviewPage::setScene(PreviewDocument* document, const PreviewScene& scene, double zoom) {
  document_ = document;
  scene_ = scene;
  zoom_ = zoom;
  // Rounded, not raised: a fitted page must not outgrow its view by the
  // rounding of the zoom and call for scroll bars.
  setFixedSize(static_cast<int>(roundToInt(scene.width() * zoom + 2 * kGap)),
               static_cast<int>(roundToInt(scene.height() * zoom + 2 * kGap)));
  update();
}

// Scene points to page pixels: kGap + (x - left) * zoom. With left 0, x 72 and zoom 2 this gives
// 16 + 144 = 160; pointAt undoes it exactly.
QPointF PreviewPage::pixelOf(QPointF p) const {
  return QPointF(kGap + (p.x() - static_cast<double>(scene_.left)) * zoom_,
                 kGap + (p.y() - static_cast<double>(scene_.top)) * zoom_);
}

QPointF PreviewPage::pointAt(QPointF pixel) const {
  return QPointF((pixel.x() - kGap) / zoom_ + static_cast<double>(scene_.left),
                 (pixel.y() - kGap) / zoom_ + static_cast<double>(scene_.top));
}

// Sheet k is the scene's paper moved down by sheetTop(k), so only the exposed rectangle is
// repainted, one sheet after another.
void PreviewPage::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), kDesk);
  for (std::int64_t k = 0; k < scene_.sheets; ++k) {
    const QPointF down(0, scene_.sheetTop(k));
    const QRectF paperBox = rectOf(scene_.paper).translated(down);
    const QRectF paper(pixelOf(paperBox.topLeft()), pixelOf(paperBox.bottomRight()));
    // The exposed area is widened by 4 px so that a sheet whose 3 px shadow alone is exposed still
    // paints it.
    if (!paper.intersects(QRectF(event->rect()).adjusted(-4, -4, 4, 4))) continue;
    p.fillRect(paper.translated(3, 3), kShadow);
    p.fillRect(paper, Qt::white);
    // The edge of what the printer reaches, a hairline that prints nowhere.
    const QRectF printableBox = rectOf(scene_.printable).translated(down);
    const QRectF printable(pixelOf(printableBox.topLeft()), pixelOf(printableBox.bottomRight()));
    QPen edge(kPrintableEdge);
    // Width 0 is Qt's cosmetic pen: one device pixel at any zoom.
    edge.setWidth(0);
    edge.setStyle(Qt::DashLine);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    // Drawn half a pixel outside the printable box on each side.
    p.drawRect(printable.adjusted(-0.5, -0.5, 0.5, 0.5));
    // Without a document only the paper and its edge are painted.
    if (!document_) continue;
    // The sheet as printed: its printable top left at the origin, the zoom
    // as the resolution, nothing beyond its paper.
    p.save();
    p.setClipRect(paper);
    p.translate(printable.topLeft());
    // The graphics size is in pixels, the printable box's right and bottom times the zoom.
    QtGraphics g(p, scene_.printable.right * zoom_, scene_.printable.bottom * zoom_);
    document_->drawSheet(g, zoom_, k);
    // Undoes the clip and translation before the next sheet.
    p.restore();
  }
}

// Closing does not delete the window, so it can be shown again with a new document and its last
// place.
PreviewWindow::PreviewWindow(PdfWriter savePdf) : QWidget(nullptr, Qt::Window), savePdf_(std::move(savePdf)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(8, 6, 8, 6);
  QPushButton* out = button(bar, row, "zoomOut", QStringLiteral("Zoom arrière"), QStringLiteral("Ctrl+-"));
  zoomLabel_ = new QLabel(bar);
  zoomLabel_->setObjectName(QStringLiteral("zoom"));
  // Wide enough for the widest label text, so the bar does not shift as the percentage changes.
  zoomLabel_->setMinimumWidth(zoomLabel_->fontMetrics().horizontalAdvance(QStringLiteral("8888 %")));
  zoomLabel_->setAlignment(Qt::AlignCenter);
  row->addWidget(zoomLabel_);
  QPushButton* in = button(bar, row, "zoomIn", QStringLiteral("Zoom avant"), QStringLiteral("Ctrl++"));
  QPushButton* fit = button(bar, row, "fit", QStringLiteral("Page entière"), QStringLiteral("Ctrl+0"));
  row->addStretch(1);
  QPushButton* print = button(bar, row, "print", QStringLiteral("Imprimer..."), QString());
  QPushButton* pdf = button(bar, row, "pdf", QStringLiteral("Enregistrer en PDF..."), QString());
  column->addWidget(bar);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("view"));
  // Centres the page when it is smaller than the view.
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setFrameShape(QFrame::NoFrame);
  QPalette desk = scroll_->palette();
  desk.setColor(QPalette::Window, kDesk);
  scroll_->setPalette(desk);
  scroll_->setBackgroundRole(QPalette::Window);
  page_ = new PreviewPage(scroll_);
  page_->setObjectName(QStringLiteral("page"));
  scroll_->setWidget(page_);
  // The viewport's events come to eventFilter for Ctrl+wheel zoom and refitting on resize.
  scroll_->viewport()->installEventFilter(this);
  column->addWidget(scroll_, 1);

  connect(out, &QPushButton::clicked, this, [this] { zoomOut(); });
  connect(in, &QPushButton::clicked, this, [this] { zoomIn(); });
  connect(fit, &QPushButton::clicked, this, [this] { fitToPage(); });
  connect(print, &QPushButton::clicked, this, [this] { this->print(); });
  connect(pdf, &QPushButton::clicked, this, [this] { saveAsPdf(); });
  // Ctrl++ is Ctrl+Shift+= on many keyboards, and Ctrl+= its unshifted key.
  shortcut(this, {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { zoomIn(); });
  shortcut(this, {QKeySequence(QKeySequence::ZoomOut)}, [this] { zoomOut(); });
  shortcut(this, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { fitToPage(); });
}

PreviewWindow::~PreviewWindow() = default;

// The scene is recomputed only for a non-null document; a null one keeps the previous scene. The
// window always starts fitted.
void PreviewWindow::setDocument(const PreviewRequest& request) {
  document_ = request.document;
  pdfName_ = request.pdfName;
  pdfFolder_ = request.pdfFolder;
  setWindowTitle(QString::fromStdString(request.title));
  if (document_) scene_ = previewScene(*document_);
  fitToPage();
}

// Height is 90% of the area, at most 1000. Width follows the paper's proportions plus 40, at least
// 640 and at most 90% of the area's width. On 1920×1080 with 612×792 paper: height 972, width 972
// × 0.773 + 40 = 791. It needs setDocument first; a scene with no height counts as square.
void PreviewWindow::sizeToScreen(const QRect& area) {
  const double paperWidth = scene_.paper.right - scene_.paper.left;
  const double paperHeight = scene_.paper.bottom - scene_.paper.top;
  const int height = std::min(area.height() * 9 / 10, 1000);
  int width = std::max(640, static_cast<int>(height * (paperHeight > 0 ? paperWidth / paperHeight : 1)) + 40);
  width = std::min(width, area.width() * 9 / 10);
  resize(width, height);
}

// Both are anchored at the view's centre and end fitting, since they go through setZoom.
void PreviewWindow::zoomIn() { setZoom(zoom_ * kPreviewZoomStep, viewCentre()); }
void PreviewWindow::zoomOut() { setZoom(zoom_ / kPreviewZoomStep, viewCentre()); }

// fitting_ is set before the zoom is applied, so later resizes keep refitting.
void PreviewWindow::fitToPage() {
  fitting_ = true;
  const QSize view = scroll_->viewport()->size();
  applyZoom(fitZoom(scene_, view.width(), view.height(), PreviewPage::kGap), viewCentre());
}

void PreviewWindow::setZoom(double zoom, QPointF anchor) {
  fitting_ = false;
  applyZoom(zoom, anchor);
}

// In viewport pixels, the coordinates applyZoom takes as anchor.
QPointF PreviewWindow::viewCentre() const {
  const QSize view = scroll_->viewport()->size();
  return QPointF(view.width() / 2.0, view.height() / 2.0);
}

// The anchor is in viewport pixels. The point must be taken before setScene, because pointAt reads
// the current zoom.
void PreviewWindow::applyZoom(double zoom, QPointF anchor) {
  zoom = clampPreviewZoom(zoom);
  // The document's point under the anchor, before the page changes size.
  const QPointF onPage = page_->mapFrom(scroll_->viewport(), anchor.toPoint());
  const QPointF point = page_->pointAt(onPage);
  zoom_ = zoom;
  page_->setScene(document_.get(), scene_, zoom_);
  // The scroll bars get their new ranges before the values are set; out-of-range values are
  // clamped by the scroll bar.
  scroll_->widget()->adjustSize();
  // Scroll so that the point comes back under the anchor; a page smaller
  // than the view is centred by the scroll area.
  const QPointF pixel = page_->pixelOf(point);
  // A point that lands at page pixel 800 under an anchor at 300 scrolls to 500.
  scroll_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(pixel.x() - anchor.x())));
  scroll_->verticalScrollBar()->setValue(static_cast<int>(std::lround(pixel.y() - anchor.y())));
  showZoom();
}

// Zoom 1.25 reads "125 %".
void PreviewWindow::showZoom() { zoomLabel_->setText(QString::number(roundToInt(zoom_ * 100)) + QStringLiteral(" %")); }

void PreviewWindow::print() {
  // Shared for the time of the job: the window may be given another
  // document while the printer dialog runs.
  if (std::shared_ptr<PreviewDocument> document = document_) document->print();
}

// A local share keeps the document alive through the dialog and the export. ".pdf" is added only
// to a name with no extension; any other extension is kept as typed.
void PreviewWindow::saveAsPdf() {
  std::shared_ptr<PreviewDocument> document = document_;
  if (!document) return;
  std::optional<std::filesystem::path> path = backend().saveFileDialog("Enregistrer en PDF", pdfName_, pdfFolder_);
  if (!path) return;
  if (!path->has_extension()) *path += ".pdf";
  if (std::optional<MessageBoxRequest> problem = savePdf_(*document, *path)) backend().messageBox(*problem);
}

// Closing loses nothing: the drawing file stays where it was written, and
// the document goes when nothing else holds it. The window's place is kept
// for its next opening.
void PreviewWindow::closeEvent(QCloseEvent* event) {
  // The page is given a null document so it never draws through a pointer to a document that may
  // now be freed; the scene and zoom stay.
  lastPlace_ = saveGeometry();
  document_.reset();
  page_->setScene(nullptr, scene_, zoom_);
  QWidget::closeEvent(event);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_->viewport()) {
    if (event->type() == QEvent::Wheel) {
      auto* wheel = static_cast<QWheelEvent*>(event);
      if (wheel->modifiers() & Qt::ControlModifier) {
        const int steps = wheel->angleDelta().y();
        // One wheel notch is 120, one zoom step: -240 divides by the step squared, and smaller
        // trackpad deltas give fractional steps. Every Ctrl+wheel is consumed, so the scroll area
        // never scrolls with it.
        if (steps != 0) setZoom(zoom_ * std::pow(kPreviewZoomStep, steps / 120.0), wheel->position());
        return true;
      }
    } else if (event->type() == QEvent::Resize && fitting_) {
      fitToPage();
    }
  }
  // Resize events are passed on after refitting.
  return QWidget::eventFilter(watched, event);
}

}  // namespace platform
