// The take-off file and the question asked when the take-off closes with
// unsaved rows.
#include "takeoff/takeoff_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/text.hpp"
#include "support/golden.hpp"
#include "takeoff_fixture.hpp"

namespace {

// Fixture for the file tests: docs() is the Documents folder under the test root, where the save
// dialogs answer, and twoRows() enters the two rows that most cases save.
class TakeOffFile : public TakeOffTest {
 protected:
  std::filesystem::path docs() const { return hb->root() / "Documents"; }
  void twoRows() {
    enter("S1", "2", "45.30", "1.80");
    enter("S2", "1", "12.00", "1.35");
  }
};

TEST_F(TakeOffFile, SavedFileMatchesTheGoldenText) {
  twoRows();
  // The totals sum count times value: steel 2 × 45.30 + 1 × 12.00 = 102.60, concrete 2 × 1.80 + 1
  // × 1.35 = 4.95, and the ratio 102.60 / 4.95 ≈ 20.727, shown as 20.73.
  EXPECT_EQ(totals(), (std::array<std::string, 3>{"102.60", "4.95", "20.73"}));
  // The answer is queued before the save, which takes it from the queue; the dialog is offered the
  // window's title as the name and the Documents folder.
  hb->saveDialogAnswers.push_back(docs() / "metre.txt");
  wMetre().Enregistre_Fichier();
  EXPECT_EQ(hb->saveDialogNames, (std::vector<std::string>{"Métré Aciers-Béton"}));
  EXPECT_EQ(hb->saveDialogFolders, std::vector<std::filesystem::path>{docs()});
  // The comparison gives an empty string only when the written file equals the golden text.
  EXPECT_EQ(testsupport::compareWithGolden(std::filesystem::path(TERVANE_TEST_DATA) / "takeoff" / "metre.txt",
                                           testsupport::readFile(docs() / "metre.txt"),
                                           std::filesystem::path(TERVANE_TEST_OUT) / "takeoff"),
            "");
  // A successful save names the window after the file, clears the modified flag and keeps the path
  // for later saves.
  EXPECT_EQ(wMetre().title(), "metre.txt");
  EXPECT_FALSE(wMetre().Est_Modifie);
  EXPECT_EQ(wMetre().Myfile, docs() / "metre.txt");
}

TEST_F(TakeOffFile, LinesKeepFourFieldsWhateverTheReference) {
  takeoff::Contents c;
  c.rows.push_back({"", "1", "12.00", ".50"});
  c.rows.push_back({"P\t1\r2\n", "3", "-1.25", ".00"});
  c.steel = ".00";
  c.concrete = ".00";
  c.ratio = "NaN";
  // Numbers lose their trailing zeros ("12.00" becomes 12, ".50" becomes 0.5), tabs, returns and
  // newlines in the reference become spaces so each line keeps its four tab-separated fields, and
  // "NaN" is copied as it stands.
  EXPECT_EQ(takeoff::fileText(c),
            "\t1\t12\t0.5\n"
            "P 1 2 \t3\t-1.25\t0\n"
            "\tTotaux : \t0\t0\n"
            "\tRatio : \tNaN\tkg/m3\n");
  // An empty label is written empty, not as 0: the ratio while there is no
  // concrete, every label before any total was computed.
  c.ratio = "";
  EXPECT_EQ(takeoff::fileText(c),
            "\t1\t12\t0.5\n"
            "P 1 2 \t3\t-1.25\t0\n"
            "\tTotaux : \t0\t0\n"
            "\tRatio : \t\tkg/m3\n");
  // Empty contents still write the totals and ratio lines, with empty values.
  EXPECT_EQ(takeoff::fileText({}), "\tTotaux : \t\t\n\tRatio : \t\tkg/m3\n");
  // With a comma as the decimal separator, the totals are read with the comma and written the same
  // way, so "102,60" becomes 102,6.
  platform::setDecimalSeparator(',');
  EXPECT_EQ(takeoff::fileText({{}, "102,60", "4,95", "20,73"}), "\tTotaux : \t102,6\t4,95\n\tRatio : \t20,73\tkg/m3\n");
}

TEST_F(TakeOffFile, LaterSavesWriteTheChosenFileSilently) {
  twoRows();
  // A cancelled dialog writes nothing and changes nothing.
  wMetre().Enregistre_Fichier();
  EXPECT_FALSE(wMetre().Myfile.has_value());
  EXPECT_TRUE(wMetre().Est_Modifie);
  EXPECT_EQ(wMetre().title(), "Métré Aciers-Béton");
  hb->saveDialogAnswers.push_back(docs() / "m1");
  wMetre().Enregistre_Fichier();
  enter("S3", "1", "1", "1");
  wMetre().Enregistre_Fichier();
  // Two dialogs, the cancelled one and the one choosing m1; the save after S3 reuses m1 without
  // asking.
  EXPECT_EQ(hb->saveDialogNames.size(), 2u);
  // Five lines: three rows, the totals and the ratio.
  EXPECT_EQ(platform::readTextLines(docs() / "m1")->size(), 5u);
  EXPECT_FALSE(wMetre().Est_Modifie);
}

TEST_F(TakeOffFile, FailedWriteKeepsTheEarlierFile) {
  twoRows();
  hb->saveDialogAnswers.push_back(docs() / "metre.txt");
  wMetre().Enregistre_Fichier();
  const std::string earlier = testsupport::readFile(docs() / "metre.txt");
  enter("S3", "1", "1", "1");
  // The new text cannot be written beside the file: a folder holds the name
  // of the temporary file.
  std::filesystem::create_directories(docs() / "metre.txt.tmp");
  // The title is set by hand to show that a failed save leaves it alone.
  wMetre().setTitle("renamed");
  wMetre().Enregistre_Fichier();
  EXPECT_EQ(testsupport::readFile(docs() / "metre.txt"), earlier);
  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].message, "Le métré n'a pas pu être enregistré.");
  EXPECT_TRUE(wMetre().Est_Modifie);
  EXPECT_EQ(wMetre().title(), "renamed");
  // A first save into a folder that does not exist fails the same way.
  resetWMetre();
  twoRows();
  hb->saveDialogAnswers.push_back(docs() / "missing" / "metre.txt");
  wMetre().Enregistre_Fichier();
  EXPECT_EQ(hb->messageBoxes.size(), 2u);
  EXPECT_TRUE(wMetre().Est_Modifie);
  EXPECT_EQ(wMetre().title(), "Métré Aciers-Béton");
}

