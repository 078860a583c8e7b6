// The main window's calculation notes of real calculations, drawn by Qt,
// offscreen, with its own font measures: on each line the texts keep apart
// and every text stays inside the printable width, in the face the set-up
// installs and again in DejaVu Sans (support/text_face.hpp). The pages are
// written to the test output folder for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "design/bael.hpp"
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_string.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_graphics.hpp"
#include "support/qt_program_test.hpp"
#include "support/standard_job.hpp"
#include "support/text_face.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

struct Job {
  const char* file;
  int kind;
  bool tonnes;
  testsupport::TypedJob typed;
  int crack = 0;
  int rule = 0;
  // A pile cap's moments typed although its form rules close their columns.
  bool capMoments = false;
};

void PrintTo(const Job& j, std::ostream* os) { *os << j.file; }

class NoteQt : public testsupport::QtProgramTest, public ::testing::WithParamInterface<Job> {
 protected:
  void SetUp() override {
    testsupport::QtProgramTest::SetUp();
    ASSERT_TRUE(testsupport::drawsHelveticaInTheRunsFace());
    qt->setMenuBar(&Menu());
    Init_Defauts_PLDRX();
    testsupport::useStandardOptions();
  }
};

TEST_P(NoteQt, TextsKeepApartInsideThePage) {
  const Job job = GetParam();
  Module1().Nom_chantier = "Résidence des Tilleuls";
  Module1().Num_chantier = "2026-114";
  Module1().Int_chantier = "Fondations du bâtiment B";
  Tervane& w = tervane();
  w.PopupMenu1.setListIndex(job.kind);
  if (job.tonnes) {
    BAEL().MN = 100;
    w.Update_Unite();
  }
  w.PopupMenu2.setListIndex(job.rule);
  w.PopupMenu3.setListIndex(job.crack);
  if (job.capMoments) w.Enable_M_H();
  testsupport::typeJob(w, job.typed);
  ASSERT_TRUE(w.Lance_Calcul());

  WDessin& d = testsupport::newDocument();
  w.Note_Calcul();

  std::vector<const Objet_String*> texts;
  for (std::int64_t i = 1; i <= d.Dim_Liste; ++i)
    texts.push_back(dynamic_cast<const Objet_String*>(d.Liste_Objet[static_cast<std::size_t>(i)].get()));
  const double width = static_cast<double>(Module1().MyPSetup.printableWidth());
  const double height = static_cast<double>(Module1().MyPSetup.printableHeight());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Objet_String& t = *texts[i];
    EXPECT_GE(t.LPoints[0].x, 0) << t.Texte;
    EXPECT_LE(t.LPoints[1].x, width) << t.Texte;
    EXPECT_LE(t.LPoints[1].y, height - 30) << t.Texte;  // above the footer
    // A gap of a few points between neighbours on one baseline.
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Objet_String& u = *texts[j];
      if (u.LPoints[1].y != t.LPoints[1].y) continue;
      const bool apart = u.LPoints[0].x >= t.LPoints[1].x + 3 || t.LPoints[0].x >= u.LPoints[1].x + 3;
      EXPECT_TRUE(apart) << "'" << t.Texte << "' and '" << u.Texte << "'";
    }
  }

  // The page at twice its size, white.
  constexpr double zoom = 2;
  platform::QtPicture picture(static_cast<int>(width * zoom), static_cast<int>(height * zoom), 32);
  platform::Graphics& g = picture.graphics();
  g.setForeColor({255, 255, 255});
  g.fillRect(0, 0, width * zoom, height * zoom);
  for (std::int64_t i = 1; i <= d.Dim_Liste; ++i) d.Liste_Objet[static_cast<std::size_t>(i)]->Dessine(g, 0, 0, zoom);
  std::filesystem::path out = std::filesystem::path(TERVANE_TEST_OUT) / job.file;
  out.replace_filename(out.stem().string() + testsupport::textFaceSuffix() + out.extension().string());
  std::filesystem::create_directories(out.parent_path());
  std::ofstream(out, std::ios::binary) << picture.encodePNG();
}

testsupport::TypedJob windy() {
  testsupport::TypedJob job = testsupport::kStandardFooting;
  job.G = {"50", "", ""};
  job.Q = {"20", "", ""};
  job.Wn = {"", "30", "5"};
  job.q = "0.2";
  return job;
}

testsupport::TypedJob twoPiles() {
  testsupport::TypedJob job = testsupport::kStandardFooting;
  job.G = {"1", "", ""};
  job.Q = {"0.4", "", ""};
  job.b = "0.4";
  job.shaft = "0.6";
  job.soil = "1.8";
  job.q = "";
  return job;
}

testsupport::TypedJob onePile() {
  testsupport::TypedJob job = twoPiles();
  job.soil = "";
  return job;
}

// A strip footing in bending, whose distribution steel line gives the
// strut-and-tie Aa it was worked from.
testsupport::TypedJob bentStrip() {
  return {.reference = "F1",
          .G = {"0.278", "0.050", "0.017"},
          .Q = {"0.146", "0.016", "0.009"},
          .Sn = {"0.064", "0.007", "0.012"},
          .a = "0.41",
          .b = "1",
          .feE = "500",
          .q = "0.263"};
}

// A one-pile cap under a moment, in tonnes, whose Asy is another
// combination's: the longest steel lines a note prints.
testsupport::TypedJob coveredOnePile() {
  return {.G = {"16.1", "20.3", "0.4"},
          .Sn = {"11.2", "", ""},
          .Wn = {"", "-24.1", ""},
          .a = "0.58",
          .b = "0.52",
          .shaft = "0.5",
          .feE = "500",
          .q = "0.38",
          .B = "3.81"};
}

// A two-pile cap under a moment, in tonnes, cracking P, whose tie steel is
// another combination's service tie steel: the longest tie line.
testsupport::TypedJob coveredTwoPiles() {
  return {.G = {"37.4", "7.3", ""},
          .Sn = {"17.8", "", ""},
          .Wn = {"", "-0.8", ""},
          .a = "0.31",
          .b = "0.32",
          .shaft = "0.5",
          .soil = "2.27",
          .feE = "400",
          .q = "0.48"};
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteQt,
    ::testing::Values(Job{"note_isolee.png", 0, false, testsupport::kStandardFooting},
                      Job{"note_filante_tonnes_vent.png", 1, true, windy()},
                      Job{"note_2_pieux.png", 3, false, twoPiles()}, Job{"note_1_pieu.png", 2, false, onePile()},
                      Job{"note_filante_flexion.png", 1, false, bentStrip(), 1, 2},
                      Job{"note_1_pieu_moment_tonnes.png", 2, true, coveredOnePile(), 0, 0, true},
                      Job{"note_2_pieux_moment_tonnes.png", 3, true, coveredTwoPiles(), 1, 0, true}),
    [](const ::testing::TestParamInfo<Job>& info) { return std::to_string(info.index); });

}  // namespace
