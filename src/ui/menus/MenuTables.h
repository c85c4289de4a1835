#pragma once
// The menu bars of the editor as tables: one row per entry, in the order the
// entries are appended. The builder (MenuBarBuilder.h) makes a QMenuBar of a
// table; tests compare the built bars with these rows.

#include <vector>

namespace Menus {

enum class Kind {
  Menu,     // a top-level menu or a submenu holder: the entries naming it as parent go in it
  Item,     // a plain item; the text "-" makes a separator, an empty text a placeholder
  AppItem,  // an item macOS shows in the application menu
};

struct Entry {
  const char* parent;    // "" for a top-level menu, else the name of the menu or submenu holding it
  const char* name;      // the name handlers are bound to (objectName)
  const char* text;      // "&" marks the access key
  const char* shortcut;  // "Cmd+Shift+B" form; "" for none
  Kind kind;
  int index;  // a member's index in an item set; -1 for single entries
};

// The Expert and Classic views' bar (48 entries).
const std::vector<Entry>& MenuEdit();
// The bank window's bar (81 entries).
const std::vector<Entry>& MenuBank();
// The phantom-bank window's bar (37 entries).
const std::vector<Entry>& PhanBar();
// The application's own bar (3 entries).
const std::vector<Entry>& MenuBarApp();

}  // namespace Menus
