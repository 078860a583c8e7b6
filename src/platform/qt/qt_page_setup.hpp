#pragma once
// The page setup over Qt's page layout: the printer dialogs and the printer
// work on a QPageLayout, the rest of the program on platform::PageSetup.
#include <QPageLayout>

#include "platform/page_setup.hpp"

namespace platform {

// The paper (a standard size when one lies within Qt's tolerance of it),
// orientation and margins of the setup, margins in points.
QPageLayout toQPageLayout(const PageSetup& setup);
// The setup `base` with the paper, orientation and margins of the layout;
// its resolutions and caps are kept.
PageSetup fromQPageLayout(const QPageLayout& layout, PageSetup base = {});
// The default printer's paper in portrait with the default margins, or A4
// when there is no printer.
PageSetup qtDefaultPageSetup();

}  // namespace platform
