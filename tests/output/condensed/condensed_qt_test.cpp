// Condensed sheets composed with the real text metrics (Qt, offscreen), as
// successive drawing runs build them up: five isolated footings, then four
// strip footings, with the texts of the forms of the test-support renderer
// (counts and diameters of two figures, "27 HA 14 x 3.67", a long
// reference, a U-bar bottom of three figures under a thick wall). Every
// text keeps inside its column, crossed by no line and
// overlapping no other, and every object inside the landscape page above
// the footer; in the face the set-up installs and again in DejaVu Sans
// (support/text_face.hpp). The last sheet of each kind is kept as a picture
// in the test output folder for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "output/condensed/condensed_frame.hpp"
#include "output/condensed/condensed_rows.hpp"
#include "output/runs/run_document.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "support/foundation_builder.hpp"
#include "support/program_state.hpp"
#include "support/qt_program_test.hpp"
#include "support/sheet_inspection.hpp"
#include "support/text_face.hpp"

namespace {

struct Bars {
  double count, diameter, length;
};

// One footing of a condensed table: its sizes (m), its column or wall, the
// count (or strip length) and levels as typed, its two bar groups and its
// starter bars.
struct Footing {
  const char* reference;
  double A, B, H, a, b;
  const char* count;
  const char* bottom;
  const char* top;
  Bars along, across, starters;
};

const Footing kIsolated[] = {
    {"S1", 2.67, 2.03, 0.62, 0.40, 0.30, "2", "-1.00", "-0.20", {18, 10, 2.89}, {22, 8, 2.19}, {4, 12, 0.60}},
    {"S2", 3.03, 3.03, 0.71, 0.40, 0.40, "4", "-1.20", "-0.20", {27, 12, 3.31}, {27, 12, 3.31}, {6, 14, 0.70}},
    {"S3", 1.22, 1.22, 0.29, 0.25, 0.25, "1", "-0.80", "-0.10", {9, 8, 1.38}, {9, 8, 1.38}, {0, 0, 0}},
    {"S4", 3.01, 1.84, 0.68, 0.50, 0.30, "6", "-1.50", "-0.10", {16, 12, 3.29}, {22, 8, 2.00}, {4, 16, 0.90}},
    {"S5-bis", 3.33, 3.33, 0.73, 0.60, 0.60, "12", "-12.50", "-0.40", {27, 14, 3.67}, {27, 14, 3.67}, {2, 20, 1.00}},
};

const Footing kStrips[] = {
    {"F1", 1.49, 1, 0.37, 0.20, 0, "12.5", "-0.80", "-0.10", {8, 8, 1.65}, {4, 8, 12.40}, {4, 8, 0.50}},
    {"F2", 2.40, 1, 0.59, 0.25, 0, "30", "-1.00", "-0.20", {4, 16, 2.80}, {17, 6, 29.90}, {4, 10, 0.60}},
    {"F3", 1.11, 1, 0.29, 0.15, 0, "30", "-1.00", "-0.20", {4, 10, 1.33}, {4, 8, 29.90}, {0, 0, 0}},
    // Under a wall 1.17 m thick, on a footing shallower than 45 starter
    // diameters: U-bars whose bottom, 112 cm, has three figures inside the U.
    {"F4", 1.60, 1, 0.20, 1.17, 0, "10", "-0.80", "-0.10", {2, 6, 1.37}, {6, 6, 1}, {8, 20, 0.60}},
};

CalculatedFoundation foundationOf(const Footing& s, FoundationKind kind) {
  return testsupport::FoundationBuilder(kind)
      .site("Résidence des Tilleuls", "2026-114", "Bâtiment B")
      .reference(s.reference)
      .sizes(s.A, s.B, s.H)
      .column(s.a, s.b)
      .count(s.count)
      .levels(s.top, s.bottom)
      .bars(1, s.along.count, s.along.diameter, s.along.length)
      .bars(2, s.across.count, s.across.diameter, s.across.length)
      .starters(s.starters.count, s.starters.diameter, s.starters.length, 1.5, true);
}

class CondensedQt : public testsupport::QtProgramTest {
 protected:
  void SetUp() override {
    testsupport::QtProgramTest::SetUp();
    ASSERT_TRUE(testsupport::drawsHelveticaInTheRunsFace());
    Init_Defauts_PLDRX();
    testsupport::startCondensedSchedules();
  }

  // The sheet of one drawing run of footing `f`, as the run composes it.
  static const WDessin& drawRun(const CalculatedFoundation& f) {
    WDessin& d = testsupport::newDocument();
    useLandscapePage(d);
    drawCondensedSheetFrame(f.siteName, f.siteNumber, f.kind);
    drawCondensedHeads(f.kind);
    if (f.kind == FoundationKind::Isolated)
      storeAndDrawIsolated(f);
    else
      storeAndDrawStrip(f);
    addCondensedFooter(d);
    return d;
  }

  static void keepPicture(const WDessin& d, const std::string& name) {
    constexpr double zoom = 2;
    platform::QtPicture picture(static_cast<int>(d.Largeur_Dessin_initiale * zoom),
                                static_cast<int>(d.Hauteur_Dessin_initiale * zoom), 32);
    for (std::size_t i = 1; i < d.Liste_Objet.size(); ++i) d.Liste_Objet[i]->Dessine(picture.graphics(), 0, 0, zoom);
    const std::filesystem::path out = std::filesystem::path(TERVANE_TEST_OUT) / "output" /
                                      ("condensed_" + name + testsupport::textFaceSuffix() + ".png");
    std::filesystem::create_directories(out.parent_path());
    std::ofstream(out, std::ios::binary) << picture.encodePNG();
  }
};

TEST_F(CondensedQt, TextsKeepInsideTheirColumns) {
  const struct {
    const char* name;
    FoundationKind kind;
    std::vector<Footing> footings;
  } tables[] = {{"isolated", FoundationKind::Isolated, {std::begin(kIsolated), std::end(kIsolated)}},
                {"strips", FoundationKind::Strip, {std::begin(kStrips), std::end(kStrips)}}};
  for (const auto& table : tables) {
    const WDessin* last = nullptr;
    for (const Footing& footing : table.footings) {
      last = &drawRun(foundationOf(footing, table.kind));
      SCOPED_TRACE(std::string(table.name) + " up to " + footing.reference);
      const double width = static_cast<double>(last->Largeur_Dessin_initiale);
      const double height = static_cast<double>(last->Hauteur_Dessin_initiale);
      for (const std::string& fault : testsupport::pageFaults(*last, width, height)) ADD_FAILURE() << fault;
    }
    keepPicture(*last, table.name);
  }
}

}  // namespace
