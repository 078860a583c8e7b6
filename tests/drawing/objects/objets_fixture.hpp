#pragma once
// Shared set-up of the drawing-object tests: a fresh headless back end, the
// standard palette, the geometry and dash state at their start values, no
// active drawing document; lines, texts and textures filled the way the drawing
// document's creation operations fill them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/geometry/geometrie.hpp"
#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_line.hpp"
#include "drawing/objects/objet_string.hpp"
#include "drawing/objects/objet_texture.hpp"
#include "drawing/render/dessine_pointille.hpp"
#include "platform/headless/recording_graphics.hpp"
#include "platform/text.hpp"
#include "support/program_test.hpp"

// A drawing document as the objects see it.
class TestDocument : public DrawingDocumentBase {};

class ObjectsTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    testsupport::ProgramTest::SetUp();
    WDModule1().SetPalStandart();
  }

  // Makes `document` the active drawing document with this round-pen setting.
  void activeDocument(bool roundPen) {
    document.RoundPen = roundPen;
    setActiveDocument(document);
  }

  // A line as the document's line creation makes it: the end-mark style
  // copied from the current one only when a mark is asked for.
  static Objet_Line line(double x1, double y1, double x2, double y2, double width = 1, std::int64_t colour = 7,
                         bool markStart = false, bool markEnd = false) {
    Objet_Line l;
    l.Ep_Trait = width;
    l.CLine = colour;
    l.Ech_Obj = 1;
    l.LPoints = {{x1, y1}, {x2, y2}};
    if (markStart || markEnd) {
      TFleche f = WDModule1().DFleche;
      f.A_gauche = markStart;
      f.A_droite = markEnd;
      l.Fleche = f;
    }
    l.Min_Max();
    return l;
  }

  // A texture object as the texture fill and the hatching make it: the
  // segments (x1, y1, x2, y2) appended in order, then its box computed.
  struct Segment {
    double x1, y1, x2, y2;
  };
  static Objet_Texture texture(const std::vector<Segment>& segments, double width = 0.25, std::int64_t colour = 7) {
    Objet_Texture t;
    t.Ep_Trait = width;
    t.CLine = colour;
    t.Ech_Obj = 1;
    for (const Segment& s : segments) {
      t.Tabx.insert(t.Tabx.end(), {s.x1, s.x2});
      t.Taby.insert(t.Taby.end(), {s.y1, s.y2});
    }
    t.Min_Max();
    return t;
  }

  // A text placed on the baseline y from x, left-justified, measured as the
  // document's text creation measures it (recording metrics: ascent 0.8 s,
  // every character 0.6 s wide, line height 1.2 s).
  static Objet_String text(const std::string& text, double x, double y, std::int64_t size) {
    Objet_String t;
    t.Texte = text;
    t.Font = "Helvetica";
    t.Ep_Trait = static_cast<double>(size);
    t.CLine = 7;
    t.CFond = 1;
    t.Ech_Obj = 1;
    auto picture = platform::newPicture(100, 100);
    platform::TextStyle style;
    style.font = t.Font;
    style.size = t.Ep_Trait;
    picture->graphics().setTextStyle(style);
    t.LPoints = {{x, y - picture->graphics().textAscent()}, {x + picture->graphics().stringWidth(text), y}};
    t.Min_Max();
    return t;
  }

  // The lines of an object's record.
  static std::vector<std::string> record(Objet_Dessin& o) {
    platform::TextOutputStream s;
    o.Fichier_Texte2(s);
    std::vector<std::string> lines;
    std::string line;
    for (char c : s.text()) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    EXPECT_TRUE(line.empty()) << "record ends without a line end";
    return lines;
  }

  // Whether the crash handler was called once, for this kind of error at
  // this location.
  ::testing::AssertionResult crashed(const std::string& kind, const std::string& location) const {
    if (hb->messageBoxes.size() != 1)
      return ::testing::AssertionFailure() << hb->messageBoxes.size() << " message boxes";
    const std::string& m = hb->messageBoxes[0].message;
    if (m.find("'" + kind + "' in Method/Class'" + location + "'") == std::string::npos)
      return ::testing::AssertionFailure() << m;
    return ::testing::AssertionSuccess();
  }

  TestDocument document;
  platform::RecordingGraphics g;
};
