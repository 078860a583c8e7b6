/*
 * Builds a menu bar with a File menu, an Options menu holding a Béton submenu of three same-named
 * items, and a check group of MN and T. The tests then check lookup by name and index, exclusive
 * checking, the order in which handlers run, the enabling pass and shortcuts. Each test builds a
 * fresh Bar, so checks, handlers and enabled states never carry from one test to another.
 */
#include "platform/menu.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct Bar {
  MenuBar bar;
  Bar() {
    auto& file = bar.addMenu("FileMenu", "Fichier");
    file.append("FileNew", "Nouveau").setShortcut("Ctrl+N");
    file.appendSeparator();
    file.append("FileQuit", "Quitter").setShortcut("Ctrl+Q");
    auto& opt = bar.addMenu("Options", "Options");
    opt.append("MN", "Charges en MégaNewtons");
    opt.append("T", "Charges en Tonnes");
    auto& sub = opt.append("Beton", "Béton");
    // The three items share the name "Fc" and are told apart by index 0 to 2. Their captions are
    // 20 + 5·i, so index 2 is "Fc30".
    for (int i = 0; i < 3; ++i) sub.append("Fc", "Fc" + std::to_string(20 + 5 * i), i);
    // Grouping MN and T lets checkExclusive on one of them uncheck the other.
    bar.makeCheckGroup({"MN", "T"});
  }
};
}  // namespace

TEST(MenuBar, ItemsAreFoundByNameAndIndexAndKeepStateAcrossCaptions) {
  Bar b;
  MenuItem& mn = b.bar.item("MN");
  mn.setChecked(true);
  // Changing the caption leaves both lookup by name and the checked state as they were.
  mn.setCaption("Autre");
  EXPECT_TRUE(b.bar.item("MN").checked());
  EXPECT_EQ(b.bar.item("Fc", 2).caption(), "Fc30");
  EXPECT_EQ(b.bar.find("Nothing"), nullptr);
  EXPECT_THROW(b.bar.item("Nothing"), std::out_of_range);
  // New, the separator and Quit make three, so a separator counts as an item.
  EXPECT_EQ(b.bar.item("FileMenu").count(), 3);
}

TEST(MenuBar, ExclusiveCheckGroups) {
  Bar b;
  b.bar.checkExclusive(b.bar.item("MN"));
  b.bar.checkExclusive(b.bar.item("T"));
  EXPECT_FALSE(b.bar.item("MN").checked());
  EXPECT_TRUE(b.bar.item("T").checked());
}

TEST(MenuBar, WindowHandlersComeBeforeApplicationHandlers) {
  Bar b;
  std::string log;
  b.bar.bindAppHandler("FileNew", [&](MenuItem&) {
    log += "app";
    return true;
  });
  // Returning false passes the choice on to the application handler, which is why the log reads
  // "win-pass;" before "app".
  b.bar.bindWindowHandler("FileNew", [&](MenuItem&) {
    log += "win-pass;";
    return false;
  });
  b.bar.bindAppHandler("Fc", [&](MenuItem& it) {
    log += "fc" + std::to_string(it.index());
    return true;
  });
  EXPECT_TRUE(b.bar.item("FileNew").choose());
  EXPECT_TRUE(b.bar.item("Fc", 1).choose());
  // FileQuit has no handler in this test, so choosing it reports false.
  EXPECT_FALSE(b.bar.item("FileQuit").choose());
  EXPECT_EQ(log, "win-pass;appfc1");
}

TEST(MenuBar, EnablingPassAndShortcuts) {
  Bar b;
  int quits = 0;
  b.bar.bindAppHandler("FileQuit", [&](MenuItem&) {
    ++quits;
    return true;
  });
  b.bar.item("FileQuit").setAutoEnable(true);
  b.bar.addEnabler([&] { b.bar.item("MN").setEnabled(true); });
  // After the pass, FileNew is disabled because it has neither auto-enable nor an enabler.
  // FileQuit is enabled by auto-enable, MN by the enabler callback, and the Beton submenu stays
  // enabled.
  b.bar.runEnablingPass();
  EXPECT_FALSE(b.bar.item("FileNew").enabled());
  EXPECT_TRUE(b.bar.item("MN").enabled());
  EXPECT_TRUE(b.bar.item("FileQuit").enabled());
  EXPECT_TRUE(b.bar.item("Beton").enabled());
  EXPECT_TRUE(b.bar.pressShortcut("Ctrl+Q"));
  EXPECT_FALSE(b.bar.pressShortcut("Ctrl+N"));  // disabled by the pass
  EXPECT_EQ(quits, 1);
  b.bar.item("FileQuit").setEnabled(false);
  // A disabled item's choose returns false without running its handler.
  EXPECT_FALSE(b.bar.item("FileQuit").choose());
}