TEST_F(TakeOffFile, NoQuestionWithoutUnsavedRows) {
  // Modified but empty, then rows all saved.
  enter("S1", "1", "1", "1");
  // Deleting the only row leaves the take-off modified but without rows, so closing asks nothing.
  wMetre().ListBox1.setListIndex(0);
  wMetre().keyDown("Backspace");
  EXPECT_TRUE(wMetre().Est_Modifie);
  wMetre().close();
  EXPECT_TRUE(wMetre().isClosed());
  resetWMetre();
  enter("S1", "1", "1", "1");
  hb->saveDialogAnswers.push_back(docs() / "m");
  wMetre().Enregistre_Fichier();
  wMetre().close();
  EXPECT_EQ(hb->modalCount("DMetre"), 0);
  EXPECT_EQ(hb->beeps, 0);
}

// The buttons are, in order, save, save as, abandon and print; a cancelled dialog or failed write
// brings the question back, and the window closes only after a save, print or abandon succeeds.
TEST_F(TakeOffFile, TheQuestionComesBackUntilTheRowsAreSavedPrintedOrAbandoned) {
  struct Case {
    const char* name;
    std::vector<int> answers;              // the buttons pressed, one per question shown
    bool savedBefore;                      // a file "first" was chosen by an earlier save
    bool writeFails;                       // the first write of the question fails
    std::vector<const char*> dialogFiles;  // answers of the save dialogs, "" for cancelled
    std::deque<bool> printerConfirms;      // answers of the printer dialogs
    std::vector<std::string> dialogNames;  // suggested names of the save dialogs shown
    const char* written;                   // file holding the three rows afterwards, "" for none
    int printJobs;
  };
  const Case cases[] = {
      {"save, first time", {1}, false, false, {"new"}, {}, {"Métré Aciers-Béton"}, "new", 0},
      {"save to the known file", {1}, true, false, {}, {}, {}, "first", 0},
      {"save cancelled, then abandon", {1, 3}, false, false, {""}, {}, {"Métré Aciers-Béton"}, "", 0},
      {"save cancelled, then saved",
       {1, 1},
       false,
       false,
       {"", "new"},
       {},
       {"Métré Aciers-Béton", "Métré Aciers-Béton"},
       "new",
       0},
      {"save as", {2}, true, false, {"new"}, {}, {"first"}, "new", 0},
      {"save as cancelled, then save as", {2, 2}, true, false, {"", "new"}, {}, {"first", "first"}, "new", 0},
      // The cancelled "save as" left no file, so the plain save asks for one.
      {"save as cancelled, then save", {2, 1}, true, false, {"", "new"}, {}, {"first", "first"}, "new", 0},
      {"save as cancelled, then abandon", {2, 3}, true, false, {""}, {}, {"first"}, "", 0},
      {"failed write, then save as", {1, 2}, true, true, {"new"}, {}, {"first"}, "new", 0},
      {"abandon", {3}, true, false, {}, {}, {}, "", 0},
      {"print", {4}, true, false, {}, {true}, {}, "", 1},
      {"print cancelled, then printed", {4, 4}, true, false, {}, {false, true}, {}, "", 1},
      {"print cancelled, then abandon", {4, 3}, true, false, {}, {false}, {}, "", 0},
      {"print cancelled, then saved", {4, 2}, true, false, {"new"}, {false}, {"first"}, "new", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetWMetre();
    // Each case starts from fresh windows, an empty Documents folder and no print jobs, so nothing
    // left by an earlier case is counted.
    resetDMetre();
    std::filesystem::remove_all(docs());
    std::filesystem::create_directories(docs());
    jobs.clear();
    installPrinter(600, 800);
    printerAnswers = c.printerConfirms;
    twoRows();
    if (c.savedBefore) {
      hb->saveDialogAnswers.push_back(docs() / "first");
      wMetre().Enregistre_Fichier();
    }
    enter("S3", "1", "1", "1");
    // Only the dialogs shown for the question are compared with dialogNames, not the one from the
    // earlier save.
    hb->saveDialogNames.clear();
    for (const char* file : c.dialogFiles) {
      // An empty name queues no path, which the dialog takes as cancelled.
      if (*file == '\0') {
        hb->saveDialogAnswers.push_back(std::nullopt);
      } else {
        hb->saveDialogAnswers.push_back(docs() / file);
      }
    }
    // A folder that holds the name of the temporary file makes the write fail.
    if (c.writeFails) std::filesystem::create_directories(docs() / "first.tmp");
    int shown = 0;
    for (int answer : c.answers) {
      // One handler is queued for each expected showing of the question; each presses the button
      // numbered by its answer.
      hb->expectModal("DMetre", [&shown, answer](platform::Window& w) {
        ++shown;
        auto& d = static_cast<DMetre&>(w);
        platform::PushButton* buttons[] = {&d.PushButton1, &d.PushButton2, &d.PushButton3, &d.PushButton4};
        buttons[answer - 1]->push();
      });
    }
    const int beeps = hb->beeps;
    const std::size_t boxes = hb->messageBoxes.size();
    wMetre().close();
    EXPECT_EQ(shown, static_cast<int>(c.answers.size()));
    // Closing beeps once, even when the question is shown again.
    EXPECT_EQ(hb->beeps, beeps + 1);
    EXPECT_EQ(hb->messageBoxes.size(), boxes + (c.writeFails ? 1u : 0u));
    EXPECT_TRUE(wMetre().isClosed());
    EXPECT_EQ(hb->saveDialogNames, c.dialogNames);
    // Exactly the expected file must hold the three rows, read as five lines; the other must be
    // missing or hold fewer.
    for (const char* name : {"first", "new"}) {
      const auto lines = platform::readTextLines(docs() / name);
      const bool holdsThree = lines && lines->size() == 5;
      EXPECT_EQ(holdsThree, std::string(c.written) == name) << name;
    }
    EXPECT_EQ(static_cast<int>(jobs.size()), c.printJobs);
    EXPECT_EQ(printerDialogs, static_cast<int>(c.printerConfirms.size()));
    // The dialog counter is kept across cases, so it is reset after each check.
    printerDialogs = 0;
    // Every queued save and printer answer must have been used, so no dialog was skipped and none
    // was asked for beyond the case.
    EXPECT_TRUE(hb->saveDialogAnswers.empty());
    EXPECT_TRUE(printerAnswers.empty());
  }
}

TEST_F(TakeOffFile, ReturnAnswersWithTheFirstButton) {
  twoRows();
  hb->saveDialogAnswers.push_back(docs() / "m");
  // Escape is not handled and the dialog has no cancel button, so it stays open; Return presses
  // the first button, which saves to the queued file "m".
  hb->expectModal("DMetre", [](platform::Window& w) {
    auto& d = static_cast<DMetre&>(w);
    EXPECT_EQ(d.kind(), platform::WindowKind::Modal);
    EXPECT_EQ(d.StaticText1.text(), "Le métré a été modifié et non sauvegardé !");
    EXPECT_EQ(d.cancelButton(), nullptr);
    EXPECT_FALSE(w.keyDown("Escape"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.keyDown("Return"));
  });
  wMetre().close();
  EXPECT_TRUE(std::filesystem::exists(docs() / "m"));
}

}  // namespace
