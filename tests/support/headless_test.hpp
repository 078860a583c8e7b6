#pragma once
// Base fixture of the tests that drive models: a fresh headless back end for
// every test, with "." as the decimal separator.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.hpp"
#include "platform/numbers.hpp"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hb = &platform::installHeadless();
    platform::setDecimalSeparator('.');
  }
  void TearDown() override { platform::setBackend(nullptr); }

  platform::HeadlessBackend* hb = nullptr;
};
