// The preview window on the Qt back end, offscreen: "Note calcul" and
// "Dessiner" on a desktop without an application for drawing files show
// their document on its page; the window zooms, fits and scrolls, keeps one
// window per output, and saves the document as a PDF file with one page per
// printed sheet. The pictures of the windows are written to the build
// folder (test-out/preview) for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "output/runs/document_preview.hpp"
#include "output/runs/run_document.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "platform/qt/qt_binder.hpp"
#include "platform/qt/qt_preview.hpp"
#include "support/fake_launcher.hpp"
#include "support/qt_program_test.hpp"
#include "support/standard_job.hpp"
#include "support/tolerances.hpp"
#include "ui/dialog_attentes.hpp"
#include "ui/menu_bar.hpp"
#include "ui/tervane.hpp"

namespace {

using testsupport::kRoundingTolerance;

namespace fs = std::filesystem;

const fs::path kOut = fs::path(TERVANE_TEST_OUT) / "preview";

// The Qt back end on a desktop without an application for drawing files
// (or, when the test says so, with one registered, handed over by the
// launcher found on PATH), with its Documents folder in the build folder,
// and a screen of the test's size when it sets one.
class DesktopWithoutPlandrex : public platform::QtBackend {
 public:
  fs::path documents;
  std::vector<fs::path> openRequests;
  QRect screenArea;
  bool registered = false;
  fs::path folder(platform::Folder which) override {
    return which == platform::Folder::Documents ? documents : QtBackend::folder(which);
  }
  bool openDocument(const fs::path& path, HandOverFailed failed) override {
    openRequests.push_back(path);
    return registered && QtBackend::openDocument(path, std::move(failed));
  }

 protected:
  QRect availableScreenArea(const QWidget* window) const override {
    return screenArea.isNull() ? QtBackend::availableScreenArea(window) : screenArea;
  }
  bool desktopHasApplication(const fs::path&) const override { return registered; }
};

// What pdfinfo reads of a PDF file: its page count and each page's size in
// points.
struct PdfPages {
  int count = -1;
  std::vector<std::pair<double, double>> sizes;
};

PdfPages readPdf(const fs::path& file) {
  PdfPages pages;
  const std::string command = "pdfinfo -f 1 -l 1000 '" + file.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return pages;
  std::string text;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
  std::smatch m;
  if (std::regex_search(text, m, std::regex(R"(Pages:\s+(\d+))"))) pages.count = std::stoi(m[1]);
  const std::regex size(R"(Page\s+\d+ size:\s+([0-9.]+) x ([0-9.]+) pts)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), size); it != std::sregex_iterator(); ++it)
    pages.sizes.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  return pages;
}

// The text of one page of a PDF file, as pdftotext reads it (in the
// page's layout: the texts of one line of the page on one line).
std::string pdfPageText(const fs::path& file, int page, bool layout = false) {
  const std::string n = std::to_string(page);
  const std::string command =
      "pdftotext " + std::string(layout ? "-layout " : "") + "-f " + n + " -l " + n + " '" + file.string() + "' - 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
  return text;
}

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Qt's PDF output gives the paper in whole points (A4: 595 by 842).
constexpr double kPdfSizeTolerance = 0.5;
constexpr double kA4Width = 210 / 25.4 * 72;
constexpr double kA4Height = 297 / 25.4 * 72;

QPushButton* buttonOf(platform::PreviewWindow& window, const char* name) {
  return window.findChild<QPushButton*>(QString::fromLatin1(name));
}
QScrollArea* viewOf(platform::PreviewWindow& window) { return window.findChild<QScrollArea*>(QStringLiteral("view")); }
platform::PreviewPage* pageOf(platform::PreviewWindow& window) {
  return window.findChild<platform::PreviewPage*>(QStringLiteral("page"));
}

// The window at a size of its own, drawn into a picture kept in the build
// folder.
QImage picture(platform::PreviewWindow& window, const std::string& name) {
  window.resize(640, 820);
  QApplication::processEvents();
  const QImage image = window.grab().toImage();
  image.save(QString::fromStdString((kOut / (name + ".png")).string()));
  return image;
}

// The window's pixel of the document's point p.
QPoint windowPixel(platform::PreviewWindow& window, QPointF p) {
  platform::PreviewPage* page = pageOf(window);
  return page->mapTo(&window, page->pixelOf(p).toPoint());
}

class PreviewQt : public testsupport::QtProgramTestOf<DesktopWithoutPlandrex> {
 protected:
  void SetUp() override {
    testsupport::QtProgramTestOf<DesktopWithoutPlandrex>::SetUp();
    root = kOut / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root);
    fs::create_directories(root / "Documents");
    qt->documents = root / "Documents";
    testsupport::useStandardOptions();
    Init_Defauts_PLDRX();
    Module1().MyPSetup = platform::PageSetup{};
    testsupport::startCondensedSchedules();
    ChA_auto().setChecked(true);
    OptionEcran().setChecked(true);
    OptionImprimante().setChecked(false);
    w = &tervane();
    testsupport::typeJob(*w, testsupport::kStandardFooting);
    w->EditField23.type("2");
    w->PushButton1.push();
    ASSERT_TRUE(w->lastCalculationCompleted());
  }

  // "Dessiner", its starter-bar dialog answered with 4 HA 12 once it is up
  // (the calculation before it runs events of its own).
  void pressDessiner() {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
      if (!QApplication::activeModalWidget()) return;
      DialogAttentes& d = dialogAttentes();
      d.EditField1().setText("4");
      d.EditField2().setText("12");
      d.EditField3().setText("0.6");
      d.EditField4().setText("3");
      d.PushButton1().push();
    });
    answer.start(10);
    w->PushButton2.push();
  }

  Tervane* w = nullptr;
  fs::path root;
};

