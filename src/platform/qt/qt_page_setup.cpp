/*
 * Converts between the program's PageSetup and Qt's QPageLayout, always in points. toQPageLayout
 * gives Qt a paper size it may match to a standard one, and fromQPageLayout copies paper,
 * orientation and margins onto a given setup. qtDefaultPageSetup goes through both: it builds a
 * layout from the default setup, swaps in the default printer's paper, and converts that back.
 */
#include "platform/qt/qt_page_setup.hpp"

#include <QMarginsF>
#include <QPageSize>
#include <QPrinterInfo>

namespace platform {

QPageLayout toQPageLayout(const PageSetup& setup) {
  const QPageSize size(QSizeF(setup.paperWidth, setup.paperHeight), QPageSize::Point,
                       QString::fromStdString(setup.paperName), QPageSize::FuzzyMatch);
  return QPageLayout(size, setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(setup.marginLeft, setup.marginTop, setup.marginRight, setup.marginBottom),
                     QPageLayout::Point);
}

PageSetup fromQPageLayout(const QPageLayout& layout, PageSetup base) {
  const QPageSize size = layout.pageSize();
  const QSizeF points = size.size(QPageSize::Point);  // portrait
  // A custom paper is named "Custom" rather than by Qt's key for it.
  base.paperName = size.id() == QPageSize::Custom ? "Custom" : size.key().toStdString();
  base.paperWidth = points.width();
  base.paperHeight = points.height();
  base.landscape = layout.orientation() == QPageLayout::Landscape;
  const QMarginsF m = layout.margins(QPageLayout::Point);
  base.marginLeft = m.left();
  base.marginTop = m.top();
  base.marginRight = m.right();
  base.marginBottom = m.bottom();
  return base;
}

PageSetup qtDefaultPageSetup() {
  PageSetup setup;
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) return setup;
  const QPageSize size = printer.defaultPageSize();
  if (!size.isValid()) return setup;
  // Only the paper comes from the printer; the default setup's orientation and margins stay.
  QPageLayout layout = toQPageLayout(setup);
  layout.setPageSize(size);
  return fromQPageLayout(layout, setup);
}

}  // namespace platform
