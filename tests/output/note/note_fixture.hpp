#pragma once
// Fixture of the calculation-note tests: a fresh program with the standard
// job's options and the main window open, a current drawing document made as
// the note run makes it, and lookups of the note's texts in that document.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/bael.hpp"
#include "design/erreur.hpp"
#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/objects/objet_string.hpp"
#include "support/program_test.hpp"
#include "support/standard_job.hpp"
#include "ui/tervane.hpp"

// The anchor of a right-aligned text comes back from its measured box: only
// rounding separates it from the x it was placed at.
inline constexpr double kAnchorTolerance = 1e-9;

// Where and how a text of the note stands: x is the point the text was
// placed at (its left end, or its right end when right-aligned), y its
// baseline.
struct PlacedText {
  double x = 0;
  double y = 0;
  double size = 0;
  std::int64_t justification = 0;
  bool boldUnderlined = false;
};

class NoteTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    Init_Defauts_PLDRX();
    testsupport::useStandardOptions();
    w = &tervane();
    hb->alwaysModal("DialErreur", [this](platform::Window& box) {
      errors.push_back(static_cast<DialErreur&>(box).StaticText1().text());
      static_cast<DialErreur&>(box).PushButton1().push();
    });
  }

  // A new current document, as the note run makes it, then the note of the
  // foundation as the window holds it now: tests that set the window's
  // values by hand stand them for a completed calculation.
  void writeNote() {
    w->keepCalculatedFoundation();
    testsupport::newDocument();
    w->Note_Calcul();
  }

  // The texts of the document in writing order.
  static std::vector<const Objet_String*> texts() {
    std::vector<const Objet_String*> out;
    const WDessin& d = *Module1().FDessin;
    for (std::int64_t i = 1; i <= d.Dim_Liste; ++i)
      if (auto* s = dynamic_cast<const Objet_String*>(d.Liste_Objet[static_cast<std::size_t>(i)].get()))
        out.push_back(s);
    return out;
  }
  static PlacedText placed(const Objet_String& s) {
    const double left = s.LPoints[0].x, right = s.LPoints[1].x;
    const double x = s.Option2 == 2 ? right : s.Option2 == 1 ? (left + right) / 2 : left;
    return {x, s.LPoints[1].y, s.Ep_Trait, s.Option2, s.Option1 == 2 + 4};
  }
  // The first text, in writing order, that reads exactly `text`; none when
  // there is none.
  static std::optional<PlacedText> find(const std::string& text) {
    for (const Objet_String* s : texts())
      if (s->Texte == text) return placed(*s);
    return std::nullopt;
  }
  // The first text that starts with `prefix`, whole; empty when none.
  static std::string textStarting(const std::string& prefix) {
    for (const Objet_String* s : texts())
      if (s->Texte.starts_with(prefix)) return s->Texte;
    return {};
  }
  // The baseline of the text starting with `prefix`; -1 when none.
  static double lineOf(const std::string& prefix) {
    for (const Objet_String* s : texts())
      if (s->Texte.starts_with(prefix)) return s->LPoints[1].y;
    return -1;
  }
  // The results table: the size-9 texts.
  static std::vector<PlacedText> tableTexts() {
    std::vector<PlacedText> out;
    for (const Objet_String* s : texts())
      if (s->Ep_Trait == 9) out.push_back(placed(*s));
    return out;
  }

  Tervane* w = nullptr;
  std::vector<std::string> errors;
};
