/*
 * Places windows and pops menus. A centring offset is computed in double and truncated, a routine
 * centres a shown window on the primary screen's available area, and a menu at the cursor goes
 * through the current user dialogs.
 */
#include "ui/core/Module_New_Module.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "model/core/UserDialogs.h"
#include "model/generator/New_Generat_Module.h"

namespace Module_New_Module {

int64_t CenteredOffset(int64_t available, int64_t size) {
  // Available 1000 and size 301 give 699 / 2 = 349.5, truncated to 349. A window larger than the
  // area gives a negative offset.
  return static_cast<int64_t>((static_cast<double>(available) - static_cast<double>(size)) / 2.0);
}

void CenterWithSize(QWidget* window) {
  if (!window) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, a fixed 1024x768 area at the origin is assumed.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const int64_t left = CenteredOffset(area.width(), window->width());
  const int64_t top = CenteredOffset(area.height(), window->height());
  window->show();
  window->move(area.x() + static_cast<int>(New_Generat_Module::AssertSize(left, 0, area.width())),
               area.y() + static_cast<int>(New_Generat_Module::AssertSize(top, 0, area.height())));
}

int64_t PopClickMenu(const std::vector<std::string>& items, int64_t dx, int64_t dy) {
  // An empty list opens no menu and answers as a dismissal would.
  if (items.empty()) return -1;
  const QPoint at = QCursor::pos() + QPoint(static_cast<int>(dx), static_cast<int>(dy));
  return UserDialogs::current().popUpMenu(PopUpEntry::list(items), at.x(), at.y());
}

}  // namespace Module_New_Module
