/*
 * Exercises the crash report: Crash writes a report file named ERRORLOG into the working folder,
 * shows one message box and asks the program to quit. KindName turns the caught exception into the
 * name used in both texts. The log and the box word the same report differently: the log has an
 * empty line after Crash! and ends in \r\n, while the box spaces Method/Class differently and ends
 * in a bare \r. Guard runs a body and, if it throws, makes the same report and returns the given
 * failure value.
 */
#include "drawing/model/error_crash.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/golden.hpp"
#include "support/headless_test.hpp"

namespace {

class ErrorCrashTest : public HeadlessTest {
 protected:
  std::filesystem::path log() const { return hb->folder(platform::Folder::Working) / "ERRORLOG"; }
};

TEST_F(ErrorCrashTest, NilObjectInAddLineWritesTheLogShowsTheBoxAndQuits) {
  Error_Crash::Crash(Error_Crash::NilObjectException(), "WDessin:Add_Line");

  std::string expected = std::string("Crash!\r\rError Type 'NilObjectException' inMethod/Class 'WDessin:Add_Line'\r") +
                         "Report this to " + Error_Crash::Contact + "!\r\n";
  EXPECT_EQ(testsupport::readFile(log()), expected);

  ASSERT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_EQ(hb->messageBoxes[0].message,
            std::string("Crash!\rError Type 'NilObjectException' in Method/Class'WDessin:Add_Line'\r") +
                "Report this to " + Error_Crash::Contact + "!\r");
  EXPECT_TRUE(hb->messageBoxes[0].buttons.empty());  // one OK button
  EXPECT_TRUE(hb->quitRequested);
}

TEST_F(ErrorCrashTest, ThirdLineOfTheLogNamesKindAndLocation) {
  Error_Crash::Crash(Error_Crash::NilObjectException(), "WDessin:Add_Line");
  std::string text = testsupport::readFile(log());
  std::vector<std::string> lines;
  std::stringstream ss(text);
  // Splitting on \r alone, "Crash!\r\r" gives "Crash!" and an empty line, and the final \n stays
  // in the last piece, so a full report always yields at least four pieces.
  for (std::string l; std::getline(ss, l, '\r');) lines.push_back(l);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Crash!");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Error Type 'NilObjectException' inMethod/Class 'WDessin:Add_Line'");
}

TEST_F(ErrorCrashTest, KindNamesInTestOrder) {
  struct Both : Error_Crash::NilObjectException {};  // earlier name wins
  const struct {
    std::exception_ptr error;
    const char* name;
  } cases[] = {
      {std::make_exception_ptr(Error_Crash::NilObjectException()), "NilObjectException"},
      {std::make_exception_ptr(Error_Crash::IllegalCastException()), "IllegalCastException"},
      {std::make_exception_ptr(Error_Crash::StackOverflowException()), "stackOverflowException"},
      {std::make_exception_ptr(Error_Crash::TypeMismatchException()), "typeMismatchException"},
      {std::make_exception_ptr(Error_Crash::OutOfBoundsException()), "OutOfBoundsException"},
      {std::make_exception_ptr(Error_Crash::EndException()), "EndException"},
      {std::make_exception_ptr(Error_Crash::RuntimeException()), "RuntimeException"},
      {std::make_exception_ptr(std::out_of_range("vector")), "OutOfBoundsException"},
      {std::make_exception_ptr(std::bad_cast()), "IllegalCastException"},
      {std::make_exception_ptr(std::logic_error("other")), "RuntimeException"},
      {std::make_exception_ptr(Both()), "NilObjectException"},
  };
  // Each case is rethrown and caught as std::exception, so KindName sees only a base pointer.
  // std::out_of_range derives from std::logic_error yet must be named OutOfBoundsException, so the
  // specific types are matched before the RuntimeException fallback.
  for (const auto& c : cases) {
    try {
      std::rethrow_exception(c.error);
    } catch (const std::exception& e) {
      EXPECT_EQ(Error_Crash::KindName(&e), c.name);
    }
  }
  EXPECT_EQ(Error_Crash::KindName(nullptr), "UnknownException");
}

// Crash with only a location reports UnknownException, and an empty location leaves the quotes
// empty instead of dropping them.
TEST_F(ErrorCrashTest, UnknownAndEmptyLocation) {
  Error_Crash::Crash("");
  EXPECT_EQ(hb->messageBoxes.at(0).message,
            std::string("Crash!\rError Type 'UnknownException' in Method/Class''\rReport this to ") +
                Error_Crash::Contact + "!\r");
}

// The log is rewritten, not appended to: after two crashes it holds only the second report, which
// is exactly LogText plus the closing newline. Each crash still shows its own box.
TEST_F(ErrorCrashTest, SecondCrashReplacesTheFirstReport) {
  Error_Crash::Crash(Error_Crash::StackOverflowException(), "Geometrie:Point_In_Arc");
  Error_Crash::Crash(Error_Crash::OutOfBoundsException(), "Layer:Init");
  std::string text = testsupport::readFile(log());
  EXPECT_EQ(text.find("stackOverflowException"), std::string::npos);
  EXPECT_EQ(text, Error_Crash::LogText("OutOfBoundsException", "Layer:Init") + "\n");
  EXPECT_EQ(hb->messageBoxes.size(), 2u);
}

TEST_F(ErrorCrashTest, UnwritableLogStillShowsTheBoxAndQuits) {
  // The working folder points at a path that does not exist. The missing folders are not created,
  // and the failed write does not stop the box or the quit request.
  hb->setFolder(platform::Folder::Working, hb->root() / "no" / "such" / "folder");
  Error_Crash::Crash(Error_Crash::NilObjectException(), "WDessin:Add_Line");
  EXPECT_FALSE(std::filesystem::exists(hb->root() / "no"));
  EXPECT_EQ(hb->messageBoxes.size(), 1u);
  EXPECT_TRUE(hb->quitRequested);
}

TEST_F(ErrorCrashTest, GuardReturnsTheFailureValueAfterTheReport) {
  bool r =
      Error_Crash::Guard("Geometrie:Test_PtInRect", false, []() -> bool { throw Error_Crash::OutOfBoundsException(); });
  EXPECT_FALSE(r);
  EXPECT_TRUE(hb->quitRequested);
  EXPECT_NE(testsupport::readFile(log()).find("'OutOfBoundsException' inMethod/Class 'Geometrie:Test_PtInRect'"),
            std::string::npos);

  // A body that returns normally gives its own value and makes no report, so the box count stays
  // at the one left by the throwing body.
  EXPECT_EQ(Error_Crash::Guard("X:Y", 0.0, [] { return 2.5; }), 2.5);
  // The result keeps the body's type whatever the failure value's type is.
  EXPECT_EQ(Error_Crash::Guard("X:Y", 0, [] { return 3.7 * 2; }), 7.4);
  EXPECT_EQ(hb->messageBoxes.size(), 1u);
}

}  // namespace
