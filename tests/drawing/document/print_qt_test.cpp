// Printing a small drawing document on the Qt back end, offscreen, to a PDF
// file: one sheet per tile at the printer's resolution, the progress box
// shown by the binder while it prints and closed afterwards.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPrinter>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "design/module1.hpp"
#include "drawing/document/dialog_impression.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "platform/qt/qt_page_setup.hpp"
#include "support/program_state.hpp"

namespace {

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(QtPrinting, SmallDocumentPrintsToAPdfFile) {
  platform::setDecimalSeparator('.');
  testsupport::resetProgramState();
  auto owned = std::make_unique<platform::QtBackend>();
  platform::QtBackend& qt = *owned;
  platform::setBackend(std::move(owned));
  Init_Defauts_PLDRX();

  const std::filesystem::path pdf = std::filesystem::current_path() / "print_qt_test.pdf";
  std::filesystem::remove(pdf);
  qt.printerDialogScript = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // A new output format starts from its own page: the user keeps ours.
    printer.setPageLayout(platform::toQPageLayout(*Module1().FDessin->MyPSetup));
    return true;
  };

  Module1().FDessin = std::make_unique<WDessin>();
  WDessin& d = *Module1().FDessin;
  d.MyPSetup.emplace();
  d.Init_Dessin();
  // Twice as wide as the printable area: two sheets side by side.
  d.Largeur_Dessin_initiale = 2 * d.Largeur_Dessin_initiale;
  d.Add_Rect(20, 20, 1000, 300, 2, 7, 253, true);
  d.Add_Oval(100, 80, 300, 200, 1, 7, 0, false);
  d.Add_Line(20, 320, 1000, 320, 0.5, 7, false, true);
  d.Add_String("Semelle S1", 40, 360, 14, 0, true, false, false, 7, 0, "Helvetica", false, 0);
  d.Add_Polygon(600, 400, 3, 7, 0, false);
  d.Add_PointToPolygon(700, 500);
  d.Add_PointToPolygon(560, 520);
  d.Pointille_Object(6, 3, 0, 0);
  const double zoom = d.Coef_Zoom;
  // The box is up while the sheets are drawn, as the cancel tests' event
  // processing sees it, and gone afterwards.
  DialogImpression& box = dialogImpression();
  bool boxVisible = false;
  std::string tiles;
  QTimer::singleShot(0, [&] {
    if (platform::WindowView* v = qt.viewOf(box)) {
      boxVisible = v->widget()->isVisible();
      if (auto* label = qobject_cast<QLabel*>(v->widgetOf(box.StaticText5()))) tiles = label->text().toStdString();
    }
  });
  d.Imprime_Dessin();

  ASSERT_TRUE(std::filesystem::exists(pdf));
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 4), "%PDF");
  EXPECT_EQ(count(bytes, "/Type /Page\n") + count(bytes, "/Type /Page\r") + count(bytes, "/Type /Page "), 2u);
  EXPECT_EQ(d.MyPSetup->horizontalResolution(), QPrinter(QPrinter::HighResolution).resolution());
  EXPECT_EQ(d.Coef_Zoom, zoom);
  EXPECT_TRUE(boxVisible);
  EXPECT_EQ(tiles, "2");
  EXPECT_TRUE(box.isClosed());
  EXPECT_EQ(qt.viewOf(box), nullptr);

  testsupport::resetProgramState();
  platform::setBackend(nullptr);
}

}  // namespace
