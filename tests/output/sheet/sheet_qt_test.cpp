// Sheets composed with the real text metrics (Qt, offscreen): no two texts
// overlap, every text of a cell stays inside its cell, every object lies
// inside the printable page above the footer, no text is crossed by a line
// and the printed mass is the sum of the schedule; in the face the set-up
// installs and again in DejaVu Sans (support/text_face.hpp). The pictures
// are kept in the test output folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/objects/objet_string.hpp"
#include "output/runs/run_document.hpp"
#include "output/schedule/subdessin.hpp"
#include "output/sheet/one_footing_sheet.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "support/foundation_builder.hpp"
#include "support/program_state.hpp"
#include "support/sheet_inspection.hpp"
#include "support/standard_job.hpp"
#include "support/text_face.hpp"

namespace {

struct Bars {
  double count, diameter, length;
};

struct Sheet {
  const char* name;
  FoundationKind kind;
  double A, B, H, M;
  Bars groups[5];
  Bars starters;  // count, diameter, starter length
  double columnHeight;
};

const Sheet kSheets[] = {
    {"isolated",
     FoundationKind::Isolated,
     2,
     2,
     0.5,
     0,
     {{0, 0, 0}, {10, 12, 2.30}, {10, 12, 1.92}, {9, 10, 1.92}, {0, 0, 0}},
     {8, 12, 0.6},
     3},
    {"strip",
     FoundationKind::Strip,
     1.2,
     1,
     0.4,
     0,
     {{0, 0, 0}, {8, 10, 1.42}, {5, 8, 1}, {0, 0, 0}, {0, 0, 0}},
     {0, 0, 0},
     0},
    {"one_pile",
     FoundationKind::OnePile,
     1,
     1,
     0.9,
     0,
     {{0, 0, 0}, {4, 16, 3.2}, {4, 12, 3}, {3, 10, 2.8}, {0, 0, 0}},
     {4, 14, 0.6},
     0},
    {"two_piles",
     FoundationKind::TwoPiles,
     2.2,
     0.6,
     0.7,
     0,
     {{2, 14, 1.6}, {6, 20, 3.1}, {5, 10, 2.5}, {12, 8, 1.9}, {12, 6, 0.8}},
     {4, 14, 0.6},
     0},
    // The least cap on its piles of 0.50 at 1.50: cut sides B = 0.80 / √3,
    // long sides A = 1.50 + B.
    {"three_piles",
     FoundationKind::ThreePiles,
     1.5 + 0.8 / std::sqrt(3.0),
     0.8 / std::sqrt(3.0),
     0.8,
     0.1,
     {{0, 0, 0}, {6, 20, 3.1}, {15, 10, 2.5}, {12, 8, 1.9}, {4, 10, 6.8}},
     {6, 16, 0.6},
     0},
    {"four_piles",
     FoundationKind::FourPiles,
     2.4,
     2.4,
     0.9,
     0,
     {{0, 0, 0}, {8, 20, 2.3}, {14, 12, 3.28}, {14, 12, 2.92}, {4, 10, 2.32}},
     {4, 20, 0.8},
     0},
};

// The foundation of sheet `s`, of the job "Les Tilleuls", footing S12.
CalculatedFoundation foundationOf(const Sheet& s) {
  testsupport::FoundationBuilder b(s.kind);
  b.site("Les Tilleuls", "2026-042", "Bâtiment B - fondations")
      .reference("S12")
      .materials(25, 400)
      .sizes(s.A, s.B, s.H)
      .column(0.3, 0.3)
      .forces(0, s.M, 0)
      // Piles of 0.50 m at 1.50 m.
      .piles(0.5, 1.5)
      .starters(s.starters.count, s.starters.diameter, s.starters.length, s.columnHeight);
  for (int g = 0; g < 5; ++g) b.bars(g, s.groups[g].count, s.groups[g].diameter, s.groups[g].length);
  CalculatedFoundation f = b;
  // A three-pile cap's plan area is its own geometry's, as the builder gives it.
  if (s.kind != FoundationKind::ThreePiles) f.Ssem = s.A * s.B;
  f.Cla = 40;
  f.Nb_Lit = 2;
  return f;
}

void compose(const CalculatedFoundation& f) {
  testsupport::resetProgramState();
  Init_Defauts_PLDRX();
  testsupport::useStandardOptions();
  Module1State& m = Module1();
  m.MyPSetup.paperName = "Letter";
  m.MyPSetup.paperWidth = 612;
  m.MyPSetup.paperHeight = 792;
  WDessin& d = testsupport::newDocument();
  drawOneFootingSheet(f, d);
  addSheetFooter(d, m.MyPSetup.printableWidth(), m.MyPSetup.printableHeight());
}

void keepPicture(const std::string& name) {
  WDessin& d = *Module1().FDessin;
  platform::QtPicture picture(1224, 1584, 32);
  for (std::size_t i = 1; i < d.Liste_Objet.size(); ++i) d.Liste_Objet[i]->Dessine(picture.graphics(), 0, 0, 2);
  const std::filesystem::path out =
      std::filesystem::path(TERVANE_TEST_OUT) / "output" / ("sheet_" + name + testsupport::textFaceSuffix() + ".png");
  std::filesystem::create_directories(out.parent_path());
  std::ofstream(out, std::ios::binary) << picture.encodePNG();
}

struct Box {
  std::string text;
  double left, top, right, bottom;
};

std::vector<Box> textBoxes() {
  std::vector<Box> out;
  for (const auto& object : Module1().FDessin->Liste_Objet)
    if (auto* s = dynamic_cast<const Objet_String*>(object.get()); s && !s->Texte.empty())
      out.push_back({s->Texte, s->LPoints[0].x, s->LPoints[0].y, s->LPoints[1].x, s->LPoints[1].y});
  return out;
}

}  // namespace

