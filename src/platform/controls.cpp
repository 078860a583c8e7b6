/*
 * Implements the control models. Each setter stores the new property and then calls notifyView, so
 * the one installed view mirrors it. Value setters then run the control's event synchronously,
 * nested in the caller. Many setters return early when nothing changes, so neither the view nor
 * the event hears of it. Edit fields send every write through write(), which records the writer
 * before it compares texts. Radio buttons reach their siblings through the window's control list,
 * and list boxes keep their selection index on the same row across insertions and removals.
 */
#include "platform/controls.hpp"

#include <stdexcept>

#include "platform/backend.hpp"
#include "platform/window.hpp"

namespace platform {

Control::Control(Window& window, ControlKind kind, std::string name, int index)
    : window_(window), kind_(kind), name_(std::move(name)), index_(index) {}

void Control::setBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  notifyView(ControlProp::Bounds);
}

void Control::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  notifyView(ControlProp::Enabled);
}

void Control::setVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  notifyView(ControlProp::Visible);
}

void Control::setStyle(const TextStyle& s) {
  style_ = s;
  notifyView(ControlProp::Style);
}

void Control::setAlign(TextAlign a) {
  align_ = a;
  notifyView(ControlProp::Style);
}

void Control::setFocus() {
  // The focus is recorded on the window itself; only this control's view is notified, and the
  // control that had the focus before hears nothing.
  window_.focused_ = this;
  notifyView(ControlProp::Focus);
}

void StaticText::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  notifyView(ControlProp::Text);
}

void StaticText::refresh() { backend().refreshNow(*this); }

void StaticText::setMultiline(bool on) {
  if (on == multiline_) return;
  multiline_ = on;
  notifyView(ControlProp::Style);
}

void EditField::write(std::string&& t, Writer w) {
  // The writer is recorded before the comparison, so a program write of the text already shown
  // turns a user's text into the program's without a Text notification or onTextChange.
  writer_ = w;
  if (t == text_) return;
  text_ = std::move(t);
  notifyView(ControlProp::Text);
  // The handler runs after the view was told, and writer() already answers the new writer inside
  // it.
  if (onTextChange) onTextChange();
}

void EditField::setText(std::string t) { write(std::move(t), Writer::Program); }

void EditField::type(std::string t) {
  // The rejection comes before forget(), so typing into a disabled or read-only field keeps
  // whatever was held or set aside.
  if (!enabled() || readOnly_) return;
  // Held and set-aside texts are dropped before the write, so an onTextChange run by this edit
  // already finds nothing to give back.
  forget();
  write(std::move(t), Writer::User);
}

void EditField::hold(WrittenText what) {
  // Only the first held text counts: hold({"A", User}) followed by hold({"B", Program}) keeps A,
  // which giveBack later restores.
  if (!held_) held_ = std::move(what);
}

void EditField::giveBack() {
  if (!held_) return;
  // The held text is moved out and the slot reset before the write, so a handler that holds again
  // during onTextChange starts from an empty slot.
  WrittenText back = std::move(*held_);
  held_.reset();
  write(std::move(back.text), back.writer);
}

void EditField::setAside() {
  // The written text and anything held are captured first, and held_ is cleared, so emptying the
  // field with setText("") leaves nothing held.
  setAside_ = SetAside{written(), std::move(held_)};
  held_.reset();
  setText("");
}

void EditField::giveBackSetAside() {
  if (!setAside_) return;
  SetAside back = std::move(*setAside_);
  // The set-aside record is cleared and the held text restored before the write, so onTextChange
  // sees the field as it was before setAside.
  setAside_.reset();
  held_ = std::move(back.held);
  write(std::move(back.written.text), back.written.writer);
}

void EditField::forget() {
  held_.reset();
  setAside_.reset();
}

void EditField::setSelLength(int n) {
  // Negative lengths become 0; no upper bound is applied here.
  selLength_ = n < 0 ? 0 : n;
  notifyView(ControlProp::Selection);
}

void EditField::setReadOnly(bool on) {
  readOnly_ = on;
  notifyView(ControlProp::Style);
}

void PushButton::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  notifyView(ControlProp::Text);
}

