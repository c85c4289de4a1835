/*
 * Builds a QMenuBar from a Menus::Entry table in one pass. Menus are looked up by name in a map as
 * they are created, so a row must come after the menu it names as its parent. Each built action
 * goes into m_entries, with a parallel m_isSet flag saying whether it belongs to an item set; item
 * and menu search that list by objectName and data index. AddMenuHandlers later binds each command
 * to a method on a handler object, found by name through Qt's meta-object system.
 */
#include "ui/menus/MenuBarBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <map>
#include <string>

namespace {

QString Text(const char* s) {
  return QString::fromLatin1(s);
}

QByteArray HandlerName(const QString& name) {
  // A name X becomes "_X_Action"; hasHandler appends the parameter list to it when it builds the
  // signature.
  return "_" + name.toLatin1() + "_Action";
}

}  // namespace

QKeySequence MenuBarBuilt::shortcutOf(const char* text) {
  if (!text || !*text) return {};
  QStringList parts = Text(text).split('+');
  for (QString& p : parts) {
    // Each part is compared whole, so only the exact tokens "Cmd" and "Option" are renamed.
    if (p == "Cmd") p = "Ctrl";
    else if (p == "Option") p = "Alt";
  }
  return QKeySequence(parts.join('+'), QKeySequence::PortableText);
}

MenuBarBuilt::MenuBarBuilt(const std::vector<Menus::Entry>& table, QWidget* parent) : QMenuBar(parent) {
  std::map<std::string, QMenu*> menus;
  std::map<std::string, QAction*> items;
  for (const Menus::Entry& e : table) {
    const QString name = Text(e.name);
    const QString text = Text(e.text);
    QAction* action = nullptr;
    if (e.kind == Menus::Kind::Menu) {
      QMenu* m = new QMenu(text, this);
      m->setObjectName(name);
      auto pm = menus.find(e.parent);
      // A menu whose parent is empty, or whose parent names no menu built so far, becomes a
      // top-level menu of the bar.
      if (*e.parent && pm != menus.end()) pm->second->addMenu(m);
      else addMenu(m);
      menus[e.name] = m;
      action = m->menuAction();
    } else {
      auto pm = menus.find(e.parent);
      if (pm != menus.end()) {
        // A text of "-" yields a separator action; any other text becomes a normal item in that
        // menu.
        action = text == "-" ? pm->second->addSeparator() : pm->second->addAction(text);
      } else {
        // An entry beneath an item (a placeholder): kept with that item, never shown.
        auto pi = items.find(e.parent);
        // Parenting to the item ties the placeholder's lifetime to it; without a matching item,
        // the bar owns it.
        action = new QAction(text, pi != items.end() ? static_cast<QObject*>(pi->second) : this);
      }
      action->setShortcut(shortcutOf(e.shortcut));
      items[e.name] = action;
    }
    action->setObjectName(name);
    // Single entries store -1 here; members of an item set store their own index, which item() and
    // the handler call read back.
    action->setData(e.index);
    if (e.kind == Menus::Kind::AppItem) {
      // Only FileAbout takes the About role; other application items take ApplicationSpecificRole,
      // and plain entries opt out of role placement.
      action->setMenuRole(name == "FileAbout" ? QAction::AboutRole : QAction::ApplicationSpecificRole);
    } else {
      action->setMenuRole(QAction::NoRole);
    }
    if (text.isEmpty()) action->setVisible(false);
    m_entries.push_back(action);
    // Kept at the same position as the action in m_entries, so AddMenuHandlers can tell by index
    // whether to pass the member's index.
    m_isSet.push_back(e.index >= 0);
  }
}

QAction* MenuBarBuilt::item(const QString& name, int index) const {
  for (QAction* a : m_entries) {
    // The first match in build order wins, so an item-set name searched with index -1 returns its
    // first member.
    if (a->objectName() == name && (index < 0 || a->data().toInt() == index)) return a;
  }
  return nullptr;
}

QMenu* MenuBarBuilt::menu(const QString& name) const {
  QAction* a = item(name);
  return a ? a->menu() : nullptr;
}

bool MenuBarBuilt::hasHandler(const QObject* handler, const QString& name, bool itemSet) {
  const QByteArray sig = HandlerName(name) + (itemSet ? "(int)" : "()");
  return handler->metaObject()->indexOfMethod(sig.constData()) >= 0;
}

void MenuBarBuilt::AddMenuHandlers(QObject* handler) {
  for (size_t i = 0; i < m_entries.size(); ++i) {
    QAction* a = m_entries[i];
    // Menus, separators and hidden placeholders are skipped here and keep whatever enabled state
    // they have.
    if (a->menu() || a->isSeparator() || a->text().isEmpty()) continue;
    const bool isSet = m_isSet[i];
    if (!hasHandler(handler, a->objectName(), isSet)) {
      a->setEnabled(false);
      continue;
    }
    const QByteArray method = HandlerName(a->objectName());
    // The connection context removes the link when the handler is destroyed; the QPointer also
    // guards the lambda against a handler that is already gone.
    QPointer<QObject> target(handler);
    const int index = a->data().toInt();
    connect(a, &QAction::triggered, handler, [target, method, isSet, index] {
      if (!target) return;
      bool handled = false;
      if (isSet) {
        // The call is direct, so the handler runs inside the triggered emission; an item-set
        // member passes its table index, for example 3.
        QMetaObject::invokeMethod(target, method.constData(), Qt::DirectConnection, Q_RETURN_ARG(bool, handled),
                                  Q_ARG(int, index));
      } else {
        QMetaObject::invokeMethod(target, method.constData(), Qt::DirectConnection, Q_RETURN_ARG(bool, handled));
      }
    });
  }
}

void MenuBarBuilt::setChecked(const QString& name, bool on) {
  if (QAction* a = item(name)) {
    // Makes the entry checkable on first use, so table rows need no checkable flag.
    a->setCheckable(true);
    a->setChecked(on);
  }
}
