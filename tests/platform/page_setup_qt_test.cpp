// The page setup over Qt's page layout: Qt reads the same printable area as
// ours, and the page comes back from a layout as it went in.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QRect>

#include "platform/qt/qt_page_setup.hpp"

using namespace platform;

TEST(QtPageSetup, LayoutHasOurPrintableArea) {
  PageSetup letter;
  letter.paperName = "Letter";
  letter.paperWidth = 612;
  letter.paperHeight = 792;
  letter.landscape = true;
  letter.marginLeft = 36;
  letter.marginRight = 72;
  for (const PageSetup& setup : {PageSetup{}, letter}) {
    const QPageLayout layout = toQPageLayout(setup);
    EXPECT_EQ(layout.paintRectPoints().width(), setup.printableWidth()) << setup.paperName;
    EXPECT_EQ(layout.paintRectPoints().height(), setup.printableHeight()) << setup.paperName;
  }
  EXPECT_EQ(toQPageLayout(PageSetup{}).pageSize().id(), QPageSize::A4);
  EXPECT_EQ(toQPageLayout(letter).pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(toQPageLayout(letter).orientation(), QPageLayout::Landscape);
}

TEST(QtPageSetup, PageComesBackFromTheLayout) {
  PageSetup setup;
  setup.paperName = "Letter";
  setup.paperWidth = 612;
  setup.paperHeight = 792;
  setup.landscape = true;
  setup.marginTop = 10;
  setup.maxHorizontalResolution = -1;
  const PageSetup back = fromQPageLayout(toQPageLayout(setup), setup);
  EXPECT_EQ(back, setup);
  // A custom paper keeps its size and is named so.
  PageSetup custom;
  custom.paperName = "Custom";
  custom.paperWidth = 400;
  custom.paperHeight = 500;
  const PageSetup customBack = fromQPageLayout(toQPageLayout(custom));
  EXPECT_EQ(customBack.paperName, "Custom");
  EXPECT_EQ(customBack.printableWidth(), 364);
  EXPECT_EQ(customBack.printableHeight(), 464);
}