bool nearGrey(QColor c) { return std::abs(c.red() - 0x8c) < 8 && c.red() == c.green() && c.green() == c.blue(); }

// The page white on grey, its objects drawn dark on it, fitted to the view.
void expectPage(platform::PreviewWindow& window, const QImage& image) {
  const platform::PreviewScene scene = platform::previewScene(*window.document());
  const QPoint paperTopLeft = windowPixel(window, QPointF(scene.paper.left, scene.paper.top));
  const QPoint paperBottomRight = windowPixel(window, QPointF(scene.paper.right, scene.paper.bottom));
  EXPECT_TRUE(window.fitting());
  // The whole paper is in the view.
  const QRect view(viewOf(window)->viewport()->mapTo(&window, QPoint(0, 0)), viewOf(window)->viewport()->size());
  EXPECT_TRUE(view.contains(paperTopLeft)) << paperTopLeft.x() << "," << paperTopLeft.y();
  EXPECT_TRUE(view.contains(paperBottomRight)) << paperBottomRight.x() << "," << paperBottomRight.y();
  EXPECT_TRUE(nearGrey(image.pixelColor(paperTopLeft - QPoint(5, 5))));
  EXPECT_TRUE(nearGrey(image.pixelColor(view.topLeft() + QPoint(2, 2))));
  EXPECT_EQ(image.pixelColor(paperTopLeft + QPoint(3, 3)), QColor(Qt::white));
  int dark = 0;
  for (int y = paperTopLeft.y(); y < paperBottomRight.y(); ++y)
    for (int x = paperTopLeft.x(); x < paperBottomRight.x(); ++x) dark += qGray(image.pixel(x, y)) < 96;
  EXPECT_GT(dark, 2000) << "the objects are drawn on the page";
}

TEST_F(PreviewQt, NoteShowsOnItsPage) {
  w->PushButton4.push();
  platform::PreviewWindow* window = qt->previewWindow(kNoteFileName);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), "Aperçu : Temp_NC.PLDX");
  ASSERT_NE(window->document(), nullptr);
  EXPECT_EQ(window->document()->objectCount(), Module1().FDessin->Dim_Liste);
  EXPECT_EQ(qt->openRequests, std::vector<fs::path>{root / "Documents" / "Plandrex" / kNoteFileName});
  expectPage(*window, picture(*window, "note"));
}

