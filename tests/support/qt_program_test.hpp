#pragma once
// Base fixtures of the tests that look at Qt's widgets (programs linked
// with platform_qt): Qt's back end (or a test's own variant of it)
// installed for each test as `qt`, with "." as the decimal separator.
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend.hpp"
#include "platform/numbers.hpp"
#include "platform/qt/qt_backend.hpp"
#include "support/program_test.hpp"

namespace testsupport {

template <class Backend>
class QtBackendTestOf : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<Backend>();
    qt = owned.get();
    platform::setBackend(std::move(owned));
    platform::setDecimalSeparator('.');
  }
  void TearDown() override { platform::setBackend(nullptr); }

  Backend* qt = nullptr;
};

// The program from its start state on Qt's back end, or on a variant of it
// that a test derives (a desktop with other folders or applications).
template <class Backend>
using QtProgramTestOf = ProgramTestOn<QtBackendTestOf<Backend>>;
using QtProgramTest = QtProgramTestOf<platform::QtBackend>;

}  // namespace testsupport
