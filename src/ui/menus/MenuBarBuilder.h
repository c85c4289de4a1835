#pragma once
// One builder for every menu bar of the editor: a QMenuBar made from a menu
// table (MenuTables.h), entries appended in table order. Each entry's name is
// its objectName and its item-set index its data(). Separators ("-") are
// separators; entries of empty text stay in the bar, hidden. Shortcuts: Cmd is
// Ctrl (Qt shows Command on macOS), Option is Alt.

#include <QKeySequence>
#include <QMenuBar>
#include <QString>
#include <vector>

#include "ui/menus/MenuTables.h"

class QAction;
class QMenu;

class MenuBarBuilt : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBarBuilt(const std::vector<Menus::Entry>& table, QWidget* parent = nullptr);

  // The entry of that name (for an item set, the member of that index); a
  // menu's own action for a menu or submenu holder; nullptr when there is none.
  QAction* item(const QString& name, int index = -1) const;
  // The menu or submenu of that name, or nullptr.
  QMenu* menu(const QString& name) const;
  // Every entry in the order it was built.
  const std::vector<QAction*>& entries() const { return m_entries; }

  // Binds every command to the handler's method named after it, found by name:
  // "_" + name + "_Action", taking no argument (an item set's: the member's
  // index) and returning bool. A command whose handler has no such method is
  // disabled. Menus, separators and entries of empty text get no handler.
  void AddMenuHandlers(QObject* handler);
  // True when the item's name has a handler method on handler.
  static bool hasHandler(const QObject* handler, const QString& name, bool itemSet);

  // Sets the check mark of an entry (making it checkable); nothing when absent.
  void setChecked(const QString& name, bool on);

  // "Cmd+Shift+R" -> Ctrl+Shift+R; "Option" -> Alt.
  static QKeySequence shortcutOf(const char* text);

 private:
  std::vector<QAction*> m_entries;
  std::vector<bool> m_isSet;
};