// An application is registered for drawing files, but the launcher that
// should start it fails (it types the file as text and finds no terminal
// for the editor it picks): the note shows in the program's own preview
// once the launcher has failed, and the standard error says why.
TEST_F(PreviewQt, NoteShowsWhenTheLauncherFails) {
  qt->registered = true;
  const testsupport::FakeLauncher launcher(testsupport::kLauncherWithoutTerminal);
  testing::internal::CaptureStderr();
  w->PushButton4.push();
  EXPECT_EQ(qt->previewWindow(kNoteFileName), nullptr) << "handed over, for now";
  EXPECT_TRUE(QTest::qWaitFor([&] { return qt->previewWindow(kNoteFileName) != nullptr; }));
  const std::string said = testing::internal::GetCapturedStderr();
  platform::PreviewWindow* window = qt->previewWindow(kNoteFileName);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->document()->objectCount(), Module1().FDessin->Dim_Liste);
  EXPECT_FALSE(qt->launching()) << "the busy cursor ends with the launcher";
  EXPECT_NE(said.find("x-terminal-emulator: not found"), std::string::npos) << said;
  EXPECT_NE(said.find("Tervane B.A. : l'application du bureau n'a pas ouvert Temp_NC.PLDX (le lanceur « xdg-open » "
                      "a échoué (code de sortie 3)) ; le document est montré dans l'aperçu du programme.\n"),
            std::string::npos)
      << said;
}

TEST_F(PreviewQt, SheetShowsOnItsPage) {
  pressDessiner();
  platform::PreviewWindow* window = qt->previewWindow(kSheetFileName);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), "Aperçu : Temp_Dessin.PLDX");
  EXPECT_EQ(window->document()->objectCount(), Module1().FDessin->Dim_Liste);
  expectPage(*window, picture(*window, "sheet"));
}

TEST_F(PreviewQt, ButtonsZoomAndFit) {
  w->PushButton4.push();
  platform::PreviewWindow& window = *qt->previewWindow(kNoteFileName);
  window.resize(640, 820);
  QApplication::processEvents();
  const double fitted = window.zoom();
  const QSize view = viewOf(window)->viewport()->size();
  EXPECT_DOUBLE_EQ(fitted, platform::fitZoom(platform::previewScene(*window.document()), view.width(), view.height(),
                                             platform::PreviewPage::kGap));
  auto* label = window.findChild<QLabel*>(QStringLiteral("zoom"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), std::to_string(platform::roundToInt(fitted * 100)) + " %");

  buttonOf(window, "zoomIn")->click();
  EXPECT_DOUBLE_EQ(window.zoom(), fitted * platform::kPreviewZoomStep);
  EXPECT_FALSE(window.fitting());
  buttonOf(window, "zoomIn")->click();
  EXPECT_GT(viewOf(window)->verticalScrollBar()->maximum(), 0) << "a page larger than the view scrolls";
  buttonOf(window, "zoomOut")->click();
  buttonOf(window, "zoomOut")->click();
  buttonOf(window, "zoomOut")->click();
  EXPECT_NEAR(window.zoom(), fitted / platform::kPreviewZoomStep, kRoundingTolerance);
  buttonOf(window, "fit")->click();
  EXPECT_DOUBLE_EQ(window.zoom(), fitted);
  EXPECT_TRUE(window.fitting());
  EXPECT_EQ(viewOf(window)->verticalScrollBar()->maximum(), 0) << "a fitted page needs no scrolling";
  EXPECT_EQ(viewOf(window)->horizontalScrollBar()->maximum(), 0);
  // Fitting follows the window's size until a zoom is chosen.
  window.resize(480, 600);
  QApplication::processEvents();
  EXPECT_LT(window.zoom(), fitted);
  for (int i = 0; i < 40; ++i) window.zoomIn();
  EXPECT_EQ(window.zoom(), platform::kMaxPreviewZoom);
  for (int i = 0; i < 80; ++i) window.zoomOut();
  EXPECT_EQ(window.zoom(), platform::kMinPreviewZoom);
}

