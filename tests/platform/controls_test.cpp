/*
 * Tests the headless controls of the platform layer through FormWindow, a window whose handlers
 * each append a token to a shared log string. Each test builds a fresh window and drives it either
 * as the program (setText, setValue, setListIndex, setSelLength) or as the user (type, click,
 * pick, push, keyDown, userClose). It then compares the log or the controls' state. The tests show
 * that program writes run events even on disabled controls, while user actions on disabled
 * controls run nothing. Modal dialogs run the script registered on hb for their class name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/window.hpp"
#include "support/headless_test.hpp"

using namespace platform;

namespace platform {
// These overloads let gtest show Writer and WrittenText values readably in failure messages; they
// sit in namespace platform so argument-dependent lookup finds them.
void PrintTo(Writer w, std::ostream* os) { *os << (w == Writer::User ? "the user" : "the program"); }
void PrintTo(const WrittenText& t, std::ostream* os) {
  *os << '"' << t.text << "\" by ";
  PrintTo(t.writer, os);
}
}  // namespace platform

namespace {

// A small window class wired like the program's windows: handlers bound to
// control events, framework events overridden.
class FormWindow : public Window {
 public:
  FormWindow() : Window("FormWindow") {
    field = &add<EditField>("EditField1", 10, 10, 50, 22);
    other = &add<EditField>("EditField2", 10, 40, 50, 22);
    box = &add<CheckBox>("CheckBox1", 10, 70, 100, 20);
    popup = &add<PopupMenu>("PopupMenu1", 10, 100, 100, 20);
    // Items are separated by \r, so the popup has three rows and valid indices run 0 to 2.
    popup->setInitialItems("isolée\rfilante\rsur 1 pieu");
    ok = &add<PushButton>("PushButton1", 10, 130, 80, 20);
    ok->setDefault(true);
    cancel = &add<PushButton>("PushButton2", 100, 130, 80, 20);
    cancel->setCancel(true);
    // The three fields share the name "EditG" and are told apart by the last argument, their
    // index, which row(i) and find("EditG", i) both reach.
    for (int i = 0; i < 3; ++i) row.set(i, &add<EditField>("EditG", 100 + 55 * i, 10, 50, 22, i));

    // This handler writes to other, so one setText on field logs "text(12)other(12!)after":
    // other's event runs inside this one, before "after".
    field->onTextChange = [this] {
      log += "text(" + field->text() + ")";
      // A rule that changes another control: its event runs nested, at once.
      other->setText(field->text() + "!");
      log += "after";
    };
    other->onTextChange = [this] { log += "other(" + other->text() + ")"; };
    box->onAction = [this] { log += box->value() ? "on" : "off"; };
    popup->onChange = [this] { log += "pop" + std::to_string(popup->listIndex()); };
    // Both buttons hide the window, so the key test shows it again before each key press.
    ok->onAction = [this] {
      log += "ok";
      hide();
    };
    cancel->onAction = [this] {
      log += "cancel";
      hide();
    };
  }

  std::string log;
  // These counts are raised only by the overridden Event_Open and Event_Close.
  int opens = 0, closes = 0;
  EditField* field;
  EditField* other;
  CheckBox* box;
  PopupMenu* popup;
  PushButton* ok;
  PushButton* cancel;
  ControlArray<EditField> row;

 protected:
  void Event_Open() override { ++opens; }
  void Event_Close() override { ++closes; }
};

class Controls : public HeadlessTest {};

}  // namespace

TEST_F(Controls, CodeChangesRunTheEventOnceNestedInTheCaller) {
  FormWindow w;
  w.field->setText("12");
  EXPECT_EQ(w.log, "text(12)other(12!)after");
  w.log.clear();
  w.field->setText("12");  // same text: nothing changes, nothing runs
  EXPECT_EQ(w.log, "");
  // A repeated setValue(true) changes nothing and logs "on" once; click() then toggles the box to
  // false and logs "off".
  w.box->setValue(true);
  w.box->setValue(true);
  w.box->click();
  EXPECT_EQ(w.log, "onoff");
}

// A field's text carries who wrote it: the user's edit, even of the text
// the field shows, or the program's write. The writer is recorded before
// the field's event runs.
TEST_F(Controls, AFieldRecordsWhoWroteItsText) {
  FormWindow w;
  std::vector<Writer> seen;
  // The handler reads writer() during the event, which shows the writer is set before the event
  // runs.
  w.other->onTextChange = [&] { seen.push_back(w.other->writer()); };
  EXPECT_EQ(w.other->writer(), Writer::Program);
  w.other->type("1.2");
  w.other->setText("1.20");
  w.other->type("1.20");  // the program's text typed: the user's, with no event
  EXPECT_EQ(seen, (std::vector<Writer>{Writer::User, Writer::Program}));
  EXPECT_EQ(w.other->written(), (WrittenText{"1.20", Writer::User}));
  // Writing the same text again runs no event, but the writer goes back to Program, and seen stays
  // at two entries.
  w.other->setText("1.20");
  EXPECT_EQ(w.other->writer(), Writer::Program);
  EXPECT_EQ(seen.size(), 2u);
}

// steps runs on a field the user has typed "0,30" into; shown, held and setAside are checked
// against written(), held().has_value() and hasSetAside().
struct KeptCase {
  const char* name;
  std::function<void(EditField&)> steps;
  WrittenText shown;
  bool held, setAside;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

// What a field holds (the text a program's text stands in for) and what it
// has set aside come back with their writer; the program's writes keep
// them, the user's edit and forget() end them.
TEST_F(Controls, AFieldGivesBackWhatItHeldAndSetAside) {
  const WrittenText typed{"0,30", Writer::User};
  const std::vector<KeptCase> cases = {
      {"program text standing in",
       [&](EditField& f) {
         f.hold(f.written());
         f.setText("1.2");
       },
       {"1.2", Writer::Program},
       true,
       false},
      {"given back",
       [&](EditField& f) {
         f.hold(f.written());
         f.setText("1.2");
         f.setText("1.5");  // a second program text stands in for the same
         // giveBack is expected to return "0,30" by the user, so this second hold of a program
         // text does not replace the text held first.
         f.hold(f.written());
         f.giveBack();
       },
       typed, false, false},
      {"nothing held: nothing given back",
       [](EditField& f) {
         f.setText("9");
         f.giveBack();
       },
       {"9", Writer::Program},
       false,
       false},
      {"typed over a program text",
       [](EditField& f) {
         f.hold(f.written());
         f.setText("1.2");
         f.type("1.2");
         f.giveBack();
       },
       {"1.2", Writer::User},
       false,
       false},
      {"set aside, written, given back",
       [](EditField& f) {
         // The user's "0,30" is what is set aside, so giveBackSetAside restores it, while the held
         // empty text stays held.
         f.hold({"", Writer::Program});
         f.setAside();
         f.setText(".00");
         f.giveBackSetAside();
       },
       typed, true, false},
      {"set aside, then typed",
       [](EditField& f) {
         f.setAside();
         f.type("0,40");
         f.giveBackSetAside();
       },
       {"0,40", Writer::User},
       false,
       false},
      {"forgotten",
       [](EditField& f) {
         f.setAside();
         f.hold(f.written());
         f.setText("1");
         // After forget(), nothing is held or set aside, so both give-backs leave "1" by the
         // program.
         f.forget();
         f.giveBack();
         f.giveBackSetAside();
       },
       {"1", Writer::Program},
       false,
       false},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.name);
    FormWindow w;
    w.other->type(typed.text);
    c.steps(*w.other);
    EXPECT_EQ(w.other->written(), c.shown);
    EXPECT_EQ(w.other->held().has_value(), c.held);
    EXPECT_EQ(w.other->hasSetAside(), c.setAside);
  }
}

TEST_F(Controls, PopupSelectionInCodeIsAChoiceEvenWhenUnchanged) {
  FormWindow w;
  EXPECT_EQ(w.popup->listIndex(), 0);
  EXPECT_EQ(w.popup->text(), "isolée");
  // A second setListIndex(2) runs the event again, so the log reads "pop2pop2".
  w.popup->setListIndex(2);
  w.popup->setListIndex(2);
  EXPECT_EQ(w.log, "pop2pop2");
  EXPECT_THROW(w.popup->setListIndex(3), std::out_of_range);
}

// The user choosing from the menu the row already selected chooses nothing.
TEST_F(Controls, PopupPickOfTheSelectedRowChangesNothing) {
  FormWindow w;
  // Row 0 is already selected at start, so picking it logs nothing; the second pick(2) is likewise
  // silent.
  w.popup->pick(0);
  EXPECT_EQ(w.log, "");
  w.popup->pick(2);
  w.popup->pick(2);
  EXPECT_EQ(w.log, "pop2");
  EXPECT_EQ(w.popup->listIndex(), 2);
}

TEST_F(Controls, DisabledControlsIgnoreTheUserButNotTheCode) {
  FormWindow w;
  w.ok->setEnabled(false);
  w.ok->push();
  w.box->setEnabled(false);
  w.box->click();
  w.field->setEnabled(false);
  w.field->type("5");
  EXPECT_EQ(w.log, "");
  // A program write runs the event even though the box is disabled.
  w.box->setValue(true);
  EXPECT_EQ(w.log, "on");
}

TEST_F(Controls, ArraysAndLookupByName) {
  FormWindow w;
  EXPECT_EQ(w.row.count(), 3);
  EXPECT_EQ(&w.row(2), w.find("EditG", 2));
  EXPECT_EQ(w.find("EditField2"), w.other);
  // A bare name does not reach a member of a control array; it must be looked up with its index.
  EXPECT_EQ(w.find("EditG"), nullptr);
  EXPECT_EQ(w.row(1).index(), 1);
}

TEST_F(Controls, RadioButtonsOfOneParentExcludeEachOther) {
  Window w("Radios");
  auto& g1 = w.add<GroupBox>("GroupBox1", 0, 0, 100, 100);
  auto& a = w.add<RadioButton>("RadioButton1", 0, 0, 10, 10);
  auto& b = w.add<RadioButton>("RadioButton2", 0, 20, 10, 10);
  auto& c = w.add<RadioButton>("RadioButton3", 0, 40, 10, 10);
  // Only a and b share g1 as their parent; c has none, so clicking b clears a but leaves c set.
  a.setParent(&g1);
  b.setParent(&g1);
  a.setValue(true);
  c.setValue(true);
  b.click();
  EXPECT_FALSE(a.value());
  EXPECT_TRUE(b.value());
  EXPECT_TRUE(c.value());
}

TEST_F(Controls, ReturnAndEscapePressTheDefaultAndCancelButtons) {
  FormWindow w;
  w.show();
  EXPECT_TRUE(w.keyDown("Return"));
  EXPECT_EQ(w.log, "ok");
  w.show();
  EXPECT_TRUE(w.keyDown("Escape"));
  EXPECT_EQ(w.log, "okcancel");
  // With no cancel button, Escape goes unhandled: keyDown returns false and the window stays
  // visible.
  w.cancel->setCancel(false);
  w.show();
  EXPECT_FALSE(w.keyDown("Escape"));
  EXPECT_TRUE(w.isVisible());
}

TEST_F(Controls, ShowModalRunsTheScriptOfTheDialogClass) {
  FormWindow w;
  // The script is keyed by the dialog's class name and runs inside showModal; pushing ok hides the
  // window, which ends the modal run.
  hb->expectModal("FormWindow", [](Window& d) {
    auto& f = static_cast<FormWindow&>(d);
    f.field->type("3");
    f.ok->push();
  });
  w.showModal();
  EXPECT_EQ(w.log, "text(3)other(3!)afterok");
  EXPECT_EQ(w.opens, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(hb->modalCount("FormWindow"), 1);
}

TEST_F(Controls, UnexpectedOrUnfinishedModalDialogsFailLoudly) {
  FormWindow w;
  EXPECT_THROW(w.showModal(), std::logic_error);
  // A script that leaves the dialog open also makes showModal throw.
  hb->expectModal("FormWindow", [](Window&) {});
  EXPECT_THROW(w.showModal(), std::logic_error);
}

TEST_F(Controls, OpenAndCloseEventsRunOnce) {
  FormWindow w;
  w.show();
  w.show();
  w.close();
  w.close();
  EXPECT_EQ(w.opens, 1);
  EXPECT_EQ(w.closes, 1);
}

TEST_F(Controls, CloseControlRespectsTheCloseBox) {
  FormWindow w;
  w.show();
  w.setCloseBox(false);
  w.userClose();
  EXPECT_FALSE(w.isClosed());
  w.setCloseBox(true);
  w.userClose();
  EXPECT_TRUE(w.isClosed());
}

TEST_F(Controls, ListBoxSelectionFollowsRowEdits) {
  Window w("Lists");
  auto& lb = w.add<ListBox>("ListBox1", 0, 0, 100, 100);
  int changes = 0;
  lb.onChange = [&] { ++changes; };
  lb.setColumnCount(3);
  // Rows are a, b, c; selecting row 2 (c) and then removing row 0 moves c, and the selection, to
  // index 1. Cell (0, 2) is b's third column "x". Removing the selected row 1 leaves no selection
  // (-1).
  lb.addRow({"a", "1"});
  lb.addRow({"b", "2", "x"});
  lb.addRow({"c"});
  lb.setListIndex(2);
  lb.removeRow(0);
  EXPECT_EQ(lb.listIndex(), 1);
  EXPECT_EQ(lb.cell(1, 0), "c");
  EXPECT_EQ(lb.cell(0, 2), "x");
  lb.removeRow(1);
  EXPECT_EQ(lb.listIndex(), -1);
  EXPECT_EQ(changes, 2);
}

TEST_F(Controls, ListBoxItalicCellsMoveWithTheirRowsAndPointerEventsRun) {
  Window w("Lists");
  auto& lb = w.add<ListBox>("ListBox1", 0, 0, 100, 100);
  lb.setColumnCount(2);
  lb.addRow({"a", "1"});
  lb.addRow({"b", "2"});
  // The italic cell is b's first cell. Inserting at row 0 moves it to row 2, and removing a at row
  // 1 brings it back to row 1. Only two rows and two columns remain, so row 2 and column 2 are out
  // of range.
  lb.setCellItalic(1, 0, true);
  lb.insertRow(0, {"z", "0"});
  EXPECT_FALSE(lb.cellItalic(0, 0));
  EXPECT_TRUE(lb.cellItalic(2, 0));
  EXPECT_FALSE(lb.cellItalic(2, 1));
  lb.removeRow(1);
  EXPECT_TRUE(lb.cellItalic(1, 0));
  lb.setCell(1, 0, "c");  // a new text keeps the style
  EXPECT_TRUE(lb.cellItalic(1, 0));
  EXPECT_THROW(lb.setCellItalic(2, 0, true), std::out_of_range);
  EXPECT_THROW(lb.cellItalic(0, 2), std::out_of_range);

  std::string log;
  lb.mouseEnter();  // no handler: nothing happens
  lb.onMouseEnter = [&] { log += "enter;"; };
  lb.onMouseExit = [&] { log += "exit;"; };
  lb.mouseEnter();
  lb.mouseExit();
  EXPECT_EQ(log, "enter;exit;");
}

TEST_F(Controls, SelectionLengthIsKeptWithoutRunningTheTextEvent) {
  FormWindow w;
  w.field->setText("600");
  w.log.clear();
  // The selection length is stored without touching the text or running the event, and a negative
  // length is kept as 0.
  w.field->setSelLength(255);
  EXPECT_EQ(w.field->selLength(), 255);
  EXPECT_EQ(w.field->text(), "600");
  EXPECT_EQ(w.log, "");
  w.field->setSelLength(-3);
  EXPECT_EQ(w.field->selLength(), 0);
}
