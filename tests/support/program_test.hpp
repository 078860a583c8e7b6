#pragma once
// Base fixtures of the tests that drive the program: every test starts from
// the program's start state (testsupport::resetProgramState) and ends by
// putting it back. `BackendTest` installs the back end before the first
// reset and removes it after the last, so the windows and the document a
// test leaves are closed while their back end still lives.
//
// A fixture derives from ProgramTest (headless), StateOnlyTest (no back
// end) or QtProgramTest (support/qt_program_test.hpp); when it has a SetUp
// or TearDown of its own, it calls the base's first and last. It never
// writes the reset itself.
#include <gtest/gtest.h>

#include "support/headless_test.hpp"
#include "support/program_state.hpp"

namespace testsupport {

template <class BackendTest>
class ProgramTestOn : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    resetProgramState();
  }
  void TearDown() override {
    resetProgramState();
    BackendTest::TearDown();
  }
};

// On a fresh headless back end (`hb`), with "." as the decimal separator.
using ProgramTest = ProgramTestOn<HeadlessTest>;

// With no back end installed: for computations that draw nothing on one
// and show nothing.
using StateOnlyTest = ProgramTestOn<::testing::Test>;

}  // namespace testsupport
