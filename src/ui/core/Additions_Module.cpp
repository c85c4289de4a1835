#include "ui/core/Additions_Module.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <string>
#include <vector>

#include "model/core/UserDialogs.h"
#include "model/phantom/Phantom_Module.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/app/app_module.h"

namespace Additions_Module {

bool QuitApp() {
  UserDialogs& dialogs = UserDialogs::current();
  if (dialogs.ask("Are you sure you want to exit?", {"Yes", "No"}) != 0) return true;
  // Unsaved changes of the phantom bank shown are asked about as on leaving it.
  if (PhanSnd::exists() && !Phantom_Module::ConfirmQuit()) return true;

  const std::vector<std::string> failures = app_module::RunQuitSaves();
  if (!failures.empty()) {
    std::string text = "Some files could not be saved:";
    for (const auto& f : failures) text += "\n" + f;
    text += "\n\nQuit anyway, or stay in the editor?";
    if (dialogs.ask(text, {"Quit Anyway", "Stay"}) != 0) return true;
  }
  app_module::CloseMidi();
  return false;
}

bool isDarkAppearance() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  const QColor text = QGuiApplication::palette().color(QPalette::WindowText);
  return window.lightness() < text.lightness();
}

void Lib_CellBack(QPainter& g, const QRect& cell) {
  if (isDarkAppearance()) return;
  g.fillRect(cell, QColor(0x00, 0x00, 0x00));
}

namespace {

void cellText(QPainter& g, int64_t row, int64_t selectedRow, int64_t column, QRgb c0, QRgb c1) {
  QRgb c;
  if (isDarkAppearance()) {
    if (column == 0)
      c = 0xB58B0F;
    else if (column == 3)
      c = 0x6098D7;
    else
      return;
  } else if (row == selectedRow) {
    c = 0x000000;
  } else if (column == 0) {
    c = c0;
  } else if (column == 1) {
    c = c1;
  } else if (column == 2) {
    c = 0x6098D7;
  } else {
    return;
  }
  g.setPen(QColor::fromRgb(c));
}

}  // namespace

void Kid_CellText(QPainter& g, int64_t row, int64_t selectedRow, int64_t column) {
  cellText(g, row, selectedRow, column, 0x8BBEF1, 0x5BD3F7);
}

void Top_CellText(QPainter& g, int64_t row, int64_t selectedRow, int64_t column) {
  cellText(g, row, selectedRow, column, 0xFCD381, 0xFFFFFF);
}

}  // namespace Additions_Module