TEST(SheetQt, TextsNeitherOverlapNorLeaveTheirCells) {
  ASSERT_TRUE(testsupport::drawsHelveticaInTheRunsFace());
  platform::setBackend(std::make_unique<platform::QtBackend>());
  platform::setDecimalSeparator('.');
  for (const Sheet& s : kSheets) {
    SCOPED_TRACE(s.name);
    const CalculatedFoundation f = foundationOf(s);
    compose(f);
    keepPicture(s.name);
    const std::vector<Box> boxes = textBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i], &b = boxes[j];
        const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
        EXPECT_TRUE(apart) << '"' << a.text << "\" and \"" << b.text << '"';
      }
    // The grid runs under the header's frame in cells of 232 points; its
    // texts lie between y 50 and the mass line, the sections' texts below
    // it.
    const double gridLeft = SubDessin().xo;
    double massLine = 0;
    for (const Box& b : boxes)
      if (b.text.starts_with("Masse")) massLine = b.top;
    for (const Box& b : boxes) {
      if (b.bottom <= 50 || b.top >= massLine || b.text.starts_with("Masse") || b.text.starts_with("Volume") ||
          b.text.starts_with("Ech.") || b.text.starts_with("Béton"))
        continue;
      const double cellLeft = b.left < gridLeft + 232 ? gridLeft : gridLeft + 232;
      EXPECT_GE(b.left, cellLeft) << b.text;
      EXPECT_LE(b.right, cellLeft + 232) << b.text;
    }
    const WDessin& d = *Module1().FDessin;
    const platform::PageSetup& page = Module1().MyPSetup;
    for (const std::string& fault : testsupport::sheetFaults(d, f, static_cast<double>(page.printableWidth()),
                                                             static_cast<double>(page.printableHeight())))
      ADD_FAILURE() << fault;
  }
  testsupport::resetProgramState();
  platform::setBackend(nullptr);
}
