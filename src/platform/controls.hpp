#pragma once
// Controls of the framework layer. A control is a plain model: the design
// code and the form rules read and write its properties; a view (the Qt
// binder) only mirrors them. When code changes a control's value the
// control's event runs at once, nested inside the code that made the change,
// exactly as when the user does it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.hpp"

namespace platform {

class Window;

enum class ControlKind {
  StaticText,
  EditField,
  PushButton,
  CheckBox,
  RadioButton,
  PopupMenu,
  GroupBox,
  ListBox,
  Canvas
};

// What a view must refresh after a model change.
enum class ControlProp { Text, Enabled, Visible, Bounds, Items, ListIndex, Value, Style, Repaint, Focus, Selection };

enum class TextAlign { Default, Left, Center, Right };

class Control {
 public:
  Control(Window& window, ControlKind kind, std::string name, int index);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // member index in its control array, -1 when alone
  Window& window() const { return window_; }

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setBounds(int left, int top, int width, int height);

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool visible() const { return visible_; }
  void setVisible(bool on);

  // The group box (or other container) the control sits in; coordinates stay
  // window coordinates.
  Control* parent() const { return parent_; }
  void setParent(Control* parent) { parent_ = parent; }
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int t) { tabIndex_ = t; }

  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& s);
  TextAlign align() const { return align_; }
  void setAlign(TextAlign a);

  // Keyboard focus (the view moves it; the model only records it, as its
  // window's focused control).
  void setFocus();

  // Open event, run once when the window opens.
  std::function<void()> onOpen;

  // The view's listener; one view at a time.
  void setViewListener(std::function<void(ControlProp)> listener) { view_ = std::move(listener); }

 protected:
  void notifyView(ControlProp p) {
    if (view_) view_(p);
  }

 private:
  Window& window_;
  ControlKind kind_;
  std::string name_;
  int index_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool enabled_ = true, visible_ = true;
  Control* parent_ = nullptr;
  int tabIndex_ = 0;
  TextStyle style_;
  TextAlign align_ = TextAlign::Default;
  std::function<void(ControlProp)> view_;
};

// Label.
class StaticText : public Control {
 public:
  StaticText(Window& w, std::string name, int index) : Control(w, ControlKind::StaticText, std::move(name), index) {}
  const std::string& text() const { return text_; }
  void setText(std::string t);
  // Forces a redraw now (a label updated during a long calculation).
  void refresh();
  // A multi-line label breaks its text at word boundaries to stay within its
  // width, besides the line breaks of the text itself.
  bool multiline() const { return multiline_; }
  void setMultiline(bool on);

 private:
  std::string text_;
  bool multiline_ = false;
};

// Who wrote a field's text: the user (typing, pasting, deleting: every
// edit the view hands the model goes through EditField::type), or the
// program (every EditField::setText).
enum class Writer { User, Program };

// A field's text with its writer.
struct WrittenText {
  std::string text;
  Writer writer = Writer::Program;
  friend bool operator==(const WrittenText&, const WrittenText&) = default;
};

// Text field. Its text carries its writer; a different text runs
// onTextChange once, with the writer already recorded.
//
// A field also keeps what a form needs to give back without comparing
// texts: the text a program's text stands in for (held), and what a rule
// set aside while it closed the field. The program's writes keep both; the
// user's edit ends both, since what the user types replaces anything the
// field would give back.
class EditField : public Control {
 public:
  EditField(Window& w, std::string name, int index) : Control(w, ControlKind::EditField, std::move(name), index) {}
  const std::string& text() const { return text_; }
  Writer writer() const { return writer_; }
  WrittenText written() const { return WrittenText{text_, writer_}; }
  // The program's write: the text is the program's.
  void setText(std::string t);
  // What the user does: type the whole text, which is then the user's, even
  // when it is the text the field showed. A disabled or read-only field
  // takes nothing.
  void type(std::string t);

  // A program's text standing in for the field's own: hold(what) keeps
  // what the field is to give back, its written text as a rule it showed
  // (a text already held stays held: a second program text stands in for
  // the same one), giveBack() writes it back with its writer; nothing held,
  // nothing changes.
  void hold(WrittenText what);
  const std::optional<WrittenText>& held() const { return held_; }
  void giveBack();
  // setAside() puts away the written text with what is held, and the
  // program empties the field; giveBackSetAside() puts both back as they
  // were; nothing set aside, nothing changes.
  void setAside();
  bool hasSetAside() const { return setAside_.has_value(); }
  void giveBackSetAside();
  // Nothing held or set aside any more; the text stays.
  void forget();

  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool on);
  // Length of the selected text, from the start of the field, so a field
  // prepared for the user's first entry is replaced by typing. A length
  // beyond the text selects all of it.
  int selLength() const { return selLength_; }
  void setSelLength(int n);

  std::function<void()> onTextChange;
  // A key typed into the field; returning true swallows the key.
  std::function<bool(const std::string& key)> onKeyDown;

 private:
  struct SetAside {
    WrittenText written;
    std::optional<WrittenText> held;
  };
  // Takes the text by reference, moved from only when it changes: a text
  // handed on by value to be compared trips GCC 12's uninitialised-use
  // warning at -O3 in the release build.
  void write(std::string&& t, Writer w);

  std::string text_;
  Writer writer_ = Writer::Program;
  std::optional<WrittenText> held_;
  std::optional<SetAside> setAside_;
  bool readOnly_ = false;
  int selLength_ = 0;
};

