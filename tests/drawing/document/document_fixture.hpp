#pragma once
// Shared set-up of the drawing-document tests: a fresh headless back end,
// the drawing settings at their start-up values, no current document; and a
// document made as the note and sheet composers make one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/model/wd_module1.hpp"
#include "support/program_test.hpp"

// The tests make their documents with the shared newDocument().
using testsupport::newDocument;

class DocumentTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    Init_Defauts_PLDRX();
  }

  // The location named by the crash report shown last; empty when none was.
  std::string crashLocation() const {
    if (hb->messageBoxes.empty()) return {};
    const std::string& text = hb->messageBoxes.back().message;
    const std::size_t at = text.find("Class'");
    if (at == std::string::npos) return {};
    const std::size_t start = at + 6;
    return text.substr(start, text.find('\'', start) - start);
  }
};
