#pragma once
// Shared set-up of the schedule and sheet tests: a fresh program on the
// headless back end with the standard options, a Letter page (612 points
// wide) as the shared page setup, and a current drawing document made as
// the sheet run makes one; and readers of what the routines drew into it.
// The tests draw foundations they build as values
// (support/foundation_builder.hpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/module1.hpp"
#include "drawing/document/wdessin.hpp"
#include "drawing/model/pldrx_prefs.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_rect.hpp"
#include "drawing/objects/objet_string.hpp"
#include "output/schedule/subdessin.hpp"
#include "support/foundation_builder.hpp"
#include "support/program_test.hpp"
#include "support/standard_job.hpp"

// A text as drawn: its left end and baseline, and its right end.
struct DrawnText {
  std::string text;
  double x = 0, y = 0, right = 0;
  std::int64_t size = 0;
  bool bold = false;
};

// A line or a rectangle by its two defining points.
struct DrawnSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, thickness = 0;
  friend bool operator==(const DrawnSegment&, const DrawnSegment&) = default;
};

// One cell of the schedule: the texts written before its mark, in order,
// and the mark.
struct ScheduleCell {
  std::vector<std::string> texts;
  std::string mark;
};

// The tests make their documents with the shared newDocument() and their
// foundations with the shared builder.
using testsupport::FoundationBuilder;
using testsupport::newDocument;

class SheetTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    Init_Defauts_PLDRX();
    testsupport::useStandardOptions();
    platform::PageSetup& page = Module1().MyPSetup;
    page.paperName = "Letter";
    page.paperWidth = 612;
    page.paperHeight = 792;
    newDocument();
  }

  WDessin& doc() { return *Module1().FDessin; }
  std::int64_t count() { return doc().Dim_Liste; }

  // The texts, lines and rectangles of objects `from` to the last.
  std::vector<DrawnText> texts(std::int64_t from = 1) {
    std::vector<DrawnText> out;
    for (std::size_t i = static_cast<std::size_t>(from); i < doc().Liste_Objet.size(); ++i)
      if (auto* s = dynamic_cast<Objet_String*>(doc().Liste_Objet[i].get()))
        out.push_back({s->Texte, s->LPoints[0].x, s->LPoints[1].y, s->LPoints[1].x,
                       static_cast<std::int64_t>(s->Ep_Trait), s->Option1 == 2});
    return out;
  }
  std::vector<DrawnSegment> lines(std::int64_t from = 1) {
    std::vector<DrawnSegment> out;
    for (std::size_t i = static_cast<std::size_t>(from); i < doc().Liste_Objet.size(); ++i)
      if (auto* l = dynamic_cast<Objet_Line*>(doc().Liste_Objet[i].get()))
        out.push_back({l->LPoints[0].x, l->LPoints[0].y, l->LPoints[1].x, l->LPoints[1].y, l->Ep_Trait});
    return out;
  }
  std::vector<DrawnSegment> rects(std::int64_t from = 1) {
    std::vector<DrawnSegment> out;
    for (std::size_t i = static_cast<std::size_t>(from); i < doc().Liste_Objet.size(); ++i)
      if (auto* r = dynamic_cast<Objet_Rect*>(doc().Liste_Objet[i].get()))
        out.push_back({r->LPoints[0].x, r->LPoints[0].y, r->LPoints[1].x, r->LPoints[1].y, r->Ep_Trait});
    return out;
  }
  // The first text `text` drawn; fails the test when there is none.
  DrawnText text(const std::string& s) {
    for (const DrawnText& t : texts())
      if (t.text == s) return t;
    ADD_FAILURE() << "no text \"" << s << "\"";
    return {};
  }
  // The cells written from object `from` on: each run of plain texts ends
  // with the cell's bold mark.
  std::vector<ScheduleCell> cells(std::int64_t from) {
    std::vector<ScheduleCell> out(1);
    for (const DrawnText& t : texts(from)) {
      if (t.bold) {
        out.back().mark = t.text;
        out.emplace_back();
      } else {
        out.back().texts.push_back(t.text);
      }
    }
    out.pop_back();
    return out;
  }
};
