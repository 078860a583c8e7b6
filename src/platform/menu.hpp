#pragma once
// The menu bar model: menus and items built in code, found by name (and
// index), with captions, shortcuts, check marks, enabling and visibility.
// Handlers are bound by item name; a window's handlers are tried before the
// application's.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MenuBar;

enum class MenuProp { Caption, Checked, Enabled, Visible, Shortcut, Children };

class MenuItem {
 public:
  MenuItem(MenuBar& bar, std::string name, std::string caption, int index);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 when not in an item array
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool isSeparator() const { return caption_ == "-"; }

  // Shortcut as a key with modifiers, e.g. "Ctrl+N", "Ctrl+Shift+S".
  const std::string& shortcut() const { return shortcut_; }
  void setShortcut(std::string s);

  bool checked() const { return checked_; }
  void setChecked(bool on);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool visible() const { return visible_; }
  void setVisible(bool on);
  // Items that stay enabled through the enabling pass without a handler
  // enabling them.
  bool autoEnable() const { return autoEnable_; }
  void setAutoEnable(bool on) { autoEnable_ = on; }

  // Sub-items (a menu's items, or a sub-menu's).
  MenuItem& append(std::string name, std::string caption, int index = -1);
  MenuItem& appendSeparator();
  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  MenuItem* parent() const { return parent_; }

  // Chooses the item as the user does: runs its handler when it is enabled
  // and visible. Returns whether a handler took it.
  bool choose();

 private:
  MenuBar& bar_;
  MenuItem* parent_ = nullptr;
  std::string name_, caption_, shortcut_;
  int index_;
  bool checked_ = false, enabled_ = true, visible_ = true, autoEnable_ = false;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuBar {
 public:
  MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // The top-level menus are the root's items.
  MenuItem& root() { return *root_; }
  MenuItem& addMenu(std::string name, std::string caption) {
    return root_->append(std::move(name), std::move(caption));
  }
  MenuItem* find(std::string_view name, int index = -1) const;
  MenuItem& item(std::string_view name, int index = -1) const;  // throws when missing

  // Handlers bound by item name; they receive the item and return true when
  // they handled it.
  using Handler = std::function<bool(MenuItem&)>;
  void bindAppHandler(std::string name, Handler h) { appHandlers_[std::move(name)] = std::move(h); }
  void bindWindowHandler(std::string name, Handler h) { windowHandlers_[std::move(name)] = std::move(h); }
  bool hasHandler(std::string_view name) const;
  bool dispatch(MenuItem& item);

  // Exclusive check group: checking one item through checkExclusive clears
  // the others of its group.
  void makeCheckGroup(std::vector<std::string> names);
  void checkExclusive(MenuItem& item);
  // Whether the item can carry a check mark: a member of a check group, or an
  // item checked by code.
  bool isCheckable(const MenuItem& item) const;

  // The enabling pass run before a menu shows: items without autoEnable are
  // disabled, then the enablers (application, front window) run.
  void addEnabler(std::function<void()> enabler) { enablers_.push_back(std::move(enabler)); }
  void runEnablingPass();

  // Finds an item by its shortcut text and chooses it after an enabling pass.
  bool pressShortcut(std::string_view shortcut);

  void setViewListener(std::function<void(MenuItem&, MenuProp)> listener) { view_ = std::move(listener); }
  void notifyView(MenuItem& item, MenuProp p) {
    if (view_) view_(item, p);
  }

 private:
  std::unique_ptr<MenuItem> root_;
  std::map<std::string, Handler, std::less<>> appHandlers_, windowHandlers_;
  std::vector<std::vector<std::string>> checkGroups_;
  std::vector<std::function<void()>> enablers_;
  std::function<void(MenuItem&, MenuProp)> view_;
};

}  // namespace platform