TEST_F(PreviewQt, ControlWheelZoomsAboutThePointer) {
  w->PushButton4.push();
  platform::PreviewWindow& window = *qt->previewWindow(kNoteFileName);
  window.resize(640, 820);
  QApplication::processEvents();
  buttonOf(window, "zoomIn")->click();
  buttonOf(window, "zoomIn")->click();
  QWidget* viewport = viewOf(window)->viewport();
  platform::PreviewPage* page = pageOf(window);
  const QPointF at(200, 300);
  const QPointF before = page->pointAt(page->mapFrom(viewport, at.toPoint()));
  const double zoom = window.zoom();
  auto wheel = [&](Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
  };
  wheel(Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window.zoom(), zoom * platform::kPreviewZoomStep);
  const QPointF after = page->pointAt(page->mapFrom(viewport, at.toPoint()));
  // The scroll bars move by whole pixels: the point stays within one.
  const double onePixel = 1 / window.zoom();
  EXPECT_NEAR(after.x(), before.x(), onePixel);
  EXPECT_NEAR(after.y(), before.y(), onePixel);
  // Without Ctrl the wheel scrolls.
  const int scrolled = viewOf(window)->verticalScrollBar()->value();
  wheel(Qt::NoModifier);
  EXPECT_DOUBLE_EQ(window.zoom(), zoom * platform::kPreviewZoomStep);
  EXPECT_NE(viewOf(window)->verticalScrollBar()->value(), scrolled);
}

TEST_F(PreviewQt, ControlPlusAndMinusZoom) {
  w->PushButton4.push();
  platform::PreviewWindow& window = *qt->previewWindow(kNoteFileName);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const double fitted = window.zoom();
  QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window.zoom(), fitted * platform::kPreviewZoomStep);
  QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window.zoom(), fitted * platform::kPreviewZoomStep);
  QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
  EXPECT_TRUE(window.fitting());
}

// A new note replaces the note's document in its window; the sheet has a
// window of its own. Closing a window loses nothing: the file stays, and the
// document goes once nothing holds it.
TEST_F(PreviewQt, OneWindowPerOutput) {
  w->PushButton4.push();
  platform::PreviewWindow* note = qt->previewWindow(kNoteFileName);
  const platform::PreviewDocument* first = note->document();
  std::weak_ptr<WDessin> firstNote = Module1().FDessin;
  w->PushButton4.push();
  EXPECT_EQ(qt->previewWindow(kNoteFileName), note);
  EXPECT_NE(note->document(), first);
  EXPECT_TRUE(firstNote.expired()) << "the replaced note is shown nowhere";
  pressDessiner();
  platform::PreviewWindow* sheet = qt->previewWindow(kSheetFileName);
  ASSERT_NE(sheet, nullptr);
  EXPECT_NE(sheet, note);
  EXPECT_TRUE(note->isVisible());
  EXPECT_NE(note->document(), nullptr) << "the note's document outlives its replacement";

  std::weak_ptr<WDessin> sheetDocument = Module1().FDessin;
  w->PushButton4.push();
  sheet->close();
  EXPECT_FALSE(sheet->isVisible());
  EXPECT_EQ(sheet->document(), nullptr);
  EXPECT_TRUE(sheetDocument.expired());
  EXPECT_TRUE(fs::exists(root / "Documents" / "Plandrex" / kSheetFileName));
  // A closed window opens again for the next sheet.
  pressDessiner();
  EXPECT_EQ(qt->previewWindow(kSheetFileName), sheet);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_NE(sheet->document(), nullptr);
}

// On a screen with room beside the main window the preview opens there,
// the other output's preview a cascade step further; a preview closed and
// shown again comes back where the user left it.
TEST_F(PreviewQt, OpensBesideTheMainWindow) {
  qt->screenArea = QRect(0, 0, 1920, 1040);
  QWidget* main = qt->viewOf(*w)->widget();
  main->move(100, 50);
  const QRect mainFrame = main->frameGeometry();
  w->PushButton4.push();
  platform::PreviewWindow& note = *qt->previewWindow(kNoteFileName);
  const QRect noteFrame = note.frameGeometry();
  EXPECT_EQ(noteFrame.left(), mainFrame.left() + mainFrame.width() + platform::kPreviewGap);
  EXPECT_FALSE(noteFrame.intersects(mainFrame));
  EXPECT_TRUE(qt->screenArea.contains(noteFrame));

  pressDessiner();
  const QRect sheetFrame = qt->previewWindow(kSheetFileName)->frameGeometry();
  EXPECT_FALSE(sheetFrame.intersects(mainFrame));
  EXPECT_EQ(sheetFrame.left(), noteFrame.left() + platform::kPreviewCascade);

  // Within the offscreen screen, which keeps a window shown again on it.
  note.move(60, 40);
  note.resize(700, 520);
  const QRect left = note.geometry();
  note.close();
  w->PushButton4.push();
  EXPECT_TRUE(note.isVisible());
  EXPECT_EQ(note.geometry(), left);
}