void PushButton::setDefault(bool on) {
  default_ = on;
  notifyView(ControlProp::Style);
}

void PushButton::setCancel(bool on) {
  cancel_ = on;
  notifyView(ControlProp::Style);
}

void PushButton::push() {
  // A disabled or hidden button runs nothing.
  if (!enabled() || !visible()) return;
  if (onAction) onAction();
}

void CheckBox::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  notifyView(ControlProp::Text);
}

void CheckBox::setValue(bool v) {
  if (v == value_) return;
  value_ = v;
  notifyView(ControlProp::Value);
  // onAction follows every real change, whether from code or from click; setting the value it
  // already has runs nothing.
  if (onAction) onAction();
}

void CheckBox::click() {
  if (!enabled() || !visible()) return;
  setValue(!value_);
}

void RadioButton::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  notifyView(ControlProp::Text);
}

void RadioButton::setValue(bool v) {
  if (v == value_) return;
  value_ = v;
  notifyView(ControlProp::Value);
  // Only radio buttons with the same parent() are cleared, and two buttons with no parent count as
  // siblings. They are cleared directly, not through setValue, so only this button's onAction
  // runs.
  if (v) {
    for (const auto& c : window().controls()) {
      if (c.get() == this || c->kind() != ControlKind::RadioButton || c->parent() != parent()) continue;
      auto* other = static_cast<RadioButton*>(c.get());
      if (other->value_) {
        other->value_ = false;
        other->notifyView(ControlProp::Value);
      }
    }
  }
  // This also runs when setValue(false) clears this button; a button cleared by a sibling runs
  // nothing.
  if (onAction) onAction();
}

void RadioButton::click() {
  if (!enabled() || !visible()) return;
  setValue(true);
}

