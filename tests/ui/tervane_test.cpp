#include "ui/tervane.hpp"

#include <gtest/gtest.h>

#include "design/module1.hpp"
#include "support/headless_test.hpp"

namespace {

class TervaneTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resetModule1();
    resetTervane();
  }
  void TearDown() override {
    resetTervane();
    HeadlessTest::TearDown();
  }
};

TEST_F(TervaneTest, AccessorReturnsOneInstanceOpenedOnce) {
  Tervane& w = tervane();
  w.EditField1.type("S1");
  w.PushButton2.setEnabled(true);
  Tervane& again = tervane();
  EXPECT_EQ(&w, &again);
  EXPECT_EQ(again.EditField1.text(), "S1");
  EXPECT_TRUE(again.PushButton2.enabled());  // not reopened
}

TEST_F(TervaneTest, FreshWindowState) {
  Tervane& w = tervane();
  EXPECT_EQ(w.title(), "Tervane B.A. : ");
  EXPECT_FALSE(w.closeBox());
  EXPECT_FALSE(w.resizable());
  EXPECT_FALSE(w.PushButton2.enabled());
  EXPECT_FALSE(w.PushButton4.enabled());
  EXPECT_TRUE(w.PushButton1.enabled());
  EXPECT_EQ(w.PopupMenu1.text(), "isolée");
  EXPECT_EQ(w.PopupMenu2.text(), "homothétique");
  EXPECT_EQ(w.PopupMenu3.text(), "peu préjudiciable");
  for (int r = 0; r < 5; ++r) EXPECT_EQ(w.Unite(r).text(), "(MN) =");
  EXPECT_FALSE(w.Fl_Poteau_OK);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(w.TabDUZ(r, c), 0.0);
}

TEST_F(TervaneTest, CloseStoresThePopupSelections) {
  Tervane& w = tervane();
  w.PopupMenu1.setListIndex(3);  // "sur 2 pieux"
  w.PopupMenu2.setListIndex(2);  // "économique"
  w.PopupMenu3.setListIndex(0);  // "peu préjudiciable"
  w.close();
  EXPECT_EQ(Module1().Sokra_PopupMenu_listIndex1, 3);
  EXPECT_EQ(Module1().Sokra_PopupMenu_listIndex2, 2);
  EXPECT_EQ(Module1().Sokra_PopupMenu_listIndex3, 0);
}

TEST_F(TervaneTest, WindowManagerCloseQuitsAndKeepsTheWindow) {
  Tervane& w = tervane();
  w.userClose();
  EXPECT_TRUE(hb->quitRequested);
  EXPECT_FALSE(w.isClosed());
}

}  // namespace
