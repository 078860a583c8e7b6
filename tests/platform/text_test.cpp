/*
 * Tests the text helpers: base64 encoding and decoding, reading lines with any line end, writing a
 * file through a temporary file and a rename, splitting text on a separator, and the checks that
 * say whether a file can be written and, if not, why, with the system's reason in French. The file
 * tests share a fixture that gives each test its own empty folder under the temporary directory
 * and removes it afterwards.
 */
#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/golden.hpp"

using namespace platform;

// Three input bytes make four characters, and one or two bytes left over are padded with "=" to a
// full group of four. With a line length of 8 and "\n", the 16 characters of twelve bytes split
// into two lines, with no line end after the last.
TEST(Base64, EncodesAndWrapsLines) {
  EXPECT_EQ(base64Encode("Man"), "TWFu");
  EXPECT_EQ(base64Encode("Ma"), "TWE=");
  EXPECT_EQ(base64Encode("M"), "TQ==");
  EXPECT_EQ(base64Encode(""), "");
  EXPECT_EQ(base64Encode("abcdefghijkl", 8, "\n"), "YWJjZGVm\nZ2hpamts");
  std::string bytes;
  // Every byte value from 0 to 255 must come back unchanged from decoding the encoder's output
  // wrapped at 76 characters.
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  EXPECT_EQ(base64Decode(base64Encode(bytes, 76)), bytes);
}

class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the run's random seed and the test's name, so the tests of a run do
    // not share a folder; it is removed first in case an earlier run left it behind.
    dir = std::filesystem::temp_directory_path() /
          ("tervane-text-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(TextFiles, ReadsLinesWithAnyLineEnd) {
  // "\r" alone, "\r\n" and "\n" each end a line, and a last line without an end still counts, so
  // four lines come back; a missing file gives a result that tests false.
  std::ofstream(dir / "f", std::ios::binary) << "a\rb\r\nc\nd";
  auto lines = readTextLines(dir / "f");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_FALSE(readTextLines(dir / "missing"));
}

TEST_F(TextFiles, FailedWriteKeepsThePreviousFile) {
  ASSERT_TRUE(writeTextFileAtomic(dir / "prefs", "good\n"));
  EXPECT_EQ(testsupport::readFile(dir / "prefs"), "good\n");
  std::string error;
  // A folder that does not exist makes the write fail and fills the error text.
  EXPECT_FALSE(writeTextFileAtomic(dir / "missing-folder" / "prefs", "x", &error));
  EXPECT_FALSE(error.empty());
  // A target that cannot be replaced: the rename fails and nothing is lost.
  std::filesystem::create_directories(dir / "busy" / "inside");
  // The target is a folder that is not empty, so the rename over it fails; the folder and its
  // contents must survive and no "busy.tmp" may be left behind.
  EXPECT_FALSE(writeTextFileAtomic(dir / "busy", "x", &error));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "busy" / "inside"));
  EXPECT_FALSE(std::filesystem::exists(dir / "busy.tmp"));
}

TEST(Fields, NthFieldAndCount) {
  // Fields count from 1, and two separators in a row make an empty third field; a number past the
  // last field, or 0, gives an empty text, and an empty text still holds one empty field.
  EXPECT_EQ(platform::nthField("a\tb\t\tc", "\t", 1), "a");
  EXPECT_EQ(platform::nthField("a\tb\t\tc", "\t", 3), "");
  EXPECT_EQ(platform::nthField("a\tb\t\tc", "\t", 4), "c");
  EXPECT_EQ(platform::nthField("a\tb\t\tc", "\t", 5), "");
  EXPECT_EQ(platform::nthField("a\tb", "\t", 0), "");
  EXPECT_EQ(platform::nthField("", "\t", 1), "");
  EXPECT_EQ(platform::countFields("a\tb\t\tc", "\t"), 4);
  EXPECT_EQ(platform::countFields("", "\t"), 1);
}

