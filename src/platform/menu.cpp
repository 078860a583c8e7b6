/*
 * Builds the menu tree and sends choices to handlers bound by item name. Each item keeps a
 * reference to its bar and reports changed properties to the bar's view listener; shortcuts are
 * reported on every set, the other properties only when their value changes. Lookups walk the tree
 * depth-first in append order, so the first match wins. A shortcut press runs the enabling pass
 * before choosing, so the target's enabled state is current when choose() checks it.
 */
#include "platform/menu.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

MenuItem::MenuItem(MenuBar& bar, std::string name, std::string caption, int index)
    : bar_(bar), name_(std::move(name)), caption_(std::move(caption)), index_(index) {}

void MenuItem::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  bar_.notifyView(*this, MenuProp::Caption);
}

void MenuItem::setShortcut(std::string s) {
  shortcut_ = std::move(s);
  bar_.notifyView(*this, MenuProp::Shortcut);
}

void MenuItem::setChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  bar_.notifyView(*this, MenuProp::Checked);
}

void MenuItem::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  bar_.notifyView(*this, MenuProp::Enabled);
}

void MenuItem::setVisible(bool on) {
  if (on == visible_) return;
  visible_ = on;
  bar_.notifyView(*this, MenuProp::Visible);
}

MenuItem& MenuItem::append(std::string name, std::string caption, int index) {
  // The child shares this item's bar, so its changes reach the same listener; Children is reported
  // only after the push, once the new item is reachable.
  auto item = std::make_unique<MenuItem>(bar_, std::move(name), std::move(caption), index);
  item->parent_ = this;
  items_.push_back(std::move(item));
  bar_.notifyView(*this, MenuProp::Children);
  return *items_.back();
}

MenuItem& MenuItem::appendSeparator() {
  // A separator is an item whose caption is "-". It starts disabled, and choose() also refuses it
  // because of its caption.
  MenuItem& sep = append("", "-");
  sep.setEnabled(false);
  return sep;
}

bool MenuItem::choose() {
  if (!enabled_ || !visible_ || isSeparator()) return false;
  return bar_.dispatch(*this);
}

// The root is a hidden item with index -1; its children are the top-level menus.
MenuBar::MenuBar() : root_(std::make_unique<MenuItem>(*this, "", "", -1)) {}

namespace {
// Pre-order: each item is tested, then its whole sub-tree, before the next sibling, so an X nested
// under the first menu is found before an X in the second. A negative index matches any index.
MenuItem* findIn(const MenuItem& parent, std::string_view name, int index) {
  for (const auto& it : parent.items()) {
    if (it->name() == name && (index < 0 || it->index() == index)) return it.get();
    if (MenuItem* sub = findIn(*it, name, index)) return sub;
  }
  return nullptr;
}

template <class F>
void forEach(MenuItem& parent, F&& f) {
  for (const auto& it : parent.items()) {
    f(*it);
    forEach(*it, f);
  }
}
}  // namespace

MenuItem* MenuBar::find(std::string_view name, int index) const { return findIn(*root_, name, index); }

MenuItem& MenuBar::item(std::string_view name, int index) const {
  MenuItem* it = find(name, index);
  if (!it) throw std::out_of_range("no menu item " + std::string(name));
  return *it;
}

bool MenuBar::hasHandler(std::string_view name) const {
  return windowHandlers_.find(name) != windowHandlers_.end() || appHandlers_.find(name) != appHandlers_.end();
}

bool MenuBar::dispatch(MenuItem& item) {
  // A window handler that returns false lets the application handler of the same name try.
  if (auto it = windowHandlers_.find(item.name()); it != windowHandlers_.end() && it->second(item)) return true;
  if (auto it = appHandlers_.find(item.name()); it != appHandlers_.end() && it->second(item)) return true;
  return false;
}

void MenuBar::makeCheckGroup(std::vector<std::string> names) { checkGroups_.push_back(std::move(names)); }

void MenuBar::checkExclusive(MenuItem& item) {
  for (const auto& group : checkGroups_) {
    // An item may belong to several groups; every group containing its name is cleared.
    if (std::find(group.begin(), group.end(), item.name()) == group.end()) continue;
    // Other members are found by name alone, taking the first match in tree order.
    for (const auto& n : group)
      if (MenuItem* other = find(n); other && other != &item) other->setChecked(false);
  }
  item.setChecked(true);
}

bool MenuBar::isCheckable(const MenuItem& item) const {
  if (item.checked()) return true;
  for (const auto& group : checkGroups_)
    if (std::find(group.begin(), group.end(), item.name()) != group.end()) return true;
  return false;
}

void MenuBar::runEnablingPass() {
  forEach(*root_, [](MenuItem& it) {
    if (!it.items().empty()) return;  // menus and sub-menus stay as they are
    // Enablers must run after this step, because only they can re-enable a leaf that lacks
    // autoEnable.
    if (!it.isSeparator() && !it.autoEnable()) it.setEnabled(false);
  });
  for (auto& e : enablers_) e();
}

bool MenuBar::pressShortcut(std::string_view shortcut) {
  MenuItem* target = nullptr;
  forEach(*root_, [&](MenuItem& it) {
    // The first item in tree order with this shortcut is taken even when it is disabled or hidden;
    // choose() then returns false.
    if (!target && it.shortcut() == shortcut) target = &it;
  });
  if (!target) return false;
  runEnablingPass();
  return target->choose();
}

}  // namespace platform
