// Arrow heads of the selected lines.
#include "drawing/edit/arrow_heads.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/model/wd_module1.hpp"
#include "drawing/objects/objet_line.hpp"
#include "edit_fixture.hpp"

namespace {

class ArrowTest : public EditTest {
 protected:
  // Runs the base set-up before writing the style, so 7, 30 and 5 are the current type, angle and
  // length every test starts from.
  void SetUp() override {
    EditTest::SetUp();
    // A current style unlike a new record's, so the two can be told apart.
    TFleche& style = WDModule1().DFleche;
    style.Type = 7;
    style.Angle = 30;
    style.Longueur = 5;
  }
  // Appends a line from (0, 0) to (10, 10) and sets its Fleche to the given record, or to none for
  // nullopt. It returns Dim_Liste after the add, so in an empty document the first line is 1, as
  // the tests' select({1}) expects.
  std::int64_t line(std::optional<TFleche> arrow) {
    doc->Add_Line(0, 0, 10, 10, 1, 7, false, false);
    at<Objet_Line>(doc->Dim_Liste).Fleche = arrow;
    return doc->Dim_Liste;
  }
  // EXPECT_EQ compares whole records, so each expected value fixes type, angle, length and both
  // head flags together.
  static TFleche record(std::int64_t type, double angle, std::int64_t length, bool left, bool right) {
    TFleche f;
    f.Type = type;
    f.Angle = angle;
    f.Longueur = length;
    f.A_gauche = left;
    f.A_droite = right;
    return f;
  }
};

// A line with a record keeps its type 2, angle 60, length 8 and left head and only gains the right
// head. The line without one gets 7, 30, 5 from the current style with only the right head on. The
// rectangle at 4 is selected but is passed over without a crash.
TEST_F(ArrowTest, LinesKeepTheirOwnStyleAndThoseWithoutARecordTakeTheCurrentOne) {
  line(record(2, 60, 8, true, false));
  line(std::nullopt);
  line(record(3, 20, 4, false, false));
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  select({1, 2, 3, 4});
  ArrowRight_Change(*doc, true);
  EXPECT_EQ(at<Objet_Line>(1).Fleche, record(2, 60, 8, true, true));
  EXPECT_EQ(at<Objet_Line>(2).Fleche, record(7, 30, 5, false, true));
  EXPECT_EQ(at<Objet_Line>(3).Fleche, record(3, 20, 4, false, true));
  EXPECT_EQ(crashLocation(), "");
}

// Turning both heads off still gives the bare line a record, taken from the current style with
// both flags false. The headed line keeps its own style with both flags cleared.
TEST_F(ArrowTest, HeadOffStillGivesALineARecordAndNeverRemovesOne) {
  const std::int64_t plain = line(std::nullopt);
  const std::int64_t headed = line(record(2, 60, 8, true, true));
  select({plain, headed});
  ArrowLeft_Change(*doc, false);
  ArrowRight_Change(*doc, false);
  EXPECT_EQ(at<Objet_Line>(plain).Fleche, record(7, 30, 5, false, false));
  EXPECT_EQ(at<Objet_Line>(headed).Fleche, record(2, 60, 8, false, false));

  // The file then carries an arrow block with both heads off.
  platform::TextOutputStream s;
  at<Objet_Line>(plain).Fichier_Texte2(s);
  // The stored type, angle, length and two cleared flags appear on consecutive lines of the
  // written text.
  EXPECT_NE(s.text().find("1\n7\n30\n5\n0\n0\n"), std::string::npos) << s.text();
}

TEST_F(ArrowTest, RightThenLeftPutsBothHeadsOnWithTheStyleGivenOnce) {
  line(std::nullopt);
  select({1});
  ArrowRight_Change(*doc, true);
  // The record copies the style when it is first made, so the left call keeps type 7 and only sets
  // A_gauche.
  WDModule1().DFleche.Type = 9;  // later changes of the style do not reach the record
  ArrowLeft_Change(*doc, true);
  EXPECT_EQ(at<Objet_Line>(1).Fleche, record(7, 30, 5, true, true));
}

TEST_F(ArrowTest, ASelectionWithoutLinesChangesNothing) {
  doc->Add_String("Semelle", 10, 40, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  doc->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  doc->Add_Polygon(0, 0, 1, 7, 0, false);
  // This line stays unselected; it keeping no record shows that the three other selected objects,
  // none of them a line, bring no change anywhere.
  const std::int64_t unselected = line(std::nullopt);
  select({1, 2, 3});
  ArrowRight_Change(*doc, true);
  ArrowLeft_Change(*doc, true);
  EXPECT_FALSE(at<Objet_Line>(unselected).Fleche.has_value());
  EXPECT_EQ(crashLocation(), "");
}

TEST_F(ArrowTest, ARuntimeErrorStopsTheLoopUnderItsNameAndKeepsTheLinesDone) {
  line(std::nullopt);
  select({1});
  doc->Liste_Selected.push_back(99);  // names no object
  ++doc->NbSelected;
  ArrowRight_Change(*doc, true);
  EXPECT_EQ(crashLocation(), "WDessin:ArrowRight_Change");
  ArrowLeft_Change(*doc, true);
  EXPECT_EQ(crashLocation(), "WDessin:ArrowLeft_Change");
  EXPECT_EQ(at<Objet_Line>(1).Fleche, record(7, 30, 5, true, true));
}

}  // namespace