void PopupMenu::setInitialItems(const std::string& itemsText) {
  items_.clear();
  std::string cur;
  for (char c : itemsText) {
    // Either '\r' or '\n' ends an item, so "a\r\nb" gives three items: "a", "", "b".
    if (c == '\r' || c == '\n') {
      items_.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // A trailing separator adds no empty last item, and an empty text leaves the menu with no items.
  if (!cur.empty()) items_.push_back(cur);
  // The selection moves to the first item, or to -1 when there are none, without running onChange.
  listIndex_ = items_.empty() ? -1 : 0;
  notifyView(ControlProp::Items);
}

void PopupMenu::addRow(std::string item) {
  items_.push_back(std::move(item));
  notifyView(ControlProp::Items);
}

void PopupMenu::deleteAllRows() {
  items_.clear();
  // The selection drops to -1 without onChange, unlike ListBox::deleteAllRows.
  listIndex_ = -1;
  notifyView(ControlProp::Items);
}

const std::string& PopupMenu::list(int row) const { return items_.at(static_cast<std::size_t>(row)); }

void PopupMenu::setListIndex(int row) {
  // -1 is accepted and clears the selection; an out-of-range row throws before anything changes.
  if (row < -1 || row >= listCount()) throw std::out_of_range(name() + ": list index out of range");
  listIndex_ = row;
  notifyView(ControlProp::ListIndex);
  if (onChange) onChange();
}

void PopupMenu::pick(int row) {
  // The row is compared first, so picking the row already selected stays silent.
  if (row != listIndex_) setListIndex(row);
}

std::string PopupMenu::text() const {
  return listIndex_ < 0 ? std::string{} : items_[static_cast<std::size_t>(listIndex_)];
}

void GroupBox::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  notifyView(ControlProp::Text);
}

void ListBox::setColumnCount(int n) {
  // A count below one becomes one. Each existing row is padded with empty cells and false italic
  // flags, or cut to fit.
  columns_ = n < 1 ? 1 : n;
  for (auto& r : rows_) {
    r.cells.resize(static_cast<std::size_t>(columns_));
    r.italic.resize(static_cast<std::size_t>(columns_));
  }
  notifyView(ControlProp::Items);
}

void ListBox::setColumnWidths(std::vector<int> widths) {
  columnWidths_ = std::move(widths);
  notifyView(ControlProp::Items);
}

void ListBox::setHeadings(std::vector<std::string> headings) {
  headings_ = std::move(headings);
  notifyView(ControlProp::Items);
}

void ListBox::addRow(std::vector<std::string> cells) { insertRow(listCount(), std::move(cells)); }

void ListBox::insertRow(int row, std::vector<std::string> cells) {
  if (row < 0 || row > listCount()) throw std::out_of_range(name() + ": row out of range");
  // Cells are padded or cut to the column count, so {"x"} in three columns becomes {"x", "", ""}.
  cells.resize(static_cast<std::size_t>(columns_));
  rows_.insert(rows_.begin() + row, Row{std::move(cells), std::vector<bool>(static_cast<std::size_t>(columns_))});
  // An insertion at or above the selected row moves the index down one, so it stays on the same
  // row without onChange. With row 2 selected, inserting at 2 makes the selection 3.
  if (listIndex_ >= row) ++listIndex_;
  notifyView(ControlProp::Items);
}

void ListBox::removeRow(int row) {
  if (row < 0 || row >= listCount()) throw std::out_of_range(name() + ": row out of range");
  rows_.erase(rows_.begin() + row);
  bool selectionChanged = false;
  // Removing the selected row clears the selection and runs onChange after the view is told.
  // Removing a row above it only shifts the index, silently.
  if (listIndex_ == row) {
    listIndex_ = -1;
    selectionChanged = true;
  } else if (listIndex_ > row) {
    --listIndex_;
  }
  notifyView(ControlProp::Items);
  if (selectionChanged && onChange) onChange();
}

void ListBox::deleteAllRows() {
  rows_.clear();
  // onChange runs only when a row was selected before the clear.
  bool selectionChanged = listIndex_ != -1;
  listIndex_ = -1;
  notifyView(ControlProp::Items);
  if (selectionChanged && onChange) onChange();
}

ListBox::Row& ListBox::rowAt(int row) {
  // Both overloads throw out_of_range named after the control; callers also index columns with
  // at(), so a bad column throws too.
  if (row < 0 || row >= listCount()) throw std::out_of_range(name() + ": row out of range");
  return rows_[static_cast<std::size_t>(row)];
}

const ListBox::Row& ListBox::rowAt(int row) const {
  if (row < 0 || row >= listCount()) throw std::out_of_range(name() + ": row out of range");
  return rows_[static_cast<std::size_t>(row)];
}

const std::string& ListBox::cell(int row, int column) const {
  return rowAt(row).cells.at(static_cast<std::size_t>(column));
}

void ListBox::setCell(int row, int column, std::string text) {
  rowAt(row).cells.at(static_cast<std::size_t>(column)) = std::move(text);
  notifyView(ControlProp::Items);
}

bool ListBox::cellItalic(int row, int column) const { return rowAt(row).italic.at(static_cast<std::size_t>(column)); }

void ListBox::setCellItalic(int row, int column, bool on) {
  rowAt(row).italic.at(static_cast<std::size_t>(column)) = on;
  notifyView(ControlProp::Items);
}

void ListBox::setListIndex(int row) {
  if (row < -1 || row >= listCount()) throw std::out_of_range(name() + ": list index out of range");
  // Unlike PopupMenu, selecting the row already selected is silent here.
  if (row == listIndex_) return;
  listIndex_ = row;
  notifyView(ControlProp::ListIndex);
  if (onChange) onChange();
}

void ListBox::doubleClick(int row) {
  // A disabled list ignores the double click. setListIndex runs first, with its onChange when the
  // row differs, and an invalid row throws before onDoubleClick can run.
  if (!enabled()) return;
  setListIndex(row);
  if (onDoubleClick) onDoubleClick();
}

void ListBox::mouseEnter() {
  if (onMouseEnter) onMouseEnter();
}

void ListBox::mouseExit() {
  if (onMouseExit) onMouseExit();
}

void Canvas::setBackdrop(std::string pictureName) {
  backdrop_ = std::move(pictureName);
  notifyView(ControlProp::Repaint);
}

void Canvas::invalidate() { notifyView(ControlProp::Repaint); }

void Canvas::paint(Graphics& g) {
  if (onPaint) onPaint(g);
}

}  // namespace platform