// A screen without room beside the main window: the preview cascades over
// its form and leaves its buttons visible.
TEST_F(PreviewQt, LeavesTheMainWindowsButtonsVisible) {
  qt->screenArea = QRect(0, 0, 1280, 800);
  QWidget* main = qt->viewOf(*w)->widget();
  main->move(342, 180);
  QRect buttons;
  for (platform::PushButton* b : {&w->PushButton1, &w->PushButton2, &w->PushButton3, &w->PushButton4}) {
    const QWidget* button = qt->viewOf(*w)->widgetOf(*b);
    buttons |= QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
  }
  w->PushButton4.push();
  const QRect noteFrame = qt->previewWindow(kNoteFileName)->frameGeometry();
  EXPECT_FALSE(noteFrame.intersects(buttons));
  EXPECT_TRUE(noteFrame.intersects(main->frameGeometry())) << "no room beside it";
  EXPECT_TRUE(qt->screenArea.contains(noteFrame));
}

// A document twice as wide as the printable area prints on two sheets, and
// its PDF file has two pages of the document's paper.
TEST_F(PreviewQt, PdfHasOnePagePerPrintedSheet) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    Module1().MyPSetup.landscape = landscape;
    WDessin& d = newOutputDocument();
    d.Largeur_Dessin_initiale = 2 * d.Largeur_Dessin_initiale;
    d.Add_Rect(20, 20, 1000, 300, 2, 7, 253, true);
    d.Add_String("Semelle S1", 40, 360, 14, 0, true, false, false, 7, 0, "Helvetica", false, 0);
    DocumentPreview preview(Module1().FDessin);
    const fs::path pdf = root / (landscape ? "landscape.pdf" : "portrait.pdf");
    EXPECT_EQ(qt->printToPdf(preview, pdf), std::nullopt);
    EXPECT_FALSE(fs::exists(platform::temporaryFileFor(pdf)));
    const PdfPages pages = readPdf(pdf);
    ASSERT_EQ(pages.count, 2) << "pdfinfo (poppler-utils) reads the file: scripts/deps.sh installs it";
    ASSERT_EQ(pages.sizes.size(), 2u);
    for (const auto& [width, height] : pages.sizes) {
      EXPECT_NEAR(width, landscape ? kA4Height : kA4Width, kPdfSizeTolerance);
      EXPECT_NEAR(height, landscape ? kA4Width : kA4Height, kPdfSizeTolerance);
    }
  }
}

// The lines of a footing note's table of combinations in a page's text:
// eight numbers each.
int tableRows(const std::string& text) {
  const std::regex row(R"((^|\n)\s*(-?[0-9]*\.[0-9]+\s+){7}-?[0-9]*\.[0-9]+[ \t]*(?=\n|$))");
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), row), std::sregex_iterator()));
}

// A landscape page cuts the footing note into two sheets: its preview shows
// them as two pages, and its PDF holds each of the table's 24 rows once (no
// copy of the row above the cut hidden in the second page's margin), the
// footer on each page.
TEST_F(PreviewQt, TwoSheetNoteShowsAndSavesEachRowOnce) {
  Module1().MyPSetup.landscape = true;
  w->PushButton4.push();
  platform::PreviewWindow& window = *qt->previewWindow(kNoteFileName);
  EXPECT_EQ(platform::previewScene(*window.document()).sheets, 2);
  picture(window, "note_landscape");
  const fs::path pdf = root / "note.pdf";
  ASSERT_EQ(qt->printToPdf(*window.document(), pdf), std::nullopt);
  ASSERT_EQ(readPdf(pdf).count, 2);
  int rows = 0;
  for (const int page : {1, 2}) {
    const std::string text = pdfPageText(pdf, page, true);
    rows += tableRows(text);
    EXPECT_EQ(occurrences(text, kFooterTitle), 1) << "page " << page;
  }
  EXPECT_EQ(rows, 24);
}