TEST(Fields, TextOutputStreamWritesLinesWithItsLineEnd) {
  // writeLine adds the stream's line end, here "\r", after its text, while write adds none, so "x"
  // followed by an empty writeLine makes the one line "x\r".
  platform::TextOutputStream s("\r");
  s.writeLine("-1");
  s.write("x");
  s.writeLine("");
  EXPECT_EQ(s.text(), "-1\rx\r");
}

TEST_F(TextFiles, FailedWriteGivesTheSystemErrorNumber) {
  // A folder where the temporary file would go: it cannot be created.
  std::filesystem::create_directories(dir / "note.tmp");
  std::string error;
  int number = 0;
  EXPECT_FALSE(writeTextFileAtomic(dir / "note", "x", &error, &number));
  EXPECT_EQ(number, EISDIR);
  EXPECT_NE(error.find("note.tmp"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "note"));
}

TEST_F(TextFiles, WhatCanBeWritten) {
  // A file can be written if it is an existing plain file or a new name in an existing folder; a
  // folder, a name whose folder is missing and a name under a plain file are refused.
  std::ofstream(dir / "plain") << "x";
  std::filesystem::create_directories(dir / "folder");
  EXPECT_TRUE(canWriteFile(dir / "plain"));
  EXPECT_TRUE(canWriteFile(dir / "new-file"));
  EXPECT_FALSE(canWriteFile(dir / "folder"));
  EXPECT_FALSE(canWriteFile(dir / "missing-folder" / "new-file"));
  EXPECT_FALSE(canWriteFile(dir / "plain" / "new-file"));
}

// The reason a file cannot be written, as the system names it: the numbers
// the message boxes turn into French.
TEST_F(TextFiles, WhyAFileCannotBeWritten) {
  std::ofstream(dir / "plain") << "x";
  std::filesystem::create_directories(dir / "folder");
  const struct {
    const char* name;
    std::filesystem::path path;
    int problem;
  } cases[] = {
      {"existing plain file", dir / "plain", 0},
      {"new file in a folder", dir / "new-file", 0},
      {"a folder in the file's place", dir / "folder", EISDIR},
      {"missing folder", dir / "missing-folder" / "new-file", ENOENT},
      {"a plain file in the folder's place", dir / "plain" / "new-file", ENOTDIR},
  };
  // fileWriteProblem gives the errno value, or 0 when the file can be written, and canWriteFile
  // must agree, true exactly when that value is 0; SCOPED_TRACE names the failing case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fileWriteProblem(c.path), c.problem);
    EXPECT_EQ(canWriteFile(c.path), c.problem == 0);
  }
}

TEST(SystemReason, InFrench) {
  EXPECT_EQ(systemReasonInFrench(ENOENT), "Aucun fichier ou dossier de ce type");
  EXPECT_EQ(systemReasonInFrench(EACCES), "Permission non accordée");
  EXPECT_EQ(systemReasonInFrench(EROFS), "Système de fichiers accessible en lecture seulement");
  EXPECT_EQ(systemReasonInFrench(ENOSPC), "Aucun espace disponible sur le périphérique");
  // A number without a French text keeps the system's text and gives its
  // number.
  const std::string other = systemReasonInFrench(EPIPE);
  EXPECT_NE(other.find("(erreur système " + std::to_string(EPIPE) + ")"), std::string::npos) << other;
}

// Where a save dialog opens for a folder that a fresh account lacks.
TEST_F(TextFiles, NearestExistingFolderClimbsToOne) {
  // An existing folder is its own answer and missing subfolders are dropped, a plain file in the
  // path is passed over for its parent folder, and a relative path with no existing part gives an
  // empty path.
  std::filesystem::create_directories(dir / "Documents");
  std::ofstream(dir / "plain") << "a file";
  EXPECT_EQ(nearestExistingFolder(dir / "Documents"), dir / "Documents");
  EXPECT_EQ(nearestExistingFolder(dir / "Documents" / "Plandrex" / "plans"), dir / "Documents");
  EXPECT_EQ(nearestExistingFolder(dir / "plain" / "Plandrex"), dir) << "a plain file is no folder";
  EXPECT_EQ(nearestExistingFolder("tervane-no-such-folder/Plandrex"), std::filesystem::path());
}