class PushButton : public Control {
 public:
  PushButton(Window& w, std::string name, int index) : Control(w, ControlKind::PushButton, std::move(name), index) {}
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool isDefault() const { return default_; }
  void setDefault(bool on);  // Return presses it
  bool isCancel() const { return cancel_; }
  void setCancel(bool on);  // Escape presses it
  // A click: runs onAction when the button is enabled and visible.
  void push();

  std::function<void()> onAction;

 private:
  std::string caption_;
  bool default_ = false, cancel_ = false;
};

// Check box: changing the value runs onAction once.
class CheckBox : public Control {
 public:
  CheckBox(Window& w, std::string name, int index) : Control(w, ControlKind::CheckBox, std::move(name), index) {}
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool value() const { return value_; }
  void setValue(bool v);
  void click();  // the user's click: toggles when enabled

  std::function<void()> onAction;

 private:
  std::string caption_;
  bool value_ = false;
};

// Radio button: setting it clears the other radio buttons of the same parent.
class RadioButton : public Control {
 public:
  RadioButton(Window& w, std::string name, int index) : Control(w, ControlKind::RadioButton, std::move(name), index) {}
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool value() const { return value_; }
  void setValue(bool v);
  void click();

  std::function<void()> onAction;

 private:
  std::string caption_;
  bool value_ = false;
};

// Pop-up menu: setting the selection runs onChange once, also when the row
// is the one already selected (a selection made in code is a choice).
class PopupMenu : public Control {
 public:
  PopupMenu(Window& w, std::string name, int index) : Control(w, ControlKind::PopupMenu, std::move(name), index) {}
  // Items given as one text separated by carriage returns (or line feeds).
  void setInitialItems(const std::string& itemsText);
  void addRow(std::string item);
  void deleteAllRows();
  const std::vector<std::string>& items() const { return items_; }
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& list(int row) const;
  int listIndex() const { return listIndex_; }  // -1: none
  // Code's selection: runs onChange, also for the row already selected (the
  // start-up restores a saved selection that way, and its rules must run).
  void setListIndex(int row);
  // The user's choice of a row from the menu: choosing the row already
  // selected changes nothing and runs no onChange.
  void pick(int row);
  std::string text() const;  // the selected item, "" when none

  std::function<void()> onChange;

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
};

class GroupBox : public Control {
 public:
  GroupBox(Window& w, std::string name, int index) : Control(w, ControlKind::GroupBox, std::move(name), index) {}
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);

 private:
  std::string caption_;
};

// List box of rows of text cells.
class ListBox : public Control {
 public:
  ListBox(Window& w, std::string name, int index) : Control(w, ControlKind::ListBox, std::move(name), index) {}
  int columnCount() const { return columns_; }
  void setColumnCount(int n);
  void setColumnWidths(std::vector<int> widths);
  const std::vector<int>& columnWidths() const { return columnWidths_; }
  void setHeadings(std::vector<std::string> headings);
  const std::vector<std::string>& headings() const { return headings_; }

  void addRow(std::vector<std::string> cells);
  void insertRow(int row, std::vector<std::string> cells);
  void removeRow(int row);
  void deleteAllRows();
  int listCount() const { return static_cast<int>(rows_.size()); }
  const std::string& cell(int row, int column) const;
  void setCell(int row, int column, std::string text);
  // Italic style of one cell; a new row has none.
  bool cellItalic(int row, int column) const;
  void setCellItalic(int row, int column, bool on);
  int listIndex() const { return listIndex_; }
  void setListIndex(int row);  // runs onChange when the selection changes
  void doubleClick(int row);   // the user's double click on a row
  // The pointer entering and leaving the list (what the view reports).
  void mouseEnter();
  void mouseExit();

  std::function<void()> onChange;
  std::function<void()> onDoubleClick;
  std::function<void()> onMouseEnter;
  std::function<void()> onMouseExit;

 private:
  struct Row {
    std::vector<std::string> cells;
    std::vector<bool> italic;
  };
  Row& rowAt(int row);
  const Row& rowAt(int row) const;

  int columns_ = 1;
  std::vector<int> columnWidths_;
  std::vector<std::string> headings_;
  std::vector<Row> rows_;
  int listIndex_ = -1;
};

// Canvas: draws through onPaint, or shows a backdrop picture by name.
class Canvas : public Control {
 public:
  Canvas(Window& w, std::string name, int index) : Control(w, ControlKind::Canvas, std::move(name), index) {}
  const std::string& backdrop() const { return backdrop_; }
  void setBackdrop(std::string pictureName);
  // Asks the view to repaint (onPaint runs from the view).
  void invalidate();
  // Runs the paint event on a given context (what the view does).
  void paint(Graphics& g);

  std::function<void(Graphics&)> onPaint;

 private:
  std::string backdrop_;
};

// A control array: members share one name and are reached by index.
template <class T>
class ControlArray {
 public:
  void set(int index, T* member) {
    if (index >= static_cast<int>(members_.size())) members_.resize(static_cast<std::size_t>(index) + 1, nullptr);
    members_[static_cast<std::size_t>(index)] = member;
  }
  T& operator()(int index) const { return *members_.at(static_cast<std::size_t>(index)); }
  T& operator[](int index) const { return (*this)(index); }
  int count() const { return static_cast<int>(members_.size()); }

 private:
  std::vector<T*> members_;
};

}  // namespace platform