// "Enregistrer en PDF...": the save dialog opens in the folder of the
// drawing file and offers the file's name as a PDF name; a name without an
// extension gets ".pdf".
TEST_F(PreviewQt, SaveButtonWritesThePdfChosen) {
  w->PushButton4.push();
  platform::PreviewWindow& window = *qt->previewWindow(kNoteFileName);
  std::vector<std::string> asked;
  qt->saveFileDialogScript = [&](const std::string& prompt, const std::string& name, const fs::path& folder) {
    asked = {prompt, name, folder.string()};
    return std::optional<fs::path>(root / "note");
  };
  buttonOf(window, "pdf")->click();
  EXPECT_EQ(asked, (std::vector<std::string>{"Enregistrer en PDF", "Temp_NC.pdf",
                                             (root / "Documents" / "Plandrex").string()}));
  const PdfPages pages = readPdf(root / "note.pdf");
  EXPECT_EQ(pages.count, 1);
  // A cancelled dialog writes nothing.
  qt->saveFileDialogScript = [](const std::string&, const std::string&, const fs::path&) {
    return std::optional<fs::path>();
  };
  buttonOf(window, "pdf")->click();
  EXPECT_FALSE(fs::exists(root / ".pdf"));
}

// A PDF that cannot be written: the message names the folder and the reason;
// a good file already there stays as it was.
TEST_F(PreviewQt, PdfThatCannotBeWrittenSaysWhy) {
  w->PushButton4.push();
  platform::PreviewDocument& document = *qt->previewWindow(kNoteFileName)->document();
  const fs::path missing = root / "missing" / "note.pdf";
  const std::optional<platform::MessageBoxRequest> box = qt->printToPdf(document, missing);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->message, "Fichier : note.pdf enregistrement en PDF impossible !");
  EXPECT_EQ(box->explanation,
            "Dossier : " + (root / "missing").string() + "\nRaison : Aucun fichier ou dossier de ce type");
  EXPECT_FALSE(fs::exists(missing));

  const fs::path good = root / "good.pdf";
  std::ofstream(good) << "previous";
  fs::create_directories(platform::temporaryFileFor(good));
  const std::optional<platform::MessageBoxRequest> blocked = qt->printToPdf(document, good);
  ASSERT_TRUE(blocked.has_value());
  EXPECT_EQ(blocked->explanation, "Dossier : " + root.string() + "\nRaison : Est un dossier");
  std::ifstream in(good);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "previous");
}

// "Enregistrer en PDF..." gives exactly the sheets that hold something: a
// condensed sheet of isolated footings, whose plan sketch has a letter a
// point above the page, and the one-footing sheets on one page each; a note
// on a landscape page on two, each with the footer.
TEST_F(PreviewQt, PdfHasExactlyTheSheetsThatHoldSomething) {
  struct Case {
    const char* name;
    bool landscape, condensed, note;
    int pages;
  };
  const Case cases[] = {
      {"condensed", false, true, false, 1},       {"sheet_portrait", false, false, false, 1},
      {"sheet_landscape", true, false, false, 1}, {"note_portrait", false, false, true, 1},
      {"note_landscape", true, false, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Module1().MyPSetup.landscape = c.landscape;
    w->CheckBox1.setValue(c.condensed);
    // A change of condensed drawing waits for the next press.
    w->PushButton1.push();
    if (c.note)
      w->PushButton4.push();
    else
      pressDessiner();
    DocumentPreview preview(Module1().FDessin);
    const fs::path pdf = root / (std::string(c.name) + ".pdf");
    ASSERT_EQ(qt->printToPdf(preview, pdf), std::nullopt);
    const PdfPages pages = readPdf(pdf);
    EXPECT_EQ(pages.count, c.pages);
    for (int page = 1; page <= pages.count; ++page)
      EXPECT_EQ(occurrences(pdfPageText(pdf, page), kFooterTitle), 1) << "page " << page;
  }
}

}  // namespace
